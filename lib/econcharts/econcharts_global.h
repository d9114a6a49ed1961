#pragma once

#include <QtGlobal>

#if defined(ECONCHARTS_LIBRARY)
#define ECONCHARTS_EXPORT Q_DECL_EXPORT
#else
#define ECONCHARTS_EXPORT Q_DECL_IMPORT
#endif
