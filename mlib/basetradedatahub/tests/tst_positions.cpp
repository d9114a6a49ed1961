// The position manager: keys, indexes and restrictions, the paged load,
// periodic and pushed merges, the portfolio store and the periodic query.

#include <basetradedatahub/positiondatamanager_p.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/scriptedbackend.h>
#include <vxwidget/vxpresenterclass.h>

#include <QJsonDocument>
#include <QtTest>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;
using Row = QVariantMap;

namespace {

// The manager with its bus and account look-ups replaced.
class TestManager : public PositionDataManagerPrivate
{
public:
    struct Event
    {
        int id;
        Row body;
    };
    QList<Event> events;
    QList<Row> requests; // row 0 of every request handed over
    QStringList accounts;
    QMap<QString, QStringList> assetAccounts;
    QMap<QString, QString> nodeIds;
    int sendResult = 0;

    using PositionDataManagerPrivate::periodicQuery;

    std::atomic<int> eventCount{0};

    // Runs fn on the manager's thread and waits for it (with a hand-over
    // the thread checker sees).
    template<typename Fn>
    void onWorker(Fn fn)
    {
        // The worker's copy keeps the promise alive until set_value returns.
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> finished = done->get_future();
        QMetaObject::invokeMethod(
            this,
            [&fn, done] {
                fn();
                done->set_value();
            },
            Qt::QueuedConnection);
        finished.wait();
    }
    QList<int> eventIds() const
    {
        QList<int> ids;
        for (const Event &e : events)
            ids.append(e.id);
        return ids;
    }
    QString requestId(int i) const { return requests.value(i).value(Sys::clientMsgID).toString(); }

protected:
    void putEvent(int eventId, const Row *body) override
    {
        events.append({eventId, body ? *body : Row()});
        ++eventCount;
    }
    int sendRequest(CMessageCommon *request) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(request->GetMsg(), false);
        requests.append(unpack.GetAllValue().value(0));
        delete request;
        return sendResult;
    }
    QStringList tradeAccountList(const QString &) override { return accounts; }
    QStringList tradeAccountsOfAsset(const QString &asset) override { return assetAccounts.value(asset); }
    QString systemNodeIdOf(const QString &account) override { return nodeIds.value(account); }
};

Row position(const QString &account, const QString &code, const QString &exchange = "SH",
             const QString &modified = "100", const QString &qty = "1000")
{
    return {{UA::tradingAccount, account},
            {UA::securityAccount, "S-" + account},
            {UA::securityExchange, exchange},
            {UA::HoldType, "0"},
            {Sec::securityID, code},
            {Sec::ExchangeSymbol, code},
            {UA::modifiedDate, modified},
            {Sec::holdingQty, qty}};
}

QVariant answer(const QString &id, const QList<Row> &rows, bool more = false, const QString &status = "0",
                const QString &kind = "0")
{
    Row head{{Sys::clientMsgID, id},
             {Sys::requestExeStatus, status},
             {Sys::hasFollowup, more ? "1" : "0"},
             {Sys::subGroupNumber, rows.size()},
             {Sec::posReqType, kind}};
    return VxTesting::ScriptedBackEnd::packRows(QList<Row>{head} + rows);
}

QStringList symbolsOf(const QList<Row> &rows)
{
    QStringList symbols;
    for (const Row &r : rows)
        symbols.append(r.value(Sec::symbol).toString());
    symbols.sort();
    return symbols;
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

class TestPositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void positionKey_data();
    void positionKey();
    void startNeedsPresenter();
    void threePageLoad();
    void loadWithoutRequestsEndsAtOnce_data();
    void loadWithoutRequestsEndsAtOnce();
    void failedAndTimedOutAnswersEndTheirRequest();
    void refreshes();
    void restrictions_data();
    void restrictions();
    void periodicMerge();
    void pushedReports();
    void portfolioStore();
    void periodicQuerySkipList_data();
    void periodicQuerySkipList();
    void signalsReachTheWorker();
    void queriesDuringPushes();

private:
    // A loaded manager with the positions given, answered as one page per account.
    void load(const QMap<QString, QList<Row>> &byAccount);

    TestManager *m = nullptr;
    VxPresenterClass *m_presenter = nullptr;
};

void TestPositions::initTestCase()
{
    CBusinessDataBase *b = CBusinessDataBase::GetInstance();
    b->AddLoginAccount({{UA::userID, "u01"}});
    auto security = [](const QString &symbol, const QString &type, const QString &subType) {
        return Row{{Sec::symbol, symbol},
                   {UA::securityExchange, symbol.section('.', 1)},
                   {Sec::ExchangeSymbol, symbol.section('.', 0, 0)},
                   {MDC::mdcSecurityType, type},
                   {MDC::mdcSubSecurityType, subType},
                   {Sec::TickSize, "0.01"}};
    };
    b->AddSecurityProductInfoList({security("600000.SH", "2", "20"), security("510050.SH", "3", "30"),
                                   security("000001.SZ", "2", "21")});
    m_presenter = new VxPresenterClass(QStringLiteral("positions#1"));
}

void TestPositions::init()
{
    m = new TestManager;
}

void TestPositions::cleanup()
{
    m->exit();
    delete m;
    m = nullptr;
    // The ended worker thread deletes itself here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPositions::cleanupTestCase()
{
    QVERIFY(VxTesting::deleteLaterAndWait(m_presenter));
}

void TestPositions::load(const QMap<QString, QList<Row>> &byAccount)
{
    m->accounts = byAccount.keys();
    m->onWorker([this] { m->slotRefreshData({}); });
    QCOMPARE(m->requests.size(), byAccount.size());
    int i = 0;
    for (auto it = byAccount.cbegin(); it != byAccount.cend(); ++it, ++i) {
        QCOMPARE(m->requests.at(i).value(UA::tradingAccount).toString(), it.key());
        const QVariant body = answer(m->requestId(i), it.value());
        m->onWorker([this, body] { m->slotReceiveQueryPositionResponse(body); });
    }
    QVERIFY(m->isInited());
    m->events.clear();
    m->requests.clear();
}

void TestPositions::positionKey_data()
{
    QTest::addColumn<Row>("record");
    QTest::addColumn<QString>("key");
    QTest::newRow("full") << Row{{UA::tradingAccount, "A1"}, {UA::securityAccount, "S1"}, {UA::securityExchange, "1"},
                                 {UA::HoldType, "0"}, {Sec::securityID, "600000"}, {Sec::symbol, "ignored"}}
                          << "A1&&S1&&1&&0&&600000";
    QTest::newRow("empty fields stay") << Row{{UA::tradingAccount, "A1"}, {Sec::securityID, 600000}}
                                       << "A1&&&&&&&&600000";
}

void TestPositions::positionKey()
{
    QFETCH(Row, record);
    QFETCH(QString, key);
    QCOMPARE(PositionDataManagerPrivate::positionKey(record), key);
}

void TestPositions::startNeedsPresenter()
{
    m->accounts = QStringList{"A1"};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("presenter is missing"));
    m->onWorker([this] { m->slotInitData(); });
    QVERIFY(m->requests.isEmpty());
    QVERIFY(!m->isInited());

    m->setPresenter(m_presenter);
    m->onWorker([this] { m->slotInitData(); });
    QCOMPARE(m->requests.size(), 1);
    const Row sent = m->requests.first();
    QCOMPARE(sent.value(UA::tradingAccount).toString(), QString("A1"));
    QCOMPARE(sent.value(Sec::posReqType).toString(), QString("0"));
    QCOMPARE(sent.value(Sec::positionQueryPagingType).toString(), QString("1"));
    QCOMPARE(sent.value(Sys::msgType).toString(), QString("140001"));
}

void TestPositions::threePageLoad()
{
    m->accounts = QStringList{"A1", "A2"};
    m->onWorker([this] { m->slotRefreshData({}); });
    QCOMPARE(m->requests.size(), 2);
    const QString first = m->requestId(0);
    const QString second = m->requestId(1);

    auto deliver = [this](const QVariant &body) { m->onWorker([this, body] { m->slotReceiveQueryPositionResponse(body); }); };
    deliver(answer(first, {position("A1", "600000")}, true));
    deliver(answer(first, {position("A1", "510050")}, true));
    QVERIFY(!m->isInited());
    QVERIFY(m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, {}, {}, {}, {}, {}).isEmpty());
    deliver(answer(first, {position("A1", "000001", "SZ")}, false));
    // The other account is still pending.
    QVERIFY(!m->isInited());
    QVERIFY(!m->eventIds().contains(EventMsgID::USERPOSITIONLIST_LOADED));
    deliver(answer(second, {}, false));
    QVERIFY(m->isInited());
    QCOMPARE(m->eventIds(), QList<int>{EventMsgID::USERPOSITIONLIST_LOADED});
    QCOMPARE(symbolsOf(m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, {}, {}, {}, {}, {})),
             (QStringList{"000001.SZ", "510050.SH", "600000.SH"}));
}

void TestPositions::loadWithoutRequestsEndsAtOnce_data()
{
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<int>("sendResult");
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("no account") << QStringList() << 0 << true;
    QTest::newRow("presenter refuses") << QStringList{"A1", "A2"} << -3 << true;
    QTest::newRow("no login") << QStringList{"A1"} << 0 << false;
}

void TestPositions::loadWithoutRequestsEndsAtOnce()
{
    QFETCH(QStringList, accounts);
    QFETCH(int, sendResult);
    QFETCH(bool, loggedIn);
    m->accounts = accounts;
    m->sendResult = sendResult;
    if (!loggedIn) {
        CBusinessDataBase::GetInstance()->AddLoginAccount({});
        QTest::ignoreMessage(QtWarningMsg, "name is null");
    }
    m->onWorker([this] { m->slotRefreshData({}); });
    CBusinessDataBase::GetInstance()->AddLoginAccount({{UA::userID, "u01"}});
    QVERIFY(m->isInited());
    QCOMPARE(m->eventIds(), QList<int>{EventMsgID::USERPOSITIONLIST_LOADED});

    // Not stuck loading: the next refresh goes out.
    m->accounts = QStringList{"A3"};
    m->sendResult = 0;
    m->requests.clear();
    m->onWorker([this] { m->slotRefreshData({}); });
    QCOMPARE(m->requests.size(), 1);
    QVERIFY(!m->isInited());
}

void TestPositions::failedAndTimedOutAnswersEndTheirRequest()
{
    m->accounts = QStringList{"A1", "A2"};
    m->onWorker([this] { m->slotRefreshData({}); });
    // A refused answer stores nothing but ends its request; a time-out
    // carries only the id.
    const QVariant refused = answer(m->requestId(0), {position("A1", "600000")}, false, "1");
    const QVariant timedOut = VxTesting::ScriptedBackEnd::packRows(
        {{{Sys::clientMsgID, m->requestId(1)}, {Sys::textDescription, "timeout"}}});
    m->onWorker([this, refused] { m->slotReceiveQueryPositionResponse(refused); });
    QVERIFY(!m->isInited());
    m->onWorker([this, timedOut] { m->slotReceiveQueryPositionResponse(timedOut); });
    QVERIFY(m->isInited());
    QVERIFY(m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, {}, {}, {}, {}, {}).isEmpty());
}

void TestPositions::refreshes()
{
    load({{"A1", {position("A1", "600000")}}, {"A2", {position("A2", "510050")}}});

    // A refresh of one account drops only its positions, and every query is
    // empty until its answers are in.
    m->onWorker([this] { m->slotRefreshData({{{UA::tradingAccount, "A1"}}}); });
    QCOMPARE(m->requests.size(), 1);
    QCOMPARE(m->requests.first().value(UA::tradingAccount).toString(), QString("A1"));
    QVERIFY(m->GetPositionListByAccount({{UA::tradingAccount, "A2"}}, {}, {}, {}, {}, {}, {}).isEmpty());

    // A refresh while loading is ignored.
    m->onWorker([this] { m->slotRefreshData({}); });
    QCOMPARE(m->requests.size(), 1);

    const QVariant body = answer(m->requestId(0), {position("A1", "000001", "SZ")});
    m->onWorker([this, body] { m->slotReceiveQueryPositionResponse(body); });
    QVERIFY(m->isInited());
    QCOMPARE(symbolsOf(m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, {}, {}, {}, {}, {})),
             QStringList{"000001.SZ"});
    QCOMPARE(symbolsOf(m->GetPositionListByAccount({{UA::tradingAccount, "A2"}}, {}, {}, {}, {}, {}, {})),
             QStringList{"510050.SH"});

    // An asset-account refresh resolves to its trade-authorised accounts.
    m->assetAccounts.insert("F1", {"A2"});
    m->requests.clear();
    m->onWorker([this] { m->slotRefreshData({{{UA::assetAccount, "F1"}}}); });
    QCOMPARE(m->requests.size(), 1);
    QCOMPARE(m->requests.first().value(UA::tradingAccount).toString(), QString("A2"));
}

void TestPositions::restrictions_data()
{
    QTest::addColumn<Row>("filter");
    QTest::addColumn<QStringList>("texts"); // security account, symbol, exchange, hold type, type, subtype
    QTest::addColumn<QStringList>("symbols");
    const Row a1{{UA::tradingAccount, "A1"}};
    QTest::newRow("account") << a1 << QStringList{"", "", "", "", "", ""} << QStringList{"", "000001.SZ", "510050.SH", "600000.SH"};
    QTest::newRow("symbol") << a1 << QStringList{"", "600000.SH", "", "", "", ""} << QStringList{"600000.SH"};
    QTest::newRow("exchange") << a1 << QStringList{"", "", "SZ", "", "", ""} << QStringList{"000001.SZ"};
    QTest::newRow("type") << a1 << QStringList{"", "", "", "", "2", ""} << QStringList{"000001.SZ", "600000.SH"};
    QTest::newRow("type and subtype") << a1 << QStringList{"", "", "", "", "2", "21"} << QStringList{"000001.SZ"};
    QTest::newRow("hold type") << a1 << QStringList{"", "", "", "1", "", ""} << QStringList{"510050.SH"};
    QTest::newRow("security account") << a1 << QStringList{"S-A1", "", "SH", "", "", ""}
                                      << QStringList{"", "510050.SH", "600000.SH"};
    QTest::newRow("unknown value") << a1 << QStringList{"", "999999.SH", "", "", "", ""} << QStringList();
    QTest::newRow("other account's symbol") << Row{{UA::tradingAccount, "A2"}}
                                            << QStringList{"", "600000.SH", "", "", "", ""} << QStringList();
    QTest::newRow("asset account") << Row{{UA::assetAccount, "F1"}} << QStringList{"", "", "", "", "", ""}
                                   << QStringList{"", "000001.SZ", "000001.SZ", "510050.SH", "600000.SH"};
    QTest::newRow("trading account wins") << Row{{UA::assetAccount, "F1"}, {UA::tradingAccount, "A2"}}
                                          << QStringList{"", "", "", "", "", ""} << QStringList{"000001.SZ"};
    QTest::newRow("no account") << Row() << QStringList{"", "", "", "", "", ""} << QStringList();
}

void TestPositions::restrictions()
{
    QFETCH(Row, filter);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, symbols);
    Row etf = position("A1", "510050");
    etf.insert(UA::HoldType, "1");
    // A position whose code names no known security has an empty symbol.
    load({{"A1", {position("A1", "600000"), etf, position("A1", "000001", "SZ"), position("A1", "777777")}},
          {"A2", {position("A2", "000001", "SZ")}}});
    m->assetAccounts.insert("F1", {"A1", "A2"});
    const QList<Row> found =
        m->GetPositionListByAccount(filter, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    QCOMPARE(symbolsOf(found), symbols);
}

void TestPositions::periodicMerge()
{
    load({{"A1", {position("A1", "600000", "SH", "100")}}});
    auto deliver = [this](const QVariant &body) { m->onWorker([this, body] { m->slotReceiveQueryPositionResponse(body); }); };
    auto stored = [this] {
        return m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, "600000.SH", {}, {}, {}, {}).value(0);
    };

    // Same date, same fields: nothing.
    deliver(answer("periodic-1", {position("A1", "600000", "SH", "100")}));
    QVERIFY(m->events.isEmpty());
    // Same date, one field changed: replaced and posted.
    deliver(answer("periodic-2", {position("A1", "600000", "SH", "100", "1500")}));
    QCOMPARE(m->eventIds(), QList<int>{EventMsgID::USERPOSITIONDETAIL_UPDATE});
    QCOMPARE(stored().value(Sec::holdingQty).toString(), QString("1500"));
    // Older: skipped.
    deliver(answer("periodic-3", {position("A1", "600000", "SH", "99", "1")}));
    QCOMPARE(m->events.size(), 1);
    QCOMPARE(stored().value(Sec::holdingQty).toString(), QString("1500"));
    // Portfolio answers and failed answers change nothing.
    deliver(answer("periodic-4", {position("A1", "600000", "SH", "200", "2")}, false, "0", "9"));
    deliver(answer("periodic-5", {position("A1", "600000", "SH", "200", "3")}, false, "1", "0"));
    QCOMPARE(m->events.size(), 1);
    // A new position is stored, indexed and posted.
    deliver(answer("periodic-6", {position("A1", "510050", "SH", "1")}));
    QCOMPARE(m->events.size(), 2);
    QCOMPARE(m->events.last().body.value(Sec::symbol).toString(), QString("510050.SH"));
    QCOMPARE(m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, {}, {}, {}, "3", {}).size(), 1);
}

void TestPositions::pushedReports()
{
    Row stored = position("A1", "600000", "SH", "100");
    stored.insert(Sec::symbol, "600000.SH");
    stored.insert(Sec::averageCost, "10.5");
    load({{"A1", {}}});
    auto push = [this](const Row &report) { m->onWorker([this, report] { m->slotReceivetradingPositionReport(report); }); };

    push(stored);
    QCOMPARE(m->eventIds(), QList<int>{EventMsgID::USERPOSITIONDETAIL_UPDATE});
    push(stored);
    QCOMPARE(m->events.size(), 1);

    // Only the quantity: the other fields stay.
    Row qty = stored;
    for (const QString &k : {Sec::averageCost, Sec::symbol})
        qty.remove(k);
    qty.insert(Sec::holdingQty, "300");
    push(qty);
    QCOMPARE(m->events.size(), 2);
    QCOMPARE(m->events.last().body, qty);
    const Row now = m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, "600000.SH", {}, {}, {}, {}).value(0);
    QCOMPARE(now.value(Sec::holdingQty).toString(), QString("300"));
    QCOMPARE(now.value(Sec::averageCost).toString(), QString("10.5"));

    // Older than the stored one: dropped. A missing date reads as 0.
    Row old = stored;
    old.insert(UA::modifiedDate, "99");
    old.insert(Sec::holdingQty, "1");
    push(old);
    old.remove(UA::modifiedDate);
    push(old);
    QCOMPARE(m->events.size(), 2);
}

void TestPositions::portfolioStore()
{
    load({{"A1", {}}});
    Row report = position("A1", "600000");
    report.insert(Sec::symbol, "600000.SH");
    report.insert(Sec::portfolioNo, "P1");
    auto push = [this](const Row &r) { m->onWorker([this, r] { m->slotReceivetradingPositionReport(r); }); };
    push(report);
    QCOMPARE(m->eventIds(), QList<int>{EventMsgID::USERPORTFOLIOPOSITIONDETAIL_UPDATE});
    push(report);
    QCOMPARE(m->events.size(), 1);
    report.insert(Sec::holdingQty, "5");
    push(report);
    QCOMPARE(m->events.size(), 2);
    QCOMPARE(m->events.last().body, report);
    // Not a position of the account's list.
    QVERIFY(m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, {}, {}, {}, {}, {}).isEmpty());
    QVERIFY(m->GetPositionListByPortfolioNo("P1", {}).isEmpty());
}

void TestPositions::periodicQuerySkipList_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("noList");
    QTest::addColumn<QStringList>("queried");
    QTest::newRow("two nodes skipped") << "1" << "N1|N2" << QStringList{"A3", "A4"};
    QTest::newRow("switch off") << "0" << "N1|N2" << QStringList{"A1", "A2", "A3", "A4"};
    QTest::newRow("empty list matches no node") << "1" << "" << QStringList{"A1", "A2", "A3"};
}

void TestPositions::periodicQuerySkipList()
{
    QFETCH(QString, open);
    QFETCH(QString, noList);
    QFETCH(QStringList, queried);
    StaticCfg on(Constants::BaseBusinessDataUnTimingSynSwitch, QString::fromLatin1(Constants::IS_OPEN), open);
    StaticCfg list(Constants::BaseBusinessDataUnTimingSynSwitch, Constants::SysNoIdList, noList);
    m->accounts = QStringList{"A1", "A2", "A3", "A4"};
    m->nodeIds = {{"A1", "N1"}, {"A2", "N2"}, {"A3", "N3"}};
    m->onWorker([this] { m->periodicQuery(); });
    QStringList sent;
    for (int i = 0; i < m->requests.size(); i += 2) {
        QCOMPARE(m->requests.at(i).value(Sec::posReqType).toString(), QString("0"));
        QCOMPARE(m->requests.at(i + 1).value(Sec::posReqType).toString(), QString("9"));
        QCOMPARE(m->requests.at(i + 1).value(UA::tradingAccount), m->requests.at(i).value(UA::tradingAccount));
        sent.append(m->requests.at(i).value(UA::tradingAccount).toString());
    }
    QCOMPARE(sent, queried);
    // The periodic answers are not pending.
    QVERIFY(!m->isInited());
}

void TestPositions::signalsReachTheWorker()
{
    m->accounts = QStringList{};
    m->setPresenter(m_presenter);
    emit m->signalInitData();
    QTRY_VERIFY(m->isInited());
    emit m->signalReceivetradingPositionReport(position("A1", "600000"));
    QTRY_COMPARE(m->eventCount.load(), 2);
    m->exit();
    // The thread has ended: a later signal is not handled.
    emit m->signalReceivetradingPositionReport(position("A1", "510050"));
    QTest::qWait(50);
    QCOMPARE(m->eventCount.load(), 2);
}

void TestPositions::queriesDuringPushes()
{
    m->setPresenter(m_presenter);
    m->onWorker([this] { m->slotInitData(); });
    QVERIFY(m->isInited());
    std::atomic<bool> done{false};
    std::atomic<int> foreign{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!done) {
                for (const Row &r : m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, {}, "SH", {}, {}, {}))
                    if (r.value(UA::tradingAccount).toString() != QLatin1String("A1"))
                        ++foreign;
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        Row r = position(i % 2 ? "A1" : "A2", QString::number(100000 + i));
        r.insert(Sec::symbol, QString::number(i % 50));
        emit m->signalReceivetradingPositionReport(r);
    }
    // Everything queued before this has been handled once it returns.
    m->onWorker([] {});
    done = true;
    for (std::thread &t : readers)
        t.join();
    QCOMPARE(foreign.load(), 0);
    QCOMPARE(m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, {}, {}, {}, {}, {}).size(), 1000);
    QCOMPARE(m->GetPositionListByAccount({{UA::tradingAccount, "A1"}}, {}, "1", {}, {}, {}, {}).size(), 40);
}

VX_TEST_MAIN(TestPositions)

#include "tst_positions.moc"
