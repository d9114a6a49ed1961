// The message centre and the order requests against the simulated back end:
// topic subscriptions answered and unanswered, their renewal after the
// connection comes back, ticks into the last-tick cache, the replay of a
// young cached tick and the children of a split order. The simulator's
// script is written here, so the test states what it answers.

#include <TradeMsgCenter/trademsgcenter.h>
#include <TradeMsgCenter/trademsgcenterimpl_p.h>
#include <TradeMsgCenter/vxmarketdatahandler.h>

#include <basetradedatahub/basebusinessdatarequest.h>
#include <simnetplugin/simbackend.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxpresenterclass.h>

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <memory>
#include <mutex>

using F = Quorix_Fields;
using VxSim::Row;

namespace {

// Topics answered with their own topic echoed; new single orders answered
// with the child's id and quantity; one symbol ticking at a fixed price.
const char kScenario[] = R"({
  "users": [{"userId": "u01", "password": "Sim@2026"}],
  "answers": {
    "161001": {"type": "161002", "head": {"10069": "${10069}"}},
    "210000": {"type": "210005", "head": {"11": "${11}", "38": "${38}", "39": "0"}}
  },
  "ticks": {
    "intervalMs": 30,
    "records": [{"record": "MDMARKETRECORD", "Symbol": "SIM001.SH", "LastPx": 12.34, "step": 0}]
  }
})";

const QString kSymbol = QStringLiteral("SIM001.SH");

class Probe : public DazazaMsgInterface
{
public:
    explicit Probe(const QString &id)
        : m_id(id)
    {
    }
    QString pluginId() override { return m_id; }
    void ProcMsg(const QVariant &type, const QSharedPointer<QVariant> &) override { record(type); }
    void ProcQuotationMsg(const QVariant &type, const QSharedPointer<QVariant> &) override { record(type); }
    QList<QVariant> types()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_types;
    }

private:
    void record(const QVariant &type)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_types.append(type);
    }
    QString m_id;
    std::mutex m_lock;
    QList<QVariant> m_types;
};

// The page that sends the split order; keeps the answers to its children.
class OrderPage : public VxPresenterClass
{
public:
    OrderPage()
        : VxPresenterClass(QStringLiteral("Test.SimOrders#1"))
    {
    }
    void ProcMsg(QString, QVariant type, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        std::lock_guard<std::mutex> locker(lock);
        answers.append(qMakePair(type.toString(), unpack.GetAllValue().value(0)));
    }
    int count()
    {
        std::lock_guard<std::mutex> locker(lock);
        return answers.size();
    }
    std::mutex lock;
    QList<QPair<QString, Row>> answers;
};

QSharedPointer<DazazaMsgInterface> as(const QSharedPointer<Probe> &p)
{
    return p.staticCast<DazazaMsgInterface>();
}

// Runs after every call queued on the centre's thread before it: a topic
// request then has its answer (or its time-out).
void centreIdle()
{
    QMetaObject::invokeMethod(TradeMsgCenterImpl::instance(), [] {}, Qt::BlockingQueuedConnection);
}

int rememberedCount()
{
    int n = 0;
    const auto topics = TradeMsgCenterImpl::instance()->rememberedTopics();
    for (const auto &list : topics)
        n += list.size();
    return n;
}

} // namespace

class TestMsgCenterSim : public QObject
{
    Q_OBJECT

    VxTesting::TestWorkspace m_workspace;
    VxSim::SimScenario m_scenario;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;
    QDateTime m_now;

    // Starts the simulator and waits until the centre has renewed its
    // remembered topics for the connection state that the start posts; with
    // silentTopics, the simulator leaves that many more topic requests
    // unanswered after those.
    void startSim(int silentTopics = 0)
    {
        const int renewed = rememberedCount();
        VxSim::SimScenario scenario = m_scenario;
        if (silentTopics)
            scenario.failures.append({Quorix_MsgType::subscribeTopicRequest, QStringLiteral("silence"), QString(),
                                      QString(), QString(), 0, renewed + silentTopics});
        m_sim.reset(new VxSim::SimBackEnd(scenario));
        m_sim->start();
        QVERIFY(awaitRequests(Quorix_MsgType::subscribeTopicRequest, renewed));
        onCentre([] { return QString(); });
    }
    // Waits, spinning the simulator's (this) thread, until the simulator has
    // taken n requests of the type.
    bool awaitRequests(const QString &type, int n, int ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_sim->requestCount(type) < n && timer.elapsed() < ms)
            QTest::qWait(10);
        return m_sim->requestCount(type) == n;
    }
    // Calls fn on the centre's thread while this thread keeps serving the
    // simulator, and returns its result.
    QString onCentre(std::function<QString()> fn)
    {
        auto result = std::make_shared<QString>();
        auto done = std::make_shared<QAtomicInt>(0);
        QMetaObject::invokeMethod(TradeMsgCenterImpl::instance(), [fn, result, done] {
            *result = fn();
            done->storeRelease(1);
        });
        QElapsedTimer timer;
        timer.start();
        while (!done->loadAcquire() && timer.elapsed() < 10000)
            QTest::qWait(10);
        return *result;
    }

private slots:
    void initTestCase()
    {
        const QString path = m_workspace.path() + QStringLiteral("/scenario.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kScenario);
        file.close();
        QString error;
        QVERIFY2(m_scenario.load(path, &error), qPrintable(error));
        CBusinessDataBase::GetInstance()->AddLoginAccount({{F::UserAccount::userID, QStringLiteral("u01")}});
        TradeMsgCenter::instance();
        QVERIFY(TradeMsgCenterImpl::instance()->presenter());
        m_now = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
        VxMarketDataHandler::instance()->setClock([this] { return m_now; });
    }
    void cleanup()
    {
        m_sim.reset();
        TradeMsgCenterImpl::instance()->setTopicTimeout(10000);
        QTest::qWait(20);
    }

    void topicAnsweredOrSilent_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("answered") << false;
        QTest::newRow("silent") << true;
    }
    void topicAnsweredOrSilent()
    {
        QFETCH(bool, silent);
        TradeMsgCenterImpl *impl = TradeMsgCenterImpl::instance();
        const QString type = silent ? QStringLiteral("230102") : QStringLiteral("230101");
        if (silent)
            impl->setTopicTimeout(300);
        startSim(silent ? 2 : 0);
        const int before = m_sim->requestCount(Quorix_MsgType::subscribeTopicRequest);

        // The request itself, as the centre's thread sends it.
        QElapsedTimer timer;
        timer.start();
        const QString status = onCentre([impl, type] { return impl->SendSubscribeMsgToServerice(type, {}, true); });
        QCOMPARE(status, silent ? QStringLiteral("-1") : QStringLiteral("0"));
        if (silent) {
            QVERIFY(timer.elapsed() >= 290);
            QVERIFY(timer.elapsed() < 5000);
        }
        QCOMPARE(m_sim->requestCount(Quorix_MsgType::subscribeTopicRequest), before + 1);

        // Through an endpoint: only an answered topic is remembered.
        QSharedPointer<Probe> p(new Probe(QStringLiteral("simtopic#%1").arg(type)));
        const int sent = m_sim->requestCount(Quorix_MsgType::subscribeTopicRequest);
        TradeMsgCenter::instance().subscribeMsg(as(p), type, QVariantMap{{QStringLiteral("extra"), type}});
        QVERIFY(awaitRequests(Quorix_MsgType::subscribeTopicRequest, sent + 1));
        onCentre([] { return QString(); });
        QCOMPARE(impl->rememberedTopics().contains(type), !silent);
        if (!silent)
            QCOMPARE(impl->rememberedTopics().value(type), (QList<QVariantMap>{{{QStringLiteral("extra"), type}}}));
    }

    void topicsRenewedWhenConnected()
    {
        startSim();
        TradeMsgCenterImpl *impl = TradeMsgCenterImpl::instance();
        QSharedPointer<Probe> p(new Probe(QStringLiteral("simrenew#1")));
        const QString type = QStringLiteral("230103");
        int sent = m_sim->requestCount(Quorix_MsgType::subscribeTopicRequest);
        TradeMsgCenter::instance().subscribeMsg(as(p), type, QVariantMap());
        QVERIFY(awaitRequests(Quorix_MsgType::subscribeTopicRequest, sent + 1));
        onCentre([] { return QString(); });
        QVERIFY(impl->rememberedTopics().contains(type));

        // The back end posts the connection state "0": every remembered
        // topic is asked for again, once.
        const int remembered = rememberedCount();
        sent = m_sim->requestCount(Quorix_MsgType::subscribeTopicRequest);
        m_sim->publishConnectState();
        QVERIFY(awaitRequests(Quorix_MsgType::subscribeTopicRequest, sent + remembered));
        onCentre([] { return QString(); });
        QTest::qWait(50);
        QCOMPARE(m_sim->requestCount(Quorix_MsgType::subscribeTopicRequest), sent + remembered);
        QCOMPARE(rememberedCount(), remembered);
    }

    void ticksReachCacheAndEndpoint()
    {
        startSim();
        TradeMsgCenter &c = TradeMsgCenter::instance();
        QSharedPointer<Probe> p(new Probe(QStringLiteral("simtick#1")));
        QCOMPARE(c.getCurrentPrice(kSymbol), 0.0);
        c.subscribeQuotations(as(p), 1, {kSymbol});
        QVERIFY(awaitRequests(QStringLiteral("SubscribeRequest"), 1));
        QTRY_COMPARE(c.getCurrentPrice(kSymbol), 12.34);
        QTRY_VERIFY(!p->types().isEmpty());
        QCOMPARE(p->types().first(), QVariant(QStringLiteral("MDMARKETRECORD")));
        QVariantMap row;
        QVERIFY(c.getCurrentTick(kSymbol, row));
        QCOMPARE(row.value(QStringLiteral("Symbol")).toString(), kSymbol);
        QDateTime time;
        QVERIFY(c.getCurrentTick(kSymbol, time));
        QCOMPARE(time, m_now);
    }

    void youngTickReplayed_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("replayed");
        QTest::newRow("4 s") << 4 << true;
        QTest::newRow("5 s") << 5 << false;
    }
    void youngTickReplayed()
    {
        QFETCH(int, age);
        QFETCH(bool, replayed);
        startSim();
        TradeMsgCenter &c = TradeMsgCenter::instance();
        // A first page brings the symbol's ticks into the cache.
        static int round = 0;
        ++round;
        m_now = m_now.addSecs(60);
        QSharedPointer<Probe> first(new Probe(QStringLiteral("simreplay#%1a").arg(round)));
        const QDateTime start = m_now;
        c.subscribeQuotations(as(first), 1, {kSymbol});
        QTRY_COMPARE(VxMarketDataHandler::instance()->getTick(kSymbol).time, start);
        // The simulator stops ticking; the cached tick ages by the clock.
        const int requests = m_sim->requestCount(QStringLiteral("SubscribeRequest"));
        // Presenters live on their own thread and go with deleteLater.
        QScopedPointer<VxPresenterClass, QScopedPointerDeleteLater> stopper(
            new VxPresenterClass(QStringLiteral("Test.SimStopper")));
        BaseBusinessDataRequest::UnSubscribeSecurityQuotation(stopper.data(), QVariant(QStringList{kSymbol}), 1, 2);
        QVERIFY(awaitRequests(QStringLiteral("SubscribeRequest"), requests + 1));
        QTest::qWait(100);
        m_now = m_now.addSecs(age);

        // A second page subscribes the same symbol.
        QSharedPointer<Probe> second(new Probe(QStringLiteral("simreplay#%1b").arg(round)));
        c.subscribeQuotations(as(second), 1, {kSymbol});
        centreIdle();
        QTest::qWait(100);
        QCOMPARE(m_sim->requestCount(QStringLiteral("SubscribeRequest")), requests + (replayed ? 1 : 2));
        if (replayed) {
            QTRY_COMPARE(second->types().size(), 1);
            QCOMPARE(second->types().first(), QVariant(QStringLiteral("MDMARKETRECORD")));
        } else {
            // Asked for afresh: the simulator ticks again.
            QTRY_VERIFY(!second->types().isEmpty());
            QTRY_COMPARE(VxMarketDataHandler::instance()->getTick(kSymbol).time, m_now);
        }
    }

    void splitOrderChildrenAnswered()
    {
        startSim();
        QScopedPointer<OrderPage, QScopedPointerDeleteLater> page(new OrderPage);
        const Row order{{F::Security::symbol, kSymbol},
                        {F::Security::orderQty, 950},
                        {F::CustomField::splitQty, 300},
                        {F::UserAccount::tradingAccount, QStringLiteral("T1")}};
        QCOMPARE(BaseBusinessDataRequest::SplitTradeOrder(page.data(), order), QString());
        QVERIFY(awaitRequests(Quorix_MsgType::newOrderSingle, 4));
        QTRY_COMPARE(page->count(), 4);
        QTest::qWait(100);
        QCOMPARE(m_sim->requestCount(Quorix_MsgType::newOrderSingle), 4);
        QList<int> quantities;
        QSet<QString> ids;
        for (const auto &answer : qAsConst(page->answers)) {
            QCOMPARE(answer.first, QStringLiteral("210005"));
            QCOMPARE(answer.second.value(F::System::requestExeStatus).toString(), QStringLiteral("0"));
            quantities.append(answer.second.value(F::Security::orderQty).toInt());
            ids.insert(answer.second.value(F::Security::clOrdID).toString());
        }
        std::sort(quantities.begin(), quantities.end());
        QCOMPARE(quantities, (QList<int>{50, 300, 300, 300}));
        QCOMPARE(ids.size(), 4);
        QVERIFY(!ids.contains(QString()));
    }
};

VX_TEST_MAIN(TestMsgCenterSim)
#include "tst_msgcenter_sim.moc"
