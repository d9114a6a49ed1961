#pragma once

#include "login_global.h"

#include <webapiclient/rkloginapi.h>

#include <QList>
#include <QNetworkCookie>
#include <QObject>

class QApplication;
class QMenu;
class RkLoginApi;
class ZevalApp;

// The process-wide login manager and the main program's one door into the
// login of both halves of the terminal. zevalLogin hands the login to the
// trading application object; when the trading frame has loaded after a
// login, signalLoginSuccess goes out with the empty user record and no
// cookies. The data terminal's own login window (showLoginUi) ends in the
// same signal with the record and cookies of its login service.
//
// It also refreshes the login advertisements on every new application
// token, builds the account menu and requests the banner images.
class LOGIN_EXPORT RkLoginManager : public QObject
{
    Q_OBJECT

public:
    static RkLoginManager *instance();

    // Nothing to restore; called once before the login.
    void restore();
    // false: the application object has handed over (to the update client)
    // and the program ends; true: run the event loop.
    bool zevalLogin(QApplication &app, int argc, char **argv);
    void requestBannerSlide();

    ZevalApp *zevalApp() const { return m_zevalApp; }
    RkLoginApi *loginApi() const { return m_loginApi; }

    // The folder crash reports go to after a data-terminal login:
    // <app>/crashes.
    static QString crashFolder();

signals:
    void signalLoginSuccess(const UserInfo &userName, const QList<QNetworkCookie> &cookieList);
    void sigBannerFinished();

public slots:
    void showLoginUi();
    QMenu *createAccountMenu();

private:
    RkLoginManager();
    ~RkLoginManager() override;

    void refreshAds();
    void onTradingLoginFinished();
    void onDataTerminalLogin(const UserInfo &user, const QList<QNetworkCookie> &cookies);

    RkLoginApi *m_loginApi = nullptr;
    ZevalApp *m_zevalApp = nullptr;
};
