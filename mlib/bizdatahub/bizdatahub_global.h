#pragma once

#include <QtGlobal>

#if defined(BIZDATAHUB_LIBRARY)
#define BIZDATAHUB_EXPORT Q_DECL_EXPORT
#else
#define BIZDATAHUB_EXPORT Q_DECL_IMPORT
#endif
