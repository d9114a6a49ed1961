#pragma once

#include <QtCore/qglobal.h>
#include <QLoggingCategory>

#if defined(APPCFGSTORE_LIBRARY)
#  define APPCFGSTORE_EXPORT Q_DECL_EXPORT
#else
#  define APPCFGSTORE_EXPORT Q_DECL_IMPORT
#endif

// The library's own log category, "appcfgstore".
APPCFGSTORE_EXPORT const QLoggingCategory &appcfgstoreLog();
