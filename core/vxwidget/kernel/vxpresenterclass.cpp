#include "vxpresenterclass.h"

#include "vxpluginbasewidget.h"
#include "vxpresenterclass_p.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxmutex.h>
#include <vxutils/vxthread.h>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSharedPointer>
#include <QThread>
#include <QTimer>

#define VX_LOCK(m) VxMutex::lock(&(m), QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO))

namespace {

// Whether closing has begun, read under the presenter's lock.
bool isClosing(VxPresenterClassPrivate *d)
{
    VX_LOCK(d->mutex);
    const bool closing = d->closing;
    VxMutex::unlock(&d->mutex);
    return closing;
}

// How long a deletion from another thread waits for the presenter's thread
// to end before it gives up on it.
constexpr int kThreadStopLimitMs = 5000;

qint64 loopAddress(VxEventLoop *loop)
{
    return static_cast<qint64>(reinterpret_cast<quintptr>(loop));
}

} // namespace

VxPresenterClass::VxPresenterClass(QString name, QObject *parent)
    : QObject(nullptr)
    , d(new VxPresenterClassPrivate(name, this))
{
    d->Reg(name, d);
    setObjectName(name);

    // A page as parent gets the presenter and has its loading overlay driven
    // by it; it does not become the QObject parent.
    if (auto *page = qobject_cast<VxPluginBaseWidget *>(parent)) {
        connect(this, &VxPresenterClass::signalDataLoadFinished, page, &VxPluginBaseWidget::slotPluginDataLoadFinished,
                Qt::QueuedConnection);
        connect(this, &VxPresenterClass::signalDataLoading, page, &VxPluginBaseWidget::slotDataLoading,
                Qt::QueuedConnection);
        connect(this, &VxPresenterClass::signalDataLoadTimeout, page, &VxPluginBaseWidget::slotDataLoadTimeout,
                Qt::QueuedConnection);
        page->setPluginPresenter(this);
    }

    d->thread = new VxThread(nullptr);
    // The private part and the thread object are deleted later, by the event
    // loop of the thread they live in. A presenter built on a passing thread
    // without an event loop (a facade started on first use) hands them to the
    // application's thread, whose loop outlives the presenter.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QThread *here = QThread::currentThread();
        if (here != app->thread() && here->loopLevel() == 0) {
            d->moveToThread(app->thread());
            d->thread->moveToThread(app->thread());
        }
    }
    moveToThread(d->thread);
    d->thread->setObjectName(name + QStringLiteral("VxPresenterClass_Thread"));
    connect(d->thread, &QThread::finished, d->thread, &QObject::deleteLater);
    d->thread->start(QThread::InheritPriority);
    // Not from the thread's start: a derived constructor is still running
    // then, and initPresenter would meet a half-built object.
    scheduleInitial();
}

void VxPresenterClass::scheduleInitial()
{
    auto initial = [this] { Initial(); };
    QThread *here = QThread::currentThread();
    const QCoreApplication *app = QCoreApplication::instance();
    // The constructing thread is busy with the constructors until it comes
    // back to its event loop; only one that will come back can tell when
    // they are done.
    const bool loopAhead = here->eventDispatcher() && ((app && here == app->thread()) || here->loopLevel() > 0);
    if (!loopAhead) {
        QMetaObject::invokeMethod(this, initial, Qt::QueuedConnection);
        return;
    }
    // The private part lives in the constructing thread. A presenter gone by
    // then has cleared the owner under the lock and is not touched.
    VxPresenterClassPrivate *dd = d;
    QMetaObject::invokeMethod(
        d,
        [this, dd, initial] {
            VX_LOCK(dd->mutex);
            if (dd->owner)
                QMetaObject::invokeMethod(this, initial, Qt::QueuedConnection);
            VxMutex::unlock(&dd->mutex);
        },
        Qt::QueuedConnection);
}

VxPresenterClass::~VxPresenterClass()
{
    qDebug().noquote() << "~VxPresenterClass begin";
    VX_LOCK(d->mutex);
    const bool wasClosing = d->closing;
    d->closing = true;
    // Also tells a start still pending in the constructing thread to drop out.
    d->owner = nullptr;
    VxMutex::unlock(&d->mutex);
    // Bus threads waiting for the start go on, find no owner, and let the
    // unregistration below end them.
    d->openDelivery();
    // Deleted without deleteLater: the bus must not call into a dead endpoint.
    if (!wasClosing)
        d->UnReg(d->m_name);
    d->releaseBlockingCallers();
    if (QThread::currentThread() == thread()) {
        if (d->timer)
            d->timer->stop();
        if (d->thread)
            d->thread->quit();
    } else {
        stopOwnThread();
    }
    d->deleteLater();
    qDebug().noquote() << "~VxPresenterClass end";
}

void VxPresenterClass::stopOwnThread()
{
    if (!d->thread)
        return;
    // finished is emitted on the presenter's thread, before its event
    // dispatcher goes: the timer stops where it runs. The timer pointer is
    // only read there too.
    auto stopped = QSharedPointer<QSemaphore>::create();
    VxPresenterClassPrivate *dd = d;
    const QMetaObject::Connection stop = connect(
        d->thread, &QThread::finished, d->thread,
        [dd, stopped] {
            if (dd->timer)
                dd->timer->stop();
            stopped->release();
        },
        Qt::DirectConnection);
    d->thread->quit();
    QElapsedTimer waited;
    waited.start();
    while (!stopped->tryAcquire(1, 20)) {
        // Ended before it was asked to: nothing runs there any more.
        if (d->thread->isFinished())
            break;
        if (waited.elapsed() > kThreadStopLimitMs) {
            qWarning().noquote() << d->m_name << "presenter thread did not stop";
            break;
        }
    }
    disconnect(stop);
}

void VxPresenterClass::Initial()
{
    d->openDelivery();
    initPresenter();
    d->timer = new QTimer(this);
    connect(d->timer, &QTimer::timeout, this, &VxPresenterClass::slotTimerOut);
    d->timer->start(1000);
}

void VxPresenterClass::ProcMsg(QString, QVariant, QVariant) {}
void VxPresenterClass::ProcEventMsg(QString, QVariant, QVariant) {}
void VxPresenterClass::ProcQuotationMsg(QString, QVariant, QVariant) {}
void VxPresenterClass::ProcAsyncCallBack(int, QString, QVariant, QVariant) {}
void VxPresenterClass::initPresenter() {}

QString VxPresenterClass::pluginPid() const
{
    return d->m_name;
}

bool VxPresenterClass::prepareBody(CMessageCommon *msg, const QString &requestType, QString *requestId,
                                   QString *msgType)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(msg->GetMsg(), false);
    QList<QMap<QString, QVariant>> rows = unpack.GetAllValue();
    if (rows.isEmpty())
        return false;
    *requestId = rows.first().value(Quorix_Fields::System::clientMsgID).toString();
    if (msgType)
        *msgType = rows.first().value(Quorix_Fields::System::msgType).toString();
    if (!requestType.isEmpty())
        rows[0].insert(Quorix_Fields::CustomField::requestType, requestType);
    addSysNodeID(rows);
    QVariantList body;
    body.reserve(rows.size());
    for (const QMap<QString, QVariant> &row : qAsConst(rows))
        body.append(QVariantMap(row));
    msg->SetMsg(body);
    return true;
}

void VxPresenterClass::Put(QString sender, CMessageCommon *msg)
{
    if (!msg)
        return;
    if (isClosing(d)) {
        delete msg;
        return;
    }
    msg->SetSrcid(d->m_name);
    QString id;
    if (!prepareBody(msg, QString(), &id, nullptr)) {
        delete msg;
        return;
    }
    VX_LOCK(d->mutex);
    d->putRequestIds.append(id);
    VxMutex::unlock(&d->mutex);
    d->Put(sender, msg);
}

void VxPresenterClass::PutEvent(QString sender, CEventMessageCommon *event)
{
    if (!event)
        return;
    if (isClosing(d)) {
        delete event;
        return;
    }
    d->PutEvent(sender, event);
}

void VxPresenterClass::Sub(QString name, QVariant type, int mode)
{
    VX_LOCK(d->mutex);
    bool forward = true;
    if (d->subscribedTypes.contains(type)) {
        if (mode == 1)
            forward = false;
        else if (mode == 2)
            d->subscribedTypes.removeAll(type);
    } else {
        if (mode == 2)
            forward = false;
        else if (mode == 1)
            d->subscribedTypes.append(type);
    }
    VxMutex::unlock(&d->mutex);
    if (forward)
        d->Sub(name, type, mode);
}

void VxPresenterClass::SubEvent(QString name, QVariant eventId, int mode)
{
    d->SubEvent(name, eventId, mode);
}

void VxPresenterClass::SubResponse(QString name, QVariant type, int mode)
{
    VX_LOCK(d->mutex);
    if (mode == 1) {
        if (!d->responseTypes.contains(type))
            d->responseTypes.append(type);
    } else {
        d->responseTypes.removeAll(type);
    }
    VxMutex::unlock(&d->mutex);
    d->Sub(name, type, mode);
}

int VxPresenterClass::sendRequest_Async(CMessageCommon *msg)
{
    if (isClosing(d)) {
        delete msg;
        return -3;
    }
    if (!msg) {
        qWarning().noquote() << "sendRequest msg is null";
        return -1;
    }
    QString id;
    QString type;
    if (!prepareBody(msg, Quorix_Values::RequestType::aync, &id, &type)) {
        qWarning().noquote() << "sendRequest dataList is empty";
        delete msg;
        return -2;
    }
    VX_LOCK(d->mutex);
    if (d->closing) {
        VxMutex::unlock(&d->mutex);
        delete msg;
        return -3;
    }
    d->asyncRequestTypes.insert(id, type);
    d->pendingRequestTicks.insert(id, 0);
    VxMutex::unlock(&d->mutex);
    d->Put(d->m_name, msg);
    return 0;
}

int VxPresenterClass::sendRequestNotCare_Async(const QString requestId, const QString msgType, CMessageCommon *msg)
{
    if (isClosing(d)) {
        delete msg;
        return -3;
    }
    if (!msg) {
        qWarning().noquote() << "sendRequest msg is null";
        return -1;
    }
    if (requestId.isEmpty() || msgType.isEmpty()) {
        qWarning().noquote() << "client msg id is null or msg type is null";
        delete msg;
        return -1;
    }
    VX_LOCK(d->mutex);
    if (d->closing) {
        VxMutex::unlock(&d->mutex);
        delete msg;
        return -3;
    }
    d->asyncRequestTypes.insert(requestId, msgType);
    d->pendingRequestTicks.insert(requestId, 0);
    VxMutex::unlock(&d->mutex);
    d->Put(d->m_name, msg);
    return 0;
}

int VxPresenterClass::sendRequest_Sync(CMessageCommon *msg, QVariant &reply)
{
    if (isClosing(d)) {
        delete msg;
        return -3;
    }
    if (!msg) {
        qWarning().noquote() << "sendRequest msg is null";
        return -1;
    }
    QString id;
    QString type;
    const bool hasRows = prepareBody(msg, Quorix_Values::RequestType::sync, &id, &type);
    qDebug().noquote() << "VxPresenterClass::sendRequest_Sync" << objectName() << type;
    if (!hasRows) {
        qWarning().noquote() << "sendRequest dataList is empty";
        delete msg;
        return -2;
    }

    auto *loop = new VxEventLoop(nullptr);
    connect(d, &VxPresenterClassPrivate::signalSyncResponse, loop, &VxEventLoop::slotReceiveResp);
    VX_LOCK(d->mutex);
    if (d->closing) {
        VxMutex::unlock(&d->mutex);
        delete loop;
        delete msg;
        return -3;
    }
    loop->setRequestType(type);
    d->syncRequestLoops.insert(id, loop);
    d->pendingRequestTicks.insert(id, 0);
    VxMutex::unlock(&d->mutex);
    // Whoever waits for an answer holds a built presenter.
    d->openDelivery();
    d->Put(d->m_name, msg);

    loop->exec();

    reply = loop->response();
    const int result = loop->result();
    loop->deleteLater();
    return result;
}

int VxPresenterClass::sendRequest_Sync_Block(CMessageCommon *msg, QVariant &reply, unsigned long waitMs)
{
    VX_LOCK(d->mutex);
    const bool closing = d->closing;
    const int timeout = d->requestTimeout;
    VxMutex::unlock(&d->mutex);
    if (closing) {
        delete msg;
        return -3;
    }
    if (!msg) {
        qWarning().noquote() << "sendRequest msg is null";
        return -1;
    }
    QString id;
    QString type;
    if (!prepareBody(msg, Quorix_Values::RequestType::sync, &id, &type)) {
        qWarning().noquote() << "sendRequest dataList is empty";
        delete msg;
        return -2;
    }

    QSharedPointer<VxWaitCondition> wait(new VxWaitCondition);
    VX_LOCK(d->mutex);
    if (d->closing) {
        VxMutex::unlock(&d->mutex);
        delete msg;
        return -3;
    }
    d->blockRequestWaits.insert(id, wait);
    d->blockingCallers.ref();
    VxMutex::unlock(&d->mutex);
    // Its answer may queue behind a message that waits for the start, which
    // the blocked thread may be the one to bring about.
    d->openDelivery();
    d->Put(d->m_name, msg);

    if (waitMs == 0)
        waitMs = static_cast<unsigned long>(qMax(timeout, 0)) * 1000UL;
    wait->waitForAnswer(waitMs);
    const int result = wait->result();
    if (result == 1) {
        VX_LOCK(d->mutex);
        d->blockRequestWaits.remove(id);
        VxMutex::unlock(&d->mutex);
        qWarning().noquote() << "Block Sync request timeout" << d->m_name << " msgtType = " << type;
        reply = VxPresenterClassPrivate::timeoutReply(id);
    } else {
        reply = wait->response();
    }
    // The last touch of the private part: a closing presenter may go now.
    d->blockingCallers.deref();
    return result;
}

void VxPresenterClass::addSysNodeID(QList<QMap<QString, QVariant>> &rows)
{
    if (rows.isEmpty())
        return;
    if (!rows.first().value(Quorix_Fields::Security::systemNodeId).toString().isEmpty())
        return;
    QVariantMap account;
    for (const QMap<QString, QVariant> &row : qAsConst(rows)) {
        const QString trading = row.value(Quorix_Fields::UserAccount::tradingAccount).toString();
        if (!trading.isEmpty()) {
            account.insert(Quorix_Fields::UserAccount::tradingAccount, trading);
            break;
        }
        const QString asset = row.value(Quorix_Fields::UserAccount::assetAccount).toString();
        if (!asset.isEmpty()) {
            account.insert(Quorix_Fields::UserAccount::assetAccount, asset);
            break;
        }
    }
    if (account.isEmpty())
        return;
    rows[0].insert(Quorix_Fields::Security::systemNodeId,
                   CBusinessDataBase::GetInstance()->GetSysNodeIDByAccount(account));
}

void VxPresenterClass::setRelation(const QString menuId, const QString name, int eventId, RelationColor_t colour,
                                   int mode)
{
    d->setRelation(menuId, name, eventId, colour, mode);
}

void VxPresenterClass::setRequestTimeOut(int seconds)
{
    VX_LOCK(d->mutex);
    d->requestTimeout = seconds;
    VxMutex::unlock(&d->mutex);
}

int VxPresenterClass::getRequestTimeOut()
{
    VX_LOCK(d->mutex);
    const int seconds = d->requestTimeout;
    VxMutex::unlock(&d->mutex);
    return seconds;
}

void VxPresenterClass::deleteLater()
{
    if (isClosing(d))
        return;

    CPackMessageCommon pack;
    pack.AddVaule(PluginPropety::PLUGININSTANCE_ID, d->m_name);
    auto *event = new CEventMessageCommon;
    event->SetSrcid(d->m_name);
    event->SetType(EventMsgID::PLUGININSTANCECLOSE);
    event->SetMsg(pack.GetPackedMsg(false));
    PutEvent(d->m_name, event);

    // The unregistration waits for the bus threads, which must not be
    // waiting for a start that may never come.
    d->openDelivery();
    d->UnReg(d->m_name);

    // Requests still waiting end as timed out with the time-out reply: an
    // empty reply would pass for an answer.
    QList<QPair<qint64, QString>> loops;
    VX_LOCK(d->mutex);
    d->closing = true;
    for (auto it = d->syncRequestLoops.cbegin(); it != d->syncRequestLoops.cend(); ++it) {
        it.value()->setResult(1);
        loops.append(qMakePair(loopAddress(it.value()), it.key()));
    }
    d->syncRequestLoops.clear();
    VxMutex::unlock(&d->mutex);
    d->releaseBlockingCallers();
    for (const auto &loop : qAsConst(loops))
        emit d->signalSyncResponse(loop.first, VxPresenterClassPrivate::timeoutReply(loop.second));

    emit signalDestroying(this);
    QObject::deleteLater();
}

void VxPresenterClass::slotTimerOut()
{
    QStringList expired;
    VX_LOCK(d->mutex);
    for (auto it = d->pendingRequestTicks.begin(); it != d->pendingRequestTicks.end(); ++it) {
        ++it.value();
        if (it.value() >= d->requestTimeout)
            expired.append(it.key());
    }
    VxMutex::unlock(&d->mutex);

    for (const QString &id : qAsConst(expired)) {
        VxEventLoop *loop = nullptr;
        QString asyncType;
        bool async = false;
        VX_LOCK(d->mutex);
        d->pendingRequestTicks.remove(id);
        if (d->syncRequestLoops.contains(id)) {
            loop = d->syncRequestLoops.take(id);
            loop->setResult(1);
        } else if (d->asyncRequestTypes.contains(id)) {
            asyncType = d->asyncRequestTypes.take(id);
            d->timedOutRequestTypes.insert(id, asyncType);
            async = true;
        }
        VxMutex::unlock(&d->mutex);

        if (loop) {
            qWarning().noquote() << "Sync request timeout" << d->m_name << " msgtType = " << loop->requestType()
                       << " clientMsgID = " << id;
            emit d->signalSyncResponse(loopAddress(loop), VxPresenterClassPrivate::timeoutReply(id));
        } else if (async) {
            qWarning().noquote() << "Async request timeout, ProcAsyncCallBack" << d->m_name << " msgtType = " << asyncType
                       << " clientMsgID = " << id;
            ProcAsyncCallBack(1, QString(), asyncType, VxPresenterClassPrivate::timeoutReply(id));
        }
    }
}
