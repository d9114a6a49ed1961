// The valuation client against the loopback HTTP server: navigation tree,
// frequencies, the user's category tree and the valuation table views.

#include <webapiclient/rkrequestvaluationnavtree.h>

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace VxTesting;

namespace {

QStringList names(const QList<_ValuationNavTreeNode> &nodes)
{
    QStringList out;
    for (const auto &n : nodes)
        out << n.catName;
    return out;
}

qint64 ms(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch();
}

} // namespace

class TestWebApiValuation : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;
    RkRequestValuationNavTree *m_client = nullptr;

    void json(const QByteArray &path, const QByteArray &body, int status = 200)
    {
        m_server.route("POST", path, HttpResponse::text(body, status, "application/json"));
    }
    int count(const QByteArray &path) const
    {
        int n = 0;
        for (const HttpRequest &r : m_server.requests())
            n += r.path == path;
        return n;
    }
    template<typename Signal>
    QVariant await(Signal signal, const std::function<void()> &start)
    {
        QSignalSpy spy(m_client, signal);
        start();
        if (spy.isEmpty() && !spy.wait(5000))
            return QVariant();
        return spy.first().first();
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        QVERIFY(m_server.start());
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"),
                        "[Global]\nhost=http://127.0.0.1\nport=" + QByteArray::number(m_server.serverPort())
                            + "\n[ValuationNavTree]\npath=/v/tree\nparam=\"{\\\"u\\\":\\\"%1\\\"}\"\n"
                              "[ValuationFrequency]\npath=/v/freq\nparam=\"{}\"\n"
                              "[AddUserCfg]\nparam=\"{\\\"p\\\":\\\"%1\\\",\\\"u\\\":\\\"%2\\\"}\"\n"
                              "[UpdateUserCfg]\nparam=\"{\\\"id\\\":\\\"%1\\\",\\\"u\\\":\\\"%3\\\"}\"\n"
                              "[DeleteUserCfg]\nparam=\"{\\\"id\\\":\\\"%1\\\"}\"\n"
                              "[GetUserCfgList]\nparam=\"{\\\"t\\\":\\\"%3\\\"}\"\n"
                              "[ValuationTable]\nparam=\"{\\\"f\\\":\\\"%4\\\"}\"\n");
        RkServiceConfig::instance()->setTransferTimeout(400);
        USERINFO user;
        user.userId = QStringLiteral("u1");
        user.token = QStringLiteral("USERTOKEN1");
        RkAppConfig::instance()->setUserInfo(user);
        m_client = RkRequestValuationNavTree::instance();
    }

    void cleanupTestCase() { m_ws.reset(); }

    void navTree()
    {
        // Failures first: the tree stays empty and is asked again.
        json("/v/tree", R"({"state":0,"msg":"no","data":[{"CAT_CODE":1,"P_CAT_CODE":0}]})");
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestFinished, [&] { m_client->request(); }), QVariant(false));
        m_server.route("POST", "/v/tree", HttpResponse::never());
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestFinished, [&] { m_client->request(); }), QVariant(false));
        json("/v/tree", "{bad", 200);
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestFinished, [&] { m_client->request(); }), QVariant(false));
        json("/v/tree", R"({"state":1})", 404);
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestFinished, [&] { m_client->request(); }), QVariant(false));
        QVERIFY(m_client->getValuationNavTreeNode().isEmpty());

        json("/v/tree", R"({"state":1,"msg":"","data":[
            {"CAT_CODE":1,"P_CAT_CODE":0,"CAT_NAME":"A","SN":1},
            {"CAT_CODE":1,"P_CAT_CODE":0,"CAT_NAME":"A","SN":1,"HAV_IDX":1},
            {"CAT_CODE":2,"P_CAT_CODE":1,"CAT_NAME":"B","SN":2},
            {"CAT_CODE":3,"P_CAT_CODE":1,"CAT_NAME":"C","SN":1},
            {"CAT_CODE":9,"P_CAT_CODE":7,"CAT_NAME":"D","SN":1},
            {"CAT_CODE":5,"CAT_NAME":"E","SN":0}]})");
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestFinished, [&] { m_client->request(); }), QVariant(true));
        const auto tree = m_client->getValuationNavTreeNode();
        QCOMPARE(names(tree), (QStringList{"E", "A"}));
        QCOMPARE(names(tree.at(1).children), (QStringList{"C", "B"}));
        QCOMPARE(tree.at(1).catCode, QStringLiteral("1"));
        QCOMPARE(tree.first().pCatCode, QStringLiteral("0"));

        // Loaded once: answered inside the call, nothing sent.
        const int sent = count("/v/tree");
        QSignalSpy spy(m_client, &RkRequestValuationNavTree::sigRequestFinished);
        m_client->request();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(count("/v/tree"), sent);
    }

    void frequencies()
    {
        json("/v/freq", R"({"state":1,"message":"","data":[{"CONSTANT_CNAME":"a","SN":3},{"SN":1},5,{"SN":2}]})");
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestFrequencyFinished, [&] { m_client->requestFrequency(); }),
                 QVariant(true));
        QList<int> order;
        for (const auto &f : m_client->getFrequency())
            order << f.sn;
        QCOMPARE(order, (QList<int>{3, 2, 1}));
    }

    void userTree()
    {
        QCOMPARE(m_client->treeNodeToJson(), QStringLiteral("{\"data\":[]}"));
        _ValuationNavTreeNode a;
        a.catCode = "10";
        a.pCatCode = "0";
        a.catName = "A";
        a.havIdx = 0;
        m_client->addUserCfgNode(a);
        _ValuationNavTreeNode b;
        b.catCode = "11";
        b.pCatCode = "10";
        b.catName = "B\"";
        m_client->addUserCfgNode(b);
        QVERIFY(m_client->getUserCfgList().first().children.isEmpty()); // havIdx 0 takes none
        a.havIdx = 1;
        m_client->updateCfgNode(a);
        m_client->addUserCfgNode(b);
        QCOMPARE(names(m_client->getUserCfgList().first().children), (QStringList{"B\""}));

        // Saved as a new configuration, then over the known one.
        json("/user/userCfg/add", R"({"state":1,"message":"","data":[{"id":5}]})");
        QCOMPARE(await(&RkRequestValuationNavTree::sigAddUserCfgFinished, [&] { m_client->requestAddUserCfg(); }),
                 QVariant(true));
        const QJsonObject added = QJsonDocument::fromJson(m_server.requests().last().body).object();
        QCOMPARE(added.value("u").toString(), QStringLiteral("u1"));
        const QString desc = added.value("cfgDesc").toString();
        QCOMPARE(QJsonDocument::fromJson(desc.toUtf8()).object().value("data").toArray().size(), 2);

        json("/user/userCfg/update", R"({"state":1,"message":"","data":[{"id":5}]})");
        QCOMPARE(await(&RkRequestValuationNavTree::sigAddUserCfgFinished, [&] { m_client->requestAddUserCfg(); }),
                 QVariant(true));
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().last().body).object().value("id").toString(),
                 QStringLiteral("5"));

        // The description read back gives the same tree.
        QJsonObject listAnswer{{"state", 1}, {"message", ""},
                               {"data", QJsonArray{QJsonObject{{"id", 6}, {"prodCfgDesc", desc}}}}};
        json("/user/userCfg/list", QJsonDocument(listAnswer).toJson());
        m_client->removeUserCfgNode(a);
        QVERIFY(m_client->getUserCfgList().isEmpty());
        QCOMPARE(await(&RkRequestValuationNavTree::sigGetUserCfgListFinished, [&] { m_client->requestGetUserCfgList(); }),
                 QVariant(true));
        const auto tree = m_client->getUserCfgList();
        QCOMPARE(names(tree), (QStringList{"A"}));
        QCOMPARE(tree.first().havIdx, 1);
        QCOMPARE(names(tree.first().children), (QStringList{"B\""}));

        // Deleted: update and delete send nothing until an id comes back.
        json("/user/userCfg/delete", R"({"state":1,"message":""})");
        QCOMPARE(await(&RkRequestValuationNavTree::sigDeleteUserCfgFinished, [&] { m_client->requestDeleteUserCfg(); }),
                 QVariant(true));
        const int sent = m_server.requests().size();
        m_client->requestUpdateUserCfg();
        m_client->requestDeleteUserCfg();
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), sent);
    }

    void table_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("label");
        QTest::newRow("week") << "7" << QString::fromUtf8("2021-01-04 \xe7\xac\xac" "1\xe5\x91\xa8");
        QTest::newRow("day") << "365" << "2021-01-04";
        QTest::newRow("unknown") << "2" << "";
    }

    void table()
    {
        QFETCH(QString, frequency);
        QFETCH(QString, label);
        const QByteArray answer = "{\"state\":1,\"message\":\"\",\"data\":["
            "{\"idxId\":1,\"idxName\":\"I1\",\"unitName\":\"x\",\"type\":{\"100812\":\"PB\",\"100813\":\"PE\"},"
            "\"data\":[{\"END_DT\":" + QByteArray::number(ms(2021, 1, 4)) + ",\"type\":100813,\"value\":12.3456789},"
            "{\"END_DT\":" + QByteArray::number(ms(2021, 1, 5)) + ",\"type\":100812,\"value\":2}]},"
            "{\"idxId\":2,\"idxName\":\"I2\",\"unitName\":\"\",\"type\":{\"100813\":\"PE\"},"
            "\"data\":[{\"END_DT\":" + QByteArray::number(ms(2021, 1, 4)) + ",\"type\":100813,\"value\":1}]},"
            "7]}";
        json("/bas/index/dataBycategory", answer);
        m_client->setNodeName(QStringLiteral("N"));
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestValuationTableDataFinished,
                       [&] { m_client->requestValuationTable("a", frequency, "c", "d"); }),
                 QVariant(true));
        const auto rows = m_client->getTableData();
        QCOMPARE(rows.size(), 2); // newest first
        const QList<QVariant> monday = rows.at(1);
        QCOMPARE(monday.size(), 2 + 3);
        QCOMPARE(monday.at(0).toInt(), 2);
        QCOMPARE(monday.at(1).toString(), label);
        QCOMPARE(monday.at(2).toDouble(), 0.0); // PB missing that day
        QCOMPARE(monday.at(3).toDouble(), 12.3457);
        const auto header = m_client->getMultiHeader();
        QCOMPARE(header.size(), 5);
        QCOMPARE(header.at(2).title, QStringLiteral("I1(x)"));
        QCOMPARE(header.at(4).title, QString());
        QCOMPARE(m_client->getCheckedList(), (QList<int>{1, 2}));
        const QJsonArray chart = m_client->getChartData();
        QCOMPARE(chart.size(), 4);
        QCOMPARE(chart.at(0).toArray().at(1).toString(), QStringLiteral("2021-01-04"));
        QCOMPARE(chart.at(2).toArray().at(0).toString(), QStringLiteral("N: I1-PE(x)"));
        QCOMPARE(chart.at(2).toArray().at(1).toString(), QStringLiteral("12.3457"));
        QVERIFY(chart.at(2).toArray().at(2).isNull());
        QCOMPARE(m_client->getDate().first().date(), QDate(2021, 1, 4)); // oldest first after the chart
    }

    void tableFailures()
    {
        json("/bas/index/dataBycategory", R"({"state":0,"message":"no"})");
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestValuationTableDataFinished,
                       [&] { m_client->requestValuationTable("a", "7", "c", "d"); }),
                 QVariant(false));
        QVERIFY(m_client->getIndexData().isEmpty());
        QVERIFY(!m_client->getTableData().isEmpty()); // the previous views stay
        json("/bas/index/dataBycategory", "[]");
        QCOMPARE(await(&RkRequestValuationNavTree::sigRequestValuationTableDataFinished,
                       [&] { m_client->requestValuationTable("a", "7", "c", "d"); }),
                 QVariant(false));
        QCOMPARE(m_client->getMultiHeader().size(), 2);
        QCOMPARE(m_client->getChartData().size(), 1);
        QSignalSpy spy(m_client, &RkRequestValuationNavTree::sigRequestValuationTableDataFinished);
        m_client->requestValuationTable("", "7", "c", "d");
        QVERIFY(!spy.wait(200));
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setProductId(QStringLiteral("P1"));
    TestWebApiValuation tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webapivaluation.moc"
