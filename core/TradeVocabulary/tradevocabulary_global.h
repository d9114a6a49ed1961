#pragma once

#include <QtCore/qglobal.h>

#if defined(TRADEVOCABULARY_LIBRARY)
#  define TRADEVOCABULARY_EXPORT Q_DECL_EXPORT
#else
#  define TRADEVOCABULARY_EXPORT Q_DECL_IMPORT
#endif
