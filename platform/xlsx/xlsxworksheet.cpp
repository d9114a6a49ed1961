#include "xlsxworksheet.h"
#include "xlsxcell_p.h"
#include "xlsxformat_p.h"
#include "xlsxutility_p.h"
#include "xlsxworksheet_p.h"

#include <cmath>

namespace QXlsx {

namespace {

bool inGrid(int row, int column)
{
    return row >= 1 && row <= CellReference::MaxRows && column >= 1
        && column <= CellReference::MaxColumns;
}

bool isNumberType(int t)
{
    switch (t) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

} // namespace

Cell *WorksheetPrivate::find(int row, int column) const
{
    const quint64 k = key(row, column);
    auto &all = const_cast<CellMap &>(cells);
    if (hasLastFound) {
        auto it = lastFound;
        if (it->first == k)
            return &it->second;
        if (it->first < k) {
            ++it;
            if (it == all.end() || it->first > k)
                return nullptr;
            if (it->first == k) {
                lastFound = it;
                return &it->second;
            }
        }
    }
    const auto it = all.find(k);
    if (it == all.end())
        return nullptr;
    lastFound = it;
    hasLastFound = true;
    return &it->second;
}

Cell &WorksheetPrivate::cellForWrite(int row, int column)
{
    const quint64 k = key(row, column);
    // Sheets are mostly filled row by row: a cell past the last one goes to
    // the end without a search.
    auto it = cells.empty() || k > cells.rbegin()->first ? cells.end() : cells.lower_bound(k);
    if (it == cells.end() || it->first != k) {
        it = cells.emplace_hint(it, k, Cell());
        CellAccess::setDate1904(it->second, date1904);
        noteCell(row, column);
    }
    return it->second;
}

void WorksheetPrivate::noteCell(int row, int column)
{
    if (dimensionDirty)
        return;
    if (top == 0) {
        top = bottom = row;
        left = right = column;
        return;
    }
    top = qMin(top, row);
    bottom = qMax(bottom, row);
    left = qMin(left, column);
    right = qMax(right, column);
}

void WorksheetPrivate::computeDimension() const
{
    if (!dimensionDirty)
        return;
    top = left = bottom = right = 0;
    if (!cells.empty()) {
        top = rowOf(cells.begin()->first);
        bottom = rowOf(cells.rbegin()->first);
        left = CellReference::MaxColumns;
        for (const auto &entry : cells) {
            const int c = columnOf(entry.first);
            left = qMin(left, c);
            right = qMax(right, c);
        }
    }
    dimensionDirty = false;
}

const ColumnInfo *ColumnRuns::find(int column) const
{
    auto it = m_runs.upper_bound(column);
    if (it == m_runs.begin())
        return nullptr;
    --it;
    return column <= it->second.last ? &it->second.info : nullptr;
}

// Makes a run start at column when a run covers it.
void ColumnRuns::splitAt(int column)
{
    auto it = m_runs.upper_bound(column);
    if (it == m_runs.begin())
        return;
    --it;
    if (it->first < column && column <= it->second.last) {
        m_runs.emplace_hint(std::next(it), column, Run{it->second.last, it->second.info});
        it->second.last = column - 1;
    }
}

// Joins neighbouring runs with equal settings from the run before first to
// the run after last.
void ColumnRuns::mergeAround(int first, int last)
{
    auto it = m_runs.lower_bound(first);
    if (it != m_runs.begin())
        --it;
    while (it != m_runs.end() && it->first <= last + 1) {
        const auto next = std::next(it);
        if (next == m_runs.end())
            break;
        if (next->first == it->second.last + 1 && next->second.info.width == it->second.info.width
            && next->second.info.format == it->second.info.format) {
            it->second.last = next->second.last;
            m_runs.erase(next);
        } else {
            it = next;
        }
    }
}

Format WorksheetPrivate::columnFormat(int column) const
{
    const ColumnInfo *info = columns.find(column);
    return info ? info->format : Format();
}

Worksheet::Worksheet(WorksheetPrivate *d)
    : d(d)
{
}

Worksheet::~Worksheet() = default;

QString Worksheet::sheetName() const
{
    return d->name;
}

QString Worksheet::filePath() const
{
    return d->path;
}

CellRange Worksheet::dimension() const
{
    d->computeDimension();
    if (d->top == 0)
        return CellRange();
    return CellRange(d->top, d->left, d->bottom, d->right);
}

void Worksheet::forEachCell(const std::function<void(int row, int column)> &visit) const
{
    for (const auto &entry : d->cells)
        visit(WorksheetPrivate::rowOf(entry.first), WorksheetPrivate::columnOf(entry.first));
}

Cell *Worksheet::cellAt(int row, int column) const
{
    return inGrid(row, column) ? d->find(row, column) : nullptr;
}

Cell *Worksheet::cellAt(const CellReference &cell) const
{
    return cellAt(cell.row(), cell.column());
}

QVariant Worksheet::read(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    if (!cell)
        return QVariant();
    if (cell->isDateTime()) {
        const QVariant v = Utility::numberToDateVariant(cell->value().toDouble(), d->date1904);
        if (v.isValid())
            return v;
    }
    return cell->value();
}

QVariant Worksheet::read(const CellReference &cell) const
{
    return read(cell.row(), cell.column());
}

bool Worksheet::write(int row, int column, const QVariant &value, const Format &format)
{
    if (!inGrid(row, column))
        return false;

    Format fmt = format.isEmpty() ? d->columnFormat(column) : format;
    CellAccess::Type type = CellAccess::Blank;
    QVariant stored;
    const int t = value.userType();
    if (!value.isValid()) {
        // empty cell
    } else if (t == QMetaType::Bool) {
        type = CellAccess::Boolean;
        stored = value.toBool();
    } else if (isNumberType(t)) {
        const double n = value.toDouble();
        if (std::isfinite(n)) {
            type = CellAccess::Number;
            stored = n;
        } else {
            // No file format holds an infinite or undefined number.
            type = CellAccess::Error;
            stored = QStringLiteral("#NUM!");
        }
    } else if (t == QMetaType::QDateTime || t == QMetaType::QDate || t == QMetaType::QTime) {
        QDate date;
        QTime time;
        if (t == QMetaType::QDateTime) {
            const QDateTime dt = value.toDateTime();
            date = dt.date();
            time = dt.time();
        } else if (t == QMetaType::QDate) {
            date = value.toDate();
        } else {
            time = value.toTime();
        }
        if (date.isValid() || time.isValid()) {
            type = CellAccess::Number;
            stored = Utility::dateTimeToNumber(date, time, d->date1904);
            if (!FormatAccess::isDateFormat(fmt))
                fmt.setNumberFormat(Utility::defaultDateFormat(t));
        }
    } else {
        QString text;
        if (t == QMetaType::QString)
            text = value.toString();
        else if (t == QMetaType::QByteArray)
            text = QString::fromUtf8(value.toByteArray());
        else if (value.canConvert<QString>())
            text = value.toString();
        else
            return false;
        if (!text.isEmpty()) {
            type = CellAccess::String;
            stored = text;
        }
    }

    if (type == CellAccess::Blank && fmt.isEmpty()) {
        const auto it = d->cells.find(WorksheetPrivate::key(row, column));
        if (it != d->cells.end()) {
            d->cells.erase(it);
            d->hasLastFound = false;
            d->dimensionDirty = true;
        }
        return true;
    }
    Cell &cell = d->cellForWrite(row, column);
    CellAccess::setValue(cell, type, stored);
    CellAccess::setFormat(cell, fmt);
    CellAccess::setFormula(cell, CellFormula());
    return true;
}

bool Worksheet::write(const CellReference &cell, const QVariant &value, const Format &format)
{
    return write(cell.row(), cell.column(), value, format);
}

bool Worksheet::mergeCells(const CellRange &range, const Format &format)
{
    if (!range.isValid() || (range.rowCount() == 1 && range.columnCount() == 1))
        return false;
    for (const CellRange &m : qAsConst(d->merges)) {
        if (m.firstRow() <= range.lastRow() && range.firstRow() <= m.lastRow()
            && m.firstColumn() <= range.lastColumn() && range.firstColumn() <= m.lastColumn())
            return false;
    }
    d->merges.append(range);
    if (!format.isEmpty())
        CellAccess::setFormat(d->cellForWrite(range.firstRow(), range.firstColumn()), format);
    return true;
}

bool Worksheet::setColumnWidth(int column, double width)
{
    return setColumnWidth(column, column, width);
}

bool Worksheet::setColumnWidth(int colFirst, int colLast, double width)
{
    if (colFirst < 1 || colLast > CellReference::MaxColumns || colFirst > colLast
        || !std::isfinite(width) || width < 0 || width > 255)
        return false;
    d->columns.apply(colFirst, colLast, [width](ColumnInfo &info) { info.width = width; });
    return true;
}

bool Worksheet::setColumnFormat(int column, const Format &format)
{
    return setColumnFormat(column, column, format);
}

bool Worksheet::setColumnFormat(int colFirst, int colLast, const Format &format)
{
    if (colFirst < 1 || colLast > CellReference::MaxColumns || colFirst > colLast)
        return false;
    d->columns.apply(colFirst, colLast, [&format](ColumnInfo &info) { info.format = format; });
    return true;
}

} // namespace QXlsx
