#include "logindoor.h"

#ifdef ZEVAL_HAS_LOGIN
#include <login/rkcheckdialog.h>
#include <login/rkmodifieddlg.h>
#else
#include <QMessageBox>
#endif

namespace LoginDoor {

bool ask(QWidget *parent, const QString &title, const QString &text)
{
#ifdef ZEVAL_HAS_LOGIN
    return RkCheckDialog::showCheckDialog(parent, title, text);
#else
    return QMessageBox::question(parent, title, text) == QMessageBox::Yes;
#endif
}

void changePassword(QWidget *parent)
{
#ifdef ZEVAL_HAS_LOGIN
    RkModifiedDlg dialog;
    dialog.exec(parent);
#else
    Q_UNUSED(parent)
#endif
}

} // namespace LoginDoor
