#include "dbcursor.h"

#include <QAtomicPointer>
#include <QDebug>
#include <QSqlRecord>

#include <cstring>
#include <mutex>

namespace {

QAtomicPointer<dbAccess> g_defaultAccess;

const char kEmpty[] = "";

// The fixed statements of a table, written once per table.
struct TableStatements
{
    QString table;
    int fields = 0;
    QString load;
    // Rows by a JSON array of row ids, each with its id first.
    QString readMany;
    QString insert;
    QString remove;
    QStringList nextValues;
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
        if (f.offset < 0)
            continue;
        inserted.append(dbDatabase::quoteName(f.name));
        marks.append(QStringLiteral("?"));
        if (f.indexType & dbAutoIncrement)
            s.nextValues.append(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                                    .arg(dbDatabase::quoteName(f.name), name));
    }
    s.load = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns.join(QStringLiteral(", ")), name);
    s.readMany = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (SELECT value FROM json_each(?))")
                     .arg(columns.join(QStringLiteral(", ")), name);
    s.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(name, inserted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    s.remove = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(name);
    return *written.insert(&table, s);
}

// The value of a row member as bound to a statement.
QVariant memberValue(const dbFieldDescriptor &f, const void *row)
{
    const char *p = static_cast<const char *>(row) + f.offset;
    switch (f.type) {
    case tpBool:
        return *reinterpret_cast<const bool *>(p) ? 1 : 0;
    case tpInt1:
        return static_cast<int>(*reinterpret_cast<const std::int8_t *>(p));
    case tpInt2:
        return static_cast<int>(*reinterpret_cast<const std::int16_t *>(p));
    case tpInt4:
        return *reinterpret_cast<const std::int32_t *>(p);
    case tpInt8:
    case tpReference:
        return static_cast<qlonglong>(*reinterpret_cast<const std::int64_t *>(p));
    case tpReal4:
        return static_cast<double>(*reinterpret_cast<const float *>(p));
    case tpReal8:
        return *reinterpret_cast<const double *>(p);
    case tpString: {
        const char *text = *reinterpret_cast<const char *const *>(p);
        return QString::fromUtf8(text ? text : "");
    }
    default:
        return QVariant();
    }
}

void setMember(const dbFieldDescriptor &f, void *row, const QVariant &v, QByteArray &textStore)
{
    char *p = static_cast<char *>(row) + f.offset;
    switch (f.type) {
    case tpBool:
        *reinterpret_cast<bool *>(p) = v.toLongLong() != 0;
        break;
    case tpInt1:
        *reinterpret_cast<std::int8_t *>(p) = static_cast<std::int8_t>(v.toLongLong());
        break;
    case tpInt2:
        *reinterpret_cast<std::int16_t *>(p) = static_cast<std::int16_t>(v.toLongLong());
        break;
    case tpInt4:
        *reinterpret_cast<std::int32_t *>(p) = static_cast<std::int32_t>(v.toLongLong());
        break;
    case tpInt8:
    case tpReference:
        *reinterpret_cast<std::int64_t *>(p) = v.toLongLong();
        break;
    case tpReal4:
        *reinterpret_cast<float *>(p) = static_cast<float>(v.toDouble());
        break;
    case tpReal8:
        *reinterpret_cast<double *>(p) = v.toDouble();
        break;
    case tpString:
        textStore = v.toString().toUtf8();
        *reinterpret_cast<const char **>(p) = textStore.isNull() ? kEmpty : textStore.constData();
        break;
    default:
        break;
    }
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
    m_readValues.clear();
}

int dbAnyCursor::select(const dbQuery &query)
{
    clearSelection();
    if (!begin(m_type == dbCursorForUpdate))
        return 0;
    // A view-only cursor that ends the transaction reads its rows in one.
    if (m_type == dbCursorViewOnly && m_endTransaction)
        m_db->beginRead();
    m_selected = true;
    QString sql;
    QVariantList values;
    QString error;
    if (!query.toSql(m_table, sql, values, &error)) {
        m_db->handleError(dbQueryError, error);
        return 0;
    }
    QSqlQuery q;
    if (!m_db->exec(q, QStringLiteral("SELECT t.rowid ") + sql, values))
        return 0;
    while (q.next())
        m_oids.append(q.value(0).toLongLong());
    q.finish();
    if (!m_oids.isEmpty()) {
        m_pos = 0;
        load();
    }
    return m_oids.size();
}

int dbAnyCursor::selectPage(const dbQuery &query, qint64 skip, qint64 limit)
{
    clearSelection();
    if (!begin(m_type == dbCursorForUpdate))
        return 0;
    if (m_type == dbCursorViewOnly && m_endTransaction)
        m_db->beginRead();
    m_selected = true;
    QString fromWhere;
    QString orderBy;
    QVariantList values;
    QString error;
    if (!query.toSql(m_table, fromWhere, orderBy, values, &error)) {
        m_db->handleError(dbQueryError, error);
        return 0;
    }
    QSqlQuery q;
    if (!m_db->exec(q, QStringLiteral("SELECT COUNT(*) ") + fromWhere, values))
        return 0;
    const int total = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    if (limit <= 0 || skip < 0 || skip >= total)
        return total;
    // The page's ids come from the index alone; only its rows are read.
    QString sql = QStringLiteral("SELECT t.rowid ") + fromWhere;
    if (!orderBy.isEmpty())
        sql += QLatin1Char(' ') + orderBy;
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    values << limit << skip;
    if (!m_db->exec(q, sql, values))
        return total;
    QVector<std::int64_t> oids;
    oids.reserve(static_cast<int>(qMin<qint64>(limit, total - skip)));
    while (q.next())
        oids.append(q.value(0).toLongLong());
    q.finish();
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

bool dbAnyCursor::readRows(const QVector<std::int64_t> &oids)
{
    QByteArray list("[");
    for (std::int64_t oid : oids) {
        if (list.size() > 1)
            list += ',';
        list += QByteArray::number(static_cast<qlonglong>(oid));
    }
    list += ']';
    QSqlQuery q;
    if (!m_db->exec(q, statementsOf(m_table).readMany, {QString::fromLatin1(list)}))
        return false;
    const int columns = m_table.fields.size();
    while (q.next()) {
        m_readAt.insert(q.value(0).toLongLong(), m_readValues.size());
        for (int i = 0; i < columns; ++i)
            m_readValues.append(q.value(i + 1));
    }
    q.finish();
    // The selection keeps the given order; rows removed meanwhile are gone.
    for (std::int64_t oid : oids) {
        if (m_readAt.contains(oid))
            m_oids.append(oid);
    }
    if (!m_oids.isEmpty()) {
        m_pos = 0;
        load();
    }
    return true;
}

bool dbAnyCursor::load()
{
    m_loaded = false;
    if (m_pos < 0 || m_pos >= m_oids.size() || !m_db)
        return false;
    const std::int64_t oid = m_oids.at(m_pos);
    m_texts.resize(m_table.fields.size());
    auto read = m_readAt.constFind(oid);
    if (read != m_readAt.cend()) {
        const QVariant *values = m_readValues.constData() + *read;
        for (int i = 0; i < m_table.fields.size(); ++i) {
            const dbFieldDescriptor &f = m_table.fields.at(i);
            if (f.offset >= 0 && m_row)
                setMember(f, m_row, values[i], m_texts[i]);
        }
    } else {
        QSqlQuery q;
        if (!m_db->exec(q, statementsOf(m_table).load, {static_cast<qlonglong>(oid)}))
            return false;
        if (!q.next()) {
            // Removed by another thread since the selection.
            q.finish();
            return false;
        }
        for (int i = 0; i < m_table.fields.size(); ++i) {
            const dbFieldDescriptor &f = m_table.fields.at(i);
            if (f.offset >= 0 && m_row)
                setMember(f, m_row, q.value(i), m_texts[i]);
        }
        q.finish();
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
    return a == b || std::strcmp(a ? a : kEmpty, b ? b : kEmpty) == 0;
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
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < m_table.fields.size(); ++i) {
        const dbFieldDescriptor &f = m_table.fields.at(i);
        if (f.offset < 0)
            continue;
        if (sameAsRead(f))
            continue;
        sets.append(dbDatabase::quoteName(f.name) + QStringLiteral(" = ?"));
        values.append(memberValue(f, m_row));
        keepAsRead(f, i);
    }
    if (sets.isEmpty())
        return true;
    values.append(static_cast<qlonglong>(m_oids.at(m_pos)));
    // A row read at once is read again when the cursor comes back to it.
    m_readAt.remove(m_oids.at(m_pos));
    QSqlQuery q;
    const bool ok = m_db->exec(q,
                               QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                   .arg(dbDatabase::quoteName(m_table.name), sets.join(QStringLiteral(", "))),
                               values);
    q.finish();
    return ok;
}

bool dbAnyCursor::remove()
{
    if (!hasCurrent()) {
        noCurrentRecord();
        return false;
    }
    if (!begin(true))
        return false;
    QSqlQuery q;
    const bool ok = m_db->exec(q, statementsOf(m_table).remove, {static_cast<qlonglong>(m_oids.at(m_pos))});
    q.finish();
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
    QSqlQuery q;
    const QString &sql = statementsOf(m_table).remove;
    for (std::int64_t oid : qAsConst(m_oids)) {
        if (m_db->exec(q, sql, {static_cast<qlonglong>(oid)}))
            removed += q.numRowsAffected();
    }
    q.finish();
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
    QSqlQuery q;
    const TableStatements &statements = statementsOf(table);
    // Auto-increment fields: the table's next counter value.
    int counter = 0;
    for (const dbFieldDescriptor &f : table.fields) {
        if (!(f.indexType & dbAutoIncrement) || f.offset < 0)
            continue;
        if (!db->exec(q, statements.nextValues.at(counter++)))
            return 0;
        q.next();
        QByteArray unused;
        setMember(f, row, q.value(0), unused);
        q.finish();
    }
    QVariantList values;
    values.reserve(table.fields.size());
    for (const dbFieldDescriptor &f : table.fields) {
        if (f.offset >= 0)
            values.append(memberValue(f, row));
    }
    if (!db->exec(q, statements.insert, values))
        return 0;
    const std::int64_t oid = q.lastInsertId().toLongLong();
    q.finish();
    return oid;
}
