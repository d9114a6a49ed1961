#pragma once

#include <QtGlobal>

#if defined(USAGETRACKKIT_LIBRARY)
#define USAGETRACKKIT_EXPORT Q_DECL_EXPORT
#else
#define USAGETRACKKIT_EXPORT Q_DECL_IMPORT
#endif
