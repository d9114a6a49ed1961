#include "rkloginmanager.h"

#include "rkloginstackwidget.h"

#include <appcore/zevalapp.h>
#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <login/rkchangepwdui.h>
#include <login/rkuserinfoview.h>
#include <rkcore/centerparent.h>
#include <rkcore/invokerbase.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>
#include <rkcore/rkframelesshelper.h>
#include <rkcore/rkshadow.h>
#include <vxappfolder/appfolder.h>
#include <vxutils/completeexceptionhandler.h>
#include <webapiclient/rkloginapi.h>

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QMetaType>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

void registerTypes()
{
    static const bool done = [] {
        qRegisterMetaType<USERINFO>("UserInfo");
        qRegisterMetaType<QNetworkCookie>("QNetworkCookie");
        qRegisterMetaType<QList<QNetworkCookie>>("QList<QNetworkCookie>");
        return true;
    }();
    Q_UNUSED(done)
}

// The shadowed frameless window of the data terminal's login.
class LoginWindow : public RkAdWidget<QWidget>
{
public:
    LoginWindow()
    {
        setShadowMargin(0);
        setShadowRadius(0);
        setShadowStyle(QStringLiteral("background-color:#636363;border:none;border-radius: 0px;"));
        setAttribute(Qt::WA_DeleteOnClose, true);
    }
};

} // namespace

RkLoginManager *RkLoginManager::instance()
{
    static RkLoginManager manager;
    return &manager;
}

RkLoginManager::RkLoginManager()
{
    registerTypes();
    m_loginApi = new RkLoginApi(this);
    m_zevalApp = new ZevalApp(this);
    connect(RkAppConfig::instance(), &RkAppConfig::signalAppTokenChanged, this, &RkLoginManager::refreshAds);
}

RkLoginManager::~RkLoginManager()
{
    qDebug() << "RkLoginManager::~RkLoginManager";
}

void RkLoginManager::restore()
{
}

QString RkLoginManager::crashFolder()
{
    return AppFolder::filePath(QStringLiteral("crashes"));
}

void RkLoginManager::refreshAds()
{
    // The product configuration of the login slides; the token travels in a
    // header of the login client's requests, never in the address.
    QUrl url(RkServiceConfig::instance()->getDataHost() + QStringLiteral("/service"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("_service"), QStringLiteral("user-job.get_product_config"));
    query.addQueryItem(QStringLiteral("prod_id"), RkAppConfig::instance()->getProuctId());
    query.addQueryItem(QStringLiteral("prod_config_type"), QStringLiteral("LOGIN_SLIDING_DATA"));
    url.setQuery(query);
    m_loginApi->requestAdsImages(url.toString());
}

bool RkLoginManager::zevalLogin(QApplication &app, int argc, char **argv)
{
    if (!m_zevalApp->login(app, argc, argv)) {
        qWarning() << "ZevalApp call failed.";
        return false;
    }
    connect(m_zevalApp, &ZevalApp::loginFinished, &app, [this] { onTradingLoginFinished(); },
            Qt::DirectConnection);
    connect(m_zevalApp, &ZevalApp::sendMenuAuth, RkCore::instance(), &RkCore::slotQueryMenuList);
    return true;
}

void RkLoginManager::onTradingLoginFinished()
{
    emit m_zevalApp->loginFinishedMain();
    emit signalLoginSuccess(USERINFO(), QList<QNetworkCookie>());
}

void RkLoginManager::showLoginUi()
{
    auto *window = new LoginWindow;
    auto *helper = new RkFramelessHelper(window);
    helper->activateOn(window);
    auto *stack = new RkLoginStackWidget;
    window->initContentWithWidget(stack);
    connect(m_loginApi, &RkLoginApi::signalAdsFinished, stack, &RkLoginStackWidget::refreshAds);
    connect(stack, &RkLoginStackWidget::signalLoginSucess, this, &RkLoginManager::onDataTerminalLogin);
    stack->setWindowTitle(QGuiApplication::applicationDisplayName());
    helper->setWidgetMovable(true, 0);
    helper->setWidgetResizable(false);
    window->setShadowRadius(4);
    window->setShadowMargin(3);
    CenterParent(nullptr, window);
    qDebug() << "=================showLoginUi()==============================";
    window->show();
}

void RkLoginManager::onDataTerminalLogin(const UserInfo &user, const QList<QNetworkCookie> &cookies)
{
    // Crash reports stay on this machine, in <app>/crashes; nothing is sent.
    const QString folder = crashFolder();
    if (QDir().mkpath(folder)) {
        set_process_exception_handlers();
        set_thread_exception_handlers();
        set_crash_dump_folder(QFile::encodeName(folder).constData());
    }
    RkCore::instance()->loginSucess(user.logName);
    emit signalLoginSuccess(user, cookies);
}

QMenu *RkLoginManager::createAccountMenu()
{
    auto *menu = new RkCustomMenu;
    auto *action = new QWidgetAction(menu);
    auto *view = new RkUserInfoView;
    view->setWindowFlags(view->windowFlags() | Qt::FramelessWindowHint);
    view->setUserInfo(RkAppConfig::instance()->getUserInfo());
    action->setDefaultWidget(view);
    menu->addAction(action);
    connect(view, &RkUserInfoView::signalLogout, this, [] {
        InvokerBase invoker;
        invoker.invoke(RkCore::instance()->mainWindow(), "reBoot");
    });
    connect(view, &RkUserInfoView::signalChangpwd, this, [] {
        RkModifiedDlg dialog;
        dialog.exec(RkCore::instance()->mainWindow());
    });
    return menu;
}

void RkLoginManager::requestBannerSlide()
{
    disconnect(m_loginApi, &RkLoginApi::signalBannerSlideFinished, this, &RkLoginManager::sigBannerFinished);
    connect(m_loginApi, &RkLoginApi::signalBannerSlideFinished, this, &RkLoginManager::sigBannerFinished);
    m_loginApi->requestBannerSlideImages();
}
