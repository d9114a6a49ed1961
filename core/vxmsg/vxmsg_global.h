#pragma once

#include <QtCore/qglobal.h>

#if defined(VXMSG_LIBRARY)
#  define VXMSG_EXPORT Q_DECL_EXPORT
#else
#  define VXMSG_EXPORT Q_DECL_IMPORT
#endif
