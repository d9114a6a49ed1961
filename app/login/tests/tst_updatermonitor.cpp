// The updater monitor against the loopback HTTP server: the query, the
// answer's update description, redirections and where the version is kept.

#include <login/rkupdatermonitor.h>

#include <vxappfolder/appfolder.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace VxTesting;

class TestUpdaterMonitor : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;

    QString iniVersion(const QString &path) const
    {
        QSettings file(path, QSettings::IniFormat);
        return file.value(QStringLiteral("RKVERSION/version")).toString();
    }
    std::unique_ptr<RkUpdaterMonitor> monitor(const QString &path = QStringLiteral("/query?"))
    {
        auto m = std::make_unique<RkUpdaterMonitor>();
        m->setQueryUrl(m_server.url(path).toString());
        m->setDownloadUrl(QStringLiteral("https://dl.example/files"));
        m->setCurrentVersion(QStringLiteral("1.2.0"));
        return m;
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        QVERIFY(m_server.start());
    }
    void init()
    {
        RkUpdaterMonitor::resetFirstAnswer();
        m_server.clearRequests();
        QFile::remove(AppFolder::filePath(QStringLiteral("crkupdate.ini")));
    }

    void query_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("query");
        QTest::newRow("ends in ?") << "https://u.example/q?"
                                   << "https://u.example/q?stage=release&platform=win64&version=1.2.0";
        QTest::newRow("has a query") << "https://u.example/q?x=1" << "https://u.example/q?x=1&version=1.2.0";
    }
    void query()
    {
        QFETCH(QString, address);
        QFETCH(QString, query);
        QCOMPARE(RkUpdaterMonitor::buildQuery(address, QStringLiteral("1.2.0")), query);
    }

    void missingAddressAndRunStates()
    {
        RkUpdaterMonitor m;
        QSignalSpy msg(&m, &RkUpdaterMonitor::signalShowMsg);
        QCOMPARE(m.runState(), RkUpdaterMonitor::Stopped);
        m.start();
        QCOMPARE(msg.count(), 1);
        QCOMPARE(msg.first().first().toString(), QStringLiteral("Check cfg file:\"crkupdate.cfg\""));
        QCOMPARE(m.runState(), RkUpdaterMonitor::Running);
        QCOMPARE(m.timer()->interval(), 100000);
        QVERIFY(m.timer()->isActive());
        m.pause();
        QCOMPARE(m.runState(), RkUpdaterMonitor::Paused);
        QVERIFY(!m.timer()->isActive());
        m.resume();
        QVERIFY(m.timer()->isActive());
        m.stop();
        QCOMPARE(m.runState(), RkUpdaterMonitor::Stopped);
        QVERIFY(!m.timer()->isActive());
    }

    // One answer with everything: the lists get the download address, the
    // forced key is left out and makes the level 2, the version is kept in
    // the application folder's file.
    void updateAnswer()
    {
        m_ws->writeFile(QStringLiteral("app/crkupdate.ini"), "[RKVERSION]\nversion=1.2.0\n");
        m_server.route("GET", "/query", HttpResponse::text(R"({"lastVersion":"1.3.0","totalSize":123456789012,
            "packages":["\\pkg\\setup.exe","rel\\a.zip"],"deltapackages":["/d/x.zip"],"scripts":["\\s\\run.py"],
            "updates":{"bin\\a.dll":"\\bin\\a.dll","update.force":"1","z.txt":"z.txt"},
            "removes":["old\\b.dll"]})", 200, "application/json"));
        auto m = monitor();
        QSignalSpy now(m.get(), &RkUpdaterMonitor::signalUpdateNow);
        QSignalSpy first(m.get(), &RkUpdaterMonitor::signalFirstUpdate);
        m->start();
        QVERIFY(now.wait(5000));
        const HttpRequest sent = m_server.requests().last();
        QCOMPARE(sent.target, QByteArray("/query?stage=release&platform=win64&version=1.2.0"));
        const STUpdateInfo info = now.first().first().value<STUpdateInfo>();
        QCOMPARE(info.lastVersion, QStringLiteral("1.3.0"));
        QCOMPARE(info.level, UnpdateLevelForced);
        QCOMPARE(info.totalSize, Q_INT64_C(123456789012));
        QCOMPARE(info.packages, (QStringList{"https://dl.example/files/pkg/setup.exe", "rel/a.zip"}));
        QCOMPARE(info.deltapackages, QStringList{"https://dl.example/files/d/x.zip"});
        QCOMPARE(info.scripts, QStringList{"https://dl.example/files/s/run.py"});
        QCOMPARE(info.updates.keys(), (QStringList{"bin\\a.dll", "z.txt"}));
        QCOMPARE(info.updates.value("bin\\a.dll"), QStringLiteral("https://dl.example/files/bin/a.dll"));
        QCOMPARE(info.updates.value("z.txt"), QStringLiteral("https://dl.example/filesz.txt"));
        QCOMPARE(info.removes, QStringList{"old/b.dll"});
        QCOMPARE(first.count(), 0);
        QCOMPARE(iniVersion(AppFolder::filePath(QStringLiteral("crkupdate.ini"))), QStringLiteral("1.3.0"));

        // After an update, an answer without one emits nothing.
        m_server.route("GET", "/query", HttpResponse::text("{}"));
        QSignalSpy msg(m.get(), &RkUpdaterMonitor::signalShowMsg);
        m->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 2, 5000);
        QTest::qWait(100);
        QCOMPARE(first.count(), 0);
        QCOMPARE(now.count(), 1);
    }

    // Only the first answer of the process without a new version is told;
    // an unreadable body counts as no update.
    void firstAnswerOnce()
    {
        m_server.route("GET", "/query", HttpResponse::text("not json"));
        auto m = monitor();
        QSignalSpy first(m.get(), &RkUpdaterMonitor::signalFirstUpdate);
        m->start();
        QVERIFY(first.wait(5000));
        QCOMPARE(first.first().first().toBool(), false);
        QCOMPARE(m->updateInfo().lastVersion, QStringLiteral("1.2.0"));
        m->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 2, 5000);
        QTest::qWait(100);
        QCOMPARE(first.count(), 1);
    }

    // Redirections are followed (relative ones resolved), at most five per
    // query; a loop and a step to a plain-http outside host end in an error.
    void redirects_data()
    {
        QTest::addColumn<QByteArrayList>("chain");
        QTest::addColumn<bool>("update");
        QTest::addColumn<int>("requests");
        QTest::newRow("two steps") << QByteArrayList{"/r1", "r2"} << true << 3;
        QTest::newRow("five steps") << QByteArrayList{"/r1", "/r2", "/r3", "/r4", "/r5"} << true << 6;
        QTest::newRow("six steps") << QByteArrayList{"/r1", "/r2", "/r3", "/r4", "/r5", "/r6"} << false << 6;
        QTest::newRow("loop") << QByteArrayList{"/query"} << false << 6;
        QTest::newRow("outside http") << QByteArrayList{"http://updates.example/q"} << false << 1;
    }
    void redirects()
    {
        QFETCH(QByteArrayList, chain);
        QFETCH(bool, update);
        QFETCH(int, requests);
        QByteArray from = "/query";
        for (const QByteArray &to : chain) {
            m_server.route("GET", from, HttpResponse::redirect(to));
            from = to.startsWith('/') ? to : "/" + to;
        }
        if (chain.last() != "/query")
            m_server.route("GET", from, HttpResponse::text(R"({"lastVersion":"2.0"})"));
        auto m = monitor();
        QSignalSpy now(m.get(), &RkUpdaterMonitor::signalUpdateNow);
        QSignalSpy error(m.get(), &RkUpdaterMonitor::signalError);
        QSignalSpy msg(m.get(), &RkUpdaterMonitor::signalShowMsg);
        m->start();
        QTRY_VERIFY_WITH_TIMEOUT(now.count() + error.count() > 0, 5000);
        QTest::qWait(100);
        QCOMPARE(now.count(), update ? 1 : 0);
        QCOMPARE(error.count(), update ? 0 : 1);
        QCOMPARE(m_server.requests().size(), requests);
        if (!update)
            QVERIFY(msg.last().first().toString().startsWith(QString::fromUtf8("网络错误:")));
    }

    void networkError()
    {
        auto m = monitor(QStringLiteral("/missing?"));
        QSignalSpy error(m.get(), &RkUpdaterMonitor::signalError);
        QSignalSpy msg(m.get(), &RkUpdaterMonitor::signalShowMsg);
        m->start();
        QVERIFY(error.wait(5000));
        QCOMPARE(msg.count(), 1);
        QVERIFY(msg.first().first().toString().startsWith(QString::fromUtf8("网络错误:")));
    }

    // The version file is looked for in the application folder only: one in
    // a parent folder is left alone.
    void versionFileOnlyInAppFolder()
    {
        const QString parentFile = m_ws->writeFile(QStringLiteral("crkupdate.ini"), "[RKVERSION]\nversion=0.1\n");
        RkUpdaterMonitor m;
        QVERIFY(!m.saveVersion(QStringLiteral("9.9")));
        QCOMPARE(iniVersion(parentFile), QStringLiteral("0.1"));
        QVERIFY(!QFile::exists(AppFolder::filePath(QStringLiteral("crkupdate.ini"))));
        m_ws->writeFile(QStringLiteral("app/crkupdate.ini"), "[RKVERSION]\nversion=0.1\n");
        QVERIFY(m.saveVersion(QStringLiteral("9.9")));
        QCOMPARE(iniVersion(AppFolder::filePath(QStringLiteral("crkupdate.ini"))), QStringLiteral("9.9"));
        QFile::remove(parentFile);
    }
};

VX_TEST_GUILESS_MAIN(TestUpdaterMonitor)

#include "tst_updatermonitor.moc"
