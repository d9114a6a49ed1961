#pragma once

#include "xlsx_global.h"
#include "xlsxcell.h"
#include "xlsxcellrange.h"
#include "xlsxcellreference.h"
#include "xlsxformat.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace QXlsx {

class WorksheetPrivate;

// A sheet of cells, owned by its Document. Rows and columns are 1-based.
class XLSX_EXPORT Worksheet
{
public:
    ~Worksheet();
    Worksheet(const Worksheet &) = delete;
    Worksheet &operator=(const Worksheet &) = delete;

    QString sheetName() const;
    // The sheet's part inside the workbook package, e.g. "xl/worksheets/sheet1.xml".
    QString filePath() const;

    // The used range: from the top-left to the bottom-right cell present.
    // Invalid for a sheet without cells.
    CellRange dimension() const;

    // Calls visit(row, column) for every cell present, row by row and left to
    // right; the sheet must not change meanwhile.
    void forEachCell(const std::function<void(int row, int column)> &visit) const;

    // Null when there is no cell there.
    Cell *cellAt(int row, int column) const;
    Cell *cellAt(const CellReference &cell) const;

    // The cell's value; a number shown with a date format is returned as a
    // QTime (below one day), a QDate (whole days) or a QDateTime.
    QVariant read(int row, int column) const;
    QVariant read(const CellReference &cell) const;

    // Text is always stored as text, whatever its first character; numbers,
    // bools, dates and times keep their type. An invalid value empties the
    // cell. With an empty format the cell takes its column's format.
    bool write(int row, int column, const QVariant &value, const Format &format = Format());
    bool write(const CellReference &cell, const QVariant &value, const Format &format = Format());

    // Refuses single cells and ranges overlapping an existing merge; a
    // non-empty format goes to the top-left cell.
    bool mergeCells(const CellRange &range, const Format &format = Format());

    bool setColumnWidth(int column, double width);
    bool setColumnWidth(int colFirst, int colLast, double width);
    bool setColumnFormat(int column, const Format &format);
    bool setColumnFormat(int colFirst, int colLast, const Format &format);

private:
    friend class WorksheetAccess;
    explicit Worksheet(WorksheetPrivate *d);
    std::unique_ptr<WorksheetPrivate> d;
};

} // namespace QXlsx
