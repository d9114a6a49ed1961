#include "pagefixture.h"

#include <vxmainframe/clientcontainer.h>
#include <vxmainframe/layoutmath.h>
#include <vxmainframe/vxdockwidget.h>
#include <vxmainframe/vxfloatcontainer.h>
#include <vxmainframe/vxmultiscreenmanager.h>
#include <vxmainframe/vxpluginmgr.h>

#include <vxappfolder/appfolder.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxtabwidget.h>

#include <QPointer>
#include <QtTest>

#include <memory>

using VxTesting::ModalResponder;

class TestClientContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openSwitchAndCloseMenus();
    void restoreLastOpenMenus_data();
    void restoreLastOpenMenus();
    void saveRemembersOpenMenus();
    void customPageAndCopies();
    void pluginsAddedAndPoppedOut();
    void floatAndMoveBack();
    void globalMenuAndTemporaryWebTabs();

private:
    ClientMenuClass *addSystemMenu(const QString &id, const QString &stored = QString());
    int reports(int operation) const;

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    RecordingFrame m_frame;
    MemorySettings m_settings;
    std::unique_ptr<ClientContainer> m_container;
};

void TestClientContainer::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    AppFolder::setPath(m_workspace->appPath());
    setLoginType(QStringLiteral("01"));
    MainFrameServices::setCurrent(&m_frame);
    vxcore::HCoreServices::setCurrent(&m_settings);
    QVERIFY(loadTestPagePlugin());
    CVxMultiScreenManager::setScreenProvider([] { return QList<QRect>{QRect(0, 0, 1920, 1080)}; });
}

void TestClientContainer::cleanupTestCase()
{
    MainFrameServices::setCurrent(nullptr);
    vxcore::HCoreServices::setCurrent(nullptr);
    AppFolder::setPath(QString());
}

void TestClientContainer::init()
{
    m_container.reset(new ClientContainer);
    m_container->resize(1000, 700);
    m_container->show();
}

void TestClientContainer::cleanup()
{
    ModalResponder declineSaveAs;
    m_container->closeAllMenu();
    m_container.reset();
    for (auto *table : {&sysMenuMap, &customMenuMap}) {
        qDeleteAll(*table);
        table->clear();
    }
    for (auto *table : {&sysMenuLayoutMap, &customMenuLayoutMap}) {
        qDeleteAll(*table);
        table->clear();
    }
    m_frame.events.clear();
    for (const QString &key : {Constants::LAST_OPEN_MODE, Constants::LAST_OPEN_MENUID, Constants::EXTRA_OPEN_MENUID})
        HCore::instance()->saveSetting(key, QVariant(), QString(), QString(), QSettings::UserScope);
}

ClientMenuClass *TestClientContainer::addSystemMenu(const QString &id, const QString &stored)
{
    auto *menu = new ClientMenuClass(true);
    menu->menuId = id;
    menu->menuCaption = QStringLiteral("Menu ") + id;
    sysMenuMap.insert(id, menu);
    if (!stored.isEmpty())
        sysMenuLayoutMap.insert(id, StoredLayout::read(id, stored));
    return menu;
}

int TestClientContainer::reports(int operation) const
{
    int n = 0;
    for (const auto &e : m_frame.events)
        if (e.second.value(Quorix_Fields::System::operType).toInt() == operation
            && e.second.value(Quorix_Fields::System::itemType).toString() == QStringLiteral("0"))
            ++n;
    return n;
}

void TestClientContainer::openSwitchAndCloseMenus()
{
    addSystemMenu("A", StoredLayout::sample("A"));
    addSystemMenu("B");
    VXTabWidget *tabs = m_container->tabWidget();
    m_container->slotOpenMenu(QStringLiteral("A"));
    m_container->slotOpenMenu(QStringLiteral("A"));
    QCOMPARE(tabs->count(), 1);
    QVERIFY(!m_container->defaultPage()->isVisible());
    QVERIFY(!sysMenuLayoutMap.contains("B"));
    m_container->slotOpenMenu(QStringLiteral("B"));
    QVERIFY(sysMenuLayoutMap.contains("B"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(reports(1), 2);
    QCOMPARE(m_container->openPage("A")->dockWidgets().size(), 4);
    m_container->slotOpenMenu(QStringLiteral("nowhere"));
    QCOMPARE(tabs->count(), 2);

    // Shortcut 3 walks the tabs round.
    const int start = tabs->currentIndex();
    m_container->setTriggerShortCutKey(3);
    m_container->setTriggerShortCutKey(3);
    QCOMPARE(tabs->currentIndex(), start);

    // A page that refuses keeps its tab; one that may close reports its
    // time and goes.
    VXPluginMgr *a = m_container->openPage("A");
    for (VXDockWidget *dock : a->dockWidgets())
        for (VxPluginBaseWidget *p : dock->pluginWidgets())
            p->setProperty("testCloseAnswer", 1);
    {
        ModalResponder responder;
        emit tabs->signalRemoveTabButtonClicked(tabs->indexOf(a));
    }
    QCOMPARE(tabs->count(), 2);
    for (VXDockWidget *dock : a->dockWidgets())
        for (VxPluginBaseWidget *p : dock->pluginWidgets())
            p->setProperty("testCloseAnswer", 0);
    emit tabs->signalRemoveTabButtonClicked(tabs->indexOf(a));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(reports(0), 1);
    m_container->slotCloseMenu(QStringLiteral("B"));
    QCOMPARE(tabs->count(), 0);
    emit tabs->signalRemoveTabButtonClicked(0);
    QVERIFY(m_container->defaultPage()->isVisible());
}

void TestClientContainer::restoreLastOpenMenus_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("all tabs") << 1 << "A,B,,nowhere" << "" << QStringList({"A", "B"});
    QTest::newRow("current tab") << 0 << "B" << "A" << QStringList({"A", "B"});
    QTest::newRow("current tab unknown opens nothing") << 0 << "nowhere" << "A" << QStringList();
    QTest::newRow("other mode: extras only") << 2 << "B" << "A,C" << QStringList({"A"});
}

void TestClientContainer::restoreLastOpenMenus()
{
    QFETCH(int, mode);
    QFETCH(QString, last);
    QFETCH(QString, extra);
    QFETCH(QStringList, opened);
    addSystemMenu("A");
    addSystemMenu("B");
    auto *custom = new ClientMenuClass(true);
    custom->menuId = "C";
    customMenuMap.insert("C", custom);
    HCore *core = HCore::instance();
    core->saveSetting(Constants::LAST_OPEN_MODE, mode, QString(), QString(), QSettings::UserScope);
    core->saveSetting(Constants::LAST_OPEN_MENUID, last, QString(), QString(), QSettings::UserScope);
    core->saveSetting(Constants::EXTRA_OPEN_MENUID, extra, QString(), QString(), QSettings::UserScope);
    m_container->restore();
    QCOMPARE(m_container->openMenuIds(), opened);
}

void TestClientContainer::saveRemembersOpenMenus()
{
    addSystemMenu("A", StoredLayout::sample("A"));
    addSystemMenu("B");
    HCore *core = HCore::instance();
    core->saveSetting(Constants::LAST_OPEN_MODE, 1, QString(), QString(), QSettings::UserScope);
    m_container->save();
    QCOMPARE(core->settings(Constants::LAST_OPEN_MENUID, QString(), QString(), QSettings::UserScope).toString(), QString());
    m_container->slotOpenMenu(QStringLiteral("A"));
    m_container->slotOpenMenu(QStringLiteral("B"));
    m_container->save();
    const QStringList ids = core->settings(Constants::LAST_OPEN_MENUID, QString(), QString(), QSettings::UserScope)
                                .toString().split(',');
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()), QSet<QString>({"A", "B"}));

    // Reopened in a new container from what was saved.

    ModalResponder declineSaveAs;
    m_container->closeAllMenu();
    m_container.reset(new ClientContainer);
    m_container->restore();
    QCOMPARE(m_container->openMenuIds(), QStringList({"A", "B"}));
    QCOMPARE(m_container->openPage("A")->dockWidgets().size(), 4);
}

void TestClientContainer::customPageAndCopies()
{
    addSystemMenu("S", StoredLayout::sample("S"));
    HCore *core = HCore::instance();
    core->saveSetting("S#VXApp.TestPage#1", "style-1", Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(), QSettings::UserScope);
    core->saveSetting("1000002#VXApp.TestPage#2", "left over", Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(), QSettings::UserScope);

    // The add button: an empty, unlocked, collectable page.
    QMetaObject::invokeMethod(m_container->tabWidget(), "signalAddTabButtonClicked");
    QVERIFY(customMenuMap.contains("1000001"));
    QCOMPARE(customMenuMap.value("1000001")->menuSite, QStringLiteral("2"));
    QCOMPARE(customMenuMap.value("1000001")->iconName, QStringLiteral("CustomMenu.png"));
    VXPluginMgr *blank = m_container->openPage("1000001");
    QVERIFY(blank && blank->isLayoutMutable() && blank->isCollectable() && !blank->isCollected());

    // A copy of the system page: a collected custom page with the ids moved
    // to the new menu and the hide styles copied or cleared.
    m_container->slotOpenMenu(QStringLiteral("S"));
    VXPluginMgr *source = m_container->openPage("S");
    emit source->signalCopyLayout();
    ClientMenuClass *copy = customMenuMap.value("1000002");
    QVERIFY(copy);
    QCOMPARE(copy->menuCaption, QStringLiteral("Menu S_副本"));
    QVERIFY(copy->isCollect);
    ClientMenuLayoutClass *layout = customMenuLayoutMap.value("1000002");
    QVERIFY(layout);
    ClientPluginContainerLayoutClass *c = layout->findPluginContainerLayout("1000002#Container#1");
    QVERIFY(c);
    QCOMPARE(c->pluginInstanceMap.keys(), QStringList({"1000002#VXApp.TestPage#1", "1000002#VXApp.TestPage#2"}));
    QCOMPARE(c->pluginInstanceMap.value("1000002#VXApp.TestPage#2")->pluginIndex, 1);
    QVERIFY(layout->pluginContainerMap.contains("1000002#Container#7"));
    QVERIFY(layoutIdCounterMap.value("1000002") > 8);
    QCOMPARE(core->settings("1000002#VXApp.TestPage#1", Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(), QSettings::UserScope).toString(),
             QStringLiteral("style-1"));
    QCOMPARE(core->settings("1000002#VXApp.TestPage#2", Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(), QSettings::UserScope).toString(),
             QString());
    VXPluginMgr *copied = m_container->openPage("1000002");
    QVERIFY(copied && copied->isCollected());
    QCOMPARE(copied->dockWidgets().size(), 4);
    QVERIFY(m_frame.collectRefreshes > 0);

    // Renaming a custom tab renames its menu; a system tab keeps its caption.
    const int index = m_container->tabWidget()->indexOf(copied);
    QMetaObject::invokeMethod(m_container->tabWidget(), "tabTextChanged", Q_ARG(int, index), Q_ARG(QString, "Mine"));
    QCOMPARE(copy->menuCaption, QStringLiteral("Mine"));
    QMetaObject::invokeMethod(m_container->tabWidget(), "tabTextChanged",
                              Q_ARG(int, m_container->tabWidget()->indexOf(source)), Q_ARG(QString, "Other"));
    QCOMPARE(sysMenuMap.value("S")->menuCaption, QStringLiteral("Menu S"));
}

void TestClientContainer::pluginsAddedAndPoppedOut()
{
    addSystemMenu("P", StoredLayout::sample("P"));
    m_container->slotOpenMenu(QStringLiteral("P"));
    VXPluginMgr *page = m_container->openPage("P");

    // A locked page says so and adds nothing.
    {
        ModalResponder responder;
        QString text;
        responder.answerNext([&text](QWidget *w) {
            if (auto *box = qobject_cast<VxMessageBox *>(w))
                text = box->messageText();
            static_cast<QDialog *>(w)->done(1);
        });
        m_container->slotAddPluginInstance("VXApp.TestPage", "Added");
        QCOMPARE(text, QStringLiteral("请先解锁布局"));
    }
    QCOMPARE(page->dockWidgets().size(), 4);
    page->setLayoutMutable(true);
    m_container->slotAddPluginInstance("VXApp.TestPage", "Added");
    QCOMPARE(page->dockWidgets().size(), 5);
    QVERIFY(ClientContainer::placingPluginDock);
    const QString added = qobject_cast<VXDockWidget *>(ClientContainer::placingPluginDock.data())->containerId();
    QCOMPARE(added, QStringLiteral("P#Container#9"));

    // A pop-out with a mutex value reuses the first dock of that plug-in
    // without one (its pages take the value); a second with the same value
    // only finds that dock again.
    const QVariantMap request{{PluginPropety::PLUGININSTANCE_MUTEX, "600000"}, {"extra", 7}};
    m_container->slotPopPluginInstance("P#VXApp.TestPage#0", request);
    QCOMPARE(page->dockWidgets().size(), 5);
    VXDockWidget *reused = page->findDockByContainerId("P#Container#1");
    for (VxPluginBaseWidget *p : reused->pluginWidgets()) {
        QCOMPARE(p->property("PluginInstance_Mutex").toString(), QStringLiteral("600000"));
        QCOMPARE(p->property("extra").toInt(), 7);
    }
    QVERIFY(reused->isPluginSelected());
    QCOMPARE(page->findDockWithSamePlugin("VXApp.TestPage", "600000"), reused);
    m_container->slotPopPluginInstance("P#VXApp.TestPage#0", request);
    const int docks = page->dockWidgets().size();
    QCOMPARE(docks, 5);

    // A pop-out without the save flag is never stored; its request cannot
    // rename the instance.
    m_container->slotPopPluginInstance("P#VXApp.TestPage#0", QVariantMap{{"PluginPopPosition", QPoint(500, 10)},
                                                                        {PluginPropety::PLUGININSTANCE_ID, "evil"}});
    QCOMPARE(page->dockWidgets().size(), docks + 1);
    QVERIFY(!page->findDockByPluginInstanceId("evil"));
    VXDockWidget *poppedDock = page->findDockByContainerId("P#Container#11");
    QVERIFY(poppedDock);
    QCOMPARE(poppedDock->pluginWidgets().value(0)->pluginInstanceID(), QStringLiteral("P#VXApp.TestPage#12"));
    QCOMPARE(poppedDock->frameGeometry().top(), 0); // the half-height above the screen top is cut
    page->save();
    QVariantList records;
    ClientMenuLayoutClass::parseRecordList(page->menuLayout->assembleLayoutJson(), records);
    int stored = 0;
    for (const QVariant &r : records)
        if (!r.toMap().contains("LayoutType"))
            ++stored;
    QCOMPARE(stored, 2); // the free dock of the stored layout and the added one

    // Closing one instance through the frame closes its dock.
    m_container->slotdeletePluginInstance(QVariantMap{{PluginPropety::PLUGININSTANCE_ID, "P#VXApp.TestPage#8"}});
    QVERIFY(!page->findDockByContainerId("P#Container#7"));
}

void TestClientContainer::floatAndMoveBack()
{
    addSystemMenu("F", StoredLayout::sample("F"));
    m_container->slotOpenMenu(QStringLiteral("F"));
    QPointer<VXPluginMgr> old = m_container->openPage("F");
    m_container->floatTabPage("F", QRect(100, 100, 640, 480));
    QVERIFY(!old);
    auto *window = qobject_cast<VxFloatContainer *>(m_container->floatingWindow("F"));
    QVERIFY(window);
    QCOMPARE(window->title(), QStringLiteral("Menu F"));
    QCOMPARE(m_container->tabWidget()->count(), 0);
    VXPluginMgr *floated = m_container->openPage("F");
    QCOMPARE(window->contentWidget(), static_cast<QWidget *>(floated));
    QCOMPARE(floated->dockWidgets().size(), 4);

    // Opening it again raises the window; moving it back makes a tab.
    m_container->slotOpenMenu(QStringLiteral("F"));
    QCOMPARE(m_container->tabWidget()->count(), 0);
    QPointer<VxFloatContainer> guard = window;
    emit window->signalFloatContainerMoveback("F");
    QVERIFY(!guard);
    QCOMPARE(m_container->tabWidget()->count(), 1);
    QCOMPARE(m_container->openPage("F")->dockWidgets().size(), 4);
    QVERIFY(!m_container->floatingWindow("F"));
}

void TestClientContainer::globalMenuAndTemporaryWebTabs()
{
    // A global menu opens as one always-on-top dock, not as a tab.
    auto *global = new ClientMenuClass(true);
    global->menuId = "G";
    global->isGlobalMenu = true;
    customMenuMap.insert("G", global);
    customMenuLayoutMap.insert("G", StoredLayout::read("G", StoredLayout::text({StoredLayout::freeInstance("G", 1, 2, QRect(10, 10, 300, 200))})));
    m_container->slotOpenMenu(QStringLiteral("G"));
    QCOMPARE(m_container->tabWidget()->count(), 0);
    QCOMPARE(VXDockWidget::globalDocks().size(), 1);
    VXDockWidget *dock = VXDockWidget::globalDocks().first();
    QVERIFY(dock->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dock->pluginWidget("G#VXApp.TestPage#2"));
    VXDockWidget::closeAllGlobalDocks();

    // Without the special web menu nothing opens; with it, one temporary
    // tab per address.
    m_container->slotNewWebLoad(QStringLiteral("http://example.invalid/a"));
    QCOMPARE(m_container->tabWidget()->count(), 0);
    addSystemMenu(Constants::WEB_SPECIAL_MENU, StoredLayout::sample(Constants::WEB_SPECIAL_MENU));
    m_container->slotNewWebLoad(QStringLiteral("http://example.invalid/a"));
    m_container->slotNewWebLoad(QStringLiteral("http://example.invalid/a"));
    QCOMPARE(m_container->tabWidget()->count(), 1);
    QCOMPARE(m_container->tabWidget()->tabText(0), QStringLiteral("..."));
    QVERIFY(customMenuMap.contains("1000001"));
    QVERIFY(customMenuLayoutMap.value("1000001")->findPluginContainerLayout("1000001#Container#1"));

    // An address of a known web menu opens that menu instead.
    addSystemMenu("W", StoredLayout::sample("W"));
    webMenuUrlMap.insert(QStringLiteral("http://example.invalid/w"), {{"MenuID", "W"}});
    m_container->slotNewWebLoad(QStringLiteral("http://example.invalid/w?x=1"));
    QVERIFY(m_container->openPage("W"));
    QCOMPARE(m_container->tabWidget()->count(), 2);
    webMenuUrlMap.clear();
}

VX_TEST_MAIN(TestClientContainer)
#include "tst_clientcontainer.moc"
