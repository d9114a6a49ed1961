#pragma once

#include <QtCore/qglobal.h>

#if defined(QSQLCIPHER_LIBRARY)
#  define QSQLCIPHER_EXPORT Q_DECL_EXPORT
#else
#  define QSQLCIPHER_EXPORT Q_DECL_IMPORT
#endif
