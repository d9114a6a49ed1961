#pragma once

#include "vxtableview.h"

#include <vxwidget/vxwidget_global.h>

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

class FreezeTableView;
class QHeaderView;
class QTableView;
class VxPluginBaseWidget;

// The state of a VxTableView and the work that is more than forwarding: the
// column order saved per page and caption, hidden columns, the summary row,
// the check-column click and the grouped-header height.
class VXWIDGET_EXPORT VxTableViewPrivate : public QObject
{
    Q_OBJECT
public:
    explicit VxTableViewPrivate(VxTableView *owner);
    ~VxTableViewPrivate() override;

    void setHeadList(const QList<QVariantMap> &heads);
    void setHiddenColumns(QList<int> positions);
    void setHeadIndexOrder(QList<int> fieldIds);
    void setViewHeadIndexOrderByProperty();
    void applyHeadIndexOrder(QHeaderView *header);
    QList<int> getHeadLogicIndexList() const;
    QList<QVariantMap> completeHeadList() const;
    int columnPositionOf(const int &fieldId) const;
    int columnFieldIdAt(const int &position) const;
    QMap<int, int> frozenColumns() const;
    void setFrozenColumns(int type, bool frozen, int count);
    void updateSummaryLine();

    int leadingColumns() const;
    // The key of the saved column order: page instance id and caption.
    QString orderSettingKey() const;

    QString caption;
    FreezeTableView *innerView = nullptr;
    VxTableModel *model = nullptr;
    VxHeaderView *headerView = nullptr;
    VxItemModelDeletage *itemDelegate = nullptr;
    FreezeTableView *summaryView = nullptr; // with overlays of the frozen columns
    VxTableModel *summaryModel = nullptr;
    VxHeaderView *summaryHeader = nullptr;
    VxItemModelDeletage *summaryDelegate = nullptr;
    QMap<int, QVariantMap> sumRecord;
    QMap<int, VxTableView::SumGenerateFunction> sumGenerateFunctions;
    QUrl checkPath;
    QUrl uncheckPath;
    QUrl tristatePath;
    int itemHeight = 20;
    QColor headLineColor;
    QColor gridLineColor;
    QColor upColor;
    QColor downColor;
    QUrl filterPath;
    QUrl filteredPath;
    QUrl filterHoverPath;
    int columnDefaultWidth = 0;
    int columnMinimumWidth = 0;
    int rowDefaultHeight = 0;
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
    // Set while the view itself moves header sections into the saved order.
    bool applyingOrder = false;
    VxTableView *owner = nullptr;

signals:
    void signalRemovePluginView(QWidget *view);

    friend class VxTableView;

public slots:
    void slotClickedIndexModel(const QModelIndex &index);
    void slotHeadSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);

private slots:
    void slotOnTableHeadSectionResized(int logicalIndex, int oldSize, int newSize);

protected:
    void timerEvent(QTimerEvent *event) override;
};
