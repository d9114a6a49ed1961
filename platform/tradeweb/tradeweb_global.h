#pragma once

#include <QtCore/qglobal.h>

#if defined(TRADEWEB_LIBRARY)
#  define TRADEWEB_EXPORT Q_DECL_EXPORT
#else
#  define TRADEWEB_EXPORT Q_DECL_IMPORT
#endif
