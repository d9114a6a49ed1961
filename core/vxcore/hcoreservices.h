#pragma once

#include "vxcore_global.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

class SettingsDatabase;

namespace vxcore {

// What the frame core needs from its surroundings: the settings store, the
// configuration loader's folders, the static configuration, the machine's
// identity and detached process starts. The default implementation forwards
// to the configuration and database libraries, the utility library and
// QProcess; a test installs its own object with setCurrent().
class VXCORE_EXPORT HCoreServices
{
public:
    HCoreServices();
    virtual ~HCoreServices();

    HCoreServices(const HCoreServices &) = delete;
    HCoreServices &operator=(const HCoreServices &) = delete;

    // The services in use: the installed object, else the default one.
    static HCoreServices *current();
    // Installs services (not owned); null goes back to the default.
    static void setCurrent(HCoreServices *services);

    // Settings store of the logged-in user.
    virtual QVariant settings(const QString &key, const QString &userName,
                              QSettings::Scope scope, const QString &groupName);
    virtual void saveSetting(const QString &key, const QVariant &value, const QString &userName,
                             QSettings::Scope scope, const QString &groupName);
    virtual QString currentUserName();
    virtual SettingsDatabase *settingsDatabase();

    // Folders of the configuration loader.
    virtual QString skinFolder();
    virtual QString pluginFolder();
    // The simulated back end's plug-in folder; empty unless configured.
    virtual QString demoPluginFolder();

    // Static configuration of the application database; empty when absent.
    virtual QString staticCfgValue(const QString &section, const QString &key);

    // Machine identity.
    virtual QString hostName();
    virtual QString cpuId();
    virtual QString hardDiskNumber();
    virtual QString systemDiskFlag();
    virtual QString diskSerialNumber(const QString &drive);
    virtual qint64 diskTotalSize(const QString &drive);
    virtual QString diskFileSysName(const QString &drive);

    // Starts a program detached from this process.
    virtual bool startDetached(const QString &program, const QStringList &arguments);
};

} // namespace vxcore
