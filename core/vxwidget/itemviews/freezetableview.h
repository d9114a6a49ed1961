#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QModelIndex>
#include <QTableView>

class QHeaderView;
class VxTableViewPrivate;

// The inner view of a VxTableView. It can keep leading (side 1) and trailing
// (side 2) columns in place while the others scroll horizontally: each frozen
// side is drawn by an overlay table laid over that edge of the view, showing
// the same model with the same delegate, scrolling vertically in step and
// mirroring the current row.
class VXWIDGET_EXPORT FreezeTableView : public QTableView
{
    Q_OBJECT
public:
    explicit FreezeTableView(QWidget *parent = nullptr);
    ~FreezeTableView() override;

    void setViewPrivate(VxTableViewPrivate *viewPrivate);
    void setTableViewPrivate(VxTableViewPrivate *viewPrivate) { setViewPrivate(viewPrivate); }
    VxTableViewPrivate *tableViewPrivate() const { return viewPrivate; }

    void setModel(QAbstractItemModel *model) override;
    void setTableHorizontalHeader(QHeaderView *header);
    void setHorizontalHeader(QHeaderView *header) { setTableHorizontalHeader(header); }
    void setColumnHidden(int column, bool hide);
    void setCurrentIndexSynced(const QModelIndex &index);
    void setCurrentIndex(const QModelIndex &index) { setCurrentIndexSynced(index); }
    void setColumnDefaultWidth(int width);
    void setDefaultSectionSize(int size) { setColumnDefaultWidth(size); }
    void setFrozenColumns(int side, bool enable);
    void setHeaderMinimumHeight(int height);
    void updateFrozenColumnsShown();
    void refreshFrozenOverlays() { updateFrozenColumnsShown(); }

    void setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior);
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    void setVerticalScrollMode(QAbstractItemView::ScrollMode mode);
    void setHorizontalScrollMode(QAbstractItemView::ScrollMode mode);
    void setItemDelegate(QAbstractItemDelegate *delegate);

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    QTableView *frozenView(int side) const;

signals:
    void currentIndexChanged(QModelIndex index);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void slotClicked(QModelIndex index);
    void slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

public slots:
    // Follows another scroll bar in proportion to the two ranges.
    void setValue(int value);
    void syncHorizontalScrollValue(int value) { setValue(value); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void initFrozenView(int side);
    void updateFrozenColumnShown(int side);
    void updateFrozenGeometry(int side);
    QTableView *&overlay(int side);
    int frozenCount(int side) const;
    void setOverlayCurrent(QTableView *view, const QModelIndex &index);

    QTableView *leftFrozenView = nullptr;
    QTableView *rightFrozenView = nullptr;
    VxTableViewPrivate *viewPrivate = nullptr;
};
