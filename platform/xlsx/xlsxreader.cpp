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

#include <expat.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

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

class SheetParser;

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
    friend class SheetParser;

    bool openZip();
    // Hands the unzipped bytes of a part to sink in pieces; false when the
    // part is missing, damaged or too large, or when sink returns false.
    bool readPart(const QString &path, const std::function<bool(const char *, int)> &sink);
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

bool Reader::readPart(const QString &path, const std::function<bool(const char *, int)> &sink)
{
    const QString entry = m_entries.value(path.toLower());
    if (entry.isEmpty() || !m_zip.setCurrentFile(entry, QuaZip::csSensitive))
        return false;
    QuaZipFile file(&m_zip);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char buf[65536];
    qint64 total = 0;
    bool ok = true;
    for (;;) {
        const qint64 n = file.read(buf, sizeof buf);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        total += n;
        if (total > Package::MaxPartSize || !sink(buf, int(n))) {
            ok = false;
            break;
        }
    }
    file.close();
    // The checksum is verified on close.
    return ok && file.getZipError() == UNZ_OK;
}

bool Reader::readPart(const QString &path, QByteArray *out)
{
    out->clear();
    return readPart(path, [out](const char *data, int size) {
        out->append(data, size);
        return true;
    });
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

// The number in a cell's text, read as QString::toDouble() reads it; the
// plain forms are converted straight from the bytes.
bool cellNumber(const std::string &text, double *out)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    const auto r = std::from_chars(begin, end, *out);
    if (r.ec == std::errc() && r.ptr == end)
        return std::isfinite(*out);
    bool ok = false;
    *out = QString::fromUtf8(begin, int(text.size())).toDouble(&ok);
    return ok && std::isfinite(*out);
}

// boundedInt() for the bytes of an attribute or a cell text.
int boundedInt(const char *s, size_t n, int max)
{
    qint64 v = 0;
    for (size_t i = 0; i < n; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') {
            const QString text = QString::fromUtf8(s, int(n));
            return boundedInt(QStringRef(&text), max);
        }
        if (i < 10)
            v = v * 10 + (c - '0');
    }
    return n == 0 || n > 10 || v > max ? -1 : int(v);
}

// Parses "B3" straight from the bytes of the attribute.
bool parseCellRef(const char *s, int *row, int *column)
{
    int c = 0;
    int letters = 0;
    for (; *s >= 'A' && *s <= 'Z'; ++s) {
        if (++letters > 3)
            return false;
        c = c * 26 + (*s - 'A' + 1);
    }
    int r = 0;
    int digits = 0;
    for (; *s; ++s) {
        if (*s < '0' || *s > '9' || ++digits > 7)
            return false;
        r = r * 10 + (*s - '0');
    }
    if (letters == 0 || digits == 0 || r < 1 || r > CellReference::MaxRows || c > CellReference::MaxColumns)
        return false;
    *row = r;
    *column = c;
    return true;
}

// Names as the parser reports them with namespace processing on:
// "uri\1local\1prefix", "uri\1local" or "local".
constexpr char NsSeparator = '\x01';

bool localNameIs(const char *name, const char *local)
{
    const char *sep = std::strchr(name, NsSeparator);
    if (sep)
        name = sep + 1;
    for (; *local; ++name, ++local) {
        if (*name != *local)
            return false;
    }
    return *name == 0 || *name == NsSeparator;
}

// The value of an attribute without a prefix; null when absent.
const char *attribute(const char **atts, const char *name)
{
    for (; *atts; atts += 2) {
        if (std::strcmp(*atts, name) == 0)
            return atts[1];
    }
    return nullptr;
}

QString qualifiedName(const char *name)
{
    const char *sep = std::strchr(name, NsSeparator);
    if (!sep)
        return QString::fromUtf8(name);
    const char *local = sep + 1;
    const char *sep2 = std::strchr(local, NsSeparator);
    if (!sep2)
        return QString::fromUtf8(local);
    return QString::fromUtf8(sep2 + 1) + QLatin1Char(':') + QString::fromUtf8(local, int(sep2 - local));
}

QString attrText(const char *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

// A worksheet is by far the largest part of a workbook: it is parsed as it
// is unzipped, with a stream parser that hands over names and attributes as
// UTF-8 bytes, so a cell costs no string conversion.
class SheetParser
{
public:
    SheetParser(Reader &reader, WorksheetPrivate *ws)
        : m_reader(reader)
        , m_ws(ws)
        , m_parser(XML_ParserCreateNS(nullptr, NsSeparator))
    {
        XML_SetReturnNSTriplet(m_parser, XML_TRUE);
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &SheetParser::onStart, &SheetParser::onEnd);
        XML_SetCharacterDataHandler(m_parser, &SheetParser::onText);
        XML_SetStartDoctypeDeclHandler(m_parser, &SheetParser::onDoctype);
    }
    ~SheetParser() { XML_ParserFree(m_parser); }

    bool feed(const char *data, int size, bool last)
    {
        if (m_failed)
            return false;
        if (XML_Parse(m_parser, data, size, last ? 1 : 0) != XML_STATUS_OK)
            m_failed = true;
        return !m_failed;
    }
    bool finished() const { return !m_failed && m_rootSeen; }

private:
    enum Kind { Number, Shared, FormulaText, Inline, Bool, ErrorValue, IsoDate };
    // What the text between a start and an end tag is collected for.
    enum Capture { NoCapture, CaptureV, CaptureF, CaptureT };

    static void XMLCALL onStart(void *self, const char *name, const char **atts)
    {
        static_cast<SheetParser *>(self)->start(name, atts);
    }
    static void XMLCALL onEnd(void *self, const char *)
    {
        static_cast<SheetParser *>(self)->end();
    }
    static void XMLCALL onText(void *self, const char *s, int len)
    {
        auto *p = static_cast<SheetParser *>(self);
        if (p->m_capture != NoCapture)
            p->m_text.append(s, size_t(len));
    }
    static void XMLCALL onDoctype(void *self, const char *, const char *, const char *, int)
    {
        // Spreadsheet parts never carry a document type declaration;
        // refusing it keeps entity expansion out of reach.
        static_cast<SheetParser *>(self)->fail();
    }

    void fail()
    {
        m_failed = true;
        XML_StopParser(m_parser, XML_FALSE);
    }

    void start(const char *name, const char **atts);
    void end();
    void startCell(const char **atts);
    void startColumn(const char **atts);
    bool finishCell();

    Reader &m_reader;
    WorksheetPrivate *m_ws;
    XML_Parser m_parser;
    bool m_failed = false;
    bool m_rootSeen = false;
    int m_depth = 0;
    int m_skipUntil = 0;       // inside an element left out: its depth
    int m_rowNumber = 0;
    int m_lastColumn = 0;

    // The cell being read (depth of its <c>; 0 outside one).
    int m_cellDepth = 0;
    int m_row = 0;
    int m_column = 0;
    int m_formatIndex = -1;
    Kind m_kind = Number;
    Capture m_capture = NoCapture;
    std::string m_text;
    std::string m_v;
    bool m_hasV = false;
    int m_inlineDepth = 0;     // depth of <is>; 0 outside
    std::string m_inline;
    std::string m_inlinePart;
    bool m_hasInline = false;
    bool m_hasFormula = false;
    QString m_formulaText;
    QVector<QPair<QString, QString>> m_formulaAttributes;
};

void SheetParser::start(const char *name, const char **atts)
{
    ++m_depth;
    if (m_failed || m_skipUntil)
        return;
    if (m_capture != NoCapture) {
        // The text of <v>, <f> and <t> holds no elements.
        fail();
        return;
    }
    if (!m_rootSeen) {
        m_rootSeen = true;
        if (!localNameIs(name, "worksheet"))
            fail();
        return;
    }
    if (m_inlineDepth) {
        // The text of <is>: its <t>, or the <t> of every run; phonetic runs
        // are left out.
        if (localNameIs(name, "t")) {
            m_capture = CaptureT;
            m_text.clear();
        } else if (localNameIs(name, "rPh") || localNameIs(name, "phoneticPr")) {
            m_skipUntil = m_depth;
        }
        return;
    }
    if (m_cellDepth) {
        if (m_depth != m_cellDepth + 1) {
            m_skipUntil = m_depth;
        } else if (localNameIs(name, "v")) {
            m_capture = CaptureV;
            m_text.clear();
        } else if (localNameIs(name, "f")) {
            m_formulaAttributes.clear();
            for (const char **a = atts; *a; a += 2)
                m_formulaAttributes.append(qMakePair(qualifiedName(a[0]), QString::fromUtf8(a[1])));
            m_capture = CaptureF;
            m_text.clear();
        } else if (localNameIs(name, "is")) {
            m_inlineDepth = m_depth;
            m_inline.clear();
        } else {
            m_skipUntil = m_depth;
        }
        return;
    }
    if (localNameIs(name, "c")) {
        startCell(atts);
    } else if (localNameIs(name, "row")) {
        const char *r = attribute(atts, "r");
        if (!r || !*r) {
            ++m_rowNumber;
        } else {
            m_rowNumber = boundedInt(r, std::strlen(r), CellReference::MaxRows);
            if (m_rowNumber < 1)
                return fail();
        }
        if (m_rowNumber > CellReference::MaxRows)
            return fail();
        m_lastColumn = 0;
    } else if (localNameIs(name, "col")) {
        startColumn(atts);
    } else if (localNameIs(name, "mergeCell")) {
        const CellRange range(attrText(attribute(atts, "ref")));
        if (!range.isValid())
            return fail();
        if (range.rowCount() > 1 || range.columnCount() > 1)
            m_ws->merges.append(range);
    }
}

void SheetParser::end()
{
    const int depth = m_depth--;
    if (m_failed)
        return;
    if (m_skipUntil) {
        if (depth == m_skipUntil)
            m_skipUntil = 0;
        return;
    }
    switch (m_capture) {
    case CaptureV:
        m_v.swap(m_text);
        m_hasV = true;
        m_capture = NoCapture;
        return;
    case CaptureF:
        m_formulaText = QString::fromUtf8(m_text.data(), int(m_text.size()));
        m_hasFormula = true;
        m_capture = NoCapture;
        return;
    case CaptureT:
        m_inline += m_text;
        m_capture = NoCapture;
        return;
    case NoCapture:
        break;
    }
    if (m_inlineDepth) {
        if (depth == m_inlineDepth) {
            m_inlineDepth = 0;
            m_hasInline = true;
            m_inlinePart.swap(m_inline);
        }
        return;
    }
    if (m_cellDepth && depth == m_cellDepth) {
        m_cellDepth = 0;
        if (!finishCell())
            fail();
    }
}

void SheetParser::startCell(const char **atts)
{
    if (m_rowNumber < 1)
        return fail();
    m_row = m_rowNumber;
    m_column = m_lastColumn + 1;
    m_formatIndex = -1;
    m_kind = Number;
    const char *ref = attribute(atts, "r");
    if (ref && *ref && !parseCellRef(ref, &m_row, &m_column))
        return fail();
    if (m_row < 1 || m_column > CellReference::MaxColumns)
        return fail();
    const char *s = attribute(atts, "s");
    if (s && *s) {
        const int index = boundedInt(s, std::strlen(s), 1000000);
        if (index < 0 || (index >= m_reader.m_formats.size() && index != 0))
            return fail();
        if (index < m_reader.m_formats.size())
            m_formatIndex = index;
    }
    const char *type = attribute(atts, "t");
    if (!type || !*type || std::strcmp(type, "n") == 0)
        m_kind = Number;
    else if (std::strcmp(type, "s") == 0)
        m_kind = Shared;
    else if (std::strcmp(type, "str") == 0)
        m_kind = FormulaText;
    else if (std::strcmp(type, "inlineStr") == 0)
        m_kind = Inline;
    else if (std::strcmp(type, "b") == 0)
        m_kind = Bool;
    else if (std::strcmp(type, "e") == 0)
        m_kind = ErrorValue;
    else if (std::strcmp(type, "d") == 0)
        m_kind = IsoDate;
    else
        return fail();
    m_lastColumn = m_column;
    m_cellDepth = m_depth;
    m_hasV = false;
    m_hasInline = false;
    m_hasFormula = false;
}

void SheetParser::startColumn(const char **atts)
{
    const auto value = [atts](const char *name) { return attrText(attribute(atts, name)); };
    const QString min = value("min");
    const QString max = value("max");
    const int first = boundedInt(QStringRef(&min), CellReference::MaxColumns);
    const int last = boundedInt(QStringRef(&max), CellReference::MaxColumns);
    if (first < 1 || last < first)
        return fail();
    double width = 0;
    const char *custom = attribute(atts, "customWidth");
    const QString customText = attrText(custom);
    if (!custom || isTrue(QStringRef(&customText))) {
        width = value("width").toDouble();
        width = std::isfinite(width) ? qBound(0.0, width, 255.0) : 0.0;
    }
    Format format;
    const QString s = value("style");
    if (!s.isEmpty()) {
        const int index = boundedInt(QStringRef(&s), 1000000);
        if (index < 0 || (index >= m_reader.m_formats.size() && index != 0))
            return fail();
        if (index < m_reader.m_formats.size())
            format = m_reader.m_formats.at(index);
    }
    if (width > 0 || !format.isEmpty()) {
        m_ws->columns.apply(first, last, [&](ColumnInfo &info) {
            info.width = width;
            info.format = format;
        });
    }
}

bool SheetParser::finishCell()
{
    static const Format noFormat;
    const Format &format = m_formatIndex >= 0 ? m_reader.m_formats.at(m_formatIndex) : noFormat;
    const auto text = [this] { return QString::fromUtf8(m_v.data(), int(m_v.size())); };
    CellAccess::Type cellType = CellAccess::Blank;
    QVariant value;
    Format dateFormat;
    switch (m_kind) {
    case Number:
        if (m_hasV && !m_v.empty()) {
            double n = 0;
            if (!cellNumber(m_v, &n))
                return false;
            cellType = CellAccess::Number;
            value = n;
        }
        break;
    case Shared:
        if (m_hasV) {
            const int index = boundedInt(m_v.data(), m_v.size(), Package::MaxEntries * 100000);
            if (index < 0 || index >= m_reader.m_sharedStrings.size())
                return false;
            cellType = CellAccess::String;
            value = m_reader.m_sharedStrings.at(index);
        }
        break;
    case FormulaText:
        if (m_hasV) {
            cellType = CellAccess::String;
            value = Utility::unescapeText(text());
        }
        break;
    case Inline:
        if (m_hasInline) {
            cellType = CellAccess::String;
            value = Utility::unescapeText(QString::fromUtf8(m_inlinePart.data(), int(m_inlinePart.size())));
        } else if (m_hasV) {
            cellType = CellAccess::String;
            value = Utility::unescapeText(text());
        }
        break;
    case Bool:
        if (m_hasV) {
            const QString v = text().trimmed();
            cellType = CellAccess::Boolean;
            value = (v == QLatin1String("1") || v == QLatin1String("true"));
        }
        break;
    case ErrorValue:
        if (m_hasV) {
            cellType = CellAccess::Error;
            value = text();
        }
        break;
    case IsoDate:
        if (m_hasV && !m_v.empty()) {
            const QString v = text();
            QDateTime dt = QDateTime::fromString(v, Qt::ISODateWithMs);
            QDate date = dt.isValid() ? dt.date() : QDate::fromString(v, Qt::ISODate);
            QTime time = dt.isValid() ? dt.time() : QTime::fromString(v, Qt::ISODateWithMs);
            if (!date.isValid() && !time.isValid())
                return false;
            cellType = CellAccess::Number;
            value = Utility::dateTimeToNumber(date, time, m_reader.m_date1904);
            if (!FormatAccess::isDateFormat(format)) {
                dateFormat = format;
                dateFormat.setNumberFormat(Utility::defaultDateFormat(
                    !date.isValid() ? QMetaType::QTime : (!time.isValid() ? QMetaType::QDate : QMetaType::QDateTime)));
            }
        }
        break;
    }

    const Format &cellFormat = dateFormat.isEmpty() ? format : dateFormat;
    if (cellType == CellAccess::Blank && !m_hasFormula && cellFormat.isEmpty())
        return true;
    const quint64 key = WorksheetPrivate::key(m_row, m_column);
    if (++m_reader.m_cellCount > Package::MaxCells)
        return false;
    auto &cells = m_ws->cells;
    Cell &cell = (cells.empty() || key > cells.rbegin()->first)
        ? cells.emplace_hint(cells.end(), key, Cell())->second
        : (cells[key] = Cell());
    CellAccess::setValue(cell, cellType, value);
    if (!cellFormat.isEmpty())
        CellAccess::setFormat(cell, cellFormat);
    if (m_hasFormula) {
        CellAccess::setFormula(cell, FormulaAccess::make(m_formulaText, m_formulaAttributes));
        m_ws->hasFormulas = true;
    }
    CellAccess::setDate1904(cell, m_reader.m_date1904);
    m_ws->noteCell(m_row, m_column);
    return true;
}

bool Reader::readWorksheet(const QString &path, WorksheetPrivate *ws)
{
    SheetParser parser(*this, ws);
    if (!readPart(path, [&parser](const char *data, int size) { return parser.feed(data, size, false); })
        || !parser.feed(nullptr, 0, true) || !parser.finished())
        return false;
    // The used range was kept while the cells were stored.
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
