#pragma once

#include "vxcfg_global.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace vxcfg {
class SettingsDatabasePrivate;
}

// The logged-in user's settings: key/value rows of a small SQLite file with
// an in-memory cache of every row and a group stack like QSettings'.
//
// The full key of a value is the group stack joined with "/", then "/" and
// the key (no separator when either side is empty). The file holds layouts,
// column choices, switches and remembered inputs; never store a secret in it.
//
// There is no lock here: use one object from one thread at a time (the
// ConfigManager serialises its calls with its mutex).
class VXCFG_EXPORT SettingsDatabase : public QObject
{
    Q_OBJECT
public:
    // Opens <path>[/]<name>.db on the connection "settings", creating the
    // folder and the table when missing, and reads every row into the cache.
    // When the file cannot be opened the object works on its cache alone.
    SettingsDatabase(const QString &path, const QString &name, QObject *parent = nullptr);
    ~SettingsDatabase() override;

    void beginGroup(const QString &group);
    void endGroup();
    QString group() const;

    void setValue(const QString &key, const QVariant &value);
    // From the cache, else from the file, else the default; a valid result
    // is cached, so a later read of the same key gets it whatever its default.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    // Whether the cache holds the key; the file is not asked.
    bool contains(const QString &key) const;
    // Keys directly below the current group.
    QStringList childKeys() const;
    // Removes the key and every key below it.
    void remove(const QString &key);
    void clearAll();

    void beginTransaction();
    void endTransaction();
    // Nothing to do: every write reaches the file at once.
    void sync();

    QMap<QString, QVariant> getAlleffectiveKeyAndValues() const;
    // Splits a full key: two parts give the group and the key; any other
    // count gives the first part as key and an empty group.
    static void getGroupAndKey(const QString &fullKey, QString &key, QString &group);

private:
    QString fullKey(const QString &key) const;

    std::unique_ptr<vxcfg::SettingsDatabasePrivate> d;
};
