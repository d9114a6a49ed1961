#pragma once

#include <QtCore/qglobal.h>

#if defined(VXDATABASE_LIBRARY)
#  define VXDATABASE_EXPORT Q_DECL_EXPORT
#else
#  define VXDATABASE_EXPORT Q_DECL_IMPORT
#endif
