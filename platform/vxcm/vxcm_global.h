#pragma once

#include <QtCore/qglobal.h>

#if defined(VXCM_LIBRARY)
#  define VXCM_EXPORT Q_DECL_EXPORT
#else
#  define VXCM_EXPORT Q_DECL_IMPORT
#endif
