// The subscription centre: keys and rows, the result table, holders,
// destroyed presenters, answers, drops and the resend pass.

#include <basetradedatahub/subcentermanager.h>
#include <basetradedatahub/subcentermanager_p.h>
#include <basetradedatahub/lockguards.h>

#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/sessionkeys.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/scriptedbackend.h>
#include <vxwidget/vxpresenterclass.h>

#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;
using Info = Quorix_Fields::StockExtraInfomation;
using Row = QVariantMap;

namespace {

struct Sent
{
    QString type;
    QString source;
    QList<Row> rows;
    QString id() const { return rows.value(0).value(Sys::clientMsgID).toString(); }
    int count() const { return rows.value(0).value(Sys::subGroupNumber).toInt(); }
};

QList<Row> topic(const QString &requestType, const QString &topicName, const QString &account = "A1")
{
    return {{{Sys::msgType, "161001"},
             {Sec::subscriptionRequestType, requestType},
             {Sys::subscriptionTopic, topicName},
             {UA::userID, "U1"},
             {UA::tradingAccount, account}}};
}

QList<Row> topics(const QString &requestType, const QStringList &names)
{
    QList<Row> rows{{{Sys::msgType, "161005"}, {Sec::subscriptionRequestType, requestType}}};
    for (const QString &name : names)
        rows.append({{Sys::subscriptionTopic, name}, {UA::userID, "U1"}, {UA::tradingAccount, "A1"}});
    return rows;
}

QList<Row> registration(const QString &requestType, const QString &message, const QStringList &conditions = {})
{
    const QString msgType = requestType == "1" ? "180200" : "180202";
    QList<Row> rows{{{Sys::msgType, msgType},
                     {Sec::subscriptionRequestType, requestType},
                     {UA::userID, "U1"},
                     {Info::assistId, "AS"},
                     {Info::subscribeMessageId, message}}};
    for (const QString &c : conditions)
        rows.append({{Info::filterCondition, c}});
    return rows;
}

QVariant answerBody(const QString &id, const QString &status)
{
    return VxTesting::ScriptedBackEnd::packRows({{{Sys::clientMsgID, id}, {Sys::requestExeStatus, status}}});
}

} // namespace

class TestSubCenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void livesInTheMainThread();
    void topicKey_data();
    void topicKey();
    void rows();
    void filterNames_data();
    void filterNames();
    void results_data();
    void results();
    void topicHolders();
    void multipleTopics();
    void registrations();
    void destroyedPresenters();
    void recordedWithoutPresenter();
    void resendInBatches();
    void answersAndTimeouts();
    void inFlightHoldsBackPasses();
    void refusedPostsAreNotInFlight();
    void drops();

private:
    SubCenterManagerPrivate *tables() const { return m_centre->d_func(); }
    // Runs a pass as a connected event does and waits for it.
    void pass(bool trading = true);
    QList<Sent> sent(const QString &type) const;

    SubCenterManager *m_centre = nullptr;
    QThread *m_firstCaller = nullptr;
    VxPresenterClass *m_sender = nullptr;
    QPointer<VxPresenterClass> m_p1;
    QPointer<VxPresenterClass> m_p2;
    std::mutex m_sentLock;
    QList<Sent> m_sent;
    std::atomic<int> m_result{0};
};

void TestSubCenter::initTestCase()
{
    // The first caller is a worker thread: the centre still lives in the
    // main thread.
    std::thread first([this] {
        m_centre = SubCenterManager::instance();
        m_firstCaller = QThread::currentThread();
    });
    first.join();
    m_sender = new VxPresenterClass(QStringLiteral("subcenter#sender"));
    m_centre->setSender([this](VxPresenterClass *presenter, CMessageCommon *msg) {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(msg->GetMsg(), false);
        std::lock_guard<std::mutex> locker(m_sentLock);
        m_sent.append({msg->GetType().toString(), presenter->pluginPid(), unpack.GetAllValue()});
        delete msg;
        return m_result.load();
    });
}

void TestSubCenter::cleanupTestCase()
{
    m_centre->setSender({});
    // Gone before the run closes its log: its destructor logs on its own thread.
    QVERIFY(VxTesting::deleteLaterAndWait(m_sender));
}

void TestSubCenter::init()
{
    QThreadPool::globalInstance()->waitForDone();
    SubCenterManagerPrivate *d = tables();
    QWriteLocker locker(&d->lock);
    d->registerSubs.clear();
    d->registerInFlight.clear();
    d->registerRecords.clear();
    d->topicSubs.clear();
    d->topicInFlight.clear();
    d->topicRecords.clear();
    d->presenter = m_sender;
    m_sent.clear();
    m_result = 0;
    m_p1 = new VxPresenterClass(QStringLiteral("subcenter#p1"));
    m_p2 = new VxPresenterClass(QStringLiteral("subcenter#p2"));
    HCore::instance()->setCommonInfo(Portiva::ConnectStatus, NET_STATE::CONNECTED);
    HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::CONNECTED);
}

void TestSubCenter::cleanup()
{
    // Each is gone before the next case (or the end of the run): its
    // destructor logs on its own thread.
    for (VxPresenterClass *p : {m_p1.data(), m_p2.data()})
        if (p)
            QVERIFY(VxTesting::deleteLaterAndWait(p));
    QThreadPool::globalInstance()->waitForDone();
}

void TestSubCenter::pass(bool trading)
{
    if (trading)
        m_centre->OnPortivaConnectStatusChanged(NET_STATE::CONNECTED);
    else
        m_centre->OnTeliqConnectStatusChanged(NET_STATE::CONNECTED);
    QThreadPool::globalInstance()->waitForDone();
    // What the pass wrote is seen here through the locks it took.
    std::lock_guard<std::mutex> sentSeen(m_sentLock);
    TRADEDATA_READ_GUARD(tablesSeen, tables()->lock);
}

QList<Sent> TestSubCenter::sent(const QString &type) const
{
    QList<Sent> out;
    for (const Sent &s : m_sent)
        if (s.type == type)
            out.append(s);
    return out;
}

void TestSubCenter::livesInTheMainThread()
{
    QVERIFY(m_firstCaller != qApp->thread());
    QCOMPARE(m_centre->thread(), qApp->thread());
    QCOMPARE(SubCenterManager::instance(), m_centre);
}

void TestSubCenter::topicKey_data()
{
    QTest::addColumn<QList<Row>>("request");
    QTest::addColumn<QString>("key");
    QTest::newRow("no filters") << topic("1", "T1")
                                << "10069=T1#10016=U1#10110=#10111=#10112=#10114=A1#10072=";
    QList<Row> filtered = topic("1", "T2", "");
    filtered[0].insert(UA::assetAccount, "F1");
    filtered.append({{Sys::filterKey, "55^<60"}});
    filtered.append({{Sys::filterKey, "1301==SH"}});
    QTest::newRow("filters in name order")
        << filtered << "10069=T2#10016=U1#10110=#10111=#10112=F1#10114=#10072=1301==SH&55^<60";
    QTest::newRow("filter row without a filter") << (topic("1", "T3") + QList<Row>{{{"x", "y"}}})
                                                 << "10069=T3#10016=U1#10110=#10111=#10112=#10114=A1#10072=";
}

void TestSubCenter::topicKey()
{
    QFETCH(QList<Row>, request);
    QFETCH(QString, key);
    TopicSubRecord record;
    record.fromRequest(request);
    QCOMPARE(record.key(), key);
    // A row of a multiple-topic request gives the same key.
    TopicSubRecord fromRow;
    fromRow.fromRow(record.toRowMap());
    QCOMPARE(fromRow.key(), key);
}

void TestSubCenter::rows()
{
    TopicSubRecord record;
    record.fromRequest(topic("1", "T1") + QList<Row>{{{Sys::filterKey, "55==600000.SH"}}});
    QCOMPARE(record.toRowMap(), (Row{{Sys::subscriptionTopic, "T1"},
                                     {UA::userID, "U1"},
                                     {UA::tradingAccount, "A1"},
                                     {Sys::filterKey, "55==600000.SH"}}));
    QCOMPARE(record.filters.first().fieldKey, QString("55"));
    QCOMPARE(record.filters.first().fieldValue, QString("600000.SH"));
    QCOMPARE(record.filters.first().matchType, QString("1"));

    RegisterSubRecord reg;
    reg.fromRequest(registration("1", "M1", {"c1", "c2"}));
    QCOMPARE(reg.key(), QString("10016=U1#35406=AS#35402=M1"));
    QCOMPARE(reg.toRows(), (QList<Row>{{{UA::userID, "U1"},
                                        {Info::assistId, "AS"},
                                        {Info::subscribeMessageId, "M1"},
                                        {Sys::subGroupNumber, 2}},
                                       {{Info::filterCondition, "c1"}},
                                       {{Info::filterCondition, "c2"}}}));
    RegisterSubRecord empty;
    QCOMPARE(empty.key(), QString("10016=#35406=#35402="));
}

void TestSubCenter::filterNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("matchType");
    QTest::newRow("strict") << "55==600000" << "1";
    QTest::newRow("prefix") << "55^<600" << "2";
    QTest::newRow("first operator counts") << "k^<a==b" << "2";
    QTest::newRow("bare") << "plain" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSubCenter::filterNames()
{
    QFETCH(QString, name);
    QFETCH(QString, matchType);
    const SubFilterEntry entry = SubFilterEntry::fromName(name);
    QCOMPARE(entry.matchType, matchType);
    QCOMPARE(entry.name(), name);
}

void TestSubCenter::results_data()
{
    QTest::addColumn<QList<Row>>("request");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sentCount");
    QTest::newRow("empty") << QList<Row>() << -1 << 0;
    QTest::newRow("subscribe a cancel") << QList<Row>{{{Sys::msgType, "180202"}, {Sec::subscriptionRequestType, "1"}}}
                                        << -2 << 0;
    QTest::newRow("subscribe unknown") << QList<Row>{{{Sys::msgType, "999"}, {Sec::subscriptionRequestType, "1"}}}
                                       << -2 << 0;
    QTest::newRow("unsubscribe a registration")
        << QList<Row>{{{Sys::msgType, "180200"}, {Sec::subscriptionRequestType, "2"}}} << -2 << 0;
    QTest::newRow("type 3") << QList<Row>{{{Sys::msgType, "161001"}, {Sec::subscriptionRequestType, "3"}}} << 0 << 0;
    QTest::newRow("subscribe") << topic("1", "T1") << 0 << 1;
    QTest::newRow("unsubscribe held by nobody") << topic("2", "T1") << 0 << 0;
}

void TestSubCenter::results()
{
    QFETCH(QList<Row>, request);
    QFETCH(int, result);
    QFETCH(int, sentCount);
    if (result == -2)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown msgtype"));
    QCOMPARE(m_centre->addSubRequest(m_p1, request), result);
    QCOMPARE(m_sent.size(), sentCount);
    QCOMPARE(tables()->topicRecords.size(), sentCount);
}

void TestSubCenter::topicHolders()
{
    QCOMPARE(m_centre->addSubRequest(m_p1, topic("1", "T1")), 0);
    QCOMPARE(m_centre->addSubRequest(m_p1, topic("1", "T1")), 0);
    QCOMPARE(m_centre->addSubRequest(m_p2, topic("1", "T1")), 0);
    QCOMPARE(m_sent.size(), 1);
    QCOMPARE(m_sent.first().type, QString("161001"));
    QCOMPARE(m_sent.first().source, QString("subcenter#sender"));
    const QString key = tables()->topicRecords.firstKey();
    QCOMPARE(tables()->topicSubs.value("T1").value(key), (QList<VxPresenterClass *>{m_p1, m_p2}));
    QCOMPARE(tables()->topicInFlight.value(m_sent.first().id()), QStringList{key});

    m_centre->addSubRequest(m_p1, topic("2", "T1"));
    QCOMPARE(m_sent.size(), 1);
    m_centre->addSubRequest(m_p2, topic("2", "T1"));
    QCOMPARE(m_sent.size(), 2);
    QCOMPARE(m_sent.last().type, QString("161001"));
    QCOMPARE(m_sent.last().rows.first().value(Sec::subscriptionRequestType).toString(), QString("2"));
    QVERIFY(tables()->topicSubs.isEmpty());
    QVERIFY(tables()->topicRecords.isEmpty());
}

void TestSubCenter::multipleTopics()
{
    m_centre->addSubRequest(m_p1, topics("1", {"T1"}));
    m_centre->addSubRequest(m_p1, topics("1", {"T1", "T2", "T3"}));
    QCOMPARE(m_sent.size(), 2);
    const Sent second = m_sent.last();
    QCOMPARE(second.type, QString("161005"));
    QCOMPARE(second.count(), 2);
    QCOMPARE(second.rows.size(), 3);
    QCOMPARE(second.rows.at(1).value(Sys::subscriptionTopic).toString(), QString("T2"));
    QCOMPARE(tables()->topicInFlight.value(second.id()).size(), 2);
    // All held already, or only a header: nothing.
    m_centre->addSubRequest(m_p2, topics("1", {"T1", "T2"}));
    m_centre->addSubRequest(m_p2, topics("1", {}));
    QCOMPARE(m_sent.size(), 2);

    // Unsubscribing sends only what nobody holds any more, untracked.
    m_centre->addSubRequest(m_p1, topics("2", {"T1", "T2", "T3"}));
    QCOMPARE(m_sent.size(), 3);
    QCOMPARE(m_sent.last().count(), 1);
    QCOMPARE(m_sent.last().rows.at(1).value(Sys::subscriptionTopic).toString(), QString("T3"));
    QCOMPARE(m_sent.last().rows.first().value(Sec::subscriptionRequestType).toString(), QString("2"));
    QCOMPARE(tables()->topicInFlight.size(), 2);
}

void TestSubCenter::registrations()
{
    m_centre->addSubRequest(m_p1, registration("1", "M1", {"c1"}));
    m_centre->addSubRequest(m_p2, registration("1", "M1", {"other"}));
    QCOMPARE(m_sent.size(), 1);
    QCOMPARE(m_sent.first().type, QString("180200"));
    const QString key = "10016=U1#35406=AS#35402=M1";
    QCOMPARE(tables()->registerRecords.value(key).filterConditions, QStringList{"c1"});
    QCOMPARE(tables()->registerInFlight.value(m_sent.first().id()), key);

    // A cancel by a presenter that holds nothing, then by one of two holders.
    auto *stranger = new VxPresenterClass(QStringLiteral("subcenter#stranger"));
    m_centre->addSubRequest(stranger, registration("2", "M1"));
    stranger->deleteLater();
    m_centre->addSubRequest(m_p1, registration("2", "M1"));
    QCOMPARE(m_sent.size(), 1);
    QCOMPARE(tables()->registerSubs.value("M1").value(key), QList<VxPresenterClass *>{m_p2});
    m_centre->addSubRequest(m_p2, registration("2", "M1"));
    QCOMPARE(m_sent.size(), 2);
    QCOMPARE(m_sent.last().type, QString("180202"));
    QVERIFY(tables()->registerSubs.isEmpty());
    QVERIFY(tables()->registerRecords.isEmpty());

    // A page that only registered is watched too: its registration goes
    // when it is destroyed.
    auto *page = new VxPresenterClass(QStringLiteral("subcenter#page"));
    m_centre->addSubRequest(page, registration("1", "M3"));
    QCOMPARE(m_sent.size(), 3);
    page->deleteLater();
    QTRY_COMPARE(m_sent.size(), 4);
    QCOMPARE(m_sent.last().type, QString("180202"));
    QCOMPARE(m_sent.last().rows.first().value(Info::subscribeMessageId).toString(), QString("M3"));
    QVERIFY(tables()->registerRecords.isEmpty());
}

void TestSubCenter::destroyedPresenters()
{
    m_centre->addSubRequest(m_p1, topics("1", {"K1", "K2"}));
    m_centre->addSubRequest(m_p2, topics("1", {"K2"}));
    m_centre->addSubRequest(m_p1, registration("1", "M1", {"c1", "c2"}));
    m_sent.clear();

    m_p1->deleteLater();
    QTRY_COMPARE(m_sent.size(), 2);
    const Sent cancel = sent("180202").value(0);
    QCOMPARE(cancel.rows.size(), 3);
    QCOMPARE(cancel.rows.first().value(Sys::msgType).toString(), QString("180202"));
    QCOMPARE(cancel.rows.first().value(Info::subscribeMessageId).toString(), QString("M1"));
    QCOMPARE(cancel.count(), 2);
    const Sent unsubscribe = sent("161005").value(0);
    QCOMPARE(unsubscribe.count(), 1);
    QCOMPARE(unsubscribe.rows.first().value(Sec::subscriptionRequestType).toString(), QString("2"));
    QCOMPARE(unsubscribe.rows.at(1).value(Sys::subscriptionTopic).toString(), QString("K1"));
    // The shared key stays with its other holder.
    QCOMPARE(tables()->topicRecords.size(), 1);
    QCOMPARE(tables()->topicRecords.first().subscriptionTopic, QString("K2"));
    QVERIFY(tables()->registerRecords.isEmpty());

    m_sent.clear();
    m_p2->deleteLater();
    QTRY_COMPARE(m_sent.size(), 1);
    QVERIFY(tables()->topicRecords.isEmpty());
}

void TestSubCenter::recordedWithoutPresenter()
{
    tables()->presenter = nullptr;
    m_centre->addSubRequest(m_p1, topic("1", "T1"));
    m_centre->addSubRequest(m_p1, registration("1", "M1"));
    QVERIFY(m_sent.isEmpty());
    QVERIFY(tables()->topicInFlight.isEmpty());
    QVERIFY(tables()->registerInFlight.isEmpty());
    pass();
    QVERIFY(m_sent.isEmpty());

    // The first pass with a presenter sends them.
    m_centre->setPresenter(m_sender);
    pass();
    QCOMPARE(sent("180200").size(), 1);
    QCOMPARE(sent("161005").size(), 1);
}

void TestSubCenter::resendInBatches()
{
    tables()->presenter = nullptr;
    QStringList names;
    for (int i = 0; i < 23; ++i)
        names.append(QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')));
    m_centre->addSubRequest(m_p1, topics("1", names));
    m_centre->setPresenter(m_sender);
    pass();
    const QList<Sent> batches = sent("161005");
    QCOMPARE(batches.size(), 3);
    QList<int> counts;
    QList<int> rowCounts;
    for (const Sent &b : batches) {
        counts.append(b.count());
        rowCounts.append(b.rows.size() - 1);
        QCOMPARE(tables()->topicInFlight.value(b.id()).size(), b.count());
        QCOMPARE(b.rows.first().value(Sec::subscriptionRequestType).toString(), QString("1"));
    }
    QCOMPARE(counts, (QList<int>{10, 10, 3}));
    QCOMPARE(rowCounts, (QList<int>{10, 10, 3}));
    QCOMPARE(batches.first().rows.at(1).value(Sys::subscriptionTopic).toString(), QString("T00"));
    QCOMPARE(tables()->topicInFlight.size(), 3);
}

void TestSubCenter::answersAndTimeouts()
{
    QStringList names;
    for (int i = 0; i < 12; ++i)
        names.append(QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')));
    tables()->presenter = nullptr;
    m_centre->addSubRequest(m_p1, topics("1", names));
    m_centre->addSubRequest(m_p1, registration("1", "M1"));
    m_centre->addSubRequest(m_p1, registration("1", "M2"));
    m_centre->setPresenter(m_sender);
    pass();
    const QList<Sent> regs = sent("180200");
    const QList<Sent> batches = sent("161005");
    QCOMPARE(regs.size(), 2);
    QCOMPARE(batches.size(), 2);

    // Accepted; refused; timed out; another request's answer.
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody(batches.at(0).id(), "0"));
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody(batches.at(1).id(), "1"));
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody(regs.at(0).id(), "0"));
    m_centre->ProcAsyncCallBack(1, {}, {}, answerBody(regs.at(1).id(), ""));
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody("unknown", "0"));
    QVERIFY(tables()->topicInFlight.isEmpty());
    QVERIFY(tables()->registerInFlight.isEmpty());
    int confirmed = 0;
    for (const TopicSubRecord &r : tables()->topicRecords)
        confirmed += r.confirmed;
    QCOMPARE(confirmed, 10);
    QCOMPARE(tables()->registerRecords.value("10016=U1#35406=AS#35402=M1").confirmed, 1);
    QCOMPARE(tables()->registerRecords.value("10016=U1#35406=AS#35402=M2").confirmed, 0);

    // The next pass sends only the unconfirmed.
    m_sent.clear();
    pass();
    QCOMPARE(sent("161005").size(), 1);
    QCOMPARE(sent("161005").first().count(), 2);
    QCOMPARE(sent("180200").size(), 1);
    QCOMPARE(sent("180200").first().rows.first().value(Info::subscribeMessageId).toString(), QString("M2"));
}

void TestSubCenter::inFlightHoldsBackPasses()
{
    m_centre->addSubRequest(m_p1, registration("1", "M1"));
    m_centre->addSubRequest(m_p1, topic("1", "T1"));
    // Unconfirmed topic, and a registration in flight: no pass starts.
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody(sent("161001").first().id(), "1"));
    m_sent.clear();
    const QString text = QStringLiteral("还有在途的订阅请求，暂时不执行定时订阅");
    QTest::ignoreMessage(QtInfoMsg, text.toUtf8().constData());
    pass(true);
    QTest::ignoreMessage(QtInfoMsg, text.toUtf8().constData());
    QTimerEvent timer(0);
    QCoreApplication::sendEvent(m_centre, &timer);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(m_sent.isEmpty());

    // Once answered, a pass runs; a system not connected is skipped.
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody(tables()->registerInFlight.firstKey(), "0"));
    HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::NOCONNECT);
    HCore::instance()->setCommonInfo(Portiva::ConnectStatus, QStringLiteral("1"));
    pass(false);
    QVERIFY(m_sent.isEmpty());
    HCore::instance()->setCommonInfo(Portiva::ConnectStatus, NET_STATE::CONNECTED);
    pass(false);
    QCOMPARE(sent("161005").size(), 1);
    QVERIFY(sent("180200").isEmpty());
}

void TestSubCenter::refusedPostsAreNotInFlight()
{
    m_result = -3;
    m_centre->addSubRequest(m_p1, topic("1", "T1"));
    m_centre->addSubRequest(m_p1, registration("1", "M1"));
    QCOMPARE(m_sent.size(), 2);
    QVERIFY(tables()->topicInFlight.isEmpty());
    QVERIFY(tables()->registerInFlight.isEmpty());
    pass();
    QCOMPARE(m_sent.size(), 4);
    QVERIFY(tables()->topicInFlight.isEmpty());
    QVERIFY(tables()->registerInFlight.isEmpty());
    // Not held back: the next pass goes out once the presenter takes it.
    m_result = 0;
    pass();
    QCOMPARE(m_sent.size(), 6);
    QCOMPARE(tables()->topicInFlight.size(), 1);
    QCOMPARE(tables()->registerInFlight.size(), 1);
}

void TestSubCenter::drops()
{
    m_centre->addSubRequest(m_p1, topics("1", {"T1", "T2"}));
    m_centre->addSubRequest(m_p1, registration("1", "M1"));
    m_centre->addSubRequest(m_p1, registration("1", "M2"));
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody(sent("161005").first().id(), "0"));
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody(sent("180200").first().id(), "0"));
    QCOMPARE(tables()->registerInFlight.size(), 1);

    // The trading gateway drops: topics only.
    m_centre->OnPortivaConnectStatusChanged(NET_STATE::NOCONNECT);
    for (const TopicSubRecord &r : tables()->topicRecords)
        QCOMPARE(r.confirmed, 0);
    QVERIFY(tables()->topicInFlight.isEmpty());
    QCOMPARE(tables()->registerInFlight.size(), 1);
    QCOMPARE(tables()->registerRecords.first().confirmed, 1);

    // The information system drops: registrations only.
    m_centre->addSubRequest(m_p1, topic("1", "T3"));
    m_centre->OnTeliqConnectStatusChanged(QVariant());
    QVERIFY(tables()->registerInFlight.isEmpty());
    QCOMPARE(tables()->registerRecords.first().confirmed, 0);
    QCOMPARE(tables()->topicInFlight.size(), 1);

    // Reconnected: only the unconfirmed go out again.
    m_centre->ProcAsyncCallBack(0, {}, {}, answerBody(tables()->topicInFlight.firstKey(), "0"));
    m_sent.clear();
    pass();
    QCOMPARE(sent("161005").value(0).count(), 2);
    QCOMPARE(sent("180200").size(), 2);
}

VX_TEST_MAIN(TestSubCenter)

#include "tst_subcenter.moc"
