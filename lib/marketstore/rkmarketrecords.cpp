#include "rkmarketrecords.h"

#include <QRegularExpression>

namespace RkMarketStore {

namespace {

double scaledUnit(QString text, const QString &unit, double factor)
{
    text.remove(text.indexOf(unit), unit.size());
    return double(qint64(text.toDouble() * factor));
}

} // namespace

double textToNumber(const QString &text)
{
    static const QRegularExpression wan(QStringLiteral("(\\d+\\.\\d+)万"));
    static const QRegularExpression yi(QStringLiteral("(\\d+\\.\\d+)亿"));
    static const QRegularExpression percent(QStringLiteral("(\\d+(\\.\\d+)?%)"));
    static const QRegularExpression permille(QStringLiteral("(\\d+(\\.\\d+)?‰)"));
    if (wan.match(text).hasMatch())
        return scaledUnit(text, QStringLiteral("万"), 10000.0);
    if (yi.match(text).hasMatch())
        return scaledUnit(text, QStringLiteral("亿"), 100000000.0);
    for (const auto *re : {&percent, &permille}) {
        if (re->match(text).hasMatch()) {
            QString t = text;
            const QString unit = re == &percent ? QStringLiteral("%") : QStringLiteral("‰");
            t.remove(t.indexOf(unit), unit.size());
            return t.toDouble();
        }
    }
    return text.toDouble();
}

bool assignReportField(__RkReport &r, int index, double v, const QString &text)
{
    const auto u64 = [v] { return v > 0 ? quint64(v) : quint64(0); };
    if (index >= FIELD_SELLPRICE1 && index <= 31) {
        const int level = (index - FIELD_SELLPRICE1) / 4;
        switch ((index - FIELD_SELLPRICE1) % 4) {
        case 0: r.m_dSellPrice[level] = v; break;
        case 1: r.m_dBuyPrice[level] = v; break;
        case 2: r.m_ullSellVolume[level] = u64(); break;
        default: r.m_ullBuyVolume[level] = u64(); break;
        }
        return true;
    }
    switch (index) {
    case FIELD_DATE: r.m_iDate = qint32(v); break;
    case FIELD_TIME: r.m_iTime = qint32(v); break;
    case FIELD_NOW: r.m_dNow = v; break;
    case FIELD_PRECLOSE: r.m_dPreClose = v; break;
    case FIELD_OPEN: r.m_dOpen = v; break;
    case FIELD_HIGH: r.m_dHigh = v; break;
    case FIELD_LOW: r.m_dLow = v; break;
    case FIELD_RISELIMITPRICE: r.m_dRiseLimitPrice = v; break;
    case FIELD_DECLINELIMITPRICE: r.m_dDeclineLimitPrice = v; break;
    case FIELD_PE: r.m_dPE = v; break;
    case FIELD_AMPLITUDE: r.m_dAmplitude = v; break;
    case FIELD_AMOUNT: r.m_dAmount = v; break;
    case FIELD_WEIBI: r.m_fWeibi = float(v); break;
    case FIELD_HUANSHOU: r.m_fHuanshou = float(v); break;
    case FIELD_VOLUMERATIO: r.m_fVolumeRatio = float(v); break;
    case FIELD_EPS: r.m_fEPS = float(v); break;
    case FIELD_CURVOLUME: r.m_ullCurVolume = u64(); break;
    case FIELD_VOLUME: r.m_ullVolume = u64(); break;
    case FIELD_REDVOLUME: r.m_ullRedVolume = u64(); break;
    case FIELD_GREENVOLUME: r.m_ullGreenVolume = u64(); break;
    case FIELD_WEICHA: r.m_dWeicha = v; break;
    case FIELD_DIFFERRANGE: r.m_dDifferRange = v; break;
    case FIELD_DIFFERENCE: r.m_dDifference = v; break;
    case FIELD_BLOCKID: r.m_iBlockId = text.toInt(); break;
    case FIELD_SETTLEPRICE: r.m_dSettlePrice = v; break;
    case FIELD_PRESETTLEPRICE: r.m_dPreSettlePrice = v; break;
    case FIELD_PRICEDIFFER: r.m_dPriceDiffer = v; break;
    case FIELD_OPENINTEREST: r.m_ullOpenInterest = u64(); break;
    case FIELD_PREOPENINTEREST: r.m_ullPreOpenInterest = u64(); break;
    case FIELD_DAYOPENINTEREST: r.m_llDayOpenInterest = qint64(v); break;
    case FIELD_PERATIO: r.m_dPeratio = v; break;
    case FIELD_MARKETCAP: r.m_dMarketCap = v; break;
    case FIELD_FAMC: r.m_dFamc = v; break;
    case FIELD_FLOATSHARE: r.m_dFloatShare = v; break;
    case FIELD_TOTALSHARE: r.m_dTotalshare = v; break;
    case FIELD_TOTALBIDQTY: r.m_dTotalBidQty = v; break;
    case FIELD_TOTALASKQTY: r.m_dTotalAskQty = v; break;
    case FIELD_NETASSETPS: r.m_dNetAssetPS = v; break;
    default: return false;
    }
    return true;
}

QDataStream &operator<<(QDataStream &s, const __RkKLine &r)
{
    return s << r.m_iDate << r.m_iTime << r.m_dHigh << r.m_dOpen << r.m_dLow << r.m_dClose
             << r.m_llVolume << r.m_llAmount;
}

QDataStream &operator>>(QDataStream &s, __RkKLine &r)
{
    return s >> r.m_iDate >> r.m_iTime >> r.m_dHigh >> r.m_dOpen >> r.m_dLow >> r.m_dClose
           >> r.m_llVolume >> r.m_llAmount;
}

QDataStream &operator<<(QDataStream &s, const __RkTrendLine &r)
{
    return s << r.m_llDateTime << r.m_iTime << r.m_llAmount << r.m_llVolume << r.m_dPrice
             << r.m_dAvgPrice;
}

QDataStream &operator>>(QDataStream &s, __RkTrendLine &r)
{
    return s >> r.m_llDateTime >> r.m_iTime >> r.m_llAmount >> r.m_llVolume >> r.m_dPrice
           >> r.m_dAvgPrice;
}

QDataStream &operator<<(QDataStream &s, const __RkSubDeal &r)
{
    return s << r.m_iStamp << r.m_iTime << r.m_dPrice << r.m_dChange << r.m_llVolume
             << r.m_iDirection << r.m_llTradeCount;
}

QDataStream &operator>>(QDataStream &s, __RkSubDeal &r)
{
    return s >> r.m_iStamp >> r.m_iTime >> r.m_dPrice >> r.m_dChange >> r.m_llVolume
           >> r.m_iDirection >> r.m_llTradeCount;
}

QDataStream &operator<<(QDataStream &s, const __RkSubDealExt &r)
{
    return s << static_cast<const __RkSubDeal &>(r) << r.m_iDealType << r.m_iOpenVolume
             << r.m_iCloseVolume << r.m_llOpenInterest;
}

QDataStream &operator>>(QDataStream &s, __RkSubDealExt &r)
{
    return s >> static_cast<__RkSubDeal &>(r) >> r.m_iDealType >> r.m_iOpenVolume
           >> r.m_iCloseVolume >> r.m_llOpenInterest;
}

QDataStream &operator<<(QDataStream &s, const __RkFactor &r)
{
    return s << r.m_iDate << r.m_dFactor << r.m_sRemark;
}

QDataStream &operator>>(QDataStream &s, __RkFactor &r)
{
    return s >> r.m_iDate >> r.m_dFactor >> r.m_sRemark;
}

QDataStream &operator<<(QDataStream &s, const __RkFundFlow &r)
{
    return s << r.m_iDate << r.m_iTime << r.m_dAmountIn << r.m_dAmountOut << r.m_dNetAmountIn;
}

QDataStream &operator>>(QDataStream &s, __RkFundFlow &r)
{
    return s >> r.m_iDate >> r.m_iTime >> r.m_dAmountIn >> r.m_dAmountOut >> r.m_dNetAmountIn;
}

QDataStream &operator<<(QDataStream &s, const __RkReq &r)
{
    return s << r.m_sCode << r.m_llTime << r.m_iMarket;
}

QDataStream &operator>>(QDataStream &s, __RkReq &r)
{
    return s >> r.m_sCode >> r.m_llTime >> r.m_iMarket;
}

QDataStream &operator<<(QDataStream &s, const __RkReqKLine &r)
{
    return s << r.m_sCode << r.m_llStartTime << r.m_iKLineType;
}

QDataStream &operator>>(QDataStream &s, __RkReqKLine &r)
{
    return s >> r.m_sCode >> r.m_llStartTime >> r.m_iKLineType;
}

QDataStream &operator<<(QDataStream &s, const TAB_RKZXGRT &r)
{
    return s << r.m_sName << r.m_sCode << r.m_iMarket;
}

QDataStream &operator>>(QDataStream &s, TAB_RKZXGRT &r)
{
    return s >> r.m_sName >> r.m_sCode >> r.m_iMarket;
}

} // namespace RkMarketStore
