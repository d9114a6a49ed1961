#pragma once

// Holder records of the lock watchdog, shared by the lock operations and the
// watchdog. Internal to the library.

#include <QHash>
#include <QString>
#include <QVector>

#include <atomic>
#include <mutex>
#include <utility>

namespace vxutils {

// Holder text: file, eight blanks, line, eight blanks, function.
QString holderText(const QString &file, int line, const QString &function);

class LockWatchTable
{
public:
    void record(const void *lock, int remaining, QString &&file, int line, QString &&function);
    void recordText(const void *lock, int remaining, const QString &text);
    void remove(const void *lock);
    bool contains(const void *lock);
    // One pass: counts every record down by one and takes out those that reach
    // 0. Returns their addresses and holder texts in address order.
    QVector<std::pair<quintptr, QString>> countDown();
    void clear();

private:
    struct Entry
    {
        int remaining = 0;
        int line = 0;
        QString file;
        QString function;
        QString text; // set when the holder came as a whole text
        bool wholeText = false;
    };
    struct alignas(64) Shard
    {
        std::mutex mutex;
        QHash<quintptr, Entry> entries;
    };
    static constexpr int ShardBits = 6;

    Shard &shardOf(quintptr key)
    {
        return m_shards[(quint64(key) * Q_UINT64_C(0x9E3779B97F4A7C15)) >> (64 - ShardBits)];
    }

    Shard m_shards[1 << ShardBits];
};

struct LockWatch
{
    std::atomic<bool> watching{false};
    std::atomic<int> limit{60};
    LockWatchTable mutexes;
    LockWatchTable readWriteLocks;
};

// Lives until the process ends (never destroyed, so locks taken during static
// destruction stay safe).
LockWatch &lockWatch();

} // namespace vxutils
