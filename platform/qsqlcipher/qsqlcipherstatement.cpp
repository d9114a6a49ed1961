#include "qsqlcipherstatement.h"
#include "qsqlcipherdriver_p.h"

#include <QCoreApplication>
#include <QSqlDatabase>

using namespace qsqlcipher::Internal;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("QSqlCipherStatement", text);
}

const char kNoText[] = "";

} // namespace

QSqlCipherStatement::QSqlCipherStatement()
    : d(new StatementData)
{
}

QSqlCipherStatement::~QSqlCipherStatement()
{
    finalize();
}

void QSqlCipherStatement::finalize()
{
    if (QSqlCipherDriver *driver = d->driver) {
        QMutexLocker locker(&driver->d->resultsMutex);
        driver->d->statements.removeOne(d.get());
    }
    d->driver = nullptr;
    if (d->stmt)
        sqlite3_finalize(d->stmt);
    d->stmt = nullptr;
    d->stepped = false;
}

bool QSqlCipherStatement::prepare(const QSqlDatabase &db, const QByteArray &sql)
{
    auto *driver = qobject_cast<QSqlCipherDriver *>(db.driver());
    if (!driver) {
        finalize();
        d->error = QSqlError(tr("Unable to prepare statement"), tr("not a connection of this driver"),
                             QSqlError::ConnectionError);
        return false;
    }
    return prepare(driver, sql);
}

bool QSqlCipherStatement::prepare(QSqlCipherDriver *driver, const QByteArray &sql)
{
    finalize();
    d->error = QSqlError();
    sqlite3 *db = driver ? driver->d->db : nullptr;
    if (!db) {
        d->error = QSqlError(tr("Unable to prepare statement"), tr("the database is not open"),
                             QSqlError::ConnectionError);
        return false;
    }
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.constData(), sql.size() + 1, SQLITE_PREPARE_PERSISTENT, &d->stmt, &tail);
    if (rc != SQLITE_OK || !d->stmt) {
        d->error = makeError(db, tr("Unable to prepare statement"), QSqlError::StatementError);
        if (rc == SQLITE_OK)
            d->error = QSqlError(tr("Unable to prepare statement"), tr("no statement"), QSqlError::StatementError);
        finalize();
        return false;
    }
    for (; tail && *tail; ++tail) {
        if (!QChar::isSpace(uchar(*tail)) && *tail != ';') {
            d->error = QSqlError(tr("Unable to prepare statement"), tr("more than one statement"),
                                 QSqlError::StatementError);
            finalize();
            return false;
        }
    }
    QMutexLocker locker(&driver->d->resultsMutex);
    driver->d->statements.append(d.get());
    d->driver = driver;
    return true;
}

bool QSqlCipherStatement::isValid() const
{
    return d->stmt != nullptr;
}

QByteArray QSqlCipherStatement::sql() const
{
    return d->stmt ? QByteArray(sqlite3_sql(d->stmt)) : QByteArray();
}

int QSqlCipherStatement::parameterCount() const
{
    return d->stmt ? sqlite3_bind_parameter_count(d->stmt) : 0;
}

bool QSqlCipherStatement::bindResult(int rc)
{
    if (rc == SQLITE_OK)
        return true;
    d->error = d->stmt ? makeError(sqlite3_db_handle(d->stmt), tr("Unable to bind value"), QSqlError::StatementError)
                       : QSqlError(tr("Unable to bind value"), tr("no statement"), QSqlError::StatementError);
    return false;
}

bool QSqlCipherStatement::bindNull(int index)
{
    if (d->stepped)
        reset();
    return bindResult(d->stmt ? sqlite3_bind_null(d->stmt, index + 1) : SQLITE_MISUSE);
}

bool QSqlCipherStatement::bindInt64(int index, qint64 value)
{
    if (d->stepped)
        reset();
    return bindResult(d->stmt ? sqlite3_bind_int64(d->stmt, index + 1, value) : SQLITE_MISUSE);
}

bool QSqlCipherStatement::bindDouble(int index, double value)
{
    if (d->stepped)
        reset();
    return bindResult(d->stmt ? sqlite3_bind_double(d->stmt, index + 1, value) : SQLITE_MISUSE);
}

bool QSqlCipherStatement::bindText(int index, const char *utf8, int size)
{
    return bindUtf8(index, utf8, size, true);
}

bool QSqlCipherStatement::bindStaticText(int index, const char *utf8, int size)
{
    return bindUtf8(index, utf8, size, false);
}

bool QSqlCipherStatement::bindUtf8(int index, const char *utf8, int size, bool copy)
{
    if (d->stepped)
        reset();
    if (!utf8) {
        utf8 = kNoText;
        size = 0;
    }
    if (!d->stmt)
        return bindResult(SQLITE_MISUSE);
    return bindResult(sqlite3_bind_text(d->stmt, index + 1, utf8, size, copy ? SQLITE_TRANSIENT : SQLITE_STATIC));
}

bool QSqlCipherStatement::bindText(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return bindText(index, utf8.constData(), utf8.size());
}

void QSqlCipherStatement::clearBindings()
{
    if (d->stepped)
        reset();
    if (d->stmt)
        sqlite3_clear_bindings(d->stmt);
}

QSqlCipherStatement::Step QSqlCipherStatement::step()
{
    if (!d->stmt) {
        d->error = QSqlError(tr("Unable to fetch row"), tr("no statement"), QSqlError::StatementError);
        return Error;
    }
    d->stepped = true;
    const int rc = sqlite3_step(d->stmt);
    if (rc == SQLITE_ROW)
        return Row;
    if (rc == SQLITE_DONE)
        return Done;
    // The error of the step is the connection's until the next call; reset
    // keeps it for the statement.
    d->error = makeError(sqlite3_db_handle(d->stmt), tr("Unable to fetch row"), QSqlError::StatementError);
    return Error;
}

bool QSqlCipherStatement::exec()
{
    if (d->stepped)
        reset();
    Step s;
    do {
        s = step();
    } while (s == Row);
    reset();
    return s == Done;
}

void QSqlCipherStatement::reset()
{
    if (d->stmt)
        sqlite3_reset(d->stmt);
    d->stepped = false;
}

int QSqlCipherStatement::columnCount() const
{
    return d->stmt ? sqlite3_column_count(d->stmt) : 0;
}

QSqlCipherStatement::ColumnType QSqlCipherStatement::columnType(int column) const
{
    switch (d->stmt ? sqlite3_column_type(d->stmt, column) : SQLITE_NULL) {
    case SQLITE_INTEGER:
        return Integer;
    case SQLITE_FLOAT:
        return Float;
    case SQLITE_TEXT:
        return Text;
    case SQLITE_BLOB:
        return Blob;
    default:
        return Null;
    }
}

qint64 QSqlCipherStatement::columnInt64(int column) const
{
    return d->stmt ? sqlite3_column_int64(d->stmt, column) : 0;
}

double QSqlCipherStatement::columnDouble(int column) const
{
    return d->stmt ? sqlite3_column_double(d->stmt, column) : 0.0;
}

const char *QSqlCipherStatement::columnText(int column) const
{
    const unsigned char *text = d->stmt ? sqlite3_column_text(d->stmt, column) : nullptr;
    return text ? reinterpret_cast<const char *>(text) : kNoText;
}

int QSqlCipherStatement::columnBytes(int column) const
{
    return d->stmt ? sqlite3_column_bytes(d->stmt, column) : 0;
}

QString QSqlCipherStatement::columnString(int column) const
{
    const char *text = columnText(column);
    return QString::fromUtf8(text, columnBytes(column));
}

int QSqlCipherStatement::changes() const
{
    return d->stmt ? sqlite3_changes(sqlite3_db_handle(d->stmt)) : 0;
}

qint64 QSqlCipherStatement::lastInsertRowId() const
{
    return d->stmt ? sqlite3_last_insert_rowid(sqlite3_db_handle(d->stmt)) : 0;
}

QSqlError QSqlCipherStatement::lastError() const
{
    return d->error;
}
