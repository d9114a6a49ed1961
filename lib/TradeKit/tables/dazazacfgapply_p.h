#pragma once

// What the trading table and the trading tree do alike with their column
// configuration: lay the configured columns out, and hide a column at the
// user's request.

#include <TradeKit/dazazatablecfgfileassist.h>

#include <functional>

class DazazaHeaderView;
class DazazaTableCfgPanel;
class QHeaderView;
class QWidget;

namespace DazazaCfgApply {

// The table-wide options both views share, through the framework view's
// own calls (Base is VxTableView or VxTreeView). The caller blocks the
// header's signals around it.
template <class Base>
void applyCommon(Base *view, const DazazaTableCfgFileAssist &cfg)
{
    const TableCommonCfg &common = cfg.m_common;
    view->setColumnDefaultXMargin(common.xMargin);
    view->setHeadDefaultXMargin(common.xMargin);
    QList<QVariantMap> heads;
    view->setHeadList(heads);
    heads = cfg.GetHeadMapList();
    view->setHeadList(heads);
    const QList<int> keys = cfg.GetKeyColList();
    if (!keys.isEmpty())
        view->setKeyColumn(keys);
    view->setViewSortable(common.sortOn);
    view->setHeadSectionMovable(common.colMovable);
    view->setCheckBoxShow(common.checkBoxShow);
    if (common.sortOn && common.sortRemember)
        view->setSortIndicator(common.sortCol, Qt::SortOrder(common.sortOrder));
}

// A header for a view whose configuration allows the settings panel, with
// its menu "隐藏列", then "表格设置".
DazazaHeaderView *makeHeader(QWidget *view);

// Fills the panel from the configuration and runs it; true when accepted.
bool runPanel(DazazaTableCfgPanel &panel, const DazazaTableCfgFileAssist &cfg);

// Stores an accepted panel result (the options only when edited) and saves.
void takeOver(DazazaTableCfgFileAssist &cfg, const QMap<int, ColumnCfgStruct> &columns,
              const TableCommonCfg &common);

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
