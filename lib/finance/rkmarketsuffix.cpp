#include "rkmarketsuffix.h"

namespace RkMarketStore {

namespace {

struct SuffixRow
{
    const char *suffix;
    QList<int> markets;
};

const QList<SuffixRow> &table()
{
    static const QList<SuffixRow> rows{
        {"SH", {1}},  {"SZ", {2}},  {"HK", {6}},  {"SB", {8}},           {"DE", {10}},
        {"ZJ", {11}}, {"SQ", {12}}, {"SE", {13}}, {"ZZ", {14}},          {"HI", {15}},
        {"WG", {26}}, {"WI", {27}}, {"WT", {28}}, {"WX", {29}},          {"WA", {31, 32, 33}},
        {"WB", {41}}, {"WD", {51, 52, 53, 54, 55}}, {"WE", {61, 71, 72, 73, 74}}, {"WF", {81}},
    };
    return rows;
}

} // namespace

QString suffixOfMarket(int market)
{
    for (const SuffixRow &row : table())
        if (row.markets.contains(market))
            return QLatin1String(row.suffix);
    return QString();
}

QList<int> marketsOfSuffix(const QString &suffix)
{
    for (const SuffixRow &row : table())
        if (suffix == QLatin1String(row.suffix))
            return row.markets;
    return {1};
}

} // namespace RkMarketStore
