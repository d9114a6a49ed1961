#pragma once

#include <QtCore/qglobal.h>
#include <QLoggingCategory>

#if defined(MARKETSTORE_LIBRARY)
#  define MARKETSTORE_EXPORT Q_DECL_EXPORT
#else
#  define MARKETSTORE_EXPORT Q_DECL_IMPORT
#endif

// Every debug line of the market data center goes to "marketStore".
MARKETSTORE_EXPORT const QLoggingCategory &marketStoreLog();
