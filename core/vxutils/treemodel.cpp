#include "treemodel.h"

#include "softassert.h"

#include <algorithm>

namespace Utils {

// ---------------------------------------------------------------------------
// TreeItemVisitor

TreeItemVisitor::~TreeItemVisitor() = default;

bool TreeItemVisitor::preVisit(TreeItem *)
{
    return true;
}

void TreeItemVisitor::visit(TreeItem *)
{
}

void TreeItemVisitor::postVisit(TreeItem *)
{
}

// ---------------------------------------------------------------------------
// TreeItem

TreeItem::TreeItem() = default;

TreeItem::TreeItem(const QStringList &displayData, int flags)
    : m_displayData(new QStringList(displayData))
    , m_flags(Qt::ItemFlags(flags))
{
}

// Deletes the subtree. The item is not taken out of its parent and the model
// is not told: an attached item is taken out with TreeModel::removeItem first.
TreeItem::~TreeItem()
{
    clear();
    delete m_displayData;
}

TreeItem *TreeItem::child(int pos) const
{
    ensurePopulated();
    VX_SOFT_ASSERT(pos >= 0, return nullptr);
    return pos < m_children.size() ? m_children.at(pos) : nullptr;
}

bool TreeItem::isLazy() const
{
    return m_lazy;
}

int TreeItem::rowCount() const
{
    ensurePopulated();
    return m_children.size();
}

void TreeItem::populate()
{
}

QVariant TreeItem::data(int column, int role) const
{
    if (role == Qt::DisplayRole && m_displayData && column >= 0
        && column < m_displayData->size())
        return m_displayData->at(column);
    return QVariant();
}

bool TreeItem::setData(int column, const QVariant &data, int role)
{
    Q_UNUSED(column)
    Q_UNUSED(data)
    Q_UNUSED(role)
    return false;
}

Qt::ItemFlags TreeItem::flags(int column) const
{
    Q_UNUSED(column)
    return m_flags;
}

bool TreeItem::hasChildren() const
{
    return canFetchMore() || rowCount() > 0;
}

bool TreeItem::canFetchMore() const
{
    return false;
}

void TreeItem::fetchMore()
{
}

void TreeItem::prependChild(TreeItem *item)
{
    insertChild(0, item);
}

void TreeItem::appendChild(TreeItem *item)
{
    insertChild(m_children.size(), item);
}

void TreeItem::insertChild(int pos, TreeItem *item)
{
    VX_SOFT_CHECK(!item->parent());
    VX_SOFT_ASSERT(0 <= pos && pos <= m_children.size(), return);

    if (m_model && !m_lazy) {
        const QModelIndex idx = index();
        m_model->beginInsertRows(idx, pos, pos);
        item->m_parent = this;
        item->propagateModel(m_model);
        m_children.insert(pos, item);
        m_model->endInsertRows();
    } else {
        item->m_parent = this;
        if (m_model)
            item->propagateModel(m_model);
        m_children.insert(pos, item);
    }
}

void TreeItem::removeChildren()
{
    const int count = rowCount();
    if (count == 0)
        return;
    if (m_model) {
        const QModelIndex idx = index();
        m_model->beginRemoveRows(idx, 0, count - 1);
        clear();
        m_model->endRemoveRows();
    } else {
        clear();
    }
}

// Unstable: equal children may change places. Persistent indexes are not
// remapped.
void TreeItem::sortChildren(const std::function<bool(const TreeItem *, const TreeItem *)> &lessThan)
{
    if (m_model) {
        emit m_model->layoutAboutToBeChanged();
        std::sort(m_children.begin(), m_children.end(), lessThan);
        emit m_model->layoutChanged();
    } else {
        std::sort(m_children.begin(), m_children.end(), lessThan);
    }
}

void TreeItem::update()
{
    if (!m_model)
        return;
    const int row = m_model->indexFromItem(this).row();
    emit m_model->dataChanged(m_model->createIndex(row, 0, this),
                              m_model->createIndex(row, m_model->m_columnCount - 1, this));
}

void TreeItem::updateColumn(int column)
{
    if (!m_model)
        return;
    const QModelIndex idx = m_model->createIndex(m_model->indexFromItem(this).row(), column, this);
    emit m_model->dataChanged(idx, idx);
}

void TreeItem::expand()
{
    VX_SOFT_ASSERT(m_model, return);
    emit m_model->requestExpansion(index());
}

TreeItem *TreeItem::firstChild() const
{
    return m_children.isEmpty() ? nullptr : m_children.first();
}

TreeItem *TreeItem::lastChild() const
{
    return m_children.isEmpty() ? nullptr : m_children.last();
}

int TreeItem::level() const
{
    int result = 0;
    for (TreeItem *item = parent(); item; item = item->parent())
        ++result;
    return result;
}

void TreeItem::setFlags(int flags)
{
    m_flags = Qt::ItemFlags(flags);
}

void TreeItem::setLazy(bool on)
{
    m_lazy = on;
}

QModelIndex TreeItem::index() const
{
    VX_SOFT_ASSERT(m_model, return QModelIndex());
    return m_model->indexFromItem(this);
}

// Sets the model on the whole subtree, whatever it held before.
void TreeItem::setModel(TreeModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    for (TreeItem *item : qAsConst(m_children))
        item->setModel(model);
}

void TreeItem::walkTree(TreeItemVisitor *visitor)
{
    if (visitor->preVisit(this)) {
        ++visitor->m_level;
        visitor->visit(this);
        const QVector<TreeItem *> children = m_children;
        for (TreeItem *item : children)
            item->walkTree(visitor);
        --visitor->m_level;
    }
    visitor->postVisit(this);
}

void TreeItem::walkTree(const std::function<void(TreeItem *)> &f)
{
    f(this);
    const QVector<TreeItem *> children = m_children;
    for (TreeItem *item : children)
        item->walkTree(f);
}

void TreeItem::clear()
{
    while (!m_children.isEmpty()) {
        TreeItem *item = m_children.takeLast();
        item->m_parent = nullptr;
        delete item;
    }
}

void TreeItem::ensurePopulated() const
{
    if (m_populated)
        return;
    // Marked first, so a populate() that asks for rows does not run again.
    m_populated = true;
    if (isLazy())
        const_cast<TreeItem *>(this)->populate();
}

// Attaches an item without a model, and its subtree, to a model.
void TreeItem::propagateModel(TreeModel *m)
{
    VX_SOFT_ASSERT(m, return);
    VX_SOFT_ASSERT(m_model == 0 || m_model == m, return);
    if (m_model)
        return;
    m_model = m;
    for (TreeItem *item : qAsConst(m_children))
        item->propagateModel(m);
}

// ---------------------------------------------------------------------------
// UntypedTreeLevelItems

UntypedTreeLevelItems::UntypedTreeLevelItems(TreeItem *item, int level)
    : m_item(item)
    , m_level(level)
{
}

UntypedTreeLevelItems::const_iterator UntypedTreeLevelItems::begin() const
{
    return const_iterator(m_item, m_level);
}

UntypedTreeLevelItems::const_iterator UntypedTreeLevelItems::end() const
{
    return const_iterator(nullptr, m_level);
}

UntypedTreeLevelItems::const_iterator::const_iterator(TreeItem *base, int level)
    : m_level(level)
    , m_depth(-1)
{
    VX_SOFT_ASSERT(level > 0, return);
    // The position arrays hold depths 0 to MaxSearchDepth - 1.
    VX_SOFT_ASSERT(level < MaxSearchDepth, return);
    if (!base)
        return;
    m_depth = 0;
    m_item[0] = base;
    m_pos[0] = 0;
    m_size[0] = 1;
    settle();
}

UntypedTreeLevelItems::const_iterator &UntypedTreeLevelItems::const_iterator::operator++()
{
    if (m_depth == -1)
        return *this;
    goNext();
    settle();
    return *this;
}

bool UntypedTreeLevelItems::const_iterator::operator==(const const_iterator &other) const
{
    if (m_depth != other.m_depth)
        return false;
    return m_depth == -1 || m_item[m_depth] == other.m_item[m_depth];
}

// One generation down, to the current item's first child; a childless item
// is a dead end and moves on to the next item.
void UntypedTreeLevelItems::const_iterator::goDown()
{
    VX_SOFT_ASSERT(m_depth != -1, return);
    VX_SOFT_ASSERT(m_depth < m_level, return);
    TreeItem *current = m_item[m_depth];
    const int size = current->rowCount();
    if (size == 0) {
        goNext();
        return;
    }
    ++m_depth;
    m_size[m_depth] = size;
    m_pos[m_depth] = 0;
    m_item[m_depth] = current->child(0);
}

// To the next sibling at the deepest depth that still has one; above the
// start item is the end.
void UntypedTreeLevelItems::const_iterator::goNext()
{
    while (m_depth > 0) {
        if (m_pos[m_depth] + 1 < m_size[m_depth]) {
            ++m_pos[m_depth];
            m_item[m_depth] = m_item[m_depth - 1]->child(m_pos[m_depth]);
            return;
        }
        --m_depth;
    }
    m_depth = -1;
}

void UntypedTreeLevelItems::const_iterator::settle()
{
    while (m_depth != -1 && m_depth < m_level)
        goDown();
}

// ---------------------------------------------------------------------------
// TreeModel

TreeModel::TreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(new TreeItem)
{
    m_root->m_model = this;
}

TreeModel::TreeModel(TreeItem *root, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(root)
{
    m_root->propagateModel(this);
}

TreeModel::~TreeModel()
{
    delete m_root;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem *item = itemFromIndex(parent);
    VX_SOFT_ASSERT(item, return QModelIndex());
    if (row >= item->rowCount())
        return QModelIndex();
    return createIndex(row, column, item->child(row));
}

QModelIndex TreeModel::parent(const QModelIndex &idx) const
{
    if (!idx.isValid())
        return QModelIndex();
    const TreeItem *item = itemFromIndex(idx);
    VX_SOFT_ASSERT(item, return QModelIndex());
    TreeItem *parent = item->parent();
    if (!parent || parent == m_root)
        return QModelIndex();
    const TreeItem *grandparent = parent->parent();
    if (!grandparent)
        return QModelIndex();
    for (int i = 0, n = grandparent->rowCount(); i < n; ++i) {
        if (grandparent->child(i) == parent)
            return createIndex(i, 0, parent);
    }
    return QModelIndex();
}

int TreeModel::rowCount(const QModelIndex &idx) const
{
    if (idx.column() > 0)
        return 0;
    const TreeItem *item = itemFromIndex(idx);
    VX_SOFT_ASSERT(item, return 0);
    return item->rowCount();
}

int TreeModel::columnCount(const QModelIndex &idx) const
{
    if (idx.column() > 0)
        return 0;
    return m_columnCount;
}

bool TreeModel::hasChildren(const QModelIndex &idx) const
{
    const TreeItem *item = itemFromIndex(idx);
    return !item || item->hasChildren();
}

QVariant TreeModel::data(const QModelIndex &idx, int role) const
{
    const TreeItem *item = itemFromIndex(idx);
    return item ? item->data(idx.column(), role) : QVariant();
}

bool TreeModel::setData(const QModelIndex &idx, const QVariant &data, int role)
{
    TreeItem *item = itemFromIndex(idx);
    if (!item || !item->setData(idx.column(), data, role))
        return false;
    emit dataChanged(idx, idx);
    return true;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_header.size())
        return m_header.at(section);
    return QVariant();
}

void TreeModel::fetchMore(const QModelIndex &idx)
{
    if (!idx.isValid())
        return;
    if (TreeItem *item = itemFromIndex(idx))
        item->fetchMore();
}

bool TreeModel::canFetchMore(const QModelIndex &idx) const
{
    if (!idx.isValid())
        return false;
    const TreeItem *item = itemFromIndex(idx);
    return item && item->canFetchMore();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &idx) const
{
    if (!idx.isValid())
        return Qt::ItemFlags();
    const TreeItem *item = itemFromIndex(idx);
    return item ? item->flags(idx.column()) : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

// Replaces the root and deletes the old tree. Attached views are not reset.
void TreeModel::setRootItem(TreeItem *item)
{
    VX_SOFT_ASSERT(item, return);
    if (item == m_root)
        return;
    delete m_root;
    m_root = item;
    item->setModel(this);
}

void TreeModel::setHeader(const QStringList &displayData)
{
    m_header = displayData;
    m_columnCount = displayData.size();
}

void TreeModel::setColumnCount(int columnCount)
{
    m_columnCount = columnCount;
}

TreeItem *TreeModel::itemFromIndex(const QModelIndex &idx) const
{
    TreeItem *item = idx.isValid() ? static_cast<TreeItem *>(idx.internalPointer()) : m_root;
    VX_SOFT_ASSERT(item, return nullptr);
    VX_SOFT_ASSERT(item->m_model == this, return nullptr);
    return item;
}

QModelIndex TreeModel::indexFromItem(const TreeItem *item) const
{
    VX_SOFT_ASSERT(item, return QModelIndex());
    if (item == m_root)
        return QModelIndex();
    const TreeItem *parent = item->parent();
    const int row = parent ? parent->m_children.indexOf(const_cast<TreeItem *>(item)) : -1;
    return createIndex(row, 0, const_cast<TreeItem *>(item));
}

void TreeModel::removeItem(TreeItem *item)
{
    VX_SOFT_ASSERT(item, return);
    TreeItem *parent = item->parent();
    VX_SOFT_ASSERT(parent, return);
    const int pos = parent->m_children.indexOf(item);
    VX_SOFT_ASSERT(pos != -1, return);

    beginRemoveRows(indexFromItem(parent), pos, pos);
    item->m_parent = nullptr;
    parent->m_children.removeAt(pos);
    endRemoveRows();
}

void TreeModel::removeItems()
{
    if (m_root)
        m_root->removeChildren();
}

UntypedTreeLevelItems TreeModel::untypedLevelItems(int level, TreeItem *item) const
{
    return UntypedTreeLevelItems(item ? item : m_root, level);
}

UntypedTreeLevelItems TreeModel::untypedLevelItems(TreeItem *item) const
{
    return untypedLevelItems(1, item);
}

} // namespace Utils
