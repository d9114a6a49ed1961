#pragma once

#include <QtGlobal>

#if defined(QUOTEGRID_LIBRARY)
#define QUOTEGRID_EXPORT Q_DECL_EXPORT
#else
#define QUOTEGRID_EXPORT Q_DECL_IMPORT
#endif
