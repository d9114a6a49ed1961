#pragma once

#include <QtCore/qglobal.h>

#if defined(VXBASE_LIBRARY)
#  define VXBASE_EXPORT Q_DECL_EXPORT
#else
#  define VXBASE_EXPORT Q_DECL_IMPORT
#endif
