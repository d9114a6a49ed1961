#include "vxpresenterclass_p.h"

#include "vxpresenterclass.h"

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxmutex.h>

#include <QDebug>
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

void VxEventLoop::slotReceiveResp(qint64 loopAddress, const QVariant &response)
{
    if (loopAddress != static_cast<qint64>(reinterpret_cast<quintptr>(this)))
        return;
    m_reply = response;
    quit();
}

// ---- VxWaitCondition --------------------------------------------------------

bool VxWaitCondition::wait(unsigned long timeoutMs)
{
    QMutexLocker locker(&m_mutex);
    if (!m_woken) {
        QDeadlineTimer deadline(static_cast<qint64>(timeoutMs));
        while (!m_woken && !deadline.hasExpired())
            QWaitCondition::wait(&m_mutex, deadline);
    }
    if (!m_woken)
        m_result = 1;
    return m_woken;
}

void VxWaitCondition::wake()
{
    QMutexLocker locker(&m_mutex);
    m_woken = true;
    wakeAll();
}

void VxWaitCondition::setResult(int result)
{
    QMutexLocker locker(&m_mutex);
    m_result = result;
}

int VxWaitCondition::result() const
{
    QMutexLocker locker(&m_mutex);
    return m_result;
}

void VxWaitCondition::setReply(const QVariant &reply)
{
    QMutexLocker locker(&m_mutex);
    m_reply = reply;
}

QVariant VxWaitCondition::reply() const
{
    QMutexLocker locker(&m_mutex);
    return m_reply;
}

// ---- VxPresenterClassPrivate ------------------------------------------------

VxPresenterClassPrivate::VxPresenterClassPrivate(const QString &name, VxPresenterClass *owner)
    : owner(owner)
    , m_name(name)
{
}

VxPresenterClassPrivate::~VxPresenterClassPrivate()
{
    QMutexLocker locker(&mutex);
    for (VxEventLoop *loop : qAsConst(syncRequestLoops))
        loop->quit();
    syncRequestLoops.clear();
    blockRequestWaits.clear();
    asyncRequestTypes.clear();
    timedOutRequestTypes.clear();
    pendingRequestTicks.clear();
    putRequestIds.clear();
}

QVariant VxPresenterClassPrivate::timeoutReply(const QString &requestId)
{
    CPackMessageCommon pack;
    pack.AddVaule(Quorix_Fields::System::clientMsgID, requestId);
    pack.AddVaule(Quorix_Fields::System::textDescription, QStringLiteral("请求超时"));
    return pack.GetPackedMsg(false);
}

void VxPresenterClassPrivate::ProcMsg(QString source, QVariant type, QVariant body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    unpack.SetCurrentRow(0);
    const QString id = unpack.GetValue(Quorix_Fields::System::clientMsgID, QVariant()).toString();
    const QVariant followup = unpack.GetValue(Quorix_Fields::System::hasFollowup, QVariant());
    const bool final = followup.toInt() == 0;
    const QString typeText = type.toString();
    const bool reject = typeText == Quorix_MsgType::bussinessMsgReject;
    const QString idText = QStringLiteral(" clientMsgID = ") + id;

    enum Route { Response, Sync, Async, TimedOut, Block, Plain };
    Route route = Plain;
    bool own = false;
    VxEventLoop *loop = nullptr;
    QSharedPointer<VxWaitCondition> wait;
    QString recordedType;

    VX_LOCK(mutex);
    if (responseTypes.contains(type)) {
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

    switch (route) {
    case Response:
        qDebug().noquote() << "222222  subResponse" << typeText << m_name;
        if (own && owner)
            owner->ProcMsg(source, type, body);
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
        const int code = answerCode(type);
        if (owner)
            owner->ProcAsyncCallBack(code, source, code == 0 ? QVariant(typeText) : QVariant(recordedType), body);
        qDebug().noquote() << (QString::fromLatin1(line) + QStringLiteral(" end")) << typeText << m_name << idText;
        break;
    }
    case Block:
        qDebug().noquote() << "66666666  Sync Response" << typeText << m_name << idText;
        if (reject)
            wait->setResult(2);
        wait->setReply(body);
        wait->wake();
        break;
    case Plain:
        qDebug().noquote() << "777777777  sub Response" << typeText << m_name;
        if (owner)
            owner->ProcMsg(source, type, body);
        qDebug().noquote() << "777777777  sub Response end" << typeText << m_name;
        break;
    }
}

void VxPresenterClassPrivate::ProcEventMsg(QString source, QVariant eventId, QVariant body)
{
    if (owner)
        owner->ProcEventMsg(source, eventId, body);
}

void VxPresenterClassPrivate::ProcQuotationMsg(QString source, QVariant type, QVariant body)
{
    if (owner)
        owner->ProcQuotationMsg(source, type, body);
    else
        qDebug().noquote() << "VxPresenterClassPrivate::ProcQuotationMsg";
}
