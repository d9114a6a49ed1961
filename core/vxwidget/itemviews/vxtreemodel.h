#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QVariant>

class VxTreeItem;
class VxTreeModelPrivate;

// The item model behind the tree view. Flat record lists become two levels:
// a record whose link column names the row key of a top-level row hangs under
// it as a sub-row; any other record is a top-level row. Records with a known
// row key are merged into their row. The model keeps the check states of rows,
// parents and the header in step and sorts by a header section.
//
// The model expects the tree view's inner QTreeView as its Qt parent: resets
// restore the rows that view shows expanded, and column widths go to its
// header.
class VXWIDGET_EXPORT VxTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit VxTreeModel(QObject *parent = nullptr);
    ~VxTreeModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value,
                 int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Sorting is done by slotSortIndicatorChanged; this hook does nothing.
    virtual void SortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

    // Configuration
    using QAbstractItemModel::setHeaderData;
    // Column number (0, 1, ... in display order) to column map. Discards all
    // rows.
    void setHeaderData(const QMap<int, QVariantMap> &header);
    void setKeyColumn(const QList<int> &fields);
    void setParentAndSubRowLinkColumnIndex(int field);
    void setCheckBoxShow(bool show);
    bool isCheckBoxShow() const;
    void setItemSelectable(bool selectable);
    void setColumnTextAlignment(int column, int alignment);
    void setColumnDefaultTextAlignment(int alignment);
    void setHeadTextAlignment(int column, int alignment);
    void setHeadDefaultTextAlignment(int alignment);
    void setColumnSections(int column, int width);
    void resetColumnSections();
    void setBeginSerialNum(const int &num);

    // Records
    void addRecordData(const QMap<int, QVariantMap> &record);
    void addRecordDataList(const QList<QMap<int, QVariantMap>> &records);
    void insertRecordData(const int &row, const QMap<int, QVariantMap> &record);
    void insertRecordDataList(const int &row, const QList<QMap<int, QVariantMap>> &records);
    void updataRecordData(const QMap<int, QVariantMap> &record);
    void updataRecordDatas(const QList<QMap<int, QVariantMap>> &records);
    void updateRecordDataList(const QList<QMap<int, QVariantMap>> &records);
    void removeRecordData(const QMap<int, QVariantMap> &record);
    void deleteRecordDataList(const QList<QMap<int, QVariantMap>> &records);

    // Lookups
    QString getKey(const QMap<int, QVariantMap> &record) const;
    QModelIndex getModelIndexByKey(QString key, int column);
    QMap<int, QVariantMap> getRowData(const QModelIndex &index);
    QMap<int, QVariantMap> getRowDataByKey(QString key);
    QList<QMap<int, QVariantMap>> getSubRowData(const QModelIndex &index);
    QList<QMap<int, QVariantMap>> getViewData();
    QList<QMap<int, QVariantMap>> getViewCurrentDisplayData();
    QVariant getIndexData(const QModelIndex &index, int field, int role) const;

    // Check states: checks or unchecks one row, its sub-rows and, for a
    // sub-row, the summary state of its parent; then the header state.
    void updateCheckBoxData(const QModelIndex &index, bool checked);

signals:
    void signalTotalCheckStateChanged(int state);
    void signalRowCheckStatusChanged(const QModelIndex &index, bool ischecked);

public slots:
    void slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void slotTotalCheckStateChanged(int state);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    friend class VxTreeModelPrivate;
    void onTotalCheckStateChanged();

    VxTreeModelPrivate *d;
};
