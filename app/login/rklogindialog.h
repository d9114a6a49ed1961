#pragma once

#include "login_global.h"

#include <appcfgstore/rkuser.h>
#include <webapiclient/rkhttpresult.h>
#include <webapiclient/rkloginapi.h>
#include <webapiclient/rkpadhttpai.h>

#include <QFrame>

class QLabel;
class QPushButton;
class RkLoginUI;
class RkLoopWidget;

// The data terminal's login dialog: a top bar with logo, title, subtitle and
// the contact, proxy, minimize and close buttons, the advertisement area
// with the login form floating over it, and the version line. It sends the
// form's requests with a login client of its own and, after a successful
// login, reports it (signalClick) once the user's composite-panel list has
// been answered, whether that answer succeeded or not.
class LOGIN_EXPORT RkLoginDialog : public QFrame
{
    Q_OBJECT

public:
    explicit RkLoginDialog(QWidget *parent = nullptr);
    ~RkLoginDialog() override;

    RkLoopWidget *loopWidget() const { return m_loop; }
    RkLoginUI *loginUi() const { return m_loginUi; }
    RkLoginApi *loginApi() const { return m_api; }

    // The client version of <app>/crkupdate.cfg ([RKVERSION] version), "0.0.0"
    // when missing.
    static QString clientVersion();

signals:
    void signalOpenProxySettings();
    void signalClick(const UserInfo &user);
    void signalMiniumBtnClicked();
    void signalCloseWindowClicked();
    void signalOpenContacts();

public slots:
    void slotLogining(const LOGIN &login);

private slots:
    void on_closeBtn_clicked();
    void on_minBtn_clicked();

private:
    struct Ui;

    void createWidgets();
    void onPanelAnswer(CompositeApiType type);

    Ui *m_ui;
    RkLoopWidget *m_loop = nullptr;
    RkLoginUI *m_loginUi = nullptr;
    RkLoginApi *m_api = nullptr;
    QWidget *mVerWgt = nullptr;
    QLabel *mVersionLabel = nullptr;
};
