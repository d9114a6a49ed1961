#include "configmanager.h"

#include "hconfig.h"
#include "settingsdatabase.h"
#include "userid_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMutexLocker>

namespace {

const QString kGeneral = QStringLiteral("General");

QString groupOrGeneral(const QString &group)
{
    return group.isEmpty() ? kGeneral : group;
}

} // namespace

ConfigManager *ConfigManager::instance()
{
    static ConfigManager manager;
    return &manager;
}

ConfigManager::ConfigManager() = default;

ConfigManager::~ConfigManager()
{
    delete m_database;
}

// The database is closed while the application object goes away, before the
// static objects of Qt's SQL module (its connection table) are destroyed.
void ConfigManager::releaseDatabase()
{
    ConfigManager *self = instance();
    QMutexLocker locker(&self->m_mutex);
    delete self->m_database;
    self->m_database = nullptr;
}

void ConfigManager::init(const QString &userName)
{
    HConfig::instance().setCurrentUser(userName);
}

void ConfigManager::initSettingDatabase()
{
    const QString user = HConfig::instance().currentUser;

    QMutexLocker locker(&m_mutex);
    // Both objects would use the connection "settings": the old one goes first.
    delete m_database;
    m_database = nullptr;

    if (!vxcfg::isSafeUserId(user)) {
        qWarning() << "no settings database without a valid user:" << user;
        return;
    }
    const QString folder = QStringLiteral("work/") + user + QLatin1Char('/');
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    m_database = new SettingsDatabase(folder, QStringLiteral("usercfg"));

    static const bool cleanupAdded = [] {
        qAddPostRoutine(&ConfigManager::releaseDatabase);
        return true;
    }();
    Q_UNUSED(cleanupAdded)
}

void ConfigManager::saveSetting(const QString &key, const QVariant &value, const QString &userName,
                                QSettings::Scope scope, const QString &groupName)
{
    Q_UNUSED(userName)
    Q_UNUSED(scope)
    QMutexLocker locker(&m_mutex);
    if (!m_database)
        return;
    m_database->beginGroup(groupOrGeneral(groupName));
    m_database->setValue(key, value);
    m_database->endGroup();
}

QVariant ConfigManager::settings(const QString &key, const QString &userName, QSettings::Scope scope,
                                 const QString &groupName)
{
    Q_UNUSED(userName)
    Q_UNUSED(scope)
    QMutexLocker locker(&m_mutex);
    if (!m_database)
        return QVariant();
    m_database->beginGroup(groupOrGeneral(groupName));
    const QVariant result = m_database->value(key, QVariant());
    m_database->endGroup();
    return result;
}

SettingsDatabase *ConfigManager::settingsDatabase()
{
    return m_database;
}

void ConfigManager::clearAllSettings()
{
    QMutexLocker locker(&m_mutex);
    if (m_database)
        m_database->clearAll();
}

QString ConfigManager::currentUserName() const
{
    return HConfig::instance().currentUser;
}

QMap<QString, QVariant> ConfigManager::getAlleffectiveKeyAndValues()
{
    QMutexLocker locker(&m_mutex);
    return m_database ? m_database->getAlleffectiveKeyAndValues() : QMap<QString, QVariant>();
}

void ConfigManager::getGroupAndKey(const QString &fullKey, QString &key, QString &group)
{
    QMutexLocker locker(&m_mutex);
    SettingsDatabase::getGroupAndKey(fullKey, key, group);
}
