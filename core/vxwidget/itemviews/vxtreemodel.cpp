#include "vxtreemodel.h"

#include "vxtreeitem.h"
#include "vxtreemodel_p.h"
#include "vxtabledefine.h"

#include <QDebug>
#include <QHeaderView>
#include <QSet>
#include <QTreeView>

namespace {

const QString &kDisplay = VxTableKeys::DisplayRole;
const QString &kUser = VxTableKeys::UserRole;
const QString &kCustom = VxTableKeys::CustomRole;
const QString &kHeadDisplay = VxTableKeys::HeadDisplayRole;
const QString &kHeadColumnIndex = VxTableKeys::HeadColumnIndex;

const int kCheckBoxField = VxTableKeys::CheckBoxCellId;
const int kCheckColumnWidth = 70;
const int kColumnIndexRole = Qt::UserRole + 2;

} // namespace

// ---------------------------------------------------------------------------
// VxTreeModelPrivate

VxTreeModelPrivate::VxTreeModelPrivate(VxTreeModel *owner) : model(owner) {}

VxTreeModelPrivate::~VxTreeModelPrivate()
{
    delete rootItem;
}

QString VxTreeModelPrivate::linkText(const Record &record) const
{
    if (linkColumn == NoLinkColumn)
        return QString();
    return record.value(linkColumn).value(kUser).toString();
}

int VxTreeModelPrivate::checkState(const VxTreeItem *item)
{
    return item ? item->data(kCheckBoxField, Qt::UserRole).toInt() : 0;
}

int VxTreeModelPrivate::recordCheckState(const Record &record)
{
    return record.value(kCheckBoxField).value(kUser).toInt();
}

VxTreeItem *VxTreeModelPrivate::itemOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model)
        return nullptr;
    return static_cast<VxTreeItem *>(index.internalPointer());
}

QModelIndex VxTreeModelPrivate::indexOf(VxTreeItem *item, int column) const
{
    if (!item || !item->parentItem())
        return QModelIndex();
    const int row = item->row();
    if (row < 0)
        return QModelIndex();
    return model->createIndex(row, column, item);
}

QTreeView *VxTreeModelPrivate::treeView() const
{
    return qobject_cast<QTreeView *>(model->QObject::parent());
}

void VxTreeModelPrivate::replaceHeader(const QMap<int, QVariantMap> &header)
{
    delete rootItem;
    rootItem = nullptr;
    keyIndex.clear();
    QMap<int, QVariantMap> copy = header;
    if (checkBoxShow)
        copy[kCheckBoxField].insert(kHeadColumnIndex, kCheckBoxField);
    rootItem = new VxTreeItem(copy, model, 0, nullptr);
}

QList<VxTreeItem *> VxTreeModelPrivate::place(const QList<Record> &records, bool append,
                                              int row, int *placed)
{
    const int n = records.size();
    QList<VxTreeItem *> reached;
    reached.reserve(n);
    QStringList links;
    QStringList keys;
    for (const Record &record : records) {
        reached.append(nullptr);
        links.append(linkText(record));
        keys.append(model->getKey(record));
    }
    int count = 0;
    QList<VxTreeItem *> merged;

    // Top-level rows: the new ones form one block, appended or at `row`.
    QMap<QString, int> createdAt;
    for (int i = 0; i < n; ++i) {
        if (links.at(i).isEmpty() && !keyIndex.contains(keys.at(i))
            && !createdAt.contains(keys.at(i)))
            createdAt.insert(keys.at(i), i);
    }
    const int newTop = createdAt.size();
    if (newTop > 0) {
        const int first = append ? rootItem->childCount() : qBound(0, row, rootItem->childCount());
        model->beginInsertRows(QModelIndex(), first, first + newTop - 1);
    }
    for (int i = 0; i < n; ++i) {
        if (!links.at(i).isEmpty())
            continue;
        if (VxTreeItem *item = keyIndex.value(keys.at(i))) {
            item->updateItemData(records.at(i));
            merged.append(item);
            continue;
        }
        VxTreeItem *item = append ? rootItem->appendChild(records.at(i))
                                  : rootItem->insertChild(row, records.at(i));
        keyIndex.insert(keys.at(i), item);
        reached[i] = item;
        ++count;
    }
    if (newTop > 0)
        model->endInsertRows();

    // Sub-rows, grouped by parent in row order. A sub-row whose parent only
    // appears later in the list finds no parent and is dropped, as it would
    // be when the records come one by one.
    QMap<int, QList<int>> groups;
    for (int i = 0; i < n; ++i) {
        if (links.at(i).isEmpty())
            continue;
        VxTreeItem *parent = keyIndex.value(links.at(i));
        if (!parent || createdAt.value(links.at(i), -1) > i)
            continue;
        groups[rootItem->childRow(parent)].append(i);
    }
    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        VxTreeItem *parent = rootItem->child(group.key());
        if (!parent)
            continue;
        QSet<QString> fresh;
        for (const int i : group.value()) {
            if (!parent->child(keys.at(i)))
                fresh.insert(keys.at(i));
        }
        if (!fresh.isEmpty()) {
            const int first = append ? parent->childCount() : qBound(0, row, parent->childCount());
            model->beginInsertRows(indexOf(parent), first, first + fresh.size() - 1);
        }
        for (const int i : group.value()) {
            const bool existed = parent->child(keys.at(i)) != nullptr;
            VxTreeItem *item = append ? parent->appendChild(records.at(i))
                                      : parent->insertChild(row, records.at(i));
            reached[i] = item;
            ++count;
            if (existed)
                merged.append(item);
        }
        if (!fresh.isEmpty())
            model->endInsertRows();
    }

    for (VxTreeItem *item : qAsConst(merged)) {
        const QModelIndex first = indexOf(item, 0);
        const int lastColumn = qMax(0, model->columnCount(first.parent()) - 1);
        emit model->dataChanged(first, indexOf(item, lastColumn));
    }
    if (placed)
        *placed = count;
    return reached;
}

QStringList VxTreeModelPrivate::expandedKeys() const
{
    QStringList keys;
    QTreeView *view = treeView();
    if (!view)
        return keys;
    for (auto it = keyIndex.constBegin(); it != keyIndex.constEnd(); ++it) {
        if (view->isExpanded(indexOf(it.value())))
            keys.append(it.key());
    }
    return keys;
}

void VxTreeModelPrivate::expandKeys(const QStringList &keys)
{
    QTreeView *view = treeView();
    if (!view)
        return;
    for (const QString &key : keys) {
        if (VxTreeItem *item = keyIndex.value(key))
            view->expand(indexOf(item));
    }
}

// ---------------------------------------------------------------------------
// Qt model interface

VxTreeModel::VxTreeModel(QObject *parent)
    : QAbstractItemModel(parent), d(new VxTreeModelPrivate(this))
{
}

VxTreeModel::~VxTreeModel()
{
    delete d;
}

QModelIndex VxTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!d->rootItem)
        return QModelIndex();
    VxTreeItem *parentItem = parent.isValid() ? d->itemOf(parent) : d->rootItem;
    if (!parentItem)
        return QModelIndex();
    VxTreeItem *child = parentItem->child(row);
    if (!child)
        return QModelIndex();
    return createIndex(row, column, child);
}

QModelIndex VxTreeModel::parent(const QModelIndex &index) const
{
    VxTreeItem *item = d->itemOf(index);
    if (!item || !d->rootItem)
        return QModelIndex();
    VxTreeItem *parentItem = item->parentItem();
    // Only top-level rows have sub-rows; they are the root's children.
    if (!parentItem || parentItem == d->rootItem || parentItem->parentItem() != d->rootItem)
        return QModelIndex();
    const int row = d->rootItem->childRow(parentItem);
    if (row < 0)
        return QModelIndex();
    return createIndex(row, 0, parentItem);
}

int VxTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!d->rootItem || parent.column() > 0)
        return 0;
    VxTreeItem *item = parent.isValid() ? d->itemOf(parent) : d->rootItem;
    return item ? item->childCount() : 0;
}

int VxTreeModel::columnCount(const QModelIndex &parent) const
{
    if (!d->rootItem)
        return 0;
    if (!parent.isValid())
        return d->rootItem->columnCount();
    VxTreeItem *item = d->itemOf(parent);
    return item ? item->columnCount() : 0;
}

QVariant VxTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column() - d->leadingColumns();
    if (role == Qt::TextAlignmentRole)
        return d->columnAlignments.value(column, d->defaultColumnAlignment);
    VxTreeItem *item = d->itemOf(index);
    if (!item || !d->rootItem || column < -1 || column >= d->rootItem->columnCount())
        return QVariant();
    const int field = d->rootItem->data(column, kColumnIndexRole).toInt();
    return item->data(field, role);
}

bool VxTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    VxTreeItem *item = d->itemOf(index);
    if (!item)
        return false;
    item->setData(index.column(), value, role);
    emit dataChanged(index, index, {role});
    return true;
}

QVariant VxTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!d->rootItem || orientation != Qt::Horizontal)
        return QVariant();
    const int column = section - d->leadingColumns();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::UserRole:
    case Qt::UserRole + 2:
    case Qt::UserRole + 4:
    case Qt::UserRole + 5:
        return d->rootItem->data(column, role);
    case Qt::TextAlignmentRole:
        return d->headAlignments.value(column, d->defaultHeadAlignment);
    default:
        return QVariant();
    }
}

Qt::ItemFlags VxTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractItemModel::flags(index);
    Qt::ItemFlags result = Qt::ItemIsEnabled;
    if (d->selectable)
        result |= Qt::ItemIsSelectable;
    return result;
}

void VxTreeModel::SortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    Q_UNUSED(logicalIndex)
    Q_UNUSED(order)
}

void VxTreeModel::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event)
}

// ---------------------------------------------------------------------------
// Configuration

void VxTreeModel::setHeaderData(const QMap<int, QVariantMap> &header)
{
    beginResetModel();
    d->replaceHeader(header);
    endResetModel();
    d->sectionsApplied = false;
    resetColumnSections();
}

void VxTreeModel::setKeyColumn(const QList<int> &fields)
{
    d->keyColumns = fields;
}

void VxTreeModel::setParentAndSubRowLinkColumnIndex(int field)
{
    d->linkColumn = field;
}

void VxTreeModel::setCheckBoxShow(bool show)
{
    if (show == d->checkBoxShow)
        return;
    d->checkBoxShow = show;
    if (!d->rootItem)
        return;
    QMap<int, QVariantMap> header = d->rootItem->getItemData();
    if (show)
        header[kCheckBoxField].insert(kHeadDisplay, QString());
    else
        header.remove(kCheckBoxField);
    setHeaderData(header);
}

bool VxTreeModel::isCheckBoxShow() const
{
    return d->checkBoxShow;
}

void VxTreeModel::setItemSelectable(bool selectable)
{
    d->selectable = selectable;
}

void VxTreeModel::setColumnTextAlignment(int column, int alignment)
{
    d->columnAlignments.insert(column, alignment);
}

void VxTreeModel::setColumnDefaultTextAlignment(int alignment)
{
    d->defaultColumnAlignment = alignment;
}

void VxTreeModel::setHeadTextAlignment(int column, int alignment)
{
    d->headAlignments.insert(column, alignment);
}

void VxTreeModel::setHeadDefaultTextAlignment(int alignment)
{
    d->defaultHeadAlignment = alignment;
}

void VxTreeModel::setColumnSections(int column, int width)
{
    if (width < 0) {
        qWarning() << "width < 0";
        return;
    }
    if (column > columnCount()) {
        qWarning() << "iColumn > columnCount" << column << columnCount();
        return;
    }
    d->sectionWidths.insert(column + d->leadingColumns(), width);
    d->sectionsApplied = false;
    resetColumnSections();
}

void VxTreeModel::resetColumnSections()
{
    QTreeView *view = d->treeView();
    if (!view) {
        qWarning() << "Q_NULLPTR == parent";
        return;
    }
    QHeaderView *header = view->header();
    if (!header) {
        qWarning() << "Q_NULLPTR == parent->horizontalHeader";
        return;
    }
    if (d->checkBoxShow)
        header->resizeSection(0, kCheckColumnWidth);
    if (d->sectionsApplied)
        return;
    d->sectionsApplied = true;
    for (auto it = d->sectionWidths.constBegin(); it != d->sectionWidths.constEnd(); ++it)
        header->resizeSection(it.key(), it.value());
}

void VxTreeModel::setBeginSerialNum(const int &num)
{
    d->beginSerialNum = num;
}

// ---------------------------------------------------------------------------
// Records

void VxTreeModel::addRecordData(const QMap<int, QVariantMap> &record)
{
    if (!d->rootItem)
        return;
    VxTreeItem *target = d->place({record}, true, 0, nullptr).value(0);
    if (d->checkBoxShow && target)
        updateCheckBoxData(d->indexOf(target), VxTreeModelPrivate::recordCheckState(record) != 0);
}

void VxTreeModel::addRecordDataList(const QList<QMap<int, QVariantMap>> &records)
{
    if (!d->rootItem)
        return;
    int placed = 0;
    d->place(records, true, 0, &placed);
    if (placed > 0)
        onTotalCheckStateChanged();
}

void VxTreeModel::insertRecordData(const int &row, const QMap<int, QVariantMap> &record)
{
    if (!d->rootItem)
        return;
    VxTreeItem *target = d->place({record}, false, row, nullptr).value(0);
    if (d->checkBoxShow && target)
        updateCheckBoxData(d->indexOf(target), VxTreeModelPrivate::recordCheckState(record) != 0);
}

void VxTreeModel::insertRecordDataList(const int &row,
                                       const QList<QMap<int, QVariantMap>> &records)
{
    if (!d->rootItem)
        return;
    int placed = 0;
    d->place(records, false, row, &placed);
    if (placed > 0)
        onTotalCheckStateChanged();
}

void VxTreeModel::updataRecordData(const QMap<int, QVariantMap> &record)
{
    if (!d->rootItem)
        return;
    const QString link = d->linkText(record);
    const QString key = getKey(record);
    QModelIndex target;
    if (!link.isEmpty()) {
        if (VxTreeItem *parent = d->keyIndex.value(link)) {
            parent->updateChild(record);
            target = d->indexOf(parent->child(key));
        }
    } else if (VxTreeItem *item = d->keyIndex.value(key)) {
        item->updateItemData(record);
        target = d->indexOf(item);
    } else {
        qWarning().noquote() << QStringLiteral("updataRecordData fail ") + key;
    }
    if (d->checkBoxShow && record.contains(kCheckBoxField))
        updateCheckBoxData(target, VxTreeModelPrivate::recordCheckState(record) != 0);
}

void VxTreeModel::updataRecordDatas(const QList<QMap<int, QVariantMap>> &records)
{
    if (!d->rootItem)
        return;
    bool checkValues = false;
    for (const auto &record : records) {
        const QString link = d->linkText(record);
        const QString key = getKey(record);
        if (!link.isEmpty()) {
            if (VxTreeItem *parent = d->keyIndex.value(link))
                parent->updateChild(record);
        } else if (VxTreeItem *item = d->keyIndex.value(key)) {
            item->updateItemData(record);
        } else {
            qWarning().noquote() << QStringLiteral("updataRecordData fail ") + key;
        }
        checkValues = checkValues || record.contains(kCheckBoxField);
    }
    if (d->checkBoxShow && checkValues)
        onTotalCheckStateChanged();
}

void VxTreeModel::updateRecordDataList(const QList<QMap<int, QVariantMap>> &records)
{
    const QMap<int, QVariantMap> header =
        d->rootItem ? d->rootItem->getItemData() : QMap<int, QVariantMap>();
    beginResetModel();
    d->replaceHeader(header);
    for (const auto &record : records) {
        if (!d->linkText(record).isEmpty())
            continue;
        d->keyIndex.insert(getKey(record), d->rootItem->appendChild(record));
    }
    for (const auto &record : records) {
        const QString link = d->linkText(record);
        if (link.isEmpty())
            continue;
        if (VxTreeItem *parent = d->keyIndex.value(link))
            parent->appendChild(record);
    }
    endResetModel();
    d->sectionsApplied = false;
    resetColumnSections();
    onTotalCheckStateChanged();
}

void VxTreeModel::removeRecordData(const QMap<int, QVariantMap> &record)
{
    if (!d->rootItem)
        return;
    const QString link = d->linkText(record);
    const QString key = getKey(record);
    QModelIndex target;
    bool value = false;
    bool refresh = false;

    if (!link.isEmpty()) {
        VxTreeItem *parent = d->keyIndex.value(link);
        if (!parent || parent->childRow(record) < 0) {
            // Nothing removed: the check states stay as they are.
            onTotalCheckStateChanged();
            return;
        }
        // Sub-rows are removed under a reset that keeps the expanded rows.
        const QStringList expanded = d->expandedKeys();
        beginResetModel();
        parent->removeChild(record);
        endResetModel();
        d->expandKeys(expanded);
        if (VxTreeItem *first = parent->child(0)) {
            target = d->indexOf(first);
            value = VxTreeModelPrivate::checkState(first) != 0;
        } else {
            target = d->indexOf(parent);
        }
        refresh = true;
    } else if (VxTreeItem *item = d->keyIndex.value(key)) {
        const int row = d->rootItem->childRow(item);
        if (row >= 0)
            beginRemoveRows(QModelIndex(), row, row);
        d->rootItem->removeChild(record);
        d->keyIndex.remove(key);
        if (row >= 0)
            endRemoveRows();
        if (VxTreeItem *first = d->rootItem->child(0)) {
            target = d->indexOf(first);
            value = VxTreeModelPrivate::checkState(first) != 0;
        }
        refresh = true;
    }
    if (!d->checkBoxShow)
        return;
    if (refresh)
        updateCheckBoxData(target, value);
    else
        onTotalCheckStateChanged();
}

void VxTreeModel::deleteRecordDataList(const QList<QMap<int, QVariantMap>> &records)
{
    if (!d->rootItem)
        return;
    QSet<VxTreeItem *> expandedParents;
    if (QTreeView *view = d->treeView()) {
        for (VxTreeItem *item : qAsConst(d->keyIndex)) {
            if (view->isExpanded(d->indexOf(item)))
                expandedParents.insert(item);
        }
    }
    QStringList keep;
    bool changed = false;
    auto change = [this, &changed] {
        if (!changed)
            beginResetModel();
        changed = true;
    };
    for (const auto &record : records) {
        const QString link = d->linkText(record);
        if (!link.isEmpty()) {
            VxTreeItem *parent = d->keyIndex.value(link);
            if (!parent || parent->childRow(record) < 0)
                continue;
            change();
            parent->removeChild(record);
            if (expandedParents.contains(parent) && !keep.contains(link))
                keep.append(link);
            continue;
        }
        const QString key = getKey(record);
        VxTreeItem *item = d->keyIndex.value(key);
        if (!item)
            continue;
        change();
        expandedParents.remove(item);
        keep.removeAll(key);
        if (d->rootItem->childRow(item) >= 0)
            d->rootItem->removeChild(record);
        else
            delete item;
        d->keyIndex.remove(key);
    }
    if (!changed)
        return;
    endResetModel();
    d->expandKeys(keep);
    if (d->checkBoxShow)
        onTotalCheckStateChanged();
}

// ---------------------------------------------------------------------------
// Lookups

QString VxTreeModel::getKey(const QMap<int, QVariantMap> &record) const
{
    QString key;
    for (const int field : qAsConst(d->keyColumns)) {
        const QVariantMap cell = record.value(field);
        for (const QString &role : {kUser, kDisplay, kCustom}) {
            const QString text = cell.value(role).toString();
            if (!text.isEmpty()) {
                key += text;
                break;
            }
        }
    }
    return key;
}

QModelIndex VxTreeModel::getModelIndexByKey(QString key, int column)
{
    if (!d->rootItem)
        return QModelIndex();
    if (VxTreeItem *item = d->keyIndex.value(key))
        return d->indexOf(item, column);
    for (VxTreeItem *parent : qAsConst(d->keyIndex)) {
        if (VxTreeItem *sub = parent->child(key))
            return d->indexOf(sub, column);
    }
    return QModelIndex();
}

QMap<int, QVariantMap> VxTreeModel::getRowData(const QModelIndex &index)
{
    VxTreeItem *item = d->itemOf(index);
    return item ? item->getItemData() : QMap<int, QVariantMap>();
}

QMap<int, QVariantMap> VxTreeModel::getRowDataByKey(QString key)
{
    if (VxTreeItem *item = d->keyIndex.value(key))
        return item->getItemData();
    for (const VxTreeItem *item : qAsConst(d->keyIndex)) {
        const QMap<int, QVariantMap> found = item->getRowDataByKey(key);
        if (!found.isEmpty())
            return found;
    }
    return QMap<int, QVariantMap>();
}

QList<QMap<int, QVariantMap>> VxTreeModel::getSubRowData(const QModelIndex &index)
{
    VxTreeItem *item = d->itemOf(index);
    return item ? item->getAllItemData() : QList<QMap<int, QVariantMap>>();
}

QList<QMap<int, QVariantMap>> VxTreeModel::getViewData()
{
    QList<QMap<int, QVariantMap>> rows;
    if (!d->rootItem)
        return rows;
    for (int row = 0; row < d->rootItem->childCount(); ++row)
        rows.append(d->rootItem->child(row)->getAllItemData());
    return rows;
}

QList<QMap<int, QVariantMap>> VxTreeModel::getViewCurrentDisplayData()
{
    return getViewData();
}

QVariant VxTreeModel::getIndexData(const QModelIndex &index, int field, int role) const
{
    VxTreeItem *item = d->itemOf(index);
    return item ? item->data(field, role) : QVariant();
}

// ---------------------------------------------------------------------------
// Check states and sorting

void VxTreeModel::updateCheckBoxData(const QModelIndex &index, bool checked)
{
    const int state = checked ? Qt::Checked : Qt::Unchecked;
    VxTreeItem *item = d->itemOf(index);
    VxTreeItem *parentItem = item ? item->parentItem() : nullptr;
    if (item && parentItem) {
        const QModelIndex rowIndex = d->indexOf(item);
        parentItem->updateCheckBoxData(rowIndex.row(), state);
        emit dataChanged(rowIndex, rowIndex, {});

        for (int row = 0; row < item->childCount(); ++row) {
            item->updateCheckBoxData(row, state);
            const QModelIndex subIndex = d->indexOf(item->child(row));
            emit dataChanged(subIndex, subIndex, {});
        }

        if (parentItem != d->rootItem && parentItem->parentItem()) {
            int checkedCount = 0;
            for (int row = 0; row < parentItem->childCount(); ++row) {
                if (VxTreeModelPrivate::checkState(parentItem->child(row)) == Qt::Checked)
                    ++checkedCount;
            }
            const int summary = checkedCount == 0 ? Qt::Unchecked
                : checkedCount == parentItem->childCount() ? Qt::Checked
                                                            : Qt::PartiallyChecked;
            parentItem->parentItem()->updateCheckBoxData(parentItem->row(), summary);
            const QModelIndex parentIndex = d->indexOf(parentItem);
            emit dataChanged(parentIndex, parentIndex, {});
        }
        emit signalRowCheckStatusChanged(index, checked);
    }
    onTotalCheckStateChanged();
}

void VxTreeModel::onTotalCheckStateChanged()
{
    if (!d->checkBoxShow)
        return;
    int visited = 0;
    int checkedCount = 0;
    for (VxTreeItem *item : qAsConst(d->keyIndex)) {
        ++visited;
        if (VxTreeModelPrivate::checkState(item) == Qt::Checked)
            ++checkedCount;
        for (int row = 0; row < item->childCount(); ++row) {
            ++visited;
            if (VxTreeModelPrivate::checkState(item->child(row)) == Qt::Checked)
                ++checkedCount;
        }
    }
    int state = Qt::PartiallyChecked;
    if (visited == 0 || checkedCount == 0)
        state = Qt::Unchecked;
    else if (checkedCount == visited)
        state = Qt::Checked;
    emit signalTotalCheckStateChanged(state);
}

void VxTreeModel::slotTotalCheckStateChanged(int state)
{
    if (!d->checkBoxShow || !d->rootItem)
        return;
    for (VxTreeItem *item : qAsConst(d->keyIndex)) {
        if (VxTreeModelPrivate::checkState(item) != state) {
            d->rootItem->updateCheckBoxData(item->row(), state);
            const QModelIndex index = d->indexOf(item);
            emit dataChanged(index, index, {});
        }
        for (int row = 0; row < item->childCount(); ++row) {
            VxTreeItem *sub = item->child(row);
            if (VxTreeModelPrivate::checkState(sub) == state)
                continue;
            item->updateCheckBoxData(row, state);
            const QModelIndex index = d->indexOf(sub);
            emit dataChanged(index, index, {});
        }
    }
}

void VxTreeModel::slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    if (!d->rootItem)
        return;
    const int column = logicalIndex - d->leadingColumns();
    if (column < -1 || column >= d->rootItem->columnCount())
        return;
    const int field = d->rootItem->data(column, kColumnIndexRole).toInt();
    const QStringList expanded = d->expandedKeys();
    beginResetModel();
    d->rootItem->sortItemByOrder(field, order);
    endResetModel();
    d->expandKeys(expanded);
}
