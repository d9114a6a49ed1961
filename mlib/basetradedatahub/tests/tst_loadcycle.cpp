// The store's load cycle against the simulated back end on the bus, with a
// presenter routing answers and pushes to the store as the trading data
// presenter does: three accounts of 2,500 filled orders each load in pages of
// 1,000; pushes of new orders reach the order and execution events; a failed
// cancel gives a notice and a status question; the timed queries find what
// pushes missed; a restart on the same trade
// date keeps the rows and asks after the greatest position; a new trade
// date starts empty; a reload of the same date drops the rows from before
// 01:00; refreshes during a load or a timed query are refused with a notice;
// a trade-date change posts the loaded event twice; silence, rejects, failed
// answers and refused pages end their chains, and so does a load without
// any first page.

#include "storefixture.h"

#include "../../../testing/simnetplugin/simbackend.h"

#include <basetradedatahub/orderdatamanager_fastdb.h>
#include <basetradedatahub/vxfastdbmgr.h>

#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxwidget/vxpresenterclass.h>

#include <QMutex>

#include <atomic>
#include <memory>

using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

namespace {

constexpr int kOrdersPerAccount = 2500;
const QStringList kAccounts{"T1", "T2", "T3"};

// The store with its events and requests kept for the test.
class LoadStore : public OrderDataManagerPrivateFastDB
{
public:
    explicit LoadStore(const QString &tradeDate)
        : m_tradeDate(tradeDate)
    {
        // Timed queries stay out of the way.
        m_queryInterval = 3600000;
    }

    QList<int> events()
    {
        QMutexLocker locker(&m_lock);
        return m_events;
    }
    QStringList notices()
    {
        QMutexLocker locker(&m_lock);
        return m_notices;
    }
    void setTradeDate(const QString &date)
    {
        QMutexLocker locker(&m_lock);
        m_tradeDate = date;
    }
    void setAccounts(const QStringList &accounts)
    {
        QMutexLocker locker(&m_lock);
        m_accounts = accounts;
    }
    // Refuses the list page of the type ("210006", "210088") with this
    // index among that type's list pages, as a closing presenter does.
    void refusePage(const QString &type, int index)
    {
        QMutexLocker locker(&m_lock);
        m_refuseType = type;
        m_refuseAt = index;
    }
    // The list pages of a type that went out (status questions left out).
    int listPages(const QString &type)
    {
        int n = 0;
        for (const Record &r : requests())
            if (r.value(Sys::msgType).toString() == type && !r.contains(Sec::orderID))
                ++n;
        return n;
    }
    QList<Record> requests()
    {
        QMutexLocker locker(&m_lock);
        return m_requests;
    }

protected:
    void putEvent(int eventId, const Record *body, const QString &destination) override
    {
        {
            QMutexLocker locker(&m_lock);
            m_events.append(eventId);
            if (eventId == EventMsgID::CLIENT_BOTTOMMESSGE && body)
                m_notices.append(body->value(tagMessageField::msgContents).toString());
        }
        OrderDataManagerPrivateFastDB::putEvent(eventId, body, destination);
    }
    bool sendRequest(CMessageCommon *request) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(request->GetMsg(), false);
        const Record row = unpack.GetAllValue().value(0);
        {
            QMutexLocker locker(&m_lock);
            if (row.value(Sys::msgType).toString() == m_refuseType && !row.contains(Sec::orderID)
                && m_refuseCount++ == m_refuseAt) {
                delete request;
                return false;
            }
            m_requests.append(row);
        }
        return OrderDataManagerPrivateFastDB::sendRequest(request);
    }
    QStringList queryAccounts() override
    {
        QMutexLocker locker(&m_lock);
        return m_accounts;
    }

public:
    // What the timer runs, on the store's thread.
    void runTimedQueries()
    {
        QMetaObject::invokeMethod(this, [this] {
            incrementalOrderQuery(QString());
            incrementalExecutionQuery(QString());
        });
    }

protected:
    QString currentTradeDate() override
    {
        QMutexLocker locker(&m_lock);
        return m_tradeDate;
    }

private:
    QString m_tradeDate;
    QStringList m_accounts = kAccounts;
    QString m_refuseType;
    int m_refuseAt = -1;
    int m_refuseCount = 0;
    QMutex m_lock;
    QList<int> m_events;
    QStringList m_notices;
    QList<Record> m_requests;
};

// Routes the order and execution list answers and the pushed reports to
// the store, and sends requests of its own.
class RoutingPresenter : public VxPresenterClass
{
public:
    RoutingPresenter()
        : VxPresenterClass(QStringLiteral("Test.TradingData"))
    {
        Sub(pluginPid(), QStringLiteral("210005"), 1);
    }

    std::atomic<LoadStore *> store{nullptr};
    std::atomic<int> pushes{0};
    std::atomic<bool> dropPushes{false};

    void send(const QString &type, const QList<Record> &rows)
    {
        CPackMessageCommon pack;
        for (int i = 0; i < rows.size(); ++i) {
            if (i > 0)
                pack.AddRow();
            for (auto it = rows.at(i).cbegin(); it != rows.at(i).cend(); ++it)
                pack.AddVaule(it.key(), it.value());
        }
        auto *msg = new CMessageCommon;
        msg->SetType(type);
        msg->SetSrcid(pluginPid());
        msg->SetSendToNetFlag(true);
        msg->SetMsg(pack.GetPackedMsg(false));
        sendRequest_Async(msg);
    }

    // Answers, rejects and time-outs (these two carry the request's type).
    void ProcAsyncCallBack(int, QString, QVariant type, QVariant body) override
    {
        LoadStore *s = store.load();
        if (!s)
            return;
        const QString t = type.toString();
        if (t == QLatin1String("210007") || t == QLatin1String("210006"))
            QMetaObject::invokeMethod(s, [s, body] { s->slotReceiveOrderQueryResponse(body); }, Qt::QueuedConnection);
        else if (t == QLatin1String("210089") || t == QLatin1String("210088"))
            QMetaObject::invokeMethod(s, [s, body] { s->slotReceiveExecutionQueryResponse(body); },
                                      Qt::QueuedConnection);
    }
    void ProcMsg(QString, QVariant type, QVariant body) override
    {
        if (type.toString() != QLatin1String("210005"))
            return;
        ++pushes;
        LoadStore *s = store.load();
        if (!s || dropPushes)
            return;
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        const Record report = unpack.GetAllValue().value(0);
        QMetaObject::invokeMethod(
            s, [s, report]() { QVariantMap copy = report; s->slotReceiveNewExcutionReport(copy); }, Qt::QueuedConnection);
    }
};

Record buy(const QString &account, int n)
{
    return {{Sec::clOrdID, QStringLiteral("%1-%2").arg(account).arg(n)},
            {Sec::symbol, "600000"},
            {Sec::side, "1"},
            {Sec::orderQty, "100"},
            {Sec::price, "10.5"},
            {UA::tradingAccount, account}};
}

int rows(const char *table)
{
    if (QByteArray(table) == "EntrustModel") {
        dbCursor<DBModels::EntrustModel> c;
        return c.select();
    }
    dbCursor<DBModels::ExecutionModel> c;
    return c.select();
}

} // namespace

class TestLoadCycle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;
    RoutingPresenter *m_router = nullptr;
    std::unique_ptr<LoadStore> m_store;

    int m_nextDay = 20;

    // Starts a store for the trade date.
    void start(const QString &tradeDate)
    {
        m_store.reset(new LoadStore(tradeDate));
        m_store->setPresenter(m_router);
        m_router->store = m_store.get();
    }
    bool loaded(int count = 1)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            if (m_store->events().count(EventMsgID::USERORDERLIST_LOADED) >= count)
                return true;
            QTest::qWait(10);
        }
        return false;
    }
    // Starts a store for the trade date and waits for its load.
    bool load(const QString &tradeDate)
    {
        start(tradeDate);
        emit m_store->signalInitData();
        return loaded();
    }
    // A trade date of its own for each case that loads from an empty store.
    QString freshDate() { return QStringLiteral("202612%1").arg(m_nextDay++); }
    void stopStore()
    {
        if (!m_store)
            return;
        m_router->store = nullptr;
        m_store->exit();
        m_store.reset();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(StoreFixture::openDatabase(m_dir));
        CDataBase *cfg = CDataBase::GetInstance();
        cfg->SetStaticCfgValue(Constants::ORDERSTATUSSWITCH, "1", "2|7|8|6|5|E|9", false);
        cfg->SetStaticCfgValue(Constants::ORDERSTATUSSWITCH, "2", "7|8|6|5|E|9", false);
        cfg->SetStaticCfgValue(Constants::ORDERSTATUSSWITCH, "7", "7|8|6|5", false);
        m_sim.reset(new VxSim::SimBackEnd(VxSim::SimScenario()));
        m_sim->start();
        m_router = new RoutingPresenter;
        // The book: each account's filled orders, placed as lists.
        for (const QString &account : kAccounts) {
            QList<Record> list{{{Sys::subGroupNumber, kOrdersPerAccount}}};
            for (int n = 0; n < kOrdersPerAccount; ++n)
                list.append(buy(account, n));
            m_router->send("210002", list);
        }
        // Pushes before the first load are dropped; wait for all of them.
        QTRY_COMPARE_WITH_TIMEOUT(m_router->pushes.load(), 3 * 3 * kOrdersPerAccount, 30000);
        StoreFixture::settings().values.remove(Constants::LAST_LOAD_ORDERLIST_TIME);
    }
    void cleanupTestCase()
    {
        if (m_store)
            stopStore();
        m_router->deleteLater();
        m_sim.reset();
        QTest::qWait(20);
        StoreFixture::closeDatabase();
    }

    void firstLoadPagesEveryAccount()
    {
        QVERIFY(load("20261218"));
        QCOMPARE(rows("EntrustModel"), 3 * kOrdersPerAccount);
        QCOMPARE(rows("ExecutionModel"), 3 * kOrdersPerAccount);
        // Three pages per account and kind: 1,000, 1,000 and 500 rows.
        int orderPages = 0;
        for (const Record &r : m_store->requests())
            if (r.value(Sys::msgType).toString() == QLatin1String("210006") && !r.contains(Sec::orderID))
                ++orderPages;
        QCOMPARE(orderPages, 3 * 3);
        int total = 0;
        m_store->GetOrderListByAccount({{UA::tradingAccount, "T2"}}, total, 0, 10, {"8"}, {}, {});
        QCOMPARE(total, kOrdersPerAccount);
    }

    void pushesReachTheEvents()
    {
        const int orderEvents = m_store->events().count(EventMsgID::USERORDERLIST_UPDATEORDER);
        m_router->send("210000", {buy("T1", 9000)});
        QTRY_COMPARE_WITH_TIMEOUT(m_store->events().count(EventMsgID::USERORDERLIST_UPDATEEDEXECUTION), 1, 10000);
        QTRY_COMPARE(m_store->events().count(EventMsgID::USERORDERLIST_UPDATEORDER), orderEvents + 3);
        QTRY_COMPARE(rows("EntrustModel"), 3 * kOrdersPerAccount + 1);
        QCOMPARE(rows("ExecutionModel"), 3 * kOrdersPerAccount + 1);
        int total = 0;
        const QList<QVariantMap> page =
            m_store->GetOrderListByAccount({{UA::tradingAccount, "T1"}}, total, 0, 1, {}, {}, {});
        QCOMPARE(page.value(0).value(Sec::clOrdID).toString(), QStringLiteral("T1-9000"));
        QCOMPARE(page.value(0).value(Sec::orderStatus).toString(), QStringLiteral("8"));

        // Its cancel fails: a notice and a status question by its id.
        const QString id = page.value(0).value(Sec::orderID).toString();
        m_router->send("210012", {{{Sec::orderID, id}, {UA::tradingAccount, "T1"}}});
        QTRY_VERIFY_WITH_TIMEOUT(m_store->events().contains(EventMsgID::CLIENT_BOTTOMMESSGE), 10000);
        QTRY_VERIFY([&] {
            for (const Record &r : m_store->requests())
                if (r.value(Sec::orderID).toString() == id)
                    return true;
            return false;
        }());
    }

    void timedQueriesFindWhatPushesMissed()
    {
        const int before = m_router->pushes;
        m_router->dropPushes = true;
        m_router->send("210000", {buy("T3", 9001)});
        QTRY_COMPARE_WITH_TIMEOUT(m_router->pushes.load(), before + 3, 10000);
        m_router->dropPushes = false;
        m_store->runTimedQueries();
        QTRY_VERIFY_WITH_TIMEOUT(m_store->events().contains(EventMsgID::USERORDERLIST_UPDATEMISSEDORDER), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_store->events().contains(EventMsgID::USERORDERLIST_UPDATEMISSEDEXECUTION), 10000);
        int total = 0;
        const QList<QVariantMap> page =
            m_store->GetOrderListByAccount({{UA::tradingAccount, "T3"}}, total, 0, 1, {}, {}, {});
        QCOMPARE(page.value(0).value(Sec::clOrdID).toString(), QStringLiteral("T3-9001"));
        QCOMPARE(page.value(0).value(Sec::orderStatus).toString(), QStringLiteral("8"));
        QCOMPARE(total, kOrdersPerAccount + 1);
    }

    void restartOnTheSameDayResumes()
    {
        stopStore();
        const int orders = rows("EntrustModel");
        QStringList greatest;
        for (const QString &account : kAccounts)
            greatest.append(DazazaDBModels::getMaxEntrustPositionStr(account));
        QVERIFY(load("20261218"));
        QCOMPARE(rows("EntrustModel"), orders);
        // Each account's first page starts after its greatest position.
        QStringList positions;
        for (const Record &r : m_store->requests())
            if (r.value(Sys::msgType).toString() == QLatin1String("210006") && !r.contains(Sec::orderID))
                positions.append(r.value(Sys::positionStr).toString());
        positions.sort();
        greatest.sort();
        QCOMPARE(positions, greatest);
        QVERIFY(!positions.contains(QString()));
    }

    void newTradeDateStartsEmpty()
    {
        stopStore();
        const int orders = rows("EntrustModel");
        QVERIFY(load("20261219"));
        // Emptied, then filled again from the back end alone: each account's
        // first page starts at the beginning.
        QCOMPARE(rows("EntrustModel"), orders);
        QCOMPARE(rows("ExecutionModel"), orders);
        int fromStart = 0;
        for (const Record &r : m_store->requests())
            if (r.value(Sys::msgType).toString() == QLatin1String("210006") && !r.contains(Sec::orderID)
                && !r.contains(Sys::positionStr))
                ++fromStart;
        QCOMPARE(fromStart, 3);
    }

    void sameDateReloadDropsRowsBeforeOne()
    {
        stopStore();
        // T2's rows from 01:00 on stay, the others' from a moment before go.
        const qint64 cutOff =
            QDateTime::fromString(QStringLiteral("20261219010000"), QStringLiteral("yyyyMMddhhmmss")).toMSecsSinceEpoch();
        {
            dbCursor<DBModels::EntrustModel> orders(dbCursorForUpdate);
            QVERIFY(orders.select() > 0);
            do {
                orders->createTime = QByteArray(orders->tradingAccount) == "T2" ? cutOff : cutOff - 1;
                orders.update();
            } while (orders.next());
            dbCursor<DBModels::ExecutionModel> executions(dbCursorForUpdate);
            QVERIFY(executions.select() > 0);
            do {
                executions->execTime = cutOff;
                executions.update();
            } while (executions.next());
            dbQuery others;
            others.append("entrustRef.tradingAccount<>").add(QByteArray("T2"));
            QVERIFY(executions.select(others) > 0);
            do {
                executions->execTime = cutOff - 1;
                executions.update();
            } while (executions.next());
        }
        VxFastDBMgr::instance()->commit();
        // The last load of the date did not finish, and no account may be
        // asked: the load ends at once with what the cut left.
        StoreFixture::settings().values.remove(Constants::LAST_LOAD_ORDERLIST_TIME);
        start("20261219");
        m_store->setAccounts({});
        emit m_store->signalInitData();
        QVERIFY(loaded());
        QVERIFY(m_store->isInited());
        QCOMPARE(m_store->listPages("210006") + m_store->listPages("210088"), 0);
        QCOMPARE(rows("EntrustModel"), kOrdersPerAccount);
        QCOMPARE(rows("ExecutionModel"), kOrdersPerAccount);
        int total = 0;
        m_store->GetOrderListByAccount({{UA::tradingAccount, "T2"}}, total, 0, 1, {}, {}, {});
        QCOMPARE(total, kOrdersPerAccount);
    }

    void refreshesDuringQueriesAreRefused()
    {
        stopStore();
        start(freshDate());
        // An execution page answered late keeps the load going.
        VxSim::ScriptedFailure slow;
        slow.type = QStringLiteral("210088");
        slow.mode = QStringLiteral("delay");
        slow.delayMs = 1500;
        m_sim->scriptFailure(slow);
        emit m_store->signalInitData();
        QTRY_VERIFY(m_store->listPages("210088") > 0);
        // Asked while the pages are loading: a notice, and no loaded event
        // of its own.
        emit m_store->signalRefreshData(QVariantMap());
        QVERIFY(loaded());
        QCOMPARE(m_store->notices(), QStringList{QStringLiteral("订单数据正在初始化，请稍后再试！")});
        QTest::qWait(100);
        QCOMPARE(m_store->events().count(EventMsgID::USERORDERLIST_LOADED), 1);

        // Asked while a timed order query waits for its answer: a notice
        // and the loaded event, so the caller stops waiting.
        slow.type = QStringLiteral("210006");
        m_sim->scriptFailure(slow);
        m_store->runTimedQueries();
        emit m_store->signalRefreshData(QVariantMap());
        QVERIFY(loaded(2));
        QCOMPARE(m_store->notices().value(1), QStringLiteral("订单数据正在增量查询，请稍后再试！"));
        // Once the timed queries are done, a refresh runs.
        QTest::qWait(2000);
        const int pages = m_store->listPages("210006");
        emit m_store->signalRefreshData(QVariantMap());
        QVERIFY(loaded(3));
        QCOMPARE(m_store->notices().size(), 2);
        QCOMPARE(m_store->listPages("210006"), pages + 3);
    }

    void tradeDateChangeReloadsAndPostsLoadedTwice()
    {
        const int orders = rows("EntrustModel");
        QCOMPARE(m_store->events().count(EventMsgID::USERORDERLIST_LOADED), 3);
        const int pages = m_store->listPages("210006");
        m_store->setTradeDate(freshDate());
        emit m_store->signalTradeDateChanged(QStringLiteral("SH"));
        // Once when the first pages go out, once when the chains end.
        QVERIFY(loaded(5));
        QCOMPARE(m_store->listPages("210006"), pages + 3 * 3);
        QCOMPARE(rows("EntrustModel"), orders);
        QTest::qWait(200);
        QCOMPARE(m_store->events().count(EventMsgID::USERORDERLIST_LOADED), 5);
    }

    // A first page that is never answered (the presenter's time-out), that
    // is rejected, answered as failed, or refused by the presenter ends its
    // account's chain; the load ends and the next refresh runs.
    void failuresEndChains_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("refusedAt");
        QTest::addColumn<int>("orderPages");
        QTest::addColumn<int>("executionPages");
        QTest::newRow("order page silent") << "210006" << "silence" << -1 << 7 << 9;
        QTest::newRow("execution page rejected") << "210088" << "reject" << -1 << 9 << 7;
        QTest::newRow("order page failed") << "210006" << "status" << -1 << 7 << 9;
        QTest::newRow("first order page refused") << "210006" << "" << 0 << 6 << 9;
        QTest::newRow("next execution page refused") << "210088" << "" << 3 << 9 << 7;
    }
    void failuresEndChains()
    {
        QFETCH(QString, type);
        QFETCH(QString, mode);
        QFETCH(int, refusedAt);
        QFETCH(int, orderPages);
        QFETCH(int, executionPages);
        stopStore();
        start(freshDate());
        if (refusedAt >= 0) {
            m_store->refusePage(type, refusedAt);
        } else {
            VxSim::ScriptedFailure failure;
            failure.type = type;
            failure.mode = mode;
            failure.status = QStringLiteral("1");
            failure.text = QStringLiteral("busy");
            m_sim->scriptFailure(failure);
        }
        // The silent page times out after two to three seconds; the others
        // are answered well within that.
        const int timeout = m_router->getRequestTimeOut();
        if (mode == QLatin1String("silence"))
            m_router->setRequestTimeOut(3);
        emit m_store->signalInitData();
        const bool ended = loaded();
        m_router->setRequestTimeOut(timeout);
        QVERIFY(ended);
        QVERIFY(m_store->isInited());
        QCOMPARE(m_store->listPages("210006"), orderPages);
        QCOMPARE(m_store->listPages("210088"), executionPages);
        emit m_store->signalRefreshData(QVariantMap());
        QVERIFY(loaded(2));
        QCOMPARE(m_store->notices(), QStringList());
    }
};

VX_TEST_MAIN(TestLoadCycle)
#include "tst_loadcycle.moc"
