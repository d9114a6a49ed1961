#include <vxmainframe/clientmenulayout.h>
#include <vxmainframe/layoutmath.h>

#include <vxdefine/pluginid.h>
#include <vxtesting/testmain.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

ClientPluginInstanceDetailClass *instance(const QString &menu, const QString &container, const QString &plugin,
                                          const QString &id, int index = -1,
                                          const QString &addType = PluginPropety::PLUGIN_ADDTYPE_ADD)
{
    auto *p = new ClientPluginInstanceDetailClass(menu, container, plugin, id, {}, {}, {}, addType);
    p->pluginIndex = index;
    return p;
}

// A root splitter of `areas` docked containers (one instance each), plus
// one free container with two instances.
ClientMenuLayoutClass *sampleLayout(const QString &menu, int areas)
{
    auto *layout = new ClientMenuLayoutClass(menu);
    layout->rootSplitterLayout = new ClientMenuSplitterLayoutClass(QStringLiteral("HorSplitter"), menu);
    for (int i = 0; i < areas; ++i) {
        const QString cid = layout->newContainerId();
        auto *c = new ClientPluginContainerLayoutClass(menu, cid);
        c->geometry = QRect(i * 10, 0, 100 + i, 200);
        c->screenWidth = 1000;
        c->screenHeight = 800;
        auto *p = instance(menu, cid, QStringLiteral("VXApp.Page"),
                           menu + QStringLiteral("#VXApp.Page#") + QString::number(100 + i));
        p->viewVisibleProperty.insert(QStringLiteral("table1"), {3, 0, 5});
        p->customProperty.insert(QStringLiteral("k"), i);
        p->maximumSize = QSize(900, 700);
        p->minimumSize = QSize(10, 20);
        c->addPluginInstance(p);
        layout->rootSplitterLayout->insertChildLayout(QString::number(i), c);
    }
    auto *free = new ClientPluginContainerLayoutClass(menu, layout->newContainerId());
    free->geometry = QRect(10, 20, 300, 200);
    free->screenWidth = 1920;
    free->screenHeight = 1080;
    free->addPluginInstance(instance(menu, free->containerId, QStringLiteral("VXApp.A"), menu + QStringLiteral("#VXApp.A#50")));
    free->addPluginInstance(instance(menu, free->containerId, QStringLiteral("VXApp.B"), menu + QStringLiteral("#VXApp.B#51"),
                                     -1, PluginPropety::PLUGIN_ADDTYPE_POP));
    layout->addPluginContainerLayout(free);
    return layout;
}

QVariantList parse(const QString &text)
{
    QVariantList records;
    if (!ClientMenuLayoutClass::parseRecordList(text, records))
        return {};
    return records;
}

} // namespace

class TestMenuLayout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void idsAndCounter();
    void instanceIndexes();
    void findDepthFirst();
    void removeKeepsHandedOverInstances();

    void writeShapeAndTypes();
    void roundTrip();
    void elevenAreasKeepNumericOrder();
    void readingRules_data();
    void readingRules();
    void severalMenusInOneList();
    void unparsableTextYieldsNothing();

    void geometryText_data();
    void geometryText();
    void placement_data();
    void placement();
    void snapping_data();
    void snapping();
    void dropBandAndResizeBands();
    void snapLineGrid();
    void customMenuIdsAndCopies();
};

void TestMenuLayout::cleanup()
{
    layoutIdCounterMap.clear();
}

void TestMenuLayout::idsAndCounter()
{
    // No entry: number 0, counter left at 1.
    ClientMenuLayoutClass fresh(QStringLiteral("m0"));
    layoutIdCounterMap.remove(QStringLiteral("m0"));
    QCOMPARE(fresh.newContainerId(), QStringLiteral("m0#Container#0"));
    QCOMPARE(layoutIdCounterMap.value(QStringLiteral("m0")), 1);

    // A new layout resets the counter; container and instance ids share it.
    layoutIdCounterMap[QStringLiteral("m1")] = 9;
    ClientMenuLayoutClass layout(QStringLiteral("m1"));
    QCOMPARE(layoutIdCounterMap.value(QStringLiteral("m1")), 1);
    QCOMPARE(layout.newContainerId(), QStringLiteral("m1#Container#1"));
    ClientPluginContainerLayoutClass c(QStringLiteral("m1"), QStringLiteral("m1#Container#1"));
    QCOMPARE(c.newPluginInstanceId(QStringLiteral("VXApp.X")), QStringLiteral("m1#VXApp.X#2"));

    // Noting stored ids: "#7" raises to 8, "#2" leaves it, text counts as 0.
    layoutIdCounterMap[QStringLiteral("m1")] = 3;
    c.addPluginInstance(instance(QStringLiteral("m1"), c.containerId, QStringLiteral("P"), QStringLiteral("m1#P#7")));
    QCOMPARE(layoutIdCounterMap.value(QStringLiteral("m1")), 8);
    c.addPluginInstance(instance(QStringLiteral("m1"), c.containerId, QStringLiteral("P"), QStringLiteral("m1#P#2")));
    QCOMPARE(layoutIdCounterMap.value(QStringLiteral("m1")), 8);
    QCOMPARE(LayoutMath::idSuffixNumber(QStringLiteral("m1#P#x")), 0);
    QCOMPARE(LayoutMath::idSuffixNumber(QStringLiteral("12")), 12);

    // A duplicate id changes nothing and is not taken.
    auto *dup = instance(QStringLiteral("m1"), c.containerId, QStringLiteral("P"), QStringLiteral("m1#P#7"), 40);
    c.addPluginInstance(dup);
    QCOMPARE(c.pluginInstanceMap.value(QStringLiteral("m1#P#7"))->pluginIndex, 0);
    QCOMPARE(c.nextPluginIndex, 2);
    delete dup;

    // Containers registered with the layout note their ids too.
    layout.addPluginContainerLayout(new ClientPluginContainerLayoutClass(QStringLiteral("m1"), QStringLiteral("m1#Container#20")));
    QCOMPARE(layoutIdCounterMap.value(QStringLiteral("m1")), 21);

    QCOMPARE(LayoutMath::pluginIdFromInstanceId(QStringLiteral("m#p#1")), QStringLiteral("p"));
    QCOMPARE(LayoutMath::pluginIdFromInstanceId(QStringLiteral("plain")), QStringLiteral("plain"));
    QCOMPARE(LayoutMath::pluginIdFromInstanceId(QStringLiteral("a#b")), QStringLiteral("a"));
    QCOMPARE(LayoutMath::menuPartOfId(QStringLiteral("m1#x#y")), QStringLiteral("m1"));
}

void TestMenuLayout::instanceIndexes()
{
    ClientPluginContainerLayoutClass c(QStringLiteral("m"), QStringLiteral("m#Container#1"));
    c.nextPluginIndex = 2;
    c.addPluginInstance(instance(QStringLiteral("m"), c.containerId, QStringLiteral("P"), QStringLiteral("m#P#a"), 5));
    QCOMPARE(c.nextPluginIndex, 6);
    c.addPluginInstance(instance(QStringLiteral("m"), c.containerId, QStringLiteral("P"), QStringLiteral("m#P#b")));
    QCOMPARE(c.pluginInstanceMap.value(QStringLiteral("m#P#b"))->pluginIndex, 6);
    c.addPluginInstance(instance(QStringLiteral("m"), c.containerId, QStringLiteral("P"), QStringLiteral("m#P#c"), 1));
    QCOMPARE(c.nextPluginIndex, 7);

    QStringList order;
    for (auto *p : c.getPluginInstanceList())
        order << p->pluginInstanceId;
    QCOMPARE(order, QStringList({"m#P#c", "m#P#a", "m#P#b"}));

    // Two instances of one index (records written elsewhere) are both kept.
    c.addPluginInstance(instance(QStringLiteral("m"), c.containerId, QStringLiteral("P"), QStringLiteral("m#P#d"), 1));
    QCOMPARE(c.getPluginInstanceList().size(), 4);
}

void TestMenuLayout::findDepthFirst()
{
    // The same id under area "1" (nested) and under area "2": the nested
    // one is met first; numeric order puts "2" before "10".
    ClientMenuSplitterLayoutClass root(QStringLiteral("VerSplitter"), QStringLiteral("m"));
    auto *nestedArea = new ClientMenuSplitterContainerClass(QStringLiteral("m"));
    nestedArea->splitterLayout = new ClientMenuSplitterLayoutClass(QStringLiteral("HorSplitter"), QStringLiteral("m"));
    auto *deep = new ClientPluginContainerLayoutClass(QStringLiteral("m"), QStringLiteral("X"));
    nestedArea->splitterLayout->insertChildLayout(QStringLiteral("0"), deep);
    root.insertChildLayout(QStringLiteral("1"), nestedArea);
    auto *second = new ClientPluginContainerLayoutClass(QStringLiteral("m"), QStringLiteral("X"));
    root.insertChildLayout(QStringLiteral("2"), second);
    auto *ten = new ClientPluginContainerLayoutClass(QStringLiteral("m"), QStringLiteral("Y"));
    auto *two = new ClientPluginContainerLayoutClass(QStringLiteral("m"), QStringLiteral("Y"));
    root.insertChildLayout(QStringLiteral("10"), ten);
    root.insertChildLayout(QStringLiteral("3"), two);
    QCOMPARE(root.findPluginContainerLayout(QStringLiteral("X")), deep);
    QCOMPARE(root.findPluginContainerLayout(QStringLiteral("Y")), two);
    QCOMPARE(root.findPluginContainerLayout(QStringLiteral("Z")), static_cast<ClientPluginContainerLayoutClass *>(nullptr));

    // The layout looks in its free containers first.
    ClientMenuLayoutClass layout(QStringLiteral("m"));
    auto *free = new ClientPluginContainerLayoutClass(QStringLiteral("m"), QStringLiteral("X"));
    layout.addPluginContainerLayout(free);
    layout.rootSplitterLayout = new ClientMenuSplitterLayoutClass(QStringLiteral("VerSplitter"), QStringLiteral("m"));
    layout.rootSplitterLayout->insertChildLayout(QStringLiteral("0"), new ClientPluginContainerLayoutClass(QStringLiteral("m"), QStringLiteral("X")));
    QCOMPARE(layout.findPluginContainerLayout(QStringLiteral("X")), free);
    layout.removePluginContainerLayout(QStringLiteral("X"));
    QVERIFY(layout.findPluginContainerLayout(QStringLiteral("X")) != free);
    QVERIFY(layout.findPluginContainerLayout(QStringLiteral("X")));
}

void TestMenuLayout::removeKeepsHandedOverInstances()
{
    auto *a = new ClientPluginContainerLayoutClass(QStringLiteral("m"), QStringLiteral("A"));
    auto *p = instance(QStringLiteral("m"), QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("m#P#1"));
    a->addPluginInstance(p);
    ClientPluginContainerLayoutClass b(QStringLiteral("m"), QStringLiteral("B"));
    b.addPluginInstance(p);
    a->removeAllPluginInstanceNotDel();
    delete a;
    QCOMPARE(b.pluginInstanceMap.value(QStringLiteral("m#P#1"))->pluginId, QStringLiteral("P"));
    b.removePluginInstance(QStringLiteral("nope"));
    QCOMPARE(b.pluginInstanceMap.size(), 1);
}

void TestMenuLayout::writeShapeAndTypes()
{
    ClientMenuLayoutClass empty(QStringLiteral("e"));
    QCOMPARE(empty.assembleLayoutJson(), QStringLiteral("[]"));

    std::unique_ptr<ClientMenuLayoutClass> layout(sampleLayout(QStringLiteral("m"), 2));
    const QString text = layout->assembleLayoutJson();
    QVERIFY(!text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\n')));
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    QCOMPARE(array.size(), 2); // root + one free record (the popped one is left out)

    const QJsonObject root = array.at(0).toObject();
    QCOMPARE(root.value("LayoutType").toString(), QStringLiteral("HorSplitter"));
    QCOMPARE(root.value("MenuID").toString(), QStringLiteral("m"));
    const QJsonObject area = root.value("ChildLayout").toArray().at(1).toObject();
    QVERIFY(!area.contains("LayoutType"));
    QCOMPARE(area.value("AreaIndex").toString(), QStringLiteral("1"));
    QCOMPARE(area.value("PluginInstanceGeometry").toString(), QStringLiteral("10,0,101,200"));
    QVERIFY(area.value("ScreenWidth").isString());
    const QJsonObject inst = area.value("ChildLayout").toArray().at(0).toObject();
    QVERIFY(inst.value("PluginIndex").isString());
    QVERIFY(inst.value("PluginWidgetMaxWidth").isDouble());
    QCOMPARE(inst.value("PluginWidgetMinHeight").toInt(), 20);
    QCOMPARE(inst.value("ViewVisProp").toObject().value("table1").toString(), QStringLiteral("3,0,5"));
    QVERIFY(!inst.contains("ViewHeadIndexOrderProp"));
    QVERIFY(inst.value("CustomProp").isObject());

    const QJsonObject free = array.at(1).toObject();
    QVERIFY(!free.contains("LayoutType"));
    QCOMPARE(free.value("PluginInstanceGeometry").toString(), QStringLiteral("10,20,300,200"));
    QCOMPARE(free.value("ScreenWidth").toString(), QStringLiteral("1920"));
    QVERIFY(free.value("CustomProp").toObject().isEmpty());

    // A free container whose id also names a tree container writes nothing.
    const QString treeId = layout->rootSplitterLayout->getChildLayoutList().at(0) ?
        static_cast<ClientPluginContainerLayoutClass *>(layout->rootSplitterLayout->getChildLayoutList().at(0))->containerId : QString();
    auto *shadow = new ClientPluginContainerLayoutClass(QStringLiteral("m"), treeId);
    shadow->addPluginInstance(instance(QStringLiteral("m"), treeId, QStringLiteral("Q"), QStringLiteral("m#Q#90")));
    layout->addPluginContainerLayout(shadow);
    QCOMPARE(QJsonDocument::fromJson(layout->assembleLayoutJson().toUtf8()).array().size(), 2);

    // An orientation that is neither writes no LayoutType.
    layout->rootSplitterLayout->orientation = Qt::Orientation(0);
    QVERIFY(!QJsonDocument::fromJson(layout->assembleLayoutJson().toUtf8()).array().at(0).toObject().contains("LayoutType"));
}

void TestMenuLayout::roundTrip()
{
    std::unique_ptr<ClientMenuLayoutClass> source(sampleLayout(QStringLiteral("m"), 3));
    // A nested splitter area with one docked container.
    auto *nested = new ClientMenuSplitterContainerClass(QStringLiteral("m"));
    nested->geometry = QRect(1, 2, 3, 4);
    nested->splitterLayout = new ClientMenuSplitterLayoutClass(QStringLiteral("VerSplitter"), QStringLiteral("m"));
    auto *inner = new ClientPluginContainerLayoutClass(QStringLiteral("m"), QStringLiteral("m#Container#77"));
    auto *p = instance(QStringLiteral("m"), inner->containerId, QStringLiteral("VXApp.In"), QStringLiteral("m#VXApp.In#78"), 4);
    p->viewHeadIndexOrderProperty.insert(QStringLiteral("v"), {2, 1});
    inner->addPluginInstance(p);
    nested->splitterLayout->insertChildLayout(QStringLiteral("0"), inner);
    source->rootSplitterLayout->insertChildLayout(QStringLiteral("3"), nested);
    const QString text = source->assembleLayoutJson();

    ClientMenuLayoutClass copy(QStringLiteral("m"));
    const QVariantList records = parse(text);
    for (int i = 0; i < records.size(); ++i)
        copy.readRecord(records.at(i).toMap(), i, "test");
    QCOMPARE(copy.assembleLayoutJson(), text);
    QCOMPARE(copy.rootSplitterLayout->orientation, Qt::Horizontal);
    auto *back = copy.findPluginContainerLayout(QStringLiteral("m#Container#77"));
    QVERIFY(back);
    QCOMPARE(back->getPluginInstanceList().at(0)->viewHeadIndexOrderProperty.value("v"), QList<int>({2, 1}));
    QCOMPARE(back->getPluginInstanceList().at(0)->pluginIndex, 4);
    // Popped-out instances are gone; the stored counter covers every id.
    QCOMPARE(copy.pluginContainerMap.size(), 1);
    QCOMPARE(copy.pluginContainerMap.first()->pluginInstanceMap.size(), 1);
    QVERIFY(layoutIdCounterMap.value(QStringLiteral("m")) > 78);
}

void TestMenuLayout::elevenAreasKeepNumericOrder()
{
    std::unique_ptr<ClientMenuLayoutClass> source(sampleLayout(QStringLiteral("m"), 11));
    const QJsonArray areas = QJsonDocument::fromJson(source->assembleLayoutJson().toUtf8())
                                 .array().at(0).toObject().value("ChildLayout").toArray();
    QStringList indexes;
    for (const QJsonValue &a : areas)
        indexes << a.toObject().value("AreaIndex").toString();
    QCOMPARE(indexes, QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // Saving what was read gives the same text again.
    ClientMenuLayoutClass copy(QStringLiteral("m"));
    const QString text = source->assembleLayoutJson();
    const QVariantList records = parse(text);
    for (int i = 0; i < records.size(); ++i)
        copy.readRecord(records.at(i).toMap(), i, "test");
    QCOMPARE(copy.assembleLayoutJson(), text);
    QCOMPARE(copy.rootSplitterLayout->getChildLayoutList().at(10)->geometry.x(), 100);
}

void TestMenuLayout::readingRules_data()
{
    QTest::addColumn<QString>("area");      // one area record of a HorSplitter
    QTest::addColumn<int>("areas");         // areas read
    QTest::addColumn<QString>("geometry");  // geometry of the area read, when any
    QTest::addColumn<QString>("visible");   // table1 of the first instance

    const QString inst = QStringLiteral(R"({"MenuID":"m","ContainerID":"m#Container#4","PluginID":"P","PluginInstanceID":"m#P#5"%1})");
    QTest::newRow("geometry of four") << QStringLiteral(R"({"AreaIndex":"0","PluginInstanceGeometry":"10,20,300,200","ChildLayout":[%1]})").arg(inst.arg(""))
                                      << 1 << "10,20,300,200" << "";
    QTest::newRow("geometry of three") << QStringLiteral(R"({"AreaIndex":"0","PluginInstanceGeometry":"10,20,300","ChildLayout":[%1]})").arg(inst.arg(""))
                                       << 1 << "0,0,0,0" << "";
    QTest::newRow("letters") << QStringLiteral(R"({"AreaIndex":"0","PluginInstanceGeometry":"a,b,c,d","ChildLayout":[%1]})").arg(inst.arg(""))
                             << 1 << "0,0,0,0" << "";
    QTest::newRow("no area index") << QStringLiteral(R"({"ChildLayout":[%1]})").arg(inst.arg("")) << 0 << "" << "";
    QTest::newRow("empty container area") << QStringLiteral(R"({"AreaIndex":"0","ChildLayout":[]})") << 0 << "" << "";
    QTest::newRow("view columns") << QStringLiteral(R"({"AreaIndex":"0","ChildLayout":[%1]})")
                                         .arg(inst.arg(QStringLiteral(R"(,"ViewVisProp":{"table1":"3,0,5","table2":""})")))
                                  << 1 << "0,0,0,0" << "3,0,5";
}

void TestMenuLayout::readingRules()
{
    QFETCH(QString, area);
    QFETCH(int, areas);
    QFETCH(QString, geometry);
    QFETCH(QString, visible);
    const QString text = QStringLiteral(R"([{"LayoutType":"HorSplitter","MenuID":"m","ChildLayout":[%1]}])").arg(area);
    ClientMenuLayoutClass layout(QStringLiteral("m"));
    const QVariantList records = parse(text);
    QCOMPARE(records.size(), 1);
    layout.readRecord(records.at(0).toMap(), 0, "test");
    QVERIFY(layout.rootSplitterLayout);
    QCOMPARE(layout.rootSplitterLayout->childLayoutMap.size(), areas);
    if (!areas)
        return;
    auto *c = static_cast<ClientPluginContainerLayoutClass *>(layout.rootSplitterLayout->getChildLayoutList().at(0));
    QCOMPARE(LayoutMath::geometryText(c->geometry), geometry);
    ClientPluginInstanceDetailClass *p = c->getPluginInstanceList().at(0);
    QCOMPARE(p->pluginIndex, 0);           // no PluginIndex reads 0
    QCOMPARE(c->nextPluginIndex, 1);
    QCOMPARE(p->addType, PluginPropety::PLUGIN_ADDTYPE_ADD);
    QCOMPARE(LayoutMath::joinInts(p->viewVisibleProperty.value(QStringLiteral("table1"))), visible);
    QVERIFY(!p->viewVisibleProperty.contains(QStringLiteral("table2")));
}

void TestMenuLayout::severalMenusInOneList()
{
    std::unique_ptr<ClientMenuLayoutClass> a(sampleLayout(QStringLiteral("a"), 1));
    std::unique_ptr<ClientMenuLayoutClass> b(sampleLayout(QStringLiteral("b"), 2));
    QVariantList all;
    a->assembleLayout(all);
    b->assembleLayout(all);
    all.append(QVariantMap{{"LayoutType", "SplitterContainer"}, {"MenuID", "a"}});
    QMap<QString, ClientMenuLayoutClass *> table;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid menu layout info"));
    readMenuLayouts(QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(all)).toJson()), table, "test");
    QCOMPARE(table.keys(), QStringList({"a", "b"}));
    QCOMPARE(table.value("a")->assembleLayoutJson(), a->assembleLayoutJson());
    QCOMPARE(table.value("b")->assembleLayoutJson(), b->assembleLayoutJson());
    qDeleteAll(table);
}

void TestMenuLayout::unparsableTextYieldsNothing()
{
    QVariantList records;
    QVERIFY(!ClientMenuLayoutClass::parseRecordList(QStringLiteral("{\"a\":1}"), records));
    QVERIFY(!ClientMenuLayoutClass::parseRecordList(QStringLiteral("[{"), records));
    QVERIFY(records.isEmpty());
}

void TestMenuLayout::geometryText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("four") << "10,20,300,200" << QRect(10, 20, 300, 200);
    QTest::newRow("three") << "10,20,300" << QRect();
    QTest::newRow("empty") << "" << QRect();
    QTest::newRow("letters") << "a,b,c,d" << QRect(0, 0, 0, 0);
    QTest::newRow("negative") << "-5,0,10,10" << QRect(-5, 0, 10, 10);
}

void TestMenuLayout::geometryText()
{
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QCOMPARE(LayoutMath::geometryFromText(text), rect);
}

void TestMenuLayout::placement_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QSize>("savedScreen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("scaled") << QRect(960, 100, 480, 300) << QSize(1920, 1080) << QSize(1000, 540)
                            << QPoint(100, 200) << QRect(600, 250, 250, 150);
    QTest::newRow("negative left") << QRect(-5, 100, 480, 300) << QSize(1920, 1080) << QSize(1000, 540)
                                   << QPoint(100, 200) << QRect(100, 250, 250, 150);
    QTest::newRow("offset scales to nothing") << QRect(1, 100, 480, 300) << QSize(1920, 1080) << QSize(1000, 540)
                                              << QPoint(100, 200) << QRect(101, 250, 248, 150);
    QTest::newRow("restore example") << QRect(10, 20, 300, 200) << QSize(1000, 800) << QSize(500, 400)
                                     << QPoint(100, 50) << QRect(105, 60, 150, 100);
}

void TestMenuLayout::placement()
{
    QFETCH(QRect, saved);
    QFETCH(QSize, savedScreen);
    QFETCH(QSize, window);
    QFETCH(QPoint, origin);
    QFETCH(QRect, placed);
    QCOMPARE(LayoutMath::placeFloatingContainer(saved, savedScreen.width(), savedScreen.height(), window, origin), placed);
}

void TestMenuLayout::snapping_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QPoint>("snapped");
    // Another dock at x 0..99 (right edge pixel 99), y 500..599, far in y.
    QTest::newRow("14 from a right edge snaps") << QPoint(113, 0) << QPoint(100, 0);
    QTest::newRow("15 does not") << QPoint(114, 0) << QPoint(114, 0);
    QTest::newRow("grid line") << QPoint(310, 0) << QPoint(301, 0);
}

void TestMenuLayout::snapping()
{
    QFETCH(QPoint, target);
    QFETCH(QPoint, snapped);
    LayoutMath::SnapInput in;
    in.target = target;
    in.size = QSize(50, 50);
    in.others << QRect(0, 500, 100, 100);
    in.lines << QLine(300, 0, 300, 1000);
    QCOMPARE(LayoutMath::snapDockPosition(in).x(), snapped.x());

    // A main-window edge fixes the axis before docks and lines.
    in.hasMainWindow = true;
    in.mainTopLeft = QPoint(target.x() - 3, -1000);
    in.mainBottomRight = QPoint(5000, 5000);
    QCOMPARE(LayoutMath::snapDockPosition(in).x(), target.x() - 2);
}

void TestMenuLayout::dropBandAndResizeBands()
{
    const QPoint tl(100, 100), br(299, 299);
    QVERIFY(!LayoutMath::isInDropArea(tl, br, QPoint(150, 129)));
    QVERIFY(LayoutMath::isInDropArea(tl, br, QPoint(150, 130)));
    QVERIFY(LayoutMath::isInDropArea(tl, br, QPoint(299, 299)));
    QVERIFY(!LayoutMath::isInDropArea(tl, br, QPoint(300, 200)));
    QVERIFY(!LayoutMath::dropsBefore(200, 200)); // at the centre: after
    QVERIFY(LayoutMath::dropsBefore(200, 199));

    using namespace LayoutMath;
    QCOMPARE(dockResizeBand(10, 50, 200, 100, 10, 10), int(BandLeft));
    QCOMPARE(dockResizeBand(-10, 50, 200, 100, 10, 10), int(BandLeft));
    QCOMPARE(dockResizeBand(11, 50, 200, 100, 10, 10), int(BandNone));
    QCOMPARE(dockResizeBand(5, 95, 200, 100, 10, 10), int(BandBottomLeft));
    QCOMPARE(dockResizeBand(195, 95, 200, 100, 10, 10), int(BandBottomRight));
    QCOMPARE(dockResizeBand(100, 95, 200, 100, 10, 10), int(BandBottom));
    QCOMPARE(dockResizeBand(100, 94, 200, 100, 10, 10), int(BandNone));
    QCOMPARE(dockResizeBand(195, 50, 200, 100, 10, 10), int(BandRight));
    QCOMPARE(dockResizeBand(194, 50, 200, 100, 10, 10), int(BandNone));
}

void TestMenuLayout::snapLineGrid()
{
    QCOMPARE(LayoutMath::snapLines(QPoint(0, 0), QPoint(39, 99), 40, 100).size(), 1);
    const QVector<QLine> lines = LayoutMath::snapLines(QPoint(10, 20), QPoint(129, 139), 120, 120);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QLine(60, 20, 60, 139));
    QCOMPARE(lines.at(3), QLine(10, 120, 129, 120));
}

void TestMenuLayout::customMenuIdsAndCopies()
{
    QCOMPARE(LayoutMath::nextCustomMenuId({}), QStringLiteral("1000001"));
    QCOMPARE(LayoutMath::nextCustomMenuSite({}), QStringLiteral("2"));
    QCOMPARE(LayoutMath::nextCustomMenuId({"1000001", "1000005"}), QStringLiteral("1000006"));
    QCOMPARE(LayoutMath::nextCustomMenuId({"abc", "12"}), QStringLiteral("1000001"));
    QCOMPARE(LayoutMath::copiedId("N", "2001#Container#7"), QStringLiteral("N#Container#7"));
    QCOMPARE(LayoutMath::copiedId("N", "2001#VXApp.X#8"), QStringLiteral("N#VXApp.X#8"));
    QCOMPARE(LayoutMath::copiedId("N", "plain"), QStringLiteral("Nplain"));
    QCOMPARE(LayoutMath::numericKeyOrder({"10", "2", "x", "0"}), QStringList({"0", "2", "10", "x"}));
}

VX_TEST_MAIN(TestMenuLayout)
#include "tst_menulayout.moc"
