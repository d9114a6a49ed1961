#pragma once

#include "../vxmainframe_global.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QApplication;
class QFrame;
class QWidget;
class VxPluginBaseObject;

// The trading half as the start-up code sees it: Init starts the frame core
// and loads libraries and plug-ins in stages on the global thread pool; once
// the user logged in, the base data and the plug-ins are loaded, the main
// frame opens. Afterwards it relays between the main frame, the frame
// presenter and the start-up code.
class VXMAINFRAME_EXPORT VxMainFrameInterface : public QObject
{
    Q_OBJECT
public:
    static VxMainFrameInterface *GetInstance();

    int Init(QApplication *app);
    QWidget *getMainFrame();
    QFrame *getBottomBar();
    void reboot(int type);
    void closeWithoutLoginToMainFrame();
    void setBaseLoadPluginList(const QStringList &list);
    QStringList baseLoadPluginList();
    void unloadCommonPluginList();
    void unloadNetPLugin();
    bool isMainFrameOpen() const { return m_mainFrameOpened; }

signals:
    void signalReceiveResponse(const QVariant &, const QVariant &);
    void signalReceiveEvent(const QVariant &, const QVariant &);
    void mainFrameLoadFinished();
    void signalLoadNetworkPlugin();
    void signalPopupNewWeb(const QString &s);
    void signalPreloadUrl(const QStringList &l);
    void signalOpenMenu(const QString &s);
    void signalOpenRkMenu(const QString &s);
    void signalReboot();
    void signalSetMainFrameVisible(bool);
    void signalUploadInfo(const QString &evtName, const QString &page_id = QStringLiteral("null"),
                          const QString &page_title = QString(), const QString &btn_id = QString(),
                          QVariantMap extData = QVariantMap());

public slots:
    void slotSubMsgType(const QVariant &data);
    void slotLoginToMainFrame();
    void slotLoginSuccessed(const QString &userId, const QString &passWord);
    void slotSendRequest(const QVariant &data);
    void slotLoginModeChanged(const QString &model);
    void slotLoadPlugins(const QStringList &pluginList);
    void slotLoadPluginFinished();
    void slotStart();
    void slotSuspendedSelectPlugin();
    void slotCloudWidget();
    void slotCfgWidget();
    void slotSkinChanged(const QString &);

private slots:
    void loadNetworkPlugin();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    VxMainFrameInterface();
    void loadBasePlugins();
    void loadBaseDataLoadPlugin();
    void loadCommonPlugin();
    void load3rdLibrary();
    void readyToLoadMainFrame();
    void openMainFrame();
    void emitLoadStatus(const QVariantMap &record);

    VxPluginBaseObject *m_networkPlugin = nullptr;
    QList<QPointer<VxPluginBaseObject>> m_commonPlugins;
    QPointer<QWidget> m_mainFrame;
    QStringList m_baseLoadPluginList;
    bool m_pluginsLoaded = false;
    bool m_loginDone = false;
    int m_readyTimerId = -1;
    bool m_mainFrameOpened = false;
    QMutex m_listLock;
};

// Loads a list of plug-ins through the frame core on a pool thread.
class VXMAINFRAME_EXPORT VxLoadPlugin : public QObject
{
    Q_OBJECT
public:
    explicit VxLoadPlugin(const QStringList &plugins);
    void startLoad();

signals:
    void signalLoadPluginFinished();

private:
    QStringList m_plugins;
};
