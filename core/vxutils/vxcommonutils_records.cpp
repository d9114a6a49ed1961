// Filtering, sorting and totals of table rows and records.
#include "vxcommonutils.h"

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>

#include <map>

namespace {

using Cell = QMap<QString, QVariant>;
using Row = QMap<int, Cell>;
using Condition = QMap<QString, QVariant>;
using Group = QList<Condition>;
using ColumnFilter = QList<Group>;

// The ordering of Qt 5's QVariant is part of what the table filters and sorts
// promise (numbers numerically, else by conversion, else text without regard
// to case). Qt 5.15 marks these operators deprecated because Qt 6 drops them;
// they are used here on purpose and in this one place.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
bool variantLess(const QVariant &a, const QVariant &b) { return a < b; }
bool variantLessOrEqual(const QVariant &a, const QVariant &b) { return a <= b; }
bool variantGreater(const QVariant &a, const QVariant &b) { return a > b; }
bool variantGreaterOrEqual(const QVariant &a, const QVariant &b) { return a >= b; }
QT_WARNING_POP

struct VariantLess
{
    bool operator()(const QVariant &a, const QVariant &b) const { return variantLess(a, b); }
};

// The value that stands for a cell: the first role key present.
QVariant cellValue(const Cell &cell, std::initializer_list<const char *> roles)
{
    for (const char *role : roles) {
        const auto it = cell.constFind(QLatin1String(role));
        if (it != cell.constEnd())
            return it.value();
    }
    return QVariant();
}

bool conditionHolds(const QVariant &value, const Condition &condition)
{
    using Codes = Quorix_Values::CompareOperator;
    const QVariant filter = condition.value(Quorix_Fields::System::filterValue);
    const QString code = condition.value(Quorix_Fields::Infomation::compareOperator).toString();
    if (code == Codes::greater)
        return variantGreater(value, filter);
    if (code == Codes::greaterOrEqual)
        return variantGreaterOrEqual(value, filter);
    if (code == Codes::equal)
        return value == filter;
    if (code == Codes::noEqual)
        return value != filter;
    if (code == Codes::less)
        return variantLess(value, filter);
    if (code == Codes::lessOrEqual)
        return variantLessOrEqual(value, filter);
    return false;
}

// Conditions chain strictly left to right; the logic code of a condition
// joins it to the next one.
bool groupHolds(const QVariant &value, const Group &group)
{
    using Logic = Quorix_Values::LogicOperator;
    bool result = conditionHolds(value, group.first());
    for (int j = 1; j < group.size(); ++j) {
        const QString logic =
            group.at(j - 1).value(Quorix_Fields::Infomation::logicOperator).toString();
        if (logic == Logic::andOperator)
            result = result && conditionHolds(value, group.at(j));
        else if (logic == Logic::orOperator)
            result = result || conditionHolds(value, group.at(j));
        else if (logic == Logic::notOperator)
            result = result && !conditionHolds(value, group.at(j));
    }
    return result;
}

// Orders positions by the keys from `keyIndex` on: positions are grouped by
// their key value, the groups laid out in the key's order, each group ordered
// by the following keys. Positions inside a group keep their relative order,
// so the sort is stable in both directions.
template <typename Key, typename ValueOf>
void orderPositions(QVector<int> &positions, const QList<QPair<Key, Qt::SortOrder>> &keys,
                    int keyIndex, const ValueOf &valueOf)
{
    if (keyIndex >= keys.size() || positions.size() < 2)
        return;
    const QPair<Key, Qt::SortOrder> &key = keys.at(keyIndex);
    std::map<QVariant, QVector<int>, VariantLess> groups;
    for (const int pos : qAsConst(positions))
        groups[valueOf(pos, key.first)].append(pos);

    positions.clear();
    auto take = [&](QVector<int> &group) {
        orderPositions(group, keys, keyIndex + 1, valueOf);
        positions += group;
    };
    if (key.second == Qt::AscendingOrder) {
        for (auto it = groups.begin(); it != groups.end(); ++it)
            take(it->second);
    } else {
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            take(it->second);
    }
}

template <typename T, typename Key, typename ValueOf>
int sortByKeys(QList<T> &list, const QList<QPair<Key, Qt::SortOrder>> &keys,
               const ValueOf &valueOf)
{
    if (list.isEmpty())
        return -1;
    if (keys.isEmpty())
        return -2;
    QVector<int> positions(list.size());
    for (int i = 0; i < positions.size(); ++i)
        positions[i] = i;
    orderPositions(positions, keys, 0, valueOf);

    QList<T> sorted;
    sorted.reserve(list.size());
    for (const int pos : qAsConst(positions))
        sorted.append(list.at(pos));
    list = sorted;
    return 0;
}

// The sum in the type of the value added; signed sums wrap instead of
// overflowing.
template <typename T>
QVariant addAs(const QVariant &previous, const QVariant &value)
{
    using U = typename std::make_unsigned<T>::type;
    return QVariant::fromValue(T(U(previous.value<T>()) + U(value.value<T>())));
}

template <typename T>
QVariant addFloating(const QVariant &previous, const QVariant &value)
{
    return QVariant::fromValue(T(previous.value<T>() + value.value<T>()));
}

} // namespace

// The column number does not influence the result.
bool VxCommonUtils::isMatchFilterList(int column, const QVariant &value,
                                      const QList<QList<QMap<QString, QVariant>>> &groups)
{
    Q_UNUSED(column)
    if (!value.isValid())
        return false;
    for (const Group &group : groups) {
        if (!group.isEmpty() && groupHolds(value, group))
            return true;
    }
    return false;
}

bool VxCommonUtils::isRecordMatchFilterList(
    const QMap<int, QMap<QString, QVariant>> &row,
    const QMap<int, QList<QList<QMap<QString, QVariant>>>> &filters,
    const QMap<int, int> &columnMap)
{
    for (auto it = filters.constBegin(); it != filters.constEnd(); ++it) {
        const ColumnFilter &filter = it.value();
        if (filter.isEmpty())
            continue;
        const auto cell = row.constFind(it.key());
        if (cell == row.constEnd())
            return false;
        const QVariant value = cellValue(cell.value(), {"256", "257", "0"});
        if (!isMatchFilterList(columnMap.value(it.key(), 0), value, filter))
            return false;
    }
    return true;
}

QList<QMap<int, QMap<QString, QVariant>>> VxCommonUtils::getMatchRecordListByFilterList(
    const QList<QMap<int, QMap<QString, QVariant>>> &rows,
    const QMap<int, QList<QList<QMap<QString, QVariant>>>> &filters,
    const QMap<int, int> &columnMap)
{
    QList<Row> result;
    for (const Row &row : rows) {
        if (isRecordMatchFilterList(row, filters, columnMap))
            result.append(row);
    }
    return result;
}

int VxCommonUtils::sortDataListByKeys(QList<QMap<QString, QVariant>> &records,
                                      const QList<QPair<QString, Qt::SortOrder>> &keys)
{
    return sortByKeys(records, keys, [&records](int pos, const QString &field) {
        return records.at(pos).value(field);
    });
}

int VxCommonUtils::sortTableViewRecordListByKeys(QList<QMap<int, QMap<QString, QVariant>>> &rows,
                                                 const QList<QPair<int, Qt::SortOrder>> &keys)
{
    return sortByKeys(rows, keys, [&rows](int pos, int column) {
        return cellValue(rows.at(pos).value(column), {"263", "256", "0", "257"});
    });
}

// Sums the numeric cells of each column under the display role; the total
// keeps the type of the last number added. Columns without numbers get no
// cell.
QMap<int, QMap<QString, QVariant>> VxCommonUtils::getTableViewSumRecord(
    const QList<QMap<int, QMap<QString, QVariant>>> &rows)
{
    const QString displayRole = QStringLiteral("0");
    Row total;
    for (const Row &row : rows) {
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            const QVariant value = cellValue(it.value(), {"256", "0", "257"});
            const QVariant previous = total.value(it.key()).value(displayRole);
            QVariant sum;
            switch (value.userType()) {
            case QMetaType::Int:
                sum = addAs<int>(previous, value);
                break;
            case QMetaType::UInt:
                sum = addAs<uint>(previous, value);
                break;
            case QMetaType::LongLong:
                sum = addAs<qlonglong>(previous, value);
                break;
            case QMetaType::ULongLong:
                sum = addAs<qulonglong>(previous, value);
                break;
            case QMetaType::Double:
                sum = addFloating<double>(previous, value);
                break;
            case QMetaType::Float:
                sum = addFloating<float>(previous, value);
                break;
            default:
                continue;
            }
            total[it.key()][displayRole] = sum;
        }
    }
    return total;
}

QMap<QString, QVariant> VxCommonUtils::transformQMapToQVariantMap(const QMap<int, QVariant> &map)
{
    QMap<QString, QVariant> result;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        result.insert(QString::number(it.key()), it.value());
    return result;
}

QList<QMap<QString, QVariant>> VxCommonUtils::transformQMapToQVariantMap(
    const QList<QMap<int, QVariant>> &maps)
{
    QList<QMap<QString, QVariant>> result;
    result.reserve(maps.size());
    for (const QMap<int, QVariant> &map : maps)
        result.append(transformQMapToQVariantMap(map));
    return result;
}

// A key that is not a whole decimal number becomes 0; of keys giving the same
// number, the last in text order wins.
QMap<int, QVariant> VxCommonUtils::transformQVariantMapToQMap(const QMap<QString, QVariant> &map)
{
    QMap<int, QVariant> result;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        result.insert(it.key().toInt(), it.value());
    return result;
}

QList<QMap<int, QVariant>> VxCommonUtils::transformQVariantMapToQMap(
    const QList<QMap<QString, QVariant>> &maps)
{
    QList<QMap<int, QVariant>> result;
    result.reserve(maps.size());
    for (const QMap<QString, QVariant> &map : maps)
        result.append(transformQVariantMapToQMap(map));
    return result;
}
