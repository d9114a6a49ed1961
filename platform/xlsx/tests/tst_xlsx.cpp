#include <vxtesting/testmain.h>

#include <xlsx/xlsxcell.h>
#include <xlsx/xlsxcellrange.h>
#include <xlsx/xlsxcellreference.h>
#include <xlsx/xlsxdocument.h>
#include <xlsx/xlsxformat.h>
#include <xlsx/xlsxworksheet.h>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <limits>

using namespace QXlsx;

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

const QByteArray MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray RelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

bool writeZip(const QString &path, const Parts &parts)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &p : parts) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(p.first)))
            return false;
        f.write(p.second);
        f.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

QByteArray readZipEntry(const QString &path, const QString &entry)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entry))
        return QByteArray();
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A hand-made package around one worksheet body (the children of
// <worksheet>), for inputs no writer would produce.
struct Package
{
    QByteArray sheetBody = "<sheetData/>";
    QByteArray sharedStrings;        // children of <sst>
    QByteArray styles;               // children of <styleSheet>
    QByteArray workbookExtra;        // before <sheets>
    QByteArray workbookOverride;     // whole workbook.xml when set
    Parts extra;

    Parts parts() const
    {
        Parts p;
        const auto add = [&p](const QString &name, const QByteArray &data) { p.append(qMakePair(name, data)); };
        add("[Content_Types].xml",
                  "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                  "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
        add("_rels/.rels",
                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId1\" Type=\"" + RelType + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
        add("xl/workbook.xml", !workbookOverride.isEmpty() ? workbookOverride
                  : "<workbook xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\">" + workbookExtra
                      + "<sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
        QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"" + RelType + "worksheet\" Target=\"worksheets/sheet1.xml\"/>";
        if (!sharedStrings.isEmpty()) {
            rels += "<Relationship Id=\"rId2\" Type=\"" + RelType + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
            add("xl/sharedStrings.xml", "<sst xmlns=\"" + MainNs + "\">" + sharedStrings + "</sst>");
        }
        if (!styles.isEmpty()) {
            rels += "<Relationship Id=\"rId3\" Type=\"" + RelType + "styles\" Target=\"/xl/styles.xml\"/>";
            add("xl/styles.xml", "<styleSheet xmlns=\"" + MainNs + "\">" + styles + "</styleSheet>");
        }
        add("xl/_rels/workbook.xml.rels", rels + "</Relationships>");
        add("xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + MainNs + "\">" + sheetBody + "</worksheet>");
        p += extra;
        return p;
    }
};

// Styles whose cellXfs[1] uses number format id (and code when given).
QByteArray stylesWithNumFmt(int id, const QString &code)
{
    QByteArray s;
    if (!code.isNull())
        s += "<numFmts count=\"1\"><numFmt numFmtId=\"" + QByteArray::number(id) + "\" formatCode=\""
            + code.toHtmlEscaped().toUtf8() + "\"/></numFmts>";
    s += "<fonts count=\"1\"><font><sz val=\"11\"/></font></fonts>"
         "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"" + QByteArray::number(id)
        + "\" fontId=\"0\"/></cellXfs>";
    return s;
}

// The first interpreter on this machine that has openpyxl.
QString pythonWithOpenpyxl()
{
    static QString found = [] {
        for (const QString &candidate : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
            QProcess p;
            p.start(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
            if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
                return candidate;
        }
        return QString();
    }();
    return found;
}

bool runPython(const QString &script, const QStringList &args, QByteArray *out, QString *error)
{
    QProcess p;
    p.start(pythonWithOpenpyxl(), QStringList{QStringLiteral("-c"), script} + args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    *out = p.readAllStandardOutput();
    return true;
}

} // namespace

class TestXlsx : public QObject
{
    Q_OBJECT

private slots:
    void cellReference_data();
    void cellReference();
    void cellRange_data();
    void cellRange();
    void roundTripValues_data();
    void roundTripValues();
    void roundTripFormats();
    void columnFormatAppliesToPlainCells();
    void columnRangesStayRanges();
    void manyColumnRangesLoad();
    void cellLookupAfterRemovals();
    void sheetManagement();
    void writeAfterDeletingEverySheet();
    void loadModifySave();
    void readStoredCellKinds();
    void readPrefixedSheet();
    void dateFormats_data();
    void dateFormats();
    void dateSystems_data();
    void dateSystems();
    void chartSheetKept();
    void badInput_data();
    void badInput();
    void failedSaveReportsFalse();
    void readsOpenpyxlWorkbook();
    void openpyxlReadsOurWorkbook();
};

void TestXlsx::cellReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("canonical");

    QTest::newRow("A1") << "A1" << 1 << 1 << "A1";
    QTest::newRow("B3") << "B3" << 3 << 2 << "B3";
    QTest::newRow("AA10") << "AA10" << 10 << 27 << "AA10";
    QTest::newRow("absolute") << "$C$7" << 7 << 3 << "C7";
    QTest::newRow("lower case") << "ab12" << 12 << 28 << "AB12";
    QTest::newRow("last cell") << "XFD1048576" << 1048576 << 16384 << "XFD1048576";
    QTest::newRow("row 0") << "A0" << -1 << -1 << "";
    QTest::newRow("column past XFD") << "XFE1" << -1 << -1 << "";
    QTest::newRow("row past limit") << "A1048577" << -1 << -1 << "";
    QTest::newRow("huge row") << "A99999999999999999999" << -1 << -1 << "";
    QTest::newRow("four letters") << "ABCD1" << -1 << -1 << "";
    QTest::newRow("digits first") << "1A" << -1 << -1 << "";
    QTest::newRow("no row") << "A" << -1 << -1 << "";
    QTest::newRow("trailing junk") << "A1B" << -1 << -1 << "";
    QTest::newRow("empty") << "" << -1 << -1 << "";
}

void TestXlsx::cellReference()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, canonical);

    const CellReference ref(text);
    QCOMPARE(ref.isValid(), row > 0);
    if (row > 0) {
        QCOMPARE(ref.row(), row);
        QCOMPARE(ref.column(), column);
        QCOMPARE(CellReference(row, column).toString(), canonical);
    }
    QCOMPARE(ref.toString(), canonical);
}

void TestXlsx::cellRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<QString>("canonical");

    QTest::newRow("row span") << "A1:C1" << true << 1 << 1 << 1 << 3 << "A1:C1";
    QTest::newRow("block") << "B3:D10" << true << 3 << 2 << 10 << 4 << "B3:D10";
    QTest::newRow("single cell") << "B2" << true << 2 << 2 << 2 << 2 << "B2";
    QTest::newRow("absolute") << "$A$1:$B$2" << true << 1 << 1 << 2 << 2 << "A1:B2";
    QTest::newRow("reversed") << "C3:A1" << false << 3 << 3 << 1 << 1 << "";
    QTest::newRow("half") << "A1:" << false << -1 << -1 << -1 << -1 << "";
    QTest::newRow("outside grid") << "A1:XFE2" << false << -1 << -1 << -1 << -1 << "";
    QTest::newRow("garbage") << "hello" << false << -1 << -1 << -1 << -1 << "";
}

void TestXlsx::cellRange()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, firstRow);
    QFETCH(int, firstColumn);
    QFETCH(int, lastRow);
    QFETCH(int, lastColumn);
    QFETCH(QString, canonical);

    const CellRange range(text);
    QCOMPARE(range.isValid(), valid);
    QCOMPARE(range.firstRow(), firstRow);
    QCOMPARE(range.firstColumn(), firstColumn);
    QCOMPARE(range.lastRow(), lastRow);
    QCOMPARE(range.lastColumn(), lastColumn);
    QCOMPARE(range.toString(), canonical);
    QCOMPARE(range.rowCount(), valid ? lastRow - firstRow + 1 : 0);
    QCOMPARE(range.columnCount(), valid ? lastColumn - firstColumn + 1 : 0);
    if (valid)
        QCOMPARE(CellRange(firstRow, firstColumn, lastRow, lastColumn), range);
}

void TestXlsx::roundTripValues_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("text") << QVariant("plain text") << QVariant("plain text");
    QTest::newRow("chinese") << QVariant(QStringLiteral("浦发银行 600000")) << QVariant(QStringLiteral("浦发银行 600000"));
    QTest::newRow("looks like formula") << QVariant("=1+2") << QVariant("=1+2");
    QTest::newRow("looks like link formula")
        << QVariant("=HYPERLINK(\"http://example.com\",\"x\")") << QVariant("=HYPERLINK(\"http://example.com\",\"x\")");
    QTest::newRow("plus minus at") << QVariant("+cmd|' /C calc'!A0") << QVariant("+cmd|' /C calc'!A0");
    QTest::newRow("url") << QVariant("http://example.com") << QVariant("http://example.com");
    QTest::newRow("spaces kept") << QVariant("  padded  ") << QVariant("  padded  ");
    QTest::newRow("line breaks") << QVariant("a\nb\r\nc\td") << QVariant("a\nb\r\nc\td");
    QTest::newRow("control char") << QVariant(QString("a") + QChar(1) + "b") << QVariant(QString("a") + QChar(1) + "b");
    QTest::newRow("escape look-alike") << QVariant("_x0041_ stays") << QVariant("_x0041_ stays");
    QTest::newRow("markup") << QVariant("<b>&amp;\"'</b>") << QVariant("<b>&amp;\"'</b>");
    QTest::newRow("int") << QVariant(42) << QVariant(42.0);
    QTest::newRow("long long") << QVariant(qlonglong(9007199254740993LL)) << QVariant(9007199254740992.0);
    QTest::newRow("double") << QVariant(0.1) << QVariant(0.1);
    QTest::newRow("negative") << QVariant(-1234.5678) << QVariant(-1234.5678);
    QTest::newRow("large") << QVariant(1e20) << QVariant(1e20);
    QTest::newRow("tiny") << QVariant(1.5e-300) << QVariant(1.5e-300);
    QTest::newRow("nan") << QVariant(std::numeric_limits<double>::quiet_NaN()) << QVariant("#NUM!");
    QTest::newRow("true") << QVariant(true) << QVariant(true);
    QTest::newRow("false") << QVariant(false) << QVariant(false);
    QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << QVariant(QDate(2024, 2, 29));
    QTest::newRow("date 1900-01-01") << QVariant(QDate(1900, 1, 1)) << QVariant(QDate(1900, 1, 1));
    QTest::newRow("date 1900-02-28") << QVariant(QDate(1900, 2, 28)) << QVariant(QDate(1900, 2, 28));
    QTest::newRow("date 1900-03-01") << QVariant(QDate(1900, 3, 1)) << QVariant(QDate(1900, 3, 1));
    QTest::newRow("date time ms") << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999)))
                                  << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999)));
    QTest::newRow("midnight reads as date") << QVariant(QDateTime(QDate(2024, 1, 2), QTime(0, 0)))
                                            << QVariant(QDate(2024, 1, 2));
    QTest::newRow("time") << QVariant(QTime(9, 30, 15)) << QVariant(QTime(9, 30, 15));
    QTest::newRow("empty text") << QVariant(QString()) << QVariant();
    QTest::newRow("invalid") << QVariant() << QVariant();
}

void TestXlsx::roundTripValues()
{
    QFETCH(QVariant, written);
    QFETCH(QVariant, expected);

    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("values.xlsx");
    {
        Document doc(file);
        QVERIFY(doc.write(2, 3, written));
        QVERIFY(doc.write(1, 1, "anchor"));
        QCOMPARE(doc.read(2, 3), expected);    // before saving, too
        QVERIFY(doc.save());
    }
    Document doc(file);
    const QVariant back = doc.read(2, 3);
    QCOMPARE(back.userType(), expected.userType());
    QCOMPARE(back, expected);
    Cell *cell = doc.currentWorksheet()->cellAt(2, 3);
    QCOMPARE(cell != nullptr, expected.isValid());
    if (cell) {
        QVERIFY(!cell->hasFormula());   // text is never stored as a formula
        QCOMPARE(cell->isDateTime(), expected.userType() == QMetaType::QDate
                                         || expected.userType() == QMetaType::QTime
                                         || expected.userType() == QMetaType::QDateTime);
    }
    const QByteArray sheetXml = readZipEntry(file, "xl/worksheets/sheet1.xml");
    QVERIFY(!sheetXml.isEmpty());
    QVERIFY(!sheetXml.contains("<f>"));
    QVERIFY(!sheetXml.contains("hyperlink"));
}

void TestXlsx::roundTripFormats()
{
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("formats.xlsx");
    {
        Document doc(file);
        Format header;
        header.setFontBold(true);
        header.setFontSize(16);
        header.setHorizontalAlignment(Format::AlignHCenter);
        header.setVerticalAlignment(Format::VerticalAlignment(4));
        Format percent;
        percent.setNumberFormat("0.0 %");
        Format centred;
        centred.setVerticalAlignment(Format::VerticalAlignment(1));
        QVERIFY(doc.write(1, 1, "Title", header));
        QVERIFY(doc.write(2, 1, 0.125, percent));
        QVERIFY(doc.write(3, 1, "mid", centred));
        QVERIFY(doc.mergeCells(CellRange("A5:C5"), header));
        QVERIFY(!doc.mergeCells(CellRange("B5:D6")));     // overlaps
        QVERIFY(!doc.mergeCells(CellRange("E1")));        // a single cell
        QVERIFY(doc.save());
    }
    Document doc(file);
    Worksheet *sheet = doc.currentWorksheet();
    QVERIFY(sheet);
    const Format header = sheet->cellAt(1, 1)->format();
    QVERIFY(header.fontBold());
    QCOMPARE(header.fontSize(), 16);
    QCOMPARE(header.horizontalAlignment(), Format::AlignHCenter);
    QCOMPARE(header.verticalAlignment(), Format::AlignVDistributed);
    QCOMPARE(sheet->cellAt(2, 1)->format().numberFormat(), QString("0.0 %"));
    QVERIFY(!sheet->cellAt(2, 1)->isDateTime());
    QCOMPARE(sheet->read(2, 1), QVariant(0.125));
    QCOMPARE(sheet->cellAt(3, 1)->format().verticalAlignment(), Format::AlignVCenter);
    QVERIFY(!sheet->cellAt(3, 1)->format().fontBold());
    QCOMPARE(sheet->cellAt(3, 1)->format().fontSize(), 11);
    // The merge's format went to its top-left cell.
    QVERIFY(sheet->cellAt(5, 1) && sheet->cellAt(5, 1)->format().fontBold());
    QVERIFY(readZipEntry(file, "xl/worksheets/sheet1.xml").contains("<mergeCell ref=\"A5:C5\"/>"));
}

void TestXlsx::columnFormatAppliesToPlainCells()
{
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("columns.xlsx");
    {
        Document doc(file);
        Format number;
        number.setNumberFormat("0.00");
        QVERIFY(doc.setColumnFormat(2, number));
        QVERIFY(doc.setColumnWidth(1, 3, 30));
        QVERIFY(!doc.setColumnWidth(0, 2, 10));
        QVERIFY(!doc.setColumnWidth(1, 16385, 10));
        QVERIFY(!doc.setColumnWidth(1, 1, 300));
        QVERIFY(doc.write(2, 2, 1234.5));
        Format bold;
        bold.setFontBold(true);
        QVERIFY(doc.write(3, 2, 7, bold));     // its own format wins
        QVERIFY(doc.save());
    }
    Document doc(file);
    Worksheet *sheet = doc.currentWorksheet();
    QCOMPARE(sheet->cellAt(2, 2)->format().numberFormat(), QString("0.00"));
    QCOMPARE(sheet->cellAt(3, 2)->format().numberFormat(), QString());
    QVERIFY(sheet->cellAt(3, 2)->format().fontBold());
    const QByteArray xml = readZipEntry(file, "xl/worksheets/sheet1.xml");
    QVERIFY2(xml.contains("<col min=\"1\" max=\"1\" width=\"30\" customWidth=\"1\"/>"), xml.constData());
    QVERIFY(xml.contains("<col min=\"3\" max=\"3\" width=\"30\" customWidth=\"1\"/>"));
}

void TestXlsx::columnRangesStayRanges()
{
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("ranges.xlsx");
    Format bold;
    bold.setFontBold(true);
    {
        Document doc(file);
        QVERIFY(doc.setColumnWidth(1, 16384, 9));
        QVERIFY(doc.setColumnWidth(3, 5, 20));
        QVERIFY(doc.setColumnFormat(4, bold));
        QVERIFY(doc.setColumnWidth(7, 8, 9));     // same as around it: no new range
        QVERIFY(doc.write(1, 4, 1.5));
        QVERIFY(doc.save());
    }
    const QByteArray xml = readZipEntry(file, "xl/worksheets/sheet1.xml");
    const int cols = xml.indexOf("<cols>");
    const QByteArray list = xml.mid(cols, xml.indexOf("</cols>") - cols);
    QCOMPARE(list.count("<col "), 5);
    for (const char *range : {"min=\"1\" max=\"2\" width=\"9\"", "min=\"3\" max=\"3\" width=\"20\"",
                              "min=\"4\" max=\"4\" width=\"20\"", "min=\"5\" max=\"5\" width=\"20\"",
                              "min=\"6\" max=\"16384\" width=\"9\""})
        QVERIFY2(list.contains(range), range);

    Document doc(file);
    QVERIFY(doc.currentWorksheet()->cellAt(1, 4)->format().fontBold());
    QVERIFY(doc.write(2, 4, 2.5));
    QVERIFY(doc.currentWorksheet()->cellAt(2, 4)->format().fontBold());
    QVERIFY(doc.write(2, 5, 2.5));
    QVERIFY(!doc.currentWorksheet()->cellAt(2, 5)->format().fontBold());
}

// Each <col> element costs the same whatever its width: 10,000 elements over
// every column of the sheet, or 100,000 of overlapping ranges, load at once
// (a loop per column took minutes).
void TestXlsx::manyColumnRangesLoad()
{
    QByteArray full;
    for (int i = 0; i < 10000; ++i)
        full += "<col min=\"1\" max=\"16384\" width=\"9\" customWidth=\"1\"/>";
    QByteArray overlapping;
    for (int i = 0; i < 100000; ++i)
        overlapping += "<col min=\"" + QByteArray::number(1 + (i * 7) % 50) + "\" max=\""
            + QByteArray::number(16384 - (i * 13) % 50) + "\" width=\"" + QByteArray::number(5 + i % 40)
            + "\"/>";

    VxTesting::TestWorkspace ws;
    for (const QByteArray &cols : {full, overlapping}) {
        Package p;
        p.sheetBody = "<cols>" + cols + "</cols><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>";
        const QString path = ws.filePath("cols.xlsx");
        QFile::remove(path);
        QVERIFY(writeZip(path, p.parts()));
        Document doc(path);
        QCOMPARE(doc.sheetNames(), QStringList{"Data"});
        QCOMPARE(doc.read(1, 1), QVariant(1.0));
        const QString saved = ws.filePath("saved.xlsx");
        QVERIFY(doc.saveAs(saved));
        const QByteArray xml = readZipEntry(saved, "xl/worksheets/sheet1.xml");
        QVERIFY(xml.count("<col ") <= 101);
        if (cols == full)
            QVERIFY(xml.contains("<col min=\"1\" max=\"16384\" width=\"9\" customWidth=\"1\"/></cols>"));
    }
}

void TestXlsx::cellLookupAfterRemovals()
{
    // Cells looked up in order, across gaps, backwards, and after the cell
    // found last and its neighbours were removed.
    Document doc;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            QVERIFY(doc.write(r, c, r * 10 + c));
    }
    Worksheet *sheet = doc.currentWorksheet();
    QCOMPARE(sheet->cellAt(1, 1)->value(), QVariant(11.0));
    QCOMPARE(sheet->cellAt(1, 2)->value(), QVariant(12.0));
    QVERIFY(!sheet->cellAt(1, 4));
    QCOMPARE(sheet->cellAt(2, 1)->value(), QVariant(21.0));
    QVERIFY(doc.write(2, 2, QVariant()));
    QCOMPARE(sheet->cellAt(2, 1)->value(), QVariant(21.0));
    QVERIFY(doc.write(2, 1, QVariant()));
    QVERIFY(!sheet->cellAt(2, 1));
    QVERIFY(!sheet->cellAt(2, 2));
    QCOMPARE(sheet->cellAt(2, 3)->value(), QVariant(23.0));
    QCOMPARE(sheet->cellAt(3, 3)->value(), QVariant(33.0));
    QCOMPARE(sheet->cellAt(1, 3)->value(), QVariant(13.0));
    QVERIFY(!sheet->cellAt(0, 1));
    QVERIFY(doc.write(2, 2, 5));
    QCOMPARE(sheet->cellAt(2, 2)->value(), QVariant(5.0));
    QCOMPARE(doc.dimension().toString(), QString("A1:C3"));
}

void TestXlsx::sheetManagement()
{
    VxTesting::TestWorkspace ws;
    Document doc;
    QCOMPARE(doc.sheetNames(), QStringList{"Sheet1"});
    QVERIFY(doc.addSheet(QStringLiteral("持仓")));
    QCOMPARE(doc.currentWorksheet()->sheetName(), QStringLiteral("持仓"));
    QVERIFY(!doc.addSheet("sheet1"));              // names ignore letter case
    QVERIFY(!doc.addSheet(QStringLiteral("持仓")));
    QVERIFY(!doc.addSheet("a/b"));
    QVERIFY(!doc.addSheet("[x]"));
    QVERIFY(!doc.addSheet("'quoted'"));
    QVERIFY(!doc.addSheet(QString(32, 'x')));
    QVERIFY(doc.addSheet(QString(31, 'x')));
    QVERIFY(doc.addSheet());
    QCOMPARE(doc.sheetNames(), (QStringList{"Sheet1", QStringLiteral("持仓"), QString(31, 'x'), "Sheet4"}));

    QVERIFY(doc.selectSheet("SHEET1"));
    QCOMPARE(doc.currentWorksheet()->sheetName(), QString("Sheet1"));
    QVERIFY(!doc.selectSheet("missing"));
    QVERIFY(doc.write(1, 1, "first"));
    QVERIFY(doc.selectSheet("Sheet4"));
    QVERIFY(doc.write("B2", "fourth"));
    QCOMPARE(doc.read("B2"), QVariant("fourth"));
    QCOMPARE(doc.dimension().toString(), QString("B2"));

    QVERIFY(doc.deleteSheet("Sheet4"));            // the current one
    QVERIFY(!doc.deleteSheet("Sheet4"));
    QCOMPARE(doc.currentWorksheet()->sheetName(), QString(31, 'x'));
    QVERIFY(doc.deleteSheet(QString(31, 'x')));
    QVERIFY(doc.selectSheet("Sheet1"));
    QVERIFY(doc.deleteSheet(QStringLiteral("持仓")));    // before it: current stays on Sheet1
    QCOMPARE(doc.currentWorksheet()->sheetName(), QString("Sheet1"));
    QCOMPARE(doc.read(1, 1), QVariant("first"));

    // Worksheet paths stay unique as sheets come and go.
    QVERIFY(doc.addSheet("again"));
    QVERIFY(doc.currentWorksheet()->filePath() != QString("xl/worksheets/sheet1.xml"));
    QVERIFY(doc.saveAs(ws.filePath("sheets.xlsx")));
    Document back(ws.filePath("sheets.xlsx"));
    QCOMPARE(back.sheetNames(), (QStringList{"Sheet1", "again"}));
    QCOMPARE(back.currentWorksheet()->sheetName(), QString("again"));   // the active sheet
}

void TestXlsx::writeAfterDeletingEverySheet()
{
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("empty.xlsx");
    {
        // As exporters do: drop "Sheet1" of the new workbook, then write.
        Document doc(file);
        QVERIFY(doc.deleteSheet("Sheet1"));
        QVERIFY(doc.sheetNames().isEmpty());
        QVERIFY(!doc.currentWorksheet());
        QVERIFY(!doc.dimension().isValid());
        QVERIFY(doc.write(1, 1, "head"));
        QVERIFY(doc.setColumnWidth(1, 1, 20));
        QCOMPARE(doc.sheetNames().size(), 1);
        QVERIFY(doc.save());
    }
    {
        Document doc(file);
        QCOMPARE(doc.sheetNames().size(), 1);
        QCOMPARE(doc.read(1, 1), QVariant("head"));
        QVERIFY(doc.deleteSheet(doc.sheetNames().first()));
        QVERIFY(doc.save());     // a workbook always keeps one sheet on disk
    }
    Document doc(file);
    QCOMPARE(doc.sheetNames(), QStringList{"Sheet1"});
    QVERIFY(!doc.dimension().isValid());
}

void TestXlsx::loadModifySave()
{
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("book.xlsx");
    {
        Document doc(file);
        doc.write(1, 1, "keep me");
        doc.write(2, 1, QDate(2020, 5, 6));
        QVERIFY(doc.addSheet("Second"));
        doc.write(1, 1, 1.0);
        Format pct;
        pct.setNumberFormat("0.00%");
        doc.setColumnFormat(2, pct);
        doc.setColumnWidth(2, 2, 12);
        QVERIFY(doc.save());
    }
    {
        Document doc(file);
        QCOMPARE(doc.currentWorksheet()->sheetName(), QString("Second"));
        QCOMPARE(doc.dimension().toString(), QString("A1"));
        doc.write(2, 1, 2.0);     // append a row
        doc.write(2, 2, 0.5);     // takes the loaded column format
        QVERIFY(doc.addSheet("Third"));
        doc.write(1, 1, QStringLiteral("三"));
        QVERIFY(doc.save());
    }
    Document doc(file);
    QCOMPARE(doc.sheetNames(), (QStringList{"Sheet1", "Second", "Third"}));
    QVERIFY(doc.selectSheet("Sheet1"));
    QCOMPARE(doc.read(1, 1), QVariant("keep me"));
    QCOMPARE(doc.read(2, 1), QVariant(QDate(2020, 5, 6)));
    QVERIFY(doc.selectSheet("Second"));
    QCOMPARE(doc.read(1, 1), QVariant(1.0));
    QCOMPARE(doc.read(2, 1), QVariant(2.0));
    QCOMPARE(doc.currentWorksheet()->cellAt(2, 2)->format().numberFormat(), QString("0.00%"));
    QVERIFY(readZipEntry(file, doc.currentWorksheet()->filePath()).contains("width=\"12\""));
    QVERIFY(doc.selectSheet("Third"));
    QCOMPARE(doc.read(1, 1), QVariant(QStringLiteral("三")));
    // No temporary file is left beside the saved one.
    QCOMPARE(QDir(ws.path()).entryList(QDir::Files), QStringList{"book.xlsx"});
}

void TestXlsx::readStoredCellKinds()
{
    // Cells in the forms other writers use: rich and inline strings, phonetic
    // runs, cached formula results, shared formulas, errors, cells and rows
    // without addresses, a used range away from A1.
    Package pkg;
    pkg.sharedStrings = "<si><t>plain</t></si>"
                        "<si><r><rPr><b/></rPr><t>rich </t></r><r><t xml:space=\"preserve\">text </t></r>"
                        "<rPh sb=\"0\" eb=\"1\"><t>PHONETIC</t></rPh></si>"
                        "<si><t>tab_x0009_here</t></si>";
    pkg.sheetBody =
        "<dimension ref=\"A1\"/><sheetData>"
        "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v>2</v></c></row>"
        "<row><c r=\"B4\" t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is></c>"
        "<c r=\"C4\" t=\"b\"><v>1</v></c><c r=\"D4\" t=\"e\"><v>#DIV/0!</v></c></row>"
        "<row r=\"5\"><c r=\"B5\"><f>SUM(B1:B2)</f><v>3</v></c><c r=\"C5\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>"
        "<c r=\"D5\"><f t=\"shared\" ref=\"D5:D6\" si=\"0\">B5*2</f><v>6</v></c></row>"
        "<row r=\"6\"><c r=\"D6\"><f t=\"shared\" si=\"0\"/><v>8</v></c><c r=\"E6\" s=\"0\"/></row>"
        "</sheetData>";
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("kinds.xlsx");
    QVERIFY(writeZip(file, pkg.parts()));

    Document doc(file);
    QCOMPARE(doc.sheetNames(), QStringList{"Data"});
    Worksheet *sheet = doc.currentWorksheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->filePath(), QString("xl/worksheets/sheet1.xml"));
    QCOMPARE(doc.dimension().toString(), QString("B3:D6"));    // the empty E6 does not count
    QCOMPARE(doc.read(3, 2), QVariant("plain"));
    QCOMPARE(doc.read(3, 3), QVariant("rich text "));
    QCOMPARE(doc.read(3, 4), QVariant("tab\there"));
    QCOMPARE(doc.read(4, 2), QVariant("inline"));
    QCOMPARE(doc.read(4, 3), QVariant(true));
    QCOMPARE(doc.read(4, 4), QVariant("#DIV/0!"));
    QCOMPARE(doc.read(5, 2), QVariant(3.0));
    QVERIFY(sheet->cellAt(5, 2)->hasFormula());
    QCOMPARE(sheet->cellAt(5, 2)->formula().formulaText(), QString("SUM(B1:B2)"));
    QCOMPARE(doc.read(5, 3), QVariant("ab"));
    QCOMPARE(sheet->cellAt(5, 3)->formula().formulaText(), QString("\"a\"&\"b\""));
    QVERIFY(sheet->cellAt(6, 4)->hasFormula());
    QCOMPARE(doc.read(6, 4), QVariant(8.0));
    QVERIFY(!sheet->cellAt(1, 1));
    QVERIFY(!sheet->cellAt(0, 0));
    QVERIFY(!sheet->cellAt(6, 5));

    // Saved again, formulas and their results stay.
    QVERIFY(doc.write(7, 2, "new"));
    QVERIFY(doc.save());
    Document back(file);
    Worksheet *again = back.currentWorksheet();
    QCOMPARE(again->cellAt(5, 2)->formula().formulaText(), QString("SUM(B1:B2)"));
    QCOMPARE(back.read(5, 3), QVariant("ab"));
    QVERIFY(again->cellAt(6, 4)->hasFormula());
    QCOMPARE(back.read(4, 4), QVariant("#DIV/0!"));
    QCOMPARE(back.read(3, 3), QVariant("rich text "));
    QCOMPARE(back.read(7, 2), QVariant("new"));
    const QByteArray xml = readZipEntry(file, "xl/worksheets/sheet1.xml");
    QVERIFY(xml.contains("<f t=\"shared\" ref=\"D5:D6\" si=\"0\">B5*2</f>"));

    // Overwriting the first cell of a shared formula leaves the cell that
    // followed it with its value only (a follower without its first cell
    // makes the file unreadable to spreadsheet programs).
    QVERIFY(back.write(5, 4, 1.0));
    QVERIFY(back.save());
    Document third(file);
    QCOMPARE(third.read(6, 4), QVariant(8.0));
    QVERIFY(!third.currentWorksheet()->cellAt(6, 4)->hasFormula());
    QVERIFY(third.currentWorksheet()->cellAt(5, 2)->hasFormula());
}

void TestXlsx::readPrefixedSheet()
{
    // The main namespace under a prefix, as some writers save it, with
    // comments, character references and CDATA in the values.
    Package pkg;
    Parts parts = pkg.parts();
    for (auto &p : parts) {
        if (p.first == "xl/worksheets/sheet1.xml")
            p.second = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved elsewhere -->"
                       "<x:worksheet xmlns:x=\"" + MainNs + "\"><x:sheetData>"
                       "<x:row r=\"2\"><x:c r=\"A2\" t=\"inlineStr\"><x:is><x:t>a&amp;b&#x4E2D;</x:t></x:is></x:c>"
                       "<!-- between --><x:c t=\"n\"><x:v><![CDATA[1.5]]></x:v></x:c>"
                       "<x:c r=\"C2\" t=\"str\"><x:f>\"&lt;\"</x:f><x:v>&lt;</x:v></x:c></x:row>"
                       "</x:sheetData></x:worksheet>\n";
    }
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("prefixed.xlsx");
    QVERIFY(writeZip(file, parts));
    Document doc(file);
    QCOMPARE(doc.dimension().toString(), QString("A2:C2"));
    QCOMPARE(doc.read(2, 1), QVariant(QStringLiteral("a&b中")));
    QCOMPARE(doc.read(2, 2), QVariant(1.5));
    QCOMPARE(doc.read(2, 3), QVariant("<"));
    QCOMPARE(doc.currentWorksheet()->cellAt(2, 3)->formula().formulaText(), QString("\"<\""));
}

void TestXlsx::dateFormats_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");     // null: built-in id only
    QTest::addColumn<bool>("isDate");

    QTest::newRow("general") << 0 << QString() << false;
    QTest::newRow("builtin 0.00") << 2 << QString() << false;
    QTest::newRow("builtin percent") << 10 << QString() << false;
    QTest::newRow("builtin 14") << 14 << QString() << true;
    QTest::newRow("builtin 22") << 22 << QString() << true;
    QTest::newRow("builtin 45") << 45 << QString() << true;
    QTest::newRow("builtin 47") << 47 << QString() << true;
    QTest::newRow("builtin 48") << 48 << QString() << false;
    QTest::newRow("east asian 31") << 31 << QString() << true;
    QTest::newRow("custom date") << 164 << QString("yyyy-mm-dd") << true;
    QTest::newRow("custom chinese date") << 165 << QStringLiteral("yyyy\"年\"m\"月\"d\"日\"") << true;
    QTest::newRow("custom time") << 166 << QString("hh:mm:ss") << true;
    QTest::newRow("elapsed hours") << 167 << QString("[h]") << true;
    QTest::newRow("locale then date") << 168 << QString("[$-804]yyyy/m/d") << true;
    QTest::newRow("quoted letters") << 169 << QString("0 \"days\"") << false;
    QTest::newRow("escaped letter") << 170 << QString("0\\d") << false;
    QTest::newRow("colour") << 171 << QString("[Red]0.00") << false;
    QTest::newRow("scientific") << 172 << QString("0.00E+00") << false;
    QTest::newRow("text") << 173 << QString("@") << false;
    QTest::newRow("currency") << 174 << QStringLiteral("#,##0.00 \"元\"") << false;
}

void TestXlsx::dateFormats()
{
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(bool, isDate);

    Package pkg;
    pkg.styles = stylesWithNumFmt(id, code);
    pkg.sheetBody = "<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"><v>45000.5</v></c></row></sheetData>";
    VxTesting::TestWorkspace ws;
    QVERIFY(writeZip(ws.filePath("f.xlsx"), pkg.parts()));
    Document doc(ws.filePath("f.xlsx"));
    Cell *cell = doc.currentWorksheet()->cellAt(1, 1);
    QVERIFY(cell);
    QCOMPARE(cell->isDateTime(), isDate);
    if (!code.isNull())
        QCOMPARE(cell->format().numberFormat(), code);
    if (isDate) {
        QCOMPARE(cell->dateTime(), QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
        QCOMPARE(doc.read(1, 1), QVariant(QDateTime(QDate(2023, 3, 15), QTime(12, 0))));
    } else {
        QVERIFY(!cell->dateTime().isValid());
        QCOMPARE(doc.read(1, 1), QVariant(45000.5));
    }
}

void TestXlsx::dateSystems_data()
{
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("1900: day 1") << false << "1" << QVariant(QDate(1900, 1, 1));
    QTest::newRow("1900: day 59") << false << "59" << QVariant(QDate(1900, 2, 28));
    QTest::newRow("1900: day 61") << false << "61" << QVariant(QDate(1900, 3, 1));
    QTest::newRow("1900: modern") << false << "45351" << QVariant(QDate(2024, 2, 29));
    QTest::newRow("1900: time only") << false << "0.75" << QVariant(QTime(18, 0));
    QTest::newRow("1900: date and time") << false << "45351.25" << QVariant(QDateTime(QDate(2024, 2, 29), QTime(6, 0)));
    QTest::newRow("1904: day 0 time") << true << "0.5" << QVariant(QTime(12, 0));
    QTest::newRow("1904: day 1") << true << "1" << QVariant(QDate(1904, 1, 2));
    QTest::newRow("1904: modern") << true << "43889" << QVariant(QDate(2024, 2, 29));
    QTest::newRow("absurd serial stays a number") << false << "1e300" << QVariant(1e300);
}

void TestXlsx::dateSystems()
{
    QFETCH(bool, date1904);
    QFETCH(QString, serial);
    QFETCH(QVariant, expected);

    Package pkg;
    pkg.styles = stylesWithNumFmt(22, QString());
    pkg.workbookExtra = date1904 ? "<workbookPr date1904=\"1\"/>" : "<workbookPr/>";
    pkg.sheetBody = "<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"><v>" + serial.toLatin1() + "</v></c></row></sheetData>";
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("d.xlsx");
    QVERIFY(writeZip(file, pkg.parts()));
    {
        Document doc(file);
        QCOMPARE(doc.read(1, 1), expected);
        // A date written into this workbook uses its date system.
        QVERIFY(doc.write(2, 1, QDate(2024, 2, 29)));
        QVERIFY(doc.save());
    }
    Document doc(file);
    QCOMPARE(doc.read(1, 1), expected);
    QCOMPARE(doc.read(2, 1), QVariant(QDate(2024, 2, 29)));
    const QByteArray sheet = readZipEntry(file, "xl/worksheets/sheet1.xml");
    QVERIFY2(sheet.contains(date1904 ? "<v>43889</v>" : "<v>45351</v>"), sheet.constData());
}

void TestXlsx::chartSheetKept()
{
    Package pkg;
    pkg.sheetBody = "<sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c></row></sheetData>";
    pkg.workbookOverride = "<workbook xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\">"
                           "<bookViews><workbookView activeTab=\"1\"/></bookViews><sheets>"
                           "<sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/>"
                           "<sheet name=\"Chart\" sheetId=\"2\" r:id=\"rId9\"/></sheets></workbook>";
    const QByteArray chartsheet = "<chartsheet xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\"><drawing r:id=\"rId1\"/></chartsheet>";
    const QByteArray drawing = "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\"/>";
    pkg.extra = {
        {"xl/chartsheets/sheet1.xml", chartsheet},
        {"xl/chartsheets/_rels/sheet1.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + RelType + "drawing\" Target=\"../drawings/drawing1.xml\"/></Relationships>"},
        {"xl/drawings/drawing1.xml", drawing},
    };
    Parts parts = pkg.parts();
    for (auto &p : parts) {
        if (p.first == "xl/_rels/workbook.xml.rels")
            p.second.replace("</Relationships>", "<Relationship Id=\"rId9\" Type=\"" + RelType
                             + "chartsheet\" Target=\"chartsheets/sheet1.xml\"/></Relationships>");
    }
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("chart.xlsx");
    QVERIFY(writeZip(file, parts));

    {
        Document doc(file);
        QCOMPARE(doc.sheetNames(), (QStringList{"Data", "Chart"}));
        QVERIFY(!doc.currentWorksheet());                // the active sheet is the chart
        QVERIFY(!doc.dimension().isValid());
        QVERIFY(!doc.read(1, 1).isValid());
        QVERIFY(!doc.write(1, 1, "x"));
        QVERIFY(doc.selectSheet("Data"));
        QCOMPARE(doc.read(1, 1), QVariant(5.0));
        QVERIFY(doc.write(2, 1, 6));
        QVERIFY(doc.save());
    }
    Document doc(file);
    QCOMPARE(doc.sheetNames(), (QStringList{"Data", "Chart"}));
    QCOMPARE(doc.read(2, 1), QVariant(6.0));
    QCOMPARE(readZipEntry(file, "xl/chartsheets/sheet1.xml"), chartsheet);
    QCOMPARE(readZipEntry(file, "xl/drawings/drawing1.xml"), drawing);
    QVERIFY(readZipEntry(file, "[Content_Types].xml").contains("/xl/chartsheets/sheet1.xml"));
}

void TestXlsx::badInput_data()
{
    QTest::addColumn<QByteArray>("file");     // raw bytes, or empty to use parts
    QTest::addColumn<Parts>("parts");

    QTest::newRow("empty file") << QByteArray("") << Parts();
    QTest::newRow("not a zip") << QByteArray("name,qty\nabc,1\n") << Parts();
    QTest::newRow("zip without workbook") << QByteArray() << Parts{{"hello.txt", "hello"}};

    auto withSheet = [](const QByteArray &body) {
        Package p;
        p.sheetBody = body;
        return p.parts();
    };
    auto row = [](const QByteArray &cells) { return "<sheetData><row r=\"1\">" + cells + "</row></sheetData>"; };
    QTest::newRow("row past the grid") << QByteArray() << withSheet("<sheetData><row r=\"99999999\"><c><v>1</v></c></row></sheetData>");
    QTest::newRow("row 0") << QByteArray() << withSheet("<sheetData><row r=\"0\"><c><v>1</v></c></row></sheetData>");
    QTest::newRow("cell past the grid") << QByteArray() << withSheet(row("<c r=\"A99999999\"><v>1</v></c>"));
    QTest::newRow("column past the grid") << QByteArray() << withSheet(row("<c r=\"XFE1\"><v>1</v></c>"));
    QTest::newRow("bad number") << QByteArray() << withSheet(row("<c r=\"A1\"><v>abc</v></c>"));
    QTest::newRow("unknown type") << QByteArray() << withSheet(row("<c r=\"A1\" t=\"zz\"><v>1</v></c>"));
    QTest::newRow("shared string missing") << QByteArray() << withSheet(row("<c r=\"A1\" t=\"s\"><v>7</v></c>"));
    QTest::newRow("shared string negative") << QByteArray() << withSheet(row("<c r=\"A1\" t=\"s\"><v>-1</v></c>"));
    QTest::newRow("style missing") << QByteArray() << withSheet(row("<c r=\"A1\" s=\"99\"><v>1</v></c>"));
    QTest::newRow("absurd columns") << QByteArray() << withSheet("<cols><col min=\"1\" max=\"999999999\" width=\"9\"/></cols><sheetData/>");
    QTest::newRow("absurd merge") << QByteArray() << withSheet("<sheetData/><mergeCells><mergeCell ref=\"A1:ZZZZ9\"/></mergeCells>");
    QTest::newRow("broken xml") << QByteArray() << withSheet(row("<c r=\"A1\"><v>1</v>"));
    QTest::newRow("element inside a value") << QByteArray() << withSheet(row("<c r=\"A1\"><v>1<b/></v></c>"));
    QTest::newRow("undeclared prefix") << QByteArray() << withSheet(row("<c r=\"A1\"><y:v>1</y:v></c>"));
    QTest::newRow("unknown entity") << QByteArray() << withSheet(row("<c r=\"A1\" t=\"str\"><v>&nbsp;</v></c>"));
    Package twoRoots;
    Parts trailing = twoRoots.parts();
    for (auto &p : trailing) {
        if (p.first == "xl/worksheets/sheet1.xml")
            p.second += "<worksheet/>";
    }
    QTest::newRow("content after the sheet") << QByteArray() << trailing;

    Package entities;
    entities.sheetBody = row("<c r=\"A1\" t=\"inlineStr\"><is><t>&lol3;</t></is></c>");
    Parts laughs = entities.parts();
    for (auto &p : laughs) {
        if (p.first == "xl/worksheets/sheet1.xml")
            p.second.prepend("<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY lol \"lol\">"
                             "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                             "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>");
    }
    QTest::newRow("entity declarations") << QByteArray() << laughs;

    Package escaping;
    Parts outside = escaping.parts();
    for (auto &p : outside) {
        if (p.first == "xl/_rels/workbook.xml.rels")
            p.second.replace("worksheets/sheet1.xml", "../../../etc/passwd");
    }
    QTest::newRow("target outside the package") << QByteArray() << outside;

    Package duplicate;
    duplicate.workbookOverride = "<workbook xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\"><sheets>"
                                 "<sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"a\" sheetId=\"2\" r:id=\"rId1\"/>"
                                 "</sheets></workbook>";
    QTest::newRow("duplicate sheet names") << QByteArray() << duplicate.parts();

    Package noSheets;
    noSheets.workbookOverride = "<workbook xmlns=\"" + MainNs + "\"><sheets/></workbook>";
    QTest::newRow("no sheets") << QByteArray() << noSheets.parts();
}

void TestXlsx::badInput()
{
    QFETCH(QByteArray, file);
    QFETCH(Parts, parts);

    VxTesting::TestWorkspace ws;
    const QString path = ws.filePath("bad.xlsx");
    if (!parts.isEmpty()) {
        QVERIFY(writeZip(path, parts));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    Document doc(path);
    QCOMPARE(doc.sheetNames(), QStringList{"Sheet1"});
    QVERIFY(doc.currentWorksheet());
    QVERIFY(!doc.dimension().isValid());
    QVERIFY(!doc.read(1, 1).isValid());
}

void TestXlsx::failedSaveReportsFalse()
{
    VxTesting::TestWorkspace ws;
    const QString good = ws.filePath("good.xlsx");
    {
        Document doc(good);
        doc.write(1, 1, "original");
        QVERIFY(doc.save());
    }
    QFile f(good);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    // Truncated copies of a good file, cut at several points.
    for (const double cut : {0.1, 0.5, 0.9, 0.99}) {
        const QString path = ws.filePath(QStringLiteral("cut%1.xlsx").arg(int(cut * 100)));
        QFile t(path);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(bytes.left(int(bytes.size() * cut)));
        t.close();
        Document doc(path);
        QCOMPARE(doc.sheetNames(), QStringList{"Sheet1"});
        QVERIFY(!doc.read(1, 1).isValid());
    }

    Document doc;
    doc.write(1, 1, "x");
    QVERIFY(!doc.save());                                  // no file name
    QVERIFY(!doc.saveAs(ws.filePath("good.xlsx/inside.xlsx")));
    QVERIFY(!doc.saveAs(ws.filePath("missing/folder/x.xlsx")));
    QVERIFY(!doc.saveAs(ws.path()));                       // a folder
    Document still(good);
    QCOMPARE(still.read(1, 1), QVariant("original"));
}

void TestXlsx::readsOpenpyxlWorkbook()
{
    if (pythonWithOpenpyxl().isEmpty())
        QSKIP("python3 with openpyxl is not available");
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath(QStringLiteral("来自openpyxl.xlsx"));
    const QString script = QString::fromUtf8(R"py(
import sys, datetime, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "数据"
ws.append(["名称", "数量", "价格", "有效", "时间"])
ws.append(["浦发银行", 100, 10.5, True, datetime.datetime(2024, 1, 15, 9, 30, 15)])
ws.append(["Bank", -3, 0.125, False, datetime.date(2023, 12, 31)])
ws["F2"] = datetime.time(14, 5, 6)
ws["B4"] = "=SUM(B2:B3)"
ws["C4"] = 1234567.891
ws["C4"].number_format = "#,##0.00"
off = wb.create_sheet("Offset")
off["C5"] = "top-left"
off["E7"] = 42
wb.create_sheet("Third")["A1"] = "x"
wb.active = 1
wb.save(sys.argv[1])
)py");
    QByteArray out;
    QString error;
    QVERIFY2(runPython(script, {file}, &out, &error), qPrintable(error));

    Document doc(file);
    QCOMPARE(doc.sheetNames(), (QStringList{QStringLiteral("数据"), "Offset", "Third"}));
    QCOMPARE(doc.currentWorksheet()->sheetName(), QString("Offset"));
    QCOMPARE(doc.dimension().toString(), QString("C5:E7"));
    QCOMPARE(doc.read("C5"), QVariant("top-left"));
    QCOMPARE(doc.read("E7"), QVariant(42.0));
    QVERIFY(!doc.read("A1").isValid());

    QVERIFY(doc.selectSheet(QStringLiteral("数据")));
    Worksheet *sheet = doc.currentWorksheet();
    QCOMPARE(doc.dimension().toString(), QString("A1:F4"));
    QCOMPARE(doc.read(1, 1), QVariant(QStringLiteral("名称")));
    QCOMPARE(doc.read(2, 1), QVariant(QStringLiteral("浦发银行")));
    QCOMPARE(doc.read(2, 2), QVariant(100.0));
    QCOMPARE(doc.read(2, 3), QVariant(10.5));
    QCOMPARE(doc.read(3, 2), QVariant(-3.0));
    QCOMPARE(doc.read(2, 4), QVariant(true));
    QCOMPARE(doc.read(3, 4), QVariant(false));
    QCOMPARE(doc.read(2, 5), QVariant(QDateTime(QDate(2024, 1, 15), QTime(9, 30, 15))));
    QVERIFY(sheet->cellAt(2, 5)->isDateTime());
    QCOMPARE(sheet->cellAt(2, 5)->dateTime(), QDateTime(QDate(2024, 1, 15), QTime(9, 30, 15)));
    QCOMPARE(doc.read(3, 5), QVariant(QDate(2023, 12, 31)));
    QCOMPARE(doc.read(2, 6), QVariant(QTime(14, 5, 6)));
    QVERIFY(sheet->cellAt(4, 2)->hasFormula());
    QCOMPARE(sheet->cellAt(4, 2)->formula().formulaText(), QString("SUM(B2:B3)"));
    QCOMPARE(doc.read(4, 3), QVariant(1234567.891));
    QCOMPARE(sheet->cellAt(4, 3)->format().numberFormat(), QString("#,##0.00"));
    QVERIFY(!sheet->cellAt(4, 3)->isDateTime());
    QVERIFY(doc.selectSheet("Third"));
    QCOMPARE(doc.read(1, 1), QVariant("x"));
}

void TestXlsx::openpyxlReadsOurWorkbook()
{
    if (pythonWithOpenpyxl().isEmpty())
        QSKIP("python3 with openpyxl is not available");
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath("ours.xlsx");
    {
        Document doc(file);
        QVERIFY(doc.deleteSheet("Sheet1"));
        QVERIFY(doc.addSheet("Orders"));
        Format header;
        header.setFontBold(true);
        header.setFontSize(16);
        header.setHorizontalAlignment(Format::AlignHCenter);
        doc.write(1, 1, QStringLiteral("代码"), header);
        doc.write(1, 2, 12.5);
        doc.write(1, 3, true);
        doc.write(1, 4, QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
        doc.write(1, 5, QDate(2024, 2, 29));
        doc.write(1, 6, QTime(23, 59, 59));
        doc.write(1, 7, "=HYPERLINK(\"http://example.com\")");
        doc.write(1, 8, "  padded  ");
        doc.write(1, 9, 42);
        QVERIFY(doc.mergeCells(CellRange("A3:C3")));
        QVERIFY(doc.setColumnWidth(1, 3, 20));
        QVERIFY(doc.addSheet(QStringLiteral("持仓")));
        doc.write(4, 2, QStringLiteral("第二页"));
        QVERIFY(doc.save());
    }
    const QString script = QString::fromUtf8(R"py(
import sys, json, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": wb.sheetnames, "active": wb.active.title, "cells": {}, "merges": {}, "widths": {}}
for ws in wb.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            v = c.value
            if isinstance(v, (datetime.datetime, datetime.date, datetime.time)):
                v = v.isoformat()
            cells[c.coordinate] = [c.data_type, v, c.number_format, bool(c.font.b), c.font.sz, c.alignment.horizontal]
    out["cells"][ws.title] = cells
    out["merges"][ws.title] = [str(r) for r in ws.merged_cells.ranges]
    out["widths"][ws.title] = {k: [d.min, d.max, d.width] for k, d in ws.column_dimensions.items()}
print(json.dumps(out, ensure_ascii=False))
)py");
    QByteArray out;
    QString error;
    QVERIFY2(runPython(script, {file}, &out, &error), qPrintable(error));
    const QJsonObject o = QJsonDocument::fromJson(out).object();
    QCOMPARE(o.value("sheets").toArray(), (QJsonArray{"Orders", QStringLiteral("持仓")}));
    QCOMPARE(o.value("active").toString(), QStringLiteral("持仓"));

    const QJsonObject cells = o.value("cells").toObject().value("Orders").toObject();
    QCOMPARE(cells.size(), 9);
    const QJsonArray a1 = cells.value("A1").toArray();
    QCOMPARE(a1.at(0).toString(), QString("s"));
    QCOMPARE(a1.at(1).toString(), QStringLiteral("代码"));
    QCOMPARE(a1.at(3).toBool(), true);
    QCOMPARE(a1.at(4).toDouble(), 16.0);
    QCOMPARE(a1.at(5).toString(), QString("center"));
    QCOMPARE(cells.value("B1").toArray().at(1).toDouble(), 12.5);
    QCOMPARE(cells.value("C1").toArray().at(0).toString(), QString("b"));
    QCOMPARE(cells.value("C1").toArray().at(1).toBool(), true);
    QCOMPARE(cells.value("D1").toArray().at(1).toString(), QString("2024-03-01T10:20:30"));
    QCOMPARE(cells.value("E1").toArray().at(1).toString(), QString("2024-02-29T00:00:00"));
    QCOMPARE(cells.value("F1").toArray().at(1).toString(), QString("23:59:59"));
    QCOMPARE(cells.value("G1").toArray().at(0).toString(), QString("s"));     // text, not a formula
    QCOMPARE(cells.value("G1").toArray().at(1).toString(), QString("=HYPERLINK(\"http://example.com\")"));
    QCOMPARE(cells.value("H1").toArray().at(1).toString(), QString("  padded  "));
    QCOMPARE(cells.value("I1").toArray().at(1).toDouble(), 42.0);
    QCOMPARE(o.value("merges").toObject().value("Orders").toArray(), QJsonArray{"A3:C3"});
    const QJsonArray width = o.value("widths").toObject().value("Orders").toObject().value("A").toArray();
    QCOMPARE(width, (QJsonArray{1, 3, 20.0}));
    const QJsonObject second = o.value("cells").toObject().value(QStringLiteral("持仓")).toObject();
    QCOMPARE(second.value("B4").toArray().at(1).toString(), QStringLiteral("第二页"));
}

VX_TEST_GUILESS_MAIN(TestXlsx)
#include "tst_xlsx.moc"
