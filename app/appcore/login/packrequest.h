#pragma once

#include <vxmsg/packmessagecommon.h>

#include <QVariant>
#include <QVariantMap>

namespace AppCore {

// One request row in the wire form the main frame sends.
inline QVariant packRequest(const QVariantMap &row)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(row);
    return pack.GetPackedMsg(false);
}

} // namespace AppCore
