#pragma once

#include "../login_global.h"

#include <rkcore/irkskin.h>

#include <QDialog>

#include <memory>

namespace Ui {
class RkContactDialog;
}

// "联系我们": the service telephone number and e-mail address of the
// deployment ("servercfg.ini:Contact/tel" and "servercfg.ini:Contact/email"),
// the address as a button that opens a new mail to it in the desktop's mail
// program. Styled by "login/contact.css".
class LOGIN_EXPORT RkContactDialog : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkContactDialog(QWidget *parent = nullptr);
    ~RkContactDialog() override;

    // Adds delta to all four margins of the body.
    void growBodyMargins(int delta);

    QWidget *widget() override { return this; }

private slots:
    void on_closeBtn_clicked();
    void on_emailButton_clicked();

private:
    std::unique_ptr<Ui::RkContactDialog> ui;
};
