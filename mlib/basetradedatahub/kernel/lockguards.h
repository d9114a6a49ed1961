#pragma once

#include <vxutils/vxmutex.h>

#include <QReadWriteLock>
#include <QString>

// Scope guards over VxReadLocker and VxWriteLocker (which keep the lock
// watchdog's holder records) for the position manager and the subscription
// centre. In a thread-checker build they also tell the checker about the
// hand-over, since the Qt lock itself is not visible to it.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#define VX_LOCK_ACQUIRED(address) __tsan_acquire(address)
#define VX_LOCK_RELEASING(address) __tsan_release(address)
#else
#define VX_LOCK_ACQUIRED(address) static_cast<void>(address)
#define VX_LOCK_RELEASING(address) static_cast<void>(address)
#endif

template<typename Locker>
class TradeDataLockGuard
{
public:
    TradeDataLockGuard(QReadWriteLock *lock, const QString &file, int line, const QString &function)
        : m_locker(lock, file, line, function)
        , m_lock(lock)
    {
        VX_LOCK_ACQUIRED(m_lock);
    }
    ~TradeDataLockGuard() { VX_LOCK_RELEASING(m_lock); }

    TradeDataLockGuard(const TradeDataLockGuard &) = delete;
    TradeDataLockGuard &operator=(const TradeDataLockGuard &) = delete;

private:
    Locker m_locker;
    QReadWriteLock *m_lock;
};

using TradeDataReadGuard = TradeDataLockGuard<VxReadLocker>;
using TradeDataWriteGuard = TradeDataLockGuard<VxWriteLocker>;

#define TRADEDATA_READ_GUARD(name, lock) \
    TradeDataReadGuard name(&(lock), QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO))
#define TRADEDATA_WRITE_GUARD(name, lock) \
    TradeDataWriteGuard name(&(lock), QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO))
