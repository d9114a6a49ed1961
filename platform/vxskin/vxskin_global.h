#pragma once

#include <QtCore/qglobal.h>

#if defined(VXSKIN_LIBRARY)
#  define VXSKIN_EXPORT Q_DECL_EXPORT
#else
#  define VXSKIN_EXPORT Q_DECL_IMPORT
#endif
