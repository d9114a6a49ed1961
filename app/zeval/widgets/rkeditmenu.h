#pragma once

#include <QPoint>

class QLineEdit;
class QMenu;

// The edit menu of the address field and the search box: undo, cut, copy,
// paste, an optional extra entry after paste, delete and select all.
namespace RkEditMenu {

// Builds the menu over the line edit; extra (may be null) is called to add
// the entries that follow "粘贴(&P)".
using ExtraEntries = void (*)(QLineEdit *edit, QMenu *menu);
void build(QLineEdit *edit, QMenu *menu, ExtraEntries extra);
// Builds it into a new skinned menu and runs it at the global position.
void exec(QLineEdit *edit, const QPoint &globalPos, ExtraEntries extra);
// The clipboard's text, simplified.
QString clipboardText();

} // namespace RkEditMenu
