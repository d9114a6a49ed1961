#include "freezetableview.h"

#include <QHeaderView>
#include <QScrollBar>

FreezeTableView::FreezeTableView(QWidget *parent)
    : QTableView(parent)
{
    setAlternatingRowColors(true);
}

FreezeTableView::~FreezeTableView() = default;

void FreezeTableView::setTableViewPrivate(VxTableViewPrivate *viewPrivate)
{
    m_viewPrivate = viewPrivate;
}

void FreezeTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    refreshFrozenOverlays();
}

void FreezeTableView::setHorizontalHeader(QHeaderView *header)
{
    QTableView::setHorizontalHeader(header);
    refreshFrozenOverlays();
}

void FreezeTableView::setColumnHidden(int column, bool hidden)
{
    QTableView::setColumnHidden(column, hidden);
    refreshFrozenOverlays();
}

void FreezeTableView::setCurrentIndex(const QModelIndex &index)
{
    QTableView::setCurrentIndex(index);
}

void FreezeTableView::setDefaultSectionSize(int size)
{
    horizontalHeader()->setDefaultSectionSize(size);
}

void FreezeTableView::setFrozenColumns(int type, bool frozen)
{
    Q_UNUSED(frozen)
    if (type != 1 && type != 2)
        return;
    refreshFrozenOverlays();
}

void FreezeTableView::setHeaderMinimumHeight(int height)
{
    horizontalHeader()->setMinimumHeight(height);
}

void FreezeTableView::refreshFrozenOverlays()
{
}

void FreezeTableView::syncHorizontalScrollValue(int value)
{
    auto *bar = qobject_cast<QScrollBar *>(sender());
    QScrollBar *own = horizontalScrollBar();
    if (!bar || !own)
        return;
    const int range = bar->maximum() - bar->minimum();
    if (range <= 0)
        return;
    const long long mapped = static_cast<long long>(value - bar->minimum())
            * (own->maximum() - own->minimum()) / range + own->minimum();
    own->setValue(static_cast<int>(mapped));
}

void FreezeTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit currentIndexChanged(current);
}
