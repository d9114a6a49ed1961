#pragma once

#include <basetradedatahub/basetradedatahub_global.h>
#include <basetradedatahub/dbdatabase.h>

#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// One field of an order-database table, found by its message key.
struct BASETRADEDATAHUB_EXPORT DBFieldInfo
{
    QString fieldName;
    int type = tpStdString;
    int indexType = dbNoIndex;
};

// The data-version table: per data type ("EntrustModel", "ExecutionModel")
// the version of the rows held, the trade date they belong to.
struct BASETRADEDATAHUB_EXPORT DataVersionModel
{
    static const QString tableName;
    static dbTableDescriptor descriptor();
};

// A selection on the calling thread's connection. It holds the manager's
// lock for reading while it lives; with endTransaction set, a cursor that
// ran a selection ends the thread's transaction when it goes.
enum dbCursorType {
    dbCursorViewOnly,
    dbCursorForUpdate
};

class BASETRADEDATAHUB_EXPORT dbCursor
{
public:
    explicit dbCursor(dbCursorType type = dbCursorViewOnly, bool endTransaction = false);
    ~dbCursor();
    dbCursor(const dbCursor &) = delete;
    dbCursor &operator=(const dbCursor &) = delete;

    // Whether the database is open (closed: every selection is empty).
    bool isOpen() const;
    // Runs a statement with bound values; the number of rows a SELECT gave
    // (-1 on failure). Rows are read with next() and value().
    int select(const QString &sql, const QVariantList &values = QVariantList());
    bool exec(const QString &sql, const QVariantList &values = QVariantList());
    bool next();
    QVariant value(int column) const;
    QVariant value(const QString &field) const;

private:
    dbCursorType m_type;
    bool m_endTransaction;
    bool m_selected = false;
    dbDatabase *m_db = nullptr;
    QSqlQuery m_query;
    QList<QVector<QVariant>> m_rows;
    QStringList m_columns;
    int m_row = -1;
};

class BASETRADEDATAHUB_EXPORT FastdbUtils
{
public:
    static void initDBTables(dbDatabase *db);
    static void loadDBFieldKeyConfig();
    static bool getFieldInfoFromQuorixField(const QString &table, const QString &key, DBFieldInfo &out);
    static QString getDbFieldName(const QString &table, const QString &field);
    static char *toDbString(const QString &text);
    static QString getDataVersion(const QString &dataType);
    static bool setDataVersion(const QString &dataType, const QString &version);

    // The configuration file; <app>/res/FastDBTables.ini unless set.
    static void setConfigFile(const QString &path);
    static QString configFile();
};
