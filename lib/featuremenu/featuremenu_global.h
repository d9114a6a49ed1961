#pragma once

#include <QtGlobal>

#if defined(FEATUREMENU_LIBRARY)
#define FEATUREMENU_EXPORT Q_DECL_EXPORT
#else
#define FEATUREMENU_EXPORT Q_DECL_IMPORT
#endif
