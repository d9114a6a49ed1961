#include "vxmutex.h"

#include "lockwatch_p.h"

#include <QMutex>
#include <QReadWriteLock>

using vxutils::lockWatch;

namespace {

constexpr quintptr HeldFlag = 1;

inline void recordMutex(QMutex *mutex, QString &file, int line, QString &function)
{
    vxutils::LockWatch &watch = lockWatch();
    if (watch.watching.load(std::memory_order_relaxed))
        watch.mutexes.record(mutex, watch.limit.load(std::memory_order_relaxed), std::move(file), line,
                             std::move(function));
}

inline void recordReadWrite(QReadWriteLock *lock, QString &file, int line, QString &function)
{
    vxutils::LockWatch &watch = lockWatch();
    if (watch.watching.load(std::memory_order_relaxed))
        watch.readWriteLocks.record(lock, watch.limit.load(std::memory_order_relaxed), std::move(file), line,
                                    std::move(function));
}

// The record goes before the lock is released, so it can never remove the
// record of the next holder.
inline void releaseMutex(QMutex *mutex)
{
    vxutils::LockWatch &watch = lockWatch();
    if (watch.watching.load(std::memory_order_relaxed))
        watch.mutexes.remove(mutex);
    mutex->unlock();
}

inline void releaseReadWrite(QReadWriteLock *lock)
{
    vxutils::LockWatch &watch = lockWatch();
    if (watch.watching.load(std::memory_order_relaxed))
        watch.readWriteLocks.remove(lock);
    lock->unlock();
}

} // namespace

void VxMutex::lock(QMutex *mutex, QString file, int line, QString function)
{
    mutex->lock();
    recordMutex(mutex, file, line, function);
}

void VxMutex::unlock(QMutex *mutex)
{
    releaseMutex(mutex);
}

bool VxMutex::trylock(QMutex *mutex, int timeout, QString file, int line, QString function)
{
    if (!mutex->tryLock(timeout))
        return false;
    recordMutex(mutex, file, line, function);
    return true;
}

void VxMutex::lockForRead(QReadWriteLock *lock, QString file, int line, QString function)
{
    lock->lockForRead();
    recordReadWrite(lock, file, line, function);
}

void VxMutex::lockForWrite(QReadWriteLock *lock, QString file, int line, QString function)
{
    lock->lockForWrite();
    recordReadWrite(lock, file, line, function);
}

bool VxMutex::tryLockForRead(QReadWriteLock *lock, int timeout, QString file, int line, QString function)
{
    if (!lock->tryLockForRead(timeout))
        return false;
    recordReadWrite(lock, file, line, function);
    return true;
}

bool VxMutex::tryLockForRead(QReadWriteLock *lock, QString file, int line, QString function)
{
    if (!lock->tryLockForRead())
        return false;
    recordReadWrite(lock, file, line, function);
    return true;
}

bool VxMutex::tryLockForWrite(QReadWriteLock *lock, int timeout, QString file, int line, QString function)
{
    if (!lock->tryLockForWrite(timeout))
        return false;
    recordReadWrite(lock, file, line, function);
    return true;
}

bool VxMutex::tryLockForWrite(QReadWriteLock *lock, QString file, int line, QString function)
{
    if (!lock->tryLockForWrite())
        return false;
    recordReadWrite(lock, file, line, function);
    return true;
}

void VxMutex::unlockReadWrite(QReadWriteLock *lock)
{
    releaseReadWrite(lock);
}

// ---------------------------------------------------------------- guards

VxMutexLocker::VxMutexLocker(QMutex *mutex, QString file, int line, QString function)
    : val(quintptr(mutex))
{
    if (mutex) {
        mutex->lock();
        recordMutex(mutex, file, line, function);
        val |= HeldFlag;
    }
}

VxMutexLocker::~VxMutexLocker()
{
    unlock();
}

void VxMutexLocker::unlock()
{
    if (val & HeldFlag) {
        val &= ~HeldFlag;
        releaseMutex(mutex());
    }
}

QMutex *VxMutexLocker::mutex() const
{
    return reinterpret_cast<QMutex *>(val & ~HeldFlag);
}

VxReadLocker::VxReadLocker(QReadWriteLock *lock, QString file, int line, QString function)
    : val(quintptr(lock))
{
    if (lock && !(val & HeldFlag)) {
        lock->lockForRead();
        recordReadWrite(lock, file, line, function);
        val |= HeldFlag;
    }
}

VxReadLocker::~VxReadLocker()
{
    unlock();
}

void VxReadLocker::unlock()
{
    if (val && (val & HeldFlag)) {
        val &= ~HeldFlag;
        releaseReadWrite(readWriteLock());
    }
}

QReadWriteLock *VxReadLocker::readWriteLock() const
{
    return reinterpret_cast<QReadWriteLock *>(val & ~HeldFlag);
}

VxWriteLocker::VxWriteLocker(QReadWriteLock *lock, QString file, int line, QString function)
    : val(quintptr(lock))
{
    if (lock && !(val & HeldFlag)) {
        lock->lockForWrite();
        recordReadWrite(lock, file, line, function);
        val |= HeldFlag;
    }
}

VxWriteLocker::~VxWriteLocker()
{
    unlock();
}

void VxWriteLocker::unlock()
{
    if (val && (val & HeldFlag)) {
        val &= ~HeldFlag;
        releaseReadWrite(readWriteLock());
    }
}

QReadWriteLock *VxWriteLocker::readWriteLock() const
{
    return reinterpret_cast<QReadWriteLock *>(val & ~HeldFlag);
}
