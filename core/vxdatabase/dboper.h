#pragma once

#include "vxdatabase_global.h"
#include "hsqlquery.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The one connection to the encrypted application database and the runner of
// its statements. Statements come from several threads (login screen, report
// pages, the base-data loader), so every use of the connection is serialised
// by one mutex.
//
// Results: 0 done, -1 the database is not open, -2 a statement or commit
// failed. Statement texts are constant; values from outside are bound.
class VXDATABASE_EXPORT CDBOper : public QObject
{
    Q_OBJECT
public:
    // The process-wide object on the installation's file, created on first
    // use; it does not open the file.
    static CDBOper *GetInstance();

    // A connection under the given name to the given file. The defaults are
    // those of the installation; other values serve tools and tests.
    explicit CDBOper(const QString &connectionName = QStringLiteral("CDB_NAME"),
                     const QString &fileName = QString(),
                     const QString &userName = QString(),
                     const QString &password = QString(),
                     QObject *parent = nullptr);
    ~CDBOper() override;

    CDBOper(const CDBOper &) = delete;
    CDBOper &operator=(const CDBOper &) = delete;

    // Opens the file, creating it encrypted under the password when missing.
    // 0 opened; -1 failed or already open.
    int openDB();
    bool isOpen() const;

    int executeUpdate(const QString &statement);
    int executeUpdate(const HSqlQuery &statement);
    // Runs the statements between "begin" and "commit"; an empty list is 0.
    int executeUpdate(const QList<HSqlQuery> &statements);

    // The rows of a query, each a list of values in column order; empty on
    // failure or when the database is not open.
    QList<QVariantList> executeQuery(const QString &statement);
    QList<QVariantList> executeQuery(const HSqlQuery &statement);

private:
    bool runLocked(const HSqlQuery &statement, QString *error);
    void warnNotOpen() const;

    mutable QMutex m_mutex;
    QString m_connectionName;
    QString m_fileName;
    QString m_userName;
    QString m_password;
    QSqlDatabase m_db;
    bool m_opened = false;
};
