#pragma once

#include <fastdb/fastdb_global.h>

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

class QSqlCipherStatement;

// A table database in one SQLite file opened through the "SQLITECIPHER"
// driver. Tables are declared once per process before a database opens;
// every thread that uses a database attaches itself and gets a connection of
// its own, which its detach closes. Readers never wait for the writer (WAL);
// writers wait for each other.

// Field type codes of table declarations.
enum dbFieldType {
    tpBool = 0,
    tpInt1 = 1,
    tpInt2 = 2,
    tpInt4 = 3,
    tpInt8 = 4,
    tpReal4 = 5,
    tpReal8 = 6,
    tpString = 7,
    tpReference = 8,
    tpStdString = 21
};

// Index kinds and flags of table fields (they combine).
enum dbIndexType {
    dbNoIndex = 0,
    dbHashed = 1,
    dbIndexed = 2,
    // The database gives the field the table's next counter value on insert.
    dbAutoIncrement = 16
};

// Error classes handed to the error handler.
enum dbErrorClass {
    dbNoError = 0,
    dbQueryError = 1,
    dbNoCurrentRecord = 3,
    dbDatabaseOpenError = 4,
    dbFileError = 5,
    dbDeadlock = 7
};

struct FASTDB_EXPORT dbFieldDescriptor
{
    QString name;
    int type = tpStdString;
    int indexType = dbNoIndex;
    // Place of the member in a described row type (-1: no row type).
    std::ptrdiff_t offset = -1;
    // Referenced table of a tpReference field.
    QString refTable;
};

struct FASTDB_EXPORT dbTableDescriptor
{
    QString name;
    QVector<dbFieldDescriptor> fields;
    // Indexes over several fields, in order (a field name ending in " desc"
    // sorts that field downward), beside the fields' own indexes: they let
    // a selection by the leading fields come out in the order of the next
    // one without reading the rows.
    QVector<QStringList> compositeIndexes;

    int fieldIndex(const QString &field) const;
};

template<class T>
class dbReference;

// Type code of a row member.
template<class M>
struct dbFieldTypeOf;
template<> struct dbFieldTypeOf<bool> { static constexpr int code = tpBool; };
template<> struct dbFieldTypeOf<std::int8_t> { static constexpr int code = tpInt1; };
template<> struct dbFieldTypeOf<std::int16_t> { static constexpr int code = tpInt2; };
template<> struct dbFieldTypeOf<std::int32_t> { static constexpr int code = tpInt4; };
template<> struct dbFieldTypeOf<std::int64_t> { static constexpr int code = tpInt8; };
template<> struct dbFieldTypeOf<long long> { static constexpr int code = tpInt8; };
template<> struct dbFieldTypeOf<float> { static constexpr int code = tpReal4; };
template<> struct dbFieldTypeOf<double> { static constexpr int code = tpReal8; };
template<> struct dbFieldTypeOf<const char *> { static constexpr int code = tpString; };
template<class T> struct dbFieldTypeOf<dbReference<T>> { static constexpr int code = tpReference; };

template<class M>
struct dbRefTableOf
{
    static QString name() { return QString(); }
};
template<class T>
struct dbRefTableOf<dbReference<T>>
{
    static QString name() { return T::dbDescriptor().name; }
};

// One member of a row type: DB_FIELD(Row, member, dbHashed | dbIndexed).
#define DB_FIELD(Row, member, index)                                                                   \
    dbFieldDescriptor                                                                                  \
    {                                                                                                  \
        QStringLiteral(#member), dbFieldTypeOf<decltype(Row::member)>::code, (index),                   \
            static_cast<std::ptrdiff_t>(offsetof(Row, member)), dbRefTableOf<decltype(Row::member)>::name() \
    }

// A two-argument user function of the query language, used as an infix
// operator ("field Name value").
using dbUserFunction = std::function<QVariant(const QVariantList &)>;

class FASTDB_EXPORT dbDatabase
{
public:
    using ErrorHandler = void (*)(int error, const char *msg, int msgarg, void *context);

    dbDatabase();
    ~dbDatabase();
    dbDatabase(const dbDatabase &) = delete;
    dbDatabase &operator=(const dbDatabase &) = delete;

    // Declares a table for every database of the process; a second
    // declaration of a name replaces the first.
    static void declareTable(const dbTableDescriptor &table);
    static QList<dbTableDescriptor> declaredTables();
    static bool findTable(const QString &name, dbTableDescriptor &out);
    QList<dbTableDescriptor> tables() const;

    // Registers a function on every connection opened afterwards.
    // sqlForm, when given, is the same test written in SQL over %1 (the left
    // operand) and %2 (the right one): a query whose left operand is a
    // field uses it instead of calling the function for every row.
    static void registerFunction(const QString &name, int argc, const dbUserFunction &function,
                                 const QString &sqlForm = QString());
    static bool isInfixFunction(const QString &name, QString *sqlForm = nullptr);

    void setErrorHandler(ErrorHandler handler, void *context = nullptr);
    // Opens (creating) the file and its declared tables and indexes.
    bool open(const QString &dbName, const QString &filePath);
    void close();
    bool isOpen() const;
    QString name() const;
    QString filePath() const;

    // The calling thread's connection.
    bool attach();
    bool isAttached() const;
    // Commits (when asked) and closes the calling thread's connection.
    enum DetachFlags { COMMIT = 1, DESTROY_CONTEXT = 2 };
    void detach(int flags = COMMIT | DESTROY_CONTEXT);
    // Starts a write transaction on the calling thread's connection when it
    // has none; commit and precommit end it.
    bool beginTransaction();
    bool inTransaction() const;
    // Starts a read transaction on the calling thread's connection when it
    // has no transaction: the statements up to the next commit, precommit
    // or beginTransaction read one state of the file and share one lock.
    bool beginRead();
    // Ends the thread's transaction and writes the log back into the file.
    void commit();
    // Ends the thread's transaction: other threads see its rows.
    void precommit();
    QSqlDatabase connection() const;

    // Runs a statement with bound values on the calling thread's
    // connection; errors go to the error handler. The statement is prepared
    // once per thread and kept; the query stays valid until the next exec
    // of the same text on this thread, or finish().
    bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values = QVariantList());
    // The calling thread's prepared statement of this SQL on its connection,
    // prepared once and kept like those of exec(), for paths that bind and
    // read values without QVariant. Null (the error handler told) when the
    // thread is not attached or the SQL is faulty. It stays valid until the
    // thread detaches; a caller that stops on a row resets it.
    QSqlCipherStatement *statement(const QByteArray &sql, int errorClass = dbQueryError);

    void handleError(int error, const QString &message);

    static QString quoteName(const QString &name);

private:
    struct ThreadConnection;
    static bool configure(QSqlDatabase &db);
    ThreadConnection *threadConnection() const;
    void endRead(ThreadConnection *tc);
    bool run(ThreadConnection *tc, const QString &sql, const QVariantList &values, QSqlQuery &query, int errorClass);

    mutable std::mutex m_lock;
    QString m_name;
    QString m_filePath;
    bool m_open = false;
    ErrorHandler m_errorHandler = nullptr;
    void *m_errorContext = nullptr;
    QHash<Qt::HANDLE, ThreadConnection *> m_connections;
};
