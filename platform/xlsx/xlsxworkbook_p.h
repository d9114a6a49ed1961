#pragma once

// Internal: the in-memory workbook behind a Document, and the package
// reader and writer that fill it from and turn it into an .xlsx file.

#include "xlsxworksheet.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

namespace QXlsx {

struct SheetEntry
{
    QString name;
    std::unique_ptr<Worksheet> worksheet;   // null for chart and other sheet kinds
    // Sheets that are not worksheets are kept as they were read:
    QString path;
    QString relationshipType;
};

struct PreservedPart
{
    QByteArray data;
    QString contentType;
};

struct WorkbookData
{
    std::vector<SheetEntry> sheets;
    int current = -1;
    bool date1904 = false;
    // Parts of chart sheets (and what they refer to), written back unchanged;
    // keyed by path inside the package.
    QMap<QString, PreservedPart> preserved;

    Worksheet *addWorksheet(const QString &name);
    int indexOf(const QString &name) const;
    bool pathInUse(const QString &path) const;
};

namespace Package {

// Limits applied to every file read.
constexpr qint64 MaxFileSize = 512 * 1024 * 1024;
constexpr qint64 MaxPartSize = 256 * 1024 * 1024;
constexpr qint64 MaxPreservedSize = 256 * 1024 * 1024;
constexpr int MaxEntries = 10000;
constexpr int MaxSheets = 4096;
// Cells a workbook may hold, all sheets together.
constexpr qint64 MaxCells = 4 * 1024 * 1024;

// Fills an empty workbook from a file; false (and a partly filled workbook
// the caller throws away) when the file is not a readable workbook.
bool read(const QString &fileName, WorkbookData &workbook);
// The bytes of the .xlsx file; empty on failure.
QByteArray write(const WorkbookData &workbook);

} // namespace Package
} // namespace QXlsx
