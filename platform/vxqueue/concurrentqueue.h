#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#  include <immintrin.h>
#endif

// A thread-safe first-in first-out queue for any number of producers and
// consumers.
//
// Producers append to an input list under one lock; consumers take from an
// output list under a second lock and, when that runs dry, swap the whole
// input list over in one step. Producers and consumers therefore meet on a
// lock only once per batch, not once per item.
//
// A consumer that finds the queue empty waits on a condition variable that
// push() signals only when someone is waiting. Right after it has taken an
// item, a consumer first spins briefly, so a steady stream does not pay for
// a sleep and a wake-up per item; a consumer that timed out (an idle queue)
// parks at once.
//
// close() ends the queue: waiters wake, push() refuses new items, pop() hands
// out what is left and then returns false at once. wakeAll() only wakes the
// current waiters (their pop() returns false), for example so that a worker
// can look at its stop flag.
template <typename T>
class ConcurrentQueue
{
public:
    ConcurrentQueue() = default;
    ConcurrentQueue(const ConcurrentQueue &) = delete;
    ConcurrentQueue &operator=(const ConcurrentQueue &) = delete;

    // Appends an item; false (and the item is dropped) once the queue is closed.
    bool push(const T &item) { return emplaceBack(item); }
    bool push(T &&item) { return emplaceBack(std::move(item)); }

    // Takes the oldest item without waiting; false when the queue is empty.
    bool tryPop(T &item)
    {
        std::lock_guard<std::mutex> outLock(m_outMutex);
        if (m_out.empty()) {
            std::lock_guard<std::mutex> inLock(m_inMutex);
            if (m_in.empty())
                return false;
            m_out.swap(m_in);
        }
        item = std::move(m_out.front());
        m_out.pop_front();
        m_size.fetch_sub(1, std::memory_order_release);
        return true;
    }

    // Takes the oldest item, waiting up to timeoutMs milliseconds for one
    // (a negative timeout waits without limit). False on timeout, after
    // wakeAll(), and when the queue is closed and empty.
    bool pop(T &item, int timeoutMs)
    {
        if (tryPop(item)) {
            m_recentlyActive.store(true, std::memory_order_relaxed);
            return true;
        }
        if (timeoutMs == 0)
            return false;

        if (m_recentlyActive.load(std::memory_order_relaxed) && spinForItem()) {
            if (tryPop(item))
                return true;
        }

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (tryPop(item)) {
                m_recentlyActive.store(true, std::memory_order_relaxed);
                return true;
            }
            std::unique_lock<std::mutex> inLock(m_inMutex);
            // An item may sit in the output list while another consumer
            // holds it; only an empty queue is worth a sleep.
            if (m_size.load(std::memory_order_acquire) != 0)
                continue;
            if (m_closed)
                return false;
            const unsigned generation = m_wakeGeneration;
            ++m_waiters;
            while (m_in.empty() && !m_closed && generation == m_wakeGeneration) {
                if (timeoutMs < 0) {
                    m_wakeup.wait(inLock);
                } else if (m_wakeup.wait_until(inLock, deadline) == std::cv_status::timeout) {
                    break;
                }
            }
            --m_waiters;
            const bool haveItem = !m_in.empty();
            const bool closed = m_closed;
            inLock.unlock();
            if (haveItem)
                continue;
            m_recentlyActive.store(false, std::memory_order_relaxed);
            if (closed)
                continue; // hands out what other consumers left, then false
            return false; // timed out or woken by wakeAll()
        }
    }

    // Items waiting in the queue.
    std::size_t size() const { return m_size.load(std::memory_order_acquire); }
    bool empty() const { return size() == 0; }

    // Wakes every consumer waiting in pop(); they return false.
    void wakeAll()
    {
        {
            std::lock_guard<std::mutex> inLock(m_inMutex);
            ++m_wakeGeneration;
        }
        m_wakeup.notify_all();
    }

    // Ends the queue for shutdown (see above). Cannot be undone.
    void close()
    {
        {
            std::lock_guard<std::mutex> inLock(m_inMutex);
            m_closed = true;
            ++m_wakeGeneration;
        }
        m_wakeup.notify_all();
    }

    bool isClosed() const
    {
        std::lock_guard<std::mutex> inLock(m_inMutex);
        return m_closed;
    }

private:
    template <typename U>
    bool emplaceBack(U &&item)
    {
        std::unique_lock<std::mutex> inLock(m_inMutex);
        if (m_closed)
            return false;
        m_in.push_back(std::forward<U>(item));
        m_size.fetch_add(1, std::memory_order_release);
        const bool wake = m_waiters != 0;
        inLock.unlock();
        if (wake)
            m_wakeup.notify_one();
        return true;
    }

    // Spins a few microseconds for an item to arrive; true when one did.
    bool spinForItem() const
    {
        for (int i = 0; i < kSpinRounds; ++i) {
            if (m_size.load(std::memory_order_acquire) != 0)
                return true;
            if (i < kSpinRounds / 2) {
#if defined(__x86_64__) || defined(__i386__)
                _mm_pause();
#endif
            } else {
                std::this_thread::yield();
            }
        }
        return m_size.load(std::memory_order_acquire) != 0;
    }

    static constexpr int kSpinRounds = 256;

    mutable std::mutex m_inMutex;      // guards m_in, m_waiters, m_closed, m_wakeGeneration
    std::deque<T> m_in;
    std::condition_variable m_wakeup;
    unsigned m_waiters = 0;
    unsigned m_wakeGeneration = 0;
    bool m_closed = false;

    std::mutex m_outMutex;             // guards m_out; taken before m_inMutex
    std::deque<T> m_out;

    std::atomic<std::size_t> m_size{0};
    std::atomic<bool> m_recentlyActive{false};
};
