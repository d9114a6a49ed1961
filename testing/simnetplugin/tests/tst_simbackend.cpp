// The simulated back end on the bus, driven by the shipped scenario, with a
// test presenter in the login screen's place.

#include "../simbackend.h"

#include <appcore/logincodec.h>
#include <vxcore/hcore.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/sessionkeys.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxwidget/vxpresenterclass.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QtTest>

using F = Quorix_Fields;
using VxSim::Row;

namespace {

QString shippedScenario()
{
    return QStringLiteral(VX_TEST_SOURCE_DIR "/../../res/demo/scenario.json");
}

struct Reply
{
    int code = -1;
    QString type;
    QList<Row> rows;
};

// Plays the client: sends requests and keeps every answer, quotation and event.
class ClientPresenter : public VxPresenterClass
{
public:
    explicit ClientPresenter(int n)
        : VxPresenterClass(QStringLiteral("Test.SimClient#%1").arg(n))
    {
        SubEvent(pluginPid(), EventMsgID::SYSTEM_CONNECTSTATE, 1);
        SubEvent(pluginPid(), EventMsgID::MARKET_GRPCCONNECTSTATE, 1);
        Sub(pluginPid(), QStringLiteral("MDMARKETRECORD"), 1);
        Sub(pluginPid(), QStringLiteral("CodeTableResponse"), 1);
    }

    QString send(const Row &fields)
    {
        CPackMessageCommon pack;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            pack.AddVaule(it.key(), it.value());
        const QVariant body = pack.GetPackedMsg(false);
        auto *msg = new CMessageCommon;
        msg->SetType(fields.value(F::System::msgType));
        msg->SetSrcid(pluginPid());
        msg->SetSendToNetFlag(true);
        msg->SetMsg(body);
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        const QString id = unpack.GetAllValue().value(0).value(F::System::clientMsgID).toString();
        sendRequest_Async(msg);
        return id;
    }

    void ProcAsyncCallBack(int result, QString, QVariant type, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        QMutexLocker locker(&lock);
        replies.append({result, type.toString(), unpack.GetAllValue()});
    }
    void ProcQuotationMsg(QString, QVariant type, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        QMutexLocker locker(&lock);
        quotes.append({0, type.toString(), unpack.GetAllValue()});
    }
    void ProcEventMsg(QString, QVariant id, QVariant body) override
    {
        QMutexLocker locker(&lock);
        events.append(qMakePair(id.toInt(), body.toString()));
    }

    Reply replyFor(const QString &clientMsgId)
    {
        QMutexLocker locker(&lock);
        for (const Reply &r : qAsConst(replies))
            if (!r.rows.isEmpty() && r.rows.first().value(F::System::clientMsgID).toString() == clientMsgId)
                return r;
        return {};
    }
    int replyCount()
    {
        QMutexLocker locker(&lock);
        return replies.size();
    }
    QList<Reply> quotesOf(const QString &type)
    {
        QMutexLocker locker(&lock);
        QList<Reply> out;
        for (const Reply &r : qAsConst(quotes))
            if (r.type == type)
                out.append(r);
        return out;
    }
    bool hasEvent(int id, const QString &body)
    {
        QMutexLocker locker(&lock);
        return events.contains(qMakePair(id, body));
    }

    QMutex lock;
    QList<Reply> replies;
    QList<Reply> quotes;
    QList<QPair<int, QString>> events;
};

Row loginFields(const QString &user, const QString &password, const QString &checkCode)
{
    return {{F::UserAccount::userID, user},
            {F::UserAccount::usrPassword, AppCore::encodePassword(password)},
            {QStringLiteral("10036"), QStringLiteral("6")},
            {QStringLiteral("11362"), QStringLiteral("CheckCode")},
            {QStringLiteral("11363"), checkCode},
            {F::UserAccount::userRequestType, QStringLiteral("1")},
            {F::System::msgType, Quorix_MsgType::userRequest}};
}

} // namespace

class TestSimBackEnd : public QObject
{
    Q_OBJECT

    VxSim::SimScenario m_scenario;
    std::unique_ptr<ClientPresenter> m_client;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;
    int m_clients = 0;

    void startSim()
    {
        m_sim.reset(new VxSim::SimBackEnd(m_scenario));
        m_sim->start();
    }

    Reply await(const QString &id, int ms = 5000)
    {
        Reply reply;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            reply = m_client->replyFor(id);
            if (reply.code >= 0)
                break;
            QTest::qWait(10);
        }
        return reply;
    }

private slots:
    void init()
    {
        QString error;
        QVERIFY2(m_scenario.load(shippedScenario(), &error), qPrintable(error));
        m_client.reset(new ClientPresenter(++m_clients));
    }
    void cleanup()
    {
        m_sim.reset();
        if (m_client)
            m_client.release()->deleteLater();
        QTest::qWait(20);
    }

    void scenarioFiles_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("valid");
        QTest::newRow("shipped") << QString() << true;
        QTest::newRow("no users") << QStringLiteral("{\"users\":[]}") << false;
        QTest::newRow("user without id") << QStringLiteral("{\"users\":[{\"password\":\"x\"}]}") << false;
        QTest::newRow("password not ascii") << QString::fromUtf8("{\"users\":[{\"userId\":\"a\",\"password\":\"密码\"}]}") << false;
        QTest::newRow("answer without type") << QStringLiteral("{\"answers\":{\"1\":{}}}") << false;
        QTest::newRow("unknown failure mode") << QStringLiteral("{\"failures\":[{\"type\":\"1\",\"mode\":\"crash\"}]}") << false;
        QTest::newRow("status failure without status") << QStringLiteral("{\"failures\":[{\"type\":\"1\",\"mode\":\"status\"}]}") << false;
        QTest::newRow("negative delay") << QStringLiteral("{\"failures\":[{\"type\":\"1\",\"mode\":\"delay\",\"delayMs\":-5}]}") << false;
        QTest::newRow("zero tick interval") << QStringLiteral("{\"ticks\":{\"intervalMs\":0}}") << false;
        QTest::newRow("tick without symbol") << QStringLiteral("{\"ticks\":{\"records\":[{\"record\":\"MDMARKETRECORD\"}]}}") << false;
        QTest::newRow("section not an object") << QStringLiteral("{\"staticConfig\":{\"PORTIVA\":1}}") << false;
        QTest::newRow("not json") << QStringLiteral("#") << false;
    }
    void scenarioFiles()
    {
        QFETCH(QString, edit);
        QFETCH(bool, valid);
        QFile file(shippedScenario());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray json = file.readAll();
        if (edit == QLatin1String("#")) {
            json = "{ not json";
        } else if (!edit.isEmpty()) {
            QJsonObject root = QJsonDocument::fromJson(json).object();
            const QJsonObject patch = QJsonDocument::fromJson(edit.toUtf8()).object();
            for (auto it = patch.begin(); it != patch.end(); ++it)
                root.insert(it.key(), it.value());
            json = QJsonDocument(root).toJson();
        }
        VxSim::SimScenario scenario;
        QString error;
        QCOMPARE(scenario.parse(json, &error), valid);
        QCOMPARE(error.isEmpty(), valid);
    }

    void startPublishesTheConnection()
    {
        startSim();
        HCore *core = HCore::instance();
        QCOMPARE(core->getCommonInfo(Portiva::ConnectStatus).toString(), NET_STATE::CONNECTED);
        QCOMPARE(core->getCommonInfo(Portiva::ConnectAddr).toString(), QStringLiteral("127.0.0.1:17001"));
        QCOMPARE(core->getCommonInfo(Portiva::CertStatus).toMap().keys(), QStringList{CERT_STATUS::OK});
        QCOMPARE(core->getCommonInfo(Teliq::ConnectStatus).toString(), NET_STATE::CONNECTED);
        QCOMPARE(core->getCurrentConnectIP(), QStringLiteral("127.0.0.1"));
        QTRY_VERIFY(m_client->hasEvent(EventMsgID::SYSTEM_CONNECTSTATE, QStringLiteral("0")));
        QTRY_VERIFY(m_client->hasEvent(EventMsgID::MARKET_GRPCCONNECTSTATE, QStringLiteral("0")));
        // A gateway switch posts the state again.
        m_client->events.clear();
        auto *event = new CEventMessageCommon;
        event->SetType(EventMsgID::SWITCH_PORTIVA_MODE);
        event->SetDstid(PluginID::PLUGINNET_GLOBALID);
        m_client->PutEvent(m_client->pluginPid(), event);
        QTRY_VERIFY(m_client->hasEvent(EventMsgID::SYSTEM_CONNECTSTATE, QStringLiteral("0")));
    }

    void login_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("goodCheckCode");
        QTest::addColumn<QString>("status");
        QTest::newRow("accepted") << "demo" << "Demo@2026" << true << "0";
        QTest::newRow("user name in capitals") << "DEMO" << "Demo@2026" << true << "0";
        QTest::newRow("wrong password") << "demo" << "demo@2026" << true << "1001";
        QTest::newRow("unknown user") << "nobody" << "Demo@2026" << true << "1001";
        QTest::newRow("wrong check code") << "demo" << "Demo@2026" << false << "1002";
    }
    void login()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, goodCheckCode);
        QFETCH(QString, status);
        startSim();
        QString code = VxSim::SimBackEnd::expectedCheckCode();
        if (!goodCheckCode)
            code = QString::number(code.toInt() + 1);
        const Reply reply = await(m_client->send(loginFields(user, password, code)));
        QCOMPARE(reply.code, 0);
        QCOMPARE(reply.type, Quorix_MsgType::userResponse);
        const Row head = reply.rows.value(0);
        QCOMPARE(head.value(F::System::requestExeStatus).toString(), status);
        QCOMPARE(head.value(F::System::hasFollowup).toInt(), 0);
        if (status == QLatin1String("0")) {
            QCOMPARE(head.value(F::UserAccount::userID).toString(), QStringLiteral("demo"));
            QCOMPARE(m_sim->loggedInUser(), QStringLiteral("demo"));
        } else {
            QVERIFY(!head.value(F::System::textDescription).toString().isEmpty());
            QVERIFY(m_sim->loggedInUser().isEmpty());
        }
    }

    void loginThenAccountsAndMenus()
    {
        startSim();
        QCOMPARE(await(m_client->send(loginFields("demo", "Demo@2026", VxSim::SimBackEnd::expectedCheckCode())))
                     .rows.value(0).value(F::System::requestExeStatus).toString(),
                 QStringLiteral("0"));
        const Reply accounts = await(m_client->send({{F::UserAccount::userID, "demo"}, {F::System::msgType, "126155"}}));
        QCOMPARE(accounts.type, QStringLiteral("126156"));
        QCOMPARE(accounts.rows.size(), 4);
        QCOMPARE(accounts.rows.value(0).value(F::System::subGroupNumber).toInt(), 3);
        QCOMPARE(accounts.rows.value(1).value(QStringLiteral("10081")).toString(), QStringLiteral("F001"));
        QCOMPARE(accounts.rows.value(1).value(QStringLiteral("11492")).toInt(), 1);
        QVERIFY(!accounts.rows.value(1).contains(QStringLiteral("10118")));
        QCOMPARE(accounts.rows.value(3).value(QStringLiteral("10118")).toString(), QStringLiteral("1"));
        const Reply menus = await(m_client->send({{F::UserAccount::userID, "demo"},
                                                  {QStringLiteral("12006"), "1"},
                                                  {F::System::msgType, Quorix_MsgType::menuConfigurationRequest}}));
        QCOMPARE(menus.type, Quorix_MsgType::menuConfigurationResponse);
        QCOMPARE(menus.rows.value(0).value(F::System::subGroupNumber).toInt(), 5);
        QVERIFY(menus.rows.value(1).contains(F::UserAccount::menuPlugins));
    }

    void topicAndTicks()
    {
        m_scenario.tickIntervalMs = 20;
        startSim();
        const Reply topic = await(m_client->send({{QStringLiteral("263"), "1"}, {QStringLiteral("10069"), "210005"},
                                                  {F::System::msgType, Quorix_MsgType::subscribeTopicRequest}}));
        QCOMPARE(topic.type, QStringLiteral("161002"));
        QCOMPARE(topic.rows.value(0).value(F::System::requestExeStatus).toString(), QStringLiteral("0"));
        QCOMPARE(topic.rows.value(0).value(QStringLiteral("10069")).toString(), QStringLiteral("210005"));

        m_client->send({{QStringLiteral("SubscribeType"), "1"}, {QStringLiteral("MDRecordTypes"), "MDMARKETRECORD"},
                        {QStringLiteral("Symbol"), "600001"}, {QStringLiteral("ActionType"), "1"},
                        {F::System::msgType, QStringLiteral("SubscribeRequest")}});
        QTRY_VERIFY(m_client->quotesOf(QStringLiteral("MDMARKETRECORD")).size() >= 3);
        QSet<double> prices;
        for (const Reply &q : m_client->quotesOf(QStringLiteral("MDMARKETRECORD"))) {
            QCOMPARE(q.rows.value(0).value(QStringLiteral("Symbol")).toString(), QStringLiteral("600001"));
            QVERIFY(!q.rows.value(0).contains(QStringLiteral("record")));
            prices.insert(q.rows.value(0).value(QStringLiteral("LastPx")).toDouble());
        }
        QVERIFY(prices.size() > 1);
        m_client->send({{QStringLiteral("Symbol"), "600001"}, {QStringLiteral("ActionType"), "2"},
                        {F::System::msgType, QStringLiteral("SubscribeRequest")}});
        QTest::qWait(100);
        const int stopped = m_client->quotesOf(QStringLiteral("MDMARKETRECORD")).size();
        QTest::qWait(100);
        QCOMPARE(m_client->quotesOf(QStringLiteral("MDMARKETRECORD")).size(), stopped);
    }

    void scriptedFailures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("first login status") << "status" << "3000100" << 0;
        QTest::newRow("gateway status") << "status" << "32046" << 0;
        QTest::newRow("rejection") << "reject" << "" << 2;
        QTest::newRow("delay") << "delay" << "0" << 0;
        QTest::newRow("silence") << "silence" << "" << 1;
    }
    void scriptedFailures()
    {
        QFETCH(QString, mode);
        QFETCH(QString, status);
        QFETCH(int, code);
        m_scenario.failures.append({Quorix_MsgType::userRequest, mode, status, QStringLiteral("scripted text"),
                                    QStringLiteral("11"), 300, 1});
        startSim();
        m_client->setRequestTimeOut(1);
        QElapsedTimer timer;
        timer.start();
        const QString id = m_client->send(loginFields("demo", "Demo@2026", VxSim::SimBackEnd::expectedCheckCode()));
        const Reply reply = await(id);
        QCOMPARE(reply.code, code);
        const Row head = reply.rows.value(0);
        if (mode == QLatin1String("status")) {
            QCOMPARE(head.value(F::System::requestExeStatus).toString(), status);
            QCOMPARE(head.value(F::System::textDescription).toString(), QStringLiteral("scripted text"));
        } else if (mode == QLatin1String("reject")) {
            QCOMPARE(head.value(F::System::refMsgType).toString(), Quorix_MsgType::userRequest);
            QCOMPARE(head.value(F::System::businessRejectReason).toString(), QStringLiteral("11"));
        } else if (mode == QLatin1String("delay")) {
            QVERIFY(timer.elapsed() >= 290);
            QCOMPARE(head.value(F::System::requestExeStatus).toString(), status);
        }
        // Used up: the next login is answered normally.
        const Reply next = await(m_client->send(loginFields("demo", "Demo@2026", VxSim::SimBackEnd::expectedCheckCode())));
        QCOMPARE(next.code, 0);
        QCOMPARE(next.rows.value(0).value(F::System::requestExeStatus).toString(), QStringLiteral("0"));
    }

    void unlistedTypesAreRejectedAtOnce()
    {
        startSim();
        const Reply reply = await(m_client->send({{F::System::msgType, QStringLiteral("999999")}}), 1000);
        QCOMPARE(reply.code, 2);
        QCOMPARE(reply.rows.value(0).value(F::System::refMsgType).toString(), QStringLiteral("999999"));
    }

    void pagedAndTemplatedAnswers()
    {
        startSim();
        const Reply config = await(m_client->send({{QStringLiteral("11362"), "security.bonds.scales"},
                                                   {F::System::msgType, QStringLiteral("122206")}}));
        QCOMPARE(config.type, QStringLiteral("122207"));
        QCOMPARE(config.rows.value(1).value(QStringLiteral("11362")).toString(), QStringLiteral("security.bonds.scales"));

        const Reply page = await(m_client->send({{F::System::pageNo, 2}, {F::System::pageSize, 1},
                                                 {F::System::msgType, QStringLiteral("122082")}}));
        QCOMPARE(page.rows.size(), 2);
        QCOMPARE(page.rows.value(0).value(F::System::totalSize).toInt(), 2);
        QCOMPARE(page.rows.value(1).value(QStringLiteral("10114")).toString(), QStringLiteral("T002"));

        const Reply products = await(m_client->send({{F::Security::TimeVersion, "20261218000002"},
                                                     {F::System::requestNumber, 3},
                                                     {F::System::msgType, Quorix_MsgType::getProductInfoByVersionRequest}}));
        QCOMPARE(products.rows.value(0).value(F::System::subGroupNumber).toInt(), 3);
        QCOMPARE(products.rows.value(0).value(F::System::number).toInt(), 5);
        QCOMPARE(products.rows.value(0).value(F::System::Position).toLongLong(), 3);
        const Reply latest = await(m_client->send({{F::Security::TimeVersion, "20261218000007"},
                                                   {F::System::msgType, Quorix_MsgType::getProductInfoByVersionRequest}}));
        QCOMPARE(latest.rows.value(0).value(F::System::subGroupNumber).toInt(), 0);
    }

    void codeTableOnePerMarket()
    {
        startSim();
        auto *msg = new CMessageCommon;
        msg->SetType(QStringLiteral("CodeTableRequest"));
        CPackMessageCommon pack;
        pack.AddVaule(QStringLiteral("MarketID"), QStringLiteral("SH,SZ,DCE"));
        pack.AddVaule(F::System::msgType, QStringLiteral("CodeTableRequest"));
        msg->SetMsg(pack.GetPackedMsg(false));
        m_client->Put(m_client->pluginPid(), msg);
        QTRY_COMPARE(m_client->quotesOf(QStringLiteral("CodeTableResponse")).size(), 3);
        QStringList markets;
        for (const Reply &r : m_client->quotesOf(QStringLiteral("CodeTableResponse")))
            markets << r.rows.value(0).value(QStringLiteral("MarketID")).toString();
        markets.sort();
        QCOMPARE(markets, (QStringList{"DCE", "SH", "SZ"}));
    }
};

VX_TEST_MAIN(TestSimBackEnd)
#include "tst_simbackend.moc"
