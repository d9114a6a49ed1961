#include "testpage.h"

#include <widgets/plugindialog.h>
#include <widgets/rkaboutfm.h>
#include <widgets/rkbottombarwidget.h>
#include <widgets/rkgraphicsview.h>
#include <widgets/rklineedit.h>
#include <widgets/rknavgationbar.h>
#include <widgets/rknorightframe.h>
#include <widgets/rksearchlineedit.h>
#include <widgets/rksiteicons.h>
#include <widgets/rktabstackedwidget.h>
#include <widgets/rkzevaltables.h>

#include <bookmarks/rkbookmarksmanager.h>
#include <history/rkhistorymanager.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>
#include <rkcore/rkplugininfo.h>
#include <rkcore/rkpluginmanager.h>
#include <rkcore/rkpluginview.h>
#include <rkcore/rktabbar.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testworkspace.h>
#include <webpane/rkprotocol.h>

#include <QActionGroup>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

namespace {

// Pictures of the test skin, one colour per name, so a test can tell which
// picture a widget shows.
const QHash<QString, QColor> &skinPictures()
{
    static const QHash<QString, QColor> pictures = {
        {QStringLiteral("zoomIn"), QColor(255, 0, 0)},
        {QStringLiteral("zoomOut"), QColor(0, 255, 0)},
        {QStringLiteral("searchx"), QColor(0, 0, 255)},
        {QStringLiteral("volD"), QColor(255, 255, 0)},
        {QStringLiteral("volumemuted"), QColor(255, 0, 255)},
        {QStringLiteral("net_connected"), QColor(0, 255, 255)},
        {QStringLiteral("net_disconnected"), QColor(128, 0, 0)},
        {QStringLiteral("favorite"), QColor(0, 128, 0)},
        {QStringLiteral("infavoriten"), QColor(0, 0, 128)},
        {QStringLiteral("refresh"), QColor(128, 128, 0)},
        {QStringLiteral("refresh_close"), QColor(128, 0, 128)},
    };
    return pictures;
}

// The name of the skin picture an icon shows; empty for none.
QString pictureOf(const QIcon &icon)
{
    if (icon.isNull())
        return QString();
    const QColor shown = icon.pixmap(8, 8).toImage().pixelColor(4, 4);
    for (auto it = skinPictures().begin(); it != skinPictures().end(); ++it)
        if (it.value() == shown)
            return it.key();
    return QStringLiteral("?");
}

void saveGrab(QWidget *w, const QString &name)
{
    const QString folder = qEnvironmentVariable("VX_GRAB_DIR");
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

RkApplication *rkApp()
{
    return qobject_cast<RkApplication *>(qApp);
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestZevalWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // resources and tables
    void resourceCollections();
    void builtInTables();

    // tab stack
    void tabsFollowTitleAndIcon();
    void tabTitles_data();
    void tabTitles();
    void titlesReachHistory();
    void closingTabReleasesPage();
    void tabBarBindingAndNewTab();
    void currentPageAndUrlSwitch();
    void projection();

    // navigation bar and search box
    void addressFilters_data();
    void addressFilters();
    void navigationStates();
    void navigationActions();
    void favouriteStar();
    void addressFieldProgress();
    void searchEngines();
    void searchAddresses_data();
    void searchAddresses();
    void siteIcons();

    // bottom bar
    void zoomLevels();
    void storedZoom_data();
    void storedZoom();
    void zoomChanges();
    void soundAndNetwork();

    // dialogs and pages
    void pluginDialog();
    void pluginDialogLinksAndRestart();
    void noRightNotice();
    void aboutPage();
    void aboutPageSkinAndLinks();

private:
    void setValue(const QString &key, const QVariant &value)
    {
        RkCfg::instance()->setValue(key, value);
    }

    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
    std::unique_ptr<TestMainWindow> m_main;
};

void TestZevalWidgets::init()
{
    m_ws.reset(new VxTesting::TestWorkspace);
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
    for (auto it = skinPictures().begin(); it != skinPictures().end(); ++it) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(it.value());
        const QString file = m_ws->appFilePath(QStringLiteral("res/rkskin/test/images/%1.png").arg(it.key()));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QVERIFY(image.save(file));
    }
    QVERIFY(RkCore::instance()->changeSkin(QStringLiteral("test")));
    QImage engine(8, 8, QImage::Format_RGB32);
    engine.fill(Qt::darkCyan);
    QVERIFY(engine.save(m_ws->filePath(QStringLiteral("engine.png"))));
    m_main.reset(new TestMainWindow);
    rkApp()->setRkmainWindow(m_main.get());
    gFilterHosts.clear();
    gFilterProtocols = QStringList{QStringLiteral("view"), QStringLiteral("command")};
    gMenuUrls.clear();
}

void TestZevalWidgets::cleanup()
{
    rkApp()->setRkmainWindow(nullptr);
    m_main.reset();
    flushDeletes();
    RkPluginManager::resetInstance();
    RkCore::resetInstance();
    RkCfg::resetInstance();
    m_ws.reset();
}

// ---------------------------------------------------------------- resources

void TestZevalWidgets::resourceCollections()
{
    QFile jquery(QStringLiteral(":/jquery.js"));
    QVERIFY(jquery.open(QIODevice::ReadOnly));
    QVERIFY(jquery.read(4096).contains("jQuery JavaScript Library v3.3.1"));
    QFile channel(QStringLiteral(":/qwebchannel.js"));
    QVERIFY(channel.open(QIODevice::ReadOnly));
    QVERIFY(channel.readAll().contains("QWebChannel"));
    QFile groups(QStringLiteral(":detailsGroup.json"));
    QVERIFY(groups.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(groups.readAll()).object();
    QVERIFY(doc.value(QStringLiteral("groups")).isArray());
    QVERIFY(doc.value(QStringLiteral("groups")).toArray().isEmpty());
    for (const QString &icon : {QStringLiteral(":/kmz.png"), QStringLiteral(":/kmz.ico"),
                                QStringLiteral(":/move.svg"), QStringLiteral(":/add.svg")})
        QVERIFY2(!QIcon(icon).pixmap(16, 16).isNull(), qPrintable(icon));

    // The meta catalogue loads the catalogues it names from beside itself.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("://qt_zh_CN.qm")));
    QVERIFY(!translator.isEmpty());
    QCOMPARE(translator.translate("QPlatformTheme", "Restore Defaults"), QStringLiteral("恢复默认值"));
}

void TestZevalWidgets::builtInTables()
{
    QCOMPARE(rkSkinDisplayNames().size(), 4);
    QCOMPARE(rkSkinDisplayName(QStringLiteral("default")), QStringLiteral("浅色"));
    QCOMPARE(rkSkinDisplayName(QStringLiteral("dark")), QStringLiteral("深黑色"));
    QCOMPARE(rkSkinDisplayName(QStringLiteral("black")), QStringLiteral("黑色"));
    QCOMPARE(rkSkinDisplayName(QStringLiteral("mid")), QStringLiteral("深色"));
    QVERIFY(rkSkinDisplayName(QStringLiteral("white")).isEmpty());
    for (const QString &link : {rkAboutDefaultUrl(), rkAboutDefaultMail(), rkAboutDefaultTel()})
        QVERIFY(link.contains(QLatin1String("<a ")) && link.contains(QLatin1String("%1")));
    QVERIFY(rkAboutDefaultMail().contains(QLatin1String("mailto:")));
    QVERIFY(rkAboutDefaultTel().contains(QLatin1String("tel:")));
}

// ---------------------------------------------------------------- tab stack

void TestZevalWidgets::tabsFollowTitleAndIcon()
{
    RkTabStackedWidget stack;
    RkTabBar bar;
    stack.setTabBar(&bar);
    auto *home = new TestPage(QStringLiteral("http://home.example/"));
    auto *page = new TestPage(QStringLiteral("http://news.example/a"));
    stack.addPage(home, QStringLiteral("正在加载"), true, true);
    stack.addPage(page, QStringLiteral("正在加载"), false, false);
    QCOMPARE(stack.count(), 2);
    QCOMPARE(bar.count(), 2);
    QCOMPARE(bar.tabAt(1)->text(), QStringLiteral("正在加载"));

    page->announceTitle(QStringLiteral("News"));
    QCOMPARE(bar.tabAt(1)->text(), QStringLiteral("News"));
    home->announceTitle(QStringLiteral("Portal"));
    QCOMPARE(bar.tabAt(0)->text(), QStringLiteral("首页"));

    QPixmap red(16, 16);
    red.fill(Qt::red);
    emit page->iconChanged(QIcon(red));
    QVERIFY(!bar.tabAt(1)->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    emit home->iconChanged(QIcon(red));
    QVERIFY(bar.tabAt(0)->iconLabel()->pixmap(Qt::ReturnByValue).isNull());

    // Load progress reaches every tab but the first.
    emit page->loadProgress(40);
    QCOMPARE(bar.tabAt(1)->loadProgress(), 40);
    emit home->loadProgress(40);
    QCOMPARE(bar.tabAt(0)->loadProgress(), 0);

    stack.resize(600, 300);
    bar.resize(600, 32);
    saveGrab(&bar, QStringLiteral("tabbar"));
}

void TestZevalWidgets::tabTitles_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("futures");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("newObjectName");

    QTest::newRow("title then more") << "http://h/webPage?title=Foo&x=1" << "" << "" << "Foo" << "Foo";
    QTest::newRow("title at end") << "http://h/webPage?title=Foo" << "" << "" << "Foo" << "Foo";
    QTest::newRow("last title wins")
        << "http://h/webPage?title=A&y=1?title=B" << "" << "" << "B" << "B";
    QTest::newRow("webPage without title key")
        << "http://h/webPage?name=Foo" << "Kept" << "" << "Kept" << "Kept";
    QTest::newRow("title key is case-sensitive")
        << "http://h/webpage?title=Foo" << "" << "" << "Page" << "";
    QTest::newRow("futures quote page")
        << "http://q.example/fq?code=IF2406" << "" << "http://q.example/fq" << "行情详情" << "行情详情";
    QTest::newRow("futures step off") << "http://q.example/fq?code=IF2406" << "" << "" << "Page" << "";
    QTest::newRow("plain page") << "http://h/other" << "" << "" << "Page" << "";
}

void TestZevalWidgets::tabTitles()
{
    QFETCH(QString, url);
    QFETCH(QString, objectName);
    QFETCH(QString, futures);
    QFETCH(QString, text);
    QFETCH(QString, newObjectName);

    setValue(QStringLiteral("servercfg.ini:FuturesQuote/url"), futures);
    RkTabStackedWidget stack;
    RkTabBar bar;
    stack.setTabBar(&bar);
    stack.addPage(new TestPage(QStringLiteral("http://home/")), QStringLiteral("首页"), true, true);
    auto *page = new TestPage(url);
    page->setObjectName(objectName);
    stack.addPage(page, QStringLiteral("正在加载"), false, true);
    page->announceTitle(QStringLiteral("Page"));
    QCOMPARE(bar.tabAt(1)->text(), text);
    QCOMPARE(page->objectName(), newObjectName);
}

void TestZevalWidgets::titlesReachHistory()
{
    RkHistoryManager *history = RkHistoryManager::globalHistoryManager();
    history->clear();
    RkTabStackedWidget stack;
    RkTabBar bar;
    stack.setTabBar(&bar);
    auto *web = new TestPage(QStringLiteral("http://h/webPage?title=Quotes"));
    auto *about = new TestPage(QStringLiteral("about:blank"));
    auto *untitled = new TestPage(QStringLiteral("http://h/untitled"));
    for (TestPage *page : {web, about, untitled})
        stack.addPage(page, QString(), false, false);

    web->announceTitle(QStringLiteral("Loaded"));
    about->announceTitle(QStringLiteral("Blank"));
    untitled->announceTitle(QString());

    const QList<RkHistoryItem> items = history->history();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().url, QStringLiteral("http://h/webPage?title=Quotes"));
    // The title recorded is the one the tab shows.
    QCOMPARE(items.first().title, QStringLiteral("Quotes"));
}

void TestZevalWidgets::closingTabReleasesPage()
{
    RkTabStackedWidget stack;
    RkTabBar bar;
    stack.setTabBar(&bar);
    QPointer<TestPage> plain = new TestPage(QStringLiteral("http://h/1"));
    QPointer<TestPage> controlled = new TestPage(QStringLiteral("http://h/2"));
    controlled->setProperty("withControl", true);
    stack.addPage(plain, QString(), false, true);
    stack.addPage(controlled, QString(), false, false);

    bar.closeTab(plain);
    QCOMPARE(stack.count(), 1);
    flushDeletes();
    QVERIFY(plain.isNull());

    bar.closeTab(controlled);
    QCOMPARE(stack.count(), 0);
    flushDeletes();
    QVERIFY(!controlled.isNull());
    QCOMPARE(controlled->property("doDestroy").toBool(), true);
    delete controlled;
}

void TestZevalWidgets::tabBarBindingAndNewTab()
{
    RkTabStackedWidget stack;
    stack.setTabBar(nullptr);
    QCOMPARE(stack.tabBar(), nullptr);
    RkTabBar first;
    RkTabBar second;
    stack.setTabBar(&first);
    QTest::ignoreMessage(QtWarningMsg, "the stacked widget is not empty");
    stack.setTabBar(&second);
    QCOMPARE(stack.tabBar(), &first);

    RkTabStackedWidget filled;
    filled.addWidget(new QWidget);
    QTest::ignoreMessage(QtWarningMsg, "the stacked widget is not empty");
    filled.setTabBar(&second);
    QCOMPARE(filled.tabBar(), nullptr);

    // A new tab opens the default web page in the stack's window.
    auto *window = new TestMainWindow;
    auto *inWindow = new RkTabStackedWidget(window);
    auto *bar = new RkTabBar(window);
    inWindow->setTabBar(bar);
    emit bar->signalNewTab();
    QCOMPARE(window->opened.size(), 1);
    QCOMPARE(window->opened.first(), QUrl());
    setValue(QStringLiteral("servercfg.ini:defaultweb/url"), QStringLiteral("www.example.com"));
    emit bar->signalNewTab();
    QCOMPARE(window->opened.size(), 2);
    QCOMPARE(window->opened.at(1), QUrl(QStringLiteral("http://www.example.com")));
    delete window;
}

void TestZevalWidgets::currentPageAndUrlSwitch()
{
    RkTabStackedWidget stack;
    RkTabBar bar;
    stack.setTabBar(&bar);
    QCOMPARE(stack.currentPage(), nullptr);
    auto *a = new TestPage(QStringLiteral("http://h/a"));
    auto *b = new TestPage(QStringLiteral("http://h/b"));
    stack.addPage(a, QString(), false, true);
    stack.addPage(b, QString(), false, false);
    QCOMPARE(stack.currentPage(), static_cast<IRkAbstractPage *>(a));

    QVERIFY(stack.setCurrentPageByUrl(QUrl(QStringLiteral("http://h/b"))));
    QCOMPARE(stack.currentWidget(), b);
    // A change made by code checks the matching tab too.
    QCOMPARE(bar.checkedTab(), bar.tabAt(1));
    QVERIFY(!stack.setCurrentPageByUrl(QUrl(QStringLiteral("http://h/c"))));
    QCOMPARE(stack.currentWidget(), b);

    emit bar.signalTabPressed(a);
    QCOMPARE(stack.currentWidget(), a);

    stack.addWidget(new QLabel(QStringLiteral("not a page")));
    stack.setCurrentIndex(2);
    QCOMPARE(stack.currentPage(), nullptr);
}

void TestZevalWidgets::projection()
{
    RkTabStackedWidget stack;
    RkTabBar bar;
    stack.setTabBar(&bar);
    stack.resize(640, 480);
    stack.addPage(new TestPage(QStringLiteral("http://h/home")), QString(), true, true);
    QPointer<TestPage> page = new TestPage(QStringLiteral("http://h/chart"));
    stack.addPage(page, QStringLiteral("Chart"), false, false);
    page->resize(300, 200);
    const QRect screen(0, 0, 800, 600);

    // Bad requests change nothing.
    stack.slotProjectionScreen(-1, page, screen, false);
    stack.slotProjectionScreen(1, nullptr, screen, false);
    stack.slotProjectionScreen(1, page, QRect(), false);
    stack.slotProjectionScreen(5, page, screen, false);
    QCOMPARE(stack.widget(1), page.data());

    const QWidgetList before = QApplication::topLevelWidgets();
    bar.requestProjection(1, screen);
    auto *inTab = qobject_cast<RkGraphicsView *>(stack.widget(1));
    QVERIFY(inTab);
    QCOMPARE(stack.count(), 2);
    QCOMPARE(bar.tabAt(1)->getAssociatedWidget(), inTab);
    QVERIFY(page->graphicsProxyWidget());
    QVERIFY(!inTab->isContextMenuEnabled());
    QCOMPARE(inTab->scene()->views().size(), 2);
    RkGraphicsView *window = nullptr;
    for (QGraphicsView *view : inTab->scene()->views())
        if (view != inTab)
            window = qobject_cast<RkGraphicsView *>(view);
    QVERIFY(window && window->isWindow());
    QCOMPARE(window->windowTitle(), QStringLiteral("Chart"));
    QVERIFY(window->isContextMenuEnabled());

    // The window's title and the tab follow the page.
    page->announceTitle(QStringLiteral("Chart 2"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Chart 2"));
    QCOMPARE(bar.tabAt(1)->text(), QStringLiteral("Chart 2"));

    // Exactly one aspect-ratio mode is checked.
    const QList<QAction *> modes = window->contextMenu()->actions();
    QCOMPARE(modes.size(), 3);
    QVERIFY(modes.at(0)->isChecked());
    window->slotContextMenuTriggered(modes.at(2));
    window->slotContextMenuTriggered(nullptr);
    QCOMPARE(int(modes.at(0)->isChecked()) + int(modes.at(1)->isChecked())
                 + int(modes.at(2)->isChecked()), 1);
    QVERIFY(modes.at(2)->isChecked());
    QCOMPARE(modes.at(2)->data().toInt(), int(Qt::KeepAspectRatioByExpanding));

    // A second projection opens another window over the same scene without
    // moving the page again.
    QGraphicsProxyWidget *proxy = page->graphicsProxyWidget();
    bar.requestProjection(1, screen);
    QCOMPARE(stack.widget(1), inTab);
    QCOMPARE(page->graphicsProxyWidget(), proxy);
    QCOMPARE(inTab->scene()->views().size(), 3);

    // Closing a window leaves the tab; closing the tab releases the page
    // and its windows.
    window->close();
    flushDeletes();
    QCOMPARE(inTab->scene()->views().size(), 2);
    QPointer<QGraphicsScene> scene = inTab->scene();
    bar.closeTab(inTab);
    flushDeletes();
    QVERIFY(page.isNull());
    QVERIFY(scene.isNull());
    QCOMPARE(stack.count(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(before.contains(w) || !w->isVisible());

    // Projection windows go with the tab stack.
    QPointer<QGraphicsView> orphan;
    {
        RkTabStackedWidget other;
        RkTabBar otherBar;
        other.setTabBar(&otherBar);
        other.addPage(new TestPage(QStringLiteral("http://h/x")), QStringLiteral("X"), false, true);
        otherBar.requestProjection(0, screen);
        auto *view = qobject_cast<RkGraphicsView *>(other.widget(0));
        QVERIFY(view);
        for (QGraphicsView *shown : view->scene()->views())
            if (shown != view)
                orphan = shown;
        QVERIFY(orphan);
    }
    QVERIFY(orphan.isNull());
}

// ---------------------------------------------------------------- navigation

void TestZevalWidgets::addressFilters_data()
{
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QStringList>("menuUrls");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("shown");

    const QStringList none;
    QTest::newRow("no host, empty host filter") << "" << "view|command" << none << "nd:home" << false;
    QTest::newRow("web address") << "" << "view|command" << none << "http://www.example.com/a" << true;
    QTest::newRow("view scheme") << "" << "view|command" << none << "view://quote.example/x" << false;
    QTest::newRow("scheme ignores case") << "" << "view|command" << none << "VIEW://quote.example/x" << false;
    QTest::newRow("command scheme") << "" << "view|command" << none << "command://open" << false;
    QTest::newRow("filtered host") << "intra.example|x.example" << "view|command" << none
                                   << "http://INTRA.example/page" << false;
    QTest::newRow("other host") << "intra.example" << "view|command" << none
                                << "http://www.example.com/" << true;
    QTest::newRow("protocol setting replaces defaults") << "" << "nd" << none
                                                         << "view://quote.example/x" << true;
    QTest::newRow("menu address") << "" << "view|command" << QStringList{"http://menu.example/f?id=1"}
                                  << "http://MENU.example/f?id=1" << false;
}

void TestZevalWidgets::addressFilters()
{
    QFETCH(QString, hosts);
    QFETCH(QString, protocol);
    QFETCH(QStringList, menuUrls);
    QFETCH(QString, url);
    QFETCH(bool, shown);

    if (!hosts.isEmpty())
        setValue(QStringLiteral("servercfg.ini:Fliter/hosts"), hosts);
    setValue(QStringLiteral("servercfg.ini:Fliter/protocol"), protocol);
    RkNavgationBar bar(QStringLiteral("navBar"));
    gMenuUrls = menuUrls;
    QCOMPARE(gFilterProtocols, protocol.split(QLatin1Char('|')));
    bar.addressEdit()->setText(QStringLiteral("old"));
    bar.slotUpdateUrl(QUrl(url));
    QCOMPARE(bar.addressEdit()->text(), shown ? QUrl(url).toDisplayString() : QString());
}

void TestZevalWidgets::navigationStates()
{
    RkNavgationBar bar(QStringLiteral("navBar"));
    QCOMPARE(bar.backAction()->text(), QStringLiteral("后退"));
    QCOMPARE(bar.forwardAction()->text(), QStringLiteral("前进"));
    QVERIFY(!bar.backAction()->isVisible());
    // Hidden actions cannot be enabled; the window shows the ones it uses.
    bar.backAction()->setVisible(true);
    bar.forwardAction()->setVisible(true);
    QVERIFY(!bar.isMovable() && !bar.isFloatable());
    QVERIFY(!bar.backAction()->shortcuts().isEmpty());
    for (const QKeySequence &key : bar.backAction()->shortcuts())
        QVERIFY(key[0] != Qt::Key_Backspace);

    // Progress: 1 to 99 is loading, 0 and 100 idle.
    const struct { int progress; bool loading; } steps[] = {
        {1, true}, {0, false}, {99, true}, {100, false}, {50, true}, {-3, false}};
    for (const auto &step : steps) {
        bar.slotLoadProgress(step.progress);
        QCOMPARE(bar.reloadAction()->data().toInt() == 1, step.loading);
        QCOMPARE(pictureOf(bar.reloadAction()->icon()),
                 step.loading ? QStringLiteral("refresh_close") : QStringLiteral("refresh"));
        QCOMPARE(bar.reloadAction()->toolTip(), step.loading ? QStringLiteral("停止加载此页面")
                                                             : QStringLiteral("重新加载此页面"));
        QCOMPARE(bar.addressEdit()->progress(), step.progress);
    }

    bar.slotNavIconEnabled(IRkNavigation::Back, false);
    QVERIFY(!bar.backAction()->isEnabled());
    bar.slotNavIconEnabled(IRkNavigation::Forward, false);
    QVERIFY(!bar.forwardAction()->isEnabled());
    bar.slotNavIconEnabled(IRkNavigation::Forward, true);
    QVERIFY(bar.forwardAction()->isEnabled());
    bar.slotNavIconEnabled(IRkNavigation::NavAction(5), false);
    bar.slotNavIconEnabled(IRkNavigation::Reload, false);
    QVERIFY(bar.forwardAction()->isEnabled());
    QVERIFY(!bar.backAction()->isEnabled());

    // The page's navigation signal reaches the bar by its string signature.
    TestPage page(QStringLiteral("http://www.example.com/p"));
    QVERIFY(QObject::connect(&page, page.signalNavIconEnabledChanged().toLatin1().constData(), &bar,
                             SLOT(slotNavIconEnabled(IRkNavigation::NavAction,bool))));
    emit page.navEnabled(IRkNavigation::Back, true);
    QVERIFY(bar.backAction()->isEnabled());

    page.back = false;
    page.forward = true;
    bar.slotLoadProgress(30);
    bar.setCurrentNavPage(&page);
    QVERIFY(!bar.backAction()->isEnabled());
    QVERIFY(bar.forwardAction()->isEnabled());
    QCOMPARE(bar.addressEdit()->text(), QStringLiteral("http://www.example.com/p"));
    QVERIFY(bar.reloadAction()->data().toInt() != 1);

    bar.slotUpdateNavIcon(nullptr);
    QVERIFY(!bar.backAction()->isEnabled() && !bar.forwardAction()->isEnabled());
    page.back = true;
    bar.slotUpdateNavIcon(&page);
    QVERIFY(bar.backAction()->isEnabled() && bar.forwardAction()->isEnabled());

    bar.slotLoadProgress(45);
    bar.searchEdit()->show();
    bar.addressContainer()->resize(640, 36);
    saveGrab(bar.addressContainer(), QStringLiteral("addressbar"));

    bar.setCurrentNavPage(nullptr);
    QVERIFY(bar.addressEdit()->text().isEmpty());
}

void TestZevalWidgets::navigationActions()
{
    RkNavgationBar bar(QStringLiteral("navBar"));
    TestPage page(QStringLiteral("http://h/p"));
    m_main->page = &page;

    bar.backAction()->trigger();
    bar.forwardAction()->trigger();
    bar.slotLoadProgress(50);
    bar.reloadAction()->trigger();
    bar.slotLoadProgress(100);
    bar.reloadAction()->trigger();
    emit bar.signalActionTriggered(RkNavgationBar::AT_HomeAction);
    QCOMPARE(page.calls, (QStringList{"back", "forward", "stop", "refresh:", "home"}));

    bar.favoriteAction()->trigger();
    QCOMPARE(m_main->addFavCalls, 1);

    // A typed address goes to the window as typed.
    bar.addressEdit()->setText(QStringLiteral(" quotes 600000 "));
    emit bar.addressEdit()->returnPressed();
    QCOMPARE(m_main->openedStrings, QStringList{" quotes 600000 "});
    QCOMPARE(bar.addressEdit()->cursorPosition(), 0);

    // A window without navigation gets nothing.
    PlainMainWindow plain;
    rkApp()->setRkmainWindow(&plain);
    QTest::ignoreMessage(QtDebugMsg, "page not implement nav interface");
    bar.backAction()->trigger();
    QCOMPARE(page.calls.size(), 5);
    rkApp()->setRkmainWindow(m_main.get());
}

void TestZevalWidgets::favouriteStar()
{
    RkBookmarksManager *store = RkBookmarksManager::globalBookmarksManager();
    RkNavgationBar bar(QStringLiteral("navBar"));
    const QString shown = QStringLiteral("http://www.example.com/shown");
    bar.slotUpdateUrl(QUrl(shown));
    QCOMPARE(pictureOf(bar.favoriteAction()->icon()), QStringLiteral("infavoriten"));

    // A bookmark of another address leaves the star alone.
    auto *other = new RkBookmarkNode;
    other->url = QStringLiteral("http://www.example.com/other");
    store->addBookmark(nullptr, other);
    QCOMPARE(pictureOf(bar.favoriteAction()->icon()), QStringLiteral("infavoriten"));
    QCOMPARE(bar.addressEdit()->text(), shown);

    // A folder never touches the field.
    auto *folder = new RkBookmarkNode(RkBookmarkNode::Folder);
    folder->url = shown;
    store->addBookmark(nullptr, folder);
    QCOMPARE(pictureOf(bar.favoriteAction()->icon()), QStringLiteral("infavoriten"));

    auto *mine = new RkBookmarkNode;
    mine->url = shown;
    store->addBookmark(nullptr, mine);
    QCOMPARE(pictureOf(bar.favoriteAction()->icon()), QStringLiteral("favorite"));
    bar.slotUpdateUrl(QUrl(shown));
    QCOMPARE(pictureOf(bar.favoriteAction()->icon()), QStringLiteral("favorite"));
    bar.slotUpdateUrl(QUrl());
    QCOMPARE(pictureOf(bar.favoriteAction()->icon()), QStringLiteral("infavoriten"));
    bar.slotUpdateUrl(QUrl(shown));

    // Removing another address's bookmark empties the star; removing this
    // one looks the address up again.
    store->removeBookmark(other);
    QCOMPARE(pictureOf(bar.favoriteAction()->icon()), QStringLiteral("infavoriten"));
    bar.slotUpdateUrl(QUrl(shown));
    store->removeBookmark(mine);
    QCOMPARE(pictureOf(bar.favoriteAction()->icon()), QStringLiteral("infavoriten"));
    QCOMPARE(bar.addressEdit()->text(), shown);
    store->removeBookmark(folder);
}

void TestZevalWidgets::addressFieldProgress()
{
    RkLineEdit edit;
    edit.resize(300, 30);
    QCOMPARE(edit.loadingColor(), QColor(QStringLiteral("#E9F2FF")));
    QCOMPARE(edit.normalBgColor(), QApplication::palette(&edit).color(QPalette::Base));
    QCOMPARE(edit.progressBarWidth(), 0);
    edit.slotPageProgressChanged(50);
    QVERIFY(edit.progressBarWidth() > 100 && edit.progressBarWidth() < 160);
    edit.slotPageProgressChanged(100);
    QCOMPARE(edit.progressBarWidth(), -1);

    edit.setText(QStringLiteral("x"));
    edit.slotPageUrlChanged(QUrl(QStringLiteral("http://h/路径?q=a b")));
    QCOMPARE(edit.text(), QStringLiteral("http://h/%E8%B7%AF%E5%BE%84?q=a%20b"));
    QCOMPARE(edit.cursorPosition(), 0);

    // The progress is painted behind the text.
    edit.setNormalBgColor(Qt::white);
    edit.setLoadingColor(QColor(0, 0, 255));
    edit.setText(QString());
    edit.slotPageProgressChanged(60);
    const QImage painted = edit.grab().toImage();
    const int y = edit.height() / 2;
    QCOMPARE(painted.pixelColor(edit.width() / 4, y), QColor(0, 0, 255));
    QCOMPARE(painted.pixelColor(edit.width() - 20, y), QColor(Qt::white));
    saveGrab(&edit, QStringLiteral("addressfield"));
}

void TestZevalWidgets::searchEngines()
{
    setValue(QStringLiteral("searchEngine.ini:Info/totalCnt"), 2);
    setValue(QStringLiteral("searchEngine.ini:Info/defaultIndex"), 0);
    setValue(QStringLiteral("searchEngine.ini:SE_0/name"), QStringLiteral("Web"));
    setValue(QStringLiteral("searchEngine.ini:SE_0/icon"), m_ws->filePath(QStringLiteral("engine.png")));
    setValue(QStringLiteral("searchEngine.ini:SE_0/url"), QStringLiteral("http://127.0.0.1:1/s?q="));
    setValue(QStringLiteral("searchEngine.ini:SE_1/name"), QStringLiteral("Company"));
    setValue(QStringLiteral("searchEngine.ini:SE_1/icon"), m_ws->filePath(QStringLiteral("engine.png")));
    setValue(QStringLiteral("searchEngine.ini:SE_1/url"), QStringLiteral("view://company.search.page"));
    setValue(QStringLiteral("searchEngine.ini:SE_1/seMode"), QStringLiteral("inner"));

    {
        RkSearchLineEdit box;
        QCOMPARE(box.placeholderText(), QStringLiteral("全局搜索"));
        QCOMPARE(box.engineGroup()->actions().size(), 2);
        QVERIFY(box.engineGroup()->isExclusive());
        QTRY_VERIFY(box.engineGroup()->actions().at(0)->isChecked());
        QCOMPARE(box.engineAction()->data().toStringList(),
                 (QStringList{"join", "http://127.0.0.1:1/s?q="}));
        box.engineGroup()->actions().at(1)->trigger();
        QCOMPARE(RkCfg::instance()->value(QStringLiteral("user.ini:SearhEngine/defaultIndex")).toInt(), 1);
        box.resize(240, 30);
        saveGrab(&box, QStringLiteral("searchbox"));
    }
    // The user's choice holds at the next start, whatever Info/defaultIndex says.
    RkSearchLineEdit again;
    QTRY_VERIFY(again.engineGroup()->actions().at(1)->isChecked());
    QCOMPARE(again.engineAction()->data().toStringList().value(1), QStringLiteral("view://company.search.page"));

    // A stored choice outside the menu chooses nothing.
    setValue(QStringLiteral("user.ini:SearhEngine/defaultIndex"), 7);
    RkSearchLineEdit none;
    QTest::qWait(150);
    QVERIFY(!none.engineGroup()->checkedAction());
    none.setText(QStringLiteral("term"));
    emit none.returnPressed();
    QVERIFY(m_main->opened.isEmpty());

    // Focus shows the paste-and-search button and the clipboard hint.
    QGuiApplication::clipboard()->setText(QStringLiteral("  600000  "));
    RkSearchLineEdit focused;
    focused.show();
    QVERIFY(!focused.searchButton()->isVisibleTo(&focused));
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&focused, &in);
    QVERIFY(focused.searchButton()->isVisibleTo(&focused));
    QCOMPARE(focused.placeholderText(), QStringLiteral("直点搜索按钮快速搜索剪切板数据"));
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&focused, &out);
    QVERIFY(!focused.searchButton()->isVisibleTo(&focused));
    QCOMPARE(focused.placeholderText(), QStringLiteral("全局搜索"));
}

void TestZevalWidgets::searchAddresses_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("engineUrl");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("opened");   // empty: nothing opened
    QTest::addColumn<QString>("boxText");

    const QString u = QStringLiteral("http://search.example/s?q=");
    QTest::newRow("join keeps the typed spaces")
        << "join" << u << "a  b" << "" << false << false << "http://search.example/s?q=a%20%20b" << "a  b";
    QTest::newRow("empty mode joins") << "" << u << "x" << "" << false << false
                                      << "http://search.example/s?q=x" << "x";
    QTest::newRow("join encodes address syntax")
        << "join" << u << "a&target=_dialog#b" << "" << false << false
        << "http://search.example/s?q=a%26target%3D_dialog%23b" << "a&target=_dialog#b";
    QTest::newRow("only spaces clear the box") << "join" << u << "   " << "" << false << false << "" << "";
    QTest::newRow("engine without address") << "join" << "" << "abc" << "" << false << false << "" << "abc";
    QTest::newRow("paste into an empty box") << "join" << u << "" << "  600000 " << false << true
                                             << "http://search.example/s?q=600000" << "600000";
    QTest::newRow("paste keeps a partly selected text")
        << "join" << u << "abc" << "zzz" << false << true << "http://search.example/s?q=abc" << "abc";
    QTest::newRow("paste replaces a wholly selected text")
        << "join" << u << "abc" << "zzz" << true << true << "http://search.example/s?q=zzz" << "zzz";
}

void TestZevalWidgets::searchAddresses()
{
    QFETCH(QString, mode);
    QFETCH(QString, engineUrl);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(bool, selectAll);
    QFETCH(bool, paste);
    QFETCH(QString, opened);
    QFETCH(QString, boxText);

    setValue(QStringLiteral("searchEngine.ini:Info/totalCnt"), 1);
    setValue(QStringLiteral("searchEngine.ini:SE_0/name"), QStringLiteral("Engine"));
    // An engine with its own icon file never fetches its site's icon.
    setValue(QStringLiteral("searchEngine.ini:SE_0/icon"), m_ws->filePath(QStringLiteral("engine.png")));
    setValue(QStringLiteral("searchEngine.ini:SE_0/url"), engineUrl);
    setValue(QStringLiteral("searchEngine.ini:SE_0/seMode"), mode);
    QGuiApplication::clipboard()->setText(clipboard);
    RkSearchLineEdit box;
    QTRY_VERIFY(box.engineGroup()->checkedAction());
    box.setText(text);
    if (text.size() > 1)
        box.setSelection(selectAll ? 0 : 1, selectAll ? text.size() : 1);
    if (paste)
        box.searchButton()->click();
    else
        emit box.returnPressed();
    if (opened.isEmpty())
        QVERIFY(m_main->opened.isEmpty());
    else
        QCOMPARE(m_main->opened, QList<QUrl>{QUrl(opened)});
    QCOMPARE(box.text(), boxText);
}

void TestZevalWidgets::siteIcons()
{
    RkSiteIcons::mWebFaviconCachePath = m_ws->filePath(QStringLiteral("favicon"));
    QCOMPARE(RkSiteIcons::cacheFile(QStringLiteral("www.example.com")),
             m_ws->filePath(QStringLiteral("favicon/www.example.com.ico")));
    for (const QString &bad : {QString(), QStringLiteral(".."), QStringLiteral("a/b"),
                               QStringLiteral("a..b"), QStringLiteral("-x")})
        QVERIFY2(RkSiteIcons::cacheFile(bad).isEmpty(), qPrintable(bad));

    // A cached icon is used without a download.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(QDir().mkpath(RkSiteIcons::mWebFaviconCachePath));
    QVERIFY(image.save(RkSiteIcons::cacheFile(QStringLiteral("cached.example")), "PNG"));
    QAction cached;
    RkSiteIcons::favicon(QUrl(QStringLiteral("http://cached.example/search?q=")), &cached);
    QVERIFY(!cached.icon().isNull());

    // A site's icon is downloaded once and cached.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    VxTesting::HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/favicon.ico", VxTesting::HttpResponse::text(png, 200, "image/png"));
    QAction fetched;
    RkSiteIcons::favicon(server.url(QStringLiteral("/s?q=")), &fetched);
    QTRY_VERIFY(!fetched.icon().isNull());
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(QFile::exists(RkSiteIcons::cacheFile(QStringLiteral("127.0.0.1"))));
    QAction again;
    RkSiteIcons::favicon(server.url(QStringLiteral("/other")), &again);
    QVERIFY(!again.icon().isNull());
    QCOMPARE(server.requests().size(), 1);

    // A failed download is not tried again in this process.
    VxTesting::HttpTestServer missing;
    QVERIFY(missing.start());
    QUrl site = missing.url(QStringLiteral("/"));
    site.setHost(QStringLiteral("localhost"));
    QAction failed;
    RkSiteIcons::favicon(site, &failed);
    QTRY_COMPARE(missing.requests().size(), 1);
    QTest::qWait(50);
    QVERIFY(failed.icon().isNull());
    RkSiteIcons::favicon(site, &failed);
    QTest::qWait(100);
    QCOMPARE(missing.requests().size(), 1);
    QVERIFY(!QFile::exists(RkSiteIcons::cacheFile(QStringLiteral("localhost"))));
}

// ---------------------------------------------------------------- bottom bar

void TestZevalWidgets::zoomLevels()
{
    const float expected[17] = {0.25f, 0.33f, 0.5f, 0.67f, 0.75f, 0.8f, 0.9f, 1.0f, 1.1f,
                                1.25f, 1.5f, 1.75f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f};
    QCOMPARE(RkBottomBarWidget::kZoomLevelCount, 17);
    for (int i = 0; i < 17; ++i)
        QCOMPARE(RkBottomBarWidget::kZoomLevels[i], expected[i]);
    QCOMPARE(RkBottomBarWidget::kZoomLevels[RkBottomBarWidget::kDefaultZoomIndex], 1.0f);
}

void TestZevalWidgets::storedZoom_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("icon");

    QTest::newRow("none") << QVariant() << 7 << "100%" << "searchx";
    QTest::newRow("1.25") << QVariant(1.25) << 9 << "125%" << "zoomOut";
    QTest::newRow("1.2 matches nothing") << QVariant(1.2) << 7 << "100%" << "searchx";
    QTest::newRow("single-precision 1.1") << QVariant(double(1.1f)) << 8 << "110%" << "zoomOut";
    QTest::newRow("0.25") << QVariant(0.25) << 0 << "25%" << "zoomIn";
    QTest::newRow("5") << QVariant(5.0) << 16 << "500%" << "zoomOut";
    QTest::newRow("text") << QVariant(QStringLiteral("big")) << 7 << "100%" << "searchx";
}

void TestZevalWidgets::storedZoom()
{
    QFETCH(QVariant, stored);
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QString, icon);

    if (stored.isValid())
        setValue(QStringLiteral("user.ini:scale/value"), stored);
    RkBottomBarWidget bar;
    QCOMPARE(bar.zoomIndex(), index);
    QCOMPARE(bar.zoomLabel()->text(), label);
    QCOMPARE(bar.zoomButton()->toolTip(), QStringLiteral("缩放比例:%1").arg(label));
    QCOMPARE(pictureOf(bar.zoomButton()->icon()), icon);
}

void TestZevalWidgets::zoomChanges()
{
    {
        RkBottomBarWidget bar;
        QSignalSpy zoom(&bar, &RkBottomBarWidget::signalValueChanged);
        bar.zoomOutButton()->click();
        QCOMPARE(zoom.size(), 1);
        QCOMPARE(zoom.takeFirst().at(0).toDouble(), double(0.9f));
        QCOMPARE(pictureOf(bar.zoomButton()->icon()), QStringLiteral("zoomIn"));
        QCOMPARE(RkCfg::instance()->value(QStringLiteral("user.ini:scale/value")).toDouble(), double(0.9f));
        bar.resetButton()->click();
        QCOMPARE(zoom.takeFirst().at(0).toDouble(), 1.0);
        bar.resetButton()->click();
        QVERIFY(zoom.isEmpty());
        bar.zoomInButton()->click();
        QCOMPARE(zoom.takeFirst().at(0).toDouble(), double(1.1f));
        QCOMPARE(pictureOf(bar.zoomButton()->icon()), QStringLiteral("zoomOut"));
        QCOMPARE(RkCfg::instance()->value(QStringLiteral("user.ini:scale/value")).toDouble(), double(1.1f));

        for (int i = 0; i < 20; ++i)
            bar.zoomInButton()->click();
        QCOMPARE(bar.zoomIndex(), 16);
        QCOMPARE(zoom.size(), 8);
        QCOMPARE(bar.zoomLabel()->text(), QStringLiteral("500%"));
        zoom.clear();
        for (int i = 0; i < 20; ++i)
            bar.zoomOutButton()->click();
        QCOMPARE(bar.zoomIndex(), 0);
        QCOMPARE(zoom.size(), 16);
        QCOMPARE(bar.zoomLabel()->text(), QStringLiteral("25%"));

        // The pop-up holds label, zoom out, zoom in and reset.
        QCOMPARE(bar.zoomPopup()->actions().size(), 1);
        QCOMPARE(bar.zoomOutButton()->objectName(), QStringLiteral("pbScaleMin"));
        QCOMPARE(bar.zoomInButton()->objectName(), QStringLiteral("pbScaleMax"));
        QCOMPARE(bar.resetButton()->text(), QStringLiteral("重置"));
        bar.zoomIndex();
    }
    // The last level outlives the bar.
    RkBottomBarWidget next;
    QCOMPARE(next.zoomIndex(), 0);
}

void TestZevalWidgets::soundAndNetwork()
{
    {
        // A first start: muted, button unchecked, zoom 100 %.
        RkBottomBarWidget bar;
        QVERIFY(bar.isMuted());
        QVERIFY(!bar.volumeButton()->isChecked());
        QCOMPARE(pictureOf(bar.volumeButton()->icon()), QStringLiteral("volumemuted"));
        QCOMPARE(bar.zoomLabel()->text(), QStringLiteral("100%"));
        QCOMPARE(bar.height(), 25);

        QSignalSpy muted(&bar, &RkBottomBarWidget::signalMutedChanged);
        bar.volumeButton()->click();
        QCOMPARE(muted.size(), 1);
        QCOMPARE(muted.takeFirst().at(0).toBool(), false);
        QVERIFY(!bar.isMuted());
        QCOMPARE(pictureOf(bar.volumeButton()->icon()), QStringLiteral("volD"));
        QCOMPARE(RkCfg::instance()->value(QStringLiteral("user.ini:volumn/value")).toBool(), false);

        QCOMPARE(pictureOf(bar.networkButton()->icon()), QStringLiteral("net_connected"));
        QCOMPARE(bar.networkButton()->toolTip(), QStringLiteral("网络状态"));
        bar.lookedUp(QHostInfo::HostNotFound);
        QCOMPARE(pictureOf(bar.networkButton()->icon()), QStringLiteral("net_disconnected"));
        QCOMPARE(bar.networkButton()->toolTip(), QStringLiteral("网络状态"));
        bar.lookedUp(QHostInfo::NoError);
        QCOMPARE(pictureOf(bar.networkButton()->icon()), QStringLiteral("net_connected"));
        QCOMPARE(bar.networkButton()->toolTip(), QStringLiteral("正常连接"));

        bar.resize(400, 25);
        saveGrab(&bar, QStringLiteral("bottombar"));
        auto *frame = qobject_cast<QWidgetAction *>(bar.zoomPopup()->actions().first())->defaultWidget();
        frame->adjustSize();
        saveGrab(frame, QStringLiteral("zoompopup"));
    }
    // Sound on is remembered.
    RkBottomBarWidget next;
    QVERIFY(!next.isMuted());
    QVERIFY(next.volumeButton()->isChecked());
}

// ---------------------------------------------------------------- dialogs

void TestZevalWidgets::pluginDialog()
{
    RkPluginManager::setPluginPaths({QStringLiteral(RKPT_PLUGIN_DIR)});
    RkPluginManager::loadPlugins();
    PluginDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Installed Plugins"));
    QCOMPARE(dialog.size(), QSize(650, 400));
    QVERIFY(dialog.closeButton()->isDefault());
    // Nothing current: no details.
    QVERIFY(!dialog.detailsButton()->isEnabled());
    QVERIFY(!dialog.errorDetailsButton()->isEnabled());

    auto *list = dialog.pluginView()->findChild<QTreeWidget *>();
    QVERIFY(list && list->topLevelItemCount() == 1);
    list->setCurrentItem(list->topLevelItem(0));
    RkPluginSpec *spec = dialog.pluginView()->currentPlugin();
    QVERIFY(spec && !spec->hasError());
    QVERIFY(dialog.detailsButton()->isEnabled());
    QVERIFY(!dialog.errorDetailsButton()->isEnabled());
    QVERIFY(dialog.closeButton()->isEnabled());

    // Details of the current plug-in, and of an activated row.
    VxTesting::ModalResponder responder;
    QString detailsTitle;
    responder.answerNext([&detailsTitle](QWidget *w) {
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->text().startsWith(QLatin1String("Plugin Details of ")))
                detailsTitle = label->text();
        static_cast<QDialog *>(w)->reject();
    });
    dialog.detailsButton()->click();
    QCOMPARE(detailsTitle, QStringLiteral("Plugin Details of TestPages"));
    responder.rejectNext();
    emit dialog.pluginView()->pluginActivated(spec);
    QCOMPARE(responder.answeredCount(), 2);
    dialog.show();
    saveGrab(&dialog, QStringLiteral("plugindialog"));
}

void TestZevalWidgets::pluginDialogLinksAndRestart()
{
    RkPluginManager::setPluginPaths({QStringLiteral(RKPT_PLUGIN_DIR)});
    RkPluginManager::loadPlugins();
    const QString settings = m_ws->filePath(QStringLiteral("cfg/global/rkplugins.ini"));
    {
        PluginDialog dialog;
        // "view:" links of the desktop URL service reach the main window.
        QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("view://quote.example/x?a=1"))));
        QCOMPARE(m_main->openedStrings, QStringList{"view://quote.example/x?a=1"});

        const bool already = PluginDialog::isRestartRequired();
        QCOMPARE(dialog.restartLabel()->isVisibleTo(&dialog), already);
        auto *list = dialog.pluginView()->findChild<QTreeWidget *>();
        list->topLevelItem(0)->setCheckState(1, Qt::Unchecked);
        QVERIFY(dialog.restartLabel()->isVisibleTo(&dialog));

        // Escape rejects without storing the settings.
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(settings));
    }
    m_main->openedStrings.clear();
    QDesktopServices::openUrl(QUrl(QStringLiteral("view://quote.example/y")));
    QVERIFY(m_main->openedStrings.isEmpty());

    PluginDialog again;
    QVERIFY(again.restartLabel()->isVisibleTo(&again));
    again.closeButton()->click();
    QCOMPARE(again.result(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(settings));
}

void TestZevalWidgets::noRightNotice()
{
    RkNoRightFrame frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("温馨提示"));
    QCOMPARE(frame.findChild<QLabel *>(QStringLiteral("lbContent"))->text(),
             QStringLiteral("您没有开通本内容的浏览权限，暂时无法操作！"));
    auto *name = frame.findChild<QLabel *>(QStringLiteral("lbCustName"));
    auto *contact = frame.findChild<QLabel *>(QStringLiteral("lbContact"));
    frame.setInfo(QString(), QString());
    QCOMPARE(name->text(), QStringLiteral("客户经理 <font color=\"#4381E6\"> ---</font>为您服务"));
    QCOMPARE(contact->text(), QStringLiteral("联系电话:-----------"));
    frame.setInfo(QStringLiteral("Li <b>Wei</b>"), QStringLiteral("010-12345678"));
    QCOMPARE(name->text(),
             QStringLiteral("客户经理 <font color=\"#4381E6\"> Li &lt;b&gt;Wei&lt;/b&gt;</font>为您服务"));
    QCOMPARE(contact->text(), QStringLiteral("联系电话:010-12345678"));
    frame.setInfo(QStringLiteral("Wang"), QString());
    QCOMPARE(name->text(), QStringLiteral("客户经理 <font color=\"#4381E6\"> Wang</font>为您服务"));
    QCOMPARE(contact->text(), QStringLiteral("联系电话:-----------"));
    frame.resize(380, 190);
    frame.show();
    saveGrab(&frame, QStringLiteral("noright"));
}

void TestZevalWidgets::aboutPage()
{
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    {
        // No aboutus.ini, no version, no licence.
        RkAboutFm about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Us"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbCompany"))->text(), QStringLiteral("KMZ终端()"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbUrl"))->text(), rkAboutDefaultUrl());
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbMail"))->text(), rkAboutDefaultMail());
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbTel"))->text(), rkAboutDefaultTel());
        QVERIFY(about.findChild<QTextBrowser *>(QStringLiteral("tbLicense"))->toPlainText().isEmpty());
        QCOMPARE(about.findChild<QFrame *>(QStringLiteral("fmContent"))->property("content").toBool(), true);
        auto *tabs = about.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("信息"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("使用的库"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("协议"));
        QCOMPARE(tabs->currentIndex(), 0);
        auto *libs = about.findChild<QTableWidget *>(QStringLiteral("twLibs"));
        QCOMPARE(libs->rowCount(), 2);
        QCOMPARE(libs->item(0, 0)->text(), QStringLiteral("Qt: "));
        QCOMPARE(libs->item(0, 1)->text(), QString::fromLatin1(qVersion()));
        QCOMPARE(libs->item(0, 2)->text(), QStringLiteral("LGPL"));
        QVERIFY(!(libs->item(0, 1)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable)));
        QVERIFY(!libs->item(1, 0));
    }
    QCoreApplication::setApplicationVersion(QStringLiteral("3.2.1"));
    setValue(QStringLiteral("aboutus.ini:title"), QStringLiteral("About KMZ"));
    setValue(QStringLiteral("aboutus.ini:signature"), QStringLiteral("Signed"));
    m_ws->writeFile(QStringLiteral("app/LICENSE.txt"), QStringLiteral("许可 text\n").toUtf8());
    RkAboutFm about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About KMZ"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbCompany"))->text(), QStringLiteral("KMZ终端(3.2.1)"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbSignature"))->text(), QStringLiteral("Signed"));
    QCOMPARE(about.findChild<QTextBrowser *>(QStringLiteral("tbLicense"))->toPlainText(),
             QStringLiteral("许可 text\n"));
    QCoreApplication::setApplicationVersion(version);
    about.resize(600, 360);
    about.show();
    saveGrab(&about, QStringLiteral("about"));
}

void TestZevalWidgets::aboutPageSkinAndLinks()
{
    QCOMPARE(RkAboutFm::linkColor(QStringLiteral("#lbTel { color: #123456; }"), QStringLiteral("lbTel")),
             QStringLiteral("#123456"));
    QVERIFY(RkAboutFm::linkColor(QStringLiteral("#lbTel { font-size: 9px; }"), QStringLiteral("lbTel"))
                .isEmpty());
    QVERIFY(RkAboutFm::linkColor(QStringLiteral("#lbtel { color: red; }"), QStringLiteral("lbTel")).isEmpty());

    setValue(QStringLiteral("aboutus.ini:tel"), QStringLiteral("<a style='color:%1' href='tel:1'>1</a>"));
    setValue(QStringLiteral("aboutus.ini:url"),
             QStringLiteral("<a style='color:%1' href='http://site.example/'>site</a>"));
    RkAboutFm about;
    about.loadSkin(QVariant());
    QVERIFY(about.styleSheet().isEmpty());
    about.loadSkin(QStringLiteral("#lbTel{ color: #123456; }\n#lbUrl {color:red;}"));
    auto *tel = about.findChild<QLabel *>(QStringLiteral("lbTel"));
    auto *url = about.findChild<QLabel *>(QStringLiteral("lbUrl"));
    auto *mail = about.findChild<QLabel *>(QStringLiteral("lbMail"));
    QCOMPARE(tel->text(), QStringLiteral("<a style='color:#123456' href='tel:1'>1</a>"));
    QCOMPARE(url->text(), QStringLiteral("<a style='color:red' href='http://site.example/'>site</a>"));
    QCOMPARE(mail->text(), rkAboutDefaultMail());

    // The web link opens as a page and closes the dialog holding the page.
    QDialog dialog;
    auto *page = new RkAboutFm(&dialog);
    dialog.show();
    QVERIFY(dialog.isVisible());
    emit page->findChild<QLabel *>(QStringLiteral("lbUrl"))->linkActivated(QStringLiteral("http://site.example/"));
    QCOMPARE(m_main->openedStrings, QStringList{"http://site.example/"});
    QVERIFY(!dialog.isVisible());
}

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestZevalWidgets tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_zevalwidgets.moc"
