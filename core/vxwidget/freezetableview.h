#pragma once

#include "vxwidget_global.h"

#include <QModelIndex>
#include <QTableView>

class QHeaderView;
class VxTableViewPrivate;

// The inner view of a VxTableView. It keeps a back-pointer to the owning
// view's private part and offers the setters the table view calls on it and
// on its frozen-column overlays. This version carries no overlays: the
// frozen-column calls only keep the main view consistent.
class VXWIDGET_EXPORT FreezeTableView : public QTableView
{
    Q_OBJECT
public:
    explicit FreezeTableView(QWidget *parent = nullptr);
    ~FreezeTableView() override;

    void setTableViewPrivate(VxTableViewPrivate *viewPrivate);
    VxTableViewPrivate *tableViewPrivate() const { return m_viewPrivate; }

    void setModel(QAbstractItemModel *model) override;
    void setHorizontalHeader(QHeaderView *header);
    void setColumnHidden(int column, bool hidden);
    void setCurrentIndex(const QModelIndex &index);
    void setDefaultSectionSize(int size);
    void setFrozenColumns(int type, bool frozen);
    void setHeaderMinimumHeight(int height);
    void refreshFrozenOverlays();

signals:
    void currentIndexChanged(const QModelIndex &index);

public slots:
    // Follows another scroll bar in proportion to the two ranges.
    void syncHorizontalScrollValue(int value);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    VxTableViewPrivate *m_viewPrivate = nullptr;
};
