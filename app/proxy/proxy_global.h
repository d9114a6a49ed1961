#pragma once

#include <QtCore/qglobal.h>

#if defined(PROXY_LIBRARY)
#  define PROXY_EXPORT Q_DECL_EXPORT
#else
#  define PROXY_EXPORT Q_DECL_IMPORT
#endif
