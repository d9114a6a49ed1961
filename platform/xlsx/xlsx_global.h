#pragma once

#include <QtCore/qglobal.h>

#if defined(XLSX_LIBRARY)
#  define XLSX_EXPORT Q_DECL_EXPORT
#else
#  define XLSX_EXPORT Q_DECL_IMPORT
#endif
