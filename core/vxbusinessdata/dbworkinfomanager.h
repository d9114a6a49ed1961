#pragma once

#include "vxbusinessdata_global.h"

#include <vxdatabase/hsqlquery.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class CDBWorkInfoManagerPrivate;

// The encrypted per-user work database "work/<user id>/workData.db". The main
// frame opens it right after login; it holds the data-version table and the
// tables of several trading services.
//
// Results: 0 done, -1 not open (openDB: already open), -2 failed. Statements
// come from several threads; each call runs alone on the connection, so a
// batch is never interleaved with another caller's statements.
class VXBUSINESSDATA_EXPORT CDBWorkInfoManager : public QObject
{
    Q_OBJECT
public:
    static CDBWorkInfoManager *getInstance();

    // The process uses the instance above; separate instances serve tests.
    explicit CDBWorkInfoManager(QObject *parent = nullptr);
    ~CDBWorkInfoManager() override;

    // The user id must name one folder: an id holding a separator, "." or
    // ".." is refused (-2).
    int openDB(const QString &userId);

    // Every row as a QVariant holding its map of column name -> value.
    QList<QVariant> executeQuery(const HSqlQuery &statement);
    // A statement with a list among its values runs once per list entry.
    int executeUpdate(const HSqlQuery &statement);
    // The texts run in one transaction. They must be constant texts: values
    // from outside belong in an HSqlQuery as bound values.
    int executeUpdate(const QStringList &statements);

private:
    Q_DISABLE_COPY(CDBWorkInfoManager)
    std::unique_ptr<CDBWorkInfoManagerPrivate> d;
};
