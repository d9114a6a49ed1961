#include "datamanager.h"

#include <basetradedatahub/orderdatamanager_fastdb.h>
#include <basetradedatahub/positiondatamanager_p.h>

#include <QMetaType>

// ---------------------------------------------------------------- orders

OrderDataManager::OrderDataManager()
    : d(new OrderDataManagerPrivateFastDB)
{
}

OrderDataManager::OrderDataManager(OrderDataManagerPrivateFastDB *worker)
    : d(worker)
{
}

// The worker and its thread outlive this object; exit() ends the thread.
OrderDataManager::~OrderDataManager() = default;

#define VX_ORDER_QUERY(call, empty) return d ? d->call : empty

QList<std::string> OrderDataManager::GetOrderIDListByAccount(const QVariantMap &account, QList<QString> statusFilter,
                                                             const QStringList &securityTypeList,
                                                             const QStringList &securitySubTypeList)
{
    VX_ORDER_QUERY(GetOrderIDListByAccount(account, statusFilter, securityTypeList, securitySubTypeList),
                   QList<std::string>());
}

QList<std::string> OrderDataManager::GetOrderIDListByAccountList(const QList<QVariantMap> &accounts,
                                                                 QList<QString> statusFilter)
{
    VX_ORDER_QUERY(GetOrderIDListByAccountList(accounts, statusFilter), QList<std::string>());
}

QList<QVariantMap> OrderDataManager::GetOrderListByAccount(const QVariantMap &account, int &total, int pageNo,
                                                           int pageSize, QList<QString> statusFilter,
                                                           const QStringList &securityTypeList,
                                                           const QStringList &securitySubTypeList)
{
    VX_ORDER_QUERY(GetOrderListByAccount(account, total, pageNo, pageSize, statusFilter, securityTypeList,
                                         securitySubTypeList),
                   QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetOrderListByAccountList(const QList<QVariantMap> &accounts, int &total,
                                                               int pageNo, int pageSize, QList<QString> statusFilter)
{
    VX_ORDER_QUERY(GetOrderListByAccountList(accounts, total, pageNo, pageSize, statusFilter), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetOrderListByAlgoOrderID(const QString &algoOrderID, int &total, int pageNo,
                                                               int pageSize, QList<QString> statusFilter)
{
    VX_ORDER_QUERY(GetOrderListByAlgoOrderID(algoOrderID, total, pageNo, pageSize, statusFilter),
                   QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetOrderListByCustomKey(const QVariantMap &keys, int &total, int pageNo,
                                                             int pageSize, QList<QString> statusFilter)
{
    VX_ORDER_QUERY(GetOrderListByCustomKey(keys, total, pageNo, pageSize, statusFilter), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetOrderListByInstructionID(const QString &instructionID, int &total,
                                                                 int pageNo, int pageSize,
                                                                 QList<QString> statusFilter)
{
    VX_ORDER_QUERY(GetOrderListByInstructionID(instructionID, total, pageNo, pageSize, statusFilter),
                   QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetOrderListByListID(const QString &listID, int &total, int pageNo,
                                                          int pageSize, QList<QString> statusFilter)
{
    VX_ORDER_QUERY(GetOrderListByListID(listID, total, pageNo, pageSize, statusFilter), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetOrderListByPortfolioNo(const QString &portfolioNo, int &total, int pageNo,
                                                               int pageSize, QList<QString> statusFilter)
{
    VX_ORDER_QUERY(GetOrderListByPortfolioNo(portfolioNo, total, pageNo, pageSize, statusFilter),
                   QList<QVariantMap>());
}

QVariantMap OrderDataManager::GetOrderDetailByClOrderID(const QString &clOrdID)
{
    VX_ORDER_QUERY(GetOrderDetailByClOrderID(clOrdID), QVariantMap());
}

QVariantMap OrderDataManager::GetOrderDetailByOrderID(const QString &orderID)
{
    VX_ORDER_QUERY(GetOrderDetailByOrderID(orderID), QVariantMap());
}

QList<std::string> OrderDataManager::GetExecutionIDListByAccount(const QVariantMap &account,
                                                                 const QStringList &securityTypeList,
                                                                 const QStringList &securitySubTypeList)
{
    VX_ORDER_QUERY(GetExecutionIDListByAccount(account, securityTypeList, securitySubTypeList),
                   QList<std::string>());
}

QList<std::string> OrderDataManager::GetExecutionIDListByAccountList(const QList<QVariantMap> &accounts)
{
    VX_ORDER_QUERY(GetExecutionIDListByAccountList(accounts), QList<std::string>());
}

QList<QVariantMap> OrderDataManager::GetExecutionListByAccount(const QVariantMap &account, int &total, int pageNo,
                                                               int pageSize, const QStringList &securityTypeList,
                                                               const QStringList &securitySubTypeList)
{
    VX_ORDER_QUERY(GetExecutionListByAccount(account, total, pageNo, pageSize, securityTypeList,
                                             securitySubTypeList),
                   QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetExecutionListByAccountList(const QList<QVariantMap> &accounts, int &total,
                                                                   int pageNo, int pageSize)
{
    VX_ORDER_QUERY(GetExecutionListByAccountList(accounts, total, pageNo, pageSize), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetExecutionListByAlgoOrderID(const QString &algoOrderID, int &total,
                                                                   int pageNo, int pageSize)
{
    VX_ORDER_QUERY(GetExecutionListByAlgoOrderID(algoOrderID, total, pageNo, pageSize), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetExecutionListByCustomKey(const QVariantMap &keys, int &total, int pageNo,
                                                                 int pageSize)
{
    VX_ORDER_QUERY(GetExecutionListByCustomKey(keys, total, pageNo, pageSize), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetExecutionListByInstructionID(const QString &instructionID, int &total,
                                                                     int pageNo, int pageSize)
{
    VX_ORDER_QUERY(GetExecutionListByInstructionID(instructionID, total, pageNo, pageSize), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetExecutionListByListID(const QString &listID, int &total, int pageNo,
                                                              int pageSize)
{
    VX_ORDER_QUERY(GetExecutionListByListID(listID, total, pageNo, pageSize), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetExecutionListByOrderID(const QString &orderID)
{
    VX_ORDER_QUERY(GetExecutionListByOrderID(orderID), QList<QVariantMap>());
}

QList<QVariantMap> OrderDataManager::GetExecutionListByPortfolioNo(const QString &portfolioNo, int &total,
                                                                   int pageNo, int pageSize)
{
    VX_ORDER_QUERY(GetExecutionListByPortfolioNo(portfolioNo, total, pageNo, pageSize), QList<QVariantMap>());
}

#undef VX_ORDER_QUERY

void OrderDataManager::setPresenter(VxPresenterClass *presenter)
{
    if (d)
        d->setPresenter(presenter);
}

void OrderDataManager::initData()
{
    if (d)
        emit d->signalInitData();
}

void OrderDataManager::exit()
{
    if (d)
        d->exit();
}

bool OrderDataManager::isInited()
{
    return d && d->isInited();
}

void OrderDataManager::refreshData(const QVariantMap &param)
{
    if (d)
        emit d->signalRefreshData(param);
}

void OrderDataManager::tradeDateChanged(const QString &securityExchange)
{
    if (d)
        emit d->signalTradeDateChanged(securityExchange);
}

void OrderDataManager::newExcutionReport(QVariantMap &record)
{
    if (!d)
        return;
    // The store's signal carries a reference, which Qt cannot queue: the
    // copy crosses into the store's thread first and is raised there, where
    // the connection to the store's slot is direct.
    OrderDataManagerPrivateFastDB *worker = d;
    QMetaObject::invokeMethod(
        worker, [worker, copy = record]() mutable { emit worker->signalReceiveNewExcutionReport(copy); },
        Qt::QueuedConnection);
}

void OrderDataManager::orderQueryResponse(const QVariant &body)
{
    if (d)
        emit d->signalReceiveOrderQueryResponse(body);
}

void OrderDataManager::executionQueryResponse(const QVariant &body)
{
    if (d)
        emit d->signalReceiveExecutionQueryResponse(body);
}

// ------------------------------------------------------------- positions

PositionDataManager::PositionDataManager()
    : d(nullptr)
{
    qRegisterMetaType<QList<QVariantMap>>("QList<QVariantMap>");
    d = new PositionDataManagerPrivate;
}

PositionDataManager::PositionDataManager(PositionDataManagerPrivate *worker)
    : d(worker)
{
    qRegisterMetaType<QList<QVariantMap>>("QList<QVariantMap>");
}

PositionDataManager::~PositionDataManager() = default;

QList<QVariantMap> PositionDataManager::GetPositionListByAccount(const QVariantMap &account,
                                                                 const QString &securityAccount,
                                                                 const QString &symbol,
                                                                 const QString &securityExchange,
                                                                 const QString &holdType,
                                                                 const QString &securityType,
                                                                 const QString &securitySubType)
{
    if (!d)
        return {};
    return d->GetPositionListByAccount(account, securityAccount, symbol, securityExchange, holdType, securityType,
                                       securitySubType);
}

QList<QVariantMap> PositionDataManager::GetPositionListByPortfolioNo(
    const QString &portfolioNo, const QVariantMap &account, const QString &securityAccount, const QString &symbol,
    const QString &securityExchange, const QString &holdType, const QString &securityType,
    const QString &securitySubType)
{
    if (!d)
        return {};
    return d->GetPositionListByPortfolioNo(portfolioNo, account, securityAccount, symbol, securityExchange, holdType,
                                           securityType, securitySubType);
}

void PositionDataManager::setPresenter(VxPresenterClass *presenter)
{
    if (d)
        d->setPresenter(presenter);
}

void PositionDataManager::initData()
{
    if (d)
        emit d->signalInitData();
}

void PositionDataManager::exit()
{
    if (d)
        d->exit();
}

bool PositionDataManager::isInited()
{
    return d && d->isInited();
}

void PositionDataManager::refreshData(const QList<QVariantMap> &param)
{
    if (d)
        emit d->signalRefreshData(param);
}

void PositionDataManager::newExcutionReport(const QVariantMap &record)
{
    if (d)
        emit d->signalReceiveNewExcutionReport(record);
}

void PositionDataManager::tradingPositionReport(const QVariantMap &record)
{
    if (d)
        emit d->signalReceivetradingPositionReport(record);
}

void PositionDataManager::queryPositionResponse(const QVariant &body)
{
    if (d)
        emit d->signalReceiveQueryPositionResponse(body);
}
