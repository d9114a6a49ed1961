#pragma once

#include <QtGlobal>

#if defined(DOWNLOADWINDOW_LIBRARY)
#define DOWNLOADWINDOW_EXPORT Q_DECL_EXPORT
#else
#define DOWNLOADWINDOW_EXPORT Q_DECL_IMPORT
#endif
