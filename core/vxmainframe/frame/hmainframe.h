#pragma once

#include "../vxmainframe_global.h"

#include <vxcore/ihmemory.h>
#include <vxwidget/vxdialog.h>

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class BottomBar;
class ClientContainer;
class ClientMenuClass;
class ClientTabbarContainer;
class LeftBarContainer;
class LeftTopBarContainer;
#include <vxplugin/plugininfo.h>
class QLabel;
class QTimer;
class SuspendedWindowWidget;
class TitleBar;
class VxDialog;
class VxSystemConfigWidget;

// The docked main window of the trading half: title bar, left bars, tab
// bar, client container, bottom bar and the floating compact window; the
// frame presenter's messages for the window end here, and its close
// sequence ends the process.
class VXMAINFRAME_EXPORT HMainFrame : public QFrame, public IHMemory
{
    Q_OBJECT
    Q_INTERFACES(IHMemory)
public:
    explicit HMainFrame(QWidget *parent = nullptr);
    ~HMainFrame() override;

    void mainFrameShow();
    QFrame *bottomBar() const;
    bool windowClosable();

    TitleBar *titleBar() const { return m_titleBar; }
    LeftBarContainer *leftBar() const { return m_leftBar; }
    LeftTopBarContainer *leftTopBar() const { return m_leftTopBar; }
    ClientContainer *clientContainer() const { return m_clientContainer; }
    ClientTabbarContainer *tabbarContainer() const { return m_tabbar; }
    SuspendedWindowWidget *floatingWindow() const { return m_floating; }
    VxDialog *lockDialog() const { return m_lockDialog; }
    VxDialog *componentDialog() const { return m_componentDialog; }
    VxSystemConfigWidget *systemConfigWidget() const { return m_systemConfig; }
    bool isCompact() const { return m_compact; }
    bool isLockActive() const { return m_lockActive; }
    int lockRemaining() const { return m_lockRemaining; }
    QRect normalGeometry() const { return m_normalGeometry; }

    // The last step of the close sequence (tests replace it); the default
    // flushes the log and ends the process at once with exit code 0.
    static void setProcessEnd(std::function<void()> end);
    // The two pauses of the close sequence (1000 ms each by default).
    static void setCloseDelay(int ms);
    // Message boxes of the frame's reactions run through this (tests
    // answer them); returns the box's result.
    static void setModalRunner(std::function<int(QDialog *)> runner);
    static int runModal(QDialog *dialog);

signals:
    void mainFrameLoadFinished();
    void signalOpenMenu(ClientMenuClass *);
    void signalRefreshCollectLayoutList();
    void signalMainFrameMoved();
    void signalReboot();
    void signalSetMainFrameVisible(bool);
    void signalOpenRkMenu(QString menuId);

public slots:
    void slotMinimizeWindow();
    void slotMaximizeWindow();
    void slotRecoverWindow();
    void slotCloseWindow();
    void closeWindowImpl();
    void slotGlobalTimeOut();
    void slotPopNewPluginInstance(QString id, QVariant data);
    void slotClosePluginInstance(QVariant data);
    void slotSwithPluginInstance(QVariant);
    void slotOperatorMenu(QVariant data);
    void slotBusinessMessageReject(QVariant);
    void slotMenuAlterReponse(QVariant);
    void slotClientReboot();
    void slotUnlockReponse(QVariantMap);
    void slotClientSettingChanged();
    void slotAddPluginInstance(QString, QString title, QVariantMap customerProp);
    void slotAddPluginInstance(QString, QString title);
    void slotDockWidgetMoved(QString containerID);
    void slotShowMainPage();
    void slotTitleBarSize();
    void slotSuspendedWindowExpand();
    void slotTriggerShortCutKey(int id);
    void slotResetUserCustomLayout(QString menuDetail, QString menuLayoyutDetail);
    void onMainTitleExpandBtnClicked(bool isClick);
    void slotPopupNewWeb(QString s);
    void slotOpenMenuById(QString s);
    void slotCreateLockScreenFrame(int nProOrder);
    void ShowMainWindow();
    void HideMainWindow();
    void slotSuspendedSelectPlugin();
    void slotChatBtn();
    void slotSelectChart();
    void slotCloudClick();
    void slotCfgBtnClick();
    void currentPluginChanged(PluginSpec *spec);
    void slotAdvertisementTrigger(bool bClose);

public:
    Q_INVOKABLE void restore() override;
    Q_INVOKABLE void save() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFrame *buildLayout();
    void placeChildren(QFrame *inner);
    void connectTitleBar();
    void reportButton(const QString &button, int operation);
    void hideDialogs(bool withLock);
    VxDialog *pluginPageDialog(const QString &title, const QString &pluginId, bool initializeFirst);
    void openDiagnosticDialog(int key);
    bool rejectionBoxOverLock(class VxMessageBox &box);

    TitleBar *m_titleBar = nullptr;
    LeftTopBarContainer *m_leftTopBar = nullptr;
    ClientTabbarContainer *m_tabbar = nullptr;
    LeftBarContainer *m_leftBar = nullptr;
    ClientContainer *m_clientContainer = nullptr;
    BottomBar *m_bottomBar = nullptr;
    QLabel *m_background = nullptr;
    SuspendedWindowWidget *m_floating = nullptr;
    VxSystemConfigWidget *m_systemConfig = nullptr;
    QTimer *m_globalTimer = nullptr;
    bool m_lockActive = false;
    int m_lockRemaining = 0;
    int m_lockTime = -1;
    bool m_closable = false;
    bool m_closing = false;
    bool m_movable = true;
    bool m_leftBarExpanded = true;
    bool m_reloginShowing = false;
    bool m_userStatusShowing = false;
    bool m_altHeld = false;
    bool m_compact = false;
    bool m_normalState = false;
    QRect m_normalGeometry;
    QWidget *m_mainPage = nullptr;
    bool m_shown = false;

    QPointer<VxDialog> m_settingsDialog;
    QPointer<VxDialog> m_componentDialog;
    QPointer<VxDialog> m_dictionaryDialog;
    QPointer<VxDialog> m_pluginsDialog;
    QPointer<VxDialog> m_testDialog;
    QPointer<VxDialog> m_lockDialog;
};
