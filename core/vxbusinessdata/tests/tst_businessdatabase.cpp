#include <vxbusinessdata/businessdatabase.h>
#include <vxbusinessdata/dbworkinfomanager.h>

#include <vxdatabase/hsqlquery.h>
#include <vxdefine/quorix_fields.h>
#include <vxutils/vxuuid.h>

#include <vxtesting/testmain.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;

namespace {

CBusinessDataBase *facade()
{
    return CBusinessDataBase::GetInstance();
}

QVariantMap security(const QString &symbol, const QString &exchange, const QString &type,
                     const QString &tickSize = QStringLiteral("0.01"))
{
    const QString code = symbol.left(symbol.indexOf(QLatin1Char('.')));
    return {{Sec::symbol, symbol},
            {Sec::ExchangeSymbol, code},
            {UA::securityExchange, exchange},
            {MDC::mdcSecurityType, type},
            {Sec::TickSize, tickSize},
            {Sec::TimeVersion, QStringLiteral("1")}};
}

QVariantMap account(const QString &asset, const QString &trading, const QString &node)
{
    return {{UA::investorAccount, QStringLiteral("I1")},
            {UA::productAccount, QStringLiteral("P1")},
            {UA::assetAccount, asset},
            {UA::tradingAccount, trading},
            {Sec::systemNodeId, node}};
}

int workRows(const QString &type)
{
    HSqlQuery query;
    query.prepare(QStringLiteral("select version from sys_version_table where versiontype = ?"));
    query.addBindValue(type);
    return CDBWorkInfoManager::getInstance()->executeQuery(query).size();
}

} // namespace

class TestBusinessDataBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void symbolPost_data();
    void symbolPost();
    void amountEstimate_data();
    void amountEstimate();
    void buyableQuantity_data();
    void buyableQuantity();
    void securityInfoSplitByExchange();
    void securityQueries();
    void precisionFromTickSize_data();
    void precisionFromTickSize();
    void systemNode_data();
    void systemNode();
    void accountsAndRights();
    void clientOrderIds();
    void businessDateAndCache();
    void dataVersions();
    void loaderEndsWithApplication_data();
    void loaderEndsWithApplication();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
};

void TestBusinessDataBase::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QCOMPARE(facade()->Start(), 0);
    QTRY_VERIFY(facade()->isSecurityStaticInfoLoaclLoaded());
    QCOMPARE(facade()->GetLoadLocalStaticDbRecordCount(), 0);

    QCOMPARE(facade()->AddSecurityProductInfoList(
                 {security(QStringLiteral("600000.SH"), QStringLiteral("1"), QStringLiteral("2")),
                  security(QStringLiteral("000001.SZ"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1")),
                  security(QStringLiteral("510300.SH"), QStringLiteral("1"), QStringLiteral("3")),
                  security(QStringLiteral("FUNDX"), QStringLiteral("9"), QStringLiteral("3")),
                  security(QStringLiteral("STOCKX"), QStringLiteral("9"), QStringLiteral("2")),
                  security(QStringLiteral("700.HK"), QStringLiteral("HK"), QStringLiteral("2"))}),
             0);
    QCOMPARE(facade()->AddSecurityProductInfoList({}), -1);
    facade()->EndAddSecurityProductInfo();

    QCOMPARE(CDBWorkInfoManager::getInstance()->openDB(QStringLiteral("u1")), 0);
    HSqlQuery create;
    create.prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS sys_version_table(versiontype "
                                  "PRIMARY KEY ON CONFLICT REPLACE, version)"));
    QCOMPARE(CDBWorkInfoManager::getInstance()->executeUpdate(create), 0);
}

void TestBusinessDataBase::cleanupTestCase()
{
    // Give the loader's worker time to finish the saves still queued before
    // the folder goes.
    QTest::qWait(50);
    m_workspace.reset();
}

void TestBusinessDataBase::symbolPost_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("code and suffix") << QStringLiteral("600000.SH") << QStringLiteral("SH");
    QTest::newRow("two dots") << QStringLiteral("a.b.SH") << QStringLiteral("SH");
    QTest::newRow("no dot") << QStringLiteral("STOCKX") << QStringLiteral("STOCKX");
    QTest::newRow("trailing dot") << QStringLiteral("600000.") << QString();
}

void TestBusinessDataBase::symbolPost()
{
    QFETCH(QString, symbol);
    QFETCH(QString, suffix);
    QCOMPARE(facade()->GetSymbolPostBySymbol(symbol), suffix);
}

void TestBusinessDataBase::amountEstimate_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("side");
    QTest::addColumn<double>("amount");

    const QString buy = QStringLiteral("1");
    const QString sell = QStringLiteral("2");
    const QString sh = QStringLiteral("600000.SH");
    QTest::newRow("SH buy, minimum commission") << sh << 100.0 << 10.0 << buy << 1005.02;
    QTest::newRow("SH sell") << sh << 100.0 << 10.0 << sell << 1000.0;
    QTest::newRow("SH other side") << sh << 100.0 << 10.0 << QStringLiteral("3") << 0.0;
    QTest::newRow("SH buy, large") << sh << 100000.0 << 10.0 << buy << 1000320.0;
    QTest::newRow("SZ buy, large") << QStringLiteral("000001.SZ") << 100000.0 << 10.0 << buy
                                   << 1000300.0;
    QTest::newRow("fund on SH: no transfer fee") << QStringLiteral("510300.SH") << 100.0 << 10.0
                                                 << buy << 1005.0;
    QTest::newRow("fund without suffix") << QStringLiteral("FUNDX") << 100.0 << 10.0 << buy
                                         << 1005.0;
    QTest::newRow("stock without suffix") << QStringLiteral("STOCKX") << 100.0 << 10.0 << buy
                                          << 0.0;
    QTest::newRow("other market") << QStringLiteral("700.HK") << 100.0 << 10.0 << buy << 0.0;
    QTest::newRow("zero price") << sh << 100.0 << 0.0 << buy << 0.0;
    QTest::newRow("negative quantity") << sh << -1.0 << 10.0 << buy << 0.0;
}

void TestBusinessDataBase::amountEstimate()
{
    QFETCH(QString, symbol);
    QFETCH(double, qty);
    QFETCH(double, price);
    QFETCH(QString, side);
    QFETCH(double, amount);
    QVERIFY2(qAbs(facade()->getAmountByQtyAndPrice(symbol, qty, price, side) - amount) < 1e-6,
             qPrintable(QString::number(facade()->getAmountByQtyAndPrice(symbol, qty, price, side), 'f', 6)));
}

void TestBusinessDataBase::buyableQuantity_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("qty");
    QTest::newRow("SZ under minimum commission") << QStringLiteral("000001.SZ") << 10.0 << 10000.0
                                                 << 999.5;
    QTest::newRow("SH under minimum commission") << QStringLiteral("600000.SH") << 10.0 << 10000.0
                                                 << 9995.0 / 10.0002;
    QTest::newRow("SZ over minimum commission") << QStringLiteral("000001.SZ") << 10.0
                                                << 1000300.0 << 100000.0;
    QTest::newRow("amount below the minimum") << QStringLiteral("000001.SZ") << 10.0 << 3.0 << 0.0;
    QTest::newRow("zero price") << QStringLiteral("000001.SZ") << 0.0 << 10000.0 << 0.0;
    QTest::newRow("other market") << QStringLiteral("700.HK") << 10.0 << 10000.0 << 0.0;
}

void TestBusinessDataBase::buyableQuantity()
{
    QFETCH(QString, symbol);
    QFETCH(double, price);
    QFETCH(double, amount);
    QFETCH(double, qty);
    QVERIFY(qAbs(facade()->getCanBuyQtyByPriceAndAmount(symbol, price, amount) - qty) < 1e-6);
}

void TestBusinessDataBase::securityInfoSplitByExchange()
{
    QVariantMap record{{Sec::symbol, QStringLiteral("601000.SH")},
                       {UA::securityExchange, QStringLiteral("1,2")},
                       {Sec::TimeVersion, QStringLiteral("2")}};
    QCOMPARE(facade()->AddSecurityInfo(record), 0);
    QCOMPARE(facade()->GetSecurityExchangeBySymbol(QStringLiteral("601000.SH")),
             (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    const QVariantMap second = facade()->GetSecurityProductInfoBySymbolAndExchange(
        QStringLiteral("601000.SH"), QStringLiteral("2"));
    QCOMPARE(second.value(Sec::securityID).toString(), QStringLiteral("601000"));
    QCOMPARE(second.value(Sec::ExchangeSymbol).toString(), QStringLiteral("601000"));

    record.insert(Sec::symbol, QStringLiteral("601001.SH"));
    record.insert(UA::securityExchange, QStringLiteral("1,"));
    QCOMPARE(facade()->AddSecurityInfo(record), 0);
    QCOMPARE(facade()->GetSecurityExchangeBySymbol(QStringLiteral("601001.SH")),
             (QStringList{QStringLiteral("1"), QString()}));

    record.insert(Sec::symbol, QStringLiteral("601002.SH"));
    record.insert(UA::securityExchange, QString());
    QCOMPARE(facade()->AddSecurityInfo(record), 0);
    QVERIFY(facade()->GetSecurityExchangeBySymbol(QStringLiteral("601002.SH")).isEmpty());
}

void TestBusinessDataBase::precisionFromTickSize_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("tickSize");
    QTest::addColumn<int>("decimals");
    QTest::newRow("0.01") << QStringLiteral("610001.SH") << QStringLiteral("0.01") << 2;
    QTest::newRow("0.5") << QStringLiteral("610002.SH") << QStringLiteral("0.5") << 1;
    QTest::newRow("1") << QStringLiteral("610003.SH") << QStringLiteral("1") << 0;
    QTest::newRow("0.005") << QStringLiteral("610004.SH") << QStringLiteral("0.005") << 3;
    QTest::newRow("0.0001") << QStringLiteral("610005.SH") << QStringLiteral("0.0001") << 4;
    QTest::newRow("5") << QStringLiteral("610006.SH") << QStringLiteral("5") << 0;
}

void TestBusinessDataBase::precisionFromTickSize()
{
    QFETCH(QString, symbol);
    QFETCH(QString, tickSize);
    QFETCH(int, decimals);
    QCOMPARE(facade()->AddSecurityInfo(security(symbol, QStringLiteral("1"), QStringLiteral("2"), tickSize)), 0);
    QCOMPARE(facade()->getSecurityPrecisionBySymbol(symbol), decimals);
}

void TestBusinessDataBase::securityQueries()
{
    QCOMPARE(facade()->CheckSymbolValidation(QStringLiteral("600000.SH")), 0);
    QCOMPARE(facade()->CheckSymbolValidation(QStringLiteral("999999.SH")), 1);
    QCOMPARE(facade()->GetSecurityTypeBySymbol(QStringLiteral("510300.SH")), QStringLiteral("3"));
    QCOMPARE(facade()->GetSecurityChineseName(QStringLiteral("999999.SH")), QString());
    // Price decimals from the tick size (0.01 and 1 here); 2 for an unknown symbol.
    QCOMPARE(facade()->getSecurityPrecisionBySymbol(QStringLiteral("600000.SH")), 2);
    QCOMPARE(facade()->getSecurityPrecisionBySymbol(QStringLiteral("000001.SZ")), 0);
    QCOMPARE(facade()->getSecurityPrecisionBySymbol(QStringLiteral("999999.SH")), 2);
    QVERIFY(facade()->GetSymbolListByType(QStringLiteral("3"), QString(), QString(), false, {})
                .contains(QStringLiteral("510300.SH")));
    QVERIFY(facade()->getMaxTimeVersion() >= QStringLiteral("1"));
    QVERIFY(facade()->GetStaticInfoDbErrorInfo().isEmpty());
}

void TestBusinessDataBase::systemNode_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("node");
    QTest::newRow("trading account") << QVariantMap{{UA::tradingAccount, QStringLiteral("T2")}}
                                     << QStringLiteral("node2");
    QTest::newRow("asset account: first trading account")
        << QVariantMap{{UA::assetAccount, QStringLiteral("A1")}} << QStringLiteral("node1");
    QTest::newRow("unknown trading account wins over asset")
        << QVariantMap{{UA::tradingAccount, QStringLiteral("T9")},
                       {UA::assetAccount, QStringLiteral("A1")}}
        << QString();
    QTest::newRow("asset without trading accounts")
        << QVariantMap{{UA::assetAccount, QStringLiteral("A2")}} << QString();
    QTest::newRow("names no account") << QVariantMap() << QString();
}

void TestBusinessDataBase::systemNode()
{
    QFETCH(QVariantMap, record);
    QFETCH(QString, node);
    facade()->AddAccount(account(QStringLiteral("A1"), QStringLiteral("T2"), QStringLiteral("node2")));
    facade()->AddAccount(account(QStringLiteral("A1"), QStringLiteral("T1"), QStringLiteral("node1")));
    facade()->AddAccount(account(QStringLiteral("A2"), QString(), QString()));
    QCOMPARE(facade()->GetSysNodeIDByAccount(record), node);
}

void TestBusinessDataBase::accountsAndRights()
{
    QCOMPARE(facade()->AddLoginAccount({{UA::userID, QStringLiteral("u1")},
                                        {UA::userType, QStringLiteral("02")}}),
             0);
    QCOMPARE(facade()->GetLoginAccount(), QStringLiteral("u1"));
    QCOMPARE(facade()->GetLoginAccountType(), QStringLiteral("02"));
    QCOMPARE(facade()->AddAccount(account(QStringLiteral("A3"), QStringLiteral("T3"), QString())), 0);
    QVERIFY(facade()->GetTradeAccountList({}).contains(QStringLiteral("T3")));
    QCOMPARE(facade()->GetAccountDetailsByTradinngAccount(QStringLiteral("T3"))
                 .value(UA::assetAccount)
                 .toString(),
             QStringLiteral("A3"));

    QVariantMap fund = account(QStringLiteral("A3"), QStringLiteral("T3"), QString());
    fund.insert(UA::currency, QStringLiteral("CNY"));
    QVERIFY(facade()->AddTradeAccountParam(fund));
    QVERIFY(!facade()->AddTradeAccountParam(fund));
    QCOMPARE(facade()->getTradeAccountParam(QStringLiteral("T3")).size(), 1);
    facade()->ClearFundAccount();
    QVERIFY(facade()->getTradeAccountParam(QStringLiteral("T3")).isEmpty());

    facade()->addUserPluginRights({QStringLiteral("p1"), QStringLiteral("p2")});
    QCOMPARE(facade()->getUserPluginRights(), (QStringList{QStringLiteral("p1"), QStringLiteral("p2")}));
    QVERIFY(facade()->getUserRights().isEmpty());
}

void TestBusinessDataBase::clientOrderIds()
{
    CVxUUID::GetInstance()->setLoginName(QStringLiteral("u1"));
    const QString first = facade()->getClientOrderID();
    const QString second = facade()->getClientOrderID();
    QVERIFY(first != second);
    const QRegularExpression form(QStringLiteral("^u1-[0-9a-f]{32}$"));
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(form.match(second).hasMatch(), qPrintable(second));
}

void TestBusinessDataBase::businessDateAndCache()
{
    QVERIFY(facade()->getCurrentBusinessDateTime().isNull());
    const QDateTime day(QDate(2026, 12, 17), QTime(9, 30));
    facade()->setCurrentBusinessDateTime(day);
    QCOMPARE(facade()->getCurrentBusinessDateTime(), day);

    QVariant value(42);
    QVERIFY(!facade()->GetCacheData(QStringLiteral("missing"), value));
    QCOMPARE(value, QVariant(42));
    facade()->SetCacheData(QStringLiteral("key"), QStringLiteral("a"));
    facade()->SetCacheData(QStringLiteral("key"), QStringLiteral("b"));
    QVERIFY(facade()->GetCacheData(QStringLiteral("key"), value));
    QCOMPARE(value.toString(), QStringLiteral("b"));

    // A secret never reaches the log.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^CacheDataManager::SetCacheData \"password\" (?!.*hunter2)")));
    facade()->SetCacheData(QStringLiteral("password"), QStringLiteral("hunter2"));
}

void TestBusinessDataBase::dataVersions()
{
    const QString menu = QStringLiteral("menu_type");
    HSqlQuery insert;
    insert.prepare(QStringLiteral("insert into sys_version_table values(?, ?)"));
    insert.addBindValue(menu);
    insert.addBindValue(QStringLiteral("7"));
    QCOMPARE(CDBWorkInfoManager::getInstance()->executeUpdate(insert), 0);

    // No version known in memory: the answer is "reload", and nothing is written.
    QVERIFY(!facade()->isSameVersion(menu));
    facade()->syncVersionInfo();
    QCOMPARE(workRows(QStringLiteral("dictionary_type")), 0);

    facade()->setVersionByType(menu, QStringLiteral("7"));
    QVERIFY(facade()->isSameVersion(menu));
    facade()->setVersionByType(menu, QStringLiteral("8"));
    QVERIFY(!facade()->isSameVersion(menu));

    facade()->setVersionByType(QStringLiteral("dictionary_type"), QStringLiteral("x'); drop table sys_version_table; --"));
    facade()->syncVersionInfo();
    QVERIFY(facade()->isSameVersion(menu));
    QVERIFY(facade()->isSameVersion(QStringLiteral("dictionary_type")));
    QCOMPARE(workRows(menu), 1);
    QVERIFY(!facade()->isSameVersion(QStringLiteral("unknown_type")));
}

void TestBusinessDataBase::loaderEndsWithApplication_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("started before the close") << QStringLiteral("before");
    QTest::newRow("started while the application object closes") << QStringLiteral("during");
}

// The frame starts the business data from a pooled job, which may still run
// while the application object closes. Once that object is gone no security
// database worker may be left running: at process exit it would query
// connections that static destruction removes. A few runs, as the start and
// the close race.
void TestBusinessDataBase::loaderEndsWithApplication()
{
    QFETCH(QString, when);
    for (int run = 0; run < 3; ++run) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        child.setWorkingDirectory(folder.path());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--close-child"), when});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
}

namespace {

QSemaphore closeBegun;

void signalCloseBegun()
{
    closeBegun.release();
}

// Threads of this process still running under the worker's name (the system
// keeps the first 15 characters).
int runningLoaderWorkers()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "DBSecurityInfoT")
            ++count;
    }
    return count;
}

// Starts the business data from a pooled job, before or while the
// application object closes, then closes it; exit code 3 when a worker
// outlives it.
int runCloseChild(int argc, char **argv)
{
    const bool duringClose = qstrcmp(argv[2], "during") == 0;
    auto *app = new QCoreApplication(argc, argv);
    QSemaphore started;
    if (duringClose)
        qAddPostRoutine(&signalCloseBegun);
    QThreadPool::globalInstance()->start([&started, duringClose] {
        if (duringClose)
            closeBegun.acquire();
        CBusinessDataBase::GetInstance()->Start();
        started.release();
    });
    if (!duringClose) {
        started.acquire();
        // The worker names itself once it runs.
        QDeadlineTimer named(5000);
        while (runningLoaderWorkers() != 1) {
            if (named.hasExpired())
                return 2;
            QThread::msleep(5);
        }
    }
    delete app;
    // An ended thread leaves the system's list a moment after Qt's wait
    // returns.
    QDeadlineTimer gone(2000);
    while (runningLoaderWorkers() != 0) {
        if (gone.hasExpired())
            return 3;
        QThread::msleep(5);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--close-child") == 0)
        return runCloseChild(argc, argv);
    VxTesting::isolateUserFolders();
    QCoreApplication app(argc, argv);
    TestBusinessDataBase tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_businessdatabase.moc"
