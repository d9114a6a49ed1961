// Writing an .xlsx package from the in-memory workbook. Text cells always go
// to the shared string table, so no text can turn into a formula or a link.

#include "xlsxcell_p.h"
#include "xlsxformat_p.h"
#include "xlsxutility_p.h"
#include "xlsxworkbook_p.h"
#include "xlsxworksheet_p.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QLocale>
#include <QHash>
#include <QSet>

#include <zlib.h>

namespace QXlsx {
namespace {

const char XmlHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char MainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char RelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char RelTypeBase[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Appends XML text to a byte buffer.
class Xml
{
public:
    QByteArray data;

    Xml &raw(const char *s)
    {
        data.append(s);
        return *this;
    }
    Xml &raw(const QByteArray &s)
    {
        data.append(s);
        return *this;
    }
    Xml &text(const QString &s)
    {
        const QByteArray utf8 = s.toUtf8();
        for (const char c : utf8) {
            switch (c) {
            case '&': data.append("&amp;"); break;
            case '<': data.append("&lt;"); break;
            case '>': data.append("&gt;"); break;
            case '"': data.append("&quot;"); break;
            default: data.append(c); break;
            }
        }
        return *this;
    }
    Xml &attr(const char *name, const QString &value)
    {
        data.append(' ').append(name).append("=\"");
        text(value);
        data.append('"');
        return *this;
    }
    Xml &attr(const char *name, qint64 value)
    {
        data.append(' ').append(name).append("=\"");
        number(value);
        data.append('"');
        return *this;
    }
    Xml &number(qint64 value)
    {
        char buf[24];
        char *end = buf + sizeof buf;
        char *p = end;
        const bool negative = value < 0;
        quint64 v = negative ? 0 - quint64(value) : quint64(value);
        do {
            *--p = char('0' + v % 10);
            v /= 10;
        } while (v);
        if (negative)
            *--p = '-';
        data.append(p, int(end - p));
        return *this;
    }
    // The opening of a cell element up to its address: <c r="B7"
    Xml &cellStart(int row, int column)
    {
        char letters[4];
        int n = 0;
        for (int c = column; c > 0 && n < 4; c = (c - 1) / 26)
            letters[n++] = char('A' + (c - 1) % 26);
        data.append("<c r=\"");
        while (n > 0)
            data.append(letters[--n]);
        number(row);
        data.append('"');
        return *this;
    }
};

QByteArray numberText(double n)
{
    return QString::number(n, 'g', QLocale::FloatingPointShortest).toLatin1();
}

bool needsSpacePreserve(const QString &s)
{
    return !s.isEmpty()
        && (s.at(0).isSpace() || s.at(s.size() - 1).isSpace() || s.contains(QLatin1Char('\n'))
            || s.contains(QLatin1Char('\t')));
}

// Target of a relationship from a part in xl/ to the part at path.
QString targetFromXl(const QString &path)
{
    if (path.startsWith(QLatin1String("xl/")))
        return path.mid(3);
    return QLatin1Char('/') + path;
}

QString sharedAttribute(const CellFormulaPrivate &f, const char *name)
{
    for (const auto &a : f.attributes) {
        if (a.first == QLatin1String(name))
            return a.second;
    }
    return QString();
}

struct Font
{
    bool bold;
    int size;
    bool operator==(const Font &o) const { return bold == o.bold && size == o.size; }
};

class Writer
{
public:
    explicit Writer(const WorkbookData &wb)
        : m_wb(wb)
    {
        m_xfs.append(Format());
        m_fonts.append(Font{false, Utility::DefaultFontSize});
    }

    QByteArray write();

private:
    int xfIndex(const Format &f);
    int sharedString(const QString &s);
    QByteArray worksheetXml(const WorksheetPrivate &ws, bool selected);
    QByteArray stylesXml() const;
    QByteArray sharedStringsXml() const;

    const WorkbookData &m_wb;
    QVector<Format> m_xfs;
    QHash<Format, int> m_xfIndex;
    const FormatPrivate *m_lastFormat = nullptr;
    int m_lastXf = 0;
    QVector<Font> m_fonts;
    QStringList m_strings;
    QHash<QString, int> m_stringIndex;
    qint64 m_stringRefs = 0;
    bool m_hasFormula = false;
};

int Writer::xfIndex(const Format &f)
{
    if (f.isEmpty())
        return 0;
    const FormatPrivate *p = FormatAccess::data(f);
    if (p == m_lastFormat)
        return m_lastXf;
    int index = m_xfIndex.value(f, -1);
    if (index < 0) {
        index = m_xfs.size();
        m_xfs.append(f);
        m_xfIndex.insert(f, index);
    }
    m_lastFormat = p;
    m_lastXf = index;
    return index;
}

int Writer::sharedString(const QString &s)
{
    ++m_stringRefs;
    const auto it = m_stringIndex.constFind(s);
    if (it != m_stringIndex.constEnd())
        return *it;
    const int index = m_strings.size();
    m_strings.append(s);
    m_stringIndex.insert(s, index);
    return index;
}

QByteArray Writer::worksheetXml(const WorksheetPrivate &ws, bool selected)
{
    Xml x;
    x.data.reserve(int(qMin<size_t>(ws.cells.size() * 40 + 1024, 512u * 1024 * 1024)));
    x.raw(XmlHeader).raw("<worksheet xmlns=\"").raw(MainNs).raw("\" xmlns:r=\"").raw(RelNs).raw("\">");
    ws.computeDimension();
    const QString dimension = ws.top ? CellRange(ws.top, ws.left, ws.bottom, ws.right).toString()
                                     : QStringLiteral("A1");
    x.raw("<dimension").attr("ref", dimension).raw("/>");
    x.raw("<sheetViews><sheetView");
    if (selected)
        x.raw(" tabSelected=\"1\"");
    x.raw(" workbookViewId=\"0\"/></sheetViews>");
    x.raw("<sheetFormatPr defaultRowHeight=\"15\"/>");

    if (!ws.columns.isEmpty()) {
        x.raw("<cols>");
        const ColumnRuns::Map &runs = ws.columns.runs();
        auto it = runs.cbegin();
        while (it != runs.cend()) {
            const int first = it->first;
            const double width = it->second.info.width;
            const int style = xfIndex(it->second.info.format);
            int last = it->second.last;
            auto next = std::next(it);
            while (next != runs.cend() && next->first == last + 1 && next->second.info.width == width
                   && xfIndex(next->second.info.format) == style) {
                last = next->second.last;
                ++next;
            }
            if (width > 0 || style > 0) {
                x.raw("<col").attr("min", first).attr("max", last);
                if (width > 0)
                    x.raw(" width=\"").raw(numberText(width)).raw("\" customWidth=\"1\"");
                else
                    x.raw(" width=\"9.140625\"");
                if (style > 0)
                    x.attr("style", style);
                x.raw("/>");
            }
            it = next;
        }
        x.raw("</cols>");
    }

    // Shared formulas whose first cell is still there; a cell following one
    // whose first cell was overwritten keeps only its value.
    QSet<QString> sharedMasters;
    if (ws.hasFormulas) {
        for (const auto &entry : ws.cells) {
            const CellFormulaPrivate *f = FormulaAccess::data(entry.second.formula());
            if (f && sharedAttribute(*f, "t") == QLatin1String("shared") && !sharedAttribute(*f, "ref").isEmpty())
                sharedMasters.insert(sharedAttribute(*f, "si"));
        }
    }

    x.raw("<sheetData>");
    int currentRow = 0;
    for (const auto &entry : ws.cells) {
        const int row = WorksheetPrivate::rowOf(entry.first);
        const int column = WorksheetPrivate::columnOf(entry.first);
        const Cell &cell = entry.second;
        if (row != currentRow) {
            if (currentRow)
                x.raw("</row>");
            x.raw("<row").attr("r", row).raw(">");
            currentRow = row;
        }
        const Format &own = CellAccess::format(cell);
        const int style = xfIndex(own.isEmpty() ? ws.columnFormat(column) : own);
        const CellAccess::Type type = CellAccess::type(cell);
        const QVariant &value = CellAccess::rawValue(cell);
        const CellFormulaPrivate *formula = FormulaAccess::data(cell.formula());
        if (formula && sharedAttribute(*formula, "t") == QLatin1String("shared")
            && sharedAttribute(*formula, "ref").isEmpty()
            && !sharedMasters.contains(sharedAttribute(*formula, "si")))
            formula = nullptr;

        x.cellStart(row, column);
        if (style > 0)
            x.attr("s", style);
        switch (type) {
        case CellAccess::String:
            x.raw(formula ? " t=\"str\"" : " t=\"s\"");
            break;
        case CellAccess::Boolean:
            x.raw(" t=\"b\"");
            break;
        case CellAccess::Error:
            x.raw(" t=\"e\"");
            break;
        default:
            break;
        }
        if (type == CellAccess::Blank && !formula) {
            x.raw("/>");
            continue;
        }
        x.raw(">");
        if (formula) {
            m_hasFormula = true;
            x.raw("<f");
            for (const auto &a : formula->attributes) {
                // Attribute names come from a parsed file: plain XML names only.
                const QByteArray name = a.first.toLatin1();
                bool plain = !name.isEmpty() && a.first.size() == name.size();
                for (const char ch : name) {
                    plain = plain
                        && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')
                            || ch == ':' || ch == '_');
                }
                if (plain)
                    x.attr(name.constData(), a.second);
            }
            x.raw(">").text(formula->text).raw("</f>");
        }
        switch (type) {
        case CellAccess::Number:
            x.raw("<v>").raw(numberText(value.toDouble())).raw("</v>");
            break;
        case CellAccess::String:
            if (formula)
                x.raw("<v>").text(Utility::escapeText(value.toString())).raw("</v>");
            else
                x.raw("<v>").number(sharedString(value.toString())).raw("</v>");
            break;
        case CellAccess::Boolean:
            x.raw(value.toBool() ? "<v>1</v>" : "<v>0</v>");
            break;
        case CellAccess::Error:
            x.raw("<v>").text(value.toString()).raw("</v>");
            break;
        default:
            break;
        }
        x.raw("</c>");
    }
    if (currentRow)
        x.raw("</row>");
    x.raw("</sheetData>");

    if (!ws.merges.isEmpty()) {
        x.raw("<mergeCells").attr("count", ws.merges.size()).raw(">");
        for (const CellRange &m : ws.merges)
            x.raw("<mergeCell").attr("ref", m.toString()).raw("/>");
        x.raw("</mergeCells>");
    }
    x.raw("<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>");
    x.raw("</worksheet>");
    return x.data;
}

QByteArray Writer::stylesXml() const
{
    static const char *const hNames[] = {"general", "left", "center", "right", "fill",
                                         "justify", "centerContinuous", "distributed"};
    static const char *const vNames[] = {"top", "center", "bottom", "justify", "distributed"};

    // Fonts and number formats of every format in use.
    QVector<Font> fonts = m_fonts;
    QVector<QPair<int, QString>> numFmts;
    QHash<QString, int> numFmtIds;
    QVector<int> xfFont;
    QVector<int> xfNumFmt;
    for (const Format &f : m_xfs) {
        const Font font{f.fontBold(), f.fontSize()};
        int fontId = fonts.indexOf(font);
        if (fontId < 0) {
            fontId = fonts.size();
            fonts.append(font);
        }
        xfFont.append(fontId);

        int numFmtId = 0;
        const int fileId = FormatAccess::numberFormatId(f);
        const QString code = f.numberFormat();
        if (fileId > 0 && fileId < Utility::FirstCustomNumberFormatId
            && (code.isEmpty() || code == Utility::builtinNumberFormat(fileId))) {
            numFmtId = fileId;
        } else if (!code.isEmpty()) {
            numFmtId = numFmtIds.value(code, -1);
            if (numFmtId < 0) {
                numFmtId = Utility::FirstCustomNumberFormatId + numFmts.size();
                numFmts.append(qMakePair(numFmtId, code));
                numFmtIds.insert(code, numFmtId);
            }
        }
        xfNumFmt.append(numFmtId);
    }

    Xml x;
    x.raw(XmlHeader).raw("<styleSheet xmlns=\"").raw(MainNs).raw("\">");
    if (!numFmts.isEmpty()) {
        x.raw("<numFmts").attr("count", numFmts.size()).raw(">");
        for (const auto &n : qAsConst(numFmts))
            x.raw("<numFmt").attr("numFmtId", n.first).attr("formatCode", n.second).raw("/>");
        x.raw("</numFmts>");
    }
    x.raw("<fonts").attr("count", fonts.size()).raw(">");
    for (const Font &font : qAsConst(fonts)) {
        x.raw("<font>");
        if (font.bold)
            x.raw("<b/>");
        x.raw("<sz").attr("val", font.size).raw("/><color theme=\"1\"/><name val=\"Calibri\"/>"
                                                  "<family val=\"2\"/><scheme val=\"minor\"/></font>");
    }
    x.raw("</fonts>");
    x.raw("<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
          "<fill><patternFill patternType=\"gray125\"/></fill></fills>");
    x.raw("<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>");
    x.raw("<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>");
    x.raw("<cellXfs").attr("count", m_xfs.size()).raw(">");
    for (int i = 0; i < m_xfs.size(); ++i) {
        const Format &f = m_xfs.at(i);
        x.raw("<xf").attr("numFmtId", xfNumFmt.at(i)).attr("fontId", xfFont.at(i))
            .raw(" fillId=\"0\" borderId=\"0\" xfId=\"0\"");
        if (xfNumFmt.at(i) != 0)
            x.raw(" applyNumberFormat=\"1\"");
        if (xfFont.at(i) != 0)
            x.raw(" applyFont=\"1\"");
        const FormatPrivate *p = FormatAccess::data(f);
        const bool align = p && (p->hAlign >= 0 || p->vAlign >= 0);
        if (!align) {
            x.raw("/>");
            continue;
        }
        x.raw(" applyAlignment=\"1\"><alignment");
        if (p->hAlign >= 0)
            x.raw(" horizontal=\"").raw(hNames[p->hAlign]).raw("\"");
        if (p->vAlign >= 0)
            x.raw(" vertical=\"").raw(vNames[p->vAlign]).raw("\"");
        x.raw("/></xf>");
    }
    x.raw("</cellXfs>");
    x.raw("<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>");
    x.raw("<dxfs count=\"0\"/>");
    x.raw("</styleSheet>");
    return x.data;
}

QByteArray Writer::sharedStringsXml() const
{
    Xml x;
    x.raw(XmlHeader).raw("<sst xmlns=\"").raw(MainNs).raw("\"")
        .attr("count", m_stringRefs).attr("uniqueCount", m_strings.size()).raw(">");
    for (const QString &s : m_strings) {
        x.raw(needsSpacePreserve(s) ? "<si><t xml:space=\"preserve\">" : "<si><t>");
        x.text(Utility::escapeText(s)).raw("</t></si>");
    }
    x.raw("</sst>");
    return x.data;
}

QByteArray Writer::write()
{
    struct Part
    {
        QString path;
        QByteArray data;
    };
    QVector<Part> parts;

    // A workbook needs at least one sheet; an emptied one is saved with a
    // blank "Sheet1".
    WorksheetPrivate blank;
    blank.name = QStringLiteral("Sheet1");
    blank.path = QStringLiteral("xl/worksheets/sheet1.xml");
    for (int n = 2; m_wb.pathInUse(blank.path); ++n)
        blank.path = QStringLiteral("xl/worksheets/sheet%1.xml").arg(n);

    struct SheetOut
    {
        QString name;
        QString path;
        QString relType;
        bool worksheet;
    };
    QVector<SheetOut> sheets;
    const int active = m_wb.current >= 0 && m_wb.current < int(m_wb.sheets.size()) ? m_wb.current : 0;
    if (m_wb.sheets.empty()) {
        parts.append({blank.path, worksheetXml(blank, true)});
        sheets.append({blank.name, blank.path, QString(), true});
    }
    for (int i = 0; i < int(m_wb.sheets.size()); ++i) {
        const SheetEntry &entry = m_wb.sheets[size_t(i)];
        if (entry.worksheet) {
            const WorksheetPrivate *ws = WorksheetAccess::data(entry.worksheet.get());
            parts.append({ws->path, worksheetXml(*ws, i == active)});
            sheets.append({entry.name, ws->path, QString(), true});
        } else {
            sheets.append({entry.name, entry.path, entry.relationshipType, false});
        }
    }

    QSet<QString> generated;
    for (const Part &p : qAsConst(parts))
        generated.insert(p.path.toLower());
    for (const char *fixed : {"[content_types].xml", "_rels/.rels", "xl/workbook.xml",
                              "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/sharedstrings.xml"})
        generated.insert(QString::fromLatin1(fixed));

    // Workbook and its relationships.
    Xml wbRels;
    wbRels.raw(XmlHeader).raw("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    Xml wbXml;
    wbXml.raw(XmlHeader).raw("<workbook xmlns=\"").raw(MainNs).raw("\" xmlns:r=\"").raw(RelNs).raw("\">");
    wbXml.raw(m_wb.date1904 ? "<workbookPr date1904=\"1\"/>" : "<workbookPr/>");
    wbXml.raw("<bookViews><workbookView").attr("activeTab", active).raw("/></bookViews><sheets>");
    for (int i = 0; i < sheets.size(); ++i) {
        const SheetOut &s = sheets.at(i);
        const QString rid = QStringLiteral("rId%1").arg(i + 1);
        wbXml.raw("<sheet").attr("name", s.name).attr("sheetId", i + 1).attr("r:id", rid).raw("/>");
        const QString type = s.worksheet ? QLatin1String(RelTypeBase) + QLatin1String("worksheet") : s.relType;
        wbRels.raw("<Relationship").attr("Id", rid).attr("Type", type).attr("Target", targetFromXl(s.path)).raw("/>");
    }
    wbXml.raw("</sheets>");
    // Results saved with formulas may be stale after edits: have them recomputed.
    if (m_hasFormula)
        wbXml.raw("<calcPr fullCalcOnLoad=\"1\"/>");
    wbXml.raw("</workbook>");
    const int n = sheets.size();
    wbRels.raw("<Relationship").attr("Id", QStringLiteral("rId%1").arg(n + 1))
        .attr("Type", QLatin1String(RelTypeBase) + QLatin1String("styles")).attr("Target", QStringLiteral("styles.xml")).raw("/>");
    if (!m_strings.isEmpty())
        wbRels.raw("<Relationship").attr("Id", QStringLiteral("rId%1").arg(n + 2))
            .attr("Type", QLatin1String(RelTypeBase) + QLatin1String("sharedStrings"))
            .attr("Target", QStringLiteral("sharedStrings.xml")).raw("/>");
    wbRels.raw("</Relationships>");

    Xml types;
    types.raw(XmlHeader).raw("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                             "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>");
    if (!m_strings.isEmpty())
        types.raw("<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>");
    for (const SheetOut &s : qAsConst(sheets)) {
        if (s.worksheet)
            types.raw("<Override").attr("PartName", QLatin1Char('/') + s.path)
                .attr("ContentType", QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml")).raw("/>");
    }
    QVector<Part> kept;
    for (auto it = m_wb.preserved.constBegin(); it != m_wb.preserved.constEnd(); ++it) {
        if (generated.contains(it.key().toLower()))
            continue;
        kept.append({it.key(), it->data});
        if (!it->contentType.isEmpty() && !it.key().endsWith(QLatin1String(".rels")))
            types.raw("<Override").attr("PartName", QLatin1Char('/') + it.key()).attr("ContentType", it->contentType).raw("/>");
    }
    types.raw("</Types>");

    const QByteArray rootRels = QByteArray(XmlHeader)
        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
          "</Relationships>";

    QVector<Part> all;
    all.append({QStringLiteral("[Content_Types].xml"), types.data});
    all.append({QStringLiteral("_rels/.rels"), rootRels});
    all.append({QStringLiteral("xl/workbook.xml"), wbXml.data});
    all.append({QStringLiteral("xl/_rels/workbook.xml.rels"), wbRels.data});
    all.append({QStringLiteral("xl/styles.xml"), stylesXml()});
    if (!m_strings.isEmpty())
        all.append({QStringLiteral("xl/sharedStrings.xml"), sharedStringsXml()});
    all += parts;
    all += kept;

    QByteArray out;
    QBuffer buffer(&out);
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const Part &p : qAsConst(all)) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(p.path), nullptr, 0, Z_DEFLATED, 1))
            return QByteArray();
        const bool written = file.write(p.data) == p.data.size();
        file.close();
        if (!written || file.getZipError() != ZIP_OK)
            return QByteArray();
    }
    zip.close();
    if (zip.getZipError() != ZIP_OK)
        return QByteArray();
    return out;
}

} // namespace

QByteArray Package::write(const WorkbookData &workbook)
{
    Writer writer(workbook);
    return writer.write();
}

} // namespace QXlsx
