#pragma once

#include "../vxmainframe_global.h"

#include <vxcore/ihmemory.h>
#include <vxskin/ihskin.h>

#include <QDateTime>
#include <QFrame>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QVariant>

class ClientMenuClass;
class ClientMenuLayoutClass;
class ClientMenuSplitterLayoutClass;
class ClientPluginContainerLayoutClass;
class VXDockWidget;
class VXPluginMgr;
class VXTabWidget;
class VxPluginBaseWidget;

// The frame's central area: one tab per open menu page, floating menu
// windows, custom pages and layout copies, and the plug-in instances that
// the frame places into pages.
class VXMAINFRAME_EXPORT ClientContainer : public QFrame, public IHMemory, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHMemory IHSkin)
public:
    explicit ClientContainer(QWidget *parent = nullptr);
    ~ClientContainer() override;

    void createPage(ClientMenuClass *menu);
    void showMenuPage(const QString &menuId);
    void closeMenuPage(const QString &menuId);
    void closeAllMenu();
    bool isCloseable();
    void notifyPagesBeforeClose();
    void floatTabPage(const QString &menuId, const QRect &rect);
    void insertNewTempTab(const QString &url);
    void setTriggerShortCutKey(int key);
    void hideForLayoutChange();
    void showForLayoutChange();
    void mainFrameStateChanged(QEvent *event);
    ClientMenuLayoutClass *copyMenuLayoutClass(ClientMenuLayoutClass *source, const QString &newMenuId);
    ClientPluginContainerLayoutClass *copyPluginContainerLayout(ClientPluginContainerLayoutClass *source,
                                                                const QString &newMenuId);
    ClientMenuSplitterLayoutClass *copySplitterLayout(ClientMenuSplitterLayoutClass *source, const QString &newMenuId);

    VXTabWidget *tabWidget() const { return m_tabWidget; }
    QWidget *defaultPage() const { return m_defaultPage; }
    VXPluginMgr *currentPage() const;
    VXPluginMgr *openPage(const QString &menuId) const;
    QStringList openMenuIds() const { return openPageMap.keys(); }
    QWidget *floatingWindow(const QString &menuId) const { return floatContainerMap.value(menuId); }

    // A tab being dragged out, and a dock just added from the catalogue.
    static QPointer<QWidget> draggedTabFrame;
    static QPointer<QWidget> placingPluginDock;

    Q_INVOKABLE void restore() override;
    Q_INVOKABLE void save() override;
    Q_INVOKABLE void loadSkin(const QVariant &skinData) override;

signals:
    void signlChangeLockStatus(bool);
    void signalCollectStatusFromClient(bool);
    void signalCollectableStatusFromClient(bool);

public slots:
    void slotCopyLayoutFromLeftTop();
    void slotRevertLayoutStatus(bool isRevert);
    void slotOpenMenu(ClientMenuClass *menu);
    void slotAddPluginInstance(QString id, QString title, QVariantMap customerProp);
    void slotAddPluginInstance(QString id, QString title);
    void slotDockWidgetMoved(QString containerID);
    void slotPopPluginInstance(QString id, QVariant data);
    void slotdeletePluginInstance(QVariant data);
    void slotSwithPluginInstance(QVariant data);
    void slotCloseMenu(QVariant data);
    void slotOpenMenu(QString menuID);
    void slotUserAccountUpdate(QVariant data);
    void slotRemovePluginContainer(QString containerID);
    void slotDialogActive(int i);
    void slotCopyLayout();
    void closeCustomPage();
    void slotChangeLockStatue(bool isMutable);
    void slotSaveLayout(bool);
    void slotNewWebLoad(QString url);
    void slotNewPluginCreated(QString pluginInstanceID);
    void slotMainFrameMoved();

private slots:
    void slotCurrentTabChanged(int index);
    void slotTabAddButtonClicked();
    void slotCloseTabPage(int index);
    void slotTabTextChanged(int index, QString text);
    void slotTabDragOut(int index);
    void slotFloatTabPageclosing(QString strMenuID);
    void slotFloatMenuShow(QString menuID);
    void slotFloatMenuHide(QString menuID);
    void slotFloatContainerMoveback(QString menuID);
    void slotCurrentTabWidgetChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectPageSignals(VXPluginMgr *page);
    void reportMenuChange(const QString &menuId, int operation, int value);
    void copyPageAsCustom(VXPluginMgr *source);
    VXPluginMgr *newTabPage(const QString &menuId, int index, const QString &text, bool editable);
    VXDockWidget *createAndDockPlugin(VXPluginMgr *page, const QString &containerId, const QString &instanceId,
                                      const QString &pluginId, const QVariantMap &customProp,
                                      const QVariantMap *request);
    void hideOtherTabPages(QWidget *keep);
    static QVariant setting(const QString &key);

    QWidget *m_defaultPage = nullptr;
    VXTabWidget *m_tabWidget = nullptr;
    QMap<QString, QPointer<QWidget>> openPageMap;
    QMap<QString, QPointer<QWidget>> floatContainerMap;
    QMap<QString, QDateTime> menuOpenTimeMap;
    QMap<QString, QString> tempWebTabMap;
};

// Carries the client container's tab button bar to where the frame
// places it.
class VXMAINFRAME_EXPORT ClientTabbarContainer : public QFrame, public IHMemory, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHMemory IHSkin)
public:
    ClientTabbarContainer(ClientContainer *clientContainer, QWidget *parent = nullptr);
    void restore() override {}
    void save() override {}
    void loadSkin(const QVariant &skinData) override;

    ClientContainer *clientContainer = nullptr;
    QFrame *tabBar = nullptr;
    VXTabWidget *tabWidget = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// The custom menu table: new records with the next free ids.
VXMAINFRAME_EXPORT ClientMenuClass *createCustomMenu(const QString &caption, const QString &actionId);
VXMAINFRAME_EXPORT ClientMenuClass *createCustomMenuFrom(const ClientMenuClass *source);
