#include <vxwidget/vxpluginbaseobject.h>
#include <vxwidget/vxpresenterclass.h>

#include <vxbase/imessageinterface.h>
#include <vxbase/messagecenter.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

namespace {

using Row = QMap<QString, QVariant>;
const QString kBackEnd = QStringLiteral("FakeBackEnd");
const QString kListener = QStringLiteral("Listener");
const QString kTimeoutText = QStringLiteral("请求超时");

Row firstRow(const QVariant &body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    unpack.SetCurrentRow(0);
    return unpack.GetRowValue();
}

QString idOf(const QVariant &body)
{
    return firstRow(body).value(Quorix_Fields::System::clientMsgID).toString();
}

CMessageCommon *envelope(const QVariant &type, const QString &destination, const Row &row, QString *id = nullptr)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(row);
    if (id)
        *id = pack.GetValue(Quorix_Fields::System::clientMsgID).toString();
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    msg->SetDstid(destination);
    msg->SetMsg(pack.GetPackedMsg(false));
    return msg;
}

// A request to the fake back end; its function id tells the back end how to answer.
CMessageCommon *request(const QString &script, QString *id = nullptr)
{
    return envelope(script, kBackEnd, {{Quorix_Fields::System::msgType, script}}, id);
}

struct Call
{
    char kind; // 'm' ProcMsg, 'e' event, 'q' quotation, 'a' async callback
    int code;
    QString source;
    QVariant type;
    QVariant body;
    QString thread;
};

class Calls
{
public:
    void add(const Call &call)
    {
        QMutexLocker locker(&m_lock);
        m_calls.append(call);
    }
    QList<Call> all(char kind) const
    {
        QMutexLocker locker(&m_lock);
        QList<Call> out;
        for (const Call &call : m_calls)
            if (call.kind == kind)
                out.append(call);
        return out;
    }
    int count(char kind) const { return all(kind).size(); }

private:
    mutable QMutex m_lock;
    QList<Call> m_calls;
};

QString threadName()
{
    return QThread::currentThread()->objectName();
}

class TestPresenter : public VxPresenterClass
{
public:
    explicit TestPresenter(const QString &name)
        : VxPresenterClass(name)
    {
    }

    void ProcMsg(QString source, QVariant type, QVariant body) override
    {
        calls.add({'m', 0, source, type, body, threadName()});
    }
    void ProcEventMsg(QString source, QVariant eventId, QVariant body) override
    {
        calls.add({'e', 0, source, eventId, body, threadName()});
    }
    void ProcQuotationMsg(QString source, QVariant type, QVariant body) override
    {
        calls.add({'q', 0, source, type, body, threadName()});
    }
    void ProcAsyncCallBack(int result, QString source, QVariant type, QVariant body) override
    {
        calls.add({'a', result, source, type, body, threadName()});
    }

    Calls calls;
};

// Takes its time to build and sets its member only at the end of its
// constructor; initPresenter records what it finds.
class SlowBuiltPresenter : public VxPresenterClass
{
public:
    SlowBuiltPresenter(const QString &name, int buildMs)
        : VxPresenterClass(name)
    {
        QThread::msleep(static_cast<unsigned long>(buildMs));
        m_member = QStringLiteral("built");
    }

    void initPresenter() override
    {
        seenMember = m_member;
        initThread = threadName();
        inits.fetchAndAddOrdered(1);
    }

    QString seenMember;
    QString initThread;
    QAtomicInt inits;

private:
    QString m_member;
};

// Subscribes to a message type and an event in its constructor, then takes
// its time to build and sets its member only at the end; every handler
// records the member it finds.
class SubscribingPresenter : public VxPresenterClass
{
public:
    SubscribingPresenter(const QString &name, const QString &type, int eventId, QSemaphore *subscribed)
        : VxPresenterClass(name)
    {
        Sub(name, type, 1);
        SubEvent(name, eventId, 1);
        subscribed->release();
        QThread::msleep(300);
        m_member = QStringLiteral("built");
    }

    void ProcMsg(QString, QVariant, QVariant) override { seen('m'); }
    void ProcEventMsg(QString, QVariant, QVariant) override { seen('e'); }
    void ProcQuotationMsg(QString, QVariant, QVariant) override { seen('q'); }

    Calls calls;

private:
    void seen(char kind) { calls.add({kind, 0, QString(), QVariant(), m_member, threadName()}); }

    QString m_member;
};

// Collects the warnings of every thread while it lives and passes them on.
class WarningCatcher
{
public:
    WarningCatcher()
    {
        s_warnings.clear();
        s_previous = qInstallMessageHandler(&WarningCatcher::handle);
    }
    ~WarningCatcher() { qInstallMessageHandler(s_previous); }

    QStringList warnings() const
    {
        QMutexLocker locker(&s_lock);
        return s_warnings;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            QMutexLocker locker(&s_lock);
            s_warnings.append(text);
        }
        if (s_previous)
            s_previous(type, context, text);
    }

    static QMutex s_lock;
    static QStringList s_warnings;
    static QtMessageHandler s_previous;
};
QMutex WarningCatcher::s_lock;
QStringList WarningCatcher::s_warnings;
QtMessageHandler WarningCatcher::s_previous = nullptr;

// The trading back end as the presenter sees it: answers by the request's
// function id and keeps what it received.
class FakeBackEnd : public IMessageInterface
{
public:
    void ProcMsg(QString source, QVariant type, QVariant body) override
    {
        const Row row = firstRow(body);
        {
            QMutexLocker locker(&lock);
            requests.append(row);
        }
        const QString id = row.value(Quorix_Fields::System::clientMsgID).toString();
        const QString script = type.toString();
        if (script == QLatin1String("ok"))
            answer(source, QStringLiteral("ok_ans"), id);
        else if (script == QLatin1String("reject"))
            answer(source, QStringLiteral("100"), id);
        else if (script == QLatin1String("c88"))
            answer(source, QStringLiteral("Client_88"), id);
        else if (script == QLatin1String("follow")) {
            answer(source, QStringLiteral("follow_ans"), id, QStringLiteral("1"));
            answer(source, QStringLiteral("follow_ans"), id, QStringLiteral("1"));
            answer(source, QStringLiteral("follow_ans"), id, QStringLiteral("0"));
        } else if (script == QLatin1String("echo"))
            answer(source, QStringLiteral("resp"), id);
        // "silent": no answer
    }
    void ProcEventMsg(QString, QVariant, QVariant) override {}
    void ProcQuotationMsg(QString, QVariant, QVariant) override {}

    void answer(const QString &to, const QString &type, const QString &id, const QString &followup = QString())
    {
        Row row{{Quorix_Fields::System::clientMsgID, id}, {Quorix_Fields::System::textDescription, QStringLiteral("done")}};
        if (!followup.isEmpty())
            row.insert(Quorix_Fields::System::hasFollowup, followup);
        Put(kBackEnd, envelope(type, to, row));
    }

    QList<Row> received()
    {
        QMutexLocker locker(&lock);
        return requests;
    }

    QMutex lock;
    QList<Row> requests;
};

// An envelope that counts its deletions, to see that refused ones are freed.
std::atomic_int g_deletedEnvelopes{0};
class CountedMessage : public CMessageCommon
{
public:
    ~CountedMessage() override { ++g_deletedEnvelopes; }
};

class Listener : public IMessageInterface
{
public:
    void ProcMsg(QString source, QVariant type, QVariant body) override { calls.add({'m', 0, source, type, body, threadName()}); }
    void ProcEventMsg(QString source, QVariant id, QVariant body) override { calls.add({'e', 0, source, id, body, threadName()}); }
    void ProcQuotationMsg(QString, QVariant, QVariant) override {}
    Calls calls;
};

class ServiceObject : public VxPluginBaseObject
{
    Q_OBJECT
public:
    ServiceObject() = default;
    ServiceObject(const ServiceObject &other) : VxPluginBaseObject(other) {}
    void initialize() override { initialized = true; }
    bool initialized = false;
};

// Closes a presenter and waits until it is gone.
void closePresenter(VxPresenterClass *presenter)
{
    if (!presenter)
        return;
    auto gone = std::make_shared<std::atomic_bool>(false);
    QObject::connect(presenter, &QObject::destroyed, [gone] { *gone = true; });
    QMetaObject::invokeMethod(presenter, [presenter] { presenter->deleteLater(); }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(*gone, 5000);
}

} // namespace

Q_DECLARE_METATYPE(ServiceObject)

class TestVxPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void asyncAnswers_data();
    void asyncAnswers();
    void asyncTimeoutThenLateAnswer_data();
    void asyncTimeoutThenLateAnswer();
    void syncRequest_data();
    void syncRequest();
    void blockRequest_data();
    void blockRequest();
    void blockDefaultLimitFollowsTimeout();
    void subscriptions();
    void responseTypesNeedOwnPut();
    void putEventAndClose();
    void closeEndsWaitingRequests();
    void refusedRequests();
    void addSysNodeID_data();
    void addSysNodeID();
    void serviceBase();
    void initAfterConstruction_data();
    void initAfterConstruction();
    void startsWhenBuiltWithoutEventLoop();
    void deleteFromAnotherThread_data();
    void deleteFromAnotherThread();
    void deliveryWaitsForConstruction_data();
    void deliveryWaitsForConstruction();
    void blockingRequestBeforeStart();
    void closedBeforeStart_data();
    void closedBeforeStart();

private:
    FakeBackEnd *m_backEnd = nullptr;
    Listener *m_listener = nullptr;
    TestPresenter *m_presenter = nullptr;
    int m_serial = 0;
};

void TestVxPresenter::initTestCase()
{
    CMessageCenter::GetInstance()->Start();
    m_backEnd = new FakeBackEnd;
    m_backEnd->Reg(kBackEnd, m_backEnd);
    m_listener = new Listener;
    m_listener->Reg(kListener, m_listener);
}

void TestVxPresenter::init()
{
    m_presenter = new TestPresenter(QStringLiteral("page%1").arg(++m_serial));
}

void TestVxPresenter::cleanup()
{
    closePresenter(m_presenter);
    m_presenter = nullptr;
}

void TestVxPresenter::cleanupTestCase()
{
    m_backEnd->UnReg(kBackEnd);
    m_listener->UnReg(kListener);
    delete m_backEnd;
    delete m_listener;
}

void TestVxPresenter::asyncAnswers_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("type");

    QTest::newRow("answer") << "ok" << QList<int>{0} << "ok_ans";
    QTest::newRow("business reject") << "reject" << QList<int>{2} << "reject";
    QTest::newRow("Client_88") << "c88" << QList<int>{3} << "c88";
    QTest::newRow("follow-ups") << "follow" << QList<int>{0, 0, 0} << "follow_ans";
}

void TestVxPresenter::asyncAnswers()
{
    QFETCH(QString, script);
    QFETCH(QList<int>, codes);
    QFETCH(QString, type);

    QString id;
    QCOMPARE(m_presenter->sendRequest_Async(request(script, &id)), 0);
    QTRY_COMPARE(m_presenter->calls.count('a'), codes.size());

    const QList<Call> calls = m_presenter->calls.all('a');
    for (int i = 0; i < calls.size(); ++i) {
        QCOMPARE(calls[i].code, codes[i]);
        QCOMPARE(calls[i].source, kBackEnd);
        QCOMPARE(calls[i].type.toString(), type);
        QCOMPARE(idOf(calls[i].body), id);
        QCOMPARE(calls[i].thread, m_presenter->pluginPid() + QStringLiteral("_MessageWorkerThread"));
    }
    const Row sent = m_backEnd->received().last();
    QCOMPARE(sent.value(Quorix_Fields::CustomField::requestType).toString(), Quorix_Values::RequestType::aync);

    // Once the final answer is in, another one for the id is a plain message.
    m_backEnd->answer(m_presenter->pluginPid(), QStringLiteral("extra"), id);
    QTRY_COMPARE(m_presenter->calls.count('m'), 1);
    QCOMPARE(m_presenter->calls.count('a'), codes.size());
}

void TestVxPresenter::asyncTimeoutThenLateAnswer_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("notCare");
    QTest::newRow("timeout 1") << 1 << false;
    QTest::newRow("timeout 0, next tick") << 0 << false;
    QTest::newRow("not-care request") << 1 << true;
}

void TestVxPresenter::asyncTimeoutThenLateAnswer()
{
    QFETCH(int, timeout);
    QFETCH(bool, notCare);

    m_presenter->setRequestTimeOut(timeout);
    QCOMPARE(m_presenter->getRequestTimeOut(), timeout);
    QString id;
    QElapsedTimer clock;
    clock.start();
    if (notCare) {
        CMessageCommon *msg = request(QStringLiteral("silent"), &id);
        QCOMPARE(m_presenter->sendRequestNotCare_Async(id, QStringLiteral("silentType"), msg), 0);
    } else {
        QCOMPARE(m_presenter->sendRequest_Async(request(QStringLiteral("silent"), &id)), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_presenter->calls.count('a'), 1, 3000);
    QVERIFY(clock.elapsed() < 2500);
    Call call = m_presenter->calls.all('a').first();
    QCOMPARE(call.code, 1);
    QCOMPARE(call.source, QString());
    QCOMPARE(call.type.toString(), notCare ? QStringLiteral("silentType") : QStringLiteral("silent"));
    QCOMPARE(call.thread, m_presenter->pluginPid() + QStringLiteral("VxPresenterClass_Thread"));
    const Row reply = firstRow(call.body);
    QCOMPARE(reply.value(Quorix_Fields::System::clientMsgID).toString(), id);
    QCOMPARE(reply.value(Quorix_Fields::System::textDescription).toString(), kTimeoutText);

    // A late answer still reaches the callback, then the id is forgotten.
    m_backEnd->answer(m_presenter->pluginPid(), QStringLiteral("late_ans"), id);
    QTRY_COMPARE(m_presenter->calls.count('a'), 2);
    call = m_presenter->calls.all('a').last();
    QCOMPARE(call.code, 0);
    QCOMPARE(call.type.toString(), QStringLiteral("late_ans"));
    m_backEnd->answer(m_presenter->pluginPid(), QStringLiteral("late_ans"), id);
    QTRY_COMPARE(m_presenter->calls.count('m'), 1);
}

void TestVxPresenter::syncRequest_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("plainMessages");

    QTest::newRow("answer") << "ok" << 0 << "done" << 0;
    QTest::newRow("business reject") << "reject" << 2 << "done" << 0;
    QTest::newRow("Client_88 is a plain answer") << "c88" << 0 << "done" << 0;
    QTest::newRow("follow-ups after the first answer") << "follow" << 0 << "done" << 2;
    QTest::newRow("timeout") << "silent" << 1 << QString::fromUtf8("请求超时") << 0;
}

void TestVxPresenter::syncRequest()
{
    QFETCH(QString, script);
    QFETCH(int, result);
    QFETCH(QString, text);
    QFETCH(int, plainMessages);

    m_presenter->setRequestTimeOut(1);
    QString id;
    QVariant reply;
    QCOMPARE(m_presenter->sendRequest_Sync(request(script, &id), reply), result);
    const Row row = firstRow(reply);
    QCOMPARE(row.value(Quorix_Fields::System::clientMsgID).toString(), id);
    QCOMPARE(row.value(Quorix_Fields::System::textDescription).toString(), text);
    QCOMPARE(m_backEnd->received().last().value(Quorix_Fields::CustomField::requestType).toString(),
             Quorix_Values::RequestType::sync);
    QTRY_COMPARE(m_presenter->calls.count('m'), plainMessages);

    if (result == 1) {
        // The caller has given up: a late answer is a plain message.
        m_backEnd->answer(m_presenter->pluginPid(), QStringLiteral("late_ans"), id);
        QTRY_COMPARE(m_presenter->calls.count('m'), 1);
        QCOMPARE(idOf(m_presenter->calls.all('m').first().body), id);
    }
    QCOMPARE(m_presenter->calls.count('a'), 0);
}

void TestVxPresenter::blockRequest_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");

    QTest::newRow("answer") << "ok" << 0 << "done";
    QTest::newRow("business reject") << "reject" << 2 << "done";
    QTest::newRow("wait limit runs out") << "silent" << 1 << QString::fromUtf8("请求超时");
}

void TestVxPresenter::blockRequest()
{
    QFETCH(QString, script);
    QFETCH(int, result);
    QFETCH(QString, text);

    QString id;
    QVariant reply;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_presenter->sendRequest_Sync_Block(request(script, &id), reply, 300), result);
    if (result == 1)
        QVERIFY(clock.elapsed() >= 290);
    const Row row = firstRow(reply);
    QCOMPARE(row.value(Quorix_Fields::System::clientMsgID).toString(), id);
    QCOMPARE(row.value(Quorix_Fields::System::textDescription).toString(), text);

    if (result == 1) {
        m_backEnd->answer(m_presenter->pluginPid(), QStringLiteral("late_ans"), id);
        QTRY_COMPARE(m_presenter->calls.count('m'), 1);
    }
}

void TestVxPresenter::blockDefaultLimitFollowsTimeout()
{
    m_presenter->setRequestTimeOut(1);
    QVariant reply;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_presenter->sendRequest_Sync_Block(request(QStringLiteral("silent")), reply, 0), 1);
    QVERIFY2(clock.elapsed() >= 990 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
}

void TestVxPresenter::subscriptions()
{
    const QString name = m_presenter->pluginPid();
    const QString type = QStringLiteral("push");

    // A second subscription is not forwarded: one delivery per broadcast.
    m_presenter->Sub(name, type, 1);
    m_presenter->Sub(name, type, 1);
    m_listener->Put(kListener, envelope(type, QString(), {{QStringLiteral("k"), QStringLiteral("1")}}));
    QTRY_COMPARE(m_presenter->calls.count('m'), 1);
    QCOMPARE(m_presenter->calls.all('m').first().source, kListener);

    // Quotations follow the message subscriptions, on their own thread.
    CMessageCenter::GetInstance()->PutQuotationMsg(kListener, envelope(type, QString(), {{QStringLiteral("q"), 1}}));
    QTRY_COMPARE(m_presenter->calls.count('q'), 1);
    QCOMPARE(m_presenter->calls.all('q').first().thread, name + QStringLiteral("_QuotationWorkerThread"));

    m_presenter->Sub(name, type, 2);
    m_presenter->Sub(name, type, 2);
    m_listener->Put(kListener, envelope(type, QString(), {{QStringLiteral("k"), QStringLiteral("2")}}));

    // Events.
    const int eventId = 0x7F001;
    m_presenter->SubEvent(name, eventId, 1);
    auto *event = new CEventMessageCommon;
    event->SetType(eventId);
    event->SetMsg(QStringLiteral("payload"));
    m_listener->PutEvent(kListener, event);
    QTRY_COMPARE(m_presenter->calls.count('e'), 1);
    const Call call = m_presenter->calls.all('e').first();
    QCOMPARE(call.type.toInt(), eventId);
    QCOMPARE(call.body.toString(), QStringLiteral("payload"));
    QCOMPARE(call.thread, name + QStringLiteral("_EventWorkerThread"));

    QTest::qWait(100);
    QCOMPARE(m_presenter->calls.count('m'), 1);
}

void TestVxPresenter::responseTypesNeedOwnPut()
{
    const QString name = m_presenter->pluginPid();
    m_presenter->SubResponse(name, QStringLiteral("resp"), 1);

    // The answer to our own Put is delivered.
    QString id;
    m_presenter->Put(name, request(QStringLiteral("echo"), &id));
    QTRY_COMPARE(m_presenter->calls.count('m'), 1);
    QCOMPARE(idOf(m_presenter->calls.all('m').first().body), id);
    QVERIFY(m_backEnd->received().last().value(Quorix_Fields::CustomField::requestType).isNull());

    // Foreign ids, and our id once its final answer came, are dropped.
    m_backEnd->answer(name, QStringLiteral("resp"), QStringLiteral("someone-else"));
    m_backEnd->answer(name, QStringLiteral("resp"), id);
    QTest::qWait(100);
    QCOMPARE(m_presenter->calls.count('m'), 1);
    // After unregistering the response type, such messages are plain again.
    m_presenter->SubResponse(name, QStringLiteral("resp"), 2);
    m_backEnd->answer(name, QStringLiteral("resp"), QStringLiteral("marker"));
    QTRY_COMPARE(m_presenter->calls.count('m'), 2);
    QCOMPARE(idOf(m_presenter->calls.all('m').last().body), QStringLiteral("marker"));
}

void TestVxPresenter::putEventAndClose()
{
    const QString name = m_presenter->pluginPid();
    const int eventId = 0x7F002;
    m_listener->SubEvent(kListener, eventId, 1);
    m_listener->SubEvent(kListener, EventMsgID::PLUGININSTANCECLOSE, 1);

    auto *event = new CEventMessageCommon;
    event->SetType(eventId);
    event->SetMsg(42);
    m_presenter->PutEvent(name, event);
    QTRY_COMPARE(m_listener->calls.count('e'), 1);
    QCOMPARE(m_listener->calls.all('e').first().source, name);

    QSignalSpy destroying(m_presenter, &VxPresenterClass::signalDestroying);
    TestPresenter *presenter = m_presenter;
    m_presenter = nullptr;
    auto gone = std::make_shared<std::atomic_bool>(false);
    QObject::connect(presenter, &QObject::destroyed, [gone] { *gone = true; });

    // Every sender refuses once closing has begun. The presenter is deleted
    // on its own thread right after it announces the close, so the senders
    // are tried from that announcement, while it is still alive.
    QList<int> refused;
    QObject::connect(presenter, &VxPresenterClass::signalDestroying, presenter, [&]() {
        QVariant reply;
        refused << presenter->sendRequest_Async(request(QStringLiteral("ok")))
                << presenter->sendRequest_Sync(request(QStringLiteral("ok")), reply)
                << presenter->sendRequest_Sync_Block(request(QStringLiteral("ok")), reply, 100)
                << presenter->sendRequestNotCare_Async(QStringLiteral("x"), QStringLiteral("y"),
                                                       request(QStringLiteral("ok")));
        presenter->deleteLater(); // nothing more
    }, Qt::DirectConnection);
    presenter->deleteLater();
    QCOMPARE(destroying.count(), 1);
    QCOMPARE(refused, QList<int>({-3, -3, -3, -3}));
    QTRY_VERIFY_WITH_TIMEOUT(*gone, 5000);

    QTRY_COMPARE(m_listener->calls.count('e'), 2);
    QTest::qWait(50);
    const QList<Call> events = m_listener->calls.all('e');
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.last().type.toInt(), EventMsgID::PLUGININSTANCECLOSE);
    QCOMPARE(firstRow(events.last().body).value(PluginPropety::PLUGININSTANCE_ID).toString(), name);

    // The name is free on the bus again.
    const int before = m_backEnd->received().size();
    m_listener->Put(kListener, envelope(QStringLiteral("x"), name, {{QStringLiteral("k"), 1}}));
    QTest::qWait(50);
    QCOMPARE(m_backEnd->received().size(), before);
    m_listener->SubEvent(kListener, eventId, 2);
    m_listener->SubEvent(kListener, EventMsgID::PLUGININSTANCECLOSE, 2);
}

void TestVxPresenter::closeEndsWaitingRequests()
{
    TestPresenter *presenter = m_presenter;
    m_presenter = nullptr;
    auto gone = std::make_shared<std::atomic_bool>(false);
    QObject::connect(presenter, &QObject::destroyed, [gone] { *gone = true; });

    // A blocking request on another thread and a synchronous one here.
    std::atomic_int blockResult{-100};
    QVariant blockReply;
    QThread *blocker = QThread::create([&] {
        blockResult = presenter->sendRequest_Sync_Block(request(QStringLiteral("silent")), blockReply, 10000);
    });
    blocker->start();
    QTRY_COMPARE(m_backEnd->received().size() > 0, true);
    const int sentBefore = m_backEnd->received().size();
    QTimer::singleShot(200, [presenter] { presenter->deleteLater(); });

    QElapsedTimer clock;
    clock.start();
    QVariant reply;
    QString id;
    const int result = presenter->sendRequest_Sync(request(QStringLiteral("silent"), &id), reply);
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(result, 1);
    QCOMPARE(firstRow(reply).value(Quorix_Fields::System::textDescription).toString(), kTimeoutText);
    QCOMPARE(firstRow(reply).value(Quorix_Fields::System::clientMsgID).toString(), id);

    QVERIFY(blocker->wait(5000));
    delete blocker;
    QCOMPARE(int(blockResult), 1);
    QCOMPARE(firstRow(blockReply).value(Quorix_Fields::System::textDescription).toString(), kTimeoutText);
    QVERIFY(m_backEnd->received().size() >= sentBefore);
    QTRY_VERIFY_WITH_TIMEOUT(*gone, 5000);
}

void TestVxPresenter::refusedRequests()
{
    QVariant reply;
    QCOMPARE(m_presenter->sendRequest_Async(nullptr), -1);
    QCOMPARE(m_presenter->sendRequest_Sync(nullptr, reply), -1);
    QCOMPARE(m_presenter->sendRequest_Sync_Block(nullptr, reply, 10), -1);
    QCOMPARE(m_presenter->sendRequestNotCare_Async(QStringLiteral("id"), QStringLiteral("t"), nullptr), -1);
    QCOMPARE(m_presenter->sendRequestNotCare_Async(QString(), QStringLiteral("t"), request(QStringLiteral("ok"))), -1);
    QCOMPARE(m_presenter->sendRequestNotCare_Async(QStringLiteral("id"), QString(), request(QStringLiteral("ok"))), -1);

    auto empty = [] {
        auto *msg = new CountedMessage;
        msg->SetType(QStringLiteral("ok"));
        msg->SetDstid(kBackEnd);
        msg->SetMsg(QVariantList());
        return msg;
    };
    const int before = m_backEnd->received().size();
    g_deletedEnvelopes = 0;
    QCOMPARE(m_presenter->sendRequest_Async(empty()), -2);
    QCOMPARE(m_presenter->sendRequest_Sync(empty(), reply), -2);
    QCOMPARE(m_presenter->sendRequest_Sync_Block(empty(), reply, 10), -2);
    m_presenter->Put(m_presenter->pluginPid(), empty());
    QCOMPARE(int(g_deletedEnvelopes), 4);
    QTest::qWait(50);
    QCOMPARE(m_backEnd->received().size(), before);

    // Refused while closing: freed as well, events included.
    TestPresenter *presenter = m_presenter;
    m_presenter = nullptr;
    auto gone = std::make_shared<std::atomic_bool>(false);
    QObject::connect(presenter, &QObject::destroyed, [gone] { *gone = true; });
    auto counted = [] {
        auto *msg = new CountedMessage;
        CPackMessageCommon pack;
        msg->SetMsg(pack.GetPackedMsg(false));
        return msg;
    };
    // The presenter is deleted on its own thread right after it announces
    // the close, so the refusals are tried from that announcement.
    QList<int> refused;
    int freed = -1;
    QObject::connect(presenter, &VxPresenterClass::signalDestroying, presenter, [&]() {
        QVariant closingReply;
        g_deletedEnvelopes = 0;
        refused << presenter->sendRequest_Async(counted())
                << presenter->sendRequest_Sync(counted(), closingReply)
                << presenter->sendRequest_Sync_Block(counted(), closingReply, 10)
                << presenter->sendRequestNotCare_Async(QStringLiteral("x"), QStringLiteral("y"), counted());
        presenter->Put(QStringLiteral("x"), counted());
        freed = int(g_deletedEnvelopes);
    }, Qt::DirectConnection);
    presenter->deleteLater();
    QCOMPARE(refused, QList<int>({-3, -3, -3, -3}));
    QCOMPARE(freed, 5);
    QTRY_VERIFY_WITH_TIMEOUT(*gone, 5000);
}

void TestVxPresenter::addSysNodeID_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QVariant>("node");

    const QString trading = Quorix_Fields::UserAccount::tradingAccount;
    const QString asset = Quorix_Fields::UserAccount::assetAccount;
    const QString nodeKey = Quorix_Fields::Security::systemNodeId;

    QTest::newRow("no rows") << QList<Row>{} << QVariant();
    QTest::newRow("no account") << QList<Row>{{{QStringLiteral("55"), QStringLiteral("600000")}}} << QVariant();
    QTest::newRow("node kept") << QList<Row>{{{nodeKey, QStringLiteral("keep")}, {trading, QStringLiteral("T1")}}}
                               << QVariant(QStringLiteral("keep"));
    QTest::newRow("trading account") << QList<Row>{{{trading, QStringLiteral("T1")}}} << QVariant(QStringLiteral("N1"));
    QTest::newRow("trading account on a later row")
        << QList<Row>{{{QStringLiteral("55"), QStringLiteral("1")}}, {{trading, QStringLiteral("T2")}}}
        << QVariant(QStringLiteral("N2"));
    QTest::newRow("asset account") << QList<Row>{{{asset, QStringLiteral("A1")}}} << QVariant(QStringLiteral("N1"));
    QTest::newRow("unknown trading account wins over a known asset account")
        << QList<Row>{{{trading, QStringLiteral("T9"), }, {asset, QStringLiteral("A1")}}} << QVariant(QString());
    QTest::newRow("first row with an account decides")
        << QList<Row>{{{asset, QStringLiteral("A1")}}, {{trading, QStringLiteral("T2")}}}
        << QVariant(QStringLiteral("N1"));
}

void TestVxPresenter::addSysNodeID()
{
    QFETCH(QList<Row>, rows);
    QFETCH(QVariant, node);

    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        for (const auto &account : {qMakePair(QStringLiteral("T1"), QStringLiteral("N1")),
                                    qMakePair(QStringLiteral("T2"), QStringLiteral("N2"))}) {
            CBusinessDataBase::GetInstance()->AddAccount({
                {Quorix_Fields::UserAccount::investorAccount, QStringLiteral("I1")},
                {Quorix_Fields::UserAccount::productAccount, QStringLiteral("P1")},
                {Quorix_Fields::UserAccount::assetAccount, QStringLiteral("A1")},
                {Quorix_Fields::UserAccount::tradingAccount, account.first},
                {Quorix_Fields::Security::systemNodeId, account.second},
            });
        }
    }

    const QList<Row> before = rows;
    m_presenter->addSysNodeID(rows);
    QCOMPARE(rows.size(), before.size());
    if (rows.isEmpty())
        return;
    QCOMPARE(rows.first().value(Quorix_Fields::Security::systemNodeId), node);
    for (int i = 1; i < rows.size(); ++i)
        QCOMPARE(rows[i], before[i]);
}

void TestVxPresenter::serviceBase()
{
    ServiceObject parent;
    ServiceObject object;
    object.setParent(&parent);
    QCOMPARE(object.pluginInstanceID(), QString());
    QVERIFY(!object.getPluginObjectPropety(QStringLiteral("unset")).isValid());

    object.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, 1234);
    object.setPluginWidgetPropety(QStringLiteral("custom"), QStringLiteral("v"));
    QCOMPARE(object.pluginInstanceID(), QStringLiteral("1234"));
    QCOMPARE(object.getPluginObjectPropety(QStringLiteral("custom")).toString(), QStringLiteral("v"));

    ServiceObject copy(object);
    QVERIFY(!copy.parent());
    QCOMPARE(copy.pluginInstanceID(), QString());
    QVERIFY(copy.dynamicPropertyNames().isEmpty());

    // The frame's way: create from the registered type, cast, set the id, initialise.
    const int typeId = qRegisterMetaType<ServiceObject>("ServiceObject");
    void *created = QMetaType::create(typeId);
    QVERIFY(created);
    auto *base = qobject_cast<VxPluginBaseObject *>(static_cast<ServiceObject *>(created));
    QVERIFY(base);
    base->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("svc"));
    base->initialize();
    base->doBeforeClose();
    QVERIFY(static_cast<ServiceObject *>(created)->initialized);
    QCOMPARE(base->pluginInstanceID(), QStringLiteral("svc"));
    QMetaType::destroy(typeId, created);
}

void TestVxPresenter::initAfterConstruction_data()
{
    QTest::addColumn<bool>("onWorker");
    QTest::newRow("built on the main thread") << false;
    QTest::newRow("built on a thread with an event loop") << true;
}

// initPresenter sees the whole object, however long the derived constructor
// takes, and runs once on the presenter's own thread.
void TestVxPresenter::initAfterConstruction()
{
    QFETCH(bool, onWorker);
    const QString name = QStringLiteral("slowbuilt%1").arg(++m_serial);
    SlowBuiltPresenter *presenter = nullptr;
    QThread worker;
    QObject builder;
    if (onWorker) {
        builder.moveToThread(&worker);
        worker.start();
        QMetaObject::invokeMethod(
            &builder, [&presenter, name] { presenter = new SlowBuiltPresenter(name, 200); },
            Qt::BlockingQueuedConnection);
    } else {
        presenter = new SlowBuiltPresenter(name, 200);
    }

    QTRY_COMPARE_WITH_TIMEOUT(presenter->inits.loadAcquire(), 1, 5000);
    QCOMPARE(presenter->seenMember, QStringLiteral("built"));
    QCOMPARE(presenter->initThread, name + QStringLiteral("VxPresenterClass_Thread"));
    QTest::qWait(50);
    QCOMPARE(presenter->inits.loadAcquire(), 1);

    closePresenter(presenter);
    if (onWorker) {
        worker.quit();
        QVERIFY(worker.wait(5000));
    }
}

// A thread that never comes back to an event loop (a pool thread loading
// plug-ins) cannot say when construction is over; its presenter still starts
// and its request timer runs.
void TestVxPresenter::startsWhenBuiltWithoutEventLoop()
{
    const QString name = QStringLiteral("noloop%1").arg(++m_serial);
    TestPresenter *presenter = nullptr;
    QSemaphore checked;
    QSemaphore deleted;
    std::atomic_bool timedOut{false};
    QScopedPointer<QThread> builder(QThread::create([&] {
        presenter = new TestPresenter(name);
        presenter->setRequestTimeOut(1);
        presenter->sendRequest_Async(request(QStringLiteral("silent")));
        QElapsedTimer waited;
        waited.start();
        while (presenter->calls.count('a') == 0 && waited.elapsed() < 5000)
            QThread::msleep(10);
        timedOut = presenter->calls.count('a') == 1 && presenter->calls.all('a').first().code == 1;
        checked.release();
        // What the presenter left to this thread (its private part, its
        // thread object) goes in a last turn of an event loop.
        deleted.acquire();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }));
    builder->start();
    QVERIFY(checked.tryAcquire(1, 10000));
    QVERIFY(timedOut);
    delete presenter;
    deleted.release();
    QVERIFY(builder->wait(5000));
}

void TestVxPresenter::deleteFromAnotherThread_data()
{
    QTest::addColumn<bool>("fromWorker");
    QTest::newRow("deleted by the constructing thread") << false;
    QTest::newRow("deleted by a third thread") << true;
}

// A presenter deleted outside its own thread stops its timer there, leaves
// no warning and has its thread ended when the deletion returns.
void TestVxPresenter::deleteFromAnotherThread()
{
    QFETCH(bool, fromWorker);
    auto *presenter = new SlowBuiltPresenter(QStringLiteral("deleted%1").arg(++m_serial), 0);
    QTRY_COMPARE_WITH_TIMEOUT(presenter->inits.loadAcquire(), 1, 5000);
    // Queued after the start on the presenter's thread: the timer is running.
    QMetaObject::invokeMethod(presenter, [] {}, Qt::BlockingQueuedConnection);
    QThread *own = presenter->thread();
    QVERIFY(own->isRunning());

    {
        WarningCatcher catcher;
        if (fromWorker) {
            QScopedPointer<QThread> deleter(QThread::create([presenter] { delete presenter; }));
            deleter->start();
            QVERIFY(deleter->wait(10000));
        } else {
            delete presenter;
        }
        QCOMPARE(catcher.warnings(), QStringList());
    }
    // The thread object deletes itself through the main thread's loop, which
    // has not run since.
    QVERIFY(own->isFinished());
}

void TestVxPresenter::deliveryWaitsForConstruction_data()
{
    QTest::addColumn<char>("kind");
    QTest::newRow("message") << 'm';
    QTest::newRow("event") << 'e';
    QTest::newRow("quotation") << 'q';
}

// What a derived constructor subscribes to reaches the handlers only once
// the whole object is built, however soon it is sent.
void TestVxPresenter::deliveryWaitsForConstruction()
{
    QFETCH(char, kind);
    const QString name = QStringLiteral("subscribing%1").arg(++m_serial);
    const QString type = QStringLiteral("early") + QLatin1Char(kind);
    const int eventId = 0x7F100 + m_serial;
    QSemaphore subscribed;
    QScopedPointer<QThread> sender(QThread::create([&] {
        subscribed.acquire();
        if (kind == 'm') {
            m_listener->Put(kListener, envelope(type, QString(), {{QStringLiteral("k"), 1}}));
        } else if (kind == 'q') {
            CMessageCenter::GetInstance()->PutQuotationMsg(kListener, envelope(type, QString(), {{QStringLiteral("k"), 1}}));
        } else {
            auto *event = new CEventMessageCommon;
            event->SetType(eventId);
            m_listener->PutEvent(kListener, event);
        }
    }));
    sender->start();
    auto *presenter = new SubscribingPresenter(name, type, eventId, &subscribed);
    QVERIFY(sender->wait(5000));
    QTRY_COMPARE_WITH_TIMEOUT(presenter->calls.count(kind), 1, 5000);
    QCOMPARE(presenter->calls.all(kind).first().body.toString(), QStringLiteral("built"));
    closePresenter(presenter);
}

// A caller that blocks for an answer right after building a presenter, before
// its thread has come back to the event loop, still gets the answer, also
// behind a message that waits for the presenter's start.
void TestVxPresenter::blockingRequestBeforeStart()
{
    auto *presenter = new TestPresenter(QStringLiteral("blocking%1").arg(++m_serial));
    const QString type = QStringLiteral("pushBeforeStart");
    presenter->Sub(presenter->pluginPid(), type, 1);
    m_listener->Put(kListener, envelope(type, QString(), {{QStringLiteral("k"), 1}}));
    QVariant reply;
    QCOMPARE(presenter->sendRequest_Sync_Block(request(QStringLiteral("ok")), reply, 3000), 0);
    QCOMPARE(firstRow(reply).value(Quorix_Fields::System::textDescription).toString(), QStringLiteral("done"));
    QTRY_COMPARE(presenter->calls.count('m'), 1);
    closePresenter(presenter);
}

void TestVxPresenter::closedBeforeStart_data()
{
    QTest::addColumn<bool>("orderly");
    QTest::newRow("deleted") << false;
    QTest::newRow("closed with deleteLater") << true;
}

// A presenter closed before its start, with a message waiting for it: the
// close does not hang on the bus thread that holds the message.
void TestVxPresenter::closedBeforeStart()
{
    QFETCH(bool, orderly);
    auto *presenter = new TestPresenter(QStringLiteral("closedearly%1").arg(++m_serial));
    const QString type = QStringLiteral("pushBeforeClose");
    presenter->Sub(presenter->pluginPid(), type, 1);
    auto gone = std::make_shared<std::atomic_bool>(false);
    QObject::connect(presenter, &QObject::destroyed, [gone] { *gone = true; });
    m_listener->Put(kListener, envelope(type, QString(), {{QStringLiteral("k"), 1}}));
    QTest::qSleep(50); // the bus thread takes the message and waits
    QElapsedTimer clock;
    clock.start();
    if (orderly)
        presenter->deleteLater();
    else
        delete presenter;
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(*gone, 5000);
}

VX_TEST_MAIN(TestVxPresenter)
#include "tst_vxpresenter.moc"
