#include "xlsxdocument.h"
#include "xlsxworkbook_p.h"
#include "xlsxworksheet_p.h"

#include <QFileInfo>
#include <QSaveFile>

namespace QXlsx {

class DocumentPrivate
{
public:
    QString fileName;
    WorkbookData workbook;

    void reset()
    {
        workbook = WorkbookData();
        workbook.addWorksheet(QStringLiteral("Sheet1"));
    }
};

namespace {

bool isUsableSheetName(const QString &name)
{
    if (name.isEmpty() || name.size() > 31 || name.startsWith(QLatin1Char('\''))
        || name.endsWith(QLatin1Char('\'')))
        return false;
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '[': case ']': case ':': case '*': case '?': case '/': case '\\':
            return false;
        default:
            if (c.unicode() < 0x20)
                return false;
        }
    }
    return true;
}

} // namespace

Worksheet *WorkbookData::addWorksheet(const QString &name)
{
    QString path;
    for (int n = 1; path.isEmpty() || pathInUse(path); ++n)
        path = QStringLiteral("xl/worksheets/sheet%1.xml").arg(n);
    auto *p = new WorksheetPrivate;
    p->name = name;
    p->path = path;
    p->date1904 = date1904;
    SheetEntry entry;
    entry.name = name;
    entry.worksheet.reset(WorksheetAccess::create(p));
    sheets.push_back(std::move(entry));
    current = int(sheets.size()) - 1;
    return sheets.back().worksheet.get();
}

int WorkbookData::indexOf(const QString &name) const
{
    int folded = -1;
    for (int i = 0; i < int(sheets.size()); ++i) {
        const QString &n = sheets[size_t(i)].name;
        if (n == name)
            return i;
        if (folded < 0 && n.compare(name, Qt::CaseInsensitive) == 0)
            folded = i;
    }
    return folded;
}

bool WorkbookData::pathInUse(const QString &path) const
{
    for (const SheetEntry &e : sheets) {
        const QString used = e.worksheet ? e.worksheet->filePath() : e.path;
        if (used.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (auto it = preserved.constBegin(); it != preserved.constEnd(); ++it) {
        if (it.key().compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

Document::Document(QObject *parent)
    : QObject(parent)
    , d(new DocumentPrivate)
{
    d->reset();
}

Document::Document(const QString &xlsxName, QObject *parent)
    : QObject(parent)
    , d(new DocumentPrivate)
{
    d->fileName = xlsxName;
    const QFileInfo info(xlsxName);
    if (!xlsxName.isEmpty() && info.isFile() && Package::read(xlsxName, d->workbook))
        return;
    d->reset();
}

Document::~Document() = default;

QStringList Document::sheetNames() const
{
    QStringList names;
    for (const SheetEntry &e : d->workbook.sheets)
        names.append(e.name);
    return names;
}

bool Document::addSheet(const QString &name)
{
    WorkbookData &wb = d->workbook;
    if (int(wb.sheets.size()) >= Package::MaxSheets)
        return false;
    QString sheetName = name;
    if (sheetName.isEmpty()) {
        for (int n = int(wb.sheets.size()) + 1; sheetName.isEmpty() || wb.indexOf(sheetName) >= 0; ++n)
            sheetName = QStringLiteral("Sheet%1").arg(n);
    }
    if (!isUsableSheetName(sheetName) || wb.indexOf(sheetName) >= 0)
        return false;
    wb.addWorksheet(sheetName);
    return true;
}

bool Document::selectSheet(const QString &name)
{
    const int index = d->workbook.indexOf(name);
    if (index < 0)
        return false;
    d->workbook.current = index;
    return true;
}

bool Document::deleteSheet(const QString &name)
{
    WorkbookData &wb = d->workbook;
    const int index = wb.indexOf(name);
    if (index < 0)
        return false;
    wb.sheets.erase(wb.sheets.begin() + index);
    if (wb.sheets.empty())
        wb.current = -1;
    else if (wb.current > index || wb.current >= int(wb.sheets.size()))
        wb.current = qMax(0, wb.current - 1);
    return true;
}

Worksheet *Document::currentWorksheet() const
{
    const WorkbookData &wb = d->workbook;
    if (wb.current < 0 || wb.current >= int(wb.sheets.size()))
        return nullptr;
    return wb.sheets[size_t(wb.current)].worksheet.get();
}

Worksheet *Document::worksheetForWrite()
{
    if (d->workbook.sheets.empty())
        addSheet();
    return currentWorksheet();
}

CellRange Document::dimension() const
{
    const Worksheet *ws = currentWorksheet();
    return ws ? ws->dimension() : CellRange();
}

QVariant Document::read(int row, int column) const
{
    const Worksheet *ws = currentWorksheet();
    return ws ? ws->read(row, column) : QVariant();
}

QVariant Document::read(const CellReference &cell) const
{
    return read(cell.row(), cell.column());
}

bool Document::write(int row, int column, const QVariant &value, const Format &format)
{
    Worksheet *ws = worksheetForWrite();
    return ws && ws->write(row, column, value, format);
}

bool Document::write(const CellReference &cell, const QVariant &value, const Format &format)
{
    return write(cell.row(), cell.column(), value, format);
}

bool Document::mergeCells(const CellRange &range, const Format &format)
{
    Worksheet *ws = worksheetForWrite();
    return ws && ws->mergeCells(range, format);
}

bool Document::setColumnWidth(int column, double width)
{
    return setColumnWidth(column, column, width);
}

bool Document::setColumnWidth(int colFirst, int colLast, double width)
{
    Worksheet *ws = worksheetForWrite();
    return ws && ws->setColumnWidth(colFirst, colLast, width);
}

bool Document::setColumnFormat(int column, const Format &format)
{
    return setColumnFormat(column, column, format);
}

bool Document::setColumnFormat(int colFirst, int colLast, const Format &format)
{
    Worksheet *ws = worksheetForWrite();
    return ws && ws->setColumnFormat(colFirst, colLast, format);
}

bool Document::save() const
{
    return saveAs(d->fileName);
}

bool Document::saveAs(const QString &xlsxName) const
{
    if (xlsxName.isEmpty())
        return false;
    QSaveFile file(xlsxName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!saveAs(&file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool Document::saveAs(QIODevice *device) const
{
    if (!device || !device->isWritable())
        return false;
    const QByteArray bytes = Package::write(d->workbook);
    return !bytes.isEmpty() && device->write(bytes) == bytes.size();
}

} // namespace QXlsx
