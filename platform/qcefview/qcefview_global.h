#pragma once

#include <QtCore/qglobal.h>

#if defined(QCEFVIEW_LIBRARY)
#  define QCEFVIEW_EXPORT Q_DECL_EXPORT
#else
#  define QCEFVIEW_EXPORT Q_DECL_IMPORT
#endif
