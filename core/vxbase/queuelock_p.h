#pragma once

// The lock of a worker's queue. It is held only to append one item or to
// take the whole queue, a few dozen nanoseconds; a thread that finds it taken
// spins briefly before it sleeps, so producer and worker meeting on it do not
// cost each other a system call every time.

#include <pthread.h>

namespace vxbase {

class QueueLock
{
public:
    QueueLock()
    {
        pthread_mutexattr_t attr;
        pthread_mutexattr_init(&attr);
        pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_ADAPTIVE_NP);
        pthread_mutex_init(&m_mutex, &attr);
        pthread_mutexattr_destroy(&attr);
    }
    ~QueueLock() { pthread_mutex_destroy(&m_mutex); }
    QueueLock(const QueueLock &) = delete;
    QueueLock &operator=(const QueueLock &) = delete;

    void lock() { pthread_mutex_lock(&m_mutex); }
    void unlock() { pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex;
};

} // namespace vxbase
