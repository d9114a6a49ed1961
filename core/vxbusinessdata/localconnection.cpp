#include "localconnection_p.h"
#include "localdatabase_p.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>

namespace vxbusinessdata {
namespace Internal {

LocalConnection::LocalConnection(const QString &connectionName)
    : m_connectionName(connectionName)
{
}

LocalConnection::~LocalConnection()
{
    if (!database.isValid())
        return;
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QList<QVariantMap> LocalConnection::query(const HSqlQuery &statement)
{
    QList<QVariantMap> rows;
    QMutexLocker locker(&mutex);
    if (!opened)
        return rows;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    bool batch = false;
    if (!prepareStatement(query, statement.lastQuery(), statement.boundValues(), &batch)
        || !execPrepared(query, batch)) {
        qCritical() << query.lastError().text() << query.lastQuery();
        return rows;
    }
    while (query.next())
        rows << currentRowMap(query);
    return rows;
}

int LocalConnection::update(const HSqlQuery &statement)
{
    QMutexLocker locker(&mutex);
    if (!opened)
        return -1;
    QSqlQuery query(database);
    bool batch = false;
    if (!prepareStatement(query, statement.lastQuery(), statement.boundValues(), &batch)) {
        qCritical() << query.lastError().text() << query.lastQuery();
        return -2;
    }
    // A batch runs as one transaction: one commit instead of one per row.
    QSqlQuery transaction(database);
    if (batch)
        transaction.exec(QStringLiteral("begin"));
    if (!execPrepared(query, batch)) {
        qCritical() << query.lastError().text() << query.lastQuery();
        if (batch)
            transaction.exec(QStringLiteral("rollback"));
        return -2;
    }
    if (batch && !transaction.exec(QStringLiteral("commit"))) {
        qCritical() << transaction.lastError().text() << query.lastQuery();
        transaction.exec(QStringLiteral("rollback"));
        return -2;
    }
    return 0;
}

int LocalConnection::update(const QStringList &statements)
{
    if (statements.isEmpty())
        return 0;
    QMutexLocker locker(&mutex);
    if (!opened)
        return -1;
    QSqlQuery query(database);
    query.exec(QStringLiteral("begin"));
    for (const QString &statement : statements)
        query.exec(statement);
    return commitBatch(query, statements, nullptr) ? 0 : -2;
}

} // namespace Internal
} // namespace vxbusinessdata
