// The business data presenter's decisions: where pushed reports, answers and
// events go, the fund records it keeps, the normalised position reports, its
// notices, the periodic fund query, the reload throttle and the latency
// report. The workers and the bus outlet are stand-ins; fund requests go to
// a scripted back end on the bus.

#include "storefixture.h"

#include <basetradedatahub/basebusinessdatapresenter.h>
#include <basetradedatahub/datamanager.h>

#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/scriptedbackend.h>

using F = Quorix_Fields;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;
using Row = QVariantMap;
using VxTesting::ScriptedBackEnd;

namespace {

class FakeOrders : public OrderDataManager
{
public:
    FakeOrders()
        : OrderDataManager(nullptr)
    {
    }
    void newExcutionReport(QVariantMap &record) override { reports.append(record); }
    bool isInited() override { return inited; }
    void refreshData(const QVariantMap &param) override { refreshes.append(param); }
    void tradeDateChanged(const QString &exchange) override { tradeDates.append(exchange); }
    void orderQueryResponse(const QVariant &) override { answers.append(QStringLiteral("orders")); }
    void executionQueryResponse(const QVariant &) override { answers.append(QStringLiteral("executions")); }

    QList<Row> reports;
    QList<Row> refreshes;
    QStringList tradeDates;
    QStringList answers;
    bool inited = false;
};

class FakePositions : public PositionDataManager
{
public:
    FakePositions()
        : PositionDataManager(nullptr)
    {
    }
    void newExcutionReport(const QVariantMap &record) override { reports.append(record); }
    void tradingPositionReport(const QVariantMap &record) override { pushed.append(record); }
    bool isInited() override { return inited; }
    void refreshData(const QList<QVariantMap> &rows) override { refreshes.append(QVariant::fromValue(rows)); }
    void queryPositionResponse(const QVariant &) override { answers.append(QStringLiteral("positions")); }

    QList<Row> reports;
    QList<Row> pushed;
    QVariantList refreshes;
    QStringList answers;
    bool inited = false;
};

struct Event
{
    int id;
    QVariant body;
    QString destination;
    bool packed;
};

class TestPresenter : public BaseBusinessManagerPresenterClass
{
public:
    explicit TestPresenter(const QString &name)
        : BaseBusinessManagerPresenterClass(name)
    {
        m_userName = QStringLiteral("u01");
    }

    FakeOrders fakeOrders;
    FakePositions fakePositions;
    QList<Event> events;

    QList<Event> eventsOf(int id) const
    {
        QList<Event> out;
        for (const Event &e : events)
            if (e.id == id)
                out.append(e);
        return out;
    }
    QStringList notices() const
    {
        QStringList out;
        for (const Event &e : eventsOf(EventMsgID::CLIENT_BOTTOMMESSGE))
            out.append(e.body.toMap().value(tagMessageField::msgContents).toString());
        return out;
    }
    QMap<QString, qint64> sequences() const { return m_TradingAccountExecutionReportSeq; }
    int fundTicks() const { return m_fundQueryTicks; }

protected:
    OrderDataManager *orders() override { return &fakeOrders; }
    PositionDataManager *positions() override { return &fakePositions; }
    void postEvent(int id, const QVariant &body, const QString &destination, bool packed) override
    {
        events.append(Event{id, body, destination, packed});
    }
};

struct StaticCfg
{
    QString section, key;
    StaticCfg(const QString &s, const QString &k, const QString &v)
        : section(s)
        , key(k)
    {
        if (!v.isNull())
            CDataBase::GetInstance()->SetStaticCfgValue(s, k, v, false);
    }
    ~StaticCfg() { CDataBase::GetInstance()->RemoveStaticCfgValue(section, key); }
};

QVariant body(const Row &row)
{
    return ScriptedBackEnd::packRows({row});
}

Row tradeAccount(const QString &trading, const QString &authorities, const QString &node = QString())
{
    Row r{{UA::investorAccount, "INV1"}, {UA::productAccount, "PRD1"},         {UA::assetAccount, "AST1"},
          {UA::assetAccountType, "1"},   {UA::tradingAccount, trading},       {UA::AuthorityType, authorities}};
    if (!node.isEmpty())
        r.insert(Sec::systemNodeId, node);
    return r;
}

// An execution report of account T1 with its fund fields.
Row report(const QString &orderId, const QString &seq = QString(), const QString &currency = "CNY")
{
    static int cash = 1000;
    Row r{{Sec::orderID, orderId},          {Sec::symbol, "600000.SH"},         {UA::tradingAccount, "T1"},
          {UA::investorAccount, "INV1"},    {UA::productAccount, "PRD1"},       {UA::assetAccount, "AST1"},
          {UA::assetAccountType, "1"},      {Sec::orderStatus, "2"},            {Sec::settledCash, ++cash},
          {Sec::tradeableCash, "500.5"},    {Sec::entrustType, "1"}};
    if (!seq.isNull())
        r.insert(Sec::executionReportSeq, seq);
    if (!currency.isEmpty())
        r.insert(UA::settlCurrency, currency);
    return r;
}

QDateTime at(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

} // namespace

class TestPresenterDecisions : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedBackEnd> m_backEnd;
    TestPresenter *m_presenter = nullptr;
    int m_count = 0;

    int fundRequests() { return m_backEnd->messages(Quorix_MsgType::fundRequest).size(); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_presenter->slotQuertyTimeout();
    }

private slots:
    void initTestCase()
    {
        vxcore::HCoreServices::setCurrent(&StoreFixture::settings());
        CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
        cache->AddLoginAccount({{UA::userID, "u01"}});
        cache->AddAccount(tradeAccount("T1", "1"));
        cache->AddAccount(tradeAccount("T1", "4"));
        cache->AddAccount(tradeAccount("T2", "1", "N2"));
        cache->AddAccount(tradeAccount("T3", "1", "N3"));
        cache->AddSecurityProductInfoList(
            {{{Sec::symbol, "AB1.SH"}, {UA::securityExchange, "SH"}, {Sec::securityID, "AB1"}, {Sec::ExchangeSymbol, "AB1"},
              {F::MDCFieldDefine::mdcSecurityType, "2"}},
             {{Sec::symbol, "10001.SH"}, {UA::securityExchange, "SH"}, {Sec::ExchangeSymbol, "10001"},
              {F::MDCFieldDefine::mdcSecurityType, Quorix_Values::MdcSecurityType::OptionType}}});
        m_backEnd.reset(new ScriptedBackEnd);
        m_backEnd->setUnanswered({Quorix_MsgType::fundRequest});
    }
    void cleanupTestCase()
    {
        m_backEnd.reset();
        vxcore::HCoreServices::setCurrent(nullptr);
    }
    void init()
    {
        CBusinessDataBase::GetInstance()->ClearFundAccount();
        StoreFixture::settings().values.clear();
        m_presenter = new TestPresenter(QStringLiteral("VXApp.BaseTradeDataHub#t%1").arg(++m_count));
    }
    void cleanup()
    {
        // Gone before the next test starts: its last log lines come from
        // its own thread.
        QPointer<TestPresenter> gone(m_presenter);
        m_presenter->deleteLater();
        m_presenter = nullptr;
        QTRY_VERIFY(gone.isNull());
    }

    // Where one execution report goes, by the two ignore switches.
    void executionReportRouting_data()
    {
        QTest::addColumn<QString>("positionIgnore");
        QTest::addColumn<QString>("fundIgnore");
        QTest::addColumn<Row>("record");
        QTest::addColumn<bool>("toStore");
        QTest::addColumn<bool>("toPositions");
        QTest::addColumn<bool>("fundUpdate");
        QTest::addColumn<bool>("sequenceKept");

        Row cancel = report("1");
        cancel.insert(Sec::entrustType, Quorix_Values::EntrustType::cancelOrder);
        Row portfolio = report("2");
        portfolio.insert(Sec::portfolioNo, "P9");
        const QString none;
        QTest::newRow("cancel entrust dropped") << none << none << cancel << false << false << false << false;
        QTest::newRow("switches empty") << none << none << report("3") << true << true << true << true;
        QTest::newRow("switches 0") << "0" << "0" << report("3") << true << true << true << true;
        QTest::newRow("no settlement currency") << none << none << report("4", QString(), QString()) << true << true
                                                << false << true;
        QTest::newRow("ignore 1/1, no portfolio") << "1" << "1" << report("5") << true << false << false << false;
        QTest::newRow("ignore 1/1, portfolio") << "1" << "1" << portfolio << true << true << false << true;
        QTest::newRow("positions 2, no portfolio") << "2" << none << report("6") << true << false << true << true;
        QTest::newRow("positions 2, portfolio") << "2" << none << portfolio << true << true << true << true;
        QTest::newRow("funds 1 only") << none << "1" << report("7") << true << true << false << true;
    }
    void executionReportRouting()
    {
        QFETCH(QString, positionIgnore);
        QFETCH(QString, fundIgnore);
        QFETCH(Row, record);
        QFETCH(bool, toStore);
        QFETCH(bool, toPositions);
        QFETCH(bool, fundUpdate);
        QFETCH(bool, sequenceKept);
        StaticCfg p(Constants::BASEBUSINESSDATASETTINGS, Constants::POSITIONUPDATEIGNOREEXCUTION, positionIgnore);
        StaticCfg f(Constants::BASEBUSINESSDATASETTINGS, Constants::FUNDUPDATEIGNOREEXCUTION, fundIgnore);
        CBusinessDataBase::GetInstance()->AddTradeAccountParam({{UA::investorAccount, "INV1"},
                                                                {UA::productAccount, "PRD1"},
                                                                {UA::assetAccount, "AST1"},
                                                                {UA::tradingAccount, "T1"},
                                                                {UA::currency, "CNY"}});
        m_presenter->ProcMsg(QString(), Quorix_MsgType::executionReport, body(record));

        QCOMPARE(m_presenter->fakeOrders.reports.size(), int(toStore));
        QCOMPARE(m_presenter->fakePositions.reports.size(), int(toPositions));
        QCOMPARE(m_presenter->sequences().contains("T1"), sequenceKept);
        const QList<Event> funds = m_presenter->eventsOf(EventMsgID::USERFUND_UPDATE);
        QCOMPARE(funds.size(), int(fundUpdate));
        if (fundUpdate) {
            const Row fund = funds.first().body.toMap();
            QCOMPARE(fund.value(UA::currency).toString(), QStringLiteral("CNY"));
            QCOMPARE(fund.value(UA::tradingAccount).toString(), QStringLiteral("T1"));
            QCOMPARE(fund.value(Sec::tradeableCash).toDouble(), 500.5);
            QCOMPARE(fund.value(Sec::holdingCash), QVariant(0.0));
            QCOMPARE(fund.size(), 11);
            QVERIFY(funds.first().packed);
            const QVariantMap stored =
                CBusinessDataBase::GetInstance()->getTradeAccountParam(QStringLiteral("T1"), QStringLiteral("CNY"));
            QCOMPARE(stored.value(Sec::settledCash), record.value(Sec::settledCash).toDouble());
        }
        QVERIFY(m_presenter->eventsOf(EventMsgID::CLIENT_BOTTOMMESSGE).isEmpty());
    }

    // Sequence numbers per account: only a smaller number than the stored
    // positive one is out of order; numbers above 2^31 keep the check on.
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps"); // account:seq, an empty seq is absent
        QTest::addColumn<QList<bool>>("accepted");
        QTest::newRow("5 7 7 6 missing") << QStringList{"T1:5", "T1:7", "T1:7", "T1:6", "T1:"}
                                         << QList<bool>{true, true, true, false, false};
        QTest::newRow("missing while nothing positive") << QStringList{"T1:", "T1:0", "T1:3"}
                                                        << QList<bool>{true, true, true};
        QTest::newRow("new account always accepted") << QStringList{"T1:9", "T2:1", "T1:8", "T3:"}
                                                     << QList<bool>{true, true, false, true};
        QTest::newRow("above 2^31") << QStringList{"T1:3000000000", "T1:2999999999", "T1:3000000001", "T1:12"}
                                    << QList<bool>{true, false, true, false};
        QTest::newRow("not a number") << QStringList{"T1:4", "T1:x7"} << QList<bool>{true, false};
    }
    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, accepted);
        int passed = 0;
        for (int i = 0; i < steps.size(); ++i) {
            Row r = report(QString::number(i), steps[i].section(':', 1), QString());
            r.insert(UA::tradingAccount, steps[i].section(':', 0, 0));
            if (r.value(Sec::executionReportSeq).toString().isEmpty())
                r.remove(Sec::executionReportSeq);
            m_presenter->ProcMsg(QString(), Quorix_MsgType::executionReport, body(r));
            passed += accepted[i];
            QCOMPARE(m_presenter->fakeOrders.reports.size(), i + 1);
            QVERIFY2(m_presenter->fakePositions.reports.size() == passed, qPrintable(steps[i]));
        }
        if (QByteArray(QTest::currentDataTag()) == "above 2^31")
            QCOMPARE(m_presenter->sequences().value("T1"), Q_INT64_C(3000000001));
        if (QByteArray(QTest::currentDataTag()) == "5 7 7 6 missing")
            QCOMPARE(m_presenter->sequences().value("T1"), Q_INT64_C(7));
    }

    // The latency sample of the user's own new orders.
    void latencySamples_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QVariant>("transActTime");
        QTest::addColumn<QVariant>("elapse"); // invalid: no field 66601
        QTest::addColumn<int>("samples");
        const qint64 now = 1766000000500;
        QTest::newRow("own pendingNew") << "1" << "u01" << QVariant(QString::number(now - 120)) << QVariant(qint64(120))
                                        << 1;
        QTest::newRow("transActTime 0") << "1" << "u01" << QVariant("0") << QVariant() << 0;
        QTest::newRow("transActTime absent") << "1" << "u01" << QVariant() << QVariant() << 0;
        QTest::newRow("not a number") << "1" << "u01" << QVariant("soon") << QVariant() << 0;
        QTest::newRow("other login") << "1" << "u02" << QVariant(QString::number(now - 120)) << QVariant() << 0;
        QTest::newRow("not pendingNew") << "2" << "u01" << QVariant(QString::number(now - 120)) << QVariant() << 0;
        QTest::newRow("clock behind") << "1" << "u01" << QVariant(QString::number(now + 30))
                                      << QVariant(qint64(-30)) << 0;
    }
    void latencySamples()
    {
        QFETCH(QString, status);
        QFETCH(QString, login);
        QFETCH(QVariant, transActTime);
        QFETCH(QVariant, elapse);
        QFETCH(int, samples);
        m_presenter->setClock([] { return at(1766000000500); });
        Row r = report("1");
        r.insert(Sec::orderStatus, status);
        r.insert(UA::loginUserId, login);
        if (transActTime.isValid())
            r.insert(Sec::transActTime, transActTime);
        m_presenter->ProcMsg(QString(), Quorix_MsgType::executionReport, body(r));
        QCOMPARE(m_presenter->fakeOrders.reports.size(), 1);
        const Row stored = m_presenter->fakeOrders.reports.first();
        QCOMPARE(stored.contains(F::ClientSystem::C2CElapseTime), elapse.isValid());
        if (elapse.isValid())
            QCOMPARE(stored.value(F::ClientSystem::C2CElapseTime).toLongLong(), elapse.toLongLong());
        m_presenter->slotOrderElapseTimeReportTimeout();
        const QList<Event> reports = m_presenter->eventsOf(EventMsgID::CLIENT_INFO_UPLOAD);
        QCOMPARE(reports.size(), samples);
    }

    // The report of one minute, exactly; an empty minute reports nothing.
    void latencyReport()
    {
        QDateTime clock = QDateTime(QDate(2026, 12, 18), QTime(9, 30, 0), Qt::LocalTime);
        m_presenter->setClock([&clock] { return clock; });
        for (qint64 d : {5, 20}) {
            Row r = report(QString::number(d));
            r.insert(Sec::orderStatus, Quorix_Values::OrderStatus::pendingNew);
            r.insert(UA::loginUserId, "u01");
            r.insert(Sec::transActTime, QString::number(clock.toMSecsSinceEpoch() - d));
            m_presenter->ProcMsg(QString(), Quorix_MsgType::executionReport, body(r));
        }
        m_presenter->slotOrderElapseTimeReportTimeout();
        QList<Event> reports = m_presenter->eventsOf(EventMsgID::CLIENT_INFO_UPLOAD);
        QCOMPARE(reports.size(), 1);
        QVERIFY(!reports.first().packed);
        QVERIFY(reports.first().destination.isEmpty());
        const QVariantMap map = reports.first().body.toMap();
        QCOMPARE(map.size(), 3);
        QCOMPARE(map.value("60069"), QVariant(QStringLiteral("8")));
        QCOMPARE(map.value("11363"), QVariant(QStringLiteral("C2COrderElapseTime")));
        QCOMPARE(map.value("11364"),
                 QVariant(QByteArray(R"({"Avg":12.5,"Max":20,"Min":5,"ReportTime":"093000","TotalNum":2})")));
        m_presenter->slotOrderElapseTimeReportTimeout();
        QCOMPARE(m_presenter->eventsOf(EventMsgID::CLIENT_INFO_UPLOAD).size(), 1);
        // The statistics start again: a single sample is its own min and max.
        Row r = report("9");
        r.insert(Sec::orderStatus, Quorix_Values::OrderStatus::pendingNew);
        r.insert(UA::loginUserId, "u01");
        r.insert(Sec::transActTime, QString::number(clock.toMSecsSinceEpoch() - 7));
        m_presenter->ProcMsg(QString(), Quorix_MsgType::executionReport, body(r));
        clock = clock.addSecs(61);
        m_presenter->slotOrderElapseTimeReportTimeout();
        reports = m_presenter->eventsOf(EventMsgID::CLIENT_INFO_UPLOAD);
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.last().body.toMap().value("11364").toByteArray(),
                 QByteArray(R"({"Avg":7,"Max":7,"Min":7,"ReportTime":"093101","TotalNum":1})"));
    }

    // Fund answers and asset reports: an update event per record the cache takes.
    void fundRecords()
    {
        const Row head{{Sys::clientMsgID, "F1"}, {Sys::requestExeStatus, "0"}, {Sys::subGroupNumber, 2}};
        const Row t1{{UA::investorAccount, "INV1"}, {UA::productAccount, "PRD1"}, {UA::assetAccount, "AST1"},
                     {UA::tradingAccount, "T1"},    {UA::currency, "CNY"},        {Sec::settledCash, "10"}};
        Row unknown = t1;
        unknown.insert(UA::tradingAccount, "T9");
        const QVariant answer = ScriptedBackEnd::packRows({head, t1, unknown});
        m_presenter->ProcMsg(QString(), Quorix_MsgType::fundResponse, answer);
        QCOMPARE(m_presenter->eventsOf(EventMsgID::USERFUND_UPDATE).size(), 1);
        QCOMPARE(m_presenter->eventsOf(EventMsgID::USERFUND_UPDATE).first().body.toMap().value(UA::tradingAccount),
                 QVariant("T1"));
        // The same answer again changes nothing.
        m_presenter->ProcMsg(QString(), Quorix_MsgType::fundResponse, answer);
        QCOMPARE(m_presenter->eventsOf(EventMsgID::USERFUND_UPDATE).size(), 1);
        // Without a client message id nothing is taken.
        Row changed = t1;
        changed.insert(Sec::settledCash, "11");
        m_presenter->ProcMsg(QString(), Quorix_MsgType::fundResponse,
                             QVariantList{QVariantMap{{Sys::subGroupNumber, 1}}, changed});
        QCOMPARE(m_presenter->eventsOf(EventMsgID::USERFUND_UPDATE).size(), 1);

        // An asset report: row 0 is the fund record.
        Row asset = t1;
        asset.insert(Sec::settledCash, "12");
        const QVariant assetBody = body(asset);
        m_presenter->ProcMsg(QString(), Quorix_MsgType::tradingAssetReport, assetBody);
        m_presenter->ProcMsg(QString(), Quorix_MsgType::tradingAssetReport, assetBody);
        QCOMPARE(m_presenter->eventsOf(EventMsgID::USERFUND_UPDATE).size(), 2);
        QCOMPARE(CBusinessDataBase::GetInstance()->getTradeAccountParam("T1", "CNY").value(Sec::settledCash),
                 QVariant("12"));
        // Neither touches the fund countdown.
        ticks(5);
        m_presenter->ProcMsg(QString(), Quorix_MsgType::tradingAssetReport,
                             body(Row(asset).unite({{Sec::settledCash, "13"}})));
        QCOMPARE(m_presenter->fundTicks(), 5);
    }

    // Position reports: symbol, nominal quantity, average cost and texts.
    void positionReport_data()
    {
        QTest::addColumn<Row>("fields");
        QTest::addColumn<QString>("h5");
        QTest::addColumn<QString>("currentAsNominal");
        QTest::addColumn<QString>("directCost");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QVariant>("cost");

        const Row worked{{Sec::symbol, "600000.SH"},       {Sec::holdingQty, "1000"},
                         {Sec::intradayBoughtQty, "200"},  {Sec::intradaySoldQty, "300"},
                         {Sec::intradayBoughtAmount, "20000"}, {Sec::settledBoughtAmount, "80000"},
                         {Sec::settledSoldAmount, "0"},    {Sec::intradaySoldAmount, "6000"},
                         {Sec::averageCost, "99.5"},       {Sec::tradeableQty, "700.4"}};
        const QString none;
        QTest::newRow("worked example") << worked << none << none << none << "600000.SH" << "900"
                                        << QVariant((20000.0 + 80000 - 0 - 6000) / 900);
        QTest::newRow("direct cost 1") << worked << none << none << "1" << "600000.SH" << "900" << QVariant("99.5");
        QTest::newRow("direct cost 0") << worked << none << none << "0" << "600000.SH" << "900"
                                       << QVariant((20000.0 + 80000 - 0 - 6000) / 900);
        Row option = worked;
        option.insert(Sec::symbol, "10001.SH");
        QTest::newRow("option keeps the cost sent") << option << none << none << none << "10001.SH" << "900"
                                                    << QVariant(99.5);
        Row flat = worked;
        flat.insert(Sec::intradaySoldQty, "1200");
        QTest::newRow("nominal 0") << flat << none << none << none << "600000.SH" << "0" << QVariant(0);
        Row current = worked;
        current.insert("11956", "450.6");
        QTest::newRow("current as nominal") << current << none << "1" << none << "600000.SH" << "451"
                                            << QVariant((20000.0 + 80000 - 6000) / 450.6);
        Row byId = worked;
        byId.remove(Sec::symbol);
        byId.insert(Sec::securityID, "ab1");
        byId.insert(UA::securityExchange, "SH");
        QTest::newRow("symbol looked up, H5") << byId << "1" << none << none << "AB1.SH" << "900"
                                              << QVariant((20000.0 + 80000 - 0 - 6000) / 900);
        QTest::newRow("symbol looked up, no H5") << byId << none << none << none << "" << "900"
                                                 << QVariant((20000.0 + 80000 - 0 - 6000) / 900);
        Row exact = byId;
        exact.insert(Sec::securityID, "AB1");
        QTest::newRow("symbol looked up, exact id") << exact << "0" << none << none << "AB1.SH" << "900"
                                                    << QVariant((20000.0 + 80000 - 0 - 6000) / 900);
    }
    void positionReport()
    {
        QFETCH(Row, fields);
        QFETCH(QString, h5);
        QFETCH(QString, currentAsNominal);
        QFETCH(QString, directCost);
        QFETCH(QString, symbol);
        QFETCH(QString, nominal);
        QFETCH(QVariant, cost);
        StaticCfg a(QLatin1String(Constants::H5SDK_MANAGER), QLatin1String(Constants::H5SDK_USING), h5);
        StaticCfg b(Constants::BASEBUSINESSDATASETTINGS, Constants::USECURRENTQTYASNOMINAL, currentAsNominal);
        StaticCfg c(Constants::BASEBUSINESSDATASETTINGS, Constants::DIRECTUSEAVERAGECOST, directCost);
        m_presenter->ProcMsg(QString(), Quorix_MsgType::tradingPositionReport, body(fields));
        QCOMPARE(m_presenter->fakePositions.pushed.size(), 1);
        const Row r = m_presenter->fakePositions.pushed.first();
        QCOMPARE(r.value(Sec::symbol).toString(), symbol);
        QCOMPARE(r.value(Sec::nominalQty), QVariant(nominal));
        QCOMPARE(r.value(Sec::holdingQty), QVariant("1000"));
        QCOMPARE(r.value(Sec::tradeableQty), QVariant("700"));
        QCOMPARE(r.value(Sec::omsAverageCost).toString(), QStringLiteral("99.5"));
        QCOMPARE(r.value(UA::HoldType), QVariant(0));
        if (cost.type() == QVariant::Double)
            QVERIFY2(qFuzzyCompare(r.value(Sec::averageCost).toDouble(), cost.toDouble()),
                     qPrintable(r.value(Sec::averageCost).toString()));
        else
            QCOMPARE(r.value(Sec::averageCost), cost);
        QCOMPARE(r.value(Sec::averageCost).type(), cost.type());
    }

    void cancelRejectNotice_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<bool>("shown");
        QTest::newRow("setting absent") << QVariant() << true;
        QTest::newRow("setting true") << QVariant(true) << true;
        QTest::newRow("setting \"true\"") << QVariant("true") << true;
        QTest::newRow("setting false") << QVariant(false) << false;
        QTest::newRow("setting \"false\"") << QVariant("false") << false;
    }
    void cancelRejectNotice()
    {
        QFETCH(QVariant, setting);
        QFETCH(bool, shown);
        if (setting.isValid())
            StoreFixture::settings().values.insert(Constants::BaseTrade_CancelFailedRemainKey, setting);
        m_presenter->ProcMsg(QString(), Quorix_MsgType::OrderCancelReject,
                             body({{Sec::orderID, "O77"}, {Sys::textDescription, "already filled"}}));
        const QList<Event> notices = m_presenter->eventsOf(EventMsgID::CLIENT_BOTTOMMESSGE);
        QCOMPARE(notices.size(), int(shown));
        if (!shown)
            return;
        QCOMPARE(notices.first().destination, PluginID::BOTTOM_WIDGET);
        const Row n = notices.first().body.toMap();
        QCOMPARE(n.value(tagMessageField::msgContents).toString(),
                 QStringLiteral("O77") + QString::fromUtf8("\xe6\x92\xa4\xe5\x8d\x95\xe5\xa4\xb1\xe8\xb4\xa5\xef\xbc\x9a")
                     + QStringLiteral("already filled"));
        QCOMPARE(n.value(tagMessageField::msgType), QVariant(2));
        QCOMPARE(n.value(tagMessageField::msgLevel), QVariant(1));
        QCOMPARE(n.value(tagMessageField::msgRollingFlag), QVariant(true));
        QCOMPARE(n.value(tagMessageField::msgPopFlag), QVariant(false));
    }

    void riskControlNotices_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("new order") << Quorix_MsgType::newOrderRiskControlResponse;
        QTest::newRow("262002") << "262002";
        QTest::newRow("cancel") << Quorix_MsgType::cancelOrderRiskControlResponse;
    }
    void riskControlNotices()
    {
        QFETCH(QString, type);
        m_presenter->ProcMsg(QString(), type, body({{Sys::textDescription, "limit " + type}}));
        m_presenter->ProcMsg(QString(), "210999", body({{Sys::textDescription, "ignored"}}));
        QCOMPARE(m_presenter->notices(), QStringList{"limit " + type});
        const Row n = m_presenter->events.first().body.toMap();
        QCOMPARE(n.value(tagMessageField::msgType), QVariant(6));
        QCOMPARE(m_presenter->events.size(), 1);
    }

    // Answers and failures reach the worker that asked; everything reaches
    // nothing else here.
    void answerRouting_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reaches");
        QTest::newRow("order answer") << 0 << Quorix_MsgType::orderQueryResponse << "orders";
        QTest::newRow("execution answer") << 0 << Quorix_MsgType::executionQueryResponse << "executions";
        QTest::newRow("position answer") << 0 << Quorix_MsgType::positionResponse << "positions";
        QTest::newRow("order time-out") << 1 << Quorix_MsgType::orderMassStatusRequest << "orders";
        QTest::newRow("execution reject") << 2 << Quorix_MsgType::executionQueryRequest << "executions";
        QTest::newRow("position reject") << 3 << Quorix_MsgType::positionRequest << "positions";
        QTest::newRow("order request type answered") << 0 << Quorix_MsgType::orderMassStatusRequest << "";
        QTest::newRow("fund time-out") << 1 << Quorix_MsgType::fundRequest << "";
        QTest::newRow("order answer type failed") << 1 << Quorix_MsgType::orderQueryResponse << "";
    }
    void answerRouting()
    {
        QFETCH(int, result);
        QFETCH(QString, type);
        QFETCH(QString, reaches);
        m_presenter->ProcAsyncCallBack(result, QString(), type,
                                       body({{Sys::clientMsgID, "R1"}, {Sys::textDescription, "x"}}));
        const QStringList all = m_presenter->fakeOrders.answers + m_presenter->fakePositions.answers;
        QCOMPARE(all, reaches.isEmpty() ? QStringList() : QStringList{reaches});
    }

    void tradeDateChange()
    {
        m_presenter->ProcEventMsg(QString(), EventMsgID::SYSTRADEDATECHANGED, body({{UA::securityExchange, "SZ"}}));
        m_presenter->ProcEventMsg(QString(), EventMsgID::SYSTRADEDATECHANGED, QVariant());
        QCOMPARE(m_presenter->fakeOrders.tradeDates, (QStringList{"SZ", ""}));
    }

    // The periodic fund query: the 121st tick, then 121 ticks after the last
    // fund update from an execution report.
    void fundPeriod()
    {
        const int before = fundRequests();
        ticks(120);
        QTest::qWait(50);
        QCOMPARE(fundRequests(), before);
        ticks(1);
        QTRY_COMPARE(fundRequests(), before + 3);
        ticks(100);
        QCOMPARE(m_presenter->fundTicks(), 100);
        m_presenter->ProcMsg(QString(), Quorix_MsgType::executionReport, body(report("1", "1")));
        QCOMPARE(m_presenter->eventsOf(EventMsgID::USERFUND_UPDATE).size(), 1);
        QCOMPARE(m_presenter->fundTicks(), 0);
        ticks(120);
        QTest::qWait(50);
        QCOMPARE(fundRequests(), before + 3);
        ticks(1);
        QTRY_COMPARE(fundRequests(), before + 6);
        const Row sent = m_backEnd->messages(Quorix_MsgType::fundRequest).last().rows.first();
        QCOMPARE(sent.value(UA::investorAccount).toString(), QStringLiteral("INV1"));
        QCOMPARE(sent.value(UA::assetAccount).toString(), QStringLiteral("AST1"));
    }

    // The skip list of system nodes.
    void fundSkipList_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("switch off") << "0" << "N2" << QStringList{"T1", "T2", "T3"};
        QTest::newRow("switch absent") << QString() << "N2" << QStringList{"T1", "T2", "T3"};
        QTest::newRow("N2 listed") << "1" << "N2" << QStringList{"T1", "T3"};
        QTest::newRow("two listed") << "1" << "N3|N2" << QStringList{"T1"};
        QTest::newRow("empty node list") << "1" << "" << QStringList{"T2", "T3"};
        QTest::newRow("case differs") << "1" << "n2" << QStringList{"T1", "T2", "T3"};
    }
    void fundSkipList()
    {
        QFETCH(QString, open);
        QFETCH(QString, nodes);
        QFETCH(QStringList, asked);
        StaticCfg a(Constants::BaseBusinessDataUnTimingSynSwitch, QLatin1String(Constants::IS_OPEN), open);
        StaticCfg b(Constants::BaseBusinessDataUnTimingSynSwitch, Constants::SysNoIdList, nodes);
        const int before = fundRequests();
        ticks(121);
        if (!asked.isEmpty())
            QTRY_COMPARE(fundRequests(), before + asked.size());
        QTest::qWait(50);
        QCOMPARE(fundRequests(), before + asked.size());
        QStringList accounts;
        for (const auto &m : m_backEnd->messages(Quorix_MsgType::fundRequest).mid(before))
            accounts.append(m.rows.first().value(UA::tradingAccount).toString());
        QCOMPARE(accounts, asked);
    }

    // User reloads: at most one per 10 ticks; refused ones show a notice and
    // the loaded event when the worker has its data.
    void reloadThrottle_data()
    {
        QTest::addColumn<bool>("orders");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("orders, loaded") << true << true;
        QTest::newRow("orders, loading") << true << false;
        QTest::newRow("positions, loaded") << false << true;
        QTest::newRow("positions, loading") << false << false;
    }
    void reloadThrottle()
    {
        QFETCH(bool, orders);
        QFETCH(bool, loaded);
        m_presenter->fakeOrders.inited = loaded;
        m_presenter->fakePositions.inited = loaded;
        const int event = orders ? EventMsgID::USERORDERLIST_RELOADED : EventMsgID::USERPOSITIONLIST_RELOADED;
        const int loadedEvent = orders ? EventMsgID::USERORDERLIST_LOADED : EventMsgID::USERPOSITIONLIST_LOADED;
        auto refreshes = [&] {
            return orders ? m_presenter->fakeOrders.refreshes.size() : m_presenter->fakePositions.refreshes.size();
        };
        const QVariant reload = orders ? QVariant(QVariantMap{{"k", "v"}}) : QVariant();

        ticks(9);
        m_presenter->ProcEventMsg(QString(), event, reload);
        QCOMPARE(refreshes(), 0);
        const QString tooFast = QString::fromUtf8("\xe5\x88\xb7\xe6\x96\xb0\xe8\xbf\x87\xe5\xbf\xab\xef\xbc\x8c\xe8\xaf"
                                                  "\xb7\xe7\xa8\x8d\xe5\x90\x8e\xe5\x86\x8d\xe8\xaf\x95\xef\xbc\x81");
        QCOMPARE(m_presenter->notices(), QStringList{tooFast});
        const Row notice = m_presenter->events.first().body.toMap();
        QCOMPARE(notice.value(tagMessageField::msgPopFlag), QVariant(true));
        QCOMPARE(notice.value(tagMessageField::msgRollingFlag), QVariant(false));
        QCOMPARE(m_presenter->eventsOf(loadedEvent).size(), int(loaded));

        ticks(1);
        m_presenter->ProcEventMsg(QString(), event, reload);
        QCOMPARE(refreshes(), 1);
        if (orders)
            QCOMPARE(m_presenter->fakeOrders.refreshes.first(), reload.toMap());
        else
            QVERIFY(m_presenter->fakePositions.refreshes.first().value<QList<QVariantMap>>().isEmpty());
        ticks(5);
        m_presenter->ProcEventMsg(QString(), event, reload);
        QCOMPARE(refreshes(), 1);
        ticks(5);
        m_presenter->ProcEventMsg(QString(), event, reload);
        QCOMPARE(refreshes(), 2);
        QCOMPARE(m_presenter->notices().size(), 2);
    }

    // A position reload naming accounts runs at once and keeps the counter.
    void positionReloadWithRows()
    {
        ticks(10);
        m_presenter->ProcEventMsg(QString(), EventMsgID::USERPOSITIONLIST_RELOADED, QVariant());
        QCOMPARE(m_presenter->fakePositions.refreshes.size(), 1);
        const QVariant named = body({{UA::tradingAccount, "T1"}});
        m_presenter->ProcEventMsg(QString(), EventMsgID::USERPOSITIONLIST_RELOADED, named);
        QCOMPARE(m_presenter->fakePositions.refreshes.size(), 2);
        QCOMPARE(m_presenter->fakePositions.refreshes.last().value<QList<QVariantMap>>().value(0).value(
                     UA::tradingAccount),
                 QVariant("T1"));
        ticks(10);
        m_presenter->ProcEventMsg(QString(), EventMsgID::USERPOSITIONLIST_RELOADED, named);
        m_presenter->ProcEventMsg(QString(), EventMsgID::USERPOSITIONLIST_RELOADED, QVariant());
        QCOMPARE(m_presenter->fakePositions.refreshes.size(), 4);
        QVERIFY(m_presenter->notices().isEmpty());
    }
};

VX_TEST_MAIN(TestPresenterDecisions)

#include "tst_presenter.moc"
