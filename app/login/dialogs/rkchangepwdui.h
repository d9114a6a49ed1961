#pragma once

#include "../login_global.h"

#include <rkcore/irkskin.h>

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class RkLoginApi;

namespace Ui {
class RkChangePwdUI;
}

// The page of the password change: old password, new password twice. It
// checks the old one against the remembered password (when one is
// remembered) and the new one against the password rule, sends the change
// to the user service and shows the outcome in a short-lived message line.
// After a success it asks its host to close two seconds later.
class LOGIN_EXPORT RkChangePwdUI : public QWidget, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkChangePwdUI(QWidget *parent = nullptr);
    ~RkChangePwdUI() override;

    // The message of the password rule for a new password and its repeat,
    // both already trimmed; empty when they pass.
    static QString checkNewPassword(const QString &newPass, const QString &repeat);

    QWidget *widget() override { return this; }

signals:
    void signalCloseWindow();

public slots:
    // Sends a change with the old-password field as typed, unchecked.
    void requestChangePassword(const QString &newPass);
    void slotDisposeChangePwdResult(const QString &message, int result);

private slots:
    void on_stepTwoFinishBtn_clicked();
    void setBtnEnable();
    void slotCloseWindow();

private:
    void showMessage(const QString &text);

    std::unique_ptr<Ui::RkChangePwdUI> ui;
    QPointer<QLabel> m_errorLabel;
    std::unique_ptr<RkLoginApi> m_loginApi;
    // The new password of the request last sent.
    QString m_sentPassword;
};

// Runs the password change in a framed modal dialog titled "重置密码".
class LOGIN_EXPORT RkModifiedDlg
{
public:
    RkModifiedDlg() = default;
    RkModifiedDlg(const RkModifiedDlg &) {}
    RkModifiedDlg &operator=(const RkModifiedDlg &) { return *this; }

    void exec(QWidget *parent);
};
