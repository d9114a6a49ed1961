#include "testworkspace.h"

#include <vxappfolder/appfolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace VxTesting {

TestWorkspace::TestWorkspace()
    : m_dir(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/vxtest-XXXXXX")))
    , m_previousCwd(QDir::currentPath())
{
    if (!m_dir->isValid())
        return;
    QDir(m_dir->path()).mkpath(QStringLiteral("app/res"));
    QDir::setCurrent(m_dir->path());
    AppFolder::setPath(appPath());
}

TestWorkspace::~TestWorkspace()
{
    QDir::setCurrent(m_previousCwd);
    AppFolder::setPath(QString());
}

bool TestWorkspace::isValid() const
{
    return m_dir->isValid();
}

QString TestWorkspace::path() const
{
    return m_dir->path();
}

QString TestWorkspace::appPath() const
{
    return m_dir->path() + QStringLiteral("/app");
}

QString TestWorkspace::filePath(const QString &relative) const
{
    return m_dir->filePath(relative);
}

QString TestWorkspace::appFilePath(const QString &relative) const
{
    return appPath() + QLatin1Char('/') + relative;
}

QString TestWorkspace::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString file = filePath(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(content);
    return file;
}

static bool copyTree(const QString &from, const QString &to)
{
    QDir src(from);
    if (!src.exists())
        return false;
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + src.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        if (!QFile::copy(file, target))
            return false;
    }
    return true;
}

bool TestWorkspace::copyResources() const
{
    return copyTree(builtAppDir() + QStringLiteral("/res"), appPath() + QStringLiteral("/res"));
}

void isolateUserFolders()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vxhome-XXXXXX"));
    const QByteArray h = home.path().toLocal8Bit();
    qputenv("HOME", h);
    qputenv("XDG_CONFIG_HOME", h + "/config");
    qputenv("XDG_DATA_HOME", h + "/data");
    qputenv("XDG_CACHE_HOME", h + "/cache");
    qputenv("XDG_RUNTIME_DIR", h + "/runtime");
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, home.path() + QStringLiteral("/sysconfig"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, home.path() + QStringLiteral("/sysconfig"));
}

QString testBinDir()
{
#ifdef VX_TEST_BIN_DIR
    return QStringLiteral(VX_TEST_BIN_DIR);
#else
    return QCoreApplication::applicationDirPath();
#endif
}

QString builtAppDir()
{
    const QString env = qEnvironmentVariable("VX_TEST_APP_DIR");
    if (!env.isEmpty())
        return env;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../app"));
}

} // namespace VxTesting
