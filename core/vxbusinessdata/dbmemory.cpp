#include "dbmemory.h"
#include "localconnection_p.h"

#include <qsqlcipher/qsqlcipherdriver.h>

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>

using namespace vxbusinessdata::Internal;

namespace {

QString memoryName()
{
    return QStringLiteral(":memory:");
}

// "QSQLITE" is served by the encrypted-database driver too (registered when
// its library loads), so the process holds one SQLite and Qt's own plug-in is
// never loaded. Naming the driver class keeps that library linked.
QString memoryDriverName()
{
    static const bool linked = !QSqlCipherDriver::driverName().isEmpty();
    Q_UNUSED(linked)
    return QStringLiteral("QSQLITE");
}

} // namespace

class CDBMemoryPrivate : public LocalConnection
{
public:
    CDBMemoryPrivate()
        : LocalConnection(memoryName())
    {
    }
};

CDBMemory *CDBMemory::getInstance()
{
    // Never destroyed: the connection stays usable until the process ends, and
    // Qt's connection table may be gone before function-local statics are.
    static CDBMemory *const instance = new CDBMemory;
    return instance;
}

CDBMemory::CDBMemory(QObject *parent)
    : QObject(parent)
    , d(new CDBMemoryPrivate)
{
}

CDBMemory::~CDBMemory() = default;

int CDBMemory::openDB()
{
    QMutexLocker locker(&d->mutex);
    if (d->opened) {
        qDebug() << " database  already open ";
        return -1;
    }
    if (!d->database.isValid())
        d->database = QSqlDatabase::addDatabase(memoryDriverName(), memoryName());
    d->database.setDatabaseName(memoryName());
    d->opened = d->database.open();
    if (d->opened) {
        qInfo() << "open memory  database success!!!        ";
        return 0;
    }
    qCritical() << "error open memory database,exit!!!        " << d->database.lastError().text();
    return -2;
}

QList<QVariantMap> CDBMemory::executeQuery(const HSqlQuery &statement)
{
    return d->query(statement);
}

int CDBMemory::executeUpdate(const HSqlQuery &statement)
{
    return d->update(statement);
}

int CDBMemory::executeUpdate(const QStringList &statements)
{
    return d->update(statements);
}
