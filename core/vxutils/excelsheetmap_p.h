#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QVariantMap>

namespace vxutils {

using SheetMap = QMap<QString, QList<QVariantMap>>;

// The sheet map crosses threads in queued signals; registered under the name
// the signal signatures spell, too.
inline void registerSheetMap()
{
    qRegisterMetaType<SheetMap>("QMap<QString,QList<QVariantMap>>");
}

} // namespace vxutils
