#pragma once

#include <QtCore/qglobal.h>

#if defined(TRADEUTILS_LIBRARY)
#  define TRADEUTILS_EXPORT Q_DECL_EXPORT
#else
#  define TRADEUTILS_EXPORT Q_DECL_IMPORT
#endif
