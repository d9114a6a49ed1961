// Reading an .xlsx package: the zip container, the relationships between its
// parts, the workbook, styles, shared strings and worksheets. Everything read
// is bounded; anything malformed makes the whole read fail.

#include "xlsxcell_p.h"
#include "xlsxformat_p.h"
#include "xlsxutility_p.h"
#include "xlsxworkbook_p.h"
#include "xlsxworksheet_p.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

namespace QXlsx {
namespace {

struct Relationship
{
    QString type;
    QString target;     // resolved path inside the package; empty when external
};

struct FontInfo
{
    bool bold = false;
    double size = 0;
};

bool endsWithType(const QString &type, const char *suffix)
{
    return type.endsWith(QLatin1String(suffix));
}

bool isTrue(const QStringRef &v)
{
    return v == QLatin1String("1") || v == QLatin1String("true");
}

// A bounded non-negative integer attribute; -1 when absent or malformed.
int boundedInt(const QStringRef &v, int max)
{
    if (v.isEmpty() || v.size() > 10)
        return -1;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (!ok || n < 0 || n > max)
        return -1;
    return int(n);
}

// Parses "B3" straight from the attribute without allocating.
bool parseCellRef(const QStringRef &s, int *row, int *column)
{
    int i = 0;
    const int n = s.size();
    int c = 0;
    int letters = 0;
    while (i < n) {
        const ushort u = s.at(i).unicode();
        if (u < 'A' || u > 'Z')
            break;
        if (++letters > 3)
            return false;
        c = c * 26 + (u - 'A' + 1);
        ++i;
    }
    int r = 0;
    int digits = 0;
    while (i < n) {
        const ushort u = s.at(i).unicode();
        if (u < '0' || u > '9' || ++digits > 7)
            return false;
        r = r * 10 + (u - '0');
        ++i;
    }
    if (letters == 0 || digits == 0 || r < 1 || r > CellReference::MaxRows || c > CellReference::MaxColumns)
        return false;
    *row = r;
    *column = c;
    return true;
}

class Reader
{
public:
    explicit Reader(const QString &fileName)
        : m_fileName(fileName)
        , m_buffer(&m_bytes)
        , m_zip(&m_buffer)
    {
    }

    bool read(WorkbookData &wb);

private:
    bool openZip();
    bool readPart(const QString &path, QByteArray *out);
    bool hasPart(const QString &path) const { return m_entries.contains(path.toLower()); }
    bool readRelationships(const QString &partPath, QHash<QString, Relationship> *rels);
    void readContentTypes();
    QString contentType(const QString &path) const;

    bool readWorkbook(const QString &path, WorkbookData &wb, int *activeTab,
                      QVector<QPair<QString, QString>> *sheets);
    bool readStyles(const QString &path);
    bool readSharedStrings(const QString &path);
    bool readWorksheet(const QString &path, WorksheetPrivate *ws);
    bool readCell(QXmlStreamReader &xml, WorksheetPrivate *ws, int rowNumber, int *lastColumn);
    bool preserve(const QString &path, WorkbookData &wb, qint64 *budget);

    static bool startXml(QXmlStreamReader &xml);
    static QString readRichText(QXmlStreamReader &xml);

    QString m_fileName;
    QByteArray m_bytes;
    QBuffer m_buffer;
    QuaZip m_zip;
    QHash<QString, QString> m_entries;            // lower-case path -> entry name
    QHash<QString, QString> m_overrideTypes;      // lower-case path -> content type
    QHash<QString, QString> m_defaultTypes;       // lower-case extension -> content type
    QVector<QString> m_sharedStrings;
    QVector<Format> m_formats;
    bool m_date1904 = false;
    qint64 m_cellCount = 0;
};

bool Reader::openZip()
{
    // The whole file is read at once: unzipping from memory saves a system
    // call on every seek.
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > Package::MaxFileSize)
        return false;
    m_bytes = file.readAll();
    if (m_bytes.size() != file.size())
        return false;
    if (!m_zip.open(QuaZip::mdUnzip))
        return false;
    const int count = m_zip.getEntriesCount();
    if (count <= 0 || count > Package::MaxEntries)
        return false;
    for (bool more = m_zip.goToFirstFile(); more; more = m_zip.goToNextFile()) {
        const QString name = m_zip.getCurrentFileName();
        m_entries.insert(name.toLower(), name);
        if (m_entries.size() > Package::MaxEntries)
            return false;
    }
    return m_zip.getZipError() == UNZ_OK;
}

bool Reader::readPart(const QString &path, QByteArray *out)
{
    out->clear();
    const QString entry = m_entries.value(path.toLower());
    if (entry.isEmpty() || !m_zip.setCurrentFile(entry, QuaZip::csSensitive))
        return false;
    QuaZipFile file(&m_zip);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char buf[65536];
    bool ok = true;
    for (;;) {
        const qint64 n = file.read(buf, sizeof buf);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (out->size() + n > Package::MaxPartSize) {
            ok = false;
            break;
        }
        out->append(buf, int(n));
    }
    file.close();
    // The checksum is verified on close.
    return ok && file.getZipError() == UNZ_OK;
}

bool Reader::startXml(QXmlStreamReader &xml)
{
    // Spreadsheet parts never carry a document type declaration; refusing it
    // keeps entity expansion out of reach.
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::DTD)
            return false;
        if (t == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

QString relationshipsPath(const QString &partPath)
{
    const int slash = partPath.lastIndexOf(QLatin1Char('/'));
    return partPath.left(slash + 1) + QLatin1String("_rels/") + partPath.mid(slash + 1)
        + QLatin1String(".rels");
}

QString resolveTarget(const QString &sourcePart, const QString &target)
{
    QString t = QUrl::fromPercentEncoding(target.toUtf8());
    QString path;
    if (t.startsWith(QLatin1Char('/'))) {
        path = t.mid(1);
    } else {
        const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        path = sourcePart.left(slash + 1) + t;
    }
    path = QDir::cleanPath(path);
    if (path.isEmpty() || path == QLatin1String(".") || path.startsWith(QLatin1String("../"))
        || path == QLatin1String("..") || path.startsWith(QLatin1Char('/')))
        return QString();
    return path;
}

bool Reader::readRelationships(const QString &partPath, QHash<QString, Relationship> *rels)
{
    rels->clear();
    const QString path = relationshipsPath(partPath);
    if (!hasPart(path))
        return true;    // a part without relationships
    QByteArray data;
    if (!readPart(path, &data))
        return false;
    QXmlStreamReader xml(data);
    if (!startXml(xml))
        return false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            return false;
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        Relationship rel;
        rel.type = a.value(QLatin1String("Type")).toString();
        if (a.value(QLatin1String("TargetMode")) != QLatin1String("External"))
            rel.target = resolveTarget(partPath, a.value(QLatin1String("Target")).toString());
        rels->insert(a.value(QLatin1String("Id")).toString(), rel);
        if (rels->size() > Package::MaxEntries)
            return false;
    }
    return !xml.hasError();
}

void Reader::readContentTypes()
{
    QByteArray data;
    if (!readPart(QStringLiteral("[Content_Types].xml"), &data))
        return;
    QXmlStreamReader xml(data);
    if (!startXml(xml))
        return;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            return;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("Override")) {
            QString part = a.value(QLatin1String("PartName")).toString();
            if (part.startsWith(QLatin1Char('/')))
                part.remove(0, 1);
            m_overrideTypes.insert(part.toLower(), a.value(QLatin1String("ContentType")).toString());
        } else if (xml.name() == QLatin1String("Default")) {
            m_defaultTypes.insert(a.value(QLatin1String("Extension")).toString().toLower(),
                                  a.value(QLatin1String("ContentType")).toString());
        }
    }
}

QString Reader::contentType(const QString &path) const
{
    const QString lower = path.toLower();
    const auto it = m_overrideTypes.constFind(lower);
    if (it != m_overrideTypes.constEnd())
        return *it;
    const int dot = lower.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : m_defaultTypes.value(lower.mid(dot + 1));
}

bool Reader::readWorkbook(const QString &path, WorkbookData &wb, int *activeTab,
                          QVector<QPair<QString, QString>> *sheets)
{
    QByteArray data;
    if (!readPart(path, &data))
        return false;
    QXmlStreamReader xml(data);
    if (!startXml(xml) || xml.name() != QLatin1String("workbook"))
        return false;
    bool viewSeen = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            return false;
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("workbookPr")) {
            wb.date1904 = isTrue(xml.attributes().value(QLatin1String("date1904")));
        } else if (name == QLatin1String("workbookView") && !viewSeen) {
            viewSeen = true;
            *activeTab = boundedInt(xml.attributes().value(QLatin1String("activeTab")), Package::MaxSheets);
        } else if (name == QLatin1String("sheet")) {
            QString sheetName;
            QString rid;
            const QXmlStreamAttributes attrs = xml.attributes();
            for (const QXmlStreamAttribute &a : attrs) {
                if (a.name() == QLatin1String("name") && a.namespaceUri().isEmpty())
                    sheetName = a.value().toString();
                else if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                    rid = a.value().toString();
            }
            if (sheetName.isEmpty() || rid.isEmpty() || sheets->size() >= Package::MaxSheets)
                return false;
            sheets->append(qMakePair(sheetName, rid));
        }
    }
    return !xml.hasError();
}

bool Reader::readStyles(const QString &path)
{
    QByteArray data;
    if (!readPart(path, &data))
        return false;
    QXmlStreamReader xml(data);
    if (!startXml(xml) || xml.name() != QLatin1String("styleSheet"))
        return false;

    QHash<int, QString> numFmts;
    QVector<FontInfo> fonts;
    struct Xf
    {
        int numFmtId = 0;
        int fontId = 0;
        int hAlign = -1;
        int vAlign = -1;
    };
    QVector<Xf> xfs;

    static const char *const hNames[] = {"general", "left", "center", "right", "fill",
                                         "justify", "centerContinuous", "distributed"};
    static const char *const vNames[] = {"top", "center", "bottom", "justify", "distributed"};

    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            return false;
        if (!xml.isStartElement())
            continue;
        const QStringRef section = xml.name();
        if (section == QLatin1String("numFmts")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("numFmt")) {
                    const QXmlStreamAttributes a = xml.attributes();
                    const int id = boundedInt(a.value(QLatin1String("numFmtId")), 1000000);
                    if (id < 0)
                        return false;
                    numFmts.insert(id, a.value(QLatin1String("formatCode")).toString());
                }
                xml.skipCurrentElement();
            }
        } else if (section == QLatin1String("fonts")) {
            while (xml.readNextStartElement()) {
                FontInfo font;
                if (xml.name() == QLatin1String("font")) {
                    while (xml.readNextStartElement()) {
                        const QStringRef v = xml.attributes().value(QLatin1String("val"));
                        if (xml.name() == QLatin1String("b"))
                            font.bold = v.isEmpty() || isTrue(v);
                        else if (xml.name() == QLatin1String("sz"))
                            font.size = v.toDouble();
                        xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
                fonts.append(font);
            }
        } else if (section == QLatin1String("cellXfs")) {
            while (xml.readNextStartElement()) {
                Xf xf;
                if (xml.name() == QLatin1String("xf")) {
                    const QXmlStreamAttributes a = xml.attributes();
                    if (a.hasAttribute(QLatin1String("numFmtId")))
                        xf.numFmtId = boundedInt(a.value(QLatin1String("numFmtId")), 1000000);
                    if (a.hasAttribute(QLatin1String("fontId")))
                        xf.fontId = boundedInt(a.value(QLatin1String("fontId")), 1000000);
                    if (xf.numFmtId < 0 || xf.fontId < 0)
                        return false;
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("alignment")) {
                            const QXmlStreamAttributes al = xml.attributes();
                            const QStringRef h = al.value(QLatin1String("horizontal"));
                            const QStringRef v = al.value(QLatin1String("vertical"));
                            for (int i = 0; i < 8; ++i) {
                                if (h == QLatin1String(hNames[i]))
                                    xf.hAlign = i;
                            }
                            for (int i = 0; i < 5; ++i) {
                                if (v == QLatin1String(vNames[i]))
                                    xf.vAlign = i;
                            }
                        }
                        xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
                xfs.append(xf);
            }
        } else if (section != QLatin1String("styleSheet")) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return false;

    m_formats.clear();
    m_formats.reserve(xfs.size());
    for (const Xf &xf : qAsConst(xfs)) {
        Format f;
        if (xf.fontId >= fonts.size()) {
            if (xf.fontId != 0)
                return false;
        } else {
            const FontInfo &font = fonts.at(xf.fontId);
            if (font.bold)
                f.setFontBold(true);
            const int size = std::isfinite(font.size) ? int(std::lround(qBound(0.0, font.size, 409.0))) : 0;
            if (size > 0 && size != Utility::DefaultFontSize)
                f.setFontSize(size);
        }
        if (xf.numFmtId != 0)
            FormatAccess::setNumberFormatFromFile(f, xf.numFmtId, numFmts.value(xf.numFmtId));
        if (xf.hAlign >= 0)
            f.setHorizontalAlignment(Format::HorizontalAlignment(xf.hAlign));
        if (xf.vAlign >= 0)
            f.setVerticalAlignment(Format::VerticalAlignment(xf.vAlign));
        m_formats.append(f.isEmpty() ? Format() : f);
    }
    return true;
}

// The text of an <si> or <is>: its <t>, or the <t> of every run; phonetic
// runs are left out.
QString Reader::readRichText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("t")) {
                text += xml.readElementText();
            } else if (name == QLatin1String("rPh") || name == QLatin1String("phoneticPr")) {
                xml.skipCurrentElement();
            } else {
                ++depth;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return Utility::unescapeText(text);
}

bool Reader::readSharedStrings(const QString &path)
{
    QByteArray data;
    if (!readPart(path, &data))
        return false;
    QXmlStreamReader xml(data);
    if (!startXml(xml) || xml.name() != QLatin1String("sst"))
        return false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            return false;
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            m_sharedStrings.append(readRichText(xml));
    }
    return !xml.hasError();
}

bool Reader::readCell(QXmlStreamReader &xml, WorksheetPrivate *ws, int rowNumber, int *lastColumn)
{
    enum Kind { Number, Shared, FormulaText, Inline, Bool, ErrorValue, IsoDate };
    int row = rowNumber;
    int column = *lastColumn + 1;
    Format format;
    Kind kind = Number;
    {
        // Everything needed from the attributes is taken before reading on.
        const QXmlStreamAttributes a = xml.attributes();
        const QStringRef ref = a.value(QLatin1String("r"));
        if (!ref.isEmpty() && !parseCellRef(ref, &row, &column))
            return false;
        if (row < 1 || column > CellReference::MaxColumns)
            return false;
        const QStringRef s = a.value(QLatin1String("s"));
        if (!s.isEmpty()) {
            const int index = boundedInt(s, 1000000);
            if (index < 0 || (index >= m_formats.size() && index != 0))
                return false;
            if (index < m_formats.size())
                format = m_formats.at(index);
        }
        const QStringRef type = a.value(QLatin1String("t"));
        if (type.isEmpty() || type == QLatin1String("n"))
            kind = Number;
        else if (type == QLatin1String("s"))
            kind = Shared;
        else if (type == QLatin1String("str"))
            kind = FormulaText;
        else if (type == QLatin1String("inlineStr"))
            kind = Inline;
        else if (type == QLatin1String("b"))
            kind = Bool;
        else if (type == QLatin1String("e"))
            kind = ErrorValue;
        else if (type == QLatin1String("d"))
            kind = IsoDate;
        else
            return false;
    }
    *lastColumn = column;

    QString v;
    bool hasV = false;
    QString inlineText;
    bool hasInline = false;
    CellFormula formula;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::EndElement)
            break;
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("v")) {
            v = xml.readElementText();
            hasV = true;
        } else if (name == QLatin1String("f")) {
            QVector<QPair<QString, QString>> attrs;
            const QXmlStreamAttributes fa = xml.attributes();
            for (const QXmlStreamAttribute &attr : fa)
                attrs.append(qMakePair(attr.qualifiedName().toString(), attr.value().toString()));
            formula = FormulaAccess::make(xml.readElementText(), attrs);
        } else if (name == QLatin1String("is")) {
            inlineText = readRichText(xml);
            hasInline = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return false;

    CellAccess::Type cellType = CellAccess::Blank;
    QVariant value;
    switch (kind) {
    case Number:
        if (hasV && !v.isEmpty()) {
            bool ok = false;
            const double n = v.toDouble(&ok);
            if (!ok || !std::isfinite(n))
                return false;
            cellType = CellAccess::Number;
            value = n;
        }
        break;
    case Shared:
        if (hasV) {
            const int index = boundedInt(QStringRef(&v), Package::MaxEntries * 100000);
            if (index < 0 || index >= m_sharedStrings.size())
                return false;
            cellType = CellAccess::String;
            value = m_sharedStrings.at(index);
        }
        break;
    case FormulaText:
        if (hasV) {
            cellType = CellAccess::String;
            value = Utility::unescapeText(v);
        }
        break;
    case Inline:
        if (hasInline) {
            cellType = CellAccess::String;
            value = inlineText;
        } else if (hasV) {
            cellType = CellAccess::String;
            value = Utility::unescapeText(v);
        }
        break;
    case Bool:
        if (hasV) {
            cellType = CellAccess::Boolean;
            value = (v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true"));
        }
        break;
    case ErrorValue:
        if (hasV) {
            cellType = CellAccess::Error;
            value = v;
        }
        break;
    case IsoDate:
        if (hasV && !v.isEmpty()) {
            QDateTime dt = QDateTime::fromString(v, Qt::ISODateWithMs);
            QDate date = dt.isValid() ? dt.date() : QDate::fromString(v, Qt::ISODate);
            QTime time = dt.isValid() ? dt.time() : QTime::fromString(v, Qt::ISODateWithMs);
            if (!date.isValid() && !time.isValid())
                return false;
            cellType = CellAccess::Number;
            value = Utility::dateTimeToNumber(date, time, m_date1904);
            if (!FormatAccess::isDateFormat(format))
                format.setNumberFormat(Utility::defaultDateFormat(
                    !date.isValid() ? QMetaType::QTime : (!time.isValid() ? QMetaType::QDate : QMetaType::QDateTime)));
        }
        break;
    }

    if (cellType == CellAccess::Blank && !formula.isValid() && format.isEmpty())
        return true;
    const quint64 key = WorksheetPrivate::key(row, column);
    if (++m_cellCount > Package::MaxCells)
        return false;
    Cell &cell = (ws->cells.empty() || key > ws->cells.rbegin()->first)
        ? ws->cells.emplace_hint(ws->cells.end(), key, Cell())->second
        : (ws->cells[key] = Cell());
    CellAccess::setValue(cell, cellType, value);
    CellAccess::setFormat(cell, format);
    CellAccess::setFormula(cell, formula);
    CellAccess::setDate1904(cell, m_date1904);
    return true;
}

bool Reader::readWorksheet(const QString &path, WorksheetPrivate *ws)
{
    QByteArray data;
    if (!readPart(path, &data))
        return false;
    QXmlStreamReader xml(data);
    if (!startXml(xml) || xml.name() != QLatin1String("worksheet"))
        return false;

    int rowNumber = 0;
    int lastColumn = 0;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::DTD)
            return false;
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("c")) {
            if (rowNumber < 1 || !readCell(xml, ws, rowNumber, &lastColumn))
                return false;
        } else if (name == QLatin1String("row")) {
            const QStringRef r = xml.attributes().value(QLatin1String("r"));
            if (r.isEmpty()) {
                ++rowNumber;
            } else {
                rowNumber = boundedInt(r, CellReference::MaxRows);
                if (rowNumber < 1)
                    return false;
            }
            if (rowNumber > CellReference::MaxRows)
                return false;
            lastColumn = 0;
        } else if (name == QLatin1String("col")) {
            const QXmlStreamAttributes a = xml.attributes();
            const int first = boundedInt(a.value(QLatin1String("min")), CellReference::MaxColumns);
            const int last = boundedInt(a.value(QLatin1String("max")), CellReference::MaxColumns);
            if (first < 1 || last < first)
                return false;
            double width = 0;
            if (isTrue(a.value(QLatin1String("customWidth"))) || !a.hasAttribute(QLatin1String("customWidth"))) {
                width = a.value(QLatin1String("width")).toDouble();
                width = std::isfinite(width) ? qBound(0.0, width, 255.0) : 0.0;
            }
            Format format;
            const QStringRef s = a.value(QLatin1String("style"));
            if (!s.isEmpty()) {
                const int index = boundedInt(s, 1000000);
                if (index < 0 || (index >= m_formats.size() && index != 0))
                    return false;
                if (index < m_formats.size())
                    format = m_formats.at(index);
            }
            if (width > 0 || !format.isEmpty()) {
                ws->columns.apply(first, last, [&](ColumnInfo &info) {
                    info.width = width;
                    info.format = format;
                });
            }
        } else if (name == QLatin1String("mergeCell")) {
            const CellRange range(xml.attributes().value(QLatin1String("ref")).toString());
            if (!range.isValid())
                return false;
            if (range.rowCount() > 1 || range.columnCount() > 1)
                ws->merges.append(range);
        }
    }
    if (xml.hasError())
        return false;
    ws->dimensionDirty = true;
    return true;
}

bool Reader::preserve(const QString &path, WorkbookData &wb, qint64 *budget)
{
    if (wb.preserved.contains(path))
        return true;
    if (wb.preserved.size() >= Package::MaxEntries)
        return false;
    PreservedPart part;
    if (!readPart(path, &part.data))
        return false;
    *budget -= part.data.size();
    if (*budget < 0)
        return false;
    part.contentType = contentType(path);
    wb.preserved.insert(path, part);

    const QString relsPath = relationshipsPath(path);
    if (!hasPart(relsPath))
        return true;
    PreservedPart rels;
    if (!readPart(relsPath, &rels.data))
        return false;
    *budget -= rels.data.size();
    if (*budget < 0)
        return false;
    wb.preserved.insert(relsPath, rels);
    QHash<QString, Relationship> targets;
    if (!readRelationships(path, &targets))
        return false;
    for (const Relationship &rel : qAsConst(targets)) {
        // Parts it refers to that are missing are left out, as a reader would.
        if (!rel.target.isEmpty() && hasPart(rel.target) && !preserve(rel.target, wb, budget))
            return false;
    }
    return true;
}

bool Reader::read(WorkbookData &wb)
{
    if (!openZip())
        return false;

    QHash<QString, Relationship> rootRels;
    if (!readRelationships(QString(), &rootRels))
        return false;
    QString workbookPath;
    for (const Relationship &rel : qAsConst(rootRels)) {
        if (endsWithType(rel.type, "/officeDocument") && !rel.target.isEmpty()) {
            workbookPath = rel.target;
            break;
        }
    }
    if (workbookPath.isEmpty() || !hasPart(workbookPath))
        return false;
    readContentTypes();

    QHash<QString, Relationship> rels;
    if (!readRelationships(workbookPath, &rels))
        return false;
    int activeTab = 0;
    QVector<QPair<QString, QString>> sheets;
    if (!readWorkbook(workbookPath, wb, &activeTab, &sheets) || sheets.isEmpty())
        return false;
    m_date1904 = wb.date1904;

    for (const Relationship &rel : qAsConst(rels)) {
        if (rel.target.isEmpty() || !hasPart(rel.target))
            continue;
        if (endsWithType(rel.type, "/styles") && !readStyles(rel.target))
            return false;
        if (endsWithType(rel.type, "/sharedStrings") && !readSharedStrings(rel.target))
            return false;
    }

    QSet<QString> names;
    qint64 budget = Package::MaxPreservedSize;
    for (const auto &sheet : qAsConst(sheets)) {
        const QString lower = sheet.first.toLower();
        if (names.contains(lower))
            return false;
        names.insert(lower);
        const auto relIt = rels.constFind(sheet.second);
        if (relIt == rels.constEnd() || relIt->target.isEmpty() || !hasPart(relIt->target))
            return false;
        SheetEntry entry;
        entry.name = sheet.first;
        entry.path = relIt->target;
        entry.relationshipType = relIt->type;
        if (endsWithType(relIt->type, "/worksheet")) {
            auto *p = new WorksheetPrivate;
            entry.worksheet.reset(WorksheetAccess::create(p));
            p->name = entry.name;
            p->path = entry.path;
            p->date1904 = wb.date1904;
            if (!readWorksheet(entry.path, p))
                return false;
        } else if (!preserve(entry.path, wb, &budget)) {
            return false;
        }
        wb.sheets.push_back(std::move(entry));
    }
    wb.current = activeTab >= 0 && activeTab < int(wb.sheets.size()) ? activeTab : 0;
    return true;
}

} // namespace

bool Package::read(const QString &fileName, WorkbookData &workbook)
{
    Reader reader(fileName);
    return reader.read(workbook);
}

} // namespace QXlsx
