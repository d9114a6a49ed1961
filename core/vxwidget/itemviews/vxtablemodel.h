#pragma once

#include "vxtabledefine.h"

#include <vxwidget/vxwidget_global.h>

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <functional>

class VxTableModelPrivate;

// Groups the digits before the decimal point of a number text from the right
// in groups of `groupSize`, joined by `separator`; decimals follow as ". "
// and their digits. "-1234567" with 4 and two blanks gives "-123  4567".
VXWIDGET_EXPORT QString groupDigits(const QString &text, int groupSize, const QString &separator);

// The item model behind every framework table and its summary line. It holds
// a head list and records (see vxtabledefine.h), gives rows an identity
// through the key columns, keeps at most a maximum number of rows, shows only
// the rows that pass the column filters while the view is filterable, and
// puts a check-box column and a serial-number column in front of the caller's
// columns when asked to.
//
// Row numbers taken and returned are shown rows unless said otherwise.
class VXWIDGET_EXPORT VxTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // A caller's test of one column's value against the chosen conditions.
    using MatchFilterFunction = bool (*)(const QVariant &value,
                                         const QList<QVariantMap> &conditions);

    // The parent is normally the table's inner QTableView; keeping the
    // current row, sorting and column widths work on it.
    explicit VxTableModel(QObject *parent = nullptr);
    ~VxTableModel() override;

    // Set-up. Set key columns, check box and serial-number setting before the
    // head list, and the head list before the records.
    using QAbstractTableModel::setHeaderData;
    void setHeaderData(const QList<QVariantMap> &heads);
    void setKeyColumn(const QList<int> &fields);
    QList<int> getKeyColumn() const;
    void setMaxRowCount(int count);
    // Turns delayed display on for good: row changes are shown by one reset
    // after `ms` milliseconds.
    void setViewDelayDisplayTime(unsigned short ms);
    VxTableModelPrivate *getModelPrivate() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;

    // Records in.
    void addRecordData(const QMap<int, QVariantMap> &record);
    void addRecordDataList(const QList<QMap<int, QVariantMap>> &records);
    int insertRecordData(int position, const QMap<int, QVariantMap> &record);
    int insertRecordDataList(int position, const QList<QMap<int, QVariantMap>> &records);
    void updataRecordData(const QMap<int, QVariantMap> &record);
    void updataRecordDatas(const QList<QMap<int, QVariantMap>> &records);
    void updateRecordDataList(const QList<QMap<int, QVariantMap>> &records);
    int deleteRecordData(const QMap<int, QVariantMap> &record);
    int deleteRecordDataList(const QList<QMap<int, QVariantMap>> &records);
    void deleteRow(int row);

    // Records out.
    QMap<int, QVariantMap> getRowData(const int &row) const;
    QMap<int, QVariantMap> getRowDataByKey(QString key) const;
    int getRowByKey(QString key) const;
    const QList<QMap<int, QVariantMap>> &getModelData() const;
    QList<QMap<int, QVariantMap>> getViewCurrentDisplayData() const;
    // Resets the model and keeps the current row of the parent view.
    void update();

    // Cells and headers.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant getIndexData(int row, int field, int role) const;
    QVariant getData(int row, int column, int role) const;
    QModelIndex getIndex(int row, int column, const QModelIndex &parent = QModelIndex()) const;
    void updateData(int row, const QList<int> &fields);

    void setColumnDefaultTextAlignment(int alignment);
    void setColumnTextAlignment(int field, int alignment);
    void setHeadDefaultTextAlignment(int alignment);
    void setHeadTextAlignment(int column, int alignment);
    void setItemSelectable(bool selectable);
    bool isItemSelectable() const;
    void setSerialNumberColumnPropety(VxViewModel::SerialNumColumnOrder order);
    VxViewModel::SerialNumColumnOrder serialNumberColumnPropety() const;
    void setBeginSerialNumber(int number);
    void setSumFlag(bool flag);
    QMap<int, QVariantMap> getSumRecord() const;

    // Check boxes.
    void setCheckBoxShow(bool show);
    bool isCheckBoxShow() const;
    void updateCheckBoxData(const QModelIndex &index, bool checked);
    bool setCheckBoxEnabledByKey(const QString &key, bool enabled);
    bool setCheckBoxEnabledByRow(int row, bool enabled);

    // Filters.
    void setColumnMatchFilterFunction(const int &field, MatchFilterFunction function);
    void removeColumnMatchFilterFunction(const int &field);
    void resetViewCurrentFilterList(const QMap<int, QList<QList<QVariantMap>>> &filters);
    QMap<int, QList<QList<QVariantMap>>> getViewCurrentFilterList() const;

    // Column widths of the parent view's header, and cell widgets.
    void setColumnSections(int column, int width);
    void resetColumnSections();
    void setIndexWidget(int row, int column, QWidget *widget);

    // Called after each sort; derived models override it to learn of one.
    virtual void SortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

signals:
    // The header check state the model computed (Qt::CheckState number).
    void stateChanged(int state);
    // A click changed a row's check box: the shown row and 1 or 0.
    void signalRowCheckStateChanged(int nColumn, int state);

public slots:
    void slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    // The header check box changed to `state`.
    void onStateChanged(int state);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    friend class VxTableModelPrivate;
    // Resets the model around `change` and keeps the parent view's current
    // row by its key.
    void resetKeepingCurrent(const std::function<void()> &change);
    void startDelayTimer();
    void forgetKeys(int first, int count);
    void removeFirstRows(int count);
    void removeLastRows(int count);

    VxTableModelPrivate *d;
};
