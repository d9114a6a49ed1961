#include "vxviewfilterwidget_p.h"

#include <vxwidget/vxtablefilterparse.h>

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>

#include <QSet>

namespace VxViewFilterDetail {

namespace {
const QString DisplayRole = QStringLiteral("0");
const QString ValueRole = QStringLiteral("256");
const QString ExtraRole = QStringLiteral("257");

QString cellDisplayText(const Record &row)
{
    return row.value(0).value(DisplayRole).toString();
}

bool matchesGroups(const QVariantMap &cell, const QList<QList<QVariantMap>> &groups)
{
    const bool hasValue = cell.contains(ValueRole);
    const QVariant value = cell.value(ValueRole);
    const QString display = cell.value(DisplayRole).toString();
    for (const auto &group : groups) {
        for (const auto &condition : group) {
            if (hasValue) {
                if (value == condition.value(Quorix_Fields::System::filterValue))
                    return true;
            } else if (display == condition.value(Quorix_Fields::Infomation::fieldComment).toString()) {
                return true;
            }
        }
    }
    return false;
}
} // namespace

QString selectAllText()
{
    return QStringLiteral("全选");
}

QString entryText(const Record &row)
{
    const QVariantMap cell = row.value(0);
    const QString value = cell.value(ValueRole).toString();
    if (!value.isEmpty())
        return value;
    const QString display = cell.value(DisplayRole).toString();
    if (!display.isEmpty())
        return display;
    return cell.value(ExtraRole).toString();
}

bool isChecked(const Record &row)
{
    const QVariant state = row.value(-1).value(ValueRole);
    if (state.type() == QVariant::Bool)
        return state.toBool();
    return state.isValid() && state.toInt() != 0;
}

void setChecked(Record &row, bool checked)
{
    row[-1][ValueRole] = checked;
}

bool allChecked(const QList<Record> &entries)
{
    for (const auto &entry : entries) {
        if (!isChecked(entry))
            return false;
    }
    return true;
}

Record plainSelectAllRow()
{
    Record row;
    row[0][DisplayRole] = selectAllText();
    return row;
}

Record selectAllRow(bool checked)
{
    Record row = plainSelectAllRow();
    setChecked(row, checked);
    return row;
}

QList<Record> buildEntries(int valueType, const QList<QVariantMap> &distinctCells,
                           const QList<QList<QVariantMap>> &currentGroups, const QList<Record> &dataRows)
{
    QList<Record> candidates;
    if (dataRows.isEmpty()) {
        const QList<QVariantMap> cells = VxTableFilterParse::getFilterRecordList(valueType, distinctCells);
        for (const auto &cell : cells) {
            Record row;
            row.insert(0, cell);
            candidates.append(row);
        }
    } else {
        candidates = dataRows;
    }

    QList<Record> entries;
    QSet<QString> seen;
    for (const auto &candidate : qAsConst(candidates)) {
        const QString text = entryText(candidate);
        if (seen.contains(text))
            continue;
        seen.insert(text);
        Record entry = candidate;
        // A configured row may carry a state of its own; the current filter decides.
        if (matchesGroups(entry.value(0), currentGroups)) {
            setChecked(entry, true);
        } else if (entry.contains(-1)) {
            entry[-1].remove(ValueRole);
            if (entry.value(-1).isEmpty())
                entry.remove(-1);
        }
        entries.append(entry);
    }
    return entries;
}

bool applyCheck(QList<Record> &entries, int row, const Record &listRow, bool checked)
{
    if (row == 0 && cellDisplayText(listRow) == selectAllText()) {
        for (auto &entry : entries)
            setChecked(entry, checked);
        return true;
    }
    const QString text = entryText(listRow);
    for (auto &entry : entries) {
        if (entryText(entry) == text) {
            setChecked(entry, checked);
            break;
        }
    }
    return false;
}

QList<Record> searchRows(const QList<Record> &entries, const QString &text)
{
    QList<Record> rows;
    rows.append(plainSelectAllRow());
    for (const auto &entry : entries) {
        if (text.isEmpty() || cellDisplayText(entry).contains(text, Qt::CaseSensitive))
            rows.append(entry);
    }
    return rows;
}

QList<QVariantMap> checkedValueCells(const QList<Record> &entries)
{
    QList<QVariantMap> cells;
    for (const auto &entry : entries) {
        if (!isChecked(entry))
            continue;
        QVariantMap cell = entry.value(0);
        cell.insert(Quorix_Fields::Infomation::fieldComment, cell.value(DisplayRole).toString());
        cells.append(cell);
    }
    return cells;
}

QList<QList<QVariantMap>> filterConditionGroups(int valueType, const QList<Record> &entries)
{
    QList<QList<QVariantMap>> groups;
    switch (valueType) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: {
        const QString separator = QStringLiteral(" \u2014 ");
        for (const auto &entry : entries) {
            if (!isChecked(entry))
                continue;
            const QString text = cellDisplayText(entry);
            const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
            if (parts.size() != 2)
                continue;
            QVariantMap lower;
            lower.insert(Quorix_Fields::Infomation::compareOperator, Quorix_Values::CompareOperator::greaterOrEqual);
            lower.insert(Quorix_Fields::Infomation::logicOperator, Quorix_Values::LogicOperator::andOperator);
            lower.insert(Quorix_Fields::System::filterValue, parts.at(0));
            lower.insert(Quorix_Fields::Infomation::fieldComment, text);
            QVariantMap upper;
            upper.insert(Quorix_Fields::Infomation::compareOperator, Quorix_Values::CompareOperator::lessOrEqual);
            upper.insert(Quorix_Fields::System::filterValue, parts.at(1));
            upper.insert(Quorix_Fields::Infomation::fieldComment, text);
            groups.append({lower, upper});
        }
        break;
    }
    case QMetaType::QString:
        for (const auto &entry : entries) {
            if (!isChecked(entry))
                continue;
            const QVariantMap cell = entry.value(0);
            const QString display = cell.value(DisplayRole).toString();
            QVariantMap condition;
            condition.insert(Quorix_Fields::Infomation::compareOperator, Quorix_Values::CompareOperator::equal);
            condition.insert(Quorix_Fields::Infomation::logicOperator, Quorix_Values::LogicOperator::orOperator);
            condition.insert(Quorix_Fields::System::filterValue,
                             cell.contains(ValueRole) ? cell.value(ValueRole).toString() : display);
            condition.insert(Quorix_Fields::Infomation::fieldComment, display);
            groups.append({condition});
        }
        break;
    default:
        break;
    }
    return groups;
}

} // namespace VxViewFilterDetail
