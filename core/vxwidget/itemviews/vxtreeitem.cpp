#include "vxtreeitem.h"

#include "vxtreemodel.h"
#include "vxtabledefine.h"

#include <vxutils/vxcommonutils.h>

#include <QDebug>

#include <limits>

namespace {

const QString &kDisplay = VxTableKeys::DisplayRole;
const QString &kToolTip = VxTableKeys::ToolTipRole;
const QString &kUser = VxTableKeys::UserRole;
const QString &kCustom = VxTableKeys::CustomRole;
const QString &kHeadDisplay = VxTableKeys::HeadDisplayRole;
const QString &kHeadUser = VxTableKeys::HeadUserRole;
const QString &kHeadColumnIndex = VxTableKeys::HeadColumnIndex;
const QString &kHeadGroupId = VxTableKeys::HeadGroupId;
const QString &kHeadGroupName = VxTableKeys::HeadGroupName;

const int kCheckBoxField = VxTableKeys::CheckBoxCellId;

// The first of the keys present in the cell; an invalid value when none is.
QVariant firstPresent(const QVariantMap &cell, std::initializer_list<QString> keys)
{
    for (const QString &key : keys) {
        const auto it = cell.constFind(key);
        if (it != cell.constEnd())
            return it.value();
    }
    return QVariant();
}

} // namespace

VxTreeItem::VxTreeItem(const QMap<int, QVariantMap> &data, VxTreeModel *model, int level,
                       VxTreeItem *parent)
    : m_itemData(data), m_parentItem(parent), m_model(model), m_level(level)
{
}

VxTreeItem::~VxTreeItem()
{
    qDeleteAll(m_childItems);
}

QString VxTreeItem::keyOf(const QMap<int, QVariantMap> &record) const
{
    return m_model ? m_model->getKey(record) : QString();
}

VxTreeItem *VxTreeItem::placeChild(int row, bool append, const QMap<int, QVariantMap> &record)
{
    const QString key = keyOf(record);
    if (VxTreeItem *existing = m_childIndex.value(key)) {
        existing->updateItemData(record);
        return existing;
    }
    auto *item = new VxTreeItem(record, m_model, m_level + 1, this);
    if (append || row >= m_childItems.size())
        m_childItems.append(item);
    else
        m_childItems.insert(qMax(row, 0), item);
    m_childIndex.insert(key, item);
    return item;
}

VxTreeItem *VxTreeItem::appendChild(const QMap<int, QVariantMap> &record)
{
    return placeChild(0, true, record);
}

VxTreeItem *VxTreeItem::insertChild(const int &row, const QMap<int, QVariantMap> &record)
{
    return placeChild(row, false, record);
}

VxTreeItem *VxTreeItem::child(int row)
{
    return m_childItems.value(row, nullptr);
}

VxTreeItem *VxTreeItem::child(QString key)
{
    return m_childIndex.value(key, nullptr);
}

int VxTreeItem::childCount() const
{
    return m_childItems.size();
}

int VxTreeItem::childRow(const QMap<int, QVariantMap> &record)
{
    return childRow(keyOf(record));
}

int VxTreeItem::childRow(VxTreeItem *item)
{
    return m_childItems.indexOf(item);
}

int VxTreeItem::childRow(QString key)
{
    VxTreeItem *item = m_childIndex.value(key, nullptr);
    return item ? m_childItems.indexOf(item) : -1;
}

int VxTreeItem::row() const
{
    if (!m_parentItem)
        return 0;
    return m_parentItem->m_childItems.indexOf(const_cast<VxTreeItem *>(this));
}

VxTreeItem *VxTreeItem::parentItem()
{
    return m_parentItem;
}

int VxTreeItem::itemLayer()
{
    return m_level;
}

int VxTreeItem::columnCount() const
{
    return m_itemData.size();
}

QVariant VxTreeItem::data(int field, int role) const
{
    const auto entry = m_itemData.constFind(field);
    if (entry == m_itemData.constEnd())
        return QVariant();
    const QVariantMap &cell = entry.value();

    if (isHeader()) {
        switch (role) {
        case Qt::DisplayRole:
            return cell.value(kHeadDisplay);
        case Qt::ToolTipRole: {
            const QVariant text = firstPresent(cell, {kToolTip, kDisplay, kCustom});
            if (!text.isValid())
                return QVariant();
            return VxCommonUtils::getMyTipString(text.toString());
        }
        case Qt::UserRole:
            return cell.value(kHeadUser);
        case Qt::UserRole + 2:
            return cell.value(kHeadColumnIndex);
        case Qt::UserRole + 4:
            return cell.value(kHeadGroupId);
        case Qt::UserRole + 5:
            return cell.value(kHeadGroupName);
        default:
            return cell.value(QString::number(role));
        }
    }

    switch (role) {
    case Qt::ToolTipRole:
        return firstPresent(cell, {kToolTip, kDisplay, kCustom});
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::UserRole + 4:
        return cell.value(kHeadGroupId);
    case Qt::UserRole + 5:
        return cell.value(kHeadGroupName);
    default:
        // "0", "256", "257" and every other role under its decimal text.
        return cell.value(QString::number(role));
    }
}

bool VxTreeItem::setData(int field, QVariant value, int role)
{
    QVariantMap &cell = m_itemData[field];
    if (isHeader() && role == Qt::DisplayRole)
        cell.insert(kHeadDisplay, value);
    else if (isHeader() && role == Qt::UserRole)
        cell.insert(kHeadUser, value);
    else
        cell.insert(QString::number(role), value);
    return true;
}

QMap<int, QVariantMap> &VxTreeItem::getItemData()
{
    return m_itemData;
}

QList<QMap<int, QVariantMap>> VxTreeItem::getAllItemData() const
{
    QList<QMap<int, QVariantMap>> all;
    all.append(m_itemData);
    for (const VxTreeItem *item : m_childItems)
        all.append(item->getAllItemData());
    return all;
}

QMap<int, QVariantMap> VxTreeItem::getRowDataByKey(QString key) const
{
    if (const VxTreeItem *item = m_childIndex.value(key, nullptr))
        return item->m_itemData;
    for (const VxTreeItem *item : m_childIndex) {
        const QMap<int, QVariantMap> found = item->getRowDataByKey(key);
        if (!found.isEmpty())
            return found;
    }
    return QMap<int, QVariantMap>();
}

void VxTreeItem::updateItemData(const QMap<int, QVariantMap> &record)
{
    for (auto field = record.constBegin(); field != record.constEnd(); ++field) {
        QVariantMap &cell = m_itemData[field.key()];
        const QVariantMap &incoming = field.value();
        if (cell == incoming)
            continue;
        for (auto it = incoming.constBegin(); it != incoming.constEnd(); ++it) {
            const auto stored = cell.constFind(it.key());
            if (stored == cell.constEnd() || stored.value() != it.value())
                cell.insert(it.key(), it.value());
        }
    }
}

void VxTreeItem::updateChild(const QMap<int, QVariantMap> &record)
{
    const QString key = keyOf(record);
    VxTreeItem *item = m_childIndex.value(key, nullptr);
    if (!item) {
        qDebug() << "updateChild failed" << key << m_childIndex.keys();
        return;
    }
    item->updateItemData(record);
}

void VxTreeItem::removeChild(const QMap<int, QVariantMap> &record)
{
    const QString key = keyOf(record);
    VxTreeItem *item = m_childIndex.value(key, nullptr);
    if (!item)
        return;
    m_childItems.removeAll(item);
    m_childIndex.remove(key);
    delete item;
}

void VxTreeItem::sortItemByOrder(int field, Qt::SortOrder order)
{
    if (m_childItems.isEmpty())
        return;

    // Each copy carries its child's position under a field no record uses,
    // so the sorted list maps back to the nodes even when a merge changed
    // the texts a node was filed under.
    const int positionField = std::numeric_limits<int>::min();
    QList<QMap<int, QVariantMap>> rows;
    rows.reserve(m_childItems.size());
    for (int i = 0; i < m_childItems.size(); ++i) {
        QMap<int, QVariantMap> row = m_childItems.at(i)->m_itemData;
        row.insert(positionField, QVariantMap{{kDisplay, i}});
        rows.append(row);
    }
    VxCommonUtils::sortTableViewRecordListByKeys(rows, {qMakePair(field, order)});

    QList<VxTreeItem *> sorted;
    sorted.reserve(rows.size());
    for (const auto &row : qAsConst(rows))
        sorted.append(m_childItems.at(row.value(positionField).value(kDisplay).toInt()));
    m_childItems = sorted;

    for (VxTreeItem *item : qAsConst(m_childItems))
        item->sortItemByOrder(field, order);
}

void VxTreeItem::updateCheckBoxData(int row, int state)
{
    if (row < 0 || row >= m_childItems.size())
        return;
    QMap<int, QVariantMap> record;
    record.insert(kCheckBoxField, QVariantMap{{kUser, state}});
    m_childItems.at(row)->updateItemData(record);
}

void VxTreeItem::onTotalCheckStateChanged(int state)
{
    for (int row = 0; row < m_childItems.size(); ++row)
        updateCheckBoxData(row, state);
}
