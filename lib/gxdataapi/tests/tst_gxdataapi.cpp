// The data API against the loopback HTTP server: envelopes, failures,
// headers, threads, services and the option code table.
#include <gxdataapi/gxservices.h>
#include <gxdataapi/vxoptioncodetranlater.h>

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <vxappfolder/appfolder.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace GXDataApi;
using namespace VxTesting;

namespace {

QByteArray envelope(const QByteArray &data, const QByteArray &extra = QByteArray())
{
    return "{\"state\":1,\"msg\":\"m\",\"extend\":[],\"data\":" + data + extra + "}";
}

QJsonObject bodyOf(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

class TestGXDataApi : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;

    HttpRequest last(const QByteArray &path) const
    {
        const auto requests = m_server.requests();
        for (int i = requests.size() - 1; i >= 0; --i) {
            if (requests.at(i).path == path)
                return requests.at(i);
        }
        return HttpRequest();
    }
    int count(const QByteArray &path) const
    {
        int n = 0;
        for (const HttpRequest &r : m_server.requests())
            n += r.path == path;
        return n;
    }
    // Waits for one asynchronous answer.
    static HttpJsonResult await(const std::function<void(JsonCallback)> &start)
    {
        HttpJsonResult out;
        bool done = false;
        start([&](const HttpJsonResult &r) {
            out = r;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 5000))
            qWarning("no answer");
        return out;
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        QVERIFY(m_server.start());
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"),
                        "[Global]\nhost=http://127.0.0.1\nport=" + QByteArray::number(m_server.serverPort()) + "\n");
        RkServiceConfig::instance()->setTransferTimeout(400);
        USERINFO user;
        user.userId = QStringLiteral("u7");
        user.token = QStringLiteral("USERTOKEN");
        RkAppConfig::instance()->setUserInfo(user);
    }

    void cleanupTestCase() { m_ws.reset(); }

    void records()
    {
        const QJsonObject ds = QJsonDocument::fromJson(GXDsRequest().toByteArray()).object();
        QCOMPARE(ds.keys(), QStringList{"auth"});
        QCOMPARE(ds.value("auth").toObject().value("prodId").toString(), QStringLiteral("P9"));
        QCOMPARE(ds.value("auth").toObject().value("userId").toString(), QStringLiteral("u7"));
        QCOMPARE(GXVwRequest().jsonObject(), QJsonObject());

        GXDsRequest request;
        request.setFilter(QStringLiteral("a"));
        request.setFilter(QStringLiteral("b"));
        request.setFilterBlock({7, 9});
        request.setOrder({{QStringLiteral("SN"), 1}});
        request.setFilterParams({{"big", qint64(1) << 40}, {"t", "x"}});
        QJsonObject o = request.jsonObject();
        QCOMPARE(o.value("filter").toString(), QStringLiteral("b"));
        QCOMPARE(o.value("filterBlock").toArray(), (QJsonArray{7, 9}));
        QCOMPARE(o.value("orders").toArray().first().toObject().value("SN").toInt(), 1);
        QVERIFY(o.value("filterParams").toObject().value("big").isDouble());
        QVERIFY(o.value("filterParams").toObject().value("t").isString());
        request.setFilterBlock({});
        QCOMPARE(request.jsonObject().value("filterBlock").toArray(), QJsonArray());

        GXVwRequest view;
        view.setOrder({{QStringLiteral("SN"), 1}});
        QVERIFY(view.jsonObject().contains("order") && !view.jsonObject().contains("orders"));
        GXIdxInfoRequest idx;
        idx.setCatCode(12);
        QCOMPARE(idx.jsonObject().value("nodeCode").toInt(), 12);

        GXIndexDataRequest data;
        data.setIndividualIncludes({"a"});
        data.setIndividualExcludes({"b"});
        GXRelationCondition relation;
        QCOMPARE(relation.jsonObject().value("type").toString(), QStringLiteral("manytomany"));
        relation.appandKeyValue(1);
        relation.appandKeyValue("two");
        QCOMPARE(relation.jsonObject().value("foreignKeyValues").toArray(), (QJsonArray{1, "two"}));
        relation.setForeignKeyValues({5});
        relation.appandKeyValue(6);
        QCOMPARE(relation.jsonObject().value("foreignKeyValues").toArray(), (QJsonArray{5, 6}));
        data.setIndividualRelations({relation});
        data.setIdxInfos({GXDataRequestIdxInfo()});
        const QJsonObject individuals = data.jsonObject().value("individuals").toObject();
        QCOMPARE(individuals.keys(), (QStringList{"excludes", "includes", "relations"}));
        QVERIFY(data.jsonObject().value("idxInfos").toArray().first().toObject().contains("auth"));
    }

    void entityParsing_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QStringList>("search");
        QTest::addColumn<int>("fields");
        QTest::newRow("not successful") << false << QByteArray("{\"id\":1}") << true << QStringList() << 0;
        QTest::newRow("empty data") << true << QByteArray("{}") << true << QStringList() << 0;
        QTest::newRow("array search") << true
            << QByteArray("{\"id\":3.9,\"searchFld\":\"[\\\"A\\\",\\\"B\\\"]\",\"displayFlds\":"
                          "\"[{\\\"FIELD_NAME\\\":\\\"F\\\",\\\"DISPLAY_NAME\\\":\\\"D\\\"}]\",\"entTime\":1.9,\"isDelete\":0}")
            << false << QStringList{"A", "B"} << 1;
        QTest::newRow("plain search") << true << QByteArray("{\"searchFld\":\"CODE\",\"displayFlds\":\"{}\"}")
                                      << false << QStringList{"CODE"} << 0;
        QTest::newRow("no search") << true << QByteArray("{\"entityId\":\"E\"}") << false << QStringList{""} << 0;
    }
    void entityParsing()
    {
        QFETCH(bool, success);
        QFETCH(QByteArray, data);
        QFETCH(bool, failed);
        QFETCH(QStringList, search);
        QFETCH(int, fields);
        HttpJsonResult result;
        result.success = success;
        result.data = QJsonDocument::fromJson(data);
        GXEntityInfo info;
        info.entityName = QStringLiteral("kept");
        GXEntityService::parseEntityInfo(result, info);
        QCOMPARE(info.failed, failed);
        if (failed) {
            QCOMPARE(info.entityName, QStringLiteral("kept"));
            return;
        }
        QCOMPARE(info.searchFlds, search);
        QCOMPARE(info.displayFlds.size(), fields);
        QCOMPARE(info.entTime.toSecsSinceEpoch(), data.contains("entTime") ? 1 : 0);
        QCOMPARE(info.isDelete, QString());
        if (data.contains("\"id\""))
            QCOMPARE(info.id, 3);
    }

    void apiConfig()
    {
        GXApiConfig config;
        QCOMPARE(config.catalogDsid, 38);
        QCOMPARE(config.indexCatalogDsid, 1003084);
        QCOMPARE(config.idxInfoDsid, 1003090);
        QCOMPARE(config.entityBlockDsName, QStringLiteral("GX_GET_OBJ_VW_FILTERS_1"));
        QCOMPARE(config.basicInfoUrl, QString());
        QCOMPARE(config.dsDataUrl.path(), QStringLiteral("/bas/ds/data"));
        m_ws->writeFile(QStringLiteral("cfg/global/datacfg.ini"), "[Basic]\ncatalog_dsid=abc\n");
        QCOMPARE(GXApiConfig().catalogDsid, 38);
    }

    void envelopes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("data"); // "object", "array" or "null"
        QTest::newRow("no success key") << QByteArray("{\"state\":0,\"msg\":\"\",\"extend\":[],\"data\":{\"a\":1}}")
                                        << false << 0 << "" << "object";
        QTest::newRow("success") << envelope("[1,2]", ",\"success\":true") << true << 1 << "" << "array";
        QTest::newRow("data number") << envelope("5", ",\"success\":true") << true << 1 << "" << "null";
        QTest::newRow("not successful") << envelope("{}", ",\"success\":false") << false << 1 << "m" << "object";
        QTest::newRow("no extend") << QByteArray("{\"state\":1,\"msg\":\"\",\"data\":{}}") << false << 0
                                   << QStringLiteral("解析JSON数据时，发生错误！data={\"state\":1,\"msg\":\"\",\"data\":{}}") << "null";
        QTest::newRow("top-level array") << QByteArray("[1]") << false << 0
                                         << QStringLiteral("解析JSON数据时，发生错误！data=[1]") << "null";
        QTest::newRow("malformed") << QByteArray("{\"state\":") << false << 0
                                   << QStringLiteral("解析JSON数据时，发生错误！data={\"state\":") << "null";
    }
    void envelopes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(int, state);
        QFETCH(QString, msg);
        QFETCH(QString, data);
        m_server.route("POST", "/env", HttpResponse::text(body, 200, "application/json"));
        GXWebApiClient client;
        HttpJsonResult result;
        client.postJson(m_server.url("/env"), "{}", result);
        QCOMPARE(result.success, success);
        QCOMPARE(result.state, state);
        QCOMPARE(result.msg, msg);
        QCOMPARE(result.data.isObject() ? QString("object") : result.data.isArray() ? QString("array") : QString("null"), data);
        QCOMPARE(result.postData, QByteArray("{}"));
        QCOMPARE(result.url, m_server.url("/env"));
        // The callback form gives the same record.
        const HttpJsonResult async = await([&](JsonCallback cb) { client.postJsonAsyn(m_server.url("/env"), "{}", cb); });
        QCOMPARE(async.success, success);
        QCOMPARE(async.msg, msg);
    }

    void httpErrors()
    {
        GXWebApiClient client;
        m_server.route("POST", "/missing", HttpResponse::text(envelope("{}", ",\"success\":true"), 404, "application/json"));
        HttpJsonResult result;
        client.postJson(m_server.url("/missing"), "{}", result);
        QVERIFY(!result.success);
        QCOMPARE(result.state, 0);
        QVERIFY(result.msg.contains(QStringLiteral("Not Found")));
        QVERIFY(result.data.isNull());

        // A silent server ends at the transfer time-out.
        m_server.route("POST", "/silent", HttpResponse::never());
        QElapsedTimer timer;
        timer.start();
        HttpJsonResult silent;
        client.postJson(m_server.url("/silent"), "{}", silent);
        QVERIFY(!silent.success);
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(!silent.msg.isEmpty());

        HttpJsonResult empty;
        client.getJson(QUrl(), empty);
        QVERIFY(!empty.success);
    }

    void headers()
    {
        m_server.route("*", "/h", HttpResponse::text(envelope("{}", ",\"success\":true")));
        GXWebApiClient client;
        HttpJsonResult get;
        client.getJson(m_server.url("/h"), get);
        QVERIFY(get.success);
        QVERIFY(get.requestHeaders.isEmpty());
        QVERIFY(get.postData.isEmpty());
        QVERIFY(!last("/h").hasHeader("kmz-language"));
        QVERIFY(!last("/h").hasHeader("user-token"));

        HttpJsonResult post;
        client.postJson(m_server.url("/h"), "{}", post);
        QCOMPARE(last("/h").header("user-token"), QByteArray("USERTOKEN"));
        QCOMPARE(last("/h").header("kmz-language"), QByteArray("zh_cn"));
        QCOMPARE(post.requestHeaders.value("user-token"), QStringLiteral("***"));
        QCOMPARE(post.requestHeaders.value("kmz-language"), QStringLiteral("zh_cn"));
        QCOMPARE(post.requestHeaders.value("Content-Type"), QStringLiteral("application/json"));
        QVERIFY(post.responseHeaders.contains("Content-Length"));
    }

    void workerThread()
    {
        m_server.route("POST", "/w", HttpResponse::text(envelope("[3]", ",\"success\":true")));
        const QUrl url = m_server.url("/w");
        HttpJsonResult result;
        QThread *thread = QThread::create([&] {
            GXWebApiClient client;
            client.postJson(url, "{}", result);
        });
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 5000);
        delete thread;
        QVERIFY(result.success);
        QCOMPARE(result.data.array(), QJsonArray{3});
    }

    void asyncLifetime()
    {
        m_server.route("*", "/slow", HttpResponse::text(envelope("{}", ",\"success\":true")));
        bool posted = false;
        auto client = std::make_unique<GXWebApiClient>();
        client->postJsonAsyn(m_server.url("/slow"), "{}", [&](const HttpJsonResult &) { posted = true; });
        client.reset();
        const HttpJsonResult got = await([&](JsonCallback cb) {
            GXWebApiClient temporary;
            temporary.getJsonAsyn(m_server.url("/slow"), cb);
        });
        QVERIFY(got.success);
        QTest::qWait(100);
        QVERIFY(!posted);
    }

    void tls()
    {
        TestCertificate certificate;
        QString error;
        if (!certificate.generate(m_ws->filePath(QStringLiteral("tls")), &error))
            QSKIP(qPrintable(error));
        HttpTestServer secure;
        secure.setTls(certificate.certificate(), certificate.privateKey());
        QVERIFY(secure.start());
        secure.route("*", "/s", HttpResponse::text(envelope("{}", ",\"success\":true")));
        secure.route("*", "/down", HttpResponse::redirect(m_server.url("/h").toEncoded()));
        GXWebApiClient client;
        HttpJsonResult refused;
        client.postJson(secure.url("/s"), "{}", refused);
        QVERIFY(!refused.success);

        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = saved;
        trusting.addCaCertificate(certificate.caCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
        HttpJsonResult trusted;
        client.postJson(secure.url("/s"), "{}", trusted);
        QVERIFY2(trusted.success, qPrintable(trusted.msg));
        // No redirect from https to http.
        const int before = count("/h");
        HttpJsonResult redirected;
        client.getJson(secure.url("/down"), redirected);
        QVERIFY(!redirected.success);
        QCOMPARE(count("/h"), before);
        QSslConfiguration::setDefaultConfiguration(saved);
    }

    void services()
    {
        m_server.route("POST", "/bas/ds/data", HttpResponse::text(envelope("[]", ",\"success\":true")));
        m_server.route("POST", "/bas/subject/data", HttpResponse::text(envelope("{}", ",\"success\":true")));
        m_server.route("POST", "/bas/index/info", HttpResponse::text(envelope("[]", ",\"success\":true")));
        m_server.route("POST", "/bas/entity/info",
                       HttpResponse::text(envelope("{\"entityId\":\"E1\",\"entityName\":\"N\"}", ",\"success\":true")));
        m_ws->writeFile(QStringLiteral("cfg/global/datacfg.ini"), "[Basic]\ncatalog_dsid=55\n");

        GXViewService views;
        await([&](JsonCallback cb) { views.getCatalog(0, cb); });
        QJsonObject body = bodyOf(last("/bas/ds/data"));
        QCOMPARE(body.value("objId").toInt(), 55);
        QCOMPARE(body.value("P_NODE_CODE").toInt(), 0);
        QVERIFY(body.value("P_NODE_CODE").isDouble());
        QVERIFY(body.contains("auth"));
        const QList<std::function<void(JsonCallback)>> flags{
            [&](JsonCallback cb) { views.getViewCfg(9, cb); },
            [&](JsonCallback cb) { views.getViewCfgAndData(9, cb); },
            [&](JsonCallback cb) { views.getViewData(9, cb); }};
        int flag = 3;
        for (const auto &call : flags) {
            await(call);
            body = bodyOf(last("/bas/subject/data"));
            QCOMPARE(body.value("flag").toInt(), flag--);
            QCOMPARE(body.value("obj_vw_id").toInt(), 9);
            QVERIFY(!body.contains("auth"));
        }

        GXIndexService index;
        await([&](JsonCallback cb) { index.getCatalog(QStringLiteral("E1"), -1, cb); });
        body = bodyOf(last("/bas/ds/data"));
        QCOMPARE(body.value("filter").toString(), QStringLiteral("(ENTITY_ID == :ENTITY_ID)"));
        QCOMPARE(body.value("objId").toInt(), 1003084);
        await([&](JsonCallback cb) { index.getCatalog(QStringLiteral("E1"), 0, cb); });
        body = bodyOf(last("/bas/ds/data"));
        QCOMPARE(body.value("filterParams").toObject().value("ROOT").toInt(), 0);
        QVERIFY(body.value("filterParams").toObject().contains("ROOT"));
        QCOMPARE(body.value("orders").toArray(), (QJsonArray{QJsonObject{{"SN", 1}}}));
        await([&](JsonCallback cb) { index.getIndexs(QStringLiteral("E1"), 4, QStringLiteral("pe"), cb); });
        body = bodyOf(last("/bas/index/info"));
        QCOMPARE(body.value("nodeCode").toInt(), 4);
        QCOMPARE(body.value("keyword").toString(), QStringLiteral("pe"));
        QVERIFY(!body.contains("auth"));
        HttpJsonResult blocking;
        index.getIndexs(QStringLiteral("E1"), 5, blocking);
        QVERIFY(blocking.success);
        QVERIFY(!bodyOf(last("/bas/index/info")).contains("keyword"));

        GXEntityService entities;
        const GXEntityInfo info = entities.getEntityInfo(QStringLiteral("E1"));
        QVERIFY(!info.failed);
        QCOMPARE(info.entityName, QStringLiteral("N"));
        await([&](JsonCallback cb) { entities.getFilters(QStringLiteral("E1"), cb); });
        body = bodyOf(last("/bas/ds/data"));
        QCOMPARE(body.value("objName").toString(), QStringLiteral("GX_GET_OBJ_VW_FILTERS_1"));
        QCOMPARE(body.value("filterParams").toObject().value("ENTITY_ID").toString(), QStringLiteral("E1"));
    }

    void optionTable()
    {
        m_ws->writeFile(QStringLiteral("cfg/global/datacfg.ini"),
                        "[Basic]\nbasic_info_url=" + m_server.url("/basic").toEncoded() + "?t=%1&a=%2&b=%3\n");
        const QByteArray data = "[{\"qPLMSecurityID\":\"OPT1\",\"genDm\":\"\",\"securityID\":\"10001\",\"marketId\":1},"
                                "{\"qPLMSecurityID\":\"OPT2\",\"genDm\":\"G2\",\"securityID\":\"10002\",\"marketId\":\"2\"},"
                                "{\"qPLMSecurityID\":\"OPT2\",\"genDm\":\"G3\",\"securityID\":\"10003\",\"marketId\":2},"
                                "{\"qPLMSecurityID\":\"OPT4\",\"genDm\":\"G4\",\"marketId\":\"x\"}]";
        m_server.route("GET", "/basic", HttpResponse::text(envelope(data, ",\"success\":true")));
        VXOptionCodeTranlater::resetForTest();
        QFile::remove(VXOptionCodeTranlater::dataFilePath());
        VXOptionCodeTranlater translator;
        QTest::ignoreMessage(QtCriticalMsg, "QJsonValue: x convert to in failed.");
        translator.init();
        QCOMPARE(last("/basic").target, QByteArray("/basic?t=0&a=0&b=0"));
        QVERIFY(translator.findByQuoteCode(QStringLiteral("10001"), 1));
        QVERIFY(!translator.findByQuoteCode(QStringLiteral("10001"), 2));
        QVERIFY(!translator.findByQuoteCode(QStringLiteral("10002"), 2));
        QCOMPARE(translator.findByCode(QStringLiteral("OPT2"))->quoteCode, QStringLiteral("G3"));
        QCOMPARE(translator.findByQuoteCode(QStringLiteral("G2"), 2)->optionCode, QStringLiteral("OPT2"));
        QCOMPARE(translator.findByCode(QStringLiteral("OPT4"))->marketId, 0);
        QCOMPARE(translator.quoteCodeToOptionCode(QStringLiteral("G3-2")), QStringLiteral("OPT2"));
        QCOMPARE(translator.quoteCodeToOptionCode(QStringLiteral("G3")), QString());
        QCOMPARE(translator.optionCodeToQuoteCode(QStringLiteral("OPT1")), QStringLiteral("10001"));
        QCOMPARE(count("/basic"), 1);

        // The file holds the answer's data; a later start reads it back first.
        QFile file(VXOptionCodeTranlater::dataFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QCOMPARE(QJsonDocument::fromBinaryData(file.readAll()).array(), QJsonDocument::fromJson(data).array());
        QT_WARNING_POP
        file.close();
        VXOptionCodeTranlater::resetForTest();
        m_server.route("GET", "/basic", HttpResponse::text("{}", 500));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loadData failed"));
        QCOMPARE(translator.optionCodeToQuoteCode(QStringLiteral("OPT1")), QStringLiteral("10001"));
        QCOMPARE(count("/basic"), 2);

        // Nothing to load: the load still runs only once.
        VXOptionCodeTranlater::resetForTest();
        QFile::remove(VXOptionCodeTranlater::dataFilePath());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loadData failed"));
        QCOMPARE(translator.optionCodeToQuoteCode(QStringLiteral("OPT1")), QString());
        QCOMPARE(translator.optionCodeToQuoteCode(QStringLiteral("OPT1")), QString());
        QVERIFY(!translator.findByCode(QStringLiteral("OPT1")));
        QCOMPARE(count("/basic"), 3);
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setProductId(QStringLiteral("P9"));
    TestGXDataApi tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_gxdataapi.moc"
