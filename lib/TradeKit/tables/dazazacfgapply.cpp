#include "dazazacfgapply_p.h"

#include <TradeKit/dazazatablecfgpanel.h>
#include <TradeKit/dazazatableview.h>
#include <TradeKit/tradekit.h>

#include <TradeUtils/tradeutils.h>

#include <QHeaderView>
#include <QSet>

namespace DazazaCfgApply {

namespace {
int alignmentOf(int code)
{
    if (code == 0)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (code == 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return int(Qt::AlignCenter);
}
} // namespace

void applyColumns(const DazazaTableCfgFileAssist &cfg, QHeaderView *header, QHeaderView *summary, int extras,
                  const ColumnCall &perColumn)
{
    const QMap<int, ColumnCfgStruct> configured = cfg.m_columns;
    const bool blocked = header->blockSignals(true);
    int position = 0;
    for (auto it = configured.cbegin(); it != configured.cend(); ++it, ++position)
        perColumn(position, it.value(), alignmentOf(it->alignment));

    QList<int> working;
    for (int i = 0; i < extras; ++i)
        working << -1;
    working << configured.keys();
    const QMap<int, int> swaps = cfg.GetSwapIndexMap();
    for (auto it = swaps.cbegin(); it != swaps.cend(); ++it) {
        const int target = it.key() + extras;
        const int q = working.indexOf(it.value());
        if (q < 0 || target >= working.size())
            continue;
        header->swapSections(target, q);
        if (summary)
            summary->swapSections(target, q);
        working.swapItemsAt(target, q);
    }
    header->blockSignals(blocked);
}

DazazaHeaderView *makeHeader(QWidget *view)
{
    auto *header = new DazazaHeaderView(Qt::Horizontal, view);
    header->InitContextMenu({DazazaHeaderView::HideColMenu, DazazaHeaderView::SettingMenu});
    return header;
}

bool runPanel(DazazaTableCfgPanel &panel, const DazazaTableCfgFileAssist &cfg)
{
    panel.SetManagerEnable(TradeUtils::IsCurUserSysAdmin());
    panel.SetCfgName(cfg.GetTabelName());
    panel.SetCommonCfg(cfg.m_common);
    panel.SetTableCfg(cfg.m_columns);
    return panel.exec() == 1;
}

void takeOver(DazazaTableCfgFileAssist &cfg, const QMap<int, ColumnCfgStruct> &columns,
              const TableCommonCfg &common)
{
    cfg.m_columns = columns;
    if (!common.dayVer.isEmpty())
        cfg.m_common = common;
    cfg.UpdateIndexMap();
    cfg.SaveAll();
}

void hideColumnByUser(DazazaTableCfgFileAssist &cfg, int column, QWidget *parent,
                      const std::function<void(int position)> &hide)
{
    if (!cfg.m_columns.contains(column))
        return;
    if (cfg.IsColAnonymity(column)) {
        TradeKit::ShowErrorMsgBox(QStringLiteral("匿名列不支持隐藏！"), parent);
        return;
    }
    const QList<int> hidden = cfg.GetHiddenColList();
    const QList<int> anonymous = cfg.GetAnonymityColList();
    QSet<int> gone(hidden.begin(), hidden.end());
    gone.unite(QSet<int>(anonymous.begin(), anonymous.end()));
    if (gone.size() + 1 < cfg.m_columns.size()) {
        cfg.SetColUserHidden(column);
        hide(cfg.m_columns.keys().indexOf(column));
    } else {
        TradeKit::ShowErrorMsgBox(QStringLiteral("必须至少保留显示一个非【序号】列！"), parent);
    }
}

} // namespace DazazaCfgApply
