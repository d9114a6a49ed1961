// The settings, folder and static-configuration services. With the
// configuration and database libraries built, they answer; without them the
// frame core behaves as before login: no settings, no static values.
#include "hcoreservices.h"

#include <vxappfolder/appfolder.h>

#if defined(VXCORE_HAVE_CFG)
#include <vxcfg/configmanager.h>
#include <vxcfg/hconfig.h>
#include <vxdatabase/database.h>
#endif

namespace vxcore {

#if defined(VXCORE_HAVE_CFG)

QVariant HCoreServices::settings(const QString &key, const QString &userName,
                                 QSettings::Scope scope, const QString &groupName)
{
    return ConfigManager::instance()->settings(key, userName, scope, groupName);
}

void HCoreServices::saveSetting(const QString &key, const QVariant &value, const QString &userName,
                                QSettings::Scope scope, const QString &groupName)
{
    ConfigManager::instance()->saveSetting(key, value, userName, scope, groupName);
}

QString HCoreServices::currentUserName()
{
    return ConfigManager::instance()->currentUserName();
}

SettingsDatabase *HCoreServices::settingsDatabase()
{
    return ConfigManager::instance()->settingsDatabase();
}

QString HCoreServices::skinFolder()
{
    return HConfig::instance().skinPath;
}

QString HCoreServices::pluginFolder()
{
    return HConfig::instance().pluginPath;
}

QString HCoreServices::demoPluginFolder()
{
    return HConfig::instance().demoPluginPath;
}

QString HCoreServices::staticCfgValue(const QString &section, const QString &key)
{
    return CDataBase::GetInstance()->GetStaticCfgValue(section, key);
}

#else

QVariant HCoreServices::settings(const QString &, const QString &, QSettings::Scope, const QString &)
{
    return QVariant();
}

void HCoreServices::saveSetting(const QString &, const QVariant &, const QString &,
                                QSettings::Scope, const QString &)
{
}

QString HCoreServices::currentUserName()
{
    return QString();
}

SettingsDatabase *HCoreServices::settingsDatabase()
{
    return nullptr;
}

QString HCoreServices::skinFolder()
{
    return AppFolder::resPath(QStringLiteral("skins"));
}

QString HCoreServices::pluginFolder()
{
    return AppFolder::filePath(QStringLiteral("plugins"));
}

QString HCoreServices::demoPluginFolder()
{
    return QString();
}

QString HCoreServices::staticCfgValue(const QString &, const QString &)
{
    return QString();
}

#endif

} // namespace vxcore
