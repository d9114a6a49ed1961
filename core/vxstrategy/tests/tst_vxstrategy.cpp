#include <vxstrategy/vxalgoplugin.h>
#include <vxstrategy/vxalgopluginmanager.h>

#include <vxdefine/quorix_fields.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using Record = VxAlgoPlugin::Record;
using RecordList = VxAlgoPlugin::RecordList;

namespace {

const char *kFull = R"({
  "InitialBasicParam": [{"paramId": "p1", "value": 5}, 7],
  "InitialParamList": [
    {"paramId": "g1", "columns": [{"c": 1}]},
    {"paramId": "g2", "columns": [{"c": 2}, {"c": 3}]},
    {"paramId": "g1", "columns": [{"c": 9}]},
    {"paramId": "g3"}
  ],
  "PerformParam": [{"k": "perf"}],
  "ReportParam": [{"k": "rep"}],
  "LogParam": [{"k": "log"}],
  "CreateUIParam": {"templeteParm": [{"t": 1}, {"t": 2}], "width": 300},
  "MonitorUIParam": {"basicProperty": {"b": true}, "basicUIParam": [{"u": 1}], "monitorViewList": [{"v": 1}]}
})";

class Algo : public VxAlgoPluginBaseObject
{
public:
    Algo() = default;
    Algo(const Algo &other) = default;
    void initialize() override {}
    void updateAlgoParam(const QVariantMap &, const QMap<QString, QList<QVariantMap>> &) override {}
    void startAlgo(const QList<QVariantMap> &) override {}
    void suspendAlgo(const QList<QVariantMap> &) override {}
};

} // namespace

class TestStrategy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fullFile();
    void partialFiles_data();
    void partialFiles();
    void resetReadsAgain();
    void descriptionWithoutFile();
    void registry();
    void instanceObjects();
    void runningObjects();
    void rereadWhileReading();

private:
    VxAlgoPlugin *make(const QString &name, const QByteArray &json);
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
    QList<VxAlgoPlugin *> m_kept;   // descriptions live as long as the registry
};

void TestStrategy::initTestCase()
{
    m_ws.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_ws->isValid());
}

void TestStrategy::cleanupTestCase()
{
    qDeleteAll(m_kept);
    m_kept.clear();
}

VxAlgoPlugin *TestStrategy::make(const QString &name, const QByteArray &json)
{
    const QString file = name + QStringLiteral(".json");
    if (!json.isNull())
        m_ws->writeFile(QStringLiteral("app/res/plugindata/algo/") + file, json);
    auto *plugin = new VxAlgoPlugin(name, QStringLiteral("Name ") + name, file, QStringLiteral("1"));
    m_kept.append(plugin);
    return plugin;
}

void TestStrategy::fullFile()
{
    VxAlgoPlugin *p = make("full", kFull);
    QCOMPARE(p->getAlgoInitialBasicParamList().size(), 2);
    QCOMPARE(p->getAlgoInitialBasicParamList().at(0).value("value").toInt(), 5);
    QVERIFY(p->getAlgoInitialBasicParamList().at(1).isEmpty());
    const QMap<QString, RecordList> groups = p->getAlgoInitialParamList();
    QCOMPARE(groups.keys(), (QStringList{"g1", "g2", "g3"}));
    QCOMPARE(groups.value("g1"), (RecordList{Record{{"c", 9}}}));
    QCOMPARE(groups.value("g2").size(), 2);
    QVERIFY(groups.value("g3").isEmpty());
    QCOMPARE(p->getAlgoPerformParamList().first().value("k").toString(), QStringLiteral("perf"));
    QCOMPARE(p->getAlgoReportParamList().first().value("k").toString(), QStringLiteral("rep"));
    QCOMPARE(p->getAlgoLogParamList().first().value("k").toString(), QStringLiteral("log"));
    QCOMPARE(p->getUIParamList().value("width").toInt(), 300);
    QCOMPARE(p->getAlgoTempleteParmList().size(), 2);
    QCOMPARE(p->getAlgoMonitorBasicProperty(), (Record{{"b", true}}));
    QCOMPARE(p->getAlgoMonitorBasicUIParamList(), (RecordList{Record{{"u", 1}}}));
    QCOMPARE(p->getAlgoMonitorViewList(), (RecordList{Record{{"v", 1}}}));
    QCOMPARE(p->getAlgoParamJsonFile(), QStringLiteral("full.json"));
    QCOMPARE(p->getAlgoStrategyType(), QStringLiteral("1"));

    VxAlgoPluginManager *m = VxAlgoPluginManager::getInstance();
    QCOMPARE(m->getAlgoPluginByAlgoStrategyName("full"), p);
    QCOMPARE(m->getStrategyInitialParamList("full"), groups);
    QCOMPARE(m->getAlgoMonitorViewList("full"), p->getAlgoMonitorViewList());
    QCOMPARE(m->getAlgoParamJsonFile("full"), QStringLiteral("full.json"));
}

void TestStrategy::partialFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("uiKeys");
    QTest::addColumn<int>("templates");
    QTest::newRow("only create ui") << QByteArray(R"({"CreateUIParam": {"templeteParm": [{"t": 1}]}})") << 1 << 1;
    QTest::newRow("wrong types")
        << QByteArray(R"({"PerformParam": {"x": 1}, "MonitorUIParam": {"basicProperty": [1, 2]}})") << 0 << 0;
    QTest::newRow("broken json") << QByteArray(R"({"PerformParam": [)") << 0 << 0;
    QTest::newRow("empty file") << QByteArray("") << 0 << 0;
    QTest::newRow("missing file") << QByteArray() << 0 << 0;
}

void TestStrategy::partialFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(int, uiKeys);
    QFETCH(int, templates);
    static int n = 0;
    const QString name = QStringLiteral("partial%1").arg(++n);
    VxAlgoPlugin *p = make(name, json);
    QCOMPARE(p->getUIParamList().size(), uiKeys);
    QCOMPARE(p->getAlgoTempleteParmList().size(), templates);
    QVERIFY(p->getAlgoInitialBasicParamList().isEmpty());
    QVERIFY(p->getAlgoInitialParamList().isEmpty());
    QVERIFY(p->getAlgoPerformParamList().isEmpty());
    QVERIFY(p->getAlgoLogParamList().isEmpty());
    QVERIFY(p->getAlgoMonitorBasicProperty().isEmpty());
    QCOMPARE(p->getAlgoParamJsonFile(), name + QStringLiteral(".json"));
    QCOMPARE(VxAlgoPluginManager::getInstance()->getAlgoPluginByAlgoStrategyName(name), p);
}

void TestStrategy::resetReadsAgain()
{
    VxAlgoPlugin *p = make("reset", kFull);
    QCOMPARE(p->getAlgoLogParamList().size(), 1);
    m_ws->writeFile("app/res/plugindata/algo/reset2.json", R"({"PerformParam": [{"a": 1}, {"a": 2}]})");
    p->resetParamJsonFile("reset2.json");
    QVERIFY(p->getAlgoLogParamList().isEmpty());
    QCOMPARE(p->getAlgoPerformParamList().size(), 2);
    QCOMPARE(p->getAlgoParamJsonFile(), QStringLiteral("reset2.json"));
    QCOMPARE(VxAlgoPluginManager::getInstance()->getAlgoPluginByAlgoStrategyName("reset"), p);
    // A name that climbs out of the folder reads nothing.
    m_ws->writeFile("app/res/plugindata/outside.json", kFull);
    p->resetParamJsonFile("../outside.json");
    QVERIFY(p->getAlgoPerformParamList().isEmpty());
}

void TestStrategy::descriptionWithoutFile()
{
    auto *p = new VxAlgoPlugin("nofile", "No file", RecordList{Record{{"a", 1}}}, {{"g", RecordList{Record()}}},
                               RecordList(), RecordList(), RecordList{Record{{"l", 1}}},
                               Record{{"templeteParm", QVariantList{QVariantMap{{"t", 1}}}}}, Record(), "2");
    m_kept.append(p);
    QVERIFY(p->getAlgoParamJsonFile().isEmpty());
    QCOMPARE(p->getAlgoInitialBasicParamList().size(), 1);
    QCOMPARE(p->getAlgoInitialParamList().keys(), QStringList{"g"});
    QCOMPARE(p->getAlgoLogParamList().size(), 1);
    QCOMPARE(p->getAlgoTempleteParmList().size(), 1);
    QCOMPARE(p->getAlgoStrategyType(), QStringLiteral("2"));
}

void TestStrategy::registry()
{
    VxAlgoPluginManager *m = VxAlgoPluginManager::getInstance();
    make("zzB", "{}");
    make("zzA", "{}");
    auto *second = new VxAlgoPlugin("zzA", "Another", "none.json", "1");
    m_kept.append(second);
    QCOMPARE(m->getAlgoNameByID("zzA"), QStringLiteral("Name zzA"));
    const RecordList list = m->getAlgoIDAndNameList();
    QCOMPARE(list.at(list.size() - 2).value(Quorix_Fields::Strategy::strategyName).toString(), QStringLiteral("zzA"));
    QCOMPARE(list.last().value(Quorix_Fields::Strategy::strategyName).toString(), QStringLiteral("zzB"));
    QCOMPARE(list.last().value(Quorix_Fields::Strategy::strategyDisplayName).toString(), QStringLiteral("Name zzB"));

    QVERIFY(!m->getAlgoPluginByAlgoStrategyName("unknown"));
    QVERIFY(m->getStrategyReportParamList("unknown").isEmpty());
    QVERIFY(m->getAlgoNameByID("unknown").isEmpty());
    QVERIFY(m->getUIParamList("unknown").isEmpty());
    m->initData();
}

void TestStrategy::instanceObjects()
{
    VxAlgoPluginManager *m = VxAlgoPluginManager::getInstance();
    QObject a, b, c;
    m->addAlgoPluginInstanceObject("i2", &a);
    m->addAlgoPluginInstanceObject("i2", &b);
    m->addAlgoPluginInstanceObject("i1", &c);
    QCOMPARE(m->getAlgoPluginInstanceObject("i2"), &b);
    QCOMPARE(m->getAllAlgoPluginInstanceObject(), (QList<QObject *>{&c, &b}));
    m->removeAlgoPluginInstanceObject("nothing");
    QCOMPARE(m->getAllAlgoPluginInstanceObject().size(), 2);
    m->removeAlgoPluginInstanceObject("i1");
    m->removeAlgoPluginInstanceObject("i2");
    QVERIFY(!m->getAlgoPluginInstanceObject("i2"));
    QVERIFY(m->getAllAlgoPluginInstanceObject().isEmpty());
}

void TestStrategy::runningObjects()
{
    Algo algo;
    QVERIFY(!algo.getRunnningStatus());
    algo.setRunnningStatus(true);
    Algo copy(algo);
    QVERIFY(copy.getRunnningStatus());
    QSignalSpy spy(&algo, &VxAlgoPluginBaseObject::signalTerminateAlgoResponse);
    algo.terminateAlgo();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toMap(), (QVariantMap{{Quorix_Fields::System::requestExeStatus, "0"}}));
    QVERIFY(algo.getRunnningStatus());
}

void TestStrategy::rereadWhileReading()
{
    VxAlgoPlugin *p = make("busy", kFull);
    m_ws->writeFile("app/res/plugindata/algo/busy2.json", R"({"InitialParamList": [{"paramId": "g1", "columns": []}]})");
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    QList<QThread *> readers;
    for (int i = 0; i < 3; ++i) {
        readers.append(QThread::create([&] {
            while (!stop) {
                const QMap<QString, RecordList> groups = VxAlgoPluginManager::getInstance()->getStrategyInitialParamList("busy");
                // Either file, never a mixture or a half-filled map.
                if (!groups.isEmpty() && groups.size() != 1 && groups.size() != 3)
                    qFatal("half-filled description");
                ++reads;
            }
        }));
        readers.last()->start();
    }
    for (int i = 0; i < 40; ++i)
        p->resetParamJsonFile(i % 2 ? "busy.json" : "busy2.json");
    QTRY_VERIFY(reads > 100);
    stop = true;
    for (QThread *t : readers) {
        QVERIFY(t->wait(10000));
        delete t;
    }
}

VX_TEST_MAIN(TestStrategy)

#include "tst_vxstrategy.moc"
