#pragma once

#include <QString>

class QWidget;

// The login library's dialogs that the main window runs.
namespace LoginDoor {

// The yes/no question box; true when the user said yes.
bool ask(QWidget *parent, const QString &title, const QString &text);
// The password change dialog, run modally.
void changePassword(QWidget *parent);

} // namespace LoginDoor
