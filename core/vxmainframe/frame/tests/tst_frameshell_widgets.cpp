// The shell's smaller widgets and files on their own: custom menu files, the
// component gallery's lists and rights, the advertisement's links, the
// downloaded settings and the shortcut key matching.

#include "../../tests/pagefixture.h"

#include <vxmainframe/clientcontainer.h>
#include <vxmainframe/leftbarcontainer.h>
#include <vxmainframe/plugincontainer.h>
#include <vxmainframe/plugintempletewidget.h>
#include <vxmainframe/shortcutkeys.h>
#include <vxmainframe/titlebar.h>
#include <vxmainframe/userdataupdown.h>

#include <vxappfolder/appfolder.h>
#include <vxtesting/testmain.h>

#include <QDir>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <memory>

class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void customMenuFilesRoundTrip();
    void galleryFilesAndRights();
    void advertisementLinks_data();
    void advertisementLinks();
    void downloadedSettingsKeepTheirTypes();
    void shortcutMatching();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    MemorySettings m_settings;
};

void TestShellWidgets::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    AppFolder::setPath(m_workspace->appPath());
    vxcore::HCoreServices::setCurrent(&m_settings);
    setLoginType(QStringLiteral("01"));
}

void TestShellWidgets::cleanupTestCase()
{
    vxcore::HCoreServices::setCurrent(nullptr);
    AppFolder::setPath(QString());
}

void TestShellWidgets::customMenuFilesRoundTrip()
{
    const QString folder = m_workspace->appFilePath(QStringLiteral("work/u1/"));
    QVERIFY(QDir().mkpath(folder));
    m_workspace->writeFile(QStringLiteral("app/work/u1/custommenu.json"),
                           "[{\"MenuID\":\"9002\",\"MenuSite\":\"2\",\"Name\":\"B\",\"ActionId\":\"x\",\"GlobalMenu\":1},"
                           "{\"MenuID\":\"9001\",\"MenuSite\":\"1\",\"Name\":\"A\",\"GlobalMenu\":true}]");
    {
        LeftBarContainer bar;
        QCOMPARE(customMenuMap.keys(), (QStringList{"9001", "9002"}));
        QVERIFY(customMenuMap.value("9002")->isGlobalMenu);
        QVERIFY(!customMenuMap.value("9001")->isGlobalMenu);
        bar.save();
        QFile file(folder + QStringLiteral("custommenu.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.endsWith("\r\n"));
        QVERIFY(!written.contains("ActionId"));
        QVERIFY(written.startsWith("[{\"GlobalMenu\":\"0\",\"IconPath\":\"\",\"MenuHint\":\"\",\"MenuID\":\"9001\""));
        QCOMPARE(QFile::exists(folder + QStringLiteral("custommenu_layout.json")), true);
        // Written whole: no temporary file is left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);

        // A download replaces the menus and both files.
        bar.resetUserCustomLayout(QStringLiteral("[{\"MenuID\":\"9100\",\"Name\":\"N\"}]"), QString());
        QCOMPARE(customMenuMap.keys(), QStringList{"9100"});
        // Text that is not a list leaves everything as it is.
        bar.resetUserCustomLayout(QStringLiteral("{oops"), QString());
        QCOMPARE(customMenuMap.keys(), QStringList{"9100"});
    }
    QVERIFY(customMenuMap.isEmpty()); // freed with the left bar
}

void TestShellWidgets::galleryFilesAndRights()
{
    m_workspace->writeFile(QStringLiteral("app/res/work/pluginmenu_a.json"),
                           "[{\"MenuID\":\"02\",\"Name\":\"old\"},{\"MenuID\":\"01\",\"Name\":\"One\",\"ActionId\":2001}]");
    m_workspace->writeFile(QStringLiteral("app/res/work/pluginmenu_b.json"), "[{\"MenuID\":\"02\",\"Name\":\"Two\"}]");
    m_workspace->writeFile(QStringLiteral("app/res/work/PluginMenu_c.json"), "[{\"MenuID\":\"03\",\"Name\":\"ignored\"}]");
    m_workspace->writeFile(QStringLiteral("app/res/work/pluginlist_a.json"),
                           "[{\"PluginID\":\"P1\",\"Name\":\"Alpha\",\"MenuID\":\"01\"},"
                           "{\"PluginID\":\"P2\",\"Name\":\"Beta\",\"MenuID\":\"02\"},"
                           "{\"PluginID\":\"P3\",\"Name\":\"Gamma\",\"MenuID\":\"02\"}]");
    CBusinessDataBase::GetInstance()->addUserPluginRights({QStringLiteral("P1"), QStringLiteral("P3")});

    PluginTempleteWidget gallery;
    QCOMPARE(gallery.menuList.size(), 2);
    QCOMPARE(gallery.menuList.at(1).toMap().value("Name").toString(), QStringLiteral("Two"));
    QStringList names;
    for (const QVariant &p : gallery.pluginList)
        names << p.toMap().value("Name").toString();
    QCOMPARE(names, (QStringList{"Alpha", "Gamma"}));
    auto *one = qobject_cast<PluginContainer *>(gallery.containers.value("01"));
    QVERIFY(one && one->isExpanded());
    QCOMPARE(one->listHeight(), 75);

    QSignalSpy added(&gallery, &PluginTempleteWidget::signalAddPluginInstance);
    gallery.slotSearchTextComplete(QStringLiteral("amm"));
    auto *search = qobject_cast<PluginContainer *>(gallery.searchContainer);
    QCOMPARE(search->pluginList.size(), 1);
    gallery.slotAddPluginInstance(QStringLiteral("P3"), QStringLiteral("Gamma"), {});
    QCOMPARE(added.count(), 1);
    auto dummy = std::make_unique<QWidget>();
    ClientContainer::placingPluginDock = dummy.get();
    gallery.slotAddPluginInstance(QStringLiteral("P3"), QStringLiteral("Gamma"), {});
    QCOMPARE(added.count(), 1); // dropped while a new dock is dragged
    ClientContainer::placingPluginDock = nullptr;
}

void TestShellWidgets::advertisementLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://example.com/a" << true;
    QTest::newRow("http") << "http://example.com" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("program") << "/usr/bin/xterm" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.com" << false;
}

void TestShellWidgets::advertisementLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    QCOMPARE(TitleBar::isOpenableUrl(QUrl(link)), opens);
}

void TestShellWidgets::downloadedSettingsKeepTheirTypes()
{
    const QByteArray geometry("\x01\x02\x00", 3);
    UserDataUpDown::replaceSettings({{"user_settings:MainWindow:WindowGeometry", geometry},
                                     {"user_settings:skinId", QStringLiteral("navyblue")},
                                     {"user_settings:a:b:c", 1},
                                     {"user_settings:grp:n", 12}});
    QCOMPARE(m_settings.store.value("MainWindow/WindowGeometry").toByteArray(), geometry);
    QCOMPARE(m_settings.store.value("/skinId").toString(), QStringLiteral("navyblue"));
    QCOMPARE(m_settings.store.value("grp/n").toInt(), 12);
    QVERIFY(!m_settings.store.contains("/"));
}

void TestShellWidgets::shortcutMatching()
{
    QWidget target;
    target.show();
    VxShortCutKeyManager *manager = VxShortCutKeyManager::getInstance();
    const QString ctrl = QString::number(Qt::Key_Control), shift = QString::number(Qt::Key_Shift);
    const QString f1 = QString::number(Qt::Key_F1);
    manager->modifyOfId(&target, ShortCutKeyMap{{5, {shift, f1, ctrl}}, {3, {ctrl, shift, f1}}, {4, {ctrl}}});
    manager->registerShortCutKey(&target);
    QSignalSpy triggered(manager, &VxShortCutKeyManager::signalTriggerShortCutKey);
    QTest::keyClick(&target, Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 0); // a lone modifier never triggers
    QTest::keyClick(&target, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 0);
    QTest::keyClick(&target, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().at(1).toInt(), 3); // the smaller id of two equal combinations
    manager->unRegisterShortCutKey(&target);
}

VX_TEST_MAIN(TestShellWidgets)
#include "tst_frameshell_widgets.moc"
