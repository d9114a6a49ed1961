// The quote client against the fake quote server over loopback TCP:
// verification, requests and replies, pushes, framing on the wire,
// heartbeats, reconnection and network loss.
#include <finance/cfinanceserver.h>
#include <finance/rkanalyzepackage.h>
#include <finance/rkcomfun.h>
#include <finance/rkrequestpackage.h>
#include <fakequoteserver/fakequoteserver.h>
#include <fakequoteserver/quoteframes.h>

#include <vxtesting/testmain.h>

#include <QMutex>
#include <QTextCodec>
#include <QtTest>

#include <atomic>

using namespace FakeQuote;

namespace {

QMutex g_mutex;
QList<int> g_states;
QList<int> g_codes;
QList<int> g_requestIds;
QList<int> g_rowCounts;
std::atomic<bool> g_online{true};

void onState(EConnectState s)
{
    QMutexLocker l(&g_mutex);
    g_states << int(s);
}

void onData(void *record, EFunCode code)
{
    QMutexLocker l(&g_mutex);
    g_codes << int(code);
    if (code == FUN_RQS_KLINE) {
        auto *k = static_cast<TAG_ANS_KLINE *>(record);
        g_requestIds << k->m_iRequestID;
        g_rowCounts << int(k->m_lstKLine.size());
    }
}

int codeCount(int code)
{
    QMutexLocker l(&g_mutex);
    return g_codes.count(code);
}

QList<int> states()
{
    QMutexLocker l(&g_mutex);
    return g_states;
}

QList<Bar> someBars(int n)
{
    QList<Bar> bars;
    for (int i = 0; i < n; ++i)
        bars << Bar{202401020930LL + i, 100000, 101000, 99000, 100500, 10, 1000};
    return bars;
}

} // namespace

class TestFinanceLink : public QObject
{
    Q_OBJECT

private:
    FakeQuoteServer *server = nullptr;
    CFinanceServer *client = nullptr;

    void start(const char *text = "TESTKEY09")
    {
        client->setServerIP("127.0.0.1");
        client->setServerPort(server->port());
        client->setConnectTimeOut(5);
        client->setVerificationText(text);
        QCOMPARE(client->doWork(), std::string());
    }

    std::int16_t sendKline()
    {
        TAG_RQS_KLINE k;
        k.funCode = FUN_RQS_KLINE;
        k.subscribe = 1;
        k.requestId = client->getRequestID();
        k.code = "600000";
        k.count = 10;
        k.fields = {1, 2, 3, 4, 5, 6, 7};
        CRequestKlinePackage p;
        client->createRequestPackage(&p, &k);
        return k.requestId;
    }

private slots:
    void init()
    {
        {
            QMutexLocker l(&g_mutex);
            g_states.clear();
            g_codes.clear();
            g_requestIds.clear();
            g_rowCounts.clear();
        }
        g_online = true;
        server = new FakeQuoteServer;
        QVERIFY(server->listen());
        client = CFinanceServer::createStandalone();
        client->setTimings(10000, 100, 2000, 0);
        client->setNetworkCheck([] { return g_online.load(); });
        client->registerDealConnectStateChanged(onState);
        client->registerDealFinanceData(onData);
        CommFun::instance()->resetRequestID();
    }
    void cleanup()
    {
        client->setExit(true);
        client->disconnectToServer();
        delete client;
        client = nullptr;
        delete server;
        server = nullptr;
    }

    void verifiesAndAnswers()
    {
        server->script(FUN_RQS_KLINE, [](const FakeRequest &) {
            return QList<QByteArray>{frame(34, 0, klineBody(someBars(3)))};
        });
        start();
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
        QCOMPARE(states(), (QList<int>{1, 1}));
        const std::int16_t id = sendKline();
        QTRY_COMPARE_WITH_TIMEOUT(codeCount(FUN_RQS_KLINE), 1, 5000);
        const FakeRequest r = server->requestsOf(FUN_RQS_KLINE).value(0);
        QCOMPARE(r.requestId, int(id));
        QCOMPARE(r.subscribe, 1);
        QCOMPARE(r.channel, 2);
        QCOMPARE(r.source, 5);
        QMutexLocker l(&g_mutex);
        QCOMPARE(g_requestIds.value(0), int(id));
        QCOMPARE(g_rowCounts.value(0), 3);
    }

    void wrongTextStaysUnverified()
    {
        start("WRONGKEY0");
        QTRY_COMPARE_WITH_TIMEOUT(server->rejectedAnswers(), 1, 5000);
        sendKline();
        QTest::qWait(200);
        QVERIFY(!client->isVerified());
        QVERIFY(server->requests().isEmpty()); // nothing leaves an unverified link
        QCOMPARE(client->pendingRequests(), 1);
    }

    void seedInPieces()
    {
        server->setSeedChunk(10);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
    }

    void shortSeedTimesOut()
    {
        server->setSeed(QByteArray(20, '\x07'));
        client->setTimings(10000, 100, 200, 0);
        start();
        // The client waits for the rest of the seed, gives up, reconnects.
        QTRY_VERIFY_WITH_TIMEOUT(server->connectionCount() >= 2, 5000);
        QCOMPARE(server->rejectedAnswers(), 0);
        QVERIFY(!client->isVerified());
    }

    void wireFraming_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("whole") << 0;
        QTest::newRow("split at every few bytes") << 1;
        QTest::newRow("glued with heartbeats") << 2;
        QTest::newRow("compressed") << 3;
    }
    void wireFraming()
    {
        QFETCH(int, mode);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
        const QByteArray f = frame(34, 7, klineBody(someBars(4)));
        switch (mode) {
        case 0:
            server->push(f);
            server->push(f);
            break;
        case 1:
            server->pushSplit(f + f, {3, 4, 20, 60, f.size() + 2, f.size() + 100});
            break;
        case 2:
            server->push(heartbeat() + f + heartbeat() + f + heartbeat());
            break;
        case 3:
            server->push(compressed(f) + compressed(f, true));
            break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(codeCount(FUN_RQS_KLINE), 2, 5000);
        QMutexLocker l(&g_mutex);
        QCOMPARE(g_rowCounts, (QList<int>{4, 4}));
    }

    void heartbeatsLeave()
    {
        client->setTimings(100, 100, 2000, 0);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(server->heartbeats() >= 2, 5000);
    }

    void reconnectsAfterDrop()
    {
        start();
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
        server->dropClient();
        QTRY_VERIFY_WITH_TIMEOUT(!client->isVerified(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(server->verifiedCount(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
        QVERIFY(states().contains(0));
        // Requests queued while down leave after the new verification.
        sendKline();
        QTRY_COMPARE_WITH_TIMEOUT(server->requestsOf(FUN_RQS_KLINE).size(), 1, 5000);
    }

    void oversizeFrameClosesLink()
    {
        start();
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
        server->push(QByteArray::fromHex("0200000001"));
        QTRY_COMPARE_WITH_TIMEOUT(server->verifiedCount(), 2, 5000); // closed, then reconnected
    }

    void noReconnectAfterDisconnect()
    {
        start();
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
        client->disconnectToServer();
        QTest::qWait(400);
        QCOMPARE(server->connectionCount(), 1);
    }

    void networkLoss()
    {
        start();
        QTRY_VERIFY_WITH_TIMEOUT(client->isVerified(), 5000);
        client->getRequestID();
        client->getRequestID();
        g_online = false;
        QTRY_VERIFY_WITH_TIMEOUT(states().endsWith(0), 5000);
        QCOMPARE(client->getRequestID(), std::int16_t(0)); // counter restarted
        g_online = true;
        // The loss is reported as 2 after the next verification.
        server->dropClient();
        QTRY_VERIFY_WITH_TIMEOUT(states().endsWith(2), 5000);
    }

    void doWorkFailures()
    {
        client->setServerIP("127.0.0.1");
        client->setServerPort(0);
        const std::string text = client->doWork();
        QCOMPARE(QTextCodec::codecForName("GBK")->toUnicode(QByteArray::fromStdString(text)),
                 QStringLiteral("连接 服务器 失败"));
        QCOMPARE(text.size(), std::size_t(16));
    }

    void exitPause()
    {
        client->setTimings(10000, 100, 2000, 300);
        start();
        QElapsedTimer t;
        t.start();
        client->setExit(true);
        QVERIFY(t.elapsed() >= 290);
    }
};

VX_TEST_GUILESS_MAIN(TestFinanceLink)
#include "tst_financelink.moc"
