#include <appcore/login/netstatusdetector.h>

#include <TradeVocabulary/dazaza_values.h>
#include <vxcore/hcore.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/sessionkeys.h>
#include <vxhttpserver/httptestserver.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxtesting/testmain.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using Gateways = NetStatusDetector::Gateways;
Q_DECLARE_METATYPE(Gateways)

namespace {

NetManagerNS::NetInfoSt entry(const QString &name, const QString &ip, const QString &port, bool v6 = false)
{
    NetManagerNS::NetInfoSt e;
    e.name = name;
    e.ip = ip;
    e.port = port;
    e.isIpv6 = v6;
    return e;
}

// A port on 127.0.0.1 that refuses connections.
quint16 refusedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class TestNetStatusDetector : public QObject
{
    Q_OBJECT

private:
    QTcpServer m_listening;
    quint16 m_refused = 0;

    NetStatusDetector::Options loopbackOptions()
    {
        NetStatusDetector::Options o;
        o.connectTimeoutMs = 1000;
        o.ipServiceWaitMs = 200;
        o.lookupTimeoutMs = 2000;
        o.linkCheckDelayMs = 100;
        const QString open = QString::number(m_listening.serverPort());
        const QString refused = QString::number(m_refused);
        o.gateways = [open, refused] {
            Gateways g;
            g[Dazaza_Values::NetGateType::TradeGate]["A"] = entry("A", "127.0.0.1", open);
            g[Dazaza_Values::NetGateType::InfoGate]["A"] = entry("A", "127.0.0.1", refused);
            g[Dazaza_Values::NetGateType::TradeGate]["B"] = entry("B", "127.0.0.2", refused);
            return g;
        };
        o.isLocalNet = [] { return true; };
        o.h5nManagerAddr = [open] { return QStringLiteral("127.0.0.1:") + open + QStringLiteral("|127.0.0.9:1"); };
        return o;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_listening.listen(QHostAddress::LocalHost));
        m_refused = refusedPort();
        HCore::instance()->setCommonInfo(Portiva::ConnectStatus, QString());
        HCore::instance()->setCommonInfo(Teliq::ConnectStatus, QString());
    }

    void buildSites_data()
    {
        QTest::addColumn<Gateways>("gateways");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("ports"); // trade, info, update
        QTest::addColumn<int>("isIpv6");
        QTest::addColumn<int>("count");

        Gateways shared;
        shared[Dazaza_Values::NetGateType::UpdateGate]["U"] = entry("U", "10.0.0.1", "9000", true);
        shared[Dazaza_Values::NetGateType::TradeGate]["T"] = entry("T", "10.0.0.1", "8000");
        QTest::newRow("trade and update on one address")
            << shared << "10.0.0.1" << "T" << QStringList{"8000", "", "9000"} << 1 << 1;

        Gateways other;
        other[QStringLiteral("otherGate")]["O"] = entry("O", "10.0.0.2", "7000");
        other[Dazaza_Values::NetGateType::InfoGate]["I"] = entry("I", "10.0.0.3", "6000");
        QTest::newRow("other gate types store no port")
            << other << "10.0.0.2" << "O" << QStringList{"", "", ""} << 0 << 2;
        QTest::newRow("empty table") << Gateways() << "10.0.0.1" << "" << QStringList{"", "", ""} << 0 << 0;
    }

    void buildSites()
    {
        QFETCH(Gateways, gateways);
        QFETCH(QString, ip);
        QFETCH(QStringList, ports);
        const auto sites = NetStatusDetector::buildSites(gateways);
        QTEST(sites.size(), "count");
        const NetStatusInfoSt site = sites.value(ip);
        QTEST(site.name, "name");
        QCOMPARE(QStringList({site.tradePort, site.infoPort, site.updatePort}), ports);
        QTEST(site.isIpv6, "isIpv6");
        QCOMPARE(site.delay, -1);
        QCOMPARE(site.tradeStatus, 4);
    }

    void dnsStatus_data()
    {
        QTest::addColumn<bool>("resolved");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<int>("status");
        QTest::newRow("a site address") << true << QStringList{"10.9.9.9", "10.0.0.1"} << 0;
        QTest::newRow("no site address") << true << QStringList{"10.9.9.9"} << 2;
        QTest::newRow("no address") << true << QStringList() << 1;
        QTest::newRow("lookup failed") << false << QStringList() << 1;
    }

    void dnsStatus()
    {
        QFETCH(bool, resolved);
        QFETCH(QStringList, addresses);
        QTEST(NetStatusDetector::dnsStatusFor(resolved, addresses, {"10.0.0.1", "10.0.0.2"}), "status");
    }

    // The first refresh tests every gate; after the speed pass has measured
    // the refused site at 500 ms, the next refresh leaves it untested.
    void refreshTestsGatesThenSkipsSlowSites()
    {
        NetStatusDetector detector(loopbackOptions());
        QSignalSpy refreshed(&detector, &NetStatusDetector::signalNetStatusRefreshed);
        QSignalSpy delays(&detector, &NetStatusDetector::signalIpDelayDetected);
        QVERIFY(refreshed.wait(5000));

        NetStatusInfoSt a = detector.getNetInfo("127.0.0.1");
        QCOMPARE(a.name, QStringLiteral("A"));
        QCOMPARE(a.tradeStatus, 1);
        QCOMPARE(a.infoStatus, 2);
        QCOMPARE(a.updateStatus, 4);
        QCOMPARE(detector.getNetInfo("127.0.0.2").tradeStatus, 2);
        QCOMPARE(detector.getH5nManagerStatus(), 1);
        QCOMPARE(detector.getDnsStatusText(), QStringLiteral("内网无需解析"));
        const NetStatusInfoSt none = detector.getNetInfo("10.1.1.1");
        QCOMPARE(none.delay, -1);
        QCOMPARE(none.tradeStatus, 4);

        QTRY_COMPARE_WITH_TIMEOUT(delays.count(), 2, 5000);
        QVERIFY(detector.getNetInfo("127.0.0.1").delay < 500);
        QCOMPARE(detector.getNetInfo("127.0.0.2").delay, 500);

        detector.requestNetStatusRefresh();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 2, 5000);
        const NetStatusInfoSt b = detector.getNetInfo("127.0.0.2");
        QCOMPARE(b.tradeStatus, 3);
        QCOMPARE(b.infoStatus, 3);
        QCOMPARE(b.updateStatus, 3);
        QCOMPARE(detector.getAllNetInfo().size(), 2);
    }

    // Off the intranet the refresh asks the address service once and looks
    // the domain up; the current trading link is marked 0.
    void internetAddressAndCurrentLink()
    {
        VxTesting::HttpTestServer server;
        QVERIFY(server.start());
        server.route("GET", "/ip", VxTesting::HttpResponse::text(R"({"ip":"203.0.113.7"})", 200, "application/json"));
        HCore::instance()->setCommonInfo(Portiva::ConnectStatus, NET_STATE::CONNECTED);
        HCore::instance()->setCommonInfo(Portiva::ConnectAddr,
            QStringLiteral("127.0.0.1:") + QString::number(m_listening.serverPort()));

        NetStatusDetector::Options o = loopbackOptions();
        o.isLocalNet = [] { return false; };
        o.ipServiceUrl = server.url("/ip").toString();
        o.domain = QStringLiteral("localhost");
        NetStatusDetector detector(o);
        QSignalSpy refreshed(&detector, &NetStatusDetector::signalNetStatusRefreshed);
        QVERIFY(refreshed.wait(5000));
        QCOMPARE(detector.getInternetIp(), QStringLiteral("203.0.113.7"));
        QCOMPARE(detector.getNetInfo("127.0.0.1").tradeStatus, 0);
        QTRY_COMPARE_WITH_TIMEOUT(detector.getDnsStatus(), 0, 3000);

        detector.requestNetStatusRefresh();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 2, 5000);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().header("User-Agent"), QByteArray("curl/7.55.1"));

        HCore::instance()->setCommonInfo(Portiva::ConnectStatus, QString());
        HCore::instance()->setCommonInfo(Portiva::ConnectAddr, QString());
    }

    // Connection-state events close together give one link check; without
    // a link address the check changes nothing and says nothing.
    void tradingLinkCheck()
    {
        NetStatusDetector detector(loopbackOptions());
        QSignalSpy refreshed(&detector, &NetStatusDetector::signalNetStatusRefreshed);
        QVERIFY(refreshed.wait(5000));
        refreshed.clear();
        auto *frame = VxMainFrameInterface::GetInstance();

        emit frame->signalReceiveEvent(EventMsgID::SYSTEM_CONNECTSTATE, QStringLiteral("0"));
        QTest::qWait(300);
        QCOMPARE(refreshed.count(), 0);

        HCore::instance()->setCommonInfo(Portiva::ConnectAddr, QStringLiteral("127.0.0.2:1"));
        HCore::instance()->setCommonInfo(Portiva::ConnectStatus, NET_STATE::CONNECTED);
        emit frame->signalReceiveEvent(EventMsgID::SYSTEM_CONNECTSTATE, QStringLiteral("0"));
        QTest::qWait(30);
        emit frame->signalReceiveEvent(EventMsgID::SYSTEM_CONNECTSTATE, QStringLiteral("0"));
        QTest::qWait(400);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(detector.getNetInfo("127.0.0.2").tradeStatus, 0);
        QCOMPARE(detector.getNetInfo("127.0.0.1").tradeStatus, 1);

        HCore::instance()->setCommonInfo(Portiva::ConnectStatus, QStringLiteral("1"));
        emit frame->signalReceiveEvent(EventMsgID::SYSTEM_CONNECTSTATE, QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 2, 2000);
        QCOMPARE(detector.getNetInfo("127.0.0.2").tradeStatus, 1);
        HCore::instance()->setCommonInfo(Portiva::ConnectAddr, QString());
    }
};

VX_TEST_MAIN(TestNetStatusDetector)
#include "tst_netstatusdetector.moc"
