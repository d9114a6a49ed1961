// Request helpers, the download queue and the login client against the
// loopback HTTP server.

#include <webapiclient/downloadmanager.h>
#include <webapiclient/rkgxmshttp.h>
#include <webapiclient/rkloginapi.h>

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkjsontemplate.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>
#include <QThread>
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

RkGXMSHttp::HttpResult awaitPost(const QUrl &url, const QByteArray &body,
                                 const RkGXMSHttp::RawHeaders &headers = {})
{
    RkGXMSHttp::HttpResult out;
    bool done = false;
    RkGXMSHttp::post(url, body, [&](const RkGXMSHttp::HttpResult &r) { out = r; done = true; }, headers);
    if (!QTest::qWaitFor([&] { return done; }, 5000))
        qWarning("no answer");
    return out;
}

const QByteArray kUserInfo =
    R"({"state":1,"data":{"userInfoSup":{"custMgrName":"Mgr","custMgrContact":"555"}}})";

QByteArray loginAnswer(const QByteArray &userInfo)
{
    return R"({"success":true,"result":{"success":true,"msg":"","data":{"token":"USERTOKEN9","userInfo":)"
        + userInfo + "}}}";
}

} // namespace

class TestWebApiLogin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;

    QList<HttpRequest> requestsTo(const QByteArray &path) const
    {
        QList<HttpRequest> out;
        for (const HttpRequest &r : m_server.requests()) {
            if (r.path == path)
                out.append(r);
        }
        return out;
    }
    QByteArray address(const QByteArray &path) const { return m_server.url(QString::fromLatin1(path)).toEncoded(); }
    void routeJson(const QByteArray &method, const QByteArray &path, const QByteArray &body, int status = 200)
    {
        m_server.route(method, path, HttpResponse::text(body, status, "application/json"));
    }
    QString fail() const { return QString::fromUtf8("登录失败，稍后再试..."); }

private slots:
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(recordMessage);
        m_ws = std::make_unique<TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        QVERIFY(m_server.start());
        const QByteArray host = "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"),
                        "[Global]\nhost=http://127.0.0.1\nport=" + QByteArray::number(m_server.serverPort())
                            + "\n[User]\nhost=" + host + "\n[Mode]\ndebug=true\n"
                            "[UserInfo]\nparam=\"{\\\"userId\\\":\\\"%1\\\",\\\"prodId\\\":\\\"%2\\\"}\"\n"
                            "[ChangePwd]\nparam=\"{\\\"oldPwd\\\":\\\"%1\\\",\\\"newPwd\\\":\\\"%2\\\"}\"\n"
                            "[SlideImage]\nparam=\"{\\\"prodId\\\":\\\"%1\\\",\\\"type\\\":\\\"%2\\\"}\"\n");
        RkServiceConfig::instance()->setTransferTimeout(400);
        routeJson("POST", "/user/access/token", R"({"result":{"data":{"token":"APPTOKEN1","duration":600}}})");
        RkAppConfig *config = RkAppConfig::instance();
        if (config->getAppToken().isEmpty()) {
            QSignalSpy changed(config, &RkAppConfig::signalAppTokenChanged);
            QVERIFY(changed.wait(5000));
        }
        QCOMPARE(config->getAppToken(), QStringLiteral("APPTOKEN1"));
        routeJson("POST", "/bas/ds/data", R"({"data":[]})");
        m_server.route("POST", "/silent", HttpResponse::never());
    }

    void cleanupTestCase()
    {
        QMutexLocker lock(&g_logMutex);
        QVERIFY(!g_log.isEmpty());
        for (const QString &line : qAsConst(g_log)) {
            for (const char *secret : {"APPTOKEN", "USERTOKEN", "s3cret", "n3wPwd", "SID=", "sid77", kAppKey}) {
                if (line.contains(QLatin1String(secret)))
                    QFAIL(qPrintable(QStringLiteral("secret in log: ") + line));
            }
        }
        lock.unlock();
        m_ws.reset();
    }

    void helperHeaders()
    {
        QCOMPARE(RkGXMSHttp::makeRawHeaders(QString(), QStringLiteral("json"), QString()),
                 (RkGXMSHttp::RawHeaders{{"kmz-format", "json"}}));
        QCOMPARE(RkGXMSHttp::makeRawHeaders("T", "f", "zh").size(), 3);

        USERINFO user;
        user.userId = QStringLiteral("u7");
        RkAppConfig::instance()->setUserInfo(user);
        routeJson("POST", "/echo", "{\"ok\":1}");
        const auto result = awaitPost(m_server.url("/echo"), "{}", {{"userId", "forged"}, {"X-A", "1"}});
        QVERIFY(result.success);
        QCOMPARE(result.data, QByteArray("{\"ok\":1}"));
        const HttpRequest sent = requestsTo("/echo").last();
        QCOMPARE(sent.header("userId"), QByteArray("u7"));
        QCOMPARE(sent.header("prodId"), QByteArray("P1"));
        QCOMPARE(sent.header("X-A"), QByteArray("1"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        RkAppConfig::instance()->setUserInfo(USERINFO());
    }

    void helperFailures()
    {
        // An address that is not valid is answered inside the call.
        bool called = false;
        RkGXMSHttp::post(QUrl(), "{}", [&](const RkGXMSHttp::HttpResult &r) {
            called = true;
            QVERIFY(!r.success);
            QCOMPARE(r.data, QByteArray("url is invaild"));
            QVERIFY(r.cookie.isNull());
        });
        QVERIFY(called);

        // A 404 with a JSON body passes the error text, not the body.
        routeJson("POST", "/missing", "{\"state\":0}", 404);
        auto result = awaitPost(m_server.url("/missing"), "{}");
        QVERIFY(!result.success);
        QVERIFY(!result.data.contains("state"));

        // A silent peer ends in the time-out.
        QElapsedTimer clock;
        clock.start();
        result = awaitPost(m_server.url("/silent"), "{}");
        QVERIFY(!result.success);
        QVERIFY(clock.elapsed() < 4000);
    }

    void blockingPostOnWorker()
    {
        routeJson("POST", "/echo", "{\"ok\":2}");
        RkGXMSHttp::HttpResult good;
        RkGXMSHttp::HttpResult silent;
        const QUrl echo = m_server.url("/echo");
        const QUrl never = m_server.url("/silent");
        QThread *worker = QThread::create([&] {
            good = RkGXMSHttp::post(echo, "{}");
            silent = RkGXMSHttp::post(never, "{}");
        });
        worker->start();
        QVERIFY(QTest::qWaitFor([&] { return worker->isFinished(); }, 5000));
        delete worker;
        QVERIFY(good.success);
        QCOMPARE(good.data, QByteArray("{\"ok\":2}"));
        QVERIFY(!silent.success);
        QVERIFY(!silent.data.isEmpty());
    }

    void normalLogin()
    {
        routeJson("POST", "/user/login",
                  loginAnswer(R"({"userId":"u1","logName":"ann","userName":"Ann","userProdLvl":2})"));
        routeJson("POST", "/user/info", kUserInfo);
        RkLoginApi api;
        QSignalSpy status(&api, &RkLoginApi::signalLoginStatus);
        TAG_LOGIN login;
        login.account = QStringLiteral("ann\"x");
        login.password = QStringLiteral("s3cret\\\"");
        api.requestService(login);
        QVERIFY(status.wait(5000));
        QTest::qWait(50);
        QCOMPARE(status.count(), 1);
        const USERINFO info = status.first().at(0).value<USERINFO>();
        QCOMPARE(info.userSts, 0); // absent in the answer
        QCOMPARE(info.userId, QStringLiteral("u1"));
        QCOMPARE(info.token, QStringLiteral("USERTOKEN9"));
        QCOMPARE(info.userProdLvl, 2);
        QCOMPARE(info.custMgrName, QStringLiteral("Mgr"));
        QCOMPARE(status.first().at(1).toString(), fail());
        QCOMPARE(RkAppConfig::instance()->getUserInfo().custMgrContact, QStringLiteral("555"));

        const HttpRequest sent = requestsTo("/user/login").last();
        const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
        QCOMPARE(body.value("loginName").toString(), login.account);
        QCOMPARE(body.value("password").toString(), login.password);
        QCOMPARE(sent.header("kmz-token"), QByteArray("APPTOKEN1"));
        QCOMPARE(sent.header("kmz-format"), QByteArray("json"));
        QVERIFY(!sent.hasHeader("kmz-language"));
        QCOMPARE(QJsonDocument::fromJson(requestsTo("/user/info").last().body).object().value("userId").toString(),
                 QStringLiteral("u1"));
    }

    void loginFailures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("cause") << QByteArray(R"({"success":false,"cause":{"code":7}})") << 200
                               << QStringLiteral("{\n    \"code\": 7\n}\n");
        QTest::newRow("rejected") << QByteArray(R"({"success":true,"result":{"success":false,"msg":"bad"}})")
                                  << 200 << QStringLiteral("bad");
        QTest::newRow("malformed") << QByteArray("{oops") << 200 << QString::fromUtf8("登录失败，稍后再试...");
        QTest::newRow("404") << QByteArray(R"({"success":true})") << 404 << QString();
    }

    void loginFailures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, text);
        routeJson("POST", "/user/login", answer, status);
        RkLoginApi api;
        QSignalSpy spy(&api, &RkLoginApi::signalLoginStatus);
        api.requestService(TAG_LOGIN());
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).value<USERINFO>().userSts, -1);
        if (status == 200)
            QCOMPARE(spy.first().at(1).toString(), text);
        else
            QVERIFY(!spy.first().at(1).toString().contains("success"));
    }

    void plainHttpRefused()
    {
        // Passwords go over https, or plain http to this machine only.
        const QString file = m_ws->filePath(QStringLiteral("cfg/global/servercfg.ini"));
        QFile cfg(file);
        QVERIFY(cfg.open(QIODevice::ReadOnly));
        const QByteArray saved = cfg.readAll();
        cfg.close();
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"),
                        saved + "[Login]\nhost=http://192.0.2.1\n[ChangePwd]\nhost=http://192.0.2.1\n");
        QVERIFY(!RkRequestText::isSafeForSecrets(RkServiceConfig::instance()->getLoginUrl()));
        m_server.clearRequests();
        RkLoginApi api;
        QSignalSpy status(&api, &RkLoginApi::signalLoginStatus);
        api.requestService(TAG_LOGIN());
        QCOMPARE(status.count(), 1); // refused at once
        QCOMPARE(status.first().at(0).value<USERINFO>().userSts, -1);
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"), saved);
        QVERIFY(m_server.requests().isEmpty());
    }

    void loginTimesOut()
    {
        m_server.route("POST", "/user/login", HttpResponse::never());
        RkLoginApi api;
        QSignalSpy spy(&api, &RkLoginApi::signalLoginStatus);
        api.requestSimulateLogin(QStringLiteral("ann"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.first().at(0).value<USERINFO>().userSts, -1);
        QVERIFY(!spy.first().at(1).toString().isEmpty());
    }

    void passwordChange()
    {
        USERINFO user;
        user.userId = QStringLiteral("u1");
        user.token = QStringLiteral("USERTOKEN5");
        RkAppConfig::instance()->setUserInfo(user);
        routeJson("POST", "/user/updatePwdByToken", R"({"result":{"state":1,"msg":"done"}})");
        RkLoginApi api;
        QSignalSpy spy(&api, &RkLoginApi::signalChgPwdResult);
        api.requestChangedPwd(QStringLiteral("s3cret"), QStringLiteral("n3wPwd\""));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("done"));
        QCOMPARE(spy.first().at(1).toInt(), 1);
        const HttpRequest sent = requestsTo("/user/updatePwdByToken").last();
        QCOMPARE(sent.header("kmz-token"), QByteArray("USERTOKEN5"));
        QCOMPARE(QJsonDocument::fromJson(sent.body).object().value("newPwd").toString(), QStringLiteral("n3wPwd\""));

        // Not JSON: no signal.
        routeJson("POST", "/user/updatePwdByToken", "nope");
        api.requestChangedPwd(QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(!spy.wait(600));
    }

    void alternateLogin_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("userSts");
        QTest::addColumn<QString>("userId");
        QTest::newRow("token") << QByteArray(R"({"statusCode":"200","msg":"ok","result":{"TOKEN":"USERTOKEN7","userInfo":{"userId":42,"account":"acc"}}})")
                               << 0 << QStringLiteral("42");
        QTest::newRow("account") << QByteArray(R"({"statusCode":"200","msg":"ok","result":{"TOKEN":"USERTOKEN7","userInfo":{"account":"acc"}}})")
                                 << 0 << QStringLiteral("acc");
        QTest::newRow("no token") << QByteArray(R"({"statusCode":"200","msg":"ok","result":{"TOKEN":"","userInfo":{"account":"acc"}}})")
                                  << -1 << QStringLiteral("acc");
        QTest::newRow("numeric status") << QByteArray(R"({"statusCode":200,"msg":"ok","result":{}})") << -1 << QString();
    }

    void alternateLogin()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, userSts);
        QFETCH(QString, userId);
        RkLoginApi api;
        QSignalSpy status(&api, &RkLoginApi::signalLoginStatus);
        TAG_LOGIN login;
        login.account = QStringLiteral("acc");
        login.password = QStringLiteral("s3cret");
        login.verifyCode = QStringLiteral("1234");
        // Without a picture's cookies nothing is sent.
        api.requestLoginAESystem(login);
        QVERIFY(api.getCookieJar().isEmpty());

        HttpResponse picture = HttpResponse::text("PNGDATA", 200, "image/png");
        picture.setCookie("SID", "sid77");
        m_server.route("GET", "/verify.png", picture);
        QSignalSpy code(&api, &RkLoginApi::signalVerifyCodeDataChanged);
        api.getAESystemVerifycode(m_server.url("/verify.png"));
        QVERIFY(code.wait(5000));
        QCOMPARE(code.first().first().toByteArray(), QByteArray("PNGDATA"));
        QCOMPARE(api.getCookieJar().size(), 1);

        routeJson("POST", "/login", answer);
        api.requestLoginAESystem(login);
        QVERIFY(status.wait(5000));
        QCOMPARE(status.count(), 1);
        const USERINFO info = status.first().at(0).value<USERINFO>();
        QCOMPARE(info.userSts, userSts);
        QCOMPARE(info.userId, userId);
        const HttpRequest sent = requestsTo("/login").last();
        QCOMPARE(sent.cookie("SID"), QByteArray("sid77"));
        QVERIFY(!sent.hasHeader("userId"));
        const QJsonObject inner = QJsonDocument::fromJson(
            QJsonDocument::fromJson(sent.body).object().value("jsonparams").toString().toUtf8()).object();
        QCOMPARE(inner.value("verifycode").toString(), QStringLiteral("1234"));
        QCOMPARE(inner.value("verifyType").toString(), QStringLiteral("PIC"));
    }

    void hostRules()
    {
        QUrl url = RkLoginApi::productConfigUrl();
        url = RkLoginApi::productConfigUrl();
        QCOMPARE(url.toString().count(QStringLiteral("runtime=debug")), 1);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("_token")), QStringLiteral("APPTOKEN1"));
        QVERIFY(RkGXMSHttp::logUrl(url).contains(QStringLiteral("_token=***")));

        routeJson("GET", "/service",
                  "{\"result\":{\"state\":1,\"data\":{\"prodCfgDesc\":\"[{\\\"host\\\":\\\"h\\\",\\\"rule\\\":\\\"r1\\\"},{\\\"host\\\":\\\"h\\\",\\\"rule\\\":\\\"r2\\\"}]\"}}}");
        RkLoginApi api;
        QSignalSpy changed(RkAppConfig::instance(), &RkAppConfig::signalTokenAddonChanged);
        api.requestMatchsHostList();
        QVERIFY(QTest::qWaitFor([] { return RkAppConfig::instance()->getTokenAddonMap().value("h") == "r2"; }, 5000));
        QCOMPARE(requestsTo("/service").last().header("userId"), QByteArray());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "http://h/a/b.png" << "b.png";
        QTest::newRow("dir") << "http://h/a/" << "download";
        QTest::newRow("escaped up") << "http://h/a/..%2F..%2Fx.png" << "x.png";
        QTest::newRow("backslash up") << "http://h/a/..%5Cx.png" << "_x.png";
        QTest::newRow("dots") << "http://h/.." << "download";
    }

    void fileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        DownloadManager manager;
        const QString folder = m_ws->filePath(QStringLiteral("names"));
        const QString path = manager.saveFileName(QUrl::fromEncoded(url.toLatin1()), folder);
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        QCOMPARE(QFileInfo(path).fileName(), name);
    }

    void downloadQueue()
    {
        m_server.route("GET", "/img/a.png", HttpResponse::text("A", 200, "image/png"));
        m_server.route("GET", "/img/b.png", HttpResponse::text("B", 200, "image/png"));
        m_server.route("GET", "/img/moved.png", HttpResponse::redirect(address("/img/a.png")));
        const QString folder = m_ws->filePath(QStringLiteral("queue"));
        QDir().mkpath(folder + "/sub");
        m_ws->writeFile(QStringLiteral("queue/sub/old.jpg"), "x");
        m_ws->writeFile(QStringLiteral("queue/keep.gif"), "x");

        DownloadManager manager;
        QSignalSpy finished(&manager, &DownloadManager::finished);
        manager.removeFiles(folder);
        QVERIFY(!QFile::exists(folder + "/sub/old.jpg"));
        QVERIFY(QFile::exists(folder + "/keep.gif"));
        manager.enqueueUrls({QString::fromLatin1(address("/img/moved.png")), QStringLiteral("file:///etc/passwd"),
                             QString::fromLatin1(address("/img/a.png"))});
        manager.enqueueUrls({QString::fromLatin1(address("/img/b.png"))});
        QVERIFY(finished.wait(5000));
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!QFile::exists(folder + "/moved.png"));
        QVERIFY(!QFile::exists(folder + "/passwd"));
        QCOMPARE(QDir(folder).entryList({"*.png"}, QDir::Files), (QStringList{"a.png", "b.png"}));

        // An empty list while idle still reports once.
        manager.enqueueUrls({});
        QVERIFY(finished.wait(2000));

        // A body above the image limit is dropped.
        RkCore::instance()->setValue(QStringLiteral("webapiclient.ini:Download/maxImageBytes"), 4);
        m_server.route("GET", "/img/big.png", HttpResponse::text(QByteArray(64, 'x'), 200, "image/png"));
        manager.enqueueUrls({QString::fromLatin1(address("/img/big.png"))});
        QVERIFY(finished.wait(5000));
        QVERIFY(!QFile::exists(folder + "/big.png"));
        RkCore::instance()->setValue(QStringLiteral("webapiclient.ini:Download/maxImageBytes"), QVariant());
    }

    void loginImages()
    {
        m_server.route("GET", "/img/a.png", HttpResponse::text("A", 200, "image/png"));
        m_server.route("GET", "/img/c.png", HttpResponse::text("C", 200, "image/png"));
        const auto slides = [&](int stamp, const QByteArray &path) {
            const QByteArray list = path.isEmpty() ? QByteArray("[]")
                                                   : "[{\\\"imageUrl\\\":\\\"" + address(path) + "\\\"}]";
            return "[{\"updTime\":" + QByteArray::number(stamp) + ",\"prodCfgDesc\":\"" + list + "\"}]";
        };
        RkLoginApi api;
        QSignalSpy ads(&api, &RkLoginApi::signalAdsFinished);
        QSignalSpy banners(&api, &RkLoginApi::signalBannerSlideFinished);

        // A first start downloads into the kind's own folder.
        routeJson("POST", "/user/production/configuration", slides(100, "/img/a.png"));
        api.requestAdsImages();
        QVERIFY(ads.wait(5000));
        QVERIFY(QFile::exists(RkLoginApi::adsFolder() + "/a.png"));
        QCOMPARE(QJsonDocument::fromJson(requestsTo("/user/production/configuration").last().body)
                     .object().value("type").toString(), QStringLiteral("INDEX_SLIDING_DATA"));

        // Banners asked right after: their files and signal stay their own.
        routeJson("POST", "/user/production/configuration", slides(200, "/img/c.png"));
        api.requestBannerSlideImages();
        QVERIFY(banners.wait(5000));
        QCOMPARE(ads.count(), 1);
        QVERIFY(QFile::exists(RkLoginApi::bannerFolder() + "/c.png"));
        QVERIFY(!QFile::exists(RkLoginApi::adsFolder() + "/c.png"));

        // Same stamp, images present: banners report, advertisements not.
        api.requestBannerSlideImages();
        QVERIFY(banners.wait(5000));
        routeJson("POST", "/user/production/configuration", slides(200, QByteArray()));
        m_server.clearRequests();
        api.requestAdsImages();
        QTest::qWait(400);
        QCOMPARE(ads.count(), 1);
        QCOMPARE(requestsTo("/user/production/configuration").size(), 1);

        // An empty folder with nothing to fetch is asked once more, not forever.
        QDir(RkLoginApi::adsFolder()).removeRecursively();
        m_server.clearRequests();
        api.requestAdsImages();
        QTest::qWait(800);
        QCOMPARE(requestsTo("/user/production/configuration").size(), 2);
        QCOMPARE(ads.count(), 1);
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAppId(QStringLiteral("APP1"));
    app.setAppKey(QLatin1String(kAppKey));
    app.setProductId(QStringLiteral("P1"));
    TestWebApiLogin tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webapilogin.moc"
