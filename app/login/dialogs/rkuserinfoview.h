#pragma once

#include "../login_global.h"

#include <appcfgstore/rkuser.h>
#include <rkcore/irkskin.h>

#include <QFrame>
#include <QRect>

#include <memory>

namespace Ui {
class RkUserInfoView;
}

// The card of the logged-in user in the account menu: login name, trial or
// regular account, end of service, the customer manager with a contact, and
// the buttons "修改密码" and "注销". Styled by "login/userview.css".
class LOGIN_EXPORT RkUserInfoView : public QFrame, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkUserInfoView(QWidget *parent = nullptr);
    ~RkUserInfoView() override;

    // Fills the card; an empty manager name or contact keeps what is shown.
    void setUserInfo(const USERINFO &info);
    void setVolidRect(const QRect &rect) { m_volidRect = rect; }
    QRect volidRect() const { return m_volidRect; }

    QWidget *widget() override { return this; }

signals:
    void signalLogout();
    void signalChangpwd();

private slots:
    void on_loginout_clicked();
    void on_changpwdBtn_clicked();

private:
    std::unique_ptr<Ui::RkUserInfoView> ui;
    QRect m_volidRect;
};
