#pragma once

#include <QtCore/qglobal.h>

#if defined(VXEVENT_LIBRARY)
#  define VXEVENT_EXPORT Q_DECL_EXPORT
#else
#  define VXEVENT_EXPORT Q_DECL_IMPORT
#endif
