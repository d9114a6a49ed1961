#include <webpane/rkprotocol.h>
#include <webpane/rkscriptmanager.h>
#include <webpane/rkwebobj.h>
#include <webpane/rkwebpage.h>
#include <webpane/rkwebpane.h>
#include <webpane/rkwebrefreshmanager.h>

#include <appcfgstore/rkappconfig.h>
#include <vxappfolder/appfolder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

class TestWebPane : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void innerDataRoundTrip();
    void refreshGroups();
    void registrationAnswers();
    void compositionKeepsBodyVerbatim_data();
    void compositionKeepsBodyVerbatim();
    void cacheSelection();
    void ndPagesStayInHtmlFolder_data();
    void ndPagesStayInHtmlFolder();
    void valuesReachPagesAsJson();
    void bridgeTrustAndOpenSchemes_data();
    void bridgeTrustAndOpenSchemes();
    void userIdComesFromTheUserRecord();
};

void TestWebPane::kinds_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("web");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("sub");
    QTest::newRow("view three labels") << "VIEW://first.quotes.last" << 1 << false << "quotes" << "first";
    QTest::newRow("view one label") << "view://quotes" << 1 << false << "quotes" << "";
    QTest::newRow("view two labels") << "view://a.b" << 1 << false << "a" << "";
    QTest::newRow("cmd") << "cmd://run.thing" << 2 << false << "run" << "";
    QTest::newRow("nd path") << "nd:home" << 3 << false << "home" << "";
    QTest::newRow("nd host") << "nd://help/topic" << 3 << false << "help" << "";
    QTest::newRow("nd rooted") << "nd:/a/b" << 3 << false << "" << "";
    QTest::newRow("https caps") << "HTTPS://example.org/x" << 0 << true << "example.org" << "";
    QTest::newRow("ws") << "ws://example.org" << 0 << true << "example.org" << "";
    QTest::newRow("ftp") << "ftp://example.org" << 0 << true << "example.org" << "";
    QTest::newRow("file") << "file:///tmp/a.html" << 0 << false << "" << "";
    QTest::newRow("invalid") << "http://exa mple.org:99999" << 4 << false << "" << "";
}

void TestWebPane::kinds()
{
    QFETCH(QString, url);
    const QUrl u(url);
    QTEST(int(RkProtocol::protocolType(u)), "type");
    QTEST(RkProtocol::isWebType(u), "web");
    QTEST(RkProtocol::module(u), "module");
    QTEST(RkProtocol::subViewModule(u), "sub");
}

void TestWebPane::innerDataRoundTrip()
{
    QUrl url(QStringLiteral("view://quotes?code=1"));
    const QVariantMap data{{"a", 1}, {"b", "x"}, {"c", "quote\" & = ? #"}};
    RkProtocol::addInnerData(url, data);
    QVERIFY(RkProtocol::hasInnerData(url));
    QCOMPARE(RkProtocol::takeInnerData(url).toMap(), data);
    QCOMPARE(url, QUrl(QStringLiteral("view://quotes?code=1")));
    QVERIFY(!RkProtocol::hasInnerData(url));
    QVERIFY(!RkProtocol::takeInnerData(url).isValid());

    QUrl list(QStringLiteral("view://quotes"));
    RkProtocol::addInnerData(list, QVariantList{1, 2});
    QCOMPARE(RkProtocol::takeInnerData(list).toMap(), QVariantMap());
    QCOMPARE(list, QUrl(QStringLiteral("view://quotes")));

    QUrl broken(QStringLiteral("view://quotes?_RK_Inner_Data_=bm90IGpzb24"));
    QVERIFY(!RkProtocol::takeInnerData(broken).isValid());
    QVERIFY(!RkProtocol::hasInnerData(broken));
}

void TestWebPane::refreshGroups()
{
    QVERIFY(!RkWebRefreshManager::initGroupsFromJsonData("not json"));
    QVERIFY(!RkWebRefreshManager::initGroupsFromJsonData(QByteArray()));
    const QByteArray doc = "{\"groups\": [{\"urlRegs\": [\"quotes\"]},"
                           "{\"funName\": \"other\", \"urlRegs\": [\"^view\", \"HTTP://A/B\", \"(\", 7]}]}";
    QVERIFY(RkWebRefreshManager::initGroupsFromJsonData(doc));
    QCOMPARE(RkWebRefreshManager::groups().size(), 2);
    QCOMPARE(RkWebRefreshManager::refreshFunction("view://x/quotes"), QStringLiteral("RkRefresh"));
    QCOMPARE(RkWebRefreshManager::refreshFunction("view://elsewhere"), QStringLiteral("other"));
    QCOMPARE(RkWebRefreshManager::refreshFunction("http://a/b"), QStringLiteral("other"));
    QVERIFY(!RkWebRefreshManager::inRefreshRegx("https://nothing"));
    QCOMPARE(RkWebRefreshManager::groups().at(1)->urlRegs.last(), QStringLiteral("7"));
    // A failed load keeps the groups.
    QVERIFY(!RkWebRefreshManager::initGroupsFromJsonFile("/nonexistent/groups.json"));
    QCOMPARE(RkWebRefreshManager::groups().size(), 2);
}

void TestWebPane::registrationAnswers()
{
    const QByteArray doc = "{\"groups\": [{\"funName\": \"f\\\"un\", \"urlRegs\": [\"a\", \"b\\\\c\", \"z\"]}]}";
    QVERIFY(RkWebRefreshManager::initGroupsFromJsonData(doc));
    QVERIFY(RkWebRefreshManager::registerRefreshFuncion({"a"}, "f\"un").result);
    const RkResult conflict = RkWebRefreshManager::registerRefreshFuncion({"b\\c", "q", "a"}, "g");
    QVERIFY(!conflict.result);
    QVERIFY(conflict.msg.startsWith("register failed,has conflict:"));

    const QString answer = RkWebObj::instance()->registerRefreshFunction({"b\\c", "a"}, "g");
    const QJsonObject json = QJsonDocument::fromJson(answer.toUtf8()).object();
    QCOMPARE(json.value("result").toInt(), 0);
    const QString entries = json.value("msg").toString().mid(QString("register failed,has conflict:").size());
    const QJsonArray list = QJsonDocument::fromJson(("[" + entries + "]").toUtf8()).array();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).toObject().value("reg").toString(), QStringLiteral("b\\c"));
    QCOMPARE(list.at(0).toObject().value("functionName").toString(), QStringLiteral("f\"un"));
    QCOMPARE(list.at(1).toObject().value("newFunctionName").toString(), QStringLiteral("g"));

    const QJsonObject empty = QJsonDocument::fromJson(
        RkWebObj::instance()->registerRefreshFunction({}, "g").toUtf8()).object();
    QCOMPARE(empty.value("msg").toString(), QStringLiteral("the urlRegx or refresh function is empty"));
    QCOMPARE(QJsonDocument::fromJson(RkWebObj::instance()->registerRefreshFunction({"n"}, "g").toUtf8())
                 .object().value("result").toInt(), 1);
}

void TestWebPane::compositionKeepsBodyVerbatim_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("plain") << "console.log(1);\n";
    QTest::newRow("quotes") << "var s = \"it's\" + '\"';\n";
    QTest::newRow("markers") << "var t = '%1 %2 %3';\n";
    QTest::newRow("script-like") << "document.write('</script><script>alert(1)</script>');\n";
    QTest::newRow("regex specials") << "var r = /$&\\1/;\n";
}

void TestWebPane::compositionKeepsBodyVerbatim()
{
    QFETCH(QString, body);
    const QString header = "// ==UserScript==\n// @name t\n// ==/UserScript==\n";
    const QString channel = RkScriptManager::channelCode("/* channel */");
    const QString composed = RkScriptManager::compose(header + body, channel);
    QVERIFY(composed.startsWith(header));
    QCOMPARE(composed.count(body), 1);
    // The body runs inside the channel's ready callback, after the binding.
    const int binding = composed.indexOf("window.RkCore=channel.objects.RkCore;");
    QVERIFY(binding > 0);
    QCOMPARE(composed.indexOf(body, binding), binding + int(strlen("window.RkCore=channel.objects.RkCore;\n")));
    QVERIFY(composed.contains("typeof RkCore==='undefined'"));
    QVERIFY(!composed.contains("%1;"));
}

void TestWebPane::cacheSelection()
{
    VxTesting::TestWorkspace ws;
    const QString scripts = ws.filePath("scripts");
    const QString cache = ws.filePath("cache");
    QDir().mkpath(scripts);
    QDir().mkpath(cache);
    ws.writeFile("scripts/a.user.js", "// ==/UserScript==\nbody();\n");
    ws.writeFile("scripts/b.txt", "no");
    QFile script(scripts + "/a.user.js");
    QVERIFY(script.open(QIODevice::ReadWrite));
    QVERIFY(script.setFileTime(QDateTime(QDate(2024, 6, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    script.close();
    ws.writeFile("cache/a.user.js.cache.20240115120000", "old");
    ws.writeFile("cache/a.user.js.cache.20250115120000", "newest");
    RkScriptManager::init(scripts, cache, nullptr);
    QCOMPARE(QDir(cache).entryList(QDir::Files), QStringList{"a.user.js.cache.20250115120000"});

    // A script changed after its cache is composed anew.
    QVERIFY(script.open(QIODevice::ReadWrite));
    QVERIFY(script.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    script.close();
    RkScriptManager::init(scripts, cache, nullptr);
    const QStringList after = QDir(cache).entryList(QDir::Files);
    QCOMPARE(after.size(), 1);
    QVERIFY(after.first() != "a.user.js.cache.20250115120000");
    QFile composed(cache + "/" + after.first());
    QVERIFY(composed.open(QIODevice::ReadOnly));
    const QByteArray text = composed.readAll();
    QVERIFY(text.startsWith("// ==/UserScript==\n"));
    QVERIFY(text.contains("body();"));
    QVERIFY(text.contains("new QWebChannel"));
    QVERIFY(!QFile::exists(scripts + "/a.user.js.cache." + after.first().right(14)));
}

void TestWebPane::ndPagesStayInHtmlFolder_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("file");
    QTest::newRow("host and path") << "nd://help/topic" << "help/topic.html";
    QTest::newRow("nothing") << "nd:" << "index.html";
    QTest::newRow("path") << "nd:index" << "index.html";
    QTest::newRow("missing") << "nd:absent" << "";
    QTest::newRow("climbing") << "nd:../secret" << "";
    QTest::newRow("encoded climb") << "nd:..%2F..%2Fsecret" << "";
    QTest::newRow("link outside") << "nd:escape/secret" << "";
}

void TestWebPane::ndPagesStayInHtmlFolder()
{
    QFETCH(QString, url);
    QFETCH(QString, file);
    VxTesting::TestWorkspace ws;
    AppFolder::setPath(ws.appPath());
    ws.writeFile("app/res/html/index.html", "<p>i</p>");
    ws.writeFile("app/res/html/help/topic.html", "<p>t</p>");
    ws.writeFile("app/res/secret.html", "<p>s</p>");
    ws.writeFile("app/secret.html", "<p>s</p>");
    QDir().mkpath(ws.filePath("outside"));
    ws.writeFile("outside/secret.html", "<p>s</p>");
    QFile::link(ws.filePath("outside"), ws.filePath("app/res/html/escape"));
    const QString expected = file.isEmpty() ? QString()
                                            : QFileInfo(ws.filePath("app/res/html/" + file)).canonicalFilePath();
    QCOMPARE(RkWebPane::ndFilePath(QUrl(url)), expected);
}

void TestWebPane::valuesReachPagesAsJson()
{
    const QString script = RkWebPage::callFromQtScript("a'); alert(1); ('");
    QCOMPARE(script, QStringLiteral("updateNowTime(\"a'); alert(1); ('\");"));
    QCOMPARE(RkWebPage::authenticationText("r<b>", QUrl("http://h/?a=<i>")),
             QStringLiteral("Enter username and password for \"r&lt;b&gt;\" at http://h/?a=%3Ci%3E"));
}

void TestWebPane::bridgeTrustAndOpenSchemes_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("openable");
    QTest::newRow("resource") << "qrc:/page.html" << true << true;
    QTest::newRow("web") << "https://example.org/" << false << true;
    QTest::newRow("view") << "view://quotes" << false << true;
    QTest::newRow("file") << "file:///etc/passwd" << false << false;
    QTest::newRow("script") << "javascript:alert(1)" << false << false;
    QTest::newRow("data") << "data:text/html,x" << false << false;
}

void TestWebPane::bridgeTrustAndOpenSchemes()
{
    QFETCH(QString, url);
    QTEST(RkWebPage::isTrustedUrl(QUrl(url)), "trusted");
    QTEST(RkWebObj::isOpenAllowed(QUrl(url)), "openable");
}

void TestWebPane::userIdComesFromTheUserRecord()
{
    QCOMPARE(RkWebObj::instance()->getUserId(), QString());
    USERINFO user;
    user.userId = QStringLiteral("u-42");
    user.token = QStringLiteral("secret");
    RkAppConfig::instance()->setUserInfo(user);
    QCOMPARE(RkWebObj::instance()->getUserId(), QStringLiteral("u-42"));
}

VX_TEST_MAIN(TestWebPane)
#include "tst_webpane.moc"
