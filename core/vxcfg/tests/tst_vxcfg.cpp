#include <vxcfg/configmanager.h>
#include <vxcfg/hconfig.h>
#include <vxcfg/settingsdatabase.h>

#include <vxappfolder/appfolder.h>
#include <vxtesting/testmain.h>

#include <vxdatabase/database.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString kSystem = QStringLiteral("<system>");

// Reads the rows of a settings file over a connection of its own.
QMap<QString, QVariant> fileRows(const QString &file)
{
    QMap<QString, QVariant> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT key, value FROM settings"));
            while (q.next())
                rows.insert(q.value(0).toString(), q.value(1));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return rows;
}

void writeRow(const QString &file, const QString &key, const QVariant &value)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO settings VALUES (?, ?)")));
        q.addBindValue(key);
        q.addBindValue(value);
        QVERIFY(q.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
}

// The smallest installation that HConfig::init accepts, under the workspace's
// application folder.
void writeInstallation(const VxTesting::TestWorkspace &ws)
{
    ws.writeFile(QStringLiteral("app/root.cfg"), "[VXAPP]\nDATAPATH=./res\nVERSION=3.7\n");
    ws.writeFile(QStringLiteral("app/res/config.ini"), "[CONFIG]\nSKINDIR=/skins\nPLUGINDIR=/../plugins\n");
    QDir().mkpath(ws.appFilePath(QStringLiteral("res/skins/default")));
    QDir().mkpath(ws.appFilePath(QStringLiteral("plugins")));
}

void clearSearchPaths()
{
    for (const char *prefix : {"VXData", "VXSkin", "VXPlugin", "VXImg", "VXUsers", "VXHtml"})
        QDir::setSearchPaths(QLatin1String(prefix), {});
}

// Closes the manager's database: a refused user leaves none open.
void logout()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused user id")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no settings database")));
    ConfigManager::instance()->init(QString());
    ConfigManager::instance()->initSettingDatabase();
}

} // namespace

class TestVxCfg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // HConfig
    void rootCfg_data();
    void rootCfg();
    void rootCfgNotFound();
    void localCfg_data();
    void localCfg();
    void simulatorSelection_data();
    void simulatorSelection();
    void skinCheck_data();
    void skinCheck();
    void initRegistersSearchPaths();
    void shippedInstallationLoads();
    void moduleCfg_data();
    void moduleCfg();
    void dictionary();
    void currentUser_data();
    void currentUser();

    // SettingsDatabase
    void fullKeys_data();
    void fullKeys();
    void valuesSurviveReopen();
    void defaultsAndCache();
    void remove_data();
    void remove();
    void childKeys_data();
    void childKeys();
    void groupAndKey_data();
    void groupAndKey();
    void clearAll();
    void unopenableFileKeepsCache();
    void storedLineHidesSecrets();

    // ConfigManager
    void managerBeforeLogin();
    void managerPerUserFile();
    void managerRefusesUnsafeUser();
    void managerFromThreads();
    void managerInvokable();
};

void TestVxCfg::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_vxcfg"));
}

void TestVxCfg::rootCfg_data()
{
    QTest::addColumn<QString>("appFolder");   // relative to the workspace
    QTest::addColumn<QString>("rootAt");      // folder of root.cfg, relative to the workspace
    QTest::addColumn<QByteArray>("content");  // "%ABS%" is replaced by the workspace path
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("dataFolder");  // relative to the workspace, or <system>
    QTest::addColumn<QString>("version");

    QTest::newRow("in the program folder") << "app" << "app" << QByteArray("[VXAPP]\nDATAPATH=.\nVERSION=5.1\n")
                                           << true << "app" << "5.1";
    QTest::newRow("from the parent folder") << "app" << "" << QByteArray("[VXAPP]\nDATAPATH=./res\n")
                                            << true << "res" << "2.0";
    QTest::newRow("two levels up") << "a/b/app" << "a" << QByteArray("[VXAPP]\nDATAPATH=.\n") << true << "a"
                                   << "2.0";
    QTest::newRow("dot slash data slash") << "app" << "app" << QByteArray("[VXAPP]\nDATAPATH=./data/\n") << true
                                          << "app/data" << "2.0";
    QTest::newRow("System in any case") << "app" << "app" << QByteArray("[VXAPP]\nDATAPATH=System\n") << true
                                        << kSystem << "2.0";
    QTest::newRow("absolute with backslash") << "app" << "app"
                                             << QByteArray("[VXAPP]\nDATAPATH=\"%ABS%/elsewhere\\\\\"\n") << true
                                             << "elsewhere" << "2.0";
    QTest::newRow("absolute with slash") << "app" << "app" << QByteArray("[VXAPP]\nDATAPATH=%ABS%/x/y/\n") << true
                                         << "x/y" << "2.0";
    QTest::newRow("no DATAPATH: root.cfg's folder") << "app" << "" << QByteArray("[VXAPP]\nVERSION=4\n") << true
                                                    << "" << "4";
    QTest::newRow("keys only in another group") << "app" << "app" << QByteArray("[OTHER]\nDATAPATH=/nowhere\n")
                                                << true << "app" << "2.0";
    QTest::newRow("UTF-8 folder name") << "app" << "app" << QByteArray("[VXAPP]\nDATAPATH=./数据\n") << true
                                       << QString::fromUtf8("app/数据") << "2.0";
    QTest::newRow("file without keys") << "app" << "app" << QByteArray("; nothing\n") << false << "" << "";
    // Qt reads a @Variant(...) value with its binary stream reader, which
    // trusts the counts inside: such a file is refused, however it is written.
    QTest::newRow("streamed value") << "app" << "app"
                                    << QByteArray("[VXAPP]\nDATAPATH=.\n[CONFIG]\nSKINDIR=@Variant(\\0\\0\\0\\xbibm3)\n")
                                    << false << "" << "";
    QTest::newRow("streamed value behind escapes")
        << "app" << "app" << QByteArray("[VXAPP]\nDATAPATH=.\nX=\"\\x40Var\\\niant(\\0\\0\\0\\xbibm3)\"\n") << false
        << "" << "";
    QTest::newRow("streamed value in a list") << "app" << "app"
                                              << QByteArray("[VXAPP]\nX=a, \\100Variant(\\0\\0\\0\\xbibm3)\n")
                                              << false << "" << "";
    QTest::newRow("other @ forms are read") << "app" << "app"
                                            << QByteArray("[VXAPP]\nDATAPATH=.\nX=@ByteArray(abc)\nY=@Size(1 2)\n")
                                            << true << "app" << "2.0";
    QTest::newRow("program folder wins over parent") << "app" << "app" << QByteArray("[VXAPP]\nDATAPATH=./mine\n")
                                                     << true << "app/mine" << "2.0";
}

void TestVxCfg::rootCfg()
{
    QFETCH(QString, appFolder);
    QFETCH(QString, rootAt);
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(QString, dataFolder);
    QFETCH(QString, version);

    VxTesting::TestWorkspace ws;
    QVERIFY(ws.isValid());
    const QString app = ws.filePath(appFolder);
    QDir().mkpath(app);
    AppFolder::setPath(app);
    content.replace("%ABS%", ws.path().toUtf8());
    ws.writeFile(rootAt.isEmpty() ? QStringLiteral("root.cfg") : rootAt + QStringLiteral("/root.cfg"), content);
    if (QByteArray(QTest::currentDataTag()) == "program folder wins over parent")
        ws.writeFile(QStringLiteral("root.cfg"), "[VXAPP]\nDATAPATH=./theirs\n");

    HConfig &cfg = HConfig::instance();
    cfg.appDataPath.clear();
    cfg.version.clear();
    QCOMPARE(cfg.loadRootCfg(), ok);
    if (!ok)
        return;
    const QString expected = dataFolder == kSystem
                                 ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                 : QDir::cleanPath(ws.filePath(dataFolder));
    QCOMPARE(cfg.appDataPath, expected);
    QCOMPARE(cfg.version, version);
}

void TestVxCfg::rootCfgNotFound()
{
    VxTesting::TestWorkspace ws;
    for (QDir dir(ws.appPath()); !dir.isRoot(); dir.cdUp()) {
        if (dir.exists(QStringLiteral("root.cfg")))
            QSKIP("a folder above the temporary folder holds a root.cfg");
    }
    if (QDir::root().exists(QStringLiteral("root.cfg")))
        QSKIP("the root folder holds a root.cfg");

    QTest::ignoreMessage(QtDebugMsg, "can not found root.cfg");
    HConfig &cfg = HConfig::instance();
    cfg.appDataPath.clear();
    QVERIFY(!cfg.init());
    QVERIFY(cfg.appDataPath.isEmpty());
}

void TestVxCfg::localCfg_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("folders");  // skin, plug-in, image, log, account (suffixes)

    const QStringList defaults = {"/skins", "/plugins", "/images", "/logs", "/accounts"};
    QTest::newRow("all five") << true
                              << QByteArray("[CONFIG]\nSKINDIR=/s\nPLUGINDIR=/p\nIMAGES=/i\nLOGPATH=/l\nACCOUNTDIR=/a\n")
                              << true << QStringList{"/s", "/p", "/i", "/l", "/a"};
    QTest::newRow("some keys") << true << QByteArray("[CONFIG]\nPLUGINDIR=/../plugins\n") << true
                               << QStringList{"/skins", "/../plugins", "/images", "/logs", "/accounts"};
    QTest::newRow("no CONFIG group, one key") << true << QByteArray("[LOGCONFIG]\nLogLevel=1\n") << true
                                              << defaults;
    QTest::newRow("file without keys") << true << QByteArray("[CONFIG]\n") << false << QStringList();
    QTest::newRow("no file") << false << QByteArray() << false << QStringList();
}

void TestVxCfg::localCfg()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(QStringList, folders);

    VxTesting::TestWorkspace ws;
    if (exists)
        ws.writeFile(QStringLiteral("data/config.ini"), content);
    HConfig &cfg = HConfig::instance();
    cfg.appDataPath = ws.filePath(QStringLiteral("data"));
    QCOMPARE(cfg.loadADLocalCfg(), ok);
    if (!ok)
        return;
    const QString data = cfg.appDataPath;
    QCOMPARE(cfg.skinPath, data + folders.at(0));
    QCOMPARE(cfg.pluginPath, data + folders.at(1));
    QCOMPARE(cfg.imagePath, data + folders.at(2));
    QCOMPARE(cfg.logPath, data + folders.at(3));
    QCOMPARE(cfg.configValues().value(QStringLiteral("ACCOUNTDIR")).toString(), folders.at(4));
    QCOMPARE(cfg.configValues().size(), 5);
}

void TestVxCfg::simulatorSelection_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("selected");
    QTest::newRow("scenario in the application folder") << QByteArray("SCENARIO=res/demo/scenario.json") << true;
    QTest::newRow("no entry") << QByteArray() << false;
    QTest::newRow("file missing") << QByteArray("SCENARIO=res/demo/none.json") << false;
    QTest::newRow("file outside the application folder") << QByteArray("SCENARIO=../outside.json") << false;
    QTest::newRow("absolute path outside") << QByteArray("SCENARIO=/etc/hostname") << false;
}

void TestVxCfg::simulatorSelection()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, selected);
    VxTesting::TestWorkspace ws;
    ws.writeFile(QStringLiteral("app/res/demo/scenario.json"), "{}");
    ws.writeFile(QStringLiteral("outside.json"), "{}");
    ws.writeFile(QStringLiteral("app/res/config.ini"), "[CONFIG]\nSKINDIR=/skins\n[SIMULATOR]\n" + entry + "\n");
    HConfig &cfg = HConfig::instance();
    cfg.appDataPath = ws.appFilePath(QStringLiteral("res"));
    QVERIFY(cfg.loadADLocalCfg());
    const QString app = QDir(ws.appPath()).canonicalPath();
    QCOMPARE(cfg.scenarioFile, selected ? app + QStringLiteral("/res/demo/scenario.json") : QString());
    QCOMPARE(cfg.demoPluginPath, selected ? app + QStringLiteral("/demo") : QString());
}

void TestVxCfg::skinCheck_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("ok");

    QTest::newRow("default") << QStringList{"default"} << QStringList() << true;
    QTest::newRow("among others") << QStringList{"navyblue", "default", "white"} << QStringList() << true;
    QTest::newRow("Default only") << QStringList{"Default"} << QStringList() << false;
    QTest::newRow("a file named default") << QStringList{"white"} << QStringList{"default"} << false;
    QTest::newRow("no skins") << QStringList() << QStringList() << false;
}

void TestVxCfg::skinCheck()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(bool, ok);

    VxTesting::TestWorkspace ws;
    ws.writeFile(QStringLiteral("app/root.cfg"), "[VXAPP]\nDATAPATH=./res\n");
    ws.writeFile(QStringLiteral("app/res/config.ini"), "[CONFIG]\nSKINDIR=/skins\n");
    QDir().mkpath(ws.appFilePath(QStringLiteral("res/skins")));
    for (const QString &f : folders)
        QDir().mkpath(ws.appFilePath(QStringLiteral("res/skins/") + f));
    for (const QString &f : files)
        ws.writeFile(QStringLiteral("app/res/skins/") + f, "x");

    clearSearchPaths();
    QCOMPARE(HConfig::instance().init(), ok);
    // A failed check stops the load before the search paths.
    QCOMPARE(QDir::searchPaths(QStringLiteral("VXData")).isEmpty(), !ok);
}

void TestVxCfg::initRegistersSearchPaths()
{
    VxTesting::TestWorkspace ws;
    writeInstallation(ws);
    QDir().mkpath(ws.appFilePath(QStringLiteral("res/images")));
    clearSearchPaths();

    const int threadsBefore = QThreadPool::globalInstance()->maxThreadCount();
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    HConfig &cfg = HConfig::instance();
    QVERIFY(cfg.init());

    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), qMax(4, threadsBefore * 2));
    QCOMPARE(QSettings::defaultFormat(), QSettings::IniFormat);
    QCOMPARE(cfg.version, QStringLiteral("3.7"));

    const QString data = ws.appFilePath(QStringLiteral("res"));
    const QList<QPair<QString, QString>> expected = {
        {"VXData", data},
        {"VXSkin", data + "/skins"},
        {"VXPlugin", data + "/../plugins"},
        {"VXImg", data + "/images"},
        {"VXUsers", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + "/quorix/vxapp/accounts"},
        {"VXHtml", data},
    };
    for (const auto &e : expected)
        QCOMPARE(QDir::searchPaths(e.first), QStringList{e.second});

    // Files resolve through the prefixes.
    ws.writeFile(QStringLiteral("app/res/skins/default/app.css"), "x");
    QVERIFY(QFileInfo::exists(QStringLiteral("VXSkin:default/app.css")));
    QVERIFY(QCoreApplication::libraryPaths().contains(QDir(ws.appFilePath(QStringLiteral("plugins"))).canonicalPath()));
}

// The root.cfg and res/ that the build puts into the application folder.
void TestVxCfg::shippedInstallationLoads()
{
    VxTesting::TestWorkspace ws;
    QVERIFY(ws.copyResources());
    QVERIFY(QFile::copy(VxTesting::builtAppDir() + QStringLiteral("/root.cfg"), ws.appFilePath(QStringLiteral("root.cfg"))));
    QDir().mkpath(ws.appFilePath(QStringLiteral("plugins")));

    HConfig &cfg = HConfig::instance();
    QVERIFY(cfg.init());
    const QString data = ws.appFilePath(QStringLiteral("res"));
    QCOMPARE(cfg.appDataPath, data);
    QCOMPARE(QDir(cfg.skinPath).canonicalPath(), QDir(data + QStringLiteral("/skins")).canonicalPath());
    QCOMPARE(QDir(cfg.pluginPath).canonicalPath(), QDir(ws.appFilePath(QStringLiteral("plugins"))).canonicalPath());
    QVERIFY(QFileInfo::exists(QStringLiteral("VXSkin:default/skin.ini")));
}

void TestVxCfg::moduleCfg_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("pairs");  // key, value, key, value ...

    QTest::newRow("entries") << true << QByteArray("[Modules]\nTrade=libtrade.so\nQuote=2\n") << true
                             << QStringList{"Quote", "2", "Trade", "libtrade.so"};
    QTest::newRow("UTF-8 and a comma") << true << QByteArray("[Modules]\nname=交易,行情\n") << true
                                       << QStringList{"name", QString::fromUtf8("交易,行情")};
    QTest::newRow("other groups ignored") << true << QByteArray("[Other]\na=1\n[Modules]\nb=2\n") << true
                                          << QStringList{"b", "2"};
    QTest::newRow("no file") << false << QByteArray() << false << QStringList();
}

void TestVxCfg::moduleCfg()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(QStringList, pairs);

    VxTesting::TestWorkspace ws;
    if (exists)
        ws.writeFile(QStringLiteral("data/modules.cfg"), content);
    else
        QTest::ignoreMessage(QtWarningMsg, "can not found modules.cfg");
    HConfig &cfg = HConfig::instance();
    cfg.appDataPath = ws.filePath(QStringLiteral("data"));
    QCOMPARE(cfg.loadModuleCfg(), ok);
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        QCOMPARE(cfg.modules().value(pairs.at(i)), pairs.at(i + 1));
}

void TestVxCfg::dictionary()
{
    VxTesting::TestWorkspace ws;
    ws.writeFile(QStringLiteral("data/dictionary/top.ini"),
                 "[LinkageType]\n1=账户联动\n[Shared]\nwho=top\nlist=a,b\n[Deep]\nx/y=three\n");
    ws.writeFile(QStringLiteral("data/dictionary/a/nested.dat"), "[Shared]\nwho=nested\n[Nested]\nonly=1\n");
    ws.writeFile(QStringLiteral("data/dictionary/a/b/deeper.ini"), "[Shared]\nwho=deeper\n");
    ws.writeFile(QStringLiteral("data/dictionary/z.ini"), "[Shared]\nwho=z\nplain = spaced \n");
    ws.writeFile(QStringLiteral("data/dictionary/general.ini"), "nosection=1\n");

    HConfig &cfg = HConfig::instance();
    cfg.appDataPath = ws.filePath(QStringLiteral("data"));
    cfg.loadDictionary();

    CDataBase *db = CDataBase::GetInstance();
    QCOMPARE(db->GetStaticCfgValue(QStringLiteral("LinkageType"), QStringLiteral("1")),
             QString::fromUtf8("账户联动"));
    // Files of a folder come before those of its subfolders, deeper last.
    QCOMPARE(db->GetStaticCfgValue(QStringLiteral("Shared"), QStringLiteral("who")), QStringLiteral("deeper"));
    QCOMPARE(db->GetStaticCfgValue(QStringLiteral("Nested"), QStringLiteral("only")), QStringLiteral("1"));
    QCOMPARE(db->GetStaticCfgValue(QStringLiteral("Shared"), QStringLiteral("list")), QStringLiteral("a,b"));
    QCOMPARE(db->GetStaticCfgValue(QStringLiteral("Shared"), QStringLiteral("plain")), QStringLiteral("spaced"));
    // Three parts: section and key from the first two.
    QCOMPARE(db->GetStaticCfgValue(QStringLiteral("Deep"), QStringLiteral("x")), QStringLiteral("three"));
    // Keys without a section are ignored.
    QCOMPARE(db->GetStaticCfgValue(QStringLiteral("General"), QStringLiteral("nosection")), QString());
}

void TestVxCfg::currentUser_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("plain id") << "alice" << true;
    QTest::newRow("digits and dot") << "10086.a-b_c" << true;
    QTest::newRow("Chinese") << QString::fromUtf8("张三") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent path") << "../evil" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false;
}

void TestVxCfg::currentUser()
{
    QFETCH(QString, user);
    QFETCH(bool, accepted);

    HConfig &cfg = HConfig::instance();
    cfg.setCurrentUser(QStringLiteral("previous"));
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused user id")));
    cfg.setCurrentUser(user);

    const QString expectedUser = accepted ? user : QString();
    QCOMPARE(cfg.currentUser, expectedUser);
    QCOMPARE(ConfigManager::instance()->currentUserName(), expectedUser);

    const QSettings users(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VxTest"),
                          QStringLiteral("User/vxapp"));
    const QString folder = QFileInfo(users.fileName()).absolutePath();
    QCOMPARE(cfg.getCurrentUserPath(QStringLiteral("layouts")),
             folder + QLatin1Char('/') + expectedUser + QStringLiteral("/layouts"));
}

void TestVxCfg::fullKeys_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fullKey");

    QTest::newRow("no group") << QStringList() << "k" << "k";
    QTest::newRow("one group") << QStringList{"g"} << "k" << "g/k";
    QTest::newRow("nested groups") << QStringList{"a", "b"} << "k" << "a/b/k";
    QTest::newRow("empty key") << QStringList{"g"} << "" << "g";
    QTest::newRow("key with slash") << QStringList{"g"} << "x/y" << "g/x/y";
    QTest::newRow("NUL in key") << QStringList{"widgetManager"} << QString(QStringLiteral("child") + QChar(0))
                                << QString(QStringLiteral("widgetManager/child") + QChar(0));
}

void TestVxCfg::fullKeys()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, key);
    QFETCH(QString, fullKey);

    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath(QStringLiteral("s/usercfg.db"));
    {
        SettingsDatabase db(ws.filePath(QStringLiteral("s")), QStringLiteral("usercfg"));
        for (const QString &g : groups)
            db.beginGroup(g);
        QCOMPARE(db.group(), groups.join(QLatin1Char('/')));
        db.setValue(key, 42);
        QVERIFY(db.contains(key));
        for (int i = 0; i < groups.size(); ++i)
            db.endGroup();
        QCOMPARE(db.group(), QString());
        QCOMPARE(db.getAlleffectiveKeyAndValues().keys(), QStringList{fullKey});
        QCOMPARE(db.value(fullKey).toInt(), 42);
    }
    const QMap<QString, QVariant> rows = fileRows(file);
    QCOMPARE(rows.keys(), QStringList{fullKey});
    QCOMPARE(rows.value(fullKey).toInt(), 42);
}

void TestVxCfg::valuesSurviveReopen()
{
    VxTesting::TestWorkspace ws;
    const QString folder = ws.filePath(QStringLiteral("work/u"));
    const QByteArray geometry("\x01\x00\xff\x10", 4);
    {
        SettingsDatabase db(folder + QLatin1Char('/'), QStringLiteral("usercfg"));
        db.beginTransaction();
        db.setValue(QStringLiteral("text"), QString::fromUtf8("自选股"));
        db.setValue(QStringLiteral("int"), 7);
        db.setValue(QStringLiteral("real"), 2.5);
        db.setValue(QStringLiteral("blob"), geometry);
        db.setValue(QStringLiteral("int"), 8);  // replaces the row
        db.endTransaction();
    }
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/usercfg.db")));
    QCOMPARE(fileRows(folder + QStringLiteral("/usercfg.db")).size(), 4);

    SettingsDatabase db(folder, QStringLiteral("usercfg"));
    const QMap<QString, QVariant> all = db.getAlleffectiveKeyAndValues();
    QCOMPARE(all.size(), 4);
    QCOMPARE(all.value(QStringLiteral("text")).toString(), QString::fromUtf8("自选股"));
    QCOMPARE(all.value(QStringLiteral("int")).toInt(), 8);
    QCOMPARE(all.value(QStringLiteral("real")).toDouble(), 2.5);
    QCOMPARE(all.value(QStringLiteral("blob")).toByteArray(), geometry);
}

void TestVxCfg::defaultsAndCache()
{
    VxTesting::TestWorkspace ws;
    const QString file = ws.filePath(QStringLiteral("usercfg.db"));
    SettingsDatabase db(ws.path(), QStringLiteral("usercfg"));

    // The first default is cached and wins over a later one.
    QCOMPARE(db.value(QStringLiteral("missing"), 5).toInt(), 5);
    QCOMPARE(db.value(QStringLiteral("missing"), 7).toInt(), 5);
    QVERIFY(db.contains(QStringLiteral("missing")));

    // A row written behind the cache's back: contains() does not see it,
    // value() finds it in the file.
    writeRow(file, QStringLiteral("late"), QStringLiteral("v1"));
    QVERIFY(!db.contains(QStringLiteral("late")));
    QCOMPARE(db.value(QStringLiteral("late")).toString(), QStringLiteral("v1"));
    QVERIFY(db.contains(QStringLiteral("late")));

    // With an invalid default the file is asked on every read, and a key that
    // was only asked for is no setting.
    QVERIFY(!db.value(QStringLiteral("later")).isValid());
    QVERIFY(!db.contains(QStringLiteral("later")));
    QVERIFY(!db.getAlleffectiveKeyAndValues().contains(QStringLiteral("later")));
    writeRow(file, QStringLiteral("later"), 3);
    QCOMPARE(db.value(QStringLiteral("later")).toInt(), 3);
}

void TestVxCfg::remove_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("left");

    // Stored: a, a/b, a/b/c, ab, ab/x, a_/x, A/x, g/x, g/x/y, g/xy
    QTest::newRow("key and below") << "" << "a" << QStringList{"A/x", "a_/x", "ab", "ab/x", "g/x", "g/x/y", "g/xy"};
    QTest::newRow("inside a group") << "g" << "x"
                                    << QStringList{"A/x", "a", "a/b", "a/b/c", "a_/x", "ab", "ab/x", "g/xy"};
    QTest::newRow("underscore is no wildcard") << "" << "a_"
                                               << QStringList{"A/x", "a", "a/b", "a/b/c", "ab", "ab/x", "g/x",
                                                              "g/x/y", "g/xy"};
    QTest::newRow("case matters") << "" << "A"
                                  << QStringList{"a", "a/b", "a/b/c", "a_/x", "ab", "ab/x", "g/x", "g/x/y", "g/xy"};
    QTest::newRow("deep key only") << "a" << "b/c"
                                   << QStringList{"A/x", "a", "a/b", "a_/x", "ab", "ab/x", "g/x", "g/x/y", "g/xy"};
}

void TestVxCfg::remove()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QStringList, left);

    VxTesting::TestWorkspace ws;
    {
        SettingsDatabase db(ws.path(), QStringLiteral("usercfg"));
        for (const char *k : {"a", "a/b", "a/b/c", "ab", "ab/x", "a_/x", "A/x", "g/x", "g/x/y", "g/xy"})
            db.setValue(QLatin1String(k), 1);
        if (!group.isEmpty())
            db.beginGroup(group);
        db.remove(key);
        QCOMPARE(db.getAlleffectiveKeyAndValues().keys(), left);
    }
    QCOMPARE(fileRows(ws.filePath(QStringLiteral("usercfg.db"))).keys(), left);
}

void TestVxCfg::childKeys_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("children");

    // Stored: top, other, g/k1, g/k2, g/sub/k3, gx/k4
    QTest::newRow("top level") << QStringList() << QStringList{"other", "top"};
    QTest::newRow("one group") << QStringList{"g"} << QStringList{"k1", "k2"};
    QTest::newRow("nested group") << QStringList{"g", "sub"} << QStringList{"k3"};
    QTest::newRow("unknown group") << QStringList{"none"} << QStringList();
}

void TestVxCfg::childKeys()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, children);

    VxTesting::TestWorkspace ws;
    SettingsDatabase db(ws.path(), QStringLiteral("usercfg"));
    for (const char *k : {"top", "other", "g/k1", "g/k2", "g/sub/k3", "gx/k4"})
        db.setValue(QLatin1String(k), 1);
    for (const QString &g : groups)
        db.beginGroup(g);
    QStringList got = db.childKeys();
    got.sort();
    QCOMPARE(got, children);
}

void TestVxCfg::groupAndKey_data()
{
    QTest::addColumn<QString>("fullKey");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("group");

    QTest::newRow("two parts") << "Layout/width" << "width" << "Layout";
    QTest::newRow("no slash") << "width" << "width" << "";
    QTest::newRow("three parts: first part as key") << "a/b/c" << "a" << "";
    QTest::newRow("empty group part") << "/k" << "k" << "";
    QTest::newRow("empty key part") << "g/" << "" << "g";
    QTest::newRow("empty") << "" << "" << "";
}

void TestVxCfg::groupAndKey()
{
    QFETCH(QString, fullKey);
    QFETCH(QString, key);
    QFETCH(QString, group);

    QString k = QStringLiteral("stale");
    QString g = QStringLiteral("stale");
    SettingsDatabase::getGroupAndKey(fullKey, k, g);
    QCOMPARE(k, key);
    QCOMPARE(g, group);

    k = g = QStringLiteral("stale");
    ConfigManager::instance()->getGroupAndKey(fullKey, k, g);
    QCOMPARE(k, key);
    QCOMPARE(g, group);
}

void TestVxCfg::clearAll()
{
    VxTesting::TestWorkspace ws;
    {
        SettingsDatabase db(ws.path(), QStringLiteral("usercfg"));
        db.setValue(QStringLiteral("a"), 1);
        db.setValue(QStringLiteral("g/b"), 2);
        db.clearAll();
        QVERIFY(db.getAlleffectiveKeyAndValues().isEmpty());
        QVERIFY(!db.value(QStringLiteral("a")).isValid());
    }
    QVERIFY(fileRows(ws.filePath(QStringLiteral("usercfg.db"))).isEmpty());
}

void TestVxCfg::unopenableFileKeepsCache()
{
    VxTesting::TestWorkspace ws;
    ws.writeFile(QStringLiteral("blocked"), "a file where the folder should be");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\"Warning: Failed to open settings database at .*blocked/usercfg\\.db \\(")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\"Warning: Failed to prepare settings database! \\(")));
    SettingsDatabase db(ws.filePath(QStringLiteral("blocked")), QStringLiteral("usercfg"));
    db.beginGroup(QStringLiteral("g"));
    db.setValue(QStringLiteral("k"), QStringLiteral("v"));
    QCOMPARE(db.value(QStringLiteral("k")).toString(), QStringLiteral("v"));
    QCOMPARE(db.value(QStringLiteral("none"), 9).toInt(), 9);
    db.remove(QStringLiteral("k"));
    QVERIFY(!db.contains(QStringLiteral("k")));
}

namespace {
QStringList g_lines;
void captureLines(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_lines << text;
}
} // namespace

void TestVxCfg::storedLineHidesSecrets()
{
    VxTesting::TestWorkspace ws;
    SettingsDatabase db(ws.path(), QStringLiteral("usercfg"));
    g_lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLines);
    db.beginGroup(QStringLiteral("Login"));
    db.setValue(QStringLiteral("lastPassword"), QStringLiteral("hunter2"));
    db.setValue(QStringLiteral("note"), QStringLiteral("token=abc123"));
    db.setValue(QStringLiteral("lastUser"), QStringLiteral("alice"));
    qInstallMessageHandler(previous);

    const QString all = g_lines.join(QLatin1Char('\n'));
    QCOMPARE(g_lines.size(), 3);
    QVERIFY(all.contains(QStringLiteral("Stored: \"Login/lastPassword\" =")));
    QVERIFY(!all.contains(QStringLiteral("hunter2")));
    QVERIFY(!all.contains(QStringLiteral("abc123")));
    QVERIFY(all.contains(QStringLiteral("alice")));
    // The value itself is stored unchanged.
    QCOMPARE(db.value(QStringLiteral("lastPassword")).toString(), QStringLiteral("hunter2"));
}

void TestVxCfg::managerBeforeLogin()
{
    logout();
    ConfigManager *cm = ConfigManager::instance();
    QVERIFY(!cm->settingsDatabase());
    cm->saveSetting(QStringLiteral("k"), 1);
    QVERIFY(!cm->settings(QStringLiteral("k")).isValid());
    QVERIFY(cm->getAlleffectiveKeyAndValues().isEmpty());
    cm->clearAllSettings();
}

void TestVxCfg::managerPerUserFile()
{
    VxTesting::TestWorkspace ws;
    ConfigManager *cm = ConfigManager::instance();

    cm->init(QStringLiteral("alice"));
    cm->initSettingDatabase();
    QVERIFY(cm->settingsDatabase());
    QCOMPARE(cm->currentUserName(), QStringLiteral("alice"));
    const QString aliceFile = ws.filePath(QStringLiteral("work/alice/usercfg.db"));
    QVERIFY(QFileInfo::exists(aliceFile));

    cm->saveSetting(QStringLiteral("skinId"), QStringLiteral("white"));
    cm->saveSetting(QStringLiteral("width"), 100, QString(), QSettings::UserScope, QStringLiteral("Layout"));
    cm->saveSetting(QStringLiteral("width"), 120, QStringLiteral("bob"), QSettings::SystemScope,
                    QStringLiteral("Layout"));
    QCOMPARE(cm->settings(QStringLiteral("skinId")).toString(), QStringLiteral("white"));
    QCOMPARE(cm->settings(QStringLiteral("skinId"), QString(), QSettings::UserScope, QStringLiteral("General"))
                 .toString(),
             QStringLiteral("white"));
    QCOMPARE(cm->settings(QStringLiteral("width"), QString(), QSettings::UserScope, QStringLiteral("Layout")).toInt(),
             120);
    QVERIFY(!cm->settings(QStringLiteral("width")).isValid());
    QVERIFY(!cm->settingsDatabase()->contains(QStringLiteral("width")));  // the manager left no group open

    const QMap<QString, QVariant> expected = {{"General/skinId", QStringLiteral("white")}, {"Layout/width", 120}};
    QCOMPARE(cm->getAlleffectiveKeyAndValues(), expected);
    QCOMPARE(fileRows(aliceFile).keys(), expected.keys());
    QCOMPARE(fileRows(aliceFile).value(QStringLiteral("Layout/width")).toInt(), 120);

    // Another user gets a file of its own; the first user's values come back
    // with the first user.
    cm->init(QStringLiteral("bob"));
    cm->initSettingDatabase();
    QVERIFY(QFileInfo::exists(ws.filePath(QStringLiteral("work/bob/usercfg.db"))));
    QVERIFY(!cm->settings(QStringLiteral("skinId")).isValid());
    cm->init(QStringLiteral("alice"));
    cm->initSettingDatabase();
    QCOMPARE(cm->settings(QStringLiteral("skinId")).toString(), QStringLiteral("white"));

    cm->clearAllSettings();
    QVERIFY(cm->getAlleffectiveKeyAndValues().isEmpty());
    QVERIFY(fileRows(aliceFile).isEmpty());
    logout();
}

void TestVxCfg::managerRefusesUnsafeUser()
{
    VxTesting::TestWorkspace ws;
    ConfigManager *cm = ConfigManager::instance();
    cm->init(QStringLiteral("alice"));
    cm->initSettingDatabase();
    QVERIFY(cm->settingsDatabase());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused user id")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no settings database")));
    cm->init(QStringLiteral("../../escaped"));
    cm->initSettingDatabase();
    QVERIFY(cm->currentUserName().isEmpty());
    // The previous user's store is closed too, so nothing reaches it.
    QVERIFY(!cm->settingsDatabase());
    cm->saveSetting(QStringLiteral("k"), 1);
    QVERIFY(!QFileInfo::exists(ws.filePath(QStringLiteral("escaped"))));
    QVERIFY(!QFileInfo::exists(QDir(ws.path()).absoluteFilePath(QStringLiteral("../escaped"))));
    QVERIFY(!fileRows(ws.filePath(QStringLiteral("work/alice/usercfg.db"))).contains(QStringLiteral("General/k")));
}

void TestVxCfg::managerFromThreads()
{
    VxTesting::TestWorkspace ws;
    ConfigManager *cm = ConfigManager::instance();
    cm->init(QStringLiteral("threads"));
    cm->initSettingDatabase();

    const int threads = 4;
    const int perThread = 50;
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([cm, t] {
            const QString group = QStringLiteral("T%1").arg(t);
            for (int i = 0; i < perThread; ++i) {
                cm->saveSetting(QString::number(i), i, QString(), QSettings::UserScope, group);
                cm->settings(QString::number(i), QString(), QSettings::UserScope, group);
            }
        }));
        workers.back()->start();
    }
    for (auto &w : workers)
        QVERIFY(w->wait(30000));

    QCOMPARE(cm->getAlleffectiveKeyAndValues().size(), threads * perThread);
    QCOMPARE(fileRows(ws.filePath(QStringLiteral("work/threads/usercfg.db"))).size(), threads * perThread);
    QCOMPARE(cm->settings(QStringLiteral("49"), QString(), QSettings::UserScope, QStringLiteral("T3")).toInt(), 49);
    logout();
}

void TestVxCfg::managerInvokable()
{
    VxTesting::TestWorkspace ws;
    ConfigManager *cm = ConfigManager::instance();
    QVERIFY(QMetaObject::invokeMethod(cm, "init", Q_ARG(QString, QStringLiteral("meta"))));
    QVERIFY(QMetaObject::invokeMethod(cm, "initSettingDatabase"));
    QVERIFY(QMetaObject::invokeMethod(cm, "saveSetting", Q_ARG(QString, QStringLiteral("k")),
                                      Q_ARG(QVariant, QVariant(3))));
    QVariant got;
    QVERIFY(QMetaObject::invokeMethod(cm, "settings", Q_RETURN_ARG(QVariant, got), Q_ARG(QString, QStringLiteral("k"))));
    QCOMPARE(got.toInt(), 3);
    QVERIFY(QMetaObject::invokeMethod(cm, "saveSetting", Q_ARG(QString, QStringLiteral("k")),
                                      Q_ARG(QVariant, QVariant(4)), Q_ARG(QString, QString()),
                                      Q_ARG(QSettings::Scope, QSettings::UserScope),
                                      Q_ARG(QString, QStringLiteral("G"))));
    SettingsDatabase *db = nullptr;
    QVERIFY(QMetaObject::invokeMethod(cm, "settingsDatabase", Q_RETURN_ARG(SettingsDatabase *, db)));
    QCOMPARE(db, cm->settingsDatabase());
    QCOMPARE(db->value(QStringLiteral("G/k")).toInt(), 4);
    QVERIFY(QMetaObject::invokeMethod(cm, "clearAllSettings"));
    QVERIFY(cm->getAlleffectiveKeyAndValues().isEmpty());
    logout();
}

VX_TEST_GUILESS_MAIN(TestVxCfg)
#include "tst_vxcfg.moc"
