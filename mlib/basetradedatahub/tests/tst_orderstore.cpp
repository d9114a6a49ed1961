#include "storefixture.h"

#include <basetradedatahub/orderdatamanager_fastdb.h>

#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/scriptedbackend.h>
#include <vxwidget/vxpresenterclass.h>

#include <atomic>
#include <memory>

using DBModels::EntrustModel;
using DBModels::ExecutionModel;
using F = Quorix_Fields;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

namespace {

// The store with its bus replaced by lists.
class TestStore : public OrderDataManagerPrivateFastDB
{
public:
    struct Event
    {
        int id;
        Record body;
        QString destination;
    };

    QList<Event> events;
    QList<Record> requests;
    QStringList requestIds;
    QStringList accounts;

    using OrderDataManagerPrivateFastDB::initingQueryFinished;
    using OrderDataManagerPrivateFastDB::m_acceptPushes;
    using OrderDataManagerPrivateFastDB::orderStatusQuery;
    using OrderDataManagerPrivateFastDB::receiveInitingExecutionListQueryReport;
    using OrderDataManagerPrivateFastDB::receiveInitingOrderListQueryReport;
    using OrderDataManagerPrivateFastDB::receiveOrderIncreaseQueryResponse;
    using OrderDataManagerPrivateFastDB::receiveOrderStatusQueryResponse;

    QList<int> eventIds() const
    {
        QList<int> ids;
        for (const Event &e : events)
            ids.append(e.id);
        return ids;
    }

protected:
    void putEvent(int eventId, const Record *body, const QString &destination) override
    {
        events.append(Event{eventId, body ? *body : Record(), destination});
    }
    bool sendRequest(CMessageCommon *request) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(request->GetMsg(), false);
        const QList<Record> rows = unpack.GetAllValue();
        requests.append(rows.value(rows.size() > 1 ? 1 : 0));
        requestIds.append(rows.value(0).value(Sys::clientMsgID).toString());
        delete request;
        return true;
    }
    QStringList queryAccounts() override { return accounts; }
    QString currentTradeDate() override { return QStringLiteral("20261218"); }
};

Record order(const QString &id, const QString &status, const QString &cum = "0", const QString &account = "T1")
{
    return {{Sec::orderID, id},
            {Sec::clOrdID, "C" + id},
            {Sec::symbol, "600000"},
            {UA::tradingAccount, account},
            {Sec::orderStatus, status},
            {Sec::orderQty, "1000"},
            {Sec::cumQty, cum},
            {Sec::ExchangeSymbol, "600000"},
            {Sys::createTime, "1766000000000"}};
}

int count(const char *table, const QByteArray &field = QByteArray(), const QByteArray &value = QByteArray())
{
    dbQuery q;
    if (!field.isEmpty())
        q.append(field.constData()).add(value);
    if (QByteArray(table) == "EntrustModel") {
        dbCursor<EntrustModel> c;
        return c.select(q);
    }
    dbCursor<ExecutionModel> c;
    return c.select(q);
}

QString storedStatus(const QString &orderId)
{
    dbCursor<EntrustModel> c;
    dbQuery q;
    q.append("orderId=").add(orderId.toUtf8());
    return c.select(q) > 0 ? QString::fromUtf8(c->ordStatus) : QString();
}

struct StaticCfg
{
    QString section, key;
    StaticCfg(const QString &s, const QString &k, const QString &v)
        : section(s)
        , key(k)
    {
        CDataBase::GetInstance()->SetStaticCfgValue(s, k, v, false);
    }
    ~StaticCfg() { CDataBase::GetInstance()->RemoveStaticCfgValue(section, key); }
};

} // namespace

class TestOrderStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pushDecisionTable_data();
    void pushDecisionTable();
    void pushCarriesStoredElapseWithoutPosition();
    void pushesBeforeTheFirstLoadAreDropped();
    void cancelFailure_data();
    void cancelFailure();

    void firstLoadOrderPage();
    void firstLoadExecutionsCreateTheirOrderOnce();
    void incrementalOrderPage();
    void statusAnswer();

    void statusBatches();

    void orderPaging_data();
    void orderPaging();
    void conditionsByFieldType_data();
    void conditionsByFieldType();
    void accountLists();
    void executionQueries();
    void readersWhileReportsArrive();
    void orderServicePaging_data();
    void firstLoadCycle();
    void orderServicePaging();

private:
    void refresh();
    // Applies a report on the store's thread, as the queued signal does, and
    // lets its batch end.
    void pushReport(Record report);

    QTemporaryDir m_dir;
    std::unique_ptr<TestStore> m_store;
    std::unique_ptr<StaticCfg> m_from2, m_from7, m_from0;
};

void TestOrderStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(StoreFixture::openDatabase(m_dir));
    StoreFixture::addSecurity("600000", "ST", "SUB", "A");
    StoreFixture::addSecurity("510300", "FUND", "ETF", "B");
    m_from0.reset(new StaticCfg(Constants::ORDERSTATUSSWITCH, "0", "2|7|8|6|5|E|9"));
    m_from2.reset(new StaticCfg(Constants::ORDERSTATUSSWITCH, "2", "7|8|6|5|E|9"));
    m_from7.reset(new StaticCfg(Constants::ORDERSTATUSSWITCH, "7", "7|8|6|5"));
}

void TestOrderStore::cleanupTestCase()
{
    m_from0.reset();
    m_from2.reset();
    m_from7.reset();
    StoreFixture::closeDatabase();
}

void TestOrderStore::init()
{
    StoreFixture::clearTables();
    m_store.reset(new TestStore);
}

void TestOrderStore::cleanup()
{
    m_store->exit();
    m_store.reset();
}

// A load with no account: pushes are taken, the store stays loading.
void TestOrderStore::refresh()
{
    m_store->slotRefreshData(QVariantMap());
    m_store->events.clear();
}

void TestOrderStore::pushReport(Record report)
{
    TestStore *store = m_store.get();
    QMetaObject::invokeMethod(
        store, [store, &report] { store->slotReceiveNewExcutionReport(report); }, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        store, [] {}, Qt::BlockingQueuedConnection);
}

void TestOrderStore::pushDecisionTable_data()
{
    QTest::addColumn<bool>("orderStored");
    QTest::addColumn<QString>("pushStatus");
    QTest::addColumn<bool>("etfComponent");
    QTest::addColumn<bool>("withExecution");
    QTest::addColumn<bool>("executionStored");
    QTest::addColumn<QString>("statusAfter");
    QTest::addColumn<bool>("orderEvent");
    QTest::addColumn<int>("executionRows");
    QTest::addColumn<bool>("executionEvent");
    // The stored order (when there is one) is in status "7" with 300 filled.
    QTest::newRow("new order, no fill") << false << "2" << false << false << false << "2" << true << 0 << false;
    QTest::newRow("new order, new fill") << false << "7" << false << true << false << "7" << true << 1 << true;
    QTest::newRow("new order, fill stored") << false << "7" << false << true << true << "7" << true << 1 << true;
    QTest::newRow("allowed, new fill") << true << "8" << false << true << false << "8" << true << 1 << true;
    QTest::newRow("allowed, fill stored") << true << "8" << false << true << true << "8" << true << 1 << true;
    // A late report of an earlier state: the row stays where it is.
    QTest::newRow("refused, new fill") << true << "2" << false << true << false << "7" << false << 1 << true;
    QTest::newRow("refused, fill stored") << true << "2" << false << true << true << "7" << false << 1 << false;
    QTest::newRow("etf component, new fill") << true << "8" << true << true << false << "7" << false << 1 << true;
    QTest::newRow("etf component, fill stored") << true << "8" << true << true << true << "7" << false << 1 << false;
}

void TestOrderStore::pushDecisionTable()
{
    QFETCH(bool, orderStored);
    QFETCH(QString, pushStatus);
    QFETCH(bool, etfComponent);
    QFETCH(bool, withExecution);
    QFETCH(bool, executionStored);
    QFETCH(QString, statusAfter);
    QFETCH(bool, orderEvent);
    QFETCH(int, executionRows);
    QFETCH(bool, executionEvent);
    refresh();
    Record stored = order("O1", "7", "300");
    if (etfComponent)
        stored.insert(UA::entrustProp, Quorix_Values::EntrustProp::etfClaimforredemption);
    dbReference<EntrustModel> ref;
    if (orderStored)
        ref = StoreFixture::insertOrder(stored);
    if (executionStored) {
        if (ref.isNull())
            ref = StoreFixture::insertOrder(order("OTHER", "7"));
        ExecutionModel row;
        DazazaDBModels::newExecutionRecord(row, {{F::CustomField::ExecutionID, "E1"}}, ref);
        insert(row);
        VxFastDBMgr::instance()->precommit();
    }
    Record push = order("O1", pushStatus, pushStatus == "8" ? "1000" : "300");
    if (etfComponent) {
        push.insert(UA::entrustProp, Quorix_Values::EntrustProp::etfClaimforredemption);
        push.insert(Sec::ExchangeSymbol, "510301");
    }
    if (withExecution) {
        push.insert(Sec::execID, "X1");
        push.insert(F::CustomField::ExecutionID, "E1");
    }
    pushReport(push);

    QCOMPARE(storedStatus("O1"), statusAfter);
    QCOMPARE(count("EntrustModel", "orderId=", "O1"), 1);
    QCOMPARE(count("ExecutionModel"), executionRows);
    QList<int> expected;
    if (orderEvent)
        expected << EventMsgID::USERORDERLIST_UPDATEORDER;
    if (executionEvent)
        expected << EventMsgID::USERORDERLIST_UPDATEEDEXECUTION;
    QCOMPARE(m_store->eventIds(), expected);
}

void TestOrderStore::pushCarriesStoredElapseWithoutPosition()
{
    refresh();
    Record stored = order("O1", "2");
    stored.insert(F::ClientSystem::C2CElapseTime, 1500);
    stored.insert(Sys::positionStr, "0042");
    StoreFixture::insertOrder(stored);
    Record push = order("O1", "7", "100");
    push.insert(Sys::positionStr, "9999");
    pushReport(push);
    QCOMPARE(m_store->events.size(), 1);
    const Record body = m_store->events.first().body;
    QCOMPARE(body.value(F::ClientSystem::C2CElapseTime).toLongLong(), 1500);
    QVERIFY(!body.contains(Sys::positionStr));
    QCOMPARE(DazazaDBModels::getMaxEntrustPositionStr("T1"), QStringLiteral("0042"));
}

void TestOrderStore::pushesBeforeTheFirstLoadAreDropped()
{
    Record push = order("O1", "2");
    pushReport(push);
    QCOMPARE(count("EntrustModel"), 0);
    QVERIFY(m_store->events.isEmpty());
}

void TestOrderStore::cancelFailure_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("shown");
    QTest::newRow("absent") << QVariant() << true;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
}

void TestOrderStore::cancelFailure()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, shown);
    StoreFixture::settings().values.remove(Constants::BaseTrade_CancelFailedRemainKey);
    if (setting.isValid())
        StoreFixture::settings().values.insert(Constants::BaseTrade_CancelFailedRemainKey, setting);
    refresh();
    m_store->requests.clear();
    Record push = order("O1", Quorix_Values::OrderStatus::cancelFailed);
    push.insert(Sys::textDescription, QStringLiteral("已成交"));
    pushReport(push);
    QCOMPARE(count("EntrustModel"), 0);
    if (!shown) {
        QVERIFY(m_store->events.isEmpty());
        QVERIFY(m_store->requests.isEmpty());
        return;
    }
    QCOMPARE(m_store->eventIds(), QList<int>{EventMsgID::CLIENT_BOTTOMMESSGE});
    QCOMPARE(m_store->events.first().body.value(tagMessageField::msgContents).toString(),
             QStringLiteral("O1撤单失败！原因：已成交"));
    QCOMPARE(m_store->requests.size(), 1);
    QCOMPARE(m_store->requests.first().value(Sec::orderID).toString(), QStringLiteral("O1"));
}

void TestOrderStore::firstLoadOrderPage()
{
    QList<Record> rows;
    for (int i = 0; i < 1000; ++i) {
        Record r = order(QString("P%1").arg(i), "2");
        r.insert(Sys::positionStr, QString("%1").arg(i == 500 ? 9999 : 1000 + i, 4, 10, QChar('0')));
        rows.append(r);
    }
    const Record head{{Sec::massStatusReqType, "21"}, {Sys::subGroupNumber, 1000}};
    QString position;
    QVERIFY(m_store->receiveInitingOrderListQueryReport(head, rows, position));
    QCOMPARE(position, QStringLiteral("1999"));
    QCOMPARE(count("EntrustModel"), 1000);
    // The same page again updates and inserts nothing.
    QVERIFY(m_store->receiveInitingOrderListQueryReport(head, rows, position));
    QCOMPARE(count("EntrustModel"), 1000);
    QVERIFY(m_store->events.isEmpty());
    // A page of another kind is not merged.
    QVERIFY(!m_store->receiveInitingOrderListQueryReport({{Sec::massStatusReqType, "22"}}, {order("Q", "2")}, position));
    QCOMPARE(count("EntrustModel"), 1000);
}

void TestOrderStore::firstLoadExecutionsCreateTheirOrderOnce()
{
    QList<Record> rows;
    for (const char *id : {"E1", "E2"}) {
        Record r = order("O1", "8");
        r.insert(F::CustomField::ExecutionID, id);
        r.insert(Sys::positionStr, QString("00") + id);
        rows.append(r);
    }
    QString position;
    QVERIFY(!m_store->receiveInitingExecutionListQueryReport({{Sys::subGroupNumber, 2}}, rows, position));
    QCOMPARE(count("EntrustModel"), 1);
    QCOMPARE(storedStatus("O1"), QStringLiteral("0"));
    QCOMPARE(count("ExecutionModel"), 2);
    // Seen again with other values: only the position moves.
    rows[0].insert(Sys::positionStr, "00Z");
    rows[0].insert(Sec::lastQty, "555");
    m_store->receiveInitingExecutionListQueryReport({{Sys::subGroupNumber, 2}}, rows.mid(0, 1), position);
    QCOMPARE(count("ExecutionModel", "position=", "00Z"), 1);
    QCOMPARE(count("ExecutionModel", "lastQty=", "555"), 0);
}

void TestOrderStore::incrementalOrderPage()
{
    Record stored = order("O1", "2");
    stored.insert(Sys::positionStr, "0001");
    StoreFixture::insertOrder(stored);
    Record stored2 = order("O2", "7", "500");
    stored2.insert(Sys::positionStr, "0002");
    StoreFixture::insertOrder(stored2);

    Record moved = order("O1", "7", "100");
    moved.insert(Sys::positionStr, "0001");
    Record samePosition = order("O2", "7", "500");
    samePosition.insert(Sys::positionStr, "0009");
    samePosition.insert(Sec::orderQty, "7777");
    Record shrinking = order("O2", "7", "400");
    Record fresh = order("O3", "2");
    fresh.insert(Sys::positionStr, "0010");
    QVERIFY(!m_store->receiveOrderIncreaseQueryResponse("T1", {moved, samePosition, shrinking, fresh}));
    QCOMPARE(storedStatus("O1"), QStringLiteral("7"));
    // Same status and quantity with a new position: only the position.
    QCOMPARE(count("EntrustModel", "position=", "0009"), 1);
    QCOMPARE(count("EntrustModel", "orderQty=", "7777"), 0);
    QCOMPARE(count("EntrustModel"), 3);
    QCOMPARE(m_store->eventIds(),
             (QList<int>{EventMsgID::USERORDERLIST_UPDATEMISSEDORDER, EventMsgID::USERORDERLIST_UPDATEMISSEDORDER}));
    QCOMPARE(m_store->events.at(1).body.value(Sec::orderID).toString(), QStringLiteral("O3"));

    QList<Record> full;
    for (int i = 0; i < 1000; ++i)
        full.append(order(QString("F%1").arg(i), "2"));
    QVERIFY(m_store->receiveOrderIncreaseQueryResponse("T1", full));
    QVERIFY(!m_store->receiveOrderIncreaseQueryResponse("T1", full.mid(1)));
}

void TestOrderStore::statusAnswer()
{
    StoreFixture::insertOrder(order("O1", "2"));
    m_store->receiveOrderStatusQueryResponse({order("O1", "8", "1000"), order("NOPE", "8")});
    QCOMPARE(storedStatus("O1"), QStringLiteral("8"));
    QCOMPARE(count("EntrustModel"), 1);
    QCOMPARE(m_store->eventIds(), QList<int>{EventMsgID::USERORDERLIST_UPDATEMISSEDORDER});
}

void TestOrderStore::statusBatches()
{
    {
        // 2500 unfinished orders of one account, one finished.
        for (int i = 0; i < 2500; ++i) {
            EntrustModel row;
            DazazaDBModels::newEntrustRecord(row, order(QString("S%1").arg(i), "2"), false);
            insert(row);
        }
        EntrustModel done;
        DazazaDBModels::newEntrustRecord(done, order("DONE", "8"), false);
        insert(done);
        VxFastDBMgr::instance()->commit();
    }
    m_store->accounts = QStringList{"T1", "T9"};
    m_store->orderStatusQuery();
    QList<int> sizes;
    for (const Record &r : qAsConst(m_store->requests))
        sizes.append(r.value(Sec::orderID).toString().split(',').size());
    QCOMPARE(sizes, (QList<int>{1001, 1000, 499}));
    QVERIFY(!m_store->requests.first().value(Sec::orderID).toString().contains("DONE"));
}

void TestOrderStore::orderPaging_data()
{
    QTest::addColumn<int>("pageNo");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("last partial page") << 2 << 20 << QStringList{"O05", "O04", "O03", "O02", "O01"};
    QTest::newRow("past the end") << 3 << 20 << QStringList{};
    QTest::newRow("size 0: one row") << 0 << 0 << QStringList{"O45"};
    QTest::newRow("size -1, page 1") << 1 << -1 << QStringList{};
    QTest::newRow("page 215 of size -1 does not wrap") << 215 << -1 << QStringList{};
}

void TestOrderStore::orderPaging()
{
    QFETCH(int, pageNo);
    QFETCH(int, pageSize);
    QFETCH(QStringList, ids);
    for (int i = 1; i <= 45; ++i) {
        Record r = order(QString("O%1").arg(i, 2, 10, QChar('0')), "2");
        r.insert(Sys::createTime, 1766000000000LL + i);
        EntrustModel row;
        DazazaDBModels::newEntrustRecord(row, r, false);
        insert(row);
    }
    VxFastDBMgr::instance()->commit();
    int total = -1;
    const QList<QVariantMap> page =
        m_store->GetOrderListByAccount({{UA::tradingAccount, "T1"}}, total, pageNo, pageSize, {}, {}, {});
    QCOMPARE(total, 45);
    QStringList got;
    for (const QVariantMap &r : page)
        got.append(r.value(Sec::orderID).toString());
    QCOMPARE(got, ids);
    int all = 0;
    QCOMPARE(m_store->GetOrderListByAccount({}, all, 0, -1, {}, {}, {}).size(), 45);
}

void TestOrderStore::conditionsByFieldType_data()
{
    QTest::addColumn<QVariantMap>("keys");
    QTest::addColumn<QStringList>("statusFilter");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("text equality") << QVariantMap{{Sec::listID, "L1"}} << QStringList{} << QStringList{"A"};
    QTest::newRow("empty text matches empty") << QVariantMap{{Sec::listID, ""}} << QStringList{}
                                              << QStringList{"C", "B"};
    QTest::newRow("int8 equality") << QVariantMap{{Sys::createTime, "1766000000002"}} << QStringList{}
                                   << QStringList{"B"};
    QTest::newRow("int8 empty value: no condition") << QVariantMap{{Sys::createTime, ""}} << QStringList{}
                                                    << QStringList{"C", "B", "A"};
    QTest::newRow("int8 in") << QVariantMap{{Sys::createTime, QStringList{"1766000000001", "1766000000003"}}}
                             << QStringList{} << QStringList{"C", "A"};
    QTest::newRow("status list") << QVariantMap{} << QStringList{"8", "6", "Z"} << QStringList{"C", "B"};
    QTest::newRow("comma inside an item splits it") << QVariantMap{} << QStringList{"8,6"} << QStringList{"C", "B"};
    QTest::newRow("unknown key ignored") << QVariantMap{{"424242", "x"}} << QStringList{"2"} << QStringList{"A"};
    QTest::newRow("empty list ignored") << QVariantMap{{Sec::listID, QStringList{}}} << QStringList{}
                                        << QStringList{"C", "B", "A"};
}

void TestOrderStore::conditionsByFieldType()
{
    QFETCH(QVariantMap, keys);
    QFETCH(QStringList, statusFilter);
    QFETCH(QStringList, ids);
    const struct
    {
        const char *id, *status, *list;
    } rows[] = {{"A", "2", "L1"}, {"B", "8", ""}, {"C", "6", ""}};
    int n = 0;
    for (const auto &r : rows) {
        Record o = order(r.id, r.status);
        o.insert(Sec::listID, r.list);
        o.insert(Sys::createTime, 1766000000000LL + ++n);
        StoreFixture::insertOrder(o);
    }
    int total = -1;
    QStringList got;
    for (const QVariantMap &r : m_store->GetOrderListByCustomKey(keys, total, 0, -1, statusFilter))
        got.append(r.value(Sec::orderID).toString());
    QCOMPARE(got, ids);
    QCOMPARE(total, ids.size());
}

void TestOrderStore::accountLists()
{
    Record a = order("A", "2", "0", "T1");
    a.insert(UA::assetAccount, "AS1");
    StoreFixture::insertOrder(a);
    Record b = order("B", "2", "0", "T2");
    b.insert(UA::assetAccount, "AS2");
    StoreFixture::insertOrder(b);
    int total = -1;
    // Both lists must match: a trading account and another's asset account.
    QCOMPARE(m_store->GetOrderListByAccountList({{{UA::tradingAccount, "T1"}}, {{UA::assetAccount, "AS2"}}}, total,
                                               0, -1, {})
                 .size(),
             0);
    QCOMPARE(m_store->GetOrderListByAccountList({{{UA::tradingAccount, "T1"}}, {{UA::tradingAccount, "T2"}}}, total,
                                               0, -1, {})
                 .size(),
             2);
    total = 7;
    QVERIFY(m_store->GetOrderListByAccountList({{{UA::tradingAccount, ""}}}, total, 0, -1, {"2"}).isEmpty());
    QCOMPARE(total, 0);
    QCOMPARE(m_store->GetOrderIDListByAccountList({}, {}).size(), 0);
    QCOMPARE(m_store->GetNotFinishedOrderIdListByAccount({{UA::assetAccount, "AS2"}}),
             (NarrowIdList{std::string("B")}));
    QVERIFY(m_store->GetNotFinishedOrderIdListByAccount({}).isEmpty());
    QCOMPARE(m_store->GetOrderDetailByClOrderID("CA").value(Sec::orderID).toString(), QStringLiteral("A"));
    QVERIFY(m_store->GetOrderDetailByOrderID("NOPE").isEmpty());
}

void TestOrderStore::executionQueries()
{
    const dbReference<EntrustModel> ref = StoreFixture::insertOrder(order("O1", "7", "0", "T1"));
    const dbReference<EntrustModel> other = StoreFixture::insertOrder(order("O2", "7", "0", "T2"));
    for (int i = 1; i <= 3; ++i) {
        ExecutionModel row;
        DazazaDBModels::newExecutionRecord(row,
                                           {{F::CustomField::ExecutionID, QString("E%1").arg(i)},
                                            {Sec::orderID, i == 3 ? "O2" : "O1"},
                                            {StoreFixture::executionTimeKey(), 100 + i}},
                                           i == 3 ? other : ref);
        insert(row);
    }
    VxFastDBMgr::instance()->commit();
    int total = -1;
    // Not loaded yet: nothing, the total untouched.
    QVERIFY(m_store->GetExecutionListByAccount({{UA::tradingAccount, "T1"}}, total, 0, -1, {}, {}).isEmpty());
    QCOMPARE(total, -1);
    m_store->initingQueryFinished();
    const QList<QVariantMap> page = m_store->GetExecutionListByAccount({{UA::tradingAccount, "T1"}}, total, 1, 1, {}, {});
    QCOMPARE(total, 2);
    QCOMPARE(page.size(), 1);
    QCOMPARE(page.first().value(F::CustomField::ExecutionID).toString(), QStringLiteral("E1"));
    QCOMPARE(m_store->GetExecutionListByOrderID("O1").size(), 2);
    QCOMPARE(m_store->GetExecutionIDListByAccountList({{{UA::tradingAccount, "T2"}}}),
             (NarrowIdList{std::string("E3")}));
    QCOMPARE(m_store->GetExecutionListByCustomKey({{UA::tradingAccount, QStringList{"T1", "T2"}}}, total, 0, 0).size(), 1);
    QCOMPARE(total, 3);
}

void TestOrderStore::readersWhileReportsArrive()
{
    // Four threads page through orders and executions while the store's
    // thread applies a stream of reports; every page they see is whole.
    refresh();
    m_store->initingQueryFinished();
    constexpr int kReports = 100000;
    constexpr int kOrders = kReports * 2 / 5;
    TestStore *store = m_store.get();
    for (int i = 0; i < kReports; ++i) {
        Record r = order(QString("R%1").arg(i % kOrders), i < kOrders ? "2" : "7",
                         QString::number(i / kOrders * 100), QString("T%1").arg(i % kOrders % 4));
        if (i >= kOrders) {
            r.insert(Sec::execID, QString("X%1").arg(i));
            r.insert(F::CustomField::ExecutionID, QString("E%1").arg(i));
        }
        QMetaObject::invokeMethod(
            store, [store, r]() mutable { store->slotReceiveNewExcutionReport(r); }, Qt::QueuedConnection);
    }
    std::atomic<bool> done{false};
    std::atomic<int> faults{0};
    std::atomic<int> pages{0};
    QList<QThread *> readers;
    for (int t = 0; t < 4; ++t) {
        readers.append(QThread::create([&, t] {
            const QVariantMap account{{UA::tradingAccount, QString("T%1").arg(t)}};
            while (!done) {
                int total = 0;
                const QList<QVariantMap> orders = store->GetOrderListByAccount(account, total, 0, 50, {}, {}, {});
                const QList<QVariantMap> fills = store->GetExecutionListByAccount(account, total, 0, 50, {}, {});
                for (const QVariantMap &o : orders) {
                    if (o.value(UA::tradingAccount) != account.value(UA::tradingAccount))
                        ++faults;
                }
                for (const QVariantMap &e : fills) {
                    if (e.value(Sec::orderID).toString().isEmpty())
                        ++faults;
                }
                ++pages;
            }
            VxFastDBMgr::instance()->detach();
        }));
        readers.last()->start();
    }
    QMetaObject::invokeMethod(
        store, [] {}, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        store, [] {}, Qt::BlockingQueuedConnection);
    done = true;
    for (QThread *t : readers) {
        QVERIFY(t->wait(30000));
        delete t;
    }
    QCOMPARE(faults.load(), 0);
    QVERIFY(pages.load() > 4);
    QCOMPARE(count("EntrustModel"), kOrders);
    QCOMPARE(count("ExecutionModel"), kReports - kOrders);
    int total = 0;
    QCOMPARE(store->GetOrderListByAccount({}, total, 0, 1, {"7"}, {}, {}).size(), 1);
    QCOMPARE(total, kOrders);
}

void TestOrderStore::orderServicePaging_data()
{
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("total");
    QTest::newRow("three pages") << QList<int>{1000, 1000, 500} << false << 3 << 2500;
    QTest::newRow("a full last page costs one more request") << QList<int>{1000, 0} << false << 2 << 1000;
    // A service that answers a full page without moving on is not asked again.
    QTest::newRow("repeated page") << QList<int>{1000, 1000, 1000} << true << 2 << 2000;
}

void TestOrderStore::orderServicePaging()
{
    QFETCH(QList<int>, pages);
    QFETCH(bool, repeat);
    QFETCH(int, requests);
    QFETCH(int, total);
    VxTesting::ScriptedBackEnd backEnd;
    auto *presenter = new VxPresenterClass(QStringLiteral("orderstore#oms"));
    int first = 0;
    for (int size : pages) {
        QList<VxTesting::ScriptedBackEnd::Row> rows;
        for (int i = 0; i < size; ++i) {
            const int n = first + i;
            rows.append({{Sec::orderID, QString("S%1").arg(n)},
                         {Sys::positionStr, QString("%1").arg(n, 6, 10, QChar('0'))},
                         {Sec::orderStatus, "2"}});
        }
        backEnd.queue(0, VxTesting::ScriptedBackEnd::page(size, rows));
        if (!repeat)
            first += size;
    }
    QList<QVariantMap> out;
    int n = -1;
    getOrderListFromOMSFastDB({{UA::tradingAccount, "T1"}}, presenter, out, n, 0, 10, {}, {}, {});
    const QList<VxTesting::ScriptedBackEnd::Row> sent = backEnd.requests();
    QCOMPARE(sent.size(), requests);
    QCOMPARE(n, total);
    QVERIFY(!sent.first().contains(Sys::positionStr));
    if (requests > 1)
        QCOMPARE(sent.at(1).value(Sys::positionStr).toString(), QStringLiteral("000999"));
    if (requests > 2)
        QCOMPARE(sent.at(2).value(Sys::positionStr).toString(), QStringLiteral("001999"));
    // The last record received comes first.
    QCOMPARE(out.size(), 10);
    QCOMPARE(out.first().value(Sys::positionStr).toString(),
             QString("%1").arg(repeat ? 999 : total - 1, 6, 10, QChar('0')));
    presenter->deleteLater();
}

// An answer of the back end to the request with this id.
QVariant answer(const QString &id, const QList<Record> &rows, bool ok = true, int count = -1)
{
    Record head{{Sys::clientMsgID, id},
                {Sys::requestExeStatus, ok ? "0" : "1"},
                {Sys::subGroupNumber, count < 0 ? rows.size() : count},
                {Sec::massStatusReqType, "21"}};
    return VxTesting::ScriptedBackEnd::packRows(QList<Record>{head} + rows);
}

void TestOrderStore::firstLoadCycle()
{
    StoreFixture::settings().values.remove(Constants::LAST_LOAD_ORDERLIST_TIME);
    Record kept = order("K1", "2", "0", "T1");
    kept.insert(Sys::positionStr, "000050");
    StoreFixture::insertOrder(kept);
    m_store->accounts = QStringList{"T1", "T2"};
    m_store->slotRefreshData(QVariantMap());
    // A new trade date: the tables start empty; each account's first order
    // and execution page, then the status questions (none: nothing stored).
    QCOMPARE(count("EntrustModel"), 0);
    QCOMPARE(m_store->requests.size(), 4);
    QVERIFY(!m_store->requests.at(0).contains(Sys::positionStr));
    QVERIFY(!m_store->isInited());
    const QStringList ids = m_store->requestIds;

    // T1's order page is full: its next page starts after the last row.
    QList<Record> full;
    for (int i = 0; i < 1000; ++i) {
        Record r = order(QString("A%1").arg(i), "2", "0", "T1");
        r.insert(Sys::positionStr, QString("%1").arg(i, 6, 10, QChar('0')));
        full.append(r);
    }
    m_store->slotReceiveOrderQueryResponse(answer(ids.at(0), full));
    QCOMPARE(m_store->requests.size(), 5);
    QCOMPARE(m_store->requests.last().value(Sys::positionStr).toString(), QStringLiteral("000999"));
    // T2's order page fails: its chain ends.
    m_store->slotReceiveOrderQueryResponse(answer(ids.at(1), {}, false));
    m_store->slotReceiveExecutionQueryResponse(answer(ids.at(2), {}));
    m_store->slotReceiveExecutionQueryResponse(answer(ids.at(3), {}));
    QVERIFY(!m_store->isInited());
    // A refresh while loading is refused.
    m_store->events.clear();
    m_store->slotRefreshData(QVariantMap());
    QCOMPARE(m_store->events.first().body.value(tagMessageField::msgContents).toString(),
             QStringLiteral("订单数据正在初始化，请稍后再试！"));
    m_store->events.clear();
    m_store->slotReceiveOrderQueryResponse(answer(m_store->requestIds.last(), {order("A2000", "2", "0", "T1")}));
    QVERIFY(m_store->isInited());
    QCOMPARE(m_store->eventIds(), QList<int>{EventMsgID::USERORDERLIST_LOADED});
    QCOMPARE(count("EntrustModel"), 1001);
    QCOMPARE(StoreFixture::settings().values.value(Constants::LAST_LOAD_ORDERLIST_TIME).toString(),
             QStringLiteral("20261218"));

    // Loaded on the same trade date: a refresh keeps the rows and starts
    // each account after its greatest stored position.
    m_store->requests.clear();
    m_store->slotRefreshData(QVariantMap());
    QCOMPARE(count("EntrustModel"), 1001);
    QCOMPARE(m_store->requests.at(0).value(Sys::positionStr).toString(), QStringLiteral("000999"));
    QVERIFY(!m_store->requests.at(1).contains(Sys::positionStr));
}

VX_TEST_MAIN(TestOrderStore)
#include "tst_orderstore.moc"
