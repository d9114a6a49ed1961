#pragma once

#include "../vxmainframe_global.h"

#include <vxwidget/vxpresenterclass.h>

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class ClientMenuLayoutClass;

// The main frame's endpoint "VXApp.Frame.MainFrame": frame events become
// signals, the login answer opens the user's stores, the menu configuration
// fills the menu tables, and the frame's own requests (logout, unlock,
// profile load and save, menu alteration) leave from here.
class VXMAINFRAME_EXPORT PresenterClass : public VxPresenterClass
{
    Q_OBJECT
public:
    static PresenterClass *instance();

    void initSubscriptions();

    void ProcMsg(QString source, QVariant type, QVariant body) override;
    void ProcEventMsg(QString source, QVariant eventId, QVariant body) override;
    void ProcAsyncCallBack(int result, QString source, QVariant type, QVariant body) override;

    void sendLoadUserSettingsRequest();
    void sendLoadCustomLayoutRequest();
    void sendAlterMenuRequest(const QVariantMap &menuData);

    // A login request of the login screen is on its way: only its answer,
    // for that user, opens the user's stores, and only once.
    void noteLoginRequest(const QString &clientMsgId, const QString &userId);
    bool isSessionOpen() const;

    // Menu configuration; runs on the GUI thread (a call from another
    // thread is handed over to it).
    void ProcessMenuResponse(QVariant type, QVariant body);
    void extractSysMenuLayoutInfo(const QString &layoutText);
    void ProcessMenuUrl(const QString &layoutText, const QString &menuId);
    QStringList preloadUrlList() const;

    // The password's wire form (mapping table, then Base64); empty when a
    // character is outside the printable ASCII range.
    static QString encodePassword(const QString &password);

    // Posts a bottom-bar record (one packed row) to "VXApp.BottomWidget".
    void postBottomMessage(const QVariantMap &record);

signals:
    void signalLoadPlugins(QStringList pluginList);
    void signalReceiveResponse(QVariant, QVariant);
    void signalReceiveEvent(QVariant, QVariant);
    void popNewPluginInstance(QString id, QVariant);
    void closePluginInstance(QVariant);
    void operatorMenu(QVariant);
    void operatorRkMenu(QVariant);
    void swithPluginInstance(QVariant);
    void signalClientReboot();
    void signalClientSettingChanged();
    void signalUserAccountUpdate(QVariant);
    void signalBusinessMessageReject(QVariant);
    void signalMenuAlterReponse(QVariant);
    void signalUnlockReponse(QVariantMap);
    void signalUserSettingsLoadFinished(QVariantMap loadResponse, QVariantMap userSettings);
    void signalCustomMenuLayoutLoadFinished(QVariantMap loadResponse, QString menuDetail, QString menuLayoyutDetail);
    void signalUserSettingsUpdateFinished(QVariantMap loadResponse);
    void signalCustomMenuLayoutUpdateFinished(QVariantMap loadResponse);
    void signalPreLoadUrl(QStringList l);

public slots:
    void sendLogoutRequest();
    void sendUnLockRequest(QVariantMap request);
    void slotSaveUserSettings();
    void slotSaveUserCustomlayout(QString menuJson, QString menuLsyoutJson);

private slots:
    void slotNewPluginCreateFail(QString pluginId);

public:
    // The layout item reader shared with the custom layouts of the left bar.
    static void readLayoutItems(const QString &layoutText, QMap<QString, ClientMenuLayoutClass *> &registry,
                                bool grantRights, const char *label);

private:
    PresenterClass();
    void processUserResponse(const QVariant &body);
    QVariantMap profileQueryRow(const QString &profileKey) const;
    int sendSync(const QString &type, const QVariant &body, QVariant &reply);

    QString settingsLoadMsgId;
    QString layoutLoadMsgId;
    QString m_loginMsgId;
    QString m_loginUserId;
    bool m_sessionOpen = false;
    QStringList m_preloadUrls;
    mutable QMutex m_lock;
};
