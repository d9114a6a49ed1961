#pragma once

#include <QtGlobal>

#if defined(WEBAPICLIENT_LIBRARY)
#define WEBAPICLIENT_EXPORT Q_DECL_EXPORT
#else
#define WEBAPICLIENT_EXPORT Q_DECL_IMPORT
#endif
