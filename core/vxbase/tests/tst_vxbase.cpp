#include <vxbase/imessageinterface.h>
#include <vxbase/messagecenter.h>
#include <vxbase/messagecommonmanage.h>
#include <vxbase/regmanager.h>
#include <vxbase/workerthread.h>

#include <vxdefine/pluginid.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxqueue/concurrentqueue.h>
#include <vxtesting/testmain.h>

#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>

namespace {

// ---- captured log lines ----------------------------------------------------

struct LogLine
{
    QtMsgType type;
    QString text;
};

QMutex g_logLock;
QList<LogLine> g_log;

void captureMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    QMutexLocker locker(&g_logLock);
    g_log.append({type, text});
}

void clearLog()
{
    QMutexLocker locker(&g_logLock);
    g_log.clear();
}

QStringList logged(QtMsgType type)
{
    QMutexLocker locker(&g_logLock);
    QStringList lines;
    for (const LogLine &line : qAsConst(g_log)) {
        if (line.type == type)
            lines.append(line.text);
    }
    return lines;
}

// ---- a recording endpoint ----------------------------------------------------

struct Delivery
{
    char kind; // 'm' message, 'q' quotation, 'e' event
    QString source;
    QVariant type;
    QVariant body;
    QString thread;
};

class Recorder : public IMessageInterface
{
public:
    explicit Recorder(const QString &name)
        : m_name(name)
    {
    }

    QString name() const { return m_name; }

    void reg() { Reg(m_name, this); }
    void unreg() { UnReg(m_name); }

    void ProcMsg(QString source, QVariant type, QVariant body) override { record('m', source, type, body); }
    void ProcEventMsg(QString source, QVariant id, QVariant body) override { record('e', source, id, body); }
    void ProcQuotationMsg(QString source, QVariant type, QVariant body) override { record('q', source, type, body); }

    QList<Delivery> deliveries() const
    {
        QMutexLocker locker(&m_lock);
        return m_deliveries;
    }

    int count(char kind, const QVariant &type) const
    {
        QMutexLocker locker(&m_lock);
        int n = 0;
        for (const Delivery &d : m_deliveries)
            n += d.kind == kind && d.type == type;
        return n;
    }

    // Called inside the handler (on the worker thread), before recording.
    std::function<void(const Delivery &)> hook;

private:
    void record(char kind, const QString &source, const QVariant &type, const QVariant &body)
    {
        const Delivery d{kind, source, type, body, QThread::currentThread()->objectName()};
        if (hook)
            hook(d);
        QMutexLocker locker(&m_lock);
        m_deliveries.append(d);
    }

    QString m_name;
    mutable QMutex m_lock;
    QList<Delivery> m_deliveries;
};

CMessageCenter *bus()
{
    return CMessageCenter::GetInstance();
}

CMessageCommon *envelope(const QVariant &type, const QString &source, const QString &destination = QString(),
                         bool toNet = true, const QVariant &body = QVariant())
{
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    msg->SetSrcid(source);
    msg->SetDstid(destination);
    msg->SetSendToNetFlag(toNet);
    msg->SetMsg(body);
    return msg;
}

CEventMessageCommon *makeEvent(int id, const QString &destination = QString(), const QVariant &body = QVariant())
{
    auto *ev = new CEventMessageCommon;
    ev->SetType(id);
    ev->SetDstid(destination);
    ev->SetMsg(body);
    return ev;
}

const QVariant kSentinel(QStringLiteral("sentinel"));
const int kSentinelEvent = 0x7fff0001;

// Items of one stream reach an endpoint in the order they were queued, so
// once an addressed sentinel has arrived everything put before it has too.
bool flushMessages(const QList<Recorder *> &endpoints)
{
    QList<int> before;
    for (Recorder *r : endpoints) {
        before.append(r->count('m', kSentinel));
        bus()->Put(QStringLiteral("flush"), envelope(kSentinel, QStringLiteral("flush"), r->name(), false));
    }
    for (int i = 0; i < endpoints.size(); ++i) {
        if (!QTest::qWaitFor([&] { return endpoints.at(i)->count('m', kSentinel) > before.at(i); }, 5000))
            return false;
    }
    return true;
}

bool flushEvents(const QList<Recorder *> &endpoints)
{
    QList<int> before;
    for (Recorder *r : endpoints) {
        before.append(r->count('e', kSentinelEvent));
        bus()->PutEvent(QStringLiteral("flush"), makeEvent(kSentinelEvent, r->name()));
    }
    for (int i = 0; i < endpoints.size(); ++i) {
        if (!QTest::qWaitFor([&] { return endpoints.at(i)->count('e', kSentinelEvent) > before.at(i); }, 5000))
            return false;
    }
    return true;
}

typedef QMap<QString, int> Counts;

} // namespace



class TestVxBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Runs before Start: the network side is not up yet.
    void networkInputBeforeStart();
    void poolFirstCallsWithoutItsThread();

    void messageDelivery_data();
    void messageDelivery();
    void subscriptionLifecycle();
    void networkDispatch_data();
    void networkDispatch();
    void outsideQueuesShareTheEnvelope();
    void eventDelivery_data();
    void eventDelivery();
    void registration();
    void streamsRunOnTheirOwnThreadsInOrder();
    void burstsAndPausesFromManyProducers();
    void unregisterWaitsForRunningHandler();
    void unregisterFromOwnHandler_data();
    void unregisterFromOwnHandler();
    void backlogWarning_data();
    void backlogWarning();
    void poolReturns();

private:
    QtMessageHandler m_previousHandler = nullptr;
    QList<Recorder *> m_endpoints;

    Recorder *endpoint(const QString &name, bool registered = true)
    {
        auto *r = new Recorder(name);
        if (registered)
            r->reg();
        m_endpoints.append(r);
        return r;
    }

public:
    ~TestVxBase() override;
};

TestVxBase::~TestVxBase()
{
    qDeleteAll(m_endpoints);
}

void TestVxBase::initTestCase()
{
    m_previousHandler = qInstallMessageHandler(captureMessage);
}

void TestVxBase::cleanupTestCase()
{
    qInstallMessageHandler(m_previousHandler);
}

void TestVxBase::init()
{
    // Every endpoint of the previous test leaves the bus with its subscriptions.
    for (Recorder *r : qAsConst(m_endpoints))
        r->unreg();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(m_endpoints);
    m_endpoints.clear();
    clearLog();
}

void TestVxBase::networkInputBeforeStart()
{
    Recorder *a = endpoint(QStringLiteral("pre-A"));
    bus()->Sub(a->name(), QStringLiteral("pre-type"), 1);

    CMessageCommonQueue outside;
    bus()->regNetMsgQueue(&outside);
    bus()->regQuotationQueue(&outside);
    bus()->PutNetMsg(QStringLiteral("net"), envelope(QStringLiteral("pre-type"), QStringLiteral("net")));
    bus()->PutQuotationMsg(QStringLiteral("net"), envelope(QStringLiteral("pre-type"), QStringLiteral("net")));
    bus()->regNetMsgQueue(nullptr);
    bus()->regQuotationQueue(nullptr);

    QCOMPARE(outside.size(), std::size_t(2));
    QSharedPointer<CMessageCommon> pushed;
    QVERIFY(outside.tryPop(pushed));
    QCOMPARE(pushed->GetType(), QVariant(QStringLiteral("pre-type")));
    QCOMPARE(logged(QtWarningMsg),
             QStringList({"net recv list is NULL,maybe no init netmodule", "m_quotation_list is NULL,maybe no init netmodule"}));

    QVERIFY(flushMessages({a}));
    QCOMPARE(a->count('m', QStringLiteral("pre-type")), 0);
    QCOMPARE(a->count('q', QStringLiteral("pre-type")), 0);

    // From here on the input threads run.
    QCOMPARE(bus()->Start(), 0);
    QCOMPARE(bus()->Start(), 0);
}

void TestVxBase::poolFirstCallsWithoutItsThread()
{
    CMessageCommonManage *pool = CMessageCommonManage::GetInstance();
    QVERIFY(!pool->getMessageCommon());
    CMessageCommon *first = pool->getMessageCommon();
    QVERIFY(first);
    QCOMPARE(first->GetIndex(), 0);
    pool->freeMessageCommon(first);
}

void TestVxBase::messageDelivery_data()
{
    QTest::addColumn<QStringList>("subscribers"); // in subscription order; "NET" is the network endpoint
    QTest::addColumn<QStringList>("registered");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("toNet");
    QTest::addColumn<QVariant>("putType");
    QTest::addColumn<Counts>("expected");
    QTest::addColumn<QString>("warning");

    const QStringList abcNet{"A", "B", "C", "NET"};
    const QVariant t(QStringLiteral("100"));
    QTest::newRow("broadcast skips the sender") << QStringList{"A", "B", "C"} << abcNet << "A" << "" << false << t
                                                << Counts{{"A", 0}, {"B", 1}, {"C", 1}, {"NET", 0}} << "";
    QTest::newRow("subscribed twice, delivered twice") << QStringList{"B", "B", "C"} << abcNet << "A" << "" << false
                                                       << t << Counts{{"B", 2}, {"C", 1}} << "";
    QTest::newRow("unregistered subscriber skipped") << QStringList{"B", "X"} << abcNet << "A" << "" << false << t
                                                     << Counts{{"B", 1}} << "";
    QTest::newRow("network copy of a broadcast") << QStringList{"B"} << abcNet << "A" << "" << true << t
                                                 << Counts{{"B", 1}, {"NET", 1}} << "";
    QTest::newRow("network copy without subscribers") << QStringList{} << abcNet << "A" << "" << true << t
                                                      << Counts{{"B", 0}, {"NET", 1}} << "";
    QTest::newRow("subscribed network endpoint gets two") << QStringList{"NET", "B"} << abcNet << "A" << "" << true
                                                          << t << Counts{{"B", 1}, {"NET", 2}} << "";
    QTest::newRow("network endpoint not registered") << QStringList{"B"} << QStringList{"A", "B"} << "A" << "" << true
                                                     << t << Counts{{"B", 1}} << "";
    QTest::newRow("addressed: no network copy") << QStringList{"B", "C"} << abcNet << "A" << "B" << true << t
                                                << Counts{{"B", 1}, {"C", 0}, {"NET", 0}} << "";
    QTest::newRow("addressed to the network endpoint") << QStringList{} << abcNet << "A" << "NET" << false << t
                                                       << Counts{{"NET", 1}} << "";
    QTest::newRow("addressed to the sender itself") << QStringList{} << abcNet << "A" << "A" << false << t
                                                    << Counts{{"A", 1}} << "";
    QTest::newRow("addressed to an unknown name")
        << QStringList{"B"} << abcNet << "A" << "Y" << true << t << Counts{{"B", 0}, {"NET", 0}}
        << "\"src-of-A\"  Put msg to  \"bus-Y\"  failed!! because not find  \"bus-Y\"";
    QTest::newRow("type text matches the number, as Qt orders variants")
        << QStringList{"B"} << abcNet << "A" << "" << false << QVariant(100) << Counts{{"B", 1}} << "";
    QTest::newRow("other type not delivered") << QStringList{"B"} << abcNet << "A" << "" << false
                                              << QVariant(QStringLiteral("101")) << Counts{{"B", 0}} << "";
}

void TestVxBase::messageDelivery()
{
    QFETCH(QStringList, subscribers);
    QFETCH(QStringList, registered);
    QFETCH(QString, sender);
    QFETCH(QString, destination);
    QFETCH(bool, toNet);
    QFETCH(QVariant, putType);
    QFETCH(Counts, expected);
    QFETCH(QString, warning);

    auto busName = [](const QString &n) { return n == "NET" ? PluginID::PLUGINNET_GLOBALID : "bus-" + n; };
    QMap<QString, Recorder *> byName;
    for (const QString &n : registered)
        byName.insert(n, endpoint(busName(n)));
    for (const QString &n : subscribers)
        bus()->Sub(busName(n), QStringLiteral("100"), 1);

    const QVariant body = QVariantList{QVariantMap{{"55", "600000"}}};
    bus()->Put(busName(sender), envelope(putType, "src-of-" + sender, destination.isEmpty() ? QString() : busName(destination),
                                         toNet, body));

    QVERIFY(flushMessages(byName.values()));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        Recorder *r = byName.value(it.key());
        QVERIFY2(r, qPrintable(it.key()));
        QCOMPARE(r->count('m', putType), it.value());
        for (const Delivery &d : r->deliveries()) {
            if (d.type != putType)
                continue;
            QCOMPARE(d.source, busName(sender)); // the put's source, not the envelope's
            QCOMPARE(d.body, body);
        }
    }
    for (const QString &n : subscribers)
        bus()->Sub(busName(n), QStringLiteral("100"), 2);
    QCOMPARE(logged(QtWarningMsg), warning.isEmpty() ? QStringList() : QStringList{warning});
}

void TestVxBase::subscriptionLifecycle()
{
    const QVariant t(QStringLiteral("sub-life"));
    Recorder *a = endpoint(QStringLiteral("life-A"));
    Recorder *late = endpoint(QStringLiteral("life-late"), false);
    Recorder *early = endpoint(QStringLiteral("life-early"), false);

    // A subscription made before registration counts once the name registers;
    // a name that registers after a broadcast receives nothing of it.
    bus()->Sub(early->name(), t, 1);
    bus()->Sub(late->name(), t, 1);
    bus()->Sub(a->name(), t, 1);
    bus()->Sub(a->name(), t, 1);
    bus()->Put(QStringLiteral("x"), envelope(t, QStringLiteral("x"), QString(), false));
    early->reg();
    bus()->Put(QStringLiteral("x"), envelope(t, QStringLiteral("x"), QString(), false));
    late->reg();
    QVERIFY(flushMessages({a, early, late}));
    QCOMPARE(a->count('m', t), 4);
    QCOMPARE(early->count('m', t), 1);
    QCOMPARE(late->count('m', t), 0);

    // One removal leaves one of two subscriptions; other modes do nothing.
    bus()->Sub(a->name(), t, 2);
    bus()->Sub(a->name(), t, 3);
    bus()->Sub(late->name(), t, 0);
    bus()->Put(QStringLiteral("x"), envelope(t, QStringLiteral("x"), QString(), false));
    QVERIFY(flushMessages({a, late}));
    QCOMPARE(a->count('m', t), 5);
    QCOMPARE(late->count('m', t), 1);

    // UnReg drops every subscription of the name: registering again starts bare.
    a->unreg();
    bus()->Put(QStringLiteral("x"), envelope(t, QStringLiteral("x"), a->name(), false));
    QVERIFY(logged(QtWarningMsg).contains("\"x\"  Put msg to  \"life-A\"  failed!! because not find  \"life-A\""));
    a->reg();
    bus()->Put(QStringLiteral("x"), envelope(t, QStringLiteral("x"), QString(), false));
    QVERIFY(flushMessages({a, late}));
    QCOMPARE(a->count('m', t), 5);
    QCOMPARE(late->count('m', t), 2);
}

void TestVxBase::networkDispatch_data()
{
    QTest::addColumn<bool>("quotation");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<Counts>("expected");
    QTest::addColumn<QString>("warning");

    QTest::newRow("network broadcast reaches every subscriber, the sender too")
        << false << "" << Counts{{"A", 1}, {"B", 2}} << "";
    QTest::newRow("network message addressed") << false << "B" << Counts{{"A", 0}, {"B", 1}} << "";
    QTest::newRow("network message to an unknown name")
        << false << "Z" << Counts{{"A", 0}, {"B", 0}}
        << "\"net-A\"  Put msg to  \"net-Z\"  failed!! because not find  \"net-Z\"";
    QTest::newRow("quotation follows message subscriptions") << true << "" << Counts{{"A", 1}, {"B", 2}} << "";
    QTest::newRow("quotation addressed") << true << "A" << Counts{{"A", 1}, {"B", 0}} << "";
    QTest::newRow("quotation to an unknown name")
        << true << "Z" << Counts{{"A", 0}, {"B", 0}}
        << "\"net-A\"  Put msg to  \"net-Z\"  failed!! because not find,maybe dstId not register \"net-Z\"";
}

void TestVxBase::networkDispatch()
{
    QFETCH(bool, quotation);
    QFETCH(QString, destination);
    QFETCH(Counts, expected);
    QFETCH(QString, warning);

    const QVariant t(QStringLiteral("net-type"));
    const QMap<QString, Recorder *> byName{{"A", endpoint(QStringLiteral("net-A"))}, {"B", endpoint(QStringLiteral("net-B"))}};
    bus()->Sub(QStringLiteral("net-A"), t, 1);
    bus()->Sub(QStringLiteral("net-B"), t, 1);
    bus()->Sub(QStringLiteral("net-B"), t, 1);

    CMessageCommon *msg = envelope(t, QStringLiteral("net-A"), destination.isEmpty() ? QString() : "net-" + destination);
    if (quotation)
        bus()->PutQuotationMsg(QStringLiteral("ignored"), msg);
    else
        bus()->PutNetMsg(QStringLiteral("ignored"), msg);

    const char kind = quotation ? 'q' : 'm';
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        Recorder *r = byName.value(it.key());
        if (it.value() > 0)
            QTRY_COMPARE_WITH_TIMEOUT(r->count(kind, t), it.value(), 5000);
    }
    if (!warning.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(logged(QtWarningMsg), QStringList{warning}, 5000);

    // A later network message overtakes nothing: once it has arrived, the counts are final.
    bus()->PutNetMsg(QString(), envelope(kSentinel, QString(), QStringLiteral("net-A")));
    bus()->PutNetMsg(QString(), envelope(kSentinel, QString(), QStringLiteral("net-B")));
    QTRY_VERIFY_WITH_TIMEOUT(byName["A"]->count('m', kSentinel) == 1 && byName["B"]->count('m', kSentinel) == 1, 5000);
    if (quotation) {
        bus()->PutQuotationMsg(QString(), envelope(kSentinel, QString(), QStringLiteral("net-A")));
        bus()->PutQuotationMsg(QString(), envelope(kSentinel, QString(), QStringLiteral("net-B")));
        QTRY_VERIFY_WITH_TIMEOUT(byName["A"]->count('q', kSentinel) == 1 && byName["B"]->count('q', kSentinel) == 1, 5000);
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        Recorder *r = byName.value(it.key());
        QCOMPARE(r->count(kind, t), it.value());
        QCOMPARE(r->count(quotation ? 'm' : 'q', t), 0);
        for (const Delivery &d : r->deliveries())
            QCOMPARE(d.source, PluginID::PLUGINNET_GLOBALID);
    }
}

void TestVxBase::outsideQueuesShareTheEnvelope()
{
    Recorder *a = endpoint(QStringLiteral("outside-A"));
    bus()->Sub(a->name(), QStringLiteral("o"), 1);

    CMessageCommonQueue netQueue;
    CMessageCommonQueue quotationQueue;
    bus()->regNetMsgQueue(&netQueue);
    bus()->regQuotationQueue(&quotationQueue);
    bus()->PutNetMsg(QString(), envelope(QStringLiteral("o"), QStringLiteral("n1")));
    bus()->PutQuotationMsg(QString(), envelope(QStringLiteral("o"), QStringLiteral("q1")));
    bus()->regNetMsgQueue(nullptr);
    bus()->PutNetMsg(QString(), envelope(QStringLiteral("o"), QStringLiteral("n2")));
    bus()->regQuotationQueue(nullptr);

    QTRY_COMPARE_WITH_TIMEOUT(a->count('m', QStringLiteral("o")), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(a->count('q', QStringLiteral("o")), 1, 5000);

    // The envelopes live on in the outside queues after the bus is done with them.
    QSharedPointer<CMessageCommon> msg;
    QCOMPARE(netQueue.size(), std::size_t(1));
    QVERIFY(netQueue.tryPop(msg));
    QCOMPARE(msg->GetSrcid(), QStringLiteral("n1"));
    QVERIFY(quotationQueue.tryPop(msg));
    QCOMPARE(msg->GetSrcid(), QStringLiteral("q1"));
    QVERIFY(quotationQueue.empty());
}

void TestVxBase::eventDelivery_data()
{
    // Relations: "menu|name|group|mode" applied in order for the linkage event
    // id 0x21004 (each row moves the ids to a range of its own).
    QTest::addColumn<QStringList>("relations");
    QTest::addColumn<QStringList>("subscribers");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("eventId");
    QTest::addColumn<Counts>("expected");
    QTest::addColumn<bool>("noSubscriberLine");

    const QString p = "M1#P#_1", q = "M1#Q#_2", r = "M1#R#_3", other = "M2#S#_4";
    const int e = 0x21004;
    QTest::newRow("subscribers, not the sender") << QStringList{} << QStringList{p, q, r} << p << "" << e
                                                 << Counts{{p, 0}, {q, 1}, {r, 1}} << false;
    QTest::newRow("no subscribers logs") << QStringList{} << QStringList{} << p << "" << e << Counts{{q, 0}} << true;
    QTest::newRow("same colour group") << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|3|1"} << QStringList{} << p
                                       << "" << e << Counts{{p, 0}, {q, 1}, {r, 0}} << true;
    QTest::newRow("different colour groups") << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|4|1"} << QStringList{}
                                             << p << "" << e << Counts{{q, 0}} << true;
    QTest::newRow("moved to the other group")
        << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|3|1", "M1|" + q + "|4|1"} << QStringList{} << p << ""
        << e << Counts{{q, 0}} << true;
    QTest::newRow("both moved") << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|4|1", "M1|" + p + "|4|1"}
                                << QStringList{} << p << "" << e << Counts{{q, 1}} << true;
    QTest::newRow("left the group") << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|3|1", "M1|" + q + "|3|2"}
                                    << QStringList{} << p << "" << e << Counts{{q, 0}} << true;
    QTest::newRow("removal from another group does nothing")
        << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|3|1", "M1|" + q + "|5|2"} << QStringList{} << p << "" << e
        << Counts{{q, 1}} << true;
    QTest::newRow("subscribed and linked gets two") << QStringList{"M1|" + p + "|0|1", "M1|" + q + "|0|1"}
                                                    << QStringList{q} << p << "" << e << Counts{{q, 2}} << false;
    QTest::newRow("relations of another event id") << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|3|1"}
                                                   << QStringList{} << p << "" << e + 1 << Counts{{q, 0}} << true;
    QTest::newRow("relations filed under another menu")
        << QStringList{"M2|" + p + "|3|1", "M2|" + q + "|3|1"} << QStringList{} << p << "" << e << Counts{{q, 0}}
        << true;
    QTest::newRow("member of the sender's group from another page name")
        << QStringList{"M1|" + p + "|6|1", "M1|" + other + "|6|1"} << QStringList{} << p << "" << e
        << Counts{{other, 1}} << true;
    QTest::newRow("colour group out of range refused")
        << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|3|1", "M1|" + q + "|7|1", "M1|" + q + "|-1|1"}
        << QStringList{} << p << "" << e << Counts{{q, 1}} << true;
    QTest::newRow("empty menu id changes nothing") << QStringList{"|" + p + "|3|1", "|" + q + "|3|1"} << QStringList{}
                                                   << p << "" << e << Counts{{q, 0}} << true;
    QTest::newRow("sender without # is its own menu") << QStringList{"Solo|Solo|2|1", "Solo|" + q + "|2|1"}
                                                      << QStringList{} << "Solo" << "" << e << Counts{{q, 1}} << true;
    QTest::newRow("addressed: no linkage, no subscribers")
        << QStringList{"M1|" + p + "|3|1", "M1|" + q + "|3|1"} << QStringList{q, r} << p << r << e
        << Counts{{q, 0}, {r, 1}} << false;
}

void TestVxBase::eventDelivery()
{
    QFETCH(QStringList, relations);
    QFETCH(QStringList, subscribers);
    QFETCH(QString, sender);
    QFETCH(QString, destination);
    QFETCH(int, eventId);
    QFETCH(Counts, expected);
    QFETCH(bool, noSubscriberLine);

    static int round = 0;
    ++round; // relations stay on the bus after UnReg: every row uses its own menus
    auto unique = [](const QString &n) { return QStringLiteral("r%1").arg(round) + n; };
    // Event ids too: an id once subscribed keeps its (empty) subscriber list.
    const int base = 0x40000 + round * 8;
    eventId = base + (eventId - 0x21004);

    QMap<QString, Recorder *> byName;
    for (const char *n : {"M1#P#_1", "M1#Q#_2", "M1#R#_3", "M2#S#_4", "Solo"})
        byName.insert(n, endpoint(unique(n)));
    for (const QString &rel : relations) {
        const QStringList f = rel.split('|');
        bus()->setRelation(f.at(0).isEmpty() ? QString() : unique(f.at(0)), unique(f.at(1)), base,
                           RelationColor_t(f.at(2).toInt()), f.at(3).toInt());
    }
    for (const QString &n : subscribers)
        bus()->SubEvent(unique(n), eventId, 1);

    CEventMessageCommon *ev = makeEvent(eventId, destination.isEmpty() ? QString() : unique(destination),
                                    QVariantMap{{"11", "x"}});
    bus()->PutEvent(unique(sender), ev);

    QVERIFY(flushEvents(byName.values()));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        Recorder *r = byName.value(it.key());
        QCOMPARE(r->count('e', eventId), it.value());
        for (const Delivery &d : r->deliveries()) {
            if (d.type != eventId)
                continue;
            QCOMPARE(d.source, unique(sender));
            QCOMPARE(d.body, QVariant(QVariantMap{{"11", "x"}}));
        }
    }
    const QString line = QStringLiteral("MsgType: QVariant(int, %1)  has not sub").arg(eventId);
    QCOMPARE(logged(QtDebugMsg).contains(line), noSubscriberLine);
    for (const QString &n : subscribers)
        bus()->SubEvent(unique(n), eventId, 2);
}

void TestVxBase::registration()
{
    Recorder *first = endpoint(QStringLiteral("dup"));
    clearLog();
    Recorder second(QStringLiteral("dup"));
    second.reg();
    bus()->Reg(QString(), &second);

    QCOMPARE(logged(QtCriticalMsg), QStringList({"!!!!!!!!  plugin ID duplicate,ID: \"dup\"",
                                                 "!!!!!!!!  plugin ID duplicate,ID: \"dup\"",
                                                 "!!!!!!!!  plugin ID is null", "!!!!!!!!  plugin ID is null"}));
    QVERIFY(logged(QtDebugMsg).contains("reg id: \"dup\""));

    // The first registration stays, for messages and for events.
    bus()->Put(QStringLiteral("s"), envelope(QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("dup")));
    bus()->PutEvent(QStringLiteral("s"), makeEvent(77, QStringLiteral("dup")));
    QTRY_COMPARE_WITH_TIMEOUT(first->count('m', QStringLiteral("d")) + first->count('e', 77), 2, 5000);
    QCOMPARE(second.deliveries().size(), 0);

    // An unknown name unregisters silently; a null put does nothing.
    bus()->UnReg(QStringLiteral("never-registered"));
    bus()->Put(QStringLiteral("s"), nullptr);
    bus()->PutEvent(QStringLiteral("s"), nullptr);
    QCOMPARE(logged(QtWarningMsg), QStringList());

    // The static forwarders reach the same bus.
    CRegManager::Sub(first->name(), QStringLiteral("fwd"), 1);
    CRegManager::Put(QStringLiteral("s"), envelope(QStringLiteral("fwd"), QStringLiteral("s"), QString(), false));
    QTRY_COMPARE_WITH_TIMEOUT(first->count('m', QStringLiteral("fwd")), 1, 5000);
}

void TestVxBase::streamsRunOnTheirOwnThreadsInOrder()
{
    Recorder *a = endpoint(QStringLiteral("order-A"));
    bus()->Sub(a->name(), QStringLiteral("seq"), 1);
    bus()->SubEvent(a->name(), 4242, 1);

    const int n = 3000;
    QThread *producer = QThread::create([n] {
        for (int i = 0; i < n; ++i) {
            bus()->Put(QStringLiteral("p"), envelope(QStringLiteral("seq"), QStringLiteral("p"), QString(), false, i));
            bus()->PutEvent(QStringLiteral("p"), makeEvent(4242, QString(), i));
            bus()->PutQuotationMsg(QStringLiteral("p"), envelope(QStringLiteral("seq"), QStringLiteral("p"), QString(), false, i));
        }
    });
    producer->start();
    QVERIFY(producer->wait(20000));
    delete producer;

    QTRY_VERIFY_WITH_TIMEOUT(a->count('m', QStringLiteral("seq")) == n && a->count('e', 4242) == n
                                 && a->count('q', QStringLiteral("seq")) == n,
                             20000);
    QMap<char, int> next;
    const QMap<char, QString> threadOf{{'m', "order-A_MessageWorkerThread"},
                                       {'q', "order-A_QuotationWorkerThread"},
                                       {'e', "order-A_EventWorkerThread"}};
    for (const Delivery &d : a->deliveries()) {
        QCOMPARE(d.body.toInt(), next[d.kind]++);
        QCOMPARE(d.thread, threadOf.value(d.kind));
    }
}

void TestVxBase::burstsAndPausesFromManyProducers()
{
    // Workers sleep when idle and watch the queue while traffic is dense:
    // items put in bursts, one by one and after pauses, from several threads,
    // must all arrive, each producer's in its order.
    Recorder *a = endpoint(QStringLiteral("mixed-A"));
    const int producers = 4;
    const int perProducer = 1500;
    QList<QThread *> threads;
    for (int p = 0; p < producers; ++p) {
        threads.append(QThread::create([p, perProducer, name = a->name()] {
            for (int i = 0; i < perProducer; ++i) {
                const QVariantList body{p, i};
                bus()->Put(QStringLiteral("p"), envelope(QStringLiteral("mixed"), QStringLiteral("p"), name, false, body));
                if (i % 97 == 0)
                    QThread::msleep(2); // long enough for the worker to fall asleep
                else if (i % 13 == 0)
                    QThread::usleep(30 + 17 * p);
            }
        }));
        threads.last()->start();
    }
    for (QThread *t : qAsConst(threads)) {
        QVERIFY(t->wait(30000));
        delete t;
    }
    QTRY_COMPARE_WITH_TIMEOUT(a->count('m', QStringLiteral("mixed")), producers * perProducer, 10000);
    QVector<int> next(producers, 0);
    for (const Delivery &d : a->deliveries()) {
        const QVariantList body = d.body.toList();
        QCOMPARE(body.value(1).toInt(), next[body.value(0).toInt()]++);
    }
}

void TestVxBase::unregisterWaitsForRunningHandler()
{
    Recorder *a = endpoint(QStringLiteral("slow-A"));
    QSemaphore entered;
    QSemaphore release;
    std::atomic<bool> handlerDone{false};
    a->hook = [&](const Delivery &d) {
        if (d.type != QVariant(QStringLiteral("slow")))
            return;
        entered.release();
        release.acquire();
        handlerDone = true;
    };
    bus()->Put(QStringLiteral("s"), envelope(QStringLiteral("slow"), QStringLiteral("s"), a->name()));
    QVERIFY(entered.tryAcquire(1, 5000));
    // Queued behind the running handler; never delivered once UnReg returns.
    for (int i = 0; i < 5; ++i)
        bus()->Put(QStringLiteral("s"), envelope(QStringLiteral("queued"), QStringLiteral("s"), a->name()));

    std::atomic<bool> unregDone{false};
    bool handlerDoneWhenUnregReturned = false;
    QThread *closer = QThread::create([&] {
        bus()->UnReg(a->name());
        handlerDoneWhenUnregReturned = handlerDone;
        unregDone = true;
    });
    closer->start();
    QTest::qWait(200);
    QVERIFY(!unregDone);
    release.release();
    QVERIFY(closer->wait(5000));
    delete closer;
    QVERIFY(handlerDoneWhenUnregReturned);
    QCOMPARE(a->count('m', QStringLiteral("queued")), 0);
    QTest::qWait(50);
    QCOMPARE(a->count('m', QStringLiteral("queued")), 0);
}

void TestVxBase::unregisterFromOwnHandler_data()
{
    QTest::addColumn<bool>("fromEvent");
    QTest::newRow("message handler") << false;
    QTest::newRow("event handler") << true;
}

void TestVxBase::unregisterFromOwnHandler()
{
    QFETCH(bool, fromEvent);
    Recorder *a = endpoint(QStringLiteral("self-A"));
    std::atomic<bool> returned{false};
    QPointer<QThread> worker;
    a->hook = [&](const Delivery &d) {
        if (d.type != QVariant(QStringLiteral("bye")) && d.type != QVariant(99))
            return;
        worker = QThread::currentThread();
        bus()->UnReg(QStringLiteral("self-A"));
        returned = true;
    };
    if (fromEvent)
        bus()->PutEvent(QStringLiteral("s"), makeEvent(99, a->name()));
    else
        bus()->Put(QStringLiteral("s"), envelope(QStringLiteral("bye"), QStringLiteral("s"), a->name()));
    QTRY_VERIFY_WITH_TIMEOUT(returned, 5000);
    // The worker ends after its handler and deletes itself on this (its owner's) thread.
    QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 5000);

    bus()->Put(QStringLiteral("s"), envelope(QStringLiteral("after"), QStringLiteral("s"), a->name()));
    QVERIFY(logged(QtWarningMsg).contains("\"s\"  Put msg to  \"self-A\"  failed!! because not find  \"self-A\""));

    // The name is free again.
    a->hook = nullptr;
    a->reg();
    QVERIFY(flushMessages({a}));
    QVERIFY(flushEvents({a}));
}

void TestVxBase::backlogWarning_data()
{
    QTest::addColumn<bool>("events");
    QTest::addColumn<int>("queuedBehind");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("messages: 14 left after the window") << false << 15
                                                        << QStringList{"CMessageWorkerThread queue size =  14 15",
                                                                       "msgType =  QVariant(QString, \"backlog\")",
                                                                       "srcId =  \"backlog-src\""};
    QTest::newRow("messages: 10 left is quiet") << false << 11 << QStringList{};
    QTest::newRow("events: 14 left after the window")
        << true << 15
        << QStringList{"EventWorkerThread queue size =  14 15", "eventType =  QVariant(int, 5150)",
                       "eventSrcId =  \"backlog-src\""};
}

void TestVxBase::backlogWarning()
{
    QFETCH(bool, events);
    QFETCH(int, queuedBehind);
    QFETCH(QStringList, lines);

    vxbase::WorkerThreadBase::setBacklogWindow(100);
    Recorder *a = endpoint(QStringLiteral("backlog-A"));
    QSemaphore entered;
    QSemaphore release;
    bool first = true;
    a->hook = [&](const Delivery &) {
        if (first) {
            first = false;
            entered.release();
            release.acquire();
        }
    };
    auto put = [&] {
        if (events)
            bus()->PutEvent(QStringLiteral("backlog-src"), makeEvent(5150, a->name()));
        else
            bus()->Put(QStringLiteral("backlog-src"), envelope(QStringLiteral("backlog"), QStringLiteral("backlog-src"), a->name()));
    };
    put();
    QVERIFY(entered.tryAcquire(1, 5000)); // the first item closes the start-up window: one left, quiet
    for (int i = 0; i < queuedBehind; ++i)
        put();
    QTest::qWait(150);
    clearLog();
    release.release();
    QTRY_COMPARE_WITH_TIMEOUT(a->deliveries().size(), queuedBehind + 1, 5000);
    vxbase::WorkerThreadBase::setBacklogWindow(4999);

    QCOMPARE(logged(QtWarningMsg), lines);
}

void TestVxBase::poolReturns()
{
    CMessageCommonManage *pool = CMessageCommonManage::GetInstance();
    struct Tracked : CMessageCommon
    {
        bool *deleted;
        explicit Tracked(bool *flag) : deleted(flag) {}
        ~Tracked() override { *deleted = true; }
    };

    // Foreign envelopes: an index outside the pool, or a pool index on an
    // envelope the pool never made, are logged and deleted.
    bool deletedOutside = false;
    bool deletedImpostor = false;
    auto *outside = new Tracked(&deletedOutside);
    outside->SetIndex(-1);
    auto *impostor = new Tracked(&deletedImpostor);
    impostor->SetIndex(5);
    pool->freeMessageCommon(outside);
    pool->freeMessageCommon(impostor);
    pool->freeMessageCommon(nullptr);
    QVERIFY(deletedOutside);
    QVERIFY(deletedImpostor);
    QCOMPARE(logged(QtCriticalMsg), QStringList({"!!!!!! Error index: -1 ,MaxIndex: 100000",
                                                 "!!!!!! Error index: 5 ,MaxIndex: 100000"}));

    // A second return of one envelope is refused: it is handed out once only.
    CMessageCommon *taken = pool->getMessageCommon();
    QVERIFY(taken);
    taken->SetSrcid(QStringLiteral("left by the last user"));
    pool->freeMessageCommon(taken);
    clearLog();
    pool->freeMessageCommon(taken);
    QCOMPARE(logged(QtCriticalMsg).size(), 1);

    QSet<CMessageCommon *> handedOut;
    CMessageCommon *msg;
    while ((msg = pool->getMessageCommon()) != nullptr)
        QVERIFY(!handedOut.contains(msg) && (handedOut.insert(msg), true));
    QCOMPARE(handedOut.size(), 100000);
    QVERIFY(handedOut.contains(taken));
    QCOMPARE(taken->GetSrcid(), QStringLiteral("left by the last user"));

    // The pool refilled when it ran dry: the next envelope is a new one.
    msg = pool->getMessageCommon();
    QVERIFY(msg);
    QCOMPARE(msg->GetIndex(), 100000);
    for (CMessageCommon *m : qAsConst(handedOut))
        pool->freeMessageCommon(m);
    pool->freeMessageCommon(msg);
}

VX_TEST_GUILESS_MAIN(TestVxBase)
#include "tst_vxbase.moc"
