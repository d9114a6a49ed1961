// The base trading data manager started through its facade against the
// simulated back end on the bus: the start-up order, pushes reaching the
// store, the positions, the funds and the bottom bar, resending after drops,
// the facade's own answers, and the close step.

#include "storefixture.h"

#include <basetradedatahub/basebusinessdatainterface.h>

#include <simnetplugin/simbackend.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/sessionkeys.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxpresenterclass.h>

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <mutex>

using F = Quorix_Fields;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;
using Row = QVariantMap;

namespace {

std::mutex g_logLock;
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void recordLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("simulated back end: request")) || text.contains(QLatin1String("thread running:"))
        || text.contains(QLatin1String("remove sub request failed"))) {
        std::lock_guard<std::mutex> locker(g_logLock);
        g_log.append(text);
    }
    if (g_previous && type != QtDebugMsg)
        g_previous(type, context, text);
}

QStringList logLines(const QString &part)
{
    std::lock_guard<std::mutex> locker(g_logLock);
    QStringList out;
    for (const QString &line : qAsConst(g_log))
        if (line.contains(part))
            out.append(line);
    return out;
}

// The request types in the order the back end received them.
QStringList requestOrder()
{
    QStringList types;
    for (const QString &line : logLines(QStringLiteral("simulated back end: request")))
        types.append(line.section(QLatin1Char('"'), 1, 1));
    return types;
}

// The bottom bar, and a listener for every event of the manager.
class BottomWidget : public VxPresenterClass
{
public:
    BottomWidget()
        : VxPresenterClass(PluginID::BOTTOM_WIDGET)
    {
        for (int id : {EventMsgID::CLIENT_BOTTOMMESSGE, EventMsgID::ACCOUNTDATA_REFRESH, EventMsgID::USERFUND_UPDATE,
                       EventMsgID::USERORDERLIST_LOADED, EventMsgID::USERPOSITIONLIST_LOADED,
                       EventMsgID::USERORDERLIST_UPDATEORDER, EventMsgID::USERPOSITIONDETAIL_UPDATE,
                       EventMsgID::OPERATOR_MENU, EventMsgID::PLUGININSTANCESWITCH})
            SubEvent(pluginPid(), id, 1);
    }
    void ProcEventMsg(QString source, QVariant id, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        std::lock_guard<std::mutex> locker(lock);
        events.append({id.toInt(), source, unpack.GetAllValue()});
    }
    int count(int id)
    {
        std::lock_guard<std::mutex> locker(lock);
        int n = 0;
        for (const auto &e : qAsConst(events))
            n += e.id == id;
        return n;
    }
    QList<Row> rowsOf(int id)
    {
        std::lock_guard<std::mutex> locker(lock);
        QList<Row> out;
        for (const auto &e : qAsConst(events))
            if (e.id == id)
                out.append(e.rows.value(0));
        return out;
    }
    struct Event
    {
        int id;
        QString source;
        QList<Row> rows;
    };
    std::mutex lock;
    QList<Event> events;
};

Row account(const QString &trading, const QString &authority)
{
    return {{UA::investorAccount, "I001"}, {UA::productAccount, "P001"}, {UA::assetAccount, "F001"},
            {UA::assetAccountType, "1"},   {UA::tradingAccount, trading}, {UA::AuthorityType, authority}};
}

const QStringList kTopics{"210005", "210019", "210101", "262002", "210103", "210015", "210016"};

} // namespace

class TestHub : public QObject
{
    Q_OBJECT

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;
    BottomWidget *m_bottom = nullptr;

    int requests(const QString &type) { return requestOrder().count(type); }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsInOrder();
    void pushesReachTheirPlaces();
    void dropsResendOnlyTheUnconfirmed();
    void facadeAnswers();
    void underPushLoad();
    void closesWithin3Seconds();
};

void TestHub::initTestCase()
{
    g_previous = qInstallMessageHandler(recordLog);
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    FastdbUtils::setConfigFile(QStringLiteral(TST_FASTDB_TABLES));
    vxcore::HCoreServices::setCurrent(&StoreFixture::settings());

    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    cache->AddLoginAccount({{UA::userID, "demo"}});
    for (const char *trading : {"T001", "T002"})
        for (const char *authority : {"1", "2", "4"})
            cache->AddAccount(account(QLatin1String(trading), QLatin1String(authority)));
    // Order and execution pages come back empty.
    VxSim::SimScenario scenario;
    QString error;
    QVERIFY2(scenario.load(QStringLiteral(VX_TEST_SOURCE_DIR "/../../res/demo/scenario.json"), &error),
             qPrintable(error));
    const Row emptyPage{{Sys::requestExeStatus, "0"}, {Sys::totalSize, 0}};
    scenario.answers.insert(Quorix_MsgType::orderMassStatusRequest,
                            {Quorix_MsgType::orderQueryResponse, emptyPage, {}, false});
    scenario.answers.insert(Quorix_MsgType::executionQueryRequest,
                            {Quorix_MsgType::executionQueryResponse, emptyPage, {}, false});
    // The third topic subscription is refused once.
    scenario.trade.subscribeStatuses = QStringList{"0", "0", "1"};
    // A scripted risk-control answer once the manager runs.
    QVERIFY(scenario.script.parse(QJsonDocument::fromJson(R"({"pushes": [{"type": "262002", "afterMs": 1500,
        "rows": [{"58": "scripted risk answer"}]}], "drops": [{"system": "info", "afterMs": 60000}]})")
                                      .object(),
                                  &error));
    QCOMPARE(scenario.script.drops.size(), 1);
    scenario.script.drops.clear();
    m_sim.reset(new VxSim::SimBackEnd(scenario));
    m_sim->start();
    m_bottom = new BottomWidget;
    // Before the start the workers answer in their state: nothing yet.
    QVERIFY(BaseBusinessDataInterface::GetOrderDetailByOrderID(QStringLiteral("O1")).isEmpty());
    QVERIFY(BaseBusinessDataInterface::GetPositionListByAccount({{UA::tradingAccount, "T001"}}).isEmpty());
    // Before the start the main-frame requests only log.
    BaseBusinessDataInterface::OpenMenuTabByMenuID(QStringLiteral("EARLY"));
    BaseBusinessDataInterface::SwitchPluginByPluginInstanceID(QStringLiteral("EARLY#P#_1"));
}

void TestHub::cleanupTestCase()
{
    QPointer<BottomWidget> gone(m_bottom);
    if (m_bottom)
        m_bottom->deleteLater();
    QTRY_VERIFY(gone.isNull());
    m_sim.reset();
    m_workspace.reset();
    vxcore::HCoreServices::setCurrent(nullptr);
    qInstallMessageHandler(g_previous);
}

void TestHub::startsInOrder()
{
    BaseBusinessDataInterface::StartBaseBusinessData();
    VxPresenterClass *presenter = BaseTradeData::presenter();
    QVERIFY(presenter);
    QCOMPARE(presenter->pluginPid(), QStringLiteral("VXApp.BaseTradeDataHub"));
    // A second start does nothing.
    BaseBusinessDataInterface::StartBaseBusinessData();
    QCOMPARE(BaseTradeData::presenter(), presenter);

    QTRY_COMPARE_WITH_TIMEOUT(requests(Quorix_MsgType::multipleSubscribeTopicRequest), 7, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_bottom->count(EventMsgID::USERORDERLIST_LOADED), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_bottom->count(EventMsgID::USERPOSITIONLIST_LOADED), 1, 10000);
    QCOMPARE(m_bottom->count(EventMsgID::ACCOUNTDATA_REFRESH), 1);

    const QStringList order = requestOrder();
    // One fund request per query-authorised account, before the subscriptions.
    QCOMPARE(order.count(Quorix_MsgType::fundRequest), 2);
    QVERIFY(order.indexOf(Quorix_MsgType::fundRequest) < order.indexOf(Quorix_MsgType::multipleSubscribeTopicRequest));
    // Both loads ran: orders and executions per account, positions page by page.
    QVERIFY(order.contains(Quorix_MsgType::orderMassStatusRequest));
    QVERIFY(order.contains(Quorix_MsgType::executionQueryRequest));
    QVERIFY(order.count(Quorix_MsgType::positionRequest) >= 2);
    QVERIFY(order.lastIndexOf(Quorix_MsgType::fundRequest) < order.indexOf(Quorix_MsgType::positionRequest));

    // The back end holds each topic for both accounts, but the refused one.
    QSet<QString> expected;
    for (const QString &topic : kTopics)
        if (topic != QLatin1String("210101"))
            for (const char *trading : {"T001", "T002"})
                expected.insert(topic + '/' + trading);
    QTRY_COMPARE(m_sim->trade().subscribedTopics(), expected);
}

void TestHub::pushesReachTheirPlaces()
{
    // An execution report into the store.
    m_sim->push(Quorix_MsgType::executionReport,
                {{{Sec::orderID, "O1"},           {Sec::clOrdID, "C1"},          {Sec::symbol, "600000.SH"},
                  {UA::tradingAccount, "T001"},   {Sec::orderStatus, "0"},       {Sec::orderQty, "100"},
                  {Sec::cumQty, "0"},             {Sec::ExchangeSymbol, "600000"}, {Sec::executionReportSeq, "1"},
                  {UA::investorAccount, "I001"},  {UA::productAccount, "P001"},   {UA::assetAccount, "F001"},
                  {UA::settlCurrency, "CNY"},     {Sec::tradeableCash, "700"},    {Sys::createTime, "1766000000000"}}});
    QTRY_COMPARE_WITH_TIMEOUT(BaseBusinessDataInterface::GetOrderDetailByOrderID("O1").value(Sec::orderQty).toString(),
                              QStringLiteral("100"), 5000);
    QTRY_VERIFY(m_bottom->count(EventMsgID::USERORDERLIST_UPDATEORDER) >= 1);
    // Its fund record.
    QTRY_COMPARE(m_bottom->count(EventMsgID::USERFUND_UPDATE), 1);
    QCOMPARE(CBusinessDataBase::GetInstance()->getTradeAccountParam("T001", "CNY").value(Sec::tradeableCash).toDouble(),
             700.0);

    // An asset report into the funds.
    m_sim->push(Quorix_MsgType::tradingAssetReport,
                {{{UA::investorAccount, "I001"}, {UA::productAccount, "P001"}, {UA::assetAccount, "F001"},
                  {UA::tradingAccount, "T002"},  {UA::currency, "CNY"},        {Sec::assetBalance, "123456.5"}}});
    QTRY_COMPARE(m_bottom->count(EventMsgID::USERFUND_UPDATE), 2);
    QCOMPARE(m_bottom->rowsOf(EventMsgID::USERFUND_UPDATE).last().value(Sec::assetBalance).toString(),
             QStringLiteral("123456.5"));
    QCOMPARE(CBusinessDataBase::GetInstance()->getTradeAccountParam("T002", "CNY").value(Sec::assetBalance).toString(),
             QStringLiteral("123456.5"));

    // A position report into the positions, normalised.
    m_sim->push(Quorix_MsgType::tradingPositionReport,
                {{{UA::tradingAccount, "T001"},       {UA::securityAccount, "A100000001"}, {UA::securityExchange, "1"},
                  {UA::HoldType, "0"},                {Sec::securityID, "601318"},        {Sec::symbol, "601318.SH"},
                  {Sec::holdingQty, "1000"},          {Sec::intradayBoughtQty, "200"},    {Sec::intradaySoldQty, "300"},
                  {Sec::intradayBoughtAmount, "20000"}, {Sec::settledBoughtAmount, "80000"},
                  {Sec::settledSoldAmount, "0"},      {Sec::intradaySoldAmount, "6000"},  {Sec::tradeableQty, "700"},
                  {Sec::averageCost, "99"}}});
    QList<Row> positions;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(positions = BaseBusinessDataInterface::GetPositionListByAccount({{UA::tradingAccount, "T001"}}, QString(),
                                                                          "601318.SH"))
             .isEmpty(),
        5000);
    QCOMPARE(positions.size(), 1);
    QCOMPARE(positions.first().value(Sec::nominalQty).toString(), QStringLiteral("900"));
    QVERIFY(qAbs(positions.first().value(Sec::averageCost).toDouble() - 94000.0 / 900) < 1e-9);
    QCOMPARE(positions.first().value(Sec::omsAverageCost).toString(), QStringLiteral("99"));
    QTRY_VERIFY(m_bottom->count(EventMsgID::USERPOSITIONDETAIL_UPDATE) >= 1);

    // Rejections and risk answers in the bottom bar: the cancel reject, the
    // subscribed risk answers (the refused 210101 topic still reaches the
    // presenter: the bus subscription is its own) and the scripted 262002.
    m_sim->push(Quorix_MsgType::OrderCancelReject, {{{Sec::orderID, "O1"}, {Sys::textDescription, "gone"}}});
    m_sim->push(Quorix_MsgType::newOrderRiskControlResponse, {{{Sys::textDescription, "new order risk"}}});
    m_sim->push(Quorix_MsgType::cancelOrderRiskControlResponse, {{{Sys::textDescription, "cancel risk"}}});
    QTRY_COMPARE_WITH_TIMEOUT(m_bottom->count(EventMsgID::CLIENT_BOTTOMMESSGE), 4, 5000);
    QStringList texts;
    for (const Row &row : m_bottom->rowsOf(EventMsgID::CLIENT_BOTTOMMESSGE))
        texts.append(row.value(tagMessageField::msgContents).toString());
    QVERIFY(texts.contains(QStringLiteral("scripted risk answer")));
    QVERIFY(texts.contains(QStringLiteral("new order risk")));
    QVERIFY(texts.contains(QStringLiteral("cancel risk")));
    QVERIFY(texts.contains(QStringLiteral("O1") + QString::fromUtf8("\xe6\x92\xa4\xe5\x8d\x95\xe5\xa4\xb1\xe8\xb4\xa5\xef\xbc\x9a")
                           + QStringLiteral("gone")));
}

void TestHub::dropsResendOnlyTheUnconfirmed()
{
    const int before = requests(Quorix_MsgType::multipleSubscribeTopicRequest);
    // The information system comes back: the pass resends the one refused topic.
    m_sim->setSystemConnected(QStringLiteral("info"), false);
    m_sim->setSystemConnected(QStringLiteral("info"), true);
    QTRY_COMPARE(requests(Quorix_MsgType::multipleSubscribeTopicRequest), before + 1);
    QTRY_VERIFY(m_sim->trade().subscribedTopics().contains(QStringLiteral("210101/T001")));
    QCOMPARE(m_sim->trade().subscribedTopics().size(), 14);
    QTest::qWait(200);
    QCOMPARE(requests(Quorix_MsgType::multipleSubscribeTopicRequest), before + 1);

    // A trading gateway drop: every topic is sent again, ten rows a request.
    QCOMPARE(HCore::instance()->getCommonInfo(Portiva::ConnectStatus).toString(), NET_STATE::CONNECTED);
    m_sim->setSystemConnected(QStringLiteral("trade"), false);
    QCOMPARE(HCore::instance()->getCommonInfo(Portiva::ConnectStatus).toString(), NET_STATE::NOCONNECT);
    QTest::qWait(100);
    QCOMPARE(requests(Quorix_MsgType::multipleSubscribeTopicRequest), before + 1);
    m_sim->setSystemConnected(QStringLiteral("trade"), true);
    QTRY_COMPARE(requests(Quorix_MsgType::multipleSubscribeTopicRequest), before + 3);
    QTest::qWait(200);
    QCOMPARE(requests(Quorix_MsgType::multipleSubscribeTopicRequest), before + 3);
    QCOMPARE(m_sim->trade().subscribedTopics().size(), 14);
}

void TestHub::facadeAnswers()
{
    QVariantMap out{{"x", 1}};
    const Row execution{{Sec::orderID, "O1"}, {Sec::lastQty, "5"}};
    QCOMPARE(BaseBusinessDataInterface::ExchangeExecution2OrderQuery(execution, out, 7), 0);
    QCOMPARE(out, execution);
    QVERIFY(BaseBusinessDataInterface::GetPositionListByPortfolioNo("P001", {{UA::tradingAccount, "T001"}}).isEmpty());

    QVERIFY(BaseBusinessDataInterface::getTradeTimeDetailBySecurityExchangeAndTimeKind("1", "0").isEmpty());
    CBusinessDataBase::GetInstance()->SetCacheData(
        Constants::SYSMARKET_TRADETIME,
        QVariantList{Row{{UA::securityExchange, "2"}, {UA::timeKind, "0"}, {"n", 1}},
                     Row{{UA::securityExchange, "1"}, {UA::timeKind, "0"}, {"n", 2}},
                     Row{{UA::securityExchange, "1"}, {UA::timeKind, "0"}, {"n", 3}}});
    QCOMPARE(BaseBusinessDataInterface::getTradeTimeDetailBySecurityExchangeAndTimeKind("1", "0").value("n"),
             QVariant(2));
    QVERIFY(BaseBusinessDataInterface::getTradeTimeDetailBySecurityExchangeAndTimeKind("1", "1").isEmpty());

    // Main-frame requests, under the manager's id.
    BaseBusinessDataInterface::OpenMenuTabByMenuID(QStringLiteral("M0"));
    BaseBusinessDataInterface::OpenRkMenuTabByMenuID(QStringLiteral("M1"));
    BaseBusinessDataInterface::CloseMenuTabByMenuID(QStringLiteral("M2"));
    BaseBusinessDataInterface::CloseMenuTabByPluginInstanceID(QStringLiteral("M3#P2#_3"));
    BaseBusinessDataInterface::CloseMenuTabByPluginInstanceID(QStringLiteral("M4"));
    BaseBusinessDataInterface::SwitchPluginByPluginInstanceID(QStringLiteral("M5#P2#_1"));
    QTRY_COMPARE(m_bottom->count(EventMsgID::OPERATOR_MENU), 5);
    QTRY_COMPARE(m_bottom->count(EventMsgID::PLUGININSTANCESWITCH), 1);
    QStringList menus;
    for (const Row &row : m_bottom->rowsOf(EventMsgID::OPERATOR_MENU))
        menus.append(row.value(UA::menuId).toString() + ':' + row.value(Sec::alterType).toString());
    QCOMPARE(menus, (QStringList{"M0:1", "M1:3", "M2:2", "M3:2", "M4:2"}));
    QCOMPARE(m_bottom->rowsOf(EventMsgID::PLUGININSTANCESWITCH).first().value(PluginPropety::PLUGININSTANCE_ID),
             QVariant("M5#P2#_1"));
    {
        std::lock_guard<std::mutex> locker(m_bottom->lock);
        for (const auto &e : qAsConst(m_bottom->events))
            if (e.id == EventMsgID::OPERATOR_MENU)
                QCOMPARE(e.source, QStringLiteral("VXApp.BaseTradeDataHub"));
    }

    HCore::instance()->saveSetting("1", "20261218", Constants::SYSMARKETTRADEDATE);
    QCOMPARE(BaseBusinessDataInterface::getCurrentTradeDate("1"), QStringLiteral("20261218"));
    QVERIFY(BaseBusinessDataInterface::getCurrentTradeDate("9").isEmpty());
}

// Two producers push orders and positions while two pages read through the
// facade; every order and position arrives.
void TestHub::underPushLoad()
{
    constexpr int kPerProducer = 300;
    std::atomic<bool> producing{true};
    auto produce = [this](int producer) {
        for (int i = 0; i < kPerProducer; ++i) {
            const QString id = QStringLiteral("L%1-%2").arg(producer).arg(i);
            m_sim->push(Quorix_MsgType::executionReport,
                        {{{Sec::orderID, id},            {Sec::clOrdID, "C" + id},      {Sec::symbol, "600000.SH"},
                          {UA::tradingAccount, "T002"},  {Sec::orderStatus, "0"},       {Sec::orderQty, "100"},
                          {Sec::cumQty, "0"},            {Sec::ExchangeSymbol, "600000"},
                          {Sec::executionReportSeq, QString::number(i + 1)},
                          {Sys::createTime, "1766000000000"}}});
            m_sim->push(Quorix_MsgType::tradingPositionReport,
                        {{{UA::tradingAccount, "T002"}, {UA::securityAccount, "A100000002"},
                          {UA::securityExchange, "1"},   {UA::HoldType, "0"},
                          {Sec::securityID, QStringLiteral("9%1%2").arg(producer).arg(i, 4, 10, QLatin1Char('0'))},
                          {Sec::symbol, QStringLiteral("9%1%2.SH").arg(producer).arg(i, 4, 10, QLatin1Char('0'))},
                          {Sec::holdingQty, QString::number(100 + i)}}});
        }
    };
    auto read = [&producing]() {
        int rounds = 0;
        while (producing.load() || rounds < 3) {
            int total = 0;
            BaseBusinessDataInterface::GetOrderListByAccount({{UA::tradingAccount, "T002"}}, total, 0, 50, {});
            BaseBusinessDataInterface::GetPositionListByAccount({{UA::tradingAccount, "T002"}});
            ++rounds;
        }
    };
    QThread *readers[] = {QThread::create(read), QThread::create(read)};
    QThread *producers[] = {QThread::create(produce, 1), QThread::create(produce, 2)};
    for (QThread *t : readers)
        t->start();
    for (QThread *t : producers)
        t->start();
    for (QThread *t : producers)
        QVERIFY(t->wait(30000));
    int total = 0;
    QTRY_COMPARE_WITH_TIMEOUT(
        (BaseBusinessDataInterface::GetOrderListByAccount({{UA::tradingAccount, "T002"}}, total, 0, 1, {}), total),
        2 * kPerProducer, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(
        BaseBusinessDataInterface::GetPositionListByAccount({{UA::tradingAccount, "T002"}}).size()
            >= 2 * kPerProducer,
        30000);
    producing.store(false);
    for (QThread *t : readers)
        QVERIFY(t->wait(30000));
    for (QThread *t : readers)
        delete t;
    for (QThread *t : producers)
        delete t;
}

void TestHub::closesWithin3Seconds()
{
    VxPresenterClass *presenter = BaseTradeData::presenter();
    QPointer<QThread> presenterThread = presenter->thread();
    const QString flagKey = VxFastDBMgr::instance()->currentDbName() + QStringLiteral("_exitFlag");
    QCOMPARE(HCore::instance()->settings(flagKey).toInt(), 0);

    QElapsedTimer timer;
    timer.start();
    BaseBusinessDataInterface::doBeforeClose();
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!presenterThread || presenterThread->isFinished());
    QVERIFY(!BaseTradeData::presenter());
    QCOMPARE(logLines(QStringLiteral("OrderDataManager thread running:")),
             QStringList{"OrderDataManager thread running: false finished: true"});
    QCOMPARE(logLines(QStringLiteral("PositionDataManager thread running:")),
             QStringList{"PositionDataManager thread running: false finished: true"});
    QCOMPARE(HCore::instance()->settings(flagKey).toInt(), 1);
    // The subscription centre released the presenter's subscriptions as it
    // announced its close; its destructor asked for none of them again.
    QVERIFY(logLines(QStringLiteral("remove sub request failed")).isEmpty());
    // A closed store answers nothing.
    QVERIFY(BaseBusinessDataInterface::GetOrderDetailByOrderID("O1").isEmpty());
}

VX_TEST_MAIN(TestHub)

#include "tst_hub.moc"
