#include "orderdatamanager_fastdb.h"

#include <basetradedatahub/basebusinessdataprocess.h>
#include <basetradedatahub/basebusinessdatarequest.h>
#include <basetradedatahub/vxfastdbmgr.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxlog/logredact.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxmutex.h>

#include <QDateTime>
#include <QDebug>
#include <QTimerEvent>

using DBModels::EntrustModel;
using DBModels::ExecutionModel;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

namespace {

QString clientMsgIdOf(CMessageCommon *request)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(request->GetMsg(), false);
    const QList<Record> rows = unpack.GetAllValue();
    return rows.isEmpty() ? QString() : rows.first().value(Sys::clientMsgID).toString();
}

Record pageRequest(const QString &account, const QString &position, int size, bool positionAlways)
{
    Record page{{UA::tradingAccount, account},
                {Sec::massStatusReqType, Quorix_Values::MassStatusReqType::commonOrder},
                {Sys::requestNumber, size}};
    if (positionAlways || !position.isEmpty())
        page.insert(Sys::positionStr, position);
    return page;
}

// Whether the timed queries leave the account out (its system node listed).
bool skippedByTimedSwitch(const QString &account)
{
    CDataBase *cfg = CDataBase::GetInstance();
    if (cfg->GetStaticCfgValue(QStringLiteral("BaseBusinessDataUnTimingSynSwitch"), QStringLiteral("OPEN")).toInt() != 1)
        return false;
    const QStringList nodes = cfg->GetStaticCfgValue(QStringLiteral("BaseBusinessDataUnTimingSynSwitch"),
                                                     QStringLiteral("SysNoIdList"))
                                  .split(QLatin1Char('|'));
    const QString node = CBusinessDataBase::GetInstance()
                             ->GetAccountDetailsByTradinngAccount(account)
                             .value(Sec::systemNodeId)
                             .toString();
    return nodes.contains(node);
}

// Finds the order of a row by its id, or creates it from an execution.
dbReference<EntrustModel> orderOfExecution(const Record &row)
{
    {
        dbCursor<EntrustModel> orders(dbCursorViewOnly);
        dbQuery query;
        query.append("orderId=").add(row.value(Sec::orderID).toString().toUtf8());
        if (orders.select(query) > 0)
            return orders.currentId();
    }
    EntrustModel order;
    DazazaDBModels::newEntrustRecord(order, row, true);
    const dbReference<EntrustModel> ref = insert(order);
    VxFastDBMgr::instance()->precommit();
    qDebug() << "new entrust record from execution" << VxLog::redactRecord(row);
    return ref;
}

void raise(QHash<QString, QString> &marks, const QString &account, const QString &position)
{
    QString &mark = marks[account];
    if (mark < position)
        mark = position;
}

} // namespace

// Answers ----------------------------------------------------------------------------

void OrderDataManagerPrivateFastDB::slotReceiveOrderQueryResponse(QVariant data)
{
    Record head;
    QList<Record> rows;
    BaseBusinessDataProcess::ProcessOrderQueryResponse(data, head, rows);
    const QString id = head.value(Sys::clientMsgID).toString();
    const QString status = head.value(Sys::requestExeStatus).toString();
    if (m_initOrderRequests.contains(id)) {
        const QString account = m_initOrderRequests.take(id);
        QString position;
        const bool more = status == Quorix_Values::RequestExeStatus::success
                          && receiveInitingOrderListQueryReport(head, rows, position);
        if (more) {
            CMessageCommon *request =
                BaseBusinessDataRequest::RequestOrderList(pageRequest(account, position, m_requestNumber, false));
            const QString next = clientMsgIdOf(request);
            if (sendRequest(request))
                m_initOrderRequests.insert(next, account);
            else
                endInitChain(m_orderQueryFinished, account, "order");
        } else if (!m_initOrderRequests.values().contains(account)) {
            QMutexLocker locker(&m_queryFlagMutex);
            m_orderQueryFinished.insert(account, true);
            qDebug() << "init query order finished:" << account;
        }
        if (m_initOrderRequests.isEmpty() && m_initExecutionRequests.isEmpty())
            initingQueryFinished();
        return;
    }
    QString account;
    {
        QMutexLocker locker(&m_incrementalMutex);
        account = m_incrementalRequests.take(id);
    }
    if (status != Quorix_Values::RequestExeStatus::success) {
        QMutexLocker locker(&m_queryFlagMutex);
        m_orderQueryFinished.insert(account, true);
        qDebug() << "account:" << account << "increment order query failed, stop query this time"
                 << head.value(Sys::textDescription).toString();
        return;
    }
    if (account.isEmpty()) {
        receiveOrderStatusQueryResponse(rows);
    } else if (receiveOrderIncreaseQueryResponse(account, rows)) {
        incrementalOrderQuery(account);
    } else {
        QMutexLocker locker(&m_queryFlagMutex);
        m_orderQueryFinished.insert(account, true);
        qDebug() << "increment order query finished" << account;
    }
}

void OrderDataManagerPrivateFastDB::slotReceiveExecutionQueryResponse(QVariant data)
{
    Record head;
    QList<Record> rows;
    BaseBusinessDataProcess::ProcessExecutionQueryResponse(data, head, rows);
    const QString id = head.value(Sys::clientMsgID).toString();
    const QString status = head.value(Sys::requestExeStatus).toString();
    if (m_initExecutionRequests.contains(id)) {
        const QString account = m_initExecutionRequests.take(id);
        QString position;
        const bool more = status == Quorix_Values::RequestExeStatus::success
                          && receiveInitingExecutionListQueryReport(head, rows, position);
        if (more) {
            CMessageCommon *request =
                BaseBusinessDataRequest::RequestExecutionList(pageRequest(account, position, m_requestNumber, true));
            const QString next = clientMsgIdOf(request);
            if (sendRequest(request))
                m_initExecutionRequests.insert(next, account);
            else
                endInitChain(m_executionQueryFinished, account, "execution");
        } else if (!m_initExecutionRequests.values().contains(account)) {
            QMutexLocker locker(&m_queryFlagMutex);
            m_executionQueryFinished.insert(account, true);
            qDebug() << "init query execution finished:" << account;
        }
        if (m_initOrderRequests.isEmpty() && m_initExecutionRequests.isEmpty())
            initingQueryFinished();
        return;
    }
    QString account;
    {
        QMutexLocker locker(&m_incrementalMutex);
        account = m_incrementalRequests.take(id);
    }
    if (status != Quorix_Values::RequestExeStatus::success) {
        QMutexLocker locker(&m_queryFlagMutex);
        m_executionQueryFinished.insert(account, true);
        qDebug() << "account:" << account << "increment execution query failed, stop query this time"
                 << head.value(Sys::textDescription).toString();
        return;
    }
    for (const Record &row : qAsConst(rows)) {
        if (account.isEmpty())
            account = row.value(UA::tradingAccount).toString();
        const QString position = row.value(Sys::positionStr).toString();
        bool stored = false;
        {
            dbCursor<ExecutionModel> executions(dbCursorForUpdate, true);
            dbQuery query;
            query.append("clientExecutionId=")
                .add(row.value(Quorix_Fields::CustomField::ExecutionID).toString().toUtf8());
            if (executions.select(query) > 0) {
                stored = true;
                if (QString::fromUtf8(executions->position) != position) {
                    qDebug() << "execution position is diffrent" << executions->position << position;
                    DazazaDBModels::updateExecutionPosition(executions, row);
                    executions.update();
                    VxFastDBMgr::instance()->precommit();
                }
            }
        }
        if (!stored) {
            const dbReference<EntrustModel> order = orderOfExecution(row);
            ExecutionModel execution;
            DazazaDBModels::newExecutionRecord(execution, row, order);
            if (!order.isNull())
                insert(execution);
            VxFastDBMgr::instance()->precommit();
            notifyMissedExecution(row);
            qDebug() << "get miss execution , ExecutionID = "
                     << row.value(Quorix_Fields::CustomField::ExecutionID).toString();
        }
        raise(m_executionPositionStrs, row.value(UA::tradingAccount).toString(), position);
    }
    VxFastDBMgr::instance()->commit();
    if (rows.size() == m_requestNumber) {
        incrementalExecutionQuery(account);
    } else {
        QMutexLocker locker(&m_queryFlagMutex);
        m_executionQueryFinished.insert(account, true);
        qDebug() << "increment query execution finished:" << account;
    }
}

// Load cycle ---------------------------------------------------------------------

namespace {

template<class Row>
void prepareTable(const QString &dataType, const char *timeField, const QString &tradeDate)
{
    const QString version = FastdbUtils::getDataVersion(dataType);
    dbCursor<Row> cursor(dbCursorForUpdate, true);
    if (version != tradeDate) {
        FastdbUtils::setDataVersion(dataType, tradeDate);
        cursor.select();
    } else {
        const qint64 cutOff = QDateTime::fromString(tradeDate + QStringLiteral("010000"),
                                                    QStringLiteral("yyyyMMddhhmmss"))
                                  .toMSecsSinceEpoch();
        dbQuery query;
        query.append(timeField).add(static_cast<std::int64_t>(cutOff));
        cursor.select(query);
    }
    cursor.removeAllSelected();
}

} // namespace

void OrderDataManagerPrivateFastDB::initOrders(const QString &tradeDate)
{
    prepareTable<EntrustModel>(DazazaDBModels::kEntrustTable, "createTime<", tradeDate);
}

void OrderDataManagerPrivateFastDB::initExecutions(const QString &tradeDate)
{
    prepareTable<ExecutionModel>(DazazaDBModels::kExecutionTable, "execTime<", tradeDate);
}

void OrderDataManagerPrivateFastDB::queryAllOrders()
{
    for (const QString &account : queryAccounts()) {
        const QString start = m_orderPositionStrs.contains(account) ? m_orderPositionStrs.value(account)
                                                                    : DazazaDBModels::getMaxEntrustPositionStr(account);
        if (!start.isEmpty())
            m_orderPositionStrs.insert(account, start);
        CMessageCommon *request =
            BaseBusinessDataRequest::RequestOrderList(pageRequest(account, start, m_requestNumber, false));
        const QString id = clientMsgIdOf(request);
        if (sendRequest(request))
            m_initOrderRequests.insert(id, account);
        else
            endInitChain(m_orderQueryFinished, account, "order");
    }
}

void OrderDataManagerPrivateFastDB::queryAllExecutions()
{
    for (const QString &account : queryAccounts()) {
        const QString start = m_executionPositionStrs.contains(account)
                                  ? m_executionPositionStrs.value(account)
                                  : DazazaDBModels::getMaxExecutionPositionStr(account);
        if (!start.isEmpty())
            m_executionPositionStrs.insert(account, start);
        CMessageCommon *request =
            BaseBusinessDataRequest::RequestExecutionList(pageRequest(account, start, m_requestNumber, false));
        const QString id = clientMsgIdOf(request);
        if (sendRequest(request))
            m_initExecutionRequests.insert(id, account);
        else
            endInitChain(m_executionQueryFinished, account, "execution");
    }
}

namespace {

// One timed or follow-up page of a kind for the account, when it is due.
template<class Build>
void incrementalQuery(const QString &account, const QStringList &accounts, QMutex &flagLock,
                      QHash<QString, bool> &finished, const QHash<QString, QString> &marks, int size, Build build)
{
    if (!account.isEmpty()) {
        if (!skippedByTimedSwitch(account))
            build(account, pageRequest(account, marks.value(account), size, false));
        return;
    }
    for (const QString &a : accounts) {
        if (skippedByTimedSwitch(a)) {
            qDebug() << "timed query skips account" << a;
            continue;
        }
        {
            QMutexLocker locker(&flagLock);
            auto it = finished.find(a);
            if (it == finished.end() || !it.value()) {
                qDebug() << "in querying" << a;
                continue;
            }
            it.value() = false;
        }
        build(a, pageRequest(a, marks.value(a), size, false));
    }
}

} // namespace

void OrderDataManagerPrivateFastDB::incrementalOrderQuery(const QString &account)
{
    incrementalQuery(account, account.isEmpty() ? queryAccounts() : QStringList(), m_queryFlagMutex,
                     m_orderQueryFinished, m_orderPositionStrs, m_requestNumber,
                     [this](const QString &a, const Record &page) {
                         CMessageCommon *request = BaseBusinessDataRequest::RequestOrderList(page);
                         recordIncrementalRequest(request, a);
                         sendRequest(request);
                     });
}

void OrderDataManagerPrivateFastDB::incrementalExecutionQuery(const QString &account)
{
    incrementalQuery(account, account.isEmpty() ? queryAccounts() : QStringList(), m_queryFlagMutex,
                     m_executionQueryFinished, m_executionPositionStrs, m_requestNumber,
                     [this](const QString &a, const Record &page) {
                         CMessageCommon *request = BaseBusinessDataRequest::RequestExecutionList(page);
                         recordIncrementalRequest(request, a);
                         sendRequest(request);
                     });
}

void OrderDataManagerPrivateFastDB::orderStatusQuery()
{
    for (const QString &account : queryAccounts()) {
        if (skippedByTimedSwitch(account))
            continue;
        const NarrowIdList ids = GetNotFinishedOrderIdListByAccount({{UA::tradingAccount, account}});
        QStringList batch;
        for (int i = 0; i < ids.size(); ++i) {
            batch.append(QString::fromStdString(ids.at(i)));
            if ((i > 0 && i % 1000 == 0) || i == ids.size() - 1) {
                sendRequest(BaseBusinessDataRequest::RequestOrderList(
                    {{UA::tradingAccount, account},
                     {Sec::massStatusReqType, Quorix_Values::MassStatusReqType::commonOrder},
                     {Sec::orderID, batch.join(QLatin1Char(','))}}));
                batch.clear();
            }
        }
    }
}

void OrderDataManagerPrivateFastDB::endInitChain(QHash<QString, bool> &finished, const QString &account,
                                                 const char *kind)
{
    qWarning() << "init query" << kind << "failed, the page was not sent:" << account;
    QMutexLocker locker(&m_queryFlagMutex);
    finished.insert(account, true);
}

void OrderDataManagerPrivateFastDB::initingQueryFinished()
{
    VxMutex::lockForWrite(&m_stateLock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    m_inited = true;
    m_initing = false;
    VxMutex::unlockReadWrite(&m_stateLock);
    putEvent(EventMsgID::USERORDERLIST_LOADED, nullptr);
    HCore::instance()->saveSetting(Constants::LAST_LOAD_ORDERLIST_TIME, currentTradeDate());
}

void OrderDataManagerPrivateFastDB::timerEvent(QTimerEvent *event)
{
    if (!storeInited())
        return;
    if (event->timerId() == m_incrementalTimerId) {
        incrementalOrderQuery(QString());
        incrementalExecutionQuery(QString());
    } else if (event->timerId() == m_statusTimerId) {
        orderStatusQuery();
    }
}

// Merges -------------------------------------------------------------------------

bool OrderDataManagerPrivateFastDB::receiveInitingOrderListQueryReport(const Record &head, const QList<Record> &rows,
                                                                       QString &position)
{
    if (head.value(Sec::massStatusReqType).toString() != Quorix_Values::MassStatusReqType::commonOrder)
        return false;
    QString account;
    QString best;
    for (const Record &row : rows) {
        position = row.value(Sys::positionStr).toString();
        if (account.isEmpty()) {
            account = row.value(UA::tradingAccount).toString();
            if (!account.isEmpty())
                best = m_orderPositionStrs.value(account);
        }
        if (best < position)
            best = position;
        dbCursor<EntrustModel> orders(dbCursorForUpdate, true);
        dbQuery query;
        query.append("orderId=").add(row.value(Sec::orderID).toString().toUtf8());
        if (orders.select(query) > 0) {
            DazazaDBModels::updateEntrustRecord(orders, row);
            orders.update();
        } else {
            EntrustModel order;
            DazazaDBModels::newEntrustRecord(order, row, false);
            insert(order);
        }
    }
    VxFastDBMgr::instance()->commit();
    if (!account.isEmpty() && m_orderPositionStrs.value(account) < best) {
        m_orderPositionStrs.insert(account, best);
        qDebug() << "order position update" << account << best;
    }
    return head.value(Sys::subGroupNumber).toInt() >= m_requestNumber;
}

bool OrderDataManagerPrivateFastDB::receiveInitingExecutionListQueryReport(const Record &head,
                                                                           const QList<Record> &rows,
                                                                           QString &position)
{
    QString account;
    QString best;
    for (const Record &row : rows) {
        position = row.value(Sys::positionStr).toString();
        if (account.isEmpty()) {
            account = row.value(UA::tradingAccount).toString();
            if (!account.isEmpty())
                best = m_executionPositionStrs.value(account);
        }
        if (best < position)
            best = position;
        bool stored = false;
        {
            dbCursor<ExecutionModel> executions(dbCursorForUpdate, true);
            dbQuery query;
            query.append("clientExecutionId=")
                .add(row.value(Quorix_Fields::CustomField::ExecutionID).toString().toUtf8());
            if (executions.select(query) > 0) {
                stored = true;
                DazazaDBModels::updateExecutionPosition(executions, row);
                executions.update();
            }
        }
        if (!stored) {
            const dbReference<EntrustModel> order = orderOfExecution(row);
            ExecutionModel execution;
            DazazaDBModels::newExecutionRecord(execution, row, order);
            if (!order.isNull())
                insert(execution);
        }
    }
    VxFastDBMgr::instance()->commit();
    if (!account.isEmpty() && m_executionPositionStrs.value(account) < best) {
        m_executionPositionStrs.insert(account, best);
        qDebug() << "execution position update" << account << best;
    }
    return head.value(Sys::subGroupNumber).toInt() >= m_requestNumber;
}

bool OrderDataManagerPrivateFastDB::receiveOrderIncreaseQueryResponse(const QString &account,
                                                                      const QList<Record> &rows)
{
    Q_UNUSED(account)
    for (const Record &row : rows) {
        const QString position = row.value(Sys::positionStr).toString();
        const QString rowAccount = row.value(UA::tradingAccount).toString();
        bool missed = false;
        bool inserted = false;
        {
            dbCursor<EntrustModel> orders(dbCursorForUpdate, true);
            dbQuery query;
            query.append("orderId=").add(row.value(Sec::orderID).toString().toUtf8());
            if (orders.select(query) > 0) {
                const QString storedPosition = QString::fromUtf8(orders->position);
                const QString storedStatus = QString::fromUtf8(orders->ordStatus);
                const double storedCum = QString::fromUtf8(orders->cumQty).toDouble();
                Record changes;
                if (canOrderStatusSwitch(storedStatus, storedCum, row.value(Sec::orderStatus).toString(),
                                         row.value(Sec::cumQty).toString().toDouble(), QString(), QString())) {
                    changes = row;
                    missed = true;
                    qDebug() << "missed order status" << row.value(Sec::orderID).toString() << storedStatus
                             << storedCum << row.value(Sec::orderStatus).toString() << row.value(Sec::cumQty);
                }
                const bool positionDiffers = position != storedPosition;
                if (positionDiffers) {
                    qDebug() << "query order diff position:" << storedPosition << position;
                    if (changes.isEmpty()) {
                        for (const QString &key : {Sec::orderID, Sys::positionStr, Sec::orderStation}) {
                            if (row.contains(key))
                                changes.insert(key, row.value(key));
                        }
                    }
                }
                if (m_orderPositionStrs.value(rowAccount) < position)
                    m_orderPositionStrs.insert(rowAccount, position);
                if (missed || positionDiffers) {
                    DazazaDBModels::updateEntrustRecord(orders, changes);
                    orders.update();
                }
            } else {
                EntrustModel order;
                DazazaDBModels::newEntrustRecord(order, row, false);
                insert(order);
                raise(m_orderPositionStrs, rowAccount, position);
                inserted = true;
            }
        }
        if (missed || inserted)
            notifyMissedOrder(row);
    }
    VxFastDBMgr::instance()->commit();
    return rows.size() == m_requestNumber;
}

void OrderDataManagerPrivateFastDB::receiveOrderStatusQueryResponse(const QList<Record> &rows)
{
    for (const Record &row : rows) {
        bool missed = false;
        {
            dbCursor<EntrustModel> orders(dbCursorForUpdate, true);
            dbQuery query;
            query.append("orderId=").add(row.value(Sec::orderID).toString().toUtf8());
            if (orders.select(query) == 0)
                continue;
            if (canOrderStatusSwitch(QString::fromUtf8(orders->ordStatus),
                                     QString::fromUtf8(orders->cumQty).toDouble(),
                                     row.value(Sec::orderStatus).toString(),
                                     row.value(Sec::cumQty).toString().toDouble(), QString(), QString())) {
                qDebug() << "missed order status" << row.value(Sec::orderID).toString();
                DazazaDBModels::updateEntrustRecord(orders, row);
                orders.update();
                missed = true;
            }
        }
        if (missed)
            notifyMissedOrder(row);
    }
    VxFastDBMgr::instance()->commit();
}

void OrderDataManagerPrivateFastDB::notifyMissedOrder(const Record &row)
{
    putEvent(EventMsgID::USERORDERLIST_UPDATEMISSEDORDER, &row);
}

void OrderDataManagerPrivateFastDB::notifyMissedExecution(const Record &row)
{
    putEvent(EventMsgID::USERORDERLIST_UPDATEMISSEDEXECUTION, &row);
}
