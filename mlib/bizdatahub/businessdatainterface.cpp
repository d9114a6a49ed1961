// The facade: every function but PopMessage passes its call on unchanged.

#include "businessdatainterface.h"

#include "businessdatarequest.h"

#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxwidget/vxpresenterclass.h>

void BusinessDataInterface::PopMessage(const QMap<QString, QVariant> &message, VxPresenterClass *presenter)
{
    CPackMessageCommon pack;
    for (auto it = message.cbegin(); it != message.cend(); ++it)
        pack.AddVaule(it.key(), it.value());
    auto *event = new CEventMessageCommon;
    event->SetSrcid(presenter->pluginPid());
    event->SetType(QVariant(int(EventMsgID::CLIENT_BOTTOMMESSGE)));
    event->SetDstid(PluginID::BOTTOM_WIDGET);
    event->SetMsg(pack.GetPackedMsg(false));
    presenter->PutEvent(presenter->pluginPid(), event);
}

bool BusinessDataInterface::canOrderStatusSwitch(const QString &oldStatus, double oldCumQty, const QString &newStatus,
                                                 double newCumQty)
{
    return BaseBusinessDataInterface::canOrderStatusSwitch(oldStatus, oldCumQty, newStatus, newCumQty, QString(),
                                                           QString());
}

QVariantMap BusinessDataInterface::GetOrderDetailByOrderID(const QString &orderID)
{
    return BaseBusinessDataInterface::GetOrderDetailByOrderID(orderID);
}

QVariantMap BusinessDataInterface::GetOrderDetailByClOrderID(const QString &clOrdID)
{
    return BaseBusinessDataInterface::GetOrderDetailByClOrderID(clOrdID);
}

QList<std::string> BusinessDataInterface::GetOrderIDListByAccount(const QVariantMap &account,
                                                                  QList<QString> statusFilter,
                                                                  const QStringList &securityTypeList,
                                                                  const QStringList &securitySubTypeList)
{
    return BaseBusinessDataInterface::GetOrderIDListByAccount(account, statusFilter, securityTypeList,
                                                              securitySubTypeList);
}

QList<std::string> BusinessDataInterface::GetOrderIDListByAccountList(const QList<QVariantMap> &accounts,
                                                                      QList<QString> statusFilter)
{
    return BaseBusinessDataInterface::GetOrderIDListByAccountList(accounts, statusFilter);
}

QList<QVariantMap> BusinessDataInterface::GetOrderListByAccount(const QVariantMap &account, int &total, int pageNo,
                                                                int pageSize, QList<QString> statusFilter,
                                                                const QStringList &securityTypeList,
                                                                const QStringList &securitySubTypeList)
{
    return BaseBusinessDataInterface::GetOrderListByAccount(account, total, pageNo, pageSize, statusFilter,
                                                            securityTypeList, securitySubTypeList);
}

QList<QVariantMap> BusinessDataInterface::GetOrderListByAccountList(const QList<QVariantMap> &accounts, int &total,
                                                                    int pageNo, int pageSize,
                                                                    QList<QString> statusFilter)
{
    return BaseBusinessDataInterface::GetOrderListByAccountList(accounts, total, pageNo, pageSize, statusFilter);
}

QList<QVariantMap> BusinessDataInterface::GetOrderListByAlgoOrderID(const QString &algoOrderID, int &total, int pageNo,
                                                                    int pageSize, QList<QString> statusFilter)
{
    return BaseBusinessDataInterface::GetOrderListByAlgoOrderID(algoOrderID, total, pageNo, pageSize, statusFilter);
}

QList<QVariantMap> BusinessDataInterface::GetOrderListByCustomKey(const QVariantMap &keys, int &total, int pageNo,
                                                                  int pageSize, QList<QString> statusFilter)
{
    return BaseBusinessDataInterface::GetOrderListByCustomKey(keys, total, pageNo, pageSize, statusFilter);
}

QList<QVariantMap> BusinessDataInterface::GetOrderListByInstructionID(const QString &instructionID, int &total,
                                                                      int pageNo, int pageSize,
                                                                      QList<QString> statusFilter)
{
    return BaseBusinessDataInterface::GetOrderListByInstructionID(instructionID, total, pageNo, pageSize, statusFilter);
}

QList<QVariantMap> BusinessDataInterface::GetOrderListByListID(const QString &listID, int &total, int pageNo,
                                                               int pageSize, QList<QString> statusFilter)
{
    return BaseBusinessDataInterface::GetOrderListByListID(listID, total, pageNo, pageSize, statusFilter);
}

QList<QVariantMap> BusinessDataInterface::GetOrderListByPortfolioNo(const QString &portfolioNo, int &total, int pageNo,
                                                                    int pageSize, QList<QString> statusFilter)
{
    return BaseBusinessDataInterface::GetOrderListByPortfolioNo(portfolioNo, total, pageNo, pageSize, statusFilter);
}

QList<std::string> BusinessDataInterface::GetExecutionIDListByAccount(const QVariantMap &account,
                                                                      const QStringList &securityTypeList,
                                                                      const QStringList &securitySubTypeList)
{
    return BaseBusinessDataInterface::GetExecutionIDListByAccount(account, securityTypeList, securitySubTypeList);
}

QList<std::string> BusinessDataInterface::GetExecutionIDListByAccountList(const QList<QVariantMap> &accounts)
{
    return BaseBusinessDataInterface::GetExecutionIDListByAccountList(accounts);
}

QList<QVariantMap> BusinessDataInterface::GetExecutionListByAccount(const QVariantMap &account, int &total, int pageNo,
                                                                    int pageSize, const QStringList &securityTypeList,
                                                                    const QStringList &securitySubTypeList)
{
    return BaseBusinessDataInterface::GetExecutionListByAccount(account, total, pageNo, pageSize, securityTypeList,
                                                                securitySubTypeList);
}

QList<QVariantMap> BusinessDataInterface::GetExecutionListByAccountList(const QList<QVariantMap> &accounts, int &total,
                                                                        int pageNo, int pageSize)
{
    return BaseBusinessDataInterface::GetExecutionListByAccountList(accounts, total, pageNo, pageSize);
}

QList<QVariantMap> BusinessDataInterface::GetExecutionListByAlgoOrderID(const QString &algoOrderID, int &total,
                                                                        int pageNo, int pageSize)
{
    return BaseBusinessDataInterface::GetExecutionListByAlgoOrderID(algoOrderID, total, pageNo, pageSize);
}

QList<QVariantMap> BusinessDataInterface::GetExecutionListByCustomKey(const QVariantMap &keys, int &total, int pageNo,
                                                                      int pageSize)
{
    return BaseBusinessDataInterface::GetExecutionListByCustomKey(keys, total, pageNo, pageSize);
}

QList<QVariantMap> BusinessDataInterface::GetExecutionListByInstructionID(const QString &instructionID, int &total,
                                                                          int pageNo, int pageSize)
{
    return BaseBusinessDataInterface::GetExecutionListByInstructionID(instructionID, total, pageNo, pageSize);
}

QList<QVariantMap> BusinessDataInterface::GetExecutionListByListID(const QString &listID, int &total, int pageNo,
                                                                   int pageSize)
{
    return BaseBusinessDataInterface::GetExecutionListByListID(listID, total, pageNo, pageSize);
}

QList<QVariantMap> BusinessDataInterface::GetExecutionListByOrderID(const QString &orderID)
{
    return BaseBusinessDataInterface::GetExecutionListByOrderID(orderID);
}

QList<QVariantMap> BusinessDataInterface::GetExecutionListByPortfolioNo(const QString &portfolioNo, int &total,
                                                                        int pageNo, int pageSize)
{
    return BaseBusinessDataInterface::GetExecutionListByPortfolioNo(portfolioNo, total, pageNo, pageSize);
}

QList<QVariantMap> BusinessDataInterface::GetPositionListByAccount(
    const QVariantMap &account, const QString &securityAccount, const QString &symbol, const QString &securityExchange,
    const QString &holdType, const QString &securityType, const QString &securitySubType)
{
    return BaseBusinessDataInterface::GetPositionListByAccount(account, securityAccount, symbol, securityExchange,
                                                               holdType, securityType, securitySubType);
}

QList<QVariantMap>
BusinessDataInterface::GetPositionListByPortfolioNo(const QString &portfolioNo, const QVariantMap &account,
                                                    const QString &securityAccount, const QString &symbol,
                                                    const QString &securityExchange, const QString &holdType,
                                                    const QString &securityType, const QString &securitySubType)
{
    return BaseBusinessDataInterface::GetPositionListByPortfolioNo(
        portfolioNo, account, securityAccount, symbol, securityExchange, holdType, securityType, securitySubType);
}

CMessageCommon *BusinessDataInterface::NewOrderSingle(const QMap<QString, QVariant> &order)
{
    return BaseBusinessDataInterface::NewOrderSingle(order);
}

CMessageCommon *BusinessDataInterface::NewOrderList(const QList<QMap<QString, QVariant>> &orders)
{
    return BaseBusinessDataInterface::NewOrderList(orders);
}

CMessageCommon *BusinessDataInterface::OrderCancelRequest(const QMap<QString, QVariant> &order)
{
    return BaseBusinessDataInterface::OrderCancelRequest(order);
}

CMessageCommon *BusinessDataInterface::RequestOrderList(const QMap<QString, QVariant> &query)
{
    return BaseBusinessDataInterface::RequestOrderList(query);
}

CMessageCommon *BusinessDataInterface::RequestExecutionList(const QMap<QString, QVariant> &query)
{
    return BaseBusinessDataInterface::RequestExecutionList(query);
}

CMessageCommon *BusinessDataInterface::RequestStockPosition(const QMap<QString, QVariant> &query)
{
    return BaseBusinessDataInterface::RequestStockPosition(query);
}

void BusinessDataInterface::RequeryAccountFundInfo(VxPresenterClass *presenter)
{
    BaseBusinessDataInterface::RequeryAccountFundInfo(presenter);
}

QString BusinessDataInterface::SplitTradeOrder(VxPresenterClass *presenter, const QMap<QString, QVariant> &order)
{
    return BaseBusinessDataInterface::SplitTradeOrder(presenter, order);
}

QString BusinessDataInterface::ProcessExecutionReport(const QVariant &body, QVariantMap &record, bool headerOnly)
{
    return BaseBusinessDataInterface::ProcessExecutionReport(body, record, headerOnly);
}

QString BusinessDataInterface::ProcessOrderCancelReject(const QVariant &body, QVariantMap &record, bool headerOnly)
{
    return BaseBusinessDataInterface::ProcessOrderCancelReject(body, record, headerOnly);
}

QString BusinessDataInterface::ProcessOrderQueryResponse(const QVariant &body, QVariantMap &header,
                                                         QList<QVariantMap> &records, bool headerOnly)
{
    return BaseBusinessDataInterface::ProcessOrderQueryResponse(body, header, records, headerOnly);
}

QString BusinessDataInterface::ProcessPositionResponse(const QVariant &body, QVariantMap &header,
                                                       QList<QVariantMap> &records, bool headerOnly)
{
    return BaseBusinessDataInterface::ProcessPositionResponse(body, header, records, headerOnly);
}

QString BusinessDataInterface::ProcessAccountFundData(const QVariant &body, QList<QVariantMap> &records,
                                                      bool headerOnly)
{
    return BaseBusinessDataInterface::ProcessAccountFundData(body, records, headerOnly);
}

int BusinessDataInterface::ProcessQuotationRespone(const QVariant &body, QMap<QuotationsDetails, QVariantMap> &details,
                                                   QString recordType, bool withDepth)
{
    return BaseBusinessDataInterface::ProcessQuotationRespone(body, details, recordType, withDepth);
}

QString BusinessDataInterface::ProcessSymbolFromQuotationRespone(const QVariant &body)
{
    return BaseBusinessDataInterface::ProcessSymbolFromQuotationRespone(body);
}

int BusinessDataInterface::ExchangeExecution2OrderQuery(const QVariantMap &execution, QVariantMap &orderQuery, int a2)
{
    return BaseBusinessDataInterface::ExchangeExecution2OrderQuery(execution, orderQuery, a2);
}

QString BusinessDataInterface::SubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &symbols,
                                                          int recordType, int subscribeType)
{
    return BaseBusinessDataInterface::SubscribeSecurityQuotation(presenter, symbols, recordType, subscribeType);
}

QString BusinessDataInterface::UnSubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &symbols,
                                                            int recordType, int subscribeType)
{
    return BaseBusinessDataInterface::UnSubscribeSecurityQuotation(presenter, symbols, recordType, subscribeType);
}

QString BusinessDataInterface::getCurrentTradeDate(const QString &exchange)
{
    return BaseBusinessDataInterface::getCurrentTradeDate(exchange);
}

QVariantMap BusinessDataInterface::getTradeTimeDetailBySecurityExchangeAndTimeKind(const QString &exchange,
                                                                                   const QString &timeKind)
{
    return BaseBusinessDataInterface::getTradeTimeDetailBySecurityExchangeAndTimeKind(exchange, timeKind);
}

bool BusinessDataInterface::GetCacheData(const QString &key, QVariant &value)
{
    return BaseBusinessDataInterface::GetCacheData(key, value);
}

void BusinessDataInterface::SetCacheData(const QString &key, const QVariant &value)
{
    BaseBusinessDataInterface::SetCacheData(key, value);
}

QString BusinessDataInterface::getPrice(QString symbol, QString price)
{
    return BaseBusinessDataInterface::getPrice(symbol, price);
}

QString BusinessDataInterface::configAntiKnockGroupRequest(VxPresenterClass *presenter,
                                                           const QMap<QString, QVariant> &data,
                                                           const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                           CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::configAntiKnockGroupRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::configBlackListRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                      const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                      CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::configBlackListRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::configRiskAesstCombineTemplateRequest(VxPresenterClass *presenter,
                                                                     const QMap<QString, QVariant> &data,
                                                                     const QList<QMap<QString, QVariant>> &listData,
                                                                     bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::configRiskAesstCombineTemplateRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::configRiskManagerRequest(VxPresenterClass *presenter,
                                                        const QMap<QString, QVariant> &data,
                                                        const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                        CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::configRiskManagerRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::configRiskTypeLimitRuleRequest(VxPresenterClass *presenter,
                                                              const QMap<QString, QVariant> &data,
                                                              const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                              CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::configRiskTypeLimitRuleRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::riskSecurityPoolReq(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                   const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                   CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::riskSecurityPoolReq(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::riskTypeLimitTemplateReq(VxPresenterClass *presenter,
                                                        const QMap<QString, QVariant> &data,
                                                        const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                        CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::riskTypeLimitTemplateReq(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::riskCustomTypeNoReq(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                   const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                   CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::riskCustomTypeNoReq(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::getRiskCustomTypeRequest(VxPresenterClass *presenter,
                                                        const QMap<QString, QVariant> &data,
                                                        const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                        CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getRiskCustomTypeRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::getRskSecurityPoolRequest(VxPresenterClass *presenter,
                                                         const QMap<QString, QVariant> &data,
                                                         const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                         CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getRskSecurityPoolRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::getAntiKnockGroupRequest(VxPresenterClass *presenter,
                                                        const QMap<QString, QVariant> &data, bool sync,
                                                        CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getAntiKnockGroupRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::getBlackListRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                   bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getBlackListRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::getRiskManagerRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                     bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getRiskManagerRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::getRiskRuleOperRecordRequest(VxPresenterClass *presenter,
                                                            const QMap<QString, QVariant> &data, bool sync,
                                                            CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getRiskRuleOperRecordRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::getRiskTemplateRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                      bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getRiskTemplateRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::getRiskTypeLimitRuleRequest(VxPresenterClass *presenter,
                                                           const QMap<QString, QVariant> &data, bool sync,
                                                           CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getRiskTypeLimitRuleRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::getRiskTypeLimitTemplateDetailsRequest(VxPresenterClass *presenter,
                                                                      const QMap<QString, QVariant> &data, bool sync,
                                                                      CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::getRiskTypeLimitTemplateDetailsRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::queryRiskAesstCombineTemplateRequest(VxPresenterClass *presenter,
                                                                    const QMap<QString, QVariant> &data, bool sync,
                                                                    CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::queryRiskAesstCombineTemplateRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::queryRiskInterceptionRequest(VxPresenterClass *presenter,
                                                            const QMap<QString, QVariant> &data, bool sync,
                                                            CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::queryRiskInterceptionRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::AlertRskQuotaLimit(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                  const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                  CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::AlertRskQuotaLimit(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::AlterPortfolioDetailRequest(VxPresenterClass *presenter,
                                                           const QMap<QString, QVariant> &data,
                                                           const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                           CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::AlterPortfolioDetailRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::DeletePortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                      const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                      CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::DeletePortfolioRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::DeleteStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                     const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                     CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::DeleteStrategyRequest(presenter, data, listData, sync, unpack);
}

QString BusinessDataInterface::AlterPortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                     bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::AlterPortfolioRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::AlterStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                    bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::AlterStrategyRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::DeletePortfolioBatchRequest(VxPresenterClass *presenter,
                                                           const QMap<QString, QVariant> &data, bool sync,
                                                           CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::DeletePortfolioBatchRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::DeletePortfolioDetailRequest(VxPresenterClass *presenter,
                                                            const QMap<QString, QVariant> &data, bool sync,
                                                            CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::DeletePortfolioDetailRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::GetRskQuotaLimit(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::GetRskQuotaLimit(presenter, data, sync, unpack);
}

QString BusinessDataInterface::GetUserIDByGroupID(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                  bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::GetUserIDByGroupID(presenter, data, sync, unpack);
}

QString BusinessDataInterface::QueryPortfolioBatchRequest(VxPresenterClass *presenter,
                                                          const QMap<QString, QVariant> &data, bool sync,
                                                          CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::QueryPortfolioBatchRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::QueryPortfolioDetailRequest(VxPresenterClass *presenter,
                                                           const QMap<QString, QVariant> &data, bool sync,
                                                           CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::QueryPortfolioDetailRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::QueryPortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                     bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::QueryPortfolioRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::QueryStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                    bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::QueryStrategyRequest(presenter, data, sync, unpack);
}

QString BusinessDataInterface::StrategyPortfolioReques(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                       bool sync, CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::StrategyPortfolioReques(presenter, data, sync, unpack);
}

QString BusinessDataInterface::AlterPortfolioBatchRequest(VxPresenterClass *presenter,
                                                          const QMap<QString, QVariant> &data, bool sync,
                                                          CUnPackMessageCommon *unpack)
{
    return BusinessDataRequest::AlterPortfolioBatchRequest(presenter, data, sync, unpack);
}

CMessageCommon *BusinessDataInterface::alterPortfolioBatchRequest(const QList<QMap<QString, QVariant>> &listData)
{
    return BusinessDataRequest::alterPortfolioBatchRequest(listData);
}
