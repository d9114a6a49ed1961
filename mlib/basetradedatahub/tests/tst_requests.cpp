#include <basetradedatahub/basebusinessdataprocess.h>
#include <basetradedatahub/basebusinessdatarequest.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/scriptedbackend.h>
#include <vxwidget/vxpresenterclass.h>

#include <QtTest>

#include <memory>
#include <mutex>

using Row = QMap<QString, QVariant>;
using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;
using Sys = Quorix_Fields::System;
using VxTesting::ScriptedBackEnd;

namespace {

// A presenter that records the quotation types that reach it.
class QuotePresenter : public VxPresenterClass
{
public:
    explicit QuotePresenter(const QString &name)
        : VxPresenterClass(name)
    {
    }
    void ProcQuotationMsg(QString, QVariant type, QVariant) override
    {
        std::lock_guard<std::mutex> locker(lock);
        types.append(type.toString());
    }
    QStringList received()
    {
        std::lock_guard<std::mutex> locker(lock);
        return types;
    }
    std::mutex lock;
    QStringList types;
};

QList<Row> rowsOf(CMessageCommon *msg)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(msg->GetMsg(), false);
    return unpack.GetAllValue();
}

Row security(const QString &symbol, const QString &exchange, const QString &type, const QString &subType = "20",
             const QString &tick = "0.01")
{
    return {{Sec::symbol, symbol},
            {UA::securityExchange, exchange},
            {Sec::ExchangeSymbol, symbol.section('.', 0, 0)},
            {MDC::mdcSecurityType, type},
            {MDC::mdcSubSecurityType, subType},
            {Sec::TickSize, tick}};
}

Row tradeAccount(const QString &trading, const QString &authority, const QString &secAccount = QString(),
                 const QString &exchange = QString(), bool main = true)
{
    Row r{{UA::investorAccount, "INV1"},
          {UA::productAccount, "PRD1"},
          {UA::assetAccount, "AST1"},
          {UA::assetAccountType, "1"},
          {UA::tradingAccount, trading},
          {UA::AuthorityType, authority}};
    if (!secAccount.isEmpty()) {
        r.insert(UA::securityAccount, secAccount);
        r.insert(UA::securityExchange, exchange);
        r.insert(UA::isMainAccount, main);
    }
    return r;
}

} // namespace

class TestRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void priceTypeFields_data();
    void priceTypeFields();
    void priceTypeFromOrder_data();
    void priceTypeFromOrder();
    void priceText_data();
    void priceText();
    void quotationSymbol();

    void newOrderSingle();
    void accountsAndSecurityIds_data();
    void accountsAndSecurityIds();
    void newOrderList();
    void cancelRequest();
    void queries();
    void positionQueryNeedsLogin();
    void fundRequests();
    void tradeDate();
    void quotationSubscription();
    void quotationSubscriptionBusTypes();
    void splitOrder_data();
    void splitOrder();
    void splitOrderPresenterCloses();

private:
    std::unique_ptr<ScriptedBackEnd> m_backEnd;
    QuotePresenter *m_presenter = nullptr;
};

void TestRequests::initTestCase()
{
    CBusinessDataBase *b = CBusinessDataBase::GetInstance();
    b->AddLoginAccount({{UA::userID, "u01"}});
    b->AddSecurityProductInfoList({security("600000.SH", "SH", "2"), security("DUAL.X", "SH", "2"),
                                   security("DUAL.X", "SZ", "2"), security("510050.SH", "SH", "3"),
                                   security("00700.HK", "HK", "2", "02008"), security("10001.SH", "SH", "7", "07001"),
                                   security("IF01.CF", "CF", "8", "08001", "0.2"),
                                   security("AU01.SF", "SF", "7", "08002", "0.02"),
                                   security("000300.SH", "SH", "1")});
    b->AddAccount(tradeAccount("T1", "1", "A-SZ", "SZ"));
    b->AddAccount(tradeAccount("T1", "1", "A-SH2", "SH", false));
    b->AddAccount(tradeAccount("T2", "2", "B-SH", "SH"));
    m_backEnd.reset(new ScriptedBackEnd);
    m_backEnd->setUnanswered({Quorix_MsgType::newOrderSingle, Quorix_MsgType::fundRequest,
                              Quorix_MsgType::getSysMarketInfoRequest, "SubscribeRequest"});
    m_presenter = new QuotePresenter("req#1");
    BaseBusinessDataRequest::setClock([] { return qint64(1772400000123); });
}

void TestRequests::cleanupTestCase()
{
    QVERIFY(VxTesting::deleteLaterAndWait(m_presenter));
    BaseBusinessDataRequest::setClock(nullptr);
}

void TestRequests::priceTypeFields_data()
{
    QTest::addColumn<QString>("orderType");
    QTest::addColumn<QString>("priceType");
    QTest::addColumn<QStringList>("fields");   // timeInForce, maxPriceLevels, minQty; empty: none written
    const QStringList none;
    QTest::newRow("a") << "1" << "a" << QStringList{"3", "5", "0"};
    QTest::newRow("b") << "1" << "b" << QStringList{"0", "5", "0"};
    QTest::newRow("c") << "1" << "c" << QStringList{"3", "0", "0"};
    QTest::newRow("d") << "1" << "d" << QStringList{"0", "1", "0"};
    QTest::newRow("e") << "1" << "e" << QStringList{"0", "0", "0"};
    QTest::newRow("f") << "1" << "f" << QStringList{"3", "0", "300"};
    QTest::newRow("g") << "2" << "g" << QStringList{"3", "0", "300"};
    QTest::newRow("h") << "2" << "h" << QStringList{"7", "0", "0"};
    QTest::newRow("limit with a") << "2" << "a" << none;
    QTest::newRow("market with g") << "1" << "g" << none;
}

void TestRequests::priceTypeFields()
{
    QFETCH(QString, orderType);
    QFETCH(QString, priceType);
    QFETCH(QStringList, fields);
    const Row order{{Sec::orderType, orderType},
                    {Quorix_Fields::CustomField::priceType, priceType},
                    {Sec::orderQty, 300},
                    {Sec::symbol, "600000.SH"}};
    std::unique_ptr<CMessageCommon> msg(BaseBusinessDataRequest::NewOrderSingle(order));
    const Row row = rowsOf(msg.get()).first();
    if (fields.isEmpty()) {
        QVERIFY(!row.contains(Sec::timeInForce));
        QVERIFY(!row.contains(Sec::maxPriceLevels));
        QVERIFY(!row.contains(Sec::minQty));
        return;
    }
    QCOMPARE(row.value(Sec::timeInForce).toString(), fields.at(0));
    QCOMPARE(row.value(Sec::maxPriceLevels).toString(), fields.at(1));
    QCOMPARE(row.value(Sec::minQty).toString(), fields.at(2));
    // The answer side reads the same fields back as the same price type.
    QCOMPARE(BaseBusinessDataProcess::GetPriceTypeByOrder(row), priceType);
}

void TestRequests::priceTypeFromOrder_data()
{
    QTest::addColumn<Row>("record");
    QTest::addColumn<QString>("priceType");
    auto r = [](const QString &type, const QString &tif, const QString &levels, QVariant minQty = QVariant(),
                QVariant orderQty = QVariant()) {
        Row row{{Sec::orderType, type}, {Sec::timeInForce, tif}, {Sec::maxPriceLevels, levels}};
        if (minQty.isValid())
            row.insert(Sec::minQty, minQty);
        if (orderQty.isValid())
            row.insert(Sec::orderQty, orderQty);
        return row;
    };
    QTest::newRow("d") << r("1", "0", "1", 0) << "d";
    QTest::newRow("d with minQty") << r("1", "0", "1", 100) << "";
    QTest::newRow("f") << r("1", "3", "0", 500, 500) << "f";
    QTest::newRow("c before f") << r("1", "3", "0", 0, 500) << "c";
    QTest::newRow("limit plain") << r("2", "0", "0") << "2";
    QTest::newRow("g without quantities") << r("2", "3", "0") << "g";
    QTest::newRow("market unmatched") << r("1", "9", "9") << "";
}

void TestRequests::priceTypeFromOrder()
{
    QFETCH(Row, record);
    QFETCH(QString, priceType);
    QCOMPARE(BaseBusinessDataProcess::GetPriceTypeByOrder(record), priceType);
}

void TestRequests::priceText_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("text");
    QTest::newRow("fund") << "510050.SH" << "12.3456" << "12.346";
    QTest::newRow("stock") << "600000.SH" << "12.3456" << "12.35";
    QTest::newRow("hong kong") << "00700.HK" << "12.3456" << "12.346";
    QTest::newRow("option") << "10001.SH" << "12.3456" << "12.3456";
    QTest::newRow("futures") << "IF01.CF" << "12.3456" << "12.3";
    QTest::newRow("option on futures") << "AU01.SF" << "12.3456" << "12.35";
    QTest::newRow("no number") << "600000.SH" << "abc" << "0.00";
    QTest::newRow("unknown symbol") << "NONE.XX" << "1.005" << "1.00";
}

void TestRequests::priceText()
{
    QFETCH(QString, symbol);
    QFETCH(QString, price);
    QFETCH(QString, text);
    QCOMPARE(BaseBusinessDataProcess::getPrice(symbol, price), text);
}

void TestRequests::quotationSymbol()
{
    QCOMPARE(BaseBusinessDataProcess::ProcessSymbolFromQuotationRespone(
                 QVariantList{QVariantMap{{"Symbol", "600000.SH"}}, QVariantMap{{"Symbol", "X"}}}),
             QStringLiteral("600000.SH"));
    QCOMPARE(BaseBusinessDataProcess::ProcessSymbolFromQuotationRespone(QVariantList{QVariantMap{{"a", 1}}}),
             QString());
    QTest::ignoreMessage(QtInfoMsg, "No acc data found!");
    QCOMPARE(BaseBusinessDataProcess::ProcessSymbolFromQuotationRespone(QVariantList()), QString());
}

void TestRequests::newOrderSingle()
{
    const Row order{{Sec::orderType, "2"},
                    {Sec::symbol, "600000.SH"},
                    {Sec::price, "10.5"},
                    {Sec::orderQty, 100},
                    {UA::userID, "someone"},
                    {UA::tradingAccount, "T1"},
                    {UA::securityAccount, "OWN"},
                    {UA::securityExchange, "SH"},
                    {Sec::securityID, "600000"},
                    {Sec::securityIDSource, "501"},
                    {Quorix_Fields::Instruction::InstructionID, "INS9"}};
    std::unique_ptr<CMessageCommon> msg(BaseBusinessDataRequest::NewOrderSingle(order));
    QCOMPARE(msg->GetType().toString(), Quorix_MsgType::newOrderSingle);
    QVERIFY(msg->GetSrcid().isEmpty());
    const QList<Row> rows = rowsOf(msg.get());
    QCOMPARE(rows.size(), 1);
    const Row row = rows.first();
    QCOMPARE(row.value(UA::userID).toString(), QStringLiteral("u01"));
    QCOMPARE(row.value(Sec::transActTime).toString(), QStringLiteral("1772400000123"));
    QCOMPARE(row.value(UA::securityAccount).toString(), QStringLiteral("OWN"));
    QCOMPARE(row.value(Sec::securityID).toString(), QStringLiteral("600000"));
    QCOMPARE(row.value(Sec::orderStation).toString(), HCore::instance()->getOrderStation());
    QCOMPARE(row.value(Sec::parentOrderID).toString(), QStringLiteral("INS9"));
    QCOMPARE(row.value(Sec::orderFlowType).toString(), QStringLiteral("1"));
    QCOMPARE(row.value(Sys::msgType).toString(), Quorix_MsgType::newOrderSingle);
    QCOMPARE(row.value(Sec::price).toString(), QStringLiteral("10.5"));
    QVERIFY(!row.value(Sys::clientMsgID).toString().isEmpty());

    Row own = order;
    own.insert(Sec::orderStation, "STATION");
    own.insert(Quorix_Fields::Instruction::InstructionID, "");
    msg.reset(BaseBusinessDataRequest::NewOrderSingle(own));
    const Row second = rowsOf(msg.get()).first();
    QCOMPARE(second.value(Sec::orderStation).toString(), QStringLiteral("STATION"));
    QVERIFY(!second.contains(Sec::parentOrderID));
    QVERIFY(!second.contains(Sec::orderFlowType));
}

void TestRequests::accountsAndSecurityIds_data()
{
    QTest::addColumn<Row>("order");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("exchange");
    QTest::addColumn<QString>("securityId");
    // DUAL.X is listed on SH then SZ; T1 holds a main account on SZ only.
    QTest::newRow("first exchange with a main account")
        << Row{{Sec::symbol, "DUAL.X"}, {UA::tradingAccount, "T1"}} << "A-SZ" << "SZ" << "DUAL";
    QTest::newRow("exchange given, no main account there")
        << Row{{Sec::symbol, "DUAL.X"}, {UA::tradingAccount, "T1"}, {UA::securityExchange, "SH"}} << "" << "SH"
        << "DUAL";
    QTest::newRow("id without its source is looked up")
        << Row{{Sec::symbol, "600000.SH"}, {UA::tradingAccount, "T2"}, {Sec::securityID, "WRONG"}} << "B-SH" << "SH"
        << "600000";
    QTest::newRow("id with source kept")
        << Row{{Sec::symbol, "600000.SH"}, {UA::tradingAccount, "T2"}, {Sec::securityID, "OWNID"},
               {Sec::securityIDSource, "102"}}
        << "B-SH" << "SH" << "OWNID";
    QTest::newRow("unknown account") << Row{{Sec::symbol, "600000.SH"}, {UA::tradingAccount, "T9"}} << "" << ""
                                     << CBusinessDataBase::GetInstance()->getSecurityIDBySymbol("600000.SH", "", "501");
}

void TestRequests::accountsAndSecurityIds()
{
    QFETCH(Row, order);
    QFETCH(QString, account);
    QFETCH(QString, exchange);
    QFETCH(QString, securityId);
    std::unique_ptr<CMessageCommon> msg(BaseBusinessDataRequest::NewOrderSingle(order));
    const Row row = rowsOf(msg.get()).first();
    QCOMPARE(row.value(UA::securityAccount).toString(), account);
    QCOMPARE(row.value(UA::securityExchange).toString(), exchange);
    QCOMPARE(row.value(Sec::securityID).toString(), securityId);
}

void TestRequests::newOrderList()
{
    QVERIFY(!BaseBusinessDataRequest::NewOrderList({}));

    std::unique_ptr<CMessageCommon> msg(
        BaseBusinessDataRequest::NewOrderList({Row{{Sec::listID, "L1"}, {Sec::symbol, "ignored"}}}));
    QCOMPARE(msg->GetType().toString(), Quorix_MsgType::newOrderList);
    QList<Row> rows = rowsOf(msg.get());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(Sys::subGroupNumber).toString(), QStringLiteral("0"));
    QVERIFY(!rows.first().contains(Sec::symbol));

    const Row header{{Sec::listID, "L2"}, {Sec::minEntrustRatio, "0.5"}, {Sec::replyMode, "1"}};
    const Row a{{Sec::symbol, "600000.SH"}, {UA::tradingAccount, "T2"}, {UA::userID, "keep"}, {Sec::orderQty, 100}};
    const Row b{{Sec::symbol, "DUAL.X"}, {UA::tradingAccount, "T1"}, {Sec::orderQty, 200}};
    BaseBusinessDataRequest::setClock([] {
        static qint64 t = 1772400000000;
        return t++;
    });
    msg.reset(BaseBusinessDataRequest::NewOrderList({header, a, b}));
    BaseBusinessDataRequest::setClock([] { return qint64(1772400000123); });
    rows = rowsOf(msg.get());
    QCOMPARE(rows.size(), 3);
    const Row head = rows.at(0);
    QCOMPARE(head.value(UA::userID).toString(), QStringLiteral("u01"));
    QCOMPARE(head.value(Sec::listID).toString(), QStringLiteral("L2"));
    QCOMPARE(head.value(Sec::minEntrustRatio).toString(), QStringLiteral("0.5"));
    QCOMPARE(head.value(Sec::replyMode).toString(), QStringLiteral("1"));
    QCOMPARE(head.value(Sys::subGroupNumber).toString(), QStringLiteral("2"));
    QCOMPARE(head.value(Sys::msgType).toString(), Quorix_MsgType::newOrderList);
    QVERIFY(!head.contains(Sec::transActTime));
    QCOMPARE(rows.at(1).value(UA::userID).toString(), QStringLiteral("keep"));
    QVERIFY(!rows.at(2).contains(UA::userID));
    QCOMPARE(rows.at(1).value(Sec::transActTime), rows.at(2).value(Sec::transActTime));
    QCOMPARE(rows.at(2).value(UA::securityAccount).toString(), QStringLiteral("A-SZ"));
    for (int i = 1; i < 3; ++i) {
        QVERIFY(!rows.at(i).contains(Sys::msgType));
        QVERIFY(!rows.at(i).contains(Sys::clientMsgID));
    }
}

void TestRequests::cancelRequest()
{
    const Row order{{Sec::orderID, "O1"}, {Sec::symbol, "600000.SH"}, {UA::tradingAccount, "T2"}, {Sec::side, "1"}};
    std::unique_ptr<CMessageCommon> msg(BaseBusinessDataRequest::OrderCancelRequest(order));
    QCOMPARE(msg->GetType().toString(), Quorix_MsgType::orderCancelRequest);
    const Row row = rowsOf(msg.get()).first();
    QCOMPARE(row.value(Sec::orderID).toString(), QStringLiteral("O1"));
    QCOMPARE(row.value(Sec::side).toString(), QStringLiteral("1"));
    QCOMPARE(row.value(Sec::transActTime).toString(), QStringLiteral("1772400000123"));
    QCOMPARE(row.value(Sec::orderStation).toString(), HCore::instance()->getOrderStation());
    QCOMPARE(row.value(Sys::msgType).toString(), Quorix_MsgType::orderCancelRequest);
    QVERIFY(!row.contains(UA::securityAccount));
    QVERIFY(!row.contains(Sec::securityID));
    QVERIFY(!row.contains(UA::userID));
}

void TestRequests::queries()
{
    const Row query{{Sys::positionStr, "P5"}, {Sys::requestNumber, 50}};
    for (bool orders : {true, false}) {
        std::unique_ptr<CMessageCommon> msg(orders ? BaseBusinessDataRequest::RequestOrderList(query)
                                                   : BaseBusinessDataRequest::RequestExecutionList(query));
        const QString type = orders ? Quorix_MsgType::orderMassStatusRequest : Quorix_MsgType::executionQueryRequest;
        QCOMPARE(msg->GetType().toString(), type);
        const QList<Row> rows = rowsOf(msg.get());
        QCOMPARE(rows.size(), 1);
        QStringList keys = rows.first().keys();
        keys.removeAll(Sys::clientMsgID);
        keys.removeAll(QStringLiteral("11440"));
        keys.sort();
        QStringList expected{Sys::positionStr, Sys::requestNumber, Sys::msgType};
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(rows.first().value(Sys::msgType).toString(), type);
    }
    std::unique_ptr<CMessageCommon> position(BaseBusinessDataRequest::RequestStockPosition(query));
    QVERIFY(position);
    QCOMPARE(position->GetType().toString(), Quorix_MsgType::positionRequest);
    QCOMPARE(rowsOf(position.get()).first().value(Sec::transActTime).toString(), QStringLiteral("1772400000123"));
}

void TestRequests::positionQueryNeedsLogin()
{
    CBusinessDataBase::GetInstance()->AddLoginAccount({});
    QTest::ignoreMessage(QtWarningMsg, "name is null");
    QVERIFY(!BaseBusinessDataRequest::RequestStockPosition({}));
    CBusinessDataBase::GetInstance()->AddLoginAccount({{UA::userID, "u01"}});
}

void TestRequests::fundRequests()
{
    const int before = m_backEnd->messages(Quorix_MsgType::fundRequest).size();
    const QString id = BaseBusinessDataRequest::RequestAccountFund(
        m_presenter, {{UA::tradingAccount, "T1"}, {UA::assetAccountType, "1"}});
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::fundRequest).size(), before + 1);
    Row sent = m_backEnd->messages(Quorix_MsgType::fundRequest).last().rows.first();
    QCOMPARE(sent.value(Sys::clientMsgID).toString(), id);
    QCOMPARE(sent.value(UA::tradingAccount).toString(), QStringLiteral("T1"));
    QCOMPARE(sent.value(UA::assetAccountType).toString(), QStringLiteral("1"));
    QVERIFY(!sent.contains(UA::investorAccount));

    // Only accounts with the account-query authority, never the asset type.
    BaseBusinessDataRequest::RequeryAccountFundInfo(m_presenter);
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::fundRequest).size(), before + 2);
    QTest::qWait(50);
    QCOMPARE(m_backEnd->messages(Quorix_MsgType::fundRequest).size(), before + 2);
    sent = m_backEnd->messages(Quorix_MsgType::fundRequest).last().rows.first();
    QCOMPARE(sent.value(UA::tradingAccount).toString(), QStringLiteral("T1"));
    QCOMPARE(sent.value(UA::investorAccount).toString(), QStringLiteral("INV1"));
    QCOMPARE(sent.value(UA::assetAccount).toString(), QStringLiteral("AST1"));
    QVERIFY(!sent.contains(UA::assetAccountType));

    BaseBusinessDataRequest::RequeryAccountFundInfo(nullptr);
}

void TestRequests::tradeDate()
{
    QCOMPARE(BaseBusinessDataRequest::QueryTradeDate(nullptr, "SH"), QString());
    const int before = m_backEnd->messages(Quorix_MsgType::getSysMarketInfoRequest).size();
    const QString id = BaseBusinessDataRequest::QueryTradeDate(m_presenter, "SH");
    QVERIFY(!id.isEmpty());
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::getSysMarketInfoRequest).size(), before + 1);
    const Row sent = m_backEnd->messages(Quorix_MsgType::getSysMarketInfoRequest).last().rows.first();
    QCOMPARE(sent.value(Sys::clientMsgID).toString(), id);
    QCOMPARE(sent.value(UA::securityExchange).toString(), QStringLiteral("SH"));
}

void TestRequests::quotationSubscription()
{
    auto last = [this] { return m_backEnd->messages("SubscribeRequest").last().rows; };
    int count = m_backEnd->messages("SubscribeRequest").size();
    const QString id = BaseBusinessDataRequest::SubscribeSecurityQuotation(
        m_presenter, QStringList{"600000.SH", "510050.SH", "DUAL.X"}, 1, 2);
    ++count;
    QTRY_COMPARE(m_backEnd->messages("SubscribeRequest").size(), count);
    QList<Row> rows = last();
    QCOMPARE(rows.size(), 3);
    const QStringList symbols{"600000.SH", "510050.SH", "DUAL.X"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows.at(i).value("SubscribeType").toString(), QStringLiteral("2"));
        QCOMPARE(rows.at(i).value("MDRecordTypes").toString(), QStringLiteral("1"));
        QCOMPARE(rows.at(i).value("Symbol").toString(), symbols.at(i));
        QCOMPARE(rows.at(i).value("ActionType").toString(), QStringLiteral("1"));
        QCOMPARE(rows.at(i).value(Sys::msgType).toString(), QStringLiteral("SubscribeRequest"));
        QCOMPARE(rows.at(i).contains(Sys::clientMsgID), i == 0);
    }
    QCOMPARE(rows.first().value(Sys::clientMsgID).toString(), id);

    BaseBusinessDataRequest::UnSubscribeSecurityQuotation(m_presenter, QStringList{"600000.SH"}, 1, 2);
    ++count;
    QTRY_COMPARE(m_backEnd->messages("SubscribeRequest").size(), count);
    QCOMPARE(last().first().value("ActionType").toString(), QStringLiteral("2"));

    BaseBusinessDataRequest::SubscribeSecurityQuotation(
        m_presenter, QVariantList{QVariantMap{{"MarketID", 101}}, QVariantMap{{"MarketID", "SZ"}, {"SecurityType", "2"}}},
        2, 1);
    ++count;
    QTRY_COMPARE(m_backEnd->messages("SubscribeRequest").size(), count);
    rows = last();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).value("MarketID").toString(), QStringLiteral("101"));
    QVERIFY(!rows.at(0).contains("SecurityType"));
    QVERIFY(!rows.at(0).contains("Symbol"));
    QCOMPARE(rows.at(1).value("SecurityType").toString(), QStringLiteral("2"));

    const QString emptyId = BaseBusinessDataRequest::SubscribeSecurityQuotation(m_presenter, QStringList(), 1, 2);
    ++count;
    QTRY_COMPARE(m_backEnd->messages("SubscribeRequest").size(), count);
    rows = last();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(Sys::clientMsgID).toString(), emptyId);
    QVERIFY(!rows.first().contains("SubscribeType"));
}

void TestRequests::quotationSubscriptionBusTypes()
{
    auto *p = new QuotePresenter("req#2");
    auto push = [this](const QString &type) {
        auto *msg = new CMessageCommon;
        msg->SetType(type);
        msg->SetMsg(QVariantList{QVariantMap{{"Symbol", "000300.SH"}}});
        m_backEnd->PutQuotationMsg("md", msg);
    };
    auto seen = [&](const QString &marker) {
        // A pushed marker type that nobody subscribes ends each round.
        push(marker);
        QTest::qWait(100);
        return p->received();
    };
    BaseBusinessDataRequest::SubscribeSecurityQuotation(p, QStringList{"000300.SH"}, 1, 2);
    BaseBusinessDataRequest::SubscribeSecurityQuotation(p, QStringList{"000300.SH", "600000.SH"}, 55, 2);
    QTest::qWait(50);
    for (const char *t : {"MDINDEXRECORD", "MDMARKETRECORD", "MDORDERBOOKSNAPSHOTRECORD"})
        push(t);
    QTRY_COMPARE(p->received().size(), 2);
    QCOMPARE(seen("NONE"), (QStringList{"MDINDEXRECORD", "MDORDERBOOKSNAPSHOTRECORD"}));

    // Unsubscribing keeps the index records and adds the market records.
    BaseBusinessDataRequest::UnSubscribeSecurityQuotation(p, QStringList{"000300.SH"}, 1, 2);
    QTest::qWait(50);
    for (const char *t : {"MDINDEXRECORD", "MDMARKETRECORD"})
        push(t);
    QTRY_COMPARE(p->received().size(), 4);
    p->deleteLater();
}

void TestRequests::splitOrder_data()
{
    QTest::addColumn<int>("orderQty");
    QTest::addColumn<int>("splitQty");
    QTest::addColumn<QList<int>>("children");
    QTest::newRow("900 by 300") << 900 << 300 << QList<int>{300, 300, 300};
    QTest::newRow("600 by 100") << 600 << 100 << QList<int>{100, 100, 100, 100, 100, 100};
    QTest::newRow("950 by 300: the rest goes too") << 950 << 300 << QList<int>{300, 300, 300, 50};
    QTest::newRow("smaller than one child") << 50 << 300 << QList<int>{50};
    QTest::newRow("no split quantity") << 900 << 0 << QList<int>();
}

void TestRequests::splitOrder()
{
    QFETCH(int, orderQty);
    QFETCH(int, splitQty);
    QFETCH(QList<int>, children);
    const int before = m_backEnd->messages(Quorix_MsgType::newOrderSingle).size();
    const Row order{{Sec::symbol, "600000.SH"},
                    {Sec::orderQty, orderQty},
                    {Quorix_Fields::CustomField::splitQty, splitQty},
                    {UA::tradingAccount, "T2"}};
    QCOMPARE(BaseBusinessDataRequest::SplitTradeOrder(m_presenter, order), QString());
    QCOMPARE(BaseBusinessDataRequest::SplitTradeOrder(nullptr, order), QString());
    QTRY_COMPARE(m_backEnd->messages(Quorix_MsgType::newOrderSingle).size(), before + children.size());
    QTest::qWait(100);
    const auto sent = m_backEnd->messages(Quorix_MsgType::newOrderSingle).mid(before);
    QCOMPARE(sent.size(), children.size());
    QSet<QString> ids;
    for (int i = 0; i < sent.size(); ++i) {
        const Row row = sent.at(i).rows.first();
        QCOMPARE(row.value(Sec::orderQty).toInt(), children.at(i));
        QVERIFY(!row.contains(Quorix_Fields::CustomField::splitQty));
        QCOMPARE(row.value(UA::securityAccount).toString(), QStringLiteral("B-SH"));
        ids.insert(row.value(Sec::clOrdID).toString());
    }
    QCOMPARE(ids.size(), children.size());
}

// A presenter closing while its split order is still being sent: the close
// goes through promptly, the rest of the children is dropped, and the
// sending thread never touches the closed presenter (which the sanitizer
// builds check).
void TestRequests::splitOrderPresenterCloses()
{
    auto *presenter = new QuotePresenter("req#split");
    const int total = 20000;
    auto sentCount = [this] { return m_backEnd->messages(Quorix_MsgType::newOrderSingle).size(); };
    const int before = sentCount();
    const Row order{{Sec::symbol, "600000.SH"},
                    {Sec::orderQty, total},
                    {Quorix_Fields::CustomField::splitQty, 1},
                    {UA::tradingAccount, "T2"}};
    QCOMPARE(BaseBusinessDataRequest::SplitTradeOrder(presenter, order), QString());
    QTRY_VERIFY(sentCount() > before);
    QVERIFY(VxTesting::deleteLaterAndWait(presenter));

    // Wait until the children already on the bus are in.
    int sent = sentCount();
    for (int settled = 0; settled < 3;) {
        QTest::qWait(100);
        const int now = sentCount();
        settled = now == sent ? settled + 1 : 0;
        sent = now;
    }
    QVERIFY2(sent - before < total, qPrintable(QString::number(sent - before)));
}

VX_TEST_MAIN(TestRequests)

#include "tst_requests.moc"
