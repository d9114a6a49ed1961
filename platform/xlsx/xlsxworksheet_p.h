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

class WorksheetPrivate
{
public:
    static quint64 key(int row, int column) { return (quint64(row) << 16) | quint64(column); }
    static int rowOf(quint64 key) { return int(key >> 16); }
    static int columnOf(quint64 key) { return int(key & 0xFFFF); }

    QString name;
    QString path;
    bool date1904 = false;

    std::map<quint64, Cell> cells;       // row-major order
    QMap<int, ColumnInfo> columns;
    QVector<CellRange> merges;

    // Used range, kept while cells are only added; recomputed after removals.
    mutable int top = 0, left = 0, bottom = 0, right = 0;
    mutable bool dimensionDirty = false;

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
