#pragma once

#include "../rkcore_global.h"

#include <QMutex>
#include <QSettings>
#include <QString>
#include <QVariant>

// The configuration spaces and standard folders of the data terminal.
//
// Keys name an INI file of the settings folder, a colon, a group and an
// entry: "servercfg.ini:Global/host". A key without a colon ("webversion")
// lives in the file "rkcfg.ini". The file part may hold one sub-folder
// ("market/view.ini") but no other separator, no "." or ".." segment and no
// absolute path; a bad key reads the default and writes nothing.
//
// Two spaces: the global one, shared by every user, and one per login
// name. Values are read from the current space's file, then from the
// product's shipped file of the same name (<app>/res/rkcfg/<file>), then
// the default; they are written to the current space only.
//
//     <root>/global/<file>               the global space
//     <root>/users/<encoded login>/<file> a user's space
//     <root>/rkdata                      downloaded data ("rkdata")
//     <app>/res/rkskin                   the skins ("rkskin")
//
// The root is the application data folder unless setRootPath() names
// another. Safe to use from any thread.
class RKCORE_EXPORT RkCfg
{
public:
    // Made on first use.
    static RkCfg *instance();
    // Deletes the object; the next instance() starts in the global space.
    static void resetInstance();

    // Empty goes back to the application data folder.
    void setRootPath(const QString &root);
    QString rootPath() const;

    // "global", or the login name of the user space.
    QString spaceName() const;
    bool isGlobalSpace() const;
    void toGlobalSpace();
    // An empty login name changes nothing.
    void toUserSpace(const QString &loginName);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // False, writing nothing, for a bad key.
    bool setValue(const QString &key, const QVariant &value);

    // The folder of a standard kind: "rkdata" or "rkskin", with sub joined
    // on; empty for an unknown kind or a sub-path that climbs out of it.
    QString stdPath(const QString &folderKey, const QString &sub = QString()) const;
    // The current space's folder (no trailing separator), or a file of it;
    // empty for a bad name.
    QString path(const QString &name = QString()) const;
    // A settings object (owned by the caller) over an INI file of the
    // current space; null for a bad file name. mode, type and text are
    // accepted for the callers' sake and not used: every file is an INI
    // file in UTF-8, read by "group/key" paths.
    QSettings *settings(const QString &file, int mode = 0, int type = 0,
                        const QString &text = QString()) const;
    // Resolves the path alias "ap:" (the application's res folder) and
    // cleans the path; other texts are only cleaned.
    QString cleanPath(const QString &path) const;

    // Splits a key into its file and entry; false for a bad key.
    static bool splitKey(const QString &key, QString *file, QString *entry);
    // Whether a file name stays inside its settings folder.
    static bool isSafeFileName(const QString &file);

private:
    RkCfg();
    ~RkCfg();

    QString spaceFolder() const;

    mutable QMutex m_mutex;
    QString m_root;
    QString m_user; // empty: global space
};

// Selects the global space for its lifetime, then restores the space that
// was selected before.
class RKCORE_EXPORT RkGlobalSpaceScope
{
public:
    RkGlobalSpaceScope();
    ~RkGlobalSpaceScope();
    RkGlobalSpaceScope(const RkGlobalSpaceScope &) = delete;
    RkGlobalSpaceScope &operator=(const RkGlobalSpaceScope &) = delete;

private:
    QString m_user; // empty: the global space was selected
};
