#pragma once

#include <QtCore/qglobal.h>

#if defined(HISTORY_LIBRARY)
#  define HISTORY_EXPORT Q_DECL_EXPORT
#else
#  define HISTORY_EXPORT Q_DECL_IMPORT
#endif
