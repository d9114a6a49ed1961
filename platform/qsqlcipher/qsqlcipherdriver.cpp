#include "qsqlcipherdriver.h"
#include "qsqlcipherdriver_p.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>

#include <algorithm>

using namespace qsqlcipher::Internal;

namespace {

const char createKeyOption[] = "QSQLITE_CREATE_KEY";
const char removeKeyOption[] = "QSQLITE_REMOVE_KEY";

// Reading the schema is the first access that needs the key, so it tells at
// once whether the password fits (or whether the file is a database at all).
const char probeSql[] = "SELECT count(*) FROM sqlite_master";

// Qt's own default for SQLite connections.
const int busyTimeoutMs = 5000;

// True for "name" with every inner quote doubled, or for [name].
bool isQuoted(const QString &identifier)
{
    const int n = identifier.size();
    if (n < 2)
        return false;
    if (identifier.startsWith(QLatin1Char('[')) && identifier.endsWith(QLatin1Char(']')))
        return identifier.indexOf(QLatin1Char(']')) == n - 1;
    if (!identifier.startsWith(QLatin1Char('"')) || !identifier.endsWith(QLatin1Char('"')))
        return false;
    for (int i = 1; i < n - 1; ++i) {
        if (identifier.at(i) != QLatin1Char('"'))
            continue;
        if (i + 1 >= n - 1 || identifier.at(i + 1) != QLatin1Char('"'))
            return false;
        ++i;
    }
    return true;
}

// Runs one statement that returns at most one row and hands back the first
// column of that row as an integer; false with SQLite's code on failure.
bool querySingle(sqlite3 *db, const char *sql, qint64 *value, int *code)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            if (value)
                *value = sqlite3_column_int64(stmt, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    if (code)
        *code = rc;
    // finalize() keeps the connection's error message of a failed step.
    if (stmt)
        sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

// SQLCipher's settings of major version 4 for every new file, so that any
// SQLCipher 4 tool reads it; files written with version 3's settings still
// open.
const int currentCipherVersion = 4;
const int olderCipherVersion = 3;

// Opens the file, gives it the key under the SQLCipher settings of
// cipherVersion and reads the schema. *keyed tells whether a key was given:
// in-memory and temporary databases never reach a disk and take none.
// SQLite's code; *handle is set whenever SQLite could allocate one.
int openKeyed(const QByteArray &path, const QByteArray &key, int cipherVersion, sqlite3 **handle,
              bool *keyed)
{
    *keyed = false;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    int rc = sqlite3_open_v2(path.constData(), handle, flags, nullptr);
    sqlite3 *db = *handle;
    const char *file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (rc == SQLITE_OK && !key.isEmpty() && file && *file) {
        // Set as the connection's defaults, which a key change (PRAGMA
        // rekey) uses again: the file stays in this format.
        if (sqlite3mc_config(db, "default:cipher", CODEC_TYPE_SQLCIPHER) != CODEC_TYPE_SQLCIPHER
            || sqlite3mc_config_cipher(db, "sqlcipher", "default:legacy", cipherVersion) != cipherVersion)
            return SQLITE_ERROR;
        rc = sqlite3_key(db, key.constData(), key.size());
        *keyed = true;
    }
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        querySingle(db, probeSql, nullptr, &rc);
    }
    return rc;
}

QVariant::Type typeOfDeclaration(const QString &declared)
{
    // SQLite's own affinity rules, in their order.
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return QVariant::LongLong;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"))
        || t.contains(QLatin1String("TEXT")))
        return QVariant::String;
    if (t.contains(QLatin1String("BLOB")))
        return QVariant::ByteArray;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA"))
        || t.contains(QLatin1String("DOUB")))
        return QVariant::Double;
    if (t.contains(QLatin1String("BOOL")))
        return QVariant::Bool;
    return QVariant::String;
}

struct TableColumn
{
    QSqlField field;
    int primaryKeyOrder = 0;
};

QVector<TableColumn> tableColumns(const QSqlCipherDriver *driver, const QString &tableName)
{
    QVector<TableColumn> columns;
    if (!driver->isOpen() || tableName.isEmpty())
        return columns;
    const QString table = driver->stripDelimiters(tableName, QSqlDriver::TableName);
    QSqlQuery query(driver->createResult());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)")
                        .arg(driver->escapeIdentifier(table, QSqlDriver::TableName))))
        return columns;
    int keyColumns = 0;
    while (query.next()) {
        TableColumn column;
        const QString declared = query.value(2).toString();
        column.field = QSqlField(query.value(1).toString(), typeOfDeclaration(declared), table);
        column.field.setRequired(query.value(3).toInt() != 0);
        column.field.setDefaultValue(query.value(4));
        column.primaryKeyOrder = query.value(5).toInt();
        if (column.primaryKeyOrder > 0)
            ++keyColumns;
        columns.append(column);
    }
    // A lone INTEGER PRIMARY KEY is the row id: SQLite fills it in.
    if (keyColumns == 1) {
        for (TableColumn &column : columns) {
            if (column.primaryKeyOrder > 0 && column.field.type() == QVariant::LongLong)
                column.field.setAutoValue(true);
        }
    }
    return columns;
}

void registerDriverRoutine()
{
    QSqlCipherDriver::registerDriver();
}

// Registered when the library is loaded, before any QCoreApplication exists
// (QSqlDatabase's driver table and Qt's routine lists are plain statics that
// need no application object), and again whenever an application object is
// constructed: Qt empties the driver table when one is destroyed.
struct AutoRegistration
{
    AutoRegistration() { QSqlCipherDriver::registerDriver(); }
} autoRegistration;

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerDriverRoutine)

namespace qsqlcipher {
namespace Internal {

QSqlError makeError(sqlite3 *db, const QString &driverText, QSqlError::ErrorType type)
{
    if (!db)
        return QSqlError(driverText, QString(), type);
    return QSqlError(driverText, QString::fromUtf8(sqlite3_errmsg(db)), type,
                     QString::number(sqlite3_errcode(db)));
}

} // namespace Internal
} // namespace qsqlcipher

QSqlCipherDriver::QSqlCipherDriver(QObject *parent)
    : QSqlDriver(parent)
    , d(new DriverData)
{
}

QSqlCipherDriver::~QSqlCipherDriver()
{
    close();
}

QString QSqlCipherDriver::driverName()
{
    return QStringLiteral("SQLITECIPHER");
}

// Makes "SQLITECIPHER" and "QSQLITE" create this driver. A registered driver
// wins over Qt's plug-ins, so Qt's SQLite plug-in (which would bring a second
// SQLite with the same symbol names into the process) is never loaded. Call it
// early in main(), before any database is added and before other threads use
// QSqlDatabase: Qt's driver table has no lock. Loading this library already
// registers the driver; calling again is harmless.
void QSqlCipherDriver::registerDriver()
{
    QSqlDatabase::registerSqlDriver(driverName(), new QSqlDriverCreator<QSqlCipherDriver>);
    QSqlDatabase::registerSqlDriver(QStringLiteral("QSQLITE"),
                                    new QSqlDriverCreator<QSqlCipherDriver>);
}

bool QSqlCipherDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case BatchOperations:
    case SimpleLocking:
    case LowPrecisionNumbers:
    case FinishQuery:
        return true;
    case QuerySize:
    case NamedPlaceholders:
    case MultipleResultSets:
    case EventNotifications:
    case CancelQuery:
        return false;
    }
    return false;
}

bool QSqlCipherDriver::failOpen(const QString &text, const QString &databaseText, int code)
{
    setLastError(QSqlError(text, databaseText, QSqlError::ConnectionError,
                           code ? QString::number(code) : QString()));
    setOpenError(true);
    return false;
}

bool QSqlCipherDriver::open(const QString &db, const QString &user, const QString &password,
                            const QString &host, int port, const QString &connectOptions)
{
    Q_UNUSED(user)
    Q_UNUSED(host)
    Q_UNUSED(port)

    // The same connection is opened again for each step of setting up a key.
    if (isOpen())
        close();

    bool createKey = false;
    bool removeKey = false;
    const QStringList options = connectOptions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &option : options) {
        const QString name = option.trimmed();
        if (name == QLatin1String(createKeyOption))
            createKey = true;
        else if (name == QLatin1String(removeKeyOption))
            removeKey = true;
    }

    const QString openFailed = tr("Error opening database");
    if (createKey && removeKey)
        return failOpen(openFailed, tr("QSQLITE_CREATE_KEY and QSQLITE_REMOVE_KEY exclude each other"), 0);
    if (createKey && password.isEmpty())
        return failOpen(openFailed, tr("QSQLITE_CREATE_KEY needs a password"), 0);

    QByteArray key = removeKey ? QByteArray() : password.toUtf8();
    const QByteArray path = db.toUtf8();
    sqlite3 *handle = nullptr;
    bool keyed = false;
    int rc = openKeyed(path, key, currentCipherVersion, &handle, &keyed);
    if (rc == SQLITE_NOTADB && keyed) {
        // Written with SQLCipher 3's settings (by SQLCipher 3 tools, or by
        // this driver before): tried once, and such a file keeps its format.
        sqlite3_close_v2(handle);
        handle = nullptr;
        rc = openKeyed(path, key, olderCipherVersion, &handle, &keyed);
    }
    key.fill('\0');
    if (rc == SQLITE_OK && createKey) {
        // A database without pages has no header yet; writing one now makes
        // the file encrypted before anything else is stored in it.
        qint64 pages = -1;
        if (querySingle(handle, "PRAGMA page_count", &pages, &rc) && pages == 0)
            querySingle(handle, "PRAGMA user_version = 0", nullptr, &rc);
    }
    if (rc != SQLITE_OK) {
        // SQLite says "file is not a database" also when the key is wrong.
        const QString failure = rc == SQLITE_NOTADB ? tr("file is encrypted or is not a database")
                                : handle            ? QString::fromUtf8(sqlite3_errmsg(handle))
                                                    : tr("out of memory");
        if (handle)
            sqlite3_close_v2(handle);
        return failOpen(openFailed, failure, rc);
    }

    d->db = handle;
    setOpen(true);
    setOpenError(false);
    return true;
}

void QSqlCipherDriver::close()
{
    if (!d->db) {
        if (isOpen())
            setOpen(false);
        return;
    }
    QVector<CipherResult *> results;
    {
        QMutexLocker locker(&d->resultsMutex);
        results = d->results;
    }
    for (CipherResult *result : results)
        result->finalize();
    QVector<StatementData *> statements;
    {
        QMutexLocker locker(&d->resultsMutex);
        statements.swap(d->statements);
    }
    for (StatementData *statement : statements) {
        sqlite3_finalize(statement->stmt);
        statement->stmt = nullptr;
        statement->driver = nullptr;
    }
    sqlite3_close_v2(d->db);
    d->db = nullptr;
    setOpen(false);
    setOpenError(false);
}

QSqlResult *QSqlCipherDriver::createResult() const
{
    return new CipherResult(this);
}

bool QSqlCipherDriver::runSimple(const char *sql, const QString &failureText, QSqlError::ErrorType type)
{
    if (!d->db)
        return false;
    int rc = SQLITE_OK;
    if (querySingle(d->db, sql, nullptr, &rc))
        return true;
    setLastError(makeError(d->db, failureText, type));
    return false;
}

bool QSqlCipherDriver::beginTransaction()
{
    return isOpen() && runSimple("BEGIN", tr("Unable to begin transaction"), QSqlError::TransactionError);
}

bool QSqlCipherDriver::commitTransaction()
{
    return isOpen() && runSimple("COMMIT", tr("Unable to commit transaction"), QSqlError::TransactionError);
}

bool QSqlCipherDriver::rollbackTransaction()
{
    return isOpen() && runSimple("ROLLBACK", tr("Unable to rollback transaction"), QSqlError::TransactionError);
}

QStringList QSqlCipherDriver::tables(QSql::TableType type) const
{
    QStringList names;
    if (!isOpen())
        return names;
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    auto collect = [&](const QString &sql) {
        if (query.exec(sql)) {
            while (query.next())
                names.append(query.value(0).toString());
        }
    };
    if (type & QSql::Tables)
        collect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                               " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    if (type & QSql::Views)
        collect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name"));
    if (type & QSql::SystemTables) {
        names.append(QStringLiteral("sqlite_master"));
        collect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                               " AND name LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    }
    return names;
}

QSqlRecord QSqlCipherDriver::record(const QString &tableName) const
{
    QSqlRecord rec;
    for (const TableColumn &column : tableColumns(this, tableName))
        rec.append(column.field);
    return rec;
}

QSqlIndex QSqlCipherDriver::primaryIndex(const QString &tableName) const
{
    QVector<TableColumn> columns = tableColumns(this, tableName);
    std::stable_sort(columns.begin(), columns.end(), [](const TableColumn &a, const TableColumn &b) {
        return a.primaryKeyOrder < b.primaryKeyOrder;
    });
    QSqlIndex index(stripDelimiters(tableName, TableName));
    for (const TableColumn &column : qAsConst(columns)) {
        if (column.primaryKeyOrder > 0)
            index.append(column.field);
    }
    return index;
}

// Identifiers are quoted as a whole, so a name never changes the statement
// it is put into.
QString QSqlCipherDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    if (identifier.isEmpty() || isIdentifierEscaped(identifier, type))
        return identifier;
    QString quoted = identifier;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool QSqlCipherDriver::isIdentifierEscaped(const QString &identifier, IdentifierType type) const
{
    Q_UNUSED(type)
    return isQuoted(identifier);
}

QString QSqlCipherDriver::stripDelimiters(const QString &identifier, IdentifierType type) const
{
    if (!isIdentifierEscaped(identifier, type))
        return identifier;
    const QString inner = identifier.mid(1, identifier.size() - 2);
    if (identifier.startsWith(QLatin1Char('[')))
        return inner;
    return QString(inner).replace(QLatin1String("\"\""), QLatin1String("\""));
}

// Scalar functions ------------------------------------------------------------

namespace {

void callScalar(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    auto *function = static_cast<QSqlCipherDriver::ScalarFunction *>(sqlite3_user_data(context));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        sqlite3_value *v = argv[i];
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            args.append(static_cast<qlonglong>(sqlite3_value_int64(v)));
            break;
        case SQLITE_FLOAT:
            args.append(sqlite3_value_double(v));
            break;
        case SQLITE_TEXT:
            args.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
            break;
        case SQLITE_BLOB:
            args.append(QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
            break;
        default:
            args.append(QVariant());
            break;
        }
    }
    const QVariant result = (*function)(args);
    switch (result.userType()) {
    case QMetaType::UnknownType:
        sqlite3_result_null(context);
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_result_int64(context, result.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(context, result.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = result.toByteArray();
        sqlite3_result_blob(context, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = result.toString().toUtf8();
        sqlite3_result_text(context, text.constData(), text.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

void destroyScalar(void *function)
{
    delete static_cast<QSqlCipherDriver::ScalarFunction *>(function);
}

} // namespace

bool QSqlCipherDriver::createFunction(const QString &name, int argc, ScalarFunction function)
{
    if (!d->db || !function)
        return false;
    auto *stored = new ScalarFunction(std::move(function));
    // On failure SQLite calls the destructor itself.
    const int rc = sqlite3_create_function_v2(d->db, name.toUtf8().constData(), argc,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC, stored, callScalar, nullptr,
                                              nullptr, destroyScalar);
    if (rc != SQLITE_OK) {
        setLastError(makeError(d->db, QStringLiteral("Unable to create function"), QSqlError::StatementError));
        return false;
    }
    return true;
}
