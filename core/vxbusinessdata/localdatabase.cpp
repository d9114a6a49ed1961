#include "localdatabase_p.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vxbusinessdata {
namespace Internal {

bool isSinglePathComponent(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

void setUpNewKey(QSqlDatabase &db, const QString &path, const QString &user,
                 const QString &password)
{
    QSqlDriver *driver = db.driver();
    if (!driver)
        return;
    driver->open(path, user, password, QString(), -1, QStringLiteral("QSQLITE_REMOVE_KEY"));
    driver->open(path, user, password, QString(), -1, QStringLiteral("QSQLITE_CREATE_KEY"));
}

bool prepareStatement(QSqlQuery &query, const QString &text, const QList<QVariant> &values,
                      bool *batch)
{
    bool asBatch = false;
    for (const QVariant &value : values) {
        if (!value.toList().isEmpty()) {
            asBatch = true;
            break;
        }
    }
    if (batch)
        *batch = asBatch;
    if (!query.prepare(text))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(asBatch ? QVariant(value.toList()) : value, QSql::In);
    return true;
}

bool execPrepared(QSqlQuery &query, bool batch)
{
    return batch ? query.execBatch() : query.exec();
}

QVariantMap currentRowMap(const QSqlQuery &query)
{
    QVariantMap row;
    const QSqlRecord record = query.record();
    for (int column = 0; column < record.count(); ++column)
        row.insert(record.fieldName(column), record.value(column));
    return row;
}

bool commitBatch(QSqlQuery &query, const QStringList &statementTexts, QString *error)
{
    if (query.exec(QStringLiteral("commit")))
        return true;
    const QSqlError failure = query.lastError();
    if (error)
        *error = failure.text();
    qCritical() << failure.text() << query.lastQuery();
    qInfo() << "11111111111111111" << statementTexts;
    // Left open, the transaction would make every later "begin" fail and lose
    // all later batches until the program restarts.
    query.exec(QStringLiteral("rollback"));
    return false;
}

} // namespace Internal
} // namespace vxbusinessdata
