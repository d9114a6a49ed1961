#include <webpane/rkscriptmanager.h>
#include <webpane/rkwebobj.h>
#include <webpane/rkwebpage.h>
#include <webpane/rkwebpane.h>
#include <webpane/rkwebpanesettings.h>
#include <webpane/rkwebpopupwindow.h>

#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxtesting/webtesting.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>

using VxTesting::runScript;

namespace {

bool loadAndWait(QWebEngineView *view, const QUrl &url)
{
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    view->load(url);
    return finished.wait(30000) && finished.first().first().toBool();
}

} // namespace

class TestWebPaneWeb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bridgeOnlyOnTrustedPages();
    void pdfViewerShowsDocument();
    void stateTitleAndSettings();
    void dialogWindowsBecomePopups();
    void addressKnownBeforeTheEngineReportsIt();
    void cacheStaysWhereTheProgramPutsIt();

private:
    VxTesting::TestWorkspace m_ws;
};

void TestWebPaneWeb::initTestCase()
{
    // A user script that reports whether the loader bound the bridge.
    m_ws.writeFile("scripts/report.user.js",
                   "// ==UserScript==\n// @name report\n// ==/UserScript==\n"
                   "document.title = 'bridge:' + typeof window.RkCore;\n");
    RkScriptManager::init(m_ws.filePath("scripts"), m_ws.filePath("cache"),
                          QWebEngineProfile::defaultProfile()->scripts());
}

void TestWebPaneWeb::bridgeOnlyOnTrustedPages()
{
    RkWebPane view;
    view.resize(400, 300);
    view.show();
    QVERIFY(loadAndWait(&view, QUrl("qrc:/webpane-tests/bridge.html")));
    QTRY_COMPARE_WITH_TIMEOUT(view.page()->title(), QStringLiteral("bridge:object"), 10000);
    // The page's calls reach the shared store.
    runScript(view.page(), "RkCore.set('answer', 42);");
    QTRY_COMPARE_WITH_TIMEOUT(RkWebObj::instance()->get("answer").toInt(), 42, 10000);

    VxTesting::HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/page.html",
                 VxTesting::HttpResponse::text("<html><head><title>plain</title></head><body>x</body></html>",
                                               200, "text/html"));
    QVERIFY(loadAndWait(&view, server.url("/page.html")));
    // Whatever the engine leaves in the page, a channel opened there
    // carries no bridge.
    QFile channelScript(":/qtwebchannel/qwebchannel.js");
    QVERIFY(channelScript.open(QIODevice::ReadOnly));
    runScript(view.page(), QString::fromUtf8(channelScript.readAll()));
    runScript(view.page(), "window.__objects = 'none';"
                           "if (typeof qt !== 'undefined' && qt.webChannelTransport) {"
                           "  new QWebChannel(qt.webChannelTransport, function (c) {"
                           "    window.__objects = Object.keys(c.objects).join(','); }); }");
    QTest::qWait(1000);
    QVERIFY(!runScript(view.page(), "String(window.__objects)").toString().contains("RkCore"));
    QCOMPARE(runScript(view.page(), "typeof window.RkCore").toString(), QStringLiteral("undefined"));
    QVERIFY(view.page()->title() != QStringLiteral("bridge:object"));


    // Back on a trusted page the bridge is there again.
    QVERIFY(loadAndWait(&view, QUrl("qrc:/webpane-tests/bridge.html")));
    QTRY_COMPARE_WITH_TIMEOUT(view.page()->title(), QStringLiteral("bridge:object"), 10000);
}

void TestWebPaneWeb::pdfViewerShowsDocument()
{
    RkWebPane view;
    view.resize(800, 700);
    view.show();
    QVERIFY(loadAndWait(&view, QUrl("qrc:/js/pdfjs/web/viewer.html?file=qrc:/webpane-tests/twopages.pdf")));
    QTRY_COMPARE_WITH_TIMEOUT(runScript(view.page(), "viewerState.pagesCount").toInt(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(runScript(view.page(), "viewerState.pagesRendered").toInt() >= 1, 20000);
    QCOMPARE(runScript(view.page(), "viewerState.error").toString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(runScript(view.page(), "document.getElementById('pageLabel').textContent").toString(),
                              QStringLiteral("第 1 页，共 2 页"), 10000);
    QTest::qWait(500);
    const QImage image = view.grab().toImage();
    image.save(QDir::temp().filePath(QStringLiteral("webpane-pdf.png")));
    // The first page's red and blue blocks are drawn.
    int red = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            blue += c.blue() > 180 && c.red() < 90;
        }
    }
    QVERIFY2(red > 100 && blue > 100, "the document's page is not drawn");
}

void TestWebPaneWeb::stateTitleAndSettings()
{
    RkWebPane view;
    QSignalSpy titles(&view, &RkWebPane::signalWindowTitleChanged);
    view.show();
    view.setPageUrl("qrc:/webpane-tests/bridge.html?title=Reports");
    QTRY_VERIFY_WITH_TIMEOUT(view.loadProgress() == 100, 20000);
    QTest::qWait(300);
    // The address's title wins over the page's.
    QVERIFY(!titles.isEmpty());
    QCOMPARE(titles.last().first().toString(), QStringLiteral("Reports"));
    QCOMPARE(titles.count(), 1);

    view.setOpenInNewTab(true);
    view.setAutoRefresh(true, 60);
    view.setHideScrollBarsFlag(true);
    QVariantMap state;
    view.save(state);
    RkWebPane restored;
    restored.restore(state);
    QCOMPARE(restored.openInNewTab(), true);
    QCOMPARE(restored.hideScrollBars(), true);
    QCOMPARE(restored.autoRefresh(), true);
    QCOMPARE(restored.refreshSeconds(), 60);
    QVERIFY(!restored.page()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
    QVERIFY(restored.refreshTimer()->isActive());
    QCOMPARE(restored.refreshTimer()->interval(), 60000);
    QCOMPARE(state.value("url").toUrl().path(), QStringLiteral("/webpane-tests/bridge.html"));

    // Settings: a click on "hide scroll bars" acts at once and Cancel keeps it.
    RkWebPane other;
    other.show();
    QVERIFY(loadAndWait(&other, QUrl("qrc:/webpane-tests/bridge.html")));
    bool shown = false;
    RkWebPaneSettings::runFor(&other, [&](RkWebPaneSettings *form) {
        shown = true;
        QCOMPARE(form->url(), QStringLiteral("qrc:/webpane-tests/bridge.html"));
        form->window()->grab().save(QDir::temp().filePath("webpane-settings.png"));
        form->findChild<QCheckBox *>("cbHideScrollBars")->click();
        form->findChild<QPushButton *>("pbCancel")->click();
    });
    QVERIFY(shown);
    QVERIFY(other.hideScrollBars());
    QVERIFY(!other.page()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));

    // OK loads the typed address.
    RkWebPaneSettings::runFor(&other, [&](RkWebPaneSettings *form) {
        form->setUrl("qrc:/webpane-tests/bridge.html?second");
        form->findChild<QPushButton *>("pbOk")->click();
    });
    QTRY_COMPARE_WITH_TIMEOUT(other.url().query(), QStringLiteral("second"), 10000);
}

void TestWebPaneWeb::dialogWindowsBecomePopups()
{
    RkWebPane view;
    view.page()->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    view.show();
    QVERIFY(loadAndWait(&view, QUrl("qrc:/webpane-tests/bridge.html")));
    const QWidgetList tops = QApplication::topLevelWidgets();
    const QSet<QWidget *> before(tops.begin(), tops.end());
    runScript(view.page(), "window.open('qrc:/webpane-tests/bridge.html', 'pop', 'width=300,height=200');");
    RkWebPopupWindow *popup = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!before.contains(w) && (popup = qobject_cast<RkWebPopupWindow *>(w)))
                return true;
        return false;
    }(), 10000);
    QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
    QPointer<RkWebPopupWindow> guard(popup);
    // A page that closes itself closes its window.
    QTRY_VERIFY_WITH_TIMEOUT(popup->view()->loadProgress() == 100, 10000);
    runScript(popup->page(), "window.close();");
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
}

void TestWebPaneWeb::addressKnownBeforeTheEngineReportsIt()
{
    VxTesting::HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/slow.html", VxTesting::HttpResponse::never());
    server.route("GET", "/old.html", VxTesting::HttpResponse::redirect("/new.html"));
    server.route("GET", "/new.html",
                 VxTesting::HttpResponse::text("<html><body>new</body></html>", 200, "text/html"));

    // Asked for and not answered yet: the page is at that address, and a
    // saved state keeps it.
    RkWebPane view;
    view.show();
    const QString slow = server.url("/slow.html").toString();
    QSignalSpy requests(&server, &VxTesting::HttpTestServer::requestReceived);
    view.setPageUrl(slow);
    QCOMPARE(view.pageUrl(), slow);
    QVERIFY(requests.wait(20000));
    QTest::qWait(200);
    QCOMPARE(view.pageUrl(), slow);
    QVariantMap state;
    view.save(state);
    QCOMPARE(state.value(QStringLiteral("url")).toUrl(), QUrl(slow));

    // Once the engine reports an address, its address counts.
    RkWebPane moved;
    moved.show();
    const QString old = server.url("/old.html").toString();
    moved.setPageUrl(old);
    QCOMPARE(moved.pageUrl(), old);
    QTRY_COMPARE_WITH_TIMEOUT(moved.pageUrl(), server.url("/new.html").toString(), 20000);
}

void TestWebPaneWeb::cacheStaysWhereTheProgramPutsIt()
{
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    const QString cache = m_ws.filePath(QStringLiteral("webcache"));
    profile->setCachePath(cache);
    RkWebPane view;
    QCOMPARE(profile->cachePath(), cache);
}

VX_TEST_MAIN(TestWebPaneWeb)
#include "tst_webpane_web.moc"
