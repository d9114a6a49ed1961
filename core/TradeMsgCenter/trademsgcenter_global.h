#pragma once

#include <QtGlobal>

#if defined(TRADEMSGCENTER_LIBRARY)
#define TRADEMSGCENTER_EXPORT Q_DECL_EXPORT
#else
#define TRADEMSGCENTER_EXPORT Q_DECL_IMPORT
#endif
