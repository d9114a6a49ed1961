#include "rkscheduler.h"

#include "rkclock.h"

#include <algorithm>

RkScheduler::RkScheduler(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RkScheduler::Run, Qt::DirectConnection);
}

RkScheduler::~RkScheduler()
{
    m_aborted = true;
    m_timer.stop();
}

void RkScheduler::Schedule(const std::function<void()> &fn, unsigned delayMs, unsigned id)
{
    Task task;
    task.id = id;
    task.fn = fn;
    task.dueMs = RkClock::monotonicMs() + qint64(delayMs);
    task.tick = m_tick;
    // Insert after every task due at the same time or earlier: the queue
    // stays ordered and equal due times keep their scheduling order.
    const auto at = std::upper_bound(m_queue.begin(), m_queue.end(), task.dueMs,
                                     [](qint64 due, const Task &t) { return due < t.dueMs; });
    m_queue.insert(at, std::move(task));
    m_aborted = false;
    if (!m_timer.isActive())
        m_timer.start(1);
}

bool RkScheduler::CancelTask(unsigned id)
{
    const auto it = std::find_if(m_queue.begin(), m_queue.end(),
                                 [id](const Task &t) { return t.id == id; });
    if (it == m_queue.end())
        return false;
    m_queue.erase(it);
    return true;
}

void RkScheduler::CancelAll()
{
    m_queue.clear();
    m_timer.stop();
    m_aborted = true;
}

void RkScheduler::Abort()
{
    m_aborted = true;
    m_timer.stop();
}

void RkScheduler::Run()
{
    m_timer.stop();
    if (m_aborted)
        return;
    const qint64 now = RkClock::monotonicMs();
    const quint64 tick = m_tick++;
    while (!m_queue.empty() && !m_aborted) {
        // A task scheduled by a task of this tick waits for the next one.
        if (m_queue.front().dueMs > now + 2 || m_queue.front().tick > tick)
            break;
        Task task = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        if (task.fn)
            task.fn();
    }
    if (!m_queue.empty() && !m_aborted && !m_timer.isActive())
        m_timer.start(1);
}
