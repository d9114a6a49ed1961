#pragma once

#include <QtCore/qglobal.h>

#if defined(VXWIDGET_LIBRARY)
#  define VXWIDGET_EXPORT Q_DECL_EXPORT
#else
#  define VXWIDGET_EXPORT Q_DECL_IMPORT
#endif
