// The terminal's real start on the demo installation, under an X server:
// login screen, demo login against the simulated back end, the trading main
// frame and the data terminal's window together, pages opened, closing.
// And the program itself, started as a child, up to its login screen.

#include "startdriver.h"

#include "../rkmainwindow.h"
#include "../widgets/rkaboutfm.h"
#include "../widgets/rktabstackedwidget.h"
#include "../zevalstartup.h"
#include "mainwindowfixture.h"

#include <appcore/login/hloginmainscreen.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <rkcore/rktabbar.h>
#include <vxmainframe/clientmenulayout.h>
#include <vxmainframe/hmainframe.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testworkspace.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QWebEngineProfile>
#include <QtTest>

#include <cstdio>

#include <signal.h>
#include <sys/types.h>

using ZevalTesting::StartDriver;

namespace {

// Answers the closing question with yes.
void agree(QWidget *w)
{
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        box->button(QMessageBox::Yes)->click();
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->accept();
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

} // namespace

class TstZevalStart : public QObject
{
    Q_OBJECT

private slots:
    // The program, started as a child on a copy of the installation, comes
    // up to its login screen and is then ended by its process id.
    void programReachesLoginScreen()
    {
        VxTesting::TestWorkspace ws;
        QVERIFY(ws.copyResources());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VX_APP_DIR"), ws.appPath());
        env.insert(QStringLiteral("HOME"), ws.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), ws.filePath(QStringLiteral("home/cache")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ws.filePath(QStringLiteral("home/config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), ws.filePath(QStringLiteral("home/data")));
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(ws.appPath());
        child.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        connect(&child, &QProcess::readyRead, this, [&] { output += child.readAll(); });
        child.start(VxTesting::builtAppDir() + QStringLiteral("/zeval"), QStringList());
        QVERIFY(child.waitForStarted(5000));
        // The start has to beat this wait (it takes about half a second on
        // an idle machine); only a hang should reach it, and then the
        // program's output tells where it stopped. A child that ends early
        // ends the wait at once.
        QElapsedTimer clock;
        clock.start();
        while (!output.contains("the login screen is up") && child.state() == QProcess::Running
               && clock.elapsed() < 90000)
            QTest::qWait(50);
        QVERIFY2(output.contains("the login screen is up"),
                 qPrintable(QStringLiteral("after %1 ms, program output:\n").arg(clock.elapsed())
                            + QString::fromLocal8Bit(output.right(4000))));
        QCOMPARE(child.state(), QProcess::Running);
        QVERIFY(::kill(pid_t(child.processId()), SIGTERM) == 0);
        if (!child.waitForFinished(5000)) {
            child.kill();
            child.waitForFinished(5000);
        }
    }

    // A login opens a window that follows the trading frame's requests.
    void loginSuccessTiesTheWindowToTheFrame()
    {
        VxTesting::TestWorkspace ws;
        RkCfg::instance()->setRootPath(ws.filePath(QStringLiteral("cfg")));
        ws.writeFile(QStringLiteral("cfg/global/app.ini"), "[General]\nhomeUrl=view://testpage?home=1\n");
        const QJsonArray data{
            QJsonObject{{"MENU_ID", "T1"}, {"P_MENU_ID", "ENTAPP"}, {"MENU_CPTN", "Top"}, {"MENU_TYP", "0"},
                        {"AUTH", "1"}, {"MENU_SN", 1}},
            QJsonObject{{"MENU_ID", "C1"}, {"P_MENU_ID", "T1"}, {"MENU_CPTN", "Child"}, {"MENU_TYP", "0"},
                        {"MENU_URL", "view://testpage?m=c1"}, {"AUTH", "1"}, {"MENU_SN", 1}}};
        ws.writeFile(QStringLiteral("app/config/menu.json"),
                     QJsonDocument(QJsonObject{{"state", 1}, {"data", data}}).toJson());
        TestPagePublisher pages;
        QString error;
        QVERIFY(pages.initialize({}, &error));

        QPointer<RkMainWindow> window = ZevalStartup::onLoginSuccess(UserInfo(), {});
        QVERIFY(window);
        QCOMPARE(RkCore::instance()->mainWindow(), window.data());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        VxMainFrameInterface *frame = VxMainFrameInterface::GetInstance();

        emit frame->signalSetMainFrameVisible(false);
        QVERIFY(!window->isVisible());
        emit frame->signalSetMainFrameVisible(true);
        QVERIFY(window->isVisible());

        const int before = window->tabStack()->count();
        emit frame->signalOpenRkMenu(QStringLiteral("C1"));
        QCOMPARE(window->tabStack()->count(), before + 1);

        // A restart of the trading frame closes the window without asking.
        VxTesting::ModalResponder responder;
        emit frame->signalReboot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QCOMPARE(responder.answeredCount(), 0);
        // The window asked the application to quit as it went; a turn of the
        // application's loop takes that back for the tests that follow.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // The in-process start runs in a child of this test: closing the data
    // terminal's window closes the trading frame, and that ends its process.
    void realStart()
    {
        VxTesting::TestWorkspace ws;
        const QString shot = ws.filePath(QStringLiteral("zevalstart.png"));
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        connect(&child, &QProcess::readyRead, this, [&] { output += child.readAll(); });
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--real-start"), shot});
        QVERIFY(child.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 150000);
        output += child.readAll();
        const QList<QByteArray> steps = stepsOf(output);
        QVERIFY2(steps == expectedSteps(), output.right(3000).constData());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QImage saved(shot);
        QVERIFY(!saved.isNull());
        QVERIFY(distinctColours(saved) > 4);
    }

private:
    static QList<QByteArray> expectedSteps()
    {
        return {"login screen", "requests 110000 126155 122000", "main frame with menus", "home tab",
                "web cache", "view page", "about", "screenshot", "closing"};
    }
    static QList<QByteArray> stepsOf(const QByteArray &output)
    {
        QList<QByteArray> steps;
        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("STEP "))
                steps << line.mid(5).trimmed();
        }
        return steps;
    }
};

namespace {

void step(const char *text)
{
    std::printf("STEP %s\n", text);
    std::fflush(stdout);
}

int fail(const char *text)
{
    std::printf("FAILED %s\n", text);
    std::fflush(stdout);
    return 1;
}

// The whole start in this process: login screen, demo login, both halves
// open, pages, a picture, and closing (which ends the process).
int runRealStart(RkApplication &app, const QString &shot)
{
    StartDriver::recordSimulatorRequests();
    StartDriver driver;
    QString error;
    if (!driver.prepare(&error))
        return fail(qPrintable(error));
    TestPagePublisher pages;
    pages.initialize({}, &error);

    // What an earlier run left in the web cache goes at the start.
    const QString leftOver = ZevalStartup::webCacheFolder() + QStringLiteral("/earlier-run");
    QDir().mkpath(ZevalStartup::webCacheFolder());
    QFile(leftOver).open(QIODevice::WriteOnly);

    int argc = 1;
    char name[] = "zeval";
    char *argv[] = {name, nullptr};
    if (!ZevalStartup::start(app, argc, argv))
        return fail("start refused");
    if (QFile::exists(leftOver))
        return fail("web cache not emptied");
    HLoginMainScreen *screen = nullptr;
    if (!QTest::qWaitFor([&] { return (screen = StartDriver::loginScreen()) != nullptr; }, 20000))
        return fail("no login screen");
    step("login screen");

    QTest::qWait(500); // the frame loads the simulated back end meanwhile
    if (!StartDriver::login(screen, QStringLiteral("demo"), QStringLiteral("Demo@2026")))
        return fail("cannot fill in the login screen");
    RkMainWindow *window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = StartDriver::mainWindow()) != nullptr; }, 60000))
        return fail("no main window");
    const QStringList requests = StartDriver::simulatorRequests();
    const int login = requests.indexOf(QStringLiteral("110000"));
    const int accounts = requests.indexOf(QStringLiteral("126155"));
    const int menus = requests.indexOf(QStringLiteral("122000"));
    if (login < 0 || login > accounts || accounts > menus)
        return fail(qPrintable(requests.join(QLatin1Char(' '))));
    step("requests 110000 126155 122000");

    auto *frame = qobject_cast<HMainFrame *>(StartDriver::mainFrame());
    if (!frame || !sysMenuMap.contains(QStringLiteral("10000")))
        return fail("no main frame with the scenario's menus");
    step("main frame with menus");

    if (!QTest::qWaitFor([&] { return window->isVisible(); }, 5000) || window->tabStack()->count() < 1
        || !window->tabBar()->tabAt(0)->isPinned())
        return fail("no home tab");
    step("home tab");

    // The web pages keep their cache where the start put it.
    if (QDir::cleanPath(QWebEngineProfile::defaultProfile()->cachePath())
        != QDir::cleanPath(ZevalStartup::webCacheFolder()))
        return fail("web cache moved");
    step("web cache");

    RkTabStackedWidget *stack = window->tabStack();
    const int before = stack->count();
    window->openStringUrl(QStringLiteral("view://testpage?e2e=1"));
    if (stack->count() != before + 1)
        return fail("view page not opened");
    step("view page");

    bool about = false;
    {
        VxTesting::ModalResponder responder;
        responder.answerNext([&](QWidget *w) {
            about = w->findChild<RkAboutFm *>() != nullptr;
            static_cast<QDialog *>(w)->reject();
        });
        window->openStringUrl(QStringLiteral("nd:about"));
    }
    if (!about)
        return fail("no about page");
    step("about");

    // Without a window manager nothing maximises the window.
    window->showNormal();
    window->resize(1200, 760);
    QTest::qWait(1000);
    if (!window->grab().toImage().save(shot))
        return fail("no screenshot");
    step("screenshot");

    // The user agrees to close; the trading frame closes with the window
    // and ends the process.
    step("closing");
    VxTesting::ModalResponder responder;
    responder.answerNext(agree);
    window->close();
    QTest::qWait(20000);
    return fail("still running after closing");
}

} // namespace

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    ZevalStartup::setUpAttributes();
    RkApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--real-start"))
        return runRealStart(app, arguments.at(2));
    TstZevalStart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zevalstart.moc"
