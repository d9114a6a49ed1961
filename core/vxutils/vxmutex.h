#pragma once

#include "vxutils_global.h"

#include <QString>

class QMutex;
class QReadWriteLock;

// Locking with holder records for the lock watchdog (VxMutexManager). Callers
// pass their source file, line and full function signature with every lock;
// for the caller each operation behaves exactly as the plain Qt one. The static
// operations need a valid lock; only the scope guards accept null.
class VXUTILS_EXPORT VxMutex
{
public:
    static void lock(QMutex *mutex, QString file, int line, QString function);
    static void unlock(QMutex *mutex);
    static bool trylock(QMutex *mutex, int timeout, QString file, int line, QString function);

    static void lockForRead(QReadWriteLock *lock, QString file, int line, QString function);
    static void lockForWrite(QReadWriteLock *lock, QString file, int line, QString function);
    static bool tryLockForRead(QReadWriteLock *lock, int timeout, QString file, int line, QString function);
    static bool tryLockForRead(QReadWriteLock *lock, QString file, int line, QString function);
    static bool tryLockForWrite(QReadWriteLock *lock, int timeout, QString file, int line, QString function);
    static bool tryLockForWrite(QReadWriteLock *lock, QString file, int line, QString function);
    static void unlockReadWrite(QReadWriteLock *lock);
};

// Scope guards. Each keeps one word: the lock's address with bit 0 set while
// the guard holds it. A null lock gives a guard that holds nothing.
class VXUTILS_EXPORT VxMutexLocker
{
public:
    VxMutexLocker(QMutex *mutex, QString file, int line, QString function);
    ~VxMutexLocker();

private:
    Q_DISABLE_COPY(VxMutexLocker)
    void unlock();
    QMutex *mutex() const;

    quintptr val;
};

class VXUTILS_EXPORT VxReadLocker
{
public:
    VxReadLocker(QReadWriteLock *lock, QString file, int line, QString function);
    ~VxReadLocker();

private:
    Q_DISABLE_COPY(VxReadLocker)
    void unlock();
    QReadWriteLock *readWriteLock() const;

    quintptr val;
};

class VXUTILS_EXPORT VxWriteLocker
{
public:
    VxWriteLocker(QReadWriteLock *lock, QString file, int line, QString function);
    ~VxWriteLocker();

private:
    Q_DISABLE_COPY(VxWriteLocker)
    void unlock();
    QReadWriteLock *readWriteLock() const;

    quintptr val;
};
