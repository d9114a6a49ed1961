#pragma once

#include "vxcore_global.h"

#include <vxcm/hcontext.h>
#include <vxcm/id.h>

#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class IContext;
class IHSkin;
class QWidget;
class SettingsDatabase;

// The frame core of the trading half: sets up the plug-in manager, indexes
// the objects that plug-ins publish and creates pages and services from
// them, holds the facts of the logged-in session, forwards settings, starts
// the skins and keeps track of focus contexts.
class VXCORE_EXPORT HCore : public QObject
{
    Q_OBJECT

public:
    enum ContextPriority { High = 0, Low = 1 };
    Q_ENUM(ContextPriority)

    static HCore *instance();

    bool init();
    void initPluginManager();
    void initPlugins(const QStringList &paths);

    // Objects and types published by plug-ins.
    QObject *createCustomObject(const Id &id);
    QObject *createCustomObject(const QString &name);
    QObject *getPluginObj(const QString &name);
    bool hasPluginObj(const QString &name);
    static QString getPluginDllName(const Id &id);
    QString getPluginIDByObject(QObject *obj);

    // Session facts without a meta-object entry.
    void SetAppVersion(const QString &version);
    QString GetAppVersion();
    bool IsLocalNet();
    QString getOrderStation();
    void setUserID(QString userId);
    void setCommonInfo(QString key, QVariant value);
    QVariant getCommonInfo(QString key);
    QStringList getCommonInfoKeys();

    void initSkinManager();

    // Starts a new instance of the program: mode 0 with the update check,
    // mode 1 without it for the stored user; then closes the main window.
    bool reboot(int mode);

    Q_INVOKABLE QString getClientTerminalID();
    Q_INVOKABLE void setCurrentMode(QString mode);
    Q_INVOKABLE QString getCurrentMode();
    Q_INVOKABLE void setCurrentConnectIP(QString ip);
    Q_INVOKABLE QString getCurrentConnectIP();
    Q_INVOKABLE void setCurrentConnectPort(QString port);
    Q_INVOKABLE QString getCurrentConnectPort();
    Q_INVOKABLE void setCurrentInternetIP(QString ip);
    Q_INVOKABLE QString getCurrentInternetIP();
    Q_INVOKABLE void setCurrentPortivaIP(QString ip);
    Q_INVOKABLE QString getCurrentPortivaIP();
    Q_INVOKABLE void setCurrentPortivaPort(QString port);
    Q_INVOKABLE QString getCurrentPortivaPort();
    Q_INVOKABLE void setCurrentToken(QString token);
    Q_INVOKABLE QString getCurrentToken();
    Q_INVOKABLE void setCurrentMacInfo(QString macInfo);
    Q_INVOKABLE QString getCurrentMacInfo();
    Q_INVOKABLE QString getCurrentSkinId();
    Q_INVOKABLE QStringList getAllSkins();
    Q_INVOKABLE void changeSkin(const QString &skinId = QString());
    Q_INVOKABLE void addStyle2View(IHSkin *view, const QString &typeName);
    Q_INVOKABLE QVariant settings(const QString &key, const QString &groupName = QString(),
                                  const QString &userName = QString(),
                                  QSettings::Scope scope = QSettings::UserScope);
    Q_INVOKABLE void saveSetting(const QString &key, const QVariant &value,
                                 const QString &groupName = QString(),
                                 const QString &userName = QString(),
                                 QSettings::Scope scope = QSettings::UserScope);
    Q_INVOKABLE SettingsDatabase *settingsDatabase();
    Q_INVOKABLE QStringList loginNameSortByTime();
    Q_INVOKABLE void loginSucess(const QString &name);
    Q_INVOKABLE QString currentUserName();
    Q_INVOKABLE QWidget *mainWindow();
    Q_INVOKABLE void raiseWindow(QWidget *widget);
    Q_INVOKABLE IContext *contextObject(QWidget *widget);
    Q_INVOKABLE void addContextObject(IContext *context);
    Q_INVOKABLE IContext *currentContextObject();
    Q_INVOKABLE void removeContextObject(IContext *context);
    Q_INVOKABLE void updateContextObject(const QList<IContext *> &context);
    Q_INVOKABLE void updateContext();
    Q_INVOKABLE void updateAdditionalContexts(const HContext &remove, const HContext &add,
                                              ContextPriority priority);
    Q_INVOKABLE static QStringList customTypes();
    Q_INVOKABLE static int customMetaId(const QString &className);
    Q_INVOKABLE static int customMetaId(const Id &id);
    Q_INVOKABLE static int customMetaId(const char *nameOrId);
    Q_INVOKABLE static bool hasType(const QString &clasName);
    Q_INVOKABLE static bool hasType(const Id &id);
    Q_INVOKABLE static bool hasType(const char *classNameOrId);

signals:
    void signalSkinChanged(const QString &skinId);
    void contextAboutToChange(const QList<IContext *> &context);
    void contextChanged(const HContext &context);
    void newPluginCreated(const QString &pluginInstanceID);
    void newPluginCreateFailed(const QString &pluginId);

public slots:
    void updateFocusWidget(QWidget *old, QWidget *now);
    void pluginObjectAdded(QObject *obj);
    void pluginAboutToRemoveObject(QObject *obj);

private:
    HCore();
    ~HCore() override;

    static void registerType(const char *className, int metaId, const Id &id);
    static void touchDirModifiedTime(const QString &folder);

    QString createOrderStation();

    bool m_pluginManagerReady = false;

    // Session facts and the common information, under m_lock (the user id
    // is outside it).
    QReadWriteLock m_lock;
    QString m_mode;
    QString m_connectIP;
    QString m_internetIP;
    QString m_connectPort;
    QString m_portivaIP;
    QString m_portivaPort;
    QString m_token;
    QString m_macInfo;
    QString m_appVersion;
    QString m_orderStation;
    QString m_userID;
    QVariantMap m_commonInfo;
};
