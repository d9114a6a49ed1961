#include <downloadwindow/downloadinfo.h>
#include <downloadwindow/httpdownloadmanager.h>
#include <downloadwindow/rkdownloadmananger.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

#include <memory>

using namespace VxTesting;

namespace {

QByteArray sourceBytes(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char('a' + (i * 7 + i / 26) % 26);
    return b;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList rangesOf(const QList<HttpRequest> &requests, const QByteArray &path)
{
    QStringList out;
    for (const HttpRequest &r : requests) {
        if (r.path == path && r.hasHeader("Range"))
            out << QString::fromLatin1(r.header("Range"));
    }
    out.sort();
    return out;
}

} // namespace

class TstDownloader : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<HttpTestServer> m_server;
    QString m_folder;

    std::unique_ptr<HttpDownloadManager> newTask(const QString &url)
    {
        auto task = std::make_unique<HttpDownloadManager>();
        task->setProperty("key", RkDownloadMananger::getUUID(url, true));
        task->setUrl(url);
        task->setProbeTimeout(2000);
        return task;
    }
    // Runs the event loop until the task's thread has ended; its state.
    static int waitEnd(HttpDownloadManager *task, int ms = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!task->isFinished() && clock.elapsed() < ms)
            QTest::qWait(5);
        QCoreApplication::processEvents();
        return task->state();
    }

private slots:
    void init()
    {
        m_ws = std::make_unique<TestWorkspace>();
        m_folder = m_ws->filePath(QStringLiteral("downloads"));
        QDir().mkpath(m_folder);
        RkDownloadMananger::instance()->setDownloadPath(m_folder);
        m_server = std::make_unique<HttpTestServer>();
        QVERIFY(m_server->start());
    }
    void cleanup()
    {
        m_server.reset();
        m_ws.reset();
    }

    void threeRangesPauseAndResume()
    {
        const QByteArray body = sourceBytes(300);
        HttpResponse stalled = HttpResponse::text(body, 200, "application/octet-stream");
        stalled.stallAfter = 40;
        m_server->route("GET", "/file.bin", stalled);
        auto task = newTask(m_server->url(QStringLiteral("/file.bin")).toString());
        QSignalSpy progress(task.get(), &HttpDownloadManager::signalProgressChanged);
        task->start();
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() == 120, 10000);
        QCOMPARE(rangesOf(m_server->requests(), "/file.bin"),
                 (QStringList{"bytes=0-100", "bytes=101-200", "bytes=201-300"}));
        QCOMPARE(task->state(), int(Downloading));

        QVERIFY(task->pause());
        QCOMPARE(task->state(), int(DownloadPaused));
        tagDownloadInfo saved;
        QVERIFY(downloadwindow::readTaskFile(task->taskFilePath(), &saved));
        QCOMPARE(saved.segmentCount, 3);
        QCOMPARE(saved.segments.at(1).start, qint64(101));
        QCOMPARE(saved.segments.at(1).ready, qint64(40));
        QCOMPARE(saved.state, int(DownloadPaused));
        QCOMPARE(saved.fileName, QStringLiteral("file.bin"));

        m_server->clearRequests();
        m_server->route("GET", "/file.bin", HttpResponse::text(body, 200, "application/octet-stream"));
        QVERIFY(task->restart());
        QCOMPARE(waitEnd(task.get()), int(DownloadFinished));
        QCOMPARE(rangesOf(m_server->requests(), "/file.bin"),
                 (QStringList{"bytes=141-200", "bytes=241-300", "bytes=40-100"}));
        QCOMPARE(readAll(m_folder + "/file.bin"), body);
        QVERIFY(downloadwindow::readTaskFile(task->taskFilePath(), &saved));
        QCOMPARE(saved.state, int(DownloadFinished));
        QVERIFY(!task->pause());
    }

    // A restored task whose first range is done fetches only the other two.
    void resumeRestoredTask()
    {
        const QByteArray body = sourceBytes(300);
        m_server->route("GET", "/r.bin", HttpResponse::text(body, 200, "application/octet-stream"));
        QFile part(m_folder + "/r.bin");
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(body.left(101));
        part.close();
        const QString url = m_server->url(QStringLiteral("/r.bin")).toString();
        tagDownloadInfo info;
        info.key = RkDownloadMananger::getUUID(url, true);
        info.url = url;
        info.totalSize = 300;
        info.state = DownloadPaused;
        info.fileName = QStringLiteral("r.bin");
        info.filePath = m_folder + "/r.bin";
        info.segments = {{0, 100, 101, true}, {101, 200, 0, false}, {201, 300, 0, false}};
        info.segmentCount = 3;
        auto task = newTask(url);
        task->setProperty("key", info.key);
        task->setFilePath(info.filePath);
        task->restoreInfo(info);
        task->start();
        QCOMPARE(waitEnd(task.get()), int(DownloadFinished));
        QCOMPARE(rangesOf(m_server->requests(), "/r.bin"), (QStringList{"bytes=101-200", "bytes=201-300"}));
        QCOMPARE(readAll(info.filePath), body);
        tagDownloadInfo saved;
        QVERIFY(downloadwindow::readTaskFile(task->taskFilePath(), &saved));
        QCOMPARE(saved.segmentCount, 3);
    }

    void oddAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ranged");
        QTest::newRow("Range ignored") << "ignore" << true;
        QTest::newRow("no Content-Length") << "nolength" << false;
        QTest::newRow("slow body") << "slow" << true;
        QTest::newRow("redirect chain") << "redirect" << true;
    }
    void oddAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ranged);
        const QByteArray body = sourceBytes(5000);
        HttpResponse r = HttpResponse::text(body, 200, "application/octet-stream");
        QByteArray path = "/odd.bin";
        if (kind == "ignore")
            r.ignoreRange = true;
        if (kind == "nolength")
            r.noContentLength = true;
        if (kind == "slow") {
            r.chunkSize = 700;
            r.chunkIntervalMs = 5;
        }
        m_server->route("GET", "/odd.bin", r);
        if (kind == "redirect") {
            m_server->route("GET", "/r1", HttpResponse::redirect("/r2"));
            m_server->route("GET", "/r2", HttpResponse::redirect(m_server->url("/odd.bin").toEncoded(), 301));
            path = "/r1";
        }
        auto task = newTask(m_server->url(QString::fromLatin1(path)).toString());
        task->start();
        QCOMPARE(waitEnd(task.get()), int(DownloadFinished));
        const QString name = kind == "redirect" ? QStringLiteral("r1") : QStringLiteral("odd.bin");
        QCOMPARE(readAll(m_folder + "/" + name), body);
        const int asked = rangesOf(m_server->requests(), "/odd.bin").size();
        if (kind == "ignore") {
            // The first whole-body answer cancels the other ranges, which may
            // never have reached the server.
            QVERIFY2(asked >= 1 && asked <= 3, qPrintable(QString::number(asked)));
        } else {
            QCOMPARE(asked, ranged ? 3 : 0);
        }
        // Ranges go to the final address only.
        QCOMPARE(rangesOf(m_server->requests(), "/r1").size(), 0);
        QCOMPARE(task->info().segmentCount, kind == "ignore" || kind == "nolength" ? 1 : 3);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("redirect loop") << "loop";
        QTest::newRow("not found") << "404";
        QTest::newRow("silent server") << "silent";
        QTest::newRow("https to http") << "downgrade";
    }
    void failures()
    {
        QFETCH(QString, kind);
        m_server->route("GET", "/a", HttpResponse::redirect("/b"));
        m_server->route("GET", "/b", HttpResponse::redirect("/a"));
        m_server->route("GET", "/quiet", HttpResponse::never());
        m_server->route("GET", "/plain.bin", HttpResponse::text(sourceBytes(100)));
        QString url = m_server->url(kind == "loop" ? "/a" : kind == "404" ? "/none" : "/quiet").toString();
        HttpTestServer tls;
        if (kind == "downgrade") {
            TestCertificate cert;
            QString error;
            if (!cert.generate(m_ws->filePath("tls"), &error))
                QSKIP(qPrintable(error));
            tls.setTls(cert.certificate(), cert.privateKey());
            QVERIFY(tls.start());
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            conf.setCaCertificates(conf.caCertificates() << cert.caCertificate());
            QSslConfiguration::setDefaultConfiguration(conf);
            tls.route("GET", "/down", HttpResponse::redirect(m_server->url("/plain.bin").toEncoded()));
            tls.route("GET", "/ok", HttpResponse::text("x"));
            url = tls.url("/down").toString();
        }
        auto task = newTask(url);
        task->setProbeTimeout(400);
        task->start();
        QCOMPARE(waitEnd(task.get()), int(DownloadFailed));
        QVERIFY(m_server->requests().size() <= 12);
        QVERIFY(rangesOf(m_server->requests(), "/plain.bin").isEmpty());
        QVERIFY(!task->pause());
    }

    // A range that stops sending fails after the inactivity time-out; the
    // user resumes it and it continues where it stopped.
    void inactiveRangeFailsAndResumes()
    {
        const QByteArray body = sourceBytes(3000);
        HttpResponse stalled = HttpResponse::text(body, 200, "application/octet-stream");
        stalled.stallAfter = 500;
        m_server->route("GET", "/slow.bin", stalled);
        auto task = newTask(m_server->url("/slow.bin").toString());
        task->setRangeTimeout(300);
        task->start();
        QCOMPARE(waitEnd(task.get()), int(DownloadFailed));
        m_server->clearRequests();
        m_server->route("GET", "/slow.bin", HttpResponse::text(body, 200, "application/octet-stream"));
        task->start();
        QCOMPARE(waitEnd(task.get()), int(DownloadFinished));
        QCOMPARE(readAll(m_folder + "/slow.bin"), body);
        QVERIFY(rangesOf(m_server->requests(), "/slow.bin").contains("bytes=500-1000"));
    }

    void uniqueNames()
    {
        for (const char *name : {"a.pdf", "a(1).pdf", "A(2).pdf"}) {
            QFile f(m_folder + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(HttpDownloadManager::uniqueFileName("a.pdf"), QStringLiteral("a(2).pdf"));
        QCOMPARE(HttpDownloadManager::uniqueFileName("b.pdf"), QStringLiteral("b.pdf"));
        const QByteArray body = sourceBytes(600);
        m_server->route("GET", "/x/a.pdf", HttpResponse::text(body));
        auto task = newTask(m_server->url("/x/a.pdf").toString());
        task->start();
        QCOMPARE(waitEnd(task.get()), int(DownloadFinished));
        QCOMPARE(readAll(m_folder + "/a(2).pdf"), body);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("title and suffix") << "http://h/d/a.pdf?title=report" << "report.pdf";
        QTest::newRow("path") << "http://h/d/a.pdf" << "a.pdf";
        QTest::newRow("forbidden characters") << "http://h/d/a.pdf?title=r%3Fe*p%3A%22o%3C%3E%7Crt" << "report.pdf";
        QTest::newRow("dot dot") << "http://h/d/..?x" << "KEY";
        QTest::newRow("leading dots") << "http://h/d/...%20.bashrc" << "bashrc";
        QTest::newRow("separators in title") << "http://h/a.txt?title=..%2F..%2Fetc%2Fpasswd" << "etcpasswd.txt";
        QTest::newRow("control characters") << "http://h/a%0D%0Ab.txt" << "ab.txt";
        QTest::newRow("slash at end") << "http://h/d/" << "KEY";
    }
    void fileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(HttpDownloadManager::fileNameFromUrl(url, QStringLiteral("KEY")), name);
        QVERIFY(downloadwindow::sanitizeFileName(QString(300, QLatin1Char('x')) + ".pdf", "k").size() <= 200);
    }

    void taskFiles_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("ok");
        QTest::newRow("sound") << "" << true;
        QTest::newRow("name with ../") << "name" << false;
        QTest::newRow("1,000 segments") << "segments" << false;
        QTest::newRow("key with a path") << "key" << false;
        QTest::newRow("cut short") << "short" << false;
    }
    void taskFiles()
    {
        QFETCH(QString, damage);
        QFETCH(bool, ok);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            const QString key = damage == "key" ? QStringLiteral("../../x") : RkDownloadMananger::getUUID("u", false);
            const QString name = damage == "name" ? QStringLiteral("../evil.sh") : QStringLiteral("a.pdf");
            const qint32 count = damage == "segments" ? 1000 : 3;
            out << key << QDateTime::currentDateTime() << count << QStringLiteral("http://h/a.pdf")
                << qint64(300) << qint32(3) << name << (m_folder + "/" + name) << QString();
            for (int i = 0; i < count; ++i)
                out << qint64(i * 100) << qint64(i * 100 + 99) << qint64(0) << false;
        }
        if (damage == "short")
            bytes.chop(20);
        const QString path = m_ws->writeFile("t.task", bytes);
        tagDownloadInfo info;
        QCOMPARE(downloadwindow::readTaskFile(path, &info), ok);
        if (ok) {
            QCOMPARE(info.segmentCount, 3);
            QCOMPARE(info.segments.at(2).end, qint64(299));
            QVERIFY(downloadwindow::writeTaskFile(path, info));
            QCOMPARE(readAll(path), bytes);
        }
    }

    void embeddedImage()
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QString url = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        auto task = newTask(url);
        QSignalSpy progress(task.get(), &HttpDownloadManager::signalProgressChanged);
        task->start();
        QCOMPARE(waitEnd(task.get()), int(DownloadFinished));
        const qint64 len = png.toBase64().size();
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), len);
        QCOMPARE(progress.last().at(1).toLongLong(), len);
        QCOMPARE(progress.last().at(2).toString(), QString());
        QVERIFY(task->filePath().startsWith(m_folder + "/"));
        QVERIFY(task->filePath().endsWith(".png"));
        QCOMPARE(QImage(task->filePath()).pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(QDir(RkDownloadMananger::instance()->getGlobalCachePath()).entryList({"*.task"}).filter(task->property("key").toString()).isEmpty());
    }

    void texts()
    {
        QCOMPARE(HttpDownloadManager::formatBytes(0), QStringLiteral("0Bytes"));
        QCOMPARE(HttpDownloadManager::formatBytes(100), QStringLiteral("100.00Bytes"));
        QCOMPARE(HttpDownloadManager::formatBytes(1536), QStringLiteral("1.50KB"));
        QCOMPARE(HttpDownloadManager::formatFileSize(0), QStringLiteral("0.00"));
        QCOMPARE(HttpDownloadManager::formatFileSize(1536), QStringLiteral("1.50KB"));
        QCOMPARE(HttpDownloadManager::formatFileSize(1048576), QStringLiteral("1.00MB"));
        HttpDownloadManager idle;
        QCOMPARE(idle.progressText(5, 10), QStringLiteral("5.00Bytes of 10.00Bytes - 停止"));
        QCOMPARE(idle.progressText(10, 10), QString());
        QVERIFY(!idle.restart());
        QVERIFY(!idle.pause());
    }

    void folderServices()
    {
        RkDownloadMananger *m = RkDownloadMananger::instance();
        QCOMPARE(RkDownloadMananger::getUUID("abc", false), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        QVERIFY(m->getGlobalCachePath().endsWith("/downcache"));
        QVERIFY(QFileInfo(m->getGlobalCachePath()).isDir());
        QCOMPARE(m->getGlobalCachePath(),
                 QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/downcache");
        QVERIFY(m->isInsideDownloadFolder(m_folder + "/x.bin"));
        QVERIFY(!m->isInsideDownloadFolder(m_folder + "/../x.bin"));
        QVERIFY(!m->isInsideDownloadFolder(m_folder + "/sub/x.bin"));
        // The setting holds the folder as a data-stream text.
        const QString other = m_ws->filePath("other");
        m->setDownloadPath(other);
        QByteArray expected;
        {
            QDataStream out(&expected, QIODevice::WriteOnly);
            out << other;
        }
        QCOMPARE(QSettings().value("currentDownload/location").toByteArray(), expected);
        QSettings().remove("currentDownload/location");
        m->setDownloadPath(other);
        QVERIFY(!QSettings().contains("currentDownload/location"));
    }
};

VX_TEST_MAIN(TstDownloader)
#include "tst_downloader.moc"
