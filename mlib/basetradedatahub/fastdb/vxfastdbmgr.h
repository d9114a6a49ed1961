#pragma once

#include <basetradedatahub/basetradedatahub_global.h>
#include <fastdb/dbcursor.h>
#include <fastdb/dbdatabase.h>

#include <QObject>
#include <QReadWriteLock>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;

// Per-thread bump allocator for query and record texts: one 4 MiB block,
// reset at every commit, precommit and detach of the thread.
class BASETRADEDATAHUB_EXPORT FastdbStringPool
{
public:
    static constexpr int kBlockSize = 0x400000;

    FastdbStringPool();
    ~FastdbStringPool();
    FastdbStringPool(const FastdbStringPool &) = delete;
    FastdbStringPool &operator=(const FastdbStringPool &) = delete;

    // A request that would pass the block's end gets a heap block of its
    // own, which the pool also keeps and frees at the next reset.
    char *allocate(int length);
    bool isPooled(const char *p) const;
    void reset();
    int used() const;

    // What was handed out up to now; releaseTo() takes back everything
    // handed out after it (a writer whose texts are written and no longer
    // read), as reset() does for all.
    struct Mark
    {
        int used = 0;
        std::size_t overflow = 0;
    };
    Mark mark() const;
    void releaseTo(const Mark &mark);

private:
    char *m_block = nullptr;
    int m_used = 0;
    std::vector<char *> m_overflow;
};

// Owner of the order database of the base trading data manager: chooses the
// file for this process, drops it when the back end's data layout changed,
// opens it and lets threads in and out. Every use holds lock() for reading;
// only exit() takes it for writing.
class BASETRADEDATAHUB_EXPORT VxFastDBMgr : public QObject, public dbAccess
{
    Q_OBJECT

public:
    static VxFastDBMgr *instance();
    // The manager of the base trading data is instance(); another library
    // with a database of its own makes its own manager.
    explicit VxFastDBMgr(QObject *parent = nullptr);
    ~VxFastDBMgr() override;

    void init(const QString &name, dbDatabase::ErrorHandler errorHandler, const QString &dir);
    void exit();

    bool attach() override;
    void detach();
    void commit();
    void precommit() override;
    dbDatabase *database() override;
    QString currentDbName();
    // The absolute path of the chosen file (empty before init).
    QString currentDbFile();

    QString getCurProcDbName(const QString &name, const QString &dir, bool tmp);
    void checkDBVersion(bool fileExists);
    bool deleteDbFile();

    QReadWriteLock *lock() override;
    static FastdbStringPool &threadPool();

    // The 16-bit path sum in database names.
    static int pathSum(const QString &dir);
    // Wait limit of the name-choosing lock; 3,000 ms.
    void setMutexTimeout(int ms);

    struct ThreadContext;

private:
    static ThreadContext &threadContext();
    void detachContext(ThreadContext &context);
    QString filePathOf(const QString &dbName) const;
    static bool fileInUse(const QString &file);

    QReadWriteLock *m_lock;
    std::unique_ptr<dbDatabase> db;
    bool initStarted = false;
    QString dbName;
    QString dbDir;
    dbDatabase::ErrorHandler errorHandler = nullptr;
    bool closed = false;
    std::unique_ptr<QLockFile> m_fileLock;
    int m_mutexTimeout = 3000;
};
