#pragma once

#include "vxcfg_global.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The configuration loader: finds root.cfg, fixes the data folder, reads the
// installation's folder names from the data folder's config.ini, checks the
// default skin, loads the dictionary tree into the static configuration and
// registers the Qt search-path prefixes. It also keeps the logged-in user and
// that user's INI stores.
//
// Written on the main thread during start-up and login, read afterwards
// without a lock.
class VXCFG_EXPORT HConfig : public QObject
{
    Q_OBJECT
public:
    static HConfig &instance();

    // The whole start-up load; false when root.cfg, config.ini or the
    // default skin is missing.
    bool init();

    bool loadRootCfg();
    bool loadADLocalCfg();
    bool checkSkinCfg();
    // Reads modules.cfg of the data folder; not part of init.
    bool loadModuleCfg();
    void loadDictionary();

    // Sets the logged-in user and opens that user's INI stores. A user id
    // that is not a single folder name is refused: the current user is
    // cleared and no store is open.
    void setCurrentUser(const QString &user);
    // <folder of the user-scope INI files>/<current user>/<sub>
    QString getCurrentUserPath(const QString &sub) const;

    // The five CONFIG entries read by loadADLocalCfg and the module entries
    // read by loadModuleCfg.
    const QMap<QString, QVariant> &configValues() const { return m_configValues; }
    const QHash<QString, QString> &modules() const { return m_modules; }

    QString skinPath;     // data folder + SKINDIR
    QString pluginPath;   // data folder + PLUGINDIR
    QString imagePath;    // data folder + IMAGES
    QString logPath;      // data folder + LOGPATH
    QString version;      // VERSION of root.cfg
    QString appDataPath;  // absolute data folder, no trailing separator
    QString currentUser;  // id of the logged-in user
    // The simulated back end: [SIMULATOR] SCENARIO of config.ini, resolved
    // inside the application folder, and the folder of its plug-in (<app>/demo).
    // Both empty when the configuration does not select it.
    QString scenarioFile;
    QString demoPluginPath;

private:
    HConfig();
    ~HConfig() override;

    bool seachRootCfg(QString &path);
    void addSearchPath();
    QSettings *userSettings() const;
    QSettings *globalSettings() const;

    QMap<QString, QVariant> m_configValues;
    QHash<QString, QString> m_modules;
    std::unique_ptr<QSettings> m_userSettings;
    std::unique_ptr<QSettings> m_globalSettings;
};
