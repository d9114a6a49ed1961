#include "dboper.h"

#include <vxdefine/constants.h>
#include <qsqlcipher/qsqlcipherdriver.h>

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

CDBOper *CDBOper::GetInstance()
{
    // Never destroyed: the connection stays open until the process ends, and
    // Qt's connection table may be gone before function-local statics are.
    static CDBOper *const instance = new CDBOper;
    return instance;
}

CDBOper::CDBOper(const QString &connectionName, const QString &fileName, const QString &userName,
                 const QString &password, QObject *parent)
    : QObject(parent)
    , m_connectionName(connectionName)
    , m_fileName(fileName.isEmpty() ? Constants::CDB_NAME : fileName)
    , m_userName(userName.isEmpty() ? Constants::CDB_USERNAME : userName)
    , m_password(password.isEmpty() ? Constants::CDB_PASSWORD : password)
{
}

CDBOper::~CDBOper()
{
    QMutexLocker locker(&m_mutex);
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

int CDBOper::openDB()
{
    QMutexLocker locker(&m_mutex);
    if (m_opened)
        return -1;

    QSqlCipherDriver::registerDriver();
    if (!m_db.isValid())
        m_db = QSqlDatabase::addDatabase(QStringLiteral("SQLITECIPHER"), m_connectionName);
    m_db.setDatabaseName(m_fileName);

    if (!QFileInfo::exists(m_fileName) && m_db.driver()) {
        // A new file: the driver writes it encrypted under the password.
        m_db.driver()->open(m_fileName, m_userName, m_password, QString(), -1,
                            QStringLiteral("QSQLITE_REMOVE_KEY"));
        m_db.driver()->open(m_fileName, m_userName, m_password, QString(), -1,
                            QStringLiteral("QSQLITE_CREATE_KEY"));
    }

    m_db.setUserName(m_userName);
    m_db.setPassword(m_password);
    m_opened = m_db.open();
    // The connection keeps the password only as long as it needs it to open.
    m_db.setPassword(QString());

    if (m_opened) {
        qInfo() << "open vxapp.db  database success!!!        ";
        return 0;
    }
    qCritical() << "error open vxapp.db  database,exit!!!        " << m_db.lastError().text();
    return -1;
}

bool CDBOper::isOpen() const
{
    QMutexLocker locker(&m_mutex);
    return m_opened;
}

void CDBOper::warnNotOpen() const
{
    qWarning() << m_fileName << " is not opend";
}

bool CDBOper::runLocked(const HSqlQuery &statement, QString *error)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    bool ok = query.prepare(statement.lastQuery());
    if (ok) {
        const QList<QVariant> values = statement.boundValues();
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok && error)
        *error = query.lastError().text();
    return ok;
}

int CDBOper::executeUpdate(const QString &statement)
{
    HSqlQuery query;
    query.prepare(statement);
    return executeUpdate(query);
}

int CDBOper::executeUpdate(const HSqlQuery &statement)
{
    QMutexLocker locker(&m_mutex);
    if (!m_opened) {
        warnNotOpen();
        return -1;
    }
    QString error;
    if (!runLocked(statement, &error)) {
        qCritical() << error << statement.lastQuery();
        return -2;
    }
    return 0;
}

int CDBOper::executeUpdate(const QList<HSqlQuery> &statements)
{
    if (statements.isEmpty())
        return 0;
    QMutexLocker locker(&m_mutex);
    if (!m_opened) {
        warnNotOpen();
        return -1;
    }

    HSqlQuery begin;
    begin.prepare(QStringLiteral("begin"));
    runLocked(begin, nullptr);
    for (const HSqlQuery &statement : statements)
        runLocked(statement, nullptr);

    HSqlQuery commit;
    commit.prepare(QStringLiteral("commit"));
    QString error;
    if (runLocked(commit, &error))
        return 0;

    qCritical() << error << statements.last().lastQuery();
    QStringList texts;
    texts.reserve(statements.size());
    for (const HSqlQuery &statement : statements)
        texts << statement.lastQuery();
    qInfo() << "11111111111111111" << texts;

    // A failed commit can leave the transaction open, and every later batch
    // would then fail at "begin"; end it so the next batch starts clean.
    HSqlQuery rollback;
    rollback.prepare(QStringLiteral("rollback"));
    runLocked(rollback, nullptr);
    return -2;
}

QList<QVariantList> CDBOper::executeQuery(const QString &statement)
{
    HSqlQuery query;
    query.prepare(statement);
    return executeQuery(query);
}

QList<QVariantList> CDBOper::executeQuery(const HSqlQuery &statement)
{
    QList<QVariantList> rows;
    QMutexLocker locker(&m_mutex);
    if (!m_opened) {
        warnNotOpen();
        return rows;
    }

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    bool ok = query.prepare(statement.lastQuery());
    if (ok) {
        const QList<QVariant> values = statement.boundValues();
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok) {
        qCritical() << query.lastError().text() << statement.lastQuery();
        return rows;
    }
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantList row;
        row.reserve(record.count());
        for (int column = 0; column < record.count(); ++column)
            row << record.value(column);
        rows << row;
    }
    return rows;
}
