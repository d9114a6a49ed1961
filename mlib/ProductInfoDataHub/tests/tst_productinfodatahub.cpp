// The product-information service: its tables of rows, texts and summaries,
// and against the simulated back end on the bus the start on first use, the
// refresh, custom portfolios, the analytics, the timed synchronisations and
// the close.

#include <ProductInfoDataHub/assetviewbusinessdata.h>
#include <ProductInfoDataHub/productinfodatahub.h>
#include <ProductInfoDataHub/productinfodatahubinterface.h>
#include <ProductInfoDataHub/productinfodatahubpresenterclass.h>

#include <simnetplugin/simbackend.h>
#include <vxcm/id.h>
#include <vxmsg/packmessagecommon.h>
#include <vxplugin/iplugin.h>
#include <vxplugin/pluginmanager.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxtradingmgr/vxtradehandler.h>
#include <vxwidget/vxpresenterclass.h>

#include <QJsonObject>
#include <QMutex>
#include <QPluginLoader>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <memory>

using Row = QMap<QString, QVariant>;
using Account = IDazazaBusinessDataLookup::AccountInfo;

namespace {

constexpr int kUpdatedEvent = 0x7A0001;
// Answered requests get the presenter's usual wait (a loaded machine can
// take over a second for a round trip); only the silent case waits for the
// time-out, and it gets one second.
constexpr int kAnswerWaitSeconds = 10;

// The trading data manager's look-ups: two products of organisation ORG1,
// P1 with trading accounts T1 and T2, P2 with T3.
class Lookup : public IDazazaBusinessDataLookup
{
public:
    QList<AccountInfo> GetAccountInfoListFromTrade(const QString &trading, bool) override
    {
        const QString product = productOf.value(trading);
        return product.isEmpty() ? QList<AccountInfo>() : QList<AccountInfo>{{trading, "0", product, "ORG1"}};
    }
    QList<AccountInfo> GetAccountInfoListFromFund(const QString &, bool) override { return {}; }
    QString GetCurrentSecurityAccountByTradingAndExchange(const QString &, const QString &) override { return {}; }
    QVariantMap GetSecurityDetailsBySymbol(const QString &) override { return {}; }
    QList<AccountInfo> GetFundAccountList(bool, int, bool) override
    {
        return {{"F1", "0", "P1", "ORG1"}, {"F2", "0", "P2", "ORG1"}};
    }
    QStringList GetTradingAccountListByProduct(const QString &product, bool, int, bool) override
    {
        return productOf.keys(product);
    }
    QMap<QString, QString> GetAuthTradeProductAccountList() override
    {
        return {{"P1", "Fund One"}, {"P2", "Fund Two"}};
    }
    int GetZevalEventMsgIdByStr(const QString &name) override
    {
        return name == QLatin1String("ASSET_VIEWDATA_UPDATED") ? kUpdatedEvent : -1;
    }

    QMap<QString, QString> productOf{{"T1", "P1"}, {"T2", "P1"}, {"T3", "P2"}};
};

// Counts the events of one id.
class EventWatcher : public VxPresenterClass
{
public:
    EventWatcher()
        : VxPresenterClass(QStringLiteral("Test.ProductInfo.Watcher"))
    {
        SubEvent(pluginPid(), kUpdatedEvent, 1);
    }
    void ProcEventMsg(QString, QVariant, QVariant) override { count.fetchAndAddOrdered(1); }
    QAtomicInt count;
};

QAtomicInt g_firstLoads;
QtMessageHandler g_previous = nullptr;

void countFirstLoads(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("ProductInfoDataHub first load!")))
        g_firstLoads.fetchAndAddOrdered(1);
    g_previous(type, context, text);
}

AssetViewBusinessData *data()
{
    return AssetViewBusinessData::instance();
}

tagUserAccountInfo account(const QString &trading, const QString &product)
{
    tagUserAccountInfo a;
    a.tradingAccount = trading;
    a.productAccount = product;
    return a;
}

// An answer reader over a header row and data rows.
struct Answer
{
    Answer(const Row &head, const QList<Row> &rows)
    {
        CPackMessageCommon pack;
        pack.AddRowVaule(head);
        for (const Row &row : rows) {
            pack.AddRow();
            pack.AddRowVaule(row);
        }
        reader.SetUnPackMsg(pack.GetPackedMsg(false), false);
    }
    Row row(int i)
    {
        reader.SetCurrentRow(i);
        return reader.GetRowValue();
    }
    CUnPackMessageCommon reader;
};

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

} // namespace

class TestProductInfoDataHub : public QObject
{
    Q_OBJECT

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    Lookup m_lookup;
    VxSim::SimScenario m_scenario;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;
    std::unique_ptr<EventWatcher> m_watcher;

    void startSim()
    {
        m_sim.reset(new VxSim::SimBackEnd(m_scenario));
        m_sim->start();
    }
    ProductInfoDataHubPresenterClass *presenter() { return productInfoDataHubPresenter(); }
    // Empties the chart and trend tables: a refresh without products only empties them.
    void clearTables()
    {
        struct NoProducts : Lookup
        {
            QMap<QString, QString> GetAuthTradeProductAccountList() override { return {}; }
        } noProducts;
        VxTradeHandler::setBusinessDataLookup(&noProducts);
        data()->AssetViewFOFTimerProc();
        VxTradeHandler::setBusinessDataLookup(&m_lookup);
    }

private slots:
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(countFirstLoads);
        VxTradeHandler::setBusinessDataLookup(&m_lookup);
        m_workspace.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_workspace->isValid());

        m_scenario.staticConfig["ASSETVIEW"]["TestMode"] = "1";
        auto &answers = m_scenario.answers;
        answers["122438"].rows = {{{"10111", "P1"}, {"11480", "C1"}, {"10018", "Fund One"}},
                                  {{"10111", "P2"}, {"11480", "C2"}, {"10018", "Fund Two"}}};
        answers["325003"].rows = {{{"10114", "T1"}, {"60034", 1}, {"60007", 100.0}, {"60008", 40.0}, {"60012", 200.0}},
                                  {{"10114", "T2"}, {"60034", 1}, {"60007", 50.0}, {"60008", 10.0}, {"60012", 100.0}},
                                  {{"10114", "T3"}, {"60034", 2}, {"60038", 30.0}, {"60036", 5.0}}};
        answers["325109"].head = {{"60020", 0.05}, {"60019", 12.5}};
        answers["325109"].rows = {{{"60021", "20261217"}, {"60012", 290.0}}};
        answers["325009"].head = {{"60032", 1.2}, {"60033", 0.9}};
        answers["325009"].rows = {{{"60029", "202612181000xx"}, {"60027", 300.0}, {"60028", 200.0}, {"60031", 0.02}},
                                  {{"60029", "202612181030"}, {"60027", 330.0}, {"60028", 300.0}, {"60031", 0.01}}};
        answers["325035"].rows = {{{"60098", "1M"}, {"60020", 0.1}, {"60111", 0.02}, {"60116", -0.05}}};
        answers["325035"].head = {{"58", "kpi ok"}};
        answers["325031"].rows = {{{"60098", "20261201"}, {"60020", 0.01}, {"60099", 0.02}},
                                  {{"60098", "20261202"}, {"60020", 0.03}}};
        answers["325033"].rows = {{{"60098", "20261201"}, {"12633", 1000.0}}};
        answers["325037"].head = {{"58", "contribution ok"}};
        answers["325037"].rows = {{{"64031", "600000"}, {"17511", "Bank"}, {"1301", "101"}, {"60106", 0.4}}};
        answers["325005"].rows = {{{"10114", "T1"}, {"60012", 100.0}, {"60013", 60.0}},
                                  {{"10114", "T2"}, {"60012", 50.0}, {"60013", 20.0}}};
        answers["325001"].rows = {{{"10114", "T1"}, {"60003", 100.0}, {"60005", 30.0}, {"60006", 10.0}, {"60004", 150.0}}};
        answers["325007"].head = {{"60034", 2}};
        answers["325007"].rows = {{{"60026", "20261201"}, {"60052", 1.01}}, {{"60026", "20261202"}, {"60052", 1.03}}};
    }
    void cleanupTestCase()
    {
        m_watcher.release()->deleteLater();
        m_sim.reset();
        QTest::qWait(50);
        VxTradeHandler::setBusinessDataLookup(nullptr);
        qInstallMessageHandler(g_previous);
    }

    void platformErrorText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("-1") << -1 << "PlatForm Message is NULL(-1)";
        QTest::newRow("-2") << -2 << "PlatForm Message is Empty(-2)";
        QTest::newRow("1") << 1 << "PlatForm is OverTime(1)";
        QTest::newRow("2") << 2 << "PlatForm Error Num:2";
        QTest::newRow("-3") << -3 << "PlatForm Error Num:-3";
    }
    void platformErrorText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(AssetViewBusinessData::platformErrorText(code), text);
    }

    // Distribution rows of one product summed; other data total their own figures.
    void chartRows_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QList<double>>("expected"); // the fifteen fields
        const Row normal1{{"10114", "T1"}, {"60034", 1}, {"60007", 10.0}, {"60008", 4.0}, {"60009", 1.0},
                          {"60010", 2.0}, {"60011", 3.0}, {"60012", 20.0}, {"60055", 0.5}};
        const Row normal2{{"10114", "T2"}, {"60034", "1"}, {"60007", 5.0}, {"60008", 1.0}, {"60012", 6.0}};
        const Row other{{"10114", "T2"}, {"60034", 2}, {"60038", 1.0}, {"60040", 2.0}, {"60039", 3.0},
                        {"60036", 4.0}, {"60041", 5.0}, {"60042", 6.0}, {"60043", 7.0}, {"60046", 8.0},
                        {"60047", 9.0}, {"60050", 10.0}, {"60051", 11.0}, {"60049", 0.1}, {"60048", 0.2},
                        {"60053", 0.3}, {"60054", 0.4}, {"60008", 99.0}};
        // Other-data total: 1+2+3+4 (field 4) +4 (qtzc) +5..11 + option 1.0.
        const double otherTotal = 1 + 2 + 3 + 4 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 1.0;
        QTest::newRow("two normal rows") << QList<Row>{normal1, normal2}
                                         << QList<double>{15, 5, 1, 2, 3, 26, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("other data alone") << QList<Row>{other}
                                          << QList<double>{1, 0, 2, 3, 4, otherTotal, 1.0, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("normal then other") << QList<Row>{normal1, other}
                                           << QList<double>{11, 4, 3, 5, 7, 20 + otherTotal, 1.5, 4, 5, 6, 7, 8, 9,
                                                            10, 11};
        QTest::newRow("unknown account skipped") << QList<Row>{{{"10114", "TX"}, {"60034", 1}, {"60012", 5.0}}}
                                                 << QVector<double>(15, 0.0).toList();
    }
    void chartRows()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(QList<double>, expected);
        clearTables();
        for (const Row &row : rows)
            data()->parseAssetChart(row);
        const tagAssetChartData c = data()->queryAssetChartData("P1");
        const QList<double> got{c.stockBalance, c.cashBalance, c.foundationBalance, c.bondBalance, c.otherBalance,
                                c.fundBalance,  c.optionBalance, c.qtzc, c.qzzc, c.lczc, c.gjszc, c.rzfzsz,
                                c.rqfzsz,       c.qhzc,        c.qhfz};
        for (int i = 0; i < 15; ++i)
            QVERIFY2(near(got.at(i), expected.at(i)),
                     qPrintable(QStringLiteral("field %1: %2 != %3").arg(i).arg(got.at(i)).arg(expected.at(i))));
    }

    // Summary rows from the chart and the two trend tables.
    void summaries_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("cash");
        QTest::addColumn<bool>("netAsset");
        QTest::addColumn<QList<Row>>("valuation"); // points
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("isValuation");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("nav");
        QTest::addColumn<double>("profit");
        const QList<Row> points{{{"60029", "202612180930"}, {"60027", 100.0}, {"60028", 50.0}, {"60031", 0.1}},
                                {{"60029", "202612181000"}, {"60027", 200.0}, {"60028", 100.0}, {"60031", 0.05}}};
        // Latest point: nav 2, profit 400 / 2 * 0.05 = 10.
        QTest::newRow("valuation from the latest point") << 400.0 << 100.0 << false << points << 1 << true << 0.75
                                                         << 2.0 << 10.0;
        QTest::newRow("total 0") << 0.0 << 0.0 << false << points << 1 << true << 0.0 << 2.0 << 0.0;
        QTest::newRow("in both tables") << 400.0 << 100.0 << true << points << 1 << false << 0.75 << 0.0 << 7.5;
        QTest::newRow("in neither") << 400.0 << 100.0 << false << QList<Row>() << 0 << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("zero share count")
            << 400.0 << 100.0 << false
            << QList<Row>{{{"60029", "202612181000"}, {"60027", 200.0}, {"60028", 0.0}, {"60031", 0.05}}} << 1 << true
            << 0.75 << 0.0 << 0.0;
    }
    void summaries()
    {
        QFETCH(double, total);
        QFETCH(double, cash);
        QFETCH(bool, netAsset);
        QFETCH(QList<Row>, valuation);
        QFETCH(int, rows);
        QFETCH(bool, isValuation);
        QFETCH(double, ratio);
        QFETCH(double, nav);
        QFETCH(double, profit);
        clearTables();
        if (total != 0)
            data()->parseAssetChart({{"10114", "T1"}, {"60034", 1}, {"60012", total}, {"60008", cash}});
        if (netAsset) {
            Answer a({{"60020", 0.1}, {"60019", 7.5}}, {{{"60021", "20261218"}, {"60012", 400.0}}});
            data()->parseAssetTrend1("T1", a.reader, a.row(1));
        }
        if (!valuation.isEmpty()) {
            Answer a({{"60032", 2.5}, {"60033", 1.5}}, valuation);
            for (int i = 1; i <= valuation.size(); ++i)
                data()->parseAssetTrend2("T1", a.reader, a.row(i));
        }
        const QList<tagProductAssetView> summary = data()->QueryProductAssetViewData({"P1"});
        QCOMPARE(summary.size(), rows);
        if (!rows)
            return;
        const tagProductAssetView &s = summary.first();
        QCOMPARE(s.productAccount, QStringLiteral("P1"));
        QCOMPARE(s.isValuation, isValuation);
        QVERIFY(near(s.totalAsset, total));
        QVERIFY(near(s.positionRatio, ratio));
        QVERIFY(near(s.realtimeNav, nav));
        QVERIFY2(near(s.dailyProfit, profit), qPrintable(QString::number(s.dailyProfit)));
        QVERIFY(std::isfinite(s.navChange) && std::isfinite(s.dailyProfit));
        QVERIFY(data()->QueryProductAssetViewData({}).isEmpty());
    }

    // Two valuation rows whose times agree in 12 characters: the later wins.
    void valuationTimeCut()
    {
        clearTables();
        Answer a({}, {{{"60029", "202612181000aa"}, {"60027", 1.0}}, {{"60029", "202612181000bb"}, {"60027", 2.0}}});
        data()->parseAssetTrend2("T1", a.reader, a.row(1));
        data()->parseAssetTrend2("T2", a.reader, a.row(2));
        const ValuationTrendRecord r = data()->valuationTrendData().value("P1");
        QCOMPARE(r.points.size(), 1);
        QCOMPARE(r.points.firstKey(), QStringLiteral("202612181000"));
        QCOMPARE(r.points.first().zcjz, 2.0);
    }

    // Stored codes to product names: unknown codes are left out.
    void portfolioDetails_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("industries");
        QTest::newRow("codes to names") << Row{{"60058", "C1,CX,C2"}, {"60094", "I1,,I3"}}
                                        << QStringList{"Fund One", "Fund Two"} << QStringList{"I1", "", "I3"};
        QTest::newRow("empty items") << Row{{"60058", ""}, {"60094", ""}} << QStringList() << QStringList{""};
    }
    void portfolioDetails()
    {
        QFETCH(Row, row);
        QFETCH(QStringList, names);
        QFETCH(QStringList, industries);
        data()->slotGetProductRecord(QVariantMap{{"10111", "P1"}, {"11480", "C1"}, {"10018", "Fund One"}});
        data()->slotGetProductRecord(QVariantMap{{"10111", "P2"}, {"11480", "C2"}, {"10018", "Fund Two"}});
        row.insert("60095", 7);
        row.insert("11057", "Mine");
        row.insert("60096", "about");
        tagQueryPortfolioRsp out;
        data()->ParsePortfolioDetails(out, row);
        QCOMPARE(out.portfolioId, 7);
        QCOMPARE(out.portfolioName, QStringLiteral("Mine"));
        QCOMPARE(out.description, QStringLiteral("about"));
        QCOMPARE(out.fundNames, names);
        QCOMPARE(out.industryCodes, industries);
        // Rows of accounts never requested are kept only by their code.
        QVERIFY(!data()->getuserProductInfos().contains("P1"));
        QVERIFY(data()->getuserProductInfosByRecord().contains("C1"));
    }

    // Without a presenter nothing is sent; every request reports it.
    void withoutPresenter()
    {
        QVERIFY(!presenter());
        int id = 99;
        const NormalRspInfo created = data()->createCustomPortfolio(tagCreatePortfolioReq(), id);
        QCOMPARE(created.code, -1);
        QCOMPARE(created.message, QStringLiteral("PlatForm Message is NULL(-1)"));
        QCOMPARE(id, 99);
        QCOMPARE(data()->deleteCustomPortfolio(1).message, QStringLiteral("PlatForm Message is NULL(-1)"));
        QString error = QStringLiteral("old");
        QCOMPARE(data()->querySecurityContribute(querySecurityContributeRequest(), error).code, -1);
        QCOMPARE(error, QStringLiteral("个券贡献信息请求超时：PlatForm Message is NULL(-1)"));
        QList<tagQueryNetAssetTrendRsp> points;
        QCOMPARE(data()->queryNetAssetTrend(queryPortfolioReturnRequest(), points).message,
                 QStringLiteral("PlatForm Message is NULL(-1)"));
        // The synchronisations count a missing presenter as an empty answer.
        QCOMPARE(data()->syncAssetChartData({"T1"}, "P1"), -1);
    }

    // A facade call before the frame loads the plug-in starts one presenter,
    // also from two threads at once; the start then waits for the product
    // information; the first refresh over two products ends in the event.
    void startOnFirstUse()
    {
        startSim();
        m_watcher.reset(new EventWatcher);
        QList<QThread *> threads;
        for (int i = 0; i < 2; ++i)
            threads.append(QThread::create([] { ProductInfoDataHubInterface::getuserProductInfos(); }));
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            QVERIFY(t->wait(5000));
            delete t;
        }
        QCOMPARE(int(g_firstLoads), 1);
        QVERIFY(presenter());
        QCOMPARE(presenter()->pluginPid(), QStringLiteral("VXApp.ProductInfoDataHub"));
        QVERIFY(presenter()->isTestMode());
        presenter()->setFofInterval(400);
        presenter()->setRequestTimeOut(kAnswerWaitSeconds);

        QTest::qWait(150);
        QVERIFY(!presenter()->isRunning());
        QCOMPARE(m_sim->requestCount("122438"), 0);

        QHash<QString, QList<tagUserAccountInfo>> accounts{{"b", {account("T3", "P2")}}, {"a", {account("T1", "P1")}}};
        ProductInfoDataHubInterface::SetUserProductInfo(accounts);
        QTRY_VERIFY(presenter()->isRunning());
        QCOMPARE(data()->currentAccountList().first().tradingAccount, QStringLiteral("T1"));
        QTRY_COMPARE(m_sim->requestCount("122438"), 2);
        QTRY_VERIFY(m_watcher->count >= 1);
        QTRY_COMPARE(ProductInfoDataHubInterface::getuserProductInfos().value("P2").value("10018").toString(),
                     QStringLiteral("Fund Two"));
        QCOMPARE(int(g_firstLoads), 1);
    }

    // Every refresh loads every product's distribution again; P1, a
    // trusteeship product, is summarised from its valuation trend.
    void refresh()
    {
        const int charts = m_sim->requestCount("325003");
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->requestCount("325003") >= charts + 4, 5000);
        QTRY_VERIFY(m_watcher->count >= 3);
        // Read between two refreshes (each empties the tables first).
        auto summarised = [] {
            const QList<tagProductAssetView> summary = data()->QueryProductAssetViewData({"P1", "P2"});
            if (summary.size() != 1) // P2 has no trend of its own
                return false;
            const tagProductAssetView &p1 = summary.first();
            return p1.isValuation && near(p1.totalAsset, 300) && near(p1.positionRatio, 250.0 / 300)
                && near(p1.netAsset, 330) && near(p1.realtimeNav, 1.1) && near(p1.changeRate, 0.01);
        };
        QTRY_VERIFY(summarised());
        // Other data: 30 + 5 counted in two fields (otherBalance and qtzc).
        QTRY_VERIFY(near(data()->queryAssetChartData("P2").fundBalance, 40));
        // A chart answer with only its header row loads nothing; the next call asks again.
        QCOMPARE(data()->syncAssetChartData({"T9"}, "P9"), -1);
        QCOMPARE(data()->syncAssetChartData({"T9"}, "P9"), -1);
    }

    // A portfolio created, listed with its fund names, updated and deleted.
    void portfolios()
    {
        tagCreatePortfolioReq create;
        create.portfolioName = "Growth";
        create.benchmarkCode = "000300";
        create.industryCodes = QStringList{"I1", "I2"};
        create.fundAccounts = QStringList{"P2", "PX", "P1"};
        create.description = "two funds";
        int id = 0;
        NormalRspInfo r = ProductInfoDataHubInterface::createCustomPortfolio(create, id);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.message, QStringLiteral("创建组合成功"));
        QVERIFY(id > 0);

        QList<tagQueryPortfolioRsp> list;
        r = ProductInfoDataHubInterface::queryCustomPortfolio(list);
        QCOMPARE(r.message, QStringLiteral("查询组合成功"));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().portfolioId, id);
        QCOMPARE(list.first().fundNames, (QStringList{"Fund Two", "Fund One"}));
        QCOMPARE(list.first().industryCodes, (QStringList{"I1", "I2"}));
        QCOMPARE(list.first().description, QStringLiteral("two funds"));

        tagUpdatePortfolioReq update;
        update.portfolioId = id;
        update.portfolioName = "Value";
        update.fundAccounts = QStringList{"P1"};
        QCOMPARE(ProductInfoDataHubInterface::updateCustomPortfolio(update).message, QStringLiteral("更新组合成功"));
        ProductInfoDataHubInterface::queryCustomPortfolio(list); // appended
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.last().portfolioName, QStringLiteral("Value"));
        QCOMPARE(list.last().fundNames, QStringList{"Fund One"});

        QCOMPARE(ProductInfoDataHubInterface::deleteCustomPortfolio(id).code, 0);
        r = ProductInfoDataHubInterface::deleteCustomPortfolio(id);
        QCOMPARE(r.code, 2);
        QVERIFY(r.message.contains("not found"));
        list.clear();
        QCOMPARE(ProductInfoDataHubInterface::queryCustomPortfolio(list).code, 0);
        QVERIFY(list.isEmpty());
    }

    // The four analytics answered, rejected, failed and silent.
    void analytics_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("code");
        QTest::newRow("answered") << "" << 0;
        QTest::newRow("status") << "status" << 9;
        QTest::newRow("rejected") << "reject" << 2;
        QTest::newRow("silent") << "silence" << 1;
    }
    void analytics()
    {
        QFETCH(QString, mode);
        QFETCH(int, code);
        m_scenario.failures.clear();
        for (const char *type : {"325031", "325033", "325035", "325037"})
            if (!mode.isEmpty())
                m_scenario.failures.append({type, mode, "9", "refused", QString(), 0, 1});
        startSim();
        QVERIFY(presenter());
        if (mode == QLatin1String("silence"))
            presenter()->setRequestTimeOut(1);
        const auto restore = qScopeGuard([this] { presenter()->setRequestTimeOut(kAnswerWaitSeconds); });
        queryPortfolioReturnRequest req{"P1", 0, "20261201", "20261218", "000300"};

        const queryMultiRangeKpiResponse kpi = ProductInfoDataHubInterface::queryMultiRangeKpiinfo(req);
        const queryPortfolioReturnResponse ret = ProductInfoDataHubInterface::queryPortfolioinfo(req);
        QList<tagQueryNetAssetTrendRsp> points{{"before", 1}};
        const NormalRspInfo trend = ProductInfoDataHubInterface::queryNetAssetTrend(req, points);
        QString error = QStringLiteral("old");
        const querySecurityContributeResponse contribution =
            ProductInfoDataHubInterface::querySecurityContribute({"", 5, "20261201", "20261218"}, error);
        for (int got : {kpi.code, ret.code, trend.code, contribution.code})
            QCOMPARE(got, code);
        const QString platform = AssetViewBusinessData::platformErrorText(code);
        if (code == 0) {
            QCOMPARE(kpi.message, QStringLiteral("kpi ok"));
            QCOMPARE(kpi.dataList.size(), 1);
            QCOMPARE(kpi.dataList.first().date, QStringLiteral("1M"));
            QCOMPARE(kpi.dataList.first().alpha, 0.02);
            QCOMPARE(kpi.dataList.first().maxDrawdown, -0.05);
            QCOMPARE(ret.message, QStringLiteral("查询数据成功"));
            QCOMPARE(ret.dataList.size(), 2);
            QCOMPARE(ret.dataList.last().benchmarkReturnRate, 0.0);
            QCOMPARE(trend.message, QStringLiteral("查询净资产趋势成功"));
            QCOMPARE(points.size(), 2);
            QCOMPARE(points.last().netAsset, 1000.0);
            QCOMPARE(contribution.message, QStringLiteral("contribution ok"));
            QCOMPARE(contribution.dataList.first().securityName, QStringLiteral("Bank"));
            QCOMPARE(contribution.dataList.first().contribution, 0.4);
            QVERIFY(error.isEmpty());
        } else if (mode == QLatin1String("status")) {
            QCOMPARE(kpi.message, QStringLiteral("refused"));
            QCOMPARE(ret.message, QStringLiteral("refused"));
            QCOMPARE(trend.message, QStringLiteral("refused"));
            QCOMPARE(error, QStringLiteral("查询个券贡献信息请求失败:refused"));
            QVERIFY(kpi.dataList.isEmpty() && ret.dataList.isEmpty() && points.size() == 1);
        } else {
            QVERIFY(kpi.message.isEmpty());
            QCOMPARE(ret.message, platform);
            QCOMPARE(trend.message, platform);
            QCOMPARE(error, QStringLiteral("个券贡献信息请求超时：") + platform);
            QVERIFY(contribution.dataList.isEmpty() && points.size() == 1);
        }
    }

    // The timed synchronisations: the overview sums a product's accounts,
    // the flow replaces, the history (mode 2) files unit net values.
    void timedSynchronisations()
    {
        m_scenario.failures.clear();
        startSim();
        QSignalSpy view(data(), &AssetViewBusinessData::signalRefreshAssetViewData);
        QSignalSpy flow(data(), &AssetViewBusinessData::signalRefreshAssetFlowData);
        QSignalSpy history(data(), &AssetViewBusinessData::signalRefreshAssetTrendHistoryData);
        QHash<QString, QList<tagUserAccountInfo>> accounts{{"a", {account("T1", "P1"), account("T2", "P1")}}};
        ProductInfoDataHubInterface::SetUserProductInfo(accounts);
        data()->setTrendMode(2);
        data()->startSyncTimers(50, 50, 50);
        QTRY_VERIFY(view.count() >= 1 && flow.count() >= 1 && history.count() >= 1);
        QCOMPARE(history.first().first().toInt(), 2);
        const AssetViewRecord p1 = data()->assetViewData().value("P1");
        // Summed over T1 and T2 at every run (the table is never emptied).
        QVERIFY(p1.fundBalance >= 150 && near(std::fmod(p1.fundBalance, 150), 0));
        QVERIFY(near(p1.marketValue / p1.fundBalance, 80.0 / 150));
        const AssetFlowRecord t1 = data()->assetFlowData().value("T1");
        QCOMPARE(t1.netTransfer, 20.0);
        QCOMPARE(t1.profit, 30.0);
        QCOMPARE(data()->unitNavHistoryData().value("T1").points.value("20261202"), 1.03);
    }

    // The two plug-ins of the frame: metadata (ProductInfoDataHub keeps its
    // historical name), the holder they announce and its manager type.
    void pluginFrame_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("name");
        QTest::newRow("ProductInfoDataHub") << "ProductInfoDataHub" << "InstructionDataHub";
        QTest::newRow("InfoCenterDataHub") << "InfoCenterDataHub" << "InfoCenterDataHub";
    }
    void pluginFrame()
    {
        QFETCH(QString, library);
        QFETCH(QString, name);
        QPluginLoader loader(QStringLiteral(VX_TEST_APP_DIR "/plugins/lib%1.so").arg(library));
        const QJsonObject meta = loader.metaData();
        QCOMPARE(meta.value("IID").toString(), QStringLiteral("VXAppPlugin"));
        QCOMPARE(meta.value("className").toString(), library + QStringLiteral("Plugin"));
        const QJsonObject data = meta.value("MetaData").toObject();
        QCOMPARE(data.value("Name").toString(), name);
        QCOMPARE(data.value("Version").toString(), QStringLiteral("2.0.0"));
        QCOMPARE(data.value("Category").toString(), QStringLiteral("Page"));

        auto *plugin = qobject_cast<IPlugin *>(loader.instance());
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        // The loader holds its instance only weakly: deleting it releases the
        // holder it publishes.
        const auto release = qScopeGuard([plugin] { delete plugin; });
        QCOMPARE(plugin->qt_metacast("com.morvelane.com.IPlugin"), static_cast<void *>(plugin));
        QString error = QStringLiteral("untouched");
        QVERIFY(plugin->initialize({}, &error, library));
        QCOMPARE(error, QStringLiteral("untouched"));
        QObject *holder = nullptr;
        for (QObject *o : PluginManager::allObjects())
            if (o->objectName() == library)
                holder = o;
        QVERIFY(holder);
        QCOMPARE(holder->property("id"), Id(QStringLiteral("VXApp.%1").arg(library)).toSetting());
        QCOMPARE(holder->property("dllname").toString(), library);
        const int metaId = holder->property("metaId").toInt();
        QVERIFY(metaId > 0);
        QCOMPARE(QMetaType::type(library.toLatin1()), metaId);
    }

    // After the presenter closed, calls answer as without one and start nothing.
    void afterClose()
    {
        QVERIFY(presenter());
        presenter()->deleteLater();
        QVERIFY(!presenter());
        int id = 0;
        QCOMPARE(ProductInfoDataHubInterface::createCustomPortfolio(tagCreatePortfolioReq(), id).code, -1);
        QVERIFY(!presenter());
        QCOMPARE(int(g_firstLoads), 1);
    }
};

VX_TEST_MAIN(TestProductInfoDataHub)
#include "tst_productinfodatahub.moc"
