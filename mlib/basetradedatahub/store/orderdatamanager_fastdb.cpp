#include "orderdatamanager_fastdb.h"

#include <basetradedatahub/basebusinessdataprocess.h>
#include <basetradedatahub/basebusinessdatarequest.h>
#include <basetradedatahub/vxfastdbmgr.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxlog/log.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxmutex.h>
#include <vxwidget/vxpresenterclass.h>

#include <qsqlcipher/qsqlcipherstatement.h>

#include <QDateTime>
#include <QDebug>
#include <QThread>

using DBModels::EntrustModel;
using DBModels::ExecutionModel;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

OrderDataManagerPrivateFastDB::OrderDataManagerPrivateFastDB()
    : QObject(nullptr)
{
    if (CDataBase::GetInstance()->GetStaticCfgValue(Constants::ORDERINIT_LOCALLOAD, Constants::ORDERINIT_LOCALLOAD)
        == QLatin1String("0"))
        HCore::instance()->saveSetting(Constants::LAST_LOAD_ORDERLIST_TIME, QString());
    m_thread = new QThread;
    moveToThread(m_thread);
    m_thread->setObjectName(QStringLiteral("OrderDataManager_Thread"));
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start(QThread::InheritPriority);
    connect(this, &OrderDataManagerPrivateFastDB::signalInitData, this, &OrderDataManagerPrivateFastDB::slotInitData);
}

OrderDataManagerPrivateFastDB::~OrderDataManagerPrivateFastDB() = default;

void OrderDataManagerPrivateFastDB::exit()
{
    if (!m_thread)
        return;
    QThread *thread = m_thread;
    m_thread = nullptr;
    thread->quit();
    const bool finished = thread->wait(3000);
    qDebug() << "OrderDataManager thread running:" << thread->isRunning() << "finished:" << finished;
}

bool OrderDataManagerPrivateFastDB::isInited()
{
    QReadLocker locker(&m_stateLock);
    return m_inited;
}

bool OrderDataManagerPrivateFastDB::storeInited()
{
    VxMutex::lockForRead(&m_stateLock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    const bool inited = m_inited;
    VxMutex::unlockReadWrite(&m_stateLock);
    return inited;
}

void OrderDataManagerPrivateFastDB::putEvent(int eventId, const Record *body, const QString &destination)
{
    if (!m_presenter)
        return;
    auto *event = new CEventMessageCommon;
    event->SetSrcid(m_presenter->pluginPid());
    event->SetType(eventId);
    if (!destination.isEmpty())
        event->SetDstid(destination);
    if (body) {
        CPackMessageCommon pack;
        pack.AddRow();
        for (auto it = body->cbegin(); it != body->cend(); ++it)
            pack.AddVaule(it.key(), it.value());
        event->SetMsg(pack.GetPackedMsg(false));
    }
    m_presenter->PutEvent(m_presenter->pluginPid(), event);
}

bool OrderDataManagerPrivateFastDB::sendRequest(CMessageCommon *request)
{
    if (m_presenter)
        return m_presenter->sendRequest_Async(request) >= 0;
    delete request;
    return false;
}

QStringList OrderDataManagerPrivateFastDB::queryAccounts()
{
    return CBusinessDataBase::GetInstance()->GetTradeAccountList({Quorix_Values::AuthorityType::AccountQuery});
}

QString OrderDataManagerPrivateFastDB::currentTradeDate()
{
    // The trade date of the Shanghai exchange as the base data loader keeps it.
    const QString date = HCore::instance()
                             ->settings(QStringLiteral("SysMarketTradeDate/") + Quorix_Values::Exchange::sh)
                             .toString();
    return date.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) : date;
}

void OrderDataManagerPrivateFastDB::postBottomMessage(const QString &text, bool withLoaded)
{
    const Record message{{tagMessageField::msgType, 2},
                         {tagMessageField::msgLevel, 1},
                         {tagMessageField::msgTime, QDateTime::currentDateTime()},
                         {tagMessageField::msgRollingFlag, false},
                         {tagMessageField::msgPopFlag, true},
                         {tagMessageField::msgContents, text}};
    putEvent(EventMsgID::CLIENT_BOTTOMMESSGE, &message, PluginID::BOTTOM_WIDGET);
    if (withLoaded)
        putEvent(EventMsgID::USERORDERLIST_LOADED, nullptr);
}

void OrderDataManagerPrivateFastDB::recordIncrementalRequest(CMessageCommon *request, const QString &account)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(request->GetMsg(), false);
    const QList<Record> rows = unpack.GetAllValue();
    const QString id = rows.isEmpty() ? QString() : rows.first().value(Sys::clientMsgID).toString();
    QMutexLocker locker(&m_incrementalMutex);
    m_incrementalRequests.insert(id, account);
}

bool OrderDataManagerPrivateFastDB::canOrderStatusSwitch(const QString &oldStatus, double oldCumQty,
                                                         const QString &newStatus, double newCumQty,
                                                         const QString &oldText, const QString &newText)
{
    const QStringList allowed = CDataBase::GetInstance()
                                    ->GetStaticCfgValue(Constants::ORDERSTATUSSWITCH, oldStatus)
                                    .split(QLatin1Char('|'));
    if (!allowed.contains(newStatus))
        return false;
    if (oldStatus == newStatus && qAbs(oldCumQty - newCumQty) <= 1e-12 && oldText == newText)
        return false;
    return oldCumQty <= newCumQty;
}

// Start, refresh, trade-date change -------------------------------------------------

void OrderDataManagerPrivateFastDB::slotInitData()
{
    QVariant orderDeal;
    if (CBusinessDataBase::GetInstance()->GetCacheData(Constants::CUBEUSER_ORDERDEAL, orderDeal) && orderDeal.toBool())
        return;
    if (!m_presenter) {
        qWarning() << "OrderDataManager has no presenter";
        return;
    }
    // Wired once: a second start would deliver every signal twice.
    if (m_wired)
        return;
    m_wired = true;
    connect(this, &OrderDataManagerPrivateFastDB::signalRefreshData, this,
            &OrderDataManagerPrivateFastDB::slotRefreshData);
    connect(this, &OrderDataManagerPrivateFastDB::signalTradeDateChanged, this,
            &OrderDataManagerPrivateFastDB::slotTradeDateChanged);
    connect(this, &OrderDataManagerPrivateFastDB::signalReceiveNewExcutionReport, this,
            &OrderDataManagerPrivateFastDB::slotReceiveNewExcutionReport);
    connect(this, &OrderDataManagerPrivateFastDB::signalReceiveOrderQueryResponse, this,
            &OrderDataManagerPrivateFastDB::slotReceiveOrderQueryResponse);
    connect(this, &OrderDataManagerPrivateFastDB::signalReceiveExecutionQueryResponse, this,
            &OrderDataManagerPrivateFastDB::slotReceiveExecutionQueryResponse);
    m_incrementalTimerId = startTimer(m_queryInterval, Qt::CoarseTimer);
    m_statusTimerId = startTimer(m_queryInterval * 2, Qt::CoarseTimer);
    slotRefreshData(QVariantMap());
}

void OrderDataManagerPrivateFastDB::slotRefreshData(QVariantMap)
{
    {
        QWriteLocker state(&m_stateLock);
        if (m_initing) {
            qWarning() << "OrderDataManager is initing !";
            postBottomMessage(QStringLiteral("订单数据正在初始化，请稍后再试！"), false);
            return;
        }
        if (m_inited) {
            QMutexLocker flags(&m_queryFlagMutex);
            for (auto it = m_orderQueryFinished.cbegin(); it != m_orderQueryFinished.cend(); ++it) {
                if (!it.value()) {
                    qWarning() << "OrderDataManager has order querying !" << it.key();
                    postBottomMessage(QStringLiteral("订单数据正在增量查询，请稍后再试！"), true);
                    return;
                }
            }
            for (auto it = m_executionQueryFinished.cbegin(); it != m_executionQueryFinished.cend(); ++it) {
                if (!it.value()) {
                    qWarning() << "OrderDataManager has execution querying !" << it.key();
                    postBottomMessage(QStringLiteral("成交数据正在增量查询，请稍后再试！"), true);
                    return;
                }
            }
            m_orderQueryFinished.clear();
            m_executionQueryFinished.clear();
        }
        m_inited = false;
        m_initing = true;
    }
    m_orderPositionStrs.clear();
    m_executionPositionStrs.clear();
    const QString tradeDate = currentTradeDate();
    const QString last = HCore::instance()->settings(Constants::LAST_LOAD_ORDERLIST_TIME).toString();
    if (last.isEmpty() || last != tradeDate) {
        qDebug() << "begin to query order and execution list from server";
        initOrders(tradeDate);
        initExecutions(tradeDate);
    }
    HCore::instance()->saveSetting(VxFastDBMgr::instance()->currentDbFile(), 0);
    m_acceptPushes.fetchAndStoreOrdered(true);
    queryAllOrders();
    queryAllExecutions();
    // No first page went out (no account to ask, or every page refused):
    // the load ends now instead of waiting for answers that never come.
    if (m_initOrderRequests.isEmpty() && m_initExecutionRequests.isEmpty())
        initingQueryFinished();
    orderStatusQuery();
    qDebug() << "finished query order and execution list from server";
}

void OrderDataManagerPrivateFastDB::slotTradeDateChanged(QString securityExchange)
{
    qDebug() << "trade date changed:" << securityExchange;
    VxMutex::lockForWrite(&m_stateLock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    if (m_initing) {
        qWarning() << "OrderDataManager is initing !";
        VxMutex::unlockReadWrite(&m_stateLock);
        return;
    }
    m_inited = false;
    m_initing = true;
    VxMutex::unlockReadWrite(&m_stateLock);
    m_acceptPushes.fetchAndStoreOrdered(false);
    m_orderPositionStrs.clear();
    m_executionPositionStrs.clear();
    const QString tradeDate = currentTradeDate();
    initOrders(tradeDate);
    initExecutions(tradeDate);
    m_acceptPushes.fetchAndStoreOrdered(true);
    queryAllOrders();
    queryAllExecutions();
    HCore::instance()->saveSetting(Constants::LAST_LOAD_ORDERLIST_TIME, tradeDate);
    VxMutex::lockForWrite(&m_stateLock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    m_inited = true;
    m_initing = false;
    VxMutex::unlockReadWrite(&m_stateLock);
    putEvent(EventMsgID::USERORDERLIST_LOADED, nullptr);
    qDebug() << "notify order and execution list inited";
}

// Pushed execution reports ---------------------------------------------------------

namespace {

// The id of the first row (in row order) whose indexed text field holds the
// value, 0 for none: a pushed report looks its order and execution up by id
// without building a query. For an update the thread's write transaction
// starts first, as a cursor for update does, so the row read is the row
// written.
std::int64_t firstRowWithText(const char *sql, const QString &value, bool forUpdate)
{
    VxFastDBMgr *mgr = VxFastDBMgr::instance();
    QReadLocker locker(mgr->lock());
    dbDatabase *db = mgr->database();
    if (!db || !mgr->attach() || (forUpdate && !db->beginTransaction()))
        return 0;
    QSqlCipherStatement *statement = db->statement(QByteArray::fromRawData(sql, int(qstrlen(sql))));
    if (!statement)
        return 0;
    const QByteArray utf8 = value.toUtf8();
    std::int64_t id = 0;
    statement->bindText(0, utf8.constData(), utf8.size());
    switch (statement->step()) {
    case QSqlCipherStatement::Row:
        id = statement->columnInt64(0);
        break;
    case QSqlCipherStatement::Error:
        db->handleError(dbQueryError, statement->lastError().text() + QStringLiteral(": ") + QLatin1String(sql));
        break;
    case QSqlCipherStatement::Done:
        break;
    }
    statement->reset();
    return id;
}

// A report's texts in the thread's pool are written once its rows are:
// the pool gives them back then instead of at the end of the transaction,
// which holds a whole batch of reports.
class PoolScope
{
public:
    PoolScope()
        : m_pool(VxFastDBMgr::threadPool())
        , m_mark(m_pool.mark())
    {
    }
    ~PoolScope() { m_pool.releaseTo(m_mark); }

private:
    FastdbStringPool &m_pool;
    const FastdbStringPool::Mark m_mark;
};

} // namespace

void OrderDataManagerPrivateFastDB::slotReceiveNewExcutionReport(QVariantMap &entrust)
{
    // Removing detaches a shared record: only when there is something to remove.
    if (entrust.contains(Sys::positionStr))
        entrust.remove(Sys::positionStr);
    const QString orderId = entrust.value(Sec::orderID).toString();
    if (entrust.value(Sec::orderStatus).toString() == Quorix_Values::OrderStatus::cancelFailed) {
        const QVariant remain = HCore::instance()->settings(Constants::BaseTrade_CancelFailedRemainKey);
        if (remain.isValid() && !remain.toBool())
            return;
        postBottomMessage(orderId + QStringLiteral("撤单失败！原因：")
                              + entrust.value(Sys::textDescription).toString(),
                          false);
        sendRequest(BaseBusinessDataRequest::RequestOrderList(
            {{UA::tradingAccount, entrust.value(UA::tradingAccount)},
             {Sec::massStatusReqType, Quorix_Values::MassStatusReqType::commonOrder},
             {Sec::orderID, orderId}}));
        return;
    }
    if (!m_acceptPushes.loadAcquire())
        return;
    if (!m_pushBatchOpen) {
        // Ends the transaction after the reports already queued on this
        // thread, then posts their events.
        m_pushBatchOpen = true;
        QMetaObject::invokeMethod(this, "endPushBatch", Qt::QueuedConnection);
    }

    const PoolScope poolScope;
    bool orderChanged = false;
    dbReference<EntrustModel> orderRef;
    {
        dbCursor<EntrustModel> orders(dbCursorForUpdate);
        const std::int64_t storedOrder =
            firstRowWithText("SELECT rowid FROM EntrustModel WHERE orderId = ? ORDER BY rowid LIMIT 1", orderId, true);
        // Only the texts the checks and the merge read and the report fills.
        if (storedOrder != 0 && orders.atOid(storedOrder, DazazaDBModels::entrustUpdateFields(entrust))) {
            orderRef = orders.currentId();
            const bool componentOfEtf =
                entrust.value(UA::entrustProp).toString() == Quorix_Values::EntrustProp::etfClaimforredemption
                && QString::fromUtf8(orders->exchangeSymbol) != entrust.value(Sec::ExchangeSymbol).toString();
            if (!componentOfEtf) {
                const bool allowed = canOrderStatusSwitch(
                    QString::fromUtf8(orders->ordStatus), QString::fromUtf8(orders->cumQty).toDouble(),
                    entrust.value(Sec::orderStatus).toString(), entrust.value(Sec::cumQty).toString().toDouble(),
                    QString::fromUtf8(orders->errInfo), entrust.value(Sys::textDescription).toString());
                const qint64 storedElapse = orders->elapseTime;
                // A refused switch leaves the stored row as it is: a late
                // report of an earlier state must not rewind the order.
                if (allowed) {
                    DazazaDBModels::updateEntrustRecord(orders, entrust);
                    orders.update();
                }
                if (!entrust.contains(Quorix_Fields::ClientSystem::C2CElapseTime) && storedElapse > 0)
                    entrust.insert(Quorix_Fields::ClientSystem::C2CElapseTime, static_cast<qlonglong>(storedElapse));
                orderChanged = allowed;
            }
        } else {
            EntrustModel row;
            DazazaDBModels::newEntrustRecord(row, entrust, false);
            orderRef = insert(row);
            orderChanged = true;
        }
    }
    // Two lines per report: built only when the log keeps debug lines.
    const bool logPush = VxLog::keeps(QtDebugMsg);
    if (orderChanged) {
        if (logPush)
            qDebug() << "recv push and put event: " << EventMsgID::USERORDERLIST_UPDATEORDER
                     << entrust.value(Sec::clOrdID).toString() << orderId << entrust.value(Sec::orderStatus).toString();
        pushEvent(EventMsgID::USERORDERLIST_UPDATEORDER, entrust);
    }

    if (entrust.value(Sec::execID).toString().isEmpty())
        return;
    bool announce = false;
    {
        const bool stored = firstRowWithText("SELECT rowid FROM ExecutionModel WHERE clientExecutionId = ? LIMIT 1",
                                             entrust.value(Quorix_Fields::CustomField::ExecutionID).toString(), false)
                            != 0;
        if (stored) {
            announce = orderChanged;
        } else {
            ExecutionModel row;
            DazazaDBModels::newExecutionRecord(row, entrust, orderRef);
            if (!orderRef.isNull())
                insert(row);
            announce = true;
        }
    }
    if (announce) {
        if (logPush)
            qDebug() << "recv push and put event: " << EventMsgID::USERORDERLIST_UPDATEEDEXECUTION
                     << entrust.value(Sec::clOrdID).toString() << orderId << entrust.value(Sec::execID).toString();
        pushEvent(EventMsgID::USERORDERLIST_UPDATEEDEXECUTION, entrust);
    }
}

void OrderDataManagerPrivateFastDB::pushEvent(int eventId, const Record &body)
{
    m_pushEvents.append(PendingEvent{eventId, body});
}

void OrderDataManagerPrivateFastDB::endPushBatch()
{
    m_pushBatchOpen = false;
    VxFastDBMgr::instance()->precommit();
    const QList<PendingEvent> events = std::move(m_pushEvents);
    m_pushEvents.clear();
    for (const PendingEvent &e : events)
        putEvent(e.eventId, &e.body);
}
