#include "zevalstartup.h"

#include "rkmainwindow.h"

#include <appcfgstore/rkserviceconfig.h>
#include <featuremenu/rkfunctionmenu.h>
#include <gxdataapi/vxoptioncodetranlater.h>
#include <login/rkloginmanager.h>
#include <marketstore/rkdictmanger.h>
#include <proxy/rkproxy.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <webpane/rkscriptmanager.h>

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QWebEngineProfile>

namespace ZevalStartup {

void setUpAttributes()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, true);
    // The web engine lives in libraries loaded later; it needs shared GL
    // contexts from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
}

Identity readIdentity()
{
    RkGlobalSpaceScope global;
    const RkCfg *cfg = RkCfg::instance();
    Identity identity;
    identity.appId = cfg->value(QStringLiteral("app.ini:Identity/appId")).toString();
    identity.appKey = cfg->value(QStringLiteral("app.ini:Identity/appKey")).toString();
    identity.productId = cfg->value(QStringLiteral("app.ini:Identity/productId")).toString();
    return identity;
}

QString webCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/webpaneCache");
}

void initApplication(RkApplication *app)
{
    const Identity identity = readIdentity();
    app->setAppId(identity.appId);
    app->setAppKey(identity.appKey);
    app->setProductId(identity.productId);

    QWebEngineProfile::defaultProfile()->setCachePath(webCacheFolder() + QLatin1Char('/'));
    RkCore::instance()->init(app);
    RkProxy::init();
    RkScriptManager::init();
    RkLoginManager::instance()->restore();

    RkServiceConfig *services = RkServiceConfig::instance();
    services->initServiceConfig(CLINE_LANG_CN);
    RkDictManger::instance()->initDictData(services->getKeyboardUrl().toString(), services->getKeyboardParam());
    app->setDictManager(RkDictManger::instance());

    QTimer::singleShot(0, [] {
        static GXDataApi::VXOptionCodeTranlater translator;
        translator.init();
    });
}

bool start(RkApplication &app, int argc, char **argv)
{
    // Types that travel in signals and variants between the halves.
    qRegisterMetaType<USERINFO>("UserInfo");
    qRegisterMetaType<QList<QNetworkCookie>>();
    qRegisterMetaType<_FunctionMenuNode>("FunctionMenuNode");

    // Lives as long as the application it is installed on.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("://qt_zh_CN.qm")))
        app.installTranslator(translator);
    qDebug() << "初始化主程序";

    initApplication(&app);
    if (!RkCore::instance()->cleanDir(webCacheFolder()))
        qWarning() << "clear web cache failed";

    RkLoginManager *login = RkLoginManager::instance();
    QObject::connect(login, &RkLoginManager::signalLoginSuccess, login, &onLoginSuccess, Qt::DirectConnection);
    QObject::connect(RkCore::instance(), &RkCore::signalSkinChanged, VxMainFrameInterface::GetInstance(),
                     &VxMainFrameInterface::slotSkinChanged);
    if (!login->zevalLogin(app, argc, argv))
        return false;
    qInfo() << "the login screen is up";
    return true;
}

RkMainWindow *onLoginSuccess(const UserInfo &user, const QList<QNetworkCookie> &cookies)
{
    auto *window = new RkMainWindow(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMainWindow(user, cookies);

    VxMainFrameInterface *frame = VxMainFrameInterface::GetInstance();
    QObject::connect(window, &RkMainWindow::signalShowPlugins, frame, &VxMainFrameInterface::slotSuspendedSelectPlugin);
    QObject::connect(window, &RkMainWindow::signalShowCloudWidget, frame, &VxMainFrameInterface::slotCloudWidget);
    QObject::connect(window, &RkMainWindow::signalShowCfgWidget, frame, &VxMainFrameInterface::slotCfgWidget);
    QObject::connect(frame, &VxMainFrameInterface::signalReboot, window, [window] {
        window->setClosingForRestart(true);
        window->close();
    });
    QObject::connect(frame, &VxMainFrameInterface::signalSetMainFrameVisible, window,
                     [window](bool visible) { window->setVisible(visible); });
    QObject::connect(window, &RkMainWindow::signalAboutToClose, frame, [frame] {
        if (QWidget *mainFrame = frame->getMainFrame())
            mainFrame->close();
    });
    QObject::connect(frame, &VxMainFrameInterface::signalOpenRkMenu, window, &RkMainWindow::slotOpenMenuByMenuId);
    return window;
}

} // namespace ZevalStartup
