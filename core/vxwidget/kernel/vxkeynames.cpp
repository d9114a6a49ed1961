#include "vxkeynames.h"

#include <QChar>

namespace {

QMap<int, QString> buildKeyNames()
{
    QMap<int, QString> names;
    names.insert(Qt::Key_Escape, QStringLiteral("Esc"));
    names.insert(Qt::Key_Tab, QStringLiteral("Tab"));
    names.insert(Qt::Key_Backtab, QStringLiteral("Shift+Tab"));
    names.insert(Qt::Key_Backspace, QStringLiteral("BackSpace"));
    names.insert(Qt::Key_Return, QStringLiteral("Return"));
    names.insert(Qt::Key_Enter, QStringLiteral("Enter"));
    names.insert(Qt::Key_Insert, QStringLiteral("Ins"));
    names.insert(Qt::Key_Delete, QStringLiteral("Delete"));
    names.insert(Qt::Key_Delete, QStringLiteral("Del"));
    names.insert(Qt::Key_Pause, QStringLiteral("Pause"));
    names.insert(Qt::Key_Print, QStringLiteral("Print"));
    names.insert(Qt::Key_SysReq, QStringLiteral("SysReq"));
    names.insert(Qt::Key_Clear, QStringLiteral("Clear"));
    names.insert(Qt::Key_Home, QStringLiteral("Home"));
    names.insert(Qt::Key_End, QStringLiteral("End"));
    names.insert(Qt::Key_Left, QStringLiteral("Left"));
    names.insert(Qt::Key_Up, QStringLiteral("Up"));
    names.insert(Qt::Key_Right, QStringLiteral("Right"));
    names.insert(Qt::Key_Down, QStringLiteral("Down"));
    names.insert(Qt::Key_PageUp, QStringLiteral("PgUp"));
    names.insert(Qt::Key_PageDown, QStringLiteral("PgDown"));
    names.insert(Qt::Key_Shift, QStringLiteral("Shift"));
    names.insert(Qt::Key_Control, QStringLiteral("Ctrl"));
    names.insert(Qt::Key_Meta, QStringLiteral("Win"));
    names.insert(Qt::Key_Alt, QStringLiteral("Alt"));
    names.insert(Qt::Key_AltGr, QStringLiteral("Ctrl+Alt+"));
    names.insert(Qt::Key_CapsLock, QStringLiteral("CapsLock"));
    names.insert(Qt::Key_NumLock, QStringLiteral("NumLock"));
    names.insert(Qt::Key_ScrollLock, QStringLiteral("ScrollLock"));
    for (int n = 1; n <= 35; ++n)
        names.insert(Qt::Key_F1 + n - 1, QStringLiteral("F%1").arg(n));
    names.insert(Qt::Key_Space, QStringLiteral("Space"));
    // Printable keys: punctuation, digits and upper-case letters name
    // themselves (Qt gives letters their upper-case code).
    for (int code = 0x21; code <= 0x60; ++code)
        names.insert(code, QString(QChar(code)));
    for (int code = 0x7B; code <= 0x7E; ++code)
        names.insert(code, QString(QChar(code)));
    return names;
}

QMap<int, QString> buildModifierNames()
{
    QMap<int, QString> names;
    names.insert(Qt::Key_Shift, QStringLiteral("Shift"));
    names.insert(Qt::Key_Control, QStringLiteral("Ctrl"));
    names.insert(Qt::Key_Meta, QStringLiteral("Win"));
    names.insert(Qt::Key_Alt, QStringLiteral("Alt"));
    names.insert(int(Qt::MetaModifier), QStringLiteral("Meta"));
    names.insert(int(Qt::KeypadModifier), QStringLiteral("Keypad"));
    return names;
}

// Built when the library is loaded, so no lookup ever races the first build.
const QMap<int, QString> g_keyNames = buildKeyNames();
const QMap<int, QString> g_modifierNames = buildModifierNames();

} // namespace

namespace VxKeyNames {

const QMap<int, QString> &keyNameTable()
{
    return g_keyNames;
}

const QMap<int, QString> &modifierNameTable()
{
    return g_modifierNames;
}

QString keyName(int key)
{
    return g_keyNames.value(key);
}

QString modifierName(int key)
{
    return g_modifierNames.value(key);
}

} // namespace VxKeyNames
