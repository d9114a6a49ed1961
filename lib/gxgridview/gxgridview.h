#pragma once

#include "gxgridview_global.h"
#include "gxgeneraldelegate.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QWidget>

class QAbstractItemModel;
class QComboBox;
class QLineEdit;
class QTableView;

namespace GXView {

namespace Internal {
class GridProxy;
class GridTable;
struct HeaderData;
} // namespace Internal

// One band of a banded header.
struct GXBandInfo
{
    QString name;
    QString caption;
    QString htmlCaption;     // applied when not null
    QString backgroundColor; // hexadecimal RGB, applied when not null
    int width = 0;
    int columnCount = 0; // 0 counts as 1
    int extra = 0;
    QList<GXBandInfo> subBands;
};

// A read-only data grid over any item model: sorting, cell selection, find
// and filter panels, a two-row banded header, fixed columns, rich-text
// captions whose links are reported, and a value delegate on every column.
class GXGRIDVIEW_EXPORT GXGridView : public QWidget
{
    Q_OBJECT

public:
    enum ViewType { TableView = 1, BandedTableView = 2 };
    enum SelectionPolicy { RowSelection = 1, CellSelection = 2 };
    enum GridLinesStyle { GridLinesNone = 0, GridLinesBoth = 1 };
    enum FixedKind { FixedNone = 0, FixedLeft = 1 };
    enum EditorType { DelegateAdapterEditor = 14 };
    enum ActivationPolicy { ActivateNone = 0 };

    explicit GXGridView(QWidget *parent = nullptr, bool bandGrid = false);
    ~GXGridView() override;

    void setModel(QAbstractItemModel *model);
    void setBandData(const QList<GXBandInfo> &bands);
    void setColumnAutoWidth(bool on);
    void setColumnSortEnabled(int column, bool enabled);
    void setColumnValueFormat(int column, const QString &format);
    void setColumnWidth(int column, int width);
    void setFixColumn(int number);
    void setFrozeRow(int row, bool frozen, int count);
    void setHeaderHeight(int height);
    int headerHeight() const;
    void showFilterPanel();
    void showFindPanel(bool animate);
    void hideFindPanel(bool animate);
    void selectCell(int row, int column);
    QModelIndex selectedCellIndex() const;
    int focusedColumnIndex() const;
    void updateColumnCaption(const QMap<int, QString> &captions);
    void updateColumnCaption(int column, const QString &text);

    ViewType viewType() const { return m_bandGrid ? BandedTableView : TableView; }
    // The table and its parts, for pages that style them.
    QTableView *tableView() const;
    QTableView *fixedColumnsView() const;
    QLineEdit *findEdit() const { return m_findEdit; }
    QLineEdit *filterEdit() const { return m_filterEdit; }
    QComboBox *filterColumn() const { return m_filterColumn; }
    // A band's width and columns.
    int bandWidth(int band) const;
    QList<int> bandColumns(int band) const;
    FixedKind columnFixedKind(int column) const;

signals:
    void columnLinkActivated(int columnIndex, const QString &anchor);
    void selectChanged(const QModelIndex &modelIndex);
    void sortingChanged(const QList<int> &modelRowIndexlist);

private:
    bool hasColumn(int column) const;
    void installDelegates(int first, int last);
    void sortBy(int column);
    void emitSorting();
    void setCellFocus(int row, int column);
    void updateFixedColumns();

    bool m_bandGrid;
    QWidget *m_gridBox = nullptr;
    Internal::GridTable *m_grid = nullptr;
    QSharedPointer<Internal::HeaderData> m_header;
    QMap<int, QString> m_columnFormats;
    QMap<int, GXGeneralDelegate *> m_delegates;
    Internal::GridProxy *m_proxy = nullptr;
    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    QSet<int> m_sortDisabled;
    QSet<int> m_fixedColumns;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QWidget *m_findPanel = nullptr;
    QLineEdit *m_findEdit = nullptr;
    QWidget *m_filterPanel = nullptr;
    QComboBox *m_filterColumn = nullptr;
    QLineEdit *m_filterEdit = nullptr;
};

} // namespace GXView

