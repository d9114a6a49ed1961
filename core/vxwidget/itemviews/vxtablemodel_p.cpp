#include "vxtablemodel_p.h"

#include <vxutils/vxcommonutils.h>

#include <algorithm>

using namespace VxTableKeys;

namespace {

// The value that stands for a cell in filters: "256", else "257", else "0".
QVariant filterValue(const QVariantMap &cell)
{
    for (const QString *role : {&UserRole, &CustomRole, &DisplayRole}) {
        const auto it = cell.constFind(*role);
        if (it != cell.constEnd())
            return it.value();
    }
    return QVariant();
}

// A cell's value under a role key. A cell holds a few roles: comparing keys
// for equality, lengths first, is cheaper there than the map's ordered walk.
QVariantMap::const_iterator findRole(const QVariantMap &cell, const QString &role)
{
    if (cell.size() > 4)
        return cell.constFind(role);
    auto it = cell.constBegin();
    while (it != cell.constEnd() && it.key() != role)
        ++it;
    return it;
}

} // namespace

VxTableModelPrivate::VxTableModelPrivate(VxTableModel *owner)
    : QObject(nullptr)
    , model(owner)
{
}

VxTableModelPrivate::~VxTableModelPrivate() = default;

QString VxTableModelPrivate::rowKey(const Record &record) const
{
    QString key;
    for (const int field : keyColumns) {
        // Key fields often come first: the lowest field is at hand without a
        // walk down the tree.
        auto cell = record.constBegin();
        if (cell == record.constEnd())
            break;
        if (cell.key() != field)
            cell = record.constFind(field);
        if (cell == record.constEnd())
            continue;
        for (const QString *role : {&UserRole, &DisplayRole, &CustomRole}) {
            const auto value = findRole(cell.value(), *role);
            if (value == cell->constEnd())
                continue;
            // A text is taken as it is (shared), anything else converted.
            const QString text = value->userType() == QMetaType::QString
                ? *static_cast<const QString *>(value->constData())
                : value->toString();
            if (!text.isEmpty()) {
                key += text;
                break;
            }
        }
    }
    return key;
}

void VxTableModelPrivate::reindexKeys()
{
    keyIndex.clear();
    if (keyColumns.isEmpty())
        return;
    keyIndex.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        keyIndex.insert(rowKey(rows.at(i)), i);
}

void VxTableModelPrivate::shiftKeyPositions(int from, int delta)
{
    if (delta == 0)
        return;
    for (auto it = keyIndex.begin(); it != keyIndex.end(); ++it) {
        if (it.value() >= from)
            it.value() += delta;
    }
}

void VxTableModelPrivate::rebuildKeyIndex()
{
    reindexKeys();
    if (!keyColumns.isEmpty() && viewFilterable)
        refilter();
}

QMap<int, VxTableModelPrivate::ColumnFilter> VxTableModelPrivate::plainFilters() const
{
    QMap<int, ColumnFilter> filters = filterLists;
    for (auto it = matchFunctions.constBegin(); it != matchFunctions.constEnd(); ++it)
        filters.remove(it.key());
    return filters;
}

// Only the first group of a field's filter reaches its match function, and a
// record without a cell for the field fails.
bool VxTableModelPrivate::passesMatchFunctions(const Record &record) const
{
    if (matchFunctions.isEmpty())
        return true;
    for (const QVariantMap &head : headList) {
        const int field = head.value(HeadColumnIndex).toInt();
        if (field < 0)
            continue;
        const auto function = matchFunctions.constFind(field);
        if (function == matchFunctions.constEnd() || !function.value())
            continue;
        const ColumnFilter filter = filterLists.value(field);
        if (filter.isEmpty())
            continue;
        const QVariantMap cell = record.value(field);
        if (cell.isEmpty())
            return false;
        if (!function.value()(filterValue(cell), filter.first()))
            return false;
    }
    return true;
}

bool VxTableModelPrivate::isRowMatchFilter(const Record &record) const
{
    return VxCommonUtils::isRecordMatchFilterList(record, plainFilters(), columnTypes)
        && passesMatchFunctions(record);
}

void VxTableModelPrivate::refilter()
{
    const QList<Record> passing =
        VxCommonUtils::getMatchRecordListByFilterList(rows, plainFilters(), columnTypes);
    displayKeys.clear();
    for (const Record &record : passing) {
        if (passesMatchFunctions(record))
            displayKeys.append(rowKey(record));
    }
}

int VxTableModelPrivate::columnType(int field) const
{
    const auto known = columnTypes.constFind(field);
    if (known != columnTypes.constEnd())
        return known.value();
    for (const Record &record : rows) {
        const auto cell = record.constFind(field);
        if (cell == record.constEnd())
            continue;
        const QVariant value = filterValue(cell.value());
        if (value.isValid()) {
            columnTypes.insert(field, value.userType());
            return value.userType();
        }
    }
    return QMetaType::UnknownType;
}

bool VxTableModelPrivate::isRowChecked(const Record &record) const
{
    return record.value(CheckBoxCellId).value(UserRole).toBool();
}

bool VxTableModelPrivate::isRowEnabled(const Record &record) const
{
    const QVariantMap cell = record.value(CheckBoxCellId);
    const auto it = cell.constFind(EnabledRole);
    return it == cell.constEnd() || it.value().toBool();
}

void VxTableModelPrivate::updateCheckState()
{
    if (!checkBoxShown)
        return;
    int shown = 0;
    int checked = 0;
    if (viewFilterable) {
        for (const QString &key : qAsConst(displayKeys)) {
            const int pos = keyIndex.value(key, 0);
            if (pos < 0 || pos >= rows.size())
                continue;
            ++shown;
            if (isRowChecked(rows.at(pos)))
                ++checked;
        }
    } else {
        shown = rows.size();
        for (const Record &record : qAsConst(rows)) {
            if (isRowChecked(record))
                ++checked;
        }
    }
    if (shown == 0 || checked == 0)
        headCheckState = Qt::Unchecked;
    else if (checked == shown)
        headCheckState = Qt::Checked;
    else
        headCheckState = Qt::PartiallyChecked;
    emit model->stateChanged(headCheckState);
}

QList<QVariantMap> VxTableModelPrivate::distinctColumnCells(int fieldId) const
{
    QList<QVariantMap> cells;
    for (const Record &record : rows) {
        const QVariantMap cell = record.value(fieldId);
        if (!cells.contains(cell))
            cells.append(cell);
    }
    return cells;
}

QList<VxTableModelPrivate::Record> VxTableModelPrivate::columnFilterDataRows(int key) const
{
    return filterDataRows.value(key);
}

QList<int> VxTableModelPrivate::rowsByCheckStatus(bool checked) const
{
    QList<int> result;
    if (viewFilterable) {
        for (int i = 0; i < displayKeys.size(); ++i) {
            const int pos = keyIndex.value(displayKeys.at(i), 0);
            if (pos >= 0 && pos < rows.size() && isRowChecked(rows.at(pos)) == checked)
                result.append(i);
        }
    } else {
        for (int i = 0; i < rows.size(); ++i) {
            if (isRowChecked(rows.at(i)) == checked)
                result.append(i);
        }
    }
    return result;
}

void VxTableModelPrivate::setCheckStatusByKey(const QString &key, bool checked)
{
    const int pos = keyIndex.value(key, -1);
    if (pos < 0 || pos >= rows.size())
        return;
    rows[pos][CheckBoxCellId][UserRole] = checked;
    const int shown = shownPositionOfKey(key);
    if (shown < 0)
        return;
    model->updateData(shown, {CheckBoxCellId});
    updateCheckState();
}

void VxTableModelPrivate::setCheckStatusByRow(int row, bool checked)
{
    const int pos = resolveRow(row);
    if (pos < 0)
        return;
    rows[pos][CheckBoxCellId][UserRole] = checked;
    model->updateData(row, {CheckBoxCellId});
    updateCheckState();
}

void VxTableModelPrivate::setColumnFilterGroups(int fieldId, const ColumnFilter &filter)
{
    model->resetKeepingCurrent([&]() {
        if (filter.isEmpty())
            filterLists.remove(fieldId);
        else
            filterLists.insert(fieldId, filter);
        refilter();
    });
}

void VxTableModelPrivate::setColumnFilterValues(int fieldId, const QList<QVariantMap> &values)
{
    model->resetKeepingCurrent([&]() {
        filterLists.remove(fieldId);
        if (!values.isEmpty())
            filterLists.insert(fieldId, ColumnFilter{values});
        refilter();
    });
}

int VxTableModelPrivate::leadingColumns() const
{
    return (checkBoxShown ? 1 : 0) + (serialNumberColumnOrder > VxViewModel::SerialNumNone ? 1 : 0);
}

int VxTableModelPrivate::shownRowCount() const
{
    return viewFilterable ? displayKeys.size() : rows.size();
}

int VxTableModelPrivate::resolveRow(int row) const
{
    if (row < 0)
        return -1;
    if (viewFilterable) {
        if (row >= displayKeys.size())
            return -1;
        const int pos = keyIndex.value(displayKeys.at(row), 0);
        return pos < rows.size() ? pos : -1;
    }
    return row < rows.size() ? row : -1;
}

int VxTableModelPrivate::shownPositionOfKey(const QString &key) const
{
    const int pos = keyIndex.value(key, -1);
    if (!viewFilterable || pos < 0)
        return pos;
    const int shown = shownRowsBefore(pos);
    return shown < displayKeys.size() && displayKeys.at(shown) == key ? shown : -1;
}

int VxTableModelPrivate::shownRowsBefore(int pos) const
{
    if (!viewFilterable)
        return qBound(0, pos, rows.size());
    int low = 0;
    int high = displayKeys.size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (keyIndex.value(displayKeys.at(middle), -1) < pos)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
