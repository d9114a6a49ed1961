// The base-data load against the simulated back end on the bus.

#include "../basedataloader.h"
#include "../basedataloadpresenterclass.h"

#include <simnetplugin/simbackend.h>
#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxbusinessdata/securityproductinfomanager.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/sessionkeys.h>
#include <vxdatabase/database.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QMutex>
#include <QSettings>
#include <QtTest>

using F = Quorix_Fields;

namespace {

QString shippedScenario()
{
    return QStringLiteral(VX_TEST_SOURCE_DIR "/../../res/demo/scenario.json");
}

// Watches the events the load posts.
class EventWatcher : public VxPresenterClass
{
public:
    explicit EventWatcher(int n)
        : VxPresenterClass(QStringLiteral("Test.LoadWatcher#%1").arg(n))
    {
        for (int id : {EventMsgID::BASEDATA_LOADFINISHED, EventMsgID::BASEDATALOADQUATATIONFINISH,
                       EventMsgID::BUSINESSDATETIMEINITED, EventMsgID::BUSINESSDATETIMEUPDATE})
            SubEvent(pluginPid(), id, 1);
    }
    void ProcEventMsg(QString source, QVariant id, QVariant body) override
    {
        QMutexLocker locker(&lock);
        events.append({id.toInt(), source, body});
    }
    int count(int id)
    {
        QMutexLocker locker(&lock);
        int n = 0;
        for (const auto &e : qAsConst(events))
            n += e.id == id;
        return n;
    }
    struct Event
    {
        int id;
        QString source;
        QVariant body;
    };
    QMutex lock;
    QList<Event> events;
};

QVariantMap loadStatus()
{
    QVariant value;
    CBusinessDataBase::GetInstance()->GetCacheData(Constants::BASE_DATA_LOAD_STATUS, value);
    return value.toMap();
}

} // namespace

class TestBaseDataLoader : public QObject
{
    Q_OBJECT

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    VxSim::SimScenario m_scenario;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;
    std::unique_ptr<EventWatcher> m_watcher;
    BaseDataLoadPresenterClass *m_loader = nullptr;
    int m_runs = 0;

    void startLoad(int timeoutSeconds = 10, int tickMs = 1000)
    {
        m_sim.reset(new VxSim::SimBackEnd(m_scenario));
        m_sim->start();
        ++m_runs;
        m_watcher.reset(new EventWatcher(m_runs));
        m_loader = new BaseDataLoadPresenterClass(QStringLiteral("VXApp.BaseDataLoader#%1").arg(m_runs), nullptr);
        m_loader->setRequestTimeOut(timeoutSeconds);
        m_loader->setTickInterval(tickMs);
        QMetaObject::invokeMethod(m_loader, "slotInit", Qt::QueuedConnection);
    }
    void fail(const QString &type, const QString &mode, int times = 1, int delayMs = 0)
    {
        m_scenario.failures.append({type, mode, QStringLiteral("9"), QStringLiteral("scripted"), QString(), delayMs, times});
    }

private slots:
    void init()
    {
        m_workspace.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_workspace->isValid());
        QString error;
        QVERIFY2(m_scenario.load(shippedScenario(), &error), qPrintable(error));
        CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
        cache->SetCacheData(Constants::BASE_DATA_LOAD_STATUS, QVariant());
        cache->SetCacheData(Constants::USER_ACCOUNTLIST_INITED, QVariant());
        cache->AddLoginAccount({{F::UserAccount::userID, QStringLiteral("demo")},
                                {F::UserAccount::organCode, QStringLiteral("0001")}});
        HCore::instance()->setCommonInfo(Constants::ACCOUNT_INIT_DESCRIPTION, QString());
        // The local product store has loaded, empty: products load from the start.
        QList<QMap<QString, QVariant>> none;
        CSecurityProductInfoManager::GetInstance()->updateAllSecurityProductInfoList(none);
    }
    void cleanup()
    {
        if (m_loader)
            m_loader->deleteLater();
        m_loader = nullptr;
        m_sim.reset();
        if (m_watcher)
            m_watcher.release()->deleteLater();
        QTest::qWait(50);
        m_workspace.reset();
    }

    // Any order of answers ends in the one finished status.
    void loadFinishes_data()
    {
        QTest::addColumn<QStringList>("delayed");
        QTest::newRow("as they come") << QStringList();
        QTest::newRow("accounts last") << QStringList{"122082", "120000", "122278"};
        QTest::newRow("dates last") << QStringList{"122262", "122264", "122290"};
        QTest::newRow("products and dictionary last") << QStringList{"264056", "120050"};
    }
    void loadFinishes()
    {
        QFETCH(QStringList, delayed);
        for (const QString &type : delayed)
            fail(type, QStringLiteral("delay"), -1, 150);
        startLoad();
        QTRY_COMPARE_WITH_TIMEOUT(loadStatus().value(F::System::requestExeStatus).toString(), QStringLiteral("0"), 15000);
        QCOMPARE(loadStatus().value(F::System::textDescription).toString(),
                 QStringLiteral("系统初始化完成，开始加载主界面......"));
        QTRY_VERIFY(m_watcher->count(EventMsgID::BASEDATA_LOADFINISHED) >= 1);
        QVariant body;
        for (const auto &e : m_watcher->events)
            if (e.id == EventMsgID::BASEDATA_LOADFINISHED)
                body = e.body;
        QCOMPARE(body.toList().value(0).toMap().value(F::System::requestExeStatus).toString(), QStringLiteral("0"));

        QVariant inited;
        CBusinessDataBase::GetInstance()->GetCacheData(Constants::USER_ACCOUNTLIST_INITED, inited);
        QCOMPARE(inited.toString(), QStringLiteral("1"));
        QVariant times;
        QVERIFY(CBusinessDataBase::GetInstance()->GetCacheData(Constants::SYSMARKET_TRADETIME, times));
        QCOMPARE(times.toList().size(), 1);
        QCOMPARE(m_watcher->count(EventMsgID::BUSINESSDATETIMEINITED), 1);
        // The back end's automatic update "1" turns the local ignore switch off.
        QTRY_VERIFY(QFile::exists(AppFolder::filePath(QStringLiteral("res/config_ex.ini"))));
        QSettings ini(AppFolder::filePath(QStringLiteral("res/config_ex.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Update/ignore")).toBool(), false);
        QVERIFY(HCore::instance()->getCommonInfo(Constants::ACCOUNT_INIT_DESCRIPTION).toString().isEmpty());
    }

    // Trading accounts are completed from their investor, product and asset
    // records (their own keys win); account data rows from the trading
    // account data registers them for trading, query and subscription; lists
    // page on.
    void accountCompletion()
    {
        auto rowsOf = [this](const char *type) -> QList<VxSim::Row> & { return m_scenario.answers[QLatin1String(type)].rows; };
        rowsOf("122084") = {{{"10110", "I001"}, {"x_inv", "fromInvestor"}, {"1301", "X"}}};
        for (int i = 2; i <= 1500; ++i)
            rowsOf("122084").append({{"10110", QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0'))}});
        rowsOf("122080") = {{{"10111", "P001"}, {"x_prod", "fromProduct"}}};
        rowsOf("122078") = {{{"10112", "A001"}, {"x_asset", "fromAsset"}}};
        rowsOf("122082") = {{{"10114", "TC01"}, {"10110", "I001"}, {"10111", "P001"}, {"10112", "A001"}, {"1301", "M"}}};
        rowsOf("120000") = {{{"10114", "TC01"}}};
        startLoad();
        QTRY_COMPARE_WITH_TIMEOUT(loadStatus().value(F::System::requestExeStatus).toString(), QStringLiteral("0"), 15000);
        QCOMPARE(m_sim->requestCount(QStringLiteral("122084")), 2);
        CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
        const QVariantMap tc01 = cache->GetAccountDetailsByTradinngAccount(QStringLiteral("TC01"));
        QCOMPARE(tc01.value(QStringLiteral("x_inv")).toString(), QStringLiteral("fromInvestor"));
        QCOMPARE(tc01.value(QStringLiteral("x_prod")).toString(), QStringLiteral("fromProduct"));
        QCOMPARE(tc01.value(QStringLiteral("x_asset")).toString(), QStringLiteral("fromAsset"));
        QCOMPARE(tc01.value(QStringLiteral("1301")).toString(), QStringLiteral("M"));
        QStringList types = cache->GetTradeAccountAuthorityTypeList(QStringLiteral("TC01"));
        for (const char *type : {"5", "1", "4"})
            QVERIFY2(types.contains(QLatin1String(type)), type);
    }

    void productProgress_data()
    {
        QTest::addColumn<int>("announced");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("40 percent") << 2500 << " (40%)";
        QTest::newRow("over 100 percent") << 400 << " (100%)";
    }
    void productProgress()
    {
        QFETCH(int, announced);
        QFETCH(QString, suffix);
        // A full page of 1,000 products; the follow-up is never answered.
        VxSim::CannedAnswer &products = m_scenario.answers[QStringLiteral("264056")];
        products.head.insert(F::System::number, announced);
        products.rows.clear();
        for (int i = 0; i < 1000; ++i)
            products.rows.append({{F::Security::QPLMSecurityID, QStringLiteral("S%1").arg(i)},
                                  {F::Security::TimeVersion, QStringLiteral("2026121801%1").arg(i, 4, 10, QLatin1Char('0'))}});
        fail(QStringLiteral("264056"), QStringLiteral("delay"), 1, 0);
        fail(QStringLiteral("264056"), QStringLiteral("silence"), -1);
        if (announced < 1000)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("产品库进度250.00，重置为100")));
        startLoad(30);
        QTRY_COMPARE_WITH_TIMEOUT(loadStatus().value(F::System::textDescription).toString(),
                                  QStringLiteral("正在查询产品数据......") + suffix, 15000);
        QCOMPARE(loadStatus().value(F::System::requestExeStatus).toString(), QStringLiteral("10"));
    }

    // Six time-outs of the account data and of the products: five resends
    // each, then the give-up and the end of loading.
    void retriesGiveUp()
    {
        fail(QStringLiteral("120000"), QStringLiteral("silence"), -1);
        fail(QStringLiteral("264056"), QStringLiteral("silence"), -1);
        startLoad(1);
        QTRY_COMPARE_WITH_TIMEOUT(loadStatus().value(F::System::requestExeStatus).toString(), QStringLiteral("0"), 20000);
        QCOMPARE(m_sim->requestCount(QStringLiteral("120000")), 6);
        QCOMPARE(m_sim->requestCount(QStringLiteral("264056")), 6);
        QCOMPARE(HCore::instance()->getCommonInfo(Constants::ACCOUNT_INIT_DESCRIPTION).toString(),
                 QStringLiteral("账号初始化查询超时超过5次，建议您重新登录客户端！"));
    }

    // The refresh comes on every 61st tick and re-announces the business date.
    void refreshOnThe61stTick()
    {
        startLoad(10, 10);
        QTRY_COMPARE_WITH_TIMEOUT(loadStatus().value(F::System::requestExeStatus).toString(), QStringLiteral("0"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->requestCount(QStringLiteral("122262")), 2, 5000);
        QCOMPARE(m_sim->requestCount(QStringLiteral("122264")), 2);
        QTRY_VERIFY(m_watcher->count(EventMsgID::BUSINESSDATETIMEUPDATE) >= 1);
        QCOMPARE(m_watcher->count(EventMsgID::BUSINESSDATETIMEINITED), 1);
    }

    // A market connection event loads the code table of the eight markets.
    void codeTableOnMarketEvent()
    {
        startLoad();
        QTRY_COMPARE_WITH_TIMEOUT(loadStatus().value(F::System::requestExeStatus).toString(), QStringLiteral("0"), 15000);
        HCore::instance()->setCommonInfo(Kovarc::ConnectStatus, QStringLiteral("0"));
        auto *event = new CEventMessageCommon;
        event->SetType(EventMsgID::MARKET_GRPCCONNECTSTATE);
        event->SetMsg(QStringLiteral("0"));
        m_watcher->PutEvent(m_watcher->pluginPid(), event);
        QTRY_COMPARE(m_sim->requestCount(QStringLiteral("CodeTableRequest")), 1);
        QTRY_COMPARE(m_watcher->count(EventMsgID::BASEDATALOADQUATATIONFINISH), 1);
    }

    void managerStartsItsPresenterOnce()
    {
        m_sim.reset(new VxSim::SimBackEnd(m_scenario));
        m_sim->start();
        BaseDataLoader manager;
        QVERIFY(!manager.presenter());
        manager.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("VXApp.BaseDataLoader"));
        manager.initialize();
        QVERIFY(manager.presenter());
        QCOMPARE(manager.presenter()->pluginPid(), QStringLiteral("VXApp.BaseDataLoader"));
        manager.initialize();
        QTRY_COMPARE_WITH_TIMEOUT(loadStatus().value(F::System::requestExeStatus).toString(), QStringLiteral("0"), 15000);
        QCOMPARE(m_sim->requestCount(QStringLiteral("122262")), 1);
        QVERIFY(QMetaType::type("QMap<QString, QVariantMap>") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("QList<QMap<int, QVariantMap>>") != QMetaType::UnknownType);
    }
};

VX_TEST_MAIN(TestBaseDataLoader)
#include "tst_basedataloader.moc"
