#pragma once

// Shared numbering of the market data center: markets, connection states,
// k-line periods, history kinds, cache kinds, minute kinds, answer language,
// market trading states, security kinds, quote fields and trade natures.

#include "marketstore_global.h"

#include <finance/rkfinancedefs.h>

#include <QMetaType>
#include <QString>

// Market of a security.
enum EMarket : int {
    MARKET_SH = 1, MARKET_SZ = 2, MARKET_HK = 6, MARKET_SB = 8, MARKET_DE = 10,
    MARKET_ZJ = 11, MARKET_SQ = 12, MARKET_SE = 13, MARKET_ZZ = 14, MARKET_HI = 15,
    MARKET_WG = 26, MARKET_WI = 27, MARKET_WT = 28, MARKET_WX = 29,
    MARKET_WA1 = 31, MARKET_WA2 = 32, MARKET_WA3 = 33, MARKET_WB = 41,
    MARKET_WD1 = 51, MARKET_WD2 = 52, MARKET_WD3 = 53, MARKET_WD4 = 54, MARKET_WD5 = 55,
    MARKET_WE1 = 61, MARKET_WE2 = 71, MARKET_WE3 = 72, MARKET_WE4 = 73, MARKET_WE5 = 74,
    MARKET_WF = 81
};


// Period of a k-line series as the quote service numbers it.
enum EKlineType : int {
    KLINE_DAY = 33, KLINE_MIN1 = 34, KLINE_MIN5 = 35, KLINE_MIN15 = 36,
    KLINE_MIN30 = 37, KLINE_MIN60 = 38, KLINE_WEEK = 39, KLINE_MONTH = 40
};

// Kind of a local history file and chart period number.
enum KLineInterval : int {
    INTERVAL_TODAY_MIN = 0, INTERVAL_MULTI_DAY_MIN = 1, INTERVAL_DAY = 2,
    INTERVAL_WEEK = 3, INTERVAL_MONTH = 4, INTERVAL_MIN1 = 5, INTERVAL_MIN5 = 6,
    INTERVAL_MIN15 = 7, INTERVAL_MIN30 = 8, INTERVAL_MIN60 = 9, INTERVAL_DEAL = 12
};

// Kind of a cached data set; selects one of the eight caches.
enum QuoteInditor : int {
    QUOTE_MIN_DETAILS = 0, QUOTE_KLINE = 1, QUOTE_DEAL = 2, QUOTE_DEAL_EXT = 3,
    QUOTE_REPORT = 4, QUOTE_HIS_MIN_DETAILS = 5, QUOTE_DIVI_KLINE = 6,
    QUOTE_BACK_DIVI_KLINE = 7
};

// Which minute lines a request or signal is about (1 is not served).
enum DayMinType : int { DAYMIN_TODAY = 0, DAYMIN_UNSERVED = 1, DAYMIN_HISTORY = 2 };

// Language of answers, passed through as a number.
enum ELanguageType : int { LANGUAGE_DEFAULT = 1 };

// Trading state of a market as the monitor answer carries it.
enum EMarketState_x03 : int { MARKET_STATE_NONE = 0 };

// Kind of a security.
enum EFinanceType : int {
    FINANCE_UNDEFINED = 0, FINANCE_INDEX = 1, FINANCE_STOCK = 2, FINANCE_FUND = 3,
    FINANCE_BOND = 4, FINANCE_SECURITIES = 5, FINANCE_INTEREST_RATE = 6,
    FINANCE_FUTURES = 7, FINANCE_SPOT = 8, FINANCE_DEPOSITORY_RECEIPT = 9,
    FINANCE_REPO_RATE = 10, FINANCE_COMMODITY_SPOT = 11, FINANCE_OPTIONS = 12
};

// Index of a quote field (sparse; names in getIndexFeildData).
enum EFinanceFieldIndex : int {
    FIELD_INIT = -1, FIELD_CODEINFO = 0, FIELD_CODE = 1, FIELD_DATE = 2, FIELD_TIME = 3,
    FIELD_PRECLOSE = 4, FIELD_OPEN = 5, FIELD_HIGH = 6, FIELD_LOW = 7, FIELD_NOW = 8,
    FIELD_VOLUME = 9, FIELD_CURVOLUME = 10, FIELD_AMOUNT = 11,
    FIELD_SELLPRICE1 = 12, FIELD_BUYPRICE1 = 13, FIELD_SELLVOLUME1 = 14, FIELD_BUYVOLUME1 = 15,
    FIELD_REDVOLUME = 32, FIELD_VOLUMERATIO = 33, FIELD_DIFFERRANGE = 34,
    FIELD_DIFFERENCE = 35, FIELD_DIFFERRANGE5MIN = 36, FIELD_HUANSHOU = 37,
    FIELD_WEIBI = 38, FIELD_WEICHA = 39, FIELD_PE = 40, FIELD_AMPLITUDE = 41,
    FIELD_AVGPRICE = 42, FIELD_AVGVOLUME5DAYS = 43, FIELD_RISELIMITPRICE = 44,
    FIELD_DECLINELIMITPRICE = 45, FIELD_GREENVOLUME = 46, FIELD_TOTALBIDQTY = 49,
    FIELD_TOTALASKQTY = 50, FIELD_TRADECOUNT = 53, FIELD_SECUID = 63,
    FIELD_TOTALSHARE = 306, FIELD_NETASSETPS = 348, FIELD_EPS = 350,
    FIELD_FLOATSHARE = 351, FIELD_BLOCKID = 356, FIELD_BLOCKNAME = 357,
    FIELD_PREOPENINTEREST = 700, FIELD_OPENINTEREST = 701, FIELD_SETTLEPRICE = 702,
    FIELD_PRESETTLEPRICE = 703, FIELD_PRICEDIFFER = 704, FIELD_DAYOPENINTEREST = 707,
    FIELD_PERATIO = 3025, FIELD_MARKETCAP = 3026, FIELD_FAMC = 3027,
    FIELD_MNY_NET = 5091
};

// Nature of a futures trade.
enum EDealType : int {
    DEAL_SHORT_SWITCH = 1, DEAL_BOTH_CLOSE = 2, DEAL_BOTH_OPEN = 3, DEAL_SHORT_OPEN = 4,
    DEAL_LONG_CLOSE = 5, DEAL_LONG_SWITCH = 6, DEAL_LONG_OPEN = 7, DEAL_SHORT_CLOSE = 8
};

namespace RkMarketStore {

// Registered with the meta-type system only; the data center uses no value.
enum ERise : int { RISE_UP = 0, RISE_DOWN = 1, RISE_FLAT = 2 };

// Code information of one security.
struct tagCodeInfo
{
    QString m_sCode;
    QString m_sName;
    double m_dPreClose = 0;
    int m_iMarket = 0;
    QString m_sExtra;
};

} // namespace RkMarketStore

Q_DECLARE_METATYPE(EKlineType)
Q_DECLARE_METATYPE(DayMinType)
Q_DECLARE_METATYPE(EMarketState_x03)
Q_DECLARE_METATYPE(RkMarketStore::ERise)
Q_DECLARE_METATYPE(RkMarketStore::tagCodeInfo)
