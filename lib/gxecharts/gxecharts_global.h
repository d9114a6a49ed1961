#pragma once

#include <QtGlobal>

#if defined(GXECHARTS_LIBRARY)
#define GXECHARTS_EXPORT Q_DECL_EXPORT
#else
#define GXECHARTS_EXPORT Q_DECL_IMPORT
#endif
