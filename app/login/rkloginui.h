#pragma once

#include "login_global.h"

#include <appcfgstore/rkuser.h>
#include <webapiclient/rkloginapi.h>

#include <QWidget>

Q_DECLARE_METATYPE(TAG_LOGIN)

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RkVerifyCodeFrame;

// The data terminal's login form: user name, password, the auto-login and
// remember-password boxes, the login button, an error line and an optional
// sign-up link. It remembers users in the remembered-user store (see
// rkloginsettings.h), fills itself from the most recent one and, when that
// user chose auto login, logs in by itself once the application token is
// there: at most once per form.
//
// The host turns signalLogining into a request of the login service and
// hands the answer back through slotDisposeLoginRes.
class LOGIN_EXPORT RkLoginUI : public QWidget
{
    Q_OBJECT

public:
    explicit RkLoginUI(QWidget *parent = nullptr);
    ~RkLoginUI() override;

    // Shows the verification strip (height 32) and disables auto login, or
    // hides the strip (height 1) and enables auto login.
    void setVerifyCodeVisible(bool visible);
    bool isVerifyCodeVisible() const { return m_verifyMode; }
    RkVerifyCodeFrame *verifyCodeFrame() const;

    // How long a refusal stays in the error line (10000 ms).
    void setErrorDisplayTime(int ms);

    bool isBusy() const { return m_busy; }
    UserInfo keptUser() const { return m_user; }

signals:
    void signalLogining(const LOGIN &login);
    void signalLoginOK(const UserInfo &user);

public slots:
    void restore();
    void setNetworkProxy();
    void slotDisposeLoginRes(const UserInfo &user, const QString &message);
    void slotVerifyUrlChanged(const QByteArray &verifyUrl);
    void getVerifyCode();

private slots:
    void on_login_btn_clicked();
    void slotUpdateLoginButtonState();
    void on_btnSignUp_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Ui;

    void onAppTokenChanged();
    void onAutoLoginClicked();
    void onSavePasswordClicked();
    void saveLogin();
    void saveFlags();

    Ui *m_ui;
    UserInfo m_user;
    bool m_busy = false;
    bool m_tokenSeen = false;
    bool m_noAutoLogin = false;
    bool m_autoLoginPending = false;
    int m_errorDisplayMs = 10000;
    bool m_verifyMode = false;
};
