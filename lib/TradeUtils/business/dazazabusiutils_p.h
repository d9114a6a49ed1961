#pragma once

#include <TradeUtils/tradeutilsdefine.h>

#include <QPair>

// The dictionaries behind DazazaBusiUtils, loaded once from the static
// configuration.
class TRADEUTILS_EXPORT DazazaBusiUtils_p
{
public:
    static DazazaBusiUtils_p *instance();

    void fillHandicapByLastPrice(const QVariantMap &tick, HandicapInfo &info) const;
    bool isBondAuctionQuote(const QVariantMap &tick) const;

    QMap<QString, QString> exchangeTable;
    QMap<QString, QString> codeLengths;
    QMap<QString, QString> symbolPosts;
    QMap<QString, QString> marketPriceTypes;
    QMap<QString, QString> marketPriceTypesInverse;
    QStringList cancelableStatuses;
    QStringList orderFields;
    QMap<QString, QVariantMap> sideUnionOrders;
    QMap<QString, QPair<QString, QMap<QString, QString>>> conditionalValues;
    QMap<QString, QVariantMap> sideUnionConds;
    bool newBondQuotaOn = false;

private:
    DazazaBusiUtils_p();
};
