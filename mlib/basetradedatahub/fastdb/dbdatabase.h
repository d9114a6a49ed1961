#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <mutex>

// The order database of one login: an SQLite file (".fdb") opened through
// the "SQLITECIPHER" driver. Tables are declared once per process before the
// database opens; every thread that uses the database attaches itself and
// gets a connection of its own, which its detach closes.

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
    tpStdString = 21
};

// Index kinds of table fields.
enum dbIndexType {
    dbNoIndex = 0,
    dbHashed = 1,
    dbIndexed = 2
};

// Error classes handed to the error handler.
enum dbErrorClass {
    dbNoError = 0,
    dbQueryError = 1,
    dbDatabaseOpenError = 4,
    dbFileError = 5,
    dbDeadlock = 7
};

struct BASETRADEDATAHUB_EXPORT dbFieldDescriptor
{
    QString name;
    int type = tpStdString;
    int indexType = dbNoIndex;
};

struct BASETRADEDATAHUB_EXPORT dbTableDescriptor
{
    QString name;
    QVector<dbFieldDescriptor> fields;
};

class BASETRADEDATAHUB_EXPORT dbDatabase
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
    QList<dbTableDescriptor> tables() const;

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
    void commit();
    void precommit();
    QSqlDatabase connection() const;

    // Runs a statement with bound values on the calling thread's
    // connection; errors go to the error handler.
    bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values = QVariantList());

    void handleError(int error, const QString &message);

    static QString quoteName(const QString &name);

private:
    static bool configure(QSqlDatabase &db);
    QString threadConnectionName() const;

    mutable std::mutex m_lock;
    QString m_name;
    QString m_filePath;
    bool m_open = false;
    ErrorHandler m_errorHandler = nullptr;
    void *m_errorContext = nullptr;
    QHash<Qt::HANDLE, QString> m_connections;
    QHash<Qt::HANDLE, bool> m_inTransaction;
};
