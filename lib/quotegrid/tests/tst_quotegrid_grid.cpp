// The quote table component against the loopback quote server (board-rank
// and watch-list answers) and the loopback HTTP server (block tree): first
// show, block changes, sorting, refresh, connection states, the saved
// state, composite-board arguments, clicks and destruction while the row
// builders run.

#include <quotegrid/rkquotecomponentthread.h>
#include <quotegrid/rkquotegrid.h>
#include <quotegrid/rkquotegridconfigdialog.h>

#include <appcfgstore/rkserviceconfig.h>
#include <fakequoteserver/fakequoteserver.h>
#include <fakequoteserver/quoteframes.h>
#include <finance/cfinanceserver.h>
#include <marketstore/rkfinancemanager.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkfactory.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>
#include <webapiclient/rkfilter_p.h>
#include <widgetparts/rkcustomtablewidget.h>
#include <widgetparts/rktableview.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

using namespace VxTesting;
using namespace FakeQuote;

namespace {

// A request body of the board-rank function, as the server reads it.
struct BoardRank
{
    qint64 block = 0;
    int start = 0;
    int count = 0;
    int field = 0;
    int order = 0;
    QList<int> fields;
    int subscribe = 0;
};

qint64 readBe(const QByteArray &b, int at, int width)
{
    quint64 v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    if (width < 8 && (v & (quint64(1) << (width * 8 - 1))))
        v |= ~quint64(0) << (width * 8);
    return qint64(v);
}

BoardRank boardRankOf(const FakeRequest &request)
{
    const QByteArray b = request.body();
    BoardRank r;
    r.subscribe = request.subscribe;
    r.block = readBe(b, 0, 8);
    r.start = int(readBe(b, 8, 4));
    r.count = int(readBe(b, 12, 2));
    r.field = int(readBe(b, 14, 2));
    r.order = int(readBe(b, 16, 1));
    const int n = int(readBe(b, 17, 2));
    for (int i = 0; i < n; ++i)
        r.fields << int(readBe(b, 19 + 2 * i, 2));
    return r;
}

// The codes a watch-list request asks for.
QStringList zxgrtCodesOf(const FakeRequest &request)
{
    const QByteArray b = request.body();
    QStringList codes;
    const int n = int(readBe(b, 0, 2));
    for (int i = 0; i < n; ++i)
        codes << QString::fromLatin1(b.mid(2 + 7 * i, 6)).remove(QChar(0));
    return codes;
}

QList<Row> rowsOf(const QStringList &codes, std::uint64_t now = 100000)
{
    QList<Row> rows;
    for (const QString &code : codes)
        rows << Row{code.toLatin1(), "N" + code.toLatin1(), 1, now, 1000000, code.toLongLong()};
    return rows;
}

QStringList codesOf(RkQuoteGrid &grid)
{
    QStringList codes;
    for (const TableData &row : grid.tableWidget()->getTableDatas())
        codes << row.code;
    return codes;
}

QJsonObject blockRow(qint64 sectId, const QString &parent, const QString &name, const QString &sortField = {},
                     int sortDire = 1)
{
    return QJsonObject{{"SECT_ID", double(sectId)}, {"BOAR_ID", QString::number(sectId)},
                       {"PRN_BOAR_ID", parent},     {"BOAR_NAME", name},
                       {"SORT_FLD_NAME", sortField}, {"SORT_DIRE", sortDire}};
}

RkMarketStore::TAB_RKZXGRT record(const QString &code, int market, const QString &name, const QString &secuId)
{
    RkMarketStore::TAB_RKZXGRT r;
    r.m_sCode = code;
    r.m_iMarket = market;
    r.m_sName = name;
    r.m_sSecuId = secuId;
    return r;
}

} // namespace

// The main window's invokables that the component calls by name.
class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    QList<QUrl> opened;
    QVariantList gridData;
    QString gridTitle;
    Q_INVOKABLE void open(const QUrl &url) { opened << url; }
    Q_INVOKABLE void setQuoteGridData(const QVariantList &data, const QString &title)
    {
        gridData = data;
        gridTitle = title;
    }
};

// A composite-board host: links arguments and offers "getArgsDlg".
class FakeBoardHost : public QObject
{
    Q_OBJECT
public:
    QString answer;
    QStringList asked;
    Q_INVOKABLE QString getArgsDlg(const QString &current)
    {
        asked << current;
        return answer;
    }
signals:
    void argsChanged(const QVariantMap &args);
};

class TestQuoteGrid : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<HttpTestServer> m_http;
    FakeQuoteServer m_quotes;
    // The rows the server ranks for each block; the watch-list answer
    // echoes the codes asked for with this price.
    QMap<qint64, QStringList> m_blocks;
    std::uint64_t m_price = 100000;

    QList<BoardRank> boardRanks() const
    {
        QList<BoardRank> out;
        for (const FakeRequest &r : m_quotes.requestsOf(FUN_RQS_BOARDRANK))
            out << boardRankOf(r);
        return out;
    }

    // A grid shown with its first block answered and its first page
    // subscribed and answered.
    void showAnswered(RkQuoteGrid &grid, const QStringList &codes)
    {
        grid.resize(880, 493);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid), codes, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_quotes.requestsOf(FUN_RQS_ZXGRT).isEmpty(), 5000);
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        QVERIFY(m_ws->isValid());
        // The shipped column templates and style sheet.
        QDir().mkpath(m_ws->appFilePath("config"));
        for (const QString &name : QDir(builtAppDir() + "/config").entryList({"*templatetable.json"}))
            QVERIFY(QFile::copy(builtAppDir() + "/config/" + name, m_ws->appFilePath("config/" + name)));
        QFile css(builtAppDir() + "/res/rkskin/default/quote/newquotegrid.css");
        QVERIFY(css.open(QIODevice::ReadOnly));
        m_ws->writeFile("app/res/rkskin/default/skin.ini", "[Skin]\n");
        m_ws->writeFile("app/res/rkskin/default/quote/newquotegrid.css", css.readAll());
        QVERIFY(RkCore::instance()->changeSkin("default"));

        m_http = std::make_unique<HttpTestServer>();
        QVERIFY(m_http->start());
        const QJsonArray tree{blockRow(10, "0", "沪深市场"), blockRow(100924, "10", "全部A股"),
                              blockRow(108450, "0", "外汇"),
                              blockRow(108451, "108450", "主要汇率", "TRD_CD", -1)};
        m_http->route("POST", "/bas/ds/data",
                      HttpResponse::text(QJsonDocument(QJsonObject{{"state", 1}, {"data", tree}}).toJson(),
                                         200, "application/json"));

        QVERIFY(m_quotes.listen());
        m_quotes.script(FUN_RQS_BOARDRANK, [this](const FakeRequest &request) {
            const BoardRank rank = boardRankOf(request);
            Body body;
            body.u64(rank.block).i32(0).raw(listBody(rowsOf(m_blocks.value(rank.block))));
            return QList<QByteArray>{frame(FUN_RQS_BOARDRANK, 0, body.bytes())};
        });
        m_quotes.script(FUN_RQS_ZXGRT, [this](const FakeRequest &request) {
            return QList<QByteArray>{frame(FUN_RQS_ZXGRT, 0, listBody(rowsOf(zxgrtCodesOf(request), m_price)))};
        });
        m_blocks.insert(100924, {"600000", "600004", "000001"});
        m_blocks.insert(108451, {"000002", "000003"});
        m_blocks.insert(200345, {"600010"});

        RkCore *core = RkCore::instance();
        core->setValue("servercfg.ini:Global/host", QString("http://127.0.0.1"));
        core->setValue("servercfg.ini:Global/port", m_http->url().port());
        core->setValue("servercfg.ini:MarketServer/ip", QString("127.0.0.1"));
        core->setValue("servercfg.ini:MarketServer/port", m_quotes.port());
        QCOMPARE(RkServiceConfig::instance()->getMarketPort(), int(m_quotes.port()));

        QSignalSpy tree_(RkFilter_P::instance(), &RkFilter_P::sigRequestDataFinished);
        RkFilter_P::instance()->requestData();
        QVERIFY(tree_.wait(5000));
        QCOMPARE(RkFilter_P::instance()->getBlockFilterData().size(), 2);

        CFinanceServer *client = CFinanceServer::getFinanceServer();
        client->setVerificationText("TESTKEY09");
        client->setTimings(10000, 100, 2000, 0);
    }

    void cleanupTestCase()
    {
        RkFinanceManager::instance()->disconnectServer();
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 10000);
        m_http.reset();
    }

    void init()
    {
        m_price = 100000;
        // Requests of the last test's components still on their way.
        QTest::qWait(100);
        m_quotes.clearRequests();
    }

    // Made by class name with its parent; its casts answer both interfaces
    // by name and id; the form and the skin.
    void factoryFormAndInterfaces()
    {
        QWidget host;
        QWidget *made = RkFactory<QWidget>::create("RkQuoteGrid", &host);
        auto *grid = qobject_cast<RkQuoteGrid *>(made);
        QVERIFY(grid);
        QCOMPARE(grid->parent(), &host);
        QCOMPARE(grid->objectName(), QString("RkQuoteGrid"));
        for (const char *name : {"IRkSkin", RK_IID_SKIN, "IRkMemory", RK_IID_MEMORY})
            QVERIFY2(grid->qt_metacast(name), name);
        QCOMPARE(static_cast<IRkSkin *>(grid->qt_metacast(RK_IID_SKIN))->widget(), grid);
        QVERIFY(qobject_cast<IRkMemory *>(grid));

        QVERIFY(grid->findChild<QLabel *>("lbTitle")->isHidden());
        QCOMPARE(grid->findChild<QLabel *>("lbTitle")->text(), QString("全部A股"));
        auto *config = grid->findChild<QPushButton *>("btnConfig");
        QVERIFY(config->isHidden());
        QCOMPARE(config->size(), QSize(16, 16));
        grid->setSettingBtnVisible(true);
        QVERIFY(!config->isHidden());
        QVERIFY(grid->findChild<RkCustomTableWidget *>("quoteGrid"));
        QCOMPARE(grid->minimumWidth(), 400);
        QCOMPARE(grid->actions().size(), 1);
        QCOMPARE(grid->actions().first()->text(), QString("设置"));
        QVERIFY(grid->configDialog());
        QCOMPARE(grid->configWindow()->parent(), grid);
        grid->actions().first()->trigger();
        QVERIFY(grid->configWindow()->isVisible());
        QVERIFY(!grid->configWindow()->isModal());
        grid->configWindow()->hide();
        QCOMPARE(grid->refreshTimer()->interval(), 120000);
        QVERIFY(!grid->refreshTimer()->isActive());
        // The skin's sheet arrived through loadSkin.
        QVERIFY(grid->styleSheet().contains("#btnConfig"));
        // Nothing is asked before the first show.
        QCOMPARE(grid->blockId(), qint64(-1));
        QCOMPARE(grid->pendingRequestId(), -1);
    }

    void templates_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("file");
        QTest::newRow("stocks") << "10" << "hsstocktemplatetable.json";
        QTest::newRow("futures") << "19" << "futurestemplatetable.json";
        QTest::newRow("international futures") << "102884" << "internationalfuturestemplatetable.json";
        QTest::newRow("foreign exchange") << "108450" << "foreignexchangetemplatetable.json";
        QTest::newRow("index") << "12" << "indextemplatetable.json";
        QTest::newRow("unknown") << "777" << "hsstocktemplatetable.json";
    }
    // Every root block's template is installed and has columns.
    void templates()
    {
        QFETCH(QString, root);
        QFETCH(QString, file);
        QCOMPARE(RkQuoteGrid::templateFileOf(root), file);
        QVERIFY(QFile::exists(m_ws->appFilePath("config/" + file)));
        QVERIFY(RkTableDataManager::getInstance()->getTableHeaderData(m_ws->appFilePath("config/" + file)).size() > 10);
    }

    void sortModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("back");
        QTest::newRow("descending") << 0 << int(SortDesc) << 0;
        QTest::newRow("ascending") << 1 << int(SortAsc) << 1;
        QTest::newRow("none") << 2 << int(SortNone) << 2;
        QTest::newRow("unknown") << 7 << int(SortNone) << 2;
    }
    void sortModes()
    {
        QFETCH(int, mode);
        QFETCH(int, header);
        QFETCH(int, back);
        QCOMPARE(int(RkQuoteGrid::headerSortOf(mode)), header);
        QCOMPARE(int(RkQuoteGrid::sortModeOf(header)), back);
        QCOMPARE(int(RkQuoteGrid::sortModeOf(9)), 0);
        QCOMPARE(int(RkQuoteGrid::sortModeOfDirection(1)), 1);
        QCOMPARE(int(RkQuoteGrid::sortModeOfDirection(-1)), 0);
        QCOMPARE(int(RkQuoteGrid::sortModeOfDirection(0)), 2);
    }

    // First show: block 100924 ranked by field 34 in order 0 with the
    // identity fields, the stock template's columns, the rows in the
    // server's order, then the rows in view subscribed with the columns'
    // fields and their quotes shown; the refresh timer runs.
    void firstShow()
    {
        RkQuoteGrid grid;
        showAnswered(grid, {"600000", "600004", "000001"});
        const QList<BoardRank> ranks = boardRanks();
        QCOMPARE(ranks.size(), 1);
        QCOMPARE(ranks.first().block, qint64(100924));
        QCOMPARE(ranks.first().start, 0);
        QCOMPARE(ranks.first().count, 32767);
        QCOMPARE(ranks.first().field, 34);
        QCOMPARE(ranks.first().order, 0);
        QCOMPARE(ranks.first().fields, QList<int>({0, 1, 63}));
        QCOMPARE(ranks.first().subscribe, 0);
        QCOMPARE(grid.tableWidget()->blockId(), QString("100924"));
        QCOMPARE(grid.tableWidget()->templateFile(), m_ws->appFilePath("config/hsstocktemplatetable.json"));
        QCOMPARE(grid.tableWidget()->getHHeaderData().size(), 17); // the template's shown columns

        const FakeRequest page = m_quotes.requestsOf(FUN_RQS_ZXGRT).first();
        QCOMPARE(page.subscribe, 1);
        QCOMPARE(zxgrtCodesOf(page), QStringList({"600000", "600004", "000001"}));
        QVERIFY(grid.refreshTimer()->isActive());
        // The page's snapshot fills the quote columns.
        QTRY_COMPARE_WITH_TIMEOUT(grid.tableWidget()->getTableDatas().first().values.value("Now"), QString("10.00"),
                                  5000);

        // A later push streams row by row.
        m_price = 123400;
        RkFinanceManager::instance()->requestZxgrt(QStringLiteral("600004"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(grid.tableWidget()->getTableDatas().at(1).values.value("Now"), QString("12.34"),
                                  5000);
    }

    // A block chosen in the dialog: title, columns of its root block, the
    // block node's sort ("TRD_CD" descending: field 1, order 0) and the
    // new rows; an unknown block keeps the last node's sort.
    void blockChangeFromDialog()
    {
        RkQuoteGrid grid;
        showAnswered(grid, {"600000", "600004", "000001"});
        m_quotes.clearRequests();
        emit grid.configDialog()->sigBlockIdChanged(108451, "主要汇率", "108450");
        QCOMPARE(grid.findChild<QLabel *>("lbTitle")->text(), QString("主要汇率"));
        QCOMPARE(grid.rootBlockId(), QString("108450"));
        QCOMPARE(grid.tableWidget()->templateFile(),
                 m_ws->appFilePath("config/foreignexchangetemplatetable.json"));
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid), QStringList({"000002", "000003"}), 5000);
        QCOMPARE(boardRanks().first().block, qint64(108451));
        QCOMPARE(boardRanks().first().field, 1);
        QCOMPARE(boardRanks().first().order, 0);

        // Columns chosen for this root block replace the template.
        QList<TableHHeaderData> columns = grid.tableWidget()->getHHeaderData().mid(0, 4);
        emit grid.configDialog()->sigHeaderItemChanged(columns);
        QCOMPARE(grid.tableWidget()->getHHeaderData().size(), 4);

        m_quotes.clearRequests();
        emit grid.configDialog()->sigBlockIdChanged(999999, "无此板块", "108450");
        QTRY_VERIFY_WITH_TIMEOUT(!boardRanks().isEmpty(), 5000);
        QCOMPARE(boardRanks().first().field, 1);
        QCOMPARE(grid.tableWidget()->getHHeaderData().size(), 4);
    }

    // A header click stops the refresh and ranks by the column; the
    // refresh (interval by setter) updates rows in place.
    void sortAndRefresh()
    {
        RkQuoteGrid grid;
        showAnswered(grid, {"600000", "600004", "000001"});
        m_quotes.clearRequests();
        SubPageData page;
        page.feild = "Now";
        page.sort = SortAsc;
        emit grid.tableWidget()->sigSortTableData(page);
        QVERIFY(!grid.refreshTimer()->isActive());
        QCOMPARE(grid.sortFieldIndex(), 8);
        QCOMPARE(grid.sortMode(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(boardRanks().size(), 1, 5000);
        QCOMPARE(boardRanks().first().field, 8);
        QCOMPARE(boardRanks().first().order, 1);
        QTRY_VERIFY_WITH_TIMEOUT(grid.refreshTimer()->isActive(), 5000);

        m_quotes.clearRequests();
        m_blocks[100924] = QStringList{"000001", "600000", "600004"};
        grid.refreshTimer()->setInterval(20);
        QTRY_VERIFY_WITH_TIMEOUT(!boardRanks().isEmpty(), 5000);
        grid.refreshTimer()->stop();
        QCOMPARE(boardRanks().first().field, 8);
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid), QStringList({"000001", "600000", "600004"}), 5000);
        m_blocks[100924] = QStringList{"600000", "600004", "000001"};
    }

    void connectionStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("requests");
        QTest::newRow("disconnected") << 0 << false;
        QTest::newRow("connected") << 1 << true;
        QTest::newRow("reconnected") << 2 << true;
        QTest::newRow("unknown") << 5 << false;
    }
    void connectionStates()
    {
        QFETCH(int, state);
        QFETCH(bool, requests);
        RkQuoteGrid grid;
        showAnswered(grid, {"600000", "600004", "000001"});
        m_quotes.clearRequests();
        grid.slotNetConnectState(EConnectState(state));
        QTest::qWait(200);
        QCOMPARE(!boardRanks().isEmpty(), requests);
    }

    // Save then restore round-trips title, root block, columns per root
    // block, sort, watch list and argument binding; a watch list fills the
    // table without a rank request.
    void saveRestore()
    {
        QVariantMap state;
        QList<TableHHeaderData> columns;
        {
            RkQuoteGrid grid;
            showAnswered(grid, {"600000", "600004", "000001"});
            emit grid.configDialog()->sigBlockIdChanged(108451, "主要汇率", "108450");
            QTRY_VERIFY_WITH_TIMEOUT(!boardRanks().isEmpty() && boardRanks().last().block == 108451, 5000);
            columns = grid.tableWidget()->getHHeaderData().mid(0, 5);
            emit grid.configDialog()->sigHeaderItemChanged(columns);
            grid.restore({{"zxgList", RkQuoteGrid::zxgListToJson({record("600000", 1, "浦发", "S1"),
                                                                   record("000001", 2, "平安&银行", "S2")})},
                          {"CompositeboardQuoteGridBlockId", "boardArg"},
                          {"rootBlockId", "108450"},
                          {"blockId", "108451"},
                          {"title", "我的自选"},
                          {"blockTableHeaders", RkTableDataManager::getInstance()->mapToJson({{"108450", columns}})}});
            QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid), QStringList({"600000", "000001"}), 5000);
            grid.configDialog()->setTitleChecked(true);
            grid.save(state);
        }
        for (const char *key : {"title", "rootBlockId", "blockTableHeaders", "sortFeildIndex", "sortMode", "zxgList",
                                "showTitle", "CompositeboardQuoteGridBlockId", "blockId"})
            QVERIFY2(state.contains(key), key);
        QCOMPARE(state.value("title").toString(), QString("我的自选"));
        QCOMPARE(state.value("sortFeildIndex").toInt(), 1);
        QCOMPARE(state.value("blockId").toString(), QString("108451"));
        QVERIFY(state.value("zxgList").toByteArray().contains("\n    {")); // indented layout

        m_quotes.clearRequests();
        RkQuoteGrid restored;
        restored.restore(state);
        QCOMPARE(restored.findChild<QLabel *>("lbTitle")->text(), QString("我的自选"));
        QCOMPARE(restored.rootBlockId(), QString("108450"));
        QCOMPARE(restored.blockId(), qint64(108451));
        QCOMPARE(restored.sortFieldIndex(), 1);
        QCOMPARE(restored.boundArgument(), QString("boardArg"));
        QCOMPARE(restored.tableWidget()->getHHeaderData().size(), 5);
        QCOMPARE(restored.watchList().size(), 2);
        QCOMPARE(restored.watchList().at(1).m_sName, QString("平安&银行"));
        QVERIFY(restored.configDialog()->isTitleChecked());
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(restored), QStringList({"600000", "000001"}), 5000);
        QCOMPARE(boardRanks().size(), 0);
        // Board answers are ignored while the watch list is in use.
        restored.show();
        QVERIFY(QTest::qWaitForWindowExposed(&restored));
        QTest::qWait(100);
        QCOMPARE(codesOf(restored), QStringList({"600000", "000001"}));
    }

    // A component that only ever showed the default block restores and asks
    // for it (its state holds an empty watch list); an empty watch list
    // without a block sends nothing before the first show.
    void restoreDefaultsAndEmptyList()
    {
        QVariantMap state;
        {
            RkQuoteGrid grid;
            showAnswered(grid, {"600000", "600004", "000001"});
            grid.save(state);
        }
        QCOMPARE(state.value("blockId").toString(), QString("100924"));
        m_quotes.clearRequests();
        {
            RkQuoteGrid restored;
            restored.restore(state);
            QCOMPARE(restored.blockId(), qint64(100924));
            restored.show(); // its answers arrive once shown
            QTRY_COMPARE_WITH_TIMEOUT(codesOf(restored), QStringList({"600000", "600004", "000001"}), 5000);
        }
        m_quotes.clearRequests();
        RkQuoteGrid empty;
        empty.restore({{"zxgList", QByteArray("[]")}});
        QTest::qWait(200);
        QVERIFY(empty.watchList().isEmpty());
        QVERIFY(boardRanks().isEmpty());
        // A state without a block id keeps the default of the first show.
        QCOMPARE(empty.blockId(), qint64(-1));
    }

    void watchListJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("market");
        QTest::newRow("not json") << QByteArray("{[") << 0 << 0;
        QTest::newRow("object") << QByteArray(R"({"code":"600000"})") << 0 << 0;
        QTest::newRow("no market") << QByteArray(R"([{"code":"600000","name":"A"}])") << 1 << 0;
        QTest::newRow("market as text") << QByteArray(R"([{"code":"600000","market":"1"}])") << 1 << 0;
        QTest::newRow("not an object") << QByteArray(R"([3, {"code":"1","market":2}])") << 2 << 0;
        QTest::newRow("whole") << QByteArray(R"([{"code":"600000","market":1,"name":"A","seqid":"S"}])") << 1 << 1;
    }
    void watchListJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        QFETCH(int, market);
        const QList<RkMarketStore::TAB_RKZXGRT> list = RkQuoteGrid::jsonToZxgList(json);
        QCOMPARE(list.size(), count);
        if (count) {
            QCOMPARE(list.first().m_iMarket, market);
            QCOMPARE(list.first().m_iRiseState, 2);
            QVERIFY(list.first().m_mapFieldValue.isEmpty());
            // And back: the same entries.
            const auto again = RkQuoteGrid::jsonToZxgList(RkQuoteGrid::zxgListToJson(list));
            QCOMPARE(again.size(), count);
            QCOMPARE(again.first().m_sCode, list.first().m_sCode);
            QCOMPARE(again.first().m_sSecuId, list.first().m_sSecuId);
        }
    }

    // Watch-list edits from the dialog, and OK builds the table from them.
    void watchListFromDialog()
    {
        RkQuoteGrid grid;
        showAnswered(grid, {"600000", "600004", "000001"});
        // The board answer filled the data center's block records.
        emit grid.configDialog()->sigAddZxg({"600004.SH", "000001.SH"}, "10");
        emit grid.configDialog()->sigAddZxg({"600000.SH"}, "10");
        QCOMPARE(grid.watchList().size(), 3);
        emit grid.configDialog()->sigDeleteZxg("000001");
        QCOMPARE(grid.watchList().size(), 2);
        emit grid.configDialog()->sigZxgChanged({}, "自选", "10");
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid), QStringList({"600004", "600000"}), 5000);
        QCOMPARE(grid.findChild<QLabel *>("lbTitle")->text(), QString("自选"));
    }

    void hostArgument_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("switches");
        QTest::newRow("title-id") << "有色金属-200345" << true;
        QTest::newRow("two dashes") << "有色-金属-200345" << false;
        QTest::newRow("no dash") << "200345" << false;
    }
    // The composite board binds an argument through "getArgsDlg"; a value
    // "title-id" switches the block.
    void hostArgument()
    {
        QFETCH(QString, value);
        QFETCH(bool, switches);
        QWidget page;
        FakeBoardHost host;
        page.setProperty("compositeboardObj", QVariant::fromValue<QObject *>(&host));
        RkQuoteGrid grid(&page);
        host.answer = "blockArg";
        emit grid.configDialog()->sigBtnCompositeboardBlockIdClicked();
        QCOMPARE(host.asked, QStringList({QString()}));
        QCOMPARE(grid.boundArgument(), QString("blockArg"));
        host.answer.clear();
        emit grid.configDialog()->sigBtnCompositeboardBlockIdClicked();
        QCOMPARE(grid.boundArgument(), QString("blockArg")); // an empty answer keeps the binding

        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid), QStringList({"600000", "600004", "000001"}), 5000);
        m_quotes.clearRequests();
        emit host.argsChanged({{"other", "标题-100924"}, {"blockArg", value}});
        if (switches) {
            QCOMPARE(grid.blockId(), qint64(200345));
            QCOMPARE(grid.findChild<QLabel *>("lbTitle")->text(), QString("有色金属"));
            QCOMPARE(grid.tableWidget()->blockId(), QString("200345"));
            QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid), QStringList({"600010"}), 5000);
        } else {
            QTest::qWait(100);
            QCOMPARE(grid.blockId(), qint64(100924));
            QVERIFY(boardRanks().isEmpty());
        }
    }

    // A click reports "code-market" and the security id; a double click
    // hands the rows to the main window and opens the market page with
    // the name escaped.
    void clicks()
    {
        FakeMainWindow main;
        static_cast<RkApplication *>(qApp)->setRkmainWindow(&main);
        RkQuoteGrid grid;
        showAnswered(grid, {"600000", "600004", "000001"});
        TableData row;
        row.code = "600000.SH";
        row.market = 1;
        row.id = "S600000";
        row.name = "A&B";
        QSignalSpy clicked(&grid, &RkQuoteGrid::sigTableViewClicked);
        emit grid.tableWidget()->sigTableViewClicked(row, QModelIndex());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toString(), QString("600000-1"));
        QCOMPARE(clicked.first().at(1).toString(), QString("S600000"));

        emit grid.tableWidget()->sigTableViewDoubleClicked(row, QModelIndex());
        QCOMPARE(main.opened.size(), 1);
        const QUrl url = main.opened.first();
        QCOMPARE(url.scheme(), QString("view"));
        QCOMPARE(url.host(), QString("marketboard"));
        QCOMPARE(url.query(QUrl::FullyEncoded),
                 QString("pageId=2&code=600000&type=1&title=A%26B(600000)&openSrc=quote"));
        QCOMPARE(QUrlQuery(url).queryItemValue("title", QUrl::FullyDecoded), QString("A&B(600000)"));
        QCOMPARE(main.gridData.size(), 3);
        const auto first = main.gridData.first().value<RkMarketStore::CDictVerData>();
        QCOMPARE(first.financeCode, QString("600000"));
        QCOMPARE(first.secuId, QString("600000.SH"));
        QCOMPARE(main.gridTitle, QString("全部A股"));
        static_cast<RkApplication *>(qApp)->setRkmainWindow(nullptr);
        // Without a main window nothing is called.
        emit grid.tableWidget()->sigTableViewDoubleClicked(row, QModelIndex());
        QCOMPARE(main.opened.size(), 1);
    }

    // Lists handed over while the builder converts an older one: only the
    // table of the latest list is shown, whatever order the completions
    // arrive in.
    void staleCompletionsDropped()
    {
        QList<RkMarketStore::TAB_RKZXGRT> list;
        for (int i = 0; i < 50000; ++i)
            list << record(QString::number(100000 + i), 1, "N", QString::number(i));
        RkQuoteGrid grid;
        grid.restore({{"zxgList", RkQuoteGrid::zxgListToJson(list)}});
        RkQuoteGridConfigDialog *dialog = grid.configDialog();
        emit dialog->sigDeleteZxg("100000");
        emit dialog->sigZxgChanged({}, "自选", "10");
        emit dialog->sigDeleteZxg("100001");
        emit dialog->sigZxgChanged({}, "自选", "10");
        QTRY_COMPARE_WITH_TIMEOUT(grid.tableWidget()->rowCount(), 49998, 10000);
        QTest::qWait(300);
        const QStringList codes = codesOf(grid);
        QCOMPARE(codes.size(), 49998);
        QCOMPARE(codes.first(), QString("100002"));
    }

    // A component destroyed while its row builder converts a large watch
    // list stops the builder between records and returns promptly.
    void destroyWhileWorkersRun()
    {
        QList<RkMarketStore::TAB_RKZXGRT> list;
        for (int i = 0; i < 200000; ++i)
            list << record(QString::number(100000 + i), 1, "N", QString::number(i));
        const QByteArray json = RkQuoteGrid::zxgListToJson(list);
        auto grid = std::make_unique<RkQuoteGrid>();
        grid->restore({{"zxgList", json}});
        auto *worker = grid->findChildren<RkQuoteComponentThread *>().first();
        // OK in the dialog converts the whole list again.
        emit grid->configDialog()->sigZxgChanged({}, "自选", "10");
        QVERIFY(worker->isRunning());
        QPointer<RkQuoteComponentThread> alive(worker);
        QElapsedTimer clock;
        clock.start();
        grid.reset();
        // The bound holds the builder's stop and the release of 200000 rows;
        // under the address sanitizer (every free checked) on a loaded machine
        // the release alone can take longer, so the bound widens there.
#ifdef __SANITIZE_ADDRESS__
        const qint64 bound = 10000;
#else
        const qint64 bound = 2000;
#endif
        QVERIFY2(clock.elapsed() < bound, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!alive);
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestQuoteGrid tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_quotegrid_grid.moc"
