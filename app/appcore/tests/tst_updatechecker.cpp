#include <appcore/login/updatechecker.h>

#include <TradeUtils/tradeutils.h>
#include <vxappfolder/appfolder.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestUpdateChecker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;

    void writeConfig(const QByteArray &serverUrl)
    {
        m_ws->writeFile(QStringLiteral("app/vxupdate.cfg"),
                        "[General]\nserverUrl=" + serverUrl + "\ntreeID=T1\nplatform=P\n");
    }

private slots:
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_ws->isValid());
        AppFolder::setPath(m_ws->path() + QStringLiteral("/app"));
    }

    void cleanupTestCase() { AppFolder::setPath(QString()); }

    void queryDocument()
    {
        QCOMPARE(UpdateChecker::queryDocument("P", "T1", "u1", "1.2.3"),
                 QByteArray("[{\"operateType\":\"1\",\"platformType\":\"P\",\"treeID\":\"T1\",\"userID\":\"u1\",\"versionID\":\"1.2.3\"}]"));
        QCOMPARE(UpdateChecker::queryDocument("a\"b", "", "", ""),
                 QByteArray("[{\"operateType\":\"1\",\"platformType\":\"a\\\"b\",\"treeID\":\"\",\"userID\":\"\",\"versionID\":\"\"}]"));
    }

    void latestVersion_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("version");
        QTest::newRow("first of the list")
            << QByteArray("{\"x\":1,\"lastestVersionDetailList\":[{\"versionID\":\"1.10.0\"},{\"versionID\":\"9\"}]}") << "1.10.0";
        QTest::newRow("empty list") << QByteArray("{\"lastestVersionDetailList\":[]}") << "";
        QTest::newRow("no list") << QByteArray("{\"other\":[]}") << "";
        QTest::newRow("not an object") << QByteArray("[1,2]") << "";
        QTest::newRow("not JSON") << QByteArray("<html>") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }

    void latestVersion()
    {
        QFETCH(QByteArray, answer);
        QTEST(UpdateChecker::latestVersionFrom(answer), "version");
    }

    void decision_data()
    {
        QTest::addColumn<bool>("ignore");
        QTest::addColumn<bool>("noUpdate");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("update");
        QTest::newRow("nothing holds it back") << false << false << QStringList{"zeval"} << true;
        QTest::newRow("argument in any case") << false << false << QStringList{"zeval", "NoUpdate=1"} << false;
        QTest::newRow("argument prefix") << false << false << QStringList{"noupdate=1x"} << false;
        QTest::newRow("other value") << false << false << QStringList{"noupdate=0"} << true;
        QTest::newRow("declined in the client") << false << true << QStringList() << false;
        QTest::newRow("ignore wins over both") << true << true << QStringList{"noupdate=1"} << true;
    }

    void decision()
    {
        QFETCH(bool, ignore);
        QFETCH(bool, noUpdate);
        QFETCH(QStringList, args);
        QTEST(UpdateChecker::updateGoesAhead(ignore, noUpdate, UpdateChecker::heldBackByArguments(args)), "update");
    }

    void versionsCompare_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("result");
        QTest::newRow("parts as numbers") << "1.10.0" << "1.9.3" << 1;
        QTest::newRow("padded with zeros") << "2.0" << "2.0.0" << 0;
        QTest::newRow("not a number counts 0") << "1.x.3" << "1.0.3" << 0;
        QTest::newRow("empty latest") << "" << "1.0.0" << -1;
    }

    void versionsCompare()
    {
        QFETCH(QString, latest);
        QFETCH(QString, current);
        QTEST(TradeUtils::CompareVersions(latest, current), "result");
    }

    // The query goes out as a POST with the document in its header; the
    // answer's first version comes back.
    void asksTheServer()
    {
        VxTesting::HttpTestServer server;
        QVERIFY(server.start());
        server.route("POST", "/queryupdate",
            VxTesting::HttpResponse::text("{\"lastestVersionDetailList\":[{\"versionID\":\"3.1.0\"}]}", 200, "application/json"));
        writeConfig(server.url().toString().toUtf8().chopped(1));
        UpdateChecker checker;
        QSignalSpy ready(&checker, &UpdateChecker::lastVersionReady);
        checker.getLastVersion(QStringLiteral("u1"));
        QVERIFY(ready.wait(3000));
        QCOMPARE(ready.first().first().toString(), QStringLiteral("3.1.0"));
        QCOMPARE(server.requests().size(), 1);
        const VxTesting::HttpRequest request = server.requests().first();
        QCOMPARE(request.header("Content-Type"), QByteArray("form-data"));
        QCOMPARE(request.header("requestBody"),
                 UpdateChecker::queryDocument("P", "T1", "u1", TradeUtils::GetAppVersion()));
        QVERIFY(request.body.isEmpty());
    }

    void failuresGiveNoVersion_data()
    {
        QTest::addColumn<QByteArray>("serverUrl"); // "@" = the test server
        QTest::addColumn<bool>("hang");
        QTest::newRow("no server") << QByteArray() << false;
        QTest::newRow("plain http off this machine") << QByteArray("http://203.0.113.9:1") << false;
        QTest::newRow("not found") << QByteArray("@") << false;
        QTest::newRow("no answer in time") << QByteArray("@") << true;
    }

    void failuresGiveNoVersion()
    {
        QFETCH(QByteArray, serverUrl);
        QFETCH(bool, hang);
        VxTesting::HttpTestServer server;
        QVERIFY(server.start());
        if (hang)
            server.route("POST", "/queryupdate", VxTesting::HttpResponse::never());
        writeConfig(serverUrl == "@" ? server.url().toString().toUtf8().chopped(1) : serverUrl);
        UpdateChecker checker;
        checker.setTimeout(300);
        QSignalSpy ready(&checker, &UpdateChecker::lastVersionReady);
        checker.getLastVersion(QStringLiteral("u1"));
        QVERIFY(ready.wait(3000));
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toString(), QString());
        if (serverUrl != "@")
            QCOMPARE(server.requests().size(), 0);
    }
};

VX_TEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
