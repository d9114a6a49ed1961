#include "rktableview.h"

#include "rktablemodel.h"

#include <rkcore/rkcore.h>

#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
const int kRowHeight = 30;
const int kHeaderHeight = 27;
const int kDefaultWidth = 80;
const int kFrozenColumns = 3;
const int kSortAllRows = 32760;
} // namespace

namespace {
// A change within one row repaints the changed cells where they show, not
// the whole grid: live quotes mostly change rows that are off screen.
bool repaintRowOnly(QTableView *view, const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!topLeft.isValid() || topLeft.row() != bottomRight.row())
        return false;
    if (!view->isVisible())
        return true;
    const int row = topLeft.row();
    const int y = view->rowViewportPosition(row);
    const int h = view->rowHeight(row);
    if (h <= 0 || y + h < 0 || y > view->viewport()->height())
        return true;
    QRect area;
    for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
        if (!view->isColumnHidden(c))
            area |= view->visualRect(topLeft.sibling(row, c));
    }
    if (!area.isEmpty())
        view->viewport()->update(area);
    return true;
}

// The grid of the frozen columns, repainting as the main grid does.
class FrozenTableView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles) override
    {
        if (!repaintRowOnly(this, topLeft, bottomRight))
            QTableView::dataChanged(topLeft, bottomRight, roles);
    }
};
} // namespace

RkTableDelegate::RkTableDelegate(QTableView *view)
    : QItemDelegate(nullptr)
    , m_view(view)
{
}

void RkTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid()) {
        const QColor color = foreground.canConvert<QColor>() ? foreground.value<QColor>() : QColor();
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, color);
    }
    QItemDelegate::paint(painter, opt, index);

    painter->save();
    QPen pen(m_view->palette().brush(option.palette.currentColorGroup(), QPalette::AlternateBase), 0);
    pen.setStyle(m_view->gridStyle());
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

RkTableView::RkTableView(QWidget *parent)
    : QTableView(parent)
    , m_model(new RkTableModel)
    , m_delegate(new RkTableDelegate(this))
{
    setMouseTracking(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    setShowGrid(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(kDefaultWidth);
    horizontalHeader()->setFixedHeight(kHeaderHeight);
    setModel(m_model);
    setItemDelegate(m_delegate);

    initFrozenView();
    resize(1400, 600);

    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &RkTableView::slotVSliderReleased);
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, &RkTableView::slotVSliderPressed);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &RkTableView::updateShownRows);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &RkTableView::slotVScrollBarValueChanged);
    connect(this, &QTableView::clicked, this, &RkTableView::slotTableViewClicked);
    connect(this, &QTableView::doubleClicked, this, &RkTableView::slotTableViewDoubleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &RkTableView::updateSectionWidth);
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionClicked, this, &RkTableView::slotHHeaderClicked);
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
    connect(m_frozen, &QTableView::doubleClicked, this, &RkTableView::slotTableViewDoubleClicked);
    connect(m_frozen, &QTableView::clicked, this, &RkTableView::slotTableViewClicked);
    connect(this, &QWidget::customContextMenuRequested, this, &RkTableView::slotCustomContextMenuRequested);
    connect(m_frozen, &QWidget::customContextMenuRequested, this, &RkTableView::slotCustomContextMenuRequested);

    RkCore::instance()->addStyle2View(this, QStringLiteral("quote/customtable.css"));

    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalScrollBar()->hide();
    horizontalScrollBar()->hide();
}

RkTableView::~RkTableView()
{
    // The grids still point at the model and the delegate until they are gone.
    m_model->deleteLater();
    m_delegate->deleteLater();
}

void RkTableView::initFrozenView()
{
    m_frozen = new FrozenTableView(this);
    m_frozen->setShowGrid(false);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_frozen->horizontalHeader()->setDefaultSectionSize(kDefaultWidth);
    m_frozen->setStyleSheet(QStringLiteral("QTableView {border: none;}"));
    m_frozen->setModel(m_model);
    m_frozen->setItemDelegate(m_delegate);
    m_frozen->setSelectionModel(selectionModel());
    viewport()->stackUnder(m_frozen);
    for (int col = 0; col < kFrozenColumns; ++col)
        m_frozen->setColumnWidth(col, columnWidth(col));
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateFrozenGeometry();
    m_frozen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_frozen->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_frozen->horizontalHeader()->setFixedHeight(kHeaderHeight);
    m_frozen->verticalHeader()->setDefaultSectionSize(kRowHeight);
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int newSize) {
                if (logical >= m_model->columnCount() || isHidden())
                    return;
                setUpdatesEnabled(false);
                setColumnWidth(logical, newSize);
                setUpdatesEnabled(true);
            });
}

int RkTableView::frozenWidth() const
{
    int width = 0;
    for (int col = 0; col < kFrozenColumns; ++col)
        width += columnWidth(col);
    return width;
}

void RkTableView::updateFrozenGeometry()
{
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                          horizontalHeader()->height() + viewport()->height());
}

void RkTableView::setHHeaderData(const QList<_TableHHeaderData> &headers)
{
    QList<_TableHHeaderData> shown;
    for (const _TableHHeaderData &column : headers) {
        if (column.isShow)
            shown.append(column);
    }
    m_model->setHHeaderData(shown);
    const int n = m_model->columnCount();
    for (int col = kFrozenColumns; col < n; ++col)
        m_frozen->setColumnHidden(col, true);

    // Spread the width over the columns when they all fit; a table of fewer
    // than two columns keeps the default width.
    const int w = width();
    int a = kDefaultWidth;
    if (n >= 2 && n * kDefaultWidth - 20 < w)
        a = (w - 65) / (n - 1);
    horizontalHeader()->setDefaultSectionSize(a);
    for (int col = 0; col < n; ++col)
        setColumnWidth(col, a);
    m_frozen->setColumnWidth(1, a);
    m_frozen->setColumnWidth(2, a);
    setColumnWidth(0, 60);
    m_frozen->setColumnWidth(0, 60);
    updateFrozenGeometry();
    m_frozen->show();
}

QList<_TableHHeaderData> RkTableView::getHHeaderData() const
{
    return m_model->getHHeaderData();
}

QList<_TableData> RkTableView::getTableDatas() const
{
    return m_model->getTableDatas();
}

int RkTableView::rowCount() const
{
    return m_model->rowCount();
}

int RkTableView::columnCount() const
{
    return m_model->columnCount();
}

void RkTableView::setBlockId(const QString &blockId)
{
    if (m_blockId != blockId)
        m_blockId = blockId;
}

void RkTableView::save(QVariantMap &map) const
{
    map.insert(QStringLiteral("blockId"), m_blockId);
}

void RkTableView::restore(const QVariantMap &map)
{
    m_blockId = map.value(QStringLiteral("blockId")).toString();
}

void RkTableView::setBackgroundColorChangedEnable(bool enable)
{
    m_model->setBackgroundColorChangedEnable(enable);
}

void RkTableView::setDefaultSortFeildAndMode(const QString &feild, RkHeaderSort mode)
{
    m_sortField = feild;
    m_sortMode = mode;
    m_model->setSortState(feild, mode);
}

void RkTableView::setHHeaderSortEnable(bool enable)
{
    if (!enable)
        return;
    disconnect(m_headerConnection);
    m_headerConnection = connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
                                 &RkTableView::slotHHeaderClicked);
}

void RkTableView::setIsIndexSelected(bool local)
{
    m_localSorting = local;
    setSortingEnabled(local);
    m_frozen->setSortingEnabled(local);
    horizontalHeader()->setSortIndicatorShown(false);
    m_frozen->horizontalHeader()->setSortIndicatorShown(false);
    m_model->setSortMarkVisible(!local);
}

void RkTableView::setRowSelected(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    selectRow(row);
    setFocus(Qt::OtherFocusReason);
    emit sigTableViewClicked(m_model->getTableDatas().at(row), currentIndex());
}

void RkTableView::setTableViewCustomContexrtMenuEnable(bool enable)
{
    const Qt::ContextMenuPolicy policy = enable ? Qt::CustomContextMenu : Qt::DefaultContextMenu;
    setContextMenuPolicy(policy);
    m_frozen->setContextMenuPolicy(policy);
}

void RkTableView::setFrozenViewColumnHidden(int column, bool hide)
{
    if (column >= 0 && column < m_model->columnCount())
        m_frozen->setColumnHidden(column, hide);
}

void RkTableView::setFrozenViewHHeaderResizeMode(QHeaderView::ResizeMode mode)
{
    m_frozen->horizontalHeader()->setSectionResizeMode(mode);
}

void RkTableView::slotCreateTableData(const QList<TableData> &lstTableData)
{
    m_model->setTableData(lstTableData);
    computeVisibleRows();
}

void RkTableView::slotUpdateTable(const QList<TableData> &lstTableData)
{
    if (m_model->backgroundColorChangedEnable())
        m_model->setPageChanged(m_pageChanged);
    for (const TableData &row : lstTableData)
        m_model->updateTableData(row);
}

void RkTableView::slotUpdateAllTable(const QList<TableData> &lstTableData)
{
    m_model->updateAllTableData(lstTableData);
}

void RkTableView::slotSubFirstPage()
{
    subscribePage(m_windowStart);
}

void RkTableView::updateSectionWidth(int logicalIndex, int, int newSize)
{
    if (logicalIndex < 0 || logicalIndex >= kFrozenColumns)
        return;
    m_frozen->setColumnWidth(logicalIndex, newSize);
    updateFrozenGeometry();
}

void RkTableView::moveUp(const TableData &oData, int iRow, bool bMoveTop)
{
    if (iRow == 0)
        return;
    QList<_TableData> rows = m_model->getTableDatas();
    if (bMoveTop) {
        const int found = m_model->findRow(oData);
        if (found >= 0)
            rows.removeAt(found);
        rows.insert(0, oData);
    } else {
        if (iRow < 1 || iRow >= rows.size())
            return;
        rows.swapItemsAt(iRow, iRow - 1);
    }
    m_model->setTableData(rows);
}

void RkTableView::moveDown(const TableData &oData, int iRow, bool bMoveDown)
{
    QList<_TableData> rows = m_model->getTableDatas();
    if (iRow >= rows.size() - 1)
        return;
    if (bMoveDown) {
        const int found = m_model->findRow(oData);
        if (found >= 0)
            rows.removeAt(found);
        rows.append(oData);
    } else {
        if (iRow < 0)
            return;
        rows.swapItemsAt(iRow, iRow + 1);
    }
    m_model->setTableData(rows);
}

void RkTableView::remove(const TableData &oData)
{
    QList<_TableData> rows = m_model->getTableDatas();
    const int found = m_model->findRow(oData);
    if (found >= 0)
        rows.removeAt(found);
    m_model->setTableData(rows);
}

void RkTableView::add(const TableData &oData)
{
    QList<_TableData> rows = m_model->getTableDatas();
    rows.append(oData);
    m_model->setTableData(rows);
}

void RkTableView::updateShownRows()
{
    const int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = m_model->rowCount() - 1;
    m_model->setShownRows(qMax(0, first), last);
}

void RkTableView::computeVisibleRows()
{
    updateShownRows();
    const QModelIndex top = indexAt(QPoint(0, 0));
    if (!top.isValid())
        return;
    m_scrollValue = top.row();
    m_windowStart = top.row();
    const int h = contentsRect().height() - 28;
    m_visibleRows = h / 28 + (h % 28 > 0 ? 1 : 0);
}

int RkTableView::windowEndFor(int start) const
{
    const int end = start + 3 * m_visibleRows;
    const int rows = m_model->rowCount();
    return end >= rows ? rows - 1 : end;
}

void RkTableView::subscribePage(int start)
{
    const int p = m_visibleRows;
    if (p == 0)
        return;
    m_lastSubscribedStart = start;
    m_windowEnd = windowEndFor(start);
    if (m_sortColumn >= 0 && m_sortColumn < m_model->columnCount())
        m_sortField = m_model->getHHeaderData().at(m_sortColumn).feild;
    emit sigSubPages(m_model->codeList(start, 3 * p));
    SubPageData page;
    page.start = start;
    page.count = 3 * p;
    page.blockId = m_blockId;
    page.feild = m_sortField;
    page.sort = m_sortMode;
    emit sigSubPages(page);
}

void RkTableView::slotVSliderPressed()
{
    m_sliderPressed = true;
}

void RkTableView::slotVSliderReleased()
{
    m_sliderPressed = false;
    qDebug() << "slotVSliderReleased";
    slotVScrollBarValueChanged(verticalScrollBar()->value());
}

void RkTableView::slotVScrollBarValueChanged(int paVal)
{
    if (m_sliderPressed) {
        qDebug() << "m_bSliderPressed";
        return;
    }
    if (m_skipNextValue) {
        m_skipNextValue = false;
        return;
    }
    if (m_model->rowCount() == 0)
        return;
    const int p = m_visibleRows;
    const int v = paVal;
    int s = m_windowStart;
    m_scrollValue = v;
    if (v > m_windowEnd)
        s = v;
    else if (v < s)
        s = qMax(0, v - 2 * p);
    else if (v >= m_lastSubscribedValue) {
        if (v > s + 2 * p)
            s = s + 2 * p;
    } else if (s < v && v < s + p) {
        s = qMax(0, s - 2 * p);
    }
    m_windowStart = s;
    if (s == m_lastSubscribedStart)
        return;
    subscribePage(s);
    m_lastSubscribedStart = s;
    m_lastSubscribedValue = v;
}

void RkTableView::slotTableViewClicked(const QModelIndex &paIndex)
{
    if (paIndex.isValid() && paIndex.row() < m_model->rowCount())
        emit sigTableViewClicked(m_model->getTableDatas().at(paIndex.row()), paIndex);
}

void RkTableView::slotTableViewDoubleClicked(const QModelIndex &paIndex)
{
    if (paIndex.isValid() && paIndex.row() < m_model->rowCount())
        emit sigTableViewDoubleClicked(m_model->getTableDatas().at(paIndex.row()), paIndex);
}

void RkTableView::slotHHeaderClicked(int logicalIndex)
{
    const int c = logicalIndex;
    if (c == 0)
        return;
    m_model->setSortMarkVisible(true);
    m_model->headerClicked(c);
    m_sortMode = m_model->sortState(c);
    m_sortColumn = c;

    m_scrollValue = 0;
    m_windowStart = 0;
    m_lastSubscribedStart = -1;
    m_skipNextValue = true;
    verticalScrollBar()->setValue(0);
    m_windowEnd = windowEndFor(0);
    if (m_localSorting)
        return;

    SubPageData page;
    page.start = 0;
    page.count = kSortAllRows;
    page.blockId = m_blockId;
    if (c >= 0 && c < m_model->columnCount())
        page.feild = m_model->getHHeaderData().at(c).feild;
    page.sort = m_sortMode;
    emit sigSortTableData(page);
}

void RkTableView::slotCustomContextMenuRequested(const QPoint &pos)
{
    const QModelIndex index = indexAt(pos);
    if (index.isValid() && index.row() < m_model->rowCount())
        emit sigCustomContextMenuRequested(m_model->getTableDatas().at(index.row()), index);
}

bool RkTableView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!selected.isEmpty()) {
                slotTableViewDoubleClicked(selected.first());
                qDebug() << "enter double cliked";
            }
        } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (!selected.isEmpty()) {
                slotTableViewClicked(selected.first());
                qDebug() << "up/down cliked";
            }
        } else {
            return false;
        }
        break;
    }
    case QEvent::Enter:
        if (verticalScrollBar()->isHidden())
            verticalScrollBar()->show();
        if (horizontalScrollBar()->isHidden())
            horizontalScrollBar()->show();
        break;
    case QEvent::Leave:
        if (verticalScrollBar()->isVisible())
            verticalScrollBar()->hide();
        if (horizontalScrollBar()->isVisible())
            horizontalScrollBar()->hide();
        break;
    default:
        break;
    }
    return QTableView::event(event);
}

void RkTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
    computeVisibleRows();
}

void RkTableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    m_lastSubscribedStart = -1;
    computeVisibleRows();
}

void RkTableView::hideEvent(QHideEvent *event)
{
    QTableView::hideEvent(event);
}

void RkTableView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                              const QVector<int> &roles)
{
    if (!repaintRowOnly(this, topLeft, bottomRight))
        QTableView::dataChanged(topLeft, bottomRight, roles);
}

void RkTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.column() > 2)
        QTableView::scrollTo(index, hint);
}

QModelIndex RkTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (cursorAction == MoveLeft && current.column() > 2) {
        // Bring the cell out from under the frozen columns.
        const int x = visualRect(current).topLeft().x();
        const int frozen = frozenWidth();
        if (x < frozen)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - frozen);
    }
    return current;
}
