#pragma once

// The local security dictionary: the entry record, the SQLite store the
// dictionary manager uses, the JSON file store, and the facade choosing one.
// Entries are kept by value behind a lock; readers get copies.

#include "finance_global.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QReadWriteLock>
#include <QString>

#include <functional>

namespace RkMarketStore {

struct FINANCE_EXPORT TAG_DICT_VER_DATA
{
    int operation = 1; // 1 add, 2 update, 3 remove
    int market = 1;
    int financeType = 2;
    int typeCode = 0;
    int exchangeCode = 0;
    QString secuId;
    QString kmzCode;
    QString financeCode;
    QString financeName;
    QString financeSpell;
    QString genCode;
    int tradingRange = 5;
    int statusCode = 1;
};

using DictList = QList<TAG_DICT_VER_DATA>;

// Finance type <-> data-service type code.
FINANCE_EXPORT int typeCodeOfFinanceType(int financeType);
FINANCE_EXPORT int financeTypeOfTypeCode(int typeCode);

class FINANCE_EXPORT DatabaseSQLite
{
public:
    bool loadData(const QString &path);
    bool createConnection(const QString &path);
    bool createTable();
    bool createKLineTable();
    bool updataData(const DictList &changes);
    bool updateLatestDate();
    QString lastUpdateDate() const;
    QString getSecuID(const QString &code, int market) const;
    bool hasData(const QString &secuId) const;
    DictList data() const;    // listed entries (status 1)
    DictList allData() const; // every entry
    int getExportedIdxCount(const QString &userId);
    void updateExportedIdxCount(const QString &userId, int count);
    // The day used by the export counts (tests set it).
    void setToday(std::function<QString()> today) { m_today = std::move(today); }

private:
    bool reloadTable();
    bool exceInsertBatch(const DictList &list);
    bool insert(const TAG_DICT_VER_DATA &entry);
    bool update(const TAG_DICT_VER_DATA &entry);
    bool remove(const TAG_DICT_VER_DATA &entry);
    bool insertDate();
    bool updateDate();
    void clearData();
    QString today() const;

    mutable QReadWriteLock m_lock;
    DictList m_all;
    DictList m_listed;
    QString m_date;
    std::function<QString()> m_today;
};

class FINANCE_EXPORT DatabaseJson
{
public:
    enum class SaveFormat { Json = 0, Binary = 1 };

    bool loadData(const QString &path, SaveFormat format = SaveFormat::Json);
    bool updataData(const DictList &changes);
    bool updateLatestDate();
    QString lastUpdateDate() const;
    QString getSecuID(const QString &code, int market) const;
    bool hasData(const QString &secuId) const;
    DictList data() const;

private:
    bool saveData(const QString &path, SaveFormat format);
    void read(const QJsonObject &object);
    void write(QJsonObject &object) const;
    bool updateDate();
    void clearData();

    mutable QReadWriteLock m_lock;
    DictList m_entries;
    QString m_lastUpdate;
    // Saves go back to the file the store was loaded from.
    QString m_path = QStringLiteral("db");
    SaveFormat m_format = SaveFormat::Json;
};

class FINANCE_EXPORT Database
{
public:
    enum class DBType { Json = 0, Sqlite = 1 };

    static Database *initance();

    void setType(DBType type) { m_type = type; }
    DBType type() const { return m_type; }
    bool loadData(const QString &path);
    bool updataData(const DictList &changes);
    bool updateLatestDate();
    QString lastUpdateDate() const;
    QString getSecuID(const QString &code, int market) const;
    bool hasData(const QString &secuId) const;
    DictList data() const;
    DatabaseSQLite &sqlite() { return m_sqlite; }
    DatabaseJson &json() { return m_json; }

private:
    static Database *m_db;
    DBType m_type = DBType::Json;
    DatabaseJson m_json;
    DatabaseSQLite m_sqlite;
};

} // namespace RkMarketStore
