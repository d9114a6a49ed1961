#pragma once

// The order database of a test: the shipped field configuration, a fresh
// file in a temporary folder, settings in memory.

#include <basetradedatahub/dazazadbmodels.h>
#include <basetradedatahub/fastdbutils.h>
#include <basetradedatahub/vxfastdbmgr.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxcore/hcoreservices.h>
#include <vxdefine/quorix_fields.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace StoreFixture {

class MapSettings : public vxcore::HCoreServices
{
public:
    QVariant settings(const QString &key, const QString &, QSettings::Scope, const QString &) override
    {
        return values.value(key);
    }
    void saveSetting(const QString &key, const QVariant &value, const QString &, QSettings::Scope,
                     const QString &) override
    {
        values.insert(key, value);
    }
    QMap<QString, QVariant> values;
};

inline MapSettings &settings()
{
    static MapSettings s;
    return s;
}

// The shipped tables pair the execution time with the last trade's time.
inline QString executionTimeKey()
{
    return Quorix_Fields::Security::lastTradeTime;
}

// Opens the order database once per test program.
inline bool openDatabase(const QTemporaryDir &dir)
{
    vxcore::HCoreServices::setCurrent(&settings());
    // The shipped pairs.
    FastdbUtils::setConfigFile(QStringLiteral(TST_FASTDB_TABLES));
    VxFastDBMgr::instance()->init(QStringLiteral("store_test"), nullptr, dir.path());
    return VxFastDBMgr::instance()->database() != nullptr;
}

inline void closeDatabase()
{
    VxFastDBMgr::instance()->exit();
    vxcore::HCoreServices::setCurrent(nullptr);
}

// Empties the store's tables.
inline void clearTables()
{
    {
        dbCursor<DBModels::ExecutionModel> executions(dbCursorForUpdate);
        executions.select();
        executions.removeAllSelected();
    }
    {
        dbCursor<DBModels::EntrustModel> orders(dbCursorForUpdate);
        orders.select();
        orders.removeAllSelected();
    }
    VxFastDBMgr::instance()->commit();
}

// A security the security dazaza knows, with its types.
inline void addSecurity(const QString &symbol, const QString &type, const QString &subType, const QString &name)
{
    CBusinessDataBase::GetInstance()->AddSecurityInfo(
        {{Quorix_Fields::Security::symbol, symbol},
         {Quorix_Fields::UserAccount::securityExchange, QStringLiteral("1")},
         {Quorix_Fields::MDCFieldDefine::mdcSecurityType, type},
         {Quorix_Fields::MDCFieldDefine::mdcSubSecurityType, subType},
         {Quorix_Fields::Security::chineseName, name}});
}

// Inserts an order filled from a record and gives its row id.
inline dbReference<DBModels::EntrustModel> insertOrder(const QVariantMap &record)
{
    DBModels::EntrustModel row;
    DazazaDBModels::newEntrustRecord(row, record, false);
    const dbReference<DBModels::EntrustModel> ref = insert(row);
    VxFastDBMgr::instance()->precommit();
    return ref;
}

} // namespace StoreFixture
