#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QModelIndex>
#include <QTreeView>

class QHeaderView;
class VxTreeViewPrivate;

// The inner view of a VxTreeView: a tree whose leading (side 1) and trailing
// (side 2) columns stay in place while the others scroll horizontally, drawn
// by overlay trees that follow the view's rows, current node and expansion.
class VXWIDGET_EXPORT FreezeTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit FreezeTreeView(QWidget *parent = nullptr);
    ~FreezeTreeView() override;

    void setViewPrivate(VxTreeViewPrivate *viewPrivate);

    void setModel(QAbstractItemModel *model) override;
    void setTreeHeader(QHeaderView *header);
    void setColumnHidden(int column, bool hide);
    void setCurrentIndexSynced(const QModelIndex &index);
    void setFrozenColumns(int side, bool enable);
    void setHeaderMinimumHeight(int height);
    void updateFrozenColumnsShown();

    void setSelectionBehavior(QAbstractItemView::SelectionBehavior behavior);
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    void setVerticalScrollMode(QAbstractItemView::ScrollMode mode);
    void setHorizontalScrollMode(QAbstractItemView::ScrollMode mode);
    void setItemDelegate(QAbstractItemDelegate *delegate);

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    QTreeView *frozenView(int side) const;

signals:
    void currentItemChanged(QModelIndex current, QModelIndex previous);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void slotClicked(QModelIndex index);
    void slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void initFrozenView(int side);
    void updateFrozenColumnShown(int side);
    void updateFrozenGeometry(int side);
    QTreeView *&overlay(int side);
    int frozenCount(int side) const;
    void setOverlayCurrent(QTreeView *view, const QModelIndex &index);

    QTreeView *leftFrozenView = nullptr;
    QTreeView *rightFrozenView = nullptr;
    VxTreeViewPrivate *viewPrivate = nullptr;
};
