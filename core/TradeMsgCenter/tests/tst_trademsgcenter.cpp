#include <TradeMsgCenter/dazazamsghandlerthread_p.h>
#include <TradeMsgCenter/trademsgcenter.h>
#include <TradeMsgCenter/trademsgcenterimpl_p.h>
#include <TradeMsgCenter/vxmarketdatahandler.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/scriptedbackend.h>

#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>

using Row = QMap<QString, QVariant>;
using VxTesting::ScriptedBackEnd;

namespace {

struct Received
{
    int kind;
    QVariant type;
    QVariant data;
    QThread *thread;
};

// An endpoint that records what reaches it; a hook may run inside a handler.
class Probe : public DazazaMsgInterface
{
public:
    explicit Probe(const QString &id, bool single = false)
        : m_id(id)
        , m_single(single)
    {
    }

    QString pluginId() override { return m_id; }
    void ProcMsg(const QVariant &type, const QSharedPointer<QVariant> &data) override { record(1, type, data); }
    void ProcEventMsg(const QVariant &type, const QSharedPointer<QVariant> &data) override
    {
        record(2, type, data);
        if (onEvent)
            onEvent(type);
    }
    void ProcQuotationMsg(const QVariant &type, const QSharedPointer<QVariant> &data) override
    {
        record(0, type, data);
    }
    bool singleQuotationThread() override { return m_single; }
    bool singleEventThread() override { return m_single; }
    bool singleMsgThread() override { return m_single; }

    QList<Received> got()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_got;
    }
    int count()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_got.size();
    }
    QList<QVariant> data(int kind)
    {
        QList<QVariant> out;
        for (const Received &r : got()) {
            if (r.kind == kind)
                out.append(r.data);
        }
        return out;
    }

    std::function<void(const QVariant &)> onEvent;

private:
    void record(int kind, const QVariant &type, const QSharedPointer<QVariant> &data)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_got.append({kind, type, data ? *data : QVariant(), QThread::currentThread()});
    }

    QString m_id;
    bool m_single;
    std::mutex m_lock;
    QList<Received> m_got;
};

using ProbePtr = QSharedPointer<Probe>;

QSharedPointer<DazazaMsgInterface> as(const ProbePtr &p)
{
    return p.staticCast<DazazaMsgInterface>();
}

QSharedPointer<QVariant> rows(const QVariantList &list)
{
    return QSharedPointer<QVariant>(new QVariant(list));
}

QVariantMap tickRow(const QString &symbol, double last)
{
    return QVariantMap{{QStringLiteral("Symbol"), symbol}, {QStringLiteral("LastPx"), last}};
}

int nextEventId()
{
    static int id = 0x7A000;
    return ++id;
}

} // namespace

class TestTradeMsgCenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void defaultPluginIds();
    void endpointTable();
    void quotationKeys_data();
    void quotationKeys();
    void tickCache();
    void replayRecordTypeName_data();
    void replayRecordTypeName();

    void poolReuse();
    void dedicatedThreadTakesPartInDispatch();
    void quotationSymbolFilter();
    void subscribingTwiceCountsOnce();

    void producersKeepPerEndpointOrder();
    void routedEvents();
    void prefixFilter();
    void subscribeFromHandler();
    void unsubscribe();

    void topicSubscription();
    void topicSubscriptionRefusedOrSilent_data();
    void topicSubscriptionRefusedOrSilent();
    void executionReportsNeedNoTopic();
    void quotationSubscriptionReplay_data();
    void quotationSubscriptionReplay();
    void pushedQuotations();
    void plainEventBodies();

private:
    std::unique_ptr<ScriptedBackEnd> m_backEnd;
    QDateTime m_now;
};

void TestTradeMsgCenter::initTestCase()
{
    CBusinessDataBase::GetInstance()->AddLoginAccount({{Quorix_Fields::UserAccount::userID, QStringLiteral("u01")}});
    m_backEnd.reset(new ScriptedBackEnd);
    m_backEnd->setUnanswered({QStringLiteral("SubscribeRequest")});
    TradeMsgCenter::instance();
    QVERIFY(TradeMsgCenterImpl::instance()->presenter());
    m_now = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
    VxMarketDataHandler::instance()->setClock([this] { return m_now; });
}

void TestTradeMsgCenter::cleanup()
{
    TradeMsgCenterImpl::instance()->setTopicTimeout(10000);
}

void TestTradeMsgCenter::defaultPluginIds()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    const QString first = c.getDefaultPluginId(QStringLiteral("X"));
    QVERIFY(first.startsWith(QLatin1String("X_")));
    const int n = first.mid(2).toInt();
    QVERIFY(n >= 1);
    QCOMPARE(c.getDefaultPluginId(QStringLiteral("X")), QStringLiteral("X_%1").arg(n + 1));
    QCOMPARE(c.getDefaultPluginId(QStringLiteral("Y")), QStringLiteral("Y_%1").arg(n + 2));
}

void TestTradeMsgCenter::endpointTable()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    QVERIFY(!c.getPluginInterface(QString()));
    QVERIFY(!c.getPluginInterface(QStringLiteral("nobody#1")));

    ProbePtr a(new Probe(QStringLiteral("tbl#1")));
    ProbePtr b(new Probe(QStringLiteral("tbl#1")));
    const int id = nextEventId();
    c.subscribeEvent(as(a), id, QString());
    c.addPluginInterface(as(b));
    QCOMPARE(c.getPluginInterface(QStringLiteral("tbl#1")).data(), static_cast<DazazaMsgInterface *>(b.data()));
    // The first endpoint's subscription stays in force.
    c.putEvent(id, 7);
    QTRY_COMPARE(a->count(), 1);
    QCOMPARE(b->count(), 0);

    // Unsubscribing first leaves an endpoint unregistered.
    ProbePtr d(new Probe(QStringLiteral("tbl#2")));
    c.subscribeEvent(as(d), id, QString(), false);
    QVERIFY(!c.getPluginInterface(QStringLiteral("tbl#2")));
}

void TestTradeMsgCenter::quotationKeys_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("period");
    QTest::addColumn<QString>("key");
    const QVariant none;
    for (const char *t : {"MDMARKETRECORD", "MDFUTURERECORD", "MDOPTIONRECORD", "MDINDEXRECORD", "MDSPOTRECORD"})
        QTest::newRow(t) << QString::fromLatin1(t) << none << "1";
    QTest::newRow("transaction") << "MDTRANSACTIONRECORD" << none << "2";
    QTest::newRow("order") << "MDORDERRECORD" << none << "3";
    QTest::newRow("ups downs") << "ADUPSDOWNSANALYSISRECORD" << none << "51";
    QTest::newRow("ranking") << "ADINDICATORSRANKINGRECORD" << none << "52";
    QTest::newRow("fund flow") << "ADFUNDFLOWANALYSIS" << none << "54";
    QTest::newRow("order book") << "MDORDERBOOKSNAPSHOTRECORD" << none << "55";
    QTest::newRow("lending") << "MDSECURITYLENDING" << none << "59";
    QTest::newRow("quote") << "MDQUOTERECORD" << none << "70";
    const QList<QPair<int, QString>> periods{{1, "20"}, {2, "25"}, {3, "21"}, {4, "22"},
                                             {5, "23"}, {6, "24"}, {10, "26"}, {7, "ADKLine"}};
    for (const auto &p : periods)
        QTest::addRow("kline %d", p.first) << "ADKLine" << QVariant(p.first) << p.second;
    QTest::newRow("kline without rows") << "ADKLine" << none << "ADKLine";
    QTest::newRow("other") << "SOMETHINGELSE" << none << "SOMETHINGELSE";
}

void TestTradeMsgCenter::quotationKeys()
{
    QFETCH(QString, type);
    QFETCH(QVariant, period);
    QFETCH(QString, key);
    QVariantList list;
    if (period.isValid())
        list.append(QVariantMap{{QStringLiteral("PeriodType"), period}});
    QCOMPARE(VxMarketDataHandler::quotationKey(type, rows(list)), key);
    // A subscription by number also takes the records that arrive by name.
    bool numeric = false;
    const int number = key.toInt(&numeric);
    if (numeric && !period.isValid())
        QVERIFY(VxMarketDataHandler::recordTypeNames(number).contains(type));
}

void TestTradeMsgCenter::tickCache()
{
    VxMarketDataHandler *cache = VxMarketDataHandler::instance();
    TradeMsgCenter &c = TradeMsgCenter::instance();
    const QString sym = QStringLiteral("TC0001.SH");

    QCOMPARE(c.getCurrentPrice(sym), 0.0);
    QVariantMap row{{QStringLiteral("keep"), 1}};
    QVERIFY(!c.getCurrentTick(sym, row));
    QCOMPARE(row.value(QStringLiteral("keep")).toInt(), 1);
    QVariant tick(42);
    QVERIFY(!c.getCurrentTick(sym, tick));
    QCOMPARE(tick.toInt(), 42);
    QDateTime time;
    QVERIFY(!c.getCurrentTick(sym, time));
    QVERIFY(!time.isValid());

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("recv null tick msg:"));
    cache->recvTick(rows({QVariantMap{{QStringLiteral("LastPx"), 3.0}}}));
    QVERIFY(!c.getCurrentTick(QString()));

    cache->recvTick(rows({tickRow(sym, 10.5)}));
    m_now = m_now.addSecs(1);
    cache->recvTick(rows({tickRow(sym, 11.25)}));
    QCOMPARE(c.getCurrentPrice(sym), 11.25);
    QVERIFY(c.getCurrentTick(sym, time));
    QCOMPARE(time, m_now);
    QVERIFY(c.getCurrentTick(sym, row));
    QCOMPARE(row.value(QStringLiteral("Symbol")).toString(), sym);

    // A stored tick without rows answers no price and no row.
    const QString empty = QStringLiteral("TC0002.SH");
    QVERIFY(!c.getCurrentTick(empty));
}

void TestTradeMsgCenter::replayRecordTypeName_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("option") << "7" << "MDOPTIONRECORD";
    QTest::newRow("futures") << "8" << "MDFUTURERECORD";
    QTest::newRow("index") << "1" << "MDINDEXRECORD";
    QTest::newRow("metal") << "11" << "MDSPOTRECORD";
    QTest::newRow("stock") << "2" << "MDMARKETRECORD";
    QTest::newRow("unknown") << QString() << "MDMARKETRECORD";
}

void TestTradeMsgCenter::replayRecordTypeName()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    const QString symbol = QStringLiteral("RT%1.SH").arg(type.isEmpty() ? QStringLiteral("X") : type);
    if (!type.isEmpty()) {
        Row r{{Quorix_Fields::Security::symbol, symbol},
              {Quorix_Fields::UserAccount::securityExchange, QStringLiteral("1")},
              {Quorix_Fields::MDCFieldDefine::mdcSecurityType, type}};
        CBusinessDataBase::GetInstance()->AddSecurityProductInfoList({r});
    }
    QCOMPARE(VxMarketDataHandler::recordTypeName(symbol), name);
}

void TestTradeMsgCenter::poolReuse()
{
    DazazaThreadPool pool;
    ProbePtr a(new Probe("a")), b(new Probe("b")), c(new Probe("c")), d(new Probe("d"));
    auto t0 = pool.getThread(as(a), false);
    auto t1 = pool.getThread(as(b), false);
    QVERIFY(t0 && t1 && t0 != t1);
    QCOMPARE(t0->index(), 0);
    QCOMPARE(t1->index(), 1);
    // Lightly loaded: the first thread is reused.
    QCOMPARE(pool.getThread(as(c), false), t0);

    // Three registrations on thread 0: the walk moves on to thread 1.
    for (const char *k : {"k1", "k2", "k3"})
        t0->addPluginInterface(as(a), QString::fromLatin1(k), QString());
    QCOMPARE(t0->registrations(), 3);
    QCOMPARE(pool.getThread(as(d), false), t1);
    // Both busy: the last thread of the list.
    for (const char *k : {"k1", "k2", "k3"})
        t1->addPluginInterface(as(b), QString::fromLatin1(k), QString());
    QCOMPARE(pool.getThread(as(d), false), t1);

    // A dedicated thread is always new.
    auto t2 = pool.getThread(as(d), true);
    QVERIFY(t2 != t0 && t2 != t1);
    QCOMPARE(t2->index(), 2);
    QCOMPARE(pool.threads().size(), 3);
}

void TestTradeMsgCenter::dedicatedThreadTakesPartInDispatch()
{
    DazazaThreadPool pool;
    ProbePtr shared(new Probe("s")), own(new Probe("o", true));
    auto ts = pool.getThread(as(shared), false);
    auto to = pool.getThread(as(own), true);
    ts->addPluginInterface(as(shared), "9", QString());
    to->addPluginInterface(as(own), "9", QString());
    pool.dispatch(QStringLiteral("9"), rows({1}), MsgKind_Msg, QString());
    pool.dispatch(QStringLiteral("10"), rows({2}), MsgKind_Msg, QString());
    QTRY_COMPARE(shared->count(), 1);
    QTRY_COMPARE(own->count(), 1);
    QVERIFY(shared->got().first().thread != own->got().first().thread);
    QCOMPARE(own->got().first().thread, static_cast<QThread *>(to.data()));
    QCOMPARE(own->got().first().type, QVariant(QStringLiteral("9")));
}

void TestTradeMsgCenter::quotationSymbolFilter()
{
    DazazaThreadPool pool;
    ProbePtr some(new Probe("some")), all(new Probe("all"));
    auto t = pool.getThread(as(some), false);
    t->addPluginInterface(as(some), 1, QString());
    t->addPluginInterface(as(all), 1, QString());
    some->getImpl()->updateQuotationSymbol(1, QStringLiteral("A.SH"));
    all->getImpl()->updateQuotationSymbol(1, QStringLiteral("all_symbol"));

    pool.dispatch(QStringLiteral("MDMARKETRECORD"), rows({tickRow("B.SH", 1)}), MsgKind_Quotation, QString());
    pool.dispatch(QStringLiteral("MDOPTIONRECORD"), rows({tickRow("A.SH", 2)}), MsgKind_Quotation, QString());
    pool.dispatch(QStringLiteral("MDMARKETRECORD"), rows({}), MsgKind_Quotation, QString());
    pool.dispatch(QStringLiteral("MDORDERRECORD"), rows({tickRow("A.SH", 3)}), MsgKind_Quotation, QString());
    QTRY_COMPARE(all->count(), 3);
    QTRY_COMPARE(some->count(), 2);
    const QList<Received> got = some->got();
    QCOMPARE(got.at(0).type, QVariant(QStringLiteral("MDOPTIONRECORD")));
    QCOMPARE(got.at(1).data.toList().size(), 0);
}

void TestTradeMsgCenter::subscribingTwiceCountsOnce()
{
    DazazaThreadPool pool;
    ProbePtr p(new Probe("twice"));
    auto t = pool.getThread(as(p), false);
    t->addPluginInterface(as(p), 77, QStringLiteral("m1"));
    t->addPluginInterface(as(p), 77, QStringLiteral("m9"));
    t->addPluginInterface(as(p), 77, QString());
    QCOMPARE(t->registrations(), 1);
    QCOMPARE(p->getImpl()->getEventSrcIdPrefix(77), QStringLiteral("m9"));
    pool.dispatch(77, rows({}), MsgKind_Msg, QString());
    QTRY_COMPARE(p->count(), 1);
    QTest::qWait(20);
    QCOMPARE(p->count(), 1);
}

void TestTradeMsgCenter::producersKeepPerEndpointOrder()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    const int id = nextEventId();
    ProbePtr a(new Probe(QStringLiteral("ord#1"))), b(new Probe(QStringLiteral("ord#2"))),
        own(new Probe(QStringLiteral("ord#3"), true));
    for (const ProbePtr &p : {a, b, own})
        c.subscribeEvent(as(p), id, QString());

    constexpr int kProducers = 4;
    constexpr int kEach = 300;
    QList<QThread *> producers;
    for (int n = 0; n < kProducers; ++n) {
        producers.append(QThread::create([n, id] {
            for (int i = 0; i < kEach; ++i)
                TradeMsgCenter::instance().putEvent(id, QVariantMap{{"p", n}, {"i", i}});
        }));
        producers.last()->start();
    }
    for (QThread *t : producers) {
        QVERIFY(t->wait(20000));
        delete t;
    }
    for (const ProbePtr &p : {a, b, own}) {
        QTRY_COMPARE_WITH_TIMEOUT(p->count(), kProducers * kEach, 20000);
        QVector<int> last(kProducers, -1);
        QThread *thread = nullptr;
        for (const Received &r : p->got()) {
            const QVariantMap m = r.data.toMap();
            const int n = m.value("p").toInt();
            QCOMPARE(m.value("i").toInt(), last[n] + 1);
            last[n] = m.value("i").toInt();
            if (!thread)
                thread = r.thread;
            QCOMPARE(r.thread, thread);
            QCOMPARE(r.type, QVariant(id));
        }
    }
    QVERIFY(own->got().first().thread != a->got().first().thread);
    QVERIFY(own->got().first().thread != b->got().first().thread);
}

void TestTradeMsgCenter::routedEvents()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    TradeMsgCenterImpl *impl = TradeMsgCenterImpl::instance();
    const int id = nextEventId();
    ProbePtr m11(new Probe("m1#1")), m12(new Probe("m1#2")), m21(new Probe("m2#1")), abc(new Probe("abcd#1")),
        m13(new Probe("m1#3"));
    for (const ProbePtr &p : {m11, m12, m21, abc})
        c.subscribeEvent(as(p), id, QString());

    c.putEvent(id, 5, QStringLiteral("m1#2"));
    c.putEventToPlugin(id, QVariantMap{{"a", 1}}, QStringLiteral("m2#1"));
    c.putEventToPlugin(id, 6, QStringLiteral("m1#3"));   // never subscribed
    c.putEvent(id, 8, QStringLiteral("abc"));
    QTRY_COMPARE(m11->count(), 1);
    QTRY_COMPARE(m12->count(), 1);
    QTRY_COMPARE(m21->count(), 1);
    QTRY_COMPARE(abc->count(), 1);
    QCOMPARE(m11->data(2).first(), QVariant(5));
    QCOMPARE(abc->data(2).first(), QVariant(8));
    const QVariantMap routed = m21->data(2).first().toMap();
    QCOMPARE(routed.value("a"), QVariant(1));
    QVERIFY(routed.contains("event_msg_serial_no"));
    QCOMPARE(m13->count(), 0);
    // Every route goes once its deliveries are done.
    QTRY_COMPARE(impl->routeCount(), 0);

    // Serial numbers are consecutive across both posts.
    c.putEventToPlugin(id, QVariantMap(), QStringLiteral("m2#1"));
    c.putEvent(id, QVariantMap(), QStringLiteral("m2#5"));
    QTRY_COMPARE(m21->count(), 3);
    const QList<QVariant> got = m21->data(2);
    const qint64 s1 = got.at(1).toMap().value("event_msg_serial_no").toLongLong();
    const qint64 s2 = got.at(2).toMap().value("event_msg_serial_no").toLongLong();
    QCOMPARE(s2, s1 + 1);
    QTRY_COMPARE(impl->routeCount(), 0);
}

void TestTradeMsgCenter::prefixFilter()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    const int id = nextEventId();
    ProbePtr limited(new Probe("pf#1")), open(new Probe("pf#2"));
    c.subscribeEvent(as(limited), id, QStringLiteral("m1"));
    c.subscribeEvent(as(open), id, QString());
    // Another plug-in posts on the bus under its own name.
    auto *poster = new VxPresenterClass(QStringLiteral("m2#1"));
    auto post = [&](const QString &name, int value) {
        auto *e = new CEventMessageCommon;
        e->SetType(id);
        e->SetMsg(value);
        poster->PutEvent(name, e);
    };
    post(QStringLiteral("m2#1"), 1);
    post(QStringLiteral("m1#7"), 2);
    QTRY_COMPARE(open->count(), 2);
    QTRY_COMPARE(limited->count(), 1);
    QCOMPARE(limited->data(2).first(), QVariant(2));
    // The centre's own posts pass every prefix.
    c.putEvent(id, 3);
    QTRY_COMPARE(limited->count(), 2);
    poster->deleteLater();
}

void TestTradeMsgCenter::subscribeFromHandler()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    const int first = nextEventId();
    const int second = nextEventId();
    ProbePtr p(new Probe("sfh#1"));
    ProbePtr neighbour(new Probe("sfh#2"));
    QWeakPointer<Probe> weak(p);
    p->onEvent = [weak, neighbour, first, second](const QVariant &type) {
        if (type.toInt() != first)
            return;
        if (auto self = weak.toStrongRef()) {
            TradeMsgCenter::instance().subscribeEvent(self.staticCast<DazazaMsgInterface>(), second, QString());
            TradeMsgCenter::instance().subscribeEvent(neighbour.staticCast<DazazaMsgInterface>(), second,
                                                      QString());
        }
    };
    c.subscribeEvent(as(p), first, QString());
    const auto thread = p->getImpl()->eventThread();
    QVERIFY(thread);
    const int registered = thread->registrations();
    c.putEvent(first, 1);
    QTRY_COMPARE(p->count(), 1);
    // The handler's own subscription is made once its delivery has ended.
    QTRY_VERIFY(thread->registrations() > registered);
    c.putEvent(second, 2);
    QTRY_COMPARE(p->count(), 2);
    QTRY_COMPARE(neighbour->count(), 1);
    p->onEvent = nullptr;
}

void TestTradeMsgCenter::unsubscribe()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    const int id = nextEventId();
    ProbePtr p(new Probe("uns#1")), other(new Probe("uns#2"));
    c.subscribeEvent(as(p), id, QString());
    c.subscribeEvent(as(other), id, QString());
    c.putEvent(id, 1);
    QTRY_COMPARE(p->count(), 1);
    c.subscribeEvent(as(p), id, QString(), false);
    c.putEvent(id, 2);
    QTRY_COMPARE(other->count(), 2);
    QCOMPARE(p->count(), 1);

    // Quotation symbols are counted down; the record type goes with the last.
    DazazaMsgInterfaceImpl *impl = p->getImpl();
    impl->updateQuotationSymbol(1, "U.SH");
    impl->updateQuotationSymbol(1, "U.SH");
    impl->removeQuotationSymbol(1, "U.SH");
    QCOMPARE(impl->quotationSymbolCount(1, "U.SH"), 1);
    impl->removeQuotationSymbol(1, "U.SH");
    QVERIFY(!impl->hasQuotationType(1));
}

void TestTradeMsgCenter::topicSubscription()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    TradeMsgCenterImpl *impl = TradeMsgCenterImpl::instance();
    const QString type = QStringLiteral("230001");
    const QVariantMap params{{QStringLiteral("extra"), QStringLiteral("v")},
                             {Quorix_Fields::Security::subscriptionRequestType, QStringLiteral("9")}};
    ProbePtr p(new Probe("topic#1"));
    const int before = m_backEnd->messages(Quorix_MsgType::subscribeTopicRequest).size();
    m_backEnd->queue(0, {Row{{Quorix_Fields::System::requestExeStatus, QStringLiteral("0")}}});
    m_backEnd->queue(0, {Row{{Quorix_Fields::System::requestExeStatus, QStringLiteral("0")}}});
    c.subscribeMsg(as(p), type, params);
    c.subscribeMsg(as(p), type, params);
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::subscribeTopicRequest).size(), before + 2);
    QTRY_COMPARE(impl->rememberedTopics().value(type).size(), 1);

    const Row row = m_backEnd->messages(Quorix_MsgType::subscribeTopicRequest).last().rows.first();
    QCOMPARE(row.value(Quorix_Fields::System::subscriptionTopic).toString(), type);
    QCOMPARE(row.value(Quorix_Fields::System::msgType).toString(), Quorix_MsgType::subscribeTopicRequest);
    // An extra parameter replaces a value the centre sets.
    QCOMPARE(row.value(Quorix_Fields::Security::subscriptionRequestType).toString(), QStringLiteral("9"));
    QCOMPARE(row.value(QStringLiteral("extra")).toString(), QStringLiteral("v"));
    QCOMPARE(row.value(Quorix_Fields::UserAccount::userID).toString(), QStringLiteral("u01"));

    // Pushes of the type reach the endpoint.
    auto *push = new CMessageCommon;
    push->SetType(type);
    push->SetMsg(QVariantList{QVariantMap{{"n", 1}}});
    m_backEnd->PutNetMsg(QStringLiteral("net"), push);
    QTRY_COMPARE(p->count(), 1);
    QCOMPARE(p->got().first().type, QVariant(type));

    // Reconnected: every remembered topic is asked for again.
    const int sent = m_backEnd->messages(Quorix_MsgType::subscribeTopicRequest).size();
    m_backEnd->queue(0, {Row{{Quorix_Fields::System::requestExeStatus, QStringLiteral("0")}}});
    auto *state = new CEventMessageCommon;
    state->SetType(EventMsgID::SYSTEM_CONNECTSTATE);
    state->SetMsg(QStringLiteral("1"));
    m_backEnd->PutEvent(QStringLiteral("net"), state);
    state = new CEventMessageCommon;
    state->SetType(EventMsgID::SYSTEM_CONNECTSTATE);
    state->SetMsg(QStringLiteral("0"));
    m_backEnd->PutEvent(QStringLiteral("net"), state);
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::subscribeTopicRequest).size(), sent + 1);
    QTest::qWait(50);
    QCOMPARE(m_backEnd->messages(Quorix_MsgType::subscribeTopicRequest).size(), sent + 1);
}

void TestTradeMsgCenter::topicSubscriptionRefusedOrSilent_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("status");
    QTest::newRow("refused") << 0 << "7";
    QTest::newRow("silent") << 1 << QString();
}

void TestTradeMsgCenter::topicSubscriptionRefusedOrSilent()
{
    QFETCH(int, code);
    QFETCH(QString, status);
    TradeMsgCenterImpl *impl = TradeMsgCenterImpl::instance();
    impl->setTopicTimeout(300);
    const QString type = QStringLiteral("23000%1").arg(2 + code);
    m_backEnd->queue(code, {Row{{Quorix_Fields::System::requestExeStatus, status},
                                {Quorix_Fields::System::textDescription, QStringLiteral("no")}}});
    if (code == 0)
        QTest::ignoreMessage(QtCriticalMsg, "\"no\"");
    ProbePtr p(new Probe("refused#1"));
    const int before = m_backEnd->messages(Quorix_MsgType::subscribeTopicRequest).size();
    TradeMsgCenter::instance().subscribeMsg(as(p), type, QVariantMap());
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::subscribeTopicRequest).size(), before + 1);
    // The answer (or the time-out) is in once a later queued call has run.
    QString answered;
    QMetaObject::invokeMethod(impl, [impl, type] { return impl->SendSubscribeMsgToServerice(type, {}, false); },
                              Qt::BlockingQueuedConnection, &answered);
    QCOMPARE(answered, QStringLiteral("0"));
    QVERIFY(!impl->rememberedTopics().contains(type));
}

void TestTradeMsgCenter::executionReportsNeedNoTopic()
{
    ProbePtr p(new Probe("exec#1"));
    const int before = m_backEnd->messages().size();
    TradeMsgCenter::instance().subscribeMsg(as(p), Quorix_MsgType::executionReport, QVariantMap());
    QTRY_VERIFY(p->getImpl()->msgThread());
    QTest::qWait(100);
    auto *push = new CMessageCommon;
    push->SetType(Quorix_MsgType::executionReport);
    push->SetMsg(QVariantList{QVariantMap{{"n", 1}}});
    m_backEnd->PutNetMsg(QStringLiteral("net"), push);
    QTRY_COMPARE(p->count(), 1);
    QCOMPARE(m_backEnd->messages().size(), before);
}

void TestTradeMsgCenter::quotationSubscriptionReplay_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("secondCached");
    QTest::addColumn<int>("replayed");
    QTest::addColumn<QStringList>("requested");
    QTest::newRow("young tick") << 2 << false << 1 << QStringList{"second"};
    QTest::newRow("old tick") << 5 << false << 0 << QStringList{"first", "second"};
    QTest::newRow("all cached") << 4 << true << 2 << QStringList();
}

void TestTradeMsgCenter::quotationSubscriptionReplay()
{
    QFETCH(int, age);
    QFETCH(bool, secondCached);
    QFETCH(int, replayed);
    QFETCH(QStringList, requested);
    static int round = 0;
    ++round;
    const QString first = QStringLiteral("RP%1A.SH").arg(round);
    const QString second = QStringLiteral("RP%1B.SH").arg(round);
    VxMarketDataHandler::instance()->recvTick(rows({tickRow(first, 1)}));
    if (secondCached)
        VxMarketDataHandler::instance()->recvTick(rows({tickRow(second, 2)}));
    m_now = m_now.addSecs(age);

    ProbePtr p(new Probe(QStringLiteral("rp#%1").arg(round)));
    const int before = m_backEnd->messages(QStringLiteral("SubscribeRequest")).size();
    TradeMsgCenter::instance().subscribeQuotations(as(p), 1, {first, second});
    if (replayed)
        QTRY_COMPARE(p->count(), replayed);
    // Once this queued call has run, the subscription call has finished.
    QMetaObject::invokeMethod(TradeMsgCenterImpl::instance(), [] {}, Qt::BlockingQueuedConnection);
    if (requested.isEmpty()) {
        QTest::qWait(50);
        QCOMPARE(m_backEnd->messages(QStringLiteral("SubscribeRequest")).size(), before);
    } else {
        QTRY_COMPARE(m_backEnd->messages(QStringLiteral("SubscribeRequest")).size(), before + 1);
        const QList<Row> sent = m_backEnd->messages(QStringLiteral("SubscribeRequest")).last().rows;
        QCOMPARE(sent.size(), requested.size());
        for (int i = 0; i < sent.size(); ++i) {
            const Row &r = sent.at(i);
            QCOMPARE(r.value("Symbol").toString(), requested.at(i) == "first" ? first : second);
            QCOMPARE(r.value("SubscribeType").toInt(), 2);
            QCOMPARE(r.value("MDRecordTypes").toInt(), 1);
            QCOMPARE(r.value("ActionType").toInt(), 1);
            QCOMPARE(r.value(Quorix_Fields::System::msgType).toString(), QStringLiteral("SubscribeRequest"));
        }
    }
    QTest::qWait(20);
    QCOMPARE(p->count(), replayed);
    for (const Received &r : p->got())
        QCOMPARE(r.type, QVariant(QStringLiteral("MDMARKETRECORD")));
    QCOMPARE(p->getImpl()->quotationSymbolCount(1, first), 1);
    QCOMPARE(p->getImpl()->quotationSymbolCount(1, second), 1);
}

void TestTradeMsgCenter::pushedQuotations()
{
    ProbePtr p(new Probe("push#1"));
    TradeMsgCenter::instance().subscribeQuotations(as(p), 1, {QStringLiteral("PQ1.SH")});
    QTRY_VERIFY(p->getImpl()->hasQuotationType(1));
    QMetaObject::invokeMethod(TradeMsgCenterImpl::instance(), [] {}, Qt::BlockingQueuedConnection);
    auto quote = [this](const QString &type, const QString &symbol, double last) {
        auto *msg = new CMessageCommon;
        msg->SetType(type);
        msg->SetDstid(QStringLiteral("VXApp.TradeMsgCenter"));
        msg->SetMsg(QVariantList{tickRow(symbol, last)});
        m_backEnd->PutQuotationMsg(QStringLiteral("md"), msg);
    };
    quote(QStringLiteral("MDMARKETRECORD"), QStringLiteral("PQ2.SH"), 1.5);
    quote(QStringLiteral("MDMARKETRECORD"), QStringLiteral("PQ1.SH"), 12.5);
    quote(QStringLiteral("MDTRANSACTIONRECORD"), QStringLiteral("PQ3.SH"), 3.5);
    QTRY_COMPARE(p->count(), 1);
    QCOMPARE(p->got().first().data.toList().first().toMap().value("Symbol").toString(), QStringLiteral("PQ1.SH"));
    QTRY_COMPARE(TradeMsgCenter::instance().getCurrentPrice(QStringLiteral("PQ1.SH")), 12.5);
    QTRY_COMPARE(TradeMsgCenter::instance().getCurrentPrice(QStringLiteral("PQ2.SH")), 1.5);
    QVERIFY(!TradeMsgCenter::instance().getCurrentTick(QStringLiteral("PQ3.SH")));
}

void TestTradeMsgCenter::plainEventBodies()
{
    TradeMsgCenter &c = TradeMsgCenter::instance();
    const int id = nextEventId();
    ProbePtr p(new Probe("plain#1"));
    c.subscribeEvent(as(p), id, QString());
    c.putEvent(id, 5);
    c.putEvent(id, QVariantMap{{"a", 1}});
    QTRY_COMPARE(p->count(), 2);
    QCOMPARE(p->data(2).at(0), QVariant(5));
    QCOMPARE(p->data(2).at(1).toMap(), (QVariantMap{{"a", 1}}));
}

VX_TEST_MAIN(TestTradeMsgCenter)

#include "tst_trademsgcenter.moc"
