#include "testpage.h"

#include <widgets/rktabstackedwidget.h>

#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rktabbar.h>
#include <vxtesting/testworkspace.h>
#include <webpane/rkwebpane.h>

#include <QtTest>

// Web pages cannot be painted through a graphics proxy: projecting one
// moves it into the projection window and back.
class TestZevalWidgetsWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void projectWebPage();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

void TestZevalWidgetsWeb::initTestCase()
{
    m_ws.reset(new VxTesting::TestWorkspace);
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
}

void TestZevalWidgetsWeb::cleanupTestCase()
{
    RkCore::resetInstance();
    RkCfg::resetInstance();
    m_ws.reset();
}

void TestZevalWidgetsWeb::projectWebPage()
{
    auto flush = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    RkTabStackedWidget stack;
    RkTabBar bar;
    stack.setTabBar(&bar);
    stack.resize(640, 480);
    stack.show();
    stack.addPage(new TestPage(QStringLiteral("http://h/home")), QString(), true, true);
    QPointer<RkWebPane> web = new RkWebPane;
    stack.addPage(web, QStringLiteral("Web"), false, true);
    stack.setCurrentWidget(web);
    const QRect screen(0, 0, 800, 600);

    bar.requestProjection(1, screen);
    QWidget *standIn = stack.widget(1);
    QVERIFY(standIn && standIn != web);
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.currentWidget(), standIn);
    QCOMPARE(bar.tabAt(1)->getAssociatedWidget(), standIn);
    QPointer<QWidget> window = web->window();
    QVERIFY(window != stack.window());
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Web"));

    // Asking again brings the same window forward.
    bar.requestProjection(1, screen);
    QCOMPARE(web->window(), window.data());

    // Closing the window brings the page back into its tab.
    window->close();
    flush();
    QVERIFY(window.isNull());
    QVERIFY(web);
    QCOMPARE(stack.widget(1), web.data());
    QCOMPARE(stack.currentWidget(), web.data());
    QCOMPARE(bar.tabAt(1)->getAssociatedWidget(), web.data());
    QCOMPARE(web->window(), stack.window());

    // Closing the tab of a projected page releases the page and its window.
    bar.requestProjection(1, screen);
    window = web->window();
    QVERIFY(window != stack.window());
    bar.closeTab(stack.widget(1));
    flush();
    QVERIFY(web.isNull());
    QVERIFY(window.isNull());
    QCOMPARE(stack.count(), 1);
}

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RkApplication app(argc, argv);
    TestZevalWidgetsWeb tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_zevalwidgets_web.moc"
