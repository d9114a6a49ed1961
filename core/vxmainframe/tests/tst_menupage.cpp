#include "pagefixture.h"

#include <vxmainframe/vxdockwidget.h>
#include <vxmainframe/vxlocalmenupositionmanager.h>
#include <vxmainframe/vxmultiscreenmanager.h>
#include <vxmainframe/vxpluginmgr.h>
#include <vxmainframe/vxpluginmgrtoolbar.h>
#include <vxmainframe/vxsplitter.h>

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/dbworkinfomanager.h>
#include <vxdatabase/hsqlquery.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_values.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using VxTesting::ModalResponder;

class TestMenuPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void buildsWindowFromStoredLayout();
    void dropBeforeOrAfterAnArea_data();
    void dropBeforeOrAfterAnArea();
    void closeAsksThePages_data();
    void closeAsksThePages();
    void floatAndDockBack();
    void mergeOnTitleBar();
    void copyAndDragOut();
    void unlockSelectAndCloseSelected();
    void saveLayoutSendsAndKeepsLocalCopy();
    void recoverKeepsPagesAndIgnoresBadText();

private:
    VXPluginMgr *openPage(const QString &menu, const QString &stored, bool system = true);
    static VxSplitter *nestedSplitter(VXPluginMgr *page);

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    RecordingFrame m_frame;
    MemorySettings m_settings;
    QList<QPointer<VXPluginMgr>> m_pages;
};

void TestMenuPage::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    AppFolder::setPath(m_workspace->appPath());
    QDir().mkpath(m_workspace->appFilePath(QStringLiteral("res")));
    setLoginType(QStringLiteral("01"));
    MainFrameServices::setCurrent(&m_frame);
    vxcore::HCoreServices::setCurrent(&m_settings);
    QVERIFY(loadTestPagePlugin());
    CVxMultiScreenManager::setScreenProvider([] { return QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}; });
    CVxMultiScreenManager::getInstance()->initMultiScreen();
}

void TestMenuPage::cleanupTestCase()
{
    MainFrameServices::setCurrent(nullptr);
    vxcore::HCoreServices::setCurrent(nullptr);
    AppFolder::setPath(QString());
}

void TestMenuPage::cleanup()
{
    ModalResponder declineSaveAs; // a modified page asks on the way out
    for (const QPointer<VXPluginMgr> &page : qAsConst(m_pages))
        delete page.data();
    m_pages.clear();
    qDeleteAll(sysMenuMap);
    sysMenuMap.clear();
    qDeleteAll(customMenuMap);
    customMenuMap.clear();
    qDeleteAll(sysMenuLayoutMap);
    sysMenuLayoutMap.clear();
    qDeleteAll(customMenuLayoutMap);
    customMenuLayoutMap.clear();
    m_frame.events.clear();
    m_frame.alterRequests.clear();
}

VXPluginMgr *TestMenuPage::openPage(const QString &menu, const QString &stored, bool system)
{
    auto *record = new ClientMenuClass(true);
    record->menuId = menu;
    record->menuCaption = QStringLiteral("Menu ") + menu;
    (system ? sysMenuMap : customMenuMap).insert(menu, record);
    ClientMenuLayoutClass *layout = StoredLayout::read(menu, stored);
    (system ? sysMenuLayoutMap : customMenuLayoutMap).insert(menu, layout);
    auto *page = new VXPluginMgr(nullptr);
    page->resize(800, 600);
    page->show();
    page->createNewPage(layout);
    QTest::qWait(20);
    m_pages << page;
    return page;
}

VxSplitter *TestMenuPage::nestedSplitter(VXPluginMgr *page)
{
    auto *area = qobject_cast<SplitterContainerWidget *>(page->window()->mainSplitter()->widget(1));
    return area ? area->splitter() : nullptr;
}

void TestMenuPage::buildsWindowFromStoredLayout()
{
    const QString stored = StoredLayout::sample(QStringLiteral("M1"));
    VXPluginMgr *page = openPage(QStringLiteral("M1"), stored);
    QCOMPARE(page->dockWidgets().keys(),
             QStringList({"M1#Container#1", "M1#Container#3", "M1#Container#5", "M1#Container#7"}));
    VxSplitter *main = page->window()->mainSplitter();
    QVERIFY(main);
    QCOMPARE(main->orientation(), Qt::Horizontal);
    QCOMPARE(main->count(), 2);
    QVERIFY(qobject_cast<VXDockWidget *>(main->widget(0)));
    VxSplitter *nested = nestedSplitter(page);
    QVERIFY(nested);
    QCOMPARE(nested->orientation(), Qt::Vertical);
    QCOMPARE(nested->count(), 2);
    QCOMPARE(VxSplitter::splitterOf(nested->widget(1)), nested);

    VXDockWidget *two = page->findDockByContainerId(QStringLiteral("M1#Container#1"));
    QCOMPARE(two->pluginWidgets().size(), 2);
    QCOMPARE(two->titleBar()->tabIds(), QStringList({"M1#VXApp.TestPage#1", "M1#VXApp.TestPage#2"}));
    QCOMPARE(two->currentPluginWidget()->pluginInstanceID(), QStringLiteral("M1#VXApp.TestPage#1"));
    QVERIFY(two->inSplitter);
    // A single page's title, named when the page initialised, shows.
    auto *title = page->findDockByContainerId("M1#Container#3")->titleBar()->findChild<QLabel *>("TitleLabel");
    QCOMPARE(title->text(), QStringLiteral("Page 4"));
    QVERIFY(title->isVisible() && title->width() > 0);

    // The free dock floats, scaled from the 800 x 600 it was saved in.
    VXDockWidget *free = page->findDockByContainerId(QStringLiteral("M1#Container#7"));
    QVERIFY(!free->inSplitter);
    QVERIFY(free->isFloating());
    const QPoint origin = page->mapToGlobal(page->window()->geometry().topLeft());
    const QSize window = page->window()->size();
    QCOMPARE(free->geometry().topLeft(),
             origin + QPoint(100 * window.width() / 800, 100 * window.height() / 600));

    // The live snapshot has the stored shape; taking it changes no counter.
    const int counter = layoutIdCounterMap.value("M1");
    const QVariantMap snapshot = page->getSplitterLayout();
    QCOMPARE(snapshot.value("LayoutType").toString(), QStringLiteral("HorSplitter"));
    const QVariantList areas = snapshot.value("ChildLayout").toList();
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas.at(0).toMap().value("ChildLayout").toList().size(), 2);
    QCOMPARE(areas.at(1).toMap().value("SplitterLayout").toMap().value("ChildLayout").toList().size(), 2);
    QCOMPARE(areas.at(1).toMap().value("AreaIndex").toString(), QStringLiteral("1"));
    QCOMPARE(layoutIdCounterMap.value("M1"), counter);

    // Saving the untouched page keeps every id, index and area.
    page->save();
    const QString saved = page->menuLayout->assembleLayoutJson();
    QVariantList a, b;
    QVERIFY(ClientMenuLayoutClass::parseRecordList(saved, a));
    ClientMenuLayoutClass::parseRecordList(stored, b);
    QCOMPARE(a.size(), b.size());
    for (const char *id : {"M1#Container#1", "M1#Container#3", "M1#Container#5", "M1#Container#7"})
        QVERIFY2(saved.contains(id), qPrintable(id));
    QCOMPARE(page->menuLayout->pluginContainerMap.keys(), QStringList({"M1#Container#7"}));
    QVERIFY(!page->isLayoutModified());

    // A picture of the page for the eye (written into the workspace), with
    // a plain style in place of a skin.
    const QString style = QStringLiteral(
        "DockTitleBarWidget{background:#d8dce8;} DockTitleTabButton{background:#c4c9d8;}"
        "DockTitleTabButton[backgroundColorFlag=\"checked\"]{background:white;}");
    page->setStyleSheet(style);
    free->setStyleSheet(style);
    two->setSelected(true);
    QTest::qWait(10);
    free->raise();
    const QString png = m_workspace->filePath(QStringLiteral("menupage.png"));
    QImage image(page->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    page->render(&image);
    QPainter painter(&image);
    free->render(&painter, free->geometry().topLeft() - page->mapToGlobal(QPoint(0, 0)));
    painter.end();
    QVERIFY(image.save(png));
    if (qEnvironmentVariableIsSet("VXMF_SHOT"))
        image.save(qEnvironmentVariable("VXMF_SHOT"));
}

void TestMenuPage::dropBeforeOrAfterAnArea_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("index");
    QTest::newRow("one pixel before the centre") << -1 << 0;
    QTest::newRow("at the centre") << 0 << 1;
}

void TestMenuPage::dropBeforeOrAfterAnArea()
{
    QFETCH(int, offset);
    QFETCH(int, index);
    VXPluginMgr *page = openPage(QStringLiteral("M2"), StoredLayout::sample(QStringLiteral("M2")));
    page->setLayoutMutable(true);
    VxSplitter *main = page->window()->mainSplitter();
    QWidget *area = main->widget(0);
    VXDockWidget *free = page->findDockByContainerId(QStringLiteral("M2#Container#7"));
    const QPoint centre = main->mapToGlobal(area->geometry().center());

    // The title band takes no drop.
    main->onDragDrop(main->mapToGlobal(area->geometry().topLeft()) + QPoint(10, 5), free);
    QCOMPARE(main->count(), 2);

    main->onDragDrop(centre + QPoint(offset, 0), free);
    QCOMPARE(main->count(), 3);
    QCOMPARE(main->indexOf(free), index);
    QVERIFY(free->inSplitter);

    page->save();
    QVERIFY(!page->menuLayout->pluginContainerMap.contains(QStringLiteral("M2#Container#7")));
    auto *node = dynamic_cast<ClientPluginContainerLayoutClass *>(
        page->menuLayout->rootSplitterLayout->childLayoutMap.value(QString::number(index)));
    QVERIFY(node);
    QCOMPARE(node->containerId, QStringLiteral("M2#Container#7"));
    QCOMPARE(node->pluginInstanceMap.keys(), QStringList({"M2#VXApp.TestPage#8"}));
}

void TestMenuPage::closeAsksThePages_data()
{
    QTest::addColumn<int>("answer");     // what both pages of the dock answer
    QTest::addColumn<int>("confirm");    // 1 confirm, 0 cancel
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("buttons");    // the box's buttons, 0 when none shown
    QTest::newRow("may close") << 0 << 1 << true << 0;
    QTest::newRow("refuses") << 1 << 0 << false << 2;
    QTest::newRow("asks, confirmed") << 2 << 1 << true << 3;
    QTest::newRow("asks, cancelled") << 2 << 0 << false << 3;
}

void TestMenuPage::closeAsksThePages()
{
    QFETCH(int, answer);
    QFETCH(int, confirm);
    QFETCH(bool, closed);
    QFETCH(int, buttons);
    VXPluginMgr *page = openPage(QStringLiteral("M3"), StoredLayout::sample(QStringLiteral("M3")));
    page->setLayoutMutable(true);
    QPointer<VXDockWidget> dock = page->findDockByContainerId(QStringLiteral("M3#Container#1"));
    for (VxPluginBaseWidget *p : dock->pluginWidgets())
        p->setProperty("testCloseAnswer", answer);

    ModalResponder responder;
    QList<int> masks;
    for (int i = 0; i < 2; ++i)
        responder.answerNext([&masks, confirm](QWidget *w) {
            auto *box = qobject_cast<VxMessageBox *>(w);
            masks << (box ? box->buttonMask() : -1);
            static_cast<QDialog *>(w)->done(confirm);
        });
    emit dock->signalDockWidgetClose();
    QTest::qWait(20);

    QCOMPARE(page->findDockByContainerId(QStringLiteral("M3#Container#1")) != nullptr, !closed);
    if (buttons)
        QCOMPARE(masks.value(0), buttons);
    else
        QVERIFY(masks.isEmpty());
    QCOMPARE(m_frame.events.size(), closed ? 2 : 0);
    if (closed) {
        QCOMPARE(m_frame.events.at(0).first, int(EventMsgID::CLIENT_INFO_UPLOAD));
        QCOMPARE(m_frame.events.at(1).second.value(Quorix_Fields::System::itemValue).toString(),
                 QStringLiteral("M3#VXApp.TestPage#2"));
        QVERIFY(page->isLayoutModified());
        QTRY_VERIFY(!dock);
    }
    // Answering no box above means the refusal of a page that answers 1
    // stopped at the first page.
    QCOMPARE(masks.size(), answer == 1 ? 1 : (answer == 2 ? (confirm ? 2 : 1) : 0));
}

void TestMenuPage::floatAndDockBack()
{
    VXPluginMgr *page = openPage(QStringLiteral("M4"), StoredLayout::sample(QStringLiteral("M4")));
    page->setLayoutMutable(true);
    VxSplitter *nested = nestedSplitter(page);
    VXDockWidget *dock = page->findDockByContainerId(QStringLiteral("M4#Container#3"));
    QVERIFY(dock->popWidgetFromSplitter());
    QVERIFY(!dock->inSplitter);
    QVERIFY(dock->isFloating());
    QCOMPARE(nested->count(), 2);
    auto *placeholder = qobject_cast<SplitterContainerWidget *>(nested->widget(0));
    QVERIFY(placeholder && !placeholder->splitter());
    QVERIFY(!VxSplitter::splitterOf(dock));

    // Saved while floating, the dock is kept as a free container.
    page->save();
    ClientPluginContainerLayoutClass *free = page->menuLayout->pluginContainerMap.value(QStringLiteral("M4#Container#3"));
    QVERIFY(free);
    QCOMPARE(free->pluginInstanceMap.keys(), QStringList({"M4#VXApp.TestPage#4"}));
    QCOMPARE(free->screenWidth, page->window()->width());

    // Hidden and shown with the splitter it left.
    nested->hide();
    QVERIFY(dock->isHidden());
    nested->show();
    QVERIFY(!dock->isHidden());

    // Dropped on the placeholder, it takes its place again.
    QPointer<SplitterContainerWidget> gone = placeholder;
    page->window()->sigDragOver(nested->mapToGlobal(placeholder->geometry().center()), dock);
    QCOMPARE(nested->widget(0), static_cast<QWidget *>(dock));
    QVERIFY(dock->inSplitter);
    QTRY_VERIFY(!gone);
    page->save();
    QVERIFY(!page->menuLayout->pluginContainerMap.contains(QStringLiteral("M4#Container#3")));
    QVERIFY(page->menuLayout->rootSplitterLayout->findPluginContainerLayout(QStringLiteral("M4#Container#3")));

    // A locked page refuses nothing here but the handles are off.
    page->setLayoutMutable(false);
    QVERIFY(!nested->handle(1)->isEnabled());
}

void TestMenuPage::mergeOnTitleBar()
{
    VXPluginMgr *page = openPage(QStringLiteral("M5"), StoredLayout::sample(QStringLiteral("M5")));
    page->setLayoutMutable(true);
    VXDockWidget *free = page->findDockByContainerId(QStringLiteral("M5#Container#7"));
    VXDockWidget *target = page->findDockByContainerId(QStringLiteral("M5#Container#1"));
    const QRect title = target->getDockTitleGeometry();
    free->move(title.topLeft() + QPoint(5, 5));
    emit free->signalDockWidgetMoved(free->objectName());
    QTest::qWait(10);
    QVERIFY(!page->findDockByContainerId(QStringLiteral("M5#Container#7")));
    QCOMPARE(target->pluginWidgets().size(), 3);
    QCOMPARE(target->currentPluginWidget()->pluginInstanceID(), QStringLiteral("M5#VXApp.TestPage#8"));
    ClientPluginContainerLayoutClass *c = page->menuLayout->findPluginContainerLayout(QStringLiteral("M5#Container#1"));
    QStringList order;
    for (auto *p : c->getPluginInstanceList())
        order << p->pluginInstanceId;
    QCOMPARE(order, QStringList({"M5#VXApp.TestPage#1", "M5#VXApp.TestPage#2", "M5#VXApp.TestPage#8"}));
    QVERIFY(!page->menuLayout->pluginContainerMap.contains(QStringLiteral("M5#Container#7")));
}

void TestMenuPage::copyAndDragOut()
{
    VXPluginMgr *page = openPage(QStringLiteral("M8"), StoredLayout::sample(QStringLiteral("M8")));
    page->setLayoutMutable(true);
    HCore *core = HCore::instance();
    core->saveSetting("M8#VXApp.TestPage#1", "styles", Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(), QSettings::UserScope);
    core->saveSetting("M8#VXApp.TestPage#10", "stale", Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE, QString(), QSettings::UserScope);
    VXDockWidget *two = page->findDockByContainerId("M8#Container#1");

    // A copy: a new free container and instance from the menu's counter,
    // with the source's hide styles and no stale value under the new id.
    emit two->signalPluginCopy("M8#VXApp.TestPage#1");
    QCOMPARE(page->dockWidgets().size(), 5);
    VXDockWidget *copy = page->findDockByContainerId("M8#Container#9");
    QVERIFY(copy);
    QVERIFY(copy->pluginWidget("M8#VXApp.TestPage#10"));
    QVERIFY(page->menuLayout->pluginContainerMap.value("M8#Container#9")->pluginInstanceMap.contains("M8#VXApp.TestPage#10"));
    QCOMPARE(core->settings("M8#VXApp.TestPage#10", Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(), QSettings::UserScope).toString(),
             QStringLiteral("styles"));
    QCOMPARE(core->settings("M8#VXApp.TestPage#10", Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE, QString(), QSettings::UserScope).toString(),
             QString());
    QVERIFY(page->isLayoutModified());

    // Dragging a page out: it keeps its instance id in a new container and
    // its new dock waits for the drop.
    QPointer<QWidget> moved = two->pluginWidget("M8#VXApp.TestPage#2");
    emit two->signalPluginDragOut("M8#VXApp.TestPage#2");
    QVERIFY(moved);
    auto *out = qobject_cast<VXDockWidget *>(VXPluginMgr::draggedOutDock.data());
    QVERIFY(out);
    QCOMPARE(out->containerId(), QStringLiteral("M8#Container#11"));
    QCOMPARE(out->pluginWidget("M8#VXApp.TestPage#2"), moved.data());
    QCOMPARE(two->pluginWidgets().size(), 1);
    QVERIFY(!page->menuLayout->findPluginContainerLayout("M8#Container#1")->pluginInstanceMap.contains("M8#VXApp.TestPage#2"));
    QVERIFY(page->menuLayout->pluginContainerMap.value("M8#Container#11")->pluginInstanceMap.contains("M8#VXApp.TestPage#2"));

    // Dropped on no title bar: it stays and its place is noted.
    out->move(page->mapToGlobal(QPoint(400, 400)));
    page->slotPluginContainerPositionChanged(out->containerId());
    VXPluginMgr::draggedOutDock = nullptr;
    QVERIFY(page->findDockByContainerId("M8#Container#11"));
    QCOMPARE(page->menuLayout->pluginContainerMap.value("M8#Container#11")->screenWidth, page->window()->width());
}

void TestMenuPage::unlockSelectAndCloseSelected()
{
    VXPluginMgr *page = openPage(QStringLiteral("M9"), StoredLayout::sample(QStringLiteral("M9")));
    VXDockWidget *a = page->findDockByContainerId("M9#Container#1");
    VXDockWidget *b = page->findDockByContainerId("M9#Container#3");
    a->setSelected(true);
    b->setSelected(true);
    page->slotPluginSelected(b, true);
    QVERIFY(a->isPluginSelected());
    page->slotPluginSelected(b, false);
    QVERIFY(!a->isPluginSelected() && b->isPluginSelected());
    page->selectAllDocks();
    QVERIFY(a->isPluginSelected());

    // Locked: shortcut 4 closes nothing.
    page->triggerShortCutKey(4);
    QCOMPARE(page->dockWidgets().size(), 4);

    // The unlock request of a dock unlocks and reports once.
    QSignalSpy lock(page, &VXPluginMgr::signalChangeLockStatus);
    emit a->signalUnlock();
    QVERIFY(page->isLayoutMutable());
    QVERIFY(b->isDockUnlocked());
    QCOMPARE(lock.count(), 1);
    QCOMPARE(m_frame.events.size(), 1);
    QCOMPARE(m_frame.events.at(0).second.value(Quorix_Fields::System::operType).toInt(), 3);
    QCOMPARE(m_frame.events.at(0).second.value(Quorix_Fields::System::itemValueEx).toInt(), -1);
    page->setLayoutMutable(false);
    QCOMPARE(m_frame.events.size(), 1);
    page->setLayoutMutable(true);

    // The first selected dock refuses; the others still close.
    for (VxPluginBaseWidget *p : a->pluginWidgets())
        p->setProperty("testCloseAnswer", 1);
    ModalResponder responder;
    QStringList texts;
    responder.answerNext([&texts](QWidget *w) {
        if (auto *box = qobject_cast<VxMessageBox *>(w))
            texts << box->messageText();
        static_cast<QDialog *>(w)->done(0);
    });
    page->triggerShortCutKey(4);
    QCOMPARE(texts, QStringList({"busy M9#VXApp.TestPage#1"}));
    QCOMPARE(page->dockWidgets().keys(), QStringList({"M9#Container#1"}));
    QVERIFY(!page->menuLayout->pluginContainerMap.contains("M9#Container#7"));
}

void TestMenuPage::saveLayoutSendsAndKeepsLocalCopy()
{
    VXPluginMgr *page = openPage(QStringLiteral("M6"), StoredLayout::sample(QStringLiteral("M6")));
    page->slotSaveLayout();
    QCOMPARE(m_frame.alterRequests.size(), 1);
    const QVariantMap record = m_frame.alterRequests.first();
    QCOMPARE(record.value(Quorix_Fields::UserAccount::menuPosition).toString(), page->menuLayout->assembleLayoutJson());
    const QJsonArray plugins = QJsonDocument::fromJson(record.value(Quorix_Fields::UserAccount::menuPlugins).toString().toUtf8()).array();
    QCOMPARE(plugins.size(), 1);
    QCOMPARE(plugins.at(0).toObject().value("PluginID").toString(), QStringLiteral("VXApp.TestPage"));

    QFile file(VxLocalMenuPositionManager::jsonFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject local = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(local.value("M6").isArray());

    // A custom menu is neither saved nor sent.
    VXPluginMgr *custom = openPage(QStringLiteral("1000001"), StoredLayout::sample(QStringLiteral("1000001")), false);
    custom->slotSaveLayout();
    QCOMPARE(m_frame.alterRequests.size(), 1);
}

void TestMenuPage::recoverKeepsPagesAndIgnoresBadText()
{
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(m_workspace->path());
    const int opened = CDBWorkInfoManager::getInstance()->openDB(QStringLiteral("u1"));
    QDir::setCurrent(cwd);
    if (opened != 0 && opened != -1)
        QSKIP("the work database cannot be opened here");
    CDBWorkInfoManager *db = CDBWorkInfoManager::getInstance();
    db->executeUpdate(QStringList{QStringLiteral("drop table if exists ") + Constants::SYS_MENU_TABLE,
                                  QStringLiteral("CREATE TABLE IF NOT EXISTS ") + Constants::SYS_MENU_TABLE
                                      + QStringLiteral("(menuid PRIMARY KEY ON CONFLICT REPLACE, menushortcut, menucaption, "
                                                       "menuhint, menuposition, menusite, menuiconcaption, menuversion, "
                                                       "menuproperties, menuplugins, menudepends)")});
    const QString menu = QStringLiteral("M7");
    // Stored: container 1 keeps only instance 1; container 3 stays; 5 is
    // gone; 7 stays free.
    const QVariantMap nested = StoredLayout::splitter(menu, "VerSplitter", {StoredLayout::dockArea(menu, 0, 3, {4})});
    const QString stored = StoredLayout::text({StoredLayout::splitter(menu, "HorSplitter",
                                                                     {StoredLayout::dockArea(menu, 0, 1, {1}),
                                                                      StoredLayout::nestedArea(1, nested)}),
                                               StoredLayout::freeInstance(menu, 7, 8, QRect(10, 10, 200, 150))});
    auto insert = [db, &menu](const QString &text) {
        HSqlQuery q;
        q.prepare(QStringLiteral("insert into ") + Constants::SYS_MENU_TABLE + QStringLiteral(" (menuid, menuposition) values (?, ?)"));
        q.addBindValue(menu);
        q.addBindValue(text);
        QCOMPARE(db->executeUpdate(q), 0);
    };
    insert(stored);

    VXPluginMgr *page = openPage(menu, StoredLayout::sample(menu));
    QPointer<QWidget> kept = page->findDockByContainerId("M7#Container#1")->pluginWidget("M7#VXApp.TestPage#1");
    QPointer<QWidget> dropped = page->findDockByContainerId("M7#Container#1")->pluginWidget("M7#VXApp.TestPage#2");
    QPointer<QWidget> freePage = page->findDockByContainerId("M7#Container#7")->pluginWidget("M7#VXApp.TestPage#8");
    page->slotRecover();
    QTest::qWait(20);
    QVERIFY(kept);
    QTRY_VERIFY(!dropped);
    QVERIFY(freePage);
    QCOMPARE(page->dockWidgets().keys(), QStringList({"M7#Container#1", "M7#Container#3", "M7#Container#7"}));
    QCOMPARE(page->findDockByContainerId("M7#Container#1")->pluginWidgets().size(), 1);
    QCOMPARE(nestedSplitter(page)->count(), 1);

    // A stored text that does not parse leaves the page as it is.
    insert(QStringLiteral("[{"));
    page->slotRecover();
    QCOMPARE(page->dockWidgets().size(), 3);
    QVERIFY(page->menuLayout->findPluginContainerLayout("M7#Container#3"));
}

VX_TEST_MAIN(TestMenuPage)
#include "tst_menupage.moc"
