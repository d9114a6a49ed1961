#include "vxtreeview.h"
#include "freezetreeview.h"

#include "vxheaderview.h"
#include "vxitemmodeldeletage.h"
#include "vxtreemodel.h"
#include "vxtreeview_p.h"

#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeView>

namespace {
const QString kShowRole = QStringLiteral("Head_ShowRole");
const QString kColumnIndex = QStringLiteral("Head_ColumnIndex");
const QString kGroupId = QStringLiteral("Head_GroupId");
const int GroupIdRole = 260;
} // namespace

VxTreeView::VxTreeView(QWidget *parent)
    : QWidget(parent)
    , d(new VxTreeViewPrivate(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *freezeView = new FreezeTreeView(parent);
    freezeView->setViewPrivate(d);
    d->innerView = freezeView;
    QTreeView *view = d->innerView;
    connect(view, &QTreeView::pressed, this, &VxTreeView::pressed);
    connect(view, &QTreeView::clicked, this, &VxTreeView::clicked);
    connect(view, &QTreeView::doubleClicked, this, &VxTreeView::doubleClicked);
    connect(view, &QTreeView::activated, this, &VxTreeView::activated);
    connect(view, &QTreeView::entered, this, &VxTreeView::entered);
    connect(view, &QTreeView::viewportEntered, this, &VxTreeView::viewportEntered);
    connect(view, &QTreeView::iconSizeChanged, this, &VxTreeView::iconSizeChanged);
    connect(view, &QTreeView::clicked, d, &VxTreeViewPrivate::slotClickedIndexModel);
    connect(view, &QTreeView::doubleClicked, d, &VxTreeViewPrivate::slotItemDoubleClicked);
    layout->addWidget(view);

    for (QWidget *w = parent; w; w = w->parentWidget()) {
        if (auto *page = qobject_cast<VxPluginBaseWidget *>(w)) {
            d->pluginWidget = page;
            break;
        }
    }
    if (d->pluginWidget) {
        VxPluginBaseWidgetPrivate *pagePrivate = d->pluginWidget->getPrivate();
        pagePrivate->addPluginView(this);
        connect(d, &VxTreeViewPrivate::signalRemovePluginView, pagePrivate,
                &VxPluginBaseWidgetPrivate::removePluginView);
    }

    d->headerView = new VxHeaderView(Qt::Horizontal, view);
    d->model = new VxTreeModel(view);
    d->itemDelegate = new VxItemModelDeletage(view);

    view->setFrameShape(QFrame::NoFrame);
    // The private slot toggles a node on a double click; the view's own
    // toggling would undo it on the same click.
    view->setExpandsOnDoubleClick(false);
    view->setModel(d->model);
    freezeView->setTreeHeader(d->headerView);
    view->setItemDelegate(d->itemDelegate);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setAutoScroll(false);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &VxTreeView::currentItemChanged);

    connectModelAndHeader();
    connect(d->headerView, &VxHeaderView::stateChanged, this, &VxTreeView::signalHeadCheckStateChanged);

    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM + QStringLiteral("vxwidget/VxTreeView.css"));
}

VxTreeView::~VxTreeView()
{
    qDebug() << "VxTreeView::~VxTreeView" << objectName();
    emit d->signalRemovePluginView(this);
    // The inner view takes the model, header and delegate with it; none of
    // them may reach this half-destroyed widget any more.
    delete d->innerView;
    d->innerView = nullptr;
    delete d;
}

void VxTreeView::connectModelAndHeader()
{
    if (!d->model || !d->headerView)
        return;
    connect(d->model, &VxTreeModel::signalTotalCheckStateChanged, d->headerView,
            &VxHeaderView::onStateChanged, Qt::UniqueConnection);
    connect(d->headerView, &VxHeaderView::stateChanged, d->model,
            &VxTreeModel::slotTotalCheckStateChanged, Qt::UniqueConnection);
    connect(d->model, &VxTreeModel::signalRowCheckStatusChanged, this,
            &VxTreeView::signalRowCheckStatusChanged, Qt::UniqueConnection);
}

void VxTreeView::updateSortConnections()
{
    if (!d->headerView || !d->model)
        return;
    disconnect(d->headerView, &QHeaderView::sortIndicatorChanged, d->model,
               &VxTreeModel::slotSortIndicatorChanged);
    disconnect(d->headerView, &QHeaderView::sortIndicatorChanged, this,
               &VxTreeView::signalSortIndicatorChanged);
    if (d->headerView->isSortbale()) {
        connect(d->headerView, &QHeaderView::sortIndicatorChanged, d->model,
                &VxTreeModel::slotSortIndicatorChanged);
        connect(d->headerView, &QHeaderView::sortIndicatorChanged, this,
                &VxTreeView::signalSortIndicatorChanged);
    }
}

void VxTreeView::loadSkin(const QVariant &style)
{
    if (d->groupedHead && d->headerView)
        d->headerView->setMinimumHeight(0);
    if (style.isValid())
        setStyleSheet(style.toString());
    if (d->groupedHead && d->headerView)
        d->headerView->setMinimumHeight(d->headerView->height() * 2);
}

QTreeView *VxTreeView::getTreeView() const { return d->innerView; }
VxTreeModel *VxTreeView::getVxTreeModel() const { return d->model; }
VxHeaderView *VxTreeView::getVxTreeHorizontalHeader() const { return d->headerView; }
VxItemModelDeletage *VxTreeView::getVxTreeItemDelegate() const { return d->itemDelegate; }
VxTreeViewPrivate *VxTreeView::getPrivate() const { return d; }

void VxTreeView::setVxTreeModel(VxTreeModel *model)
{
    if (!model)
        return;
    model->setParent(d->innerView);
    d->model = model;
    model->setCheckBoxShow(d->checkBoxShow);
    d->innerView->setModel(model);
    connect(d->innerView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &VxTreeView::currentItemChanged, Qt::UniqueConnection);
    connectModelAndHeader();
    updateSortConnections();
}

void VxTreeView::setVxTableHorizontalHeader(VxHeaderView *header)
{
    if (!header)
        return;
    header->setParent(d->innerView);
    d->headerView = header;
    header->setCheckBoxShow(d->checkBoxShow);
    static_cast<FreezeTreeView *>(d->innerView)->setTreeHeader(header);
    connectModelAndHeader();
    connect(header, &VxHeaderView::stateChanged, this, &VxTreeView::signalHeadCheckStateChanged,
            Qt::UniqueConnection);
    updateSortConnections();
}

void VxTreeView::setVxTableItemDelegate(VxItemModelDeletage *delegate)
{
    if (!delegate)
        return;
    delegate->setParent(d->innerView);
    d->itemDelegate = delegate;
    delegate->setCheckBoxShow(d->checkBoxShow);
    if (d->gridLineColor.isValid())
        delegate->setItemGridColor(d->gridLineColor);
    d->innerView->setItemDelegate(delegate);
}

void VxTreeView::setTreeViewCaption(const QString &caption)
{
    d->caption = caption;
    d->setViewHeadIndexOrderByProperty();
}

QString VxTreeView::getTreeViewCaption() const { return d->caption; }

void VxTreeView::setHeadList(QList<QVariantMap> &heads)
{
    if (!d->model)
        return;
    bool grouped = false;
    QMap<int, QVariantMap> columns;
    for (int p = 0; p < heads.size(); ++p) {
        QVariantMap &head = heads[p];
        if (!head.contains(kShowRole))
            head.insert(kShowRole, true);
        if (!head.contains(kColumnIndex))
            head.insert(kColumnIndex, p);
        if (!grouped && !head.value(kGroupId).toString().isEmpty())
            grouped = true;
        columns.insert(p, head);
    }
    d->groupedHead = grouped;
    d->model->setHeaderData(columns);
    d->setHeadList(heads);
    static_cast<FreezeTreeView *>(d->innerView)->updateFrozenColumnsShown();
    if (d->columnDefaultWidth > 0)
        d->innerView->header()->setDefaultSectionSize(d->columnDefaultWidth);
    d->model->resetColumnSections();
    if (d->pluginWidget && d->pluginWidget->getPrivate())
        d->pluginWidget->getPrivate()->resetPluginViewCurrentHideStyle(this);
}

QList<QVariantMap> VxTreeView::getHeadList() const { return d->headList; }

void VxTreeView::setColumnShow(int column, bool shown)
{
    if (column < 0 || column >= d->headList.size())
        return;
    d->headList[column].insert(kShowRole, shown);
    d->innerView->setColumnHidden(column + d->leadingColumns(), !shown);
}

void VxTreeView::setCheckBoxShow(bool show)
{
    d->checkBoxShow = show;
    if (d->model)
        d->model->setCheckBoxShow(show);
    if (d->headerView)
        d->headerView->setCheckBoxShow(show);
    if (d->itemDelegate)
        d->itemDelegate->setCheckBoxShow(show);
}

void VxTreeView::setColumnDefaultWidth(int width)
{
    d->innerView->header()->setDefaultSectionSize(width);
    d->columnDefaultWidth = width;
    if (d->model)
        d->model->resetColumnSections();
}

void VxTreeView::setColumnWidth(int column, int width)
{
    if (column < 0 || !d->model)
        return;
    d->model->setColumnSections(column, width);
}

void VxTreeView::setKeyColumn(const QList<int> &fields)
{
    if (d->model)
        d->model->setKeyColumn(fields);
}

void VxTreeView::setParentAndSubRowLinkColumnIndex(int column)
{
    if (d->model)
        d->model->setParentAndSubRowLinkColumnIndex(column);
}

void VxTreeView::setItemSelectable(bool selectable)
{
    if (d->model)
        d->model->setItemSelectable(selectable);
}

void VxTreeView::setColumnTextAlignment(int column, int alignment)
{
    if (!d->model)
        return;
    d->model->setColumnTextAlignment(column, alignment);
    d->innerView->viewport()->update();
}

void VxTreeView::setColumnDefaultTextAlignment(int alignment)
{
    if (!d->model)
        return;
    d->model->setColumnDefaultTextAlignment(alignment);
    d->innerView->viewport()->update();
}

void VxTreeView::setHeadTextAlignment(int column, int alignment)
{
    if (!d->model)
        return;
    d->model->setHeadTextAlignment(column, alignment);
    if (d->headerView)
        d->headerView->viewport()->update();
}

void VxTreeView::setHeadDefaultTextAlignment(int alignment)
{
    if (!d->model)
        return;
    d->model->setHeadDefaultTextAlignment(alignment);
    if (d->headerView)
        d->headerView->viewport()->update();
}

void VxTreeView::setHeadDefaultXMargin(int margin)
{
    if (d->headerView)
        d->headerView->setHeadDefaultXMargin(margin);
}

void VxTreeView::setColumnDefaultXMargin(int margin)
{
    if (d->itemDelegate)
        d->itemDelegate->setColumnDefaultXMargin(margin);
}

void VxTreeView::setGridLineStyle(int style)
{
    if (d->itemDelegate)
        d->itemDelegate->setGridLineStyle(style);
}

int VxTreeView::gridLineStyle() const
{
    return d->itemDelegate ? d->itemDelegate->gridLineStyle() : 0;
}

void VxTreeView::setItemGridColor(const QColor &color)
{
    if (d->itemDelegate)
        d->itemDelegate->setItemGridColor(color);
    d->innerView->viewport()->update();
}

void VxTreeView::setItemGridShow(bool show)
{
    if (d->itemDelegate)
        d->itemDelegate->setItemGridShow(show);
    d->innerView->viewport()->update();
}

void VxTreeView::setHorizontalHeaderHide(bool hide)
{
    d->innerView->setHeaderHidden(hide);
}

void VxTreeView::setHeadSectionMovable(bool movable)
{
    if (!d->headerView)
        return;
    if (d->headerView->sectionsMovable())
        disconnect(d->headerView, &QHeaderView::sectionMoved, d,
                   &VxTreeViewPrivate::slotHeadSectionMoved);
    if (movable)
        connect(d->headerView, &QHeaderView::sectionMoved, d,
                &VxTreeViewPrivate::slotHeadSectionMoved);
    d->headerView->setSectionsMovable(movable);
}

bool VxTreeView::headSectionMovable() const
{
    return d->headerView && d->headerView->sectionsMovable();
}

void VxTreeView::setFrozenColumns(int type, bool frozen, int count)
{
    if (!d->model || d->model->columnCount() < count)
        return;
    QHeaderView *header = d->innerView->header();
    auto groupAt = [&](int visual) {
        return d->model->headerData(header->logicalIndex(visual), Qt::Horizontal, GroupIdRole).toString();
    };
    auto splitsGroup = [&](int boundary) {
        const QString right = groupAt(boundary);
        return !right.isEmpty() && right == groupAt(boundary - 1);
    };
    if (frozen && count > 0) {
        if (type == 1 && splitsGroup(count))
            return;
        if (type == 2 && splitsGroup(d->model->columnCount() - count))
            return;
    }
    d->innerView->collapseAll();
    d->setFrozenColumns(type, frozen, count);
    static_cast<FreezeTreeView *>(d->innerView)->setFrozenColumns(type, frozen);
    if (header->height() > 0)
        header->setMinimumHeight(header->height());
}

// Records

void VxTreeView::addRecordData(const QMap<int, QVariantMap> &record)
{
    if (d->model)
        d->model->addRecordData(record);
}

void VxTreeView::addRecordDataList(const QList<QMap<int, QVariantMap>> &records)
{
    if (d->model)
        d->model->addRecordDataList(records);
}

void VxTreeView::insertRecordData(int row, const QMap<int, QVariantMap> &record)
{
    if (d->model)
        d->model->insertRecordData(row, record);
}

void VxTreeView::insertRecordDataList(int row, const QList<QMap<int, QVariantMap>> &records)
{
    if (d->model)
        d->model->insertRecordDataList(row, records);
}

void VxTreeView::updataRecordData(const QMap<int, QVariantMap> &record)
{
    if (!d->model)
        return;
    d->model->updataRecordData(record);
    d->innerView->viewport()->update();
}

void VxTreeView::updataRecordDatas(const QList<QMap<int, QVariantMap>> &records)
{
    if (!d->model)
        return;
    d->model->updataRecordDatas(records);
    d->innerView->viewport()->update();
}

void VxTreeView::updateRecordDataList(const QList<QMap<int, QVariantMap>> &records)
{
    if (d->model)
        d->model->updateRecordDataList(records);
}

void VxTreeView::deleteRecordData(const QMap<int, QVariantMap> &record)
{
    if (d->model)
        d->model->removeRecordData(record);
}

void VxTreeView::deleteRecordDataList(const QList<QMap<int, QVariantMap>> &records)
{
    if (d->model)
        d->model->deleteRecordDataList(records);
}

void VxTreeView::clear()
{
    if (d->model)
        d->model->updateRecordDataList({});
}

void VxTreeView::deleteRow(int) {}
void VxTreeView::setIndexExpandByRowData(const QMap<int, QVariantMap> &, bool) {}
void VxTreeView::setViewDelayDisplayTime(ushort) {}

QMap<int, QVariantMap> VxTreeView::getRowData(const QModelIndex &index) const
{
    return d->model ? d->model->getRowData(index) : QMap<int, QVariantMap>();
}

QMap<int, QVariantMap> VxTreeView::getRowDataByKey(QString key) const
{
    return d->model ? d->model->getRowDataByKey(key) : QMap<int, QVariantMap>();
}

QList<QMap<int, QVariantMap>> VxTreeView::getSubRowData(const QModelIndex &index) const
{
    return d->model ? d->model->getSubRowData(index) : QList<QMap<int, QVariantMap>>();
}

QModelIndex VxTreeView::getModelIndexByKey(QString key, int column) const
{
    return d->model ? d->model->getModelIndexByKey(key, column + d->leadingColumns()) : QModelIndex();
}

QList<QMap<int, QVariantMap>> VxTreeView::getViewData() const
{
    return d->model ? d->model->getViewCurrentDisplayData() : QList<QMap<int, QVariantMap>>();
}

QList<QMap<int, QVariantMap>> VxTreeView::getViewCurrentDisplayData() const
{
    return d->model ? d->model->getViewCurrentDisplayData() : QList<QMap<int, QVariantMap>>();
}

int VxTreeView::getRowCount() const
{
    return d->model ? d->model->rowCount() : 0;
}

void VxTreeView::setAllCheckBoxChecked(bool checked)
{
    if (d->headerView)
        d->headerView->setChecked(checked);
}

// Expansion

QModelIndex VxTreeView::rowNode(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() == 0)
        return index;
    return index.sibling(index.row(), 0);
}

void VxTreeView::expandAll(bool expand, const QModelIndex &parent)
{
    QAbstractItemModel *model = d->innerView->model();
    if (!model)
        return;
    const int rows = model->rowCount(parent);
    for (int i = 0; i < rows; ++i) {
        const QModelIndex node = model->index(i, 0, parent);
        if (!node.isValid())
            continue;
        d->innerView->setExpanded(node, expand);
        if (model->rowCount(node) > 0)
            expandAll(expand, node);
    }
}

void VxTreeView::setIndexExpand(const QModelIndex &index, bool expand)
{
    d->innerView->setExpanded(rowNode(index), expand);
}

bool VxTreeView::isIndexExpand(const QModelIndex &index) const
{
    return d->innerView->isExpanded(rowNode(index));
}

// Cells

QModelIndex VxTreeView::index(int row, int column, const QModelIndex &parent) const
{
    QAbstractItemModel *model = d->innerView->model();
    if (column < 0 || !model)
        return QModelIndex();
    return model->index(row, column + d->leadingColumns(), parent);
}

QWidget *VxTreeView::indexWidget(int row, int column, const QModelIndex &parent) const
{
    const QModelIndex at = index(row, column, parent);
    return at.isValid() ? d->innerView->indexWidget(at) : nullptr;
}

void VxTreeView::setItemWidget(int row, int column, QWidget *widget, bool fitHeight, const QModelIndex &parent)
{
    // Tree rows take their height from the items; the fit-height flag has
    // nothing to resize here.
    Q_UNUSED(fitHeight)
    if (!widget)
        return;
    // The view owns the widget from here on: one for a cell that does not
    // exist is deleted at once rather than left to the caller.
    const QModelIndex at = d->model ? index(row, column, parent) : QModelIndex();
    if (!at.isValid()) {
        delete widget;
        return;
    }
    d->innerView->setIndexWidget(at, widget);
}

QModelIndex VxTreeView::currentIndex() const { return d->innerView->currentIndex(); }

void VxTreeView::setCurrentIndex(const QModelIndex &index, bool scroll)
{
    d->innerView->setCurrentIndex(index);
    if (scroll)
        d->innerView->scrollTo(index);
}

void VxTreeView::openPersistentEditor(const QModelIndex &index) { d->innerView->openPersistentEditor(index); }
void VxTreeView::closePersistentEditor(const QModelIndex &index) { d->innerView->closePersistentEditor(index); }

void VxTreeView::setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior)
{
    d->innerView->setSelectionBehavior(behavior);
}

void VxTreeView::setSelectionMode(QAbstractItemView::SelectionMode mode)
{
    d->innerView->setSelectionMode(mode);
}

void VxTreeView::setAlwaysDisplayLatest(bool on)
{
    if (!d->model)
        return;
    if (on)
        connect(d->model, &QAbstractItemModel::rowsInserted, d->innerView, &QTreeView::scrollToBottom,
                Qt::UniqueConnection);
    else
        disconnect(d->model, &QAbstractItemModel::rowsInserted, d->innerView, &QTreeView::scrollToBottom);
}

// Sorting

void VxTreeView::setViewSortable(bool sortable)
{
    if (!d->headerView || d->headerView->isSortbale() == sortable)
        return;
    d->headerView->setSortbale(sortable);
    d->innerView->setSortingEnabled(sortable);
    updateSortConnections();
}

bool VxTreeView::isViewSortable() const { return d->innerView->isSortingEnabled(); }

void VxTreeView::setSortIndicator(int column, Qt::SortOrder order)
{
    if (column < 0 || !d->headerView)
        return;
    if (!d->headerView->isSortIndicatorShown())
        d->headerView->setSortIndicatorShown(true);
    d->headerView->setSortIndicator(column + d->leadingColumns(), order);
}

int VxTreeView::sortIndicatorSection() const
{
    return d->headerView ? d->headerView->sortIndicatorSection() - d->leadingColumns() : -1;
}

Qt::SortOrder VxTreeView::sortIndicatorOrder() const
{
    return d->headerView ? d->headerView->sortIndicatorOrder() : Qt::AscendingOrder;
}

// Properties

QUrl VxTreeView::checkPath() const { return d->checkPath; }
void VxTreeView::setcheckPath(const QUrl &path)
{
    d->checkPath = path;
    if (d->itemDelegate)
        d->itemDelegate->setcheckPath(path);
}
QUrl VxTreeView::uncheckPath() const { return d->uncheckPath; }
void VxTreeView::setUncheckPath(const QUrl &path)
{
    d->uncheckPath = path;
    if (d->itemDelegate)
        d->itemDelegate->setUncheckPath(path);
}
QUrl VxTreeView::tristatePath() const { return d->tristatePath; }
void VxTreeView::setTristatePath(const QUrl &path)
{
    d->tristatePath = path;
    if (d->itemDelegate)
        d->itemDelegate->setTristatePath(path);
}
int VxTreeView::itemHeight() const { return d->itemHeight; }
void VxTreeView::setItemHeight(const int &height) { d->itemHeight = height; }
QColor VxTreeView::headLineColor() const { return d->headLineColor; }
void VxTreeView::setHeadLineColor(const QColor &color)
{
    d->headLineColor = color;
    if (d->headerView)
        d->headerView->setGridColor(color);
}
QColor VxTreeView::gridLineColor() const { return d->gridLineColor; }
void VxTreeView::setGridLineColor(const QColor &color)
{
    d->gridLineColor = color;
    if (d->itemDelegate)
        d->itemDelegate->setItemGridColor(color);
    d->innerView->viewport()->update();
}
QColor VxTreeView::upColor() const { return d->upColor; }
void VxTreeView::setUpColor(const QColor &color) { d->upColor = color; }
QColor VxTreeView::downColor() const { return d->downColor; }
void VxTreeView::setDownColor(const QColor &color) { d->downColor = color; }
