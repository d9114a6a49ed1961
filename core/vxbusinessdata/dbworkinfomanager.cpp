#include "dbworkinfomanager.h"
#include "localconnection_p.h"
#include "localdatabase_p.h"

#include <qsqlcipher/qsqlcipherdriver.h>
#include <vxdefine/constants.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlError>

using namespace vxbusinessdata::Internal;

class CDBWorkInfoManagerPrivate : public LocalConnection
{
public:
    CDBWorkInfoManagerPrivate()
        : LocalConnection(Constants::CWORKDB_USERNAME)
    {
    }
};

CDBWorkInfoManager *CDBWorkInfoManager::getInstance()
{
    // Never destroyed: the connection stays usable until the process ends, and
    // Qt's connection table may be gone before function-local statics are.
    static CDBWorkInfoManager *const instance = new CDBWorkInfoManager;
    return instance;
}

CDBWorkInfoManager::CDBWorkInfoManager(QObject *parent)
    : QObject(parent)
    , d(new CDBWorkInfoManagerPrivate)
{
}

CDBWorkInfoManager::~CDBWorkInfoManager() = default;

int CDBWorkInfoManager::openDB(const QString &userId)
{
    QMutexLocker locker(&d->mutex);
    if (d->opened) {
        qDebug() << " database  already open ";
        return -1;
    }
    if (!isSinglePathComponent(userId)) {
        qCritical() << "error open work database,exit!!!        "
                    << "the user id does not name one folder:" << userId;
        return -2;
    }

    QDir folder(QStringLiteral("work/") + userId + QLatin1Char('/'));
    if (!folder.exists())
        QDir().mkpath(folder.absolutePath());
    const QString dbPath = folder.path() + QLatin1Char('/') + Constants::CWORKDB_NAME;

    if (!d->database.isValid())
        d->database = QSqlDatabase::addDatabase(QSqlCipherDriver::driverName(),
                                                Constants::CWORKDB_USERNAME);
    d->database.setDatabaseName(dbPath);
    if (!QFileInfo::exists(dbPath))
        setUpNewKey(d->database, dbPath, Constants::CWORKDB_USERNAME, Constants::CWORKDB_PASSWORD);
    d->database.setPassword(Constants::CWORKDB_PASSWORD);
    d->opened = d->database.open();

    if (d->opened) {
        qInfo() << QString(QStringLiteral("open ") + dbPath
                           + QStringLiteral("  database success!!!        "));
        return 0;
    }
    qCritical() << QString(QStringLiteral("error open ") + dbPath
                           + QStringLiteral(" database,exit!!!        "))
                << d->database.lastError().text();
    return -2;
}

QList<QVariant> CDBWorkInfoManager::executeQuery(const HSqlQuery &statement)
{
    QList<QVariant> rows;
    const QList<QVariantMap> maps = d->query(statement);
    rows.reserve(maps.size());
    for (const QVariantMap &row : maps)
        rows << QVariant(row);
    return rows;
}

int CDBWorkInfoManager::executeUpdate(const HSqlQuery &statement)
{
    return d->update(statement);
}

int CDBWorkInfoManager::executeUpdate(const QStringList &statements)
{
    return d->update(statements);
}
