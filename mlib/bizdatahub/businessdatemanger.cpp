#include "businessdatemanger.h"

#include <basetradedatahub/basebusinessdatainterface.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxutils/vxthread.h>

#include <QTimerEvent>

using F = Quorix_Fields;
using V = Quorix_Values;

namespace BizData {

BusinessDateManger::BusinessDateManger()
    : QObject(nullptr)
{
}

BusinessDateManger::~BusinessDateManger()
{
    if (workerThread && workerThread->isRunning() && QThread::currentThread() != workerThread) {
        // The timer belongs to the clock's thread: stop it there.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (timerId)
                    killTimer(timerId);
                timerId = 0;
            },
            Qt::BlockingQueuedConnection);
        workerThread->quit();
        workerThread->wait();
    } else if (timerId) {
        killTimer(timerId);
        timerId = 0;
    }
    delete workerThread;
    workerThread = nullptr;
}

void BusinessDateManger::startThread()
{
    if (workerThread)
        return;
    workerThread = new VxThread(this);
    workerThread->setObjectName(QStringLiteral("BusinessDateManger"));
    moveToThread(workerThread);
    connect(workerThread, &QThread::started, this, &BusinessDateManger::slotInit, Qt::DirectConnection);
    workerThread->start(QThread::InheritPriority);
}

void BusinessDateManger::slotInit() {}

void BusinessDateManger::slotBusinessDateInited(qlonglong businessDate)
{
    businessDateTime = QDateTime::fromMSecsSinceEpoch(businessDate);
    if (!timerStarted) {
        timerStarted = true;
        timerId = startTimer(1000, Qt::CoarseTimer);
    }
}

void BusinessDateManger::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == timerId)
        tick();
}

void BusinessDateManger::tick()
{
    if (shTradeTimeDetail.isEmpty())
        shTradeTimeDetail = BaseBusinessDataInterface::getTradeTimeDetailBySecurityExchangeAndTimeKind(
            V::Exchange::sh, V::TimeKind::BiddingCommission);
    if (szTradeTimeDetail.isEmpty())
        szTradeTimeDetail = BaseBusinessDataInterface::getTradeTimeDetailBySecurityExchangeAndTimeKind(
            V::Exchange::sz, V::TimeKind::BiddingCommission);

    const QDateTime next = businessDateTime.addSecs(1);
    const QString format = QStringLiteral("yyyy/MM/dd");
    if (businessDateTime.toString(format) != next.toString(format)) {
        auto *event = new CEventMessageCommon;
        event->SetType(QVariant(int(EventMsgID::BUSINESSNATUREDATECHANGED)));
        emit signalSendEventMsg(event);
    }
    checkStop(V::Exchange::sh, shTradeTimeDetail, shStopNotified, next);
    checkStop(V::Exchange::sz, szTradeTimeDetail, szStopNotified, next);

    businessDateTime = next;
    CBusinessDataBase::GetInstance()->setCurrentBusinessDateTime(next);
}

void BusinessDateManger::checkStop(const QString &exchange, QMap<QString, QVariant> &detail, bool &notified,
                                   const QDateTime &next)
{
    if (notified)
        return;
    const QString stop = detail.value(F::System::timeStop).toString();
    if (stop.isEmpty() || !(stop < next.toString(QStringLiteral("hhmmss"))))
        return;
    notified = true;
    CPackMessageCommon pack;
    pack.AddVaule(F::UserAccount::securityExchange, exchange);
    pack.AddVaule(F::UserAccount::timeKind, V::TimeKind::BiddingCommission);
    auto *event = new CEventMessageCommon;
    event->SetType(QVariant(int(EventMsgID::SYSMARKETTRADETIMESTOPNOTIFY)));
    event->SetMsg(pack.GetPackedMsg(false));
    emit signalSendEventMsg(event);
}

} // namespace BizData
