#pragma once

#include <QtCore/qglobal.h>

#if defined(VXBUSINESSDATA_LIBRARY)
#  define VXBUSINESSDATA_EXPORT Q_DECL_EXPORT
#else
#  define VXBUSINESSDATA_EXPORT Q_DECL_IMPORT
#endif
