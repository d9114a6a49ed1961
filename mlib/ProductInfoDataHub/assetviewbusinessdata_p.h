#pragma once

// Shared helpers of the asset-view service's source files.

#include <vxutils/vxmutex.h>

#define VX_LOCK(m) VxMutex::lock(&(m), QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO))
#define VX_UNLOCK(m) VxMutex::unlock(&(m))
