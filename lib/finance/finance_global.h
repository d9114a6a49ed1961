#pragma once

#include <QtCore/qglobal.h>

#if defined(FINANCE_LIBRARY)
#  define FINANCE_EXPORT Q_DECL_EXPORT
#else
#  define FINANCE_EXPORT Q_DECL_IMPORT
#endif
