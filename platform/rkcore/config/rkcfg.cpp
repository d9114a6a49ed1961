#include "rkcfg.h"

#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QUrl>

namespace {

RkCfg *g_cfg = nullptr;
QMutex g_cfgMutex;

const QString kPlainFile = QStringLiteral("rkcfg.ini");

// A login name as one folder name: letters, digits, "-" and "_" stay,
// everything else (dots included) is percent-encoded.
QString encodeLogin(const QString &login)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(login, QByteArray(), ".~"));
}

QString joinSub(const QString &folder, const QString &sub)
{
    if (sub.isEmpty())
        return folder;
    const QString joined = QDir::cleanPath(folder + QLatin1Char('/') + sub);
    if (joined != folder && !joined.startsWith(folder + QLatin1Char('/')))
        return QString();
    return joined;
}

} // namespace

RkCfg *RkCfg::instance()
{
    QMutexLocker lock(&g_cfgMutex);
    if (!g_cfg)
        g_cfg = new RkCfg;
    return g_cfg;
}

void RkCfg::resetInstance()
{
    QMutexLocker lock(&g_cfgMutex);
    delete g_cfg;
    g_cfg = nullptr;
}

RkCfg::RkCfg() = default;
RkCfg::~RkCfg() = default;

void RkCfg::setRootPath(const QString &root)
{
    QMutexLocker lock(&m_mutex);
    m_root = root.isEmpty() ? QString() : QDir::cleanPath(root);
}

QString RkCfg::rootPath() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_root.isEmpty())
        return m_root;
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/rkcfg"));
}

QString RkCfg::spaceName() const
{
    QMutexLocker lock(&m_mutex);
    return m_user.isEmpty() ? QStringLiteral("global") : m_user;
}

bool RkCfg::isGlobalSpace() const
{
    QMutexLocker lock(&m_mutex);
    return m_user.isEmpty();
}

void RkCfg::toGlobalSpace()
{
    QMutexLocker lock(&m_mutex);
    m_user.clear();
}

void RkCfg::toUserSpace(const QString &loginName)
{
    if (loginName.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_user = loginName;
}

QString RkCfg::spaceFolder() const
{
    QString user;
    {
        QMutexLocker lock(&m_mutex);
        user = m_user;
    }
    const QString root = rootPath();
    if (user.isEmpty())
        return root + QStringLiteral("/global");
    return root + QStringLiteral("/users/") + encodeLogin(user);
}

bool RkCfg::isSafeFileName(const QString &file)
{
    if (file.isEmpty() || file.contains(QLatin1Char('\\')) || file.contains(QChar(0)))
        return false;
    const QStringList parts = file.split(QLatin1Char('/'));
    if (parts.size() > 2)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool RkCfg::splitKey(const QString &key, QString *file, QString *entry)
{
    const int colon = key.indexOf(QLatin1Char(':'));
    QString f = colon < 0 ? kPlainFile : key.left(colon);
    QString e = colon < 0 ? key : key.mid(colon + 1);
    if (!isSafeFileName(f) || e.isEmpty())
        return false;
    if (file)
        *file = f;
    if (entry)
        *entry = e;
    return true;
}

QVariant RkCfg::value(const QString &key, const QVariant &defaultValue) const
{
    QString file, entry;
    if (!splitKey(key, &file, &entry)) {
        qWarning() << "RkCfg: bad settings key" << key;
        return defaultValue;
    }
    const QStringList candidates{spaceFolder() + QLatin1Char('/') + file,
                                 AppFolder::resPath(QStringLiteral("rkcfg/") + file)};
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        QSettings s(path, QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        if (s.contains(entry))
            return s.value(entry);
    }
    return defaultValue;
}

bool RkCfg::setValue(const QString &key, const QVariant &value)
{
    QString file, entry;
    if (!splitKey(key, &file, &entry)) {
        qWarning() << "RkCfg: bad settings key" << key;
        return false;
    }
    const QString path = spaceFolder() + QLatin1Char('/') + file;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.setValue(entry, value);
    s.sync();
    return s.status() == QSettings::NoError;
}

QString RkCfg::stdPath(const QString &folderKey, const QString &sub) const
{
    QString folder;
    if (folderKey == QLatin1String("rkdata"))
        folder = rootPath() + QStringLiteral("/rkdata");
    else if (folderKey == QLatin1String("rkskin"))
        folder = QDir::cleanPath(AppFolder::resPath(QStringLiteral("rkskin")));
    else
        return QString();
    return joinSub(folder, sub);
}

QString RkCfg::path(const QString &name) const
{
    const QString folder = spaceFolder();
    if (name.isEmpty())
        return folder;
    if (!isSafeFileName(name))
        return QString();
    return folder + QLatin1Char('/') + name;
}

QSettings *RkCfg::settings(const QString &file, int, int, const QString &) const
{
    if (!isSafeFileName(file)) {
        qWarning() << "RkCfg: bad settings file" << file;
        return nullptr;
    }
    const QString path = spaceFolder() + QLatin1Char('/') + file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto *s = new QSettings(path, QSettings::IniFormat);
    s->setIniCodec("UTF-8");
    return s;
}

QString RkCfg::cleanPath(const QString &path) const
{
    if (path.startsWith(QLatin1String("ap:")))
        return QDir::cleanPath(AppFolder::resPath(path.mid(3)));
    return QDir::cleanPath(path);
}

RkGlobalSpaceScope::RkGlobalSpaceScope()
{
    RkCfg *cfg = RkCfg::instance();
    if (!cfg->isGlobalSpace())
        m_user = cfg->spaceName();
    cfg->toGlobalSpace();
}

RkGlobalSpaceScope::~RkGlobalSpaceScope()
{
    if (!m_user.isEmpty())
        RkCfg::instance()->toUserSpace(m_user);
}
