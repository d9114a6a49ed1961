#pragma once

// Business rules over symbols, ticks, side unions, orders and quantities.

#include <TradeUtils/tradeutilsdefine.h>

class TRADEUTILS_EXPORT DazazaBusiUtils
{
public:
    static QString NormalizeSecurityExchange(const QString &exchange);
    static QString AssembleSymbolBySecurityIDAndExchange(const QString &securityId, const QString &exchange);
    static QString FillSecurityIDByZeros(const QString &securityId, const QString &exchange);
    static QString getSecurityExchangeBySymbol(const QString &symbol);
    static QString getSecurityIDBySymbol(const QString &symbol);
    static QString getSecurityTypeBySymbol(const QString &symbol);
    static QString GetExchangeName(const QString &exchange, const QString &suffix);
    static int GetDispFactor(const QString &securityType, const QString &suffix);
    static int GetDispFactorByExchange(const QString &securityType, const QString &exchange);
    static bool IsOptionSymbol(const QString &symbol);
    static QString GetMenuIdByPluginInstanceId(const QString &instanceId);
    static qint64 GetFloorByStepAndMinLimit(double qty, int step, int minimum);
    static qint64 GetSoldableQty(double wanted, double available, int unit, int minimum);
    static QList<qint64> GetSoldableQtyList(double total, const QList<double> &available, int unit, int minimum,
                                            SoldQtyAllocStrategy strategy);

    static double GetPriceByTickAndType(const QVariantMap &tick, int type, qint64 qty);
    static double GetPriceByTickAndType(const QVariantMap &tick, int type, qint64 qty, HandicapInfo &info);
    static double GetCheckedPriceFromTick(const QVariantMap &tick, double price);
    static QString GetLastPriceStringFromTick(const QVariantMap &tick);
    static double GetLastPriceFromTick(const QVariantMap &tick);
    static double GetTotalValueTradeFromTick(const QVariantMap &tick);
    static double GetTotalVolumnTradeFromTick(const QVariantMap &tick);
    static QString GetQuotaStatusFromTick(const QVariantMap &tick);
    static int GetPricePrecision(const QString &securityType, const QString &subType, const QString &exchange,
                                 const QString &sideUnion);
    static int TransPriceType2CustomerType(const QString &priceType, const QString &side);
    static QString TransMarketPriceTypeFromCustomer(const QString &code, bool direction);
    static QStringList GetPriceTypeListBySymbol(const QString &symbol, const QString &sideUnion,
                                                QString securityType = QString(), QString subType = QString(),
                                                QString exchange = QString());
    static QString GetPriceTypeByOrder(const QVariantMap &order);

    static QVariantMap GetOrderMapBySideUnion(const QString &sideUnion, const QVariantMap &order);
    static QVariantMap GetCondMapBySideUnion(const QString &sideUnion);
    static QString GetSideUnionByOrder(const QVariantMap &order);
    static QString GetSideUnionChineseName(const QString &sideUnion);
    static QString GetDispOrderTypeNameByOrder(const QVariantMap &order);
    static bool IsOrderFinished(const QVariantMap &order);
    static bool IsOrderFinished(const QString &status, double orderQty, double cancelledQty, double filledQty);
    static bool IsOrderStatusCancelable(const QString &status);

    static QStringList GetInputSymbolList(const QString &securityType, const QStringList &firstFilter,
                                          const QStringList &secondFilter, bool flag, const QStringList &extra);
    static QStringList GetInputSymbolList(const SymbolListType &type);
    static QStringList GetInputSymbolList(const QList<SymbolListType> &types);
    static QStringList GetSymbolListByType(const QString &securityType, const QString &firstFilter,
                                           const QString &secondFilter, bool flag, const QStringList &extra);
    static QStringList GetTradableSymbolListByAccountType(const QString &accountType, const QStringList &exchanges);
    static QStringList GetTradableSymbolListForSearchByAccountType(const QString &accountType,
                                                                   const QStringList &exchanges);
    static QStringList GetTradableSymbolListForSearchByAccountType1(const QString &accountType,
                                                                    const QStringList &exchanges);
};
