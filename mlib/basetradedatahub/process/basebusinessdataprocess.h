#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// The details of a quotation record that the quote widgets show.
enum QuotationsDetails {
    Buy1 = 0, Buy2, Buy3, Buy4, Buy5, Buy6, Buy7, Buy8, Buy9, Buy10,
    Sell1 = 10, Sell2, Sell3, Sell4, Sell5, Sell6, Sell7, Sell8, Sell9, Sell10,
    Symbol = 20,
    PreClosePx = 21,
    OpenPx = 22,
    ClosePx = 23,
    LatestPx = 24,
    LowPx = 25,
    HighPx = 26,
    MaxPx = 27,
    MinPx = 28,
    NumTrades = 29,
    TotalVolumeTrade = 30,
    TotalValueTrade = 31,
    TotalBidQty = 32,
    TotalOfferQty = 33,
    MDDate = 34,
    MDTime = 35,
    WeightedAvgBidPx = 36,
    WeightedAvgOfferPx = 37,
    PxChange = 39,
    Buy1OrderQueue = 40,
    Sell1OrderQueue = 41,
    OrderIndex = 42,
    OrderType = 43,
    OrderBSFlag = 44,
    OrderPrice = 45,
    OrderQty = 46,
    TradingPhaseCode = 47,
    SwitchStatus = 48,
    OpenInterest = 49,
    PreSettlePrice = 50
};

// The answer side of the base trading data manager: turns the back end's
// answers and pushes into order, execution, position, fund and quotation
// records. Every processor returns the clientMsgID of the answer's head row.
class BASETRADEDATAHUB_EXPORT BaseBusinessDataProcess
{
public:
    using Record = QMap<QString, QVariant>;

    // Execution reports and pushes: one normalised record (replaces record).
    static QString ProcessExecutionReport(const QVariant &message, Record &record, bool headerOnly = false);
    // Query answers: the head row into header, the records appended.
    static QString ProcessExecutionQueryResponse(const QVariant &message, Record &header, QList<Record> &records,
                                                 bool headerOnly = false);
    static QString ProcessOrderQueryResponse(const QVariant &message, Record &header, QList<Record> &records,
                                             bool headerOnly = false);
    static QString ProcessOrderCancelReject(const QVariant &message, Record &record, bool headerOnly = false);
    static QString ProcessPositionResponse(const QVariant &message, Record &header, QList<Record> &records,
                                           bool headerOnly = false);
    static QString ProcessAccountFundData(const QVariant &message, QList<Record> &records, bool headerOnly = false);
    // 0, or -1 for a body without rows.
    static int ProcessQuotationRespone(const QVariant &message, QMap<QuotationsDetails, Record> &details,
                                       const QString &recordType, bool withDepth = true);

    // The terminal's price type from the back end's order fields.
    static QString GetPriceTypeByOrder(const QMap<QString, QVariant> &record);
    // The price as text with the decimals of the symbol's security type.
    static QString getPrice(const QString &symbol, const QString &price);
    static QString ProcessSymbolFromQuotationRespone(const QVariant &body);
};
