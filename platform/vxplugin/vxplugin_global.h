#pragma once

#include <QtCore/qglobal.h>

#if defined(VXPLUGIN_LIBRARY)
#  define VXPLUGIN_EXPORT Q_DECL_EXPORT
#else
#  define VXPLUGIN_EXPORT Q_DECL_IMPORT
#endif
