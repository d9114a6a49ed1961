// The service clients against the loopback HTTP server: tracking and log
// upload, index constituents, news flash and the latest news list.

#include <webapiclient/rkbookmarksapi.h>
#include <webapiclient/rkenterprisesapi.h>
#include <webapiclient/rkfilter_p.h>
#include <webapiclient/rklatestnews.h>
#include <webapiclient/rklogtracking.h>
#include <webapiclient/rkpadhttpai.h>
#include <webapiclient/rkreportnetdata.h>
#include <webapiclient/rkrequestindexstock.h>
#include <webapiclient/rkrequestmenudata.h>
#include <webapiclient/rkrequestnewsflash.h>

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QDir>
#include <QMutex>
#include <QUrlQuery>
#include <QJsonDocument>
#include <QJsonObject>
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

} // namespace

class TestWebApiClients : public QObject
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
    void json(const QByteArray &path, const QByteArray &body, int status = 200)
    {
        m_server.route("POST", path, HttpResponse::text(body, status, "application/json"));
    }
    static void login(bool in)
    {
        USERINFO user;
        if (in) {
            user.userId = QStringLiteral("u5");
            user.token = QStringLiteral("USERTOKEN1");
        }
        RkAppConfig::instance()->setUserInfo(user);
    }

private slots:
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(recordMessage);
        m_ws = std::make_unique<TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        QVERIFY(m_server.start());
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"),
                        "[Global]\nhost=http://127.0.0.1\nport=" + QByteArray::number(m_server.serverPort())
                            + "\n[SaveUserBehavior]\nparam=\"{\\\"p\\\":\\\"%1\\\",\\\"u\\\":\\\"%2\\\",\\\"kind\\\":\\\"%4\\\",\\\"page\\\":\\\"%7\\\"}\"\n"
                              "[SaveUserEnv]\nparam=\"{\\\"os\\\":\\\"%4\\\",\\\"dir\\\":\\\"%14\\\"}\"\n"
                              "[IndexStockList]\npath=/idx\nparam=\"{\\\"p\\\":\\\"%1\\\",\\\"u\\\":\\\"%2\\\"}\"\n"
                              "[BlockFilter]\npath=/blocks/tree\nparam=\"{\\\"u\\\":\\\"%1\\\"}\"\n"
                              "[COMPOSITEBOARD_LIST]\npath=/pad/list\n[COMPOSITEBOARD_GET]\npath=/pad/get\n"
                              "[COMPOSITEBOARD_SAVE]\npath=/pad/save\n[COMPOSITEBOARD_DELETE]\npath=/pad/delete\n"
                              "[BookMarkSave]\nparam=\"{\\\"u\\\":\\\"%2\\\",\\\"name\\\":\\\"%3\\\",\\\"url\\\":\\\"%4\\\",\\\"pId\\\":%8}\"\n"
                              "[BookMarkGetList]\nparam=\"{\\\"t\\\":\\\"%3\\\"}\"\n"
                              "[User]\nhost=http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + "\n"
                              "[Data]\ncn=http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + "\nen=http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + "\n"
                              "[Mode]\ndebug=true\n"
                              "[Report]\ndataSource=http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + "/ds\nsearch=http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + "/fts\ntoken=SVC777x\n"
                              "[COMPOSITEBOARD_NEWSFLASH]\npath=/flash\nparam=\"{\\\"u\\\":\\\"%1\\\",\\\"p\\\":\\\"%2\\\"}\"\n");
        m_ws->writeFile(QStringLiteral("cfg/global/datasource.ini"),
                        "[QuotePrice]\narea=\"{\\\"t\\\":\\\"area\\\"}\"\n");
        RkServiceConfig::instance()->setTransferTimeout(400);
        json("/user/access/token", R"({"result":{"data":{"token":"APPTOKEN1","duration":600}}})");
        if (RkAppConfig::instance()->getAppToken().isEmpty()) {
            QSignalSpy changed(RkAppConfig::instance(), &RkAppConfig::signalAppTokenChanged);
            QVERIFY(changed.wait(5000));
        }
        json("/user/tracking/behavior", "{\"state\":1}");
        json("/user/tracking/environment", "[1]");
        json("/user/tracking/uploadLog", "{\"state\":1}");
    }

    void cleanupTestCase()
    {
        // No log line carries a token.
        QMutexLocker lock(&g_logMutex);
        for (const QString &line : qAsConst(g_log)) {
            for (const char *secret : {"APPTOKEN", "USERTOKEN", "SVC777x"}) {
                if (line.contains(QLatin1String(secret)))
                    QFAIL(qPrintable(QStringLiteral("secret in log: ") + line));
            }
        }
        lock.unlock();
        m_ws.reset();
    }

    void tracking()
    {
        login(false);
        RkLogTracking::instance()->saveUserBehavior(RkLogTracking::Logout, QStringLiteral("nd:bookmark"));
        QTest::qWait(100);
        QVERIFY(requestsTo("/user/tracking/behavior").isEmpty());

        login(true);
        RkLogTracking::instance()->saveUserBehavior(RkLogTracking::Logout, QStringLiteral("nd:\"bookmark"));
        RkLogTracking::instance()->saveUserEnv();
        QVERIFY(QTest::qWaitFor([&] { return requestsTo("/user/tracking/environment").size() == 1; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return requestsTo("/user/tracking/behavior").size() == 1; }, 5000));
        const QJsonObject body = QJsonDocument::fromJson(requestsTo("/user/tracking/behavior").first().body).object();
        QCOMPARE(body.value("kind").toString(), QStringLiteral("Logout"));
        QCOMPARE(body.value("page").toString(), QStringLiteral("nd:\"bookmark"));
        QCOMPARE(body.value("u").toString(), QStringLiteral("u5"));
        const QJsonObject env = QJsonDocument::fromJson(requestsTo("/user/tracking/environment").first().body).object();
        QCOMPARE(env.value("os").toString(), QSysInfo::prettyProductName());
    }

    void logUpload()
    {
        login(true);
        const QString folder = RkLogTracking::logFolder();
        QVERIFY(QDir().mkpath(folder));
        QFile log(folder + "/a.log");
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("line 1\n");
        log.close();
        m_ws->writeFile(QStringLiteral("outside.txt"), "private");

        RkLogTracking::instance()->uploadLog({});
        RkLogTracking::instance()->uploadLog(
            {folder + "/a.log", folder + "/missing.log", m_ws->filePath(QStringLiteral("outside.txt")),
             folder + "/../../outside.txt"});
        QVERIFY(QTest::qWaitFor([&] { return requestsTo("/user/tracking/uploadLog").size() == 1; }, 5000));
        QTest::qWait(100);
        QCOMPARE(requestsTo("/user/tracking/uploadLog").size(), 1);
        const HttpRequest sent = requestsTo("/user/tracking/uploadLog").first();
        const QList<HttpPart> parts = sent.parts();
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0).name, QByteArray("prodId"));
        QCOMPARE(parts.at(0).body, QByteArray("P1"));
        QCOMPARE(parts.at(1).name, QByteArray("userId"));
        QCOMPARE(parts.at(2).name, QByteArray("clientId"));
        QCOMPARE(parts.at(3).name, QByteArray("files"));
        QCOMPARE(parts.at(3).fileName, QByteArray("a.log"));
        QCOMPARE(parts.at(3).body, QByteArray("line 1\n"));
        QCOMPARE(sent.header("userId"), QByteArray("u5"));
        QVERIFY(!sent.body.contains("private"));
    }

    void indexStock_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("rows");
        QTest::newRow("rows") << QByteArray(R"({"state":1,"data":[{"INDEX_SECURITY_ID":"I1","SECT_ID":7},{"INDEX_SECURITY_ID":"I2"}]})")
                              << 200 << true << 2;
        QTest::newRow("empty") << QByteArray(R"({"state":1,"data":[]})") << 200 << true << 0;
        QTest::newRow("state 0") << QByteArray(R"({"state":0,"data":[{"INDEX_SECURITY_ID":"I1"}]})") << 200 << false << 0;
        QTest::newRow("404") << QByteArray(R"({"state":1})") << 404 << false << 0;
        QTest::newRow("malformed") << QByteArray("{x") << 200 << false << 0;
    }

    void indexStock()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, ok);
        QFETCH(int, rows);
        login(true);
        json("/idx", answer, status);
        RkRequestIndexStock *client = RkRequestIndexStock::instance();
        QSignalSpy spy(client, &RkRequestIndexStock::sigRequestFinished);
        client->request(QStringLiteral("000300"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.first().first().toBool(), ok);
        const QMap<QString, QString> table = client->getIndexBlcokId();
        QCOMPARE(table.size(), rows);
        if (rows == 2) {
            QCOMPARE(table.value("I1"), QStringLiteral("7"));
            QCOMPARE(table.value("I2"), QStringLiteral("0"));
            const QJsonObject body = QJsonDocument::fromJson(requestsTo("/idx").last().body).object();
            QCOMPARE(body.value("p").toString(), QStringLiteral("P1"));
            QCOMPARE(body.value("u").toString(), QStringLiteral("u5"));
        }
    }

    void newsFlash_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("rows");
        QTest::newRow("rows") << QByteArray(R"({"state":1,"data":[{"ID":9,"CATEGORY_ID":2,"TYPE":3,"TITLE":"t"},{}]})")
                              << 200 << true << 1;
        QTest::newRow("404") << QByteArray(R"({"state":1})") << 404 << false << 0;
        QTest::newRow("malformed") << QByteArray("[") << 200 << false << 0;
        QTest::newRow("silent") << QByteArray() << 0 << false << 0;
    }

    void newsFlash()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, ok);
        QFETCH(int, rows);
        login(true);
        if (status == 0)
            m_server.route("POST", "/flash", HttpResponse::never());
        else
            json("/flash", answer, status);
        RkRequestNewsFlash *client = RkRequestNewsFlash::instance();
        QSignalSpy spy(client, &RkRequestNewsFlash::sigRequestFinished);
        client->request();
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.first().first().toBool(), ok);
        QCOMPARE(client->getMessages().size(), rows);
        if (rows) {
            QCOMPARE(client->getMessages().first().id, QStringLiteral("9"));
            QCOMPARE(client->getMessages().first().messageTit, QStringLiteral("t"));
            QCOMPARE(client->getMessages().first().categoryId, 2u);
        }
        // Logged out: nothing sent, no signal.
        login(false);
        client->request();
        QVERIFY(!spy.wait(200));
    }

    void blockLists()
    {
        using namespace NAMESPACE_RK_FILTER;
        RkFilter_P *filter = RkFilter_P::instance();
        QVERIFY(filter->getFilterData(EBlockType(2)).isEmpty());
        QVERIFY(requestsTo("/bas/ds/data").isEmpty());

        json("/bas/ds/data", R"({"state":1,"msg":"","data":[{"SECT_ID":1,"BOAR_NAME":"a"},{"SECT_ID":2.5},{"SECT_ID":3},4]})");
        QSignalSpy loaded(filter, &RkFilter_P::sigLoadDataFinished);
        QVERIFY(filter->getFilterData(BLOCK_AREA).isEmpty());
        QVERIFY(filter->getFilterData(BLOCK_AREA).isEmpty()); // one request in flight
        QVERIFY(loaded.wait(5000));
        QTest::qWait(100);
        QCOMPARE(requestsTo("/bas/ds/data").size(), 1);
        QCOMPARE(requestsTo("/bas/ds/data").first().body, QByteArray("{\"t\":\"area\"}"));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toInt(), 4);
        const auto area = filter->getFilterData(BLOCK_AREA);
        QCOMPARE(area.size(), 3);
        QCOMPARE(area.at(0).blockType, BLOCK_AREA);
        QCOMPARE(area.at(0).kind, 1);
        QCOMPARE(area.at(1).sectId, 0); // not a whole number
        QCOMPARE(requestsTo("/bas/ds/data").size(), 1);

        // A silent list request ends, and the next call asks again.
        m_server.route("POST", "/bas/ds/data", HttpResponse::never());
        filter->getFilterData(BLOCK_INDUSTRY);
        QTest::qWait(700);
        json("/bas/ds/data", R"({"state":1,"data":[{"SECT_ID":9}]})");
        filter->getFilterData(BLOCK_INDUSTRY);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(filter->getFilterData(BLOCK_INDUSTRY).size(), 1);
    }

    void blockTree()
    {
        using namespace NAMESPACE_RK_FILTER;
        RkFilter_P *filter = RkFilter_P::instance();
        login(true);
        json("/blocks/tree", R"({"state":1,"msg":"","data":[
            {"BOAR_ID":"d","PRN_BOAR_ID":"0","SECT_ID":4,"BOAR_NAME":"D"},
            {"BOAR_ID":"c","PRN_BOAR_ID":"b","SECT_ID":3,"BOAR_NAME":"C","SORT_FLD_NAME":"TRD_CD"},
            {"BOAR_ID":"b","PRN_BOAR_ID":"a","SECT_ID":2,"BOAR_NAME":"B","SORT_FLD_NAME":"trd_cd"},
            {"BOAR_ID":"a","PRN_BOAR_ID":"0","SECT_ID":1,"BOAR_NAME":"A"},
            {"BOAR_ID":"a","PRN_BOAR_ID":"0","SECT_ID":1,"BOAR_NAME":"A again"},
            {"BOAR_ID":"z","PRN_BOAR_ID":"00","SECT_ID":7},
            {"BOAR_ID":"o","PRN_BOAR_ID":"q","SECT_ID":8}]})");
        QSignalSpy done(filter, &RkFilter_P::sigRequestDataFinished);
        filter->requestData();
        QVERIFY(done.wait(5000));
        const auto tree = filter->getBlockFilterData();
        QCOMPARE(tree.size(), 2);
        QCOMPARE(tree.at(0).boarName, QStringLiteral("D"));
        QCOMPARE(tree.at(1).boarName, QStringLiteral("A"));
        QCOMPARE(tree.at(1).children.size(), 1);
        const TAG_FILTER_DATA b = tree.at(1).children.first();
        QCOMPARE(b.boarName, QStringLiteral("B"));
        QCOMPARE(b.sortFldName, QStringLiteral("trd_cd"));
        QCOMPARE(b.sortDire, 0);
        QCOMPARE(b.children.first().sortFldName, QStringLiteral("Code"));
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().last().body).object().value("u").toString(),
                 QStringLiteral("u5"));

        TAG_FILTER_DATA node;
        filter->getBlockNode(QStringLiteral("3"), node);
        QCOMPARE(node.boarName, QStringLiteral("C"));
        QCOMPARE(filter->getRootBlockData(QStringLiteral("3")).boarName, QStringLiteral("A"));
        const TAG_FILTER_DATA none = filter->getRootBlockData(QStringLiteral("x"));
        QCOMPARE(none.kind, 1);
        QCOMPARE(none.sortDire, 1);
        QVERIFY(none.boarName.isEmpty());

        // Unreadable: the tree stays; state 0: emptied; both report.
        json("/blocks/tree", "{oops");
        filter->requestData();
        QVERIFY(done.wait(5000));
        QCOMPARE(filter->getBlockFilterData().size(), 2);
        json("/blocks/tree", R"({"state":0})");
        filter->requestData();
        QVERIFY(done.wait(5000));
        QVERIFY(filter->getBlockFilterData().isEmpty());
    }

    void menus()
    {
        RkRequestMenuData *menu = RkRequestMenuData::instance();
        // The menus live in config/ of the application folder, wherever the
        // program runs from.
        QSignalSpy spy(menu, &RkRequestMenuData::sigRequestFinished);
        menu->request(); // no file: nothing
        QCOMPARE(spy.count(), 0);

        m_ws->writeFile(QStringLiteral("app/config/menu.json"), R"({"state":1,"msg":"","data":[
            {"MENU_ID":"f1","P_MENU_ID":"U_ENTAPP","MENU_CPTN":"F1","MENU_SN":2},
            {"MENU_ID":"f0","P_MENU_ID":"U_ENTAPP","MENU_CPTN":"F0","MENU_SN":1,"MENU_CFG":"CFG"},
            {"MENU_ID":"c1","P_MENU_ID":"f1","MENU_CPTN":"C1","MENU_SN":1,"AUTH":true},
            {"MENU_ID":"s1","P_MENU_ID":"ENTAPP","MENU_CPTN":"S1","MENU_SN":1},
            {"MENU_ID":"x","P_MENU_ID":"nowhere","MENU_CPTN":"X"}]})");
        // The configuration text is itself JSON: swap it in escaped.
        QFile file(m_ws->filePath(QStringLiteral("app/config/menu.json")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray menuJson = file.readAll().replace("\"CFG\"", "\"[{\\\"bgcolor\\\":\\\"#fff\\\"}]\"");
        file.resize(0);
        file.write(menuJson);
        file.close();
        menu->request();
        QCOMPARE(spy.count(), 1);
        QList<_FunctionMenuNode> functions;
        menu->getFunctionMenuData(functions);
        QCOMPARE(functions.size(), 2);
        QCOMPARE(functions.at(0).menuCaption, QStringLiteral("F0"));
        QCOMPARE(functions.at(0).menuCfg, QStringLiteral("#fff"));
        QCOMPARE(functions.at(1).children.size(), 1);
        QVERIFY(functions.at(1).children.first().auth);
        QList<_FunctionMenuNode> system;
        menu->getSystemMenuData(system);
        QCOMPARE(system.size(), 1);

        // A changed entry replaces its old version.
        m_ws->writeFile(QStringLiteral("app/config/menu.json"), R"({"state":1,"data":[
            {"MENU_ID":"s1","P_MENU_ID":"ENTAPP","MENU_CPTN":"S1 new","MENU_SN":1}]})");
        menu->request();
        menu->getSystemMenuData(system);
        QCOMPARE(system.size(), 1);
        QCOMPARE(system.first().menuCaption, QStringLiteral("S1 new"));
        // Not a good read: the menus stay.
        m_ws->writeFile(QStringLiteral("app/config/menu.json"), R"({"state":0,"data":[]})");
        menu->request();
        menu->getSystemMenuData(system);
        QCOMPARE(system.size(), 1);
    }

    void panels()
    {
        login(true);
        RkPadHttpAi *pads = RkPadHttpAi::instance();
        QSignalSpy spy(pads, &RkPadHttpAi::signalDataReadyChanged);
        const auto envelope = [](const QByteArray &data, int state = 1) {
            return "{\"service\":\"s\",\"succeeded\":true,\"format\":\"json\",\"result\":{\"msg\":\"m\",\"state\":"
                + QByteArray::number(state) + ",\"data\":" + data + "}}";
        };
        json("/pad/list", envelope(R"([{"id":"1","padId":"p1","padCptn":"One","padCont":"{}"},{"id":"2","padCptn":"Two"}])"));
        pads->getPortalList(QStringLiteral("tag7"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(2).toString(), QStringLiteral("tag7"));
        QVERIFY(spy.last().at(1).value<tag_HttpResut>().success);
        QCOMPARE(pads->getPadList().size(), 2);
        QCOMPARE(pads->getPadTitleById("2"), QStringLiteral("Two"));
        QCOMPARE(pads->getPadIDByID("1"), QStringLiteral("p1"));
        QCOMPARE(m_server.requests().last().header("kmz-format"), QByteArray("json"));

        // A failed list request still reports, and keeps the list.
        json("/pad/list", "{}", 404);
        pads->getPortalList(QString());
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(1).value<tag_HttpResut>().success, false);
        QCOMPARE(pads->getPadList().size(), 2);

        json("/pad/get", R"({"state":1,"msg":"","data":{"content":"c"}})");
        pads->getPortalById(QStringLiteral("p\"9"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(2).toMap().value("padId").toString(), QStringLiteral("p\"9"));
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().last().body).object().value("padId").toString(),
                 QStringLiteral("p\"9"));
        json("/pad/get", "{bad");
        pads->getPortalById(QStringLiteral("p1"));
        QVERIFY(!spy.wait(600));

        json("/pad/save", envelope(R"({"id":3,"padCptn":"Three","padId":"p3"})"));
        tagCompositePanelInfo panel;
        panel.padCptn = QStringLiteral("Three");
        panel.padCont = QStringLiteral("{\"a\":1}");
        pads->savePortal(panel);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(0).value<CompositeApiType>(), PortalAdd);
        QCOMPARE(spy.last().at(2).toString(), QStringLiteral("3"));
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().last().body).object().value("content").toString(),
                 panel.padCont);
        QCOMPARE(pads->getPadList().size(), 3);

        json("/pad/delete", envelope("null"));
        pads->delPortal({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("9],\"x\":[1")});
        QVERIFY(spy.wait(5000));
        const QJsonObject body = QJsonDocument::fromJson(m_server.requests().last().body).object();
        QVERIFY(!body.contains("x"));
        QCOMPARE(body.value("ids").toArray().size(), 3);
        QCOMPARE(pads->getPadList().size(), 1);
        QCOMPARE(pads->getPadList().first().id, QStringLiteral("2"));

        // The two-argument form reports an invalid variant.
        QVERIFY(QMetaObject::invokeMethod(pads, "signalDataReadyChanged", Q_ARG(CompositeApiType, PortalGet),
                                          Q_ARG(tag_HttpResut, tag_HttpResut())));
        QVERIFY(!spy.last().at(2).isValid());
    }

    void bookmarks()
    {
        login(true);
        RkBookMarksApi api;
        QSignalSpy spy(&api, &RkBookMarksApi::signalResultData);
        json("/user/saveBookMark", R"({"service":"s","success":true,"format":"json","msg":"","state":1,"data":77})");
        tagBookMarksItem item;
        item.bmName = QStringLiteral("a%2\"b");
        item.bmUrl = QUrl(QStringLiteral("http://x/?q=%1"));
        item.pId = 5;
        api.addBookmarkItem(item);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(0).value<BOOKMARKS_OPTION>(), BOOKMARKS_SAVE);
        const tag_HttpResut saved = spy.last().at(1).value<tag_HttpResut>();
        QVERIFY(saved.success);
        QCOMPARE(saved.data.toList().first().value<BookMarksItem>().id, 77);
        const QJsonObject body = QJsonDocument::fromJson(m_server.requests().last().body).object();
        QCOMPARE(body.value("name").toString(), item.bmName);
        QCOMPARE(body.value("url").toString(), item.bmUrl.toString());
        QCOMPARE(body.value("pId").toInt(), 5);

        // The list by the endpoint: items in order; failures say nothing.
        json("/user/getBookMarkList", R"({"success":true,"state":1,"data":[{"id":1,"bmName":"n","cat":true,"pId":0}]})");
        api.getBookmarkList(QStringLiteral("T"), QString(), true);
        QVERIFY(spy.wait(5000));
        const QVariantList items = spy.last().at(1).value<tag_HttpResut>().data.toList();
        QCOMPARE(items.size(), 1);
        QVERIFY(items.first().value<BookMarksItem>().isCat);
        for (const QByteArray &bad : {QByteArray("{x")}) {
            json("/user/getBookMarkList", bad);
            api.getBookmarkList(QStringLiteral("T"), QString(), true);
            QVERIFY(!spy.wait(600));
        }
        json("/user/getBookMarkList", "{}", 404);
        api.getBookmarkList(QStringLiteral("T"), QString(), true);
        QVERIFY(!spy.wait(600));
        json("/user/getBookMarkList", "[1]");
        api.getBookmarkList(QStringLiteral("T"), QString(), true);
        QVERIFY(spy.wait(5000));
        QVERIFY(!spy.last().at(1).value<tag_HttpResut>().data.isValid());

        // The older way: the user-job service with an encoded query.
        m_server.route("GET", "/service", HttpResponse::text(R"({"success":true,"state":1,"data":[]})", 200, "application/json"));
        api.setHttpWay(HTTP_REQ_SERVICE);
        api.getBookmarkList(QStringLiteral("a&b=c"), QStringLiteral("1"));
        QVERIFY(spy.wait(5000));
        const HttpRequest get = requestsTo("/service").last();
        const QUrlQuery query(QUrl::fromEncoded("http://h" + get.target));
        QCOMPARE(query.queryItemValue("_service"), QStringLiteral("user-job.get_bookmark_list"));
        QCOMPARE(query.queryItemValue("bm_typ", QUrl::FullyDecoded), QStringLiteral("a&b=c"));
        QCOMPARE(query.queryItemValue("user_id"), QStringLiteral("u5"));
        QVERIFY(!query.hasQueryItem("b"));

        // The multipart form: one part and one echo per field.
        QSignalSpy echo(&api, &RkBookMarksApi::signalBooksHttpresult);
        json("/form", R"({"success":true})");
        api.execPostData(m_server.url("/form"), QMap<QString, QString>{{"b", "2"}, {"a", "1"}}, BOOKMARKS_UPDATE);
        QVERIFY(spy.wait(5000));
        QCOMPARE(echo.count(), 2);
        const QList<HttpPart> parts = requestsTo("/form").last().parts();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.first().name, QByteArray("a"));
        QCOMPARE(RkBookMarksApi::getQrandMd5().size(), 32);
    }

    void enterprises()
    {
        login(true);
        RkEnterprisesApi *api = RkEnterprisesApi::instance();
        QSignalSpy spy(api, &RkEnterprisesApi::signalDataChanged);
        const auto route = [&](const QByteArray &body, int status = 200) {
            m_server.route("GET", "/service", HttpResponse::text(body, status, "application/json"));
        };
        const auto lastQuery = [&] { return QUrlQuery(QUrl::fromEncoded("http://h" + requestsTo("/service").last().target)); };

        route(R"({"result":{"data":[]}})");
        tagRequsetMsg request;
        request.keyword = QStringLiteral("a&b=c d");
        api->getMessages(request);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(0).value<MessageType>(), GetMessages);
        QUrlQuery query = lastQuery();
        QCOMPARE(query.queryItemValue("keyword", QUrl::FullyDecoded), request.keyword);
        QCOMPARE(query.allQueryItemValues("runtime").size(), 2);
        QCOMPARE(query.queryItemValue("read_status"), QStringLiteral("ALL"));
        QCOMPARE(query.queryItemValue("_service"), QStringLiteral("user-job.get_messages"));
        QVERIFY(!query.hasQueryItem("b"));

        route(R"({"result":{"data":[{"object_id":"o1","message_tit":"t","sequence_num":41},{"object_id":"o2","sequence_num":40}]}})");
        api->getMessagesLatest(0, 1, 10);
        QVERIFY(spy.wait(5000));
        QCOMPARE(api->getLeastMsgList().size(), 2);
        QCOMPARE(api->getMaxSeqNum(), 41);

        // A status change asks for the unread counts again.
        route(R"({"result":{"data":[{"message_type":1,"unread_count":3},{"message_type":1,"unread_count":4}]}})");
        api->setMessageStatus({QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("READ"));
        QVERIFY(QTest::qWaitFor([&] { return api->getUnreadeMap().value(1) == 4; }, 5000));
        api->setMessageStatus({}, QStringLiteral("READ"));

        route(R"({"result":{"data":[{"company_id":"c1","company_name":"A"},{"company_id":"c2","company_name":"B"}]}})");
        spy.clear();
        api->setUserSub(QStringLiteral("c2"), QStringLiteral("1"), QStringLiteral("ADD"));
        QVERIFY(QTest::qWaitFor([&] { return spy.size() >= 2; }, 5000));
        QCOMPARE(spy.first().at(2).toStringList(), (QStringList{"ADD", "c2"}));
        QCOMPARE(lastQuery().queryItemValue("page_size"), QStringLiteral("100"));
        QCOMPARE(api->getAttentionList().first().companyId, QStringLiteral("c2"));
        api->removeCompanyItem(QStringLiteral("c2"));
        QCOMPARE(api->getAttentionList().size(), 1);

        // Failures: unread counts say nothing; others report the error text.
        route("{}", 404);
        spy.clear();
        api->getMessagesUnreadCount(1);
        QVERIFY(!spy.wait(600));
        m_server.route("GET", "/service", HttpResponse::never());
        api->getUsersettings(QStringLiteral("T"));
        QVERIFY(spy.wait(5000));
        QVERIFY(!spy.last().at(1).toByteArray().isEmpty());

        m_server.route("POST", "/service", HttpResponse::text(R"({"result":{}})", 200, "application/json"));
        api->saveUsersettings(QStringLiteral("{\"x\":1}"), QStringLiteral("T"), QStringLiteral("N"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(0).value<MessageType>(), SaveUsersettings);
        const QList<HttpPart> parts = requestsTo("/service").last().parts();
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().name, QByteArray("cfg_typ_desc"));
    }

    void reports()
    {
        using namespace RK_REPORT_NAMESPACE;
        RkReportNetData *reports = RkReportNetData::instance();
        QSignalSpy spy(reports, &RkReportNetData::sigLoadDataFinished);
        QCOMPARE(reports->getTreeData().size(), 4);
        reports->requestData(REPORT_TREE, 1);
        QCOMPARE(spy.count(), 1);

        // Base data of 250 rows: pages 1 to 3, the caller's tag at the end.
        m_server.route("GET", "/ds/service", HttpResponse::text(R"({"result":{"state":1,"msg":"","extend":{"TOTALCOUNT":250},"data":[
            {"AUT":"Ann\\Bob\\ \\Ann","CST_NUM":7,"CST_DESC":"Daily","INDU_ID":3,"INDU_NAME":"Steel","COM_ID":9,"COM_NAME":"Inst"},
            {"AUT":"--","CST_NUM":7,"CST_DESC":"Other"}]}})", 200, "application/json"));
        spy.clear();
        reports->requestData(REPORT_ANALYST, 9);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(0).value<EReportDataType>(), REPORT_BASE);
        QCOMPARE(spy.last().at(1).toInt(), 9);
        QList<int> pages;
        for (const HttpRequest &r : requestsTo("/ds/service"))
            pages << QUrlQuery(QUrl::fromEncoded("http://h" + r.target)).queryItemValue("pageno").toInt();
        QCOMPARE(pages, (QList<int>{1, 2, 3}));
        QCOMPARE(QUrlQuery(QUrl::fromEncoded("http://h" + requestsTo("/ds/service").last().target)).queryItemValue("_token"),
                 QStringLiteral("SVC777x"));
        QCOMPARE(reports->getAnalystData(), (QStringList{"Ann", "Bob"}));
        QCOMPARE(reports->getTreeData().at(1).children.size(), 1);
        QCOMPARE(reports->getTreeData().at(1).children.first().item.name, QStringLiteral("Daily"));
        // A second load fills the children anew, not twice.
        reports->initBaseData(4);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().at(1).toInt(), 4);
        QCOMPARE(reports->getTreeData().at(1).children.size(), 1);

        // The table of a condition.
        m_server.route("GET", "/fts/service", HttpResponse::text(R"({"result":{"state":1,"extend":{"TOTALCOUNT":120},"data":[
            {"title":"T","category":7,"source_name":"S","pub_date":"0","authors":[{"author_name":"A"},{"author_name":"B"}]},3]}})",
            200, "application/json"));
        TAG_QUERY_CONDITION condition;
        condition.keyWord = QStringLiteral("a&b");
        condition.sources = {TAG_REPORT_COMM_DATA{"", "", "", 9}};
        reports->setQueryCondition(condition);
        reports->requestData(REPORT_TABLE, 5);
        QVERIFY(spy.wait(5000));
        const QUrlQuery table(QUrl::fromEncoded("http://h" + requestsTo("/fts/service").last().target));
        QCOMPARE(table.queryItemValue("key", QUrl::FullyDecoded), QStringLiteral("a&b"));
        QCOMPARE(table.queryItemValue("source_code"), QStringLiteral("9"));
        QCOMPARE(table.queryItemValue("pagesize"), QStringLiteral("50"));
        QVERIFY(reports->tableUrlForLog().contains(QStringLiteral("_token=***")));
        QCOMPARE(reports->getPageCount(), 3);
        QCOMPARE(reports->getTableData().size(), 1);
        QCOMPARE(reports->getTableData().first().cells.value(2), QStringLiteral("Daily"));
        QCOMPARE(reports->getTableData().first().authors, QStringLiteral("A/B"));

        // Home: the eight categories one after the other, then one signal.
        m_server.clearRequests();
        m_server.route("GET", "/fts/service", HttpResponse::text(R"({"result":{"state":1,"data":[{"category":"1902","title":"H"}]}})",
                                                                  200, "application/json"));
        spy.clear();
        reports->requestData(REPORT_HOME, 6);
        QVERIFY(QTest::qWaitFor([&] { return spy.size() == 1; }, 5000));
        QCOMPARE(requestsTo("/fts/service").size(), 8);
        QCOMPARE(reports->getHomeData().size(), 1);
        QCOMPARE(reports->getHomeData().first().size(), 8);

        // Failures: no signal.
        m_server.route("GET", "/fts/service", HttpResponse::text("{}", 404));
        spy.clear();
        reports->requestData(REPORT_TABLE, 5);
        QVERIFY(!spy.wait(600));
    }

    // Silent peers end in the time-out: each client reports as for any
    // failed request and serves the next one.
    void silentPeers()
    {
        login(true);
        m_server.route("POST", "/idx", HttpResponse::never());
        QSignalSpy index(RkRequestIndexStock::instance(), &RkRequestIndexStock::sigRequestFinished);
        RkRequestIndexStock::instance()->request();
        QVERIFY(index.wait(5000));
        QCOMPARE(index.last().first().toBool(), false);

        m_server.route("POST", "/pad/list", HttpResponse::never());
        QSignalSpy pads(RkPadHttpAi::instance(), &RkPadHttpAi::signalDataReadyChanged);
        RkPadHttpAi::instance()->getPortalList(QString());
        QVERIFY(pads.wait(5000));
        QVERIFY(!pads.last().at(1).value<tag_HttpResut>().success);

        RkBookMarksApi api;
        QSignalSpy marks(&api, &RkBookMarksApi::signalResultData);
        m_server.route("POST", "/user/getBookMark", HttpResponse::never());
        api.getBookmark(QStringLiteral("1"));
        QVERIFY(!marks.wait(1000));
        json("/user/getBookMark", R"({"success":true,"data":{"id":1,"bmName":"n"}})");
        api.getBookmark(QStringLiteral("1"));
        QVERIFY(marks.wait(5000));
        QCOMPARE(marks.last().at(1).value<tag_HttpResut>().data.toList().first().value<BookMarksItem>().bmName,
                 QStringLiteral("n"));

        m_server.route("GET", "/fts/service", HttpResponse::never());
        QSignalSpy reports(RkReportNetData::instance(), &RkReportNetData::sigLoadDataFinished);
        RkReportNetData::instance()->requestData(RK_REPORT_NAMESPACE::REPORT_TABLE, 1);
        QVERIFY(!reports.wait(1000));
        m_server.route("GET", "/fts/service", HttpResponse::text("{oops", 200, "application/json"));
        RkReportNetData::instance()->requestData(RK_REPORT_NAMESPACE::REPORT_TABLE, 1);
        QVERIFY(!reports.wait(500));
        QVERIFY(RkReportNetData::instance()->getTableData().isEmpty());
    }

    void trackingOutcomes()
    {
        login(true);
        const auto count = [](const QString &text) {
            QMutexLocker lock(&g_logMutex);
            return g_log.count(text);
        };
        const int failed = count(QStringLiteral("operate failed"));
        const int succeeded = count(QStringLiteral("operate success"));
        json("/user/tracking/behavior", "[1]");
        RkLogTracking::instance()->saveUserBehavior(RkLogTracking::Open, QStringLiteral("p"));
        QVERIFY(QTest::qWaitFor([&] { return count(QStringLiteral("operate failed")) == failed + 1; }, 5000));
        json("/user/tracking/behavior", R"({"state":1})");
        RkLogTracking::instance()->saveUserBehavior(RkLogTracking::Open, QStringLiteral("p"));
        QVERIFY(QTest::qWaitFor([&] { return count(QStringLiteral("operate success")) == succeeded + 1; }, 5000));
        QCOMPARE(count(QStringLiteral("operate failed")), failed + 1);
        m_server.route("POST", "/user/tracking/behavior", HttpResponse::never());
        RkLogTracking::instance()->saveUserBehavior(RkLogTracking::Close, QStringLiteral("p"));
        QTest::qWait(700); // ends in the time-out without a trace
    }

    void latestNews()
    {
        RkLatestNews news;
        QSignalSpy set(&news, &RkLatestNews::signalSetNewsList);
        QSignalSpy clear(&news, &RkLatestNews::signalClearNews);
        int sizeSeen = -1;
        connect(&news, &RkLatestNews::signalAddNews, this, [&] { sizeSeen = news.getNewsList().size(); });
        news.setNewsList({});
        QCOMPARE(set.count(), 0);
        news.setNewsList({Item{"a", "", {}}});
        QCOMPARE(set.count(), 1);
        news.addNewsList({Item{"b", "", {}}, Item{"c", "", {}}});
        QCOMPARE(sizeSeen, 1);
        QStringList order;
        for (const Item &item : news.getNewsList())
            order << item.text1;
        QCOMPARE(order, (QStringList{"b", "c", "a"}));
        news.clearNewsList();
        news.clearNewsList();
        QCOMPARE(clear.count(), 2);
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAppId(QStringLiteral("APP1"));
    app.setAppKey(QLatin1String(kAppKey));
    app.setProductId(QStringLiteral("P1"));
    TestWebApiClients tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webapiclients.moc"
