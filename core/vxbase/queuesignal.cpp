#include "queuesignal_p.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#if defined(__x86_64__) || defined(__i386__)
#  include <immintrin.h>
#endif

namespace vxbase {

namespace {

// About two to four microseconds of watching: long enough to ride over the
// gaps of a busy stream, far too short to matter when the queue is idle.
constexpr int kSpinRounds = 200;

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

inline int *futexAddress(std::atomic<int> &word)
{
    static_assert(sizeof(std::atomic<int>) == sizeof(int), "futex word must be a plain int");
    return reinterpret_cast<int *>(&word);
}

} // namespace

void QueueSignal::sleep(int seen)
{
    m_afterSleep = true;
    while (m_word.load(std::memory_order_acquire) == seen) {
        const long rc = syscall(SYS_futex, futexAddress(m_word), FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
        if (rc == -1 && errno != EINTR && errno != EAGAIN)
            return;
    }
}

void QueueSignal::wake()
{
    syscall(SYS_futex, futexAddress(m_word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

bool QueueSignal::spin(const std::atomic<bool> &stop)
{
    if (!m_dense)
        return false;
    for (int i = 0; i < kSpinRounds; ++i) {
        if (m_pending.load(std::memory_order_acquire) != 0 || stop.load(std::memory_order_relaxed))
            return true;
        cpuRelax();
    }
    m_dense = false;
    return false;
}

} // namespace vxbase
