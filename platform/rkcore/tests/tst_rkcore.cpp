#include <rkcore/invokerbase.h>
#include <rkcore/irkabstractpage.h>
#include <rkcore/irkmemory.h>
#include <rkcore/irknavigation.h>
#include <rkcore/irkskin.h>
#include <rkcore/irkdictmanger.h>
#include <rkcore/irkzoom.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkconnector.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkpic.h>
#include <rkcore/rkeventbus.h>
#include <rkcore/rkfactory.h>
#include <rkcore/rkhttp.h>
#include <rkcore/rkiplugin.h>
#include <rkcore/rkpluginmanager.h>
#include <rkcore/rkplugininfo.h>
#include <vxappfolder/appfolder.h>
#include <vxplugin/iplugin.h>
#include <vxplugin/plugindetailsview.h>
#include <rkcore/rkpluginview.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QAction>
#include <QDirIterator>
#include <QLineEdit>
#include <QHttpMultiPart>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <type_traits>

using VxTesting::HttpResponse;
using VxTesting::HttpTestServer;

namespace {

// A skinned widget that records what the core hands it.
class SkinnedView : public QWidget, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    QWidget *widget() override { return this; }
    void loadSkin(const QVariant &style) override
    {
        received.append(style);
        IRkSkin::loadSkin(style);
    }
    QList<QVariant> received;
};

// A page answering every interface of the core.
class FullPage : public QWidget, public IRkAbstractPage, public IRkNavigation, public IRkSkin,
                 public IRkMemory
{
    Q_OBJECT
    Q_INTERFACES(IRkAbstractPage IRkNavigation IRkSkin IRkMemory)

public:
    QWidget *widget() override { return this; }
    void save(QVariantMap &state) override { state.insert(QStringLiteral("x"), 1); }
    void restore(const QVariantMap &state) override { restored = state; }
    QVariantMap restored;
};

// The main window's methods that other libraries call by name.
class Window : public QObject
{
    Q_OBJECT

public:
    QUrl opened;
    QString message;
    int logins = 0;

public slots:
    void open(const QUrl &url) { opened = url; }
    void addGlobalMsg(const QString &text) { message = text; }
    void slotLogin() { ++logins; }
    QUrl getCanVisiteUrl(const QString &text, const QString &prefix)
    {
        return QUrl(prefix + text);
    }
    QString threadName() { return QThread::currentThread()->objectName(); }
};

class Subscriber : public QObject
{
public:
    QStringList seen;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == RkEventBus::mEventObj
            && event->type() == RkEvent::typeForStr(QStringLiteral("CodeChanged")))
            seen.append(static_cast<RkEvent *>(event)->value().toString());
        return false;
    }
};

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

} // namespace

class TestRkCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsSpaces();
    void badSettingsKeys_data();
    void badSettingsKeys();
    void binaryAndListValues();
    void loginNamesAndUserFolders();
    void standardFolders();

    void skinsReachRegisteredViews();
    void skinPathsStayInsideTheSkin();

    void applicationIdentityAndMainWindow();
    void deviceFactsAndMenus();
    void coreMadeOnAWorkerBelongsToTheMainThread();
    void cleanDir();

    void interfaceCasts();
    void invokerWithoutResult();
    void invokerWithResult();
    void invokerRefusals();
    void factory();
    void eventBus();
    void connectorAndPictures();

    void pluginInterfacesStayApart();
    void pluginLoading();
    void disabledPluginIsNotLoaded();

    void httpInvalidUrl();
    void httpGetAndPost();
    void httpsRefusedWithoutTrust();

private:
    void writeSkin(const QString &skin, const QString &file, const QByteArray &text);

    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

void TestRkCore::init()
{
    m_ws.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_ws->isValid());
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
    RkPluginManager::setPluginPaths(QStringList());
}

void TestRkCore::cleanup()
{
    RkPluginManager::resetInstance();
    RkCore::resetInstance();
    RkCfg::resetInstance();
    RkEventBus::resetInstance();
    m_ws.reset();
}

void TestRkCore::writeSkin(const QString &skin, const QString &file, const QByteArray &text)
{
    m_ws->writeFile(QStringLiteral("app/res/rkskin/") + skin + QLatin1Char('/') + file, text);
}

// ---- settings

void TestRkCore::settingsSpaces()
{
    RkCfg *cfg = RkCfg::instance();
    RkCore *core = RkCore::instance();
    m_ws->writeFile(QStringLiteral("app/res/rkcfg/servercfg.ini"),
                    "[Global]\nhost=shipped.example\nport=80\n");

    QCOMPARE(cfg->spaceName(), QStringLiteral("global"));
    QCOMPARE(core->value(QStringLiteral("servercfg.ini:Global/host")).toString(),
             QStringLiteral("shipped.example"));
    core->setValue(QStringLiteral("servercfg.ini:Global/host"), QStringLiteral("global.example"));
    core->setValue(QStringLiteral("webversion"), 7);

    cfg->toUserSpace(QStringLiteral("alice"));
    QCOMPARE(cfg->spaceName(), QStringLiteral("alice"));
    // The user space does not see the global value, only the shipped one.
    QCOMPARE(core->value(QStringLiteral("servercfg.ini:Global/host")).toString(),
             QStringLiteral("shipped.example"));
    QVERIFY(!cfg->value(QStringLiteral("webversion")).isValid());
    core->setValue(QStringLiteral("servercfg.ini:Global/host"), QStringLiteral("alice.example"));
    QCOMPARE(core->value(QStringLiteral("servercfg.ini:Global/port")).toInt(), 80);

    cfg->toUserSpace(QStringLiteral("bob"));
    QCOMPARE(core->value(QStringLiteral("servercfg.ini:Global/host")).toString(),
             QStringLiteral("shipped.example"));
    QCOMPARE(core->value(QStringLiteral("servercfg.ini:Global/missing"), 5).toInt(), 5);

    cfg->toGlobalSpace();
    QCOMPARE(core->value(QStringLiteral("servercfg.ini:Global/host")).toString(),
             QStringLiteral("global.example"));
    QCOMPARE(cfg->value(QStringLiteral("webversion")).toInt(), 7);

    // Stored values outlive the objects.
    RkCore::resetInstance();
    RkCfg::resetInstance();
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
    RkCfg::instance()->toUserSpace(QStringLiteral("alice"));
    QCOMPARE(RkCore::instance()->value(QStringLiteral("servercfg.ini:Global/host")).toString(),
             QStringLiteral("alice.example"));
}

void TestRkCore::badSettingsKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("parent folder") << QStringLiteral("../x.ini:G/k");
    QTest::newRow("absolute") << QStringLiteral("/tmp/x.ini:G/k");
    QTest::newRow("two sub-folders") << QStringLiteral("a/b/x.ini:G/k");
    QTest::newRow("climbing sub-folder") << QStringLiteral("a/../x.ini:G/k");
    QTest::newRow("dot segment") << QStringLiteral("./x.ini:G/k");
    QTest::newRow("backslash") << QStringLiteral("a\\..\\x.ini:G/k");
    QTest::newRow("no file") << QStringLiteral(":G/k");
    QTest::newRow("no entry") << QStringLiteral("x.ini:");
}

void TestRkCore::badSettingsKeys()
{
    QFETCH(QString, key);
    RkCore *core = RkCore::instance();
    const QStringList before = filesBelow(m_ws->path());
    core->setValue(key, QStringLiteral("written"));
    QVERIFY(!RkCfg::instance()->setValue(key, QStringLiteral("written")));
    QCOMPARE(core->value(key, QStringLiteral("default")).toString(), QStringLiteral("default"));
    QCOMPARE(filesBelow(m_ws->path()), before);

    // One sub-folder is fine.
    QVERIFY(RkCfg::instance()->setValue(QStringLiteral("market/x.ini:G/k"), 3));
    QCOMPARE(core->value(QStringLiteral("market/x.ini:G/k")).toInt(), 3);
}

void TestRkCore::binaryAndListValues()
{
    RkCore *core = RkCore::instance();
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    core->setValue(QStringLiteral("UserInfo.ini:u1/token"), bytes);
    core->setValue(QStringLiteral("UserInfo.ini:u1/remember"), true);
    const QString text = QString::fromUtf8("\xe4\xb8\xad,=;\"x");
    core->setValue(QStringLiteral("UserInfo.ini:u1/name"), text);
    m_ws->writeFile(QStringLiteral("app/res/rkcfg/list.ini"), "[G]\nhosts=a.example, b.example\n");

    RkCfg::resetInstance();
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
    QCOMPARE(core->value(QStringLiteral("UserInfo.ini:u1/token")).toByteArray(), bytes);
    QCOMPARE(core->value(QStringLiteral("UserInfo.ini:u1/remember")).toBool(), true);
    QCOMPARE(core->value(QStringLiteral("UserInfo.ini:u1/name")).toString(), text);
    QCOMPARE(core->value(QStringLiteral("list.ini:G/hosts")).toStringList(),
             QStringList({QStringLiteral("a.example"), QStringLiteral("b.example")}));
}

void TestRkCore::loginNamesAndUserFolders()
{
    RkCore *core = RkCore::instance();
    RkCfg *cfg = RkCfg::instance();
    core->loginSucess(QStringLiteral("alice"));
    cfg->toUserSpace(QStringLiteral("alice"));
    core->loginSucess(QStringLiteral("bob"));
    core->loginSucess(QStringLiteral("alice"));
    core->loginSucess(QString());
    QCOMPARE(core->currentUserName(), QStringLiteral("alice"));
    QCOMPARE(core->loginNameSortByTime(), QStringList({QStringLiteral("alice"), QStringLiteral("bob")}));
    // Recording a login keeps the caller's space.
    QCOMPARE(cfg->spaceName(), QStringLiteral("alice"));
    cfg->toUserSpace(QStringLiteral("bob"));
    QCOMPARE(core->loginNameSortByTime().size(), 2);

    // A login name never leaves the users' folder.
    const QString users = m_ws->filePath(QStringLiteral("cfg/users/"));
    for (const QString &name : {QStringLiteral(".."), QStringLiteral("../../evil"), QStringLiteral("a/b")}) {
        cfg->toUserSpace(name);
        const QString folder = cfg->path();
        QVERIFY2(folder.startsWith(users), qPrintable(folder));
        QVERIFY(!folder.mid(users.size()).contains(QLatin1Char('/')));
        QVERIFY(folder.mid(users.size()) != QLatin1String(".."));
    }
    cfg->toUserSpace(QStringLiteral("carol"));
    QCOMPARE(cfg->path(), users + QStringLiteral("carol"));
    QCOMPARE(cfg->path(QStringLiteral("user.ini")), users + QStringLiteral("carol/user.ini"));
    QVERIFY(cfg->path(QStringLiteral("../x")).isEmpty());
    std::unique_ptr<QSettings> settings(cfg->settings(QStringLiteral("user.ini"), 0, 0, QString()));
    QVERIFY(settings);
    QCOMPARE(settings->fileName(), users + QStringLiteral("carol/user.ini"));
    QVERIFY(!cfg->settings(QStringLiteral("../user.ini"), 0, 0, QString()));
}

void TestRkCore::standardFolders()
{
    RkCfg *cfg = RkCfg::instance();
    QCOMPARE(cfg->stdPath(QStringLiteral("rkdata"), QString()), m_ws->filePath(QStringLiteral("cfg/rkdata")));
    QCOMPARE(cfg->stdPath(QStringLiteral("rkdata"), QStringLiteral("/ads")),
             m_ws->filePath(QStringLiteral("cfg/rkdata/ads")));
    QCOMPARE(cfg->stdPath(QStringLiteral("rkskin"), QString()), m_ws->appFilePath(QStringLiteral("res/rkskin")));
    QVERIFY(cfg->stdPath(QStringLiteral("rkdata"), QStringLiteral("../x")).isEmpty());
    QVERIFY(cfg->stdPath(QStringLiteral("nothing"), QString()).isEmpty());
    QCOMPARE(cfg->cleanPath(QStringLiteral("ap:html")), m_ws->appFilePath(QStringLiteral("res/html")));
}

// ---- skins

void TestRkCore::skinsReachRegisteredViews()
{
    writeSkin(QStringLiteral("black"), QStringLiteral("market/market.css"), "QWidget { color: white; }");
    writeSkin(QStringLiteral("white"), QStringLiteral("market/market.css"), "QWidget { color: black; }");
    writeSkin(QStringLiteral("white"), QStringLiteral("login/closeDialog.css"), "QDialog {}");
    RkCore *core = RkCore::instance();
    QCOMPARE(core->getAllSkins(), QStringList({QStringLiteral("black"), QStringLiteral("white")}));

    SkinnedView early;
    core->addStyle2View(&early, QStringLiteral("market/market.css"));
    QVERIFY(early.received.isEmpty()); // no skin yet

    core->init(nullptr);
    QCOMPARE(core->getCurrentSkinId(), QStringLiteral("black"));
    QCOMPARE(early.received.size(), 1);
    QCOMPARE(early.styleSheet(), QStringLiteral("QWidget { color: white; }"));

    SkinnedView late;
    core->addStyle2View(&late, QStringLiteral("login/closeDialog.css"));
    QCOMPARE(late.received.size(), 1);
    QVERIFY(!late.received.first().isValid()); // black has no such sheet
    QVERIFY(late.styleSheet().isEmpty());

    auto *gone = new SkinnedView;
    core->addStyle2View(gone, QStringLiteral("market/market.css"));
    delete gone;

    QSignalSpy changed(core, &RkCore::signalSkinChanged);
    QVERIFY(core->changeSkin(QStringLiteral("white")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("white"));
    QCOMPARE(early.styleSheet(), QStringLiteral("QWidget { color: black; }"));
    QCOMPARE(late.styleSheet(), QStringLiteral("QDialog {}"));

    // Registering again replaces the path.
    core->addStyle2View(&early, QStringLiteral("login/closeDialog.css"));
    QCOMPARE(early.styleSheet(), QStringLiteral("QDialog {}"));
    QVERIFY(!core->changeSkin(QStringLiteral("purple")));
    QCOMPARE(core->getCurrentSkinId(), QStringLiteral("white"));
    QCOMPARE(changed.size(), 1);

    // The chosen skin is taken again at the next start.
    RkCore::resetInstance();
    RkCore::instance()->init(nullptr);
    QCOMPARE(RkCore::instance()->getCurrentSkinId(), QStringLiteral("white"));
}

void TestRkCore::skinPathsStayInsideTheSkin()
{
    writeSkin(QStringLiteral("dark"), QStringLiteral("images/subject.png"), "png");
    writeSkin(QStringLiteral("dark"), QStringLiteral("top.png"), "png");
    writeSkin(QStringLiteral("other"), QStringLiteral("secret.css"), "secret");
    m_ws->writeFile(QStringLiteral("outside.css"), "outside");
    RkCore *core = RkCore::instance();
    QVERIFY(core->getCurrentSkinPath(QStringLiteral("top.png")).isEmpty());
    QVERIFY(core->changeSkin(QStringLiteral("dark")));
    const QString skin = m_ws->appFilePath(QStringLiteral("res/rkskin/dark/"));
    QCOMPARE(core->getCurrentSkinPath(QStringLiteral("subject.png")), skin + QStringLiteral("images/subject.png"));
    QCOMPARE(core->getCurrentSkinPath(QStringLiteral("top.png")), skin + QStringLiteral("top.png"));
    QCOMPARE(core->getCurrentSkinPath(QStringLiteral("none.png")), skin + QStringLiteral("none.png"));
    // Style sheets reach the skins' images through the search path.
    QVERIFY(QFileInfo::exists(QStringLiteral("RkSkin:dark/images/subject.png")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("RkSkin:dark/images/none.png")));
    QVERIFY(core->getCurrentSkinPath(QStringLiteral("../other/secret.css")).isEmpty());
    QVERIFY(core->getCurrentSkinPath(m_ws->filePath(QStringLiteral("outside.css"))).isEmpty());

    SkinnedView view;
    core->addStyle2View(&view, QStringLiteral("../other/secret.css"));
    QVERIFY(!view.received.last().isValid());
    // A link inside the skin that points out of it is not followed.
    QVERIFY(QFile::link(m_ws->filePath(QStringLiteral("outside.css")), skin + QStringLiteral("link.css")));
    core->addStyle2View(&view, QStringLiteral("link.css"));
    QVERIFY(!view.received.last().isValid());
}

// ---- application

void TestRkCore::applicationIdentityAndMainWindow()
{
    auto *app = qobject_cast<RkApplication *>(qApp);
    QVERIFY(app);
    QVERIFY(qobject_cast<HApplication *>(qApp));
    app->setAppId(QStringLiteral("id-1"));
    app->setAppKey(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    app->setProductId(QStringLiteral("prod-1"));
    QCOMPARE(app->appId(), QStringLiteral("id-1"));
    QCOMPARE(app->appKey(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    QCOMPARE(app->productId(), QStringLiteral("prod-1"));
    app->setApplicationVersion(QStringLiteral("3.2.1"));
    QCOMPARE(app->get(QStringLiteral("version")).toString(), QStringLiteral("3.2.1"));

    QCOMPARE(RkCore::instance()->mainWindow(), nullptr);
    auto *window = new QWidget;
    app->setRkmainWindow(window);
    QCOMPARE(app->rkmainWindow(), window);
    QCOMPARE(RkCore::instance()->mainWindow(), window);
    delete window;
    QCOMPARE(RkCore::instance()->mainWindow(), nullptr);

    IRkDictManger dict;
    app->setDictManager(&dict);
    QCOMPARE(app->dictManager(), &dict);
    QCOMPARE(dict.getBaseCodeInfoByKey(QStringLiteral("600000")).securityId, QString());
    app->setDictManager(nullptr);
}

void TestRkCore::deviceFactsAndMenus()
{
    RkCore *core = RkCore::instance();
    QVERIFY(core->getSysMemory().toLongLong() > 0);
    QVERIFY(core->getDiskTotalSize().isEmpty() || core->getDiskTotalSize().toLongLong() > 0);
    QFile machineId(QStringLiteral("/etc/machine-id"));
    if (machineId.open(QIODevice::ReadOnly))
        QCOMPARE(core->getDeviceId(), QString::fromLatin1(machineId.readAll()).trimmed());
    const QString mac = core->getMacAddress();
    QVERIFY(mac.isEmpty() || QRegularExpression(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$")).match(mac).hasMatch());
    core->getCPUID();
    core->getDiskNumber();

    QVERIFY(core->getLocalMenus().isEmpty());
    m_ws->writeFile(QStringLiteral("app/res/rkcfg/rkcore.ini"), "[Menu]\nlocal=101, 102\n");
    QCOMPARE(core->getLocalMenus(), QStringList({QStringLiteral("101"), QStringLiteral("102")}));
    const QList<QVariantMap> menus{{{QStringLiteral("MENU_ID"), 7}}};
    core->slotQueryMenuList(menus);
    QCOMPARE(core->menuList(), menus);
}

void TestRkCore::coreMadeOnAWorkerBelongsToTheMainThread()
{
    RkCore::resetInstance();
    RkCore *made = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&made] { made = RkCore::instance(); }));
    worker->start();
    QVERIFY(worker->wait(5000));
    QCOMPARE(made, RkCore::instance());
    QCOMPARE(made->thread(), qApp->thread());
}

void TestRkCore::cleanDir()
{
    RkCore *core = RkCore::instance();
    m_ws->writeFile(QStringLiteral("cache/a.txt"), "a");
    m_ws->writeFile(QStringLiteral("cache/sub/b.txt"), "b");
    m_ws->writeFile(QStringLiteral("cache/.hidden"), "h");
    QVERIFY(core->cleanDir(m_ws->filePath(QStringLiteral("cache"))));
    QVERIFY(QDir(m_ws->filePath(QStringLiteral("cache"))).exists());
    QVERIFY(filesBelow(m_ws->filePath(QStringLiteral("cache"))).isEmpty());
    QVERIFY(core->cleanDir(m_ws->filePath(QStringLiteral("missing"))));
    QVERIFY(!core->cleanDir(QString()));
    QVERIFY(!core->cleanDir(QStringLiteral("/")));
    QVERIFY(!core->cleanDir(QStringLiteral("//.")));
}

// ---- interfaces and calls by name

void TestRkCore::interfaceCasts()
{
    FullPage page;
    QObject *object = &page;
    struct Case { const char *name; void *expected; };
    const Case cases[] = {
        {"IRkAbstractPage", static_cast<IRkAbstractPage *>(&page)},
        {"net.pelidata.RkPlugin.IRkAbstractPage", static_cast<IRkAbstractPage *>(&page)},
        {"IRkNavigation", static_cast<IRkNavigation *>(&page)},
        {"net.pelidata.RkPlugin.IRkNavigation", static_cast<IRkNavigation *>(&page)},
        {"IRkSkin", static_cast<IRkSkin *>(&page)},
        {"net.pelidata.RkPlugin.IRkSkin", static_cast<IRkSkin *>(&page)},
        {"IRkMemory", static_cast<IRkMemory *>(&page)},
        {"com.morvelane.IRkMemory", static_cast<IRkMemory *>(&page)},
    };
    for (const Case &c : cases)
        QVERIFY2(object->qt_metacast(c.name) == c.expected, c.name);
    QVERIFY(object->inherits("IRkMemory"));
    QCOMPARE(qobject_cast<IRkZoom *>(object), nullptr);
    QCOMPARE(qobject_cast<IRkAbstractPage *>(object)->widget(), &page);

    // Defaults of what the page does not override.
    IRkAbstractPage *p = &page;
    QVERIFY(p->signalTitleChanged().isEmpty());
    QVERIFY(p->signalOpenNewUrl().isEmpty());
    p->init(QUrl(QStringLiteral("view://testpage?x=1")), QVariant());
    QCOMPARE(p->pageUrl(), QStringLiteral("view://testpage?x=1"));
    QVERIFY(p->lastVisited().isValid());
    p->setTitle(QStringLiteral("t"));
    QCOMPARE(p->title(), QStringLiteral("t"));
    IRkNavigation *n = &page;
    QVERIFY(!n->hasBack() && !n->hasForward());
    QVERIFY(n->getBackList().isEmpty());

    // Navigation numbers are the interface's own; names map onto them.
    QCOMPARE(int(IRkNavigation::Forward), 0);
    QCOMPARE(int(IRkNavigation::Back), 1);
    QCOMPARE(int(IRkNavigation::Reload), 2);
    QCOMPARE(int(IRkNavigation::Stop), 3);
    bool ok = false;
    QCOMPARE(IRkNavigation::navActionForName("Back", &ok), IRkNavigation::Back);
    QVERIFY(ok);
    QCOMPARE(IRkNavigation::navActionForName("Stop", &ok), IRkNavigation::Stop);
    IRkNavigation::navActionForName("ReloadAndBypassCache", &ok);
    QVERIFY(!ok);
}

void TestRkCore::invokerWithoutResult()
{
    Window window;
    InvokerBase invoker;
    invoker.addArg("QUrl", QUrl(QStringLiteral("view://market?code=1")));
    QVERIFY(invoker.invoke(&window, "open"));
    QCOMPARE(window.opened, QUrl(QStringLiteral("view://market?code=1")));
    QVERIFY(!invoker.result().isValid());

    InvokerBase text;
    text.arg("QString", QStringLiteral("hello"));
    QVERIFY(text.invoke(&window, "addGlobalMsg"));
    QCOMPARE(window.message, QStringLiteral("hello"));
    QVERIFY(InvokerBase().invoke(&window, "slotLogin"));
    QCOMPARE(window.logins, 1);
}

void TestRkCore::invokerWithResult()
{
    Window window;
    InvokerBase invoker;
    invoker.addArg("QString", QStringLiteral("words")).addArg("QString", QStringLiteral("https://s.example/s?wd="));
    invoker.setReturnType("QUrl");
    QVERIFY(invoker.invoke(&window, "getCanVisiteUrl"));
    QCOMPARE(invoker.result().toUrl(), QUrl(QStringLiteral("https://s.example/s?wd=words")));

    // An object of another thread answers from its thread.
    QThread thread;
    thread.setObjectName(QStringLiteral("worker"));
    Window remote;
    remote.moveToThread(&thread);
    thread.start();
    InvokerBase ask;
    ask.setReturnType("QString");
    QVERIFY(ask.invoke(&remote, "threadName"));
    QCOMPARE(ask.result().toString(), QStringLiteral("worker"));
    thread.quit();
    thread.wait();
}

void TestRkCore::invokerRefusals()
{
    Window window;
    InvokerBase invoker;
    QVERIFY(!invoker.invoke(nullptr, "open"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QMetaObject::invokeMethod: No such method.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("InvokerBase: cannot invoke.*"));
    QVERIFY(!invoker.invoke(&window, "noSuchMethod"));

    // Wrong argument type for the method.
    InvokerBase wrong;
    wrong.addArg("QString", QStringLiteral("x"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QMetaObject::invokeMethod: No such method.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("InvokerBase: cannot invoke.*"));
    QVERIFY(!wrong.invoke(&window, "open"));
    QVERIFY(window.opened.isEmpty());

    InvokerBase unknown;
    unknown.addArg("NoSuchType", 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("InvokerBase: unknown argument type.*"));
    QVERIFY(!unknown.invoke(&window, "open"));
}

void TestRkCore::factory()
{
    RkFactory<QWidget>::constructors().insert("TestLabel", [](QWidget *parent) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("label"));
        return w;
    });
    QVERIFY(RkFactory<QWidget>::keys().contains("TestLabel"));
    QWidget parent;
    QWidget *made = RkFactory<QWidget>::create(QStringLiteral("TestLabel"), &parent);
    QVERIFY(made);
    QCOMPARE(made->parent(), &parent);
    QCOMPARE(made->objectName(), QStringLiteral("label"));
    QCOMPARE(RkFactory<QWidget>::create(QStringLiteral("Unknown"), &parent), nullptr);
    RkFactory<QWidget>::constructors().remove("TestLabel");
}

void TestRkCore::eventBus()
{
    const int type = RkEvent::typeForStr(QStringLiteral("CodeChanged"));
    QCOMPARE(RkEvent::typeForStr(QStringLiteral("CodeChanged")), type);
    QVERIFY(RkEvent::typeForStr(QStringLiteral("RkSplitItem#BeginDrag")) != type);
    QVERIFY(type >= QEvent::User);

    Subscriber first, second;
    auto *gone = new Subscriber;
    RkEventBus::addSubscriber(&first);
    RkEventBus::addSubscriber(&second);
    RkEventBus::addSubscriber(gone);
    delete gone;
    RkEvent code(QStringLiteral("CodeChanged"), QStringLiteral("600000"));
    RkEventBus::send(&code);
    RkEvent other(QStringLiteral("CPSplitItem#EndDrag"), 1);
    RkEventBus::send(&other);
    QCOMPARE(first.seen, QStringList{QStringLiteral("600000")});
    QCOMPARE(second.seen, QStringList{QStringLiteral("600000")});

    RkEventBus::removeSubscriber(&second);
    RkEvent again(QStringLiteral("CodeChanged"), QStringLiteral("000001"));
    RkEventBus::send(&again);
    QCOMPARE(first.seen.size(), 2);
    QCOMPARE(second.seen.size(), 1);
}

void TestRkCore::connectorAndPictures()
{
    auto *window = new Window;
    RkConnector::registerSlot(window, SLOT(addGlobalMsg(QString)), QStringLiteral("message"));
    QByteArray slot;
    QCOMPARE(RkConnector::slotObject(QStringLiteral("message"), &slot), window);
    QCOMPARE(slot, QByteArray(SLOT(addGlobalMsg(QString))));
    QLineEdit edit;
    QVERIFY(RkConnector::connectTo(&edit, SIGNAL(textChanged(QString)), QStringLiteral("message")));
    edit.setText(QStringLiteral("typed"));
    QCOMPARE(window->message, QStringLiteral("typed"));
    delete window;
    QCOMPARE(RkConnector::slotObject(QStringLiteral("message")), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("RkConnector: nothing published.*"));
    QVERIFY(!RkConnector::connectTo(&edit, SIGNAL(textChanged(QString)), QStringLiteral("message")));

    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QDir().mkpath(m_ws->appFilePath(QStringLiteral("res/rkskin/white/images")));
    QVERIFY(image.save(m_ws->appFilePath(QStringLiteral("res/rkskin/white/images/back.png"))));
    QVERIFY(RkCore::instance()->changeSkin(QStringLiteral("white")));
    QVERIFY(!RkPic::icon(QStringLiteral("back"), QStringLiteral("png")).isNull());
    QVERIFY(RkPic::icon(QStringLiteral("nothing"), QStringLiteral("png")).isNull());

    const QIcon site(QPixmap::fromImage(image));
    RkPic::addFavicon(QUrl(QStringLiteral("https://www.example.com/a")), site);
    QAction action(nullptr);
    QVERIFY(!RkPic::favicon(QUrl(QStringLiteral("https://WWW.example.com/b")), &action).isNull());
    QVERIFY(!action.icon().isNull());
    QVERIFY(RkPic::favicon(QUrl(QStringLiteral("https://other.example/")), nullptr).isNull());
}

// ---- plug-ins

void TestRkCore::pluginInterfacesStayApart()
{
    // Both halves' plug-in bases and detail views live in one program.
    static_assert(!std::is_same<IPlugin, RkPlugin::IPlugin>::value, "one IPlugin for both halves");
    static_assert(!std::is_same<PluginDetailsView, RkPlugin::PluginDetailsView>::value,
                  "one details view for both halves");
    QCOMPARE(qobject_interface_iid<IPlugin *>(), "com.morvelane.com.IPlugin");
    QCOMPARE(qobject_interface_iid<RkPlugin::IPlugin *>(), "net.olvadata.www.IRkPlugin");
}

void TestRkCore::pluginLoading()
{
    RkPluginManager::setPluginPaths({QStringLiteral(RKPT_PLUGIN_DIR)});
    RkCore *core = RkCore::instance();
    QVERIFY(!core->hasType(QStringLiteral("testpage")));
    core->init(qobject_cast<RkApplication *>(qApp));

    const QList<RkPluginSpec *> specs = RkPluginManager::plugins();
    QCOMPARE(specs.size(), 1);
    QCOMPARE(specs.first()->name(), QStringLiteral("TestPages"));
    QCOMPARE(specs.first()->state(), RkPluginSpec::Running);
    QVERIFY(!specs.first()->hasError());
    QVERIFY(specs.first()->plugin()->property("extended").toBool());
    QVERIFY(qobject_cast<RkPlugin::IPlugin *>(specs.first()->plugin()));
    QVERIFY(specs.first()->plugin()->qt_metacast("net.olvadata.www.IRkPlugin"));

    QVERIFY(core->hasType(QStringLiteral("testpage")));
    QVERIFY(core->hasType(QStringLiteral("TESTPAGE")));
    QVERIFY(core->hasPluginObj(QStringLiteral("TestPage")));
    QVERIFY(!core->hasType(QStringLiteral("other")));
    QCOMPARE(core->createCustomObject(QStringLiteral("other")), nullptr);
    QCOMPARE(RkPluginManager::getObjectByName(QStringLiteral("testpage"))->property("id").toString(),
             QStringLiteral("RkApp.TEST"));

    std::unique_ptr<QObject> object(core->createCustomObject(QStringLiteral("testpage")));
    QVERIFY(object);
    QCOMPARE(object->metaObject()->className(), "TestPage");
    auto *page = qobject_cast<IRkAbstractPage *>(object.get());
    QVERIFY(page);
    page->init(QUrl(QStringLiteral("view://testpage?x=1")), QVariant());
    QCOMPARE(page->pageUrl(), QStringLiteral("view://testpage?x=1"));
    QCOMPARE(page->signalTitleChanged(), QStringLiteral("2windowTitleChanged(QString)"));

    // The plug-in's factory entry went into the one shared table.
    std::unique_ptr<QWidget> fromPlugin(RkFactory<QWidget>::create(QStringLiteral("TestFactoryWidget")));
    QVERIFY(fromPlugin);
    QCOMPARE(fromPlugin->objectName(), QStringLiteral("fromPlugin"));

    // Loading again adds nothing.
    RkPluginManager::loadPlugins();
    QCOMPARE(RkPluginManager::plugins().size(), 1);
}

void TestRkCore::disabledPluginIsNotLoaded()
{
    RkPluginManager::setPluginPaths({QStringLiteral(RKPT_PLUGIN_DIR)});
    RkPluginManager::loadPlugins();
    QCOMPARE(RkPluginManager::plugins().size(), 1);
    RkPluginManager::plugins().first()->setEnabled(false);
    RkCfg::instance()->toUserSpace(QStringLiteral("alice"));
    RkPluginManager::writeSettings();
    QCOMPARE(RkCfg::instance()->spaceName(), QStringLiteral("alice"));

    RkPluginManager::resetInstance();
    RkPluginManager::setPluginPaths({QStringLiteral(RKPT_PLUGIN_DIR)});
    RkPluginManager::loadPlugins();
    QCOMPARE(RkPluginManager::plugins().size(), 1);
    QCOMPARE(RkPluginManager::plugins().first()->state(), RkPluginSpec::Disabled);
    QVERIFY(!RkPluginManager::plugins().first()->isEnabled());
    QVERIFY(!RkCore::instance()->hasType(QStringLiteral("testpage")));
}

// ---- request helpers

void TestRkCore::httpInvalidUrl()
{
    QList<RkHttp::HttpResult> results;
    RkHttp::get(QUrl(), [&results](const RkHttp::HttpResult &r) { results.append(r); });
    QCOMPARE(results.size(), 1); // before get() returned
    QVERIFY(!results.first().success);
    QCOMPARE(results.first().data, QByteArray("url is invaild"));
    QVERIFY(results.first().cookie.isNull());

    QPointer<QHttpMultiPart> multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    RkHttp::postMulti(QUrl(QStringLiteral("http://[::1")), multi.data(),
                      [&results](const RkHttp::HttpResult &r) { results.append(r); });
    QCOMPARE(results.size(), 2);
    QVERIFY(!results.last().success);
    QTRY_VERIFY(multi.isNull()); // freed, as it was handed over
}

void TestRkCore::httpGetAndPost()
{
    HttpTestServer server;
    QVERIFY(server.start());
    HttpResponse page = HttpResponse::text("<html/>", 200, "text/html");
    page.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sid=1; Path=/")));
    server.route("GET", "/page", page);
    HttpResponse posted = HttpResponse::text("{\"state\":1}", 200, "application/json");
    posted.headers.append(qMakePair(QByteArray("Cookie"), QByteArray("c=2")));
    server.route("POST", "/upload", posted);
    server.route("GET", "/missing", HttpResponse::text("{\"error\":\"no\"}", 404, "application/json"));

    QList<RkHttp::HttpResult> results;
    auto collect = [&results](const RkHttp::HttpResult &r) { results.append(r); };
    RkHttp::get(server.url(QStringLiteral("/page")), collect);
    QVERIFY(results.isEmpty());
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(results.at(0).success);
    QCOMPARE(results.at(0).data, QByteArray("<html/>"));
    QCOMPARE(results.at(0).cookie.toByteArray(), QByteArray("sid=1; Path=/"));
    QVERIFY(!server.requests().at(0).hasHeader("userId"));
    QVERIFY(!server.requests().at(0).hasHeader("prodId"));

    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"file\""));
    part.setBody("payload-bytes");
    multi->append(part);
    RkHttp::postMulti(server.url(QStringLiteral("/upload")), multi, collect);
    QTRY_COMPARE(results.size(), 2);
    QVERIFY(results.at(1).success);
    QCOMPARE(results.at(1).cookie.toByteArray(), QByteArray("c=2"));
    QVERIFY(server.requests().at(1).body.contains("payload-bytes"));
    QVERIFY(server.requests().at(1).header("Content-Type").startsWith("multipart/form-data"));

    RkHttp::get(server.url(QStringLiteral("/missing")), collect);
    QTRY_COMPARE(results.size(), 3);
    QVERIFY(!results.at(2).success);
    QVERIFY(!results.at(2).data.contains("error\":\"no"));
    QVERIFY(!results.at(2).data.isEmpty());
}

void TestRkCore::httpsRefusedWithoutTrust()
{
    VxTesting::TestCertificate certificate;
    QString error;
    QVERIFY2(certificate.generate(m_ws->filePath(QStringLiteral("tls")), &error), qPrintable(error));
    HttpTestServer server;
    server.setTls(certificate.certificate(), certificate.privateKey());
    QVERIFY(server.start());
    server.route("GET", "/page", HttpResponse::text("secret"));

    QList<RkHttp::HttpResult> results;
    RkHttp::get(server.url(QStringLiteral("/page")),
                [&results](const RkHttp::HttpResult &r) { results.append(r); });
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(!results.first().success);
    QVERIFY(!results.first().data.contains("secret"));
    QVERIFY(server.requests().isEmpty());
    QCOMPARE(RkHttp::getSslConfig().peerVerifyMode(), QSslSocket::VerifyPeer);
}

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    TestRkCore tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_rkcore.moc"
