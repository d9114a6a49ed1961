#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QColor>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

class QHeaderView;
class QTreeView;
class VxHeaderView;
class VxItemModelDeletage;
class VxPluginBaseWidget;
class VxTreeModel;
class VxTreeView;

// State of a tree view: caption, head list, the column order the user gives
// by dragging header sections (saved per page and caption under the same
// user setting as the table view), hidden columns and frozen-column counts.
class VXWIDGET_EXPORT VxTreeViewPrivate : public QObject
{
    Q_OBJECT
public:
    explicit VxTreeViewPrivate(VxTreeView *owner);
    ~VxTreeViewPrivate() override;

    void setHeadList(const QList<QVariantMap> &heads);
    void setHiddenColumns(QList<int> positions);
    void setHeadIndexOrder(QList<int> fieldIds);
    void setViewHeadIndexOrderByProperty();
    void applyHeadIndexOrder(QHeaderView *header);
    QList<int> getHeadLogicIndexList();
    QMap<int, int> frozenColumns() const;
    void setFrozenColumns(int type, bool frozen, int count);

    // Columns the model puts before the head-list columns.
    int leadingColumns() const;

    QString caption;
    QTreeView *innerView = nullptr;
    VxTreeModel *model = nullptr;
    VxHeaderView *headerView = nullptr;
    VxItemModelDeletage *itemDelegate = nullptr;
    QUrl checkPath;
    QUrl uncheckPath;
    QUrl tristatePath;
    int itemHeight = 20;
    QColor headLineColor;
    QColor gridLineColor;
    QColor upColor;
    QColor downColor;
    int columnDefaultWidth = 0;
    int serialNumberOrder = 1;
    VxPluginBaseWidget *pluginWidget = nullptr;
    QList<QVariantMap> headList;
    QList<int> headIndexOrder;
    bool checkBoxShow = false;
    bool groupedHead = false;
    QList<int> hiddenColumns;
    QList<int> savedHeadOrder;
    QMap<int, int> frozenColumnCounts;
    int groupTimerId = -1;
    bool groupHeightDone = false;
    VxTreeView *owner = nullptr;

signals:
    void signalRemovePluginView(QWidget *view);

public slots:
    void slotClickedIndexModel(const QModelIndex &index);
    void slotHeadSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);

private slots:
    void slotItemDoubleClicked(const QModelIndex &index);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QString settingKey() const;
    // Set while the saved order is applied, so those moves are not saved.
    bool applyingOrder = false;
    friend class VxTreeView;
};
