#pragma once

#include "vxtabledefine.h"
#include "vxtablemodel.h"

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

#include <functional>

class QTableView;
class VxHeaderView;
class VxItemModelDeletage;
class VxTableViewPrivate;

// The table widget of the trading pages: an inner view with the framework
// model, header and cell delegate, an optional summary line and a caption
// that keys the column layout saved for it in its page. Callers work through
// the view's operations, which keep the parts in step.
class VXWIDGET_EXPORT VxTableView : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_PROPERTY(QUrl checkPath READ checkPath WRITE setcheckPath)
    Q_PROPERTY(QUrl uncheckPath READ uncheckPath WRITE setUncheckPath)
    Q_PROPERTY(QUrl tristatePath READ tristatePath WRITE setTristatePath)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(QColor headlinecolor READ headLineColor WRITE setHeadLineColor)
    Q_PROPERTY(QColor gridlinecolor READ gridLineColor WRITE setGridLineColor)
    Q_PROPERTY(QColor upColor READ upColor WRITE setUpColor)
    Q_PROPERTY(QColor downColor READ downColor WRITE setDownColor)
    Q_PROPERTY(QUrl filterPath READ filterPath WRITE setFilterPath)
    Q_PROPERTY(QUrl filteredPath READ filteredPath WRITE setFilteredPath)
    Q_PROPERTY(QUrl filterHoverPath READ filterHoverPath WRITE setFilterHoverPath)

public:
    using Record = QMap<int, QVariantMap>;
    using RecordList = QList<QMap<int, QVariantMap>>;
    using FilterList = QMap<int, QList<QList<QVariantMap>>>;
    using SumGenerateFunction = std::function<QVariantMap(const int &, const RecordList &)>;

    explicit VxTableView(QWidget *parent = nullptr);
    ~VxTableView() override;

    QTableView *getTableView() const;
    VxTableModel *getVxTableModel() const;
    VxHeaderView *getVxTableHorizontalHeader() const;
    VxItemModelDeletage *getVxTableItemDelegate() const;
    VxHeaderView *getSummaryHeadView() const;
    VxTableViewPrivate *getPrivate() const;
    void setVxTableModel(VxTableModel *model);
    void setVxTableHorizontalHeader(VxHeaderView *header);
    void setVxTableItemDelegate(VxItemModelDeletage *delegate);
    void setTableViewCaption(const QString &caption);
    QString getTableViewCaption() const;

    // Head list and columns.
    void setHeadList(QList<QVariantMap> &heads);
    QList<QVariantMap> getHeadList() const;
    void setColumnShow(int column, bool shown);
    void setCheckBoxShow(bool show);
    void setSerialNumberColumnPropety(VxViewModel::SerialNumColumnOrder order);
    void setColumnDefaultWidth(int width);
    void setColumnMinimumWidth(int width);
    void setRowDefaultHeight(int height);
    void setColumnWidth(int column, int width);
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
    void setVxTableHorizontalHeaderVisiable(bool visible);
    void setStretchLastSection(bool stretch);

    // Records.
    void addRecordData(const Record &record);
    void addRecordDataList(const RecordList &records);
    int insertRecordData(int row, const Record &record);
    int insertRecordDataList(int row, const RecordList &records);
    void updataRecordData(const Record &record);
    void updataRecordDatas(const RecordList &records);
    void updateRecordDataList(const RecordList &records);
    int deleteRecordData(const Record &record);
    int deleteRecordDataList(const RecordList &records);
    void deleteRow(int row);
    void clear();
    Record getRowData(const int &row) const;
    Record getRowDataByKey(QString key) const;
    int getRowByKey(QString key) const;
    RecordList getViewData() const;
    RecordList getViewCurrentDisplayData() const;
    int getRowCount() const;
    QList<int> getRowsByCheckStatus(bool checked) const;
    void setCheckStatusByRow(int row, bool checked);
    void setCheckStatusByKey(QString key, bool checked);
    bool setCheckBoxEnabledByRow(int row, bool enabled);
    bool setCheckBoxEnabledByKey(const QString &key, bool enabled);
    void setAllCheckBoxChecked(bool checked);

    void setKeyColumn(const QList<int> &fields);
    QList<int> getKeyColumn() const;
    void setMaxRowCount(int count);
    void setBeginSerialNumber(int number);
    void setViewDelayDisplayTime(ushort ms);
    void setItemSelectable(bool selectable);

    // Inner view.
    void setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior);
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    void setRowHeight(int row, int height);
    void openPersistentEditor(const QModelIndex &index);
    void closePersistentEditor(const QModelIndex &index);
    QModelIndex currentIndex() const;
    void clearSpans();
    void setSpan(int row, int column, int rowSpan, int columnSpan);
    int rowSpan(int row, int column) const;
    int columnSpan(int row, int column) const;
    void setCurrentIndex(const QModelIndex &index, bool scroll = false);
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const;
    QWidget *indexWidget(int row, int column) const;
    void setItemWidget(int row, int column, QWidget *widget, bool fitHeight = false);
    void setAlwaysDisplayLatest(bool on);

    // Sorting and moving.
    void setSortIndicator(int column, Qt::SortOrder order);
    int sortIndicatorSection() const;
    Qt::SortOrder sortIndicatorOrder() const;
    void setViewSortable(bool on);
    void setHeadSectionMovable(bool movable);
    bool headSectionMovable() const;

    // Frozen columns: type 1 left, 2 right.
    void setFrozenColumns(int type, bool frozen, int count);
    int getFrozenColumns(int type) const;

    // Summary line.
    void setSummaryLineEnable(bool on);
    void setSumGenerateFunction(const int &fieldId, SumGenerateFunction function);
    void removeSumGenerateFunction(const int &fieldId);
    void updateSumRecordData(const Record &record);

    // Filters; columns are named by field id.
    void setViewFilterable(bool on);
    void setViewFilterbuttonAlwayVisiable(bool visible);
    void setColumnFilterable(const int &fieldId, bool on);
    void setColumnFilterDataList(const int &fieldId, const QList<QVariantMap> &values);
    void setColumnMatchFilterFunction(const int &fieldId, VxTableModel::MatchFilterFunction function);
    void removeColumnMatchFilterFunction(const int &fieldId);
    FilterList getViewCurrentFilterList() const;
    void resetViewCurrentFilterList(const FilterList &filters);

    // Properties.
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
    void setUpColor(QColor color);
    QColor downColor() const;
    void setDownColor(QColor color);
    QUrl filterPath() const;
    void setFilterPath(const QUrl &path);
    QUrl filteredPath() const;
    void setFilteredPath(const QUrl &path);
    QUrl filterHoverPath() const;
    void setFilterHoverPath(const QUrl &path);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void loadSkin(const QVariant &style) override;

signals:
    void pressed(const QModelIndex &index);
    void clicked(const QModelIndex &index);
    void doubleClicked(const QModelIndex &index);
    void activated(const QModelIndex &index);
    void entered(const QModelIndex &index);
    void viewportEntered();
    void iconSizeChanged(const QSize &size);
    void currentIndexChanged(const QModelIndex &index);
    void signalHeadCheckStateChanged(int state);
    void signalRowCheckStateChanged(int iRow, int state);
    void signalSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void signalFilterListChanged(const QMap<int, QList<QList<QVariantMap>>> &filterList);

protected:
    // Called after inner-view column `column` was shown or hidden.
    virtual void columnShown(int column, bool shown);

private:
    void connectHeader();
    void connectModel();
    void rowsChanged();
    int leadingColumns() const;
    int columnPositionOf(int fieldId) const;
    bool filterPreconditions(int fieldId) const;

    VxTableViewPrivate *d;
    friend class VxTableViewPrivate;
};
