#pragma once

#include <QtCore/qglobal.h>

#if defined(VXAPPFOLDER_LIBRARY)
#  define VXAPPFOLDER_EXPORT Q_DECL_EXPORT
#else
#  define VXAPPFOLDER_EXPORT Q_DECL_IMPORT
#endif
