#pragma once

// The state of a VxTableModel and the operations that keep its derived parts
// (key index, shown keys, field types, header check state) in step with the
// rows and filters. The table view and its header reach it through
// VxTableModel::getModelPrivate.

#include "vxtablemodel.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QWidget;

class VXWIDGET_EXPORT VxTableModelPrivate : public QObject
{
    Q_OBJECT
public:
    using Record = QMap<int, QVariantMap>;
    using ColumnFilter = QList<QList<QVariantMap>>;

    explicit VxTableModelPrivate(VxTableModel *model);
    ~VxTableModelPrivate() override;

    // The row key: per key column in order, the first non-empty text of the
    // cell's "256", "0" and "257" values, joined without a separator.
    QString rowKey(const Record &record) const;
    // Enters every row's key with its position (a later equal key wins),
    // then refilters when filterable.
    void rebuildKeyIndex();
    // Whether one record passes the filters and the match functions.
    bool isRowMatchFilter(const Record &record) const;
    // Rebuilds the shown keys from all rows; announces nothing.
    void refilter();
    // The type of a field's values: that of the first valid value the rows
    // hold for it, in row order, found when first asked and kept from then
    // on; QMetaType::UnknownType while no row holds one. Loads and updates
    // do not look at types, so they cost nothing there.
    int columnType(int field) const;
    // Recounts the header check state and emits the model's stateChanged.
    void updateCheckState();

    // Each distinct cell of a field over all rows, in row order.
    QList<QVariantMap> distinctColumnCells(int fieldId) const;
    QList<Record> columnFilterDataRows(int key) const;
    // The shown rows whose check state equals `checked`.
    QList<int> rowsByCheckStatus(bool checked) const;
    void setCheckStatusByKey(const QString &key, bool checked);
    void setCheckStatusByRow(int row, bool checked);
    // Replace one field's filter (an empty one removes it), refilter and
    // refresh the views.
    void setColumnFilterGroups(int fieldId, const ColumnFilter &filter);
    void setColumnFilterValues(int fieldId, const QList<QVariantMap> &values);

    // Helpers of the model.
    int leadingColumns() const;
    int shownRowCount() const;
    // Position in rows of shown row `row`, or -1 when there is none.
    int resolveRow(int row) const;
    // Shown position of the row with `key`, or -1.
    int shownPositionOfKey(const QString &key) const;
    // Shown rows that lie before position `pos` of rows: the shown position
    // a row at `pos` has or would have. Shown keys follow row order, so this
    // is a binary search.
    int shownRowsBefore(int pos) const;
    // Re-enters every row's key with its position; does not refilter.
    void reindexKeys();
    // Adds `delta` to every indexed position from `from` on, after rows were
    // inserted or removed there.
    void shiftKeyPositions(int from, int delta);

    bool isRowChecked(const Record &record) const;
    bool isRowEnabled(const Record &record) const;

    bool sectionsApplied = false;
    QList<QVariantMap> headList;
    QList<Record> rows;
    // Row key to position in rows, kept in step by every change of the rows
    // so that a keyed update finds its row in constant time.
    QHash<QString, int> keyIndex;
    bool viewFilterable = false;
    QStringList displayKeys;
    QMap<int, ColumnFilter> filterLists;
    // The field types columnType has found.
    mutable QMap<int, int> columnTypes;
    // The values each column's filter pop-up offers, set by the table view.
    QMap<int, QList<Record>> filterDataRows;
    QMap<int, VxTableModel::MatchFilterFunction> matchFunctions;
    QList<int> keyColumns;
    QMap<int, int> columnAlignments;
    int defaultColumnAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QMap<int, int> headAlignments;
    int defaultHeadAlignment = Qt::AlignCenter;
    VxViewModel::SerialNumColumnOrder serialNumberColumnOrder = VxViewModel::SerialNumNone;
    int beginSerialNumber = 0;
    int maxRowCount = 1000000;
    bool itemSelectable = false;
    bool checkBoxShown = false;
    int headCheckState = Qt::Unchecked;
    QMap<int, int> columnWidths;
    QMap<QString, QMap<int, QWidget *>> indexWidgets;
    bool delayDisplay = false;
    int delayTimerId = 0;
    quint16 delayDisplayTime = 200;
    bool sumFlag = false;
    int sortField = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    VxTableModel *model = nullptr;

private:
    QMap<int, ColumnFilter> plainFilters() const;
    bool passesMatchFunctions(const Record &record) const;
};
