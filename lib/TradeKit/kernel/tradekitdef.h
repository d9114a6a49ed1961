#pragma once

namespace TradeKitDef {
// Column formats of the trading tables.
enum Format { Text = 0, Number = 1, Date = 2 };
} // namespace TradeKitDef
