#pragma once

#include "../widgetparts_global.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

// Runs functions once, after a delay, on the owning thread. A precise 1 ms
// timer polls a queue kept in due-time order while anything is pending and
// stops when the queue is empty. Due times come from the kit's monotonic
// clock, so setting the wall clock back delays nothing. A task may be up to
// 2 ms early. Due tasks leave the queue before they run, so a running task
// may schedule, cancel or abort.
class WIDGETPARTS_EXPORT RkScheduler : public QObject
{
    Q_OBJECT

public:
    struct Task
    {
        quint32 id = 0;
        std::function<void()> fn;
        qint64 dueMs = 0;
        quint64 tick = 0; // the tick during which it was scheduled
    };

    explicit RkScheduler(QObject *parent = nullptr);
    ~RkScheduler() override;

    void Schedule(const std::function<void()> &fn, unsigned delayMs, unsigned id);
    // Removes the earliest-due task with this id.
    bool CancelTask(unsigned id);
    void CancelAll();
    // Stops ticking; pending tasks stay until the next Schedule.
    void Abort();

    int pendingCount() const { return int(m_queue.size()); }

private slots:
    void Run();

private:
    bool m_aborted = false;
    quint64 m_tick = 0;
    QTimer m_timer;
    std::vector<Task> m_queue;
};
