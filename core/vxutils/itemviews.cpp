#include "itemviews.h"

namespace Utils {

template class View<QListView>;
template class View<QListWidget>;
template class View<QTreeView>;
template class View<QTreeWidget>;

ListView::ListView(QWidget *parent)
    : View<QListView>(parent)
{
}

ListWidget::ListWidget(QWidget *parent)
    : View<QListWidget>(parent)
{
}

TreeView::TreeView(QWidget *parent)
    : View<QTreeView>(parent)
{
}

TreeWidget::TreeWidget(QWidget *parent)
    : View<QTreeWidget>(parent)
{
}

} // namespace Utils
