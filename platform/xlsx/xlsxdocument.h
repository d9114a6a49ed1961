#pragma once

#include "xlsx_global.h"
#include "xlsxcellrange.h"
#include "xlsxcellreference.h"
#include "xlsxformat.h"
#include "xlsxworksheet.h"

#include <QIODevice>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace QXlsx {

class DocumentPrivate;

// An .xlsx workbook. Opening a file name loads that file when it exists; a
// missing or unreadable file gives a new workbook with one empty "Sheet1".
// Cell calls go to the current sheet; rows and columns are 1-based. Writing
// to a workbook without sheets first adds one.
class XLSX_EXPORT Document : public QObject
{
    Q_OBJECT
public:
    explicit Document(QObject *parent = nullptr);
    explicit Document(const QString &xlsxName, QObject *parent = nullptr);
    ~Document() override;

    QStringList sheetNames() const;
    // Adds a worksheet at the end and makes it current. Refuses a name
    // already used (letter case ignored) or one no workbook can hold; an
    // empty name becomes "SheetN".
    bool addSheet(const QString &name = QString());
    bool selectSheet(const QString &name);
    bool deleteSheet(const QString &name);
    // Null when the current sheet is not a worksheet (e.g. a chart sheet) or
    // there is no sheet.
    Worksheet *currentWorksheet() const;
    CellRange dimension() const;

    QVariant read(int row, int column) const;
    QVariant read(const CellReference &cell) const;
    bool write(int row, int column, const QVariant &value, const Format &format = Format());
    bool write(const CellReference &cell, const QVariant &value, const Format &format = Format());
    bool mergeCells(const CellRange &range, const Format &format = Format());
    bool setColumnWidth(int column, double width);
    bool setColumnWidth(int colFirst, int colLast, double width);
    bool setColumnFormat(int column, const Format &format);
    bool setColumnFormat(int colFirst, int colLast, const Format &format);

    // Writes the whole file to a temporary file beside it and then replaces
    // the old one, so a failed save leaves the old file intact.
    bool save() const;
    bool saveAs(const QString &xlsxName) const;
    // Writes the whole file to an open device (the caller commits or closes it).
    bool saveAs(QIODevice *device) const;

private:
    Worksheet *worksheetForWrite();
    std::unique_ptr<DocumentPrivate> d;
};

} // namespace QXlsx
