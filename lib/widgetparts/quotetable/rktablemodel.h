#pragma once

#include "../widgetparts_global.h"
#include "rktabledata.h"
#include "rktableheaderdata.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QQueue>
#include <QTimer>

#include <deque>

// The item model behind the paged quote table: columns and rows, display
// texts, rise and fall colours, header sort marks, local sorting and the
// flash of an updated last price.
//
// Rows are found by their row key (id, code, market) through an index that
// follows new rows, edits and sorts; an update repaints its row and never
// resets the model. A flashing row ends its flash one flash interval after
// its last change, however many rows flash at once.
class WIDGETPARTS_EXPORT RkTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RkTableModel(QObject *parent = nullptr);
    ~RkTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void setHHeaderData(const QList<_TableHHeaderData> &headers);
    QList<_TableHHeaderData> getHHeaderData() const { return m_headers; }
    void setTableData(const QList<_TableData> &rows);
    QList<_TableData> getTableDatas() const { return m_rows; }
    void updateTableData(const _TableData &row);
    void updateAllTableData(const QList<_TableData> &rows);

    void setBackgroundColorChangedEnable(bool enable) { m_flashEnabled = enable; }
    bool backgroundColorChangedEnable() const { return m_flashEnabled; }
    void setPageChanged(bool changing) { m_pageChanging = changing; }
    void setSortMarkVisible(bool visible) { m_sortMarksShown = visible; }

    void headerClicked(int column);
    int sortState(int column) const;
    void setSortState(const QString &feild, RkHeaderSort state);
    QStringList codeList(int start, int count) const;

    // Row of the first row with this row key, or -1.
    int findRow(const _TableData &row) const;
    // How long a flash lasts after the row's last change (1000 ms).
    void setFlashInterval(int ms) { m_flashInterval = ms; }
    int flashInterval() const { return m_flashInterval; }
    // The rows a view shows (first to last): an update of one of them
    // reports only the cells it changed; others report the whole row.
    // Without a range every update reports its changed cells.
    void setShownRows(int first, int last)
    {
        m_shownFirst = first;
        m_shownLast = last;
    }
    // Rows whose flash has not ended yet.
    int flashingRowCount() const { return m_flashes.size(); }

private slots:
    void slotTimerOut();

private:
    struct RowKey
    {
        QString id;
        QString code;
        int market = 0;
        bool operator==(const RowKey &o) const
        {
            return market == o.market && code == o.code && id == o.id;
        }
    };
    friend uint qHash(const RowKey &key, uint seed);

    struct Flash
    {
        int column = -1; // the flashing cell, -1 when the row only waits
        QColor color;
        qint64 dueMs = 0;
        quint64 generation = 0;
    };
    struct QueuedFlash
    {
        int row;
        quint64 generation;
    };

    static RowKey keyOf(const _TableData &row) { return {row.id, row.code, row.market}; }
    void rebuildIndex();
    // The span of columns whose cells an update changes; false for none.
    bool changedColumns(const _TableData &before, const _TableData &after, int *first, int *last) const;
    void clearFlashes();
    void armFlashTimer();
    QString fieldOf(int column) const { return m_headers.at(column).feild; }

    QList<_TableHHeaderData> m_headers;
    QList<_TableData> m_rows;
    QMap<QString, int> m_sortStates;
    QHash<RowKey, int> m_index;
    int m_nowColumn = -1;
    // Columns showing each field (first and last), and the coloured columns.
    QHash<QString, QPair<int, int>> m_fieldColumns;
    int m_colourFirst = -1;
    int m_colourLast = -1;
    int m_shownFirst = -1;
    int m_shownLast = -1;

    bool m_flashEnabled = false;
    bool m_pageChanging = false;
    bool m_sortMarksShown = true;
    int m_flashInterval = 1000;
    QHash<int, Flash> m_flashes;            // by row
    std::deque<QueuedFlash> m_flashQueue;   // by due time; stale entries skipped
    quint64 m_flashGeneration = 0;
    QTimer *m_flashTimer = nullptr;
};
