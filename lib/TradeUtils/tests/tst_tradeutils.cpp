#include <TradeUtils/commonpdf.h>
#include <TradeUtils/dazazabusiutils.h>
#include <TradeUtils/dazazadelaybuffer.h>
#include <TradeUtils/dazazainitstatemgr.h>
#include <TradeUtils/dazazasettings.h>
#include <TradeUtils/dazazasystemdetector.h>
#include <TradeUtils/oncetimermanager.h>
#include <TradeUtils/tablefileassist.h>
#include <TradeUtils/tradeutils.h>
#include <TradeUtils/tradeutils_p.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxskin/skinmanager.h>
#include <vxtesting/modalresponder.h>
#include <vxwidget/vxmessagebox.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/staticconfigfixture.h>

#include <QFileDialog>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <TradeVocabulary/dazaza_values.h>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCodec>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <memory>

namespace {

// Writes a workbook package by hand: the sheets' bodies, shared strings,
// the styles and the active tab, zipped at test time.
struct Workbook
{
    QList<QPair<QByteArray, QByteArray>> sheets; // name, <sheetData>...; empty body = chart sheet
    QByteArray sharedStrings;
    QByteArray styles;
    int activeTab = 0;

    bool write(const QString &path) const
    {
        const QByteArray ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
        const QByteArray rns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        const QByteArray rt = rns + "/";
        const QByteArray pr = "http://schemas.openxmlformats.org/package/2006/relationships";
        QList<QPair<QString, QByteArray>> parts;
        parts << qMakePair(QStringLiteral("[Content_Types].xml"),
                           QByteArray("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"));
        parts << qMakePair(QStringLiteral("_rels/.rels"),
                           "<Relationships xmlns=\"" + pr + "\"><Relationship Id=\"rId1\" Type=\"" + rt
                               + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
        QByteArray book = "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rns + "\"><bookViews><workbookView activeTab=\""
                          + QByteArray::number(activeTab) + "\"/></bookViews><sheets>";
        QByteArray rels = "<Relationships xmlns=\"" + pr + "\">";
        for (int i = 0; i < sheets.size(); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            book += "<sheet name=\"" + sheets.at(i).first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            if (sheets.at(i).second.isEmpty()) {
                rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rt + "chartsheet\" Target=\"chartsheets/sheet" + n + ".xml\"/>";
                parts << qMakePair(QStringLiteral("xl/chartsheets/sheet%1.xml").arg(i + 1),
                                   "<chartsheet xmlns=\"" + ns + "\" xmlns:r=\"" + rns + "\"/>");
            } else {
                rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rt + "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
                parts << qMakePair(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                                   "<worksheet xmlns=\"" + ns + "\">" + sheets.at(i).second + "</worksheet>");
            }
        }
        if (!sharedStrings.isEmpty()) {
            rels += "<Relationship Id=\"rIdS\" Type=\"" + rt + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
            parts << qMakePair(QStringLiteral("xl/sharedStrings.xml"), "<sst xmlns=\"" + ns + "\">" + sharedStrings + "</sst>");
        }
        if (!styles.isEmpty()) {
            rels += "<Relationship Id=\"rIdT\" Type=\"" + rt + "styles\" Target=\"styles.xml\"/>";
            parts << qMakePair(QStringLiteral("xl/styles.xml"), "<styleSheet xmlns=\"" + ns + "\">" + styles + "</styleSheet>");
        }
        parts << qMakePair(QStringLiteral("xl/workbook.xml"), book + "</sheets></workbook>");
        parts << qMakePair(QStringLiteral("xl/_rels/workbook.xml.rels"), rels + "</Relationships>");
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdCreate))
            return false;
        for (const auto &part : parts) {
            QuaZipFile f(&zip);
            if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(part.first)))
                return false;
            f.write(part.second);
            f.close();
        }
        zip.close();
        return zip.getZipError() == 0;
    }
};

// Styles: 0 general, 1 a date (id 14), 2 a percentage (id 10).
const QByteArray kStyles = "<fonts count=\"1\"><font><sz val=\"11\"/></font></fonts>"
                           "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"14\" fontId=\"0\"/>"
                           "<xf numFmtId=\"10\" fontId=\"0\"/></cellXfs>";

// Used range B3:C5: strings, a formula, a percentage, a date and a
// date-formatted formula.
const QByteArray kDataSheet =
    "<dimension ref=\"B3:C5\"/><sheetData>"
    "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>0</v></c><c r=\"C3\" t=\"inlineStr\"><is><t>比例</t></is></c></row>"
    "<row r=\"4\"><c r=\"B4\"><f>1+1</f><v>2</v></c><c r=\"C4\" s=\"2\"><v>0.125</v></c></row>"
    "<row r=\"5\"><c r=\"B5\" s=\"1\"><v>45351</v></c><c r=\"C5\" s=\"1\"><f>TODAY()</f><v>45351</v></c></row>"
    "</sheetData>";

} // namespace

class TestTradeUtils : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        // A second skin, so the colours can follow a skin change.
        QVERIFY(QDir().mkpath(m_ws->appFilePath(QStringLiteral("res/skins/Black"))));
        QVERIFY(QDir().mkpath(m_ws->appFilePath(QStringLiteral("res/skins/Plain"))));
        VxTesting::StaticConfigFixture::load();
        // Import templates: one name in two formats, one in a sub-folder.
        m_ws->writeFile(QStringLiteral("app/res/templates/basket/x.csv"), "代码,数量\n");
        m_ws->writeFile(QStringLiteral("app/res/templates/basket/x.xlsx"), "PK");
        m_ws->writeFile(QStringLiteral("app/res/templates/other.zip"), "PK");
        // A legacy preference file: "net" names the trading gateway.
        m_ws->writeFile(QStringLiteral("app/work/allusers/net.cfg"), "[General]\nnet=10.0.0.1:1\nAutoSelect=false\n");
    }

    // Runs first: no event id has been handed out yet.
    void eventIds()
    {
        QCOMPARE(TradeUtils::GetZevalEventMsgIdByStr(QStringLiteral("first")), 0x90001);
        QCOMPARE(TradeUtils::GetZevalEventMsgIdByStr(QStringLiteral("second")), 0x90002);
        QCOMPARE(TradeUtils::GetZevalEventMsgIdByStr(QStringLiteral("first")), 0x90001);
        QCOMPARE(TradeUtils::SendEventMsg(nullptr, QStringLiteral("first"), QVariant()), 1);
        QCOMPARE(TradeUtils::SendEventMsg(TradeUtils_p::instance()->globalQueryPresenter(), QStringLiteral("first"), 1), 0);
        QCOMPARE(TradeUtils::GetZevalEventMsgIdByStr(QStringLiteral("third")), 0x90003);
    }

    void foldersAndUser()
    {
        const QString shared = m_ws->appPath() + QStringLiteral("/work/allusers/");
        QCOMPARE(TradeUtils::GetUserCfgFileDir(), shared);
        QCOMPARE(TradeUtils::GetDefaultUserCfgFileDir(), shared);
        QVERIFY(QDir(shared).exists());
        CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
        cache->AddLoginAccount({{Quorix_Fields::UserAccount::userID, QStringLiteral("bob")},
                                {Quorix_Fields::UserAccount::userType, QStringLiteral("02")}});
        QCOMPARE(TradeUtils::GetUserCfgFileDir(), m_ws->appPath() + QStringLiteral("/work/bob/"));
        QVERIFY(TradeUtils::IsCurUserSysAdmin());
        // An account that is no plain folder name never names a folder.
        cache->AddLoginAccount({{Quorix_Fields::UserAccount::userID, QStringLiteral("../../etc")}});
        QCOMPARE(TradeUtils::GetUserCfgFileDir(), shared);
        QVERIFY(!TradeUtils::IsCurUserSysAdmin());
        cache->AddLoginAccount({});
        const QString version = TradeUtils::GetAppVersion();
        QCOMPARE(version.split(QLatin1Char('.')).size(), 3);
        QCOMPARE(HCore::instance()->GetAppVersion(), version);
        QCOMPARE(TradeUtils::GetTemplateFileDir(), m_ws->appPath() + QStringLiteral("/res/templates/"));
    }

    void display_data()
    {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("want");
        QTest::newRow("group 3") << TradeUtils::TransQtyShowType(QStringLiteral("1234.56"), GroupByThree) << "1,234.56";
        QTest::newRow("group 4 neg") << TradeUtils::TransQtyShowType(QStringLiteral("-1234567"), GroupByFour) << "-123 4567";
        QTest::newRow("three parts") << TradeUtils::TransQtyShowType(QStringLiteral("1.2.3"), GroupByThree) << "1";
        QTest::newRow("value form") << TradeUtils::TransQtyShowType(1234.5, 2, GroupByThree) << "1,234.50";
        QTest::newRow("remove") << TradeUtils::RemoveShowType(QStringLiteral("1,234 567.8")) << "1234567.8";
        QTest::newRow("teal inline") << TradeUtils::GetTealDataShowString(123456789.12, 1, 2) << "1亿2345万6789.12";
        QTest::newRow("teal inline wan") << TradeUtils::GetTealDataShowString(-56789, 1, 0) << "-5万6789";
        QTest::newRow("teal inline small") << TradeUtils::GetTealDataShowString(1234, 1, 0) << "1234";
        QTest::newRow("teal auto plain") << TradeUtils::GetTealDataShowString(1234.5, 5, 1) << "1234.5";
        QTest::newRow("hyperlink") << TradeUtils::GetHyperlinkRichText(QStringLiteral("a b"), {QStringLiteral("b")}, true)
                                   << "<html><body>a <span style=\" color:#4D56E1; text-decoration: underline;\">b</span></body></html>";
        QTest::newRow("hyperlink none") << TradeUtils::GetHyperlinkRichText(QStringLiteral("t"), {}, false) << "<html><body>t</body></html>";
        QTest::newRow("teal auto yi") << TradeUtils::GetTealDataShowString(123456789, 4, 2) << "1.23亿";
        QTest::newRow("teal auto wan") << TradeUtils::GetTealDataShowString(12345, 4, 2) << "1.23万";
        QTest::newRow("teal trim") << TradeUtils::GetTealDataShowString(5.0, 0, -1) << "5";
        QTest::newRow("regexp 5234") << TradeUtils::GetRegExpByMaxNum(qint64(5234))
                                     << "([0-4]?[0-9]{0,3})|(5[0-1][0-9]{0,2})|(52[0-2][0-9]{0,1})|(523[0-4])";
        QTest::newRow("regexp 10") << TradeUtils::GetRegExpByMaxNum(qint64(10)) << "([0-9]{0,1})|(10)";
        QTest::newRow("regexp 0") << TradeUtils::GetRegExpByMaxNum(qint64(0)) << "(0)";
        QTest::newRow("colour string") << TradeUtils::GetColorString(QColor(1, 2, 3, 4)) << "rgba(1,2,3,4)";
        QTest::newRow("password classes") << TradeUtils::CheckClientPasswordValidation(QStringLiteral("abcd1234"))
                                          << QStringLiteral("新密码需要包含下列字符中的至少三项：数字、小写字母、大写字母、特殊字符(!@#$%&*)");
        QTest::newRow("password ok") << TradeUtils::CheckClientPasswordValidation(QStringLiteral("abcd123(")) << "";
        QTest::newRow("password short") << TradeUtils::CheckClientPasswordValidation(QStringLiteral("aB1!xyz"))
                                        << QStringLiteral("密码长度必须在8-20位之间");
        QString sheet = QStringLiteral("QLabel{color:red;}QPushButton{color:blue;}");
        TradeUtils::ReplaceStyleSheetByProp(sheet, QStringLiteral("QLabel"), {{QStringLiteral("color"), QString()}});
        QTest::newRow("style sheet") << sheet << "QLabel{}QPushButton{color:blue;}";
    }
    void display()
    {
        QFETCH(QString, got);
        QFETCH(QString, want);
        QCOMPARE(got, want);
    }

    void numbers()
    {
        double v = 1.005;
        int d = 2;
        DecimalDigitsDealType t = DigitsRound;
        QCOMPARE(TradeUtils::GetDoubleShowString(v, d, t), QStringLiteral("1.01"));
        v = 1.999;
        t = DigitsFloor;
        QCOMPARE(TradeUtils::GetDoubleShowString(v, d, t), QStringLiteral("1.99"));
        v = 0.29;
        QCOMPARE(TradeUtils::GetDoubleShowString(v, d, t), QStringLiteral("0.29"));
        qint64 ms = 0;
        QVERIFY(!TradeUtils::GetDateTimeFromLongLong(ms).isValid());
        ms = 86400000;
        QCOMPARE(TradeUtils::GetDateTimeFromLongLong(ms).toUTC(), QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC));
        ms = 3723000;
        QCOMPARE(TradeUtils::GetTimeFromLongLong(ms), QTime(1, 2, 3));
        QFont font;
        QCOMPARE(TradeUtils::StringWrapbyWidth(QStringLiteral("short"), font, 1000, -1), QStringLiteral("short"));
        const QString wrapped = TradeUtils::StringWrapbyWidth(QStringLiteral("长").repeated(60), font, 100, -1);
        QVERIFY(wrapped.count(QLatin1Char('\n')) >= 2);
        QCOMPARE(QString(wrapped).remove(QLatin1Char('\n')), QStringLiteral("长").repeated(60));
        // A width that takes no character still ends.
        QVERIFY(!TradeUtils::StringWrapbyWidth(QStringLiteral("abc"), font, 0, -1).isEmpty());
        QVERIFY(TradeUtils::StringWrapbyWidth(QStringLiteral("长").repeated(60), font, 100, 1).endsWith(QChar(0x2026)));
        QCOMPARE(TradeUtils::SplitBigNumIntoSmallNumList(2050, 1000, 100), (QList<int>{1000, 950, 100}));
        QCOMPARE(TradeUtils::SplitBigNumIntoSmallNumList(1001, 1000, 100), (QList<int>{901, 100}));
        QCOMPARE(TradeUtils::SplitBigNumIntoSmallNumList(500, 0, 100), (QList<int>{500}));
        QCOMPARE(TradeUtils::CompareVersions(QStringLiteral("1.10"), QStringLiteral("1.9")), 1);
        QCOMPARE(TradeUtils::CompareVersions(QStringLiteral("1.2"), QStringLiteral("1.2.0")), 0);
        const QRegularExpression re(QStringLiteral("^(") + TradeUtils::GetRegExpByMaxNum(2.15, 2) + QStringLiteral(")$"));
        for (const char *ok : {"2", "2.05", "2.10", "2.15", "1.99", "0"})
            QVERIFY2(re.match(QLatin1String(ok)).hasMatch(), ok);
        for (const char *bad : {"2.16", "2.9", "3"})
            QVERIFY2(!re.match(QLatin1String(bad)).hasMatch(), bad);
    }

    void formulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("value");
        QTest::newRow("precedence") << "A-B*2" << 0 << 2.0;
        QTest::newRow("brackets") << "(A-B)*2" << 0 << 12.0;
        QTest::newRow("left assoc") << "A/B/2" << 0 << 1.25;
        QTest::newRow("leading minus") << "-A+B" << 0 << -6.0;
        QTest::newRow("bracket minus") << "(-A)*2" << 0 << -20.0;
        QTest::newRow("division by zero") << "A/(B-4)" << 2 << 0.0;
        QTest::newRow("unknown") << "A-C" << 1 << 0.0;
        QTest::newRow("dangling") << "A+" << 1 << 0.0;
        QTest::newRow("signed exponent") << "A+1e-3" << 1 << 0.0;
        QTest::newRow("blanks") << "A - B" << 0 << 6.0;
        QTest::newRow("group-like name") << "#0#0+1" << 1 << 0.0;
        QTest::newRow("too long") << QStringLiteral("A+").repeated(300) + QStringLiteral("A") << 1 << 0.0;
        QTest::newRow("too deep") << QString(40, QLatin1Char('(')) + QStringLiteral("A") + QString(40, QLatin1Char(')')) << 1 << 0.0;
    }
    void formulas()
    {
        QFETCH(QString, formula);
        QFETCH(int, code);
        QFETCH(double, value);
        double result = -999;
        QCOMPARE(TradeUtils::CalcFormula(formula, {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 4}}, result), code);
        QCOMPARE(result, code == 0 ? value : -999.0);
    }

    void formulaPattern()
    {
        const QString p = TradeUtils::GetFormulaRegExpByGivenItems(
            {{QStringLiteral("A"), {}}, {QStringLiteral("B"), {QStringLiteral("Bid"), QStringLiteral("Ask")}}});
        QCOMPARE(p, QStringLiteral("^((\\(?(((\\d)+(\\.(\\d)*)?)|(A)|(B\\.((Bid)|(Ask))))\\)?)[+,\\-,*,/])*(\\(?(((\\d)+(\\.(\\d)*)?)|(A)|(B\\.((Bid)|(Ask))))\\)?)$"));
        // A name with a dot matches only itself.
        const QRegularExpression re(TradeUtils::GetFormulaRegExpByGivenItems({{QStringLiteral("a.b"), {}}}));
        QVERIFY(re.match(QStringLiteral("a.b+1")).hasMatch());
        QVERIFY(!re.match(QStringLiteral("axb+1")).hasMatch());
        QCOMPARE(TradeUtils::GetVariablesFromFormula(QStringLiteral("(A+B)*A-2.5")), (QStringList{"A", "B"}));
    }

    void records()
    {
        QString text;
        QCOMPARE(TradeUtils::TransMap2Str({{QStringLiteral("b"), 1}, {QStringLiteral("a"), QStringLiteral("x")}}, text), QString());
        QCOMPARE(text, QStringLiteral("{\"a\":\"x\",\"b\":1}"));
        QVariantMap m{{QStringLiteral("k"), 1}};
        QCOMPARE(TradeUtils::TransStr2Map(QStringLiteral("nope"), m), QStringLiteral("字符串转换错误"));
        QCOMPARE(m.size(), 1);
        const QVariantMap d = TradeUtils::GetOpDetailFromOpString(QStringLiteral("PC;IIP=A1;MAC: B2@BBXX=V_3_M"));
        QCOMPARE(d.value(QStringLiteral("TT")).toString(), QStringLiteral("PC"));
        QCOMPARE(d.value(QStringLiteral("MAC")).toString(), QStringLiteral("B2"));
        QCOMPARE(d.value(QStringLiteral("VersionNo")).toString(), QStringLiteral("3"));
        QCOMPARE(d.value(QStringLiteral("ModuleName")).toString(), QStringLiteral("M"));
        QVariantMap failed;
        QVERIFY(TradeUtils::IsMapQuatifiedByFilter({{QStringLiteral("n"), QStringLiteral("5")}}, {{QStringLiteral("n"), 5}}, failed));
        QVERIFY(!TradeUtils::IsMapQuatifiedByFilter({{QStringLiteral("s"), QStringLiteral("abc")}},
                                                   {{QStringLiteral("s"), QStringList{"a", "b"}}}, failed,
                                                   {{QStringLiteral("s"), CompareLike::LikeContains}}));
        QVERIFY(!TradeUtils::IsMapQuatifiedByFilter({}, {{QStringLiteral("x"), 1}}, failed));
        QVERIFY(failed.contains(QStringLiteral("x")));
    }

    void colours()
    {
        SkinManager::instance()->init(m_ws->appFilePath(QStringLiteral("res/skins")));
        HCore::instance()->changeSkin(QStringLiteral("Black"));
        QCOMPARE(HCore::instance()->getCurrentSkinId(), QStringLiteral("Black"));
        QCOMPARE(TradeUtils::RiseColor(), QColor(QStringLiteral("#ff0000")));
        QCOMPARE(TradeUtils::GetRiseDownColor(10.0000000001, 10), QColor(QStringLiteral("#ffffff")));
        QCOMPARE(TradeUtils::GetRiseDownColor(10.001, 10), QColor(QStringLiteral("#ff0000")));
        QCOMPARE(TradeUtils::GetRiseDownColor2(QStringLiteral("卖出")), QColor(QStringLiteral("#00ff00")));
        QCOMPARE(TradeUtils::GetSkinPath(QUrl(QStringLiteral("TradeKit/a.css"))), QStringLiteral("VXSkin:Black/TradeKit/a.css"));
        HCore::instance()->changeSkin(QStringLiteral("Plain"));
        QCOMPARE(HCore::instance()->getCurrentSkinId(), QStringLiteral("Plain"));
        QVERIFY(!TradeUtils::RiseColor().isValid());
        QCOMPARE(TradeUtils::GetAlgoStateColor(QStringLiteral("3")), QColor(QStringLiteral("#0b0b0b")));
        QCOMPARE(TradeUtils::GetAlgoStateColor(QStringLiteral("abc")), QColor(QStringLiteral("#010101")));
        QVERIFY(!TradeUtils::GetInfoLabelColor(WarningInfoLevel(3)).isValid());
        QVERIFY(!TradeUtils::GetSecurityBorrowColor().isValid());
        QCOMPARE(TradeUtils::GetBackgroundColor(Qt::red).alpha(), 50);
        QCOMPARE(TradeUtils::AdjustRectByPixMapRect(QRect(0, 0, 100, 100), QRect(0, 0, 200, 100), Qt::AlignCenter),
                 QRect(0, 25, 100, 50));
    }

    void business()
    {
        QCOMPARE(DazazaBusiUtils::AssembleSymbolBySecurityIDAndExchange(QStringLiteral("600"), QStringLiteral("sh")),
                 QStringLiteral("000600.SH"));
        QCOMPARE(DazazaBusiUtils::AssembleSymbolBySecurityIDAndExchange(QStringLiteral("600"), QStringLiteral("XX")),
                 QStringLiteral("600"));
        QCOMPARE(DazazaBusiUtils::GetSoldableQty(980, 1050, 100, 100), qint64(950));
        QCOMPARE(DazazaBusiUtils::GetSoldableQty(920, 1050, 100, 100), qint64(900));
        QCOMPARE(DazazaBusiUtils::GetSoldableQty(1200, 1050, 100, 100), qint64(1050));
        QCOMPARE(DazazaBusiUtils::GetSoldableQty(50, 1050, 100, 100), qint64(0));
        QCOMPARE(DazazaBusiUtils::GetSoldableQtyList(2500, {1000, 1050, 300}, 100, 100, AllocKeepRemainder),
                 (QList<qint64>{1000, 1050, 300}));
        QCOMPARE(DazazaBusiUtils::GetSoldableQtyList(2500, {1000, 1050, 300}, 100, 100, AllocWholeUnits),
                 (QList<qint64>{1000, 1000, 300}));
        QCOMPARE(DazazaBusiUtils::GetFloorByStepAndMinLimit(1999.9999996, 100, 100), qint64(2000));
        QCOMPARE(DazazaBusiUtils::GetFloorByStepAndMinLimit(150, 0, 100), qint64(150));
        // Side unions: a conditional entrust type resolved by the order's exchange.
        QCOMPARE(DazazaBusiUtils::GetOrderMapBySideUnion(QStringLiteral("FA"), {{QStringLiteral("1301"), QStringLiteral("2")}})
                     .value(QStringLiteral("11067")).toString(), QStringLiteral("6"));
        QCOMPARE(DazazaBusiUtils::GetOrderMapBySideUnion(QStringLiteral("FA"), {{QStringLiteral("1301"), QStringLiteral("7")}})
                     .value(QStringLiteral("11067")).toString(), QString());
        QVERIFY(DazazaBusiUtils::GetOrderMapBySideUnion(QStringLiteral("BAD2"), {}).isEmpty());
        QVERIFY(DazazaBusiUtils::GetOrderMapBySideUnion(QStringLiteral("BAD6"), {}).isEmpty());
        QCOMPARE(DazazaBusiUtils::GetSideUnionByOrder({{QStringLiteral("77"), QStringLiteral("1")}, {QStringLiteral("54"), QStringLiteral("2")}}),
                 QStringLiteral("FB"));
        QCOMPARE(DazazaBusiUtils::GetSideUnionChineseName(QStringLiteral("1")), QStringLiteral("买入"));
        QVERIFY(DazazaBusiUtils::IsOrderFinished(QStringLiteral("6"), 1000, 700, 300));
        QVERIFY(!DazazaBusiUtils::IsOrderFinished(QStringLiteral("6"), 1000, 600, 300));
        QVERIFY(!DazazaBusiUtils::IsOrderStatusCancelable(QStringLiteral("5")));
        QCOMPARE(DazazaBusiUtils::TransPriceType2CustomerType(QStringLiteral("19"), QString()), 15);
        QCOMPARE(DazazaBusiUtils::TransMarketPriceTypeFromCustomer(QStringLiteral("A1"), false), QStringLiteral("b"));
        // Prices from a tick.
        const QVariantMap tick{{QStringLiteral("Symbol"), QStringLiteral("600000.SH")},
                               {QStringLiteral("LastPx"), 10.0},
                               {QStringLiteral("Buy1Price"), 9.9}, {QStringLiteral("Buy1OrderQty"), 100},
                               {QStringLiteral("Buy2Price"), 9.8}, {QStringLiteral("Buy2OrderQty"), 100},
                               {QStringLiteral("Sell1Price"), 10.1}, {QStringLiteral("Sell1OrderQty"), 500},
                               {QStringLiteral("Sell2Price"), 10.2}, {QStringLiteral("Sell2OrderQty"), 800},
                               {QStringLiteral("Sell3Price"), 10.3}, {QStringLiteral("Sell3OrderQty"), 900},
                               {QStringLiteral("MaxPx"), 10.5}};
        HandicapInfo info;
        QCOMPARE(DazazaBusiUtils::GetPriceByTickAndType(tick, CustomBuy3, 0, info), 9.8);
        QCOMPARE(info.level, 2);
        QCOMPARE(DazazaBusiUtils::GetPriceByTickAndType(tick, CustomSweepBuy, 1500, info), 10.3);
        QCOMPARE(info.level, 3);
        QCOMPARE(DazazaBusiUtils::GetPriceByTickAndType(tick, 32, 0), 0.0);
        QCOMPARE(DazazaBusiUtils::GetCheckedPriceFromTick(tick, 11), 10.5);
    }

    void priceTypes_data()
    {
        QTest::addColumn<QVariantMap>("order");
        QTest::addColumn<QString>("type");
        auto order = [](const char *type, const char *exchange, const char *levels, const char *tif) {
            return QVariantMap{{QStringLiteral("40"), QLatin1String(type)}, {QStringLiteral("1301"), QLatin1String(exchange)},
                               {QStringLiteral("1090"), QLatin1String(levels)}, {QStringLiteral("59"), QLatin1String(tif)}};
        };
        QTest::newRow("limit") << order("2", "1", "", "0") << "1";
        QTest::newRow("HK before trade") << order("2", "G", "", "2") << "97";
        QTest::newRow("limit FOK") << order("2", "1", "0", "4") << "g";
        QTest::newRow("SH five IOC") << order("1", "1", "5", "3") << "a";
        QTest::newRow("SH self") << order("1", "1", "0", "0") << "e";
        QTest::newRow("SH option IOC") << order("1", "1", "0", "3") << "OPB";
        QTest::newRow("BJ five day") << order("1", "9", "5", "0") << "b";
        QTest::newRow("SZ five day") << order("1", "2", "5", "0") << "";
        QVariantMap all = order("1", "2", "0", "3");
        all.insert(QStringLiteral("110"), 100);
        QTest::newRow("SZ all or cancel") << all << "f";
        QTest::newRow("SZ deal or cancel") << order("1", "2", "0", "3") << "c";
        QTest::newRow("market to limit") << order("K", "1", "", "0") << "OPD";
    }
    void priceTypes()
    {
        QFETCH(QVariantMap, order);
        QFETCH(QString, type);
        QCOMPARE(DazazaBusiUtils::GetPriceTypeByOrder(order), type);
    }

    void priceTypeLists()
    {
        const QStringList hk = DazazaBusiUtils::GetPriceTypeListBySymbol(QStringLiteral("00700.HK"), QStringLiteral("1"),
                                                                         QStringLiteral("2"), QStringLiteral("02008"),
                                                                         QStringLiteral("G"));
        QCOMPARE(hk, (QStringList{"97", "98"}));
        const QStringList sh = DazazaBusiUtils::GetPriceTypeListBySymbol(QStringLiteral("600000.SH"), QStringLiteral("1"),
                                                                         QStringLiteral("2"), QStringLiteral("02001"),
                                                                         QStringLiteral("1"));
        QCOMPARE(sh.mid(0, 4), (QStringList{"1", "2", "15", "5"}));
        for (const QString &t : Dazaza_Values::PriceType::MarketPriceSH)
            QVERIFY(sh.contains(t));
        QCOMPARE(DazazaBusiUtils::GetPricePrecision(QStringLiteral("4"), QStringLiteral("04005"), QString(), QStringLiteral("FITB")), 3);
        QCOMPARE(DazazaBusiUtils::GetPricePrecision(QStringLiteral("2"), QStringLiteral("02001"), QString(), QString()), 2);
        QCOMPARE(DazazaBusiUtils::GetPricePrecision(QStringLiteral("9"), QString(), QString(), QString()), -1);
    }

    void onceTimers()
    {
        class Receiver : public QObject, public IOnceTimerBase
        {
        public:
            void timeout(const QString &name) override { fired << name; }
            QStringList fired;
        };
        auto *receiver = new Receiver;
        QString first;
        QString second;
        for (int i = 0; i < 3; ++i)
            TradeUtils::OnceTimer(100, receiver, first);
        TradeUtils::OnceTimer(20, receiver, second);
        QCOMPARE(first, QStringLiteral("0"));
        QCOMPARE(second, QStringLiteral("1"));
        QTRY_COMPARE(receiver->fired, (QStringList{"1", "0"}));
        QTest::qWait(150);
        QCOMPARE(receiver->fired.size(), 2);
        TradeUtils::OnceTimer(20, receiver, first);
        QTRY_COMPARE(receiver->fired.size(), 3);
        QCOMPARE(OnceTimerManager::instance()->timerCount(receiver), 2);
        delete receiver;
        QCOMPARE(OnceTimerManager::instance()->timerCount(receiver), 0);
        QString none;
        TradeUtils::OnceTimer(10, nullptr, none);
        QVERIFY(none.isEmpty());
    }

    void widgetPositions()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect r = screen->availableGeometry();
        QWidget small;
        small.resize(100, 50);
        QCOMPARE(TradeUtils::GetWidgetPos(&small, WidgetShowPosType(7)),
                 QPoint(r.left() + (r.width() - 100) / 2, r.top() + (r.height() - 50) / 2));
        QCOMPARE(TradeUtils::GetWidgetPos(&small, PosRightBottom), QPoint(r.right() + 1 - 100, r.bottom() + 1 - 50));
        QWidget wide;
        wide.resize(r.width() + 10, 50);
        QCOMPARE(TradeUtils::GetWidgetPos(&wide, PosRightTop), r.topLeft());
        QCOMPARE(TradeUtils::GetWidgetPos(nullptr, PosCenter), QPoint(0, 0));
    }

    void gateways()
    {
        NetManagerNS::NetInfoSt entry;
        // The legacy key became tradeGate; the known port wins over the file's.
        QVERIFY(TradeUtils::GetCurrentPreferedGateWay(QStringLiteral("tradeGate"), entry));
        QCOMPARE(entry.port, QStringLiteral("8080"));
        QVERIFY(TradeUtils::GetCurrentPreferedGateWay(QStringLiteral("infoGate"), entry));
        QCOMPARE(entry.port, QStringLiteral("7070"));
        QVERIFY(!TradeUtils::IsNetAutoSelect());
        QSettings net(TradeUtils::GetDefaultUserCfgFileDir() + QStringLiteral("net.cfg"), QSettings::IniFormat);
        QVERIFY(!net.contains(QStringLiteral("net")));
        QCOMPARE(net.value(QStringLiteral("tradeGate")).toString(), QStringLiteral("10.0.0.1:8080"));
        QVERIFY(!TradeUtils::SetPreferedGateWay(QStringLiteral("tradeGate"), QStringLiteral("10.0.0.2"), QStringLiteral("1")));
        QVERIFY(TradeUtils::SetPreferedGateWayByName(QStringLiteral("tradeGate"), QStringLiteral("backup")));
        net.sync();
        QCOMPARE(net.value(QStringLiteral("tradeGate")).toString(), QStringLiteral("10.0.0.2:9090"));
        QVERIFY(TradeUtils::GetAllNetInfoByGateType(QStringLiteral("tradeGate")).size() == 2);
        QVERIFY(!TradeUtils::SetPreferedGateWay(QStringLiteral("updateGate"), QStringLiteral("10.0.0.1"), QStringLiteral("8080")));
        QVERIFY(TradeUtils::SetPreferedGateWay(QStringLiteral("tradeGate"), QStringLiteral("10.0.0.1"), QStringLiteral("8080")));
        QCOMPARE(TradeUtils::GetIpPreferedGateList(QStringLiteral("10.0.0.1")), (QStringList{"infoGate", "tradeGate"}));
        TradeUtils::SetNetAutoSelect(true);
        net.sync();
        QVERIFY(net.value(QStringLiteral("AutoSelect")).toBool());
        QVERIFY(TradeUtils::GetLocalIp(NetManagerNS::IpAddrType(2)).isEmpty());
        QString ip = QStringLiteral("keep");
        QString port = QStringLiteral("keep");
        QCOMPARE(TradeUtils::TransIpStr2IpAndPort(QStringLiteral("fe80::1:9000"), ip, port), 0);
        QCOMPARE(ip + QLatin1Char('|') + port, QStringLiteral("fe80::1|9000"));
        QCOMPARE(TradeUtils::TransIpStr2IpAndPort(QStringLiteral("10.0.0.1:"), ip, port), 0);
        QCOMPARE(port, QString());
        QCOMPARE(TradeUtils::TransIpStr2IpAndPort(QStringLiteral("nocolon"), ip, port), 1);
        QCOMPARE(ip, QStringLiteral("10.0.0.1"));
        QString text = QString(250, QLatin1Char('x')) + QStringLiteral(";LAN");
        QVERIFY(!TradeUtils::AddDazazaOrderStation(QStringLiteral("ab"), text));
        QCOMPARE(text.size(), 255);
        QVERIFY(text.endsWith(QStringLiteral(";AB;L")));
    }

    void orderStations()
    {
        const QString station = HCore::instance()->getOrderStation();
        QVERIFY(station.contains(QStringLiteral(";IIP=")) && station.contains(QStringLiteral(";MAC=")));
        // Outside the internal network the gateway fills in the address too.
        VxTesting::StaticConfigFixture::set(QString::fromLatin1(Constants::PORTIVA_GATEWAY), QStringLiteral("ISIIP"), QStringLiteral("1"));
        QString login = TradeUtils::GetDazazaOrderStation(QStringLiteral("Login"));
        QVERIFY2(login.contains(QStringLiteral(";IIP=[IIP];IPORT=[IPORT];LIP=")), qPrintable(login));
        QVERIFY(login.contains(QStringLiteral(";MAC=[MAC];HD=")));
        VxTesting::StaticConfigFixture::set(QString::fromLatin1(Constants::PORTIVA_GATEWAY), QStringLiteral("ISIIP"), QStringLiteral("0"));
        login = TradeUtils::GetDazazaOrderStation(QStringLiteral("Login"));
        QVERIFY(!login.contains(QStringLiteral("[IIP]")));
        QVERIFY(login.contains(QStringLiteral(";MAC=[MAC];HD=")));
        const QString order = TradeUtils::GetDazazaOrderStation(QStringLiteral("abc"));
        QVERIFY(order.size() <= 255);
        QVERIFY(order.contains(QStringLiteral(";ABC")) || order.size() == 255);
        QString exact = QString(251, QLatin1Char('x'));
        QVERIFY(TradeUtils::AddDazazaOrderStation(QStringLiteral("abc"), exact));
        QCOMPARE(exact.size(), 255);
    }

    void settingsFile()
    {
        const QString path = m_ws->filePath(QStringLiteral("s.ini"));
        {
            DazazaSettings s(path);
            s.setValue(QStringLiteral("b"), 1);
            s.setValue(QStringLiteral("a"), QStringLiteral("x=y\nz\\"));
            s.setValue(QStringLiteral("G"), QStringLiteral("y"), 2);
            s.setValue(QStringLiteral("G"), QStringLiteral("x"), 3);
            QVERIFY(s.AddComments(QStringLiteral("G"), QStringLiteral("y"), QStringLiteral("note")));
            QVERIFY(!s.AddComments(QStringLiteral("G"), QStringLiteral("q"), QStringLiteral("no")));
            QVERIFY(s.Export(true));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("a=x=y\\nz\\\\\nb=1\n\n[G]\n#note\ny=2\nx=3\n\n"));
        }
        m_ws->writeFile(QStringLiteral("t.ini"), "#one\n#two\nk = v\n[G]\nx=1\n");
        DazazaSettings read(m_ws->filePath(QStringLiteral("t.ini")));
        QCOMPARE(read.value(QStringLiteral("k "), QVariant()).toString(), QStringLiteral(" v"));
        QCOMPARE(read.GetComment(QStringLiteral("k ")), QStringLiteral("two"));
        QCOMPARE(read.allKeys(), (QStringList{"G/x", "General/k "}));
        DazazaSettings again(path);
        QCOMPARE(again.value(QStringLiteral("a")).toString(), QStringLiteral("x=y\nz\\"));
        QCOMPARE(again.value(QStringLiteral("G"), QStringLiteral("x"), QVariant()).toString(), QStringLiteral("3"));
    }

    void delayBuffer()
    {
        DazazaDelayBuffer buffer(nullptr, 150);
        QSignalSpy spy(&buffer, &DazazaDelayBuffer::bufferTimeOut);
        buffer.AppendItem(1);
        QTest::qWait(50);
        buffer.AppendItem(2);
        QVERIFY(spy.wait(1000));
        QCOMPARE(buffer.GetBufferItems(), (QList<QVariant>{1, 2}));
        QVERIFY(buffer.GetBufferItems().isEmpty());
        QCOMPARE(DazazaDelayBuffer(nullptr, 0).Interval(), 1000);
    }

    void initStates()
    {
        DazazaInitStateMgr &r = DazazaInitStateMgr::instance();
        QVERIFY(r.StartInit(QStringLiteral("k")));
        QVERIFY(!r.StartInit(QStringLiteral("k")));
        QVERIFY(!r.Reset(QStringLiteral("k")));
        r.FinishInit(QStringLiteral("k"), true, true);
        QVERIFY(r.IsInited(QStringLiteral("k")));
        QVERIFY(!r.StartInit(QStringLiteral("k")));
        QVERIFY(!r.Reset(QStringLiteral("never")));
        QVERIFY(!r.HasType(QStringLiteral("never")));
    }

    void csvRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("utf8") << QByteArray("名称,b\n1,2\n") << "" << QStringList{"名称", "b"};
        QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbf名称,b\n") << "" << QStringList{"名称", "b"};
        QTest::newRow("gb18030") << QTextCodec::codecForName("GB18030")->fromUnicode(QStringLiteral("名称,b\n")) << ""
                                 << QStringList{"名称", "b"};
        QTest::newRow("invalid") << QByteArray("a,\xff\xfe\x80\n") << QStringLiteral("不支持的文件编码方式，请使用UTF-8或者GB2312编码！")
                                 << QStringList();
        QTest::newRow("quoted comma") << QByteArray("a,\"b,c\",d\n") << "" << QStringList{"a", "b,c", "d"};
    }
    void csvRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, err);
        QFETCH(QStringList, firstRow);
        const QString path = m_ws->writeFile(QStringLiteral("in.CSV"), bytes);
        QString error;
        const QList<QStringList> rows = TradeUtils::ReadTableData(path, ReadTableCfg_SkipEmptyRows, error);
        QCOMPARE(error, err);
        QCOMPARE(rows.value(0), firstRow);
    }

    void csvWrite()
    {
        const QString path = m_ws->filePath(QStringLiteral("out.csv"));
        QString err;
        QVERIFY(TradeUtils::WriteTableData({{"h1", "h2", "h3"}, {"1,234.5", "a,b", "5\"6"}, {"-3", "=cmd", "-3"}}, path,
                                           {{0, ExportFormat_Number}}, false, ExportFileCode_UTF8, false, err));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\"h1\",\"h2\",\"h3\"\r\n\"1234.5\",\"a,b\",\"5\"\"6\"\r\n\"-3\",\"'=cmd\",\"-3\"\r\n"));
        f.close();
        QVERIFY(TradeUtils::WriteTableData({{"h1"}, {"more\nlines"}}, path, {}, false, ExportFileCode_UTF8, true, err));
        const QList<QStringList> back = TradeUtils::ReadTableData(path);
        QCOMPARE(back.size(), 4);
        QCOMPARE(back.at(3), QStringList{"more\nlines"});
        QCOMPARE(back.at(1).at(1), QStringLiteral("a,b"));
        QCOMPARE(back.at(1).at(2), QStringLiteral("5\"6"));
        // A target that cannot be replaced is reported, not overwritten.
        const QString blocked = m_ws->writeFile(QStringLiteral("blocked.csv/inside"), "x");
        Q_UNUSED(blocked)
        QVERIFY(!TradeUtils::WriteTableData({{"h"}}, m_ws->filePath(QStringLiteral("blocked.csv")), {}, false,
                                            ExportFileCode_UTF8, false, err));
        QCOMPARE(err, QStringLiteral("文件已经打开无法重写 请关闭文件后再试"));
        QVERIFY(!TradeUtils::WriteTableData({}, path, {}, false, ExportFileCode_UTF8, false, err));
        QCOMPARE(err, QStringLiteral("无数据可写入！"));
        QVERIFY(!TradeUtils::WriteTableDatas(m_ws->filePath(QStringLiteral("x.TXT")), {}, {}, err));
        QCOMPARE(err, QStringLiteral("多表格导出功能不支持csv格式导出"));
    }

    void xlsxRoundTrip()
    {
        const QString path = m_ws->filePath(QStringLiteral("out.xlsx"));
        QString err;
        QVERIFY(TradeUtils::WriteTableData({{"名称", "价格"}, {"=SUM(A1)", "1,234.50"}, {"b", "12.5%"}}, path,
                                           {{1, ExportFormat_Number}}, false, ExportFileCode_UTF8, false, err));
        const QList<QStringList> rows = TradeUtils::ReadTableData(path, ReadTableCfg_AllRows, err);
        QCOMPARE(err, QString());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1).at(0), QStringLiteral("=SUM(A1)"));
        QCOMPARE(rows.at(1).at(1), QStringLiteral("1234.5"));
        QCOMPARE(rows.at(2).at(1), QStringLiteral("0.125"));
        QCOMPARE(TableFileAssist::getColumnNumberFormats({{"h"}, {"12.5%"}, {"3%"}}, {{0, ExportFormat_Number}}).value(0),
                 QStringLiteral("0.0 %"));
        // Several sheets, named and unnamed.
        const QString multi = m_ws->filePath(QStringLiteral("multi.xlsx"));
        QVERIFY(TradeUtils::WriteTableDatas(multi, {{"A", {{"x"}, {"1"}}}, {"", {{"y"}, {"2"}}}, {"", {{"z"}, {"3"}}}},
                                            {{"A", {{0, ExportFormat_Number}}}}, err));
        auto sheets = TradeUtils::ReadMultiSheetTables(multi, ReadTableCfg_AllRows);
        QCOMPARE(sheets.size(), 3);
        QCOMPARE(sheets.at(0).first, QStringLiteral("A"));
        QCOMPARE(sheets.at(1).first, QStringLiteral("Sheet2"));
        QCOMPARE(sheets.at(2).first, QStringLiteral("Sheet3"));
        QCOMPARE(sheets.at(2).second.value(1), QStringList{"3"});
        QVERIFY(TradeUtils::WriteTableDatas(multi, {{"", {{"y"}, {"2"}}}, {"", {{"z"}, {"3"}}}}, {}, err));
        sheets = TradeUtils::ReadMultiSheetTables(multi, ReadTableCfg_AllRows);
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(sheets.at(0).first, QStringLiteral("Sheet1"));
        QCOMPARE(sheets.at(1).first, QStringLiteral("Sheet2"));
        // Read by a third-party reader when one is installed.
        if (QProcess::execute(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) == 0) {
            QProcess py;
            py.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import openpyxl,sys;ws=openpyxl.load_workbook(sys.argv[1]).active;"
                                     "print(ws['A2'].data_type, ws['B2'].value, ws['B2'].number_format)"),
                      path});
            QVERIFY(py.waitForFinished(20000));
            QCOMPARE(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), QStringLiteral("s 1234.5 0.00"));
        }
        // Writing again replaces the workbook instead of extending it.
        QVERIFY(TradeUtils::WriteTableData({{"新"}}, path, {}, false, ExportFileCode_UTF8, false, err));
        QCOMPARE(TradeUtils::ReadTableData(path, ReadTableCfg_AllRows, err), (QList<QStringList>{{"新"}}));
        QVERIFY(TradeUtils::WriteTableData({{"新"}, {"加"}}, path, {}, false, ExportFileCode_UTF8, true, err));
        QCOMPARE(TradeUtils::ReadTableData(path, ReadTableCfg_AllRows, err), (QList<QStringList>{{"新"}, {"加"}}));
        // An old binary workbook is refused by name.
        const QString xls = m_ws->writeFile(QStringLiteral("old.xls"), QByteArray("\xd0\xcf\x11\xe0 binary"));
        TradeUtils::ReadTableData(xls, ReadTableCfg_AllRows, err);
        QCOMPARE(err, QStringLiteral("不支持的文件扩展名:xls！"));
    }

    void xlsxFixtures_data()
    {
        QTest::addColumn<int>("cfg");
        QTest::addColumn<QList<QStringList>>("rows");
        const QStringList empty{"", "", ""};
        const QStringList head{"", "名称", "比例"};
        const QStringList formula{"", "", "0.125"};
        const QStringList dates{"", "2024-02-29", "2024-02-29"};
        QTest::newRow("all rows") << 0 << QList<QStringList>{empty, empty, head, formula, dates};
        QTest::newRow("skip empty rows") << 1 << QList<QStringList>{head, formula, dates};
    }
    void xlsxFixtures()
    {
        QFETCH(int, cfg);
        QFETCH(QList<QStringList>, rows);
        Workbook book;
        book.sheets = {{"Data", kDataSheet}};
        book.sharedStrings = "<si><t>名称</t></si>";
        book.styles = kStyles;
        const QString path = m_ws->filePath(QStringLiteral("fixture.XLSX"));
        QFile::remove(path);
        QVERIFY(book.write(path));
        QString err;
        QCOMPARE(TradeUtils::ReadTableData(path, ReadTableCfg(cfg), err), rows);
        QCOMPARE(err, QStringLiteral("Excel文件中存在公式，Zeval目前不支持Excel公式的导入，请检查！"));
    }

    void xlsxActiveChartSheet()
    {
        Workbook book;
        book.sheets = {{"Data", kDataSheet}, {"Chart", QByteArray()}};
        book.sharedStrings = "<si><t>名称</t></si>";
        book.styles = kStyles;
        book.activeTab = 1;
        const QString path = m_ws->filePath(QStringLiteral("chart.xlsx"));
        QVERIFY(book.write(path));
        QString err;
        QVERIFY(TradeUtils::ReadTableData(path, ReadTableCfg_AllRows, err).isEmpty());
        QCOMPARE(err, QStringLiteral("获取到的行数或列数小于等于0，请检查文件并重新编辑保存后再试，如仍有问题，请联系ZEVAL技术支持获取帮助。"));
    }

    void configuredRead()
    {
        const QString path = m_ws->writeFile(QStringLiteral("cfg.csv"), "名称,数量,比例\nx,3.0,12.5%\ny,3.5,1.23456\n");
        TableReadConfig qty;
        qty.title = QStringLiteral("数量");
        qty.dataType = TableReadConfig::Number;
        qty.checkInteger = true;
        TableReadConfig ratio;
        ratio.title = QStringLiteral("比例");
        ratio.dataType = TableReadConfig::Number;
        ratio.numberType = TableReadConfig::DecimalStrict;
        ratio.decimals = 3;
        QString err;
        QString other;
        QMap<int, QString> rowErrors;
        QList<QVariantMap> recs =
            TradeUtils::ReadTableDataByCfg(path, ReadTableCheckLevel_StopOnFirstError, {qty, ratio}, err, other, rowErrors);
        QVERIFY(recs.isEmpty());
        QCOMPARE(err, QStringLiteral("文件第3行【数量】必须是整数，请修改后重新导入！"));
        err.clear();
        recs = TradeUtils::ReadTableDataByCfg(path, ReadTableCheckLevel_AllErrorsPerRow, {qty, ratio}, err, other, rowErrors);
        QCOMPARE(recs.size(), 2);
        QCOMPARE(recs.at(0).value(QStringLiteral("数量")).toLongLong(), 3);
        QCOMPARE(recs.at(0).value(QStringLiteral("比例")).toDouble(), 0.125);
        QCOMPARE(rowErrors.value(3), QStringLiteral("文件第3行【数量】必须是整数，【比例】小数点后有效位数超过3位，请修改后重新导入！"));
        rowErrors.clear();
        recs = TradeUtils::ReadTableDataByCfg(path, ReadTableCheckLevel_LastErrorPerRow, {qty, ratio}, err, other, rowErrors);
        QCOMPARE(recs.size(), 2);
        QVERIFY(!recs.at(1).contains(QStringLiteral("数量")));
        QCOMPARE(rowErrors.value(3), QStringLiteral("文件第3行【比例】小数点后有效位数超过3位，请修改后重新导入！"));
        TableReadConfig missing;
        missing.title = QStringLiteral("缺");
        missing.isRequired = true;
        err.clear();
        TradeUtils::ReadTableDataByCfg(path, {missing, missing}, err, other);
        QCOMPARE(err, QStringLiteral("文件缺少必填表头【缺】【缺】，请修改后重新导入！"));
    }

    void viewRows()
    {
        const QList<QVariantMap> heads{
            {{QStringLiteral("Head_DisplayRole"), QStringLiteral("代码")}, {QStringLiteral("Head_ColumnIndex"), 5}},
            {{QStringLiteral("Head_DisplayRole"), QStringLiteral("隐藏")}, {QStringLiteral("Head_ShowRole"), false},
             {QStringLiteral("Head_FormatRole"), 1}},
            {{QStringLiteral("Head_DisplayRole"), QStringLiteral("数量")}, {QStringLiteral("Head_FormatRole"), 1}}};
        QMap<QString, QVariantMap> row;
        row.insert(QStringLiteral("5"), {{QStringLiteral("0"), QStringLiteral("shown")}, {QStringLiteral("257"), QStringLiteral("user")}});
        row.insert(QStringLiteral("0"), {{QStringLiteral("0"), QStringLiteral("12")}, {QStringLiteral("256"), QStringLiteral("m")}});
        QCOMPARE(TradeUtils::GetCsvContentFromVxTable(heads, {row}, false, {}),
                 (QList<QStringList>{{"代码", "数量"}, {"user", "12"}}));
        QCOMPARE(TradeUtils::GetColumnFormatFromHead(heads, false), (QMap<int, ExportFormat>{{0, ExportFormat_Text}, {1, ExportFormat_Number}}));
        QCOMPARE(TradeUtils::GetColumnFormatFromHead(heads, true).size(), 3);
        QCOMPARE(TradeUtils::GetCsvContentFromVxTree(heads, {row}, 0, 2, false).size(), 2);
        QCOMPARE(TradeUtils::GetCsvContentFromVxTree(heads, {row}, 0, 1, false).size(), 1);
        QVERIFY(TradeUtils::GetCsvContentFromVxTree(heads, {row}, 0, 7, false).isEmpty());
        QCOMPARE(TradeUtils::GetDefaultExportDateTimeSuffix(3), QString());
        QCOMPARE(TradeUtils::GetDefaultExportDateTimeSuffix(1).size(), 9);
    }

    void templates()
    {
        VxTesting::ModalResponder responder;
        QVERIFY(!TradeUtils::DownloadTemplateFile(QStringLiteral("Unknown"), nullptr, {}));
        QCOMPARE(responder.answeredCount(), 0);
        QString shown;
        auto readBox = [&shown](QWidget *w) {
            auto *box = qobject_cast<VxMessageBox *>(w);
            QVERIFY(box);
            shown = box->messageText();
            box->reject();
        };
        responder.answerNext(readBox);
        QVERIFY(!TradeUtils::DownloadTemplateFile(QStringLiteral("Basket"), nullptr, {QStringLiteral("nope")}));
        QCOMPARE(shown, QStringLiteral("模板文件【basket/nope】不存在，请联系Zeval技术支持！"));
        const QString target = m_ws->filePath(QStringLiteral("saved/x.xlsx"));
        QDir().mkpath(m_ws->filePath(QStringLiteral("saved")));
        QStringList offered;
        responder.answerNext([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialog);
            offered = dialog->nameFilters();
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        responder.answerNext(readBox); // do not open the file
        QVERIFY(TradeUtils::DownloadTemplateFile(QStringLiteral("Basket"), nullptr, {QStringLiteral("x")}));
        // The suffix chosen last (".csv" by default) is offered first.
        QCOMPARE(offered.value(0), QStringLiteral("CSV(逗号分隔)(*.csv)"));
        QVERIFY(QFile::exists(target));
        QCOMPARE(shown, QStringLiteral("模板文件导出成功，是否直接打开？"));
        QCOMPARE(TableFileAssist::instance()->templateSuffix(), QStringLiteral(".xlsx"));
        QCOMPARE(TradeUtils::GetCurrentFileDir(), m_ws->filePath(QStringLiteral("saved/")));
        TableFileAssist::instance()->SetCurrentFileDir(m_ws->filePath(QStringLiteral("a.csv")), false);
        QVERIFY(TableFileAssist::instance()->defaultFilter().startsWith(QStringLiteral("CSV")));
        QCOMPARE(TableFileAssist::findFilesBySuffix(m_ws->appFilePath(QStringLiteral("res/templates")), {QStringLiteral(".zip")}).size(), 1);
    }

    void download()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, [&server] {
            QTcpSocket *s = server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [s] {
                const QByteArray request = s->readAll();
                if (request.startsWith("GET /ok"))
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
                // "/slow" never answers.
                if (request.startsWith("GET /ok"))
                    s->disconnectFromHost();
            });
        });
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
        const QString target = m_ws->writeFile(QStringLiteral("dl/file.txt"), "old");
        TradeUtils_p::setDownloadTimeLimit(300);
        QCOMPARE(TradeUtils::DownloadFileByUrl(base + QStringLiteral("/slow"), target, false), QStringLiteral("下载文件超时！"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
        f.close();
        QCOMPARE(TradeUtils::DownloadFileByUrl(base + QStringLiteral("/ok"), target, false), QStringLiteral("0"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("hello"));
        QCOMPARE(TradeUtils::DownloadFileByUrl(QString(), target, false), QStringLiteral("请求地址或目标文件为空"));
        TradeUtils_p::setDownloadTimeLimit(5000);
    }

    void pdf()
    {
        Table2PDFTaskItem task;
        task.fileName = m_ws->filePath(QStringLiteral("t.pdf"));
        task.rows << QStringList{"代码", "名称"};
        for (int i = 0; i < 80; ++i)
            task.rows << QStringList{QString::number(600000 + i), QStringLiteral("浦发银行")};
        task.title.content = QStringLiteral("持仓");
        task.title.isShow = true;
        task.waterMark.content = QString();
        QCOMPARE(TradeUtils::ExportTable2Pdf(task), 0);
        QVERIFY(QFileInfo(task.fileName).size() > 0);
        task.fileName = m_ws->filePath(QStringLiteral("missing/dir/t.pdf"));
        QCOMPARE(TradeUtils::ExportTable2Pdf(task), -1);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext not installed");
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {m_ws->filePath(QStringLiteral("t.pdf")), QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // Two pages, the header on both, the title on the first only.
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages.at(0).contains(QStringLiteral("持仓")) && !pages.at(1).contains(QStringLiteral("持仓")));
        QVERIFY(pages.at(1).contains(QStringLiteral("代码")));
        QVERIFY(pages.at(0).contains(QStringLiteral("600000")) && pages.at(1).contains(QStringLiteral("600079")));
        // (The extractor maps the last glyph to its radical's code point.)
        QVERIFY(pages.at(0).contains(QStringLiteral("浦发银")));
    }

    void pdfSizing()
    {
        CommonPdf *pdf = CommonPdf::instance();
        const QFontMetrics fm(pdf->tableFont());
        const int h = fm.height();
        const QString longText = QStringLiteral("长").repeated(40);
        QList<QStringList> rows{{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("x"), longText}};
        QList<int> widths;
        QList<int> heights;
        int tableWidth = 0;
        const int page = fm.horizontalAdvance(longText) / 2;
        pdf->calcSizeNeeded(page, rows, widths, heights, tableWidth);
        QVERIFY(tableWidth <= page);
        const int t = fm.horizontalAdvance(longText) / widths.at(1);
        QVERIFY(t >= 2);
        QCOMPARE(rows.at(1).at(1).count(QLatin1Char('\n')), t);
        QCOMPARE(heights.at(1), (t + 1) * (h + 2) - 2);
        // A narrow table is widened to the page.
        rows = {{QStringLiteral("a"), QStringLiteral("b")}};
        pdf->calcSizeNeeded(1000, rows, widths, heights, tableWidth);
        QVERIFY(tableWidth > 990 && tableWidth <= 1000);
        // Marks: none without content, two for bits 0 and 4, tiles for 0.
        QImage image(800, 600, QImage::Format_ARGB32);
        QPainter painter(&image);
        QCOMPARE(pdf->drawWaterMark(&painter, PdfWaterMarkCfg(), 800, 600), -1);
        PdfWaterMarkCfg mark;
        mark.content = QStringLiteral("机密");
        mark.positions = 17;
        QCOMPARE(pdf->drawWaterMark(&painter, mark, 800, 600), 0);
        mark.content = QString();
        QCOMPARE(pdf->drawWaterMark(&painter, mark, 800, 600), -1);
    }

    void collectors()
    {
        // The same library inside and outside the application folder.
        QDir().mkpath(m_ws->appFilePath(QStringLiteral("lib")));
        QVERIFY(QFile::copy(QStringLiteral(TEST_COLLECTOR), m_ws->appFilePath(QStringLiteral("lib/libcollect.so"))));
        QVERIFY(QFile::copy(QStringLiteral(TEST_COLLECTOR), m_ws->filePath(QStringLiteral("libcollect.so"))));
        m_ws->writeFile(QStringLiteral("app/res/futuresInfo.ini"),
                        QStringLiteral("[121]\naddress=lib/libcollect.so\nname=collect\n"
                                       "[outside]\naddress=%1\nname=collect\n"
                                       "[missing]\naddress=lib/none.so\nname=collect\n"
                                       "[noname]\naddress=lib/libcollect.so\nname=\n")
                            .arg(m_ws->filePath(QStringLiteral("libcollect.so")))
                            .toUtf8());
        m_ws->writeFile(QStringLiteral("app/res/optionInfo.ini"),
                        "[121]\naddress=lib/libcollect.so\ncfFunc=optionCollect\nerrorFunc=optionError\n");
        QString info;
        QCOMPARE(TradeUtils::GetFuturesSystemInfo(QStringLiteral("unknown kind"), info), 0);
        // The collector claims 999 bytes; only the buffer's 270 are taken.
        QCOMPARE(info.size(), 270);
        QVERIFY(info.startsWith(QStringLiteral("FUTURES-INFO")));
        for (const char *kind : {"outside", "missing", "noname"}) {
            info.clear();
            QCOMPARE(TradeUtils::GetFuturesSystemInfo(QLatin1String(kind), info), -1);
            QVERIFY(info.isEmpty());
        }
        QString integrity;
        QString third = QStringLiteral("kept");
        QCOMPARE(TradeUtils::GetOptionSystemInfo(info, integrity, third), 7);
        QCOMPARE(info, QStringLiteral("OPTION-INFO"));
        QCOMPARE(integrity, QStringLiteral("INTEGRITY"));
        QCOMPARE(third, QStringLiteral("kept"));
    }

    void zoomAndSystem()
    {
        // The offscreen screen is narrower than every zoom level needs.
        QString error;
        QString hint;
        QCOMPARE(TradeUtils::GetAllScreenInfo().size(), QGuiApplication::screens().size());
        QVERIFY(TradeUtils::CanSet2ZoomType(ZoomNone, error, hint));
        QVERIFY(!TradeUtils::CanSet2ZoomType(ClientZoomType(4), error, hint));
        QCOMPARE(error, QStringLiteral("非法的字体缩放设置"));
        if (QGuiApplication::primaryScreen()->geometry().width() < 1600) {
            QVERIFY(!TradeUtils::CanSet2ZoomType(ZoomLarge, error, hint));
            QCOMPARE(error, QStringLiteral("当前屏幕分辨率过低，不支持启用字体大小设置"));
            QCOMPARE(TradeUtils::GetRecomendZoomType(), ZoomNone);
        }
        QCOMPARE(TradeUtils::GetReferPixelByZoomType(ZoomNone), -1);
        QCOMPARE(TradeUtils::GetCurrentClientZoomType(), ZoomNone);
        TradeUtils::SetZoomType(ZoomMedium);
        QCOMPARE(TradeUtils::GetCurrentClientZoomType(), ZoomMedium);
        QFile zoom(m_ws->appFilePath(QStringLiteral("work/allusers/zoomSet.ini")));
        QVERIFY(zoom.open(QIODevice::ReadOnly));
        QVERIFY(zoom.readAll().contains("zoomType=2"));

        m_ws->writeFile(QStringLiteral("fake/etc/os-release"), "PRETTY_NAME=\"x\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
        DazazaSystemDetector::setSystemRoots(QStringLiteral("/proc"), QStringLiteral("/sys"), m_ws->filePath(QStringLiteral("fake/etc")));
        QString caption;
        QString version;
        QVERIFY(TradeUtils::GetOSVersion(caption, version));
        QCOMPARE(caption, QStringLiteral("Debian GNU/Linux"));
        QCOMPARE(version, QStringLiteral("12"));
        DazazaSystemDetector::setSystemRoots(QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/etc"));
        SysAndProcRCInfo info;
        QVERIFY(TradeUtils::GetSysAndProcResourseInfo(info));
        QVERIFY(info.sysMemUsedMB > 0);
        QVERIFY(info.procMemMB > 0);
        QVERIFY(info.sysCpuUsage >= 0 && info.sysCpuUsage <= 100);
    }

    void virtualMachine()
    {
        m_ws->writeFile(QStringLiteral("fake/proc/42/comm"), "bash\n");
        m_ws->writeFile(QStringLiteral("fake/sys/class/dmi/id/sys_vendor"), "QEMU\n");
        DazazaSystemDetector::setSystemRoots(m_ws->filePath(QStringLiteral("fake/proc")),
                                             m_ws->filePath(QStringLiteral("fake/sys")), QStringLiteral("/etc"));
        QString reason;
        QVERIFY(TradeUtils::CheckVirtualMachine(reason));
        QCOMPARE(reason, QStringLiteral("检测到软件运行在虚拟机厂商提供的主机上，可能是虚拟机！"));
        m_ws->writeFile(QStringLiteral("fake/proc/43/comm"), "vmtoolsd\n");
        QVERIFY(TradeUtils::CheckVirtualMachine(reason));
        QCOMPARE(reason, QStringLiteral("检测到vmtoolsd进程，可能是虚拟机！"));
        DazazaSystemDetector::setSystemRoots(QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/etc"));
        QString vendor;
        QVERIFY(TradeUtils::CheckVirtualMac(QStringLiteral("00155d010203"), vendor));
        QCOMPARE(vendor, QStringLiteral("微软(Hyper-V)"));
        QVERIFY(!TradeUtils::CheckVirtualMac(QStringLiteral("00:15:5D:01"), vendor));
        QVERIFY(TradeUtils::GetProcThreadCount() >= 1);
    }

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

VX_TEST_MAIN(TestTradeUtils)
#include "tst_tradeutils.moc"
