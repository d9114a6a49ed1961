#pragma once

#include <QtCore/qglobal.h>

#if defined(GXVIEWS_LIBRARY)
#  define GXVIEWS_EXPORT Q_DECL_EXPORT
#else
#  define GXVIEWS_EXPORT Q_DECL_IMPORT
#endif
