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

// Watching a dense stream: the queue is looked at every few pauses (a pause
// is some 10 to 40 ns); a handful of items is let gather for about two
// microseconds before the worker takes them, so producers and worker do not
// meet on the queue for every single item; after some 20 microseconds
// without any item the worker sleeps.
constexpr int kPausesPerLook = 4;
constexpr int kLooks = 160;
constexpr int kLooksBeforeTaking = 16;
constexpr int kEnoughToTake = 32;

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
    for (int look = 0; look < kLooks; ++look) {
        for (int k = 0; k < kPausesPerLook; ++k)
            cpuRelax();
        if (stop.load(std::memory_order_relaxed))
            return true;
        const int pending = m_pending.load(std::memory_order_acquire);
        if (pending >= kEnoughToTake || (pending > 0 && look >= kLooksBeforeTaking))
            return true;
    }
    if (m_pending.load(std::memory_order_acquire) != 0)
        return true;
    m_dense = false;
    return false;
}

} // namespace vxbase
