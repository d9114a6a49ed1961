#include "vxtableview_p.h"

#include "vxcolumnorder_p.h"

#include "freezetableview.h"
#include "vxheaderview.h"
#include "vxitemmodeldeletage.h"
#include "vxtablemodel.h"

#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>

#include <QDebug>
#include <QHeaderView>
#include <QTableView>
#include <QTimerEvent>

using VxColumnOrder::fieldIdOf;

VxTableViewPrivate::VxTableViewPrivate(VxTableView *owner)
    : owner(owner)
{
}

VxTableViewPrivate::~VxTableViewPrivate() = default;

int VxTableViewPrivate::leadingColumns() const
{
    return (checkBoxShow ? 1 : 0) + (serialNumberOrder > 1 ? 1 : 0);
}

QString VxTableViewPrivate::orderSettingKey() const
{
    if (!pluginWidget)
        return QString();
    return pluginWidget->property(PluginPropety::PLUGININSTANCE_ID.toUtf8().constData()).toString()
            + caption;
}

void VxTableViewPrivate::setHeadList(const QList<QVariantMap> &heads)
{
    headList = heads;
    setViewHeadIndexOrderByProperty();
    if (groupedHead && groupTimerId == -1 && !groupHeightDone)
        groupTimerId = startTimer(10, Qt::CoarseTimer);
}

void VxTableViewPrivate::setViewHeadIndexOrderByProperty()
{
    if (headList.isEmpty())
        return;
    if (pluginWidget && !caption.isEmpty()) {
        const QString text = HCore::instance()
                ->settings(orderSettingKey(), Constants::VIEWFIELDORDERLIST)
                .toString();
        QList<int> wanted;
        const QList<int> order = VxColumnOrder::shownPositions(headList, text, savedHeadOrder, &wanted);
        qDebug() << "setViewHeadData" << wanted << order << savedHeadOrder;
        headIndexOrder = order;
    }
    if (headerView)
        applyHeadIndexOrder(headerView);
}

void VxTableViewPrivate::applyHeadIndexOrder(QHeaderView *header)
{
    if (!header)
        return;
    const int c = leadingColumns();
    const int n = headList.size();
    // Moves made here are no user drags: they are neither saved nor checked.
    const bool wasApplying = applyingOrder;
    applyingOrder = true;
    // Back to the natural order first, so that applying twice lands in the
    // same place.
    for (int j = 0; j < n && c + j < header->count(); ++j) {
        const int visual = header->visualIndex(c + j);
        if (visual >= 0 && visual != c + j)
            header->moveSection(visual, c + j);
    }
    QList<int> simulated;
    for (int i = 0; i < n; ++i)
        simulated.append(i);
    for (int j = 0; j < headIndexOrder.size(); ++j) {
        const int a = headIndexOrder.at(j);
        const int k = simulated.indexOf(a);
        if (k < 0)
            continue;
        simulated.removeAt(k);
        simulated.insert(j, a);
        if (k != j)
            header->moveSection(c + k, c + j);
    }
    applyingOrder = wasApplying;
}

QList<int> VxTableViewPrivate::getHeadLogicIndexList() const
{
    QList<int> ids;
    for (int p : headIndexOrder) {
        if (p >= 0 && p < headList.size())
            ids.append(fieldIdOf(headList.at(p)));
    }
    return ids;
}

QList<QVariantMap> VxTableViewPrivate::completeHeadList() const
{
    // hiddenColumns holds head-list positions, as the page and setColumnShow
    // use them.
    QList<QVariantMap> heads;
    for (int p = 0; p < headList.size(); ++p) {
        if (hiddenColumns.contains(p))
            continue;
        QVariantMap head = headList.at(p);
        if (!head.contains(VxTableKeys::HeadColumnIndex))
            head.insert(VxTableKeys::HeadColumnIndex, QVariant());
        heads.append(head);
    }
    return heads;
}

int VxTableViewPrivate::columnPositionOf(const int &fieldId) const
{
    for (int p = 0; p < headList.size(); ++p) {
        const QVariant id = headList.at(p).value(VxTableKeys::HeadColumnIndex);
        if (id.isValid() && id.toInt() == fieldId)
            return p;
    }
    return -1;
}

int VxTableViewPrivate::columnFieldIdAt(const int &position) const
{
    if (position < 0 || position >= headList.size())
        return -1;
    return fieldIdOf(headList.at(position));
}

QMap<int, int> VxTableViewPrivate::frozenColumns() const
{
    return frozenColumnCounts;
}

void VxTableViewPrivate::setFrozenColumns(int type, bool frozen, int count)
{
    if (frozen)
        frozenColumnCounts.insert(type, count);
    else
        frozenColumnCounts.remove(type);
}

void VxTableViewPrivate::updateSummaryLine()
{
    if (!summaryView || !summaryModel || !model)
        return;
    QMap<int, QVariantMap> row = model->getSumRecord();
    for (auto it = sumRecord.cbegin(); it != sumRecord.cend(); ++it) {
        if (sumGenerateFunctions.contains(it.key()))
            continue;
        row.insert(it.key(), it.value());
    }
    const QList<QMap<int, QVariantMap>> &rows = model->getModelData();
    for (auto it = sumGenerateFunctions.cbegin(); it != sumGenerateFunctions.cend(); ++it) {
        if (it.value())
            row.insert(it.key(), it.value()(it.key(), rows));
    }
    summaryModel->updateRecordDataList({row});
}

void VxTableViewPrivate::setHiddenColumns(QList<int> positions)
{
    const QList<int> previous = hiddenColumns;
    for (int p : previous)
        owner->setColumnShow(p, true);
    hiddenColumns = positions;
    if (!headList.isEmpty()) {
        for (int p : qAsConst(hiddenColumns))
            owner->setColumnShow(p, false);
    }
}

void VxTableViewPrivate::setHeadIndexOrder(QList<int> fieldIds)
{
    savedHeadOrder = fieldIds;
    setViewHeadIndexOrderByProperty();
}

void VxTableViewPrivate::slotClickedIndexModel(const QModelIndex &index)
{
    if (!checkBoxShow || !index.isValid() || index.column() != 0)
        return;
    const QVariant enabled = index.data(262);
    if ((!enabled.isValid() || enabled.toBool()) && model)
        model->updateCheckBoxData(index, !index.data(256).toBool());
}

void VxTableViewPrivate::slotHeadSectionMoved(int logicalIndex, int oldVisualIndex,
                                              int newVisualIndex)
{
    if (applyingOrder)
        return;
    if (summaryView && summaryHeader)
        summaryHeader->moveSection(oldVisualIndex, newVisualIndex);
    if (caption.isEmpty())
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
    QString text;
    for (int p : qAsConst(headIndexOrder)) {
        if (p >= 0 && p < headList.size())
            text += QString::number(fieldIdOf(headList.at(p))) + QLatin1Char(',');
    }
    text.chop(text.endsWith(QLatin1Char(',')) ? 1 : 0);
    if (pluginWidget) {
        HCore::instance()->saveSetting(orderSettingKey(), text, Constants::VIEWFIELDORDERLIST);
        qDebug() << "slotHeadSectionMoved" << text << headIndexOrder;
        if (VxPluginBaseWidgetPrivate *page = pluginWidget->getPrivate())
            emit page->signalPluginViewHeadIndexOrderProperityChanged();
    }
}

void VxTableViewPrivate::slotOnTableHeadSectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (summaryView && summaryHeader)
        summaryHeader->resizeSection(logicalIndex, newSize);
}

void VxTableViewPrivate::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != groupTimerId) {
        QObject::timerEvent(event);
        return;
    }
    if (!headerView || headerView->height() <= 0)
        return;
    killTimer(groupTimerId);
    groupTimerId = -1;
    groupHeightDone = true;
    if (innerView)
        innerView->setHeaderMinimumHeight(headerView->height() * 2);
}
