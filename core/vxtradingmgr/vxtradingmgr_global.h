#pragma once

#include <QtGlobal>

#if defined(VXTRADINGMGR_LIBRARY)
#define VXTRADINGMGR_EXPORT Q_DECL_EXPORT
#else
#define VXTRADINGMGR_EXPORT Q_DECL_IMPORT
#endif
