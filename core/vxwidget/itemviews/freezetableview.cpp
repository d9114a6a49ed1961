#include "freezetableview.h"

#include "vxheaderview.h"
#include "vxtableview_p.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {
constexpr int LeftSide = 1;
constexpr int RightSide = 2;
}

FreezeTableView::FreezeTableView(QWidget *parent)
    : QTableView(parent)
{
    setAlternatingRowColors(true);
    connect(this, &QAbstractItemView::pressed, this, &FreezeTableView::slotClicked);
    installEventFilter(this);
}

FreezeTableView::~FreezeTableView()
{
    delete leftFrozenView;
    delete rightFrozenView;
}

void FreezeTableView::setViewPrivate(VxTableViewPrivate *priv)
{
    viewPrivate = priv;
}

QTableView *&FreezeTableView::overlay(int side)
{
    return side == LeftSide ? leftFrozenView : rightFrozenView;
}

QTableView *FreezeTableView::frozenView(int side) const
{
    if (side == LeftSide)
        return leftFrozenView;
    if (side == RightSide)
        return rightFrozenView;
    return nullptr;
}

int FreezeTableView::frozenCount(int side) const
{
    if (!viewPrivate)
        return 0;
    return qMax(0, viewPrivate->frozenColumns().value(side, 0));
}

void FreezeTableView::setOverlayCurrent(QTableView *view, const QModelIndex &index)
{
    if (!view || !view->model() || !index.isValid())
        return;
    const QModelIndex target = view->model()->index(index.row(), index.column(), index.parent());
    if (target.isValid())
        view->setCurrentIndex(target);
}

void FreezeTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    for (int side : {LeftSide, RightSide}) {
        QTableView *view = frozenView(side);
        if (view && viewPrivate) {
            view->setModel(model);
            updateFrozenColumnShown(side);
        }
    }
}

void FreezeTableView::setTableHorizontalHeader(QHeaderView *header)
{
    QTableView::setHorizontalHeader(header);
    connect(header, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth,
            Qt::UniqueConnection);
    updateFrozenColumnsShown();
}

void FreezeTableView::setColumnHidden(int column, bool hide)
{
    QTableView::setColumnHidden(column, hide);
    if (!viewPrivate)
        return;
    for (int side : {LeftSide, RightSide}) {
        if (frozenView(side))
            updateFrozenColumnShown(side);
    }
}

void FreezeTableView::setCurrentIndexSynced(const QModelIndex &index)
{
    QTableView::setCurrentIndex(index);
    setOverlayCurrent(leftFrozenView, index);
    setOverlayCurrent(rightFrozenView, index);
}

void FreezeTableView::setColumnDefaultWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
    for (QTableView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->horizontalHeader()->setDefaultSectionSize(width);
    }
}

void FreezeTableView::setHeaderMinimumHeight(int height)
{
    horizontalHeader()->setMinimumHeight(height);
    for (QTableView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->horizontalHeader()->setMinimumHeight(height);
    }
}

void FreezeTableView::updateFrozenColumnsShown()
{
    updateFrozenColumnShown(LeftSide);
    updateFrozenColumnShown(RightSide);
}

void FreezeTableView::setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior)
{
    QTableView::setSelectionBehavior(behavior);
    for (QTableView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setSelectionBehavior(behavior);
    }
}

void FreezeTableView::setSelectionMode(QAbstractItemView::SelectionMode mode)
{
    QTableView::setSelectionMode(mode);
    for (QTableView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setSelectionMode(mode);
    }
}

void FreezeTableView::setVerticalScrollMode(QAbstractItemView::ScrollMode mode)
{
    QTableView::setVerticalScrollMode(mode);
    for (QTableView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setVerticalScrollMode(mode);
    }
}

void FreezeTableView::setHorizontalScrollMode(QAbstractItemView::ScrollMode mode)
{
    QTableView::setHorizontalScrollMode(mode);
    for (QTableView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setHorizontalScrollMode(mode);
    }
}

void FreezeTableView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    QTableView::setItemDelegate(delegate);
    for (QTableView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setItemDelegate(delegate);
    }
}

void FreezeTableView::initFrozenView(int side)
{
    if (side != LeftSide && side != RightSide)
        return;
    QTableView *&slot = overlay(side);
    if (slot)
        return;

    auto *view = new QTableView(parentWidget());
    view->setAlternatingRowColors(true);
    slot = view;

    connect(view->verticalScrollBar(), &QAbstractSlider::valueChanged,
            verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged,
            view->verticalScrollBar(), &QAbstractSlider::setValue);

    view->setFrameShape(QFrame::NoFrame);
    view->setModel(model());

    QHeaderView *mainHeader = horizontalHeader();
    if (auto *vxHeader = qobject_cast<VxHeaderView *>(mainHeader)) {
        auto *header = new VxHeaderView(vxHeader);
        if (side == RightSide)
            header->setSectionResizeMode(QHeaderView::Fixed);
        view->setHorizontalHeader(header);
        // An overlay shows a header only where the view does.
        if (vxHeader->isHidden())
            header->hide();
        if (viewPrivate)
            viewPrivate->applyHeadIndexOrder(header);
        connect(header, &QHeaderView::sortIndicatorChanged, mainHeader,
                &QHeaderView::sortIndicatorChanged);
        connect(header, &VxHeaderView::stateChanged, vxHeader, &VxHeaderView::stateChanged);
    }

    view->setItemDelegate(itemDelegate());
    view->setShowGrid(showGrid());
    updateFrozenColumnShown(side);
    view->verticalHeader()->hide();

    if (QAbstractItemModel *m = model()) {
        for (int i = 0; i < m->columnCount(); ++i)
            view->setColumnWidth(i, columnWidth(i));
    }
    view->horizontalHeader()->setDefaultSectionSize(mainHeader->defaultSectionSize());
    // Rows as tall as the view's, now and whenever the view's rows change
    // (a new item height resizes every row of the view).
    QHeaderView *rows = verticalHeader();
    view->verticalHeader()->setMinimumSectionSize(rows->minimumSectionSize());
    view->verticalHeader()->setDefaultSectionSize(rows->defaultSectionSize());
    for (int row = 0; row < rows->count(); ++row) {
        if (rows->sectionSize(row) != rows->defaultSectionSize())
            view->setRowHeight(row, rows->sectionSize(row));
    }
    connect(rows, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionHeight,
            Qt::UniqueConnection);

    QHeaderView *header = view->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth);
    connect(mainHeader, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth,
            Qt::UniqueConnection);
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &FreezeTableView::slotSortIndicatorChanged);
    connect(mainHeader, &QHeaderView::sortIndicatorChanged, this,
            &FreezeTableView::slotSortIndicatorChanged, Qt::UniqueConnection);
    connect(view, &QAbstractItemView::pressed, this, &FreezeTableView::slotClicked);
    connect(view, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
    connect(view, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
    connect(view, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    connect(view, &QAbstractItemView::activated, this, &QAbstractItemView::activated);
    connect(view, &QAbstractItemView::entered, this, &QAbstractItemView::entered);
    connect(view, &QAbstractItemView::viewportEntered, this, &QAbstractItemView::viewportEntered);
    connect(view, &QAbstractItemView::iconSizeChanged, this, &QAbstractItemView::iconSizeChanged);

    view->setSelectionMode(selectionMode());
    view->setVerticalScrollMode(verticalScrollMode());
    view->setHorizontalScrollMode(horizontalScrollMode());
    view->setSelectionBehavior(selectionBehavior());
    viewport()->stackUnder(view);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (side == LeftSide)
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    view->show();
    updateFrozenGeometry(side);
}

void FreezeTableView::setFrozenColumns(int side, bool enable)
{
    if (side != LeftSide && side != RightSide)
        return;
    QTableView *&slot = overlay(side);
    const int verticalPosition = verticalScrollBar()->value();
    if (slot) {
        slot->hide();
        slot->deleteLater();
        slot = nullptr;
    }
    if (!enable)
        return;

    initFrozenView(side);
    QTableView *view = slot;
    view->installEventFilter(this);
    // The overlay lays itself out later; give its bar the view's range now so
    // that it starts at the view's position.
    view->verticalScrollBar()->setRange(verticalScrollBar()->minimum(),
                                        verticalScrollBar()->maximum());
    view->verticalScrollBar()->setValue(verticalScrollBar()->value());
    if (currentIndex().isValid())
        setOverlayCurrent(view, currentIndex());

    QHeaderView *mainHeader = horizontalHeader();
    QHeaderView *header = view->horizontalHeader();
    const int n = frozenCount(side);
    const int columns = model() ? model()->columnCount() : 0;
    disconnect(header, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth);
    const int first = side == LeftSide ? 0 : columns - n;
    const int last = side == LeftSide ? n - 1 : columns - 1;
    for (int v = qMax(0, first); v <= last && v < columns; ++v) {
        const int logical = mainHeader->logicalIndex(v);
        if (logical >= 0)
            header->resizeSection(logical, mainHeader->sectionSize(logical));
    }
    connect(header, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth);
    updateFrozenGeometry(side);
    // Laying out the new overlay may clamp its bar for a moment, which the
    // bars pass on to each other; put the rows back where they were.
    view->verticalScrollBar()->setRange(verticalScrollBar()->minimum(),
                                        verticalScrollBar()->maximum());
    verticalScrollBar()->setValue(verticalPosition);
    view->verticalScrollBar()->setValue(verticalPosition);
}

void FreezeTableView::updateFrozenColumnShown(int side)
{
    QTableView *view = frozenView(side);
    if (!view || !viewPrivate || !view->model())
        return;
    const int columns = view->model()->columnCount();
    const int n = frozenCount(side);
    QHeaderView *header = view->horizontalHeader();
    for (int j = 0; j < columns; ++j)
        view->setColumnHidden(j, false);
    const int from = side == LeftSide ? n : 0;
    const int to = side == LeftSide ? columns - 1 : columns - n - 1;
    for (int v = from; v <= to; ++v) {
        const int logical = header->logicalIndex(v);
        if (logical >= 0)
            view->setColumnHidden(logical, true);
    }
    const QList<QVariantMap> heads = viewPrivate->headList;
    for (int j = 0; j < columns; ++j) {
        int d = j;
        if (viewPrivate->serialNumberOrder > 1)
            --d;
        if (viewPrivate->checkBoxShow)
            --d;
        if (d >= 0 && d < heads.size()) {
            const QVariantMap &head = heads.at(d);
            const auto it = head.constFind(QStringLiteral("Head_ShowRole"));
            if (it != head.constEnd() && !it.value().toBool())
                view->setColumnHidden(j, true);
        }
    }
}

void FreezeTableView::updateFrozenGeometry(int side)
{
    QTableView *view = frozenView(side);
    if (!view || !viewPrivate)
        return;
    QHeaderView *mainHeader = horizontalHeader();
    const int columns = model() ? model()->columnCount() : 0;
    const int n = frozenCount(side);
    const int first = side == LeftSide ? 0 : columns - n;
    const int last = side == LeftSide ? n - 1 : columns - 1;
    int width = 0;
    for (int v = qMax(0, first); v <= last && v < columns; ++v) {
        const int logical = mainHeader->logicalIndex(v);
        if (logical >= 0 && !mainHeader->isSectionHidden(logical))
            width += mainHeader->sectionSize(logical);
    }
    if (side == RightSide && view->verticalScrollBar()->isVisible())
        width += view->verticalScrollBar()->width();

    QHeaderView *header = view->horizontalHeader();
    disconnect(header, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth);
    header->setFixedWidth(width);
    const int height = viewport()->height() + (mainHeader->isHidden() ? 0 : mainHeader->height());
    if (side == LeftSide) {
        const int x = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
        view->setGeometry(x + frameWidth(), frameWidth(), width, height);
    } else {
        view->setGeometry(this->width() - width - frameWidth(), frameWidth(), width, height);
    }
    connect(header, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth);
}

void FreezeTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry(LeftSide);
    updateFrozenGeometry(RightSide);
}

void FreezeTableView::updateSectionWidth(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    QHeaderView *mainHeader = horizontalHeader();
    QObject *from = sender();
    if (from == mainHeader) {
        for (int side : {LeftSide, RightSide}) {
            QTableView *view = frozenView(side);
            if (!view)
                continue;
            QHeaderView *header = view->horizontalHeader();
            disconnect(header, &QHeaderView::sectionResized, this,
                       &FreezeTableView::updateSectionWidth);
            header->resizeSection(logicalIndex, newSize);
            connect(header, &QHeaderView::sectionResized, this,
                    &FreezeTableView::updateSectionWidth);
            updateFrozenGeometry(side);
        }
        return;
    }
    const int visual = mainHeader->visualIndex(logicalIndex);
    const int columns = model() ? model()->columnCount() : 0;
    int side = 0;
    if (leftFrozenView && from == leftFrozenView->horizontalHeader()
        && visual < frozenCount(LeftSide))
        side = LeftSide;
    else if (rightFrozenView && from == rightFrozenView->horizontalHeader()
             && visual >= columns - frozenCount(RightSide))
        side = RightSide;
    if (!side)
        return;
    disconnect(mainHeader, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth);
    mainHeader->resizeSection(logicalIndex, newSize);
    connect(mainHeader, &QHeaderView::sectionResized, this, &FreezeTableView::updateSectionWidth);
    updateFrozenGeometry(side);
}

void FreezeTableView::updateSectionHeight(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    const int defaultHeight = verticalHeader()->defaultSectionSize();
    for (QTableView *view : {leftFrozenView, rightFrozenView}) {
        if (!view)
            continue;
        // Rows added later take the default height: keep it the view's.
        if (view->verticalHeader()->defaultSectionSize() != defaultHeight)
            view->verticalHeader()->setDefaultSectionSize(defaultHeight);
        view->setRowHeight(logicalIndex, newSize);
    }
}

void FreezeTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit currentIndexChanged(current);
}

void FreezeTableView::slotClicked(QModelIndex index)
{
    QObject *from = sender();
    if (from == this) {
        setOverlayCurrent(leftFrozenView, index);
        setOverlayCurrent(rightFrozenView, index);
        return;
    }
    QTableView *other = nullptr;
    if (leftFrozenView && from == leftFrozenView)
        other = rightFrozenView;
    else if (rightFrozenView && from == rightFrozenView)
        other = leftFrozenView;
    else
        return;
    if (!model())
        return;
    const QModelIndex own = model()->index(index.row(), index.column(), index.parent());
    setCurrentIndexSynced(own);
    setOverlayCurrent(other, own);
}

void FreezeTableView::slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    Q_UNUSED(logicalIndex)
    Q_UNUSED(order)
    QObject *from = sender();
    QHeaderView *mainHeader = horizontalHeader();
    QHeaderView *leftHeader = leftFrozenView ? leftFrozenView->horizontalHeader() : nullptr;
    QHeaderView *rightHeader = rightFrozenView ? rightFrozenView->horizontalHeader() : nullptr;
    QList<QHeaderView *> targets;
    if (from == mainHeader)
        targets = {leftHeader, rightHeader};
    else if (leftHeader && from == leftHeader)
        targets = {mainHeader, rightHeader};
    else if (rightHeader && from == rightHeader)
        targets = {mainHeader, leftHeader};
    for (QHeaderView *header : targets) {
        if (header)
            header->setSortIndicatorShown(false);
    }
}

void FreezeTableView::setValue(int value)
{
    auto *bar = qobject_cast<QScrollBar *>(sender());
    if (!bar)
        return;
    const int range = bar->maximum() - bar->minimum();
    if (range <= 0)
        return;
    QScrollBar *own = horizontalScrollBar();
    // Widened so that long ranges cannot overflow the product.
    const long long mapped = static_cast<long long>(value - bar->minimum())
            * (own->maximum() - own->minimum()) / range + own->minimum();
    own->setValue(static_cast<int>(mapped));
}

bool FreezeTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QAbstractItemView::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    int step = 0;
    if (key->key() == Qt::Key_Up)
        step = -1;
    else if (key->key() == Qt::Key_Down)
        step = 1;
    if (!step)
        return QAbstractItemView::eventFilter(watched, event);

    if ((leftFrozenView && watched == leftFrozenView)
        || (rightFrozenView && watched == rightFrozenView)) {
        auto *view = static_cast<QTableView *>(watched);
        QTableView *other = view == leftFrozenView ? rightFrozenView : leftFrozenView;
        if (!view->model())
            return true;
        const QModelIndex target = view->model()->index(view->currentIndex().row() + step, 0);
        if (!target.isValid())
            return true;
        view->setCurrentIndex(target);
        view->scrollTo(target, EnsureVisible);
        if (model()) {
            const QModelIndex own = model()->index(target.row(), target.column());
            setCurrentIndexSynced(own);
            setOverlayCurrent(other, own);
        }
        return true;
    }
    if (watched == this) {
        if (!model())
            return true;
        const QModelIndex target = model()->index(currentIndex().row() + step, 0);
        if (!target.isValid())
            return true;
        setCurrentIndexSynced(target);
        scrollTo(target, EnsureVisible);
        return true;
    }
    return QAbstractItemView::eventFilter(watched, event);
}

QModelIndex FreezeTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (leftFrozenView && cursorAction == MoveLeft && current.column() > 0) {
        const int threshold = leftFrozenView->columnWidth(0);
        const int left = visualRect(current).topLeft().x();
        if (left < threshold) {
            QScrollBar *bar = horizontalScrollBar();
            bar->setValue(bar->value() + left - threshold);
        }
    }
    return current;
}

void FreezeTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.column() >= 0)
        QTableView::scrollTo(index, hint);
}
