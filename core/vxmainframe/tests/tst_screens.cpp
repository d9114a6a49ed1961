#include "pagefixture.h"

#include <vxmainframe/vxdockwidget.h>
#include <vxmainframe/vxfloatcontainer.h>
#include <vxmainframe/vxlocalmenupositionmanager.h>
#include <vxmainframe/vxmultiscreenmanager.h>

#include <vxappfolder/appfolder.h>
#include <vxdefine/constants.h>
#include <vxtesting/testmain.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void localLayoutsFromThePackedFile();
    void savingKeepsEveryMenu();
    void screensAndBackdrops();
    void docksCountTheirScreen();
    void floatingWindowOnTheSecondScreen();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    MemorySettings m_settings;
};

void TestScreens::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    AppFolder::setPath(m_workspace->appPath());
    vxcore::HCoreServices::setCurrent(&m_settings);
    CVxMultiScreenManager::setScreenProvider([] { return QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}; });
}

void TestScreens::cleanupTestCase()
{
    vxcore::HCoreServices::setCurrent(nullptr);
    AppFolder::setPath(QString());
}

void TestScreens::localLayoutsFromThePackedFile()
{
    {
        VxLocalMenuPositionManager none;
        QVERIFY(none.getMenuPositionLayout(QStringLiteral("M1")).isEmpty());
    }
    stSingleMenuPosition p;
    p.menuId = "M1";
    p.containerId = "M1#Container#1";
    p.pluginId = "VXApp.TestPage";
    p.geometry = QRect(10, 20, 300, 200);
    p.pluginInstanceId = "M1#VXApp.TestPage#2";
    p.pluginIndex = "0";
    p.customProp = {{"k", 1}};
    p.screenWidth = 1000;
    p.screenHeight = 800;
    stMenuPosition record;
    record.menuId = "M1";
    record.positions << p;
    {
        QDir().mkpath(QFileInfo(VxLocalMenuPositionManager::cfgFilePath()).absolutePath());
        QSettings cfg(VxLocalMenuPositionManager::cfgFilePath(), QSettings::IniFormat);
        cfg.setIniCodec("UTF-8");
        cfg.beginGroup("MenuPos");
        cfg.setValue("M1", QVariant::fromValue(record));
        cfg.setValue("M2", QVariant::fromValue(stMenuPosition()));
        cfg.endGroup();
    }
    VxLocalMenuPositionManager manager;
    QCOMPARE(manager.iniMap.size(), 2);
    QVERIFY(manager.getMenuPositionLayout("M2").isEmpty()); // no positions: no text
    const QJsonArray array = QJsonDocument::fromJson(manager.getMenuPositionLayout("M1").toUtf8()).array();
    QCOMPARE(array.size(), 1);
    const QJsonObject o = array.at(0).toObject();
    QCOMPARE(o.value("PluginInstanceGeometry").toString(), QStringLiteral("10,20,300,200"));
    QCOMPARE(o.value("ScreenWidth").toInt(), 1000);
    QVERIFY(o.value("ScreenHeight").isDouble());
    QCOMPARE(o.value("PluginIndex").toString(), QStringLiteral("0"));
    QCOMPARE(o.value("CustomProp").toObject().value("k").toInt(), 1);
}

void TestScreens::savingKeepsEveryMenu()
{
    QFile::remove(VxLocalMenuPositionManager::jsonFilePath());
    VxLocalMenuPositionManager manager;
    manager.saveMenuPositionLayout(StoredLayout::sample("A"));
    manager.saveMenuPositionLayout(StoredLayout::sample("B"));
    manager.saveMenuPositionLayout(StoredLayout::text({StoredLayout::freeInstance("A", 1, 2, QRect(1, 2, 3, 4))}));
    manager.saveMenuPositionLayout(QStringLiteral("[{")); // ignored
    manager.saveMenuPositionLayout(QStringLiteral("[]")); // ignored
    manager.saveMenuPositionLayout(QStringLiteral("[{\"x\":1}]"));

    VxLocalMenuPositionManager reread;
    QCOMPARE(reread.jsonMap.keys(), QStringList({"", "A", "B"}));
    QCOMPARE(reread.jsonMap.value("A").toList().size(), 1);
    QCOMPARE(reread.jsonMap.value("B").toList().size(), 2);
    QVERIFY(!QFile::exists(VxLocalMenuPositionManager::jsonFilePath() + ".tmp"));
}

void TestScreens::screensAndBackdrops()
{
    CVxMultiScreenManager *screens = CVxMultiScreenManager::getInstance();
    screens->initMultiScreen();
    QCOMPARE(screens->screenCount, 2);
    QWidget *backdrop = screens->desktopDialog(1);
    QVERIFY(backdrop && backdrop->isHidden() && !backdrop->isEnabled());
    screens->initMultiScreen();
    QCOMPARE(screens->desktopDialog(1), backdrop);

    QCOMPARE(screens->screenIndexAt(QPoint(1919, 1079)), 0);
    QCOMPARE(screens->screenIndexAt(QPoint(1920, 0)), 1);
    QCOMPARE(screens->screenIndexAt(QPoint(5000, 0)), -1);
    QCOMPARE(screens->screenRect(1), QRect(1920, 0, 1280, 1024));
    QVERIFY(screens->screenRect(7).isNull());
    QVERIFY(!screens->desktopDialog(7));

    // Two docks on screen 1: the backdrop goes with the second.
    screens->occupyScreen(1);
    screens->occupyScreen(1);
    backdrop->show();
    screens->releaseScreen(1);
    QVERIFY(backdrop->isVisible());
    screens->releaseScreen(1);
    QVERIFY(backdrop->isHidden());
    screens->releaseScreen(7); // no record: nothing

    QSignalSpy active(screens, &CVxMultiScreenManager::dialogActive);
    emit static_cast<CVxDeskTopDialog *>(backdrop)->dialogActive(1);
    QCOMPARE(active.count(), 1);
    QCOMPARE(active.at(0).at(0).toInt(), 1);
}

void TestScreens::docksCountTheirScreen()
{
    CVxMultiScreenManager *screens = CVxMultiScreenManager::getInstance();
    screens->initMultiScreen();
    const int before = screens->dockCount(1);
    m_settings.store.insert(QStringLiteral("/") + Constants::SYSTEMCONFIG_FILL_EXTERNSCREEN, true);
    VXDockWidget dock(QString(), nullptr, Qt::WindowFlags(), false);
    dock.resize(200, 100);
    dock.show();
    dock.move(2000, 100);
    QTRY_COMPARE(dock.screenIndex(), 1);
    QCOMPARE(screens->dockCount(1), before + 1);
    QVERIFY(screens->desktopDialog(1)->isVisible());
    dock.move(100, 100);
    QTRY_COMPARE(dock.screenIndex(), 0);
    QCOMPARE(screens->dockCount(1), before);
    QVERIFY(screens->desktopDialog(1)->isHidden());
    dock.move(9000, 9000); // outside every screen: keeps its screen
    QTest::qWait(10);
    QCOMPARE(dock.screenIndex(), 0);
}

void TestScreens::floatingWindowOnTheSecondScreen()
{
    VxFloatContainer window(QStringLiteral("Float"));
    window.show();
    window.move(2000, 100);
    window.resizeAndCenter(QSize(400, 300));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(1920 + (1280 - 400) / 2, (1024 - 300) / 2));
    const QRect normal = window.geometry();

    // Maximised on the screen under the cursor, and back.
    QCursor::setPos(2500, 500);
    if (QCursor::pos() != QPoint(2500, 500))
        QSKIP("the cursor cannot be placed on this platform");
    auto *size = window.findChild<QPushButton *>(QStringLiteral("pushButton_size"));
    size->click();
    QCOMPARE(window.geometry(), QRect(1920, 0, 1280, 1024));
    QVERIFY(window.isMaximizedInside());
    size->click();
    QCOMPARE(window.geometry(), normal);
}

VX_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
