#pragma once

#include <QtGlobal>

#if defined(VXSTRATEGY_LIBRARY)
#define VXSTRATEGY_EXPORT Q_DECL_EXPORT
#else
#define VXSTRATEGY_EXPORT Q_DECL_IMPORT
#endif
