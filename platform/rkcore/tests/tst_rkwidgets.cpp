#include <rkcore/centerparent.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkbasedlg.h>
#include <rkcore/rkbaseframe.h>
#include <rkcore/rkbasewinidow.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>
#include <rkcore/rkframelesshelper.h>
#include <rkcore/rkpluginmanager.h>
#include <rkcore/rkplugininfo.h>
#include <rkcore/rkpluginview.h>
#include <rkcore/rkshadow.h>
#include <rkcore/rkstatebutton.h>
#include <rkcore/rktabbar.h>
#include <rkcore/rktitlebar.h>
#include <vxtesting/testworkspace.h>

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Presses at from, moves by delta and releases, in window coordinates.
void drag(QWidget *w, const QPoint &from, const QPoint &delta)
{
    mouse(w, QEvent::MouseButtonPress, from);
    // Global positions are taken at the press; later events carry the
    // press's global position plus the delta.
    const QPoint global = w->mapToGlobal(from) + delta;
    QMouseEvent move(QEvent::MouseMove, w->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, w->mapFromGlobal(global), global,
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void saveGrab(QWidget *w, const QString &name)
{
    const QString folder = qEnvironmentVariable("VX_GRAB_DIR");
    if (!folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class StepWindow : public RkBaseWinidow
{
public:
    QStringList steps;

protected:
    void createHeader() override { steps << "header"; RkBaseWinidow::createHeader(); }
    void createCenterWidget() override { steps << "center"; RkBaseWinidow::createCenterWidget(); }
    void createBottomFrame() override
    {
        steps << "bottom";
        auto *bottom = new QLabel(QStringLiteral("status"), this);
        bottom->setObjectName(QStringLiteral("bottomBar"));
        setBottomFrame(bottom);
    }
    void createMenu() override { steps << "menu"; }
    void createActions() override { steps << "actions"; }
    void createLayout() override { steps << "layout"; RkBaseWinidow::createLayout(); }
    void createConnect() override { steps << "connect"; RkBaseWinidow::createConnect(); }
};

} // namespace

class TestRkWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void baseDialog();
    void baseFrameAndWindowSteps();
    void windowSaveRestoreAndStates();
    void framelessHelperMovesAndResizes();
    void shadowAndAdWidget();
    void customMenuAndStateButton();
    void centerParent();
    void tabBar();
    void pluginViews();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

void TestRkWidgets::init()
{
    m_ws.reset(new VxTesting::TestWorkspace);
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
    m_ws->writeFile(QStringLiteral("app/res/rkskin/white/controls/rkbasedlg.css"),
                    "RkBaseDlg { background: #ffffff; border: 1px solid #3d6fb6; }\n"
                    "#titleBar { background: #3d6fb6; }\n#titleLabel { color: white; }\n"
                    "RkStateButton { min-width: 24px; min-height: 24px; border: none; }\n"
                    "#closeBtn { background: #c94040; }\n");
    m_ws->writeFile(QStringLiteral("app/res/rkskin/white/controls/rktabbar.css"),
                    "#rkTabBar { background: #dde3ea; }\n"
                    "#tabButton { background: #c8d0da; }\n"
                    "#tabButton[checked=\"true\"] { background: #ffffff; }\n");
    QVERIFY(RkCore::instance()->changeSkin(QStringLiteral("white")));
}

void TestRkWidgets::cleanup()
{
    RkPluginManager::resetInstance();
    RkCore::resetInstance();
    RkCfg::resetInstance();
    m_ws.reset();
}

void TestRkWidgets::baseDialog()
{
    QWidget parent;
    RkBaseDlg dialog(&parent);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.styleSheet().left(9), QStringLiteral("RkBaseDlg"));
    RkTitleBarButtonBox *box = dialog.titleBar()->buttonBox();
    QCOMPARE(box->showStyle(), RkTitleBarButtonBox::ShowClose);
    QCOMPARE(int(RkTitleBarButtonBox::ShowClose), 16);
    QVERIFY(!box->minButton()->isVisibleTo(&dialog));
    QVERIFY(box->closeButton()->isVisibleTo(&dialog));
    QCOMPARE(box->closeButton()->objectName(), QStringLiteral("closeBtn"));

    auto *first = new QLabel(QStringLiteral("first"));
    first->setWindowTitle(QStringLiteral("Login"));
    dialog.setCenterWidget(first);
    QCOMPARE(first->parentWidget(), &dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Login"));
    QCOMPARE(dialog.titleBar()->title(), QStringLiteral("Login"));
    first->setWindowTitle(QStringLiteral("Login again"));
    QCOMPARE(dialog.titleBar()->title(), QStringLiteral("Login again"));

    QPointer<QLabel> old = first;
    auto *second = new QPlainTextEdit;
    dialog.setCenterWidget(second);
    QVERIFY(old.isNull());
    QCOMPARE(dialog.centerWidget(), second);

    dialog.resize(320, 200);
    dialog.show();
    saveGrab(&dialog, QStringLiteral("rkbasedlg"));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    box->closeButton()->click();
    QCOMPARE(rejected.size(), 1);

    RkBaseDlg styled(RkTitleBarButtonBox::ShowMinMaxClose, true, nullptr, Qt::WindowFlags());
    QVERIFY(styled.titleBar()->buttonBox()->maxButton()->isVisibleTo(&styled));
    QCOMPARE(styled.titleBar()->buttonBox()->maxButton()->state(), QStringLiteral("normal"));
    QCOMPARE(styled.titleBar()->icon()->objectName(), QStringLiteral("iconLabel"));
    auto *extra = new QToolButton;
    styled.titleBar()->buttonInserLayout()->addWidget(extra);
    QCOMPARE(extra->parentWidget(), styled.titleBar());
}

void TestRkWidgets::baseFrameAndWindowSteps()
{
    RkBaseFrame frame;
    QVERIFY(frame.isWindow());
    QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
    frame.setCenterWidget(new QLabel(QStringLiteral("body")));
    QCOMPARE(qobject_cast<IRkSkin *>(&frame)->widget(), &frame);

    StepWindow window;
    window.setWindowTitle(QStringLiteral("Terminal"));
    window.init();
    QCOMPARE(window.steps, QStringList({"header", "center", "bottom", "menu", "actions", "layout", "connect"}));
    QVERIFY(window.titleBar());
    QCOMPARE(window.titleBar()->title(), QStringLiteral("Terminal"));
    QVERIFY(window.centerWidget()->isAncestorOf(window.centerWidget()) || window.centerWidget());
    QVERIFY(window.centralWidget()->isAncestorOf(window.bottomFrame()));
    QVERIFY(window.centralWidget()->isAncestorOf(window.titleBar()));
    window.resize(480, 300);
    window.show();
    saveGrab(&window, QStringLiteral("rkbasewinidow"));
}

void TestRkWidgets::windowSaveRestoreAndStates()
{
    StepWindow window;
    window.init();
    window.setGeometry(120, 80, 500, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.save(QStringLiteral("main")));

    StepWindow other;
    other.init();
    QVERIFY(!other.restore(QStringLiteral("unknown")));
    QVERIFY(other.restore(QStringLiteral("main")));
    QCOMPARE(other.size(), QSize(500, 320));

    QSignalSpy maximized(&window, &RkBaseWinidow::signalMaximized);
    QSignalSpy normal(&window, &RkBaseWinidow::signalNormalSized);
    window.setUseShadow(true);
    QCOMPARE(window.contentsMargins().left(), 8);
    window.titleBar()->buttonBox()->maxButton()->click();
    QTRY_COMPARE(maximized.size(), 1);
    QCOMPARE(window.contentsMargins().left(), 0);
    QCOMPARE(window.titleBar()->buttonBox()->maxButton()->state(), QStringLiteral("restore"));
    window.titleBar()->buttonBox()->maxButton()->click();
    QTRY_COMPARE(normal.size(), 1);
    QCOMPARE(window.contentsMargins().left(), 8);
    QCOMPARE(window.titleBar()->buttonBox()->maxButton()->state(), QStringLiteral("normal"));
}

void TestRkWidgets::framelessHelperMovesAndResizes()
{
    QWidget window;
    RkFramelessHelper helper(&window);
    helper.activateOn(&window);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    helper.setWidgetMovable(true, 30);
    drag(&window, QPoint(150, 10), QPoint(40, 20));
    QCOMPARE(window.pos(), QPoint(140, 120));
    // Below the title band nothing moves.
    drag(&window, QPoint(150, 100), QPoint(40, 20));
    QCOMPARE(window.pos(), QPoint(140, 120));

    // Band 0: the whole window drags.
    helper.setWidgetMovable(true, 0);
    drag(&window, QPoint(150, 100), QPoint(-40, -20));
    QCOMPARE(window.pos(), QPoint(100, 100));

    // The right border resizes; the bottom-left corner too.
    drag(&window, QPoint(298, 100), QPoint(50, 0));
    QCOMPARE(window.size(), QSize(350, 200));
    drag(&window, QPoint(1, 198), QPoint(-10, 30));
    QCOMPARE(window.geometry(), QRect(90, 100, 360, 230));

    helper.setWidgetResizable(false);
    drag(&window, QPoint(358, 100), QPoint(50, 0));
    QCOMPARE(window.size(), QSize(360, 230)); // moved instead
    QCOMPARE(window.pos(), QPoint(140, 100));

    helper.setWidgetMovable(false, 0);
    drag(&window, QPoint(150, 100), QPoint(40, 20));
    QCOMPARE(window.pos(), QPoint(140, 100));
}

void TestRkWidgets::shadowAndAdWidget()
{
    RkAdWidget<QDialog> ad;
    QVERIFY(ad.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(ad.testAttribute(Qt::WA_TranslucentBackground));

    QMainWindow mainWindow;
    QTest::ignoreMessage(QtWarningMsg, "can not init with QMainWidget");
    QVERIFY(!ad.initContentWithWidget(&mainWindow));
    QObject plain;
    QTest::ignoreMessage(QtWarningMsg, "the widget is not widget type!");
    QVERIFY(!ad.initContentWithWidget(&plain));

    bool setUp = false;
    auto *content = new QLabel(QStringLiteral("advert"));
    QVERIFY(ad.initContentWithWidget(content, [&setUp] { setUp = true; }));
    QVERIFY(setUp);
    QCOMPARE(content->parentWidget(), &ad);
    QCOMPARE(ad.layout()->spacing(), 0);
    QCOMPARE(ad.layout()->contentsMargins(), QMargins(0, 0, 0, 0));

    ad.resize(300, 200);
    ad.setShadowMargin(20);
    ad.setShadowRadius(6);
    ad.setShadowStyle(QStringLiteral("QFrame#rkShadowFrame { background: #fafafa; }"));
    QCOMPARE(ad.contentsMargins(), QMargins(20, 20, 20, 20));
    QCOMPARE(ad.shadowFrame()->geometry(), QRect(6, 6, 288, 188));
    QCOMPARE(ad.shadowFrame()->styleSheet(), QStringLiteral("QFrame#rkShadowFrame { background: #fafafa; }"));
    ad.show();
    saveGrab(&ad, QStringLiteral("rkadwidget"));
    ad.showMaximized();
    QTRY_VERIFY(ad.isMaximized());
    QCOMPARE(ad.contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(ad.shadowFrame()->geometry(), ad.rect());
}

void TestRkWidgets::customMenuAndStateButton()
{
    QWidget owner;
    RkCustomMenu menu(&owner);
    RkCustomMenu *sub = menu.addMenu(QStringLiteral("Columns"));
    QVERIFY(sub);
    QCOMPARE(sub->title(), QStringLiteral("Columns"));
    QCOMPARE(sub->parent(), &menu);
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions().first()->menu(), sub);
    QMenu plain(QStringLiteral("Plain"));
    QAction *action = menu.addMenu(&plain);
    QCOMPARE(action->menu(), &plain);
    RkCustomMenu titled(QStringLiteral("Title"), &owner);
    QCOMPARE(titled.title(), QStringLiteral("Title"));
    QVERIFY(qobject_cast<IRkSkin *>(&menu));

    RkStateButton button;
    QSignalSpy changed(&button, &RkStateButton::stateChanged);
    button.setProperty("state", QStringLiteral("restore"));
    QCOMPARE(button.state(), QStringLiteral("restore"));
    button.setState(QStringLiteral("restore"));
    QCOMPARE(changed.size(), 1);
}

void TestRkWidgets::centerParent()
{
    QWidget parent;
    parent.setGeometry(100, 100, 400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QWidget window;
    window.resize(200, 100);
    CenterParent(&parent, &window);
    QCOMPARE(window.pos(), QPoint(200, 200));

    QWidget alone;
    alone.resize(200, 100);
    CenterParent(nullptr, &alone);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(alone.pos(), QPoint(area.x() + (area.width() - 200) / 2, area.y() + (area.height() - 100) / 2));
    CenterParent(&parent, nullptr);
}

void TestRkWidgets::tabBar()
{
    RkTabBar bar;
    QVERIFY(bar.styleSheet().contains(QStringLiteral("#rkTabBar")));
    QWidget home, quote, news;
    RkTabButton *homeTab = bar.addTab(QStringLiteral("Home"), &home, true, true);
    bar.addTab(QStringLiteral("Quote"), &quote, false, false);
    bar.addTab(QStringLiteral("News"), &news, false, false);
    QCOMPARE(bar.addTab(QStringLiteral("again"), &news, false, false), nullptr);
    QCOMPARE(bar.count(), 3);
    QVERIFY(homeTab->isPinned());
    QVERIFY(!homeTab->isCloseable());
    QCOMPARE(bar.checkedTab(), homeTab);
    QCOMPARE(bar.tabAt(1)->getAssociatedWidget(), &quote);
    QCOMPARE(bar.tabButton(&news), bar.tabAt(2));
    QCOMPARE(bar.tabAt(3), nullptr);
    QCOMPARE(bar.tabAt(-1), nullptr);

    QSignalSpy pressed(&bar, &RkTabBar::signalTabPressed);
    QTest::mouseClick(bar.tabAt(1), Qt::LeftButton);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.first().first().value<QWidget *>(), &quote);
    QCOMPARE(bar.checkedTab(), bar.tabAt(1));
    QVERIFY(bar.tabAt(1)->isChecked());
    QVERIFY(!homeTab->isChecked());

    bar.setTabText(&quote, QStringLiteral("600000"));
    QCOMPARE(bar.tabAt(1)->text(), QStringLiteral("600000"));
    bar.tabAt(1)->slotLoadProgress(40);
    QCOMPARE(bar.tabAt(1)->loadProgress(), 40);
    bar.resize(500, 30);
    bar.show();
    saveGrab(&bar, QStringLiteral("rktabbar"));

    QSignalSpy projected(&bar, &RkTabBar::sigProjectionScreen);
    bar.requestProjection(1, QRect(1920, 0, 1920, 1080));
    QCOMPARE(projected.size(), 1);
    QCOMPARE(projected.first().at(0).toInt(), 1);
    QCOMPARE(projected.first().at(1).value<QWidget *>(), &quote);
    QCOMPARE(projected.first().at(2).toRect(), QRect(1920, 0, 1920, 1080));
    QCOMPARE(projected.first().at(3).toBool(), true);
    bar.requestProjection(7, QRect(0, 0, 10, 10));
    bar.requestProjection(0, QRect());
    QCOMPARE(projected.size(), 1);

    // The tab's close button (or its signal) closes the tab.
    QSignalSpy closed(&bar, &RkTabBar::signalTabClosed);
    emit bar.tabAt(1)->signalCloseBtnClicked();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().value<QWidget *>(), &quote);
    QCOMPARE(bar.count(), 2);
    QCOMPARE(bar.tabAt(1)->getAssociatedWidget(), &news);
    QCOMPARE(bar.checkedTab(), nullptr);
    bar.tabAt(1)->setAssociatedPage(&quote);
    QCOMPARE(bar.indexOf(&quote), 1);

    QSignalSpy newTab(&bar, &RkTabBar::signalNewTab);
    bar.findChild<QToolButton *>(QStringLiteral("newTabBtn"))->click();
    QCOMPARE(newTab.size(), 1);
}

void TestRkWidgets::pluginViews()
{
    RkPluginManager::setPluginPaths({QStringLiteral(RKPT_PLUGIN_DIR)});
    RkPluginManager::loadPlugins();
    RkPluginView view;
    QCOMPARE(view.currentPlugin(), nullptr);
    auto *list = view.findChild<QTreeWidget *>();
    QCOMPARE(list->topLevelItemCount(), 1);

    QSignalSpy current(&view, &RkPluginView::currentPluginChanged);
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(current.size(), 1);
    RkPluginSpec *spec = view.currentPlugin();
    QVERIFY(spec);
    QCOMPARE(spec->name(), QStringLiteral("TestPages"));

    QSignalSpy settings(&view, &RkPluginView::pluginSettingsChanged);
    list->topLevelItem(0)->setCheckState(1, Qt::Unchecked);
    QCOMPARE(settings.size(), 1);
    QVERIFY(!spec->isEnabled());

    RkPlugin::PluginDetailsView details;
    details.update(spec);
    QVERIFY(details.findChildren<QLabel *>().size() > 0);
    bool named = false;
    for (QLabel *label : details.findChildren<QLabel *>())
        named = named || label->text() == QStringLiteral("TestPages");
    QVERIFY(named);
    RkPlugin::PluginErrorView errors;
    errors.update(spec);
    QVERIFY(errors.findChild<QPlainTextEdit *>()->toPlainText().isEmpty());
    view.resize(500, 200);
    view.show();
    saveGrab(&view, QStringLiteral("rkpluginview"));
}

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRkWidgets tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_rkwidgets.moc"
