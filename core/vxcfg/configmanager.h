#pragma once

#include "vxcfg_global.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

class SettingsDatabase;

// The process-wide entry to the logged-in user's settings. Before login it
// has no database: reads give invalid values and writes are dropped. Every
// store call is serialised by one mutex, so settings may be used from any
// thread.
class VXCFG_EXPORT ConfigManager : public QObject
{
    Q_OBJECT
public:
    static ConfigManager *instance();

    // Makes userName the current user of the configuration loader.
    Q_INVOKABLE void init(const QString &userName);
    // Opens "work/<current user>/usercfg.db", replacing a database opened
    // before. Without a valid current user no database is open.
    Q_INVOKABLE void initSettingDatabase();

    // userName and scope do not change where a value goes: every setting
    // lives in the current user's database, under groupName ("General" when
    // empty).
    Q_INVOKABLE void saveSetting(const QString &key, const QVariant &value, const QString &userName = QString(),
                                 QSettings::Scope scope = QSettings::UserScope,
                                 const QString &groupName = QString());
    Q_INVOKABLE QVariant settings(const QString &key, const QString &userName = QString(),
                                  QSettings::Scope scope = QSettings::UserScope,
                                  const QString &groupName = QString());

    // The open database or null; the caller does not own it.
    Q_INVOKABLE SettingsDatabase *settingsDatabase();
    Q_INVOKABLE void clearAllSettings();

    QString currentUserName() const;
    // Every cached pair by full key (group, "/", key); empty before login.
    QMap<QString, QVariant> getAlleffectiveKeyAndValues();
    void getGroupAndKey(const QString &fullKey, QString &key, QString &group);

private:
    ConfigManager();
    ~ConfigManager() override;

    static void releaseDatabase();

    QMutex m_mutex;
    SettingsDatabase *m_database = nullptr;
};
