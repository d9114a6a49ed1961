#include "dazazatreeview.h"
#include "dazazacfgapply_p.h"
#include "dazazatablecfgpanel.h"

#include <TradeKit/tradekit.h>

#include <TradeUtils/tradeutils.h>

#include <QContextMenuEvent>
#include <QCursor>
#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QTreeView>

DazazaTreeView::DazazaTreeView(QWidget *parent) : VxTreeView(parent)
{
    m_cfg = new DazazaTableCfgFileAssist(this);
    if (TradeUtils::IsCurUserSysAdmin())
        SetMenuList({DazazaTableView::TableSetting});
}

int DazazaTreeView::getRealColNum(int section) const
{
    return section - (m_cfg->m_common.checkBoxShow ? 1 : 0);
}

void DazazaTreeView::SetTableName(const QString &name)
{
    m_cfg->SetCfgFileName(name);
    if (m_cfg->m_common.cfgPanelAllowed) {
        m_header = DazazaCfgApply::makeHeader(this);
        setVxTableHorizontalHeader(m_header);
        connect(m_header, &DazazaHeaderView::signalSettingTriggered, this, &DazazaTreeView::slotHeadSettingMenuTriggered);
        connect(m_header, &DazazaHeaderView::signalHideColTriggered, this, &DazazaTreeView::slotHideColMenuTriggered);
    }
    applyCfg();
    connect(this, &VxTreeView::signalSortIndicatorChanged, this, &DazazaTreeView::slotSortIndicatorChanged);
    QHeaderView *header = getTreeView()->header();
    connect(header, &QHeaderView::sectionMoved, this, &DazazaTreeView::slotSectionMoved);
    connect(header, &QHeaderView::sectionResized, this, &DazazaTreeView::slotSectionResized);
}

QString DazazaTreeView::GetTableName() const
{
    return m_cfg->GetTabelName();
}

void DazazaTreeView::applyCfg()
{
    const TableCommonCfg &common = m_cfg->m_common;
    QHeaderView *header = getTreeView()->header();
    const bool blocked = header->blockSignals(true);
    DazazaCfgApply::applyCommon(static_cast<VxTreeView *>(this), *m_cfg);
    header->blockSignals(blocked);

    DazazaCfgApply::applyColumns(*m_cfg, header, nullptr, common.checkBoxShow ? 1 : 0,
                                 [this](int position, const ColumnCfgStruct &cfg, int alignment) {
                                     if (cfg.isHidden()) {
                                         VxTreeView::setColumnShow(position, false);
                                     } else if (cfg.width > 0) {
                                         setColumnWidth(position, cfg.width);
                                         VxTreeView::setColumnShow(position, true);
                                     }
                                     setHeadTextAlignment(position, alignment);
                                     setColumnTextAlignment(position, alignment);
                                 });
    setParentAndSubRowLinkColumnIndex(common.summaryCol);
    postCfgInited();
}

void DazazaTreeView::postCfgInited() {}

DazazaTableCfgPanel *DazazaTreeView::createTableCfgPanel()
{
    auto *panel = new DazazaTreeCfgPanel(this);
    for (const char *name : {"label_serialNum", "comboBox_serialNumFormat", "checkBox_filterable"}) {
        if (QWidget *w = panel->findChild<QWidget *>(QLatin1String(name)))
            w->hide();
    }
    for (const char *name : {"label_sumCol", "widget_sumCol"}) {
        if (QWidget *w = panel->findChild<QWidget *>(QLatin1String(name)))
            w->show();
    }
    return panel;
}

void DazazaTreeView::slotHeadSettingMenuTriggered()
{
    if (!m_panel)
        m_panel = createTableCfgPanel();
    if (!DazazaCfgApply::runPanel(*m_panel, *m_cfg))
        return;
    DazazaCfgApply::takeOver(*m_cfg, m_panel->GetTableCfg(), m_panel->GetCommonCfg());
    const QList<QMap<int, QVariantMap>> rows = getViewData();
    applyCfg();
    updateRecordDataList(rows);
}

void DazazaTreeView::slotHideColMenuTriggered(int logicCol)
{
    DazazaCfgApply::hideColumnByUser(*m_cfg, logicCol, this,
                                     [this](int position) { VxTreeView::setColumnShow(position, false); });
}

void DazazaTreeView::slotSortIndicatorChanged()
{
    m_cfg->SetSortIndication(sortIndicatorSection(), sortIndicatorOrder());
}

void DazazaTreeView::slotSectionMoved(int, int oldCol, int newCol)
{
    const int extras = m_cfg->m_common.checkBoxShow ? 1 : 0;
    m_cfg->MoveSections(oldCol - extras, newCol - extras);
}

void DazazaTreeView::slotSectionResized(int logical, int, int newSize)
{
    m_cfg->SetColWidth(getRealColNum(logical), newSize);
}

void DazazaTreeView::SetMenuList(const QList<DazazaTableView::MenuItem> &items,
                                 const QList<CustomerMenuItem> &callerItems)
{
    if (!m_menu)
        m_menu = new QMenu(this);
    m_menu->clear();
    for (DazazaTableView::MenuItem item : items) {
        if (item == DazazaTableView::Separator)
            m_menu->addSeparator();
    }
    if (TradeUtils::IsCurUserSysAdmin() || items.contains(DazazaTableView::TableSetting))
        m_menu->addAction(QStringLiteral("表格设置"), this, &DazazaTreeView::slotHeadSettingMenuTriggered);
    if (callerItems.isEmpty())
        return;
    if (!m_menu->actions().isEmpty())
        m_menu->addSeparator();
    for (const CustomerMenuItem &item : callerItems) {
        QAction *action = m_menu->addAction(item.second);
        action->setData(item.first);
        connect(action, &QAction::triggered, this, [this, action]() {
            const QMap<int, QVariantMap> record =
                m_contextIndex.isValid() ? getRowData(m_contextIndex) : QMap<int, QVariantMap>();
            emit signalCustomMenuTriggered(action->data().toString(), m_contextIndex, record);
        });
    }
}

void DazazaTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    qDebug().noquote() << "DazazaTreeView::contextMenuEvent" << underMouse() << (m_menu != nullptr);
    if (!m_menu || !underMouse()) {
        VxTreeView::contextMenuEvent(event);
        return;
    }
    m_contextIndex = currentIndex();
    m_menu->move(QCursor::pos());
    m_menu->show();
}

void DazazaTreeView::setColumnShow(int column, bool show)
{
    VxTreeView::setColumnShow(column, show);
    m_cfg->SetColumnShowHide(column, show);
}

void DazazaTreeView::setCheckBoxShow(bool show)
{
    VxTreeView::setCheckBoxShow(show);
    m_cfg->m_common.checkBoxShow = show;
}

bool DazazaTreeView::checkBoxShow() const
{
    return m_cfg->m_common.checkBoxShow;
}
