// A menu page of 30 docks: a horizontal root of five areas, each a nested
// vertical splitter of six docks, every dock one plug-in page. The pages
// are plain labels, so that the figures are the layout engine's own.

#include <vxmainframe/clientmenulayout.h>
#include <vxmainframe/vxpluginmgr.h>

#include <vxcm/id.h>
#include <vxcore/hcore.h>
#include <vxplugin/pluginmanager.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

namespace {

class BenchPage : public VxPluginBaseWidget
{
public:
    BenchPage() = default;
    BenchPage(const BenchPage &other) : VxPluginBaseWidget(other) {}
    void initialize() override
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(pluginInstanceID(), this));
    }
};

constexpr int Columns = 5;
constexpr int DocksPerColumn = 6;
const QString Menu = QStringLiteral("B1");

QString storedLayout()
{
    QVariantList columns;
    int n = 0;
    for (int c = 0; c < Columns; ++c) {
        QVariantList docks;
        for (int d = 0; d < DocksPerColumn; ++d) {
            const QString cid = Menu + "#Container#" + QString::number(++n);
            const QVariantMap instance{{"MenuID", Menu}, {"ContainerID", cid}, {"PluginID", "VXApp.BenchPage"},
                                       {"PluginInstanceID", Menu + "#VXApp.BenchPage#" + QString::number(100 + n)},
                                       {"PluginIndex", "0"}, {"CustomProp", QVariantMap{{"k", n}}},
                                       {"ViewVisProp", QVariantMap{{"table", "0,1,2,3"}}}};
            docks << QVariantMap{{"AreaIndex", QString::number(d)}, {"ChildLayout", QVariantList{instance}},
                                 {"PluginInstanceGeometry", "0,0,200,120"}, {"ScreenWidth", "1600"}, {"ScreenHeight", "900"}};
        }
        columns << QVariantMap{{"LayoutType", "SplitterContainer"}, {"AreaIndex", QString::number(c)},
                               {"SplitterLayout", QVariantMap{{"LayoutType", "VerSplitter"}, {"MenuID", Menu}, {"ChildLayout", docks}}},
                               {"PluginInstanceGeometry", "0,0,320,900"}, {"ScreenWidth", "1600"}, {"ScreenHeight", "900"}};
    }
    const QVariantMap root{{"LayoutType", "HorSplitter"}, {"MenuID", Menu}, {"ChildLayout", columns}};
    return QString::fromUtf8(QJsonDocument(QJsonArray{QJsonObject::fromVariantMap(root)}).toJson(QJsonDocument::Compact));
}

ClientMenuLayoutClass *readLayout(const QString &text)
{
    auto *layout = new ClientMenuLayoutClass(Menu);
    QVariantList records;
    ClientMenuLayoutClass::parseRecordList(text, records);
    for (int i = 0; i < records.size(); ++i)
        layout->readRecord(records.at(i).toMap(), i, "bench");
    return layout;
}

// Reading the stored text, building the window with its 30 plug-in pages
// and showing it.
void BM_BuildPage30Docks(benchmark::State &state)
{
    const QString text = storedLayout();
    for (auto _ : state) {
        ClientMenuLayoutClass *layout = readLayout(text);
        sysMenuLayoutMap.insert(Menu, layout);
        auto *page = new VXPluginMgr(nullptr);
        page->resize(1600, 900);
        page->createNewPage(layout);
        page->show();
        QApplication::processEvents();
        if (page->dockWidgets().size() != Columns * DocksPerColumn)
            state.SkipWithError("wrong dock count");
        state.PauseTiming();
        delete page;
        delete sysMenuLayoutMap.take(Menu);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Rebuilding the layout tree from the live window and writing its text.
void BM_SavePage30Docks(benchmark::State &state)
{
    ClientMenuLayoutClass *layout = readLayout(storedLayout());
    sysMenuLayoutMap.insert(Menu, layout);
    auto *page = new VXPluginMgr(nullptr);
    page->resize(1600, 900);
    page->createNewPage(layout);
    page->show();
    QApplication::processEvents();
    for (auto _ : state) {
        page->save();
        const QString text = layout->assembleLayoutJson();
        benchmark::DoNotOptimize(text);
    }
    delete page;
    delete sysMenuLayoutMap.take(Menu);
}

BENCHMARK(BM_BuildPage30Docks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage30Docks)->Unit(benchmark::kMillisecond);

} // namespace

Q_DECLARE_METATYPE(BenchPage)

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    auto *holder = new QObject;
    holder->setObjectName(QStringLiteral("BenchPage"));
    holder->setProperty("id", Id("VXApp.BenchPage").toSetting());
    holder->setProperty("metaId", qRegisterMetaType<BenchPage>("BenchPage"));
    PluginManager::addObject(holder);
    HCore::instance()->initPluginManager();
    auto *menu = new ClientMenuClass(true);
    menu->menuId = Menu;
    sysMenuMap.insert(Menu, menu);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
