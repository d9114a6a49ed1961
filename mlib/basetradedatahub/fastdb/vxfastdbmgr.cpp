#include "vxfastdbmgr.h"

#include "fastdbutils.h"

#include <vxappfolder/appfolder.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QPointer>

#include <cstdlib>
#include <cstring>

namespace {

const QString kFileVersionKey = QStringLiteral("fastdb_file_version");
const QString kSuffix = QStringLiteral(".fdb");

QString lockPathOf(const QString &file)
{
    return file + QStringLiteral(".lock");
}

} // namespace

// FastdbStringPool ---------------------------------------------------------------

FastdbStringPool::FastdbStringPool() = default;

FastdbStringPool::~FastdbStringPool()
{
    reset();
    std::free(m_block);
}

char *FastdbStringPool::allocate(int length)
{
    if (length < 0)
        return nullptr;
    if (!m_block) {
        m_block = static_cast<char *>(std::calloc(kBlockSize, 1));
        if (!m_block)
            return nullptr;
    }
    if (static_cast<qint64>(m_used) + length > kBlockSize - 1) {
        auto *own = static_cast<char *>(std::calloc(static_cast<size_t>(qMax(length, 1)), 1));
        if (own)
            m_overflow.push_back(own);
        return own;
    }
    char *p = m_block + m_used;
    m_used += length;
    return p;
}

bool FastdbStringPool::isPooled(const char *p) const
{
    return m_block && p >= m_block && p < m_block + kBlockSize;
}

void FastdbStringPool::reset()
{
    releaseTo(Mark());
}

FastdbStringPool::Mark FastdbStringPool::mark() const
{
    return Mark{m_used, m_overflow.size()};
}

void FastdbStringPool::releaseTo(const Mark &mark)
{
    // Only the part handed out is cleared: a reset comes with every
    // precommit, often after a few hundred bytes.
    if (m_block && mark.used < m_used)
        std::memset(m_block + mark.used, 0, static_cast<size_t>(m_used - mark.used));
    m_used = qMin(m_used, mark.used);
    while (m_overflow.size() > mark.overflow) {
        std::free(m_overflow.back());
        m_overflow.pop_back();
    }
}

int FastdbStringPool::used() const
{
    return m_used;
}

// Thread context -------------------------------------------------------------------

struct VxFastDBMgr::ThreadContext
{
    FastdbStringPool pool;
    // The managers this thread is attached to.
    QList<QPointer<VxFastDBMgr>> attached;

    ~ThreadContext()
    {
        // A thread that ends leaves every database with a commit.
        const QList<QPointer<VxFastDBMgr>> managers = attached;
        for (const QPointer<VxFastDBMgr> &mgr : managers) {
            if (mgr)
                mgr->detachContext(*this);
        }
    }
};

VxFastDBMgr::ThreadContext &VxFastDBMgr::threadContext()
{
    thread_local ThreadContext context;
    return context;
}

FastdbStringPool &VxFastDBMgr::threadPool()
{
    return threadContext().pool;
}

// VxFastDBMgr ----------------------------------------------------------------------

VxFastDBMgr::VxFastDBMgr(QObject *parent)
    : QObject(parent)
    , m_lock(new QReadWriteLock(QReadWriteLock::Recursive))
{
}

VxFastDBMgr::~VxFastDBMgr()
{
    qDebug() << "deconstructor fastdb mgr";
    if (dbAccess::defaultAccess() == this)
        dbAccess::setDefaultAccess(nullptr);
    delete m_lock;
    m_lock = nullptr;
}

VxFastDBMgr *VxFastDBMgr::instance()
{
    static VxFastDBMgr mgr;
    // Cursors made without an access use the order database.
    static const bool registered = (dbAccess::setDefaultAccess(&mgr), true);
    Q_UNUSED(registered)
    return &mgr;
}

QReadWriteLock *VxFastDBMgr::lock()
{
    return m_lock;
}

void VxFastDBMgr::setMutexTimeout(int ms)
{
    m_mutexTimeout = ms;
}

int VxFastDBMgr::pathSum(const QString &dir)
{
    const QByteArray bytes = (dir.isEmpty() ? AppFolder::path() : dir).toUtf8();
    qint64 sum = bytes.size();
    for (char c : bytes)
        sum += static_cast<signed char>(c);
    return static_cast<int>(sum % 65536);
}

QString VxFastDBMgr::filePathOf(const QString &name) const
{
    const QString base = dbDir.isEmpty() ? QDir::currentPath() : dbDir;
    return base + QLatin1Char('/') + name + kSuffix;
}

bool VxFastDBMgr::fileInUse(const QString &file)
{
    QLockFile probe(lockPathOf(file));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return true;
}

QString VxFastDBMgr::getCurProcDbName(const QString &name, const QString &dir, bool tmp)
{
    const QString folder = dir.isEmpty() ? QDir::currentPath() : dir;
    QString base = name + QLatin1Char('_') + QString::number(pathSum(dir));
    if (tmp)
        base += QStringLiteral("_tmp");
    QString candidate = base;
    int i = 0;
    while (QFileInfo::exists(folder + QLatin1Char('/') + candidate + kSuffix)) {
        if (!fileInUse(folder + QLatin1Char('/') + candidate + kSuffix)) {
            qDebug() << "rename db file success" << candidate;
            break;
        }
        qDebug() << "rename db file failed" << candidate;
        candidate = base + QLatin1Char('_') + QString::number(i++);
    }
    return candidate;
}

void VxFastDBMgr::init(const QString &name, dbDatabase::ErrorHandler handler, const QString &dir)
{
    if (initStarted)
        return;
    initStarted = true;
    qDebug() << "begin init db" << dir << name;
    if (!db)
        db.reset(new dbDatabase);
    errorHandler = handler;
    dbDir = dir;
    if (!dir.isEmpty())
        QDir().mkpath(dir);

    // Terminals starting at the same moment choose their files one at a time.
    const QString folder = dir.isEmpty() ? QDir::currentPath() : dir;
    QLockFile mutex(folder + QLatin1Char('/') + name + QStringLiteral("_mutex"));
    mutex.setStaleLockTime(0);
    qDebug() << "open inter process mutex:" << name + QStringLiteral("_mutex");
    bool tmp = false;
    const bool gotMutex = mutex.tryLock(m_mutexTimeout);
    if (gotMutex) {
        qDebug() << "get mutex";
    } else {
        qDebug() << "wait mutex timeout";
        tmp = true;
    }

    dbName = getCurProcDbName(name, dir, tmp);
    const QString file = filePathOf(dbName);
    // The open database holds its lock file for the life of the process, so
    // that other terminals see the file in use.
    m_fileLock.reset(new QLockFile(lockPathOf(file)));
    m_fileLock->setStaleLockTime(0);
    if (!m_fileLock->tryLock(0))
        qWarning() << "db file lock not taken:" << file;

    db->setErrorHandler(handler);
    qDebug() << "begin open db:" << dbName;
    const bool exists = QFileInfo::exists(file);
    qDebug() << dbName + QStringLiteral(".fdb exist:") << exists;
    checkDBVersion(exists);
    db->open(dbName, file);

    if (gotMutex) {
        qDebug() << "release mutex and close handler";
        mutex.unlock();
    }
    qDebug() << "end open db:" << dbName;
    qDebug() << "begin initDBTables";
    FastdbUtils::initDBTables(db.get());
    qDebug() << "end initDBTables";
}

void VxFastDBMgr::checkDBVersion(bool fileExists)
{
    HCore *core = HCore::instance();
    const QString fileVersions = core->settings(kFileVersionKey).toString();
    const QString demanded = core->settings(Constants::ZEVAL_FASTDB_VERSION).toString();
    qDebug() << "begin check db version:" << fileVersions << demanded;

    QJsonObject versions;
    if (fileExists) {
        if (fileVersions.isEmpty() || demanded.isEmpty()) {
            if (!deleteDbFile())
                return;
        } else {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(fileVersions.toUtf8(), &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject()) {
                if (!deleteDbFile())
                    return;
            } else {
                versions = doc.object();
                if (versions.contains(dbName)) {
                    if (versions.value(dbName).toString() == demanded)
                        return;
                    if (!deleteDbFile())
                        return;
                    versions.remove(dbName);
                } else if (!deleteDbFile()) {
                    return;
                }
            }
        }
    } else if (!fileVersions.isEmpty()) {
        // A name whose file is gone starts afresh among the others' entries.
        const QJsonDocument doc = QJsonDocument::fromJson(fileVersions.toUtf8());
        if (doc.isObject())
            versions = doc.object();
    }
    if (demanded.isEmpty())
        return;
    versions.insert(dbName, demanded);
    qDebug() << "save db version:" << dbName << demanded;
    core->saveSetting(kFileVersionKey, QString::fromUtf8(QJsonDocument(versions).toJson(QJsonDocument::Compact)));
}

bool VxFastDBMgr::deleteDbFile()
{
    const QString file = filePathOf(dbName);
    qDebug() << "delete db file:" << file;
    QFile f(file);
    if (!f.remove()) {
        qWarning() << "delete file failed" << f.errorString();
        return false;
    }
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    return true;
}

void VxFastDBMgr::exit()
{
    m_lock->lockForWrite();
    if (closed) {
        m_lock->unlock();
        return;
    }
    closed = true;
    m_lock->unlock();
    if (db) {
        qDebug() << "begin close db";
        db->close();
        db.reset();
        qDebug() << "end close db";
    }
    if (m_fileLock)
        m_fileLock->unlock();
}

bool VxFastDBMgr::attach()
{
    QReadLocker locker(m_lock);
    if (closed || !db)
        return false;
    ThreadContext &context = threadContext();
    if (!context.attached.contains(this)) {
        if (!db->attach())
            return false;
        context.attached.append(this);
    }
    return true;
}

void VxFastDBMgr::detachContext(ThreadContext &context)
{
    if (!m_lock)
        return;
    QReadLocker locker(m_lock);
    if (!context.attached.removeAll(this) || closed || !db)
        return;
    db->detach(dbDatabase::COMMIT | dbDatabase::DESTROY_CONTEXT);
    context.pool.reset();
}

void VxFastDBMgr::detach()
{
    detachContext(threadContext());
}

void VxFastDBMgr::commit()
{
    QReadLocker locker(m_lock);
    if (closed || !db)
        return;
    db->commit();
    threadContext().pool.reset();
}

void VxFastDBMgr::precommit()
{
    QReadLocker locker(m_lock);
    if (closed || !db)
        return;
    db->precommit();
    threadContext().pool.reset();
}

dbDatabase *VxFastDBMgr::database()
{
    QReadLocker locker(m_lock);
    return closed ? nullptr : db.get();
}

QString VxFastDBMgr::currentDbName()
{
    return dbName;
}

QString VxFastDBMgr::currentDbFile()
{
    return dbName.isEmpty() ? QString() : filePathOf(dbName);
}
