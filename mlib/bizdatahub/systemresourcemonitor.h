#pragma once

#include <bizdatahub/bizdatahub_global.h>

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// Where a sample takes its figures from: the /proc and /sys files under a
// root folder ("/" on a running machine; tests give a fixture folder), and
// how it waits between its two readings.
struct BIZDATAHUB_EXPORT SystemResourceSource
{
    QString root = QStringLiteral("/");
    // Waits ms milliseconds in the sampling thread.
    std::function<void(int ms)> wait;

    // Percent of physical memory in use and free bytes (MemTotal,
    // MemAvailable of meminfo); false when unreadable.
    bool readMemory(quint32 &memoryLoad, quint64 &availBytes) const;
    // Idle, kernel (idle included) and user ticks of all processors.
    bool readProcessorTimes(quint64 &idle, quint64 &kernel, quint64 &user) const;
    // Bytes received and sent over Ethernet and PPP interfaces.
    bool readNetworkTotals(quint64 &received, quint64 &sent) const;
};

// Watches memory, processor and network load. One sample logs the figures
// and, when the memory in use or the processor load is above its threshold
// or the free memory at or below its threshold (user settings, written with
// their defaults when absent), emits one warning notice for the bottom bar.
// Samples run in the global thread pool; nothing starts the timer here.
class BIZDATAHUB_EXPORT SystemResourceMonitor : public QObject
{
    Q_OBJECT
public:
    explicit SystemResourceMonitor(QObject *parent = nullptr);
    // A sample still running emits nothing after this.
    ~SystemResourceMonitor() override;

    void setSource(const SystemResourceSource &source);

    // One sample, on the calling thread (it waits two seconds in all).
    void StartMonitorSystemResource();

signals:
    void PopSingleMessage(QVariant message);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct Guard;
    std::shared_ptr<Guard> m_guard;
    SystemResourceSource m_source;
};
