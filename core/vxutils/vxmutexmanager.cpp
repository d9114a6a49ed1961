#include "vxmutexmanager.h"

#include "lockwatch_p.h"
#include "vxthread.h"
#include "watchdogthread_p.h"

#include <QDebug>
#include <QMutex>
#include <QReadWriteLock>
#include <QTimerEvent>

#include <algorithm>

// The lock addresses travel in queued notifications to the watchdog thread.
Q_DECLARE_METATYPE(QMutex *)
Q_DECLARE_METATYPE(QReadWriteLock *)

namespace vxutils {

QString holderText(const QString &file, int line, const QString &function)
{
    static const QLatin1String separator("        ");
    return file + separator + QString::number(line) + separator + function;
}

void LockWatchTable::record(const void *lock, int remaining, QString &&file, int line, QString &&function)
{
    const quintptr key = quintptr(lock);
    Shard &shard = shardOf(key);
    std::lock_guard<std::mutex> guard(shard.mutex);
    Entry &entry = shard.entries[key];
    entry.remaining = remaining;
    entry.line = line;
    entry.file = std::move(file);
    entry.function = std::move(function);
    entry.text.clear();
    entry.wholeText = false;
}

void LockWatchTable::recordText(const void *lock, int remaining, const QString &text)
{
    const quintptr key = quintptr(lock);
    Shard &shard = shardOf(key);
    std::lock_guard<std::mutex> guard(shard.mutex);
    Entry &entry = shard.entries[key];
    entry.remaining = remaining;
    entry.line = 0;
    entry.file.clear();
    entry.function.clear();
    entry.text = text;
    entry.wholeText = true;
}

void LockWatchTable::remove(const void *lock)
{
    const quintptr key = quintptr(lock);
    Shard &shard = shardOf(key);
    std::lock_guard<std::mutex> guard(shard.mutex);
    shard.entries.remove(key);
}

bool LockWatchTable::contains(const void *lock)
{
    const quintptr key = quintptr(lock);
    Shard &shard = shardOf(key);
    std::lock_guard<std::mutex> guard(shard.mutex);
    return shard.entries.contains(key);
}

QVector<std::pair<quintptr, QString>> LockWatchTable::countDown()
{
    QVector<std::pair<quintptr, QString>> expired;
    for (Shard &shard : m_shards) {
        std::lock_guard<std::mutex> guard(shard.mutex);
        for (auto it = shard.entries.begin(); it != shard.entries.end();) {
            if (--it->remaining <= 0) {
                expired.append({it.key(), it->wholeText ? it->text
                                                        : holderText(it->file, it->line, it->function)});
                it = shard.entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::sort(expired.begin(), expired.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return expired;
}

void LockWatchTable::clear()
{
    for (Shard &shard : m_shards) {
        std::lock_guard<std::mutex> guard(shard.mutex);
        shard.entries.clear();
    }
}

LockWatch &lockWatch()
{
    static LockWatch *const watch = new LockWatch;
    return *watch;
}

} // namespace vxutils

using vxutils::lockWatch;

VxMutexManager *VxMutexManager::getInstance()
{
    static VxMutexManager instance;
    return &instance;
}

VxMutexManager::VxMutexManager()
    : QObject(nullptr)
{
    lockWatch(); // the tables exist before any lock is recorded
    qRegisterMetaType<QMutex *>("QMutex*");
    qRegisterMetaType<QReadWriteLock *>("QReadWriteLock*");
}

VxMutexManager::~VxMutexManager()
{
    lockWatch().watching.store(false);
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
    lockWatch().mutexes.clear();
    lockWatch().readWriteLocks.clear();
}

void VxMutexManager::start()
{
    if (m_thread)
        return;
    // The pass timer belongs to the watchdog thread: stop it there.
    m_thread = VxUtilsInternal::startWatchdogThread(
        this, QStringLiteral("VxMutexManager"), [this]() { initManger(); },
        [this]() {
            if (m_timerId) {
                killTimer(m_timerId);
                m_timerId = 0;
            }
        });
}

void VxMutexManager::initManger()
{
    connect(this, &VxMutexManager::signalMutexLock, this, &VxMutexManager::slotMutexLock);
    connect(this, &VxMutexManager::signalMutexUnLock, this, &VxMutexManager::slotMutexUnLock);
    connect(this, &VxMutexManager::signalReadWriteMutexLock, this, &VxMutexManager::slotReadWriteMutexLock);
    connect(this, &VxMutexManager::signalReadWriteMutexUnLock, this, &VxMutexManager::slotReadWriteMutexUnLock);
    m_timerId = startTimer(m_interval, Qt::CoarseTimer);
    lockWatch().watching.store(true);
}

void VxMutexManager::mutexLock(QMutex *mutex, const QString &text)
{
    emit signalMutexLock(mutex, text);
}

void VxMutexManager::mutexUnLock(QMutex *mutex)
{
    emit signalMutexUnLock(mutex);
}

void VxMutexManager::readWriteMutexLock(QReadWriteLock *lock, const QString &text)
{
    emit signalReadWriteMutexLock(lock, text);
}

void VxMutexManager::readWriteMutexUnLock(QReadWriteLock *lock)
{
    emit signalReadWriteMutexUnLock(lock);
}

bool VxMutexManager::containsMutex(QMutex *mutex)
{
    return lockWatch().mutexes.contains(mutex);
}

bool VxMutexManager::containsReadWriteMutex(QReadWriteLock *lock)
{
    return lockWatch().readWriteLocks.contains(lock);
}

void VxMutexManager::setLimit(int passes)
{
    lockWatch().limit.store(passes);
}

int VxMutexManager::limit() const
{
    return lockWatch().limit.load();
}

void VxMutexManager::setInterval(int msec)
{
    m_interval = msec;
}

int VxMutexManager::interval() const
{
    return m_interval;
}

void VxMutexManager::slotMutexLock(QMutex *mutex, const QString &text)
{
    lockWatch().mutexes.recordText(mutex, lockWatch().limit.load(), text);
}

void VxMutexManager::slotMutexUnLock(QMutex *mutex)
{
    lockWatch().mutexes.remove(mutex);
}

void VxMutexManager::slotReadWriteMutexLock(QReadWriteLock *lock, const QString &text)
{
    lockWatch().readWriteLocks.recordText(lock, lockWatch().limit.load(), text);
}

void VxMutexManager::slotReadWriteMutexUnLock(QReadWriteLock *lock)
{
    lockWatch().readWriteLocks.remove(lock);
}

void VxMutexManager::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QObject::timerEvent(event);
        return;
    }
    const auto mutexes = lockWatch().mutexes.countDown();
    const auto readWriteLocks = lockWatch().readWriteLocks.countDown();
    for (const auto &expired : mutexes)
        qWarning() << "mutex lock time out , please check it" << expired.second;
    for (const auto &expired : readWriteLocks)
        qWarning() << "mutex lock time out , please check it" << expired.second;
}
