#pragma once

// Sleeping and waking of a queue's single consumer thread.
//
// The consumer sleeps on a futex word only after it found its queue empty
// under the queue's lock; a producer that appends under the same lock learns
// whether the consumer sleeps and, only then, changes the word and wakes it.
// A steady stream therefore costs producers no system call, and an idle
// consumer costs no processor time at all.

#include <QMutex>

#include <atomic>

namespace vxbase {

class QueueSignal
{
public:
    // Producer, under the queue lock, after appending: the queue now holds
    // size items. True when the consumer sleeps; call wake() after unlocking.
    bool itemAdded(int size)
    {
        m_pending.store(size, std::memory_order_release);
        if (!m_sleeping)
            return false;
        m_sleeping = false;
        m_word.fetch_add(1, std::memory_order_release);
        return true;
    }

    // Consumer, under the queue lock, after taking an item.
    void itemTaken(int size) { m_pending.store(size, std::memory_order_relaxed); }

    // Consumer, under the queue lock, with the queue empty: marks it asleep
    // and gives the word to pass to sleep() after unlocking.
    int prepareSleep()
    {
        m_sleeping = true;
        return m_word.load(std::memory_order_acquire);
    }

    // Consumer: sleeps unless the word has changed since prepareSleep().
    void sleep(int seen);

    // Wakes the consumer after itemAdded() or interrupt().
    void wake();

    // Under the queue lock (or without one when the queue has none): makes
    // the consumer's current or next sleep() return, for example to stop.
    void interrupt()
    {
        m_sleeping = false;
        m_word.fetch_add(1, std::memory_order_release);
    }

    // Items in the queue as the last producer or consumer left it.
    int pending() const { return m_pending.load(std::memory_order_acquire); }

    // The word as it is now (for consumers that have no queue lock).
    int current() const { return m_word.load(std::memory_order_acquire); }

    // Consumer, on every take: queued items it saw (the batch, or the list
    // before the removal).
    void noteTaken(int queued)
    {
        if (m_afterSleep) {
            m_afterSleep = false;
            m_dense = queued > 1;
        }
    }

    // Consumer, right after it found the queue empty: while items come
    // densely, watches the queue for a few microseconds before paying for a
    // sleep. True when an item arrived or stop was set. A stream is dense
    // once a wake-up finds more than one item waiting, and stays so while
    // watching pays off; single items far apart are not watched for, as a
    // thread that sleeps at once is also woken soonest.
    bool spin(const std::atomic<bool> &stop);

private:
    std::atomic<int> m_word{0};
    std::atomic<int> m_pending{0};
    bool m_sleeping = false; // guarded by the queue lock
    bool m_dense = false;    // consumer only
    bool m_afterSleep = false;
};

} // namespace vxbase
