// Frame start: from the frame interface's Init to the main frame shown, with
// a menu configuration of 200 menus on a scripted back end (login answer,
// menu answer, base data, readiness, the frame window with its left bar).
// Init runs once per process, so every run is a fresh process:
// "bench_framestart [runs]" starts itself that many times and reports the
// median. Goal: at most 500 ms.

#include <vxframestart/framestarter.h>

#include <vxappfolder/appfolder.h>
#include <vxcore/happlication.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child") {
        HApplication app(argc, argv);
        if (qEnvironmentVariableIsEmpty("VX_APP_DIR"))
            AppFolder::setPath(QStringLiteral(VX_BENCH_APP_DIR));
        VxTesting::FrameStarter starter(200, QStringLiteral(VX_BENCH_PLUGIN_DIR));
        QObject::connect(&starter, &VxTesting::FrameStarter::shown, &app, [](qint64 ms) {
            std::printf("%lld\n", static_cast<long long>(ms));
            std::fflush(stdout);
            std::_Exit(0);
        });
        starter.start();
        return app.exec();
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QList<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
        if (!child.waitForFinished(60000)) {
            std::fprintf(stderr, "run %d did not finish\n", i + 1);
            return 1;
        }
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        times.append(lines.last().toLongLong());
    }
    std::sort(times.begin(), times.end());
    std::printf("frame start with 200 menus: median %lld ms, min %lld ms, max %lld ms over %d runs (goal <= 500 ms)\n",
                static_cast<long long>(times.at(times.size() / 2)), static_cast<long long>(times.first()),
                static_cast<long long>(times.last()), runs);
    return 0;
}
