// The login part's windows for the gallery: the login screen, the account
// dialogs, the warning dialog, the trading-password check and the network
// monitor, each with the state a user meets first.

#include "gallerypages.h"

#include <appcore/login/accountdialogs.h>
#include <appcore/login/checkfundpassword.h>
#include <appcore/login/clientstatusmonitorwidget.h>
#include <appcore/login/hloginmainscreen.h>
#include <appcore/login/loginwidgets.h>

#include <QLabel>
#include <QLineEdit>

namespace gallery {

QList<Page> loginPages()
{
    return {
        {QStringLiteral("loginscreen"),
         [] {
             auto *screen = new HLoginMainScreen;
             screen->setAttribute(Qt::WA_DeleteOnClose, false);
             screen->findChild<QLineEdit *>(QStringLiteral("userName_lineEdit"))->setText(QStringLiteral("trader01"));
             screen->showRemindMessage(QStringLiteral("网络连接中断"), QStringLiteral("32046"));
             return static_cast<QWidget *>(screen);
         }},
        {QStringLiteral("registeraccount"),
         [] {
             auto *dialog = new RegisterAccount;
             dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_telephone"))->setText(QStringLiteral("1381234"));
             dialog->on_pushButton_getVerigicationCode_clicked();
             return static_cast<QWidget *>(dialog);
         }},
        {QStringLiteral("forgetpassword"), [] { return static_cast<QWidget *>(new ForgetPassword); }},
        {QStringLiteral("loginwarning"),
         [] {
             auto *dialog = new LoginUi::warningDialog;
             dialog->setWarningText(QStringLiteral("网络延迟，请重新注册!"));
             return static_cast<QWidget *>(dialog);
         }},
        {QStringLiteral("checkfundpassword"), [] { return static_cast<QWidget *>(new checkFundPassword); }},
        {QStringLiteral("clientstatusmonitor"),
         [] {
             auto *monitor = new ClientStatusMonitorWidget;
             monitor->resize(750, 740);
             return static_cast<QWidget *>(monitor);
         }},
    };
}

} // namespace gallery
