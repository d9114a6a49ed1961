#include "dbdatabase.h"

#include <qsqlcipher/qsqlcipherdriver.h>
#include <qsqlcipher/qsqlcipherstatement.h>

#include <QDebug>
#include <QSqlError>
#include <QThread>

namespace {

std::mutex g_tablesLock;
QList<dbTableDescriptor> &tableList()
{
    static QList<dbTableDescriptor> tables;
    return tables;
}

struct UserFunction
{
    QString name;
    int argc;
    dbUserFunction function;
    QString sqlForm;
};
QList<UserFunction> &functionList()
{
    static QList<UserFunction> functions;
    return functions;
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
    case tpReference:
        return QStringLiteral("INTEGER");
    case tpReal4:
    case tpReal8:
        return QStringLiteral("REAL");
    default:
        return QStringLiteral("TEXT");
    }
}

// Whether an index over several fields starts with the field: it serves
// every look-up and order by the field, and an index of the field alone
// would only be one more to write with each row.
bool leadsCompositeIndex(const dbTableDescriptor &table, const QString &field)
{
    for (const QStringList &fields : table.compositeIndexes) {
        if (!fields.isEmpty() && fields.first() == field)
            return true;
    }
    return false;
}

} // namespace

struct dbDatabase::ThreadConnection
{
    QString name;
    QSqlCipherDriver *driver = nullptr;
    bool inTransaction = false;
    bool inRead = false;
    QHash<QString, QSqlQuery> statements;
    QHash<QByteArray, QSqlCipherStatement *> prepared;

    // Before the connection closes.
    void clearStatements()
    {
        statements.clear();
        qDeleteAll(prepared);
        prepared.clear();
    }
};

int dbTableDescriptor::fieldIndex(const QString &field) const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name == field)
            return i;
    }
    return -1;
}

dbDatabase::dbDatabase()
{
    QSqlCipherDriver::registerDriver();
}

dbDatabase::~dbDatabase()
{
    close();
    // Threads that ended without detaching left their records behind.
    QHash<Qt::HANDLE, ThreadConnection *> left;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        left.swap(m_connections);
    }
    for (ThreadConnection *tc : qAsConst(left)) {
        const QString name = tc->name;
        tc->clearStatements();
        QSqlDatabase::database(name, false).close();
        delete tc;
        QSqlDatabase::removeDatabase(name);
    }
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

bool dbDatabase::findTable(const QString &name, dbTableDescriptor &out)
{
    std::lock_guard<std::mutex> locker(g_tablesLock);
    for (const dbTableDescriptor &t : tableList()) {
        if (t.name == name) {
            out = t;
            return true;
        }
    }
    return false;
}

QList<dbTableDescriptor> dbDatabase::tables() const
{
    return declaredTables();
}

void dbDatabase::registerFunction(const QString &name, int argc, const dbUserFunction &function,
                                  const QString &sqlForm)
{
    std::lock_guard<std::mutex> locker(g_tablesLock);
    QList<UserFunction> &functions = functionList();
    for (UserFunction &f : functions) {
        if (f.name == name) {
            f = UserFunction{name, argc, function, sqlForm};
            return;
        }
    }
    functions.append(UserFunction{name, argc, function, sqlForm});
}

bool dbDatabase::isInfixFunction(const QString &name, QString *sqlForm)
{
    std::lock_guard<std::mutex> locker(g_tablesLock);
    for (const UserFunction &f : functionList()) {
        if (f.argc == 2 && f.name == name) {
            if (sqlForm)
                *sqlForm = f.sqlForm;
            return true;
        }
    }
    return false;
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
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Pages of the tables and their indexes stay in memory: a page of one
    // account's rows touches pages all over the table.
    q.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    // No memory-mapped reads: a reader whose file changed since its last
    // transaction unmaps the whole mapping and faults each page in again,
    // which made a page read while reports arrive slower, not faster.
    q.exec(QStringLiteral("PRAGMA mmap_size = 0"));
    q.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    auto *driver = qobject_cast<QSqlCipherDriver *>(db.driver());
    if (!driver)
        return false;
    QList<UserFunction> functions;
    {
        std::lock_guard<std::mutex> locker(g_tablesLock);
        functions = functionList();
    }
    for (const UserFunction &f : functions) {
        if (!driver->createFunction(f.name, f.argc, f.function))
            return false;
    }
    return true;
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
                    if (!ok || f.indexType == dbNoIndex || leadsCompositeIndex(table, f.name))
                        continue;
                    ok = q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                    .arg(quoteName(table.name + QLatin1Char('_') + f.name), quoteName(table.name),
                                         quoteName(f.name)));
                }
                for (const QStringList &fields : table.compositeIndexes) {
                    if (!ok)
                        break;
                    QStringList names;
                    QStringList columns;
                    for (const QString &field : fields) {
                        const bool down = field.endsWith(QLatin1String(" desc"));
                        const QString name = down ? field.left(field.size() - 5) : field;
                        names.append(name);
                        columns.append(quoteName(name) + (down ? QStringLiteral(" DESC") : QString()));
                    }
                    ok = q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                    .arg(quoteName(table.name + QLatin1Char('_') + names.join(QLatin1Char('_'))),
                                         quoteName(table.name), columns.join(QStringLiteral(", "))));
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

dbDatabase::ThreadConnection *dbDatabase::threadConnection() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_connections.value(QThread::currentThreadId());
}

bool dbDatabase::attach()
{
    if (threadConnection())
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
    QSqlCipherDriver *driver = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QSqlCipherDriver::driverName(), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_REMOVE_KEY"));
        ok = db.open() && configure(db);
        if (!ok)
            error = db.lastError().text();
        driver = qobject_cast<QSqlCipherDriver *>(db.driver());
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(name);
        handleError(dbDatabaseOpenError, error);
        return false;
    }
    auto *tc = new ThreadConnection;
    tc->name = name;
    tc->driver = driver;
    std::lock_guard<std::mutex> locker(m_lock);
    m_connections.insert(QThread::currentThreadId(), tc);
    return true;
}

bool dbDatabase::isAttached() const
{
    return threadConnection() != nullptr;
}

void dbDatabase::detach(int flags)
{
    ThreadConnection *tc;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        tc = m_connections.take(QThread::currentThreadId());
    }
    if (!tc)
        return;
    const QString name = tc->name;
    {
        tc->clearStatements();
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (tc->inTransaction || tc->inRead) {
            QSqlQuery end(db);
            end.exec((flags & COMMIT) ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    delete tc;
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase dbDatabase::connection() const
{
    ThreadConnection *tc = threadConnection();
    return tc ? QSqlDatabase::database(tc->name, false) : QSqlDatabase();
}

bool dbDatabase::beginTransaction()
{
    // Only the owning thread touches its connection record.
    ThreadConnection *tc = threadConnection();
    if (!tc)
        return false;
    if (tc->inTransaction)
        return true;
    // A read transaction cannot become a write one once another writer has
    // committed: it ends first.
    endRead(tc);
    // Immediate: a writer waits for another writer at its start instead of
    // failing at its first write.
    QSqlQuery begin;
    const bool ok = run(tc, QStringLiteral("BEGIN IMMEDIATE"), QVariantList(), begin, dbDeadlock);
    begin.finish();
    if (!ok)
        return false;
    tc->inTransaction = true;
    return true;
}

bool dbDatabase::beginRead()
{
    ThreadConnection *tc = threadConnection();
    if (!tc)
        return false;
    if (tc->inTransaction || tc->inRead)
        return true;
    QSqlQuery begin;
    const bool ok = run(tc, QStringLiteral("BEGIN DEFERRED"), QVariantList(), begin, dbQueryError);
    begin.finish();
    tc->inRead = ok;
    return ok;
}

void dbDatabase::endRead(ThreadConnection *tc)
{
    if (!tc->inRead)
        return;
    tc->inRead = false;
    QSqlQuery end;
    run(tc, QStringLiteral("COMMIT"), QVariantList(), end, dbQueryError);
    end.finish();
}

bool dbDatabase::inTransaction() const
{
    ThreadConnection *tc = threadConnection();
    return tc && tc->inTransaction;
}

void dbDatabase::commit()
{
    ThreadConnection *tc = threadConnection();
    if (tc)
        endRead(tc);
    if (!tc || !tc->inTransaction)
        return;
    tc->inTransaction = false;
    QSqlQuery end;
    run(tc, QStringLiteral("COMMIT"), QVariantList(), end, dbFileError);
    end.finish();
    // Writes the log back into the file as far as no reader holds it.
    run(tc, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), QVariantList(), end, dbFileError);
    end.finish();
}

void dbDatabase::precommit()
{
    ThreadConnection *tc = threadConnection();
    if (tc)
        endRead(tc);
    if (!tc || !tc->inTransaction)
        return;
    tc->inTransaction = false;
    QSqlQuery end;
    run(tc, QStringLiteral("COMMIT"), QVariantList(), end, dbFileError);
    end.finish();
}

bool dbDatabase::exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    ThreadConnection *tc = threadConnection();
    return tc && run(tc, sql, values, query, dbQueryError);
}

QSqlCipherStatement *dbDatabase::statement(const QByteArray &sql, int errorClass)
{
    ThreadConnection *tc = threadConnection();
    if (!tc)
        return nullptr;
    auto it = tc->prepared.constFind(sql);
    if (it != tc->prepared.cend())
        return *it;
    auto *prepared = new QSqlCipherStatement;
    if (!prepared->prepare(tc->driver, sql)) {
        handleError(errorClass, prepared->lastError().text() + QStringLiteral(": ") + QString::fromUtf8(sql));
        delete prepared;
        return nullptr;
    }
    tc->prepared.insert(sql, prepared);
    return prepared;
}

bool dbDatabase::run(ThreadConnection *tc, const QString &sql, const QVariantList &values, QSqlQuery &query,
                     int errorClass)
{
    auto it = tc->statements.find(sql);
    if (it == tc->statements.end()) {
        QSqlQuery prepared(QSqlDatabase::database(tc->name, false));
        // Rows are read once, in order: none is kept behind the reader.
        prepared.setForwardOnly(true);
        if (!prepared.prepare(sql)) {
            handleError(errorClass, prepared.lastError().text() + QStringLiteral(": ") + sql);
            return false;
        }
        it = tc->statements.insert(sql, prepared);
    }
    QSqlQuery &q = *it;
    q.finish();

    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec()) {
        handleError(errorClass, q.lastError().text() + QStringLiteral(": ") + sql);
        return false;
    }
    query = q;
    return true;
}
