#pragma once

#include <QtCore/qglobal.h>

#if defined(VXDEFINE_LIBRARY)
#  define VXDEFINE_EXPORT Q_DECL_EXPORT
#else
#  define VXDEFINE_EXPORT Q_DECL_IMPORT
#endif
