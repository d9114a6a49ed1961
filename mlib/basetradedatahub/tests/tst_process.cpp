#include <basetradedatahub/basebusinessdataprocess.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxtesting/testmain.h>

#include <QtTest>

using Row = QMap<QString, QVariant>;
using Rows = QList<Row>;
using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;
using Sys = Quorix_Fields::System;
using CF = Quorix_Fields::CustomField;

Q_DECLARE_METATYPE(QuotationsDetails)

namespace {

QVariant body(const Rows &rows)
{
    QVariantList list;
    for (const Row &r : rows)
        list.append(QVariantMap(r));
    return list;
}

Row head(int count, const QString &status = "0", const QString &id = "M1")
{
    return {{Sys::clientMsgID, id}, {Sys::subGroupNumber, count}, {Sys::requestExeStatus, status}};
}

Row security(const QString &symbol, const QString &exchange, const QString &type, const QString &subType = "20")
{
    return {{Sec::symbol, symbol},
            {UA::securityExchange, exchange},
            {Sec::ExchangeSymbol, symbol.section('.', 0, 0)},
            {Sec::securityID, "ID" + symbol.section('.', 0, 0)},
            {MDC::mdcSecurityType, type},
            {MDC::mdcSubSecurityType, subType},
            {Sec::TickSize, "0.01"}};
}

// A static configuration value for one test.
struct Setting
{
    Setting(const QString &key, const QString &value)
        : key(key)
    {
        CDataBase::GetInstance()->SetStaticCfgValue(Constants::BASEBUSINESSDATASETTINGS, key, value, false);
    }
    ~Setting() { CDataBase::GetInstance()->RemoveStaticCfgValue(Constants::BASEBUSINESSDATASETTINGS, key); }
    QString key;
};

} // namespace

class TestProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void emptyBodies();
    void headerOnly();
    void executionReport_data();
    void executionReport();
    void executionQuery();
    void orderQuery();
    void cancelReject();
    void positions_data();
    void positions();
    void positionCountCheck();
    void funds();
    void quotationMarket();
    void quotationDepthAndTypes();
    void quotationOption();
    void quotationOrder();
};

void TestProcess::initTestCase()
{
    CBusinessDataBase *b = CBusinessDataBase::GetInstance();
    b->AddSecurityProductInfoList({security("600000.SH", "SH", "2"), security("10001.SH", "SH", "7", "07001")});
    for (const char *t : {"T1", "T2"}) {
        b->AddAccount({{UA::investorAccount, "INV"}, {UA::productAccount, "PRD"}, {UA::assetAccount, "AST"},
                       {UA::tradingAccount, t}, {UA::AuthorityType, "5"}});
    }
    b->AddAccount({{UA::investorAccount, "INV"}, {UA::productAccount, "PRD"}, {UA::assetAccount, "AST"},
                   {UA::tradingAccount, "T3"}, {UA::AuthorityType, "1"}});
}

void TestProcess::emptyBodies()
{
    Row record{{"keep", 1}};
    Row header{{"keep", 2}};
    Rows list{Row{{"keep", 3}}};
    QMap<QuotationsDetails, Row> details;
    for (const char *t : {"No data found!", "No data found!", "No data found!", "No data found!", "No data found!",
                          "No fund data found!", "No acc data found!"})
        QTest::ignoreMessage(QtInfoMsg, t);
    QCOMPARE(BaseBusinessDataProcess::ProcessExecutionReport(QVariantList(), record), QString());
    QCOMPARE(BaseBusinessDataProcess::ProcessExecutionQueryResponse(QVariantList(), header, list), QString());
    QCOMPARE(BaseBusinessDataProcess::ProcessOrderQueryResponse(QVariantList(), header, list), QString());
    QCOMPARE(BaseBusinessDataProcess::ProcessOrderCancelReject(QVariantList(), record), QString());
    QCOMPARE(BaseBusinessDataProcess::ProcessPositionResponse(QVariantList(), header, list), QString());
    QCOMPARE(BaseBusinessDataProcess::ProcessAccountFundData(QVariantList(), list), QString());
    QCOMPARE(BaseBusinessDataProcess::ProcessQuotationRespone(QVariantList(), details, "MDMARKETRECORD"), -1);
    QCOMPARE(record, (Row{{"keep", 1}}));
    QCOMPARE(header, (Row{{"keep", 2}}));
    QCOMPARE(list.size(), 1);
    QVERIFY(details.isEmpty());
}

void TestProcess::headerOnly()
{
    Row record{{"keep", 1}};
    Row header{{"keep", 2}};
    Rows list;
    const QVariant answer = body({head(1), Row{{Sec::orderID, "A1"}}});
    QCOMPARE(BaseBusinessDataProcess::ProcessExecutionReport(answer, record, true), QStringLiteral("M1"));
    QCOMPARE(BaseBusinessDataProcess::ProcessExecutionQueryResponse(answer, header, list, true), QStringLiteral("M1"));
    QCOMPARE(BaseBusinessDataProcess::ProcessOrderQueryResponse(answer, header, list, true), QStringLiteral("M1"));
    QCOMPARE(BaseBusinessDataProcess::ProcessOrderCancelReject(answer, record, true), QStringLiteral("M1"));
    QCOMPARE(BaseBusinessDataProcess::ProcessPositionResponse(answer, header, list, true), QStringLiteral("M1"));
    QCOMPARE(BaseBusinessDataProcess::ProcessAccountFundData(answer, list, true), QStringLiteral("M1"));
    QCOMPARE(record, (Row{{"keep", 1}}));
    QCOMPARE(header, (Row{{"keep", 2}}));
    QVERIFY(list.isEmpty());
}

void TestProcess::executionReport_data()
{
    QTest::addColumn<Row>("report");
    QTest::addColumn<Row>("expected");   // keys that must hold these values (type included)
    QTest::addColumn<QStringList>("absent");
    const Row base{{Sys::clientMsgID, "C1"}, {Sec::orderID, "A1"}, {Sec::execID, "E9"}};
    auto with = [&](const Row &more) {
        Row r = base;
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            r.insert(it.key(), it.value());
        return r;
    };
    QTest::newRow("N1 exchange symbol first")
        << with({{Sec::ExchangeSymbol, "600000"}, {UA::securityExchange, "SH"}, {Sec::securityID, "ID10001"},
                 {Sec::securityIDSource, "102"}, {Sec::symbol, "sent"}})
        << Row{{Sec::symbol, "600000.SH"}} << QStringList();
    QTest::newRow("N1 unknown security") << with({{Sec::ExchangeSymbol, "999"}, {UA::securityExchange, "SH"}})
                                         << Row{{Sec::symbol, ""}} << QStringList();
    QTest::newRow("N2 quantities") << with({{Sec::orderQty, 1500.0}, {Sec::lastQty, "200.00"}})
                                   << Row{{Sec::orderQty, "1500"}, {Sec::lastQty, "200"}, {Sec::cumQty, "0"},
                                          {Sec::tradeableQty, "0"}, {Sec::leaveQty, "0"}}
                                   << QStringList();
    QTest::newRow("N3 prices") << with({{Sec::avgPx, 0}, {Sec::price, "12.5"}})
                               << Row{{Sec::avgPx, 0}, {Sec::price, 12.5}} << QStringList{Sec::lastPx};
    QTest::newRow("N4 execution id") << base << Row{{CF::ExecutionID, "A1-E9"}} << QStringList();
    QTest::newRow("N5 instruction") << with({{Sec::orderFlowType, 1}, {Sec::parentOrderID, "P7"}})
                                    << Row{{Quorix_Fields::Instruction::InstructionID, "P7"}} << QStringList();
    QTest::newRow("N5 not an instruction order")
        << with({{Sec::orderFlowType, "0"}, {Sec::parentOrderID, "P7"}}) << Row()
        << QStringList{Quorix_Fields::Instruction::InstructionID};
    QTest::newRow("N5 empty parent") << with({{Sec::orderFlowType, "1"}, {Sec::parentOrderID, ""}}) << Row()
                                     << QStringList{Quorix_Fields::Instruction::InstructionID};
    QTest::newRow("N6 default") << base << Row{{UA::HoldType, 0}} << QStringList();
    QTest::newRow("N6 kept") << with({{UA::HoldType, "2"}}) << Row{{UA::HoldType, "2"}} << QStringList();
    QTest::newRow("price type") << with({{Sec::orderType, "1"}, {Sec::timeInForce, "3"}, {Sec::maxPriceLevels, "0"},
                                         {Sec::minQty, 500}, {Sec::orderQty, 500}})
                                << Row{{CF::priceType, "f"}} << QStringList();
}

void TestProcess::executionReport()
{
    QFETCH(Row, report);
    QFETCH(Row, expected);
    QFETCH(QStringList, absent);
    Row record{{"stale", 1}};
    QCOMPARE(BaseBusinessDataProcess::ProcessExecutionReport(body({report}), record), QStringLiteral("C1"));
    QVERIFY(!record.contains("stale"));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QCOMPARE(record.value(it.key()), it.value());
        QCOMPARE(record.value(it.key()).userType(), it.value().userType());
    }
    for (const QString &key : absent)
        QVERIFY2(!record.contains(key), qPrintable(key));
}

void TestProcess::executionQuery()
{
    Row header;
    Rows list{Row{{"earlier", 1}}};
    const Row fill{{Sec::orderID, "A1"}, {Sec::execID, "E1"}, {Sec::lastQty, 100.0}, {Sec::lastPx, 0},
                   {Sec::orderFlowType, "1"}, {Sec::parentOrderID, "P1"}};
    QCOMPARE(BaseBusinessDataProcess::ProcessExecutionQueryResponse(body({head(2), fill, fill}), header, list),
             QStringLiteral("M1"));
    QCOMPARE(header.value(Sys::subGroupNumber).toInt(), 2);
    QCOMPARE(list.size(), 3);
    const Row rec = list.at(1);
    QCOMPARE(rec.value(Sec::lastQty), QVariant("100"));
    QCOMPARE(rec.value(Sec::lastPx).userType(), int(QMetaType::Double));
    QCOMPARE(rec.value(Sec::lastPx).toDouble(), 0.0);
    QCOMPARE(rec.value(CF::ExecutionID).toString(), QStringLiteral("A1-E1"));
    QVERIFY(!rec.contains(Quorix_Fields::Instruction::InstructionID));
    QVERIFY(!rec.contains(UA::HoldType));

    // A failed answer: header only.
    QCOMPARE(BaseBusinessDataProcess::ProcessExecutionQueryResponse(
                 body({head(5, "1", "M2"), fill, fill, fill, fill, fill}), header, list),
             QStringLiteral("M2"));
    QCOMPARE(header.value(Sys::clientMsgID).toString(), QStringLiteral("M2"));
    QCOMPARE(list.size(), 3);
    // More announced than present: only the rows there are.
    BaseBusinessDataProcess::ProcessExecutionQueryResponse(body({head(4), fill}), header, list);
    QCOMPARE(list.size(), 4);
}

void TestProcess::orderQuery()
{
    Row header;
    Rows list;
    const Row order{{Sec::orderQty, 300.0}, {Sec::price, 0}, {Sec::avgPx, "10.25"}, {Sec::orderStatus, "2"},
                    {Sec::orderType, "2"}, {Sec::timeInForce, "0"}, {Sec::orderFlowType, "1"},
                    {Sec::parentOrderID, "P3"}, {Sec::ExchangeSymbol, "600000"}, {UA::securityExchange, "SH"}};
    QCOMPARE(BaseBusinessDataProcess::ProcessOrderQueryResponse(body({head(1), order}), header, list),
             QStringLiteral("M1"));
    QCOMPARE(list.size(), 1);
    const Row rec = list.first();
    QCOMPARE(rec.value(Sec::orderQty), QVariant("300"));
    QVERIFY(!rec.contains(Sec::leaveQty));
    QVERIFY(!rec.contains(Sec::cumQty));
    QCOMPARE(rec.value(Sec::price), QVariant(0));
    QCOMPARE(rec.value(Sec::avgPx), QVariant(10.25));
    QCOMPARE(rec.value(Sec::orderStatus), QVariant("2"));
    QCOMPARE(rec.value(CF::priceType).toString(), QStringLiteral("2"));
    QCOMPARE(rec.value(Quorix_Fields::Instruction::InstructionID).toString(), QStringLiteral("P3"));
    QCOMPARE(rec.value(Sec::symbol).toString(), QStringLiteral("600000.SH"));
    QVERIFY(!rec.contains(CF::ExecutionID));
    QVERIFY(!rec.contains(UA::HoldType));
}

void TestProcess::cancelReject()
{
    Row record;
    const Row row{{Sys::clientMsgID, "C7"}, {Sec::orderID, "O1"}, {Sec::price, 1.5}, {"58", "too late"}};
    QCOMPARE(BaseBusinessDataProcess::ProcessOrderCancelReject(body({row}), record), QStringLiteral("C7"));
    QCOMPARE(record, row);
}

void TestProcess::positions_data()
{
    QTest::addColumn<Row>("position");
    QTest::addColumn<QString>("nominalSetting");
    QTest::addColumn<QString>("directSetting");
    QTest::addColumn<Row>("expected");
    const Row stock{{Sec::ExchangeSymbol, "600000"}, {UA::securityExchange, "SH"}, {Sec::holdingQty, 1000},
                    {Sec::intradayBoughtQty, 200}, {Sec::intradaySoldQty, 0}, {Sec::settledBoughtAmount, 10000},
                    {Sec::intradayBoughtAmount, 2000}, {Sec::averageCost, "9.5"}, {"11956", 777.0}};
    auto with = [](Row r, const Row &more) {
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            r.insert(it.key(), it.value());
        return r;
    };
    QTest::newRow("nominal and average cost")
        << stock << "" << "" << Row{{Sec::nominalQty, "1200"}, {Sec::averageCost, 10.0}, {Sec::omsAverageCost, "9.5"}};
    QTest::newRow("nominal sold today")
        << with(stock, {{Sec::intradayBoughtQty, 200}, {Sec::intradaySoldQty, 300}}) << "" << ""
        << Row{{Sec::nominalQty, "900"}};
    QTest::newRow("current quantity as nominal") << stock << "1" << "" << Row{{Sec::nominalQty, "777"}};
    QTest::newRow("no nominal quantity")
        << with(stock, {{Sec::holdingQty, 0}, {Sec::intradayBoughtQty, 0}}) << "" << ""
        << Row{{Sec::averageCost, 0}, {Sec::nominalQty, "0"}};
    QTest::newRow("option keeps the back end's cost")
        << with(stock, {{Sec::ExchangeSymbol, "10001"}}) << "" << "" << Row{{Sec::averageCost, 9.5}};
    QTest::newRow("direct average cost")
        << stock << "" << "1" << Row{{Sec::averageCost, "9.5"}, {Sec::omsAverageCost, "9.5"}};
    QTest::newRow("direct setting not a number") << stock << "" << "yes" << Row{{Sec::averageCost, 10.0}};
    QTest::newRow("settled cost equal quantities")
        << with(stock, {{Sec::settledBoughtQty, 500}, {Sec::settledSoldQty, 500}}) << "" << ""
        << Row{{Sec::settledAverageCost, 9.5}};
    QTest::newRow("settled cost")
        << with(stock, {{Sec::settledBoughtQty, 1000}, {Sec::settledSoldQty, 200}, {Sec::settledSoldAmount, 2000}})
        << "" << "" << Row{{Sec::settledAverageCost, 10.0}};
    QTest::newRow("whole-number forms")
        << with(stock, {{Sec::tradeableQty, 100.5}, {Sec::holdingQty, 100.0}}) << "" << ""
        << Row{{Sec::tradeableQty, 100.5}, {Sec::holdingQty, "100"}, {Sec::initialHoldingQty, "0"},
               {UA::HoldType, 0}};
}

void TestProcess::positions()
{
    QFETCH(Row, position);
    QFETCH(QString, nominalSetting);
    QFETCH(QString, directSetting);
    QFETCH(Row, expected);
    Setting nominal(Constants::USECURRENTQTYASNOMINAL, nominalSetting);
    Setting direct(Constants::DIRECTUSEAVERAGECOST, directSetting);
    Row header;
    Rows list;
    QCOMPARE(BaseBusinessDataProcess::ProcessPositionResponse(body({head(1), position}), header, list),
             QStringLiteral("M1"));
    QCOMPARE(list.size(), 1);
    const Row rec = list.first();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QCOMPARE(rec.value(it.key()), it.value());
        QCOMPARE(rec.value(it.key()).userType(), it.value().userType());
    }
}

void TestProcess::positionCountCheck()
{
    Row header;
    Rows list{Row{{"earlier", 1}}};
    const Row p{{Sec::holdingQty, 10}};
    // Fewer rows than announced: this answer's records go, earlier ones stay.
    BaseBusinessDataProcess::ProcessPositionResponse(body({head(3), p, p}), header, list);
    QCOMPARE(list.size(), 1);
    QCOMPARE(header.value(Sys::subGroupNumber), QVariant(0));
    BaseBusinessDataProcess::ProcessPositionResponse(body({head(2), p, p}), header, list);
    QCOMPARE(list.size(), 3);
    QCOMPARE(header.value(Sys::subGroupNumber).toInt(), 2);
    BaseBusinessDataProcess::ProcessPositionResponse(body({head(0)}), header, list);
    QCOMPARE(list.size(), 3);
    QCOMPARE(header.value(Sys::subGroupNumber).toInt(), 0);
    // A failed answer leaves the list alone.
    BaseBusinessDataProcess::ProcessPositionResponse(body({head(1, "9"), p}), header, list);
    QCOMPARE(list.size(), 3);
}

void TestProcess::funds()
{
    Rows list;
    const Row named{{UA::tradingAccount, "T9"}, {UA::assetAccount, "AST"}, {Sec::tradeableCash, 100.0}};
    const Row shared{{UA::assetAccount, "AST"}, {Sec::tradeableCash, 50.0}, {UA::currency, "CNY"}};
    const Row orphan{{UA::assetAccount, "NONE"}};
    QCOMPARE(BaseBusinessDataProcess::ProcessAccountFundData(body({head(3), named, shared, orphan}), list),
             QStringLiteral("M1"));
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0), named);
    QStringList accounts{list.at(1).value(UA::tradingAccount).toString(), list.at(2).value(UA::tradingAccount).toString()};
    accounts.sort();
    QCOMPARE(accounts, (QStringList{"T1", "T2"}));
    Row other = list.at(1);
    other.remove(UA::tradingAccount);
    QCOMPARE(other, shared);

    QCOMPARE(BaseBusinessDataProcess::ProcessAccountFundData(body({head(0, "0", "M5")}), list), QStringLiteral("M5"));
    QCOMPARE(list.size(), 3);
}

void TestProcess::quotationMarket()
{
    QMap<QuotationsDetails, Row> d;
    const Row tick{{"Symbol", "600000.SH"}, {"ClosePx", 0}, {"LastPx", 10.5}, {"PreClosePx", 10},
                   {"Buy1Price", 10.49}, {"Buy1OrderQty", 300}, {"TotalVolumeTrade", 12345}, {"SwitchStatus", 1},
                   {"HighPx", 10.987}};
    QCOMPARE(BaseBusinessDataProcess::ProcessQuotationRespone(body({tick}), d, "MDMARKETRECORD", true), 0);
    QCOMPARE(d.value(LatestPx).value("Quotation_Price").toString(), QStringLiteral("10.50"));
    QCOMPARE(d.value(PxChange).value("Quotation_Price").toString(), QStringLiteral("0.50"));
    QCOMPARE(d.value(Buy1).value("Quotation_Price").toString(), QStringLiteral("10.49"));
    QCOMPARE(d.value(Buy1).value("Quotation_OrderQty"), QVariant(300));
    QCOMPARE(d.value(Sell10).value("Quotation_Price").toString(), QStringLiteral("0.00"));
    QCOMPARE(d.value(Sell10).value("Quotation_OrderQty"), QVariant(QString()));
    QCOMPARE(d.value(HighPx).value("Quotation_Price").toString(), QStringLiteral("10.99"));
    QCOMPARE(d.value(Symbol).value("Quotation_Value").toString(), QStringLiteral("600000.SH"));
    QCOMPARE(d.value(TotalVolumeTrade), (Row{{"Quotation_Price", 12345}, {"Quotation_Value", 12345}}));
    QCOMPARE(d.value(SwitchStatus), (Row{{"Quotation_Value", 1}}));
    QVERIFY(!d.contains(OpenInterest));
    QVERIFY(!d.contains(PreSettlePrice));
    QVERIFY(!d.contains(QuotationsDetails(38)));
    // All 51 values but 38, the five of order records and the two of options.
    QCOMPARE(d.size(), 51 - 1 - 5 - 2);

    const Row flat{{"Symbol", "600000.SH"}, {"PreClosePx", 10}};
    BaseBusinessDataProcess::ProcessQuotationRespone(body({flat}), d, "MDMARKETRECORD", true);
    QCOMPARE(d.value(LatestPx).value("Quotation_Price").toString(), QStringLiteral("10.00"));
    QCOMPARE(d.value(PxChange).value("Quotation_Price").toString(), QStringLiteral("0.00"));
}

void TestProcess::quotationDepthAndTypes()
{
    QMap<QuotationsDetails, Row> d;
    d.insert(Buy1, Row{{"old", 1}});
    const Row tick{{"Symbol", "600000.SH"}, {"Buy1Price", 10}};
    BaseBusinessDataProcess::ProcessQuotationRespone(body({tick}), d, "MDMARKETRECORD", false);
    QCOMPARE(d.value(Buy1), (Row{{"old", 1}}));
    QVERIFY(!d.contains(Sell1));

    QMap<QuotationsDetails, Row> none;
    QCOMPARE(BaseBusinessDataProcess::ProcessQuotationRespone(body({tick}), none, "mdmarketrecord", true), 0);
    QVERIFY(none.isEmpty());

    // Two record types into one map: the union, the later winning.
    BaseBusinessDataProcess::ProcessQuotationRespone(body({Row{{"Symbol", "600000.SH"}, {"MDTime", "0930"},
                                                               {"OrderQty", 5}}}),
                                                     d, "MDORDERRECORD", true);
    QCOMPARE(d.value(MDTime), (Row{{"Quotation_Value", "0930"}}));
    QVERIFY(d.contains(PreClosePx));
}

void TestProcess::quotationOption()
{
    QMap<QuotationsDetails, Row> d;
    const Row tick{{"Symbol", "10001.SH"}, {"SettlePrice", 0.1234}, {"ClosePx", 0.2}, {"LastPx", 0.15},
                   {"PreSettlePrice", 0.1}, {"OpenInterest", 42}, {"Sell5Price", 0.2}, {"Buy6Price", 0.01}};
    QCOMPARE(BaseBusinessDataProcess::ProcessQuotationRespone(body({tick}), d, "MDOPTIONRECORD", false), 0);
    QCOMPARE(d.value(LatestPx).value("Quotation_Price").toString(), QStringLiteral("0.1234"));
    QCOMPARE(d.value(PxChange).value("Quotation_Price").toString(), QStringLiteral("0.0234"));
    QCOMPARE(d.value(PreSettlePrice).value("Quotation_Price").toString(), QStringLiteral("0.1000"));
    QCOMPARE(d.value(OpenInterest).value("Quotation_Value"), QVariant(42));
    QCOMPARE(d.value(Sell5).value("Quotation_Price").toString(), QStringLiteral("0.2000"));
    QVERIFY(d.contains(Buy5));
    QVERIFY(!d.contains(Buy6));
    QVERIFY(!d.contains(Sell6));

    const Row noSettle{{"Symbol", "10001.SH"}, {"ClosePx", 0.2}, {"PreSettlePrice", 0.1}};
    BaseBusinessDataProcess::ProcessQuotationRespone(body({noSettle}), d, "MDOPTIONRECORD", true);
    QCOMPARE(d.value(LatestPx).value("Quotation_Price").toString(), QStringLiteral("0.1000"));
}

void TestProcess::quotationOrder()
{
    QMap<QuotationsDetails, Row> d;
    const Row order{{"Symbol", "600000.SH"}, {"MDDate", 20260302}, {"MDTime", 93000}, {"OrderIndex", 7},
                    {"OrderType", 2}, {"OrderBSFlag", 1}, {"OrderPrice", 10.123}, {"OrderQty", 100}};
    QCOMPARE(BaseBusinessDataProcess::ProcessQuotationRespone(body({order}), d, "MDORDERRECORD", true), 0);
    QCOMPARE(d.keys(), (QList<QuotationsDetails>{Symbol, MDDate, MDTime, OrderIndex, OrderType, OrderBSFlag,
                                                 OrderPrice, OrderQty}));
    for (const Row &inner : d)
        QCOMPARE(inner.keys(), QStringList{"Quotation_Value"});
    QCOMPARE(d.value(OrderPrice).value("Quotation_Value"), QVariant("10.123"));
    QCOMPARE(d.value(MDDate).value("Quotation_Value"), QVariant(20260302));
    QCOMPARE(d.value(OrderIndex).value("Quotation_Value"), QVariant("7"));
}

VX_TEST_MAIN(TestProcess)

#include "tst_process.moc"
