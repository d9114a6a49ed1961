#include "dbcursor.h"

#include <qsqlcipher/qsqlcipherstatement.h>

#include <QAtomicPointer>
#include <QDebug>
#include <QSqlRecord>
#include <QVarLengthArray>

#include <cstring>
#include <mutex>

namespace {

QAtomicPointer<dbAccess> g_defaultAccess;

const char kEmpty[] = "";
// The place of a text a partial read left unread (reads as empty).
const char kUnread[] = "";

// The fixed statements of a table, written once per table.
struct TableStatements
{
    QString table;
    int fields = 0;
    QByteArray load;
    // Rows by a JSON array of row ids, each with its id first.
    QByteArray readMany;
    QByteArray insert;
    QByteArray remove;
    QList<QByteArray> nextValues;
    // "UPDATE table SET " and each field's quoted name.
    QByteArray updateHead;
    QList<QByteArray> quotedFields;
};

const TableStatements &statementsOf(const dbTableDescriptor &table)
{
    static std::mutex lock;
    static QHash<const dbTableDescriptor *, TableStatements> written;
    std::lock_guard<std::mutex> locker(lock);
    auto it = written.find(&table);
    if (it != written.end() && it->table == table.name && it->fields == table.fields.size())
        return *it;
    TableStatements s;
    s.table = table.name;
    s.fields = table.fields.size();
    const QString name = dbDatabase::quoteName(table.name);
    QStringList columns;
    QStringList inserted;
    QStringList marks;
    for (const dbFieldDescriptor &f : table.fields) {
        columns.append(dbDatabase::quoteName(f.name));
        s.quotedFields.append(columns.last().toUtf8());
        if (f.offset < 0)
            continue;
        inserted.append(dbDatabase::quoteName(f.name));
        marks.append(QStringLiteral("?"));
        if (f.indexType & dbAutoIncrement)
            s.nextValues.append(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                                    .arg(dbDatabase::quoteName(f.name), name)
                                    .toUtf8());
    }
    s.load = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns.join(QStringLiteral(", ")), name).toUtf8();
    s.readMany = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (SELECT value FROM json_each(?))")
                     .arg(columns.join(QStringLiteral(", ")), name)
                     .toUtf8();
    s.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(name, inserted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                   .toUtf8();
    s.remove = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(name).toUtf8();
    s.updateHead = QStringLiteral("UPDATE %1 SET ").arg(name).toUtf8();
    return *written.insert(&table, s);
}

// Binds a row member to a statement's parameter.
// Texts are copied unless the caller keeps them until the statement has run
// (copyText false) and clears the bindings after.
bool bindMember(QSqlCipherStatement &statement, int index, const dbFieldDescriptor &f, const void *row,
                bool copyText = true)
{
    const char *p = static_cast<const char *>(row) + f.offset;
    switch (f.type) {
    case tpBool:
        return statement.bindInt64(index, *reinterpret_cast<const bool *>(p) ? 1 : 0);
    case tpInt1:
        return statement.bindInt64(index, *reinterpret_cast<const std::int8_t *>(p));
    case tpInt2:
        return statement.bindInt64(index, *reinterpret_cast<const std::int16_t *>(p));
    case tpInt4:
        return statement.bindInt64(index, *reinterpret_cast<const std::int32_t *>(p));
    case tpInt8:
    case tpReference:
        return statement.bindInt64(index, *reinterpret_cast<const std::int64_t *>(p));
    case tpReal4:
        return statement.bindDouble(index, static_cast<double>(*reinterpret_cast<const float *>(p)));
    case tpReal8:
        return statement.bindDouble(index, *reinterpret_cast<const double *>(p));
    case tpString:
        if (!copyText)
            return statement.bindStaticText(index, *reinterpret_cast<const char *const *>(p));
        return statement.bindText(index, *reinterpret_cast<const char *const *>(p));
    default:
        return statement.bindNull(index);
    }
}

// Sets a number member (integer fields take whole, real fields real).
void setNumber(const dbFieldDescriptor &f, void *row, qint64 whole, double real)
{
    char *p = static_cast<char *>(row) + f.offset;
    switch (f.type) {
    case tpBool:
        *reinterpret_cast<bool *>(p) = whole != 0;
        break;
    case tpInt1:
        *reinterpret_cast<std::int8_t *>(p) = static_cast<std::int8_t>(whole);
        break;
    case tpInt2:
        *reinterpret_cast<std::int16_t *>(p) = static_cast<std::int16_t>(whole);
        break;
    case tpInt4:
        *reinterpret_cast<std::int32_t *>(p) = static_cast<std::int32_t>(whole);
        break;
    case tpInt8:
    case tpReference:
        *reinterpret_cast<std::int64_t *>(p) = whole;
        break;
    case tpReal4:
        *reinterpret_cast<float *>(p) = static_cast<float>(real);
        break;
    case tpReal8:
        *reinterpret_cast<double *>(p) = real;
        break;
    default:
        break;
    }
}

bool isReal(const dbFieldDescriptor &f)
{
    return f.type == tpReal4 || f.type == tpReal8;
}

// Sets a row member from a column of the statement's current row; texts
// are left to the caller.
void setMember(const dbFieldDescriptor &f, void *row, const QSqlCipherStatement &statement, int column)
{
    if (isReal(f))
        setNumber(f, row, 0, statement.columnDouble(column));
    else
        setNumber(f, row, statement.columnInt64(column), 0);
}

// Appends the described columns of the statement's current row (from
// column first on) to a buffer: 8 bytes a number, a text its size (4
// bytes) and its bytes.
void packRow(QByteArray &out, const dbTableDescriptor &table, const QSqlCipherStatement &statement, int first)
{
    for (int i = 0; i < table.fields.size(); ++i) {
        const dbFieldDescriptor &f = table.fields.at(i);
        if (f.offset < 0)
            continue;
        const int column = first + i;
        if (f.type == tpString) {
            const char *text = statement.columnText(column);
            const qint32 size = statement.columnBytes(column);
            out.append(reinterpret_cast<const char *>(&size), sizeof size);
            out.append(text, size);
        } else if (isReal(f)) {
            const double real = statement.columnDouble(column);
            out.append(reinterpret_cast<const char *>(&real), sizeof real);
        } else {
            const qint64 whole = statement.columnInt64(column);
            out.append(reinterpret_cast<const char *>(&whole), sizeof whole);
        }
    }
}

// Binds a query's values in order.
bool bindValues(QSqlCipherStatement &statement, const QVariantList &values)
{
    bool ok = true;
    for (int i = 0; ok && i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        switch (v.userType()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            ok = statement.bindInt64(i, v.toLongLong());
            break;
        case QMetaType::Double:
            ok = statement.bindDouble(i, v.toDouble());
            break;
        default:
            ok = v.isNull() ? statement.bindNull(i) : statement.bindText(i, v.toString());
            break;
        }
    }
    return ok;
}

void reportError(dbDatabase *db, int errorClass, const QSqlCipherStatement &statement, const QByteArray &sql)
{
    db->handleError(errorClass, statement.lastError().text() + QStringLiteral(": ") + QString::fromUtf8(sql));
}

// Runs a write to its end; errors go to the error handler.
bool execute(dbDatabase *db, int errorClass, QSqlCipherStatement &statement, const QByteArray &sql)
{
    if (statement.exec())
        return true;
    reportError(db, errorClass, statement, sql);
    return false;
}

} // namespace

dbAccess::~dbAccess() = default;

dbAccess *dbAccess::defaultAccess()
{
    return g_defaultAccess.loadAcquire();
}

void dbAccess::setDefaultAccess(dbAccess *access)
{
    g_defaultAccess.storeRelease(access);
}

dbAnyCursor::dbAnyCursor(const dbTableDescriptor &table, dbCursorType type, bool endTransaction, dbAccess *access)
    : m_table(table)
    , m_type(type)
    , m_endTransaction(endTransaction)
    , m_access(access ? access : dbAccess::defaultAccess())
{
    if (m_access) {
        m_access->lock()->lockForRead();
        m_db = m_access->database();
    }
}

dbAnyCursor::~dbAnyCursor()
{
    if (!m_access)
        return;
    if (m_endTransaction && m_selected)
        m_access->precommit();
    m_access->lock()->unlock();
}

bool dbAnyCursor::begin(bool write)
{
    if (!m_db || !m_access->attach())
        return false;
    QReadLocker again(m_access->lock());
    if (!m_access->database())
        return false;
    return !write || m_db->beginTransaction();
}

void dbAnyCursor::noCurrentRecord() const
{
    if (m_db)
        m_db->handleError(dbNoCurrentRecord, QStringLiteral("no current record in %1").arg(m_table.name));
}

int dbAnyCursor::select()
{
    return select(dbQuery());
}

void dbAnyCursor::clearSelection()
{
    m_oids.clear();
    m_pos = -1;
    m_loaded = false;
    m_readAt.clear();
    m_readRows.clear();
}

bool dbAnyCursor::beginSelection()
{
    clearSelection();
    if (!begin(m_type == dbCursorForUpdate))
        return false;
    // A view-only cursor that ends the transaction reads its rows in one.
    if (m_type == dbCursorViewOnly && m_endTransaction)
        m_db->beginRead();
    m_selected = true;
    return true;
}

QSqlCipherStatement *dbAnyCursor::run(const QByteArray &sql, const QVariantList &values)
{
    QSqlCipherStatement *q = m_db->statement(sql);
    if (!q)
        return nullptr;
    if (!bindValues(*q, values)) {
        reportError(m_db, dbQueryError, *q, sql);
        q->reset();
        return nullptr;
    }
    return q;
}

bool dbAnyCursor::readOids(const QByteArray &sql, const QVariantList &values, QVector<std::int64_t> &oids)
{
    QSqlCipherStatement *q = run(sql, values);
    if (!q)
        return false;
    QSqlCipherStatement::Step step;
    while ((step = q->step()) == QSqlCipherStatement::Row)
        oids.append(q->columnInt64(0));
    if (step == QSqlCipherStatement::Error)
        reportError(m_db, dbQueryError, *q, sql);
    q->reset();
    return step == QSqlCipherStatement::Done;
}

int dbAnyCursor::select(const dbQuery &query)
{
    if (!beginSelection())
        return 0;
    QString sql;
    QVariantList values;
    QString error;
    if (!query.toSql(m_table, sql, values, &error)) {
        m_db->handleError(dbQueryError, error);
        return 0;
    }
    if (!readOids((QStringLiteral("SELECT t.rowid ") + sql).toUtf8(), values, m_oids)) {
        m_oids.clear();
        return 0;
    }
    if (!m_oids.isEmpty()) {
        m_pos = 0;
        load();
    }
    return m_oids.size();
}

int dbAnyCursor::selectPage(const dbQuery &query, qint64 skip, qint64 limit)
{
    if (!beginSelection())
        return 0;
    QString fromWhere;
    QString orderBy;
    QVariantList values;
    QString error;
    if (!query.toSql(m_table, fromWhere, orderBy, values, &error)) {
        m_db->handleError(dbQueryError, error);
        return 0;
    }
    QString ids = QStringLiteral("SELECT t.rowid ") + fromWhere;
    if (!orderBy.isEmpty())
        ids += QLatin1Char(' ') + orderBy;
    QVector<std::int64_t> oids;
    int total = 0;
    if (fromWhere.contains(QLatin1String(" JOIN "))) {
        // Counting apart would run the join twice: one pass over the
        // ordered ids counts them and keeps the page's.
        QSqlCipherStatement *q = run(ids.toUtf8(), values);
        if (!q)
            return 0;
        const qint64 end = limit > 0 && skip >= 0 ? skip + limit : 0;
        QSqlCipherStatement::Step step;
        while ((step = q->step()) == QSqlCipherStatement::Row) {
            if (total >= skip && total < end)
                oids.append(q->columnInt64(0));
            ++total;
        }
        if (step == QSqlCipherStatement::Error) {
            reportError(m_db, dbQueryError, *q, ids.toUtf8());
            total = 0;
            oids.clear();
        }
        q->reset();
    } else {
        const QByteArray count = (QStringLiteral("SELECT COUNT(*) ") + fromWhere).toUtf8();
        QSqlCipherStatement *q = run(count, values);
        if (!q)
            return 0;
        const QSqlCipherStatement::Step step = q->step();
        if (step == QSqlCipherStatement::Error)
            reportError(m_db, dbQueryError, *q, count);
        total = step == QSqlCipherStatement::Row ? static_cast<int>(q->columnInt64(0)) : 0;
        q->reset();
        if (limit <= 0 || skip < 0 || skip >= total)
            return total;
        // The page's ids come from the index alone; only its rows are read.
        values << limit << skip;
        if (!readOids((ids + QStringLiteral(" LIMIT ? OFFSET ?")).toUtf8(), values, oids))
            oids.clear();
    }
    if (!oids.isEmpty())
        readRows(oids);
    return total;
}

int dbAnyCursor::selectOids(const QVector<std::int64_t> &oids)
{
    clearSelection();
    if (oids.isEmpty() || !begin(false))
        return 0;
    readRows(oids);
    return m_oids.size();
}

void dbAnyCursor::readRows(const QVector<std::int64_t> &oids)
{
    QByteArray list("[");
    for (std::int64_t oid : oids) {
        if (list.size() > 1)
            list += ',';
        list += QByteArray::number(static_cast<qlonglong>(oid));
    }
    list += ']';
    const QByteArray &sql = statementsOf(m_table).readMany;
    QSqlCipherStatement *q = m_db->statement(sql);
    if (!q || !q->bindText(0, list.constData(), list.size()))
        return;
    QSqlCipherStatement::Step step;
    m_readAt.reserve(oids.size());
    while ((step = q->step()) == QSqlCipherStatement::Row) {
        m_readAt.insert(q->columnInt64(0), m_readRows.size());
        packRow(m_readRows, m_table, *q, 1);
        // Room for the rest, as long as the first (up to 64 MiB at once).
        if (m_readAt.size() == 1)
            m_readRows.reserve(static_cast<int>(qMin<qint64>(qint64(m_readRows.size()) * oids.size(), 1 << 26)));
    }
    if (step == QSqlCipherStatement::Error)
        reportError(m_db, dbQueryError, *q, sql);
    q->reset();
    // The selection keeps the given order; rows removed meanwhile are gone.
    for (std::int64_t oid : oids) {
        if (m_readAt.contains(oid))
            m_oids.append(oid);
    }
    if (!m_oids.isEmpty()) {
        m_pos = 0;
        load();
    }
}

void dbAnyCursor::unpackRow(const char *p)
{
    m_texts.resize(m_table.fields.size());
    for (int i = 0; i < m_table.fields.size(); ++i) {
        const dbFieldDescriptor &f = m_table.fields.at(i);
        if (f.offset < 0)
            continue;
        if (f.type == tpString) {
            qint32 size;
            std::memcpy(&size, p, sizeof size);
            p += sizeof size;
            // Each text goes into the field's own buffer, which keeps its
            // capacity from row to row.
            const char *kept = kEmpty;
            if (size > 0) {
                QByteArray &store = m_texts[i];
                store.resize(size);
                std::memcpy(store.data(), p, static_cast<size_t>(size));
                kept = store.constData();
                p += size;
            }
            std::memcpy(static_cast<char *>(m_row) + f.offset, &kept, sizeof kept);
        } else if (isReal(f)) {
            double real;
            std::memcpy(&real, p, sizeof real);
            p += sizeof real;
            setNumber(f, m_row, 0, real);
        } else {
            qint64 whole;
            std::memcpy(&whole, p, sizeof whole);
            p += sizeof whole;
            setNumber(f, m_row, whole, 0);
        }
    }
}

bool dbAnyCursor::load()
{
    m_loaded = false;
    if (m_pos < 0 || m_pos >= m_oids.size() || !m_db)
        return false;
    const std::int64_t oid = m_oids.at(m_pos);
    auto read = m_readAt.constFind(oid);
    if (read != m_readAt.cend()) {
        if (m_row)
            unpackRow(m_readRows.constData() + *read);
    } else {
        const QByteArray &sql = statementsOf(m_table).load;
        QSqlCipherStatement *q = m_db->statement(sql);
        if (!q || !q->bindInt64(0, oid))
            return false;
        const QSqlCipherStatement::Step step = q->step();
        if (step != QSqlCipherStatement::Row) {
            // Removed by another thread since the selection.
            if (step == QSqlCipherStatement::Error)
                reportError(m_db, dbQueryError, *q, sql);
            q->reset();
            return false;
        }
        if (m_row) {
            m_packed.clear();
            packRow(m_packed, m_table, *q, 0);
            unpackRow(m_packed.constData());
        }
        q->reset();
    }
    if (m_row)
        m_read = QByteArray(static_cast<const char *>(m_row), static_cast<int>(m_rowSize));
    else
        m_read.clear();
    m_loaded = true;
    return true;
}

bool dbAnyCursor::next()
{
    while (m_pos + 1 < m_oids.size()) {
        ++m_pos;
        if (load())
            return true;
    }
    return false;
}

bool dbAnyCursor::prev()
{
    while (m_pos > 0) {
        --m_pos;
        if (load())
            return true;
    }
    return false;
}

bool dbAnyCursor::first()
{
    m_pos = m_oids.isEmpty() ? -1 : 0;
    return m_pos == 0 && (load() || next());
}

bool dbAnyCursor::skip(int n)
{
    if (n <= 0)
        return hasCurrent();
    if (static_cast<qint64>(m_pos) + n >= m_oids.size()) {
        m_pos = m_oids.size();
        m_loaded = false;
        return false;
    }
    m_pos += n;
    return load() || next();
}

bool dbAnyCursor::atOid(std::int64_t oid)
{
    m_oids.clear();
    m_pos = -1;
    m_loaded = false;
    if (oid == 0 || !begin(false))
        return false;
    m_oids.append(oid);
    m_pos = 0;
    if (load())
        return true;
    m_oids.clear();
    m_pos = -1;
    return false;
}

dbFieldSet::dbFieldSet(const dbTableDescriptor &table, const QStringList &texts)
    : m_table(table)
{
    QStringList columns;
    for (int i = 0; i < table.fields.size(); ++i) {
        const dbFieldDescriptor &f = table.fields.at(i);
        if (f.offset < 0 || (f.type == tpString && !texts.contains(f.name)))
            continue;
        m_fields.append(i);
        columns.append(dbDatabase::quoteName(f.name));
    }
    m_load = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                 .arg(columns.join(QStringLiteral(", ")), dbDatabase::quoteName(table.name))
                 .toUtf8();
}

bool dbAnyCursor::atOid(std::int64_t oid, const dbFieldSet &fields)
{
    m_oids.clear();
    m_pos = -1;
    m_loaded = false;
    if (oid == 0 || &fields.m_table != &m_table || !begin(false))
        return false;
    m_oids.append(oid);
    m_pos = 0;
    if (loadFields(fields))
        return true;
    m_oids.clear();
    m_pos = -1;
    return false;
}

bool dbAnyCursor::loadFields(const dbFieldSet &fields)
{
    QSqlCipherStatement *q = m_db->statement(fields.m_load);
    if (!q || !q->bindInt64(0, m_oids.at(m_pos)))
        return false;
    const QSqlCipherStatement::Step step = q->step();
    if (step != QSqlCipherStatement::Row) {
        if (step == QSqlCipherStatement::Error)
            reportError(m_db, dbQueryError, *q, fields.m_load);
        q->reset();
        return false;
    }
    if (m_row) {
        m_texts.resize(m_table.fields.size());
        const char *unread = kUnread;
        for (const dbFieldDescriptor &f : m_table.fields) {
            if (f.offset >= 0 && f.type == tpString)
                std::memcpy(static_cast<char *>(m_row) + f.offset, &unread, sizeof unread);
        }
        for (int column = 0; column < fields.m_fields.size(); ++column) {
            const int i = fields.m_fields.at(column);
            const dbFieldDescriptor &f = m_table.fields.at(i);
            if (f.type == tpString) {
                const char *text = q->columnText(column);
                const int size = q->columnBytes(column);
                const char *kept = kEmpty;
                if (size > 0) {
                    QByteArray &store = m_texts[i];
                    store.resize(size);
                    std::memcpy(store.data(), text, static_cast<size_t>(size));
                    kept = store.constData();
                }
                std::memcpy(static_cast<char *>(m_row) + f.offset, &kept, sizeof kept);
            } else {
                setMember(f, m_row, *q, column);
            }
        }
        m_read = QByteArray(static_cast<const char *>(m_row), static_cast<int>(m_rowSize));
    } else {
        m_read.clear();
    }
    q->reset();
    m_loaded = true;
    return true;
}

namespace {

std::size_t memberSize(int type)
{
    switch (type) {
    case tpBool:
    case tpInt1:
        return 1;
    case tpInt2:
        return 2;
    case tpInt4:
    case tpReal4:
        return 4;
    case tpInt8:
    case tpReference:
    case tpReal8:
        return 8;
    case tpString:
        return sizeof(const char *);
    default:
        return 0;
    }
}

} // namespace

bool dbAnyCursor::sameAsRead(const dbFieldDescriptor &f) const
{
    if (m_read.size() != static_cast<int>(m_rowSize) || !m_row)
        return false;
    const char *now = static_cast<const char *>(m_row) + f.offset;
    const char *then = m_read.constData() + f.offset;
    if (f.type != tpString)
        return std::memcmp(now, then, memberSize(f.type)) == 0;
    const char *a = *reinterpret_cast<const char *const *>(now);
    const char *b = *reinterpret_cast<const char *const *>(then);
    if (a == b)
        return true;
    // A text left unread is written whenever the caller set it.
    if (b == kUnread)
        return false;
    return std::strcmp(a ? a : kEmpty, b ? b : kEmpty) == 0;
}

void dbAnyCursor::keepAsRead(const dbFieldDescriptor &f, int index)
{
    if (m_read.size() != static_cast<int>(m_rowSize) || !m_row)
        return;
    char *then = m_read.data() + f.offset;
    const char *now = static_cast<const char *>(m_row) + f.offset;
    if (f.type != tpString) {
        std::memcpy(then, now, memberSize(f.type));
        return;
    }
    // The text written is kept here: the caller's may not outlive the row.
    const char *text = *reinterpret_cast<const char *const *>(now);
    m_texts[index] = QByteArray(text ? text : kEmpty);
    const char *kept = m_texts[index].constData();
    std::memcpy(then, &kept, sizeof kept);
}

bool dbAnyCursor::update()
{
    if (!hasCurrent()) {
        noCurrentRecord();
        return false;
    }
    if (!begin(true))
        return false;
    // Only the fields that differ from the row as read are written.
    const TableStatements &statements = statementsOf(m_table);
    QVarLengthArray<int, 128> changed;
    QByteArray sql = statements.updateHead;
    for (int i = 0; i < m_table.fields.size(); ++i) {
        const dbFieldDescriptor &f = m_table.fields.at(i);
        if (f.offset < 0 || sameAsRead(f))
            continue;
        if (!changed.isEmpty())
            sql += ", ";
        sql += statements.quotedFields.at(i);
        sql += " = ?";
        changed.append(i);
    }
    if (changed.isEmpty())
        return true;
    sql += " WHERE rowid = ?";
    // A row read at once is read again when the cursor comes back to it.
    m_readAt.remove(m_oids.at(m_pos));
    QSqlCipherStatement *q = m_db->statement(sql);
    bool ok = q != nullptr;
    for (int k = 0; ok && k < changed.size(); ++k)
        ok = bindMember(*q, k, m_table.fields.at(changed[k]), m_row);
    ok = ok && q->bindInt64(changed.size(), m_oids.at(m_pos));
    for (int i : changed)
        keepAsRead(m_table.fields.at(i), i);
    if (!ok)
        return false;
    return execute(m_db, dbQueryError, *q, sql);
}

bool dbAnyCursor::remove()
{
    if (!hasCurrent()) {
        noCurrentRecord();
        return false;
    }
    if (!begin(true))
        return false;
    const QByteArray &sql = statementsOf(m_table).remove;
    QSqlCipherStatement *q = m_db->statement(sql);
    const bool ok = q && q->bindInt64(0, m_oids.at(m_pos)) && execute(m_db, dbQueryError, *q, sql);
    m_oids.remove(m_pos);
    m_loaded = false;
    if (m_pos < m_oids.size())
        load();
    return ok;
}

int dbAnyCursor::removeAllSelected()
{
    if (m_oids.isEmpty() || !begin(true))
        return 0;
    int removed = 0;
    const QByteArray &sql = statementsOf(m_table).remove;
    QSqlCipherStatement *q = m_db->statement(sql);
    for (std::int64_t oid : qAsConst(m_oids)) {
        if (q && q->bindInt64(0, oid) && execute(m_db, dbQueryError, *q, sql))
            removed += q->changes();
    }
    m_oids.clear();
    m_pos = -1;
    m_loaded = false;
    return removed;
}

std::int64_t dbAnyCursor::insertRow(const dbTableDescriptor &table, void *row, dbAccess *access)
{
    if (!access)
        access = dbAccess::defaultAccess();
    if (!access)
        return 0;
    QReadLocker locker(access->lock());
    dbDatabase *db = access->database();
    if (!db || !access->attach() || !db->beginTransaction())
        return 0;
    const TableStatements &statements = statementsOf(table);
    // Auto-increment fields: the table's next counter value.
    int counter = 0;
    for (const dbFieldDescriptor &f : table.fields) {
        if (!(f.indexType & dbAutoIncrement) || f.offset < 0)
            continue;
        const QByteArray &sql = statements.nextValues.at(counter++);
        QSqlCipherStatement *next = db->statement(sql);
        if (!next)
            return 0;
        if (next->step() != QSqlCipherStatement::Row) {
            reportError(db, dbQueryError, *next, sql);
            next->reset();
            return 0;
        }
        setMember(f, row, *next, 0);
        next->reset();
    }
    QSqlCipherStatement *q = db->statement(statements.insert);
    if (!q)
        return 0;
    // The row's texts are bound in place: they outlive the statement's run,
    // after which the bindings are cleared.
    int index = 0;
    bool ok = true;
    for (const dbFieldDescriptor &f : table.fields) {
        if (f.offset >= 0 && !(ok = bindMember(*q, index++, f, row, false)))
            break;
    }
    ok = ok && execute(db, dbQueryError, *q, statements.insert);
    const std::int64_t id = ok ? q->lastInsertRowId() : 0;
    q->clearBindings();
    return id;
}
