#include "dazazadbmodels.h"

#include "vxfastdbmgr.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxlog/logredact.h>

#include <QDebug>
#include <QHash>
#include <QVarLengthArray>

#include <array>
#include <cstddef>

#include <cmath>
#include <limits>
#include <memory>

using DBModels::EntrustModel;
using DBModels::ExecutionModel;

const QString DazazaDBModels::kEntrustTable = QStringLiteral("EntrustModel");
const QString DazazaDBModels::kExecutionTable = QStringLiteral("ExecutionModel");

namespace {

const char kEmpty[] = "";

#define ENTRUST(member, index) DB_FIELD(EntrustModel, member, index)
#define EXECUTION(member, index) DB_FIELD(ExecutionModel, member, index)

dbTableRegistration<EntrustModel> g_entrustTable;
dbTableRegistration<ExecutionModel> g_executionTable;
dbTableRegistration<OrderStationInfoModel> g_stationTable;

// Text read as a number, truncated toward zero (no number: 0).
qint64 truncatedNumber(const QVariant &value)
{
    // Integers that a double holds exactly are taken as they are (as their
    // text would give them).
    const int type = value.userType();
    if (type == QMetaType::Int || type == QMetaType::LongLong) {
        const qint64 n = value.toLongLong();
        if (n >= -(qint64(1) << 53) && n <= (qint64(1) << 53))
            return n;
    }
    const double d = value.toString().toDouble();
    if (!std::isfinite(d))
        return 0;
    if (d >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(d));
}

QString text(const char *p)
{
    return QString::fromUtf8(p ? p : "");
}

bool isEmptyText(const char *p)
{
    return !p || !*p;
}

// The security types of a symbol, asked once per thread.
struct SecurityTypes
{
    QString type;
    QString subType;
};

SecurityTypes securityTypesOf(const QString &symbol)
{
    thread_local QHash<QString, SecurityTypes> cache;
    auto it = cache.constFind(symbol);
    if (it != cache.cend())
        return *it;
    const QVariantMap details = CBusinessDataBase::GetInstance()->GetSecurityDetailsBySymbol(symbol);
    const SecurityTypes types{details.value(Quorix_Fields::MDCFieldDefine::mdcSecurityType).toString(),
                              details.value(Quorix_Fields::MDCFieldDefine::mdcSubSecurityType).toString()};
    cache.insert(symbol, types);
    return types;
}

// The message key of a field of an order (0) or execution (1) row, looked
// up once per thread and loaded configuration; field names are the
// literals of this file.
const QString &fieldKey(int table, const char *field)
{
    struct Keys
    {
        int generation = -1;
        QHash<const char *, QString> byField;
    };
    thread_local Keys keys[2];
    Keys &k = keys[table];
    const int generation = FastdbUtils::configGeneration();
    if (k.generation != generation) {
        k.byField.clear();
        k.generation = generation;
    }
    auto it = k.byField.constFind(field);
    if (it == k.byField.cend())
        it = k.byField.insert(field, FastdbUtils::getDbFieldName(table == 0 ? DazazaDBModels::kEntrustTable
                                                                            : DazazaDBModels::kExecutionTable,
                                                                 QLatin1String(field)));
    return *it;
}

// The fields of a row type (their places in the row) by the message keys
// that fill them, built once per thread and loaded configuration.
template<class Row>
const QHash<QString, QVarLengthArray<int, 2>> &fieldsByKey(int table)
{
    struct Fields
    {
        int generation = -1;
        QHash<QString, QVarLengthArray<int, 2>> byKey;
    };
    thread_local Fields fields;
    const int generation = FastdbUtils::configGeneration();
    if (fields.generation != generation) {
        fields.byKey.clear();
        fields.generation = generation;
        const QString tableName = table == 0 ? DazazaDBModels::kEntrustTable : DazazaDBModels::kExecutionTable;
        for (const dbFieldDescriptor &f : Row::dbDescriptor().fields) {
            const QString key = FastdbUtils::getDbFieldName(tableName, f.name);
            if (!key.isEmpty() && f.offset >= 0)
                fields.byKey[key].append(static_cast<int>(f.offset));
        }
    }
    return fields.byKey;
}

// The values of a record for the fields of a row, found by walking the
// record once (a record carries a few of the row's many fields).
template<class Row>
class RecordValues
{
public:
    RecordValues(const QMap<QString, QVariant> &record, int table)
    {
        const QHash<QString, QVarLengthArray<int, 2>> &byKey = fieldsByKey<Row>(table);
        for (auto it = record.cbegin(); it != record.cend(); ++it) {
            auto found = byKey.constFind(it.key());
            if (found == byKey.cend())
                continue;
            for (int offset : *found)
                m_values[static_cast<std::size_t>(offset)] = &it.value();
        }
    }
    // The value of the field at this place of the row; null when absent.
    const QVariant *at(std::size_t offset) const { return m_values[offset]; }
    template<class M>
    const QVariant *of(const Row &row, const M &member) const
    {
        return at(static_cast<std::size_t>(reinterpret_cast<const char *>(&member)
                                           - reinterpret_cast<const char *>(&row)));
    }

private:
    std::array<const QVariant *, sizeof(Row)> m_values{};
};

// Fills order fields by their configured keys.
struct EntrustFiller
{
    EntrustModel &row;
    const RecordValues<EntrustModel> &values;
    bool update;

    void text(const char *EntrustModel::*member) const
    {
        if (const QVariant *value = values.of(row, row.*member))
            row.*member = FastdbUtils::toDbString(value->toString());
        else if (!update)
            row.*member = kEmpty;
    }

    template<class I>
    void number(I EntrustModel::*member) const
    {
        if (const QVariant *value = values.of(row, row.*member))
            row.*member = static_cast<I>(truncatedNumber(*value));
        else if (!update)
            row.*member = 0;
    }
};

#define TEXT(f) filler.text(&EntrustModel::f)
#define NUMBER(f) filler.number(&EntrustModel::f)

// Adds order fields to a record under their configured keys.
struct EntrustAssembler
{
    const EntrustModel &row;
    QMap<QString, QVariant> &record;

    void text(const char *const EntrustModel::*member, const char *field) const
    {
        const char *value = row.*member;
        if (isEmptyText(value))
            return;
        const QString &key = fieldKey(0, field);
        if (!key.isEmpty())
            record.insert(key, QString::fromUtf8(value));
    }

    template<class I>
    void number(I EntrustModel::*member, const char *field) const
    {
        const QString &key = fieldKey(0, field);
        if (key.isEmpty())
            return;
        if (sizeof(I) == 8)
            record.insert(key, static_cast<qlonglong>(row.*member));
        else
            record.insert(key, static_cast<int>(row.*member));
    }
};

#define PUT_TEXT(f) out.text(&EntrustModel::f, #f)
#define PUT_NUMBER(f) out.number(&EntrustModel::f, #f)

} // namespace

// Row descriptions -----------------------------------------------------------------

const dbTableDescriptor &DBModels::EntrustModel::dbDescriptor()
{
    // createTime is described between orderStationKey and modifiedTime.
    // Fields with a handful of values (user, status, finished, exchange,
    // security types) have no index of their own: every write would keep
    // one up to date, and a selection by one of them reads most rows
    // anyway; status serves from the index over account and time.
    static const dbTableDescriptor table{
        QStringLiteral("EntrustModel"),
        {ENTRUST(rid, dbAutoIncrement | dbIndexed), ENTRUST(symbol, dbHashed), ENTRUST(clOrdId, dbHashed),
         ENTRUST(orderId, dbHashed), ENTRUST(userName, dbNoIndex), ENTRUST(tradingAccount, dbNoIndex),
         ENTRUST(stockAccount, dbNoIndex), ENTRUST(entrustNo, dbNoIndex), ENTRUST(origOrderId, dbNoIndex),
         ENTRUST(ordStatus, dbNoIndex), ENTRUST(price, dbNoIndex), ENTRUST(orderQty, dbNoIndex),
         ENTRUST(ordSide, dbNoIndex), ENTRUST(batchNo, dbNoIndex), ENTRUST(priceType, dbNoIndex),
         ENTRUST(cancelledQty, dbNoIndex), ENTRUST(entrustType, dbNoIndex), ENTRUST(avgPrice, dbNoIndex),
         ENTRUST(cumQty, dbNoIndex), ENTRUST(cumAmount, dbNoIndex), ENTRUST(errCode, dbNoIndex),
         ENTRUST(errInfo, dbNoIndex), ENTRUST(position, dbHashed), ENTRUST(instId, dbHashed),
         ENTRUST(positionEffect, dbNoIndex), ENTRUST(investType, dbNoIndex), ENTRUST(closeDirection, dbNoIndex),
         ENTRUST(coveredFlag, dbNoIndex), ENTRUST(entrustProp, dbNoIndex), ENTRUST(securityExchange, dbNoIndex),
         ENTRUST(exchangeSymbol, dbNoIndex), ENTRUST(lastQty, dbNoIndex), ENTRUST(lastPrice, dbNoIndex),
         ENTRUST(listId, dbHashed), ENTRUST(instructionId, dbHashed), ENTRUST(portfolioNo, dbHashed),
         ENTRUST(tradingAction, dbNoIndex), ENTRUST(orderStationKey, dbNoIndex), ENTRUST(createTime, dbIndexed),
         ENTRUST(modifiedTime, dbNoIndex), ENTRUST(mdcSecurityType, dbNoIndex),
         ENTRUST(mdcSecuritySubType, dbNoIndex), ENTRUST(orderType, dbNoIndex), ENTRUST(minQty, dbNoIndex),
         ENTRUST(timeInForce, dbNoIndex), ENTRUST(maxPriceLevels, dbNoIndex), ENTRUST(leaveQty, dbNoIndex),
         ENTRUST(positionProp, dbNoIndex), ENTRUST(finished, dbNoIndex),
         ENTRUST(counterpartyStockAccount, dbNoIndex), ENTRUST(etfInstId, dbHashed),
         ENTRUST(transActTime, dbNoIndex), ENTRUST(assetAccount, dbNoIndex), ENTRUST(clOrdDesc, dbNoIndex),
         ENTRUST(parties, dbNoIndex), ENTRUST(engagedID, dbNoIndex), ENTRUST(sharesType, dbNoIndex),
         ENTRUST(entrustBalance, dbNoIndex), ENTRUST(insCreateUser, dbNoIndex), ENTRUST(userRef, dbNoIndex),
         ENTRUST(userRef1, dbHashed), ENTRUST(userRef2, dbNoIndex), ENTRUST(clParentOrderId, dbNoIndex),
         ENTRUST(oppoTraderId, dbNoIndex), ENTRUST(oppoOrganId, dbNoIndex), ENTRUST(platformType, dbNoIndex),
         ENTRUST(repurchaseDate, dbNoIndex), ENTRUST(expireYearRate, dbNoIndex),
         ENTRUST(oppoSecurityAccount, dbNoIndex), ENTRUST(settleType, dbNoIndex), ENTRUST(oppoSeatNo, dbNoIndex),
         ENTRUST(duplexAppointNo, dbNoIndex), ENTRUST(elapseTime, dbNoIndex), ENTRUST(lastDealTime, dbNoIndex)},
        // An account's orders newest first, filtered by status, without
        // reading the rows; they also serve look-ups by account alone.
        {{QStringLiteral("tradingAccount"), QStringLiteral("createTime"), QStringLiteral("ordStatus")},
         {QStringLiteral("assetAccount"), QStringLiteral("createTime"), QStringLiteral("ordStatus")}}};
    return table;
}

const dbTableDescriptor &DBModels::ExecutionModel::dbDescriptor()
{
    static const dbTableDescriptor table{
        QStringLiteral("ExecutionModel"),
        {EXECUTION(execTime, dbHashed | dbIndexed), EXECUTION(orderId, dbHashed), EXECUTION(execId, dbHashed),
         EXECUTION(clientExecutionId, dbHashed), EXECUTION(lastPrice, dbNoIndex), EXECUTION(lastQty, dbNoIndex),
         EXECUTION(position, dbHashed), EXECUTION(modifiedTime, dbNoIndex), EXECUTION(entrustRef, dbHashed),
         EXECUTION(lastAmount, dbNoIndex), EXECUTION(securityExchange, dbNoIndex), EXECUTION(securityId, dbNoIndex),
         EXECUTION(tradingFee, dbNoIndex), EXECUTION(executionCommission, dbNoIndex), EXECUTION(symbol, dbHashed)},
        // The executions of an order with their times, without reading them.
        {{QStringLiteral("entrustRef"), QStringLiteral("execTime")}}};
    return table;
}

const dbTableDescriptor &OrderStationInfoModel::dbDescriptor()
{
    static const dbTableDescriptor table{
        QStringLiteral("OrderStationInfoModel"),
        {DB_FIELD(OrderStationInfoModel, orderStationKey, dbHashed | dbAutoIncrement),
         DB_FIELD(OrderStationInfoModel, orderStation, dbHashed | dbIndexed)},
        {}};
    return table;
}

// Orders ---------------------------------------------------------------------------

bool DazazaDBModels::newEntrustRecord(EntrustModel &row, const QMap<QString, QVariant> &record, bool fromExecution)
{
    row.elapseTime = 0;
    return newEntrustImpl(row, record, false, fromExecution);
}

bool DazazaDBModels::updateEntrustRecord(dbCursor<EntrustModel> &cursor, const QMap<QString, QVariant> &record)
{
    return newEntrustImpl(cursor, record, true, false);
}

const dbFieldSet &DazazaDBModels::entrustUpdateFields(const QMap<QString, QVariant> &record)
{
    const dbTableDescriptor &table = EntrustModel::dbDescriptor();
    // The field of each place in the row, and the texts always read:
    // symbol and the security types (the types are derived when the
    // subtype is empty); order, cumulated and cancelled quantities with the
    // status (whether the order is finished); error text and exchange code
    // (the pushed report's checks).
    struct Layout
    {
        QHash<int, int> fieldAt;
        QByteArray always;
    };
    static const Layout layout = [&table] {
        Layout l;
        l.always = QByteArray(table.fields.size(), '0');
        const QStringList merged{QStringLiteral("symbol"),       QStringLiteral("ordStatus"),
                                 QStringLiteral("orderQty"),     QStringLiteral("cumQty"),
                                 QStringLiteral("cancelledQty"), QStringLiteral("errInfo"),
                                 QStringLiteral("exchangeSymbol"), QStringLiteral("mdcSecuritySubType")};
        for (int i = 0; i < table.fields.size(); ++i) {
            const dbFieldDescriptor &f = table.fields.at(i);
            l.fieldAt.insert(static_cast<int>(f.offset), i);
            if (merged.contains(f.name))
                l.always[i] = '1';
        }
        return l;
    }();
    // The sets by the fields they read (a kind of report carries the same keys).
    thread_local QHash<QByteArray, std::shared_ptr<const dbFieldSet>> sets;

    QByteArray wanted = layout.always;
    const QHash<QString, QVarLengthArray<int, 2>> &byKey = fieldsByKey<EntrustModel>(0);
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        auto found = byKey.constFind(it.key());
        if (found == byKey.cend())
            continue;
        for (int offset : *found)
            wanted[layout.fieldAt.value(offset)] = '1';
    }
    std::shared_ptr<const dbFieldSet> &set = sets[wanted];
    if (!set) {
        QStringList texts;
        for (int i = 0; i < table.fields.size(); ++i) {
            if (wanted.at(i) == '1')
                texts.append(table.fields.at(i).name);
        }
        set = std::make_shared<const dbFieldSet>(table, texts);
    }
    return *set;
}

bool DazazaDBModels::fillEntrustRecord(dbCursor<EntrustModel> &cursor, const QMap<QString, QVariant> &record,
                                       bool update, bool fromExecution)
{
    return fillEntrustRecord(*cursor.get(), record, update, fromExecution);
}

bool DazazaDBModels::fillEntrustRecord(EntrustModel &row, const QMap<QString, QVariant> &record, bool update,
                                       bool fromExecution)
{
    const RecordValues<EntrustModel> values(record, 0);
    const EntrustFiller filler{row, values, update};
    TEXT(symbol);
    TEXT(clOrdId);
    TEXT(orderId);
    TEXT(userName);
    TEXT(tradingAccount);
    TEXT(stockAccount);
    TEXT(entrustNo);
    TEXT(origOrderId);
    if (fromExecution) {
        // The record is an execution's: its status, error and position are
        // not the order's.
        row.ordStatus = "0";
        row.errCode = 0;
        row.errInfo = kEmpty;
        row.position = kEmpty;
    } else {
        TEXT(ordStatus);
        NUMBER(errCode);
        TEXT(errInfo);
        TEXT(position);
    }
    TEXT(price);
    TEXT(orderQty);
    TEXT(ordSide);
    NUMBER(createTime);
    NUMBER(modifiedTime);
    NUMBER(batchNo);
    TEXT(priceType);
    TEXT(cancelledQty);
    TEXT(entrustType);
    TEXT(avgPrice);
    TEXT(cumQty);
    TEXT(cumAmount);
    TEXT(instId);
    TEXT(positionEffect);
    TEXT(investType);
    TEXT(closeDirection);
    TEXT(coveredFlag);
    TEXT(entrustProp);
    TEXT(securityExchange);
    TEXT(exchangeSymbol);
    TEXT(lastQty);
    TEXT(lastPrice);
    TEXT(listId);
    TEXT(instructionId);
    TEXT(portfolioNo);
    TEXT(tradingAction);

    auto station = record.constFind(Quorix_Fields::Security::orderStation);
    if (station != record.cend()) {
        if (!update || row.orderStationKey == -1)
            row.orderStationKey = getOrderStationKey(station->toString(), true);
    } else if (!update) {
        row.orderStationKey = -1;
    }

    TEXT(mdcSecurityType);
    TEXT(mdcSecuritySubType);
    if (isEmptyText(row.mdcSecuritySubType)) {
        const SecurityTypes types = securityTypesOf(text(row.symbol));
        row.mdcSecuritySubType = FastdbUtils::toDbString(types.subType);
        row.mdcSecurityType = FastdbUtils::toDbString(types.type);
    }

    TEXT(orderType);
    TEXT(timeInForce);
    TEXT(maxPriceLevels);
    TEXT(minQty);
    TEXT(leaveQty);
    TEXT(positionProp);

    row.finished = 0;
    if (!fromExecution) {
        const QString status = text(row.ordStatus);
        if (status == Quorix_Values::OrderStatus::canceled || status == Quorix_Values::OrderStatus::filled
            || status == Quorix_Values::OrderStatus::reject || status == Quorix_Values::OrderStatus::cancelFailed) {
            row.finished = 1;
        } else if (status == Quorix_Values::OrderStatus::partiallyCancel) {
            const double rest = text(row.cancelledQty).toDouble() + text(row.cumQty).toDouble()
                                - text(row.orderQty).toDouble();
            if (rest > -0.000001 && rest < 0.000001)
                row.finished = 1;
        }
    }

    auto elapse = record.constFind(Quorix_Fields::ClientSystem::C2CElapseTime);
    if (elapse != record.cend())
        row.elapseTime = elapse->toLongLong();

    TEXT(counterpartyStockAccount);
    TEXT(etfInstId);
    TEXT(transActTime);
    TEXT(assetAccount);
    TEXT(clOrdDesc);
    TEXT(engagedID);
    TEXT(parties);
    TEXT(sharesType);
    TEXT(entrustBalance);
    TEXT(insCreateUser);
    TEXT(userRef);
    TEXT(userRef1);
    TEXT(userRef2);
    TEXT(clParentOrderId);
    TEXT(oppoTraderId);
    TEXT(oppoOrganId);
    TEXT(platformType);
    TEXT(repurchaseDate);
    TEXT(expireYearRate);
    TEXT(oppoSecurityAccount);
    TEXT(settleType);
    TEXT(oppoSeatNo);
    TEXT(duplexAppointNo);
    NUMBER(lastDealTime);
    return true;
}

void DazazaDBModels::assembleEntrustData(dbCursor<EntrustModel> &cursor, QMap<QString, QVariant> &record,
                                         bool forExecution)
{
    assembleEntrustData(cursor.get(), record, forExecution);
}

void DazazaDBModels::assembleEntrustData(const EntrustModel *row, QMap<QString, QVariant> &record, bool forExecution)
{
    if (!row)
        return;
    const EntrustAssembler out{*row, record};
    PUT_TEXT(symbol);
    record.insert(Quorix_Fields::Security::chineseName,
                  CBusinessDataBase::GetInstance()->GetSecurityChineseName(text(row->symbol)));
    PUT_TEXT(clOrdId);
    PUT_TEXT(orderId);
    PUT_TEXT(userName);
    PUT_TEXT(tradingAccount);
    PUT_TEXT(stockAccount);
    PUT_TEXT(entrustNo);
    PUT_TEXT(origOrderId);
    PUT_TEXT(ordStatus);
    PUT_TEXT(price);
    PUT_TEXT(orderQty);
    PUT_TEXT(ordSide);
    PUT_NUMBER(createTime);
    PUT_NUMBER(batchNo);
    PUT_TEXT(priceType);
    PUT_TEXT(cancelledQty);
    PUT_TEXT(entrustType);
    PUT_TEXT(avgPrice);
    PUT_TEXT(cumQty);
    PUT_TEXT(cumAmount);
    PUT_NUMBER(errCode);
    PUT_TEXT(errInfo);
    PUT_TEXT(position);
    PUT_TEXT(instId);
    PUT_TEXT(positionEffect);
    PUT_TEXT(investType);
    PUT_TEXT(closeDirection);
    PUT_TEXT(coveredFlag);
    PUT_TEXT(entrustProp);
    PUT_TEXT(securityExchange);
    PUT_TEXT(exchangeSymbol);
    record.insert(Quorix_Fields::Security::securityID, text(row->exchangeSymbol));
    if (!forExecution) {
        PUT_TEXT(lastQty);
        PUT_TEXT(lastPrice);
        PUT_NUMBER(modifiedTime);
    }
    PUT_TEXT(listId);
    PUT_TEXT(instructionId);
    PUT_TEXT(portfolioNo);
    PUT_TEXT(tradingAction);
    PUT_TEXT(mdcSecurityType);
    PUT_TEXT(mdcSecuritySubType);
    if (row->orderStationKey >= 0)
        record.insert(Quorix_Fields::Security::orderStation, getOrderStationByKey(row->orderStationKey));
    PUT_TEXT(orderType);
    PUT_TEXT(timeInForce);
    PUT_TEXT(maxPriceLevels);
    PUT_TEXT(minQty);
    PUT_TEXT(leaveQty);
    PUT_TEXT(positionProp);
    PUT_TEXT(counterpartyStockAccount);
    PUT_TEXT(etfInstId);
    PUT_TEXT(transActTime);
    PUT_TEXT(assetAccount);
    PUT_TEXT(clOrdDesc);
    PUT_TEXT(engagedID);
    PUT_TEXT(parties);
    PUT_TEXT(sharesType);
    PUT_TEXT(entrustBalance);
    PUT_TEXT(insCreateUser);
    PUT_TEXT(userRef);
    PUT_TEXT(userRef1);
    PUT_TEXT(userRef2);
    PUT_TEXT(clParentOrderId);
    PUT_TEXT(oppoTraderId);
    PUT_TEXT(oppoOrganId);
    PUT_TEXT(platformType);
    PUT_TEXT(repurchaseDate);
    PUT_TEXT(expireYearRate);
    PUT_TEXT(oppoSecurityAccount);
    PUT_TEXT(settleType);
    PUT_TEXT(oppoSeatNo);
    PUT_TEXT(duplexAppointNo);
    record.insert(Quorix_Fields::ClientSystem::C2CElapseTime, static_cast<qlonglong>(row->elapseTime));
    PUT_NUMBER(lastDealTime);
}

// Executions -----------------------------------------------------------------------

namespace {

const QString &executionKey(const char *field)
{
    return fieldKey(1, field);
}

const char *executionText(const QVariant *value)
{
    return value ? FastdbUtils::toDbString(value->toString()) : kEmpty;
}

qint64 executionNumber(const QVariant *value)
{
    return value ? truncatedNumber(*value) : 0;
}

void putExecutionText(QMap<QString, QVariant> &record, const char *field, const char *value)
{
    if (isEmptyText(value))
        return;
    const QString &key = executionKey(field);
    if (!key.isEmpty())
        record.insert(key, QString::fromUtf8(value));
}

} // namespace

void DazazaDBModels::newExecutionRecord(ExecutionModel &row, const QMap<QString, QVariant> &record,
                                        const dbReference<EntrustModel> &order)
{
    if (order.isNull()) {
        qCritical() << "DazazaDBModels::newExecutionRecord"
                    << "invalid execution record" << VxLog::redactRecord(record);
        return;
    }
    const RecordValues<ExecutionModel> values(record, 1);
#define FIELD(f) values.at(offsetof(ExecutionModel, f))
    row.execTime = executionNumber(FIELD(execTime));
    row.orderId = executionText(FIELD(orderId));
    row.execId = executionText(FIELD(execId));
    row.clientExecutionId = executionText(FIELD(clientExecutionId));
    row.lastQty = executionText(FIELD(lastQty));
    row.lastPrice = executionText(FIELD(lastPrice));
    row.position = executionText(FIELD(position));
    row.modifiedTime = executionNumber(FIELD(modifiedTime));
    row.entrustRef = order;
    row.lastAmount = executionText(FIELD(lastAmount));
    row.securityId = record.value(Quorix_Fields::UserAccount::entrustProp).toString()
                             == Quorix_Values::EntrustProp::etfClaimforredemption
                         ? executionText(FIELD(securityId))
                         : kEmpty;
    row.securityExchange = executionText(FIELD(securityExchange));
    row.tradingFee = executionText(FIELD(tradingFee));
    row.executionCommission = executionText(FIELD(executionCommission));
    row.symbol = executionText(FIELD(symbol));
#undef FIELD
}

void DazazaDBModels::updateExecutionPosition(dbCursor<ExecutionModel> &cursor, const QMap<QString, QVariant> &record)
{
    const QString &key = executionKey("position");
    auto it = key.isEmpty() ? record.cend() : record.constFind(key);
    if (it != record.cend())
        cursor->position = FastdbUtils::toDbString(it->toString());
}

void DazazaDBModels::assembleExecutionData(dbCursor<ExecutionModel> &cursor, QMap<QString, QVariant> &record,
                                           dbCursor<EntrustModel> *orders)
{
    const ExecutionModel *row = cursor.get();
    for (const char *field : {"execTime", "modifiedTime"}) {
        const QString &key = executionKey(field);
        if (!key.isEmpty())
            record.insert(key, static_cast<qlonglong>(field[0] == 'e' ? row->execTime : row->modifiedTime));
    }
    putExecutionText(record, "clientExecutionId", row->clientExecutionId);
    putExecutionText(record, "lastPrice", row->lastPrice);
    putExecutionText(record, "lastQty", row->lastQty);
    putExecutionText(record, "position", row->position);
    putExecutionText(record, "execId", row->execId);
    putExecutionText(record, "lastAmount", row->lastAmount);
    if (row->entrustRef.isNull()) {
        qWarning() << "assembleExecutionData error: order ref is null";
    } else {
        dbCursor<EntrustModel> own;
        dbCursor<EntrustModel> &order = orders ? *orders : own;
        if (order.at(row->entrustRef))
            assembleEntrustData(order.get(), record, true);
    }
    if (record.value(Quorix_Fields::UserAccount::entrustProp).toString()
        == Quorix_Values::EntrustProp::etfClaimforredemption) {
        putExecutionText(record, "securityId", row->securityId);
        putExecutionText(record, "securityExchange", row->securityExchange);
        const QString symbol = text(row->symbol);
        record.insert(Quorix_Fields::Security::symbol, symbol);
        record.insert(Quorix_Fields::Security::chineseName,
                      CBusinessDataBase::GetInstance()->GetSecurityChineseName(symbol));
    }
    putExecutionText(record, "tradingFee", row->tradingFee);
    putExecutionText(record, "executionCommission", row->executionCommission);
}

bool DazazaDBModels::getExecutionRefFieldInfoFromQuorixField(const QString &key, DBFieldInfo &info)
{
    if (FastdbUtils::getFieldInfoFromQuorixField(kEntrustTable, key, info)) {
        info.fieldName = QStringLiteral("entrustRef.") + info.fieldName;
        return true;
    }
    qDebug() << "can not find execution table field info:" << key;
    return false;
}

namespace {

template<class Row>
QString maxPosition(const char *accountField, const QString &account, const char *label)
{
    dbCursor<Row> cursor;
    dbQuery query;
    query.append(accountField).add(account.toUtf8()).append("order by position desc");
    const int n = cursor.select(query);
    const QString result = n > 0 ? QString::fromUtf8(cursor->position) : QString();
    qDebug() << label << account << result << n;
    if (n > 0)
        VxFastDBMgr::instance()->precommit();
    return result;
}

} // namespace

QString DazazaDBModels::getMaxEntrustPositionStr(const QString &tradingAccount)
{
    return maxPosition<EntrustModel>("tradingAccount=", tradingAccount, "DazazaDBModels::getMaxEntrustPositionStr");
}

QString DazazaDBModels::getMaxExecutionPositionStr(const QString &tradingAccount)
{
    return maxPosition<ExecutionModel>("entrustRef.tradingAccount=", tradingAccount,
                                       "DazazaDBModels::getMaxExecutionPositionStr");
}

// Order stations -------------------------------------------------------------------

QString DazazaDBModels::getOrderStationByKey(int key)
{
    dbCursor<OrderStationInfoModel> cursor;
    dbQuery query;
    query.append("orderStationKey=").add(static_cast<std::int32_t>(key));
    return cursor.select(query) > 0 ? QString::fromUtf8(cursor->orderStation) : QString();
}

int DazazaDBModels::getOrderStationKey(const QString &station, bool create)
{
    {
        dbCursor<OrderStationInfoModel> cursor;
        dbQuery query;
        query.append("orderStation=").add(station.toUtf8());
        if (cursor.select(query) > 0)
            return cursor->orderStationKey;
    }
    return create ? insertOrderStation(station) : -1;
}

int DazazaDBModels::insertOrderStation(const QString &station)
{
    const QByteArray utf8 = station.toUtf8();
    OrderStationInfoModel row{0, utf8.constData()};
    if (insert(row).isNull())
        return -1;
    return row.orderStationKey;
}
