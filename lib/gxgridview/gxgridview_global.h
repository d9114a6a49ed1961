#pragma once

#include <QtCore/qglobal.h>

#if defined(GXGRIDVIEW_LIBRARY)
#  define GXGRIDVIEW_EXPORT Q_DECL_EXPORT
#else
#  define GXGRIDVIEW_EXPORT Q_DECL_IMPORT
#endif
