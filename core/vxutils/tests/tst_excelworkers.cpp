#include <vxtesting/testmain.h>

#include <vxutils/vxexportexcelfile.h>
#include <vxutils/vxparseinportexcelfile.h>

#include <xlsx/xlsxdocument.h>

#include <QDir>
#include <QPoint>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using SheetMap = QMap<QString, QList<QVariantMap>>;

namespace {

struct ExportResult
{
    bool finished = false;
    bool result = false;
    QString fileName;
    QString info;
};

ExportResult waitForExport(QSignalSpy &spy)
{
    ExportResult out;
    if (spy.isEmpty() && !spy.wait(10000))
        return out;
    const QList<QVariant> arguments = spy.takeFirst();
    out.finished = true;
    out.result = arguments.at(0).toBool();
    out.fileName = arguments.at(1).toString();
    out.info = arguments.at(2).toString();
    return out;
}

// Exports through a new exporter and waits for its answer.
ExportResult exportSheets(const QString &fileName, const SheetMap &sheets, QPointer<VxExportExcelFile> *keep = nullptr,
                          QObject *parent = nullptr)
{
    auto *exporter = new VxExportExcelFile(parent);
    if (keep)
        *keep = exporter;
    QSignalSpy spy(exporter, &VxExportExcelFile::exportFileFinished);
    emit exporter->signalSetSheetDetailList(fileName, sheets);
    return waitForExport(spy);
}

struct ParseResult
{
    bool finished = false;
    bool success = false;
    QString fileName;
    SheetMap sheets;
};

ParseResult takeParse(QSignalSpy &spy)
{
    ParseResult out;
    if (spy.isEmpty() && !spy.wait(10000))
        return out;
    const QList<QVariant> arguments = spy.takeFirst();
    out.finished = true;
    out.success = arguments.at(0).toBool();
    out.fileName = arguments.at(1).toString();
    out.sheets = arguments.at(2).value<SheetMap>();
    return out;
}

ParseResult parse(const QString &fileName)
{
    auto *parser = new VxParseInportExcelFile;
    QSignalSpy spy(parser, &VxParseInportExcelFile::parseFileFinished);
    parser->setFileName(fileName);
    const ParseResult result = takeParse(spy);
    parser->deleteLater();
    return result;
}

SheetMap tradeSheets()
{
    SheetMap sheets;
    sheets.insert(QStringLiteral("成交"),
                  {QVariantMap{{QStringLiteral("代码"), QStringLiteral("600000")},
                               {QStringLiteral("价格"), 10.5},
                               {QStringLiteral("数量"), 100}},
                   QVariantMap{{QStringLiteral("代码"), QStringLiteral("000001")},
                               {QStringLiteral("备注"), QStringLiteral("=SUM(A1)")}}});
    sheets.insert(QStringLiteral("Alpha"), {QVariantMap{{QStringLiteral("x"), true}}});
    sheets.insert(QStringLiteral("空表"), {});
    return sheets;
}

QString simpleWorkbook(const QString &fileName)
{
    QXlsx::Document document;
    document.write(1, 1, QStringLiteral("h"));
    document.write(2, 1, QStringLiteral("v"));
    QDir().mkpath(QFileInfo(fileName).path());
    if (!document.saveAs(fileName))
        qWarning() << "cannot write" << fileName;
    return fileName;
}

} // namespace

class TestExcelWorkers : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void parseOnlyXlsxSuffix_data();
    void parseOnlyXlsxSuffix();
    void parseFromTheUsedRange();
    void parseMissingFileFails();
    void parseRefusesSheetsPastTheCellCap_data();
    void parseRefusesSheetsPastTheCellCap();
    void parseAgainOnEveryName();
    void exportOtherSuffixWritesNothing_data();
    void exportOtherSuffixWritesNothing();
    void exportOverUnremovableFileWaitsForNewData();
    void exporterSurvivesItsParent();

private:
    VxTesting::TestWorkspace m_workspace;
};

void TestExcelWorkers::roundTrip()
{
    const QString file = m_workspace.filePath(QStringLiteral("trades.xlsx"));
    QPointer<VxExportExcelFile> exporter;
    const ExportResult exported = exportSheets(file, tradeSheets(), &exporter);
    QVERIFY(exported.finished);
    QVERIFY(exported.result);
    QCOMPARE(exported.fileName, file);
    QCOMPARE(exported.info, QStringLiteral("Success"));
    // One export per exporter.
    QTRY_VERIFY_WITH_TIMEOUT(exporter.isNull(), 5000);

    {
        QXlsx::Document document(file);
        // Sheets in name order; columns in first-seen order of the record keys.
        QCOMPARE(document.sheetNames(), QStringList({"Alpha", "成交", "空表"}));
        QVERIFY(document.selectSheet(QStringLiteral("成交")));
        QCOMPARE(document.dimension().toString(), QStringLiteral("A1:D3"));
        const QStringList headers = {"代码", "价格", "数量", "备注"};
        for (int c = 1; c <= headers.size(); ++c) {
            QCOMPARE(document.read(1, c).toString(), headers.at(c - 1));
            const QXlsx::Format format = document.currentWorksheet()->cellAt(1, c)->format();
            QVERIFY(format.fontBold());
            QCOMPARE(format.fontSize(), 16);
        }
        QVERIFY(!document.read(3, 2).isValid()); // the second record has no price
        QCOMPARE(document.read(3, 4).toString(), QStringLiteral("=SUM(A1)"));
        QVERIFY(!document.currentWorksheet()->cellAt(3, 4)->hasFormula());
    }

    const ParseResult parsed = parse(file);
    QVERIFY(parsed.finished);
    QVERIFY(parsed.success);
    QCOMPARE(parsed.fileName, file);
    SheetMap expected;
    expected.insert(QStringLiteral("Alpha"), {QVariantMap{{QStringLiteral("x"), true}}});
    expected.insert(QStringLiteral("成交"),
                    {QVariantMap{{QStringLiteral("代码"), QStringLiteral("600000")},
                                 {QStringLiteral("价格"), 10.5},
                                 {QStringLiteral("数量"), 100.0},
                                 {QStringLiteral("备注"), QVariant()}},
                     QVariantMap{{QStringLiteral("代码"), QStringLiteral("000001")},
                                 {QStringLiteral("价格"), QVariant()},
                                 {QStringLiteral("数量"), QVariant()},
                                 {QStringLiteral("备注"), QStringLiteral("=SUM(A1)")}}});
    expected.insert(QStringLiteral("空表"), {});
    QCOMPARE(parsed.sheets, expected);
}

void TestExcelWorkers::parseOnlyXlsxSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("parsed");
    QTest::newRow("xlsx") << "book.xlsx" << true;
    QTest::newRow("two-part suffix") << "book.tar.xlsx" << false;
    QTest::newRow("capitals") << "BOOK.XLSX" << false;
    QTest::newRow("csv") << "book.csv" << false;
}

void TestExcelWorkers::parseOnlyXlsxSuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, parsed);
    const QString file = simpleWorkbook(m_workspace.filePath(QStringLiteral("suffix/") + name));
    const ParseResult result = parse(file);
    QVERIFY(result.finished);
    QVERIFY(result.success);
    QCOMPARE(result.fileName, file);
    const QList<QVariantMap> records = {QVariantMap{{QStringLiteral("h"), QStringLiteral("v")}}};
    if (parsed)
        QCOMPARE(result.sheets.value(QStringLiteral("Sheet1")), records);
    else
        QVERIFY(result.sheets.isEmpty());
}

// A sheet whose cells start at B2: the header is the used range's first row,
// and a repeated header keeps the value of its later column.
void TestExcelWorkers::parseFromTheUsedRange()
{
    const QString file = m_workspace.filePath(QStringLiteral("offset.xlsx"));
    {
        QXlsx::Document document;
        const QVariantList rows[] = {{"代码", "名称", "代码"}, {"600000", "浦发", "600000.SH"}, {"1", QVariant(), 2}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                document.write(2 + r, 2 + c, rows[r].at(c));
        QVERIFY(document.saveAs(file));
    }
    const ParseResult result = parse(file);
    QVERIFY(result.success);
    const QList<QVariantMap> expected = {
        QVariantMap{{QStringLiteral("代码"), QStringLiteral("600000.SH")}, {QStringLiteral("名称"), QStringLiteral("浦发")}},
        QVariantMap{{QStringLiteral("代码"), 2.0}, {QStringLiteral("名称"), QVariant()}},
    };
    QCOMPARE(result.sheets.value(QStringLiteral("Sheet1")), expected);
}

void TestExcelWorkers::parseMissingFileFails()
{
    const QString file = m_workspace.filePath(QStringLiteral("missing.xlsx"));
    const ParseResult result = parse(file);
    QVERIFY(result.finished);
    QVERIFY(!result.success);
    QCOMPARE(result.fileName, file);
    QVERIFY(result.sheets.isEmpty());
}

void TestExcelWorkers::parseRefusesSheetsPastTheCellCap_data()
{
    QTest::addColumn<QList<QPoint>>("cells");   // (column, row), on every sheet
    QTest::addColumn<int>("sheetCount");
    QTest::addColumn<bool>("imported");

    const int lastRow = 1048576;
    const int lastColumn = 16384;
    QList<QPoint> headerRow;
    for (int c = 1; c <= lastColumn; ++c)
        headerRow << QPoint(c, 1);
    QTest::newRow("first and last cell of the grid")
        << QList<QPoint>{{1, 1}, {lastColumn, lastRow}} << 1 << false;
    QTest::newRow("full header row, 100 rows") << (headerRow + QList<QPoint>{{1, 100}}) << 1 << false;
    QTest::newRow("two sheets of 600,000 rows") << QList<QPoint>{{1, 1}, {1, 600000}} << 2 << false;
    // Within the cap a wide sheet still imports.
    QTest::newRow("full header row, 10 rows") << (headerRow + QList<QPoint>{{5, 10}}) << 1 << true;
}

void TestExcelWorkers::parseRefusesSheetsPastTheCellCap()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(int, sheetCount);
    QFETCH(bool, imported);

    const QString file = m_workspace.filePath(QStringLiteral("wide.xlsx"));
    {
        QXlsx::Document document;
        for (int s = 0; s < sheetCount; ++s) {
            if (s > 0)
                QVERIFY(document.addSheet());
            for (const QPoint &cell : cells)
                document.write(cell.y(), cell.x(), QStringLiteral("h%1").arg(cell.x()));
        }
        QVERIFY(document.saveAs(file));
    }
    auto *parser = new VxParseInportExcelFile;
    QSignalSpy spy(parser, &VxParseInportExcelFile::parseFileFinished);
    parser->setFileName(file);
    const ParseResult result = takeParse(spy);
    QVERIFY(result.finished);
    QCOMPARE(result.success, imported);
    if (imported) {
        const QList<QVariantMap> records = result.sheets.value(QStringLiteral("Sheet1"));
        QCOMPARE(records.size(), 9);
        QCOMPARE(records.at(0).size(), 16384);
        QCOMPARE(records.at(8).value(QStringLiteral("h5")), QVariant(QStringLiteral("h5")));
        QVERIFY(!records.at(0).value(QStringLiteral("h5")).isValid());
        QVERIFY(parser->errorString().isEmpty());
    } else {
        QVERIFY(result.sheets.isEmpty());
        QVERIFY2(parser->errorString().contains(QStringLiteral("more than the 1000000 cells an import reads")),
                 qPrintable(parser->errorString()));
    }
    parser->deleteLater();
}

void TestExcelWorkers::parseAgainOnEveryName()
{
    const QString first = simpleWorkbook(m_workspace.filePath(QStringLiteral("again/first.xlsx")));
    const QString second = simpleWorkbook(m_workspace.filePath(QStringLiteral("again/second.xlsx")));
    auto *parser = new VxParseInportExcelFile;
    QSignalSpy spy(parser, &VxParseInportExcelFile::parseFileFinished);
    // Given at once, maybe before the worker is ready: parsed exactly once.
    parser->setFileName(first);
    QCOMPARE(takeParse(spy).fileName, first);
    QTest::qWait(200);
    QVERIFY(spy.isEmpty());
    parser->setFileName(second);
    const ParseResult again = takeParse(spy);
    QCOMPARE(again.fileName, second);
    QCOMPARE(again.sheets.size(), 1);
    parser->deleteLater();
}

void TestExcelWorkers::exportOtherSuffixWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << "rows.csv";
    QTest::newRow("txt") << "rows.txt";
}

void TestExcelWorkers::exportOtherSuffixWritesNothing()
{
    QFETCH(QString, name);
    const QString file = m_workspace.filePath(name);
    const ExportResult exported = exportSheets(file, tradeSheets());
    QVERIFY(exported.result);
    QCOMPARE(exported.info, QStringLiteral("Success"));
    QVERIFY(!QFile::exists(file));
}

void TestExcelWorkers::exportOverUnremovableFileWaitsForNewData()
{
    // A folder in the way cannot be removed as a file.
    const QString busy = m_workspace.filePath(QStringLiteral("busy.xlsx"));
    m_workspace.writeFile(QStringLiteral("busy.xlsx/keep.txt"), "x");
    QPointer<VxExportExcelFile> exporter;
    const ExportResult failed = exportSheets(busy, tradeSheets(), &exporter);
    QVERIFY(failed.finished);
    QVERIFY(!failed.result);
    QCOMPARE(failed.fileName, busy);
    QCOMPARE(failed.info, QStringLiteral("文件已经打开无法重写 请关闭文件后再试"));
    QVERIFY(QFile::exists(busy + QStringLiteral("/keep.txt")));

    QTest::qWait(100);
    QVERIFY(!exporter.isNull());
    QSignalSpy spy(exporter.data(), &VxExportExcelFile::exportFileFinished);
    const QString file = m_workspace.filePath(QStringLiteral("second-try.xlsx"));
    emit exporter->signalSetSheetDetailList(file, tradeSheets());
    const ExportResult retried = waitForExport(spy);
    QVERIFY(retried.result);
    QVERIFY(QFile::exists(file));
    QTRY_VERIFY_WITH_TIMEOUT(exporter.isNull(), 5000);
}

// The worker thread is a child of the exporter's parent; the parent going away
// while the exporter waits must end the thread, not crash the program.
void TestExcelWorkers::exporterSurvivesItsParent()
{
    auto *parent = new QObject;
    m_workspace.writeFile(QStringLiteral("taken.xlsx/keep.txt"), "x");
    QPointer<VxExportExcelFile> exporter;
    const ExportResult failed =
        exportSheets(m_workspace.filePath(QStringLiteral("taken.xlsx")), tradeSheets(), &exporter, parent);
    QVERIFY(!failed.result);
    QVERIFY(!exporter.isNull());
    delete parent;
    QTRY_VERIFY_WITH_TIMEOUT(exporter.isNull(), 5000);
}

VX_TEST_GUILESS_MAIN(TestExcelWorkers)
#include "tst_excelworkers.moc"
