#pragma once

#include <QtCore/qglobal.h>

#if defined(TRADEKIT_LIBRARY)
#  define TRADEKIT_EXPORT Q_DECL_EXPORT
#else
#  define TRADEKIT_EXPORT Q_DECL_IMPORT
#endif
