#include <gxecharts/gxechartsobj.h>
#include <gxecharts/gxechartsview.h>
#include <gxecharts/gxremoteechartsview.h>
#include <gxecharts/gxsequencechartview.h>
#include <gxecharts/gxwebengineview.h>

#include <rkcore/rkcfg.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxtesting/webtesting.h>

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace GXEcharts;
using VxTesting::runScript;

namespace {

QJsonObject lineOption()
{
    return QJsonDocument::fromJson(R"({
        "xAxis": {"type": "category", "data": ["a", "b", "c", "d"]},
        "yAxis": {"type": "value"},
        "series": [{"type": "bar", "data": [5, 9, 3, 7]},
                   {"type": "line", "data": [2, 6, 8, 4]}]
    })").object();
}

int strongColours(const QImage &image)
{
    QSet<int> hues;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > 80 && c.value() > 60)
                hues.insert(c.hsvHue() / 20);
        }
    }
    return hues.size();
}

} // namespace

class TestGxECharts : public QObject
{
    Q_OBJECT
private slots:
    void placementStacksAndReusesGaps();
    void resizeKeepsHeightAndNeverDividesByZero();
    void optionChangesOnlyOnce();
    void sequenceSeriesFromRows();
    void remoteOptionIsData_data();
    void remoteOptionIsData();
    void poolSharesSixChartsPerView();
    void sharedChartIsPlacedOnThePage();
    void pageConvertsOptions();
    void remoteViewRunsTheLatestOptionAfterLoading();
    void enlargedChartOpensInADialog();
    void realChartIsDrawn();
};

void TestGxECharts::placementStacksAndReusesGaps()
{
    GXEChartsObj obj;
    QSignalSpy added(&obj, &GXEChartsObj::chartsAdded);
    QCOMPARE(obj.addCharts("a", {}, 400, 100), QRect(0, 3, 400, 100));
    QCOMPARE(obj.addCharts("b", {}, 400, 97), QRect(0, 106, 400, 97));
    QCOMPARE(obj.addCharts("c", {}, 400, 100), QRect(0, 206, 400, 100));
    obj.removeCharts("b");
    // The gap of 103 pixels holds 100 + 3, not 101 + 3.
    QCOMPARE(obj.addCharts("d", {}, 400, 101), QRect(0, 309, 400, 101));
    QCOMPARE(obj.addCharts("e", {}, 400, 100), QRect(0, 106, 400, 100));
    // An id already placed keeps its rectangle and sends it again.
    added.clear();
    QCOMPARE(obj.addCharts("a", {}, 900, 900, true), QRect(0, 3, 400, 100));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(3).toInt(), 3);
    QCOMPARE(added.at(0).at(6).toBool(), true);
    QCOMPARE(obj.getLastChartRect(), QRect(0, 309, 400, 101));
    QCOMPARE(GXEChartsObj().getLastChartRect(), QRect());
}

void TestGxECharts::resizeKeepsHeightAndNeverDividesByZero()
{
    GXEChartsObj obj;
    obj.addCharts("a", {}, 500, 300);
    QSignalSpy resized(&obj, &GXEChartsObj::chartsResized);
    QCOMPARE(obj.resizeCharts("a", 800, 400), QRect(0, 0, 600, 300));
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0).at(1).toInt(), 600);
    QCOMPARE(obj.getLastChartRect(), QRect(0, 3, 500, 300));
    QCOMPARE(obj.resizeCharts("a", 800, 0), QRect(0, 0, 0, 0));
    QCOMPARE(obj.resizeCharts("nothing", 800, 400), QRect(0, 0, 0, 0));
    QCOMPARE(resized.count(), 1);
}

void TestGxECharts::optionChangesOnlyOnce()
{
    GXEChartsObj obj;
    QSignalSpy changed(&obj, &GXEChartsObj::optionChanged);
    obj.setMerged(true);
    obj.setOption(lineOption());
    obj.setOption(lineOption());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    obj.setMerged();
    QVERIFY(!obj.merged());
}

void TestGxECharts::sequenceSeriesFromRows()
{
    GXSequenceChartView view;
    QCOMPARE(view.objectName(), QStringLiteral("GXEcharts__GXSequenceChartView"));
    QCOMPARE(view.size(), QSize(1003, 511));
    QVERIFY(view.findChild<QFrame *>("frameButton")->isHidden());

    const QJsonArray rows = QJsonDocument::fromJson(R"([
        {"t": 1.6, "v": 1.5, "g": "b"},
        {"t": "42", "v": "7", "g": "a"},
        {"t": true, "v": 3, "g": "b"},
        {"v": 4}
    ])").array();
    view.addMultSeries("line", rows, "t", "v", "g");
    const QJsonArray series = view.series();
    QCOMPARE(series.size(), 3);
    QCOMPARE(series.at(0).toObject().value("name").toString(), QString()); // no group
    QCOMPARE(series.at(1).toObject().value("name").toString(), QStringLiteral("a"));
    QCOMPARE(series.at(1).toObject().value("data").toArray(), (QJsonArray{QJsonArray{42, 0}}));
    QCOMPARE(series.at(2).toObject().value("data").toArray(),
             (QJsonArray{QJsonArray{2, 1.5}, QJsonArray{1, 3}}));
    view.setTitle("T");
    QCOMPARE(view.buildOption().value("title").toObject().value("text").toString(), QStringLiteral("T"));
    view.clearSeries();
    QVERIFY(view.buildOption().value("series").toArray().isEmpty());
}

void TestGxECharts::remoteOptionIsData_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("script");
    QTest::newRow("object") << R"({"a": "x'y"})"
                            << "var option = {\"a\":\"x'y\"};\nwindow.setData(option);";
    QTest::newRow("script-like text") << R"({"a": "</script><script>alert(1)</script>"})"
                                      << "var option = {\"a\":\"</script><script>alert(1)</script>\"};\nwindow.setData(option);";
    QTest::newRow("code") << "alert(1)" << QString();
    QTest::newRow("trailing code") << R"({}); alert(1); ({})" << QString();
    QTest::newRow("array") << "[1]" << QString();
}

void TestGxECharts::remoteOptionIsData()
{
    QFETCH(QString, option);
    QFETCH(QString, script);
    QCOMPARE(GXRemoteEchartsView::optionScript(option), script);
}

void TestGxECharts::poolSharesSixChartsPerView()
{
    GXWebPaneMng *pool = GXWebPaneMng::instance();
    QList<GXWebEngineView *> got;
    for (int i = 0; i < 7; ++i)
        got << pool->getWebPaneAndCount(QStringLiteral("p%1").arg(i));
    QCOMPARE(got.at(5), got.at(0));
    QVERIFY(got.at(6) != got.at(0));
    QCOMPARE(got.at(0)->chartCount(), 6);
    QCOMPARE(pool->getWebPaneAndCount("p0"), got.at(0));
    QCOMPARE(got.at(0)->chartCount(), 6);
    // A place freed in the first view is filled before the second view's.
    pool->removeChart("p2");
    QCOMPARE(pool->getWebPaneAndCount("q"), got.at(0));
    // The last chart of a view retires it.
    QPointer<GXWebEngineView> second = got.at(6);
    pool->removeChart("p6");
    QVERIFY(!pool->views().contains(second));
    QTRY_VERIFY(second.isNull());
    for (const char *id : {"p0", "p1", "p3", "p4", "p5", "q"})
        pool->removeChart(id);
    QVERIFY(pool->views().isEmpty());
}

void TestGxECharts::sharedChartIsPlacedOnThePage()
{
    GXEChartsView chart;
    chart.resize(400, 300);
    chart.show();
    GXWebEngineView *pooled = GXWebPaneMng::instance()->getWebPaneAndCount(chart.chartId());
    QVERIFY(VxTesting::installFakeCharts(pooled->page()));
    pooled->reload();
    chart.addCharts(lineOption(), false);
    QTRY_VERIFY_WITH_TIMEOUT(!chart.laidOutSize().isEmpty(), 30000);
    const QSize container = chart.container()->size();
    QCOMPARE(chart.laidOutSize().value("w"), container.width());
    QCOMPARE(chart.container()->sceneRect(), QRectF(0, 3, container.width(), container.height()));
    QCOMPARE(pooled->chartCount(), 1);
    const QString lastInit = QStringLiteral(
        "JSON.stringify(__calls.filter(function(c){return c.name==='init';}).pop().args)");
    QTRY_COMPARE_WITH_TIMEOUT(QJsonDocument::fromJson(runScript(pooled->page(), lastInit).toString().toUtf8())
                                  .array().at(0).toString(),
                              "#" + chart.chartId(), 10000);

    // A change below 3 pixels keeps the layout; with force it is rebuilt.
    QVERIFY(!chart.resetWebPane(false));
    const QString oldId = chart.chartId();
    QVERIFY(chart.resetWebPane(true));
    QTRY_VERIFY(chart.chartId() != oldId);
    QCOMPARE(chart.chartId().size(), 32);
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(chart.chartId()).hasMatch());

    // A theme change rebuilds the laid-out chart under a new id with it.
    QTRY_VERIFY_WITH_TIMEOUT(!chart.laidOutSize().isEmpty(), 30000);
    const QString beforeTheme = chart.chartId();
    chart.setTheme(QStringLiteral("default"));
    QCOMPARE(GXWebPaneMng::instance()->getWebPaneAndCount(beforeTheme)->chartObj()->theme(),
             QStringLiteral("macarons"));
    QTRY_VERIFY(chart.chartId() != beforeTheme);
}

void TestGxECharts::pageConvertsOptions()
{
    GXWebEngineView view;
    view.resize(600, 400);
    assembleChartPage(&view);
    QVERIFY(VxTesting::installFakeCharts(view.page()));
    view.reload();
    view.show();
    QVERIFY(view.chartObj()->waitReady(30000));
    QWebEnginePage *page = view.page();

    const QJsonObject option = QJsonDocument::fromJson(R"({
        "tooltip": {"formatter": "method=klineFormatter"},
        "toolbox": {"feature": {"dataView": {"optionToContent": "method=dataViewLine"},
                                "restore": {}, "saveAsImage": {}, "myPopup": {}}},
        "series": [{"type": "candlestick", "data": [[1, 2, 3, 4]]}]
    })").object();
    view.chartObj()->setOption(option);
    const QString lastMain = QStringLiteral(
        "JSON.stringify(__calls.filter(function(c){return c.name==='setOption'&&c.args[0]==='main';}).pop().args[1])");
    QJsonObject drawn;
    QTRY_VERIFY_WITH_TIMEOUT(!(drawn = QJsonDocument::fromJson(runScript(page, lastMain).toString().toUtf8())
                                           .object()).isEmpty(), 10000);
    const QJsonObject feature = drawn.value("toolbox").toObject().value("feature").toObject();
    QCOMPARE(feature.keys(), (QStringList{"dataView", "myPopup", "saveAsImage"}));
    QCOMPARE(runScript(page, "Object.keys(rkCharts.getOption().toolbox.feature).join()").toString(),
             QStringLiteral("dataView,saveAsImage,myPopup"));
    QCOMPARE(feature.value("myPopup").toObject().value("title").toString(), QStringLiteral("放大"));
    QCOMPARE(drawn.value("tooltip").toObject().value("formatter").toString(), QStringLiteral("function"));
    QCOMPARE(feature.value("dataView").toObject().value("optionToContent").toString(), QStringLiteral("function"));
    const QString kline = runScript(page, "klineFormatter([{marker:'*',name:'d1',color:'red',value:[0,10,11,9,12]}])").toString();
    for (const char *label : {"开盘", "收盘", "最低", "最高"})
        QVERIFY2(kline.contains(QString::fromUtf8(label)), label);
    QVERIFY(kline.indexOf("开盘") < kline.indexOf("最高"));

    // A dark theme of a positioned chart darkens the page's ground.
    view.chartObj()->setTheme(QString(), "black");
    view.addCharts("c1", option, 300, 200, false);
    QTRY_COMPARE_WITH_TIMEOUT(runScript(page, "document.getElementById('main').style.background").toString(),
                              QStringLiteral("rgb(28, 31, 35)"), 10000);
    QCOMPARE(runScript(page, "__calls.filter(function(c){return c.name==='init';}).pop().args[1]").toString(),
             QStringLiteral("black"));

    // A map is registered once.
    const QJsonArray maps{QJsonObject{{"key", "m"}, {"value", QJsonObject{{"type", "FeatureCollection"}}}}};
    view.chartObj()->setGeoJson(maps);
    view.chartObj()->setGeoJson(maps);
    QTRY_COMPARE_WITH_TIMEOUT(runScript(page, "storedMap.length").toInt(), 1, 10000);
    QTest::qWait(200);
    QCOMPARE(runScript(page, "__calls.filter(function(c){return c.name==='registerMap';}).length").toInt(), 1);
}

void TestGxECharts::remoteViewRunsTheLatestOptionAfterLoading()
{
    VxTesting::TestWorkspace ws;
    RkCfg::instance()->setRootPath(ws.filePath("cfg"));
    VxTesting::HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/chart.html",
                 VxTesting::HttpResponse::text("<html><body><script>window.calls = [];"
                                               "window.setData = function (o) { calls.push(o.n); };"
                                               "</script></body></html>", 200, "text/html"));
    QVERIFY(RkCfg::instance()->setValue("echarts.ini:service/charturl", server.url("/chart.html").toString()));

    GXRemoteEchartsView view;
    view.resize(300, 200);
    view.show();
    QSignalSpy finished(view.webView(), &GXWebEngineView::finished);
    view.setOption(R"({"n": 1})");
    view.setOption(R"({"n": 2})");
    QVERIFY(finished.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(runScript(view.webView()->page(), "calls.join()").toString(), QStringLiteral("2"), 10000);
    view.setOption(R"({"n": 3})");
    QTRY_COMPARE_WITH_TIMEOUT(runScript(view.webView()->page(), "calls.join()").toString(), QStringLiteral("2,3"), 10000);
    QVERIFY(!view.resetWebPane());
    RkCfg::resetInstance();
}

void TestGxECharts::enlargedChartOpensInADialog()
{
    GXEChartsObj obj;
    VxTesting::ModalResponder responder;
    QString title;
    bool drawn = false;
    responder.answerNext([&](QWidget *modal) {
        auto *label = modal->findChild<QLabel *>("lbTitle");
        title = label ? label->text() : QString();
        auto *content = modal->findChild<GXWebEngineView *>("contentWidget");
        drawn = content && content->chartObj()->isReady()
                && content->chartObj()->option() == lineOption();
        QVERIFY(modal->minimumSize() == QSize(1000, 500));
        static_cast<QDialog *>(modal)->reject();
    });
    obj.popupChart(lineOption(), QJsonArray());
    QTRY_COMPARE_WITH_TIMEOUT(responder.answeredCount(), 1, 40000);
    QCOMPARE(title, QStringLiteral("   图形展示"));
    QVERIFY(drawn);
}

void TestGxECharts::realChartIsDrawn()
{
    GXEChartsView chart;
    chart.setStandalone(true);
    chart.resize(700, 420);
    chart.show();
    chart.addCharts(lineOption(), false);
    QTest::qWait(1500);
    const QImage image = chart.grab().toImage();
    image.save(QDir::temp().filePath(QStringLiteral("gxecharts-real.png")));
    QVERIFY2(strongColours(image) >= 2, "the chart shows no drawing");
}

VX_TEST_MAIN(TestGxECharts)
#include "tst_gxecharts.moc"
