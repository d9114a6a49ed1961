#pragma once

#include <basetradedatahub/basetradedatahub_global.h>
#include <fastdb/dbcursor.h>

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
    const char *dataType;
    const char *version;

    static const dbTableDescriptor &dbDescriptor();
};

class BASETRADEDATAHUB_EXPORT FastdbUtils
{
public:
    static void initDBTables(dbDatabase *db);
    static void loadDBFieldKeyConfig();
    // warn: log a key the table does not pair.
    static bool getFieldInfoFromQuorixField(const QString &table, const QString &key, DBFieldInfo &out,
                                            bool warn = true);
    static QString getDbFieldName(const QString &table, const QString &field);
    // Changes whenever the field keys are loaded again.
    static int configGeneration();
    static char *toDbString(const QString &text);
    static QString getDataVersion(const QString &dataType);
    static bool setDataVersion(const QString &dataType, const QString &version);

    // The configuration file; <app>/res/FastDBTables.ini unless set.
    static void setConfigFile(const QString &path);
    static QString configFile();
};
