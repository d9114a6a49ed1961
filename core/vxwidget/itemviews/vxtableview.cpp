#include "vxtableview.h"

#include "freezetableview.h"
#include "vxheaderview.h"
#include "vxitemmodeldeletage.h"
#include "vxitemmodeldeletage_p.h"
#include "vxtablemodel_p.h"
#include "vxtableview_p.h"

#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QDebug>
#include <QHeaderView>
#include <QLayout>
#include <QMetaType>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using FilterListType = QMap<int, QList<QList<QVariantMap>>>;
Q_DECLARE_METATYPE(FilterListType)

namespace {

// The summary line is as tall as its row plus its scroll bar when that is
// needed, and as wide inside as the table's viewport (the table's vertical
// bar is left free), so that both scroll over the same range.
void fitSummaryLine(FreezeTableView *summary, FreezeTableView *table)
{
    QScrollBar *own = summary->horizontalScrollBar();
    const bool ownBar = own->maximum() > own->minimum()
            && summary->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int rowHeight = summary->model() && summary->model()->rowCount() > 0
            ? summary->rowHeight(0) : summary->verticalHeader()->defaultSectionSize();
    summary->setFixedHeight(rowHeight + (ownBar ? own->sizeHint().height() : 0)
                            + 2 * summary->frameWidth());

    QScrollBar *tableBar = table->verticalScrollBar();
    const bool tableBarShown = tableBar->maximum() > tableBar->minimum()
            && table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int right = tableBarShown ? tableBar->sizeHint().width() : 0;
    if (QLayout *box = summary->parentWidget()->layout())
        box->setContentsMargins(0, 0, right, 0);
}

} // namespace

VxTableView::VxTableView(QWidget *parent)
    : QWidget(parent)
    , d(new VxTableViewPrivate(this))
{
    qRegisterMetaType<FilterListType>("QMap<int, QList<QList<QVariantMap>>>");

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    d->innerView = new FreezeTableView(parent);
    d->innerView->setTableViewPrivate(d);
    d->innerView->verticalHeader()->hide();
    FreezeTableView *inner = d->innerView;
    connect(inner, &QAbstractItemView::pressed, this, &VxTableView::pressed);
    connect(inner, &QAbstractItemView::clicked, this, &VxTableView::clicked);
    connect(inner, &QAbstractItemView::doubleClicked, this, &VxTableView::doubleClicked);
    connect(inner, &FreezeTableView::currentIndexChanged, this, &VxTableView::currentIndexChanged);
    connect(inner, &QAbstractItemView::activated, this, &VxTableView::activated);
    connect(inner, &QAbstractItemView::entered, this, &VxTableView::entered);
    connect(inner, &QAbstractItemView::viewportEntered, this, &VxTableView::viewportEntered);
    connect(inner, &QAbstractItemView::iconSizeChanged, this, &VxTableView::iconSizeChanged);
    connect(inner, &QAbstractItemView::clicked, d, &VxTableViewPrivate::slotClickedIndexModel);
    layout->addWidget(inner);

    for (QWidget *w = parent; w; w = w->parentWidget()) {
        if (auto *page = qobject_cast<VxPluginBaseWidget *>(w)) {
            d->pluginWidget = page;
            break;
        }
    }
    if (d->pluginWidget) {
        if (VxPluginBaseWidgetPrivate *page = d->pluginWidget->getPrivate()) {
            page->addPluginView(this);
            connect(d, &VxTableViewPrivate::signalRemovePluginView, page,
                    &VxPluginBaseWidgetPrivate::removePluginView);
        }
    }

    d->headerView = new VxHeaderView(Qt::Horizontal, inner);
    d->headerView->setSortbale(true);
    d->model = new VxTableModel(inner);
    d->itemDelegate = new VxItemModelDeletage(inner);

    inner->setShowGrid(false);
    inner->setFrameShape(QFrame::NoFrame);
    inner->setModel(d->model);
    inner->setHorizontalHeader(d->headerView);
    inner->setItemDelegate(d->itemDelegate);
    inner->setSelectionMode(QAbstractItemView::SingleSelection);
    inner->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    inner->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    inner->setAutoScroll(false);
    // Rows follow the item height exactly, below the style's font-based minimum.
    inner->verticalHeader()->setMinimumSectionSize(1);
    inner->verticalHeader()->setDefaultSectionSize(d->itemHeight);

    connectHeader();
    connectModel();

    if (HCore *core = HCore::instance())
        core->addStyle2View(this, Constants::SKIN_SYSTEM + QStringLiteral("vxwidget/vxtableview.css"));
    inner->installEventFilter(this);
}

VxTableView::~VxTableView()
{
    qDebug() << "VxTableView::~VxTableView" << objectName();
    emit d->signalRemovePluginView(this);
    if (d->innerView)
        d->innerView->setTableViewPrivate(nullptr);
    if (d->summaryView)
        d->summaryView->setViewPrivate(nullptr);
    delete d;
    d = nullptr;
}

void VxTableView::connectHeader()
{
    VxHeaderView *header = d->headerView;
    if (!header)
        return;
    if (d->model) {
        connect(header, &QHeaderView::sortIndicatorChanged, d->model,
                &VxTableModel::slotSortIndicatorChanged, Qt::UniqueConnection);
        connect(header, &VxHeaderView::stateChanged, d->model, &VxTableModel::onStateChanged,
                Qt::UniqueConnection);
        connect(d->model, &VxTableModel::stateChanged, header, &VxHeaderView::onStateChanged,
                Qt::UniqueConnection);
    }
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &VxTableView::signalSortIndicatorChanged, Qt::UniqueConnection);
    connect(header, &VxHeaderView::stateChanged, this, &VxTableView::signalHeadCheckStateChanged,
            Qt::UniqueConnection);
    connect(header, &QHeaderView::sectionResized, d,
            &VxTableViewPrivate::slotOnTableHeadSectionResized, Qt::UniqueConnection);
    connect(header, &VxHeaderView::signalFilterListChanged, this,
            &VxTableView::signalFilterListChanged, Qt::UniqueConnection);
}

void VxTableView::connectModel()
{
    if (!d->model)
        return;
    connect(d->model, &VxTableModel::signalRowCheckStateChanged, this,
            &VxTableView::signalRowCheckStateChanged, Qt::UniqueConnection);
    if (d->headerView) {
        connect(d->headerView, &QHeaderView::sortIndicatorChanged, d->model,
                &VxTableModel::slotSortIndicatorChanged, Qt::UniqueConnection);
        connect(d->model, &VxTableModel::stateChanged, d->headerView,
                &VxHeaderView::onStateChanged, Qt::UniqueConnection);
        connect(d->headerView, &VxHeaderView::stateChanged, d->model,
                &VxTableModel::onStateChanged, Qt::UniqueConnection);
    }
}

int VxTableView::leadingColumns() const
{
    return d->leadingColumns();
}

int VxTableView::columnPositionOf(int fieldId) const
{
    return d->columnPositionOf(fieldId);
}

QTableView *VxTableView::getTableView() const { return d->innerView; }
VxTableModel *VxTableView::getVxTableModel() const { return d->model; }
VxHeaderView *VxTableView::getVxTableHorizontalHeader() const { return d->headerView; }
VxItemModelDeletage *VxTableView::getVxTableItemDelegate() const { return d->itemDelegate; }
VxHeaderView *VxTableView::getSummaryHeadView() const { return d->summaryHeader; }
VxTableViewPrivate *VxTableView::getPrivate() const { return d; }

void VxTableView::setVxTableModel(VxTableModel *model)
{
    if (!model)
        return;
    model->setParent(d->innerView);
    d->model = model;
    model->setCheckBoxShow(d->checkBoxShow);
    d->innerView->setModel(model);
    connectModel();
}

void VxTableView::setVxTableHorizontalHeader(VxHeaderView *header)
{
    if (!header)
        return;
    header->setParent(d->innerView);
    d->headerView = header;
    header->setCheckBoxShow(d->checkBoxShow);
    d->innerView->setHorizontalHeader(header);
    connectHeader();
}

void VxTableView::setVxTableItemDelegate(VxItemModelDeletage *delegate)
{
    if (!delegate)
        return;
    d->itemDelegate = delegate;
    d->innerView->setItemDelegate(delegate);
    delegate->setItemGridColor(d->gridLineColor);
    delegate->setCheckBoxShow(d->checkBoxShow);
    delegate->setcheckPath(d->checkPath);
    delegate->setUncheckPath(d->uncheckPath);
    delegate->setTristatePath(d->tristatePath);
}

void VxTableView::setTableViewCaption(const QString &caption)
{
    d->caption = caption;
    if (!d->pluginWidget)
        return;
    // The page keeps no per-caption column maps of its own yet; a head list
    // already present picks up the order saved for this caption.
    d->setViewHeadIndexOrderByProperty();
}

QString VxTableView::getTableViewCaption() const
{
    return d->caption;
}

void VxTableView::setHeadList(QList<QVariantMap> &heads)
{
    if (!d->model)
        return;
    bool grouped = false;
    for (int p = 0; p < heads.size(); ++p) {
        QVariantMap &head = heads[p];
        if (!head.contains(VxTableKeys::HeadShowRole))
            head.insert(VxTableKeys::HeadShowRole, true);
        if (!head.contains(VxTableKeys::HeadColumnIndex))
            head.insert(VxTableKeys::HeadColumnIndex, p);
        if (!grouped && !head.value(VxTableKeys::HeadGroupId).toString().isEmpty())
            grouped = true;
    }
    d->groupedHead = grouped;
    d->model->setHeaderData(heads);
    d->setHeadList(heads);
    for (int p : qAsConst(d->hiddenColumns))
        setColumnShow(p, false);
    if (d->pluginWidget && d->pluginWidget->getPrivate())
        d->pluginWidget->getPrivate()->resetPluginViewCurrentHideStyle(this);

    QHeaderView *header = d->innerView->horizontalHeader();
    if (d->columnDefaultWidth > 0)
        header->setDefaultSectionSize(d->columnDefaultWidth);
    if (d->columnMinimumWidth > 0)
        header->setMinimumSectionSize(d->columnMinimumWidth);
    d->model->getModelPrivate()->sectionsApplied = false;
    d->model->resetColumnSections();

    if (d->summaryView && d->summaryModel) {
        d->summaryModel->setHeaderData(heads);
        d->applyHeadIndexOrder(d->summaryHeader);
        if (d->columnDefaultWidth > 0)
            d->summaryHeader->setDefaultSectionSize(d->columnDefaultWidth);
        if (d->columnMinimumWidth > 0)
            d->summaryHeader->setMinimumSectionSize(d->columnMinimumWidth);
        d->summaryModel->getModelPrivate()->sectionsApplied = false;
        d->summaryModel->resetColumnSections();
    }
    d->innerView->refreshFrozenOverlays();
}

QList<QVariantMap> VxTableView::getHeadList() const
{
    return d->headList;
}

void VxTableView::setColumnShow(int column, bool shown)
{
    if (column < 0 || column >= d->headList.size())
        return;
    d->headList[column].insert(VxTableKeys::HeadShowRole, shown);
    const int c = column + leadingColumns();
    d->innerView->setColumnHidden(c, !shown);
    if (d->summaryView)
        d->summaryView->setColumnHidden(c, !shown);
    columnShown(c, shown);
}

void VxTableView::columnShown(int column, bool shown)
{
    Q_UNUSED(column)
    Q_UNUSED(shown)
}

void VxTableView::setCheckBoxShow(bool show)
{
    d->checkBoxShow = show;
    if (d->model)
        d->model->setCheckBoxShow(show);
    if (d->headerView)
        d->headerView->setCheckBoxShow(show);
    if (d->itemDelegate)
        d->itemDelegate->setCheckBoxShow(show);
    if (d->model) {
        d->model->getModelPrivate()->sectionsApplied = false;
        QHeaderView *header = d->innerView->horizontalHeader();
        if (d->columnDefaultWidth > 0)
            header->setDefaultSectionSize(d->columnDefaultWidth);
        if (d->columnMinimumWidth > 0)
            header->setMinimumSectionSize(d->columnMinimumWidth);
        d->model->resetColumnSections();
    }
    if (d->summaryView) {
        d->summaryModel->setCheckBoxShow(show);
        d->summaryHeader->setCheckBoxShow(show);
        d->summaryDelegate->setCheckBoxShow(show);
        d->summaryModel->getModelPrivate()->sectionsApplied = false;
        if (d->columnDefaultWidth > 0)
            d->summaryHeader->setDefaultSectionSize(d->columnDefaultWidth);
        d->summaryModel->resetColumnSections();
    }
}

void VxTableView::setSerialNumberColumnPropety(VxViewModel::SerialNumColumnOrder order)
{
    if (!d->model)
        return;
    d->model->setSerialNumberColumnPropety(order);
    d->serialNumberOrder = order;
    if (d->summaryModel && order > 1)
        d->summaryModel->setSerialNumberColumnPropety(order);
}

void VxTableView::setColumnDefaultWidth(int width)
{
    d->innerView->setDefaultSectionSize(width);
    d->columnDefaultWidth = width;
    if (!d->model)
        return;
    d->model->getModelPrivate()->sectionsApplied = false;
    d->model->resetColumnSections();
    d->model->update();
}

void VxTableView::setColumnMinimumWidth(int width)
{
    d->innerView->horizontalHeader()->setMinimumSectionSize(width);
    d->columnMinimumWidth = width;
    if (!d->model)
        return;
    d->model->getModelPrivate()->sectionsApplied = false;
    d->model->resetColumnSections();
    d->model->update();
}

void VxTableView::setRowDefaultHeight(int height)
{
    d->innerView->verticalHeader()->setDefaultSectionSize(height);
    d->rowDefaultHeight = height;
}

int VxTableView::itemHeight() const
{
    return d->itemHeight;
}

void VxTableView::setItemHeight(const int &height)
{
    QHeaderView *vertical = d->innerView->verticalHeader();
    QMap<int, int> resized;
    for (int row = 0; row < vertical->count(); ++row) {
        const int size = vertical->sectionSize(row);
        if (size != d->itemHeight)
            resized.insert(row, size);
    }
    d->itemHeight = height;
    if (d->rowDefaultHeight == 0)
        vertical->setDefaultSectionSize(height);
    for (auto it = resized.cbegin(); it != resized.cend(); ++it)
        vertical->resizeSection(it.key(), it.value());
    if (d->summaryView) {
        d->summaryView->verticalHeader()->setDefaultSectionSize(height);
        fitSummaryLine(d->summaryView, d->innerView);
    }
}

void VxTableView::setColumnWidth(int column, int width)
{
    if (column < 0 || !d->model)
        return;
    d->model->setColumnSections(column, width);
    if (d->summaryModel)
        d->summaryModel->setColumnSections(column, width);
}

void VxTableView::setColumnTextAlignment(int column, int alignment)
{
    if (d->model) {
        d->model->setColumnTextAlignment(column, alignment);
        d->model->update();
    }
    if (d->summaryModel) {
        d->summaryModel->setColumnTextAlignment(column, alignment);
        d->summaryModel->update();
    }
}

void VxTableView::setColumnDefaultTextAlignment(int alignment)
{
    if (d->model) {
        d->model->setColumnDefaultTextAlignment(alignment);
        d->model->update();
    }
    if (d->summaryModel) {
        d->summaryModel->setColumnDefaultTextAlignment(alignment);
        d->summaryModel->update();
    }
}

void VxTableView::setHeadTextAlignment(int column, int alignment)
{
    if (d->model)
        d->model->setHeadTextAlignment(column, alignment);
    if (d->headerView)
        d->headerView->viewport()->update();
}

void VxTableView::setHeadDefaultTextAlignment(int alignment)
{
    if (d->model)
        d->model->setHeadDefaultTextAlignment(alignment);
    if (d->headerView)
        d->headerView->viewport()->update();
}

void VxTableView::setHeadDefaultXMargin(int margin)
{
    if (d->headerView)
        d->headerView->setHeadDefaultXMargin(margin);
}

void VxTableView::setColumnDefaultXMargin(int margin)
{
    if (d->itemDelegate)
        d->itemDelegate->setColumnDefaultXMargin(margin);
}

void VxTableView::setGridLineStyle(int style)
{
    if (d->itemDelegate)
        d->itemDelegate->setGridLineStyle(style);
}

int VxTableView::gridLineStyle() const
{
    return d->itemDelegate ? d->itemDelegate->gridLineStyle() : 0;
}

void VxTableView::setItemGridColor(const QColor &color)
{
    if (d->itemDelegate)
        d->itemDelegate->setItemGridColor(color);
    d->innerView->viewport()->update();
}

void VxTableView::setItemGridShow(bool show)
{
    if (d->itemDelegate)
        d->itemDelegate->setItemGridShow(show);
    d->innerView->viewport()->update();
}

void VxTableView::setHorizontalHeaderHide(bool hide)
{
    d->innerView->horizontalHeader()->setHidden(hide);
}

void VxTableView::setVxTableHorizontalHeaderVisiable(bool visible)
{
    d->innerView->horizontalHeader()->setVisible(visible);
}

void VxTableView::setStretchLastSection(bool stretch)
{
    if (!d->model || !d->headerView)
        return;
    d->headerView->setStretchLastSection(stretch);
    if (d->summaryHeader)
        d->summaryHeader->setStretchLastSection(stretch);
}

// Records.

void VxTableView::rowsChanged()
{
    d->updateSummaryLine();
}

void VxTableView::addRecordData(const Record &record)
{
    if (!d->model)
        return;
    d->model->addRecordData(record);
    rowsChanged();
}

void VxTableView::addRecordDataList(const RecordList &records)
{
    if (!d->model)
        return;
    d->model->addRecordDataList(records);
    rowsChanged();
}

int VxTableView::insertRecordData(int row, const Record &record)
{
    if (!d->model)
        return 0;
    const int result = d->model->insertRecordData(row, record);
    rowsChanged();
    return result;
}

int VxTableView::insertRecordDataList(int row, const RecordList &records)
{
    if (!d->model)
        return 0;
    const int result = d->model->insertRecordDataList(row, records);
    rowsChanged();
    return result;
}

void VxTableView::updataRecordData(const Record &record)
{
    if (!d->model)
        return;
    d->model->updataRecordData(record);
    rowsChanged();
}

void VxTableView::updataRecordDatas(const RecordList &records)
{
    if (!d->model)
        return;
    d->model->updataRecordDatas(records);
    rowsChanged();
}

void VxTableView::updateRecordDataList(const RecordList &records)
{
    if (!d->model)
        return;
    d->model->updateRecordDataList(records);
    rowsChanged();
}

int VxTableView::deleteRecordData(const Record &record)
{
    if (!d->model)
        return 0;
    const int removed = d->model->deleteRecordData(record);
    rowsChanged();
    return removed;
}

int VxTableView::deleteRecordDataList(const RecordList &records)
{
    if (!d->model)
        return 0;
    const int removed = d->model->deleteRecordDataList(records);
    rowsChanged();
    return removed;
}

void VxTableView::deleteRow(int row)
{
    if (row < 0 || !d->model)
        return;
    d->model->deleteRow(row);
    rowsChanged();
}

void VxTableView::clear()
{
    if (!d->model)
        return;
    d->model->updateRecordDataList({});
    rowsChanged();
}

VxTableView::Record VxTableView::getRowData(const int &row) const
{
    if (row < 0 || !d->model)
        return {};
    return d->model->getRowData(row);
}

VxTableView::Record VxTableView::getRowDataByKey(QString key) const
{
    return d->model ? d->model->getRowDataByKey(key) : Record();
}

int VxTableView::getRowByKey(QString key) const
{
    return d->model ? d->model->getRowByKey(key) : -1;
}

VxTableView::RecordList VxTableView::getViewData() const
{
    return d->model ? d->model->getModelData() : RecordList();
}

VxTableView::RecordList VxTableView::getViewCurrentDisplayData() const
{
    return d->model ? d->model->getViewCurrentDisplayData() : RecordList();
}

int VxTableView::getRowCount() const
{
    return d->model ? d->model->rowCount() : 0;
}

QList<int> VxTableView::getRowsByCheckStatus(bool checked) const
{
    return d->model ? d->model->getModelPrivate()->rowsByCheckStatus(checked) : QList<int>();
}

void VxTableView::setCheckStatusByRow(int row, bool checked)
{
    if (d->model)
        d->model->getModelPrivate()->setCheckStatusByRow(row, checked);
}

void VxTableView::setCheckStatusByKey(QString key, bool checked)
{
    if (d->model)
        d->model->getModelPrivate()->setCheckStatusByKey(key, checked);
}

bool VxTableView::setCheckBoxEnabledByRow(int row, bool enabled)
{
    return d->model ? d->model->setCheckBoxEnabledByRow(row, enabled) : false;
}

bool VxTableView::setCheckBoxEnabledByKey(const QString &key, bool enabled)
{
    return d->model ? d->model->setCheckBoxEnabledByKey(key, enabled) : false;
}

void VxTableView::setAllCheckBoxChecked(bool checked)
{
    if (d->headerView)
        d->headerView->setChecked(checked);
}

void VxTableView::setKeyColumn(const QList<int> &fields)
{
    if (d->model)
        d->model->setKeyColumn(fields);
}

QList<int> VxTableView::getKeyColumn() const
{
    return d->model ? d->model->getKeyColumn() : QList<int>();
}

void VxTableView::setMaxRowCount(int count)
{
    if (d->model)
        d->model->setMaxRowCount(count);
}

void VxTableView::setBeginSerialNumber(int number)
{
    if (d->model)
        d->model->setBeginSerialNumber(number);
}

void VxTableView::setViewDelayDisplayTime(ushort ms)
{
    if (d->model)
        d->model->setViewDelayDisplayTime(ms);
}

void VxTableView::setItemSelectable(bool selectable)
{
    if (d->model)
        d->model->setItemSelectable(selectable);
}

// Inner view.

void VxTableView::setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior)
{
    d->innerView->setSelectionBehavior(behavior);
}

void VxTableView::setSelectionMode(QAbstractItemView::SelectionMode mode)
{
    d->innerView->setSelectionMode(mode);
}

void VxTableView::setRowHeight(int row, int height)
{
    d->innerView->verticalHeader()->resizeSection(row, height);
}

void VxTableView::openPersistentEditor(const QModelIndex &index)
{
    d->innerView->openPersistentEditor(index);
}

void VxTableView::closePersistentEditor(const QModelIndex &index)
{
    d->innerView->closePersistentEditor(index);
}

QModelIndex VxTableView::currentIndex() const
{
    return d->innerView->currentIndex();
}

void VxTableView::clearSpans()
{
    d->innerView->clearSpans();
}

void VxTableView::setSpan(int row, int column, int rowSpan, int columnSpan)
{
    if (column < 0)
        return;
    d->innerView->setSpan(row, column, rowSpan, columnSpan);
}

int VxTableView::rowSpan(int row, int column) const
{
    return column < 0 ? -1 : d->innerView->rowSpan(row, column);
}

int VxTableView::columnSpan(int row, int column) const
{
    return column < 0 ? -1 : d->innerView->columnSpan(row, column);
}

void VxTableView::setCurrentIndex(const QModelIndex &index, bool scroll)
{
    d->innerView->setCurrentIndex(index);
    if (scroll) {
        d->innerView->scrollTo(index);
        emit currentIndexChanged(index);
    }
}

QModelIndex VxTableView::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || !d->model)
        return QModelIndex();
    return d->model->getIndex(row, column, parent);
}

QWidget *VxTableView::indexWidget(int row, int column) const
{
    if (!d->model)
        return nullptr;
    const QModelIndex idx = index(row, column);
    return idx.isValid() ? d->innerView->indexWidget(idx) : nullptr;
}

void VxTableView::setItemWidget(int row, int column, QWidget *widget, bool fitHeight)
{
    if (!widget)
        return;
    // The view owns the widget from here on: one for a cell that does not
    // exist is deleted at once rather than left to the caller.
    const QModelIndex idx = d->model ? index(row, column) : QModelIndex();
    if (!idx.isValid()) {
        delete widget;
        return;
    }
    d->innerView->setIndexWidget(idx, widget);
    if (fitHeight)
        d->innerView->setRowHeight(idx.row(), widget->height());
}

void VxTableView::setAlwaysDisplayLatest(bool on)
{
    if (!d->model)
        return;
    if (on)
        connect(d->model, &QAbstractItemModel::rowsInserted, d->innerView,
                &QAbstractItemView::scrollToBottom, Qt::UniqueConnection);
    else
        disconnect(d->model, &QAbstractItemModel::rowsInserted, d->innerView,
                   &QAbstractItemView::scrollToBottom);
}

// Sorting and moving.

void VxTableView::setSortIndicator(int column, Qt::SortOrder order)
{
    if (column < 0 || !d->headerView)
        return;
    if (!d->headerView->isSortIndicatorShown())
        d->headerView->setSortIndicatorShown(true);
    d->headerView->setSortIndicator(column + leadingColumns(), order);
}

int VxTableView::sortIndicatorSection() const
{
    return d->headerView ? d->headerView->sortIndicatorSection() - leadingColumns() : -1;
}

Qt::SortOrder VxTableView::sortIndicatorOrder() const
{
    return d->headerView ? d->headerView->sortIndicatorOrder() : Qt::AscendingOrder;
}

void VxTableView::setViewSortable(bool on)
{
    if (!d->headerView)
        return;
    d->headerView->setSortbale(on);
    if (!d->model)
        return;
    if (on)
        connect(d->headerView, &QHeaderView::sortIndicatorChanged, d->model,
                &VxTableModel::slotSortIndicatorChanged, Qt::UniqueConnection);
    else
        disconnect(d->headerView, &QHeaderView::sortIndicatorChanged, d->model,
                   &VxTableModel::slotSortIndicatorChanged);
}

void VxTableView::setHeadSectionMovable(bool movable)
{
    if (!d->headerView)
        return;
    if (d->headerView->sectionsMovable())
        disconnect(d->headerView, &QHeaderView::sectionMoved, d,
                   &VxTableViewPrivate::slotHeadSectionMoved);
    if (movable)
        connect(d->headerView, &QHeaderView::sectionMoved, d,
                &VxTableViewPrivate::slotHeadSectionMoved, Qt::UniqueConnection);
    d->headerView->setSectionsMovable(movable);
}

bool VxTableView::headSectionMovable() const
{
    return d->headerView && d->headerView->sectionsMovable();
}

// Frozen columns.

void VxTableView::setFrozenColumns(int type, bool frozen, int count)
{
    if (!d->model || d->model->columnCount() < count)
        return;
    auto groupAtVisual = [this](int visual) {
        const int logical = d->innerView->horizontalHeader()->logicalIndex(visual);
        return d->model->headerData(logical, Qt::Horizontal, 260).toString();
    };
    if (frozen && count > 0 && (type == 1 || type == 2)) {
        const int boundary = type == 1 ? count : d->model->columnCount() - count;
        const QString group = groupAtVisual(boundary);
        if (!group.isEmpty() && group == groupAtVisual(boundary - 1))
            return;
    }
    d->setFrozenColumns(type, frozen, count);
    d->innerView->setFrozenColumns(type, frozen);
    if (d->summaryView)
        d->summaryView->setFrozenColumns(type, frozen);
    const int height = d->innerView->horizontalHeader()->height();
    if (height > 0)
        d->innerView->setHeaderMinimumHeight(height);
}

int VxTableView::getFrozenColumns(int type) const
{
    return d->frozenColumnCounts.value(type, -100);
}

// Summary line.

void VxTableView::setSummaryLineEnable(bool on)
{
    auto *layout = qobject_cast<QVBoxLayout *>(this->layout());
    if (!on) {
        if (d->summaryView) {
            QWidget *box = d->summaryView->parentWidget();
            d->summaryView->setViewPrivate(nullptr);
            layout->removeWidget(box);
            box->deleteLater();
            d->summaryView = nullptr;
            d->summaryHeader = nullptr;
            d->summaryModel = nullptr;
            d->summaryDelegate = nullptr;
            d->innerView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        return;
    }
    if (!d->summaryView) {
        // The summary view sits at the origin of a box of its own, which also
        // holds the overlays of its frozen columns, as the inner view does in
        // this widget.
        auto *box = new QWidget(this);
        box->setObjectName(QStringLiteral("TableSummaryBox"));
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->setSpacing(0);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto *view = new FreezeTableView(box);
        view->setObjectName(QStringLiteral("TableSummaryView"));
        view->setAlternatingRowColors(false);
        view->setViewPrivate(d);
        view->verticalHeader()->hide();
        view->verticalHeader()->setMinimumSectionSize(1);
        view->verticalHeader()->setDefaultSectionSize(d->itemHeight);
        auto *header = new VxHeaderView(Qt::Horizontal, view);
        header->setSortbale(true);
        view->setHorizontalHeader(header);
        header->hide();
        auto *model = new VxTableModel(view);
        model->setSumFlag(true);
        auto *delegate = new VxItemModelDeletage(view);
        delegate->setItemGridShow(true);
        delegate->getDelegatePrivate()->setSummaryLine(true);
        view->setModel(model);
        view->setItemDelegate(delegate);
        view->setShowGrid(false);
        view->setFrameShape(QFrame::NoFrame);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Scrolled by pixels as the table is, so that the table, which
        // follows this bar, keeps its columns over the totals.
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        d->innerView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, d->innerView,
                &FreezeTableView::syncHorizontalScrollValue);
        FreezeTableView *inner = d->innerView;
        auto fit = [view, inner] { fitSummaryLine(view, inner); };
        connect(view->horizontalScrollBar(), &QScrollBar::rangeChanged, view, fit);
        connect(inner->verticalScrollBar(), &QScrollBar::rangeChanged, view, fit);
        boxLayout->addWidget(view);
        layout->addWidget(box);
        d->summaryView = view;
        d->summaryHeader = header;
        d->summaryModel = model;
        d->summaryDelegate = delegate;

        if (d->serialNumberOrder > 1)
            model->setSerialNumberColumnPropety(
                    static_cast<VxViewModel::SerialNumColumnOrder>(d->serialNumberOrder));
        if (d->checkBoxShow) {
            model->setCheckBoxShow(true);
            header->setCheckBoxShow(true);
            delegate->setCheckBoxShow(true);
        }
        model->setHeaderData(d->headList);
        if (d->columnDefaultWidth > 0)
            header->setDefaultSectionSize(d->columnDefaultWidth);
        if (d->columnMinimumWidth > 0)
            header->setMinimumSectionSize(d->columnMinimumWidth);
        model->getModelPrivate()->sectionsApplied = false;
        model->resetColumnSections();
        d->applyHeadIndexOrder(header);
        QHeaderView *mainHeader = d->innerView->horizontalHeader();
        for (int c = 0; c < mainHeader->count() && c < header->count(); ++c) {
            if (mainHeader->isSectionHidden(c))
                view->setColumnHidden(c, true);
            else
                header->resizeSection(c, mainHeader->sectionSize(c));
        }
        d->updateSummaryLine();
        for (int side : {1, 2}) {
            if (d->innerView->frozenView(side))
                view->setFrozenColumns(side, true);
        }
    }
    d->summaryView->parentWidget()->show();
    fitSummaryLine(d->summaryView, d->innerView);
}

void VxTableView::setSumGenerateFunction(const int &fieldId, SumGenerateFunction function)
{
    if (d->columnPositionOf(fieldId) < 0) {
        qDebug() << "columnFieldIndex is no valid";
        return;
    }
    d->sumGenerateFunctions.insert(fieldId, function);
    d->updateSummaryLine();
}

void VxTableView::removeSumGenerateFunction(const int &fieldId)
{
    d->sumGenerateFunctions.remove(fieldId);
    d->updateSummaryLine();
}

void VxTableView::updateSumRecordData(const Record &record)
{
    d->sumRecord = record;
    d->updateSummaryLine();
}

// Filters.

bool VxTableView::filterPreconditions(int fieldId) const
{
    if (columnPositionOf(fieldId) < 0) {
        qDebug() << "columnFieldIndex is no valid";
        return false;
    }
    if (!d->model || d->model->getKeyColumn().isEmpty()) {
        qDebug() << "KeyColum is null, can not filter";
        return false;
    }
    return true;
}

void VxTableView::setViewFilterable(bool on)
{
    if (!d->headerView || !d->model)
        return;
    if (d->model->getKeyColumn().isEmpty()) {
        qDebug() << "KeyColum is null, can not filter";
        return;
    }
    d->model->getModelPrivate()->viewFilterable = on;
    d->headerView->setViewFilterable(on);
}

void VxTableView::setViewFilterbuttonAlwayVisiable(bool visible)
{
    if (!d->headerView || !d->model)
        return;
    if (d->model->getModelPrivate()->viewFilterable)
        d->headerView->setViewFilterbuttonAlwayVisiable(visible);
    else
        qDebug() << "you must set View Filterable ";
}

void VxTableView::setColumnFilterable(const int &fieldId, bool on)
{
    if (!d->headerView || !filterPreconditions(fieldId))
        return;
    const int position = columnPositionOf(fieldId);
    if (on) {
        d->model->getModelPrivate()->viewFilterable = true;
        d->headerView->setViewFilterable(position, true);
    } else {
        d->headerView->setViewFilterable(position, false);
        d->model->getModelPrivate()->filterDataRows.remove(position);
    }
}

void VxTableView::setColumnFilterDataList(const int &fieldId, const QList<QVariantMap> &values)
{
    if (!d->headerView || !filterPreconditions(fieldId))
        return;
    QList<Record> rows;
    for (const QVariantMap &value : values)
        rows.append(Record{{0, value}});
    d->model->getModelPrivate()->filterDataRows.insert(columnPositionOf(fieldId), rows);
}

void VxTableView::setColumnMatchFilterFunction(const int &fieldId,
                                               VxTableModel::MatchFilterFunction function)
{
    if (!d->headerView || !d->model)
        return;
    if (columnPositionOf(fieldId) < 0) {
        qDebug() << "columnFieldIndex is no valid";
        return;
    }
    d->model->setColumnMatchFilterFunction(fieldId, function);
}

void VxTableView::removeColumnMatchFilterFunction(const int &fieldId)
{
    if (!d->headerView || !d->model)
        return;
    if (columnPositionOf(fieldId) < 0) {
        qDebug() << "columnFieldIndex is no valid";
        return;
    }
    d->model->removeColumnMatchFilterFunction(fieldId);
    d->headerView->viewport()->update();
}

VxTableView::FilterList VxTableView::getViewCurrentFilterList() const
{
    return d->model ? d->model->getViewCurrentFilterList() : FilterList();
}

void VxTableView::resetViewCurrentFilterList(const FilterList &filters)
{
    if (!d->model)
        return;
    d->model->resetViewCurrentFilterList(filters);
    if (d->headerView)
        d->headerView->viewport()->update();
}

// Properties.

QUrl VxTableView::checkPath() const { return d->checkPath; }
QUrl VxTableView::uncheckPath() const { return d->uncheckPath; }
QUrl VxTableView::tristatePath() const { return d->tristatePath; }
QColor VxTableView::headLineColor() const { return d->headLineColor; }
QColor VxTableView::gridLineColor() const { return d->gridLineColor; }
QColor VxTableView::upColor() const { return d->upColor; }
QColor VxTableView::downColor() const { return d->downColor; }
QUrl VxTableView::filterPath() const { return d->filterPath; }
QUrl VxTableView::filteredPath() const { return d->filteredPath; }
QUrl VxTableView::filterHoverPath() const { return d->filterHoverPath; }

void VxTableView::setcheckPath(const QUrl &path)
{
    if (path == d->checkPath)
        return;
    d->checkPath = path;
    if (d->itemDelegate)
        d->itemDelegate->setcheckPath(path);
}

void VxTableView::setUncheckPath(const QUrl &path)
{
    if (path == d->uncheckPath)
        return;
    d->uncheckPath = path;
    if (d->itemDelegate)
        d->itemDelegate->setUncheckPath(path);
}

void VxTableView::setTristatePath(const QUrl &path)
{
    if (path != d->tristatePath)
        d->tristatePath = path;
    if (d->itemDelegate)
        d->itemDelegate->setTristatePath(path);
}

void VxTableView::setHeadLineColor(const QColor &color)
{
    d->headLineColor = color;
    if (d->headerView)
        d->headerView->setGridColor(color);
}

void VxTableView::setGridLineColor(const QColor &color)
{
    d->gridLineColor = color;
    if (d->itemDelegate)
        d->itemDelegate->setItemGridColor(color);
    d->innerView->viewport()->update();
}

void VxTableView::setUpColor(QColor color)
{
    if (color == d->upColor)
        return;
    d->upColor = color;
    update();
}

void VxTableView::setDownColor(QColor color)
{
    if (color == d->downColor)
        return;
    d->downColor = color;
    update();
}

void VxTableView::setFilterPath(const QUrl &path)
{
    if (path == d->filterPath)
        return;
    d->filterPath = path;
    update();
}

void VxTableView::setFilteredPath(const QUrl &path)
{
    if (path == d->filteredPath)
        return;
    d->filteredPath = path;
    update();
}

void VxTableView::setFilterHoverPath(const QUrl &path)
{
    if (path == d->filterHoverPath)
        return;
    d->filterHoverPath = path;
    update();
}

bool VxTableView::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void VxTableView::loadSkin(const QVariant &style)
{
    if (d->groupedHead)
        d->innerView->setHeaderMinimumHeight(0);
    if (style.isValid())
        setStyleSheet(style.toString());
    // The header's own height, not the doubled one still in force, so that
    // repeated skin loads do not keep growing it.
    if (d->groupedHead && d->headerView)
        d->innerView->setHeaderMinimumHeight(d->headerView->sizeHint().height() * 2);
}
