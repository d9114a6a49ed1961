// The terminal's entry: logging, the application object, the framework and
// the web engine, then the login; the main window opens once the user is in.

#include "zevalstartup.h"

#include <login/rkloginmanager.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcore.h>
#include <vxlog/log.h>
#include <vxmainframe/vxmainframeinterface.h>

#include <QDebug>
#include <QTranslator>

int main(int argc, char *argv[])
{
    logInit(1, QString(), QString());
    setLogConsleOutput(1);
    ZevalStartup::setUpAttributes();

    RkApplication app(argc, argv);
    QTranslator translator;
    if (translator.load(QStringLiteral("://qt_zh_CN.qm")))
        app.installTranslator(&translator);
    qDebug() << "初始化主程序";

    ZevalStartup::initApplication(&app);
    if (!RkCore::instance()->cleanDir(ZevalStartup::webCacheFolder()))
        qWarning() << "clear web cache failed";

    RkLoginManager *login = RkLoginManager::instance();
    QObject::connect(login, &RkLoginManager::signalLoginSuccess, login, &ZevalStartup::onLoginSuccess,
                     Qt::DirectConnection);
    QObject::connect(RkCore::instance(), &RkCore::signalSkinChanged, VxMainFrameInterface::GetInstance(),
                     &VxMainFrameInterface::slotSkinChanged);
    if (!login->zevalLogin(app, argc, argv))
        return 0;
    return app.exec();
}
