#pragma once

#include <bizdatahub/bizdatahub_global.h>

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QVariant>

class CEventMessageCommon;
class VxThread;

namespace BizData {

// Keeps the business date-time running on the client: set whenever the back
// end announces one, advanced one second per tick of a one-second timer in a
// thread of its own, and written into the business data cache on each tick.
// Posts (through signalSendEventMsg) the date change at midnight and, once
// per exchange in the object's life, the end of the Shanghai and Shenzhen
// bidding sessions.
class BIZDATAHUB_EXPORT BusinessDateManger : public QObject
{
    Q_OBJECT
public:
    BusinessDateManger();
    // Stops the timer and the thread, then frees them.
    ~BusinessDateManger() override;

    // Moves the object into its own thread "BusinessDateManger" and starts it.
    void startThread();

    // One step of the clock (what each timer tick runs).
    void tick();

    QDateTime currentDateTime() const { return businessDateTime; }
    int timer() const { return timerId; }

signals:
    void signalSendEventMsg(CEventMessageCommon *pEventMsg);

public slots:
    void slotBusinessDateInited(qlonglong businessDate);

private slots:
    void slotInit();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // Posts the stop event of the exchange once its stop time has passed.
    void checkStop(const QString &exchange, QMap<QString, QVariant> &detail, bool &notified, const QDateTime &next);

    VxThread *workerThread = nullptr;
    QDateTime businessDateTime;
    int timerId = 0;
    bool timerStarted = false;
    QMap<QString, QVariant> shTradeTimeDetail;
    bool shStopNotified = false;
    QMap<QString, QVariant> szTradeTimeDetail;
    bool szStopNotified = false;
};

} // namespace BizData
