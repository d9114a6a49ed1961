#pragma once

#include "qsqlcipherdriver.h"
#include "qsqlcipherstatement.h"

// SQLite3 Multiple Ciphers, built into this library with its symbols hidden
// (see CMakeLists.txt): the driver's SQLite is its own, whatever other
// SQLite the process holds.
#include <sqlite3.h>
#ifndef SQLITE3MC_VERSION_STRING
#  error "sqlite3.h is not the SQLite3 Multiple Ciphers header"
#endif

#include <QMutex>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVector>

namespace qsqlcipher {
namespace Internal {

class CipherResult;
class StatementData;

class DriverData
{
public:
    sqlite3 *db = nullptr;

    // Live results, so that close() can finalize their statements first
    // (SQLite keeps a connection alive while any statement exists).
    QMutex resultsMutex;
    QVector<CipherResult *> results;
    // Live statements of QSqlCipherStatement, finalized by close() as well.
    QVector<StatementData *> statements;
};

class StatementData
{
public:
    sqlite3_stmt *stmt = nullptr;
    // The driver while the statement is listed in its data.
    QSqlCipherDriver *driver = nullptr;
    bool stepped = false;
    QSqlError error;
};

QSqlError makeError(sqlite3 *db, const QString &driverText, QSqlError::ErrorType type);

class CipherResult : public QSqlResult
{
public:
    explicit CipherResult(const QSqlCipherDriver *driver);
    ~CipherResult() override;

    // Called by the driver before it closes the connection.
    void finalize();

protected:
    bool reset(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;
    bool execBatch(bool arrayBind) override;
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    bool fetchNext() override;
    bool fetchPrevious() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    void detachFromResultSet() override;

private:
    DriverData *driverData() const;
    sqlite3 *connection() const;
    void clearRows();
    bool fail(const QString &driverText, QSqlError::ErrorType type);
    bool fail(const QString &driverText, const QString &databaseText, QSqlError::ErrorType type);
    bool bindRow(const QVector<QVariant> &values);
    bool bindOne(int index, const QVariant &value);
    bool stepFirst();
    bool readRow();
    void readValues(QVector<QVariant> &row) const;
    const QVector<QVariant> *currentRow() const;

    sqlite3_stmt *m_stmt = nullptr;
    bool m_emptyStatement = false;  // only blanks, comments or semicolons
    int m_columns = 0;

    // Rows read so far. Scrollable results keep every row; forward-only ones
    // only the last row read, whose index is m_firstRow.
    QVector<QVector<QVariant>> m_rows;
    int m_firstRow = 0;
    int m_rowsRead = 0;
    bool m_atEnd = true;
    bool m_stepFailed = false;
    bool m_forwardOnly = false;

    int m_changes = -1;
    QVariant m_lastInsertId;
    mutable QSqlRecord m_record;
    mutable bool m_recordValid = false;
};

} // namespace Internal
} // namespace qsqlcipher
