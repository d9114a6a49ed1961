#pragma once

// Value records of the market data center and their stream form.

#include "marketstore_global.h"
#include "rkmarketdefs.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace RkMarketStore {

// One k-line bar (note the order high, open, low, close).
struct __RkKLine
{
    qint32 m_iDate = 0;
    qint32 m_iTime = 0;
    double m_dHigh = 0;
    double m_dOpen = 0;
    double m_dLow = 0;
    double m_dClose = 0;
    qint64 m_llVolume = 0;
    qint64 m_llAmount = 0;
};

// One point of a minute line; two points are equal when they name the same
// minute and time, whatever their values.
struct __RkTrendLine
{
    qint64 m_llDateTime = 0;
    qint32 m_iTime = 0;
    qint64 m_llAmount = 0;
    qint64 m_llVolume = 0;
    double m_dPrice = 0;
    double m_dAvgPrice = 0;
    qint32 m_iFlags = 0;

    bool operator==(const __RkTrendLine &o) const
    {
        return m_llDateTime == o.m_llDateTime && m_iTime == o.m_iTime;
    }
    bool operator!=(const __RkTrendLine &o) const { return !(*this == o); }
};
using RkTrendLine = __RkTrendLine;

// One tick deal of a stock.
struct __RkSubDeal
{
    qint32 m_iStamp = 0;
    qint32 m_iTime = 0;
    double m_dPrice = 0;
    double m_dChange = 0;
    qint64 m_llVolume = 0;
    qint32 m_iDirection = 0;
    qint64 m_llTradeCount = 0;
};

// One tick deal of a futures contract.
struct __RkSubDealExt : __RkSubDeal
{
    qint32 m_iDealType = 0;
    qint32 m_iOpenVolume = 0;
    qint32 m_iCloseVolume = 0;
    qint64 m_llOpenInterest = 0;
};

// Real-time snapshot of one security.
struct __RkReport
{
    qint32 m_iDate = 0;
    qint32 m_iTime = 0;
    QString m_sCode;
    QString m_sName;
    QString m_sSpare;
    double m_dNow = 0;
    double m_dPreClose = 0;
    double m_dOpen = 0;
    double m_dHigh = 0;
    double m_dLow = 0;
    double m_dRiseLimitPrice = 0;
    double m_dDeclineLimitPrice = 0;
    double m_dPE = 0;
    double m_dAmplitude = 0;
    double m_dAmount = 0;
    float m_fWeibi = 0;
    float m_fHuanshou = 0;
    float m_fVolumeRatio = 0;
    float m_fEPS = 0;
    qint32 m_iReserved = 0;
    quint64 m_ullCurVolume = 0;
    quint64 m_ullVolume = 0;
    quint64 m_ullRedVolume = 0;
    quint64 m_ullGreenVolume = 0;
    double m_dWeicha = 0;
    double m_dSellPrice[5] = {0, 0, 0, 0, 0};
    double m_dBuyPrice[5] = {0, 0, 0, 0, 0};
    quint64 m_ullSellVolume[5] = {0, 0, 0, 0, 0};
    quint64 m_ullBuyVolume[5] = {0, 0, 0, 0, 0};
    double m_dDifferRange = 0;
    double m_dDifference = 0;
    qint32 m_iBlockId = 0;
    double m_dSettlePrice = 0;
    double m_dPreSettlePrice = 0;
    double m_dPriceDiffer = 0;
    quint64 m_ullOpenInterest = 0;
    quint64 m_ullPreOpenInterest = 0;
    qint64 m_llDayOpenInterest = 0;
    double m_dPeratio = 0;
    double m_dMarketCap = 0;
    double m_dFamc = 0;
    double m_dFloatShare = 0;
    double m_dTotalshare = 0;
    double m_dTotalBidQty = 0;
    double m_dTotalAskQty = 0;
    double m_dNetAssetPS = 0;
};

struct __RkFactor
{
    qint32 m_iDate = 0;
    double m_dFactor = 0;
    QString m_sRemark;
};

struct __RkFundFlow
{
    qint32 m_iDate = 0;
    qint32 m_iTime = 0;
    double m_dAmountIn = 0;
    double m_dAmountOut = 0;
    double m_dNetAmountIn = 0;
};

struct __RkReq
{
    QString m_sCode;
    qint32 m_iMarket = 0;
    qint64 m_llTime = 0;
};

// Requests of the pages.
struct __RkReqKLine
{
    QString m_sCode;
    qint32 m_iMarket = 1;
    qint32 m_iKLineType = KLINE_DAY;
    bool m_bNoFieldList = false;
    qint64 m_llStartTime = -1;
    qint16 m_nRangeFlag = 0;
    qint16 m_nCount = 0;
};
using RkReqKLine = __RkReqKLine;

struct __ExdiviKline
{
    QString m_sCode;
    qint32 m_iMarket = 1;
    qint32 m_iKLineType = KLINE_DAY;
    qint64 m_llStartTime = -1;
    qint32 m_iDivType = 1;
    qint16 m_nRangeFlag = 0;
    qint16 m_nCount = 0;
};
using RkExdiviKline = __ExdiviKline;

struct __RkReqMin
{
    QString m_sCode;
    qint32 m_iMarket = 1;
    qint32 m_iDayCount = -1;
    qint32 m_iDayMinType = DAYMIN_TODAY;
    bool m_bNoFieldList = false;
    qint64 m_llEndTime = 0;
};
using RkReqMin = __RkReqMin;

struct __RkReqDetails
{
    QString m_sCode;
    qint32 m_iMarket = 1;
    qint16 m_nCount = 0;
};
using RkReqDetails = __RkReqDetails;

struct __RkReqDetailsExt
{
    QString m_sCode;
    qint32 m_iMarket = 1;
    qint16 m_nCount = 0;
    bool m_bNoFieldList = false;
};
using RkReqDetailsExt = __RkReqDetailsExt;

// One security's watch-list quote: identity, rise state and the display text
// of each received field.
struct TAB_RKZXGRT
{
    QString m_sName;
    QString m_sCode;
    QString m_sSecuId;
    qint32 m_iMarket = 1;
    qint32 m_iLastRequestID = 0;
    qint32 m_iRiseState = 2;
    QMap<int, QString> m_mapFieldValue;
};
using RkZxgrt = TAB_RKZXGRT;

// Five-day finance series of one security.
struct FinanceData
{
    QString m_sDate;
    double m_dValue = 0;
};

struct TAG_STOKC
{
    QString m_sCode;
    QString m_sName;
    qint32 m_iMarket = 0;
    qint64 m_llSecuId = 0;
    QList<FinanceData> m_lstFinance;
};
using tagStock = TAG_STOKC;

// One dictionary version of a new code list request.
struct TAG_DICTVERSION
{
    qint32 m_iKey = 1;
    qint32 m_iVersion = 0;
};

using RkKLineLst = QList<__RkKLine>;

// Quote text to number: "1.5万" → 15000, "2.5亿" → 250000000, "3.2%" → 3.2,
// "5‰" → 5, otherwise the plain number (0 when the text is none).
MARKETSTORE_EXPORT double textToNumber(const QString &text);

// Sets the snapshot field that a quote field index names from its number (and
// its text, for the block id). Answers false for an index without a field.
MARKETSTORE_EXPORT bool assignReportField(__RkReport &report, int index, double value,
                                          const QString &text);

MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const __RkKLine &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, __RkKLine &r);
MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const __RkTrendLine &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, __RkTrendLine &r);
MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const __RkSubDeal &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, __RkSubDeal &r);
MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const __RkSubDealExt &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, __RkSubDealExt &r);
MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const __RkFactor &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, __RkFactor &r);
MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const __RkFundFlow &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, __RkFundFlow &r);
MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const __RkReq &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, __RkReq &r);
MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const __RkReqKLine &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, __RkReqKLine &r);
MARKETSTORE_EXPORT QDataStream &operator<<(QDataStream &s, const TAB_RKZXGRT &r);
MARKETSTORE_EXPORT QDataStream &operator>>(QDataStream &s, TAB_RKZXGRT &r);

} // namespace RkMarketStore

// The minute point under the name the slot signatures use.
using RkTrendLine = RkMarketStore::__RkTrendLine;

Q_DECLARE_METATYPE(RkMarketStore::RkZxgrt)
Q_DECLARE_METATYPE(RkMarketStore::FinanceData)
Q_DECLARE_METATYPE(RkMarketStore::tagStock)
Q_DECLARE_METATYPE(RkMarketStore::RkReqMin)
Q_DECLARE_METATYPE(RkMarketStore::RkReqDetails)
Q_DECLARE_METATYPE(RkMarketStore::RkReqDetailsExt)
Q_DECLARE_METATYPE(RkMarketStore::RkReqKLine)
Q_DECLARE_METATYPE(RkMarketStore::RkExdiviKline)
