// The download task fetching 64 MiB from a loopback HTTP server in three
// parallel ranges: the probe, the three range transfers with their writes at
// offsets of the shared file, and the progress reports to the GUI thread.
// Target: at least 100 MB/s.

#include <downloadwindow/httpdownloadmanager.h>
#include <downloadwindow/rkdownloadmananger.h>
#include <vxhttpserver/httptestserver.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    RkDownloadMananger::instance()->setDownloadPath(dir.path());

    const int size = 64 << 20;
    QByteArray body(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        body[i] = char((i * 2654435761u) >> 24);
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha1);

    // The server runs in a thread of its own, as a remote peer would.
    QThread serverThread;
    auto *server = new VxTesting::HttpTestServer;
    server->route("GET", "/big.bin", VxTesting::HttpResponse::text(body, 200, "application/octet-stream"));
    server->moveToThread(&serverThread);
    serverThread.start();
    bool started = false;
    QMetaObject::invokeMethod(server, [&] { started = server->start(); }, Qt::BlockingQueuedConnection);
    if (!started) {
        std::printf("server did not start\n");
        return 1;
    }
    const QString url = server->url(QStringLiteral("/big.bin")).toString();

    std::vector<double> rates;
    bool intact = true;
    for (int run = 0; run < 5; ++run) {
        HttpDownloadManager task;
        task.setProperty("key", RkDownloadMananger::getUUID(url, true));
        task.setUrl(url);
        QElapsedTimer clock;
        clock.start();
        task.start();
        while (!task.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = clock.nsecsElapsed() / 1e9;
        QCoreApplication::processEvents();
        QFile file(task.filePath());
        intact = intact && task.state() == DownloadFinished && file.open(QIODevice::ReadOnly)
                 && QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1) == digest;
        file.close();
        QFile::remove(task.filePath());
        QFile::remove(task.taskFilePath());
        rates.push_back(size / seconds / 1e6);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("download: 64 MiB over loopback in three ranges, 5 runs: median %.0f MB/s, best %.0f MB/s, "
                "worst %.0f MB/s; file %s; target >= 100 MB/s\n",
                rates[rates.size() / 2], rates.back(), rates.front(), intact ? "intact" : "CORRUPT");
    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return intact ? 0 : 1;
}
