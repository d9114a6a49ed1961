#pragma once

#include "login_global.h"

#include <webapiclient/rkloginapi.h>
#include <rkcore/irkskin.h>

#include <QList>
#include <QNetworkCookie>
#include <QWidget>

class QGridLayout;
class QStackedWidget;
class RkLoginDialog;

// The 800 x 480 content of the data terminal's login window: it holds the
// login dialog, answers its title-bar buttons (minimize, close after a
// confirmation, proxy settings, contact) and, once the login has completed,
// hands the user record and the login cookies on and closes the window.
class LOGIN_EXPORT RkLoginStackWidget : public QWidget, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkLoginStackWidget(QWidget *parent = nullptr);
    ~RkLoginStackWidget() override;

    QWidget *widget() override { return this; }
    void loadSkin(const QVariant &style) override;

    RkLoginDialog *loginDialog() const { return m_dialog; }

signals:
    void signalLoginSucess(const UserInfo &userName, const QList<QNetworkCookie> &cookieList);

public slots:
    void refreshAds();
    void slotLoginToMainView(const UserInfo &user);
    void slotChangeToSettingsView();
    void slotShowMinimized();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void askToQuit();
    void openContacts();

    QGridLayout *m_gridLayout = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    RkLoginDialog *m_dialog = nullptr;
};
