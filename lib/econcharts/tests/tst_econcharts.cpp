#include <econcharts/rkchartdialogs.h>
#include <econcharts/rkcmproxy.h>
#include <econcharts/rkecharts.h>
#include <econcharts/rkechartsobj.h>
#include <econcharts/rkechartsview.h>

#include <rkcore/rkcore.h>
#include <vxtesting/testmain.h>
#include <vxtesting/webtesting.h>

#include <QCheckBox>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QWebEngineView>

using VxTesting::runScript;

namespace {

QJsonArray table(int series)
{
    QJsonArray t{QJsonArray{QStringLiteral("date"), QStringLiteral("2024-01"),
                            QStringLiteral("2024-02"), QStringLiteral("2024-03")}};
    for (int i = 1; i <= series; ++i)
        t.append(QJsonArray{QStringLiteral("s%1").arg(i), i * 10, i * 12, i * 9});
    return t;
}

QJsonArray lastCall(QWebEnginePage *page, const QString &name)
{
    const QString script = QStringLiteral(
        "(function(){for(var i=__calls.length-1;i>=0;--i){if(__calls[i].name==='%1')"
        "return JSON.stringify(__calls[i].args);}return '[]';})()").arg(name);
    return QJsonDocument::fromJson(runScript(page, script).toString().toUtf8()).array();
}

// The distinct strong colours of an image (greys and near-greys left out,
// so axes and text do not count): a drawn series chart shows several.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > 80 && c.value() > 60)
                colours.insert(QColor::fromHsv(c.hsvHue() / 20 * 20, 255, 255).rgb());
        }
    }
    return colours.size();
}

} // namespace

class TestEconCharts : public QObject
{
    Q_OBJECT
private slots:
    void proxyParksArgumentsUnderFreshIds();
    void chartObjectNotifiesOnlyChanges();
    void dialogsReadBackWhatTheyShow();
    void widgetSendsCheckedSeries();
    void pageLaysOutGridPerSeries();
    void realChartIsDrawn();
};

void TestEconCharts::proxyParksArgumentsUnderFreshIds()
{
    RkCMProxy::setLastCallId(0);
    QWebEnginePage page;
    RkCMProxy proxy{QPointer<QWebEnginePage>(&page)};
    proxy.invoke(QStringLiteral("f"), {1});
    proxy.invoke(QStringLiteral("f"), {QStringLiteral("x")});
    QCOMPARE(proxy.takeArgs(1), QVariantList{1});
    QCOMPARE(proxy.takeArgs(1), QVariantList());
    QCOMPARE(proxy.takeArgs(0), QVariantList());
    QCOMPARE(proxy.takeArgs(2), QVariantList{QStringLiteral("x")});
    // No arguments: the text runs as it is and nothing is parked.
    proxy.invoke(QStringLiteral("f()"), {});
    QCOMPARE(proxy.parkedCount(), 0);
    // The id after the last one is 1 again.
    RkCMProxy::setLastCallId(ChartCallBook::MaxCallId);
    proxy.invoke(QStringLiteral("f"), {7});
    QCOMPARE(proxy.takeArgs(1), QVariantList{7});

    RkCMProxy orphan{QPointer<QWebEnginePage>()};
    QTest::ignoreMessage(QtWarningMsg, "page is invaild");
    orphan.invoke(QStringLiteral("f"), {1});
    QCOMPARE(orphan.parkedCount(), 0);
}

void TestEconCharts::chartObjectNotifiesOnlyChanges()
{
    RkEChartsObj obj;
    QSignalSpy datas(&obj, &RkEChartsObj::datasChanged);
    obj.setDatas(table(3));
    obj.setDatas(table(3));
    QCOMPARE(datas.count(), 1);
    // Read while empty: one entry per series row.
    QCOMPARE(obj.axisSettings().size(), 3);
    QCOMPARE(obj.axisSettings().at(0).toArray(), (QJsonArray{QStringLiteral("s1"), false, false}));

    RkEChartsObj fresh;
    QStringList order;
    connect(&fresh, &RkEChartsObj::doubleAxisChanged, [&] { order << "double"; });
    connect(&fresh, &RkEChartsObj::axisSettingsChanged, [&] { order << "axis"; });
    QTest::ignoreMessage(QtWarningMsg, "axis settings format is wrong");
    fresh.setAxisSettings(QJsonArray{QJsonArray{QStringLiteral("a"), 0}});
    QVERIFY(order.isEmpty());
    QVERIFY(fresh.axisSettings().isEmpty());
    fresh.setAxisSettings(QJsonArray{QJsonArray{QStringLiteral("a"), 0, 0},
                                     QJsonArray{QStringLiteral("b"), 1, 2}});
    QCOMPARE(order, (QStringList{"double", "axis"}));
    QVERIFY(fresh.doubleAxis());
    fresh.setAxisSettings(QJsonArray{QJsonArray{QStringLiteral("a"), 0, 0}});
    QVERIFY(!fresh.doubleAxis());
    QCOMPARE(fresh.globalTitle().value("text").toString(), QStringLiteral("宏观图表测试"));
}

void TestEconCharts::dialogsReadBackWhatTheyShow()
{
    const QJsonArray settings{QJsonArray{QStringLiteral("s1"), 2, 2}, QJsonArray{QStringLiteral("s2"), 0, 0}};
    RkAxisSetDlg axis(settings);
    QCOMPARE(axis.axisSettings(), settings);
    auto *style = qobject_cast<RkDbRadioBox *>(axis.table()->cellWidget(0, 1));
    QVERIFY(style->findChild<QRadioButton *>("rb2")->isChecked());
    QCOMPARE(style->findChild<QRadioButton *>("rb2")->text(), QStringLiteral("柱状图"));
    QCOMPARE(qobject_cast<RkDbRadioBox *>(axis.table()->cellWidget(0, 2))->findChild<QRadioButton *>("rb2")->text(),
             QStringLiteral("右轴"));
    QVERIFY(qobject_cast<RkDbRadioBox *>(axis.table()->cellWidget(1, 1))->findChild<QRadioButton *>("rb3")->isChecked());
    style->setValue(1);
    QCOMPARE(axis.axisSettings().at(0).toArray().at(1).toInt(), 1);
    axis.findChild<QPushButton *>("pbReset")->click();
    QCOMPARE(axis.axisSettings(), settings);

    RkTitleSetDlg title;
    title.setGlobalTitle(QJsonObject{{"text", "T"}});
    QVERIFY(title.findChild<QCheckBox *>("cbMiddle")->isChecked());
    QVERIFY(!title.isShowTitle());
    QCOMPARE(title.globalTitle(), (QJsonObject{{"left", "center"}, {"show", false}, {"text", "T"}}));
    title.setGlobalTitle(QJsonObject{{"text", "R"}, {"left", "right"}, {"show", true}});
    QCOMPARE(title.globalTitle(), (QJsonObject{{"left", "right"}, {"show", true}, {"text", "R"}}));
}

void TestEconCharts::widgetSendsCheckedSeries()
{
    RkECharts charts;
    RkEChartsObj *obj = charts.chartView()->chartObj();
    QSignalSpy sent(obj, &RkEChartsObj::datasChanged);
    charts.setChartData(table(3));
    QCOMPARE(charts.allCaptions(), (QStringList{"s1", "s2", "s3"}));
    QCOMPARE(charts.checkedCaptions(), QStringList{"s1"});
    QCOMPARE(obj->datas(), (QJsonArray{table(3).at(0), table(3).at(1)}));
    QCOMPARE(obj->axisSettings(), (QJsonArray{QJsonArray{QStringLiteral("s1"), 0, 0}}));
    charts.setChartData(table(3));
    QCOMPARE(sent.count(), 1);

    charts.setCheckedIndex({0, 2, 9});
    QCOMPARE(charts.checkedCaptions(), (QStringList{"s1", "s3"}));
    charts.setCheckedByCaption({QStringLiteral("s2")});
    QCOMPARE(charts.checkedCaptions(), QStringList{"s2"});
    charts.clearAllSelect();
    QVERIFY(obj->datas().isEmpty());

    auto *multBar = charts.findChild<QToolButton *>("tbMultBar");
    auto *single = charts.findChild<QToolButton *>("tbSingle");
    multBar->click();
    QVERIFY(!single->isEnabled());
    QVERIFY(obj->barStack());
    QCOMPARE(obj->seriesType(), QStringLiteral("bar"));
    charts.findChild<QToolButton *>("tbArea")->click();
    QVERIFY(single->isEnabled());
    QVERIFY(obj->showArea());
    single->setChecked(true);
    QVERIFY(!multBar->isEnabled());
    QVERIFY(!obj->showSingle());
}

void TestEconCharts::pageLaysOutGridPerSeries()
{
    RkECharts charts;
    charts.resize(900, 600);
    QWebEnginePage *page = charts.chartView()->page();
    QVERIFY(VxTesting::installFakeCharts(page));
    QSignalSpy inited(&charts, &RkECharts::signalInited);
    charts.chartView()->reload();
    charts.show();
    QVERIFY(inited.wait(30000));
    charts.setChartData(table(5));
    charts.setCheckedIndex({0, 1, 2, 3, 4});
    charts.findChild<QToolButton *>("tbSingle")->setChecked(true);

    // Five series, one grid each: three columns, two rows; the fifth sits in
    // row 1, column 1.
    QJsonObject option;
    QTRY_VERIFY_WITH_TIMEOUT((option = lastCall(page, "setOption").at(1).toObject())
                                     .value("grid").toArray().size() == 5, 10000);
    const double w = runScript(page, "window.innerWidth").toDouble();
    const double h = runScript(page, "window.innerHeight").toDouble();
    const QJsonObject fifth = option.value("grid").toArray().at(4).toObject();
    const double cellW = (w - 40) / 3;
    const double cellH = (h - 80) / 2; // the legend is on: bottom margin 80
    QCOMPARE(fifth.value("x").toDouble(), cellW + 40);
    QCOMPARE(fifth.value("y").toDouble(), cellH + 40);
    QCOMPARE(option.value("series").toArray().at(4).toObject().value("yAxisIndex").toInt(), 4);
    QCOMPARE(option.value("series").toArray().size(), 5);

    // A dark theme re-creates the chart with that theme.
    charts.changeTheme(QStringLiteral("black"));
    QTRY_COMPARE_WITH_TIMEOUT(lastCall(page, "init").at(1).toString(), QStringLiteral("black"), 10000);
    QCOMPARE(charts.getTheme(), QStringLiteral("black"));
    charts.changeTheme(QStringLiteral("default"));
    QTRY_COMPARE_WITH_TIMEOUT(lastCall(page, "init").at(1).toString(), QStringLiteral("macarons"), 10000);
    // A theme without a project file: a warning, and the page keeps its theme.
    const int proxied = charts.chartView()->proxy()->parkedCount();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^readFile failed:"));
    charts.changeTheme(QStringLiteral("nosuch"));
    QCOMPARE(charts.chartView()->proxy()->parkedCount(), proxied);

    // Horizontal bars: the category axis is the y axis.
    charts.findChild<QToolButton *>("tbSingle")->setChecked(false);
    charts.findChild<QToolButton *>("tbHBar")->click();
    QTRY_COMPARE_WITH_TIMEOUT(lastCall(page, "setOption").at(1).toObject().value("yAxis").toArray()
                                  .at(0).toObject().value("type").toString(), QStringLiteral("category"), 10000);
    const QJsonObject bars = lastCall(page, "setOption").at(1).toObject();
    QCOMPARE(bars.value("xAxis").toArray().at(0).toObject().value("type").toString(), QStringLiteral("value"));
    QCOMPARE(bars.value("series").toArray().at(0).toObject().value("type").toString(), QStringLiteral("bar"));
}

void TestEconCharts::realChartIsDrawn()
{
    RkECharts charts;
    charts.resize(900, 560);
    QSignalSpy inited(&charts, &RkECharts::signalInited);
    charts.show();
    QVERIFY(inited.wait(30000));
    charts.setChartData(table(3));
    charts.setCheckedIndex({0, 1, 2});
    QTest::qWait(1500);
    const QImage image = charts.grab().toImage();
    QVERIFY2(colourCount(image.copy(charts.chartView()->geometry())) >= 3,
             "the chart area shows no drawing");
}

VX_TEST_MAIN(TestEconCharts)
#include "tst_econcharts.moc"
