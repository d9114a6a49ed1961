#pragma once

#include "../appcore_global.h"

#include <QObject>
#include <QRunnable>
#include <QString>

// Measures the delay to one gateway site: four timed TCP connects to its
// trade port, each failed one counted as 500 ms, averaged. Runs on a pool
// thread; not deleted by the pool.
class APPCORE_EXPORT SpeedDetector : public QObject, public QRunnable
{
    Q_OBJECT
public:
    SpeedDetector(const QString &ip, quint16 port, QObject *parent = nullptr);

    void run() override;
    int delay() const { return m_delay.loadAcquire(); }
    QString ip() const { return m_ip; }

    static constexpr int kFailedMs = 500;
    static constexpr int kTries = 4;
    // The average of the four results (integer division).
    static int averageOf(const QList<int> &results);

signals:
    void signalDelayDetected(const QString &ip, int delay);

private:
    const QString m_ip;
    const quint16 m_port;
    QAtomicInt m_delay{kFailedMs};
};
