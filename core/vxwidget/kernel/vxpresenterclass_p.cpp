#include "vxpresenterclass_p.h"

#include "vxpresenterclass.h"

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxmutex.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>
#include <QMutexLocker>

#define VX_LOCK(m) VxMutex::lock(&(m), QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO))

namespace {

const QString kClient88 = QStringLiteral("Client_88");

int answerCode(const QVariant &type)
{
    const QString text = type.toString();
    if (text == Quorix_MsgType::bussinessMsgReject)
        return 2;
    if (text == kClient88)
        return 3;
    return 0;
}

} // namespace

// ---- VxEventLoop ------------------------------------------------------------

VxEventLoop::VxEventLoop(QObject *parent)
    : QEventLoop(parent)
{
}

void VxEventLoop::slotReceiveResp(qint64 ptr, const QVariant &resp)
{
    if (ptr != static_cast<qint64>(reinterpret_cast<quintptr>(this)))
        return;
    m_response = resp;
    quit();
}

// ---- VxWaitCondition --------------------------------------------------------

VxWaitCondition::~VxWaitCondition() = default;

int VxWaitCondition::result() const
{
    QMutexLocker locker(&m_mutex);
    return m_result;
}

void VxWaitCondition::setResult(int result)
{
    QMutexLocker locker(&m_mutex);
    m_result = result;
}

QVariant VxWaitCondition::response() const
{
    QMutexLocker locker(&m_mutex);
    return m_response;
}

void VxWaitCondition::setResponse(const QVariant &response)
{
    QMutexLocker locker(&m_mutex);
    m_response = response;
}

void VxWaitCondition::wakeWaiters()
{
    QMutexLocker locker(&m_mutex);
    m_woken = true;
    wakeAll();
}

bool VxWaitCondition::waitForAnswer(unsigned long ms)
{
    QMutexLocker locker(&m_mutex);
    if (!m_woken) {
        QDeadlineTimer deadline(static_cast<qint64>(ms));
        while (!m_woken && !deadline.hasExpired())
            wait(&m_mutex, deadline);
    }
    if (!m_woken)
        m_result = 1;
    return m_woken;
}

// ---- VxPresenterClassPrivate ------------------------------------------------

VxPresenterClassPrivate::VxPresenterClassPrivate(const QString &name, VxPresenterClass *owner)
    : owner(owner)
    , m_name(name)
{
}

VxPresenterClassPrivate::~VxPresenterClassPrivate()
{
    VX_LOCK(mutex);
    for (VxEventLoop *loop : qAsConst(syncRequestLoops))
        loop->quit();
    syncRequestLoops.clear();
    blockRequestWaits.clear();
    asyncRequestTypes.clear();
    timedOutRequestTypes.clear();
    pendingRequestTicks.clear();
    putRequestIds.clear();
    responseTypes.clear();
    subscribedTypes.clear();
    VxMutex::unlock(&mutex);
}

void VxPresenterClassPrivate::releaseBlockingCallers()
{
    VX_LOCK(mutex);
    for (const QSharedPointer<VxWaitCondition> &wait : qAsConst(blockRequestWaits)) {
        wait->setResult(1);
        wait->wakeWaiters();
    }
    blockRequestWaits.clear();
    VxMutex::unlock(&mutex);
    // A woken caller only takes the mutex once more and leaves.
    QElapsedTimer waited;
    waited.start();
    while (blockingCallers.loadAcquire() > 0) {
        if (waited.elapsed() > 5000) {
            qWarning().noquote() << m_name << "blocking requests still running at close";
            break;
        }
        QThread::msleep(1);
    }
}

void VxPresenterClassPrivate::openDelivery()
{
    QMutexLocker locker(&mutex);
    deliveryOpen = true;
    deliveryOpened.wakeAll();
}

VxPresenterClass *VxPresenterClassPrivate::ownerForDelivery()
{
    // A plain lock, not a recorded one: it runs for every quotation, and the
    // wait below is no lock held.
    QMutexLocker locker(&mutex);
    while (!deliveryOpen)
        deliveryOpened.wait(&mutex);
    return owner;
}

QVariant VxPresenterClassPrivate::timeoutReply(const QString &requestId)
{
    CPackMessageCommon pack;
    pack.AddVaule(Quorix_Fields::System::clientMsgID, requestId);
    pack.AddVaule(Quorix_Fields::System::textDescription, QStringLiteral("请求超时"));
    return pack.GetPackedMsg(false);
}

void VxPresenterClassPrivate::ProcMsg(QString srcId, QVariant msgType, QVariant body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    unpack.SetCurrentRow(0);
    const QString id = unpack.GetValue(Quorix_Fields::System::clientMsgID, QVariant()).toString();
    const QVariant followup = unpack.GetValue(Quorix_Fields::System::hasFollowup, QVariant());
    const bool final = followup.toInt() == 0;
    const QString typeText = msgType.toString();
    const bool reject = typeText == Quorix_MsgType::bussinessMsgReject;
    const QString idText = QStringLiteral(" clientMsgID = ") + id;

    enum Route { Response, Sync, Async, TimedOut, Block, Plain };
    Route route = Plain;
    bool own = false;
    VxEventLoop *loop = nullptr;
    QSharedPointer<VxWaitCondition> wait;
    QString recordedType;

    VX_LOCK(mutex);
    if (responseTypes.contains(msgType)) {
        route = Response;
        own = putRequestIds.contains(id);
    } else if (syncRequestLoops.contains(id)) {
        route = Sync;
        loop = syncRequestLoops.take(id);
        if (reject)
            loop->setResult(2);
    } else if (asyncRequestTypes.contains(id)) {
        route = Async;
        recordedType = final ? asyncRequestTypes.take(id) : asyncRequestTypes.value(id);
    } else if (timedOutRequestTypes.contains(id)) {
        route = TimedOut;
        recordedType = final ? timedOutRequestTypes.take(id) : timedOutRequestTypes.value(id);
    } else if (blockRequestWaits.contains(id)) {
        route = Block;
        wait = blockRequestWaits.take(id);
    }
    if (final)
        putRequestIds.removeAll(id);
    VxMutex::unlock(&mutex);

    // Everything but the answers to waiting requests is for the owner.
    VxPresenterClass *target = nullptr;
    if (route == Async || route == TimedOut || route == Plain || (route == Response && own))
        target = ownerForDelivery();

    switch (route) {
    case Response:
        qDebug().noquote() << "222222  subResponse" << typeText << m_name;
        if (target)
            target->ProcMsg(srcId, msgType, body);
        qDebug().noquote() << "222222  subResponse end" << typeText << m_name;
        break;
    case Sync:
        qDebug().noquote() << "333333  Sync Response" << typeText << m_name << idText;
        emit signalSyncResponse(static_cast<qint64>(reinterpret_cast<quintptr>(loop)), body);
        break;
    case Async:
    case TimedOut: {
        const char *line = route == Async ? "444444  Aysnc Response" : "5555555  Aysnc time out Response";
        qDebug().noquote() << line << typeText << m_name << idText;
        const int code = answerCode(msgType);
        const QString passedType = code == 0 ? typeText : recordedType;
        if (target)
            target->ProcAsyncCallBack(code, srcId, passedType, body);
        qDebug().noquote() << (QString::fromLatin1(line) + QStringLiteral(" end")) << typeText << passedType << m_name;
        break;
    }
    case Block:
        qDebug().noquote() << "66666666  Sync Response" << typeText << m_name << idText;
        if (reject)
            wait->setResult(2);
        wait->setResponse(body);
        wait->wakeWaiters();
        break;
    case Plain:
        qDebug().noquote() << "777777777  sub Response" << typeText << m_name;
        if (target)
            target->ProcMsg(srcId, msgType, body);
        qDebug().noquote() << "777777777  sub Response end" << typeText << m_name;
        break;
    }
}

void VxPresenterClassPrivate::ProcEventMsg(QString srcId, QVariant eventType, QVariant body)
{
    if (VxPresenterClass *target = ownerForDelivery())
        target->ProcEventMsg(srcId, eventType, body);
}

void VxPresenterClassPrivate::ProcQuotationMsg(QString srcId, QVariant type, QVariant body)
{
    if (VxPresenterClass *target = ownerForDelivery())
        target->ProcQuotationMsg(srcId, type, body);
    else
        qDebug().noquote() << "VxPresenterClassPrivate::ProcQuotationMsg" << static_cast<void *>(target);
}
