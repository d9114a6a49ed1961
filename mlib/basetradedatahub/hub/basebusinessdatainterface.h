#pragma once

#include <basetradedatahub/basebusinessdataprocess.h>
#include <basetradedatahub/basetradedatahub_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

class CMessageCommon;
class OrderDataManager;
class PositionDataManager;
class VxPresenterClass;

// The public face of the base trading data manager: static operations only,
// through which trading pages read the day's orders, executions and
// positions, build the standard requests, parse the standard answers, read
// cached reference facts and ask the main frame to open, close or switch
// tabs. It holds no data; the services behind it are made on first use.
class BASETRADEDATAHUB_EXPORT BaseBusinessDataInterface
{
public:
    BaseBusinessDataInterface &operator=(const BaseBusinessDataInterface &) { return *this; }
    BaseBusinessDataInterface &operator=(BaseBusinessDataInterface &&) { return *this; }

    // Order and execution queries (the store's, on the caller's thread).
    static QList<QVariantMap> GetOrderListByAccount(const QVariantMap &account, int &total, int pageNo, int pageSize,
                                                    QList<QString> statusFilter,
                                                    const QStringList &securityTypeList = QStringList(),
                                                    const QStringList &securitySubTypeList = QStringList());
    static QList<QVariantMap> GetOrderListByAccountList(const QList<QVariantMap> &accounts, int &total, int pageNo,
                                                        int pageSize, QList<QString> statusFilter);
    static QList<QVariantMap> GetOrderListByAlgoOrderID(const QString &algoOrderID, int &total, int pageNo,
                                                        int pageSize, QList<QString> statusFilter);
    static QList<QVariantMap> GetOrderListByCustomKey(const QVariantMap &keys, int &total, int pageNo, int pageSize,
                                                      QList<QString> statusFilter);
    static QList<QVariantMap> GetOrderListByInstructionID(const QString &instructionID, int &total, int pageNo,
                                                          int pageSize, QList<QString> statusFilter);
    static QList<QVariantMap> GetOrderListByListID(const QString &listID, int &total, int pageNo, int pageSize,
                                                   QList<QString> statusFilter);
    static QList<QVariantMap> GetOrderListByPortfolioNo(const QString &portfolioNo, int &total, int pageNo,
                                                        int pageSize, QList<QString> statusFilter);
    static QList<std::string> GetOrderIDListByAccount(const QVariantMap &account, QList<QString> statusFilter,
                                                      const QStringList &securityTypeList = QStringList(),
                                                      const QStringList &securitySubTypeList = QStringList());
    static QList<std::string> GetOrderIDListByAccountList(const QList<QVariantMap> &accounts,
                                                          QList<QString> statusFilter);
    static QVariantMap GetOrderDetailByClOrderID(const QString &clOrdID);
    static QVariantMap GetOrderDetailByOrderID(const QString &orderID);
    static QList<QVariantMap> GetExecutionListByAccount(const QVariantMap &account, int &total, int pageNo,
                                                        int pageSize,
                                                        const QStringList &securityTypeList = QStringList(),
                                                        const QStringList &securitySubTypeList = QStringList());
    static QList<QVariantMap> GetExecutionListByAccountList(const QList<QVariantMap> &accounts, int &total,
                                                            int pageNo, int pageSize);
    static QList<QVariantMap> GetExecutionListByAlgoOrderID(const QString &algoOrderID, int &total, int pageNo,
                                                            int pageSize);
    static QList<QVariantMap> GetExecutionListByCustomKey(const QVariantMap &keys, int &total, int pageNo,
                                                          int pageSize);
    static QList<QVariantMap> GetExecutionListByInstructionID(const QString &instructionID, int &total, int pageNo,
                                                              int pageSize);
    static QList<QVariantMap> GetExecutionListByListID(const QString &listID, int &total, int pageNo, int pageSize);
    static QList<QVariantMap> GetExecutionListByPortfolioNo(const QString &portfolioNo, int &total, int pageNo,
                                                            int pageSize);
    static QList<QVariantMap> GetExecutionListByOrderID(const QString &orderID);
    static QList<std::string> GetExecutionIDListByAccount(const QVariantMap &account,
                                                          const QStringList &securityTypeList = QStringList(),
                                                          const QStringList &securitySubTypeList = QStringList());
    static QList<std::string> GetExecutionIDListByAccountList(const QList<QVariantMap> &accounts);
    // Always 0; the order record becomes a copy of the execution record.
    static int ExchangeExecution2OrderQuery(const QVariantMap &execution, QVariantMap &orderQuery, int);

    // Position queries; an empty text does not restrict.
    static QList<QVariantMap> GetPositionListByAccount(const QVariantMap &account,
                                                       const QString &securityAccount = QString(),
                                                       const QString &symbol = QString(),
                                                       const QString &securityExchange = QString(),
                                                       const QString &holdType = QString(),
                                                       const QString &securityType = QString(),
                                                       const QString &securitySubType = QString());
    // Always empty.
    static QList<QVariantMap> GetPositionListByPortfolioNo(const QString &portfolioNo, const QVariantMap &account,
                                                           const QString &securityAccount = QString(),
                                                           const QString &symbol = QString(),
                                                           const QString &securityExchange = QString(),
                                                           const QString &holdType = QString(),
                                                           const QString &securityType = QString(),
                                                           const QString &securitySubType = QString());

    // Request builders and senders.
    static CMessageCommon *NewOrderSingle(const QMap<QString, QVariant> &order);
    static CMessageCommon *NewOrderList(const QList<QMap<QString, QVariant>> &orders);
    static CMessageCommon *OrderCancelRequest(const QMap<QString, QVariant> &order);
    static QString SplitTradeOrder(VxPresenterClass *presenter, const QMap<QString, QVariant> &order);
    static CMessageCommon *RequestOrderList(const QMap<QString, QVariant> &query);
    static CMessageCommon *RequestExecutionList(const QMap<QString, QVariant> &query);
    static CMessageCommon *RequestStockPosition(const QMap<QString, QVariant> &query);
    static QString QueryTradeDate(VxPresenterClass *presenter, QString exchange);
    static void RequeryAccountFundInfo(VxPresenterClass *presenter);
    static QString SubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &symbols, int recordType,
                                              int subscribeType);
    static QString UnSubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &symbols,
                                                int recordType, int subscribeType);

    // Answer parsers.
    static QString ProcessExecutionReport(const QVariant &body, QVariantMap &record, bool headerOnly);
    static QString ProcessOrderQueryResponse(const QVariant &body, QVariantMap &header, QList<QVariantMap> &records,
                                             bool headerOnly);
    static QString ProcessOrderCancelReject(const QVariant &body, QVariantMap &record, bool headerOnly);
    static QString ProcessPositionResponse(const QVariant &body, QVariantMap &header, QList<QVariantMap> &records,
                                           bool headerOnly);
    static QString ProcessAccountFundData(const QVariant &body, QList<QVariantMap> &records, bool headerOnly);
    static int ProcessQuotationRespone(const QVariant &body, QMap<QuotationsDetails, QVariantMap> &details,
                                       QString recordType, bool withDepth);
    static QString ProcessSymbolFromQuotationRespone(const QVariant &body);

    // Cache, settings and reference facts.
    static bool GetCacheData(const QString &key, QVariant &value);
    static void SetCacheData(const QString &key, const QVariant &value);
    // "yyyyMMdd" of the exchange as the base data loader stored it.
    static QString getCurrentTradeDate(const QString &exchange);
    static QVariantMap getTradeTimeDetailBySecurityExchangeAndTimeKind(const QString &exchange,
                                                                       const QString &timeKind);
    static QString getPrice(QString symbol, QString price);
    static bool canOrderStatusSwitch(const QString &oldStatus, double oldCumQty, const QString &newStatus,
                                     double newCumQty, const QString &oldText, const QString &newText);

    // Subscription centre and alarms.
    static int addSubRequest(VxPresenterClass *presenter, const QList<QVariantMap> &rows);
    static void ReportWarning(const QVariantMap &alarm);

    // Main-frame requests (nothing before the start).
    static void OpenMenuTabByMenuID(const QString &menuId);
    static void OpenRkMenuTabByMenuID(const QString &menuId);
    static void CloseMenuTabByMenuID(const QString &menuId);
    static void CloseMenuTabByPluginInstanceID(const QString &instanceId);
    static void SwitchPluginByPluginInstanceID(const QString &instanceId);

    // Life cycle of the manager.
    static void StartBaseBusinessData();
    static void doBeforeClose();
};

// The once-made services behind the facade.
namespace BaseTradeData {
BASETRADEDATAHUB_EXPORT OrderDataManager *orderDataManager();
BASETRADEDATAHUB_EXPORT PositionDataManager *positionDataManager();
// The presenter of the started manager (null before the start).
BASETRADEDATAHUB_EXPORT VxPresenterClass *presenter();
BASETRADEDATAHUB_EXPORT void setPresenter(VxPresenterClass *presenter);
} // namespace BaseTradeData
