#include "basebusinessdatainterface.h"

#include "basetradedatahub.h"
#include "datamanager.h"

#include <basetradedatahub/basebusinessdatarequest.h>
#include <basetradedatahub/orderdatamanager_fastdb.h>
#include <basetradedatahub/subcentermanager.h>
#include <basetradedatahub/warningreportmanager.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QAtomicPointer>
#include <QDebug>


using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;

// ------------------------------------------------------------- services

namespace {

QAtomicPointer<VxPresenterClass> g_presenter;

// The manager the facade starts; made on first use, destroyed at exit.
BaseTradeDataHub &hub()
{
    static BaseTradeDataHub manager;
    return manager;
}

void postFrameEvent(int type, const QVariantMap &row)
{
    VxPresenterClass *presenter = g_presenter.loadAcquire();
    if (!presenter)
        return;
    CPackMessageCommon pack;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        pack.AddVaule(it.key(), it.value());
    auto *event = new CEventMessageCommon;
    event->SetType(type);
    event->SetSrcid(presenter->pluginPid());
    event->SetMsg(pack.GetPackedMsg(false));
    presenter->PutEvent(presenter->pluginPid(), event);
}

void menuRequest(const QString &menuId, const QString &operation)
{
    postFrameEvent(EventMsgID::OPERATOR_MENU, {{UA::menuId, menuId}, {Sec::alterType, operation}});
}

} // namespace

OrderDataManager *BaseTradeData::orderDataManager()
{
    static OrderDataManager manager;
    return &manager;
}

PositionDataManager *BaseTradeData::positionDataManager()
{
    static PositionDataManager manager;
    return &manager;
}

VxPresenterClass *BaseTradeData::presenter()
{
    return g_presenter.loadAcquire();
}

void BaseTradeData::setPresenter(VxPresenterClass *presenter)
{
    g_presenter.storeRelease(presenter);
}

// ------------------------------------------------- order and execution queries

QList<QVariantMap> BaseBusinessDataInterface::GetOrderListByAccount(const QVariantMap &account, int &total,
                                                                    int pageNo, int pageSize,
                                                                    QList<QString> statusFilter,
                                                                    const QStringList &securityTypeList,
                                                                    const QStringList &securitySubTypeList)
{
    return BaseTradeData::orderDataManager()->GetOrderListByAccount(account, total, pageNo, pageSize, statusFilter,
                                                                    securityTypeList, securitySubTypeList);
}

QList<QVariantMap> BaseBusinessDataInterface::GetOrderListByAccountList(const QList<QVariantMap> &accounts,
                                                                        int &total, int pageNo, int pageSize,
                                                                        QList<QString> statusFilter)
{
    return BaseTradeData::orderDataManager()->GetOrderListByAccountList(accounts, total, pageNo, pageSize,
                                                                        statusFilter);
}

QList<QVariantMap> BaseBusinessDataInterface::GetOrderListByAlgoOrderID(const QString &algoOrderID, int &total,
                                                                        int pageNo, int pageSize,
                                                                        QList<QString> statusFilter)
{
    return BaseTradeData::orderDataManager()->GetOrderListByAlgoOrderID(algoOrderID, total, pageNo, pageSize,
                                                                        statusFilter);
}

QList<QVariantMap> BaseBusinessDataInterface::GetOrderListByCustomKey(const QVariantMap &keys, int &total,
                                                                      int pageNo, int pageSize,
                                                                      QList<QString> statusFilter)
{
    return BaseTradeData::orderDataManager()->GetOrderListByCustomKey(keys, total, pageNo, pageSize, statusFilter);
}

QList<QVariantMap> BaseBusinessDataInterface::GetOrderListByInstructionID(const QString &instructionID, int &total,
                                                                          int pageNo, int pageSize,
                                                                          QList<QString> statusFilter)
{
    return BaseTradeData::orderDataManager()->GetOrderListByInstructionID(instructionID, total, pageNo, pageSize,
                                                                          statusFilter);
}

QList<QVariantMap> BaseBusinessDataInterface::GetOrderListByListID(const QString &listID, int &total, int pageNo,
                                                                   int pageSize, QList<QString> statusFilter)
{
    return BaseTradeData::orderDataManager()->GetOrderListByListID(listID, total, pageNo, pageSize, statusFilter);
}

QList<QVariantMap> BaseBusinessDataInterface::GetOrderListByPortfolioNo(const QString &portfolioNo, int &total,
                                                                        int pageNo, int pageSize,
                                                                        QList<QString> statusFilter)
{
    return BaseTradeData::orderDataManager()->GetOrderListByPortfolioNo(portfolioNo, total, pageNo, pageSize,
                                                                        statusFilter);
}

QList<std::string> BaseBusinessDataInterface::GetOrderIDListByAccount(const QVariantMap &account,
                                                                      QList<QString> statusFilter,
                                                                      const QStringList &securityTypeList,
                                                                      const QStringList &securitySubTypeList)
{
    return BaseTradeData::orderDataManager()->GetOrderIDListByAccount(account, statusFilter, securityTypeList,
                                                                      securitySubTypeList);
}

QList<std::string> BaseBusinessDataInterface::GetOrderIDListByAccountList(const QList<QVariantMap> &accounts,
                                                                          QList<QString> statusFilter)
{
    return BaseTradeData::orderDataManager()->GetOrderIDListByAccountList(accounts, statusFilter);
}

QVariantMap BaseBusinessDataInterface::GetOrderDetailByClOrderID(const QString &clOrdID)
{
    return BaseTradeData::orderDataManager()->GetOrderDetailByClOrderID(clOrdID);
}

QVariantMap BaseBusinessDataInterface::GetOrderDetailByOrderID(const QString &orderID)
{
    return BaseTradeData::orderDataManager()->GetOrderDetailByOrderID(orderID);
}

QList<QVariantMap> BaseBusinessDataInterface::GetExecutionListByAccount(const QVariantMap &account, int &total,
                                                                        int pageNo, int pageSize,
                                                                        const QStringList &securityTypeList,
                                                                        const QStringList &securitySubTypeList)
{
    return BaseTradeData::orderDataManager()->GetExecutionListByAccount(account, total, pageNo, pageSize,
                                                                        securityTypeList, securitySubTypeList);
}

QList<QVariantMap> BaseBusinessDataInterface::GetExecutionListByAccountList(const QList<QVariantMap> &accounts,
                                                                            int &total, int pageNo, int pageSize)
{
    return BaseTradeData::orderDataManager()->GetExecutionListByAccountList(accounts, total, pageNo, pageSize);
}

QList<QVariantMap> BaseBusinessDataInterface::GetExecutionListByAlgoOrderID(const QString &algoOrderID, int &total,
                                                                            int pageNo, int pageSize)
{
    return BaseTradeData::orderDataManager()->GetExecutionListByAlgoOrderID(algoOrderID, total, pageNo, pageSize);
}

QList<QVariantMap> BaseBusinessDataInterface::GetExecutionListByCustomKey(const QVariantMap &keys, int &total,
                                                                          int pageNo, int pageSize)
{
    return BaseTradeData::orderDataManager()->GetExecutionListByCustomKey(keys, total, pageNo, pageSize);
}

QList<QVariantMap> BaseBusinessDataInterface::GetExecutionListByInstructionID(const QString &instructionID,
                                                                              int &total, int pageNo, int pageSize)
{
    return BaseTradeData::orderDataManager()->GetExecutionListByInstructionID(instructionID, total, pageNo,
                                                                              pageSize);
}

QList<QVariantMap> BaseBusinessDataInterface::GetExecutionListByListID(const QString &listID, int &total, int pageNo,
                                                                       int pageSize)
{
    return BaseTradeData::orderDataManager()->GetExecutionListByListID(listID, total, pageNo, pageSize);
}

QList<QVariantMap> BaseBusinessDataInterface::GetExecutionListByPortfolioNo(const QString &portfolioNo, int &total,
                                                                            int pageNo, int pageSize)
{
    return BaseTradeData::orderDataManager()->GetExecutionListByPortfolioNo(portfolioNo, total, pageNo, pageSize);
}

QList<QVariantMap> BaseBusinessDataInterface::GetExecutionListByOrderID(const QString &orderID)
{
    return BaseTradeData::orderDataManager()->GetExecutionListByOrderID(orderID);
}

QList<std::string> BaseBusinessDataInterface::GetExecutionIDListByAccount(const QVariantMap &account,
                                                                          const QStringList &securityTypeList,
                                                                          const QStringList &securitySubTypeList)
{
    return BaseTradeData::orderDataManager()->GetExecutionIDListByAccount(account, securityTypeList,
                                                                          securitySubTypeList);
}

QList<std::string> BaseBusinessDataInterface::GetExecutionIDListByAccountList(const QList<QVariantMap> &accounts)
{
    return BaseTradeData::orderDataManager()->GetExecutionIDListByAccountList(accounts);
}

int BaseBusinessDataInterface::ExchangeExecution2OrderQuery(const QVariantMap &execution, QVariantMap &orderQuery,
                                                            int)
{
    orderQuery = execution;
    return 0;
}

// ------------------------------------------------------------- positions

QList<QVariantMap> BaseBusinessDataInterface::GetPositionListByAccount(const QVariantMap &account,
                                                                       const QString &securityAccount,
                                                                       const QString &symbol,
                                                                       const QString &securityExchange,
                                                                       const QString &holdType,
                                                                       const QString &securityType,
                                                                       const QString &securitySubType)
{
    return BaseTradeData::positionDataManager()->GetPositionListByAccount(account, securityAccount, symbol,
                                                                          securityExchange, holdType, securityType,
                                                                          securitySubType);
}

QList<QVariantMap> BaseBusinessDataInterface::GetPositionListByPortfolioNo(
    const QString &portfolioNo, const QVariantMap &account, const QString &securityAccount, const QString &symbol,
    const QString &securityExchange, const QString &holdType, const QString &securityType,
    const QString &securitySubType)
{
    return BaseTradeData::positionDataManager()->GetPositionListByPortfolioNo(
        portfolioNo, account, securityAccount, symbol, securityExchange, holdType, securityType, securitySubType);
}

// ---------------------------------------------------------------- requests

CMessageCommon *BaseBusinessDataInterface::NewOrderSingle(const QMap<QString, QVariant> &order)
{
    return BaseBusinessDataRequest::NewOrderSingle(order);
}

CMessageCommon *BaseBusinessDataInterface::NewOrderList(const QList<QMap<QString, QVariant>> &orders)
{
    return BaseBusinessDataRequest::NewOrderList(orders);
}

CMessageCommon *BaseBusinessDataInterface::OrderCancelRequest(const QMap<QString, QVariant> &order)
{
    return BaseBusinessDataRequest::OrderCancelRequest(order);
}

QString BaseBusinessDataInterface::SplitTradeOrder(VxPresenterClass *presenter, const QMap<QString, QVariant> &order)
{
    return BaseBusinessDataRequest::SplitTradeOrder(presenter, order);
}

CMessageCommon *BaseBusinessDataInterface::RequestOrderList(const QMap<QString, QVariant> &query)
{
    return BaseBusinessDataRequest::RequestOrderList(query);
}

CMessageCommon *BaseBusinessDataInterface::RequestExecutionList(const QMap<QString, QVariant> &query)
{
    return BaseBusinessDataRequest::RequestExecutionList(query);
}

CMessageCommon *BaseBusinessDataInterface::RequestStockPosition(const QMap<QString, QVariant> &query)
{
    return BaseBusinessDataRequest::RequestStockPosition(query);
}

QString BaseBusinessDataInterface::QueryTradeDate(VxPresenterClass *presenter, QString exchange)
{
    return BaseBusinessDataRequest::QueryTradeDate(presenter, exchange);
}

void BaseBusinessDataInterface::RequeryAccountFundInfo(VxPresenterClass *presenter)
{
    BaseBusinessDataRequest::RequeryAccountFundInfo(presenter);
}

QString BaseBusinessDataInterface::SubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &symbols,
                                                              int recordType, int subscribeType)
{
    return BaseBusinessDataRequest::SubscribeSecurityQuotation(presenter, symbols, recordType, subscribeType);
}

QString BaseBusinessDataInterface::UnSubscribeSecurityQuotation(VxPresenterClass *presenter,
                                                                const QVariant &symbols, int recordType,
                                                                int subscribeType)
{
    return BaseBusinessDataRequest::UnSubscribeSecurityQuotation(presenter, symbols, recordType, subscribeType);
}

// ----------------------------------------------------------------- answers

QString BaseBusinessDataInterface::ProcessExecutionReport(const QVariant &body, QVariantMap &record, bool headerOnly)
{
    return BaseBusinessDataProcess::ProcessExecutionReport(body, record, headerOnly);
}

QString BaseBusinessDataInterface::ProcessOrderQueryResponse(const QVariant &body, QVariantMap &header,
                                                             QList<QVariantMap> &records, bool headerOnly)
{
    return BaseBusinessDataProcess::ProcessOrderQueryResponse(body, header, records, headerOnly);
}

QString BaseBusinessDataInterface::ProcessOrderCancelReject(const QVariant &body, QVariantMap &record,
                                                            bool headerOnly)
{
    return BaseBusinessDataProcess::ProcessOrderCancelReject(body, record, headerOnly);
}

QString BaseBusinessDataInterface::ProcessPositionResponse(const QVariant &body, QVariantMap &header,
                                                           QList<QVariantMap> &records, bool headerOnly)
{
    return BaseBusinessDataProcess::ProcessPositionResponse(body, header, records, headerOnly);
}

QString BaseBusinessDataInterface::ProcessAccountFundData(const QVariant &body, QList<QVariantMap> &records,
                                                          bool headerOnly)
{
    return BaseBusinessDataProcess::ProcessAccountFundData(body, records, headerOnly);
}

int BaseBusinessDataInterface::ProcessQuotationRespone(const QVariant &body,
                                                       QMap<QuotationsDetails, QVariantMap> &details,
                                                       QString recordType, bool withDepth)
{
    return BaseBusinessDataProcess::ProcessQuotationRespone(body, details, recordType, withDepth);
}

QString BaseBusinessDataInterface::ProcessSymbolFromQuotationRespone(const QVariant &body)
{
    return BaseBusinessDataProcess::ProcessSymbolFromQuotationRespone(body);
}

// ------------------------------------------------------ cache and settings

bool BaseBusinessDataInterface::GetCacheData(const QString &key, QVariant &value)
{
    return CBusinessDataBase::GetInstance()->GetCacheData(key, value);
}

void BaseBusinessDataInterface::SetCacheData(const QString &key, const QVariant &value)
{
    CBusinessDataBase::GetInstance()->SetCacheData(key, value);
}

QString BaseBusinessDataInterface::getCurrentTradeDate(const QString &exchange)
{
    return HCore::instance()->settings(exchange, Constants::SYSMARKETTRADEDATE).toString();
}

QVariantMap BaseBusinessDataInterface::getTradeTimeDetailBySecurityExchangeAndTimeKind(const QString &exchange,
                                                                                       const QString &timeKind)
{
    QVariant cached;
    if (!CBusinessDataBase::GetInstance()->GetCacheData(Constants::SYSMARKET_TRADETIME, cached))
        return {};
    for (const QVariant &element : cached.toList()) {
        const QVariantMap record = element.toMap();
        if (record.value(UA::securityExchange).toString() == exchange
            && record.value(UA::timeKind).toString() == timeKind)
            return record;
    }
    return {};
}

QString BaseBusinessDataInterface::getPrice(QString symbol, QString price)
{
    return BaseBusinessDataProcess::getPrice(symbol, price);
}

bool BaseBusinessDataInterface::canOrderStatusSwitch(const QString &oldStatus, double oldCumQty,
                                                     const QString &newStatus, double newCumQty,
                                                     const QString &oldText, const QString &newText)
{
    return OrderDataManagerPrivateFastDB::canOrderStatusSwitch(oldStatus, oldCumQty, newStatus, newCumQty, oldText,
                                                               newText);
}

// ------------------------------------------------- subscriptions and alarms

int BaseBusinessDataInterface::addSubRequest(VxPresenterClass *presenter, const QList<QVariantMap> &rows)
{
    return SubCenterManager::instance()->addSubRequest(presenter, rows);
}

void BaseBusinessDataInterface::ReportWarning(const QVariantMap &alarm)
{
    WarningReportManager::instance()->ReportWarning(alarm);
}

// ------------------------------------------------------ main-frame requests

void BaseBusinessDataInterface::OpenMenuTabByMenuID(const QString &menuId)
{
    qDebug() << " send open menu request " << menuId;
    menuRequest(menuId, MenuOperatorType::openMenu);
}

void BaseBusinessDataInterface::OpenRkMenuTabByMenuID(const QString &menuId)
{
    qDebug() << " send open menu request " << menuId;
    menuRequest(menuId, MenuOperatorType::openRkMenu);
}

void BaseBusinessDataInterface::CloseMenuTabByMenuID(const QString &menuId)
{
    qDebug() << " send close menu request " << menuId;
    menuRequest(menuId, MenuOperatorType::closeMenu);
}

void BaseBusinessDataInterface::CloseMenuTabByPluginInstanceID(const QString &instanceId)
{
    const QString menuId = instanceId.section(QLatin1Char('#'), 0, 0);
    qDebug() << "plugin " << instanceId << " send close menu request " << menuId;
    menuRequest(menuId, MenuOperatorType::closeMenu);
}

void BaseBusinessDataInterface::SwitchPluginByPluginInstanceID(const QString &instanceId)
{
    qDebug() << " send switch plugin request " << instanceId;
    postFrameEvent(EventMsgID::PLUGININSTANCESWITCH, {{PluginPropety::PLUGININSTANCE_ID, instanceId}});
}

// --------------------------------------------------------------- life cycle

void BaseBusinessDataInterface::StartBaseBusinessData()
{
    BaseTradeDataHub &manager = hub();
    if (!manager.pluginInstanceID().isEmpty())
        return;
    manager.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("VXApp.BaseTradeDataHub"));
    manager.initialize();
}

void BaseBusinessDataInterface::doBeforeClose()
{
    hub().doBeforeClose();
}
