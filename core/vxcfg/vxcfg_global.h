#pragma once

#include <QtCore/qglobal.h>

#if defined(VXCFG_LIBRARY)
#  define VXCFG_EXPORT Q_DECL_EXPORT
#else
#  define VXCFG_EXPORT Q_DECL_IMPORT
#endif
