#pragma once

#include <fastdb/dbdatabase.h>
#include <fastdb/dbquery.h>

#include <QByteArray>
#include <QHash>
#include <QReadWriteLock>
#include <QSqlQuery>
#include <QVector>

#include <cstddef>
#include <cstdint>

// How cursors reach a database: its lock (taken for reading by every
// cursor, insert and update; its owner takes it for writing to close), the
// open database, the calling thread's attach and the end of its
// transaction. The default access serves cursors made without one.
class FASTDB_EXPORT dbAccess
{
public:
    virtual ~dbAccess();
    virtual QReadWriteLock *lock() = 0;
    // Null once the database is closed.
    virtual dbDatabase *database() = 0;
    virtual bool attach() = 0;
    virtual void precommit() = 0;

    static dbAccess *defaultAccess();
    static void setDefaultAccess(dbAccess *access);
};

// The row id of a row of table T; 0 is the null reference.
template<class T>
class dbReference
{
public:
    dbReference() = default;
    explicit dbReference(std::int64_t oid)
        : m_oid(oid)
    {
    }
    std::int64_t getOid() const { return m_oid; }
    bool isNull() const { return m_oid == 0; }
    bool operator==(const dbReference &o) const { return m_oid == o.m_oid; }
    bool operator!=(const dbReference &o) const { return m_oid != o.m_oid; }

private:
    std::int64_t m_oid = 0;
};

// Some fields of a table's rows, for a cursor that reads only these of a
// row: its numbers are always read, the other texts are left unread. An
// update after such a read writes every text the caller set and no text it
// left alone.
class FASTDB_EXPORT dbFieldSet
{
public:
    dbFieldSet(const dbTableDescriptor &table, const QStringList &texts);

private:
    friend class dbAnyCursor;
    const dbTableDescriptor &m_table;
    QVector<int> m_fields;
    QByteArray m_load;
};

enum dbCursorType {
    dbCursorViewOnly,
    dbCursorForUpdate
};

// A selection over one table. It holds the access's lock for reading while
// it lives; with endTransaction set, a cursor that selected ends the
// calling thread's transaction when it goes. A selection is the list of
// row ids the query matched, in its order; the current row is read when the
// cursor moves onto it.
class FASTDB_EXPORT dbAnyCursor
{
public:
    dbAnyCursor(const dbTableDescriptor &table, dbCursorType type, bool endTransaction, dbAccess *access);
    virtual ~dbAnyCursor();
    dbAnyCursor(const dbAnyCursor &) = delete;
    dbAnyCursor &operator=(const dbAnyCursor &) = delete;

    // Whether the database is open (closed: every selection is empty).
    bool isOpen() const { return m_db != nullptr; }
    // The number of rows matched (0 when the database is closed, the thread
    // cannot attach or the query is faulty); the cursor stands on the first.
    int select(const dbQuery &query);
    int select();
    // Selects only the rows skip .. skip + limit - 1 of the query's order
    // and reads them at once; gives the number of rows the query matches in
    // all (with endTransaction, the count and the rows come from one state).
    // A limit of 0 only counts.
    int selectPage(const dbQuery &query, qint64 skip, qint64 limit);
    // Selects the rows with these ids, in this order, and reads them at
    // once; ids of rows that are gone are left out, an id may repeat.
    int selectOids(const QVector<std::int64_t> &oids);
    int getNumberOfRecords() const { return m_oids.size(); }
    bool isEmpty() const { return m_oids.isEmpty(); }
    bool hasCurrent() const { return m_pos >= 0 && m_pos < m_oids.size() && m_loaded; }
    bool next();
    bool prev();
    bool first();
    // Steps over n rows (forward); false past the end.
    bool skip(int n);
    std::int64_t currentOid() const { return hasCurrent() ? m_oids.at(m_pos) : 0; }
    // Selects the one row with this id (a row the cursor read at once is
    // taken as it was read).
    bool atOid(std::int64_t oid);
    // The same, reading only the set's fields of the row.
    bool atOid(std::int64_t oid, const dbFieldSet &fields);

    // Writes the current row back; removes it; removes every selected row.
    bool update();
    bool remove();
    int removeAllSelected();

    // Inserts a described row (its auto-increment fields take the table's
    // next values) and gives its id, 0 when nothing was inserted.
    static std::int64_t insertRow(const dbTableDescriptor &table, void *row, dbAccess *access = nullptr);

protected:
    void *rowBuffer() { return m_row; }
    void setRowBuffer(void *row, std::size_t size)
    {
        m_row = row;
        m_rowSize = size;
    }
    const dbTableDescriptor &table() const { return m_table; }
    void noCurrentRecord() const;

private:
    bool load();
    bool loadFields(const dbFieldSet &fields);
    bool begin(bool write);
    void clearSelection();
    bool beginSelection();
    QSqlCipherStatement *run(const QByteArray &sql, const QVariantList &values);
    bool readOids(const QByteArray &sql, const QVariantList &values, QVector<std::int64_t> &oids);
    void readRows(const QVector<std::int64_t> &oids);
    void unpackRow(const char *packed);
    bool sameAsRead(const dbFieldDescriptor &f) const;
    void keepAsRead(const dbFieldDescriptor &f, int index);

    const dbTableDescriptor &m_table;
    dbCursorType m_type;
    bool m_endTransaction;
    dbAccess *m_access;
    dbDatabase *m_db = nullptr;
    bool m_selected = false;
    QVector<std::int64_t> m_oids;
    int m_pos = -1;
    bool m_loaded = false;
    void *m_row = nullptr;
    std::size_t m_rowSize = 0;
    // Texts of the current row, and the row as read:
    // an update writes only the fields that differ from it.
    QVector<QByteArray> m_texts;
    QByteArray m_read;
    // Rows read at once (selectPage, selectOids), packed one after the
    // other, and where each starts by row id: moving onto one reads no
    // more. A row read alone is packed on its own.
    QHash<std::int64_t, int> m_readAt;
    QByteArray m_readRows;
    QByteArray m_packed;
};

// A cursor over the rows of type T (T::dbDescriptor() describes it).
template<class T>
class dbCursor : public dbAnyCursor
{
public:
    explicit dbCursor(dbCursorType type = dbCursorViewOnly, bool endTransaction = false, dbAccess *access = nullptr)
        : dbAnyCursor(T::dbDescriptor(), type, endTransaction, access)
    {
        setRowBuffer(&m_record, sizeof(T));
    }

    // The current row; raises dbNoCurrentRecord and gives an empty row
    // when the cursor stands on none.
    T *get()
    {
        if (!hasCurrent())
            noCurrentRecord();
        return &m_record;
    }
    T *operator->() { return get(); }
    dbReference<T> currentId() const { return dbReference<T>(currentOid()); }
    T *at(const dbReference<T> &ref) { return atOid(ref.getOid()) ? &m_record : nullptr; }

private:
    T m_record{};
};

template<class T>
dbReference<T> insert(T &record, dbAccess *access = nullptr)
{
    return dbReference<T>(dbAnyCursor::insertRow(T::dbDescriptor(), &record, access));
}

// Registers a row type with every database opened afterwards.
template<class T>
struct dbTableRegistration
{
    dbTableRegistration() { dbDatabase::declareTable(T::dbDescriptor()); }
};
