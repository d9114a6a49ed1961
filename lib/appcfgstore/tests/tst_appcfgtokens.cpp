// Tokens and export authority against the loopback HTTP server.
#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <appcfgstore/rkuser.h>

#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace VxTesting;

namespace {

const char kAppKey[] = "K3Y0123456789ABCDEFGHIJKLMNOPQRS";

QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.append(text);
    }
    if (type != QtDebugMsg)
        g_previous(type, context, text);
}

bool logged(const QString &part)
{
    QMutexLocker lock(&g_logMutex);
    for (const QString &line : g_log) {
        if (line.contains(part))
            return true;
    }
    return false;
}

QByteArray tokenAnswer(const QByteArray &token, int duration)
{
    return "{\"result\":{\"data\":{\"token\":\"" + token + "\",\"duration\":" + QByteArray::number(duration) + "}}}";
}

} // namespace

class TestAppCfgTokens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;

    int count(const QByteArray &path) const
    {
        int n = 0;
        for (const HttpRequest &r : m_server.requests())
            n += r.path == path;
        return n;
    }
    HttpRequest last(const QByteArray &path) const
    {
        const auto requests = m_server.requests();
        for (int i = requests.size() - 1; i >= 0; --i) {
            if (requests.at(i).path == path)
                return requests.at(i);
        }
        return HttpRequest();
    }
    void writeServerCfg(const QByteArray &extra = QByteArray())
    {
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"),
                        "[Global]\nhost=http://127.0.0.1\nport=" + QByteArray::number(m_server.serverPort())
                            + "\n" + extra);
    }

private slots:
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(recordMessage);
        m_ws = std::make_unique<TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        QVERIFY(m_server.start());
        writeServerCfg();
        m_server.route("POST", "/user/access/token", HttpResponse::text(tokenAnswer("APPTOKEN1", 60), 200, "application/json"));
    }

    void cleanupTestCase()
    {
        // No log line carries a token or the application key.
        QVERIFY(logged(QStringLiteral("post data:")));
        QMutexLocker lock(&g_logMutex);
        for (const QString &line : qAsConst(g_log)) {
            for (const char *secret : {"APPTOKEN", "USERTOKEN", kAppKey}) {
                if (line.contains(QLatin1String(secret)))
                    QFAIL(qPrintable(QStringLiteral("secret in log: ") + line));
            }
        }
        lock.unlock();
        m_ws.reset();
    }

    void startsWithApplicationToken()
    {
        // Made with the identity known: the token is asked for at once.
        RkAppConfig *config = RkAppConfig::instance();
        QSignalSpy inited(config, &RkAppConfig::signalInited);
        QSignalSpy changed(config, &RkAppConfig::signalAppTokenChanged);
        QVERIFY(inited.wait(5000));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(config->getAppToken(), QStringLiteral("APPTOKEN1"));
        QCOMPARE(config->getAppTokenExpiresin(), 60);
        // The first answer starts the renewal as well.
        QCOMPARE(config->appTokenTimerInterval(), 48000);

        const HttpRequest request = last("/user/access/token");
        QCOMPARE(request.header("kmz-format"), QByteArray("json"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!request.hasHeader("kmz-token"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value("appId").toString(), QStringLiteral("APP1"));
        const QString ts = QString::number(body.value("timestamp").toVariant().toLongLong());
        const QString sign = QString::fromLatin1(QCryptographicHash::hash(
            (QStringLiteral("appId=APP1&timestamp=") + ts + QLatin1String(kAppKey)).toUtf8(),
            QCryptographicHash::Md5).toHex());
        QCOMPARE(body.value("sign").toString(), sign);
        QVERIFY(!request.body.contains(kAppKey));
    }

    void renewsOnItsTimer()
    {
        RkAppConfig *config = RkAppConfig::instance();
        config->setRenewalInterval(100);
        m_server.route("POST", "/user/access/token", HttpResponse::text(tokenAnswer("APPTOKEN2", 60)));
        QSignalSpy changed(config, &RkAppConfig::signalAppTokenChanged);
        config->requestAppToken();
        QVERIFY(changed.wait(5000));
        // The next answers come from the timer alone.
        const int before = count("/user/access/token");
        QTRY_VERIFY_WITH_TIMEOUT(count("/user/access/token") >= before + 2, 5000);
        QCOMPARE(config->getAppToken(), QStringLiteral("APPTOKEN2"));
        QCOMPARE(changed.count() >= 2, true);
        config->setRenewalInterval(0);
        config->requestAppToken();
        QTRY_COMPARE(config->appTokenTimerInterval(), 48000);
    }

    void retriesAfterNetworkError()
    {
        RkAppConfig *config = RkAppConfig::instance();
        config->setRetryDelays(50, 20);
        m_server.route("POST", "/user/access/token", HttpResponse::text("{}", 500));
        const int before = count("/user/access/token");
        config->requestAppToken();
        QTRY_VERIFY_WITH_TIMEOUT(count("/user/access/token") >= before + 3, 5000);
        QSignalSpy changed(config, &RkAppConfig::signalAppTokenChanged);
        m_server.route("POST", "/user/access/token", HttpResponse::text(tokenAnswer("APPTOKEN3", 60)));
        QVERIFY(changed.wait(5000));
        QCOMPARE(config->getAppToken(), QStringLiteral("APPTOKEN3"));
    }

    void parseFailuresKeepToken_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("warning");
        QTest::newRow("format") << QByteArray("not json") << "parse app token failed,format error!";
        QTest::newRow("result") << QByteArray("{\"x\":1}") << "parse token failed,result obj is empty";
        QTest::newRow("data") << QByteArray("{\"result\":{\"x\":1}}") << "parse token failed,data obj is empty";
        QTest::newRow("token") << QByteArray("{\"result\":{\"data\":{\"token\":null}}}") << "parse token failed,token obj is empty";
    }
    void parseFailuresKeepToken()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, warning);
        RkAppConfig *config = RkAppConfig::instance();
        m_server.route("POST", "/user/access/token", HttpResponse::text(body));
        QTest::qWait(200); // answers of earlier requests still on their way
        QSignalSpy changed(config, &RkAppConfig::signalAppTokenChanged);
        const int before = count("/user/access/token");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        config->requestAppToken();
        QTRY_COMPARE(count("/user/access/token"), before + 1);
        QTest::qWait(150);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(count("/user/access/token"), before + 1); // no retry
        QCOMPARE(config->getAppToken(), QStringLiteral("APPTOKEN3"));
    }

    void userTokenRenewal()
    {
        RkAppConfig *config = RkAppConfig::instance();
        m_server.route("POST", "/user/token/refreshUserToken",
                       HttpResponse::text(tokenAnswer("USERTOKEN2", 60)));
        USERINFO user;
        user.userId = QStringLiteral("u1");
        user.token = QStringLiteral("USERTOKEN1");
        user.userSts = 0;
        config->setRenewalInterval(50);
        QSignalSpy changed(config, &RkAppConfig::signalUserTokenChanged);
        config->setUserInfo(user);
        QCOMPARE(config->userTokenTimerInterval(), 50);
        config->setRenewalInterval(0);
        // The timer renews the user token.
        QVERIFY(changed.wait(5000));
        const HttpRequest request = last("/user/token/refreshUserToken");
        QVERIFY(request.body.contains("\"userToken\":\"USERTOKEN1\""));
        QCOMPARE(request.header("user-token"), QByteArray("USERTOKEN1"));
        QCOMPARE(request.header("kmz-token"), QByteArray("APPTOKEN3"));
        QCOMPARE(request.header("kmz-language"), QByteArray("zh_cn"));
        QTRY_COMPARE(config->getUserToken(), QStringLiteral("USERTOKEN2"));
        QCOMPARE(config->getUserInfo().token, QStringLiteral("USERTOKEN2"));
        QCOMPARE(RkUser::instance()->getUserToken(), QStringLiteral("USERTOKEN2"));
        QCOMPARE(config->userTokenTimerInterval(), 48000);

        // A network failure stops the user timer only and retries.
        m_server.route("POST", "/user/token/refreshUserToken", HttpResponse::text("{}", 503));
        config->requestUserToken();
        QTRY_COMPARE(config->userTokenTimerInterval(), 0);
        QCOMPARE(config->appTokenTimerInterval(), 48000);
        m_server.route("POST", "/user/token/refreshUserToken", HttpResponse::text(tokenAnswer("USERTOKEN3", 60)));
        QTRY_COMPARE_WITH_TIMEOUT(config->getUserToken(), QStringLiteral("USERTOKEN3"), 5000);
    }

    void exportAuthority()
    {
        RkAppConfig *config = RkAppConfig::instance();
        m_server.route("POST", "/bas/ds/data", HttpResponse::text("{\"data\":[{\"RESOURCE_CODE\":\"A1\"}]}"));
        QSignalSpy updated(config, &RkAppConfig::signalExportAuthorityUpdate);
        config->requestModuleExportAuthority();
        QVERIFY(updated.wait(5000));
        QVERIFY(config->canExport(QStringLiteral("A1")));
        QVERIFY(!config->canExport(QStringLiteral("a1")));
        const HttpRequest request = last("/bas/ds/data");
        QCOMPARE(request.header("kmz-token"), QByteArray("APPTOKEN3"));
        QCOMPARE(QJsonDocument::fromJson(request.body).object().value("objId").toInt(), 2999999);

        // Not JSON: ignored.
        m_server.route("POST", "/bas/ds/data", HttpResponse::text("nope"));
        config->requestModuleExportAuthority();
        QTest::qWait(200);
        QCOMPARE(updated.count(), 1);
        QVERIFY(config->canExport(QStringLiteral("A1")));

        // Failures are retried nine times, then never again.
        m_server.route("POST", "/bas/ds/data", HttpResponse::text("{}", 500));
        const int before = count("/bas/ds/data");
        config->requestModuleExportAuthority();
        QTRY_COMPARE_WITH_TIMEOUT(RkAppConfig::exportFailureCount(), 10, 5000);
        QTest::qWait(200);
        QCOMPARE(count("/bas/ds/data"), before + 10);
        QVERIFY(logged(QStringLiteral("reconnect count 10")));
        config->requestModuleExportAuthority();
        QTRY_COMPARE(RkAppConfig::exportFailureCount(), 11);
        QTest::qWait(100);
        QCOMPARE(count("/bas/ds/data"), before + 11);
    }

    void plainHttpRefused()
    {
        writeServerCfg("[AppToken]\nhost=http://192.0.2.1\n");
        const int before = m_server.requests().size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("token request refused"));
        RkAppConfig::instance()->requestAppToken();
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), before);
        writeServerCfg();
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAppId(QStringLiteral("APP1"));
    app.setAppKey(QLatin1String(kAppKey));
    app.setProductId(QStringLiteral("P1"));
    TestAppCfgTokens tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_appcfgtokens.moc"
