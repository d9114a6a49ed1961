#pragma once

#include "webpane_global.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// The "RkCore" object through which the scripts of trusted web pages talk
// to the application (skins, a shared store, opening addresses, user
// facts). One per process; GUI thread.
class WEBPANE_EXPORT RkWebObj : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant page READ page WRITE setPage NOTIFY pageChanged)
public:
    static RkWebObj *instance();

    QVariant page() const;
    void setPage(const QVariant &page);

    // The schemes open() passes on to the main window.
    static bool isOpenAllowed(const QUrl &url);

signals:
    void pageChanged();
    void signalSkinChanged(const QString &skinId);

public slots:
    void set(const QString &key, const QVariant &data);
    QVariant get(const QString &key);
    void open(const QUrl &url);
    void openWithObject(const QUrl &url, const QVariant &data);
    QStringList getAllSkins();
    QString getCurrentSkinId();
    bool hasPluginObj(const QString &pluginName);
    bool reboot();
    void logout();
    void showMessage(const QString &msg, int timeOut = 0);
    void changeSkin(const QString &skinName);
    void printCurrentPage();
    QStringList loginNameSortByTime();
    QString currentUserName();
    QString getDeviceId();
    QString getMachineHostName();
    QString registerRefreshFunction(const QStringList &urlRegx, const QString &functionName);
    QString getUserId();

private:
    RkWebObj();

    QMap<QString, QVariant> m_store;
    QVariant m_page;
};
