#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class VxTreeModel;

// One node of the tree model. A row node holds one record (field id to cell
// map, the cell keyed by the decimal text of item-data roles); the root node
// holds the header map (column number to column map) and answers header
// roles. A node owns its children in display order and files each under the
// row key of the record it was created from. Nodes never notify views: the
// model does.
class VXWIDGET_EXPORT VxTreeItem
{
public:
    VxTreeItem(const QMap<int, QVariantMap> &data, VxTreeModel *model, int level,
               VxTreeItem *parent);
    // Deletes the whole subtree. The caller unlinks the node from its parent
    // first.
    virtual ~VxTreeItem();

    // A node owns its children, so a copy would either delete them twice or
    // duplicate a subtree nobody asked for; nodes are not copied.
    VxTreeItem(const VxTreeItem &) = delete;
    VxTreeItem &operator=(const VxTreeItem &) = delete;

    // Adds a child for the record, or merges the record into the child
    // already filed under its key; returns that child.
    VxTreeItem *appendChild(const QMap<int, QVariantMap> &record);
    VxTreeItem *insertChild(const int &row, const QMap<int, QVariantMap> &record);

    VxTreeItem *child(int row);
    VxTreeItem *child(QString key);
    int childCount() const;
    int childRow(const QMap<int, QVariantMap> &record);
    int childRow(VxTreeItem *item);
    int childRow(QString key);
    int row() const;
    VxTreeItem *parentItem();
    int itemLayer();

    int columnCount() const;
    QVariant data(int field, int role) const;
    bool setData(int field, QVariant value, int role);

    QMap<int, QVariantMap> &getItemData();
    // This node's row data followed by its subtree in display order.
    QList<QMap<int, QVariantMap>> getAllItemData() const;
    QMap<int, QVariantMap> getRowDataByKey(QString key) const;

    // Merges role by role; nothing is ever removed by a merge.
    void updateItemData(const QMap<int, QVariantMap> &record);
    void updateChild(const QMap<int, QVariantMap> &record);
    void removeChild(const QMap<int, QVariantMap> &record);

    // Stable sort of the children by one field, then of each subtree.
    void sortItemByOrder(int field, Qt::SortOrder order);

    // Check states live under "256" of the check-box cell (field -1).
    void updateCheckBoxData(int row, int state);
    void onTotalCheckStateChanged(int state);

private:
    bool isHeader() const { return m_parentItem == nullptr; }
    QString keyOf(const QMap<int, QVariantMap> &record) const;
    VxTreeItem *placeChild(int row, bool append, const QMap<int, QVariantMap> &record);

    QList<VxTreeItem *> m_childItems;
    QMap<QString, VxTreeItem *> m_childIndex;
    QMap<int, QVariantMap> m_itemData;
    VxTreeItem *m_parentItem;
    VxTreeModel *m_model;
    int m_level;
};
