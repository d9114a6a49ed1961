#pragma once

#include "vxwidget_global.h"

#include <QMap>
#include <QString>

// Short names of keys and modifiers as the terminal shows them in keyboard
// shortcuts. Both tables are built once and never change.
namespace VxKeyNames {

// Qt key code -> name ("Esc", "Del", "F12", "A", ...). Lower-case letter codes
// and keys without a short name are absent.
VXWIDGET_EXPORT const QMap<int, QString> &keyNameTable();
// Modifier keys and keyboard-modifier flags -> name.
VXWIDGET_EXPORT const QMap<int, QString> &modifierNameTable();

// The name of a code, empty when it has none.
VXWIDGET_EXPORT QString keyName(int key);
VXWIDGET_EXPORT QString modifierName(int key);

} // namespace VxKeyNames
