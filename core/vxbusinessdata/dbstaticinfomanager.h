#pragma once

#include "vxbusinessdata_global.h"

#include <vxdatabase/hsqlquery.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class CDBStaticInfoManagerPrivate;

// The encrypted static-information database "./work/staticinfo.db", shared by
// all users of the installation; it keeps the security dazaza between runs.
// Internal to the library (exported for its tests only): other libraries reach
// it through CBusinessDataBase.
//
// Batch writes count their SQL errors by text. The security database loader
// records the counted texts in the marker file "./work/sqlError"; when the
// next openDB finds there a text that contains a line of
// "./res/sqliteErrors.ini", it deletes the database file, so that the
// security dazaza is fetched again.
//
// The connection is opened by one thread and afterwards used by one thread at
// a time (the loader's worker).
class VXBUSINESSDATA_EXPORT CDBStaticInfoManager : public QObject
{
    Q_OBJECT
public:
    static CDBStaticInfoManager *getInstance();

    // The process uses the instance above; separate instances serve tests.
    // Reads the list of fatal error texts once.
    explicit CDBStaticInfoManager(QObject *parent = nullptr);
    ~CDBStaticInfoManager() override;

    // 0 opened, -1 failed.
    int openDB();

    QList<QVariantMap> executeQuery(const QString &statement);
    // 0 done, -1 not open, -2 failed.
    int executeUpdate(const HSqlQuery &statement);
    // One transaction; every failure adds one to the count of its error text.
    // 0 done (or an empty list), -1 not open, -2 the commit failed.
    int executeUpdate(const QList<HSqlQuery> &statements, QMap<QString, int> &errors);

    // Appends the texts to the marker file, one per line.
    void recordSqlErrors(const QStringList &errors);

private:
    Q_DISABLE_COPY(CDBStaticInfoManager)
    std::unique_ptr<CDBStaticInfoManagerPrivate> d;
};
