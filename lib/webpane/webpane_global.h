#pragma once

#include <QtGlobal>

#if defined(WEBPANE_LIBRARY)
#define WEBPANE_EXPORT Q_DECL_EXPORT
#else
#define WEBPANE_EXPORT Q_DECL_IMPORT
#endif
