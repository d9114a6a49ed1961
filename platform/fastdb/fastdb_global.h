#pragma once

#include <QtCore/qglobal.h>

#if defined(FASTDB_LIBRARY)
#  define FASTDB_EXPORT Q_DECL_EXPORT
#else
#  define FASTDB_EXPORT Q_DECL_IMPORT
#endif
