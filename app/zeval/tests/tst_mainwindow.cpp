// The data-terminal main window offscreen: opening addresses, built-in
// commands, tabs following their pages, the server's menus with rights,
// zoom and sound, hot keys, search addresses and closing.

#include "mainwindowfixture.h"

#include "../rkmainwindow.h"
#include "../widgets/plugindialog.h"
#include "../widgets/rkaboutfm.h"
#include "../widgets/rkbottombarwidget.h"
#include "../widgets/rknavgationbar.h"
#include "../widgets/rknorightframe.h"
#include "../widgets/rktabstackedwidget.h"

#include <history/rkhistorymanager.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rktabbar.h>
#include <vxappfolder/appfolder.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <webpane/rkprotocol.h>
#include <webpane/rkwebpane.h>
#include <vxwidget/vxdialog.h>

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

using VxTesting::ModalResponder;
using VxTesting::TestWorkspace;

namespace {

QJsonObject menuEntry(const QString &id, const QString &parent, const QString &caption, const QString &type,
                      const QString &url = QString(), bool auth = true, const QString &hotKey = QString(),
                      int sn = 0)
{
    return QJsonObject{{"MENU_ID", id},        {"P_MENU_ID", parent}, {"MENU_CPTN", caption},
                       {"MENU_TYP", type},     {"MENU_URL", url},     {"AUTH", auth ? "1" : "0"},
                       {"hot_key", hotKey},    {"MENU_SN", sn}};
}

// The texts of a menu's entries, "-" for a separator, sub-menus in brackets.
QStringList entries(const QMenu *menu)
{
    QStringList out;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            out << QStringLiteral("-");
        else if (action->menu())
            out << QLatin1Char('[') + action->text() + QLatin1Char(']');
        else
            out << action->text();
    }
    return out;
}

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<RkMainWindow> m_window;
    TestPagePublisher m_publisher;

    void writeCfg(const QString &file, const QByteArray &text)
    {
        m_ws->writeFile(QStringLiteral("cfg/global/") + file, text);
    }

    // A built window, as after a login, with its home page open.
    RkMainWindow *showWindow()
    {
        m_window.reset(new RkMainWindow);
        m_window->showMainWindow(UserInfo(), {});
        return m_window.get();
    }

    RkTabStackedWidget *stack() const { return m_window->tabStack(); }

    TestPage *pageAt(int index) const { return qobject_cast<TestPage *>(stack()->widget(index)); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY(m_publisher.initialize({}, &error));
    }

    void init()
    {
        m_ws.reset(new TestWorkspace);
        QVERIFY(m_ws->isValid());
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        RkCfg::instance()->toGlobalSpace();
        writeCfg(QStringLiteral("app.ini"), "[General]\nhomeUrl=view://testpage?home=1\n");
        TestPage::created().clear();
    }

    void cleanup()
    {
        if (m_window)
            m_window->setClosingForRestart(true);
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_ws.reset();
        // The window asks the application to quit when it goes; a test's
        // later modal loops would end at once. A turn of the application's
        // loop takes the request back.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // ---- opening addresses

    void showMainWindow_opensHomeAndStartPages()
    {
        writeCfg(QStringLiteral("compositeboard.ini"), "[Settings]\nstartPage=\"12:News;;34:;56\"\n");
        showWindow();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("ZEVAL"));
        QCOMPARE(RkCore::instance()->mainWindow(), nullptr); // a test has no RkApplication
        // Two panels, then the home page; opening the home address again
        // only selects its tab.
        QCOMPARE(stack()->count(), 3);
        QCOMPARE(pageAt(0)->initUrl, QUrl("view://compositepanel?pad_id=12&title=News&editable=0"));
        QCOMPARE(pageAt(1)->initUrl, QUrl("view://compositepanel?pad_id=34&title=&editable=0"));
        QCOMPARE(pageAt(2)->initUrl, QUrl("view://testpage?home=1"));
        QCOMPARE(pageAt(2)->initCount, 1);
        QCOMPARE(stack()->currentIndex(), 2);
    }

    // The web home page is the home page before its server answers: opening
    // its address again only selects its tab.
    void showMainWindow_webHomePageOpensOnce()
    {
        VxTesting::HttpTestServer server;
        QVERIFY(server.start());
        server.route("GET", "/home", VxTesting::HttpResponse::never());
        const QString home = server.url(QStringLiteral("/home")).toString();
        writeCfg(QStringLiteral("app.ini"), "[General]\nhomeUrl=" + home.toUtf8() + "\n");
        showWindow();
        QCOMPARE(stack()->count(), 1);
        QVERIFY(qobject_cast<RkWebPane *>(stack()->widget(0)));
        m_window->open(QUrl(home));
        QCOMPARE(stack()->count(), 1);
    }

    void open_routes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("newTabs");
        QTest::addColumn<QString>("initUrl"); // what the new page was given

        QTest::newRow("view page") << "view://testpage?a=1" << 1 << "view://testpage?a=1";
        QTest::newRow("view, key in the middle label") << "view://x.testpage.y?b=2" << 1
                                                         << "view://x.testpage.y?b=2";
        QTest::newRow("unknown page key") << "view://nosuchpage" << 0 << "";
        QTest::newRow("cmd is only logged") << "cmd://testpage" << 0 << "";
        QTest::newRow("nd:transWeb does nothing") << "nd:transWeb" << 0 << "";
        QTest::newRow("invalid address") << "http://[::1" << 0 << "";
        QTest::newRow("already open: only selected") << "view://testpage?home=1" << 0 << "";
        QTest::newRow("pdf through the viewer, target encoded")
            << "https://docs.example/a.pdf?x=1&title=T" << 1
            << "view://pdfviewer?targetUrl=https%3A%2F%2Fdocs.example%2Fa.pdf%3Fx%3D1%26title%3DT";
        QTest::newRow("pdf suffix is case-sensitive") << "view://testpage/A.PDF" << 1 << "view://testpage/A.PDF";
    }

    void open_routes()
    {
        QFETCH(QString, address);
        QFETCH(int, newTabs);
        QFETCH(QString, initUrl);
        showWindow();
        const int before = stack()->count();
        const int made = TestPage::created().size();
        ModalResponder responder; // a dialog here would be a fault
        m_window->openStringUrl(address);
        QCOMPARE(responder.answeredCount(), 0);
        QCOMPARE(stack()->count(), before + newTabs);
        if (newTabs) {
            TestPage *page = TestPage::last();
            QCOMPARE(stack()->currentWidget(), page);
            QCOMPARE(page->initUrl.toString(QUrl::FullyEncoded), initUrl);
        } else {
            QCOMPARE(TestPage::created().size(), made);
        }
    }

    void open_pageData_goesToInitAndNotIntoTheAddress()
    {
        showWindow();
        QUrl url(QStringLiteral("view://testpage?k=v"));
        RkProtocol::addInnerData(url, QVariantMap{{QStringLiteral("code"), QStringLiteral("600000")}});
        m_window->open(url);
        TestPage *page = TestPage::last();
        QVERIFY(page);
        QCOMPARE(page->initUrl, QUrl("view://testpage?k=v"));
        QCOMPARE(page->initData.toMap().value("code").toString(), QStringLiteral("600000"));
    }

    void open_pdfTwiceOpensTwoViewers()
    {
        showWindow();
        const int before = stack()->count();
        m_window->openStringUrl(QStringLiteral("https://docs.example/a.pdf"));
        m_window->openStringUrl(QStringLiteral("https://docs.example/a.pdf"));
        QCOMPARE(stack()->count(), before + 2);
    }

    void open_openPdShowsPluginDialog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "open pd";
        QTest::newRow("capitals, two blanks") << "OPEN  PD";
    }

    void open_openPdShowsPluginDialog()
    {
        QFETCH(QString, text);
        showWindow();
        const int before = stack()->count();
        ModalResponder responder;
        bool sawPluginDialog = false;
        responder.answerNext([&](QWidget *w) {
            sawPluginDialog = qobject_cast<PluginDialog *>(w) != nullptr;
            static_cast<QDialog *>(w)->reject();
        });
        m_window->openStringUrl(text);
        QVERIFY(sawPluginDialog);
        QCOMPARE(stack()->count(), before);
    }

    void open_targetDialogSizesAndTitlesTheDialog()
    {
        showWindow();
        const int before = stack()->count();
        ModalResponder responder;
        QSize size;
        QString title;
        QPointer<TestPage> inDialog;
        responder.answerNext([&](QWidget *w) {
            size = w->size();
            title = w->windowTitle();
            inDialog = w->findChild<TestPage *>();
            static_cast<QDialog *>(w)->reject();
        });
        m_window->openStringUrl(QStringLiteral("view://testpage?target=_dialog&width=500&height=300&title=T"));
        QCOMPARE(size, QSize(500, 300));
        QCOMPARE(title, QStringLiteral("T"));
        QCOMPARE(stack()->count(), before);
        QVERIFY(!inDialog); // the page went with its dialog
    }

    void open_keepsSevenIndividualDetails()
    {
        showWindow();
        const int base = stack()->count();
        QList<QPointer<TestPage>> details;
        for (int i = 1; i <= 8; ++i) {
            m_window->openStringUrl(QStringLiteral("view://individualdetail?code=%1").arg(i));
            details << TestPage::last();
        }
        QCOMPARE(stack()->count(), base + 8);
        m_window->openStringUrl(QStringLiteral("view://individualdetail?code=9"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!details.at(7)); // the eighth went
        for (int i = 0; i < 7; ++i)
            QVERIFY(details.at(i));
        QCOMPARE(stack()->count(), base + 8);
        QCOMPARE(pageAt(base + 7)->initUrl, QUrl("view://individualdetail?code=9"));
    }

    // ---- built-in commands

    void ndCommands_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("dialogContent"); // class inside the modal dialog

        QTest::newRow("about") << "nd:about" << "RkAboutFm";
        QTest::newRow("noright") << "nd:noright" << "RkNoRightFrame";
        QTest::newRow("NoRight, any case") << "nd:NoRight" << "RkNoRightFrame";
        QTest::newRow("exit asks first") << "nd:exit" << "";
    }

    void ndCommands()
    {
        QFETCH(QString, address);
        QFETCH(QString, dialogContent);
        showWindow();
        const int before = stack()->count();
        ModalResponder responder;
        QString found;
        responder.answerNext([&](QWidget *w) {
            if (w->findChild<RkAboutFm *>())
                found = QStringLiteral("RkAboutFm");
            else if (w->findChild<RkNoRightFrame *>())
                found = QStringLiteral("RkNoRightFrame");
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        });
        m_window->openStringUrl(address);
        QCOMPARE(responder.answeredCount(), 1);
        QCOMPARE(found, dialogContent);
        QCOMPARE(stack()->count(), before);
        QVERIFY(m_window->isVisible()); // "exit" declined keeps the window
    }

    // ---- tabs follow their pages

    void tabs_followTitleAndIcon()
    {
        showWindow();
        m_window->openStringUrl(QStringLiteral("view://testpage?p=1"));
        TestPage *page = TestPage::last();
        RkTabBar *bar = m_window->tabBar();
        RkTabButton *button = bar->tabButton(page);
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("正在加载"));
        emit page->titleChanged(QStringLiteral("Quotes"));
        QCOMPARE(button->text(), QStringLiteral("Quotes"));

        QPixmap red(16, 16);
        red.fill(Qt::red);
        emit page->iconChanged(QIcon(red));
        QVERIFY(!button->iconLabel()->pixmap(Qt::ReturnByValue).isNull());

        // The home tab is pinned and keeps its own name.
        TestPage *home = pageAt(0);
        RkTabButton *homeButton = bar->tabAt(0);
        QVERIFY(homeButton->isPinned());
        QVERIFY(!homeButton->isCloseable());
        QCOMPARE(homeButton->iconLabel()->objectName(), QStringLiteral("firstTabLabel"));
        emit home->titleChanged(QStringLiteral("Anything"));
        QCOMPARE(homeButton->text(), QStringLiteral("首页"));
    }

    void tabs_titleFromWebPageAddress()
    {
        showWindow();
        m_window->openStringUrl(QStringLiteral("view://testpage?webPage?title=Board&x=1"));
        TestPage *page = TestPage::last();
        emit page->titleChanged(QStringLiteral("ignored"));
        QCOMPARE(m_window->tabBar()->tabButton(page)->text(), QStringLiteral("Board"));
    }

    void tabs_closingReleasesThePage()
    {
        showWindow();
        m_window->openStringUrl(QStringLiteral("view://testpage?p=1"));
        QPointer<TestPage> page = TestPage::last();
        const int before = stack()->count();
        emit m_window->tabBar()->tabButton(page)->signalCloseBtnClicked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page);
        QCOMPARE(stack()->count(), before - 1);
    }

    void tabs_nextPageWrapsAndGotoPageSelects()
    {
        showWindow();
        m_window->openStringUrl(QStringLiteral("view://testpage?p=1"));
        QCOMPARE(stack()->currentIndex(), 1);
        m_window->nextPage();
        QCOMPARE(stack()->currentIndex(), 0);
        m_window->gotoPage(1);
        QCOMPARE(stack()->currentIndex(), 1);
        QSignalSpy changed(m_window.get(), &RkMainWindow::signalCurrentPageChanged);
        m_window->goHome();
        QCOMPARE(stack()->currentIndex(), 0);
        QCOMPARE(changed.count(), 1);
    }

    void functionMenuButton_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<bool>("button");
        QTest::newRow("TRUE") << QByteArray("useFuncBtn=TRUE\n") << true;
        QTest::newRow("true") << QByteArray("useFuncBtn=true\n") << true;
        QTest::newRow("yes") << QByteArray("useFuncBtn=yes\n") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void functionMenuButton()
    {
        QFETCH(QByteArray, setting);
        QFETCH(bool, button);
        writeCfg(QStringLiteral("app.ini"), "[General]\nhomeUrl=view://testpage?home=1\n" + setting);
        showWindow();
        QCOMPARE(m_window->functionMenuButton() != nullptr, button);
        if (button)
            QCOMPARE(m_window->functionMenuButton()->objectName(), QStringLiteral("tbFeatureMenu"));
    }

    void titleBarButtons_askTheTradingFrame()
    {
        showWindow();
        QSignalSpy plugins(m_window.get(), &RkMainWindow::signalShowPlugins);
        QSignalSpy cloud(m_window.get(), &RkMainWindow::signalShowCloudWidget);
        QSignalSpy cfg(m_window.get(), &RkMainWindow::signalShowCfgWidget);
        for (const char *name : {"selectPluginBtn", "cloudBtn", "cfgBtn"})
            m_window->findChild<QPushButton *>(QLatin1String(name))->click();
        QCOMPARE(plugins.count() + cloud.count() + cfg.count(), 3);
        QCOMPARE(plugins.count(), 1);
    }

    void urlChanges_goToTheHistory()
    {
        showWindow();
        TestPage *home = pageAt(0);
        emit home->urlChanged(QUrl("https://news.example/a"));
        emit home->urlChanged(QUrl("view://testpage?x=1"));
        const QList<RkHistoryItem> items = RkHistoryManager::globalHistoryManager()->history();
        QVERIFY(!items.isEmpty());
        QCOMPARE(items.first().url, QStringLiteral("https://news.example/a"));
        for (const RkHistoryItem &item : items)
            QVERIFY(!item.url.startsWith(QLatin1String("view:")));
    }

    void accountDialogs_madeOnceAndKeptOnTop()
    {
        showWindow();
        m_window->showBindAccount();
        m_window->showBindAccount();
        m_window->showCancelAccount();
        const QList<VxDialog *> dialogs = m_window->findChildren<VxDialog *>();
        QCOMPARE(dialogs.size(), 2); // one per command; the pages do not exist here
        for (VxDialog *dialog : dialogs) {
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        }
    }

    // ---- zoom and sound

    void zoomAndMute_reachEveryPageOnce()
    {
        writeCfg(QStringLiteral("user.ini"), "[scale]\nvalue=1.25\n");
        showWindow();
        m_window->openStringUrl(QStringLiteral("view://testpage?p=1"));
        TestPage *home = pageAt(0);
        TestPage *second = pageAt(1);
        QCOMPARE(second->zoom, 1.25); // a new page takes the stored zoom
        const int homeCalls = home->zoomCalls;

        m_window->setZoomFactor(1.0); // the current value: nobody hears of it
        QCOMPARE(home->zoomCalls, homeCalls);
        m_window->setZoomFactor(1.5);
        QCOMPARE(home->zoom, 1.5); // a background tab too
        QCOMPARE(second->zoom, 1.5);
        QCOMPARE(m_window->zoomFactor(), 1.5);

        // The bottom bar drives both.
        emit m_window->bottomBarWidget()->signalValueChanged(2.0);
        QCOMPARE(second->zoom, 2.0);
        emit m_window->bottomBarWidget()->signalMutedChanged(true);
        QVERIFY(home->muted && second->muted);
        const int muteCalls = home->muteCalls;
        m_window->setAudioMuted(true);
        QCOMPARE(home->muteCalls, muteCalls);
    }

    void newPage_followsTheBottomBarsSound()
    {
        showWindow();
        // The bottom bar starts with sound on: new pages are not muted.
        m_window->openStringUrl(QStringLiteral("view://testpage?p=1"));
        QCOMPARE(TestPage::last()->muted, m_window->bottomBarWidget()->isMuted());
        QCOMPARE(TestPage::last()->muteCalls, 1);
    }

    // ---- addresses the user types

    void searchAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("expected");

        QTest::newRow("dotted text gets http") << "a.b" << "https://s.example/?q=" << "http://a.b";
        QTest::newRow("plain word goes to the engine") << "abc" << "https://s.example/?q="
                                                        << "https://s.example/?q=abc";
        QTest::newRow("scheme kept") << "ftp://files.example/x" << "https://s.example/?q="
                                     << "ftp://files.example/x";
        QTest::newRow("configured engine") << "abc" << "" << "https://cfg.example/s?w=abc";
    }

    void searchAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, engine);
        QFETCH(QString, expected);
        writeCfg(QStringLiteral("searchEngine.ini"), "[SE_0]\nurl=\"https://cfg.example/s?w=\"\n");
        RkMainWindow window;
        QUrl result;
        QVERIFY(QMetaObject::invokeMethod(&window, "getCanVisiteUrl", Q_RETURN_ARG(QUrl, result),
                                          Q_ARG(QString, typed), Q_ARG(QString, engine)));
        QCOMPARE(result, QUrl(expected));
    }

    // ---- the hot-key file

    void hotKeyFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("opens");

        QTest::newRow("first line binds") << QByteArray("F9=view://testpage/hot9\nF10=view://testpage/hot10\n")
                                          << "F9" << true;
        QTest::newRow("second line ignored") << QByteArray("F9=view://testpage/hot9\nF10=view://testpage/hot10\n")
                                             << "F10" << false;
        // An address with "=" cannot be bound: the line splits into three.
        QTest::newRow("two equals signs") << QByteArray("F9=view://testpage?a=b\n") << "F9" << false;
        QTest::newRow("no equals sign") << QByteArray("F9 view://testpage\n") << "F9" << false;
        QTest::newRow("empty address") << QByteArray("F9=\n") << "F9" << false;
        QTest::newRow("no file") << QByteArray() << "F9" << false;
    }

    void hotKeyFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(bool, opens);
        if (!file.isEmpty())
            m_ws->writeFile(QStringLiteral("app/config/hotkey.ini"), file);
        showWindow();
        const int before = stack()->count();
        QCOMPARE(m_window->handleHotkey(key), opens);
        QCOMPARE(stack()->count(), before + (opens ? 1 : 0));
        if (opens)
            QCOMPARE(TestPage::last()->initUrl, QUrl("view://testpage/hot9"));
    }

    void f6OpensTheWatchList()
    {
        showWindow();
        QTest::keyClick(m_window.get(), Qt::Key_F6);
        QCOMPARE(TestPage::last()->initUrl.path(), QString());
        QCOMPARE(QUrlQuery(TestPage::last()->initUrl).queryItemValue("filtertype"), QStringLiteral("3"));
        QCOMPARE(TestPage::last()->initUrl.host(), QStringLiteral("marketboard"));
    }

    // ---- the server's menus

    void menuBar_fromMenuTreeWithRights()
    {
        writeCfg(QStringLiteral("rkcore.ini"), "[Menu]\nlocal=T1, C2a, G3a\n");
        const QJsonArray data{
            menuEntry("T1", "ENTAPP", "Top", "1", "", true, "", 1),
            menuEntry("C0", "T1", "Plain", "0", "view://testpage?m=plain", true, "F3", 1),
            menuEntry("C2a", "T1", "Local", "2", "", true, "", 2),
            menuEntry("G3a", "C2a", "LocalLeaf", "3", "view://testpage?m=g3a", true, "", 1),
            menuEntry("G3b", "C2a", "ForeignLeaf", "3", "view://testpage?m=g3b", true, "", 2),
            menuEntry("G0", "C2a", "Locked", "0", "view://testpage?m=locked", false, "", 3),
            menuEntry("C2b", "T1", "Foreign", "2", "", true, "", 3),
            menuEntry("G4", "C2b", "Leaf", "0", "view://testpage?m=c2b", true, "", 1),
            menuEntry("C9", "T1", "Late", "0", "view://testpage?m=late", true, "", 4),
            menuEntry("CW", "T1", "Board", "0", "https://menu.example/board", true, "", 5),
            menuEntry("T2", "ENTAPP", "Hidden", "1", "", true, "", 2),
            menuEntry("T2a", "T2", "X", "0", "view://testpage?m=x", true, "", 1),
            menuEntry("T3", "ENTAPP", "Solo", "0", "view://testpage?m=solo", false, "", 3),
        };
        m_ws->writeFile(QStringLiteral("app/config/menu.json"),
                        QJsonDocument(QJsonObject{{"state", 1}, {"data", data}}).toJson());
        showWindow();
        QMenuBar *bar = m_window->titleMenuBar();
        QVERIFY(bar);
        const QList<QAction *> top = bar->actions();
        QCOMPARE(top.size(), 2); // "Hidden" is of type 1 and not local
        QCOMPARE(top.at(0)->text(), QStringLiteral("Top"));
        QCOMPARE(top.at(1)->text(), QStringLiteral("Solo"));

        QMenu *menu = top.at(0)->menu();
        QVERIFY(menu);
        // The foreign type-2 child is gone; the local one moves behind the
        // children of other types; every leaf is followed by a separator.
        QCOMPARE(entries(menu), (QStringList{"Plain(F3)", "-", "Late", "-", "Board", "-", "[Local]", "-"}));
        QMenu *local = menu->actions().at(6)->menu();
        QCOMPARE(entries(local), (QStringList{"LocalLeaf", "-", "Locked", "-"}));

        // Menu pages never show their address in the navigation bar.
        QVERIFY(RkNavgationBar::isFiltered(QUrl("https://menu.example/board")));
        QVERIFY(!RkNavgationBar::isFiltered(QUrl("https://other.example/board")));

        QString path;
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "actionPath", Q_ARG(QAction *, local->actions().at(0)),
                                          Q_ARG(QString &, path)));
        QCOMPARE(path, QStringLiteral("Top/Local/LocalLeaf"));

        // With the right the entry opens its address ...
        menu->actions().at(0)->trigger();
        QCOMPARE(TestPage::last()->initUrl, QUrl("view://testpage?m=plain"));
        // ... without it the no-right notice shows instead, in a sub-menu
        // and on the menu bar itself.
        for (QAction *locked : {local->actions().at(2), top.at(1)}) {
            ModalResponder responder;
            bool notice = false;
            responder.answerNext([&](QWidget *w) {
                notice = w->findChild<RkNoRightFrame *>() != nullptr;
                static_cast<QDialog *>(w)->reject();
            });
            const int before = stack()->count();
            locked->trigger();
            QVERIFY(notice);
            QCOMPARE(stack()->count(), before);
        }
    }

    void openMenuById_searchesTheSecondLevelOnly()
    {
        const QJsonArray data{
            menuEntry("T1", "ENTAPP", "Top", "0", "view://testpage?m=top", true, "", 1),
            menuEntry("C1", "T1", "Child", "0", "view://testpage?m=child", false, "", 1),
        };
        m_ws->writeFile(QStringLiteral("app/config/menu.json"),
                        QJsonDocument(QJsonObject{{"state", 1}, {"data", data}}).toJson());
        showWindow();
        const int before = stack()->count();
        m_window->slotOpenMenuByMenuId(QStringLiteral("T1"));
        QCOMPARE(stack()->count(), before);
        m_window->slotOpenMenuByMenuId(QStringLiteral("C1")); // no right check here
        QCOMPARE(stack()->count(), before + 1);
        QCOMPARE(TestPage::last()->initUrl, QUrl("view://testpage?m=child"));
    }

    // ---- closing

    void closing_asksUnlessRestarting()
    {
        showWindow();
        QSignalSpy aboutToClose(m_window.get(), &RkMainWindow::signalAboutToClose);
        {
            ModalResponder responder;
            responder.clickStandardButton(QMessageBox::No);
            QVERIFY(!m_window->close());
            QCOMPARE(responder.answeredCount(), 1);
            QCOMPARE(aboutToClose.count(), 0);
        }
        {
            ModalResponder responder;
            responder.clickStandardButton(QMessageBox::No);
            QVERIFY(!m_window->quitApp(true));
        }
        ModalResponder responder;
        m_window->setClosingForRestart(true);
        QVERIFY(m_window->close());
        QCOMPARE(responder.answeredCount(), 0);
        QCOMPARE(aboutToClose.count(), 1);
    }

    // ---- the picture

    void render()
    {
        writeCfg(QStringLiteral("rkcore.ini"), "[Menu]\nlocal=T1\n");
        const QJsonArray data{
            menuEntry("T1", "ENTAPP", "Market", "0", "", true, "", 1),
            menuEntry("C1", "T1", "Quotes", "0", "view://testpage?m=q", true, "F3", 1),
            menuEntry("T2", "ENTAPP", "News", "0", "view://testpage?m=n", true, "", 2),
        };
        m_ws->writeFile(QStringLiteral("app/config/menu.json"),
                        QJsonDocument(QJsonObject{{"state", 1}, {"data", data}}).toJson());
        showWindow();
        m_window->openStringUrl(QStringLiteral("view://testpage?p=1"));
        emit TestPage::last()->titleChanged(QStringLiteral("Quotes"));
        m_window->resize(1000, 600);
        QCoreApplication::processEvents(); // widgets added to shown layouts show late
        const QImage image = m_window->grab().toImage();
        QVERIFY(!image.isNull());
        const QString out = QString::fromLocal8Bit(qgetenv("VX_RENDER_DIR"));
        if (!out.isEmpty())
            image.save(out + QStringLiteral("/mainwindow.png"));
    }
};

VX_TEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
