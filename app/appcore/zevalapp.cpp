#include "zevalapp.h"

#include "login/hloginmainscreen.h"

#include <qcefview/qcefconfig.h>
#include <qcefview/qcefcontext.h>
#include <tradeweb/tradewebfactory.h>
#include <tradeweb/tradeweblogic.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcoreservices.h>
#include <vxlog/log.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxutils/completeexceptionhandler.h>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <thread>

namespace {

// A developer's environment switch that opens the engine's debugging port
// on loopback; without it no port is opened.
constexpr const char *kDevToolsVariable = "VX_WEB_DEVTOOLS";
constexpr int kDevToolsPort = 10005;

} // namespace

ZevalApp::ZevalApp(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QList<QVariantMap>>("QList<QVariantMap>");
}

ZevalApp::~ZevalApp() = default;

ZevalApp::CommandLine ZevalApp::parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    static const QString kUpdate = QStringLiteral("checkupdate=0");
    static const QString kNoUpdate = QStringLiteral("checkupdate=1");
    static const QString kUser = QStringLiteral("userid=");
    for (const QString &arg : arguments) {
        const QString lower = arg.toLower();
        if (lower.startsWith(kUpdate))
            result.updateDue = true;
        else if (lower.startsWith(kNoUpdate))
            result.updateDue = false;
        else if (lower.startsWith(kUser))
            result.userId = arg.mid(kUser.size());
    }
    return result;
}

QString ZevalApp::updateClientPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/zevalupdate"));
}

QString ZevalApp::backupFolderPath()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    return QFileInfo(appDir.path() + QStringLiteral("/../") + appDir.dirName() + QStringLiteral("_backuppath"))
        .absoluteFilePath();
}

bool ZevalApp::removeFolderTree(const QString &path)
{
    QDir dir(path);
    const QFileInfo self(path);
    if (self.isSymLink() || !dir.exists())
        return false;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        // A link is an entry of this folder whatever it points to.
        if (entry.isSymLink() || !entry.isDir()) {
            if (!dir.remove(entry.fileName())) {
                qDebug() << "rm file failed:" << entry.absoluteFilePath();
                return false;
            }
        } else if (!removeFolderTree(entry.absoluteFilePath())) {
            qDebug() << "rm dir failed:" << entry.absoluteFilePath();
            return false;
        }
    }
    const QString name = dir.dirName();
    dir.cdUp();
    const bool removed = dir.rmdir(name);
    if (!removed)
        qDebug() << "rmdir " << name << " failed!";
    return removed;
}

bool ZevalApp::login(QApplication &app, int argc, char **argv)
{
    // The high-DPI and GL attributes are set by main before the application
    // object exists; here it is too late for them.
    QCefConfig config;
    config.setUserAgent(QStringLiteral("QCefViewTest"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CallBridge"));
    if (qEnvironmentVariableIntValue(kDevToolsVariable) == 1)
        config.setRemoteDebuggingPort(kDevToolsPort);
    // The context serves the trading web pages for the life of the process.
    m_webContext.reset(new QCefContext(&app, argc, argv, &config));

    QStringList arguments;
    for (int i = 0; argv && i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine cmd = parseCommandLine(arguments);
    qDebug() << "ZevalApp::login" << arguments << cmd.updateDue << cmd.userId;

    if (cmd.updateDue) {
        const QString client = updateClientPath();
        if (QFileInfo::exists(client)) {
            const QStringList args{QStringLiteral("zevalpid=%1").arg(QCoreApplication::applicationPid()),
                                   QStringLiteral("userid=%1").arg(cmd.userId)};
            if (!vxcore::HCoreServices::current()->startDetached(client, args))
                qDebug() << "ZevalApp::login" << "start update client failed:" << client;
        }
        logExit(1);
        return false;
    }

    set_process_exception_handlers();
    set_thread_exception_handlers();

    const QString backup = backupFolderPath();
    std::thread remover([backup] { removeFolderTree(backup); });
    remover.join();
    qDebug() << "ZevalApp::login" << "remove backupFile " << backup;

    VxMainFrameInterface *frame = VxMainFrameInterface::GetInstance();
    frame->Init(&app);

    TradeWebLogic *webLogic = TradeWebLogic::instance();
    webLogic->init();
    connect(frame, &VxMainFrameInterface::signalPreloadUrl, TradeWebFactory::instance(),
            &TradeWebFactory::slotSetPreLoadList);

    auto *screen = new HLoginMainScreen(nullptr);
    screen->setWindowFlag(Qt::Window);
    screen->show();

    connect(frame, &VxMainFrameInterface::signalReceiveResponse, screen, &HLoginMainScreen::slotReceiveResponse);
    connect(frame, &VxMainFrameInterface::signalReceiveEvent, screen, &HLoginMainScreen::slotReceiveEvent);
    connect(this, &ZevalApp::loginFinishedMain, screen, &HLoginMainScreen::slotMainFrameLoadFinished);
    connect(frame, &VxMainFrameInterface::signalUploadInfo, webLogic, &TradeWebLogic::UpLoad);
    connect(webLogic, &TradeWebLogic::signalPopupNewWeb, frame, &VxMainFrameInterface::signalPopupNewWeb);
    connect(webLogic, &TradeWebLogic::signalOpenMenu, frame, &VxMainFrameInterface::signalOpenMenu);
    connect(screen, &HLoginMainScreen::signalLoginToMainFrame, frame, &VxMainFrameInterface::slotLoginToMainFrame);
    connect(screen, &HLoginMainScreen::signalLoginSucessed, frame, &VxMainFrameInterface::slotLoginSuccessed);
    connect(screen, &HLoginMainScreen::signalSendRequest, frame, &VxMainFrameInterface::slotSendRequest);
    connect(screen, &HLoginMainScreen::signalSubMsgType, frame, &VxMainFrameInterface::slotSubMsgType);
    connect(screen, &HLoginMainScreen::signalLoginModeChanged, frame, &VxMainFrameInterface::slotLoginModeChanged);
    connect(this, &ZevalApp::loginStatus, screen, &HLoginMainScreen::slotExternTips);
    connect(frame, &VxMainFrameInterface::mainFrameLoadFinished, this,
            [this] { emit loginFinished(CBusinessDataBase::GetInstance()->GetLoginAccount()); });
    connect(screen, &HLoginMainScreen::signalSendMenuAuth, this, &ZevalApp::sendMenuAuth);
    return true;
}
