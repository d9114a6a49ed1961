// The trading start end to end, offscreen: ZevalApp::login brings up the
// frame (with the simulated back end from demo/) and the login screen; the
// demo user logs in through the screen; the simulator answers the login,
// the account states and the menus; the base-data loader runs; HMainFrame
// opens, loginFinished follows and the screen closes.

#include <appcore/login/hloginmainscreen.h>
#include <appcore/login/networkmanager.h>
#include <appcore/zevalapp.h>

#include "documentsfixture.h"

#include <vxappfolder/appfolder.h>
#include <vxcfg/hconfig.h>
#include <vxcore/hcore.h>
#include <vxcore/hcoreservices.h>
#include <vxdefine/sessionkeys.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct DemoServices : public vxcore::HCoreServices
{
    QString pluginFolder() override { return VxTesting::builtAppDir() + QStringLiteral("/plugins"); }
    QString demoPluginFolder() override { return VxTesting::builtAppDir() + QStringLiteral("/demo"); }
    QString skinFolder() override { return AppFolder::resPath(QStringLiteral("skins")); }
    bool startDetached(const QString &, const QStringList &) override { return true; }
};

HLoginMainScreen *loginScreen()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *screen = qobject_cast<HLoginMainScreen *>(w))
            return screen;
    }
    return nullptr;
}

} // namespace

class TestZevalAppStart : public QObject
{
    Q_OBJECT

private slots:
    void loginOpensTheMainFrame()
    {
        VxTesting::TestWorkspace workspace;
        QVERIFY(workspace.copyResources());
        // The check code is taken from the two modules beside the program.
        for (const char *module : {"libQuoteHub.so", "libvxbasebusinessdatamgr.so"}) {
            const QString name = QString::fromLatin1(module);
            QVERIFY2(QFile::copy(VxTesting::builtAppDir() + QLatin1Char('/') + name, AppFolder::filePath(name)),
                     module);
        }
        DocumentsFixture documents;
        QVERIFY(documents.setUp(workspace));
        QDir::setCurrent(AppFolder::path());
        DemoServices services;
        vxcore::HCoreServices::setCurrent(&services);
        HConfig::instance().scenarioFile = AppFolder::filePath(QStringLiteral("res/demo/scenario.json"));

        ZevalApp app(nullptr);
        QSignalSpy finished(&app, &ZevalApp::loginFinished);
        // The login manager's part: the main frame is up, the screen may go.
        connect(&app, &ZevalApp::loginFinished, &app, &ZevalApp::loginFinishedMain);
        QSignalSpy documentsReady(NetworkManager::instance(), &NetworkManager::signal_enableLogin);
        char program[] = "zeval";
        char *argv[] = {program, nullptr};
        QVERIFY(app.login(*qobject_cast<QApplication *>(QCoreApplication::instance()), 1, argv));

        QPointer<HLoginMainScreen> screen = loginScreen();
        QVERIFY(screen);
        QVERIFY(screen->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(HCore::instance()->getCommonInfo(Portiva::ConnectStatus).toString(),
                                  NET_STATE::CONNECTED, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(documentsReady.count() >= 1, 10000);

        screen->findChild<QLineEdit *>(QStringLiteral("userName_lineEdit"))->setText(QStringLiteral("demo"));
        screen->findChild<QLineEdit *>(QStringLiteral("password_lineEdit"))->setText(QStringLiteral("Demo@2026"));
        screen->findChild<QPushButton *>(QStringLiteral("pb_selected_3"))->click();
        QVERIFY(screen->canLogin());
        screen->slotLoginBtnPressed();

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(finished.first().first().toString(), QStringLiteral("demo"));
        // The frame has built its window (the program then hosts and shows it).
        QWidget *frame = VxMainFrameInterface::GetInstance()->getMainFrame();
        QVERIFY(frame);
        QVERIFY(frame->findChild<QLabel *>(QStringLiteral("appBg")));
        QVERIFY(VxMainFrameInterface::GetInstance()->isMainFrameOpen());
        // The screen closes itself once the frame has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull() || !screen->isVisible(), 5000);
        // The close step of the plug-ins, as at the end of a session.
        VxMainFrameInterface::GetInstance()->unloadCommonPluginList();
        vxcore::HCoreServices::setCurrent(nullptr);
    }
};

VX_TEST_MAIN(TestZevalAppStart)
#include "tst_zevalapp_start.moc"
