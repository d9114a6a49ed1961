#pragma once

#include "../downloadwindow_global.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

// The state of a download task (and of each of its range transfers).
enum DownloadState_e {
    DownloadStarting = 1, // size probe and file preparation under way
    Downloading = 2,      // at least one range transfer started
    DownloadPaused = 3,   // paused by the user
    DownloadFailed = 4,   // the probe or a transfer failed
    DownloadFinished = 5, // every transfer finished, the file is closed
};

// One byte range of the target file; end <= 0 means no range (the whole
// resource from start).
struct DownloadSegment
{
    qint64 start = 0;
    qint64 end = 0;
    qint64 ready = 0;
    bool done = false;
};

// A download task as kept in memory and in its task file.
struct DOWNLOADWINDOW_EXPORT tagDownloadInfo
{
    QString key;
    QList<DownloadSegment> segments;
    int segmentCount = 0;
    QString url;
    qint64 totalSize = 0;
    int state = 0;
    QString fileName;
    QDateTime time;
    QString filePath;
    QString tips;
};
using DownloadInfo = tagDownloadInfo;

Q_DECLARE_METATYPE(tagDownloadInfo)
Q_DECLARE_METATYPE(DownloadState_e)

namespace downloadwindow {

// At most this many segments are kept in a task file.
constexpr int MaxSegments = 3;

// Writes a task record (whole file replaced at once); false with the reason
// in error when the file cannot be written.
DOWNLOADWINDOW_EXPORT bool writeTaskFile(const QString &path, const tagDownloadInfo &info,
                                         QString *error = nullptr);
// Reads a task record. False for a damaged file: a stream error, more than
// MaxSegments segments, a key that is not a task key, or a file name that is
// not a plain file name of the record's file path.
DOWNLOADWINDOW_EXPORT bool readTaskFile(const QString &path, tagDownloadInfo *info,
                                        QString *error = nullptr);

// A file name safe to create inside a folder: control characters, the
// characters ? * : " < > \ / |, leading dots and blanks and trailing blanks
// are removed and the length is capped; an empty result, "." or ".." gives
// fallback.
DOWNLOADWINDOW_EXPORT QString sanitizeFileName(const QString &name, const QString &fallback);
// Whether the text is a task key (32 lower-case hexadecimal digits).
DOWNLOADWINDOW_EXPORT bool isTaskKey(const QString &key);
// Whether path names an entry directly inside folder (after resolving links
// of the folder and "." or ".." in both).
DOWNLOADWINDOW_EXPORT bool isDirectlyInside(const QString &folder, const QString &path);
// Whether a URL may be downloaded: http, https, ftp or an embedded image
// ("data:image/").
DOWNLOADWINDOW_EXPORT bool isDownloadableUrl(const QString &urlText);
// Whether a URL may be opened as a page: http or https.
DOWNLOADWINDOW_EXPORT bool isWebPageUrl(const QString &urlText);

} // namespace downloadwindow
