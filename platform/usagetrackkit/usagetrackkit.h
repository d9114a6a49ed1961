#pragma once

#include "usagetrackkit_global.h"

#include <QDateTime>
#include <QMap>
#include <QString>

// Local usage tracking. Events are appended, one JSON object per line
// ({"time":..., "distinctId":..., "user":..., "properties":{...}}), to a file
// in the user's data folder; when the file has reached its size cap it is
// moved aside to "<name>.1" (replacing an older one) and a new file begins.
//
// The configuration file (INI, group "logtrack"):
//   file=usagetrack.jsonl   name of the event file inside the data folder
//   maxSize=4194304         size cap in bytes
// A relative configuration path is taken from the application folder.
//
// All operations are thread-safe; callers normally use one thread.
class USAGETRACKKIT_EXPORT usagetrackkit
{
public:
    // A fresh id for this installation's session (a UUID without braces).
    static QString genDistinctID();
    // Remembers the id and reads the configuration; false when the file
    // could not be read (the defaults apply then) or the data folder cannot
    // be made. Events are recorded either way when a file can be opened.
    static bool init(const QString &distinctId, const QString &configPath);
    static void setUserId(const QString &userId);
    // Appends one event line (written through to the file's buffer).
    static void trackEvent(const QDateTime &time, const QMap<QString, QString> &properties);
    // Flushes the event file; false when nothing is open.
    static bool flush();

    // Where events go (empty before init).
    static QString eventFilePath();
};
