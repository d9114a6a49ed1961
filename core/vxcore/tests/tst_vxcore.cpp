#include "testpages.h"

#include <vxcore/cvxupdate.h>
#include <vxcore/happlication.h>
#include <vxcore/hcore.h>
#include <vxcore/hcoreservices.h>
#include <vxcore/hfloatwidget.h>
#include <vxcore/hfloatwidgetmanager.h>
#include <vxcore/hwidget.h>
#include <vxcore/hwidgetcontainer.h>
#include <vxcore/vxconnectmanager.h>

#include <vxcm/icontext.h>
#include <vxplugin/pluginmanager.h>
#include <vxskin/ihskin.h>
#include <vxskin/skinmanager.h>
#include <vxtesting/testworkspace.h>

#if defined(VXCORE_TEST_WITH_CFG)
#include <vxcfg/configmanager.h>
#include <vxdatabase/database.h>
#endif

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Settings, static configuration, machine identity and process starts of
// the test, in memory.
class FakeServices : public vxcore::HCoreServices
{
public:
    QVariant settings(const QString &key, const QString &userName, QSettings::Scope scope,
                      const QString &groupName) override
    {
        lastUser = userName;
        lastScope = scope;
        lastGroup = groupName;
        return store.value(fullKey(groupName, key));
    }
    void saveSetting(const QString &key, const QVariant &value, const QString &userName,
                     QSettings::Scope scope, const QString &groupName) override
    {
        lastUser = userName;
        lastScope = scope;
        lastGroup = groupName;
        store.insert(fullKey(groupName, key), value);
    }
    QString skinFolder() override { return skins; }
    QString pluginFolder() override { return plugins; }
    QString staticCfgValue(const QString &section, const QString &key) override
    {
        return staticCfg.value(section + QLatin1Char('/') + key);
    }
    QString hostName() override { return host; }
    QString cpuId() override { return cpu; }
    QString hardDiskNumber() override { return disk; }
    QString systemDiskFlag() override { return drive; }
    QString diskSerialNumber(const QString &) override { return serial; }
    qint64 diskTotalSize(const QString &) override { return size; }
    QString diskFileSysName(const QString &) override { return fileSystem; }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        starts.append(QStringList() << program << arguments);
        return startResult;
    }

    static QString fullKey(const QString &group, const QString &key)
    {
        return (group.isEmpty() ? QStringLiteral("General") : group) + QLatin1Char('/') + key;
    }
    QVariant user(const QString &key) const { return store.value(fullKey(QString(), key)); }

    QHash<QString, QVariant> store;
    QHash<QString, QString> staticCfg;
    QString lastUser = QStringLiteral("unset");
    QSettings::Scope lastScope = QSettings::SystemScope;
    QString lastGroup = QStringLiteral("unset");
    QString skins;
    QString plugins;
    QString host = QStringLiteral("trade host");
    QString cpu = QStringLiteral("bfebfbff000906ea");
    QString disk = QStringLiteral("wd-123");
    QString drive = QStringLiteral("C");
    QString serial = QStringLiteral("A2B3-C4D");
    qint64 size = 237;
    QString fileSystem = QStringLiteral("ntfs");
    QList<QStringList> starts;
    bool startResult = true;
};

QObject *makeHolder(const QString &name, int metaId, const char *id, const QString &dll)
{
    auto *holder = new QObject;
    holder->setObjectName(name);
    if (metaId != 0)
        holder->setProperty("metaId", metaId);
    if (id)
        holder->setProperty("id", Id(id).toSetting());
    holder->setProperty("dllname", dll);
    return holder;
}

class TestContext : public IContext
{
public:
    TestContext(QWidget *widget, const HContext &ids)
        : m_widget(widget)
        , m_ids(ids)
    {
    }
    HContext context() const override { return m_ids; }
    QWidget *widget() const override { return m_widget; }

private:
    QWidget *m_widget;
    HContext m_ids;
};

class SkinnedView : public QWidget, public IHSkin
{
public:
    void loadSkin(const QVariant &skinData) override { styles.append(skinData.toString()); }
    QStringList styles;
};

class KeyRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F4)
            ++presses;
    }
};

QStringList idTexts(const HContext &context)
{
    QStringList texts;
    for (Id id : context)
        texts << id.toString();
    return texts;
}

} // namespace

class TestVxCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pluginsBeforeSetUpAreIgnored();
    void registryIndexesThePool();
    void unknownIdFailsWithWarningAndSignal();
    void poolChangesReachTheRegistry();

    void sessionFacts();
    void orderStation_data();
    void orderStation();
    void orderStationShapeOnThisMachine();
    void localNetAndTerminalId_data();
    void localNetAndTerminalId();
    void commonInformation();
    void settingsForwarding();

    void skins();
    void additionalContexts();
    void contextObjects();
    void focusSelectsContextObjects();
    void raiseWindowRestoresMinimisedMain();

    void applicationObject();
    void altF4Filter_data();
    void altF4Filter();
    void widgetContainer();

    void floatingWindowsRoundTrip();
    void floatingWindowList();

    void realStoresBehindTheCore();

    void reboot_data();
    void reboot();
    void updaterThatFailsKeepsRunning();
    void updaterQuitsOnceStarted();
    void askBidRelay();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    FakeServices m_services;
    int m_serviceMetaId = 0;
    int m_pageMetaId = 0;
    // Holders the pool keeps for the later tests; the pool does not own them.
    QList<QObject *> m_holders;
};

void TestVxCore::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    m_services.plugins = m_workspace->filePath(QStringLiteral("plugins"));
    m_services.skins = m_workspace->filePath(QStringLiteral("skins"));
    vxcore::HCoreServices::setCurrent(&m_services);
    QVERIFY(HCore::instance()->init());
    qRegisterMetaType<QList<IContext *>>();
    QVERIFY(QMetaType::type("STLog") != QMetaType::UnknownType);
    QCOMPARE(QMetaType::type("ModuleID"), QMetaType::type("IntStr"));
    QCOMPARE(QMetaType::type("ModuleName"), int(QMetaType::QString));
    m_serviceMetaId = qRegisterMetaType<TcService>("TcService");
    m_pageMetaId = qRegisterMetaType<TcMemoryPage>("TcMemoryPage");
}

void TestVxCore::cleanupTestCase()
{
    vxcore::HCoreServices::setCurrent(nullptr);
    for (QObject *holder : qAsConst(m_holders)) {
        PluginManager::removeObject(holder);
        delete holder;
    }
    m_holders.clear();
}

// Runs first: the plug-in manager is not set up yet.
void TestVxCore::pluginsBeforeSetUpAreIgnored()
{
    QObject *early = makeHolder(QStringLiteral("EarlyHolder"), m_serviceMetaId,
                                "VXApp.EarlyHolder", QStringLiteral("libearly.so"));
    HCore::instance()->initPlugins(QStringList());
    PluginManager::addObject(early);
    // No subscription was made, so only set-up sees it.
    QVERIFY(!HCore::instance()->hasPluginObj(QStringLiteral("EarlyHolder")));
    PluginManager::removeObject(early);
    delete early;
}

void TestVxCore::registryIndexesThePool()
{
    HCore *core = HCore::instance();
    // Two names that differ in case only (the later wins at set-up), a
    // holder without a creatable class, and two holders sharing an id.
    QObject *service = makeHolder(QStringLiteral("TcService"), m_serviceMetaId,
                                  "VXApp.TcService", QStringLiteral("libtcservice.so"));
    QObject *serviceLower = makeHolder(QStringLiteral("tcservice"), m_serviceMetaId,
                                       "VXApp.TcService", QStringLiteral("libtcservice2.so"));
    QObject *noType = makeHolder(QStringLiteral("PlainHolder"), 0, "VXApp.PlainHolder",
                                 QStringLiteral("libplain.so"));
    QObject *page = makeHolder(QStringLiteral("TcMemoryPage"), m_pageMetaId, "TcMemoryPage",
                               QStringLiteral("libpage.so"));
    m_holders = {service, serviceLower, noType, page};
    for (QObject *holder : qAsConst(m_holders))
        PluginManager::addObject(holder);

    core->initPluginManager();

    QCOMPARE(core->getPluginObj(QStringLiteral("TCSERVICE")), serviceLower);
    QCOMPARE(HCore::getPluginDllName(Id("VXApp.TcService")), QStringLiteral("libtcservice2.so"));
    QVERIFY(HCore::getPluginDllName(Id("VXApp.Unknown")).isEmpty());
    QCOMPARE(core->getPluginObj(QStringLiteral("nothing")), static_cast<QObject *>(nullptr));
    QCOMPARE(core->getPluginIDByObject(service), QStringLiteral("VXApp.TcService"));
    QVERIFY(core->getPluginIDByObject(nullptr).isEmpty());
    QVERIFY(HCore::customTypes().contains(QStringLiteral("tcservice")));
    QVERIFY(!HCore::customTypes().contains(QStringLiteral("plainholder")));

    // Names: hasType lower-cases, customMetaId(QString) does not.
    QVERIFY(HCore::hasType(QStringLiteral("TcService")));
    QCOMPARE(HCore::customMetaId(QStringLiteral("TcService")), -1);
    QCOMPARE(HCore::customMetaId(QStringLiteral("tcservice")), m_serviceMetaId);
    // const char*: the name first, then the plug-in id.
    QCOMPARE(HCore::customMetaId("tcservice"), m_serviceMetaId);
    QCOMPARE(HCore::customMetaId("VXApp.TcService"), m_serviceMetaId);
    QVERIFY(HCore::hasType("VXApp.TcService"));
    QVERIFY(!HCore::hasType("VXApp.Nowhere"));
    QCOMPARE(HCore::customMetaId("VXApp.Nowhere"), -1);

    std::unique_ptr<QObject> byId(core->createCustomObject(Id("VXApp.TcService")));
    QVERIFY(qobject_cast<TcService *>(byId.get()));
    QCOMPARE(static_cast<TcService *>(byId.get())->answer, 42);
    std::unique_ptr<QObject> byName(core->createCustomObject(QStringLiteral("TCService")));
    QVERIFY(qobject_cast<TcService *>(byName.get()));
    QVERIFY(byName.get() != byId.get());
    QCOMPARE(core->createCustomObject(QStringLiteral("NoSuchClass")),
             static_cast<QObject *>(nullptr));

    // A holder without a class: its id is known but creates nothing, silently.
    QSignalSpy failed(core, &HCore::newPluginCreateFailed);
    QVERIFY(HCore::hasType(Id("VXApp.PlainHolder")));
    QCOMPARE(HCore::customMetaId(Id("VXApp.PlainHolder")), 0);
    QCOMPARE(core->createCustomObject(Id("VXApp.PlainHolder")), static_cast<QObject *>(nullptr));
    QCOMPARE(failed.count(), 0);
}

void TestVxCore::unknownIdFailsWithWarningAndSignal()
{
    HCore *core = HCore::instance();
    QSignalSpy failed(core, &HCore::newPluginCreateFailed);
    QTest::ignoreMessage(QtWarningMsg, "HCore::createCustomObject "
                                       "\"创建组件失败，组件编号：VXApp.NotLoaded\"");
    QCOMPARE(core->createCustomObject(Id("VXApp.NotLoaded")), static_cast<QObject *>(nullptr));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("VXApp.NotLoaded"));
}

void TestVxCore::poolChangesReachTheRegistry()
{
    HCore *core = HCore::instance();
    core->initPlugins(QStringList());
    core->initPlugins(QStringList());

    // Subscribed twice: the second delivery finds the name and does nothing.
    QObject *late = makeHolder(QStringLiteral("LateService"), m_serviceMetaId, "VXApp.LateService",
                               QStringLiteral("liblate.so"));
    QObject *lateUpper = makeHolder(QStringLiteral("LATESERVICE"), 0, "VXApp.LateUpper",
                                    QStringLiteral("libupper.so"));
    PluginManager::addObject(late);
    PluginManager::addObject(lateUpper);
    QCOMPARE(core->getPluginObj(QStringLiteral("lateservice")), late);
    QCOMPARE(HCore::getPluginDllName(Id("VXApp.LateService")), QStringLiteral("liblate.so"));
    // The second name of the same lower-case text was ignored entirely.
    QVERIFY(!HCore::hasType(Id("VXApp.LateUpper")));

    PluginManager::removeObject(late);
    QVERIFY(!core->hasPluginObj(QStringLiteral("LateService")));
    QVERIFY(!HCore::hasType(QStringLiteral("LateService")));
    QVERIFY(!HCore::hasType(Id("VXApp.LateService")));
    QVERIFY(HCore::getPluginDllName(Id("VXApp.LateService")).isEmpty());
    // Its same-named twin was never indexed, so removing it changes nothing.
    PluginManager::removeObject(lateUpper);
    QVERIFY(HCore::hasType(QStringLiteral("tcservice")));
    delete late;
    delete lateUpper;
}

void TestVxCore::sessionFacts()
{
    HCore *core = HCore::instance();
    QCOMPARE(core->getCurrentMode(), QStringLiteral("1"));
    core->setCurrentMode(QStringLiteral("99"));
    core->setCurrentPortivaIP(QStringLiteral("10.1.1.1"));
    core->setCurrentPortivaPort(QStringLiteral("9000"));
    core->setCurrentToken(QStringLiteral("tok"));
    QCOMPARE(core->getCurrentMode(), QStringLiteral("99"));
    QCOMPARE(core->getCurrentPortivaIP(), QStringLiteral("10.1.1.1"));
    QCOMPARE(core->getCurrentPortivaPort(), QStringLiteral("9000"));
    QCOMPARE(core->getCurrentToken(), QStringLiteral("tok"));

    core->SetAppVersion(QStringLiteral("2.10.3"));
    core->SetAppVersion(QStringLiteral("3.0.0"));
    QCOMPARE(core->GetAppVersion(), QStringLiteral("2.10.3"));
}

void TestVxCore::orderStation_data()
{
    QTest::addColumn<QString>("isiip");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("expected");

    QTest::newRow("lan") << QString() << "trade host" << "A2B3-C4D" << "ntfs" << "aa-bb"
                         << QStringLiteral("PC;IIP=[内网连接];IPORT=[内网连接];LIP=10.0.0.9;MAC=AA-BB;"
                                           "HD=WD-123;PCN=TRADEHOST;CPU=BFEBFBFF000906EA;"
                                           "PI=C^NTFS^237G;VOL=0A2B-3C4D@PROD7;2103;LAN");
    QTest::newRow("internet") << "1" << "trade host" << "A2B3-C4D" << "ntfs" << "aa-bb"
                              << QStringLiteral("PC;IIP=8.8.4.4;IPORT=7001;LIP=10.0.0.9;MAC=AA-BB;"
                                                "HD=WD-123;PCN=TRADEHOST;CPU=BFEBFBFF000906EA;"
                                                "PI=C^NTFS^237G;VOL=0A2B-3C4D@PROD7;2103");
    QTest::newRow("long host cut, long serial kept, no file system")
        << "1" << "abcdefghijklmnopqrstuvwxyz" << "1234 5678 9ABC" << "" << "mac"
        << QStringLiteral("PC;IIP=8.8.4.4;IPORT=7001;LIP=10.0.0.9;MAC=MAC;HD=WD-123;"
                          "PCN=ABCDEFGHIJKLMNOPQRST;CPU=BFEBFBFF000906EA;PI=NA;"
                          "VOL=123456789ABC@PROD7;2103");
    QTest::newRow("placeholder texts stay literal")
        << "1" << "host%1" << "" << "ntfs" << "%2%11"
        << QStringLiteral("PC;IIP=8.8.4.4;IPORT=7001;LIP=10.0.0.9;MAC=%2%11;HD=WD-123;"
                          "PCN=HOST%1;CPU=BFEBFBFF000906EA;PI=C^NTFS^237G;VOL=0000-0000@PROD7;2103");
}

void TestVxCore::orderStation()
{
    QFETCH(QString, isiip);
    QFETCH(QString, host);
    QFETCH(QString, serial);
    QFETCH(QString, fileSystem);
    QFETCH(QString, mac);
    QFETCH(QString, expected);

    m_services.staticCfg.clear();
    if (!isiip.isNull())
        m_services.staticCfg.insert(QStringLiteral("PORTIVA/ISIIP"), isiip);
    m_services.staticCfg.insert(QStringLiteral("platforminfo/productid"), QStringLiteral("prod7"));
    m_services.host = host;
    m_services.serial = serial;
    m_services.fileSystem = fileSystem;

    HCore *core = HCore::instance();
    core->setCurrentInternetIP(QStringLiteral("8.8.4.4"));
    core->setCurrentConnectPort(QStringLiteral("7001"));
    core->setCurrentConnectIP(QStringLiteral("10.0.0.9"));
    core->setCurrentMacInfo(mac); // rebuilds with all three facts
    QCOMPARE(core->getOrderStation(), expected);

    // Facts that do not rebuild leave the cached text alone.
    core->setCurrentInternetIP(QStringLiteral("1.1.1.1"));
    QCOMPARE(core->getOrderStation(), expected);
}

void TestVxCore::orderStationShapeOnThisMachine()
{
    vxcore::HCoreServices::setCurrent(nullptr);
    HCore::instance()->setCurrentMacInfo(QStringLiteral("00-11-22-33-44-55"));
    const QString station = HCore::instance()->getOrderStation();
    vxcore::HCoreServices::setCurrent(&m_services);

    const QRegularExpression shape(QStringLiteral(
        "^PC;IIP=\\[内网连接\\];IPORT=\\[内网连接\\];LIP=10\\.0\\.0\\.9;MAC=00-11-22-33-44-55;"
        "HD=[^;]*;PCN=[^;]{0,20};CPU=[^;]{0,20};PI=[^;]+;VOL=[^;@]*@;2103;LAN$"));
    QVERIFY2(shape.match(station).hasMatch(), qPrintable(station));
    QVERIFY(!station.contains(QLatin1Char(' ')));
    QCOMPARE(station, station.toUpper());
}

void TestVxCore::localNetAndTerminalId_data()
{
    QTest::addColumn<QString>("isiip");
    QTest::addColumn<bool>("local");
    QTest::newRow("absent") << QString() << true;
    QTest::newRow("one") << "1" << false;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("not a number") << "yes" << true;
}

void TestVxCore::localNetAndTerminalId()
{
    QFETCH(QString, isiip);
    QFETCH(bool, local);
    m_services.staticCfg.clear();
    if (!isiip.isNull())
        m_services.staticCfg.insert(QStringLiteral("PORTIVA/ISIIP"), isiip);
    QCOMPARE(HCore::instance()->IsLocalNet(), local);

    QCOMPARE(HCore::instance()->getClientTerminalID(),
             QStringLiteral("Kestrun-1.8.0.20190325-release"));
    m_services.staticCfg.insert(QStringLiteral("platforminfo/version"), QStringLiteral("V9"));
    QCOMPARE(HCore::instance()->getClientTerminalID(), QStringLiteral("V9"));
}

void TestVxCore::commonInformation()
{
    HCore *core = HCore::instance();
    QVERIFY(core->getCommonInfoKeys().isEmpty());
    const QVariant absent = core->getCommonInfo(QStringLiteral("missing"));
    QCOMPARE(absent.userType(), int(QMetaType::QString));
    QVERIFY(absent.toString().isEmpty());

    core->setCommonInfo(QStringLiteral("b"), 2);
    core->setCommonInfo(QStringLiteral("a"), QStringLiteral("one"));
    core->setCommonInfo(QStringLiteral("b"), 3);
    QCOMPARE(core->getCommonInfoKeys(), QStringList() << "a" << "b");
    QCOMPARE(core->getCommonInfo(QStringLiteral("b")), QVariant(3));
}

void TestVxCore::settingsForwarding()
{
    HCore *core = HCore::instance();
    core->saveSetting(QStringLiteral("k"), 5, QStringLiteral("grp"), QStringLiteral("bob"),
                      QSettings::SystemScope);
    QCOMPARE(m_services.lastGroup, QStringLiteral("grp"));
    QCOMPARE(m_services.lastUser, QStringLiteral("bob"));
    QCOMPARE(m_services.lastScope, QSettings::SystemScope);
    QCOMPARE(m_services.store.value(QStringLiteral("grp/k")), QVariant(5));

    // Through the meta-object with the defaulted arguments left out.
    QVariant value;
    QVERIFY(QMetaObject::invokeMethod(core, "settings", Q_RETURN_ARG(QVariant, value),
                                      Q_ARG(QString, QStringLiteral("k")),
                                      Q_ARG(QString, QStringLiteral("grp"))));
    QCOMPARE(value, QVariant(5));
    core->settings(QStringLiteral("other"));
    QCOMPARE(m_services.lastGroup, QString());
    QCOMPARE(m_services.lastUser, QString());
    QCOMPARE(m_services.lastScope, QSettings::UserScope);
}

void TestVxCore::skins()
{
    m_workspace->writeFile(QStringLiteral("skins/default/skin.ini"), "[skin]\ndefaultload=true\n");
    m_workspace->writeFile(QStringLiteral("skins/default/app.css"), "QWidget { color: red; }");
    m_workspace->writeFile(QStringLiteral("skins/default/view.css"), "default view");
    m_workspace->writeFile(QStringLiteral("skins/navyblue/skin.ini"), "[skin]\n");
    m_workspace->writeFile(QStringLiteral("skins/navyblue/app.css"), "QWidget { color: navy; }");
    m_workspace->writeFile(QStringLiteral("skins/navyblue/view.css"), "navy view");

    HCore *core = HCore::instance();
    SkinnedView view;
    QVERIFY(!SkinManager::exists());
    core->addStyle2View(&view, QStringLiteral("view.css")); // no skin library yet: ignored

    core->initSkinManager();
    QCOMPARE(m_services.user(QStringLiteral("skinInitState")), QVariant(true));
    QVERIFY(core->getCurrentSkinId().isEmpty()); // the empty id names no skin
    QCOMPARE(core->getAllSkins(), QStringList() << "default" << "navyblue");

    core->addStyle2View(&view, QStringLiteral("view.css"));
    QSignalSpy relayed(core, &HCore::signalSkinChanged);
    m_services.store.remove(FakeServices::fullKey(QString(), QStringLiteral("skinInitState")));
    core->changeSkin(QStringLiteral("navyblue"));
    QCOMPARE(m_services.user(QStringLiteral("skinId")), QVariant(QStringLiteral("navyblue")));
    QCOMPARE(m_services.user(QStringLiteral("skinInitState")), QVariant(true));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: navy; }"));
    QCOMPARE(view.styles.last(), QStringLiteral("navy view"));
    QCOMPARE(relayed.count(), 0); // no relay before login

    core->loginSucess(QStringLiteral("bob"));
    m_services.store.remove(FakeServices::fullKey(QString(), QStringLiteral("skinInitState")));
    core->changeSkin();
    QCOMPARE(m_services.user(QStringLiteral("skinId")), QVariant(QStringLiteral("default")));
    QVERIFY(!m_services.user(QStringLiteral("skinInitState")).isValid());
    QCOMPARE(core->getCurrentSkinId(), QStringLiteral("default"));
    QCOMPARE(view.styles.last(), QStringLiteral("default view"));
    QCOMPARE(relayed.count(), 1);

    core->loginSucess(QStringLiteral("bob"));
    core->changeSkin(QStringLiteral("navyblue"));
    QCOMPARE(relayed.count(), 3); // relayed once per connection

    // A saved skin is loaded at start-up and skinInitState is left alone.
    m_services.store.insert(FakeServices::fullKey(QString(), QStringLiteral("skinInitState")),
                            false);
    m_services.store.insert(FakeServices::fullKey(QString(), QStringLiteral("skinId")),
                            QStringLiteral("default"));
    core->initSkinManager();
    QCOMPARE(core->getCurrentSkinId(), QStringLiteral("default"));
    QCOMPARE(m_services.user(QStringLiteral("skinInitState")), QVariant(false));
}

void TestVxCore::additionalContexts()
{
    HCore *core = HCore::instance();
    QSignalSpy changed(core, &HCore::contextChanged);
    const Id a("ctx.a"), b("ctx.b"), c("ctx.c");

    core->updateAdditionalContexts(HContext(), HContext(a, b), HCore::High);
    QCOMPARE(idTexts(changed.last().at(0).value<HContext>()), QStringList() << "ctx.b" << "ctx.a");
    core->updateAdditionalContexts(HContext(), HContext(c), HCore::Low);
    // The same id in remove and add moves to the front of the chosen list.
    core->updateAdditionalContexts(HContext(a), HContext(a), HCore::High);
    QCOMPARE(idTexts(changed.last().at(0).value<HContext>()),
             QStringList() << "ctx.a" << "ctx.b" << "ctx.c");
    // Any value other than 0 means the low list.
    core->updateAdditionalContexts(HContext(b), HContext(b), HCore::ContextPriority(7));
    QCOMPARE(idTexts(changed.last().at(0).value<HContext>()),
             QStringList() << "ctx.a" << "ctx.b" << "ctx.c");

    core->updateAdditionalContexts(HContext(a, b, c), HContext(), HCore::High);
    QVERIFY(changed.last().at(0).value<HContext>().isEmpty());
}

void TestVxCore::contextObjects()
{
    HCore *core = HCore::instance();
    QWidget w1, w2;
    TestContext first(&w1, HContext(Id("ctx.page"), Id("ctx.high")));
    TestContext sameWidget(&w1, HContext(Id("ctx.other")));
    TestContext second(&w2, HContext(Id("ctx.second")));
    core->updateAdditionalContexts(HContext(), HContext(Id("ctx.high")), HCore::High);

    core->addContextObject(&first);
    core->addContextObject(&sameWidget); // the first object of a widget stays
    core->addContextObject(&second);
    QCOMPARE(core->contextObject(&w1), &first);

    QSignalSpy aboutToChange(core, &HCore::contextAboutToChange);
    QSignalSpy changed(core, &HCore::contextChanged);
    core->updateContextObject(QList<IContext *>() << &first << &second);
    QCOMPARE(aboutToChange.count(), 1);
    QCOMPARE(core->currentContextObject(), &first);
    // "ctx.high" stands once, at its high-list position.
    QCOMPARE(idTexts(changed.last().at(0).value<HContext>()),
             QStringList() << "ctx.high" << "ctx.page" << "ctx.second");

    // Removing an unregistered object that shares the widget drops the entry.
    core->removeContextObject(&sameWidget);
    QCOMPARE(core->contextObject(&w1), static_cast<IContext *>(nullptr));
    QCOMPARE(changed.count(), 1); // it was not active

    core->removeContextObject(&second);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(idTexts(changed.last().at(0).value<HContext>()),
             QStringList() << "ctx.high" << "ctx.page");

    core->updateContextObject(QList<IContext *>());
    core->updateAdditionalContexts(HContext(Id("ctx.high")), HContext(), HCore::High);
    QCOMPARE(core->currentContextObject(), static_cast<IContext *>(nullptr));
}

void TestVxCore::focusSelectsContextObjects()
{
    auto *app = qobject_cast<HApplication *>(qApp);
    HCore *core = HCore::instance();
    QWidget main;
    auto *panel = new QWidget(&main);
    auto *edit = new QLineEdit(panel);
    auto *plain = new QLineEdit(&main);
    app->setMainWindow(&main);
    main.show();
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));

    TestContext outer(&main, HContext(Id("ctx.main")));
    TestContext inner(panel, HContext(Id("ctx.panel")));
    core->addContextObject(&outer);
    core->addContextObject(&inner);

    QSignalSpy changed(core, &HCore::contextChanged);
    edit->setFocus();
    core->updateFocusWidget(nullptr, edit);
    QCOMPARE(core->currentContextObject(), &inner);
    QCOMPARE(idTexts(changed.last().at(0).value<HContext>()),
             QStringList() << "ctx.panel" << "ctx.main");

    // A menu taking the focus leaves the active objects as they are.
    QMenu menu;
    core->updateFocusWidget(edit, &menu);
    QCOMPARE(core->currentContextObject(), &inner);

    plain->setFocus();
    core->updateFocusWidget(edit, plain);
    QCOMPARE(core->currentContextObject(), &outer);

    core->removeContextObject(&inner);
    core->removeContextObject(&outer);
    QCOMPARE(core->currentContextObject(), static_cast<IContext *>(nullptr));
}

void TestVxCore::raiseWindowRestoresMinimisedMain()
{
    auto *app = qobject_cast<HApplication *>(qApp);
    QWidget main;
    auto *child = new QWidget(&main);
    app->setMainWindow(&main);
    main.show();
    main.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    HCore::instance()->raiseWindow(child);
    QCOMPARE(main.windowState(), Qt::WindowStates(Qt::WindowMaximized));

    QWidget other;
    other.show();
    other.setWindowState(Qt::WindowMinimized);
    HCore::instance()->raiseWindow(&other); // not the main window: state untouched
    QCOMPARE(other.windowState(), Qt::WindowStates(Qt::WindowMinimized));
    HCore::instance()->raiseWindow(nullptr);
}

void TestVxCore::applicationObject()
{
    auto *app = qobject_cast<HApplication *>(qApp);
    QVERIFY(app);
    QCOMPARE(app->objectName(), QStringLiteral("VXApp"));
    QVERIFY(app->qt_metacast("IHSkin"));
    QCOMPARE(app->qt_metacast("com.morvelane.Plugin.ISkin"), app->qt_metacast("IHSkin"));

    QWidget first, second;
    app->setMainWindow(&first);
    app->setMainWindow(nullptr);
    QCOMPARE(app->mainWindow(), &first);
    QCOMPARE(HCore::instance()->mainWindow(), &first);
    app->setMainWindow(&second);
    QCOMPARE(app->mainWindow(), &second);

    const QString sheet = qApp->styleSheet();
    app->loadSkin(QStringLiteral("QLabel { color: green; }"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: green; }"));
    app->loadSkin(sheet);
}

void TestVxCore::altF4Filter_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("swallowed");
    QTest::newRow("alt") << int(Qt::AltModifier) << true;
    QTest::newRow("ctrl alt") << int(Qt::AltModifier | Qt::ControlModifier) << false;
    QTest::newRow("none") << int(Qt::NoModifier) << false;
}

void TestVxCore::altF4Filter()
{
    QFETCH(int, modifiers);
    QFETCH(bool, swallowed);
    KeyRecorder widget;
    widget.installEventFilter(qApp);
    QTest::keyPress(&widget, Qt::Key_F4, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(widget.presses, swallowed ? 0 : 1);
}

void TestVxCore::widgetContainer()
{
    HWidgetContainer source;
    QVERIFY(source.qt_metacast("com.morvelane.Plugin.IPage"));
    QVERIFY(source.qt_metacast("com.morvelane.Plugin.IMemory"));
    QCOMPARE(source.pageKey(), 0);
    QCOMPARE(source.supportOperateMenu(), static_cast<QMenu *>(nullptr));

    QPointer<HWidgetContainer> copy(source.slotCopyWidget());
    QVERIFY(copy);
    auto *main = qobject_cast<HWidget *>(copy->mainWidget());
    QVERIFY(main);
    QCOMPARE(main->parentWidget(), &source);
    QCOMPARE(copy->pageKey(), 0);
    QCOMPARE(copy->supportOperateMenu(), static_cast<QMenu *>(nullptr));

    QSignalSpy closed(copy.data(), &HWidgetContainer::signalClosed);
    copy->show();
    copy->close();
    QCOMPARE(closed.count(), 1);

    // The copy's page went away with its source: the copy forwards nowhere.
    auto *orphanSource = new HWidgetContainer;
    std::unique_ptr<HWidgetContainer> orphan(orphanSource->slotCopyWidget());
    delete orphanSource;
    QCOMPARE(orphan->mainWidget(), static_cast<QWidget *>(nullptr));
    orphan->save();
    orphan->loadSkin(QVariant());
    delete copy.data();
}

void TestVxCore::floatingWindowsRoundTrip()
{
    HFloatWidgetManager *manager = HFloatWidgetManager::instance();
    QVERIFY(manager->qt_metacast("com.morvelane.Plugin.IMemory"));
    QVERIFY(HCore::hasType(Id("TcMemoryPage")));

    auto *page1 = new TcMemoryPage;
    auto *page2 = new TcMemoryPage;
    HFloatWidget w1, w2, w3, empty;
    w1.setCenterWidget(page1);
    w2.setCenterWidget(page2);
    w3.setCenterWidget(new QLabel(QStringLiteral("plain")));
    QTest::ignoreMessage(QtWarningMsg, "center widget has been set");
    w1.setCenterWidget(new QLabel(&w1));
    QCOMPARE(w1.centerWidget(), page1);
    w1.setGeometry(40, 50, 300, 200);
    w1.show();
    for (HFloatWidget *w : {&w1, &w2, &w3, &empty})
        QVERIFY(manager->addWidget(w));

    manager->save();
    QCOMPARE(m_services.user(QStringLiteral("widgetManager/count")), QVariant(4));
    QCOMPARE(page1->saves, 1);
    QCOMPARE(page2->saves, 1);
    const QString first = QStringLiteral("widgetManager/child") + QChar(0);
    QCOMPARE(HFloatWidgetManager::keyPrefix(2), QStringLiteral("widgetManager/child") + QChar(2));
    QCOMPARE(m_services.user(first + "/visible"), QVariant(true));
    QCOMPARE(m_services.user(first + "/centerWidget"), QVariant(QStringLiteral("TcMemoryPage")));
    QCOMPARE(m_services.user(HFloatWidgetManager::keyPrefix(2) + "/centerWidget"),
             QVariant(QStringLiteral("QLabel")));
    QVERIFY(!m_services.user(HFloatWidgetManager::keyPrefix(3) + "/geometry").isValid());

    for (HFloatWidget *w : {&w1, &w2, &w3, &empty})
        QVERIFY(manager->removeWidget(w));
    manager->restore();
    const QList<HFloatWidget *> restored = manager->allWidgets();
    QCOMPARE(restored.size(), 4);
    auto *again = qobject_cast<TcMemoryPage *>(restored.at(0)->centerWidget());
    QVERIFY(again);
    QCOMPARE(again->restores, 1);
    QVERIFY(restored.at(0)->isVisible());
    QCOMPARE(restored.at(0)->geometry(), w1.geometry());
    QVERIFY(qobject_cast<TcMemoryPage *>(restored.at(1)->centerWidget()));
    QVERIFY(!restored.at(1)->isVisible());
    auto *label = qobject_cast<QLabel *>(restored.at(2)->centerWidget());
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("QLabelis invaild."));
    auto *missing = qobject_cast<QLabel *>(restored.at(3)->centerWidget());
    QVERIFY(missing);
    QCOMPARE(missing->text(), QStringLiteral("is invaild."));

    // A deleted window leaves the list; a restore appends again.
    qDeleteAll(restored);
    QVERIFY(manager->allWidgets().isEmpty());
}

void TestVxCore::floatingWindowList()
{
    HFloatWidgetManager *manager = HFloatWidgetManager::instance();
    HFloatWidget w;
    QTest::ignoreMessage(QtDebugMsg, "Current Container is null");
    QVERIFY(!manager->addWidget(nullptr));
    QVERIFY(manager->addWidget(&w));
    QTest::ignoreMessage(QtDebugMsg, "Current Container already exists");
    QVERIFY(!manager->addWidget(&w));
    QCOMPARE(manager->allWidgets(), QList<HFloatWidget *>() << &w);
    QVERIFY(manager->removeWidget(&w));
    QTest::ignoreMessage(QtDebugMsg, "Current widget does not exist");
    QVERIFY(!manager->removeWidget(&w));
    QVERIFY(!manager->removeWidget(nullptr));
}

// Without the test's services the core reaches the user's settings store
// and the static configuration.
void TestVxCore::realStoresBehindTheCore()
{
#if defined(VXCORE_TEST_WITH_CFG)
    vxcore::HCoreServices::setCurrent(nullptr);
    HCore *core = HCore::instance();
    ConfigManager::instance()->init(QStringLiteral("alice"));
    ConfigManager::instance()->initSettingDatabase();
    QVERIFY(core->settingsDatabase());
    QCOMPARE(core->currentUserName(), QStringLiteral("alice"));

    // The first floating window's keys hold the character of code 0.
    const QString key = HFloatWidgetManager::keyPrefix(0) + QStringLiteral("/visible");
    core->saveSetting(key, true);
    core->saveSetting(HFloatWidgetManager::keyPrefix(1) + QStringLiteral("/visible"), false);
    core->saveSetting(QStringLiteral("skinId"), QStringLiteral("navyblue"), QStringLiteral("grp"));
    QCOMPARE(core->settings(key), QVariant(true));
    QCOMPARE(core->settings(QStringLiteral("skinId"), QStringLiteral("grp")),
             QVariant(QStringLiteral("navyblue")));
    QVERIFY(!core->settings(QStringLiteral("skinId")).isValid());

    CDataBase::GetInstance()->SetStaticCfgValue(QStringLiteral("PORTIVA"), QStringLiteral("ISIIP"),
                                                QStringLiteral("1"), false);
    CDataBase::GetInstance()->SetStaticCfgValue(QStringLiteral("platforminfo"),
                                                QStringLiteral("version"), QStringLiteral("V7"),
                                                false);
    const bool local = core->IsLocalNet();
    const QString terminal = core->getClientTerminalID();
    vxcore::HCoreServices::setCurrent(&m_services);
    QVERIFY(!local);
    QCOMPARE(terminal, QStringLiteral("V7"));
#else
    QSKIP("built without the configuration and database libraries");
#endif
}

void TestVxCore::reboot_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withMainWindow");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("with update check") << 0 << true << QStringList{"checkupdate=1"};
    QTest::newRow("for the user") << 1 << true << QStringList{"checkupdate=0", "userid=u%1x"};
    QTest::newRow("close only") << 2 << true << QStringList();
    QTest::newRow("no main window") << 0 << false << QStringList{"checkupdate=1"};
}

void TestVxCore::reboot()
{
    QFETCH(int, mode);
    QFETCH(bool, withMainWindow);
    QFETCH(QStringList, arguments);

    // A stand-in main window that only counts close requests.
    class Window : public QWidget
    {
    public:
        int closes = 0;

    protected:
        void closeEvent(QCloseEvent *event) override
        {
            ++closes;
            QWidget::closeEvent(event);
        }
    };
    auto *app = qobject_cast<HApplication *>(qApp);
    Window window;
    window.show();
    // The windows of earlier tests are gone, so there is no main window
    // unless this row sets one.
    if (withMainWindow)
        app->setMainWindow(&window);
    else
        QVERIFY(!app->mainWindow());

    m_services.starts.clear();
    HCore::instance()->setUserID(QStringLiteral("u%1x"));
    const bool started = HCore::instance()->reboot(mode);

    QCOMPARE(started, !arguments.isEmpty());
    if (arguments.isEmpty()) {
        QVERIFY(m_services.starts.isEmpty());
    } else {
        QCOMPARE(m_services.starts.size(), 1);
        QCOMPARE(m_services.starts.at(0).mid(1), arguments);
        QCOMPARE(m_services.starts.at(0).at(0),
                 QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    }
    QCOMPARE(window.closes, withMainWindow ? 1 : 0);
}

void TestVxCore::updaterThatFailsKeepsRunning()
{
    CVxUpdate updater;
    updater.setCmd(m_workspace->filePath(QStringLiteral("no-such-updater")));
    QTest::ignoreMessage(QtInfoMsg, "\"启动更新程序失败\"");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"失败原因:.+\"$")));
    updater.slotStart();
    // Nothing asked the application to quit: a loop started now still runs.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(5); });
    QCOMPARE(QCoreApplication::exec(), 5);
}

void TestVxCore::updaterQuitsOnceStarted()
{
    const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
    QVERIFY(!sh.isEmpty());
    CVxUpdate updater;
    updater.setCmd(sh);
    updater.addArgs(QStringLiteral("-c"));
    updater.addArgs(QStringLiteral("exit 0"));
    QTest::ignoreMessage(QtInfoMsg, "\"启动更新程序成功\"");
    QTimer::singleShot(0, &updater, &CVxUpdate::slotStart);
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestVxCore::askBidRelay()
{
    QVariantMap record{{QStringLiteral("price"), QStringLiteral("10.05")}};
    VxConnectManager::sendAskBidOperateSignal(record); // no relay yet: nothing happens
    QCOMPARE(VxConnectManager::m_connectManager, static_cast<VxConnectManager *>(nullptr));

    VxConnectManager *relay = VxConnectManager::getInstance();
    QCOMPARE(VxConnectManager::getInstance(), relay);
    QSignalSpy spy(relay, &VxConnectManager::signal_AskBidOperate);
    VxConnectManager::sendAskBidOperateSignal(record);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toMap(), record);
    delete relay;
    QCOMPARE(VxConnectManager::m_connectManager, static_cast<VxConnectManager *>(nullptr));
}

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    HApplication app(argc, argv, QApplication::ApplicationFlags);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestVxCore tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_vxcore.moc"
