#pragma once

// Internal to the library: the connection shared by the work and in-memory
// managers, used by one caller at a time.

#include <vxdatabase/hsqlquery.h>

#include <QList>
#include <QMutex>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

namespace vxbusinessdata {
namespace Internal {

class LocalConnection
{
public:
    explicit LocalConnection(const QString &connectionName);
    ~LocalConnection();

    QMutex mutex;
    QSqlDatabase database;
    bool opened = false;

    QList<QVariantMap> query(const HSqlQuery &statement);
    int update(const HSqlQuery &statement);
    int update(const QStringList &statements);

private:
    QString m_connectionName;
};

} // namespace Internal
} // namespace vxbusinessdata
