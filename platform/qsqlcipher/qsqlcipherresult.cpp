#include "qsqlcipherdriver_p.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QTime>

#include <limits>

namespace qsqlcipher {
namespace Internal {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("QSqlCipherResult", text);
}

bool onlyBlank(const char *text)
{
    for (; *text; ++text) {
        if (!QChar::isSpace(uchar(*text)))
            return false;
    }
    return true;
}

QVariant::Type typeOfDeclaration(const char *declared)
{
    const QByteArray t = QByteArray(declared).toUpper();
    if (t.contains("INT"))
        return QVariant::LongLong;
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT"))
        return QVariant::String;
    if (t.contains("BLOB"))
        return QVariant::ByteArray;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB"))
        return QVariant::Double;
    if (t.contains("BOOL"))
        return QVariant::Bool;
    return QVariant::String;
}

} // namespace

CipherResult::CipherResult(const QSqlCipherDriver *driver)
    : QSqlResult(driver)
{
    DriverData *data = driver->d.get();
    QMutexLocker locker(&data->resultsMutex);
    data->results.append(this);
}

CipherResult::~CipherResult()
{
    finalize();
    if (DriverData *data = driverData()) {
        QMutexLocker locker(&data->resultsMutex);
        data->results.removeOne(this);
    }
}

DriverData *CipherResult::driverData() const
{
    // QSqlResult tracks its driver with a guarded pointer.
    const QSqlDriver *drv = driver();
    return drv ? static_cast<const QSqlCipherDriver *>(drv)->d.get() : nullptr;
}

sqlite3 *CipherResult::connection() const
{
    DriverData *data = driverData();
    return data ? data->db : nullptr;
}

void CipherResult::finalize()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_emptyStatement = false;
    clearRows();
}

void CipherResult::clearRows()
{
    m_rows.clear();
    m_firstRow = 0;
    m_rowsRead = 0;
    m_atEnd = true;
    m_stepFailed = false;
    m_changes = -1;
    m_lastInsertId = QVariant();
}

bool CipherResult::fail(const QString &driverText, QSqlError::ErrorType type)
{
    setLastError(makeError(connection(), driverText, type));
    return false;
}

bool CipherResult::fail(const QString &driverText, const QString &databaseText, QSqlError::ErrorType type)
{
    setLastError(QSqlError(driverText, databaseText, type));
    return false;
}

bool CipherResult::reset(const QString &query)
{
    return prepare(query) && exec();
}

bool CipherResult::prepare(const QString &query)
{
    finalize();
    m_columns = 0;
    m_recordValid = false;
    setSelect(false);
    setActive(false);
    setAt(QSql::BeforeFirstRow);

    sqlite3 *db = connection();
    if (!db)
        return fail(tr("Unable to execute statement"), tr("Database is not open"),
                    QSqlError::ConnectionError);

    const QByteArray sql = query.toUtf8();
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), sql.size() + 1, &m_stmt, &tail) != SQLITE_OK) {
        fail(tr("Unable to execute statement"), QSqlError::StatementError);
        finalize();
        return false;
    }
    // Only one statement per query: whatever follows it may be blanks,
    // comments or semicolons, nothing that runs.
    while (tail && *tail && !onlyBlank(tail)) {
        sqlite3_stmt *extra = nullptr;
        const char *next = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, -1, &extra, &next);
        if (extra) {
            sqlite3_finalize(extra);
            finalize();
            return fail(tr("Unable to execute multiple statements at a time"), QString(),
                        QSqlError::StatementError);
        }
        if (rc != SQLITE_OK) {
            fail(tr("Unable to execute statement"), QSqlError::StatementError);
            finalize();
            return false;
        }
        if (next == tail)
            break;
        tail = next;
    }
    m_emptyStatement = (m_stmt == nullptr);
    m_columns = m_stmt ? sqlite3_column_count(m_stmt) : 0;
    setSelect(m_columns > 0);
    return true;
}

bool CipherResult::bindOne(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.userType()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // A null pointer would bind NULL; an empty blob stays a blob.
            rc = bytes.isEmpty() ? sqlite3_bind_zeroblob(m_stmt, index, 0)
                                 : sqlite3_bind_blob(m_stmt, index, bytes.constData(), bytes.size(),
                                                   SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong v = value.toULongLong();
            if (v <= qulonglong(std::numeric_limits<qint64>::max())) {
                rc = sqlite3_bind_int64(m_stmt, index, qint64(v));
            } else {
                // Too large for SQLite's integers; text keeps every digit.
                const QByteArray text = QByteArray::number(v);
                rc = sqlite3_bind_text(m_stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT);
            }
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        default: {
            QString text;
            if (value.userType() == QMetaType::QDateTime)
                text = value.toDateTime().toString(Qt::ISODateWithMs);
            else if (value.userType() == QMetaType::QTime)
                text = value.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
            else if (value.userType() == QMetaType::QDate)
                text = value.toDate().toString(Qt::ISODate);
            else
                text = value.toString();
            const QByteArray utf8 = text.toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        return fail(tr("Unable to bind parameters"), QSqlError::StatementError);
    return true;
}

bool CipherResult::bindRow(const QVector<QVariant> &values)
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    if (sqlite3_bind_parameter_count(m_stmt) != values.size())
        return fail(tr("Parameter count mismatch"), QString(), QSqlError::StatementError);
    for (int i = 0; i < values.size(); ++i) {
        if (!bindOne(i + 1, values.at(i)))
            return false;
    }
    return true;
}

bool CipherResult::exec()
{
    setLastError(QSqlError());
    clearRows();
    m_recordValid = false;
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    if (m_emptyStatement) {
        setActive(true);
        return true;
    }
    if (!m_stmt || !connection())
        return fail(tr("Unable to execute statement"), tr("No statement prepared"),
                    QSqlError::StatementError);
    if (!bindRow(boundValues()))
        return false;
    return stepFirst();
}

// Runs the bound statement up to its first row (or to its end).
bool CipherResult::stepFirst()
{
    sqlite3 *db = connection();
    m_forwardOnly = isForwardOnly();
    const int changesBefore = sqlite3_total_changes(db);
    m_atEnd = false;
    if (!readRow()) {
        if (m_stepFailed)
            return false;
        // Done without rows: a statement that changed data, or an empty
        // result. Only rows this statement changed count.
        if (sqlite3_total_changes(db) != changesBefore) {
            m_changes = sqlite3_changes(db);
            m_lastInsertId = sqlite3_last_insert_rowid(db);
        } else {
            m_changes = 0;
        }
    }
    setActive(true);
    return true;
}

bool CipherResult::readRow()
{
    if (m_atEnd || !m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        if (m_forwardOnly) {
            // One row buffer, refilled in place.
            m_rows.resize(1);
            readValues(m_rows[0]);
            m_firstRow = m_rowsRead;
        } else {
            m_rows.append(QVector<QVariant>());
            readValues(m_rows.last());
        }
        ++m_rowsRead;
        return true;
    }
    m_atEnd = true;
    if (rc != SQLITE_DONE) {
        m_stepFailed = true;
        fail(tr("Unable to fetch row"), QSqlError::StatementError);
        sqlite3_reset(m_stmt);
        return false;
    }
    // Ends the statement at once, so it holds no lock while the caller keeps
    // the query object.
    sqlite3_reset(m_stmt);
    return false;
}

void CipherResult::readValues(QVector<QVariant> &row) const
{
    row.resize(m_columns);
    for (int i = 0; i < m_columns; ++i) {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            row[i] = qlonglong(sqlite3_column_int64(m_stmt, i));
            break;
        case SQLITE_FLOAT:
            switch (numericalPrecisionPolicy()) {
            case QSql::LowPrecisionInt32:
                row[i] = int(sqlite3_column_int64(m_stmt, i));
                break;
            case QSql::LowPrecisionInt64:
                row[i] = qlonglong(sqlite3_column_int64(m_stmt, i));
                break;
            default:
                row[i] = sqlite3_column_double(m_stmt, i);
                break;
            }
            break;
        case SQLITE_BLOB: {
            const char *bytes = static_cast<const char *>(sqlite3_column_blob(m_stmt, i));
            const int size = sqlite3_column_bytes(m_stmt, i);
            // An empty blob is a value, not NULL.
            row[i] = size > 0 ? QByteArray(bytes, size) : QByteArray("");
            break;
        }
        case SQLITE_NULL:
            row[i] = QVariant(QVariant::String);
            break;
        default: {
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
            const int size = sqlite3_column_bytes(m_stmt, i);
            row[i] = text ? QString::fromUtf8(text, size) : QString(QLatin1String(""));
            break;
        }
        }
    }
}

bool CipherResult::execBatch(bool arrayBind)
{
    Q_UNUSED(arrayBind)
    setLastError(QSqlError());
    clearRows();
    m_recordValid = false;
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    sqlite3 *db = connection();
    if (!m_stmt || !db)
        return fail(tr("Unable to execute statement"), tr("No statement prepared"),
                    QSqlError::StatementError);

    // Every bound value is a list with one entry per execution.
    const QVector<QVariant> values = boundValues();
    QVector<QVariantList> columns;
    columns.reserve(values.size());
    int rows = -1;
    for (const QVariant &value : values) {
        if (!value.canConvert<QVariantList>())
            return fail(tr("Unable to execute batch"), tr("A batch value is not a list"),
                        QSqlError::StatementError);
        columns.append(value.toList());
        if (rows >= 0 && columns.last().size() != rows)
            return fail(tr("Unable to execute batch"), tr("Batch value lists differ in length"),
                        QSqlError::StatementError);
        rows = columns.last().size();
    }
    if (values.isEmpty() && sqlite3_bind_parameter_count(m_stmt) > 0)
        return fail(tr("Parameter count mismatch"), QString(), QSqlError::StatementError);

    const int changesBefore = sqlite3_total_changes(db);
    QVector<QVariant> row(values.size());
    for (int r = 0; r < qMax(rows, 0); ++r) {
        for (int c = 0; c < columns.size(); ++c)
            row[c] = columns.at(c).at(r);
        if (!bindRow(row))
            return false;
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            fail(tr("Unable to execute statement"), QSqlError::StatementError);
            sqlite3_reset(m_stmt);
            return false;
        }
    }
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_changes = sqlite3_total_changes(db) - changesBefore;
    if (m_changes > 0)
        m_lastInsertId = sqlite3_last_insert_rowid(db);
    setSelect(false);
    setActive(true);
    return true;
}

const QVector<QVariant> *CipherResult::currentRow() const
{
    const int row = at();
    if (row < 0)
        return nullptr;
    if (m_forwardOnly)
        return (row == m_firstRow && !m_rows.isEmpty()) ? &m_rows.first() : nullptr;
    return row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

QVariant CipherResult::data(int column)
{
    const QVector<QVariant> *row = currentRow();
    if (!row || column < 0 || column >= row->size())
        return QVariant();
    return row->at(column);
}

bool CipherResult::isNull(int column)
{
    const QVector<QVariant> *row = currentRow();
    if (!row || column < 0 || column >= row->size())
        return true;
    return row->at(column).isNull();
}

bool CipherResult::fetch(int row)
{
    if (!isActive() || !isSelect() || row < 0)
        return false;
    if (m_forwardOnly && m_rowsRead > 0 && row < m_firstRow)
        return false;
    while (m_rowsRead <= row) {
        if (!readRow())
            return false;
    }
    if (m_forwardOnly && row != m_firstRow)
        return false;
    setAt(row);
    return true;
}

bool CipherResult::fetchFirst()
{
    return fetch(0);
}

bool CipherResult::fetchNext()
{
    return fetch(at() < 0 ? 0 : at() + 1);
}

bool CipherResult::fetchPrevious()
{
    return at() > 0 && fetch(at() - 1);
}

bool CipherResult::fetchLast()
{
    if (!isActive() || !isSelect())
        return false;
    while (readRow()) {
    }
    if (m_stepFailed || m_rowsRead == 0)
        return false;
    setAt(m_rowsRead - 1);
    return true;
}

int CipherResult::size()
{
    return -1;
}

int CipherResult::numRowsAffected()
{
    return isSelect() ? -1 : m_changes;
}

QVariant CipherResult::lastInsertId() const
{
    return isActive() ? m_lastInsertId : QVariant();
}

QSqlRecord CipherResult::record() const
{
    if (!isActive() || !isSelect() || !m_stmt)
        return QSqlRecord();
    if (m_recordValid)
        return m_record;
    QSqlRecord rec;
    const QVector<QVariant> *first = m_rows.isEmpty() ? nullptr : &m_rows.first();
    for (int i = 0; i < m_columns; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(m_stmt, i));
        QString table;
        if (const char *t = sqlite3_column_table_name(m_stmt, i))
            table = QString::fromUtf8(t);
        QVariant::Type type = QVariant::String;
        if (const char *declared = sqlite3_column_decltype(m_stmt, i))
            type = typeOfDeclaration(declared);
        else if (first && !first->at(i).isNull())
            type = first->at(i).type();   // an expression: its value tells
        rec.append(QSqlField(name, type, table));
    }
    m_record = rec;
    m_recordValid = true;
    return m_record;
}

void CipherResult::detachFromResultSet()
{
    if (m_stmt)
        sqlite3_reset(m_stmt);
    m_atEnd = true;
}

} // namespace Internal
} // namespace qsqlcipher
