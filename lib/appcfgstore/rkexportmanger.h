#pragma once

#include "appcfgstore_global.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>

// The data dictionary database behind the export counters: connection
// "sqlite1" on <folder>/datadict.db. The file is shared with the market
// data centre's security dictionary, whose table allstock carries gen_dm.
class APPCFGSTORE_EXPORT MDatabaseSQLite
{
public:
    MDatabaseSQLite();
    MDatabaseSQLite(const MDatabaseSQLite &other);
    MDatabaseSQLite &operator=(const MDatabaseSQLite &other);

    bool loadData(const QString &path);
    bool createConnection(const QString &path);
    bool createTable();
    int getExportedIdxCount(const QString &key);
    void updateExportedIdxCount(const QString &key, int number);

    // The statement that creates allstock, shared with the security
    // dictionary.
    static QString allStockTableSql();
    // Seam: today's date (default: the local date).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

private:
    QString today() const;
    std::function<QDate()> m_today;
};

// Today's export count per user, kept in the data dictionary database.
class APPCFGSTORE_EXPORT RkExportManger : public QObject
{
    Q_OBJECT

public:
    static RkExportManger *instance();

    int getExportedIdxCount(const QString &key);
    void updateExportedIdxCount(const QString &key, int number);

    void setToday(std::function<QDate()> today) { m_db.setToday(std::move(today)); }

private:
    RkExportManger();
    MDatabaseSQLite m_db;
};
