// The main frame brought up offscreen from a menu configuration on the
// scripted back end, with the test page plug-in: menus, a page opened in
// the client container, shortcut keys, the idle lock, answers and
// rejections, and the close sequence.

#include "shellfixture.h"

#include "../../tests/pagefixture.h"

#include <vxmainframe/clientcontainer.h>
#include <vxmainframe/clientlockwidget.h>
#include <vxmainframe/framebars.h>
#include <vxmainframe/hmainframe.h>
#include <vxmainframe/leftbarcontainer.h>
#include <vxmainframe/leftmenuwidgets.h>
#include <vxmainframe/mainmenucontainer.h>
#include <vxmainframe/titlebar.h>
#include <vxmainframe/vxpluginmgr.h>

#include <vxappfolder/appfolder.h>
#include <vxcore/happlication.h>
#include <vxdatabase/database.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxmessagebox.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ShellFixture;
using VxTesting::ScriptedBackEnd;

// Settings in memory; restarts are recorded, not run.
class FrameServices : public MemorySettings
{
public:
    bool startDetached(const QString &, const QStringList &arguments) override
    {
        starts.append(arguments);
        return true;
    }
    QList<QStringList> starts;
};

class TestMainFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void frameComesUpOnce();
    void menusListed();
    void leafRowOpensItsPage();
    void shortcutKeys();
    void idleLockAndUnlock();
    void menuAlterAnswerBox_data();
    void menuAlterAnswerBox();
    void diagnosticPagesOnlyForSystemAdministrators();
    void userStatusRejectionRestartsAndCloses();

private:
    HMainFrame *frame() const { return qobject_cast<HMainFrame *>(VxMainFrameInterface::GetInstance()->getMainFrame()); }

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    ScriptedBackEnd *m_backEnd = nullptr;
    FrameServices m_services;
    QStringList m_boxes;
    bool m_ended = false;
};

void TestMainFrame::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    AppFolder::setPath(m_workspace->appPath());
    vxcore::HCoreServices::setCurrent(&m_services);
    // Ctrl+F2 compact mode, stored before the frame opens.
    m_services.saveSetting(QStringLiteral("2"), QStringLiteral("16777249|16777265"), QString(), QSettings::UserScope,
                           QStringLiteral("VxMainframe"));
    QVERIFY(loadTestPagePlugin());
    HMainFrame::setModalRunner([this](QDialog *dialog) {
        if (auto *box = qobject_cast<VxMessageBox *>(dialog))
            m_boxes.append(box->messageText());
        return 1;
    });
    HMainFrame::setCloseDelay(0);
    HMainFrame::setProcessEnd([this] { m_ended = true; });

    m_backEnd = new ScriptedBackEnd;
    PresenterClass *presenter = PresenterClass::instance();
    // No case here waits for a time-out: a short one only fails answered
    // requests on a loaded machine (the count runs on a one-second tick).
    presenter->setRequestTimeOut(10);
    presenter->initSubscriptions();
    m_backEnd->queueAnswer(Quorix_MsgType::userResponse, {loginAnswer(QStringLiteral("u1"))});
    sendLogin(QStringLiteral("u1"));
    QTRY_COMPARE(CBusinessDataBase::GetInstance()->GetLoginAccount(), QStringLiteral("u1"));
    m_backEnd->queueAnswer(Quorix_MsgType::menuConfigurationResponse, menuAnswer(menuTree(3)));
    sendOther(QStringLiteral("122000"));
    QTRY_COMPARE(sysMenuMap.size(), 9);
}

void TestMainFrame::cleanupTestCase()
{
    HMainFrame::setModalRunner(nullptr);
    delete m_backEnd;
    vxcore::HCoreServices::setCurrent(nullptr);
    AppFolder::setPath(QString());
}

void TestMainFrame::frameComesUpOnce()
{
    VxMainFrameInterface *iface = VxMainFrameInterface::GetInstance();
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::UNLOADDATATYPE, Constants::PRODUCTINFO, "2", false);
    QSignalSpy loaded(iface, &VxMainFrameInterface::mainFrameLoadFinished);
    QSignalSpy status(PresenterClass::instance(), &PresenterClass::signalReceiveEvent);
    iface->slotLoginToMainFrame();
    // No base data yet: the login screen hears about it.
    QTRY_VERIFY(!status.isEmpty());
    QCOMPARE(status.first().at(1).toMap().value(F::System::textDescription).toString(), QStringLiteral("正在加载基础数据......"));
    CBusinessDataBase::GetInstance()->SetCacheData(Constants::BASE_DATA_LOAD_STATUS,
                                                   QVariantMap{{F::System::requestExeStatus, QStringLiteral("0")}});
    QTRY_VERIFY(!iface->isMainFrameOpen());
    QTRY_COMPARE(status.last().at(1).toMap().value(F::System::requestExeStatus).toString(), QStringLiteral("2"));
    iface->slotLoadPluginFinished();
    QTRY_VERIFY(iface->isMainFrameOpen());
    iface->slotLoadPluginFinished();
    QCOMPARE(loaded.count(), 1);
    QVERIFY(frame());
    QCOMPARE(HCore::instance()->mainWindow(), static_cast<QWidget *>(frame()));
    QCOMPARE(frame()->floatingWindow()->accountText(), QStringLiteral("用户:u1"));
    QVERIFY(iface->getBottomBar());
    frame()->resize(1280, 800);
    frame()->show();
}

void TestMainFrame::menusListed()
{
    MainMenuContainer *menus = frame()->leftBar()->mainMenuContainer();
    QCOMPARE(menus->groups().keys(), (QStringList{"1000", "1010", "1020"}));
    for (DefaultMenuContainer *group : menus->groups()) {
        QCOMPARE(group->rows().size(), 2);
        QCOMPARE(group->actionMap().size(), 2);
    }
    DefaultMenuContainer *first = menus->groups().value("1000");
    first->setExpanded(true);
    QCOMPARE(first->height(), 2 * 30 + 30);
    first->setExpanded(false);
    QCOMPARE(first->height(), 30);
}

void TestMainFrame::leafRowOpensItsPage()
{
    DefaultMenuContainer *group = frame()->leftBar()->mainMenuContainer()->groups().value("1010");
    group->setExpanded(true);
    SubMenuItem *row = group->rows().first();
    QCOMPARE(row->menu()->menuId, QStringLiteral("1011"));
    QWidget *title = row->findChild<QWidget *>(QStringLiteral("sub_title_bar"));
    QVERIFY(title);
    QTest::mouseRelease(title, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!frame()->clientContainer()->openMenuIds().contains("1011"));
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(frame()->clientContainer()->openMenuIds().contains("1011"));
    QTRY_VERIFY(frame()->clientContainer()->currentPage());
}

void TestMainFrame::shortcutKeys()
{
    HMainFrame *f = frame();
    QVERIFY(!f->isCompact());
    QTest::keyClick(f, Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(!f->isCompact()); // a lone modifier never triggers
    QTest::keyClick(f, Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(f->isCompact());
    QVERIFY(f->floatingWindow()->isVisible());
    QTest::keyClick(f, Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(!f->isCompact());
    QVERIFY(f->floatingWindow()->isVisible()); // the shortcut only clears the flag
    QTest::mouseDClick(f->floatingWindow(), Qt::LeftButton);
    QVERIFY(!f->floatingWindow()->isVisible());
    QCOMPARE(f->windowOpacity(), 1.0);
}

void TestMainFrame::idleLockAndUnlock()
{
    HMainFrame *f = frame();
    m_services.saveSetting(Constants::ClientLock_Setting_ActiveLock, true, QString(), QSettings::UserScope, QString());
    m_services.saveSetting(Constants::ClientLock_Setting_LockTime, 2, QString(), QSettings::UserScope, QString());
    f->slotClientSettingChanged();
    QSignalSpy visible(f, &HMainFrame::signalSetMainFrameVisible);
    f->slotGlobalTimeOut();
    QCOMPARE(f->lockRemaining(), 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->clientContainer(), &move);
    QCOMPARE(f->lockRemaining(), 2); // any input restarts the count
    f->slotGlobalTimeOut();
    f->slotGlobalTimeOut();
    QVERIFY(f->lockDialog());
    QVERIFY(f->lockDialog()->isVisible());
    QCOMPARE(f->lockDialog()->windowModality(), Qt::ApplicationModal);
    QVERIFY(!f->isVisible());
    QCOMPARE(visible.count(), 1);

    auto *lock = f->lockDialog()->findChild<ClientLockWidget *>();
    QVERIFY(lock);
    lock->findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("pw"));
    m_backEnd->queueFor(Quorix_MsgType::userRequest, 0,
                        {{{F::System::requestExeStatus, "3000103"}, {F::System::textDescription, "wrong"}}});
    lock->findChild<QPushButton *>("pushButton")->click();
    QTRY_COMPARE(lock->wrongPasswords(), 1);
    QVERIFY(f->lockDialog()->isVisible());
    m_backEnd->queueFor(Quorix_MsgType::userRequest, 0, {{{F::System::requestExeStatus, "0"}}});
    lock->findChild<QPushButton *>("pushButton")->click();
    QTRY_VERIFY(!f->lockDialog()->isVisible());
    QVERIFY(f->isVisible());
    QCOMPARE(visible.last().first().toBool(), true);
    QCOMPARE(f->lockRemaining(), 2);
    m_services.saveSetting(Constants::ClientLock_Setting_ActiveLock, false, QString(), QSettings::UserScope, QString());
    f->slotClientSettingChanged();
}

void TestMainFrame::menuAlterAnswerBox_data()
{
    QTest::addColumn<QVariantMap>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("ok") << QVariantMap{{F::System::requestExeStatus, "0"}} << QStringLiteral("修改菜单布局成功!");
    QTest::newRow("failed") << QVariantMap{{F::System::requestExeStatus, "-1"}, {F::System::textDescription, "锁定"}}
                            << QStringLiteral("修改菜单布局失败! 错误码为:-1  锁定");
    QTest::newRow("bare") << QVariantMap{{F::System::requestExeStatus, "7"}} << QStringLiteral("修改菜单布局失败! 错误码为:7");
}

void TestMainFrame::menuAlterAnswerBox()
{
    QFETCH(QVariantMap, answer);
    QFETCH(QString, text);
    m_boxes.clear();
    frame()->slotMenuAlterReponse(answer);
    QCOMPARE(m_boxes, QStringList{text});
}

void TestMainFrame::diagnosticPagesOnlyForSystemAdministrators()
{
    HMainFrame *f = frame();
    const int before = f->findChildren<VxDialog *>().size();
    QTest::keyClick(f, Qt::Key_F8, Qt::ControlModifier);
    QCOMPARE(f->findChildren<VxDialog *>().size(), before);
    QTest::keyClick(f, Qt::Key_F12, Qt::ControlModifier);
    QCOMPARE(f->findChildren<VxDialog *>().size(), before);
    setLoginType(Quorix_Values::UserType::sysAdmin);
    QTest::keyClick(f, Qt::Key_F12, Qt::ControlModifier);
    QCOMPARE(f->findChildren<VxDialog *>().size(), before + 1);
    setLoginType(QStringLiteral("01"));
}

void TestMainFrame::userStatusRejectionRestartsAndCloses()
{
    HMainFrame *f = frame();
    m_boxes.clear();
    QSignalSpy reboots(f, &HMainFrame::signalReboot);
    const QVariantMap reject{{F::System::msgType, Quorix_MsgType::bussinessMsgReject},
                             {F::System::businessRejectReason, Quorix_Values::RejectReason::userStatusError}};
    m_backEnd->queueFor(Quorix_MsgType::userRequest, 0, {{{F::System::requestExeStatus, "0"}}}); // the logout
    f->slotBusinessMessageReject(reject);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("用户状态异常，请联系管理员并重新登录！")});
    QCOMPARE(m_services.starts.value(0), QStringList{QStringLiteral("checkupdate=1")});
    QCOMPARE(reboots.count(), 1);
    // The close request of the restart went through the close sequence.
    QVERIFY(m_ended);
    QTRY_VERIFY(m_backEnd->requests().last().value(F::UserAccount::userRequestType).toString() == QStringLiteral("2"));
}

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    HApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMainFrame tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_frameshell_frame.moc"
