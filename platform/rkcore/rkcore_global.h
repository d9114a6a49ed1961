#pragma once

#include <QtCore/qglobal.h>

#if defined(RKCORE_LIBRARY)
#  define RKCORE_EXPORT Q_DECL_EXPORT
#else
#  define RKCORE_EXPORT Q_DECL_IMPORT
#endif
