#include "dbdatabase.h"

#include <qsqlcipher/qsqlcipherdriver.h>

#include <QDebug>
#include <QSqlError>
#include <QThread>

#include <mutex>

namespace {

std::mutex g_tablesLock;
QList<dbTableDescriptor> &tableList()
{
    static QList<dbTableDescriptor> tables;
    return tables;
}

QAtomicInt g_connectionSerial;

QString sqlType(int type)
{
    switch (type) {
    case tpBool:
    case tpInt1:
    case tpInt2:
    case tpInt4:
    case tpInt8:
        return QStringLiteral("INTEGER");
    case tpReal4:
    case tpReal8:
        return QStringLiteral("REAL");
    default:
        return QStringLiteral("TEXT");
    }
}

// "StrInList": whether the first text is one of the comma-separated parts
// of the second (empty parts count, no trimming, case-sensitive).
QVariant strInList(const QVariantList &args)
{
    if (args.size() != 2)
        return false;
    const QString value = args.at(0).toString();
    const QStringList parts = args.at(1).toString().split(QLatin1Char(','));
    return parts.contains(value);
}

} // namespace

dbDatabase::dbDatabase()
{
    QSqlCipherDriver::registerDriver();
}

dbDatabase::~dbDatabase()
{
    close();
}

QString dbDatabase::quoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void dbDatabase::declareTable(const dbTableDescriptor &table)
{
    std::lock_guard<std::mutex> locker(g_tablesLock);
    QList<dbTableDescriptor> &tables = tableList();
    for (dbTableDescriptor &t : tables) {
        if (t.name == table.name) {
            t = table;
            return;
        }
    }
    tables.append(table);
}

QList<dbTableDescriptor> dbDatabase::declaredTables()
{
    std::lock_guard<std::mutex> locker(g_tablesLock);
    return tableList();
}

QList<dbTableDescriptor> dbDatabase::tables() const
{
    return declaredTables();
}

void dbDatabase::setErrorHandler(ErrorHandler handler, void *context)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_errorHandler = handler;
    m_errorContext = context;
}

void dbDatabase::handleError(int error, const QString &message)
{
    ErrorHandler handler;
    void *context;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        handler = m_errorHandler;
        context = m_errorContext;
    }
    qWarning() << "fastdb error:" << error << message;
    if (handler)
        handler(error, message.toUtf8().constData(), 0, context);
}

bool dbDatabase::configure(QSqlDatabase &db)
{
    QSqlQuery q(db);
    // Writers wait for each other rather than fail.
    if (!q.exec(QStringLiteral("PRAGMA busy_timeout = 2147483647")))
        return false;
    q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    auto *driver = qobject_cast<QSqlCipherDriver *>(db.driver());
    return driver && driver->createFunction(QStringLiteral("StrInList"), 2, strInList);
}

bool dbDatabase::open(const QString &dbName, const QString &filePath)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_name = dbName;
        m_filePath = filePath;
    }
    const QString setupName = QStringLiteral("fastdb_setup_%1").arg(g_connectionSerial.fetchAndAddOrdered(1));
    bool ok = false;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QSqlCipherDriver::driverName(), setupName);
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_REMOVE_KEY"));
        ok = db.open() && configure(db);
        if (!ok)
            error = db.lastError().text();
        if (ok) {
            QSqlQuery q(db);
            for (const dbTableDescriptor &table : declaredTables()) {
                QStringList columns;
                for (const dbFieldDescriptor &f : table.fields)
                    columns.append(quoteName(f.name) + QLatin1Char(' ') + sqlType(f.type));
                ok = q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                                .arg(quoteName(table.name), columns.join(QStringLiteral(", "))));
                for (const dbFieldDescriptor &f : table.fields) {
                    if (!ok || f.indexType == dbNoIndex)
                        continue;
                    ok = q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                    .arg(quoteName(table.name + QLatin1Char('_') + f.name), quoteName(table.name),
                                         quoteName(f.name)));
                }
                if (!ok) {
                    error = q.lastError().text();
                    break;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(setupName);
    if (!ok) {
        handleError(dbDatabaseOpenError, error);
        return false;
    }
    std::lock_guard<std::mutex> locker(m_lock);
    m_open = true;
    return true;
}

void dbDatabase::close()
{
    // Connections of other threads close with their threads' detach; the
    // calling thread's goes now.
    detach(COMMIT | DESTROY_CONTEXT);
    std::lock_guard<std::mutex> locker(m_lock);
    m_open = false;
}

bool dbDatabase::isOpen() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_open;
}

QString dbDatabase::name() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_name;
}

QString dbDatabase::filePath() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_filePath;
}

QString dbDatabase::threadConnectionName() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_connections.value(QThread::currentThreadId());
}

bool dbDatabase::attach()
{
    if (!threadConnectionName().isEmpty())
        return true;
    QString path;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!m_open)
            return false;
        path = m_filePath;
    }
    const QString name = QStringLiteral("fastdb_%1").arg(g_connectionSerial.fetchAndAddOrdered(1));
    bool ok;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QSqlCipherDriver::driverName(), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_REMOVE_KEY"));
        ok = db.open() && configure(db);
        if (!ok)
            error = db.lastError().text();
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(name);
        handleError(dbDatabaseOpenError, error);
        return false;
    }
    std::lock_guard<std::mutex> locker(m_lock);
    m_connections.insert(QThread::currentThreadId(), name);
    return true;
}

bool dbDatabase::isAttached() const
{
    return !threadConnectionName().isEmpty();
}

void dbDatabase::detach(int flags)
{
    QString name;
    bool inTransaction;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        name = m_connections.take(QThread::currentThreadId());
        inTransaction = m_inTransaction.take(QThread::currentThreadId());
    }
    if (name.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (inTransaction) {
            QSqlQuery end(db);
            end.exec((flags & COMMIT) ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase dbDatabase::connection() const
{
    const QString name = threadConnectionName();
    return name.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(name, false);
}

bool dbDatabase::beginTransaction()
{
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_inTransaction.value(QThread::currentThreadId()))
            return true;
    }
    // Immediate: a reader that later writes would otherwise fail against
    // another writer instead of waiting for it.
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        handleError(dbDeadlock, begin.lastError().text());
        return false;
    }
    std::lock_guard<std::mutex> locker(m_lock);
    m_inTransaction.insert(QThread::currentThreadId(), true);
    return true;
}

void dbDatabase::commit()
{
    bool inTransaction;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        inTransaction = m_inTransaction.take(QThread::currentThreadId());
    }
    if (!inTransaction)
        return;
    QSqlQuery end(connection());
    if (!end.exec(QStringLiteral("COMMIT")))
        handleError(dbFileError, end.lastError().text());
}

void dbDatabase::precommit()
{
    // Changes of one terminal's order database need no flush of their own:
    // ending the transaction releases the write lock for other threads.
    commit();
}

bool dbDatabase::exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    query = QSqlQuery(db);
    if (!query.prepare(sql)) {
        handleError(dbQueryError, query.lastError().text());
        return false;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        handleError(dbQueryError, query.lastError().text());
        return false;
    }
    return true;
}
