#pragma once

// Internal to the library: what the three local database managers share.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QSqlQuery;

namespace vxbusinessdata {
namespace Internal {

// True when a user id can name exactly one folder below "work": not empty,
// not "." or "..", and free of separators and NUL characters.
bool isSinglePathComponent(const QString &name);

// Gives a database file that does not exist yet its key: the driver first
// opens it without a key, then keys it with the password.
void setUpNewKey(QSqlDatabase &db, const QString &path, const QString &user,
                 const QString &password);

// Prepares the text on the query and binds the values in order. When any value
// is a non-empty list, the statement is meant to run once per list entry:
// batch is then set and list values are bound as lists.
bool prepareStatement(QSqlQuery &query, const QString &text, const QList<QVariant> &values,
                      bool *batch);

// Runs a prepared statement, as a batch when prepareStatement said so.
bool execPrepared(QSqlQuery &query, bool batch);

// Column name -> value of the current row; a repeated name keeps its last value.
QVariantMap currentRowMap(const QSqlQuery &query);

// Runs "commit"; on failure logs the error, the marker line and the batch's
// statements, and ends the transaction so that the next batch can begin.
// Returns false when the commit failed and sets error to its text.
bool commitBatch(QSqlQuery &query, const QStringList &statementTexts, QString *error);

} // namespace Internal
} // namespace vxbusinessdata
