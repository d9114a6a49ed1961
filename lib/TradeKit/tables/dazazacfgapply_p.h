#pragma once

// What the trading table and the trading tree do alike with their column
// configuration: lay the configured columns out, and hide a column at the
// user's request.

#include <TradeKit/dazazatablecfgfileassist.h>

#include <functional>

class QHeaderView;
class QWidget;

namespace DazazaCfgApply {

// Hides, sizes and aligns every configured column through the view's own
// calls (position = the column's place in the head list), then swaps the
// header sections into the stored order. The header's signals stay blocked
// throughout, so nothing is written back.
using ColumnCall = std::function<void(int position, const ColumnCfgStruct &cfg, int alignment)>;
void applyColumns(const DazazaTableCfgFileAssist &cfg, QHeaderView *header, QHeaderView *summary, int extras,
                  const ColumnCall &perColumn);

// Refuses anonymous columns and the last ordinary column with an error box;
// otherwise marks the column user-hidden (saved) and hides it with hide(position).
void hideColumnByUser(DazazaTableCfgFileAssist &cfg, int column, QWidget *parent,
                      const std::function<void(int position)> &hide);

} // namespace DazazaCfgApply
