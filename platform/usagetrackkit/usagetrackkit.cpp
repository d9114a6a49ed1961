#include "usagetrackkit.h"

#include <vxappfolder/appfolder.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString kDefaultFile = QStringLiteral("usagetrack.jsonl");
const qint64 kDefaultMaxSize = 4 * 1024 * 1024;

struct TrackState
{
    QMutex mutex;
    QString distinctId;
    QString userId;
    QString path;
    qint64 maxSize = kDefaultMaxSize;
    QFile file;
};

TrackState &state()
{
    static TrackState s;
    return s;
}

// Opens the event file for appending (caller holds the mutex).
bool openFile(TrackState &s)
{
    if (s.file.isOpen())
        return true;
    if (s.path.isEmpty())
        return false;
    s.file.setFileName(s.path);
    return s.file.open(QIODevice::WriteOnly | QIODevice::Append);
}

// Starts a new file when the current one has reached the cap.
void rotateIfFull(TrackState &s)
{
    if (!s.file.isOpen() || s.file.size() < s.maxSize)
        return;
    s.file.close();
    const QString old = s.path + QStringLiteral(".1");
    QFile::remove(old);
    QFile::rename(s.path, old);
    openFile(s);
}

} // namespace

QString usagetrackkit::genDistinctID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool usagetrackkit::init(const QString &distinctId, const QString &configPath)
{
    TrackState &s = state();
    QMutexLocker locker(&s.mutex);
    s.distinctId = distinctId;
    const QString config = QFileInfo(configPath).isRelative() ? AppFolder::filePath(configPath) : configPath;
    bool ok = QFileInfo(config).isReadable();
    QString name = kDefaultFile;
    s.maxSize = kDefaultMaxSize;
    if (ok) {
        QSettings ini(config, QSettings::IniFormat);
        ok = ini.status() == QSettings::NoError;
        // Only a plain file name: the events stay inside the data folder.
        const QString configured = QFileInfo(ini.value(QStringLiteral("logtrack/file")).toString()).fileName();
        if (!configured.isEmpty())
            name = configured;
        const qint64 cap = ini.value(QStringLiteral("logtrack/maxSize")).toLongLong();
        if (cap > 0)
            s.maxSize = cap;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    if (s.file.isOpen())
        s.file.close();
    s.path = QDir(folder).filePath(name);
    return openFile(s) && ok;
}

void usagetrackkit::setUserId(const QString &userId)
{
    TrackState &s = state();
    QMutexLocker locker(&s.mutex);
    s.userId = userId;
}

void usagetrackkit::trackEvent(const QDateTime &time, const QMap<QString, QString> &properties)
{
    TrackState &s = state();
    QMutexLocker locker(&s.mutex);
    if (!openFile(s))
        return;
    rotateIfFull(s);
    QJsonObject props;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        props.insert(it.key(), it.value());
    const QJsonObject line{{QStringLiteral("time"), time.toString(Qt::ISODateWithMs)},
                           {QStringLiteral("distinctId"), s.distinctId},
                           {QStringLiteral("user"), s.userId},
                           {QStringLiteral("properties"), props}};
    s.file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

bool usagetrackkit::flush()
{
    TrackState &s = state();
    QMutexLocker locker(&s.mutex);
    return s.file.isOpen() && s.file.flush();
}

QString usagetrackkit::eventFilePath()
{
    TrackState &s = state();
    QMutexLocker locker(&s.mutex);
    return s.path;
}
