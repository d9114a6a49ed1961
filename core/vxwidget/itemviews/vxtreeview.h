#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QAbstractItemView>
#include <QColor>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

class QTreeView;
class VxHeaderView;
class VxItemModelDeletage;
class VxTreeModel;
class VxTreeViewPrivate;

// Record list whose rows form parents and sub-rows (a sub-row hangs under the
// row named by its link column). Head-list columns are addressed without the
// leading check-box column; the view adds it before it reaches the inner view.
class VXWIDGET_EXPORT VxTreeView : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(QUrl checkPath READ checkPath WRITE setcheckPath)
    Q_PROPERTY(QUrl uncheckPath READ uncheckPath WRITE setUncheckPath)
    Q_PROPERTY(QUrl tristatePath READ tristatePath WRITE setTristatePath)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(QColor headlinecolor READ headLineColor WRITE setHeadLineColor)
    Q_PROPERTY(QColor gridlinecolor READ gridLineColor WRITE setGridLineColor)
    Q_PROPERTY(QColor upColor READ upColor WRITE setUpColor)
    Q_PROPERTY(QColor downColor READ downColor WRITE setDownColor)

public:
    explicit VxTreeView(QWidget *parent = nullptr);
    ~VxTreeView() override;

    void loadSkin(const QVariant &style) override;

    // Parts
    QTreeView *getTreeView() const;
    VxTreeModel *getVxTreeModel() const;
    VxHeaderView *getVxTreeHorizontalHeader() const;
    VxItemModelDeletage *getVxTreeItemDelegate() const;
    VxTreeViewPrivate *getPrivate() const;
    void setVxTreeModel(VxTreeModel *model);
    void setVxTableHorizontalHeader(VxHeaderView *header);
    void setVxTableItemDelegate(VxItemModelDeletage *delegate);
    void setTreeViewCaption(const QString &caption);
    QString getTreeViewCaption() const;

    // Columns
    void setHeadList(QList<QVariantMap> &heads);
    QList<QVariantMap> getHeadList() const;
    void setColumnShow(int column, bool shown);
    void setCheckBoxShow(bool show);
    void setColumnDefaultWidth(int width);
    void setColumnWidth(int column, int width);
    void setKeyColumn(const QList<int> &fields);
    void setParentAndSubRowLinkColumnIndex(int column);
    void setItemSelectable(bool selectable);
    void setColumnTextAlignment(int column, int alignment);
    void setColumnDefaultTextAlignment(int alignment);
    void setHeadTextAlignment(int column, int alignment);
    void setHeadDefaultTextAlignment(int alignment);
    void setHeadDefaultXMargin(int margin);
    void setColumnDefaultXMargin(int margin);
    void setGridLineStyle(int style);
    int gridLineStyle() const;
    void setItemGridColor(const QColor &color);
    void setItemGridShow(bool show);
    void setHorizontalHeaderHide(bool hide);
    void setHeadSectionMovable(bool movable);
    bool headSectionMovable() const;
    void setFrozenColumns(int type, bool frozen, int count);

    // Records
    void addRecordData(const QMap<int, QVariantMap> &record);
    void addRecordDataList(const QList<QMap<int, QVariantMap>> &records);
    void insertRecordData(int row, const QMap<int, QVariantMap> &record);
    void insertRecordDataList(int row, const QList<QMap<int, QVariantMap>> &records);
    void updataRecordData(const QMap<int, QVariantMap> &record);
    void updataRecordDatas(const QList<QMap<int, QVariantMap>> &records);
    void updateRecordDataList(const QList<QMap<int, QVariantMap>> &records);
    void deleteRecordData(const QMap<int, QVariantMap> &record);
    void deleteRecordDataList(const QList<QMap<int, QVariantMap>> &records);
    void clear();
    // The tree has no row numbers, delayed display or expansion by record:
    // these three do nothing.
    void deleteRow(int row);
    void setIndexExpandByRowData(const QMap<int, QVariantMap> &record, bool expand);
    void setViewDelayDisplayTime(ushort milliseconds);

    QMap<int, QVariantMap> getRowData(const QModelIndex &index) const;
    QMap<int, QVariantMap> getRowDataByKey(QString key) const;
    QList<QMap<int, QVariantMap>> getSubRowData(const QModelIndex &index) const;
    QModelIndex getModelIndexByKey(QString key, int column) const;
    QList<QMap<int, QVariantMap>> getViewData() const;
    QList<QMap<int, QVariantMap>> getViewCurrentDisplayData() const;
    int getRowCount() const;
    void setAllCheckBoxChecked(bool checked);

    // Expansion
    void expandAll(bool expand, const QModelIndex &parent = QModelIndex());
    void setIndexExpand(const QModelIndex &index, bool expand);
    bool isIndexExpand(const QModelIndex &index) const;

    // Cells and selection
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const;
    QWidget *indexWidget(int row, int column, const QModelIndex &parent = QModelIndex()) const;
    // Takes the widget over; a widget for a cell that does not exist is deleted.
    void setItemWidget(int row, int column, QWidget *widget, bool fitHeight = false,
                       const QModelIndex &parent = QModelIndex());
    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index, bool scroll = false);
    void openPersistentEditor(const QModelIndex &index);
    void closePersistentEditor(const QModelIndex &index);
    void setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior);
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    void setAlwaysDisplayLatest(bool on);

    // Sorting
    void setViewSortable(bool sortable);
    bool isViewSortable() const;
    void setSortIndicator(int column, Qt::SortOrder order);
    int sortIndicatorSection() const;
    Qt::SortOrder sortIndicatorOrder() const;

    // Properties
    QUrl checkPath() const;
    void setcheckPath(const QUrl &path);
    QUrl uncheckPath() const;
    void setUncheckPath(const QUrl &path);
    QUrl tristatePath() const;
    void setTristatePath(const QUrl &path);
    int itemHeight() const;
    void setItemHeight(const int &height);
    QColor headLineColor() const;
    void setHeadLineColor(const QColor &color);
    QColor gridLineColor() const;
    void setGridLineColor(const QColor &color);
    QColor upColor() const;
    void setUpColor(const QColor &color);
    QColor downColor() const;
    void setDownColor(const QColor &color);

signals:
    void pressed(const QModelIndex &index);
    void clicked(const QModelIndex &index);
    void doubleClicked(const QModelIndex &index);
    void activated(const QModelIndex &index);
    void entered(const QModelIndex &index);
    void viewportEntered();
    void iconSizeChanged(const QSize &size);
    void currentItemChanged(const QModelIndex &current, const QModelIndex &previous);
    void signalHeadCheckStateChanged(int state);
    void signalRowCheckStatusChanged(const QModelIndex &index, bool ischecked);
    void signalSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

private:
    void connectModelAndHeader();
    void updateSortConnections();
    QModelIndex rowNode(const QModelIndex &index) const;

    VxTreeViewPrivate *d;
};
