#pragma once

#include <QtCore/qglobal.h>

#if defined(VXMAINFRAME_LIBRARY)
#  define VXMAINFRAME_EXPORT Q_DECL_EXPORT
#else
#  define VXMAINFRAME_EXPORT Q_DECL_IMPORT
#endif
