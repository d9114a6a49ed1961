#pragma once

#include "vxutils_global.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QMutex;
class QReadWriteLock;
class VxThread;

// One watched holder: passes left before it is reported, and who holds it.
struct VXUTILS_EXPORT WatchRecord
{
    int remaining = 0;
    QString text;
};

// The lock watchdog. Every lock taken through VxMutex or its guards leaves a
// holder record; once a pass (a second) every record is counted down, and a
// lock still held after `limit` passes is reported once as a warning naming
// its holder, and forgotten. It never touches the lock itself.
//
// The records live in a table sharded by lock address, written directly by the
// locking thread, so a lock costs one uncontended shard lock and no message to
// the watchdog thread. Locks taken before initManger() has run are not watched.
//
// Of QObject's virtual functions it overrides metaObject, qt_metacast and
// qt_metacall (Q_OBJECT), the destructor and timerEvent; event, eventFilter,
// childEvent, customEvent, connectNotify and disconnectNotify stay QObject's.
class VXUTILS_EXPORT VxMutexManager : public QObject
{
    Q_OBJECT
public:
    static VxMutexManager *getInstance();

    // Creates and starts the watchdog thread "VxMutexManager". Called once.
    void start();

    void mutexLock(QMutex *mutex, const QString &text);
    void mutexUnLock(QMutex *mutex);
    void readWriteMutexLock(QReadWriteLock *lock, const QString &text);
    void readWriteMutexUnLock(QReadWriteLock *lock);

    bool containsMutex(QMutex *mutex);
    bool containsReadWriteMutex(QReadWriteLock *lock);

    // Passes a lock may stay held before it is reported (60), for records
    // made from now on.
    void setLimit(int passes);
    int limit() const;
    // Milliseconds between passes (1000); takes effect at the next start of
    // the pass timer.
    void setInterval(int msec);
    int interval() const;

signals:
    void signalMutexLock(QMutex *mutex, const QString &text);
    void signalMutexUnLock(QMutex *mutex);
    void signalReadWriteMutexLock(QReadWriteLock *lock, const QString &text);
    void signalReadWriteMutexUnLock(QReadWriteLock *lock);

public slots:
    void initManger();
    void slotMutexLock(QMutex *mutex, const QString &text);
    void slotMutexUnLock(QMutex *mutex);
    void slotReadWriteMutexLock(QReadWriteLock *lock, const QString &text);
    void slotReadWriteMutexUnLock(QReadWriteLock *lock);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    VxMutexManager();
    ~VxMutexManager() override;
    Q_DISABLE_COPY(VxMutexManager)

    int m_interval = 1000;
    int m_timerId = 0;
    QPointer<VxThread> m_thread;
};
