#include "rkdictstore.h"

#include <qsqlcipher/qsqlcipherdriver.h>

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <mutex>

namespace RkMarketStore {

namespace {

const char kConnection[] = "sqlite1";

QSqlDatabase db()
{
    return QSqlDatabase::database(QLatin1String(kConnection), false);
}

const int kTypeCodes[][2] = {{1, 13}, {2, 10}, {3, 12}, {4, 11}, {5, 14}, {6, 15},
                             {7, 16}, {8, 17}, {9, 21}, {10, 1501}, {11, 1701}, {12, 20}};

} // namespace

int typeCodeOfFinanceType(int financeType)
{
    for (const auto &row : kTypeCodes)
        if (row[0] == financeType)
            return row[1];
    return 0;
}

int financeTypeOfTypeCode(int typeCode)
{
    for (const auto &row : kTypeCodes)
        if (row[1] == typeCode)
            return row[0];
    return 0;
}

// ---- SQLite ---------------------------------------------------------------------

bool DatabaseSQLite::loadData(const QString &path)
{
    if (!createConnection(path) || !createTable())
        return false;
    return reloadTable();
}

bool DatabaseSQLite::createConnection(const QString &path)
{
    // The connection is shared with the configuration library's export
    // counters, which open the same file under the same name.
    QSqlCipherDriver::registerDriver();
    QSqlDatabase database = QSqlDatabase::contains(QLatin1String(kConnection))
                                ? db()
                                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
    const QString file = path + QLatin1String(".db");
    if (database.isOpen() && database.databaseName() != file)
        database.close();
    if (!database.isOpen()) {
        database.setDatabaseName(file);
        if (!database.open()) {
            qWarning() << "can not connect to the database";
            return false;
        }
    }
    return true;
}

bool DatabaseSQLite::createTable()
{
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("create table if not exists allstock(secu_id text primary key, market_id int, "
                                   "exch_code int, type_code int, code text, gen_dm text, name string, "
                                   "spell string, trading_range int, status_code int)"))) {
        qDebug() << "Create stock database failed!\n";
        return false;
    }
    // A file whose table was made without gen_dm gets the column, so the
    // batch insert of the ten columns does not fail on it.
    if (db().record(QStringLiteral("allstock")).indexOf(QStringLiteral("gen_dm")) < 0)
        query.exec(QStringLiteral("alter table allstock add column gen_dm text"));
    qDebug() << "Create stock database successed!\n";
    if (!query.exec(QStringLiteral("create table if not exists datetime(id int primary key, datetime int)"))) {
        qDebug() << "Create time database failed!\n";
        return false;
    }
    qDebug() << "Create time database successed!\n";
    if (!query.exec(
            QStringLiteral("create table if not exists analysis(user_id string, datetime string, idx_count int)"))) {
        qDebug() << "Create analysis table failed!\n";
        return false;
    }
    qDebug() << "Create analysis table successed!\n";
    return true;
}

bool DatabaseSQLite::createKLineTable()
{
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("create table if not exists kline(secu_id text primary key, market_id int, "
                                   "exch_code int, type_code int, code text, name string, spell string, "
                                   "trading_range int, status_code int)"))) {
        qDebug() << "Create stock database failed!\n";
        return false;
    }
    qDebug() << "Create stock database successed!\n";
    if (!query.exec(QStringLiteral("create table if not exists datetime(id int primary key, datetime int)"))) {
        qDebug() << "Create time database failed!\n";
        return false;
    }
    qDebug() << "Create time database successed!\n";
    return true;
}

bool DatabaseSQLite::reloadTable()
{
    DictList all;
    DictList listed;
    QString date;
    QSqlQuery query(db());
    if (query.exec(QStringLiteral("select * from allstock"))) {
        while (query.next()) {
            TAG_DICT_VER_DATA e;
            e.secuId = query.value(QStringLiteral("secu_id")).toString();
            e.exchangeCode = query.value(QStringLiteral("exch_code")).toInt();
            e.market = query.value(QStringLiteral("market_id")).toInt();
            e.typeCode = query.value(QStringLiteral("type_code")).toInt();
            e.financeCode = query.value(QStringLiteral("code")).toString();
            e.genCode = query.value(QStringLiteral("gen_dm")).toString();
            e.financeName = query.value(QStringLiteral("name")).toString();
            e.financeSpell = query.value(QStringLiteral("spell")).toString();
            e.tradingRange = query.value(QStringLiteral("trading_range")).toInt();
            e.statusCode = query.value(QStringLiteral("status_code")).toInt();
            e.financeType = financeTypeOfTypeCode(e.typeCode);
            all.append(e);
            if (e.statusCode == 1)
                listed.append(e);
        }
    }
    if (query.exec(QStringLiteral("select datetime from datetime where id = 0")) && query.next())
        date = query.value(0).toString();
    {
        QWriteLocker l(&m_lock);
        m_all = all;
        m_listed = listed;
        m_date = date;
    }
    if (date.isEmpty())
        insertDate();
    return true;
}

bool DatabaseSQLite::updataData(const DictList &changes)
{
    if (changes.isEmpty())
        return false;
    QElapsedTimer timer;
    timer.start();
    qDebug() << "update database count:" << changes.size();
    DictList adds, updates, removes;
    QSet<QString> seen;
    QSet<QString> duplicates;
    int invalid = 0;
    for (const TAG_DICT_VER_DATA &e : changes) {
        if (e.secuId == QLatin1String("0")) {
            ++invalid;
            continue;
        }
        if (seen.contains(e.secuId)) {
            duplicates.insert(e.secuId);
            continue;
        }
        seen.insert(e.secuId);
        if (e.operation == 1)
            adds.append(e);
        else if (e.operation == 2)
            updates.append(e);
        else if (e.operation == 3)
            removes.append(e);
    }
    qDebug() << "The get operation took" << timer.elapsed() << "milliseconds and add code list  size: "
             << adds.size();
    qDebug() << "Invalid item count is " << invalid;
    qDebug() << "Duplicate item count is " << duplicates.size();
    exceInsertBatch(adds);
    timer.restart();
    QSqlDatabase database = db();
    database.transaction();
    for (const TAG_DICT_VER_DATA &e : updates)
        update(e);
    qDebug() << "The update operation took" << timer.elapsed() << "milliseconds and update size " << updates.size();
    for (const TAG_DICT_VER_DATA &e : removes)
        remove(e);
    database.commit();
    qDebug() << "The remove operation took" << timer.elapsed() << "milliseconds and remove size " << removes.size();
    return reloadTable();
}

bool DatabaseSQLite::exceInsertBatch(const DictList &list)
{
    QElapsedTimer timer;
    timer.start();
    QSqlDatabase database = db();
    database.transaction();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("insert into allstock(secu_id, market_id, exch_code, type_code, code, gen_dm, "
                                 "name, spell, trading_range, status_code) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QVariantList cols[10];
    for (const TAG_DICT_VER_DATA &e : list) {
        cols[0] << e.secuId;
        cols[1] << e.market;
        cols[2] << e.exchangeCode;
        cols[3] << e.typeCode;
        cols[4] << e.financeCode;
        cols[5] << e.genCode;
        cols[6] << e.financeName;
        cols[7] << e.financeSpell;
        cols[8] << e.tradingRange;
        cols[9] << e.statusCode;
    }
    qDebug() << "ready now execBatch";
    for (const QVariantList &c : cols)
        query.addBindValue(c);
    if (!list.isEmpty() && !query.execBatch())
        qDebug() << query.lastError().text() << "Insert failed!";
    database.commit();
    qDebug() << "The add operation took" << timer.elapsed() << "milliseconds and size:" << list.size();
    return reloadTable();
}

bool DatabaseSQLite::insert(const TAG_DICT_VER_DATA &e)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("insert into allstock(secu_id, market_id, exch_code, type_code, code, gen_dm, "
                                 "name, spell, trading_range, status_code) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariant values[] = {e.secuId,   e.market,      e.exchangeCode, e.typeCode,     e.financeCode,
                               e.genCode,  e.financeName, e.financeSpell, e.tradingRange, e.statusCode};
    for (int i = 0; i < 10; ++i)
        query.bindValue(i, values[i]);
    if (!query.exec()) {
        qDebug() << query.lastError().text() << "Insert failed!";
        return false;
    }
    return true;
}

bool DatabaseSQLite::update(const TAG_DICT_VER_DATA &e)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("update allstock set market_id = ?, exch_code = ?, type_code = ?, code = ?, "
                                 "gen_dm = ?, name = ?, spell = ?, trading_range = ?, status_code = ? "
                                 "where secu_id = ?"));
    const QVariant values[] = {e.market,      e.exchangeCode, e.typeCode,     e.financeCode, e.genCode,
                               e.financeName, e.financeSpell, e.tradingRange, e.statusCode,  e.secuId};
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        qDebug() << query.lastError().text() << "Update failed!";
    return true;
}

bool DatabaseSQLite::remove(const TAG_DICT_VER_DATA &e)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("delete from allstock where secu_id = ?"));
    query.addBindValue(e.secuId);
    if (!query.exec()) {
        qDebug() << "Delete record failed!";
        return false;
    }
    return true;
}

bool DatabaseSQLite::insertDate()
{
    QSqlQuery query(db());
    return query.exec(QStringLiteral("insert into datetime(id, datetime) values (0, 0)"));
}

bool DatabaseSQLite::updateDate()
{
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    {
        QWriteLocker l(&m_lock);
        m_date = now;
    }
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("delete from datetime where id = 0"))) {
        qDebug() << query.lastError().text() << "Delete failed!";
        return false;
    }
    query.prepare(QStringLiteral("insert into datetime(id, datetime) values (0, ?)"));
    query.addBindValue(now.toLongLong());
    if (!query.exec()) {
        qDebug() << query.lastError().text() << "Update failed!";
        return false;
    }
    return true;
}

bool DatabaseSQLite::updateLatestDate()
{
    return updateDate();
}

QString DatabaseSQLite::lastUpdateDate() const
{
    QReadLocker l(&m_lock);
    return m_date;
}

QString DatabaseSQLite::getSecuID(const QString &code, int market) const
{
    QReadLocker l(&m_lock);
    for (const TAG_DICT_VER_DATA &e : m_listed)
        if (e.financeCode == code && e.market == market)
            return e.secuId;
    return QString();
}

bool DatabaseSQLite::hasData(const QString &secuId) const
{
    QReadLocker l(&m_lock);
    for (const TAG_DICT_VER_DATA &e : m_all)
        if (e.secuId == secuId)
            return true;
    return false;
}

DictList DatabaseSQLite::data() const
{
    QReadLocker l(&m_lock);
    return m_listed;
}

DictList DatabaseSQLite::allData() const
{
    QReadLocker l(&m_lock);
    return m_all;
}

void DatabaseSQLite::clearData()
{
    QWriteLocker l(&m_lock);
    m_all.clear();
    m_listed.clear();
}

QString DatabaseSQLite::today() const
{
    return m_today ? m_today() : QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

int DatabaseSQLite::getExportedIdxCount(const QString &userId)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("select idx_count from analysis where user_id = ? and datetime = ?"));
    query.addBindValue(userId);
    query.addBindValue(today());
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return -1;
}

void DatabaseSQLite::updateExportedIdxCount(const QString &userId, int count)
{
    if (count <= 0) {
        qDebug() << "idx_count can not less than zero!";
        return;
    }
    const int current = getExportedIdxCount(userId);
    QSqlQuery query(db());
    if (current == -1) {
        query.prepare(QStringLiteral("insert into analysis(user_id, datetime, idx_count) values (?, ?, ?)"));
        query.addBindValue(userId);
        query.addBindValue(today());
        query.addBindValue(count);
        if (!query.exec())
            qDebug() << query.lastError().text() << "Failed to insert analysis!";
        return;
    }
    query.prepare(QStringLiteral("update analysis set idx_count = ? where user_id = ? and datetime = ?"));
    query.addBindValue(current + count);
    query.addBindValue(userId);
    query.addBindValue(today());
    if (!query.exec())
        qDebug() << query.lastError().text() << "Failed to update analysis!";
}

// ---- JSON -------------------------------------------------------------------------

namespace {

QString fileOf(const QString &path, DatabaseJson::SaveFormat format)
{
    return path + (format == DatabaseJson::SaveFormat::Json ? QLatin1String(".json") : QLatin1String(".dat"));
}

} // namespace

bool DatabaseJson::loadData(const QString &path, SaveFormat format)
{
    QFile file(fileOf(path, format));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Couldn't open save file.";
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The binary form is Qt's binary JSON, which the stored files use.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QJsonDocument doc = format == SaveFormat::Json ? QJsonDocument::fromJson(bytes)
                                                         : QJsonDocument::fromBinaryData(bytes);
    QT_WARNING_POP
    read(doc.object());
    QWriteLocker l(&m_lock);
    m_path = path;
    m_format = format;
    return true;
}

void DatabaseJson::read(const QJsonObject &object)
{
    DictList entries;
    for (const QJsonValue &v : object.value(QStringLiteral("data")).toArray()) {
        const QJsonObject o = v.toObject();
        TAG_DICT_VER_DATA e;
        e.secuId = QString::number(o.value(QStringLiteral("ID")).toVariant().toString().toLongLong());
        e.market = o.value(QStringLiteral("Market")).toInt();
        e.financeType = o.value(QStringLiteral("FinanceType")).toInt();
        e.financeCode = o.value(QStringLiteral("FinanceCode")).toString();
        e.financeName = o.value(QStringLiteral("FinanceName")).toString();
        e.financeSpell = o.value(QStringLiteral("FinanceSpell")).toString();
        entries.append(e);
    }
    QWriteLocker l(&m_lock);
    m_lastUpdate = object.value(QStringLiteral("LastUpdateDate")).toString();
    m_entries = entries;
}

void DatabaseJson::write(QJsonObject &object) const
{
    QReadLocker l(&m_lock);
    object.insert(QStringLiteral("LastUpdateDate"), m_lastUpdate);
    QJsonArray data;
    for (const TAG_DICT_VER_DATA &e : m_entries) {
        QJsonObject o;
        o.insert(QStringLiteral("ID"), e.secuId);
        o.insert(QStringLiteral("Market"), e.market);
        o.insert(QStringLiteral("FinanceType"), e.financeType);
        o.insert(QStringLiteral("FinanceCode"), e.financeCode);
        o.insert(QStringLiteral("FinanceName"), e.financeName);
        o.insert(QStringLiteral("FinanceSpell"), e.financeSpell);
        data.append(o);
    }
    object.insert(QStringLiteral("data"), data);
}

bool DatabaseJson::saveData(const QString &path, SaveFormat format)
{
    QFile file(fileOf(path, format));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "Couldn't open save file.";
        return false;
    }
    QJsonObject object;
    write(object);
    const QJsonDocument doc(object);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    file.write(format == SaveFormat::Json ? doc.toJson(QJsonDocument::Indented) : doc.toBinaryData());
    QT_WARNING_POP
    return true;
}

bool DatabaseJson::updataData(const DictList &changes)
{
    QString path;
    SaveFormat format;
    {
        QWriteLocker l(&m_lock);
        for (const TAG_DICT_VER_DATA &c : changes) {
            if (c.operation == 1) {
                TAG_DICT_VER_DATA e;
                e.secuId = c.secuId;
                e.market = c.market;
                e.financeType = c.financeType;
                e.financeCode = c.financeCode;
                e.financeName = c.financeName;
                e.financeSpell = c.financeSpell;
                m_entries.append(e);
            } else if (c.operation == 2) {
                for (TAG_DICT_VER_DATA &e : m_entries) {
                    if (e.secuId != c.secuId)
                        continue;
                    e.market = c.market;
                    e.financeType = c.financeType;
                    e.financeCode = c.financeCode;
                    e.financeName = c.financeName;
                    e.financeSpell = c.financeSpell;
                }
            } else if (c.operation == 3) {
                for (int i = 0; i < m_entries.size(); ++i) {
                    if (m_entries.at(i).secuId == c.secuId) {
                        m_entries.removeAt(i);
                        break;
                    }
                }
            }
        }
        path = m_path;
        format = m_format;
    }
    return saveData(path, format);
}

bool DatabaseJson::updateDate()
{
    QString path;
    SaveFormat format;
    {
        QWriteLocker l(&m_lock);
        m_lastUpdate = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhh"));
        path = m_path;
        format = m_format;
    }
    return saveData(path, format);
}

bool DatabaseJson::updateLatestDate()
{
    return updateDate();
}

QString DatabaseJson::lastUpdateDate() const
{
    QReadLocker l(&m_lock);
    return m_lastUpdate;
}

QString DatabaseJson::getSecuID(const QString &code, int market) const
{
    QReadLocker l(&m_lock);
    for (const TAG_DICT_VER_DATA &e : m_entries)
        if (e.financeCode == code && e.market == market)
            return e.secuId;
    return QString();
}

bool DatabaseJson::hasData(const QString &secuId) const
{
    QReadLocker l(&m_lock);
    for (const TAG_DICT_VER_DATA &e : m_entries)
        if (e.secuId == secuId)
            return true;
    return false;
}

DictList DatabaseJson::data() const
{
    QReadLocker l(&m_lock);
    return m_entries;
}

void DatabaseJson::clearData()
{
    QWriteLocker l(&m_lock);
    m_entries.clear();
}

// ---- facade ----------------------------------------------------------------------------

Database *Database::m_db = nullptr;

Database *Database::initance()
{
    static std::once_flag once;
    std::call_once(once, [] { m_db = new Database; });
    return m_db;
}

bool Database::loadData(const QString &path)
{
    return m_type == DBType::Sqlite ? m_sqlite.loadData(path) : m_json.loadData(path, DatabaseJson::SaveFormat::Json);
}

bool Database::updataData(const DictList &changes)
{
    return m_type == DBType::Sqlite ? m_sqlite.updataData(changes) : m_json.updataData(changes);
}

bool Database::updateLatestDate()
{
    return m_type == DBType::Sqlite ? m_sqlite.updateLatestDate() : m_json.updateLatestDate();
}

QString Database::lastUpdateDate() const
{
    return m_type == DBType::Sqlite ? m_sqlite.lastUpdateDate() : m_json.lastUpdateDate();
}

QString Database::getSecuID(const QString &code, int market) const
{
    return m_type == DBType::Sqlite ? m_sqlite.getSecuID(code, market) : m_json.getSecuID(code, market);
}

bool Database::hasData(const QString &secuId) const
{
    return m_type == DBType::Sqlite ? m_sqlite.hasData(secuId) : m_json.hasData(secuId);
}

DictList Database::data() const
{
    return m_type == DBType::Sqlite ? m_sqlite.data() : m_json.data();
}

} // namespace RkMarketStore
