#pragma once

// Market numbers and the two-letter suffixes of security ids ("SH", "SZ", ...).

#include "finance_global.h"

#include <QList>
#include <QString>

namespace RkMarketStore {

// The suffix of a market; empty for a market outside the table.
FINANCE_EXPORT QString suffixOfMarket(int market);
// The markets of a suffix in table order (exact match); [1] for any other text.
FINANCE_EXPORT QList<int> marketsOfSuffix(const QString &suffix);

} // namespace RkMarketStore
