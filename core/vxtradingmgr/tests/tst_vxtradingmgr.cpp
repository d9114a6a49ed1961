#include <vxtradingmgr/vxtradehandler.h>

#include <TradeUtils/vxpresenterclassmgr.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/scriptedbackend.h>
#include <vxwidget/vxpresenterclass.h>

#include <QtTest>

#include <memory>

using Row = QMap<QString, QVariant>;
using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;
using Sys = Quorix_Fields::System;
using VxTesting::ScriptedBackEnd;

namespace {

// The trading data manager's look-ups over a fixed table.
class Lookup : public IDazazaBusinessDataLookup
{
public:
    QList<AccountInfo> GetAccountInfoListFromTrade(const QString &trading, bool) override
    {
        return byTrade.value(trading);
    }
    QList<AccountInfo> GetAccountInfoListFromFund(const QString &fund, bool) override { return byFund.value(fund); }
    QString GetCurrentSecurityAccountByTradingAndExchange(const QString &trading, const QString &exchange) override
    {
        return trading + "@" + exchange;
    }
    QVariantMap GetSecurityDetailsBySymbol(const QString &symbol) override { return securities.value(symbol); }

    QMap<QString, QList<AccountInfo>> byTrade;
    QMap<QString, QList<AccountInfo>> byFund;
    QMap<QString, QVariantMap> securities;
};

QList<Row> rowsOf(const QVariant &body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    return unpack.GetAllValue();
}

// Exposes the builders.
class Handler : public VxTradeHandler
{
public:
    using VxTradeHandler::AssembleCancelOrder;
    using VxTradeHandler::AssembleOrders;
};

OrderReq order(const QString &symbol, double price = 10, qint64 qty = 1000)
{
    OrderReq o;
    o.tradingAccount = "T1";
    o.symbol = symbol;
    o.price = price;
    o.orderQty = qty;
    o.priceType = "1";
    o.side = "1";
    o.entrustProp = "0";
    o.entrustType = "1";
    o.orderStation = "STATION";
    return o;
}

// A logic that counts how often it is deleted.
struct CountingLogic : VxBaseTradeLogic
{
    explicit CountingLogic(int *deleted)
        : deleted(deleted)
    {
    }
    ~CountingLogic() override { ++*deleted; }
    int getOrderQtyFactor(const QString &) override { return 7; }
    int *deleted;
};

} // namespace

class TestTradingMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tradeLogicRules_data();
    void tradeLogicRules();
    void logicRegistration();
    void priceParams_data();
    void priceParams();
    void singleOrder();
    void orderLists_data();
    void orderLists();
    void orderFields();
    void cancelMessages_data();
    void cancelMessages();
    void sending();
    void optionMessages();

private:
    Lookup m_lookup;
    std::unique_ptr<ScriptedBackEnd> m_backEnd;
    VxPresenterClass *m_presenter = nullptr;
    VxPresenterClassMgr m_mgr;
};

void TestTradingMgr::initTestCase()
{
    CBusinessDataBase *b = CBusinessDataBase::GetInstance();
    b->AddLoginAccount({{UA::userID, "u01"}});
    auto sec = [&](const QString &symbol, const QString &type, const QString &subType) {
        b->AddSecurityProductInfoList({Row{{Sec::symbol, symbol},
                                           {UA::securityExchange, symbol.section('.', 1)},
                                           {Sec::ExchangeSymbol, symbol.section('.', 0, 0)},
                                           {MDC::mdcSecurityType, type},
                                           {MDC::mdcSubSecurityType, subType},
                                           {Sec::TickSize, "0.01"}}});
        m_lookup.securities.insert(symbol, {{MDC::mdcSecurityType, type}, {MDC::mdcSubSecurityType, subType}});
    };
    sec("600000.SH", "2", "02001");
    sec("000001.SZ", "2", "02001");
    sec("010107.SH", "4", "04001");
    sec("112233.SH", "4", "04002");
    sec("101010.SZ", "4", "04002");
    sec("204001.SH", "5", "05001");
    sec("131810.SZ", "9", "05002");
    sec("123456.XX", "4", "04002");
    sec("510050.SH", "3", "03001");
    sec("10001.SH", "7", "07001");
    sec("688001.SH", "2", "02200");
    sec("IF01.CF", "8", "08001");
    sec("000300.SH", "1", "01001");
    sec("UNREG.SH", "99", "");
    m_lookup.byTrade.insert("T1", {{"T1", "1"}});
    m_lookup.byTrade.insert("TC", {{"TC", "7"}});
    m_lookup.byFund.insert("F1", {{"T1", "1"}, {"T2", "1"}});
    VxTradeHandler::setBusinessDataLookup(&m_lookup);

    m_backEnd.reset(new ScriptedBackEnd);
    m_presenter = new VxPresenterClass("trade#1");
    m_mgr.setPresenter(m_presenter);
}

void TestTradingMgr::cleanupTestCase()
{
    m_mgr.setPresenter(nullptr);
    // Gone before the run closes its log: its destructor logs on its own thread.
    QVERIFY(VxTesting::deleteLaterAndWait(m_presenter));
    VxTradeHandler::setBusinessDataLookup(nullptr);
}

void TestTradingMgr::tradeLogicRules_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("prop");
    QTest::addColumn<double>("precision");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("minQty");
    QTest::addColumn<int>("qtyStep");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("maxQty");
    QTest::newRow("sh bond") << "112233.SH" << "0" << 0.01 << 0.01 << 10 << 10 << 10 << 1000000;
    QTest::newRow("sz bond") << "101010.SZ" << "0" << 0.001 << 0.001 << 10 << 10 << 1 << 1000000;
    QTest::newRow("bond FI9 government") << "010107.SH" << "FI9" << 0.001 << 0.001 << 1000 << 10 << 10 << 1000000;
    QTest::newRow("bond FI9 other") << "112233.SH" << "FI9" << 0.001 << 0.001 << 500 << 10 << 10 << 1000000;
    QTest::newRow("bond c") << "112233.SH" << "c" << 0.01 << 0.01 << 10000 << 10 << 10 << 1000000;
    QTest::newRow("bond e") << "101010.SZ" << "e" << 0.001 << 0.001 << 5000 << 1 << 1 << 1000000;
    QTest::newRow("bond other prop") << "112233.SH" << "zz" << 0.01 << 0.01 << -1 << -1 << 10 << 1000000;
    QTest::newRow("bond other suffix") << "123456.XX" << "0" << -1.0 << -1.0 << 10 << 10 << 1 << 1000000;
    QTest::newRow("sh repo by sub-type") << "204001.SH" << "0" << 0.005 << 0.005 << 1000 << 1000 << 10 << 1000000;
    QTest::newRow("sz repo") << "131810.SZ" << "0" << 0.001 << 0.001 << 10 << 10 << 1 << 1000000;
    QTest::newRow("option") << "10001.SH" << "0" << 0.0001 << 0.0001 << 100 << 100 << 1 << 1000000;
    QTest::newRow("fund") << "510050.SH" << "0" << 0.001 << 0.001 << 100 << 100 << 1 << 1000000;
    QTest::newRow("stock") << "600000.SH" << "0" << 0.01 << 0.01 << 100 << 100 << 1 << 1000000;
    QTest::newRow("science board") << "688001.SH" << "0" << 0.01 << 0.01 << 100 << 100 << 1 << 1000000;
    QTest::newRow("futures") << "IF01.CF" << "0" << 0.01 << 0.01 << 100 << 100 << 1 << 1000000;
    QTest::newRow("index") << "000300.SH" << "0" << 0.01 << 0.01 << 100 << 100 << 1 << 1000000;
    QTest::newRow("no logic") << "UNREG.SH" << "0" << -1.0 << -1.0 << -1 << -1 << -1 << -1;
}

void TestTradingMgr::tradeLogicRules()
{
    QFETCH(QString, symbol);
    QFETCH(QString, prop);
    QFETCH(double, precision);
    QFETCH(double, step);
    QFETCH(int, minQty);
    QFETCH(int, qtyStep);
    QFETCH(int, factor);
    QFETCH(int, maxQty);
    VxTradeHandler &h = VxTradeHandler::instance();
    QCOMPARE(h.getPricePrecision(symbol, prop), precision);
    QCOMPARE(h.getPriceStep(symbol, prop), step);
    QCOMPARE(h.getMinOrderQty(symbol, prop), minQty);
    QCOMPARE(h.getOrderQtyStep(symbol, prop), qtyStep);
    QCOMPARE(h.getOrderQtyFactor(symbol), factor);
    QCOMPARE(h.getMaxOrderQty(symbol, prop), maxQty);
}

void TestTradingMgr::logicRegistration()
{
    int deleted = 0;
    {
        VxTradeHandler h;
        h.registerTradeLogicHandler("99", new CountingLogic(&deleted));
        QCOMPARE(h.getOrderQtyFactor("UNREG.SH"), 7);
        QSharedPointer<IVxTradeLogicInterface> held = h.getTradeLogic("UNREG.SH");
        h.registerTradeLogicHandler("99", new CountingLogic(&deleted));
        // The replaced object lives while a caller holds it.
        QCOMPARE(deleted, 0);
        held.reset();
        QCOMPARE(deleted, 1);
    }
    QCOMPARE(deleted, 2);
}

void TestTradingMgr::priceParams_data()
{
    QTest::addColumn<QString>("priceType");
    QTest::addColumn<Row>("expected");
    QTest::newRow("limit") << "1" << Row{{Sec::orderType, "2"}, {Sec::timeInForce, "0"}};
    QTest::newRow("a") << "a"
                       << Row{{Sec::orderType, "1"}, {"43020", "a"}, {Sec::timeInForce, "3"},
                              {Sec::maxPriceLevels, "5"}, {Sec::minQty, "0"}};
    QTest::newRow("b") << "b"
                       << Row{{Sec::orderType, "1"}, {"43020", "b"}, {Sec::timeInForce, "0"},
                              {Sec::maxPriceLevels, "5"}, {Sec::minQty, "0"}};
    QTest::newRow("f") << "f"
                       << Row{{Sec::orderType, "1"}, {"43020", "f"}, {Sec::timeInForce, "3"},
                              {Sec::maxPriceLevels, "0"}, {Sec::minQty, qint64(300)}};
    QTest::newRow("after hours") << "PFP"
                                 << Row{{Sec::orderType, "2"}, {"43020", "PFP"}, {Sec::timeInForce, "7"},
                                        {Sec::maxPriceLevels, "0"}, {Sec::minQty, "0"}, {UA::entrustProp, "PFP"}};
    QTest::newRow("unlisted") << "x" << Row{{Sec::orderType, "1"}, {"43020", "x"}};
}

void TestTradingMgr::priceParams()
{
    QFETCH(QString, priceType);
    QFETCH(Row, expected);
    Row row;
    VxTradeHandler::getPriceParamsByPriceType(priceType, 300, row);
    QCOMPARE(row, expected);
}

void TestTradingMgr::singleOrder()
{
    Handler h;
    std::unique_ptr<CMessageCommon> msg(h.AssembleOrders({order("600000.SH", 12.5, 1000)}));
    QVERIFY(msg);
    QCOMPARE(msg->GetType().toString(), Quorix_MsgType::newOrderSingle);
    const QList<Row> rows = rowsOf(msg->GetMsg());
    QCOMPARE(rows.size(), 1);
    const Row r = rows.first();
    QVERIFY(!r.value(Sys::clientMsgID).toString().isEmpty());
    QCOMPARE(r.value(Sys::msgType).toString(), Quorix_MsgType::newOrderSingle);
    QCOMPARE(r.value(Sec::price).toString(), QStringLiteral("12.50"));
    QCOMPARE(r.value(Sec::orderQty).toString(), QStringLiteral("1000"));
    QCOMPARE(r.value(Sec::orderType).toString(), QStringLiteral("2"));
    QCOMPARE(r.value(Sec::timeInForce).toString(), QStringLiteral("0"));
    QVERIFY(!r.contains("43020"));
    QCOMPARE(r.value("11078").toString(), QStringLiteral("1"));
    QCOMPARE(r.value(UA::tradingAccount).toString(), QStringLiteral("T1"));
    QCOMPARE(r.value(UA::OrderSource).toString(), QStringLiteral("a"));
    QCOMPARE(r.value(UA::loginUserId).toString(), QStringLiteral("u01"));
    QCOMPARE(r.value(UA::userID).toString(), QStringLiteral("u01"));
    QCOMPARE(r.value(UA::securityExchange).toString(), QStringLiteral("SH"));
    QCOMPARE(r.value(UA::securityAccount).toString(), QStringLiteral("T1@SH"));
    QCOMPARE(r.value(Sec::securityID).toString(), QStringLiteral("600000"));
    QCOMPARE(r.value(Sec::orderStation).toString(), QStringLiteral("STATION"));
    QVERIFY(!r.value(Sec::clOrdID).toString().isEmpty());
    QVERIFY(!r.contains("12501"));
    QVERIFY(!r.contains(Sec::parentOrderID));
    QVERIFY(!r.contains(Sec::listID));
}

void TestTradingMgr::orderLists_data()
{
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("orderRows");
    QTest::newRow("three, one unsupported") << QStringList{"600000.SH", "UNREG.SH", "000001.SZ"}
                                            << Quorix_MsgType::newOrderList << 2;
    QTest::newRow("two, one valid") << QStringList{"UNREG.SH", "000001.SZ"} << Quorix_MsgType::newOrderList << 1;
    QTest::newRow("all skipped") << QStringList{"UNREG.SH", "UNREG.SH"} << QString() << 0;
    QTest::newRow("empty") << QStringList() << QString() << 0;
}

void TestTradingMgr::orderLists()
{
    QFETCH(QStringList, symbols);
    QFETCH(QString, type);
    QFETCH(int, orderRows);
    Handler h;
    QList<OrderReq> orders;
    for (const QString &s : symbols)
        orders.append(order(s));
    if (symbols.contains("UNREG.SH"))
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("symbol not supported"));
    if (symbols.count("UNREG.SH") == 2)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("symbol not supported"));
    std::unique_ptr<CMessageCommon> msg(h.AssembleOrders(orders));
    if (type.isEmpty()) {
        QVERIFY(!msg);
        QVariant reply;
        QCOMPARE(h.newOrders(orders, m_mgr, true, reply), -1);
        return;
    }
    QCOMPARE(msg->GetType().toString(), type);
    const QList<Row> rows = rowsOf(msg->GetMsg());
    QCOMPARE(rows.size(), orderRows + 1);
    const Row head = rows.first();
    QCOMPARE(head.value(Sys::subGroupNumber).toInt(), orderRows);
    QCOMPARE(head.value(Sec::replyMode).toInt(), 1);
    QCOMPARE(head.value(Sys::msgType).toString(), Quorix_MsgType::newOrderList);
    QCOMPARE(head.value(UA::userID).toString(), QStringLiteral("u01"));
    QVERIFY(!head.value(Sec::listID).toString().isEmpty());
    QVERIFY(!head.contains(Sec::symbol));
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY(!rows.at(i).value(Sec::symbol).toString().isEmpty());
}

void TestTradingMgr::orderFields()
{
    Handler h;
    auto row = [&](const OrderReq &o) {
        std::unique_ptr<CMessageCommon> msg(h.AssembleOrders({o}));
        return msg ? rowsOf(msg->GetMsg()).first() : Row();
    };
    // Shanghai bonds travel in units of 10; prices keep their precision.
    QCOMPARE(row(order("112233.SH", 100.123, 1000)).value(Sec::orderQty).toString(), QStringLiteral("100"));
    QCOMPARE(row(order("600000.SH", 123456.78, 1000)).value(Sec::price).toString(), QStringLiteral("123456.78"));
    QCOMPARE(row(order("510050.SH", 2.3456, 100)).value(Sec::price).toString(), QStringLiteral("2.346"));
    QCOMPARE(row(order("600000.SH", 1, qint64(5000000000))).value(Sec::orderQty).toString(),
             QStringLiteral("5000000000"));

    OrderReq o = order("600000.SH");
    o.priceType = "f";
    o.extraFields = {{Sec::orderType, "2"}, {"custom", ""}, {Sec::timeInForce, "9"}};
    o.instructionID = "INS1";
    o.algoOrderID = "ALGO";
    o.batchNo = "B1";
    o.positionEffect = "O";
    o.clOrdID = "MINE";
    Row r = row(o);
    QCOMPARE(r.value(Sec::orderType).toString(), QStringLiteral("2"));
    QCOMPARE(r.value(Sec::timeInForce).toString(), QStringLiteral("9"));
    QCOMPARE(r.value(Sec::minQty).toString(), QStringLiteral("1000"));
    QVERIFY(!r.contains("custom"));
    QCOMPARE(r.value(Quorix_Fields::Instruction::InstructionID).toString(), QStringLiteral("INS1"));
    QCOMPARE(r.value(Sec::parentOrderID).toString(), QStringLiteral("INS1"));
    QCOMPARE(r.value(Sec::orderFlowType).toString(), QStringLiteral("1"));
    QCOMPARE(r.value(Sec::algoOrderID).toString(), QStringLiteral("ALGO"));
    QCOMPARE(r.value(Sec::batchno).toString(), QStringLiteral("B1"));
    QCOMPARE(r.value(Sec::positionEffect).toString(), QStringLiteral("O"));
    QCOMPARE(r.value(Sec::clOrdID).toString(), QStringLiteral("MINE"));

    // Credit accounts carry the position property and contract.
    o = order("600000.SH");
    o.tradingAccount = "TC";
    o.positionProp = "P";
    o.contractNo = "K9";
    r = row(o);
    QCOMPARE(r.value("12501").toString(), QStringLiteral("P"));
    QCOMPARE(r.value("12500").toString(), QStringLiteral("K9"));

    // Without a trading account the fund account's first one is used.
    o = order("600000.SH");
    o.tradingAccount.clear();
    o.fundAccount = "F1";
    QCOMPARE(row(o).value(UA::tradingAccount).toString(), QStringLiteral("T1"));
    o.fundAccount = "NOFUND";
    QVERIFY(row(o).isEmpty());
}

void TestTradingMgr::cancelMessages_data()
{
    QTest::addColumn<QString>("fund");
    QTest::addColumn<QString>("clOrdID");
    QTest::addColumn<QString>("orderID");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("idKey");   // empty: nothing built
    QTest::newRow("both ids") << "F1" << "C1" << "O1" << "S" << Sec::clOrdID;
    QTest::newRow("order id") << "F1" << "" << "O1" << "S" << Sec::orderID;
    QTest::newRow("no id") << "F1" << "" << "" << "S" << QString();
    QTest::newRow("no station") << "F1" << "C1" << "" << "" << QString();
    QTest::newRow("no account") << "NOFUND" << "C1" << "" << "S" << QString();
}

void TestTradingMgr::cancelMessages()
{
    QFETCH(QString, fund);
    QFETCH(QString, clOrdID);
    QFETCH(QString, orderID);
    QFETCH(QString, station);
    QFETCH(QString, idKey);
    Handler h;
    CancelOrderReq c{"note", "1", orderID, station, clOrdID};
    if (idKey.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("VxTradeHandler::AssembleCancelOrder"));
    std::unique_ptr<CMessageCommon> msg(h.AssembleCancelOrder(fund, c));
    if (idKey.isEmpty()) {
        QVERIFY(!msg);
        return;
    }
    QCOMPARE(msg->GetType().toString(), Quorix_MsgType::orderCancelRequest);
    const Row r = rowsOf(msg->GetMsg()).first();
    QVERIFY(r.contains(idKey));
    QCOMPARE(r.contains(Sec::orderID), idKey == Sec::orderID);
    QCOMPARE(r.value(UA::tradingAccount).toString(), QStringLiteral("T1"));
    QCOMPARE(r.value(Sec::orderStation).toString(), station);
    QCOMPARE(r.value(UA::loginUserId).toString(), QStringLiteral("u01"));
    QVERIFY(r.contains(Sec::transActTime));
}

void TestTradingMgr::sending()
{
    VxTradeHandler &h = VxTradeHandler::instance();
    QVariant reply;
    const int before = m_backEnd->messages(Quorix_MsgType::newOrderSingle).size();
    QCOMPARE(h.newOrder(order("600000.SH"), m_mgr, true, reply), 0);
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::newOrderSingle).size(), before + 1);

    // Synchronous: the answer comes back in the reply.
    m_backEnd->queue(0, {Row{{Sys::requestExeStatus, "0"}, {"marker", "yes"}}});
    QCOMPARE(h.newOrder(order("600000.SH"), m_mgr, false, reply), 0);
    QCOMPARE(rowsOf(reply).first().value("marker").toString(), QStringLiteral("yes"));

    // Every cancel that builds goes out.
    const int cancels = m_backEnd->messages(Quorix_MsgType::orderCancelRequest).size();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no order id"));
    QCOMPARE(h.cancelOrders("F1", {{"", "1", "O1", "S", ""}, {"", "1", "", "S", ""}, {"", "2", "O3", "S", ""}}, m_mgr,
                            true, reply),
             0);
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::orderCancelRequest).size(), cancels + 2);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no order id"));
    QCOMPARE(h.cancelOrders("F1", {{"", "1", "", "S", ""}}, m_mgr, true, reply), -1);

    // No presenter: the manager's code comes back.
    VxPresenterClassMgr empty;
    QCOMPARE(h.newOrder(order("600000.SH"), empty, true, reply), -3);
}

void TestTradingMgr::optionMessages()
{
    VxTradeHandler &h = VxTradeHandler::instance();
    QVariant reply;
    const QString type = Quorix_MsgType::OptionTrade::CoverStockTransRequest;
    const int before = m_backEnd->messages(type).size();
    OrderReq exercise = order("10001.SH");
    exercise.clOrdID = "C5";
    exercise.side = "1";
    OrderReq transfer = order("600000.SH", 0, 700);
    transfer.side = "3";
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("optionTrans symbol not supported"));
    QCOMPARE(h.optionTrans({order("UNREG.SH")}, m_mgr, true, reply), 0);
    QCOMPARE(h.optionExecise({exercise, exercise}, m_mgr, true, reply), 0);
    QCOMPARE(h.optionTrans({transfer}, m_mgr, true, reply), 0);
    QTRY_COMPARE(m_backEnd->messages(type).size(), before + 3);
    const auto sent = m_backEnd->messages(type).mid(before);
    const Row ex = sent.at(0).rows.first();
    QCOMPARE(ex.value(Sec::side).toString(), QStringLiteral("2"));
    QCOMPARE(ex.value(Sec::securityID).toString(), QStringLiteral("10001"));
    QCOMPARE(ex.value(Sec::clOrdID).toString(), QStringLiteral("C5"));
    QCOMPARE(ex.value(Sys::msgType).toString(), type);
    QCOMPARE(ex.value(UA::securityAccount).toString(), QStringLiteral("T1@SH"));
    const Row tr = sent.at(2).rows.first();
    QCOMPARE(tr.value(Sec::side).toString(), QStringLiteral("3"));
    QCOMPARE(tr.value(Sec::underlyingSecurityID).toString(), QStringLiteral("600000"));
    QVERIFY(!tr.contains(Sec::securityID));
    QCOMPARE(tr.value(Sec::orderQty).toString(), QStringLiteral("700"));
}

VX_TEST_MAIN(TestTradingMgr)

#include "tst_vxtradingmgr.moc"
