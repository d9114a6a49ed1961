// The data center end to end against the loopback quote server: connect and
// verify, subscribe, pushed updates, a dropped link that reconnects, and the
// subscriptions made again after it.

#include <marketstore/rkfinancemanager.h>

#include <fakequoteserver/fakequoteserver.h>
#include <fakequoteserver/quoteframes.h>
#include <finance/cfinanceserver.h>

#include <vxtesting/testmain.h>

#include <QtTest>

using namespace RkMarketStore;
using namespace FakeQuote;

class TestMarketStoreQuoteLink : public QObject
{
    Q_OBJECT

private:
    FakeQuoteServer server;
    RkFinanceManager *fm = nullptr;
    QList<int> states;
    QList<int> zxgrtIds;
    QStringList minuteKeys;
    QStringList detailKeys;

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        server.script(FUN_RQS_ZXGRT, [](const FakeRequest &) {
            return QList<QByteArray>{frame(32, 0, listBody({{"600000", "Bank A", 1, 105000, 123456789, 77}}))};
        });
        server.script(FUN_RQS_MIN, [](const FakeRequest &) {
            return QList<QByteArray>{frame(36, 0, minuteBody({{100000, 10, 1000, 100000, 202401020931},
                                                              {101000, 20, 2000, 100500, 202401020932}},
                                                             99000))};
        });
        server.script(FUN_RQS_DETAIL, [](const FakeRequest &) {
            return QList<QByteArray>{frame(38, 0, detailBody({{101000, 100, 93001, 2, 'B'}}, 99000))};
        });

        fm = RkFinanceManager::instance();
        // The pages' thread receives the data center's signals queued.
        connect(fm, &RkFinanceManager::signalMarketConnect, this,
                [this](EConnectState s) { states << int(s); }, Qt::QueuedConnection);
        connect(fm, &RkFinanceManager::sigZxgrtChanged, this,
                [this](int id, QList<QString>) { zxgrtIds << id; }, Qt::QueuedConnection);
        connect(fm, &RkFinanceManager::signalMinDetailsChanged, this,
                [this](QString key, DayMinType) { minuteKeys << key; }, Qt::QueuedConnection);
        connect(fm, &RkFinanceManager::signalDetailsChanged, this,
                [this](QString key) { detailKeys << key; }, Qt::QueuedConnection);

        CFinanceServer *client = CFinanceServer::getFinanceServer();
        client->setVerificationText("TESTKEY09");
        client->setTimings(10000, 100, 2000, 0);
        fm->initFinanceServer(QStringLiteral("127.0.0.1"), server.port());
        QVERIFY(fm->hasServerInited());
        QTRY_VERIFY_WITH_TIMEOUT(fm->isNetConnected() && server.verifiedCount() == 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(1), 5000);
    }

    void cleanupTestCase()
    {
        fm->disconnectServer();
    }

    void secondInitKeepsTheFirstLink()
    {
        fm->initFinanceServer(QStringLiteral("127.0.0.2"), 1);
        QTest::qWait(100);
        QCOMPARE(server.connectionCount(), 1);
        QVERIFY(fm->isNetConnected());
    }

    void subscribeAndPush()
    {
        const int id = fm->requestZxgrt(QStringLiteral("600000"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(zxgrtIds.contains(id), 5000);
        QList<TAB_RKZXGRT> records;
        fm->getZxgrtList({"600000-1"}, records);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().m_sName, QString("Bank A"));
        QCOMPARE(records.first().m_mapFieldValue.value(FIELD_NOW), QString("10.50"));
        QCOMPARE(records.first().m_mapFieldValue.value(FIELD_AMOUNT), QString::fromUtf8("123.46万"));
        QCOMPARE(server.requestsOf(FUN_RQS_ZXGRT).last().subscribe, 1);

        RkReqMin min;
        min.m_sCode = QStringLiteral("600000.SH");
        min.m_iMarket = 1;
        const int minId = fm->requestMinDetails(min);
        QVERIFY(minId >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(minuteKeys.contains("600000-1"), 5000);
        QCOMPARE(fm->subMinDetails("600000-1").size(), 2);
        QCOMPARE(fm->getCodeInfo("600000-1").m_dPreClose, 9.9);

        // The server pushes the next minute of the subscription.
        minuteKeys.clear();
        server.push(frame(36, minId, minuteBody({{102000, 5, 500, 101000, 202401020933}}, 99000)));
        QTRY_VERIFY_WITH_TIMEOUT(minuteKeys.contains("600000-1"), 5000);
        const QList<__RkTrendLine> line = fm->subMinDetails("600000-1");
        QCOMPARE(line.size(), 3);
        QCOMPARE(line.last().m_dPrice, 10.2);

        RkReqDetails details;
        details.m_sCode = QStringLiteral("600000");
        details.m_iMarket = 1;
        QVERIFY(fm->requestDetails(details) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(detailKeys.contains("600000-1"), 5000);
        const QList<__RkSubDeal> deals = fm->subDeal("600000-1");
        QCOMPARE(deals.size(), 1);
        QCOMPARE(deals.first().m_iDirection, 1);
        QVERIFY(qAbs(deals.first().m_dChange - 0.2) < 1e-9);
    }

    void reconnectAndResubscribe()
    {
        states.clear();
        server.dropClient();
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(0), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(server.verifiedCount() == 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(fm->isNetConnected(), 5000);
        // The link change made every manager forget its request ids.
        QCOMPARE(fm->m_oTrendTimeManager.takeKeyRequestID("600000-1", 0), -1);

        // A page subscribes again when the link is back.
        server.clearRequests();
        zxgrtIds.clear();
        const int id = fm->requestZxgrt(QStringLiteral("600000"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(zxgrtIds.contains(id), 5000);
        QCOMPARE(server.requestsOf(FUN_RQS_ZXGRT).size(), 1);
        QCOMPARE(server.requestsOf(FUN_RQS_ZXGRT).first().requestId, id);
    }
};

VX_TEST_MAIN(TestMarketStoreQuoteLink)
#include "tst_marketstore_quotelink.moc"
