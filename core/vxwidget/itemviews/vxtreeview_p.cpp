#include "vxtreeview_p.h"

#include "vxcolumnorder_p.h"

#include "vxheaderview.h"
#include "vxtreemodel.h"
#include "vxtreeview.h"

#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>

#include <QDebug>
#include <QHeaderView>
#include <QTimerEvent>
#include <QTreeView>

VxTreeViewPrivate::VxTreeViewPrivate(VxTreeView *owner)
    : QObject(nullptr)
    , owner(owner)
{
}

VxTreeViewPrivate::~VxTreeViewPrivate()
{
    qDebug() << "~VxTreeViewPrivate" << caption;
    if (groupTimerId != -1)
        killTimer(groupTimerId);
}

int VxTreeViewPrivate::leadingColumns() const
{
    return (checkBoxShow ? 1 : 0) + (serialNumberOrder > 1 ? 1 : 0);
}

QString VxTreeViewPrivate::settingKey() const
{
    return pluginWidget->property(PluginPropety::PLUGININSTANCE_ID.toLatin1().constData()).toString()
        + caption;
}

void VxTreeViewPrivate::setHeadList(const QList<QVariantMap> &heads)
{
    headList = heads;
    setViewHeadIndexOrderByProperty();
    if (groupedHead && groupTimerId == -1 && !groupHeightDone)
        groupTimerId = startTimer(10, Qt::CoarseTimer);
}

void VxTreeViewPrivate::setHiddenColumns(QList<int> positions)
{
    const QList<int> previous = hiddenColumns;
    for (int column : previous)
        owner->setColumnShow(column, true);
    hiddenColumns = positions;
    if (!headList.isEmpty()) {
        for (int column : qAsConst(hiddenColumns))
            owner->setColumnShow(column, false);
    }
}

void VxTreeViewPrivate::setHeadIndexOrder(QList<int> fieldIds)
{
    savedHeadOrder = fieldIds;
    setViewHeadIndexOrderByProperty();
}

void VxTreeViewPrivate::setViewHeadIndexOrderByProperty()
{
    if (headList.isEmpty())
        return;
    if (pluginWidget && !caption.isEmpty()) {
        const QString text = HCore::instance()
                                 ->settings(settingKey(), Constants::VIEWFIELDORDERLIST)
                                 .toString();
        QList<int> wanted;
        const QList<int> order = VxColumnOrder::shownPositions(headList, text, savedHeadOrder, &wanted);
        qDebug() << "setViewHeadData" << caption << wanted << order << savedHeadOrder;
        headIndexOrder = order;
    }
    if (headerView)
        applyHeadIndexOrder(headerView);
}

void VxTreeViewPrivate::applyHeadIndexOrder(QHeaderView *header)
{
    if (!header)
        return;
    const int c = leadingColumns();
    applyingOrder = true;
    QList<int> simulated;
    for (int i = 0; i < headList.size(); ++i)
        simulated << i;
    for (int j = 0; j < headIndexOrder.size(); ++j) {
        const int a = headIndexOrder.at(j);
        const int k = simulated.indexOf(a);
        if (k < 0)
            continue;
        simulated.removeAt(k);
        simulated.insert(j, a);
        header->moveSection(c + k, c + j);
    }
    applyingOrder = false;
}

QList<int> VxTreeViewPrivate::getHeadLogicIndexList()
{
    QList<int> list;
    for (int p : qAsConst(headIndexOrder)) {
        if (p >= 0 && p < headList.size())
            list << headList.at(p).value(QStringLiteral("Head_ColumnIndex")).toInt();
    }
    qDebug() << "getHeadLogicIndexList" << caption << list;
    return list;
}

QMap<int, int> VxTreeViewPrivate::frozenColumns() const
{
    return frozenColumnCounts;
}

void VxTreeViewPrivate::setFrozenColumns(int type, bool frozen, int count)
{
    if (frozen)
        frozenColumnCounts[type] = count;
    else
        frozenColumnCounts.remove(type);
}

void VxTreeViewPrivate::slotClickedIndexModel(const QModelIndex &index)
{
    if (checkBoxShow && index.isValid() && index.column() == 0 && model)
        model->updateCheckBoxData(index, !index.data(256).toBool());
}

void VxTreeViewPrivate::slotHeadSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex)
{
    if (caption.isEmpty() || applyingOrder)
        return;
    const int c = leadingColumns();
    logicalIndex -= c;
    oldVisualIndex -= c;
    newVisualIndex -= c;
    if (oldVisualIndex >= 0 && oldVisualIndex < headIndexOrder.size()
        && headIndexOrder.at(oldVisualIndex) == logicalIndex && newVisualIndex >= 0
        && newVisualIndex < headIndexOrder.size()) {
        headIndexOrder.removeAt(oldVisualIndex);
        headIndexOrder.insert(newVisualIndex, logicalIndex);
    } else {
        qWarning() << "section index is not match" << headIndexOrder << logicalIndex
                   << oldVisualIndex << newVisualIndex;
    }
    QStringList ids;
    for (int p : qAsConst(headIndexOrder))
        ids << headList.value(p).value(QStringLiteral("Head_ColumnIndex")).toString();
    const QString text = ids.join(QLatin1Char(','));
    if (pluginWidget) {
        HCore::instance()->saveSetting(settingKey(), text, Constants::VIEWFIELDORDERLIST);
        qDebug() << "slotHeadSectionMoved, view" << caption << text << headIndexOrder;
        emit pluginWidget->getPrivate()->signalPluginViewHeadIndexOrderProperityChanged();
    }
}

void VxTreeViewPrivate::slotItemDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    owner->setIndexExpand(index, !owner->isIndexExpand(index));
}

void VxTreeViewPrivate::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != groupTimerId || !headerView || headerView->height() <= 0)
        return;
    killTimer(groupTimerId);
    groupTimerId = -1;
    groupHeightDone = true;
    headerView->setMinimumHeight(headerView->height() * 2);
}
