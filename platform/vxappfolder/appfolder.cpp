#include "appfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QReadWriteLock>

namespace {

QReadWriteLock &lock()
{
    static QReadWriteLock l;
    return l;
}

QString &overridePath()
{
    static QString p;
    return p;
}

} // namespace

QString AppFolder::path()
{
    {
        QReadLocker locker(&lock());
        if (!overridePath().isEmpty())
            return overridePath();
    }
    const QString env = qEnvironmentVariable("VX_APP_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString AppFolder::filePath(const QString &relative)
{
    if (relative.isEmpty())
        return path();
    if (relative.startsWith(QLatin1Char('/')))
        return path() + relative;
    return path() + QLatin1Char('/') + relative;
}

QString AppFolder::resPath(const QString &relative)
{
    return relative.isEmpty() ? filePath(QStringLiteral("res"))
                              : filePath(QStringLiteral("res/") + relative);
}

void AppFolder::setPath(const QString &path)
{
    QWriteLocker locker(&lock());
    overridePath() = path.isEmpty() ? QString() : QDir::cleanPath(path);
}
