#include "startdriver.h"

#include "../rkmainwindow.h"

#include <appcore/login/hloginmainscreen.h>
#include <demopeer/demopeer.h>
#include <rkcore/rkcfg.h>
#include <vxappfolder/appfolder.h>
#include <vxcfg/hconfig.h>
#include <vxcore/hcoreservices.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxtesting/testworkspace.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace ZevalTesting {

namespace {

QMutex gRequestsLock;
QStringList gRequests;
QtMessageHandler gPrevious = nullptr;

void recordingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QLatin1String prefix("simulated back end: request ");
    if (text.startsWith(prefix)) {
        QString type = text.mid(prefix.size()).section(QLatin1Char(' '), 0, 0);
        type.remove(QLatin1Char('"'));
        QMutexLocker locker(&gRequestsLock);
        gRequests << type;
    }
    if (gPrevious)
        gPrevious(type, context, text);
}

} // namespace

// The trading frame's plug-ins and the simulator come from the build; the
// rest of the installation is the temporary copy.
struct StartDriver::Services : public vxcore::HCoreServices
{
    QString pluginFolder() override { return VxTesting::builtAppDir() + QStringLiteral("/plugins"); }
    QString demoPluginFolder() override { return VxTesting::builtAppDir() + QStringLiteral("/demo"); }
    QString skinFolder() override { return AppFolder::resPath(QStringLiteral("skins")); }
    bool startDetached(const QString &, const QStringList &) override { return true; }
};

StartDriver::StartDriver() = default;

StartDriver::~StartDriver()
{
    vxcore::HCoreServices::setCurrent(nullptr);
    m_peer.reset();
}

bool StartDriver::prepare(QString *error)
{
    m_ws.reset(new VxTesting::TestWorkspace);
    const QString app = m_ws->appPath();
    if (!m_ws->isValid() || !m_ws->copyResources() || !QDir().mkpath(app + QStringLiteral("/config"))
        || !QFile::copy(VxTesting::builtAppDir() + QStringLiteral("/config/menu.json"),
                        app + QStringLiteral("/config/menu.json"))) {
        *error = QStringLiteral("cannot copy the installation");
        return false;
    }
    // The login's check code sums the libraries of the application folder.
    const QDir built(VxTesting::builtAppDir());
    for (const QFileInfo &library : built.entryInfoList({QStringLiteral("lib*.so")}, QDir::Files))
        QFile::link(library.filePath(), app + QLatin1Char('/') + library.fileName());
    // The frame reads some files from the working folder.
    QDir::setCurrent(app);
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));

    m_peer.reset(new VxTesting::DemoPeer);
    const QList<quint16> noGateways;
    if (!m_peer->load(AppFolder::filePath(QStringLiteral("res/demo/httppeer.json")), app, error)
        || !m_peer->start(0, &noGateways, error))
        return false;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_peer->httpPort());

    QSettings update(app + QStringLiteral("/vxupdate.cfg"), QSettings::IniFormat);
    update.setValue(QStringLiteral("serverUrl"), base);
    update.sync();
    {
        RkGlobalSpaceScope global;
        RkCfg::instance()->setValue(QStringLiteral("app.ini:homeUrl"), base + QStringLiteral("/home"));
    }

    // The frame's configuration is read from beside the test program; the
    // scenario is the copy's.
    HConfig::instance().scenarioFile = AppFolder::filePath(QStringLiteral("res/demo/scenario.json"));
    m_services.reset(new Services);
    vxcore::HCoreServices::setCurrent(m_services.get());
    return true;
}

QString StartDriver::appFolder() const { return AppFolder::path(); }
quint16 StartDriver::peerPort() const { return m_peer ? m_peer->httpPort() : 0; }

void StartDriver::recordSimulatorRequests()
{
    gPrevious = qInstallMessageHandler(recordingHandler);
}

QStringList StartDriver::simulatorRequests()
{
    QMutexLocker locker(&gRequestsLock);
    return gRequests;
}

HLoginMainScreen *StartDriver::loginScreen()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *screen = qobject_cast<HLoginMainScreen *>(w)) {
            if (screen->isVisible())
                return screen;
        }
    }
    return nullptr;
}

bool StartDriver::login(HLoginMainScreen *screen, const QString &user, const QString &password)
{
    auto *userField = screen->findChild<QLineEdit *>(QStringLiteral("userName_lineEdit"));
    auto *passwordField = screen->findChild<QLineEdit *>(QStringLiteral("password_lineEdit"));
    auto *consent = screen->findChild<QPushButton *>(QStringLiteral("pb_selected_3"));
    if (!userField || !passwordField || !consent)
        return false;
    userField->setText(user);
    passwordField->setText(password);
    if (consent->property("show").toString() != QLatin1String("true"))
        consent->click();
    // Enter is a shortcut of the screen's window: it must be active.
    screen->raise();
    screen->activateWindow();
    if (!QTest::qWaitForWindowActive(screen, 5000))
        return false;
    passwordField->setFocus();
    QTest::keyClick(passwordField, Qt::Key_Return);
    return true;
}

RkMainWindow *StartDriver::mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<RkMainWindow *>(w))
            return window;
    }
    return nullptr;
}

QWidget *StartDriver::mainFrame()
{
    return VxMainFrameInterface::GetInstance()->getMainFrame();
}

} // namespace ZevalTesting
