#pragma once

#include <basetradedatahub/basetradedatahub_global.h>
#include <basetradedatahub/fastdbutils.h>

#include <fastdb/dbcursor.h>

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>

// The order store's tables. Texts point into the calling thread's string
// pool (or a shared empty text) while a row is being filled, and into the
// cursor while it is read.
namespace DBModels {

struct BASETRADEDATAHUB_EXPORT EntrustModel
{
    std::int32_t rid;
    const char *symbol;
    const char *clOrdId;
    const char *orderId;
    const char *userName;
    const char *tradingAccount;
    const char *stockAccount;
    const char *entrustNo;
    const char *origOrderId;
    const char *ordStatus;
    const char *price;
    const char *orderQty;
    const char *ordSide;
    std::int64_t createTime;
    std::int32_t batchNo;
    const char *priceType;
    const char *cancelledQty;
    const char *entrustType;
    const char *avgPrice;
    const char *cumQty;
    const char *cumAmount;
    std::int32_t errCode;
    const char *errInfo;
    const char *position;
    const char *instId;
    const char *positionEffect;
    const char *investType;
    const char *closeDirection;
    const char *coveredFlag;
    const char *entrustProp;
    const char *securityExchange;
    const char *exchangeSymbol;
    const char *lastQty;
    const char *lastPrice;
    const char *listId;
    const char *instructionId;
    const char *portfolioNo;
    const char *tradingAction;
    std::int32_t orderStationKey;
    std::int64_t modifiedTime;
    const char *mdcSecurityType;
    const char *mdcSecuritySubType;
    const char *orderType;
    const char *minQty;
    const char *timeInForce;
    const char *maxPriceLevels;
    const char *leaveQty;
    const char *positionProp;
    std::int8_t finished;
    const char *counterpartyStockAccount;
    const char *etfInstId;
    const char *transActTime;
    const char *assetAccount;
    const char *clOrdDesc;
    const char *parties;
    const char *engagedID;
    const char *sharesType;
    const char *entrustBalance;
    const char *insCreateUser;
    const char *userRef;
    const char *userRef1;
    const char *userRef2;
    const char *clParentOrderId;
    const char *oppoTraderId;
    const char *oppoOrganId;
    const char *platformType;
    const char *repurchaseDate;
    const char *expireYearRate;
    const char *oppoSecurityAccount;
    const char *settleType;
    const char *oppoSeatNo;
    const char *duplexAppointNo;
    std::int64_t elapseTime;
    std::int64_t lastDealTime;

    static const dbTableDescriptor &dbDescriptor();
};

struct BASETRADEDATAHUB_EXPORT ExecutionModel
{
    std::int64_t execTime;
    const char *orderId;
    const char *execId;
    const char *clientExecutionId;
    const char *lastPrice;
    const char *lastQty;
    const char *position;
    std::int64_t modifiedTime;
    dbReference<EntrustModel> entrustRef;
    const char *lastAmount;
    const char *securityExchange;
    const char *securityId;
    const char *tradingFee;
    const char *executionCommission;
    const char *symbol;

    static const dbTableDescriptor &dbDescriptor();
};

} // namespace DBModels

struct BASETRADEDATAHUB_EXPORT OrderStationInfoModel
{
    std::int32_t orderStationKey;
    const char *orderStation;

    static const dbTableDescriptor &dbDescriptor();
};

// Conversions between store rows and records (maps keyed by message keys,
// paired with table fields by FastDBTables.ini), and the look-ups beside
// them. They run on the calling thread inside its transaction.
class BASETRADEDATAHUB_EXPORT DazazaDBModels
{
public:
    static const QString kEntrustTable;
    static const QString kExecutionTable;

    // A new order row: every field but rid.
    static bool newEntrustRecord(DBModels::EntrustModel &row, const QMap<QString, QVariant> &record,
                                 bool fromExecution);
    // The cursor's current row, keys absent from the record keep their
    // values; the caller writes the row back.
    static bool updateEntrustRecord(dbCursor<DBModels::EntrustModel> &cursor, const QMap<QString, QVariant> &record);
    // The order texts an update with this record needs of the stored row:
    // those updateEntrustRecord reads, those a pushed report is weighed
    // against (status switch, exchange code) and those the record fills (so
    // that only real changes are written). A cursor positioned with them
    // reads no other text of the row.
    static const dbFieldSet &entrustUpdateFields(const QMap<QString, QVariant> &record);
    // The one fill body (update: keep what the record lacks).
    static bool fillEntrustRecord(DBModels::EntrustModel &row, const QMap<QString, QVariant> &record, bool update,
                                  bool fromExecution);
    static bool fillEntrustRecord(dbCursor<DBModels::EntrustModel> &cursor, const QMap<QString, QVariant> &record,
                                  bool update, bool fromExecution);

    static void assembleEntrustData(const DBModels::EntrustModel *row, QMap<QString, QVariant> &record,
                                    bool forExecution);
    static void assembleEntrustData(dbCursor<DBModels::EntrustModel> &cursor, QMap<QString, QVariant> &record,
                                    bool forExecution);

    static void newExecutionRecord(DBModels::ExecutionModel &row, const QMap<QString, QVariant> &record,
                                   const dbReference<DBModels::EntrustModel> &order);
    static void updateExecutionPosition(dbCursor<DBModels::ExecutionModel> &cursor,
                                        const QMap<QString, QVariant> &record);
    // orders, when given, reads the execution's order (a cursor whose
    // selectOids read it saves a statement per execution).
    static void assembleExecutionData(dbCursor<DBModels::ExecutionModel> &cursor, QMap<QString, QVariant> &record,
                                      dbCursor<DBModels::EntrustModel> *orders = nullptr);
    static bool getExecutionRefFieldInfoFromQuorixField(const QString &key, DBFieldInfo &info);

    static QString getMaxEntrustPositionStr(const QString &tradingAccount);
    static QString getMaxExecutionPositionStr(const QString &tradingAccount);

    static QString getOrderStationByKey(int key);
    static QString getOrderStation(int key) { return getOrderStationByKey(key); }
    static int getOrderStationKey(const QString &station, bool create);
    // -1 when nothing was inserted (database closed).
    static int insertOrderStation(const QString &station);
};

template<class Target>
bool newEntrustImpl(Target &target, const QMap<QString, QVariant> &record, bool update, bool fromExecution)
{
    return DazazaDBModels::fillEntrustRecord(target, record, update, fromExecution);
}
