#include "downloadinfo.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace downloadwindow {

namespace {
const int kMaxNameLength = 200;

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}
} // namespace

bool writeTaskFile(const QString &path, const tagDownloadInfo &info, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_15);
    const int count = qMin(info.segments.size(), MaxSegments);
    out << info.key << info.time << qint32(count) << info.url << qint64(info.totalSize)
        << qint32(info.state) << info.fileName << info.filePath << info.tips;
    for (int i = 0; i < count; ++i) {
        const DownloadSegment &s = info.segments.at(i);
        out << qint64(s.start) << qint64(s.end) << qint64(s.ready) << s.done;
    }
    if (out.status() != QDataStream::Ok)
        return fail(error, QStringLiteral("stream error"));
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

bool readTaskFile(const QString &path, tagDownloadInfo *info, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    tagDownloadInfo r;
    qint32 count = 0;
    qint64 total = 0;
    qint32 state = 0;
    in >> r.key >> r.time >> count >> r.url >> total >> state;
    r.state = state;
    in >> r.fileName >> r.filePath >> r.tips;
    if (in.status() != QDataStream::Ok)
        return fail(error, QStringLiteral("damaged task file"));
    if (count < 0 || count > MaxSegments)
        return fail(error, QStringLiteral("bad segment count %1").arg(count));
    for (int i = 0; i < count; ++i) {
        DownloadSegment s;
        qint64 a = 0, b = 0, c = 0;
        in >> a >> b >> c >> s.done;
        s.start = a;
        s.end = b;
        s.ready = c;
        if (a < 0 || c < 0 || (b > 0 && c > b - a + 1))
            return fail(error, QStringLiteral("bad segment"));
        r.segments.append(s);
    }
    if (in.status() != QDataStream::Ok)
        return fail(error, QStringLiteral("damaged task file"));
    r.segmentCount = count;
    r.totalSize = total;
    if (!isTaskKey(r.key))
        return fail(error, QStringLiteral("bad task key"));
    if (r.fileName.isEmpty() || sanitizeFileName(r.fileName, QString()) != r.fileName
        || QFileInfo(r.filePath).fileName() != r.fileName)
        return fail(error, QStringLiteral("bad file name"));
    *info = r;
    return true;
}

QString sanitizeFileName(const QString &name, const QString &fallback)
{
    static const QString forbidden = QStringLiteral("?*:\"<>\\/|");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c))
            continue;
        if (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control)
            continue;
        out.append(c);
    }
    int lead = 0;
    while (lead < out.size() && (out.at(lead) == QLatin1Char('.') || out.at(lead).isSpace()))
        ++lead;
    out.remove(0, lead);
    while (!out.isEmpty() && out.at(out.size() - 1).isSpace())
        out.chop(1);
    if (out.size() > kMaxNameLength) {
        const QString suffix = QFileInfo(out).suffix();
        if (!suffix.isEmpty() && suffix.size() < 16)
            out = out.left(kMaxNameLength - suffix.size() - 1) + QLatin1Char('.') + suffix;
        else
            out = out.left(kMaxNameLength);
    }
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return fallback;
    return out;
}

bool isTaskKey(const QString &key)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{32}$"));
    return re.match(key).hasMatch();
}

bool isDirectlyInside(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo target(path);
    if (!target.isAbsolute())
        return false;
    const QString name = target.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (target.isSymLink())
        return false;
    const QString parent = QFileInfo(QDir::cleanPath(target.absolutePath())).canonicalFilePath();
    const QString base = QFileInfo(QDir::cleanPath(folder)).canonicalFilePath();
    return !base.isEmpty() && parent == base;
}

bool isDownloadableUrl(const QString &urlText)
{
    if (urlText.startsWith(QLatin1String("data:image/")))
        return true;
    const QUrl url(urlText, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
               || scheme == QLatin1String("ftp"));
}

bool isWebPageUrl(const QString &urlText)
{
    const QUrl url(urlText, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace downloadwindow
