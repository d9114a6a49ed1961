// The login part's windows for the gallery: the login screen, the account
// dialogs, the warning dialog, the trading-password check and the network
// monitor, each with the state a user meets first.

#include "gallerypages.h"

#include <appcore/login/accountdialogs.h>
#include <appcore/login/checkfundpassword.h>
#include <appcore/login/clientstatusmonitorwidget.h>
#include <appcore/login/hloginmainscreen.h>
#include <appcore/login/loginwidgets.h>

#include <vxwidget/dialogs/vxdialog.h>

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
        // Both panels are shown in the framework's dialog, as the login
        // screen shows them.
        {QStringLiteral("checkfundpassword"),
         [] {
             auto *dialog = new VxDialog(QStringLiteral("提醒"), true, nullptr, 0, true, true, 0);
             dialog->addWidget(new checkFundPassword(dialog));
             return static_cast<QWidget *>(dialog);
         }},
        {QStringLiteral("clientstatusmonitor"),
         [] {
             auto *dialog = new VxDialog(QStringLiteral("通信设置"), true, nullptr, 3, true, true, 0);
             dialog->addWidget(new ClientStatusMonitorWidget(dialog));
             dialog->setFixedSize(750, 772);
             return static_cast<QWidget *>(dialog);
         }},
    };
}

} // namespace gallery
