#include <webpane/rkscriptmanager.h>
#include <webpane/rkwebobj.h>
#include <webpane/rkwebpage.h>
#include <webpane/rkwebpane.h>

#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxtesting/webtesting.h>

#include <QSignalSpy>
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

VX_TEST_MAIN(TestWebPaneWeb)
#include "tst_webpane_web.moc"
