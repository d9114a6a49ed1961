#pragma once

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <limits>

class QTreeView;
class VxTreeItem;
class VxTreeModel;

// State of VxTreeModel. Sub-rows are filed only in their parent's own child
// index; the top-level key index holds the top-level rows.
class VxTreeModelPrivate : public QObject
{
public:
    static constexpr int NoLinkColumn = std::numeric_limits<int>::min();

    explicit VxTreeModelPrivate(VxTreeModel *model);
    ~VxTreeModelPrivate() override;

    using Record = QMap<int, QVariantMap>;

    int leadingColumns() const { return checkBoxShow ? 1 : 0; }
    QString linkText(const Record &record) const;
    static int checkState(const VxTreeItem *item);
    static int recordCheckState(const Record &record);

    VxTreeItem *itemOf(const QModelIndex &index) const;
    QModelIndex indexOf(VxTreeItem *item, int column = 0) const;
    QTreeView *treeView() const;

    // Replaces the header and discards every row, without notices.
    void replaceHeader(const QMap<int, QVariantMap> &header);

    // Places records as new rows or merges them into their rows, with one
    // insertion notice per parent for the new rows. With `append` false each
    // record goes to `row` among its siblings. Returns for each record the
    // node it reached (a new row or a merged sub-row), or null.
    QList<VxTreeItem *> place(const QList<Record> &records, bool append, int row,
                              int *placed);

    QStringList expandedKeys() const;
    void expandKeys(const QStringList &keys);

    VxTreeItem *rootItem = nullptr;
    QMap<QString, VxTreeItem *> keyIndex;
    int beginSerialNum = 0;
    QList<int> keyColumns;
    QMap<int, int> columnAlignments;
    int defaultColumnAlignment = int(Qt::AlignRight | Qt::AlignVCenter);
    QMap<int, int> headAlignments;
    int defaultHeadAlignment = int(Qt::AlignHCenter | Qt::AlignVCenter);
    int linkColumn = NoLinkColumn;
    bool checkBoxShow = false;
    bool selectable = false;
    bool sectionsApplied = false;
    QMap<int, int> sectionWidths;
    VxTreeModel *model;
};
