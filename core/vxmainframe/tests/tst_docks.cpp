#include "pagefixture.h"

#include <vxmainframe/docktitlebarwidget.h>
#include <vxmainframe/docktitletabbutton.h>
#include <vxmainframe/vxdockwidget.h>
#include <vxmainframe/vxfloatcontainer.h>
#include <vxmainframe/vxpluginmgrtoolbar.h>
#include <vxmainframe/vxscrollarea.h>
#include <vxmainframe/vxsplitter.h>

#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using VxTesting::ModalResponder;

namespace {

VxPluginBaseWidget *makePage(const QString &instanceId, const QVariantMap &properties = {})
{
    VxPluginBaseWidget *page = VXPluginMgr::createPluginPage(QStringLiteral("VXApp.TestPage"));
    page->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, instanceId);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        page->setPluginWidgetPropety(it.key(), it.value());
    return page;
}

} // namespace

class TestDocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tabDragThresholdAndFlags();
    void titleBarTabsAndCurrentInstance();
    void titleBarCustomWidgetsAndButtons();
    void dockSizeLimits();
    void dockKeysAndSelection();
    void globalDocksLeaveTheirList();
    void splitterSizesAndLocks();
    void toolBarStateAndCollect();
    void floatingWindow();

private:
    MemorySettings m_settings;
};

void TestDocks::initTestCase()
{
    vxcore::HCoreServices::setCurrent(&m_settings);
    setLoginType(QStringLiteral("01"));
    QVERIFY(loadTestPagePlugin());
}

void TestDocks::cleanupTestCase()
{
    vxcore::HCoreServices::setCurrent(nullptr);
}

void TestDocks::tabDragThresholdAndFlags()
{
    DockTitleTabButton tab;
    tab.pluginInstanceID = QStringLiteral("m#P#1");
    tab.resize(120, 24);
    tab.show();
    QSignalSpy drag(&tab, &DockTitleTabButton::signalPluginDragOut);
    auto press = [&tab](Qt::MouseButton button) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(100, 100), button, button, Qt::NoModifier);
        QApplication::sendEvent(&tab, &e);
    };
    auto move = [&tab](int dx, int dy) {
        QMouseEvent e(QEvent::MouseMove, QPointF(10, 10), QPointF(100 + dx, 100 + dy), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&tab, &e);
    };
    auto release = [&tab] {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(100, 100), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&tab, &e);
    };
    press(Qt::LeftButton); // drags not enabled
    move(30, 0);
    release();
    QCOMPARE(drag.count(), 0);
    tab.dragEnabled = true;
    press(Qt::LeftButton);
    move(10, -10);
    QCOMPARE(drag.count(), 0);
    move(11, 0);
    move(40, 0);
    QCOMPARE(drag.count(), 1);
    QCOMPARE(drag.at(0).at(0).toString(), QStringLiteral("m#P#1"));
    release();
    press(Qt::RightButton);
    move(40, 0);
    QCOMPARE(drag.count(), 1);

    QCOMPARE(tab.backgroundColorFlag(), QString());
    tab.setChecked(true);
    QCOMPARE(tab.backgroundColorFlag(), QStringLiteral("checked"));
    tab.setBackgroundColorFlag(QStringLiteral("red"));
    QCOMPARE(tab.backgroundColorFlag(), QStringLiteral("red_checked"));
    tab.setChecked(false);
    QCOMPARE(tab.backgroundColorFlag(), QStringLiteral("red"));

    tab.setIconName(QStringLiteral("no/such/icon.png"));
    QVERIFY(tab.findChild<QToolButton *>(QStringLiteral("TitleBarIcon"))->isHidden());
    QCOMPARE(tab.findChild<QToolButton *>(QStringLiteral("TitleBarIcon"))->width(), 0);
    tab.setText(QString());
    QCOMPARE(tab.findChild<QLabel *>(QStringLiteral("TitleBarTextLabel"))->width(), 0);
}

void TestDocks::titleBarTabsAndCurrentInstance()
{
    VXDockWidget dock(QString(), nullptr, Qt::WindowFlags(), false);
    DockTitleBarWidget *bar = dock.titleBar();
    QSignalSpy shown(bar, &DockTitleBarWidget::signalShowPluginWidget);
    bar->addPluginTab("m#P#1", "One", "");
    QCOMPARE(bar->currentInstanceId(), QStringLiteral("m#P#1"));
    QVERIFY(bar->findChild<QWidget *>(QStringLiteral("TitleWidget"))->isHidden());
    bar->addPluginTab("m#P#3", "Three", "");
    bar->addPluginTab("m#P#2", "Two", "");
    bar->addPluginTab("m#P#2", "Again", "");
    QCOMPARE(bar->tabIds().size(), 3);
    QVERIFY(!bar->findChild<QWidget *>(QStringLiteral("TitleWidget"))->isHidden());

    // Clicking the current tab does nothing; another switches.
    emit bar->tab("m#P#1")->clicked();
    QCOMPARE(shown.count(), 0);
    bar->selectPluginTab("m#P#2");
    QCOMPARE(shown.count(), 1);
    QVERIFY(bar->tab("m#P#2")->isChecked());
    QVERIFY(!bar->tab("m#P#1")->isChecked());

    // Removing the current one makes the greatest id current.
    bar->removePluginTab("m#P#2");
    QCOMPARE(bar->currentInstanceId(), QStringLiteral("m#P#3"));
    bar->removePluginTab("m#P#3");
    QCOMPARE(bar->currentInstanceId(), QStringLiteral("m#P#1"));
    QVERIFY(bar->findChild<QWidget *>(QStringLiteral("TitleWidget"))->isHidden());

    // Silent switch: no signal.
    bar->addPluginTab("m#P#4", "Four", "");
    shown.clear();
    bar->slotSwithPluginInstance("m#P#4");
    QCOMPARE(bar->currentInstanceId(), QStringLiteral("m#P#4"));
    QCOMPARE(shown.count(), 0);
}

void TestDocks::titleBarCustomWidgetsAndButtons()
{
    VXDockWidget dock(QString(), nullptr, Qt::WindowFlags(), false);
    dock.show();
    DockTitleBarWidget *bar = dock.titleBar();
    bar->addPluginTab("m#P#1", "One", "");
    bar->addPluginTab("m#P#2", "Two", "");
    auto *a = new QLabel("a");
    auto *b = new QLabel("b");
    auto *c = new QLabel("c");
    bar->slotAddPluginCustomWidget("m#P#1", a, true);
    bar->slotAddPluginCustomWidget("m#P#1", b, false);
    bar->slotAddPluginCustomWidget("m#P#2", c, true);
    QTest::qWait(1); // the layout shows its new widgets on the next pass
    QVERIFY(a->isVisible() && b->isVisible());
    QVERIFY(c->isHidden()); // not current
    b->hide();
    bar->selectPluginTab("m#P#2");
    QVERIFY(a->isHidden() && c->isVisible());
    bar->selectPluginTab("m#P#1");
    QVERIFY(a->isVisible());
    QVERIFY(b->isHidden()); // was hidden when left

    // Close flags: both true shows the button; an instance without it
    // hides it, and going back to one with it leaves it hidden while not
    // every instance may be closed.
    auto *close = bar->findChild<QPushButton *>(QStringLiteral("closebtn"));
    bar->setSystemButtonVisible(Constants::PLUGIN_SYSTEMBUTTON_CLOSE, "m#P#2", true);
    bar->setSystemButtonVisible(Constants::PLUGIN_SYSTEMBUTTON_CLOSE, "m#P#1", true);
    QVERIFY(close->isVisible());
    bar->setSystemButtonVisible(Constants::PLUGIN_SYSTEMBUTTON_CLOSE, "m#P#2", false);
    QVERIFY(bar->tab("m#P#2")->isCloseButtonVisible() == false);
    bar->selectPluginTab("m#P#2");
    QVERIFY(close->isHidden());
    bar->selectPluginTab("m#P#1");
    QVERIFY(close->isHidden());

    // Handing one instance's record to another bar.
    DockTabState state;
    QVERIFY(bar->takePluginTabState("m#P#1", state));
    QVERIFY(!bar->takePluginTabState("m#P#9", state));
    QCOMPARE(state.rightWidgets, QList<QWidget *>({a}));
    VXDockWidget other(QString(), nullptr, Qt::WindowFlags(), false);
    other.titleBar()->addPluginTab("m#P#1", "One", "");
    other.titleBar()->restorePluginTabState("m#P#1", state);
    QCOMPARE(a->parentWidget(), static_cast<QWidget *>(other.titleBar()));

    // An instance's widgets leave the bar with its tab.
    bar->slotAddPluginCustomWidget("m#P#2", a, true);
    bar->selectPluginTab("m#P#2");
    QTest::qWait(1);
    QVERIFY(c->isVisible());
    bar->removePluginTab("m#P#2");
    QVERIFY(c->isHidden());

    // A locked bar asks before closing; cancel changes nothing.
    ModalResponder responder;
    QString text;
    responder.answerNext([&text](QWidget *w) {
        if (auto *box = qobject_cast<VxMessageBox *>(w))
            text = box->messageText();
        static_cast<QDialog *>(w)->done(0);
    });
    QSignalSpy closing(bar, &DockTitleBarWidget::signalDockWidgetClose);
    close->show();
    close->click();
    QCOMPARE(text, QStringLiteral("请先解锁布局，是否解锁？"));
    QCOMPARE(closing.count(), 0);
    bar->setLayoutUnlocked(true);
    close->click();
    QCOMPARE(closing.count(), 1);
}

void TestDocks::dockSizeLimits()
{
    VXDockWidget dock(QString(), nullptr, Qt::WindowFlags(), false);
    QSignalSpy limits(&dock, &VXDockWidget::sigLimitSizeChanged);
    dock.resetDockMaxMinSize(false, false);
    QCOMPARE(dock.maximumWidth(), 100000);
    QCOMPARE(dock.minimumHeight(), 0);
    QCOMPARE(limits.count(), 0);
    dock.addPluginWidget(makePage("m#P#1", {{PluginPropety::PLUGINWIDGET_MAXWIDTH, 300},
                                            {PluginPropety::PLUGINWIDGET_MAXHIGHT, 400},
                                            {PluginPropety::PLUGINWIDGET_MINHIGHT, 80}}));
    dock.addPluginWidget(makePage("m#P#2", {{PluginPropety::PLUGINWIDGET_MAXWIDTH, 500},
                                            {PluginPropety::PLUGINWIDGET_MAXHIGHT, 450},
                                            {PluginPropety::PLUGINWIDGET_MINHIGHT, 120}}));
    QCOMPARE(dock.maximumWidth(), 500);
    QCOMPARE(dock.minimumHeight(), 120);
    QCOMPARE(dock.pluginWidgets().size(), 2);
    dock.addPluginWidget(makePage("m#P#3", {{PluginPropety::PLUGINWIDGET_MAXHIGHT, 450}}));
    QCOMPARE(dock.maximumWidth(), 100000); // a page without a maximum lifts it
    QCOMPARE(dock.maximumHeight(), 450);

    // A height property change touches only the heights.
    limits.clear();
    dock.setMaximumWidth(777);
    auto *page = qobject_cast<VxPluginBaseWidget *>(dock.pluginWidget("m#P#1"));
    page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINHIGHT, 200);
    QCOMPARE(dock.minimumHeight(), 200);
    QCOMPARE(dock.maximumWidth(), 777);

    // Taking a page out does not close it.
    QPointer<QWidget> taken = dock.pluginWidget("m#P#3");
    dock.removePluginWidget("m#P#3");
    QVERIFY(taken);
    QVERIFY(!dock.pluginWidget("m#P#3"));
    QCOMPARE(dock.titleBar()->tabIds().size(), 2);
    delete taken.data();
}

void TestDocks::dockKeysAndSelection()
{
    VXDockWidget dock(QString(), nullptr, Qt::WindowFlags(), false);
    dock.setGeometry(300, 300, 400, 300);
    dock.show();
    auto key = [&dock](int k, Qt::KeyboardModifiers m) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(&dock, &e);
    };
    key(Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(dock.geometry().topLeft(), QPoint(300, 300)); // locked
    dock.setDockUnlocked(true);
    key(Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(dock.geometry().topLeft(), QPoint(299, 300));
    key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dock.geometry().topLeft(), QPoint(299, 300));
    key(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(dock.geometry(), QRect(299, 299, 400, 301));

    QSignalSpy selected(&dock, &VXDockWidget::signalPluginSelected);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(349, 349), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    QApplication::sendEvent(&dock, &press);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(1).toBool(), true);
    QVERIFY(dock.isPluginSelected());
    QVERIFY(dock.titleBar()->titleSelected());
}

void TestDocks::globalDocksLeaveTheirList()
{
    auto *closedByUser = new VXDockWidget(QString(), nullptr, Qt::WindowFlags(), true);
    auto *deleted = new VXDockWidget(QString(), nullptr, Qt::WindowFlags(), true);
    VXDockWidget plain(QString(), nullptr, Qt::WindowFlags(), false);
    QCOMPARE(VXDockWidget::globalDocks().size(), 2);
    delete deleted;
    QCOMPARE(VXDockWidget::globalDocks(), QList<VXDockWidget *>({closedByUser}));
    // Closing all of them at shutdown tells the pages first.
    closedByUser->addPluginWidget(makePage("g#P#1"));
    qApp->setProperty("testBeforeClose", 0);
    VXDockWidget::closeAllGlobalDocks();
    QCOMPARE(qApp->property("testBeforeClose").toInt(), 1);
    QVERIFY(VXDockWidget::globalDocks().isEmpty());
}

void TestDocks::splitterSizesAndLocks()
{
    SplitterContainerWidget centre;
    centre.createSplitter(Qt::Vertical);
    VxSplitter *first = centre.splitter();
    centre.createSplitter(Qt::Horizontal);
    QCOMPARE(centre.splitter(), first);
    QCOMPARE(first->orientation(), Qt::Vertical);

    auto *a = new VXDockWidget(QString(), nullptr, Qt::WindowFlags(), false);
    a->setMinimumSize(100, 50);
    auto *b = new VXDockWidget(QString(), nullptr, Qt::WindowFlags(), false);
    b->setMinimumSize(120, 60);
    first->appendWidget(a);
    first->appendWidget(b);
    QCOMPARE(first->minimumAreaSize(), QSize(120, 112));
    QVERIFY(a->inSplitter);
    QCOMPARE(VxSplitter::splitterOf(a), first);

    // A nested area created later follows the lock of the tree.
    centre.setLayoutUnlock(false);
    SplitterContainerWidget *area = first->addContainerWidget();
    area->createSplitter(Qt::Horizontal);
    auto *c = new VXDockWidget(QString(), nullptr, Qt::WindowFlags(), false);
    auto *d = new VXDockWidget(QString(), nullptr, Qt::WindowFlags(), false);
    d->setMaximumHeight(200);
    area->splitter()->appendWidget(c);
    area->splitter()->appendWidget(d);
    QVERIFY(!area->splitter()->handle(1)->isEnabled());
    QVERIFY(!first->handle(1)->isEnabled());
    // The row of a horizontal splitter in a container takes the smallest
    // maximum height of its docks.
    QCOMPARE(area->maximumHeight(), 200);
    QCOMPARE(area->splitter()->areaMaxSize.height(), 200);
    centre.setLayoutUnlock(true);
    QVERIFY(area->splitter()->handle(1)->isEnabled());

    // A dock placed again is followed once: one limit change, one update.
    area->splitter()->removeWidget(c);
    QVERIFY(!c->inSplitter);
    area->splitter()->appendWidget(c);
    QSignalSpy changed(area->splitter(), &VxSplitter::dockWidgetChanged);
    emit c->sigLimitSizeChanged();
    QCOMPARE(changed.count(), 1);
    delete c;
}

void TestDocks::toolBarStateAndCollect()
{
    VXPluginMgrToolBar bar;
    bar.setMenuProperties({{"menuProperty_AccountVisible", true}, {"menuProperty_PluginWidgetMaximize", false}});
    QCOMPARE(bar.menuPropertiesJson(),
             QStringLiteral("{\"menuProperty_AccountVisible\":\"true\",\"menuProperty_PluginWidgetMaximize\":\"false\"}"));
    bar.setMenuProperties({{"menuProperty_AccountVisible", false}});
    QVERIFY(!bar.accountVisible());
    bar.setMenuProperties({});
    QVERIFY(!bar.accountVisible());

    bar.setMutableChecked(true);
    VXPluginMgrToolBar other;
    other.setToolBarData(bar.toolBarData());
    QVERIFY(other.isMutableChecked());

    QSignalSpy changed(&bar, &VXPluginMgrToolBar::signalChangeCollectState);
    QSignalSpy kept(&bar, &VXPluginMgrToolBar::signalChangeCollectStateJustStatue);
    bar.setCollected(true);
    QVERIFY(bar.isCollected());
    QCOMPARE(changed.count() + kept.count(), 0);
    {
        ModalResponder responder;
        responder.answerNext([](QWidget *w) { static_cast<QDialog *>(w)->done(0); });
        bar.toggleCollect();
    }
    QVERIFY(bar.isCollected());
    QCOMPARE(kept.count(), 1);
    QCOMPARE(changed.count(), 0);
    {
        ModalResponder responder;
        responder.answerNext([](QWidget *w) { static_cast<QDialog *>(w)->done(1); });
        bar.toggleCollect();
    }
    QVERIFY(!bar.isCollected());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
}

void TestDocks::floatingWindow()
{
    VxFloatContainer window(QStringLiteral("Float"));
    window.setProperty("titleheight", 40);
    QCOMPARE(window.findChild<QFrame *>(QStringLiteral("frame_title"))->height(), 40);
    QCOMPARE(window.property("titleheight").toInt(), 0);
    auto *content = new QLabel(QStringLiteral("content"));
    window.setContentWidget(content);
    QCOMPARE(window.contentWidget(), static_cast<QWidget *>(content));
    window.resizeAndCenter(QSize(400, 300));
    QCOMPARE(window.normalGeometry(), window.geometry());
    QCOMPARE(window.takeContentWidget(), static_cast<QWidget *>(content));
    QVERIFY(!content->parentWidget());
    QCOMPARE(window.takeContentWidget(), static_cast<QWidget *>(nullptr));
    delete content;

    window.setMenuId(QStringLiteral("M9"));
    QSignalSpy back(&window, &VxFloatContainer::signalFloatContainerMoveback);
    window.findChild<QPushButton *>(QStringLiteral("pushButton_back"))->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.at(0).at(0).toString(), QStringLiteral("M9"));

    VxDragFrame frame;
    frame.setData(QStringLiteral("M9"));
    QCOMPARE(frame.data().toString(), QStringLiteral("M9"));
}

VX_TEST_MAIN(TestDocks)
#include "tst_docks.moc"
