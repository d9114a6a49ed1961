#pragma once

#include <QtCore/qglobal.h>

#if defined(VXLOG_LIBRARY)
#  define VXLOG_EXPORT Q_DECL_EXPORT
#else
#  define VXLOG_EXPORT Q_DECL_IMPORT
#endif
