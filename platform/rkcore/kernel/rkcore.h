#pragma once

#include "../rkcore_global.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class IRkSkin;
class RkApplication;
class QWidget;

// The data terminal's framework core: settings, skins, the main window,
// restart, device facts, users, menus and the page types the plug-ins
// publish. One object per process, made on first use, living in the main
// thread (the request helpers use it as the context of their replies).
// Everything but value() and setValue() is for the GUI thread.
//
// Skins are the sub-folders of RkCfg::stdPath("rkskin"); a style path or
// image name is relative to the current skin's folder and never leaves it.
// Style sheets name their images through the search path "RkSkin", set to
// the skins folder when a skin is made current:
// url("RkSkin:<skin id>/images/<file>.png").
// The current skin is remembered in the global space
// ("rkcore.ini:Skin/current").
class RKCORE_EXPORT RkCore : public QObject
{
    Q_OBJECT

public:
    static RkCore *instance();
    // Whether instance() has made the object.
    static bool exists();
    // Deletes the object (tests); views stay unregistered.
    static void resetInstance();

    // Binds the application object, loads the remembered (or first) skin and
    // the data-terminal plug-ins. Called once, before any page is made.
    void init(RkApplication *app);

    // Settings of the current configuration space (see RkCfg).
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);

    // Registers a view under a style sheet path of the skin folder and hands
    // it that sheet now (when a skin is current) and after every change.
    // Registering again replaces the path. A sheet that is missing or lies
    // outside the skin's folder arrives as an invalid variant.
    void addStyle2View(IRkSkin *view, const QString &stylePath);
    // Called by IRkSkin's destructor.
    static void forgetView(IRkSkin *view);

    QString getCurrentSkinId() const;
    // The file of the current skin: <skin>/<file>, or <skin>/images/<file>
    // when only that exists; empty without a skin or for a path that would
    // leave the skin folder.
    QString getCurrentSkinPath(const QString &file) const;
    QStringList getAllSkins() const;
    // Makes a skin current, restyles every registered view, remembers it and
    // emits signalSkinChanged; false for an unknown id.
    bool changeSkin(const QString &skinId);

    // The data-terminal main window (RkApplication::rkmainWindow), or null.
    QWidget *mainWindow() const;
    // Starts the program anew with its arguments and quits this run.
    bool reboot();
    // Removes everything inside a folder, keeping the folder. A folder that
    // does not exist is clean; the empty path and "/" are refused.
    bool cleanDir(const QString &folder);

    // Device facts; each may be empty.
    QString getDeviceId() const;
    QString getMacAddress() const;
    QString getCPUID() const;
    QString getDiskNumber() const;
    QString getSysMemory() const;     // physical memory in MiB
    QString getDiskTotalSize() const; // root volume in GiB

    // Login names, most recent first (global space, "rklogins.ini").
    QStringList loginNameSortByTime() const;
    QString currentUserName() const;
    // Records a successful login and makes it the current user.
    void loginSucess(const QString &loginName);
    // The menu rights of the logged-in user, as last received.
    QList<QVariantMap> menuList() const;
    // The menu ids enabled in this installation ("rkcore.ini:Menu/local").
    QStringList getLocalMenus() const;

    // Page types published by the plug-ins, by page key (case-insensitive).
    bool hasType(const QString &pageKey) const;
    // A new page object owned by the caller, or null.
    QObject *createCustomObject(const QString &pageKey) const;
    bool hasPluginObj(const QString &name) const;

public slots:
    void slotQueryMenuList(const QList<QVariantMap> &menus);

signals:
    void signalSkinChanged(const QString &skinId);

private:
    RkCore();
    ~RkCore() override;

    struct View
    {
        IRkSkin *view = nullptr;
        QString stylePath;
    };
    QString skinRoot() const;
    QVariant styleOf(const QString &stylePath) const;
    void applyTo(const View &view) const;

    RkApplication *m_app = nullptr;
    QString m_skinId;
    QList<View> m_views; // in registration order
    QString m_userName;
    QList<QVariantMap> m_menus;
};
