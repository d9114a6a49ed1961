#include "dazazatableview.h"
#include "dazazacfgapply_p.h"
#include "dazazatablecfgpanel.h"

#include <TradeKit/tradekit.h>

#include <TradeUtils/tradeutils.h>
#include <vxwidget/vxmodelindex.h>
#include <vxwidget/vxtreeview.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace {
QList<QMap<QString, QVariantMap>> keyedByText(const QList<QMap<int, QVariantMap>> &rows)
{
    QList<QMap<QString, QVariantMap>> out;
    out.reserve(rows.size());
    for (const auto &row : rows) {
        QMap<QString, QVariantMap> keyed;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            keyed.insert(QString::number(it.key()), it.value());
        out << keyed;
    }
    return out;
}
} // namespace

// ---------------------------------------------------------------- header

DazazaHeaderView::DazazaHeaderView(Qt::Orientation orientation, QWidget *parent) : VxHeaderView(orientation, parent) {}

DazazaHeaderView::DazazaHeaderView(const VxHeaderView *other) : VxHeaderView(other) {}

void DazazaHeaderView::InitContextMenu(const QList<MenuType> &types)
{
    if (!m_menu)
        m_menu = new QMenu(this);
    for (MenuType type : types) {
        if (type == SettingMenu)
            m_menu->addAction(QStringLiteral("表格设置"), this, &DazazaHeaderView::signalSettingTriggered);
        else if (type == HideColMenu)
            m_menu->addAction(QStringLiteral("隐藏列"), this, [this]() { emit signalHideColTriggered(m_column); });
    }
}

void DazazaHeaderView::setHeadBGColor(int section, const QColor &colour)
{
    if (section < 0)
        return;
    m_colours.insert(section, colour);
    viewport()->update();
}

void DazazaHeaderView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!underMouse() || !m_menu) {
        VxHeaderView::contextMenuEvent(event);
        return;
    }
    const int section = logicalIndexAt(event->pos());
    QObject *table = parent();
    while (table && !qobject_cast<VxTableView *>(table) && !qobject_cast<VxTreeView *>(table))
        table = table->parent();
    m_column = VxModelIndex::getRealColumn(section, table);
    qDebug().noquote() << "DazazaHeaderView::contextMenuEvent" << section << m_column;
    m_menu->move(QCursor::pos());
    m_menu->show();
}

void DazazaHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    VxHeaderView::paintSection(painter, rect, logicalIndex);
    auto it = m_colours.constFind(logicalIndex);
    if (it != m_colours.constEnd()) {
        painter->save();
        painter->fillRect(rect, QBrush(it.value()));
        painter->restore();
    }
}

// ---------------------------------------------------------------- table

DazazaTableView::DazazaTableView(QWidget *parent) : VxTableView(parent)
{
    installEventFilter(this);
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    getTableView()->installEventFilter(this);
    getTableView()->viewport()->installEventFilter(this);
    setMouseTracking(true);
    getTableView()->setMouseTracking(true);
    getTableView()->viewport()->setMouseTracking(true);
    m_cfg = new DazazaTableCfgFileAssist(this);
    if (TradeUtils::IsCurUserSysAdmin())
        SetMenuList({TableSetting});
}

DazazaTableView::~DazazaTableView() = default;

int DazazaTableView::extraColumns() const
{
    return (m_cfg->m_common.checkBoxShow ? 1 : 0) + (m_cfg->m_common.serialFormat > 1 ? 1 : 0);
}

int DazazaTableView::getRealColNum(int column, bool toConfiguration) const
{
    return toConfiguration ? column - extraColumns() : column + extraColumns();
}

void DazazaTableView::SetTableName(const QString &name)
{
    m_cfg->SetCfgFileName(name);
    if (m_cfg->m_common.cfgPanelAllowed) {
        m_header = DazazaCfgApply::makeHeader(this);
        setVxTableHorizontalHeader(m_header);
        connect(m_header, &DazazaHeaderView::signalSettingTriggered, this,
                &DazazaTableView::slotHeadSettingMenuTriggered);
        connect(m_header, &DazazaHeaderView::signalHideColTriggered, this, &DazazaTableView::slotHideColMenuTriggered);
    }
    initTableViewByCfgInfo();
    connect(this, &VxTableView::signalSortIndicatorChanged, this, [this]() {
        if (m_cfg->m_common.sortOn && !m_cfg->m_common.fixSortCol)
            m_cfg->SetSortIndication(sortIndicatorSection(), sortIndicatorOrder());
    });
    QHeaderView *header = getTableView()->horizontalHeader();
    connect(header, &QHeaderView::sectionMoved, this, [this](int, int oldVisual, int newVisual) {
        m_cfg->MoveSections(oldVisual - extraColumns(), newVisual - extraColumns());
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        m_cfg->SetColWidth(logical - extraColumns(), newSize);
    });
}

QString DazazaTableView::GetTableName() const
{
    return m_cfg->GetTabelName();
}

bool DazazaTableView::initTableViewByCfgInfo()
{
    const TableCommonCfg &common = m_cfg->m_common;
    QHeaderView *header = getTableView()->horizontalHeader();
    const bool blocked = header->blockSignals(true);
    DazazaCfgApply::applyCommon(static_cast<VxTableView *>(this), *m_cfg);
    const QList<int> keys = m_cfg->GetKeyColList();
    setSerialNumberColumnPropety(VxViewModel::SerialNumColumnOrder(common.serialFormat));
    if (!keys.isEmpty())
        setViewFilterable(common.filterable);
    header->blockSignals(blocked);

    const bool filterable = !keys.isEmpty();
    DazazaCfgApply::applyColumns(*m_cfg, header, getSummaryHeadView(), extraColumns(),
                                 [this, filterable](int position, const ColumnCfgStruct &cfg, int alignment) {
                                     if (cfg.isHidden()) {
                                         VxTableView::setColumnShow(position, false);
                                     } else if (cfg.width > 0) {
                                         setColumnWidth(position, cfg.width);
                                         VxTableView::setColumnShow(position, true);
                                     }
                                     setHeadTextAlignment(position, alignment);
                                     setColumnTextAlignment(position, alignment);
                                     if (filterable)
                                         setColumnFilterable(position, cfg.filterable);
                                 });
    postCfgInited();
    return true;
}

void DazazaTableView::columnShown(int, bool) {}

void DazazaTableView::postCfgInited() {}

DazazaTableCfgPanel *DazazaTableView::createTableCfgPanel()
{
    return new DazazaTableCfgPanel(this);
}

void DazazaTableView::slotHeadSettingMenuTriggered()
{
    if (!m_panel)
        m_panel = createTableCfgPanel();
    if (!DazazaCfgApply::runPanel(*m_panel, *m_cfg))
        return;
    acceptTableCfg(m_panel->GetTableCfg(), m_panel->GetCommonCfg());
}

void DazazaTableView::acceptTableCfg(const QMap<int, ColumnCfgStruct> &columns, const TableCommonCfg &common)
{
    DazazaCfgApply::takeOver(*m_cfg, columns, common);
    const RecordList rows = getViewData();
    initTableViewByCfgInfo();
    updateRecordDataList(rows);
}

void DazazaTableView::slotHideColMenuTriggered(int column)
{
    DazazaCfgApply::hideColumnByUser(*m_cfg, column, this,
                                     [this](int position) { VxTableView::setColumnShow(position, false); });
}

void DazazaTableView::SetMenuList(const QList<MenuItem> &items, const QList<CustomerMenuItem> &callerItems)
{
    if (!m_menu)
        m_menu = new QMenu(this);
    m_menu->clear();
    for (MenuItem item : items) {
        switch (item) {
        case CopyLine: m_menu->addAction(QStringLiteral("复制"), this, &DazazaTableView::slotCopyLineTriggered); break;
        case DeleteLine: m_menu->addAction(QStringLiteral("删除"), this, &DazazaTableView::slotDeleteLineTriggered); break;
        case CopyIndex:
            m_menu->addAction(QStringLiteral("复制单元格(Ctrl+C)"), this, &DazazaTableView::slotCopyIndexTriggered);
            break;
        case MoveUp: m_menu->addAction(QStringLiteral("上移"), this, &DazazaTableView::slotMoveUpTriggered); break;
        case MoveDown: m_menu->addAction(QStringLiteral("下移"), this, &DazazaTableView::slotMoveDownTriggered); break;
        case MoveTop: m_menu->addAction(QStringLiteral("置顶"), this, &DazazaTableView::slotMoveTopTriggered); break;
        case MoveBottom: m_menu->addAction(QStringLiteral("置底"), this, &DazazaTableView::slotMoveBottomTriggered); break;
        case Export: m_menu->addAction(QStringLiteral("导出"), this, &DazazaTableView::slotExportTriggered); break;
        case TableSetting:
            m_menu->addAction(QStringLiteral("表格设置"), this, &DazazaTableView::slotHeadSettingMenuTriggered);
            break;
        case Separator: m_menu->addSeparator(); break;
        default: break;
        }
    }
    if (TradeUtils::IsCurUserSysAdmin() && !items.contains(TableSetting))
        m_menu->addAction(QStringLiteral("表格设置"), this, &DazazaTableView::slotHeadSettingMenuTriggered);
    if (callerItems.isEmpty())
        return;
    m_menu->addSeparator();
    for (const CustomerMenuItem &item : callerItems) {
        QAction *action = m_menu->addAction(item.second);
        action->setData(item.first);
        connect(action, &QAction::triggered, this, [this, action]() {
            qDebug().noquote() << "DazazaTableView::customMenu" << m_contextIndex;
            const Record record = m_contextIndex.isValid() ? getRowData(m_contextIndex.row()) : Record();
            emit signalCustomMenuTriggered(action->data().toString(), m_contextIndex, record);
        });
    }
}

void DazazaTableView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_menu || !underMouse()) {
        VxTableView::contextMenuEvent(event);
        return;
    }
    m_contextIndex = currentIndex();
    m_menu->move(QCursor::pos());
    m_menu->show();
}

void DazazaTableView::SetExportRemarkInfo(const QString &remark, ExportRemarkPos pos)
{
    m_remark = remark;
    m_remarkPos = pos;
}

void DazazaTableView::removeRowAt(int row)
{
    if (getKeyColumn().isEmpty())
        deleteRow(row);
    else
        deleteRecordData(getRowData(row));
}

void DazazaTableView::moveRow(int from, int to)
{
    const Record record = getRowData(from);
    removeRowAt(from);
    if (to >= getRowCount())
        addRecordData(record);
    else
        insertRecordData(to, record);
    emit signalLinePosChanged(from, to);
}

void DazazaTableView::slotCopyLineTriggered()
{
    if (currentIndex().isValid())
        emit signalLineCopied(getRowData(currentIndex().row()));
}

void DazazaTableView::slotDeleteLineTriggered()
{
    if (currentIndex().isValid())
        emit signalLineDeleted(getRowData(currentIndex().row()));
}

void DazazaTableView::slotMoveUpTriggered()
{
    const QModelIndex index = currentIndex();
    if (index.isValid() && index.row() > 0)
        moveRow(index.row(), index.row() - 1);
}

void DazazaTableView::slotMoveDownTriggered()
{
    const QModelIndex index = currentIndex();
    if (index.isValid() && index.row() < getRowCount() - 1)
        moveRow(index.row(), index.row() + 1);
}

void DazazaTableView::slotMoveTopTriggered()
{
    const QModelIndex index = currentIndex();
    if (index.isValid() && index.row() > 0)
        moveRow(index.row(), 0);
}

void DazazaTableView::slotMoveBottomTriggered()
{
    const QModelIndex index = currentIndex();
    const int n = getRowCount();
    if (index.isValid() && index.row() < n - 1) {
        const Record record = getRowData(index.row());
        removeRowAt(index.row());
        addRecordData(record);
        emit signalLinePosChanged(index.row(), n - 1);
    }
}

void DazazaTableView::slotCopyIndexTriggered()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    QVariant value = index.data(257);
    if (value.isNull())
        value = index.data(Qt::DisplayRole);
    const QString text = value.toString();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void DazazaTableView::slotFrozenColTriggered()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    const int c = VxModelIndex::column(index);
    qDebug().noquote() << "DazazaTableView::slotFrozenColTriggered" << c;
    setFrozenColumns(1, getFrozenColumns(1) <= 0, c + 1);
}

int DazazaTableView::GetIndexByGlobalPos(const QPoint &globalPos) const
{
    const QPoint local = mapFromGlobal(globalPos);
    if (!rect().contains(local))
        return -1;
    QTableView *view = getTableView();
    QHeaderView *header = view->horizontalHeader();
    if (header->isVisible() && QRect(header->mapToGlobal(QPoint(0, 0)), header->size()).contains(globalPos))
        return -2;
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(globalPos));
    return index.isValid() ? index.row() : -1;
}

QList<int> DazazaTableView::GetSortedVisibleLogicCol() const
{
    QList<int> columns;
    QMap<int, ExportFormat> formats;
    m_cfg->GetExportLogicColInfo(columns, formats, false);
    return columns;
}

QMap<int, ExportFormat> DazazaTableView::getExportFormatMap(bool all) const
{
    QList<int> columns;
    QMap<int, ExportFormat> formats;
    m_cfg->GetExportLogicColInfo(columns, formats, all);
    return formats;
}

void DazazaTableView::setColumnShow(int column, bool show)
{
    VxTableView::setColumnShow(column, show);
    m_cfg->SetColumnShowHide(column, show);
}

void DazazaTableView::setCheckBoxShow(bool show)
{
    m_cfg->m_common.checkBoxShow = show;
    VxTableView::setCheckBoxShow(show);
}

bool DazazaTableView::checkBoxShow() const
{
    return m_cfg->m_common.checkBoxShow;
}

bool DazazaTableView::SerialNumShow() const
{
    return m_cfg->m_common.serialFormat > 1;
}

QList<QStringList> DazazaTableView::exportLines() const
{
    QList<int> columns;
    QMap<int, ExportFormat> formats;
    m_cfg->GetExportLogicColInfo(columns, formats, false);
    QList<QStringList> lines =
        TradeUtils::GetCsvContentFromVxTable(getHeadList(), keyedByText(getViewCurrentDisplayData()), false, columns);
    if (!m_remark.isEmpty() && !lines.isEmpty()) {
        if (m_remarkPos == RemarkInCaptionLine)
            lines.first() << m_remark;
        else if (m_remarkPos == RemarkFirstLine)
            lines.prepend(QStringList{m_remark});
        else if (m_remarkPos == RemarkLastLine)
            lines.append(QStringList{m_remark});
    }
    return lines;
}

bool DazazaTableView::ExportTableData(QString &error)
{
    QString name = m_exportName;
    if (m_exportDateTime)
        name += TradeUtils::GetDefaultExportDateTimeSuffix(0);
    const QString file = TradeUtils::GetSaveTableFileName(this, QStringLiteral("导出"), QString(), name,
                                                          ExportFileFormat_Default);
    if (file.isEmpty())
        return false;
    const QMap<int, ExportFormat> formats = getExportFormatMap(false);
    const QList<QStringList> lines = exportLines();
    if (!m_remark.isEmpty() && !lines.isEmpty() && m_remarkPos == RemarkSecondSheet) {
        const QList<QPair<QString, QList<QStringList>>> tables{
            {QStringLiteral("Sheet1"), lines}, {QStringLiteral("Sheet2"), {QStringList{m_remark}}}};
        return TradeUtils::WriteTableDatas(file, tables, {{QStringLiteral("Sheet1"), formats}}, error);
    }
    return TradeUtils::WriteTableData(lines, file, formats, false, ExportFileCode_GB18030, false, error);
}

void DazazaTableView::slotExportTriggered()
{
    QString error;
    ExportTableData(error);
    if (!error.isEmpty())
        TradeKit::ShowErrorMsgBox(error, this);
}

bool DazazaTableView::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *viewport = getTableView()->viewport();
    if (watched == viewport && m_rowDrag) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            m_pressTime.start();
            m_pressed = getTableView()->indexAt(mouse->pos());
            m_released = QModelIndex();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (underMouse() && m_pressTime.isValid() && m_pressTime.elapsed() > 500 && m_pressed.isValid()) {
                m_released = getTableView()->indexAt(mouse->pos());
                if (m_released.isValid() && m_released.row() != m_pressed.row()) {
                    const int from = m_pressed.row();
                    const int to = m_released.row();
                    const Record record = getRowData(from);
                    removeRowAt(from);
                    insertRecordData(to, record);
                    emit signalLinePosChanged(from, to);
                }
            }
            m_pressed = QModelIndex();
            m_released = QModelIndex();
        }
    } else if (watched != viewport && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier)
            slotCopyIndexTriggered();
    }
    return VxTableView::eventFilter(watched, event);
}
