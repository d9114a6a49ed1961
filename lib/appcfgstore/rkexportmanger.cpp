#include "rkexportmanger.h"

#include <vxappfolder/appfolder.h>
#include <qsqlcipher/qsqlcipherdriver.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>

namespace {

const char kConnection[] = "sqlite1";

QSqlDatabase db()
{
    return QSqlDatabase::database(QLatin1String(kConnection), false);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("MDatabaseSQLite", text);
}

} // namespace

MDatabaseSQLite::MDatabaseSQLite() = default;
MDatabaseSQLite::MDatabaseSQLite(const MDatabaseSQLite &) {}
MDatabaseSQLite &MDatabaseSQLite::operator=(const MDatabaseSQLite &) { return *this; }

QString MDatabaseSQLite::allStockTableSql()
{
    return QStringLiteral("create table if not exists allstock(secu_id text primary key,market_id int, "
                          "exch_code int,type_code int,code text,gen_dm text,name string,spell string, "
                          "trading_range int, status_code int)");
}

QString MDatabaseSQLite::today() const
{
    const QDate date = m_today ? m_today() : QDate::currentDate();
    return date.toString(QStringLiteral("yyyyMMdd"));
}

bool MDatabaseSQLite::loadData(const QString &path)
{
    return createConnection(path) && createTable();
}

bool MDatabaseSQLite::createConnection(const QString &path)
{
    // "QSQLITE" is the process's one SQLite driver.
    QSqlCipherDriver::registerDriver();
    QSqlDatabase database = QSqlDatabase::contains(QLatin1String(kConnection))
        ? db()
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
    if (!database.isOpen()) {
        database.setDatabaseName(path + QLatin1String(".db"));
        if (!database.open()) {
            qWarning() << "can not connect to the database";
            return false;
        }
    }
    return true;
}

bool MDatabaseSQLite::createTable()
{
    QSqlQuery query(db());
    if (!query.exec(allStockTableSql())) {
        qCDebug(appcfgstoreLog).noquote() << tr("Create stock database failed!\n");
        return false;
    }
    // A file made before gen_dm existed gets the column.
    if (db().record(QStringLiteral("allstock")).indexOf(QStringLiteral("gen_dm")) < 0)
        query.exec(QStringLiteral("alter table allstock add column gen_dm text"));
    qCDebug(appcfgstoreLog).noquote() << tr("Create stock database successed!\n");
    if (!query.exec(QStringLiteral("create table if not exists datetime(id int primary key,datetime int)"))) {
        qCDebug(appcfgstoreLog).noquote() << tr("Create time database failed!\n");
        return false;
    }
    qCDebug(appcfgstoreLog).noquote() << tr("Create time database successed!\n");
    if (!query.exec(QStringLiteral("create table if not exists analysis(user_id string, datetime string, idx_count int)"))) {
        qCDebug(appcfgstoreLog).noquote() << tr("Create analysis table failed!\n");
        return false;
    }
    qCDebug(appcfgstoreLog).noquote() << tr("Create analysis table successed!\n");
    return true;
}

int MDatabaseSQLite::getExportedIdxCount(const QString &key)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("select idx_count from analysis where user_id = ? and datetime = ?"));
    query.addBindValue(key);
    query.addBindValue(today());
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

void MDatabaseSQLite::updateExportedIdxCount(const QString &key, int number)
{
    if (number <= 0) {
        qCDebug(appcfgstoreLog) << "idx_count can not less than zero!";
        return;
    }
    const int current = getExportedIdxCount(key);
    QSqlQuery query(db());
    if (current == -1) {
        query.prepare(QStringLiteral("insert into analysis(user_id, datetime, idx_count) values(?, ?, ?)"));
        query.addBindValue(key);
        query.addBindValue(today());
        query.addBindValue(number);
        if (!query.exec())
            qCWarning(appcfgstoreLog) << query.lastError().text() << "Failed to insert analysis!";
        return;
    }
    query.prepare(QStringLiteral("update analysis set idx_count = ? where user_id = ? and datetime = ?"));
    query.addBindValue(current + number);
    query.addBindValue(key);
    query.addBindValue(today());
    if (!query.exec())
        qCWarning(appcfgstoreLog) << query.lastError().text() << "Failed to update analysis!";
}

RkExportManger *RkExportManger::instance()
{
    static RkExportManger *manager = new RkExportManger;
    return manager;
}

RkExportManger::RkExportManger()
{
    QSettings settings(AppFolder::filePath(QStringLiteral("app.ini")), QSettings::IniFormat);
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    // A relative folder lies in the application's folder.
    const QString folder = QDir(AppFolder::path())
        .absoluteFilePath(settings.value(QStringLiteral("Path/dbpath"), AppFolder::path()).toString());
    const QString path = folder + QLatin1String("/datadict");
    qCDebug(appcfgstoreLog) << "RkExportManger::RkExportManger" << path;
    m_db.loadData(path);
}

int RkExportManger::getExportedIdxCount(const QString &key)
{
    return m_db.getExportedIdxCount(key);
}

void RkExportManger::updateExportedIdxCount(const QString &key, int number)
{
    m_db.updateExportedIdxCount(key, number);
}
