#pragma once

#include "../widgetparts_global.h"
#include "rktabledata.h"
#include "rktableheaderdata.h"

#include <rkcore/irkskin.h>

#include <QHeaderView>
#include <QItemDelegate>
#include <QTableView>
#include <QVariantMap>

class RkTableModel;

// The cell painter of both grids of the quote table: keeps the rise and
// fall colour on selected rows and draws the row separators.
class WIDGETPARTS_EXPORT RkTableDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit RkTableDelegate(QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    QTableView *m_view;
};

// The grid of the paged quote table. The first three columns stay frozen on
// the left (a second grid over the main one); scrolling asks the owner for
// the quotes of a window three screens high around the screen.
class WIDGETPARTS_EXPORT RkTableView : public QTableView, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkTableView(QWidget *parent = nullptr);
    ~RkTableView() override;

    QWidget *widget() override { return this; }

    void setHHeaderData(const QList<_TableHHeaderData> &headers);
    QList<_TableHHeaderData> getHHeaderData() const;
    QList<_TableData> getTableDatas() const;
    int rowCount() const;
    int columnCount() const;
    QString blockId() const { return m_blockId; }
    void setBlockId(const QString &blockId);
    void save(QVariantMap &map) const;
    void restore(const QVariantMap &map);
    void setBackgroundColorChangedEnable(bool enable);
    void setDefaultSortFeildAndMode(const QString &feild, RkHeaderSort mode);
    void setHHeaderSortEnable(bool enable);
    void setIsIndexSelected(bool local);
    void setRowSelected(int row);
    void setTableViewCustomContexrtMenuEnable(bool enable);
    void setFrozenViewColumnHidden(int column, bool hide);
    void setFrozenViewHHeaderResizeMode(QHeaderView::ResizeMode mode);

    RkTableModel *tableModel() const { return m_model; }
    QTableView *frozenView() const { return m_frozen; }
    int visibleRowCount() const { return m_visibleRows; }

signals:
    void sigSubPages(const SubPageData &pPageData);
    void sigSubPages(const QStringList &lstCodes);
    void sigTableViewClicked(const TableData &oData, const QModelIndex &index);
    void sigTableViewDoubleClicked(const TableData &oData, const QModelIndex &index);
    void sigSortTableData(const SubPageData &pPageData);
    void sigCustomContextMenuRequested(const TableData &oData, const QModelIndex &index);

public slots:
    void slotCreateTableData(const QList<TableData> &lstTableData);
    void slotUpdateTable(const QList<TableData> &lstTableData);
    void slotUpdateAllTable(const QList<TableData> &lstTableData);
    void slotSubFirstPage();
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void moveUp(const TableData &oData, int iRow, bool bMoveTop = false);
    void moveDown(const TableData &oData, int iRow, bool bMoveDown = false);
    void remove(const TableData &oData);
    void add(const TableData &oData);
    void setIsPageChanged(bool b) { m_pageChanged = b; }
    void slotVSliderPressed();
    void slotVSliderReleased();
    void slotVScrollBarValueChanged(int paVal);
    void slotTableViewClicked(const QModelIndex &paIndex);
    void slotTableViewDoubleClicked(const QModelIndex &paIndex);
    void slotHHeaderClicked(int logicalIndex);
    void slotCustomContextMenuRequested(const QPoint &pos);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;

private:
    void initFrozenView();
    void updateFrozenGeometry();
    int frozenWidth() const;
    void computeVisibleRows();
    void updateShownRows();
    void subscribePage(int start);
    int windowEndFor(int start) const;

    RkTableModel *m_model;
    RkTableDelegate *m_delegate;
    QTableView *m_frozen = nullptr;
    QString m_blockId;
    int m_scrollValue = 0;
    int m_visibleRows = 0;
    int m_windowStart = 0;
    int m_lastSubscribedStart = -1;
    int m_windowEnd = 0;
    int m_lastSubscribedValue = 0;
    bool m_sliderPressed = false;
    bool m_skipNextValue = false;
    int m_sortMode = SortNone;
    QString m_sortField;
    int m_sortColumn = -1;
    bool m_pageChanged = true;
    bool m_localSorting = false;
    QMetaObject::Connection m_headerConnection;
};
