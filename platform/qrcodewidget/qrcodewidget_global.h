#pragma once

#include <QtCore/qglobal.h>

#if defined(QRCODEWIDGET_LIBRARY)
#  define QRCODEWIDGET_EXPORT Q_DECL_EXPORT
#else
#  define QRCODEWIDGET_EXPORT Q_DECL_IMPORT
#endif
