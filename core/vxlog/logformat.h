#pragma once

#include "vxlog_global.h"

#include <QString>
#include <QtGlobal>

namespace VxLog {

// Level name of a Qt message type in a log line ("DEBUG", "WAR", "ERR",
// "FAT", "INF"; empty for unknown types).
VXLOG_EXPORT QString levelName(QtMsgType type);

// Whether the filter level drops messages of this type.
VXLOG_EXPORT bool levelDrops(int level, QtMsgType type);

// One log line, on the caller's thread:
//   [yy-MM-dd hh:mm:ss.zzz][LEVEL][thread id][thread name][file][line]text
// followed by one blank. Backslashes in the file become "/".
VXLOG_EXPORT QString formatLine(QtMsgType type, const QMessageLogContext &context, const QString &text);

} // namespace VxLog
