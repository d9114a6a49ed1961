#pragma once

#include "vxutils_global.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QVector>

#include <functional>

namespace Utils {

class TreeItem;
class TreeModel;

// Walks a tree: preVisit decides whether an item and its subtree are visited;
// postVisit is called for every item reached.
class VXUTILS_EXPORT TreeItemVisitor
{
public:
    TreeItemVisitor() = default;
    virtual ~TreeItemVisitor();

    virtual bool preVisit(TreeItem *item);
    virtual void visit(TreeItem *item);
    virtual void postVisit(TreeItem *item);

    int level() const { return m_level; }

private:
    friend class TreeItem;
    int m_level = 0;
};

// A node of a TreeModel's tree. An item owns its children and its display
// texts. A lazy item makes its children on first need through populate().
class VXUTILS_EXPORT TreeItem
{
public:
    TreeItem();
    explicit TreeItem(const QStringList &displayData,
                      int flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    virtual ~TreeItem();

    virtual TreeItem *parent() const { return m_parent; }
    virtual TreeItem *child(int pos) const;
    virtual bool isLazy() const;
    virtual int rowCount() const;
    virtual void populate();

    virtual QVariant data(int column, int role) const;
    virtual bool setData(int column, const QVariant &data, int role);
    virtual Qt::ItemFlags flags(int column) const;

    virtual bool hasChildren() const;
    virtual bool canFetchMore() const;
    virtual void fetchMore();

    void prependChild(TreeItem *item);
    void appendChild(TreeItem *item);
    void insertChild(int pos, TreeItem *item);
    void removeChildren();
    void sortChildren(const std::function<bool(const TreeItem *, const TreeItem *)> &lessThan);
    void update();
    void updateColumn(int column);
    void expand();
    TreeItem *firstChild() const;
    TreeItem *lastChild() const;
    int level() const;

    void setFlags(int flags);
    void setLazy(bool on);
    QVector<TreeItem *> children() const { return m_children; }
    QModelIndex index() const;

    TreeModel *model() const { return m_model; }
    void setModel(TreeModel *model);

    void walkTree(TreeItemVisitor *visitor);
    void walkTree(const std::function<void(TreeItem *)> &f);

private:
    TreeItem(const TreeItem &) = delete;
    TreeItem &operator=(const TreeItem &) = delete;

    void clear();
    void ensurePopulated() const;
    void propagateModel(TreeModel *m);

    TreeItem *m_parent = nullptr;
    TreeModel *m_model = nullptr;
    QVector<TreeItem *> m_children;
    QStringList *m_displayData = nullptr;
    bool m_lazy = false;
    mutable bool m_populated = false;
    Qt::ItemFlags m_flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

    friend class TreeModel;
};

// The items exactly `level` generations below an item, in depth-first order.
class VXUTILS_EXPORT UntypedTreeLevelItems
{
public:
    enum { MaxSearchDepth = 12 };

    class VXUTILS_EXPORT const_iterator
    {
    public:
        const_iterator(TreeItem *base, int level);

        TreeItem *operator*() const { return m_item[m_depth]; }
        const_iterator &operator++();
        bool operator==(const const_iterator &other) const;
        bool operator!=(const const_iterator &other) const { return !operator==(other); }

    private:
        void goDown();
        void goNext();
        void settle();

        int m_level;
        int m_depth;
        TreeItem *m_item[MaxSearchDepth];
        int m_pos[MaxSearchDepth];
        int m_size[MaxSearchDepth];
    };

    explicit UntypedTreeLevelItems(TreeItem *item, int level = 1);
    UntypedTreeLevelItems(const UntypedTreeLevelItems &other) = default;
    UntypedTreeLevelItems &operator=(const UntypedTreeLevelItems &other) = default;
    UntypedTreeLevelItems &operator=(UntypedTreeLevelItems &&other) = default;

    const_iterator begin() const;
    const_iterator end() const;

private:
    TreeItem *m_item;
    int m_level;
};

// Presents a tree of TreeItems to the item views. The root item is owned and
// never shown as a row; an index's internal pointer is its item.
class VXUTILS_EXPORT TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TreeModel(QObject *parent = nullptr);
    explicit TreeModel(TreeItem *root, QObject *parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &idx) const override;
    int rowCount(const QModelIndex &idx = QModelIndex()) const override;
    int columnCount(const QModelIndex &idx = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &idx = QModelIndex()) const override;
    QVariant data(const QModelIndex &idx, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &idx, const QVariant &data, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void fetchMore(const QModelIndex &idx) override;
    bool canFetchMore(const QModelIndex &idx) const override;
    Qt::ItemFlags flags(const QModelIndex &idx) const override;

    TreeItem *rootItem() const { return m_root; }
    void setRootItem(TreeItem *item);
    void setHeader(const QStringList &displayData);
    void setColumnCount(int columnCount);

    TreeItem *itemFromIndex(const QModelIndex &idx) const;
    QModelIndex indexFromItem(const TreeItem *item) const;

    void removeItem(TreeItem *item); // the caller owns the item afterwards
    void removeItems();

    UntypedTreeLevelItems untypedLevelItems(int level, TreeItem *item = nullptr) const;
    UntypedTreeLevelItems untypedLevelItems(TreeItem *item) const;

signals:
    void requestExpansion(QModelIndex);

private:
    friend class TreeItem;

    TreeItem *m_root;
    QStringList m_header;
    int m_columnCount = 1;
};

} // namespace Utils
