// The terminal's start on the demo installation (simulated back end, demo
// peer on a free loopback port, a temporary application folder), measured
// in fresh processes under an X server:
//   - from the process's start (its start time in /proc/self/stat) to the
//     login screen shown, less the time the bench spends copying the
//     installation and starting the demo peer;
//   - from the login (Enter on the filled-in screen) to the trading main
//     frame built (it stays hidden until a trading page is brought forward)
//     and the data terminal's window shown.
// "bench_zevalstart [runs]" starts itself that many times (default 10) and
// reports the medians. Goals: at most 1 s and 2 s.

#include "startdriver.h"

#include "../rkmainwindow.h"
#include "../zevalstartup.h"

#include <rkcore/rkapplication.h>
#include <vxtesting/testworkspace.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

using ZevalTesting::StartDriver;

namespace {

// Milliseconds since this process started.
qint64 sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in brackets: starttime
    // is field 22 of the whole line, in clock ticks since boot.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const qint64 startTicks = fields.value(19).toLongLong();
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - startTicks * 1000 / sysconf(_SC_CLK_TCK);
}

int child(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    ZevalStartup::setUpAttributes();
    RkApplication app(argc, argv);
    StartDriver driver;
    QString error;
    QElapsedTimer preparing;
    preparing.start();
    const bool prepared = driver.prepare(&error);
    const qint64 preparation = preparing.elapsed();
    if (!prepared) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    int zevalArgc = 1;
    char name[] = "zeval";
    char *zevalArgv[] = {name, nullptr};
    if (!ZevalStartup::start(app, zevalArgc, zevalArgv))
        return 1;
    HLoginMainScreen *screen = nullptr;
    if (!QTest::qWaitFor([&] { return (screen = StartDriver::loginScreen()) != nullptr; }, 30000))
        return 1;
    const qint64 toLoginScreen = sinceProcessStart();

    // A user takes a moment before logging in; the frame loads meanwhile.
    QTest::qWait(500);
    QElapsedTimer clock;
    clock.start();
    if (!StartDriver::login(screen, QStringLiteral("demo"), QStringLiteral("Demo@2026")))
        return 1;
    const bool shown = QTest::qWaitFor(
        [] {
            QWidget *frame = StartDriver::mainFrame();
            RkMainWindow *window = StartDriver::mainWindow();
            return frame && window && window->isVisible();
        },
        60000);
    if (!shown)
        return 1;
    // The copy of the installation and the demo peer are the bench's own
    // work, not the program's: they are left out.
    std::printf("RESULT %lld %lld\n", static_cast<long long>(toLoginScreen - preparation),
                static_cast<long long>(clock.elapsed()));
    std::fflush(stdout);
    std::_Exit(0);
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_zevalstart needs an X server: run it under xvfb-run -a\n");
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QList<qint64> toLogin;
    QList<qint64> toWindows;
    for (int i = 0; i < runs; ++i) {
        QProcess run;
        run.setProcessChannelMode(QProcess::SeparateChannels);
        run.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
        if (!run.waitForFinished(120000)) {
            std::fprintf(stderr, "run %d did not finish\n", i + 1);
            run.kill();
            return 1;
        }
        QList<QByteArray> result;
        for (const QByteArray &line : run.readAllStandardOutput().split('\n')) {
            if (line.startsWith("RESULT "))
                result = line.split(' ');
        }
        if (result.size() != 3) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
        toLogin << result.at(1).toLongLong();
        toWindows << result.at(2).toLongLong();
    }
    std::printf("zeval start over %d runs: process start to login screen median %lld ms (min %lld, max %lld; goal <= 1000)\n",
                runs, static_cast<long long>(median(toLogin)),
                static_cast<long long>(*std::min_element(toLogin.begin(), toLogin.end())),
                static_cast<long long>(*std::max_element(toLogin.begin(), toLogin.end())));
    std::printf("login to main frame and main window shown median %lld ms (min %lld, max %lld; goal <= 2000)\n",
                static_cast<long long>(median(toWindows)),
                static_cast<long long>(*std::min_element(toWindows.begin(), toWindows.end())),
                static_cast<long long>(*std::max_element(toWindows.begin(), toWindows.end())));
    return 0;
}
