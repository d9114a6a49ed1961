#pragma once

#include <QtCore/qglobal.h>

#if defined(WIDGETPARTS_LIBRARY)
#  define WIDGETPARTS_EXPORT Q_DECL_EXPORT
#else
#  define WIDGETPARTS_EXPORT Q_DECL_IMPORT
#endif
