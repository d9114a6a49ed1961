#pragma once

#include <basetradedatahub/basetradedatahub_global.h>
#include <vxwidget/vxpresenterclass.h>

#include <QAtomicInt>
#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <functional>
#include <mutex>

class OrderDataManager;
class PositionDataManager;
class QTimer;

// The one bus endpoint of the base trading data manager. It takes the back
// end's pushes (execution, asset and position reports, cancel rejects,
// risk-control answers) and the answers to the workers' queries, hands
// orders, executions and positions to the order store and the position
// manager, keeps the fund records of the business data cache current and
// shows rejections in the bottom bar. Its own thread runs the start-up slot,
// a 1 s tick (periodic fund query, refresh throttles) and a 60 s latency
// report; the bus calls ProcMsg and ProcEventMsg on its worker threads.
class BASETRADEDATAHUB_EXPORT BaseBusinessManagerPresenterClass : public VxPresenterClass
{
    Q_OBJECT

public:
    explicit BaseBusinessManagerPresenterClass(QString name, QObject *parent = nullptr);
    ~BaseBusinessManagerPresenterClass() override;

    void ProcMsg(QString source, QVariant type, QVariant body) override;
    void ProcEventMsg(QString source, QVariant eventId, QVariant body) override;
    void ProcAsyncCallBack(int result, QString text, QVariant type, QVariant body) override;

    // The clock of latency samples and reports; tests replace it, null goes
    // back to the system clock.
    void setClock(std::function<QDateTime()> clock);

public slots:
    // 1000 ms: refresh ticks and the periodic fund query.
    void slotQuertyTimeout();
    // 60000 ms: the latency report.
    void slotOrderElapseTimeReportTimeout();
    void slotInit();

protected:
    // Where records go; tests stand in for the workers and the bus.
    virtual OrderDataManager *orders();
    virtual PositionDataManager *positions();
    // Posts an event under this endpoint; a map body is packed as one row
    // unless packed is false.
    virtual void postEvent(int eventId, const QVariant &body, const QString &destination = QString(),
                           bool packed = true);

    void fundAnswer(const QVariant &body);
    void cancelReject(const QVariant &body);
    void executionReport(const QVariant &body);
    void assetReport(const QVariant &body);
    void positionReport(const QVariant &body);
    void riskControlAnswer(const QVariant &body);

    void periodicFundQuery();
    void addElapseSample(int ms);
    // The throttle of user reloads; true when the reload may run.
    bool refreshAllowed(QAtomicInt &ticks, bool forOrders);
    void postNotice(int msgType, bool rolling, bool pop, const QString &text);
    void subscribeTopics(const QString &subscribeType);
    QDateTime now();

    QMutex m_fundQueryMutex;
    QTimer *m_fundQueryTimer = nullptr;
    int m_fundQueryPeriod = 120;
    int m_fundQueryTicks = 0;
    // Written by the message worker only.
    QMap<QString, qint64> m_TradingAccountExecutionReportSeq;
    QAtomicInt m_orderRefreshTicks = 0;
    QAtomicInt m_positionRefreshTicks = 0;
    QTimer *m_elapseReportTimer = nullptr;
    int m_elapseCount = 0;
    double m_elapseAverage = 0;
    int m_elapseMax = 0;
    int m_elapseMin = -1;
    QString m_userName;
    // A standard mutex, which the thread checker sees.
    std::mutex m_elapseMutex;
    std::function<QDateTime()> m_clock;
    // Set when the presenter announces its close (signalDestroying): the
    // subscription centre then releases everything this presenter holds.
    QAtomicInt m_closeAnnounced = 0;
};
