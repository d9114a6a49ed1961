#pragma once

#include "vxbusinessdata_global.h"

#include <vxdatabase/hsqlquery.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class CDBMemoryPrivate;

// A plain SQLite database held only in memory for the life of the process,
// opened by the main frame at its start. Results as CDBWorkInfoManager; each
// call runs alone on the connection.
class VXBUSINESSDATA_EXPORT CDBMemory : public QObject
{
    Q_OBJECT
public:
    static CDBMemory *getInstance();

    // The process uses the instance above; separate instances serve tests.
    explicit CDBMemory(QObject *parent = nullptr);
    ~CDBMemory() override;

    // 0 opened, -1 already open, -2 failed.
    int openDB();

    QList<QVariantMap> executeQuery(const HSqlQuery &statement);
    int executeUpdate(const HSqlQuery &statement);
    // Constant texts only, run in one transaction.
    int executeUpdate(const QStringList &statements);

private:
    Q_DISABLE_COPY(CDBMemory)
    std::unique_ptr<CDBMemoryPrivate> d;
};
