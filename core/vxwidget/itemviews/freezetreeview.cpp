#include "freezetreeview.h"

#include "vxheaderview.h"
#include "vxtreeview_p.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {
constexpr int LeftSide = 1;
constexpr int RightSide = 2;
}

FreezeTreeView::FreezeTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setAlternatingRowColors(true);
    connect(this, &QAbstractItemView::pressed, this, &FreezeTreeView::slotClicked);
    installEventFilter(this);
}

FreezeTreeView::~FreezeTreeView()
{
    delete leftFrozenView;
    delete rightFrozenView;
}

void FreezeTreeView::setViewPrivate(VxTreeViewPrivate *priv)
{
    viewPrivate = priv;
}

QTreeView *&FreezeTreeView::overlay(int side)
{
    return side == LeftSide ? leftFrozenView : rightFrozenView;
}

QTreeView *FreezeTreeView::frozenView(int side) const
{
    if (side == LeftSide)
        return leftFrozenView;
    if (side == RightSide)
        return rightFrozenView;
    return nullptr;
}

int FreezeTreeView::frozenCount(int side) const
{
    if (!viewPrivate)
        return 0;
    return qMax(0, viewPrivate->frozenColumns().value(side, 0));
}

void FreezeTreeView::setOverlayCurrent(QTreeView *view, const QModelIndex &index)
{
    if (!view || !view->model() || !index.isValid())
        return;
    const QModelIndex target = view->model()->index(index.row(), index.column(), index.parent());
    if (target.isValid())
        view->setCurrentIndex(target);
}

void FreezeTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    for (int side : {LeftSide, RightSide}) {
        QTreeView *view = frozenView(side);
        if (view && viewPrivate) {
            view->setModel(model);
            updateFrozenColumnShown(side);
        }
    }
}

void FreezeTreeView::setTreeHeader(QHeaderView *header)
{
    QTreeView::setHeader(header);
    connect(header, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth,
            Qt::UniqueConnection);
    updateFrozenColumnsShown();
}

void FreezeTreeView::setColumnHidden(int column, bool hide)
{
    QTreeView::setColumnHidden(column, hide);
    if (!viewPrivate)
        return;
    for (int side : {LeftSide, RightSide}) {
        if (frozenView(side))
            updateFrozenColumnShown(side);
    }
}

void FreezeTreeView::setCurrentIndexSynced(const QModelIndex &index)
{
    QTreeView::setCurrentIndex(index);
    setOverlayCurrent(leftFrozenView, index);
    setOverlayCurrent(rightFrozenView, index);
}

void FreezeTreeView::setHeaderMinimumHeight(int height)
{
    header()->setMinimumHeight(height);
    for (QTreeView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->header()->setMinimumHeight(height);
    }
}

void FreezeTreeView::updateFrozenColumnsShown()
{
    updateFrozenColumnShown(LeftSide);
    updateFrozenColumnShown(RightSide);
}

void FreezeTreeView::setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior)
{
    QTreeView::setSelectionBehavior(behavior);
    for (QTreeView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setSelectionBehavior(behavior);
    }
}

void FreezeTreeView::setSelectionMode(QAbstractItemView::SelectionMode mode)
{
    QTreeView::setSelectionMode(mode);
    for (QTreeView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setSelectionMode(mode);
    }
}

void FreezeTreeView::setVerticalScrollMode(QAbstractItemView::ScrollMode mode)
{
    QTreeView::setVerticalScrollMode(mode);
    for (QTreeView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setVerticalScrollMode(mode);
    }
}

void FreezeTreeView::setHorizontalScrollMode(QAbstractItemView::ScrollMode mode)
{
    QTreeView::setHorizontalScrollMode(mode);
    for (QTreeView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setHorizontalScrollMode(mode);
    }
}

void FreezeTreeView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    QTreeView::setItemDelegate(delegate);
    for (QTreeView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->setItemDelegate(delegate);
    }
}

void FreezeTreeView::initFrozenView(int side)
{
    if (side != LeftSide && side != RightSide)
        return;
    QTreeView *&slot = overlay(side);
    if (slot)
        return;

    auto *view = new QTreeView(parentWidget());
    view->setAlternatingRowColors(true);
    slot = view;

    connect(view->verticalScrollBar(), &QAbstractSlider::valueChanged,
            verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged,
            view->verticalScrollBar(), &QAbstractSlider::setValue);

    view->setFrameShape(QFrame::NoFrame);
    view->setModel(model());

    QHeaderView *mainHeader = header();
    if (auto *vxHeader = qobject_cast<VxHeaderView *>(mainHeader)) {
        auto *header = new VxHeaderView(vxHeader);
        if (side == RightSide)
            header->setSectionResizeMode(QHeaderView::Fixed);
        view->setHeader(header);
        header->setDefaultSectionSize(vxHeader->defaultSectionSize());
        if (viewPrivate)
            viewPrivate->applyHeadIndexOrder(header);
        connect(header, &QHeaderView::sortIndicatorChanged, mainHeader,
                &QHeaderView::sortIndicatorChanged);
        connect(header, &VxHeaderView::stateChanged, vxHeader, &VxHeaderView::stateChanged);
    }

    view->setItemDelegate(itemDelegate());
    view->setSortingEnabled(isSortingEnabled());
    updateFrozenColumnShown(side);

    if (QAbstractItemModel *m = model()) {
        for (int i = 0; i < m->columnCount(); ++i)
            view->setColumnWidth(i, columnWidth(i));
    }

    QHeaderView *header = view->header();
    connect(header, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth);
    connect(mainHeader, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth,
            Qt::UniqueConnection);
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &FreezeTreeView::slotSortIndicatorChanged);
    connect(mainHeader, &QHeaderView::sortIndicatorChanged, this,
            &FreezeTreeView::slotSortIndicatorChanged, Qt::UniqueConnection);
    connect(view, &QAbstractItemView::pressed, this, &FreezeTreeView::slotClicked);
    connect(view, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
    connect(view, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
    connect(view, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    connect(view, &QAbstractItemView::activated, this, &QAbstractItemView::activated);
    connect(view, &QAbstractItemView::entered, this, &QAbstractItemView::entered);
    connect(view, &QAbstractItemView::viewportEntered, this, &QAbstractItemView::viewportEntered);
    connect(view, &QAbstractItemView::iconSizeChanged, this, &QAbstractItemView::iconSizeChanged);
    connect(view, &QTreeView::expanded, this, &QTreeView::expand);
    connect(this, &QTreeView::expanded, view, &QTreeView::expand);
    connect(view, &QTreeView::collapsed, this, &QTreeView::collapse);
    connect(this, &QTreeView::collapsed, view, &QTreeView::collapse);
    if (QTreeView *other = frozenView(side == LeftSide ? RightSide : LeftSide)) {
        connect(view, &QTreeView::expanded, other, &QTreeView::expand);
        connect(other, &QTreeView::expanded, view, &QTreeView::expand);
        connect(view, &QTreeView::collapsed, other, &QTreeView::collapse);
        connect(other, &QTreeView::collapsed, view, &QTreeView::collapse);
    }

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

void FreezeTreeView::setFrozenColumns(int side, bool enable)
{
    if (side != LeftSide && side != RightSide)
        return;
    collapseAll();
    for (QTreeView *view : {leftFrozenView, rightFrozenView}) {
        if (view)
            view->collapseAll();
    }
    QTreeView *&slot = overlay(side);
    const int verticalPosition = verticalScrollBar()->value();
    if (slot) {
        slot->hide();
        slot->deleteLater();
        slot = nullptr;
    }
    if (!enable)
        return;

    initFrozenView(side);
    QTreeView *view = slot;
    view->installEventFilter(this);
    // The overlay lays itself out later; give its bar the view's range now so
    // that it starts at the view's position.
    view->verticalScrollBar()->setRange(verticalScrollBar()->minimum(),
                                        verticalScrollBar()->maximum());
    view->verticalScrollBar()->setValue(verticalScrollBar()->value());
    if (currentIndex().isValid())
        setOverlayCurrent(view, currentIndex());

    QHeaderView *mainHeader = header();
    QHeaderView *header = view->header();
    const int n = frozenCount(side);
    const int sections = mainHeader->count();
    disconnect(header, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth);
    const int first = side == LeftSide ? 0 : sections - n;
    const int last = side == LeftSide ? n - 1 : sections - 1;
    for (int logical = qMax(0, first); logical <= last && logical < sections; ++logical)
        header->resizeSection(logical, mainHeader->sectionSize(logical));
    connect(header, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth);
    updateFrozenGeometry(side);
    // Laying out the new overlay may clamp its bar for a moment, which the
    // bars pass on to each other; put the rows back where they were.
    view->verticalScrollBar()->setRange(verticalScrollBar()->minimum(),
                                        verticalScrollBar()->maximum());
    verticalScrollBar()->setValue(verticalPosition);
    view->verticalScrollBar()->setValue(verticalPosition);
}

void FreezeTreeView::updateFrozenColumnShown(int side)
{
    QTreeView *view = frozenView(side);
    if (!view || !viewPrivate || !view->model())
        return;
    const int columns = view->model()->columnCount();
    const int n = frozenCount(side);
    QHeaderView *header = view->header();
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

void FreezeTreeView::updateFrozenGeometry(int side)
{
    QTreeView *view = frozenView(side);
    if (!view || !viewPrivate)
        return;
    QHeaderView *mainHeader = header();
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

    QHeaderView *header = view->header();
    disconnect(header, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth);
    header->setFixedWidth(width);
    const int height = viewport()->height() + mainHeader->height();
    if (side == LeftSide) {
        view->setGeometry(frameWidth(), frameWidth(), width, height);
    } else {
        view->setGeometry(this->width() - width - frameWidth(), frameWidth(), width, height);
    }
    connect(header, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth);
}

void FreezeTreeView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    updateFrozenGeometry(LeftSide);
    updateFrozenGeometry(RightSide);
}

void FreezeTreeView::updateSectionWidth(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    QHeaderView *mainHeader = header();
    QObject *from = sender();
    if (from == mainHeader) {
        for (int side : {LeftSide, RightSide}) {
            QTreeView *view = frozenView(side);
            if (!view)
                continue;
            QHeaderView *header = view->header();
            disconnect(header, &QHeaderView::sectionResized, this,
                       &FreezeTreeView::updateSectionWidth);
            header->resizeSection(logicalIndex, newSize);
            connect(header, &QHeaderView::sectionResized, this,
                    &FreezeTreeView::updateSectionWidth);
            updateFrozenGeometry(side);
        }
        return;
    }
    const int visual = mainHeader->visualIndex(logicalIndex);
    const int columns = model() ? model()->columnCount() : 0;
    int side = 0;
    if (leftFrozenView && from == leftFrozenView->header()
        && visual < frozenCount(LeftSide))
        side = LeftSide;
    else if (rightFrozenView && from == rightFrozenView->header()
             && visual >= columns - frozenCount(RightSide))
        side = RightSide;
    if (!side)
        return;
    disconnect(mainHeader, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth);
    mainHeader->resizeSection(logicalIndex, newSize);
    connect(mainHeader, &QHeaderView::sectionResized, this, &FreezeTreeView::updateSectionWidth);
    updateFrozenGeometry(side);
}

void FreezeTreeView::updateSectionHeight(int logicalIndex, int oldSize, int newSize)
{
    // Tree rows have no per-row heights to follow.
    Q_UNUSED(logicalIndex)
    Q_UNUSED(oldSize)
    Q_UNUSED(newSize)
}

void FreezeTreeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    emit currentItemChanged(current, previous);
}

void FreezeTreeView::slotClicked(QModelIndex index)
{
    QObject *from = sender();
    if (from == this) {
        setOverlayCurrent(leftFrozenView, index);
        setOverlayCurrent(rightFrozenView, index);
        return;
    }
    QTreeView *other = nullptr;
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

void FreezeTreeView::slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    Q_UNUSED(logicalIndex)
    Q_UNUSED(order)
    QObject *from = sender();
    QHeaderView *mainHeader = header();
    QHeaderView *leftHeader = leftFrozenView ? leftFrozenView->header() : nullptr;
    QHeaderView *rightHeader = rightFrozenView ? rightFrozenView->header() : nullptr;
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

// The node an arrow key moves to, by model structure: Up goes to the previous
// sibling (or its last child, one level down) or else the parent; Down goes to
// the first child, else the next sibling, else the parent's next sibling.
static QModelIndex arrowTarget(const QModelIndex &current, int step)
{
    const QAbstractItemModel *m = current.model();
    if (!m)
        return {};
    const QModelIndex parent = current.parent();
    if (step < 0) {
        const QModelIndex previous = m->index(current.row() - 1, 0, parent);
        if (!previous.isValid())
            return parent.isValid() ? parent.sibling(parent.row(), 0) : QModelIndex();
        const int children = m->rowCount(previous);
        return children > 0 ? m->index(children - 1, 0, previous) : previous;
    }
    const QModelIndex first = m->index(0, 0, current.sibling(current.row(), 0));
    if (first.isValid())
        return first;
    const QModelIndex next = m->index(current.row() + 1, 0, parent);
    if (next.isValid())
        return next;
    if (parent.isValid())
        return m->index(parent.row() + 1, 0, parent.parent());
    return {};
}

bool FreezeTreeView::eventFilter(QObject *watched, QEvent *event)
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

    QTreeView *view = nullptr;
    if (leftFrozenView && watched == leftFrozenView)
        view = leftFrozenView;
    else if (rightFrozenView && watched == rightFrozenView)
        view = rightFrozenView;
    else if (watched == this)
        view = this;
    else
        return QAbstractItemView::eventFilter(watched, event);

    const QModelIndex target = arrowTarget(view->currentIndex(), step);
    if (!target.isValid() || !model())
        return true;
    if (view != this) {
        view->setCurrentIndex(target);
        view->scrollTo(target, EnsureVisible);
    }
    const QModelIndex own = model()->index(target.row(), target.column(), target.parent());
    setCurrentIndexSynced(own);
    if (view == this)
        scrollTo(own, EnsureVisible);
    return true;
}

QModelIndex FreezeTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTreeView::moveCursor(cursorAction, modifiers);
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

void FreezeTreeView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.column() >= 0)
        QTreeView::scrollTo(index, hint);
}
