#pragma once

#include "qsqlcipher_global.h"

#include <QSqlDriver>
#include <QSqlError>

#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace qsqlcipher {
namespace Internal {
class CipherResult;
class DriverData;
} // namespace Internal
} // namespace qsqlcipher

// Qt SQL driver for SQLite files encrypted as a whole under a password, in
// SQLCipher's file format. The same driver serves plain files and ":memory:"
// when no password is given. It carries its own SQLite (SQLite3 Multiple
// Ciphers, linked in with its names hidden) and is registered under
// "SQLITECIPHER" and also under "QSQLITE", so that Qt's own SQLite plug-in
// is never loaded beside it.
//
// New files are written with SQLCipher 4's settings. A file that does not
// open so is tried once with SQLCipher 3's (files of SQLCipher 3 tools and of
// this driver's earlier versions) and keeps that format, also when its key is
// changed with PRAGMA rekey. In-memory databases take no key.
//
// Keys come from the connection's password; two connect options set up a
// new file:
//   QSQLITE_REMOVE_KEY  open without any key (a missing file is created
//                       empty and plain)
//   QSQLITE_CREATE_KEY  give a database that holds no data yet the password
//                       as its key and write its header at once, so the file
//                       is encrypted from its first byte; a database already
//                       keyed with the password simply opens
// Every open reads the schema once, so a wrong password or a file that is
// not a database fails at open and not at the first query.
//
// A connection is used from the thread that opened it.
class QSQLCIPHER_EXPORT QSqlCipherDriver : public QSqlDriver
{
    Q_OBJECT
public:
    explicit QSqlCipherDriver(QObject *parent = nullptr);
    ~QSqlCipherDriver() override;

    static QString driverName();
    static void registerDriver();

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password,
              const QString &host, int port, const QString &connectOptions) override;
    void close() override;
    QSqlResult *createResult() const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    // A scalar SQL function of this open connection, called with its
    // arguments' values (integer, real, text, blob or null); argc -1 takes
    // any number. The function returns bool, integer, real, text, bytes or an
    // invalid QVariant for null, and lives as long as the connection.
    using ScalarFunction = std::function<QVariant(const QVariantList &)>;
    bool createFunction(const QString &name, int argc, ScalarFunction function);

    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    bool isIdentifierEscaped(const QString &identifier, IdentifierType type) const override;
    QString stripDelimiters(const QString &identifier, IdentifierType type) const override;

private:
    friend class qsqlcipher::Internal::CipherResult;
    friend class QSqlCipherStatement;

    bool runSimple(const char *sql, const QString &failureText, QSqlError::ErrorType type);
    bool failOpen(const QString &text, const QString &databaseText, int code);

    std::unique_ptr<qsqlcipher::Internal::DriverData> d;
};
