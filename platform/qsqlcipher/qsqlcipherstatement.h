#pragma once

#include "qsqlcipher_global.h"

#include <QByteArray>
#include <QSqlError>
#include <QString>

#include <memory>

class QSqlCipherDriver;
class QSqlDatabase;

namespace qsqlcipher {
namespace Internal {
class StatementData;
} // namespace Internal
} // namespace qsqlcipher

// One prepared statement straight on the connection of an open
// QSqlCipherDriver, for paths where QSqlQuery's way of passing values (a
// QVariant for each value, a QString for each text) costs more than the
// statement itself. Values are bound and read as integers, doubles and UTF-8
// texts; placeholders are positional ("?"), bound from index 0, and columns
// count from 0.
//
// A statement belongs to the thread that uses its connection. Binding after
// a step starts the statement over; stepping after Done or Error starts it
// over with the values bound. A statement that stopped on a row holds its
// read until reset() (or the next bind or exec). When the connection closes,
// the driver finalizes the statement, which is invalid from then on.
class QSQLCIPHER_EXPORT QSqlCipherStatement
{
public:
    enum Step { Row, Done, Error };
    enum ColumnType { Integer, Float, Text, Blob, Null };

    QSqlCipherStatement();
    ~QSqlCipherStatement();
    QSqlCipherStatement(const QSqlCipherStatement &) = delete;
    QSqlCipherStatement &operator=(const QSqlCipherStatement &) = delete;

    // One statement (SQL after it is an error). False, with lastError(), when
    // the database is not open through this driver or the SQL is faulty.
    bool prepare(const QSqlDatabase &db, const QByteArray &sql);
    bool prepare(QSqlCipherDriver *driver, const QByteArray &sql);
    bool isValid() const;
    void finalize();
    QByteArray sql() const;
    int parameterCount() const;

    bool bindNull(int index);
    bool bindInt64(int index, qint64 value);
    bool bindDouble(int index, double value);
    // The text is copied; size -1 reads up to the terminating zero. A null
    // pointer binds an empty text.
    bool bindText(int index, const char *utf8, int size = -1);
    bool bindText(int index, const QString &text);
    // The same without a copy: the text must stay as it is until the
    // statement has run, and be rebound or cleared before it runs again.
    bool bindStaticText(int index, const char *utf8, int size = -1);
    void clearBindings();

    Step step();
    // Runs the statement to its end (rows are skipped) and resets it.
    bool exec();
    void reset();

    int columnCount() const;
    ColumnType columnType(int column) const;
    qint64 columnInt64(int column) const;
    double columnDouble(int column) const;
    // Valid until the next step, reset or read of the same column as
    // another type; never null ("" for null values).
    const char *columnText(int column) const;
    int columnBytes(int column) const;
    QString columnString(int column) const;

    // Rows changed by the last write of the connection, and the row id of
    // its last insert.
    int changes() const;
    qint64 lastInsertRowId() const;

    QSqlError lastError() const;

private:
    friend class QSqlCipherDriver;
    bool bindResult(int rc);
    // A text bound as a copy, or in place (kept alive by the caller until
    // the binding is cleared or replaced).
    bool bindUtf8(int index, const char *utf8, int size, bool copy);

    std::unique_ptr<qsqlcipher::Internal::StatementData> d;
};
