#include "dazazabusiutils.h"
#include "dazazabusiutils_p.h"

#include <TradeUtils/tradeutils_p.h>

#include <TradeVocabulary/dazaza_values.h>
#include <TradeVocabulary/zeval_values.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>

#include <QDebug>

namespace {
const double kEps = 1e-10;
const QString kSide = QStringLiteral("54");
const QString kEntrustType = QStringLiteral("11067");
const QString kEntrustProp = QStringLiteral("10130");
const QString kPositionEffect = QStringLiteral("77");
const QString kPositionProp = QStringLiteral("12501");

double num(const QVariantMap &m, const QString &key)
{
    return m.value(key).toDouble();
}

CBusinessDataBase *cache()
{
    return CBusinessDataBase::GetInstance();
}
} // namespace

DazazaBusiUtils_p *DazazaBusiUtils_p::instance()
{
    static DazazaBusiUtils_p object;
    return &object;
}

DazazaBusiUtils_p::DazazaBusiUtils_p()
{
    CDataBase *db = CDataBase::GetInstance();
    exchangeTable = db->GetStaticValuesBySection(QStringLiteral("CustomerExchangeTable"));
    codeLengths = db->GetStaticValuesBySection(QStringLiteral("CodeLengthByMarket"));
    symbolPosts = db->GetStaticValuesBySection(QStringLiteral("SymbolPostByMarket"));
    marketPriceTypes = db->GetStaticValuesBySection(QStringLiteral("MarketPriceType"));
    for (auto it = marketPriceTypes.cbegin(); it != marketPriceTypes.cend(); ++it)
        marketPriceTypesInverse.insert(it.value(), it.key());
    cancelableStatuses = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("7"),
                          QStringLiteral("4")};
    orderFields = QStringList{kSide, kEntrustType, kEntrustProp, kPositionEffect, kPositionProp};

    const QString broken = QStringLiteral("SideUnionOrderDict配置损坏，字段%1缺失必要值，内容：%2");
    const QMap<QString, QString> orders = db->GetStaticValuesBySection(QStringLiteral("SideUnionOrderDict"));
    for (auto it = orders.cbegin(); it != orders.cend(); ++it) {
        if (it.key().startsWith(QLatin1Char('_'))) {
            const QStringList parts = it.value().split(QLatin1Char('_'), Qt::KeepEmptyParts);
            if (parts.size() < 2) {
                qWarning().noquote() << broken.arg(it.key(), it.value());
                continue;
            }
            QMap<QString, QString> table;
            const QStringList items = parts.at(1).split(QLatin1Char('&'), Qt::KeepEmptyParts);
            for (const QString &item : items) {
                const QStringList pair = item.split(QLatin1Char(':'), Qt::KeepEmptyParts);
                if (pair.size() < 2) {
                    qWarning().noquote() << broken.arg(it.key(), it.value());
                    continue;
                }
                table.insert(pair.at(0), pair.at(1));
            }
            conditionalValues.insert(it.key(), {parts.at(0), table});
            continue;
        }
        const QStringList parts = it.value().split(QLatin1Char('|'), Qt::KeepEmptyParts);
        if (parts.size() < 3 || parts.size() > 5) {
            qWarning().noquote() << broken.arg(it.key(), it.value());
            continue;
        }
        QVariantMap fields;
        for (int i = 0; i < parts.size(); ++i)
            if (!parts.at(i).isEmpty())
                fields.insert(orderFields.at(i), parts.at(i));
        sideUnionOrders.insert(it.key(), fields);
    }
    qInfo() << sideUnionOrders;
    qInfo() << conditionalValues;

    const QMap<QString, QString> conds = db->GetStaticValuesBySection(QStringLiteral("SideUnionCondDict"));
    for (auto it = conds.cbegin(); it != conds.cend(); ++it) {
        const QStringList parts = it.value().split(QLatin1Char('|'), Qt::KeepEmptyParts);
        if (parts.size() > 5) {
            qWarning().noquote() << QStringLiteral("SideUnionCondDict配置损坏，字段%1缺失必要值，内容：%2").arg(it.key(), it.value());
            continue;
        }
        QVariantMap fields;
        for (int i = 0; i < parts.size(); ++i)
            if (!parts.at(i).isEmpty())
                fields.insert(orderFields.at(i), parts.at(i));
        if (!fields.isEmpty())
            sideUnionConds.insert(it.key(), fields);
    }
    qDebug() << sideUnionConds;
    newBondQuotaOn = db->GetStaticCfgValue(QStringLiteral("NewBondQuotaOn"), QStringLiteral("NewBondQuotaOn")).toInt() == 1;
}

bool DazazaBusiUtils_p::isBondAuctionQuote(const QVariantMap &tick) const
{
    return newBondQuotaOn && tick.value(QStringLiteral("SecurityType")).toString() == QLatin1String("4")
           && tick.value(QStringLiteral("MarketID")).toInt() == 102;
}

void DazazaBusiUtils_p::fillHandicapByLastPrice(const QVariantMap &tick, HandicapInfo &info) const
{
    info.symbol = tick.value(QStringLiteral("Symbol")).toString();
    info.level = 0;
    info.price = DazazaBusiUtils::GetLastPriceFromTick(tick);
    if (qAbs(info.price - num(tick, QStringLiteral("Sell1Price"))) < kEps) {
        info.side = QStringLiteral("2");
        info.qty = TradeUtils_p::snapToInteger(num(tick, QStringLiteral("Sell1OrderQty")));
    } else if (qAbs(info.price - num(tick, QStringLiteral("Buy1Price"))) < kEps) {
        info.side = QStringLiteral("1");
        info.qty = TradeUtils_p::snapToInteger(num(tick, QStringLiteral("Buy1OrderQty")));
    }
}

QString DazazaBusiUtils::NormalizeSecurityExchange(const QString &exchange)
{
    return DazazaBusiUtils_p::instance()->exchangeTable.value(exchange.toUpper());
}

namespace {
QString padded(const QString &id, const QString &lengthText)
{
    const int length = lengthText.toInt();
    if (length >= 1 && length > id.size())
        return QString(length - id.size(), QLatin1Char('0')) + id;
    return id;
}
} // namespace

QString DazazaBusiUtils::AssembleSymbolBySecurityIDAndExchange(const QString &securityId, const QString &exchange)
{
    DazazaBusiUtils_p *p = DazazaBusiUtils_p::instance();
    const QString e = NormalizeSecurityExchange(exchange);
    const QString suffix = p->symbolPosts.value(e);
    if (suffix.isEmpty())
        return securityId;
    return padded(securityId, p->codeLengths.value(e)) + QLatin1Char('.') + suffix;
}

QString DazazaBusiUtils::FillSecurityIDByZeros(const QString &securityId, const QString &exchange)
{
    return padded(securityId, DazazaBusiUtils_p::instance()->codeLengths.value(exchange));
}

QString DazazaBusiUtils::getSecurityExchangeBySymbol(const QString &symbol)
{
    if (!symbol.contains(QLatin1Char('.')))
        return QString();
    return NormalizeSecurityExchange(symbol.section(QLatin1Char('.'), 1, 1));
}

QString DazazaBusiUtils::getSecurityIDBySymbol(const QString &symbol)
{
    return symbol.section(QLatin1Char('.'), 0, 0);
}

QString DazazaBusiUtils::getSecurityTypeBySymbol(const QString &symbol)
{
    return cache()->GetSecurityTypeBySymbol(symbol);
}

QString DazazaBusiUtils::GetExchangeName(const QString &exchange, const QString &suffix)
{
    CDataBase *db = CDataBase::GetInstance();
    if (exchange == QLatin1String("9") && !suffix.isEmpty())
        return db->GetStaticCfgValue(QStringLiteral("10137"), suffix);
    return db->GetStaticCfgValue(QStringLiteral("TransExchangeToMarketName"), exchange);
}

int DazazaBusiUtils::GetDispFactor(const QString &securityType, const QString &suffix)
{
    return securityType == QLatin1String("4") && suffix == QLatin1String("SH") ? 10 : 1;
}

int DazazaBusiUtils::GetDispFactorByExchange(const QString &securityType, const QString &exchange)
{
    return securityType == QLatin1String("4") && exchange == QLatin1String("1") ? 10 : 1;
}

bool DazazaBusiUtils::IsOptionSymbol(const QString &symbol)
{
    return cache()->GetSecurityTypeBySymbol(symbol) == QLatin1String("7");
}

QString DazazaBusiUtils::GetMenuIdByPluginInstanceId(const QString &instanceId)
{
    return instanceId.section(QLatin1Char('#'), 0, 0);
}

qint64 DazazaBusiUtils::GetFloorByStepAndMinLimit(double qty, int step, int minimum)
{
    const qint64 q = TradeUtils_p::snapToInteger(qty);
    if (q < minimum)
        return 0;
    // A step below 1 leaves the quantity whole.
    if (step < 1)
        return q;
    return q - q % step;
}

qint64 DazazaBusiUtils::GetSoldableQty(double wanted, double available, int unit, int minimum)
{
    const qint64 f = TradeUtils_p::snapToInteger(wanted);
    const qint64 a = TradeUtils_p::snapToInteger(available);
    if (f >= a)
        return a;
    if (f < minimum)
        return 0;
    if (unit < 1)
        return f;
    const qint64 r = a % unit;
    if (r != 0 && f % unit >= r)
        return f - f % unit + r;
    return f - f % unit;
}

QList<qint64> DazazaBusiUtils::GetSoldableQtyList(double total, const QList<double> &available, int unit,
                                                  int minimum, SoldQtyAllocStrategy strategy)
{
    QList<qint64> out;
    if (strategy != AllocKeepRemainder && strategy != AllocWholeUnits)
        return out;
    const int lot = qMax(1, unit);
    qint64 d = TradeUtils_p::snapToInteger(total);
    for (double a : available) {
        qint64 e = TradeUtils_p::snapToInteger(a);
        qint64 share = 0;
        if (strategy == AllocKeepRemainder) {
            share = d >= e ? e : GetSoldableQty(double(d), double(e), lot, minimum);
            d -= share;
        } else {
            e -= e % lot;
            if (d >= e) {
                share = e;
                d -= e;
            } else if (d > 0) {
                share = d - d % lot;
                d = 0;
            }
        }
        out << share;
    }
    return out;
}

double DazazaBusiUtils::GetPriceByTickAndType(const QVariantMap &tick, int type, qint64 qty)
{
    HandicapInfo scratch;
    return GetPriceByTickAndType(tick, type, qty, scratch);
}

double DazazaBusiUtils::GetPriceByTickAndType(const QVariantMap &tick, int type, qint64 qty, HandicapInfo &info)
{
    info.symbol.clear();
    DazazaBusiUtils_p *p = DazazaBusiUtils_p::instance();
    auto fallback = [&] {
        p->fillHandicapByLastPrice(tick, info);
        return info.price;
    };
    auto fill = [&](const QString &side, int level, double price, double q) {
        info.symbol = tick.value(QStringLiteral("Symbol")).toString();
        info.side = side;
        info.level = level;
        info.price = price;
        info.qty = TradeUtils_p::snapToInteger(q);
        return price;
    };
    const QString buy = QStringLiteral("1");
    const QString sell = QStringLiteral("2");
    if (type > 34)
        return 0;
    switch (type) {
    case CustomLast: return fallback();
    case CustomMarketBuy:
    case CustomLimitUp: return num(tick, QStringLiteral("MaxPx"));
    case CustomMarketSell:
    case CustomLimitDown: return num(tick, QStringLiteral("MinPx"));
    case CustomCounterpartyBuy:
    case CustomOwnSideSell:
        return fill(sell, 1, num(tick, QStringLiteral("Sell1Price")), num(tick, QStringLiteral("Sell1OrderQty")));
    case CustomCounterpartySell:
    case CustomOwnSideBuy:
        return fill(buy, 1, num(tick, QStringLiteral("Buy1Price")), num(tick, QStringLiteral("Buy1OrderQty")));
    default: break;
    }
    auto price = [&](const QString &side, int level) {
        return num(tick, QStringLiteral("%1%2Price").arg(side).arg(level));
    };
    auto quantity = [&](const QString &side, int level) {
        return num(tick, QStringLiteral("%1%2OrderQty").arg(side).arg(level));
    };
    if ((type >= 1 && type <= 20)) {
        const bool bid = type <= 10;
        const QString side = bid ? QStringLiteral("Buy") : QStringLiteral("Sell");
        for (int level = bid ? type : type - 10; level >= 1; --level)
            if (price(side, level) > kEps)
                return fill(bid ? buy : sell, level, price(side, level), quantity(side, level));
        return fallback();
    }
    if (type == CustomSweepBuy || type == CustomSweepSell) {
        const bool asks = type == CustomSweepBuy;
        const QString side = asks ? QStringLiteral("Sell") : QStringLiteral("Buy");
        const int maxLevel = 5;
        double sum = 0;
        int chosen = 0;
        for (int level = 1; level <= maxLevel; ++level) {
            if (price(side, level) <= kEps || quantity(side, level) <= kEps)
                break;
            chosen = level;
            sum += quantity(side, level);
            if (double(qty) <= sum)
                break;
        }
        if (chosen == 0)
            return fallback();
        return fill(asks ? sell : buy, chosen, price(side, chosen), quantity(side, chosen));
    }
    return 0;
}

double DazazaBusiUtils::GetCheckedPriceFromTick(const QVariantMap &tick, double price)
{
    if (price <= kEps)
        return 0;
    const double mx = num(tick, QStringLiteral("MaxPx"));
    const double mn = num(tick, QStringLiteral("MinPx"));
    if (mx > 10000000)
        return price;
    if (mx > kEps && price > mx + kEps)
        return mx;
    if (mn > kEps && price < mn - kEps)
        return mn;
    return price;
}

QString DazazaBusiUtils::GetLastPriceStringFromTick(const QVariantMap &tick)
{
    QStringList keys;
    if (tick.value(QStringLiteral("SecurityType")).toString() == QLatin1String("8")) {
        keys = QStringList{QStringLiteral("LastPx"), QStringLiteral("OpenPx"), QStringLiteral("PreSettlePrice")};
    } else {
        keys = QStringList{QStringLiteral("ClosePx"), QStringLiteral("LastPx"), QStringLiteral("Buy1Price"),
                QStringLiteral("Sell1Price"), QStringLiteral("OpenPx"), QStringLiteral("PreClosePx")};
        if (DazazaBusiUtils_p::instance()->isBondAuctionQuote(tick))
            keys.insert(1, QStringLiteral("AuctionLastPx"));
    }
    for (const QString &key : qAsConst(keys))
        if (num(tick, key) > kEps)
            return tick.value(key).toString();
    return QString();
}

double DazazaBusiUtils::GetLastPriceFromTick(const QVariantMap &tick)
{
    return GetLastPriceStringFromTick(tick).toDouble();
}

double DazazaBusiUtils::GetTotalValueTradeFromTick(const QVariantMap &tick)
{
    if (DazazaBusiUtils_p::instance()->isBondAuctionQuote(tick) && num(tick, QStringLiteral("AuctionValueTrade")) > kEps)
        return num(tick, QStringLiteral("AuctionValueTrade"));
    return num(tick, QStringLiteral("TotalValueTrade"));
}

double DazazaBusiUtils::GetTotalVolumnTradeFromTick(const QVariantMap &tick)
{
    if (DazazaBusiUtils_p::instance()->isBondAuctionQuote(tick) && num(tick, QStringLiteral("AuctionVolumnTrade")) > kEps)
        return num(tick, QStringLiteral("AuctionVolumnTrade"));
    return num(tick, QStringLiteral("TotalVolumeTrade"));
}

QString DazazaBusiUtils::GetQuotaStatusFromTick(const QVariantMap &tick)
{
    if (tick.value(QStringLiteral("TradingPhaseCode")).toString() == QLatin1String("8"))
        return QStringLiteral("3");
    if (!tick.contains(QStringLiteral("LastPx")))
        return QStringLiteral("4");
    if (tick.value(QStringLiteral("LastPx")) == tick.value(QStringLiteral("MaxPx")))
        return QStringLiteral("1");
    if (tick.value(QStringLiteral("MinPx")) == tick.value(QStringLiteral("LastPx")))
        return QStringLiteral("2");
    return QStringLiteral("4");
}

int DazazaBusiUtils::GetPricePrecision(const QString &type, const QString &subType, const QString &,
                                       const QString &sideUnion)
{
    if (subType == QLatin1String("04005") || subType == Dazaza_Values::MdcSubSecurityType::DirectedConBond)
        return 3;
    if (sideUnion == Dazaza_Values::SideUnion::FixIncomeTradeBuy || sideUnion == Dazaza_Values::SideUnion::FixIncomeTradeSell
        || sideUnion == Dazaza_Values::SideUnion::FixIncomeTradeBuySZ
        || sideUnion == Dazaza_Values::SideUnion::FixIncomeTradeSellSZ)
        return 4;
    if (type == QLatin1String("2"))
        return Dazaza_Values::MdcSubSecurityType::HKSharesTypeList.contains(subType)
                       || subType == Dazaza_Values::MdcSubSecurityType::HStcokCirculation
                   ? 3
                   : 2;
    if (type == QLatin1String("3"))
        return 3;
    if (type == QLatin1String("7"))
        return 4;
    if (type == QLatin1String("4"))
        return 3;
    return -1;
}

int DazazaBusiUtils::TransPriceType2CustomerType(const QString &priceType, const QString &side)
{
    bool ok = false;
    const int n = priceType.toInt(&ok);
    if (ok && n >= 5 && n <= 24)
        return n - 4;
    if (Dazaza_Values::PriceType::MarketPriceTypeList.contains(priceType)) {
        if (side == QLatin1String("1"))
            return CustomMarketBuy;
        if (side == QLatin1String("2"))
            return CustomMarketSell;
        return CustomInvalid;
    }
    if (priceType == QLatin1String("3"))
        return CustomLimitUp;
    if (priceType == QLatin1String("4"))
        return CustomLimitDown;
    if (priceType == QLatin1String("2"))
        return CustomLast;
    return CustomInvalid;
}

QString DazazaBusiUtils::TransMarketPriceTypeFromCustomer(const QString &code, bool direction)
{
    DazazaBusiUtils_p *p = DazazaBusiUtils_p::instance();
    return direction ? p->marketPriceTypes.value(code) : p->marketPriceTypesInverse.value(code);
}

QStringList DazazaBusiUtils::GetPriceTypeListBySymbol(const QString &symbol, const QString &sideUnion,
                                                      QString type, QString subType, QString exchange)
{
    if (symbol.isEmpty())
        return {};
    if (type.isEmpty())
        type = cache()->GetSecurityTypeBySymbol(symbol);
    if (subType.isEmpty())
        subType = cache()->GetSecuritySubTypeBySymbol(symbol);
    if (exchange.isEmpty()) {
        const QStringList exchanges = cache()->GetSecurityExchangeBySymbol(symbol);
        if (exchanges.isEmpty())
            return {};
        exchange = exchanges.first();
    }
    if (Dazaza_Values::MdcSubSecurityType::HKSharesTypeList.contains(subType)
        || subType == Dazaza_Values::MdcSubSecurityType::HStcokCirculation)
        return QStringList{Dazaza_Values::PriceType::AtAuctionLimit, Dazaza_Values::PriceType::EnhancedLimit};
    QStringList out{QStringLiteral("1")};
    if (Dazaza_Values::SideUnion::limitedPriceSideList.contains(sideUnion))
        return out;
    out << QStringLiteral("2") << QStringLiteral("15") << QStringLiteral("5");
    if ((type == QLatin1String("2") || type == QLatin1String("3")) && sideUnion != Dazaza_Values::SideUnion::marginSell
        && sideUnion != Dazaza_Values::SideUnion::marginSellNormal) {
        if (subType == Dazaza_Values::MdcSubSecurityType::ScienTechInnovateBoard)
            out << Dazaza_Values::PriceType::MarketPriceKC;
        else if (exchange == QLatin1String("1"))
            out << Dazaza_Values::PriceType::MarketPriceSH;
        else if (exchange == QLatin1String("2"))
            out << Dazaza_Values::PriceType::MarketPriceSZ;
        else if (exchange == QLatin1String("9"))
            out << Dazaza_Values::PriceType::MarketPriceBJ;
    }
    if (cache()->GetSecurityDetailsBySymbol(symbol).value(QStringLiteral("217070")).toBool())
        out << Dazaza_Values::PriceType::limitPriceTypeList;
    out << Dazaza_Values::PriceType::handicapList4;
    if (Dazaza_Values::SideUnion::PfpEnableSideUnion.contains(sideUnion)
        && (subType == QLatin1String("02003") || subType == Dazaza_Values::MdcSubSecurityType::ScienTechInnovateBoard))
        out << Dazaza_Values::PriceType::shEntrustAfterHours;
    return out;
}

QString DazazaBusiUtils::GetPriceTypeByOrder(const QVariantMap &order)
{
    const QString orderType = order.value(QStringLiteral("40")).toString();
    const QString levels = order.value(QStringLiteral("1090")).toString();
    const QString tif = order.value(QStringLiteral("59")).toString();
    const QString custom = order.value(QStringLiteral("43020")).toString();
    const QString exchange = order.value(QStringLiteral("1301")).toString();
    const QString prop = order.value(kEntrustProp).toString();
    const double minQty = order.value(QStringLiteral("110")).toDouble();
    if (orderType == QLatin1String("2")) {
        if (exchange == QLatin1String("HK") || exchange == QLatin1String("G") || exchange == QLatin1String("S")
            || exchange == QLatin1String("R")) {
            if (tif == QLatin1String("2"))
                return QStringLiteral("97");
            if (tif == QLatin1String("0"))
                return QStringLiteral("98");
        }
        if (prop == QLatin1String("PFP"))
            return QStringLiteral("PFP");
        if (custom == QLatin1String("g") || (tif == QLatin1String("4") && levels == QLatin1String("0")))
            return QStringLiteral("g");
        return QStringLiteral("1");
    }
    if (orderType == QLatin1String("1")) {
        if (exchange == QLatin1String("1")) {
            if (levels == QLatin1String("5") && tif == QLatin1String("3"))
                return QStringLiteral("a");
            if (levels == QLatin1String("5") && tif == QLatin1String("0"))
                return QStringLiteral("b");
            if (levels == QLatin1String("1") && tif == QLatin1String("0"))
                return QStringLiteral("d");
            if (levels == QLatin1String("0") && tif == QLatin1String("0"))
                return QStringLiteral("e");
            if (levels == QLatin1String("0") && tif == QLatin1String("3"))
                return Dazaza_Values::PriceType::shIOC;
            if (levels == QLatin1String("0") && tif == QLatin1String("4"))
                return Dazaza_Values::PriceType::shFOK;
            return QString();
        }
        if (exchange == QLatin1String("2") || exchange == QLatin1String("9")) {
            if (tif == QLatin1String("0") && levels == QLatin1String("0"))
                return QStringLiteral("e");
            if (tif == QLatin1String("0") && levels == QLatin1String("1"))
                return QStringLiteral("d");
            if (exchange == QLatin1String("9") && tif == QLatin1String("0") && levels == QLatin1String("5"))
                return QStringLiteral("b");
            if (tif == QLatin1String("3") && levels == QLatin1String("5"))
                return QStringLiteral("a");
            if (tif == QLatin1String("3") && levels == QLatin1String("0"))
                return minQty > kEps ? QStringLiteral("f") : QStringLiteral("c");
        }
        return QString();
    }
    if (orderType == QLatin1String("K") && tif == QLatin1String("0"))
        return Dazaza_Values::PriceType::shMarketDealOrCancel;
    return QString();
}

QVariantMap DazazaBusiUtils::GetOrderMapBySideUnion(const QString &sideUnion, const QVariantMap &order)
{
    DazazaBusiUtils_p *p = DazazaBusiUtils_p::instance();
    QVariantMap out = p->sideUnionOrders.value(sideUnion);
    for (auto it = out.begin(); it != out.end(); ++it) {
        const QString value = it.value().toString();
        if (!value.startsWith(QLatin1Char('_')))
            continue;
        const auto cond = p->conditionalValues.constFind(value);
        if (cond != p->conditionalValues.cend() && order.contains(cond->first))
            it.value() = cond->second.value(order.value(cond->first).toString());
        else
            it.value() = QString();
    }
    return out;
}

QVariantMap DazazaBusiUtils::GetCondMapBySideUnion(const QString &sideUnion)
{
    return DazazaBusiUtils_p::instance()->sideUnionConds.value(sideUnion);
}

QString DazazaBusiUtils::GetSideUnionByOrder(const QVariantMap &order)
{
    using SU = Dazaza_Values::SideUnion;
    const QString side = order.value(kSide).toString();
    const QString type = order.value(kEntrustType).toString();
    const QString prop = order.value(kEntrustProp).toString();
    const QString effect = order.value(kPositionEffect).toString();
    const bool buy = side == QLatin1String("1");
    auto pick = [buy](const QString &b, const QString &s) { return buy ? b : s; };
    if (!effect.isEmpty()) {
        if (effect == QLatin1String("1"))
            return pick(SU::openBuy, SU::openSell);
        if (effect == QLatin1String("2"))
            return pick(SU::closeBuy, SU::closeSell);
        if (effect == QLatin1String("3"))
            return SU::optionExercising;
        return side;
    }
    if (prop == QLatin1String("0")) {
        if (type == QLatin1String("5"))
            return pick(SU::BulkTradeBuy, SU::BulkTradeSell);
        if (type == QLatin1String("0"))
            return pick(SU::normalBuy, SU::normalSell);
        if (type == QLatin1String("9"))
            return pick(SU::collateralBuy, SU::collateralSell);
        if (type == QLatin1String("6"))
            return pick(SU::financingBuy, SU::financingSell);
        if (type == QLatin1String("7"))
            return pick(SU::marginBuyReport, SU::marginSellReport);
        return side;
    }
    using EP = Dazaza_Values::EntrustProp;
    if (prop == QLatin1String("N"))
        return pick(SU::ETFPurchaseBuy, SU::ETFPurchaseSell);
    if (prop == EP::SecuLoanRestore)
        return pick(SU::overStockReturn, SU::directRepay);
    if (prop == QLatin1String("3"))
        return SU::NewStockPurchase;
    if (prop == QLatin1String("4"))
        return pick(SU::RepurchaseBuy, SU::RepurchaseSell);
    if (prop == EP::CollteralTrans)
        return pick(SU::CollTransBuy, SU::CollTransSell);
    if (prop == QLatin1String("7"))
        return SU::BondConversion;
    if (prop == QLatin1String("8"))
        return SU::BondBackSell;
    if (prop == EP::BondPledge)
        return pick(SU::BondPledgeBuy, SU::BondPledgeSell);
    if (prop == EP::BulkBBT)
        return pick(SU::BjBulkTradeBuy, SU::BjBulkTradeSell);
    if (type == QLatin1String("5"))
        return pick(SU::BulkTradeBuy, SU::BulkTradeSell);
    if (prop == QLatin1String("9"))
        return pick(SU::coverTransLock, SU::coverTransUnlock);
    if (prop == Dazaza_Values::PriceType::shEntrustAfterHours)
        return pick(SU::pfpBuy, SU::pfpSell);
    if (prop == EP::OptionCombine)
        return pick(SU::portfolioCreate, SU::portfolioDestroy);
    if (prop == QLatin1String("a"))
        return SU::optionExercising;
    if (prop == QLatin1String("1"))
        return SU::paidRationShare;
    if (prop == EP::AppointOpponOrder)
        return pick(SU::FixIncomeTradeBuy, SU::FixIncomeTradeSell);
    if (prop == EP::AppointTradeSZ)
        return pick(SU::FixIncomeTradeBuySZ, SU::FixIncomeTradeSellSZ);
    if (SU::PledgeAgreementRepoPropList.contains(prop))
        return pick(SU::PledgeAgreementRepoBuy, SU::PledgeAgreementRepoSell);
    return side;
}

QString DazazaBusiUtils::GetSideUnionChineseName(const QString &sideUnion)
{
    return CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("SideUnion"), sideUnion);
}

QString DazazaBusiUtils::GetDispOrderTypeNameByOrder(const QVariantMap &order)
{
    return GetSideUnionChineseName(GetSideUnionByOrder(order));
}

bool DazazaBusiUtils::IsOrderFinished(const QVariantMap &order)
{
    return IsOrderFinished(order.value(QStringLiteral("39")).toString(), num(order, QStringLiteral("38")),
                           num(order, QStringLiteral("11814")), num(order, QStringLiteral("14")));
}

bool DazazaBusiUtils::IsOrderFinished(const QString &status, double orderQty, double cancelledQty, double filledQty)
{
    if (status == QLatin1String("8") || status == QLatin1String("9"))
        return true;
    if (status == QLatin1String("6") || status == QLatin1String("5"))
        return orderQty <= cancelledQty + filledQty + kEps;
    return false;
}

bool DazazaBusiUtils::IsOrderStatusCancelable(const QString &status)
{
    return DazazaBusiUtils_p::instance()->cancelableStatuses.contains(status);
}

QStringList DazazaBusiUtils::GetInputSymbolList(const QString &type, const QStringList &first,
                                                const QStringList &second, bool flag, const QStringList &extra)
{
    if (first.isEmpty() && second.isEmpty())
        return cache()->GetAllSymbolByType(type, QString(), QString(), flag, extra);
    return cache()->GetAllSymbolByTypeList(type, first, second, flag, extra);
}

QStringList DazazaBusiUtils::GetInputSymbolList(const SymbolListType &t)
{
    return GetInputSymbolList(t.securityType, t.firstFilter, t.secondFilter, t.flag, t.extraSymbols);
}

QStringList DazazaBusiUtils::GetInputSymbolList(const QList<SymbolListType> &types)
{
    QStringList out;
    for (const SymbolListType &t : types)
        out << GetInputSymbolList(t);
    return out;
}

QStringList DazazaBusiUtils::GetSymbolListByType(const QString &type, const QString &first, const QString &second,
                                                 bool flag, const QStringList &extra)
{
    return cache()->GetSymbolListByType(type, first, second, flag, extra);
}

namespace {
using Sub = Dazaza_Values::MdcSubSecurityType;

QStringList searchList(const QString &accountType, const QStringList &exchanges, bool fixedOption)
{
    QStringList out;
    if (accountType.isEmpty())
        return out;
    auto ask = [&](const QString &type, const QStringList &first, const QStringList &second) {
        out << DazazaBusiUtils::GetInputSymbolList(type, first, second, false, {});
    };
    if (accountType == Dazaza_Values::FundAccountType::Option) {
        if (fixedOption || exchanges.isEmpty())
            ask(QStringLiteral("7"), {QStringLiteral("07002")}, {});
        else
            ask(QStringLiteral("7"), exchanges, {});
        return out;
    }
    if (accountType == Dazaza_Values::FundAccountType::Future) {
        ask(QStringLiteral("8"), {QStringLiteral("08001"), QStringLiteral("08004"), QStringLiteral("08002"), Sub::EnergyFuture}, {});
        return out;
    }
    const QStringList shsz{QStringLiteral("SH"), QStringLiteral("SZ")};
    ask(QStringLiteral("2"), {QStringLiteral("02001"), QStringLiteral("02002"), QStringLiteral("02003"), Sub::ScienTechInnovateBoard}, {});
    QStringList bonds = Sub::AllBondNoRepurchaseTypeList;
    bonds.removeAll(Sub::DirectedConBond);
    ask(QStringLiteral("4"), bonds, shsz);
    ask(QStringLiteral("4"), {QStringLiteral("04020")}, shsz);
    ask(QStringLiteral("3"), {QStringLiteral("03004"), QStringLiteral("03003")}, {});
    if (exchanges.contains(QStringLiteral("G")) || exchanges.contains(QStringLiteral("S"))) {
        ask(QStringLiteral("2"), Sub::HKSharesTypeList, {});
        ask(QStringLiteral("3"), Sub::HKSharesTypeList, {});
    }
    if (exchanges.contains(QStringLiteral("R")))
        ask(QStringLiteral("2"), {Sub::HStcokCirculation}, {});
    return out;
}
} // namespace

QStringList DazazaBusiUtils::GetTradableSymbolListByAccountType(const QString &accountType, const QStringList &exchanges)
{
    QStringList out;
    if (accountType.isEmpty())
        return out;
    CBusinessDataBase *c = cache();
    if (accountType == Dazaza_Values::FundAccountType::Option) {
        if (exchanges.isEmpty())
            out << c->GetSymbolListByType(QStringLiteral("7"), QString(), QString(), false, {});
        for (const QString &exchange : exchanges)
            out << c->GetSymbolListByType(QStringLiteral("7"), exchange, QString(), false, {});
        return out;
    }
    if (accountType == Dazaza_Values::FundAccountType::Future) {
        for (const QString &sub : {QStringLiteral("08001"), QStringLiteral("08004"), QStringLiteral("08002"), Sub::EnergyFuture})
            out << c->GetSymbolListByType(QStringLiteral("8"), sub, QString(), false, {});
        return out;
    }
    for (const QString &sub : {QStringLiteral("02001"), QStringLiteral("02002"), QStringLiteral("02003"), Sub::ScienTechInnovateBoard})
        out << c->GetSymbolListByType(QStringLiteral("2"), sub, QString(), false, {});
    out << c->GetSymbolListByType(QStringLiteral("4"), QString(), QStringLiteral("SH"), false, {});
    out << c->GetSymbolListByType(QStringLiteral("4"), QString(), QStringLiteral("SZ"), false, {});
    out << c->GetSymbolListByTypeList(QStringLiteral("3"), {QStringLiteral("03004"), QStringLiteral("03003")}, {}, false, {});
    if (exchanges.contains(QStringLiteral("G")) || exchanges.contains(QStringLiteral("S"))) {
        out << c->GetSymbolListByTypeList(QStringLiteral("2"), Sub::HKSharesTypeList, {}, false, {});
        out << c->GetSymbolListByTypeList(QStringLiteral("3"), Sub::HKSharesTypeList, {}, false, {});
    }
    if (exchanges.contains(QStringLiteral("R")))
        out << c->GetSymbolListByType(QStringLiteral("2"), Sub::HStcokCirculation, QString(), false, {});
    return out;
}

QStringList DazazaBusiUtils::GetTradableSymbolListForSearchByAccountType(const QString &accountType,
                                                                         const QStringList &exchanges)
{
    return searchList(accountType, exchanges, false);
}

QStringList DazazaBusiUtils::GetTradableSymbolListForSearchByAccountType1(const QString &accountType,
                                                                          const QStringList &exchanges)
{
    return searchList(accountType, exchanges, true);
}
