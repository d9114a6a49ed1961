#pragma once

// Internal: the data of a worksheet, shared with the package reader/writer.

#include "xlsxworksheet.h"

#include <QMap>
#include <QVector>

#include <map>

namespace QXlsx {

struct ColumnInfo
{
    double width = 0;   // 0: default width
    Format format;
};

// Column settings as runs of neighbouring columns that share one setting,
// keyed by their first column: a setting for a range of columns costs a run
// or two whatever the width of the range.
class ColumnRuns
{
public:
    struct Run
    {
        int last;
        ColumnInfo info;
    };
    using Map = std::map<int, Run>;

    bool isEmpty() const { return m_runs.empty(); }
    const Map &runs() const { return m_runs; }
    // The setting of one column; null when it has none.
    const ColumnInfo *find(int column) const;
    // Applies change(ColumnInfo &) to the setting of every column in
    // [first, last]; columns without one start from the default.
    template <typename Change>
    void apply(int first, int last, Change change);

private:
    void splitAt(int column);
    void mergeAround(int first, int last);

    Map m_runs;
};

template <typename Change>
void ColumnRuns::apply(int first, int last, Change change)
{
    if (first > last)
        return;
    splitAt(first);
    splitAt(last + 1);
    auto it = m_runs.lower_bound(first);
    int next = first;
    while (next <= last) {
        if (it == m_runs.end() || it->first > next) {
            const int gapLast = (it == m_runs.end() || it->first > last) ? last : it->first - 1;
            it = m_runs.emplace_hint(it, next, Run{gapLast, ColumnInfo()});
        }
        change(it->second.info);
        next = it->second.last + 1;
        ++it;
    }
    mergeAround(first, last);
}

class WorksheetPrivate
{
public:
    static quint64 key(int row, int column) { return (quint64(row) << 16) | quint64(column); }
    static int rowOf(quint64 key) { return int(key >> 16); }
    static int columnOf(quint64 key) { return int(key & 0xFFFF); }

    QString name;
    QString path;
    bool date1904 = false;

    using CellMap = std::map<quint64, Cell>;
    CellMap cells;                       // row-major order
    // The cell found last: a sheet read cell by cell finds the next one
    // beside it. Dropped when a cell is removed.
    mutable CellMap::iterator lastFound;
    mutable bool hasLastFound = false;
    // Set once a cell with a formula was read (only read cells have one).
    bool hasFormulas = false;
    ColumnRuns columns;
    QVector<CellRange> merges;

    // Used range, kept while cells are only added; recomputed after removals.
    mutable int top = 0, left = 0, bottom = 0, right = 0;
    mutable bool dimensionDirty = false;

    Cell *find(int row, int column) const;
    Cell &cellForWrite(int row, int column);
    void noteCell(int row, int column);
    void computeDimension() const;
    Format columnFormat(int column) const;
};

class WorksheetAccess
{
public:
    static Worksheet *create(WorksheetPrivate *d) { return new Worksheet(d); }
    static WorksheetPrivate *data(Worksheet *w) { return w->d.get(); }
    static const WorksheetPrivate *data(const Worksheet *w) { return w->d.get(); }
};

} // namespace QXlsx
