#pragma once

#include <QtCore/qglobal.h>

#if defined(GXDATAAPI_LIBRARY)
#  define GXDATAAPI_EXPORT Q_DECL_EXPORT
#else
#  define GXDATAAPI_EXPORT Q_DECL_IMPORT
#endif
