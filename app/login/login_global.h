#pragma once

#include <QtCore/qglobal.h>

#if defined(LOGIN_LIBRARY)
#  define LOGIN_EXPORT Q_DECL_EXPORT
#else
#  define LOGIN_EXPORT Q_DECL_IMPORT
#endif
