#include "basebusinessdataprocess.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QDebug>

namespace {

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using Sys = Quorix_Fields::System;
using Record = BaseBusinessDataProcess::Record;

// A key the row lacks reads as the empty text.
QVariant field(const Record &row, const QString &key)
{
    auto it = row.constFind(key);
    return it == row.cend() ? QVariant(QString()) : *it;
}

QString text(const Record &row, const QString &key)
{
    return field(row, key).toString();
}

double number(const Record &row, const QString &key)
{
    return field(row, key).toDouble();
}

QString wholeNumber(double value)
{
    return QString::number(value, 'f', 0);
}

// N1: the system symbol from the exchange symbol, else from the security id.
void resolveSymbol(const Record &row, Record &rec)
{
    CBusinessDataBase *business = CBusinessDataBase::GetInstance();
    const QString exchangeSymbol = text(row, Sec::ExchangeSymbol);
    const QString exchange = text(row, UA::securityExchange);
    rec.insert(Sec::symbol, exchangeSymbol.isEmpty()
                   ? business->getSymbolBySecurityIDAndExchange(text(row, Sec::securityID), exchange,
                                                               text(row, Sec::securityIDSource))
                   : business->getSymbolBySecurityIDAndExchange(exchangeSymbol, exchange,
                                                               Quorix_Values::SecurityIDSource::ExchangeSymbol));
}

// N2: whole-number text.
void wholeQty(const Record &row, Record &rec, const QString &key)
{
    rec.insert(key, wholeNumber(number(row, key)));
}

// N3: a price only when it is above 0.
void positivePrice(const Record &row, Record &rec, const QString &key)
{
    const double value = number(row, key);
    if (value > 0)
        rec.insert(key, value);
}

// N4.
void executionId(const Record &row, Record &rec)
{
    rec.insert(Quorix_Fields::CustomField::ExecutionID, text(row, Sec::orderID) + QLatin1Char('-') + text(row, Sec::execID));
}

// N5.
void instructionLink(Record &rec)
{
    auto flow = rec.constFind(Sec::orderFlowType);
    // Compared as variants: the text "1" and the number 1 both match.
    if (flow == rec.cend() || *flow != QVariant(Quorix_Values::orderFlowType::instructionOrder))
        return;
    const QString parent = rec.value(Sec::parentOrderID).toString();
    if (!parent.isEmpty())
        rec.insert(Quorix_Fields::Instruction::InstructionID, rec.value(Sec::parentOrderID));
}

// N6.
void holdTypeDefault(Record &rec)
{
    if (rec.value(UA::HoldType).toString().isEmpty())
        rec.insert(UA::HoldType, 0);
}

// Unpacks the body; false (with the log text) when it has no rows.
bool unpackRows(const QVariant &message, CUnPackMessageCommon &unpack, const char *emptyText)
{
    unpack.SetUnPackMsg(message, false);
    if (unpack.GetRowCount() < 1) {
        qInfo() << emptyText;
        return false;
    }
    unpack.SetCurrentRow(0);
    return true;
}

Record rowAt(CUnPackMessageCommon &unpack, int i)
{
    unpack.SetCurrentRow(i);
    return unpack.GetRowValue();
}

// Record rows of a query answer: at most subGroupNumber, and no more than
// the body holds.
int recordCount(CUnPackMessageCommon &unpack, int count)
{
    return qBound(0, count, unpack.GetRowCount() - 1);
}

bool settingOn(const QString &key)
{
    return CDataBase::GetInstance()->GetStaticCfgValue(Constants::BASEBUSINESSDATASETTINGS, key).toInt() != 0;
}


// A query answer: row 0 is the header with the request's id, status and
// record count, the rows after it are the records; fill completes each
// record after its symbol is resolved.
template <typename Fill>
QString processQueryAnswer(const QVariant &message, Record &header, QList<Record> &records, bool headerOnly,
                           Fill fill)
{
    CUnPackMessageCommon unpack;
    if (!unpackRows(message, unpack, "No data found!"))
        return QString();
    const Record head = rowAt(unpack, 0);
    const QString result = text(head, Sys::clientMsgID);
    if (headerOnly)
        return result;
    const int count = text(head, Sys::subGroupNumber).toInt();
    header = head;
    if (text(head, Sys::requestExeStatus) != QLatin1String("0") || count <= 0)
        return result;
    for (int i = 1; i <= recordCount(unpack, count); ++i) {
        const Record row = rowAt(unpack, i);
        Record rec = row;
        resolveSymbol(row, rec);
        fill(row, rec);
        records.append(rec);
    }
    return result;
}

} // namespace

QString BaseBusinessDataProcess::ProcessExecutionReport(const QVariant &message, Record &record, bool headerOnly)
{
    CUnPackMessageCommon unpack;
    if (!unpackRows(message, unpack, "No data found!"))
        return QString();
    const Record row = rowAt(unpack, 0);
    const QString result = text(row, Sys::clientMsgID);
    if (headerOnly)
        return result;
    record = row;
    resolveSymbol(row, record);
    for (const QString &key : {Sec::leaveQty, Sec::cumQty, Sec::orderQty, Sec::lastQty, Sec::settledBoughtQty,
                               Sec::settledSoldQty, Sec::intradayBoughtQty, Sec::intradaySoldQty, Sec::holdingQty,
                               Sec::tradeableQty})
        wholeQty(row, record, key);
    record.insert(Quorix_Fields::CustomField::priceType, GetPriceTypeByOrder(record));
    for (const QString &key : {Sec::avgPx, Sec::price, Sec::lastPx})
        positivePrice(row, record, key);
    executionId(row, record);
    instructionLink(record);
    holdTypeDefault(record);
    return result;
}

QString BaseBusinessDataProcess::ProcessExecutionQueryResponse(const QVariant &message, Record &header,
                                                               QList<Record> &records, bool headerOnly)
{
    return processQueryAnswer(message, header, records, headerOnly, [](const Record &row, Record &rec) {
        wholeQty(row, rec, Sec::lastQty);
        rec.insert(Sec::lastPx, number(row, Sec::lastPx));
        executionId(row, rec);
    });
}

QString BaseBusinessDataProcess::ProcessOrderQueryResponse(const QVariant &message, Record &header,
                                                           QList<Record> &records, bool headerOnly)
{
    return processQueryAnswer(message, header, records, headerOnly, [](const Record &row, Record &rec) {
        for (const QString &key : {Sec::leaveQty, Sec::orderQty, Sec::cumQty}) {
            if (row.contains(key))
                wholeQty(row, rec, key);
        }
        positivePrice(row, rec, Sec::avgPx);
        positivePrice(row, rec, Sec::price);
        rec.insert(Quorix_Fields::CustomField::priceType, GetPriceTypeByOrder(rec));
        instructionLink(rec);
    });
}

QString BaseBusinessDataProcess::ProcessOrderCancelReject(const QVariant &message, Record &record, bool headerOnly)
{
    CUnPackMessageCommon unpack;
    if (!unpackRows(message, unpack, "No data found!"))
        return QString();
    const Record row = rowAt(unpack, 0);
    if (!headerOnly)
        record = row;
    return text(row, Sys::clientMsgID);
}

QString BaseBusinessDataProcess::ProcessPositionResponse(const QVariant &message, Record &header,
                                                         QList<Record> &records, bool headerOnly)
{
    CUnPackMessageCommon unpack;
    if (!unpackRows(message, unpack, "No data found!"))
        return QString();
    const Record head = rowAt(unpack, 0);
    const QString result = text(head, Sys::clientMsgID);
    if (headerOnly)
        return result;
    const int count = text(head, Sys::subGroupNumber).toInt();
    header = head;
    if (text(head, Sys::requestExeStatus) != QLatin1String("0"))
        return result;

    const int before = records.size();
    if (count != 0) {
        qDebug() << " Position  Data !!!  size = " << count;
        for (int i = 1; i <= recordCount(unpack, count); ++i) {
            const Record row = rowAt(unpack, i);
            Record rec = row;
            rec.insert(Sec::omsAverageCost, row.value(Sec::averageCost));
            if (!rec.contains(Sec::averageCost))
                rec.insert(Sec::averageCost, QVariant());
            resolveSymbol(row, rec);

            if (settingOn(Constants::USECURRENTQTYASNOMINAL)) {
                rec.insert(Sec::nominalQty, field(row, QStringLiteral("11956")));
            } else {
                rec.insert(Sec::nominalQty, number(row, Sec::intradayBoughtQty) + number(row, Sec::holdingQty)
                                                - number(row, Sec::intradaySoldQty));
            }

            if (!settingOn(Constants::DIRECTUSEAVERAGECOST)) {
                const QString type = CBusinessDataBase::GetInstance()->GetSecurityTypeBySymbol(
                    rec.value(Sec::symbol).toString());
                const double nominal = rec.value(Sec::nominalQty).toDouble();
                if (type == Quorix_Values::MdcSecurityType::OptionType) {
                    rec.insert(Sec::averageCost, rec.value(Sec::averageCost).toDouble());
                } else if (nominal > 0) {
                    rec.insert(Sec::averageCost,
                               (number(row, Sec::intradayBoughtAmount) + number(row, Sec::settledBoughtAmount)
                                - number(row, Sec::settledSoldAmount) - number(row, Sec::intradaySoldAmount))
                                   / nominal);
                } else {
                    rec.insert(Sec::averageCost, 0);
                }
                const double settledQty = number(row, Sec::settledBoughtQty) - number(row, Sec::settledSoldQty);
                rec.insert(Sec::settledAverageCost,
                           settledQty == 0 ? number(row, Sec::averageCost)
                                           : (number(row, Sec::settledBoughtAmount)
                                              - number(row, Sec::settledSoldAmount))
                                                 / settledQty);
            }

            for (const QString &key : {Sec::tradeableQty, Sec::nominalQty, Sec::holdingQty, Sec::initialHoldingQty}) {
                const double x = rec.value(key).toDouble();
                const QString t = wholeNumber(x);
                const double back = t.toDouble();
                const bool same = (x == 0 || back == 0) ? x == back : qFuzzyCompare(back, x);
                rec.insert(key, same ? QVariant(t) : QVariant(x));
            }
            holdTypeDefault(rec);
            records.append(rec);
        }
    }
    // The records of this answer must be as many as it announced.
    if (records.size() - before != count) {
        records.erase(records.begin() + before, records.end());
        header.insert(Sys::subGroupNumber, 0);
    }
    return result;
}

QString BaseBusinessDataProcess::ProcessAccountFundData(const QVariant &message, QList<Record> &records,
                                                        bool headerOnly)
{
    CUnPackMessageCommon unpack;
    if (!unpackRows(message, unpack, "No fund data found!"))
        return QString();
    const Record head = rowAt(unpack, 0);
    const QString result = text(head, Sys::clientMsgID);
    if (headerOnly)
        return result;
    const int count = text(head, Sys::subGroupNumber).toInt();
    if (count == 0)
        return result;
    qDebug() << "AccountFundData !!!  size = " << count;
    CBusinessDataBase *business = CBusinessDataBase::GetInstance();
    for (int i = 1; i <= recordCount(unpack, count); ++i) {
        const Record row = rowAt(unpack, i);
        qDebug() << "investorID" << text(row, UA::investorAccount) << "   productID" << text(row, UA::productAccount)
                 << "    assetAccount" << text(row, UA::assetAccount) << "  assetAccountType"
                 << text(row, UA::assetAccountType) << "    traderAccount" << text(row, UA::tradingAccount)
                 << "   currencyType" << text(row, UA::currency) << "   yesterdaySettledCash"
                 << number(row, Sec::settledCash) << " holdingCash" << number(row, Sec::holdingCash)
                 << "    tradableCash" << number(row, Sec::tradeableCash) << "assetBalance"
                 << number(row, Sec::assetBalance) << "occupiedMargin" << number(row, Sec::occupiedMargin);
        if (!text(row, UA::tradingAccount).isEmpty()) {
            records.append(row);
            continue;
        }
        const QStringList accounts = business->GetTradeAccountListByAssetAccount(
            text(row, UA::assetAccount), {Quorix_Values::AuthorityType::AccountTrade});
        for (const QString &account : accounts) {
            Record copy = row;
            copy.insert(UA::tradingAccount, account);
            records.append(copy);
        }
    }
    return result;
}

int BaseBusinessDataProcess::ProcessQuotationRespone(const QVariant &message, QMap<QuotationsDetails, Record> &details,
                                                     const QString &recordType, bool withDepth)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(message, false);
    if (unpack.GetRowCount() < 1) {
        qInfo() << "No acc data found!";
        return -1;
    }
    const Record row = rowAt(unpack, 0);
    const QString symbol = text(row, QStringLiteral("Symbol"));
    auto priceText = [&](const QString &key) { return getPrice(symbol, text(row, key)); };
    auto put = [&](QuotationsDetails detail, const Record &inner) { details.insert(detail, inner); };
    auto priceOnly = [&](QuotationsDetails detail, const QString &key) {
        put(detail, {{QStringLiteral("Quotation_Price"), priceText(key)}});
    };
    auto both = [&](QuotationsDetails detail, const QVariant &value) {
        put(detail, {{QStringLiteral("Quotation_Price"), value}, {QStringLiteral("Quotation_Value"), value}});
    };
    auto valueOnly = [&](QuotationsDetails detail, const QVariant &value) {
        put(detail, {{QStringLiteral("Quotation_Value"), value}});
    };
    auto levels = [&](int count) {
        for (int n = 1; n <= count; ++n) {
            put(QuotationsDetails(Sell1 + n - 1),
                {{QStringLiteral("Quotation_Price"), priceText(QStringLiteral("Sell%1Price").arg(n))},
                 {QStringLiteral("Quotation_OrderQty"), field(row, QStringLiteral("Sell%1OrderQty").arg(n))}});
        }
        for (int n = 1; n <= count; ++n) {
            put(QuotationsDetails(Buy1 + n - 1),
                {{QStringLiteral("Quotation_Price"), priceText(QStringLiteral("Buy%1Price").arg(n))},
                 {QStringLiteral("Quotation_OrderQty"), field(row, QStringLiteral("Buy%1OrderQty").arg(n))}});
        }
    };
    auto above0 = [&](const QString &key) { return field(row, key).toFloat() > 0; };
    auto snapshot = [&](bool option) {
        priceOnly(PreClosePx, QStringLiteral("PreClosePx"));
        both(Symbol, symbol);
        // The latest price: close, last, then the previous close (market) or
        // settlement, last, then the previous settlement (option).
        QString latestKey;
        if (option) {
            latestKey = above0(QStringLiteral("SettlePrice"))
                ? QStringLiteral("SettlePrice")
                : above0(QStringLiteral("LastPx")) ? QStringLiteral("LastPx") : QStringLiteral("PreSettlePrice");
        } else {
            latestKey = above0(QStringLiteral("ClosePx"))
                ? QStringLiteral("ClosePx")
                : above0(QStringLiteral("LastPx")) ? QStringLiteral("LastPx") : QStringLiteral("PreClosePx");
        }
        const QString latest = priceText(latestKey);
        priceOnly(LatestPx, latestKey);
        if (option)
            priceOnly(PreSettlePrice, QStringLiteral("PreSettlePrice"));
        priceOnly(OpenPx, QStringLiteral("OpenPx"));
        priceOnly(ClosePx, QStringLiteral("ClosePx"));
        priceOnly(MaxPx, QStringLiteral("MaxPx"));
        priceOnly(MinPx, QStringLiteral("MinPx"));
        priceOnly(HighPx, QStringLiteral("HighPx"));
        priceOnly(LowPx, QStringLiteral("LowPx"));
        both(MDDate, field(row, QStringLiteral("MDDate")));
        both(MDTime, field(row, QStringLiteral("MDTime")));
        both(TotalVolumeTrade, field(row, QStringLiteral("TotalVolumeTrade")));
        both(TotalValueTrade, field(row, QStringLiteral("TotalValueTrade")));
        both(TotalBidQty, field(row, QStringLiteral("TotalBidQty")));
        both(TotalOfferQty, field(row, QStringLiteral("TotalOfferQty")));
        both(NumTrades, field(row, QStringLiteral("NumTrades")));
        both(WeightedAvgBidPx, field(row, QStringLiteral("WeightedAvgBidPx")));
        both(WeightedAvgOfferPx, field(row, QStringLiteral("WeightedAvgOfferPx")));
        const double base = number(row, option ? QStringLiteral("PreSettlePrice") : QStringLiteral("PreClosePx"));
        const QString change = QString::number(latest.toDouble() - base, 'g', 6);
        put(PxChange, {{QStringLiteral("Quotation_Price"), getPrice(symbol, change)}});
        both(Buy1OrderQueue, field(row, QStringLiteral("Buy1OrderQueue")));
        both(Sell1OrderQueue, field(row, QStringLiteral("Sell1OrderQueue")));
        both(TradingPhaseCode, field(row, QStringLiteral("TradingPhaseCode")));
        valueOnly(SwitchStatus, field(row, QStringLiteral("SwitchStatus")));
        if (option)
            both(OpenInterest, field(row, QStringLiteral("OpenInterest")));
    };

    if (recordType == QLatin1String("MDMARKETRECORD")) {
        if (withDepth)
            levels(10);
        snapshot(false);
    } else if (recordType == QLatin1String("MDORDERRECORD")) {
        valueOnly(MDDate, field(row, QStringLiteral("MDDate")));
        valueOnly(MDTime, field(row, QStringLiteral("MDTime")));
        valueOnly(Symbol, symbol);
        for (const auto &pair : {qMakePair(OrderIndex, QStringLiteral("OrderIndex")),
                                 qMakePair(OrderType, QStringLiteral("OrderType")),
                                 qMakePair(OrderBSFlag, QStringLiteral("OrderBSFlag")),
                                 qMakePair(OrderPrice, QStringLiteral("OrderPrice")),
                                 qMakePair(OrderQty, QStringLiteral("OrderQty"))})
            valueOnly(pair.first, text(row, pair.second));
    } else if (recordType == QLatin1String("MDOPTIONRECORD")) {
        levels(5);
        snapshot(true);
    }
    return 0;
}

QString BaseBusinessDataProcess::GetPriceTypeByOrder(const QMap<QString, QVariant> &record)
{
    using PT = Quorix_Values::PriceType;
    const QString orderType = record.value(Sec::orderType).toString();
    const QString tif = record.value(Sec::timeInForce).toString();
    const QString levels = record.value(Sec::maxPriceLevels).toString();
    const double minQty = record.value(Sec::minQty).toDouble();
    const double orderQty = record.value(Sec::orderQty).toDouble();
    const bool minZero = minQty == 0;
    const bool minAll = minQty == orderQty;

    if (orderType == Quorix_Values::OrderType::market) {
        if (tif == QLatin1String("3") && levels == QLatin1String("5") && minZero)
            return PT::DealOrCancel5;
        if (tif == QLatin1String("0") && levels == QLatin1String("5") && minZero)
            return PT::DealOrbeLimit5;
        if (tif == QLatin1String("3") && levels == QLatin1String("0") && minZero)
            return PT::DealOrCancel;
        if (tif == QLatin1String("0") && levels == QLatin1String("1") && minZero)
            return PT::OpponentOptimization;
        if (tif == QLatin1String("0") && levels == QLatin1String("0") && minZero)
            return PT::SelfOptimization;
        if (tif == QLatin1String("3") && levels == QLatin1String("0") && minAll)
            return PT::AllDealOrCancel;
        return QString();
    }
    if (tif == QLatin1String("3") && levels == QLatin1String("0") && minAll)
        return PT::limitPriceAllDealOrCancel;
    if (tif == QLatin1String("7") && levels == QLatin1String("0") && minZero)
        return PT::fixedPriceAfterMarket;
    return orderType;
}

QString BaseBusinessDataProcess::getPrice(const QString &symbol, const QString &price)
{
    CBusinessDataBase *business = CBusinessDataBase::GetInstance();
    const QString type = business->GetSecurityTypeBySymbol(symbol);
    const QString subType = business->GetSecuritySubTypeBySymbol(symbol);
    using ST = Quorix_Values::MdcSecurityType;
    int decimals = 2;
    if (type == ST::FundType || type == ST::BondType
        || (type == ST::StockType && (subType == QLatin1String("02009") || subType == QLatin1String("02008")))) {
        decimals = 3;
    } else if (type == ST::FuturesType
               || (type == ST::OptionType
                   && (subType == QLatin1String("08001") || subType == QLatin1String("08002")
                       || subType == QLatin1String("08100")))) {
        decimals = business->getSecurityPrecisionBySymbol(symbol);
    } else if (type == ST::OptionType) {
        decimals = 4;
    }
    return QString::number(price.toDouble(), 'f', qMax(decimals, 0));
}

QString BaseBusinessDataProcess::ProcessSymbolFromQuotationRespone(const QVariant &body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    if (unpack.GetRowCount() < 1) {
        qInfo() << "No acc data found!";
        return QString();
    }
    unpack.SetCurrentRow(0);
    return unpack.GetValue(QStringLiteral("Symbol"), QString()).toString();
}
