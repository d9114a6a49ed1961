#pragma once

#include <basetradedatahub/basebusinessdatainterface.h>
#include <bizdatahub/bizdatahub_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

class CMessageCommon;
class CUnPackMessageCommon;
class VxPresenterClass;

// The business data facade that trading pages call: the day's orders,
// executions and positions, the standard requests and answer parsers, market
// data subscriptions, trade dates and trading times, price texts, the shared
// cache, the risk-control, portfolio, strategy and quota requests, and the
// bottom-bar notice. Static functions only; it keeps no state and passes each
// call on to the service behind it.
class BIZDATAHUB_EXPORT BusinessDataInterface
{
public:
    // Shows a notice in the main frame's bottom bar: the record's keys
    // (msgType, msgLevel, msgTime, msgRolling, msgPop, msgContents) travel as
    // one event from the presenter to "VXApp.BottomWidget". Null values are
    // left out.
    static void PopMessage(const QMap<QString, QVariant> &message, VxPresenterClass *presenter);
    // Whether an order may move from oldStatus to newStatus: the new status
    // is listed for the old one in the "OrderStatusSwitch" configuration, it
    // is not the same status with the same quantity, and the quantity does
    // not go down.
    static bool canOrderStatusSwitch(const QString &oldStatus, double oldCumQty, const QString &newStatus,
                                     double newCumQty);

    static QVariantMap GetOrderDetailByOrderID(const QString &orderID);
    static QVariantMap GetOrderDetailByClOrderID(const QString &clOrdID);
    static QList<std::string> GetOrderIDListByAccount(const QVariantMap &account, QList<QString> statusFilter,
                                                      const QStringList &securityTypeList = QStringList(),
                                                      const QStringList &securitySubTypeList = QStringList());
    static QList<std::string> GetOrderIDListByAccountList(const QList<QVariantMap> &accounts,
                                                          QList<QString> statusFilter);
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
    static QList<std::string> GetExecutionIDListByAccount(const QVariantMap &account,
                                                          const QStringList &securityTypeList = QStringList(),
                                                          const QStringList &securitySubTypeList = QStringList());
    static QList<std::string> GetExecutionIDListByAccountList(const QList<QVariantMap> &accounts);
    static QList<QVariantMap> GetExecutionListByAccount(const QVariantMap &account, int &total, int pageNo,
                                                        int pageSize,
                                                        const QStringList &securityTypeList = QStringList(),
                                                        const QStringList &securitySubTypeList = QStringList());
    static QList<QVariantMap> GetExecutionListByAccountList(const QList<QVariantMap> &accounts, int &total, int pageNo,
                                                            int pageSize);
    static QList<QVariantMap> GetExecutionListByAlgoOrderID(const QString &algoOrderID, int &total, int pageNo,
                                                            int pageSize);
    static QList<QVariantMap> GetExecutionListByCustomKey(const QVariantMap &keys, int &total, int pageNo,
                                                          int pageSize);
    static QList<QVariantMap> GetExecutionListByInstructionID(const QString &instructionID, int &total, int pageNo,
                                                              int pageSize);
    static QList<QVariantMap> GetExecutionListByListID(const QString &listID, int &total, int pageNo, int pageSize);
    static QList<QVariantMap> GetExecutionListByOrderID(const QString &orderID);
    static QList<QVariantMap> GetExecutionListByPortfolioNo(const QString &portfolioNo, int &total, int pageNo,
                                                            int pageSize);
    static QList<QVariantMap>
    GetPositionListByAccount(const QVariantMap &account, const QString &securityAccount = QString(),
                             const QString &symbol = QString(), const QString &securityExchange = QString(),
                             const QString &holdType = QString(), const QString &securityType = QString(),
                             const QString &securitySubType = QString());
    static QList<QVariantMap>
    GetPositionListByPortfolioNo(const QString &portfolioNo, const QVariantMap &account,
                                 const QString &securityAccount = QString(), const QString &symbol = QString(),
                                 const QString &securityExchange = QString(), const QString &holdType = QString(),
                                 const QString &securityType = QString(), const QString &securitySubType = QString());
    static CMessageCommon *NewOrderSingle(const QMap<QString, QVariant> &order);
    static CMessageCommon *NewOrderList(const QList<QMap<QString, QVariant>> &orders);
    static CMessageCommon *OrderCancelRequest(const QMap<QString, QVariant> &order);
    static CMessageCommon *RequestOrderList(const QMap<QString, QVariant> &query);
    static CMessageCommon *RequestExecutionList(const QMap<QString, QVariant> &query);
    static CMessageCommon *RequestStockPosition(const QMap<QString, QVariant> &query);
    static void RequeryAccountFundInfo(VxPresenterClass *presenter);
    static QString SplitTradeOrder(VxPresenterClass *presenter, const QMap<QString, QVariant> &order);
    static QString ProcessExecutionReport(const QVariant &body, QVariantMap &record, bool headerOnly);
    static QString ProcessOrderCancelReject(const QVariant &body, QVariantMap &record, bool headerOnly);
    static QString ProcessOrderQueryResponse(const QVariant &body, QVariantMap &header, QList<QVariantMap> &records,
                                             bool headerOnly);
    static QString ProcessPositionResponse(const QVariant &body, QVariantMap &header, QList<QVariantMap> &records,
                                           bool headerOnly);
    static QString ProcessAccountFundData(const QVariant &body, QList<QVariantMap> &records, bool headerOnly);
    static int ProcessQuotationRespone(const QVariant &body, QMap<QuotationsDetails, QVariantMap> &details,
                                       QString recordType, bool withDepth);
    static QString ProcessSymbolFromQuotationRespone(const QVariant &body);
    static int ExchangeExecution2OrderQuery(const QVariantMap &execution, QVariantMap &orderQuery, int);
    static QString SubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &symbols, int recordType,
                                              int subscribeType);
    static QString UnSubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &symbols, int recordType,
                                                int subscribeType);
    static QString getCurrentTradeDate(const QString &exchange);
    static QVariantMap getTradeTimeDetailBySecurityExchangeAndTimeKind(const QString &exchange,
                                                                       const QString &timeKind);
    static bool GetCacheData(const QString &key, QVariant &value);
    static void SetCacheData(const QString &key, const QVariant &value);
    static QString getPrice(QString symbol, QString price);

    // Requests of BusinessDataRequest, under the same names.
    static QString configAntiKnockGroupRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               const QList<QMap<QString, QVariant>> &listData, bool sync,
                                               CUnPackMessageCommon *unpack);
    static QString configBlackListRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                          const QList<QMap<QString, QVariant>> &listData, bool sync,
                                          CUnPackMessageCommon *unpack);
    static QString configRiskAesstCombineTemplateRequest(VxPresenterClass *presenter,
                                                         const QMap<QString, QVariant> &data,
                                                         const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                         CUnPackMessageCommon *unpack);
    static QString configRiskManagerRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                            const QList<QMap<QString, QVariant>> &listData, bool sync,
                                            CUnPackMessageCommon *unpack);
    static QString configRiskTypeLimitRuleRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                  const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                  CUnPackMessageCommon *unpack);
    static QString riskSecurityPoolReq(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                       const QList<QMap<QString, QVariant>> &listData, bool sync,
                                       CUnPackMessageCommon *unpack);
    static QString riskTypeLimitTemplateReq(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                            const QList<QMap<QString, QVariant>> &listData, bool sync,
                                            CUnPackMessageCommon *unpack);
    static QString riskCustomTypeNoReq(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                       const QList<QMap<QString, QVariant>> &listData, bool sync,
                                       CUnPackMessageCommon *unpack);
    static QString getRiskCustomTypeRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                            const QList<QMap<QString, QVariant>> &listData, bool sync,
                                            CUnPackMessageCommon *unpack);
    static QString getRskSecurityPoolRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                             const QList<QMap<QString, QVariant>> &listData, bool sync,
                                             CUnPackMessageCommon *unpack);
    static QString getAntiKnockGroupRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                            CUnPackMessageCommon *unpack);
    static QString getBlackListRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                       CUnPackMessageCommon *unpack);
    static QString getRiskManagerRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                         CUnPackMessageCommon *unpack);
    static QString getRiskRuleOperRecordRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                bool sync, CUnPackMessageCommon *unpack);
    static QString getRiskTemplateRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                          CUnPackMessageCommon *unpack);
    static QString getRiskTypeLimitRuleRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               bool sync, CUnPackMessageCommon *unpack);
    static QString getRiskTypeLimitTemplateDetailsRequest(VxPresenterClass *presenter,
                                                          const QMap<QString, QVariant> &data, bool sync,
                                                          CUnPackMessageCommon *unpack);
    static QString queryRiskAesstCombineTemplateRequest(VxPresenterClass *presenter,
                                                        const QMap<QString, QVariant> &data, bool sync,
                                                        CUnPackMessageCommon *unpack);
    static QString queryRiskInterceptionRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                bool sync, CUnPackMessageCommon *unpack);
    static QString AlertRskQuotaLimit(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                      const QList<QMap<QString, QVariant>> &listData, bool sync,
                                      CUnPackMessageCommon *unpack);
    static QString AlterPortfolioDetailRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               const QList<QMap<QString, QVariant>> &listData, bool sync,
                                               CUnPackMessageCommon *unpack);
    static QString DeletePortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                          const QList<QMap<QString, QVariant>> &listData, bool sync,
                                          CUnPackMessageCommon *unpack);
    static QString DeleteStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                         const QList<QMap<QString, QVariant>> &listData, bool sync,
                                         CUnPackMessageCommon *unpack);
    static QString AlterPortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                         CUnPackMessageCommon *unpack);
    static QString AlterStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                        CUnPackMessageCommon *unpack);
    static QString DeletePortfolioBatchRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               bool sync, CUnPackMessageCommon *unpack);
    static QString DeletePortfolioDetailRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                bool sync, CUnPackMessageCommon *unpack);
    static QString GetRskQuotaLimit(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                    CUnPackMessageCommon *unpack);
    static QString GetUserIDByGroupID(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                      CUnPackMessageCommon *unpack);
    static QString QueryPortfolioBatchRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                              bool sync, CUnPackMessageCommon *unpack);
    static QString QueryPortfolioDetailRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               bool sync, CUnPackMessageCommon *unpack);
    static QString QueryPortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                         CUnPackMessageCommon *unpack);
    static QString QueryStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                        CUnPackMessageCommon *unpack);
    static QString StrategyPortfolioReques(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                           CUnPackMessageCommon *unpack);
    static QString AlterPortfolioBatchRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                              bool sync, CUnPackMessageCommon *unpack);
    static CMessageCommon *alterPortfolioBatchRequest(const QList<QMap<QString, QVariant>> &listData);
};
