#pragma once

#include "../vxmainframe_global.h"

#include <QFrame>
#include <QLine>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class ClientMenuClass;
class ClientMenuLayoutClass;
class ClientMenuSplitterLayoutClass;
class ClientPluginContainerLayoutClass;
class ClientPluginInstanceDetailClass;
class SplitterContainerWidget;
class VXDockWidget;
class VXPluginMgrToolBar;
class VxPluginBaseWidget;
class VxSplitter;

// The window of a menu page: a scroll area holding the centre container
// with the main splitter; free docks float over it.
class VXMAINFRAME_EXPORT CMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void addCenterWidget();
    VxSplitter *createSplitter(Qt::Orientation orientation);
    VxSplitter *mainSplitter() const;
    SplitterContainerWidget *centerContainer() const { return m_center; }
    QMenu *createPopupMenu() override { return nullptr; }

signals:
    void sigDragOver(QPoint pos, QWidget *w);

public slots:
    void slotChangeLockStatus(bool status);

private:
    SplitterContainerWidget *m_center = nullptr;
};

// The page of one opened menu: a tool bar above a window whose splitters
// and floating docks show the menu's layout.
class VXMAINFRAME_EXPORT VXPluginMgr : public QFrame
{
    Q_OBJECT
public:
    explicit VXPluginMgr(QWidget *parent = nullptr);
    VXPluginMgr(VXPluginMgr *source, QWidget *parent);
    ~VXPluginMgr() override;

    // Building.
    void createNewPage(ClientMenuLayoutClass *layout);
    VxSplitter *createNewPageFromSplitter(ClientMenuClass *menu, ClientMenuSplitterLayoutClass *splitterLayout,
                                          SplitterContainerWidget *parentContainer, bool recover);
    void createNewPageFromContainer(ClientMenuClass *menu, ClientPluginContainerLayoutClass *container,
                                    VxSplitter *splitter, bool recover,
                                    const QMap<QString, VxPluginBaseWidget *> &widgets);
    void createFloatingContainers(ClientMenuClass *menu);
    void recoverFloatingContainers(ClientMenuClass *menu, const QMap<QString, VxPluginBaseWidget *> &widgets);
    void recoverSplitterLayout(ClientMenuClass *menu);
    void registerDockWidget(VXDockWidget *dock);
    void floatDockWidget(VXDockWidget *dock);
    void releaseDockWidgets();
    static void openGlobalMenu(ClientMenuClass *menu);
    static void popGlobalPluginInstance(ClientMenuClass *menu, ClientMenuLayoutClass *layout,
                                        ClientPluginInstanceDetailClass *instance);
    // Creates a plug-in page by plug-in id; null when the id names no page.
    static VxPluginBaseWidget *createPluginPage(const QString &pluginId);

    // Saving.
    void save();

    // Dock operations.
    void setLayoutMutable(bool isMutable);
    void setCollectable(bool collectable);
    void setCollected(bool collected);
    void refreshTradeAccounts();
    void triggerShortCutKey(int key);
    void selectAllDocks();
    void showAllDocks();
    void swithPluginInstance(QString pluginInstanceID);

    // Closing and services.
    bool checkCloseable();
    void notifyBeforeClose();
    void closePluginInstance(const QString &instanceId);
    void closeDockWidget(const QString &containerId);
    void markLayoutModified();
    void hideAllDocks();
    void showDocksOnScreen(int screen);
    void releaseScreens();
    VXDockWidget *findDockByContainerId(const QString &containerId) const;
    VXDockWidget *findDockByPluginInstanceId(const QString &instanceId) const;
    VXDockWidget *findDockWithSamePlugin(const QVariant &pluginId, const QVariant &mutexValue) const;
    QMap<QString, VXDockWidget *> dockWidgets() const;
    QVector<QLine> snapLines() const { return m_snapLines; }
    bool hasMainSplitter() const;
    bool isCustomMenu() const;
    bool isLayoutMutable() const { return layoutMutable; }
    bool isCollectable() const;
    bool isCollected() const;
    bool isLayoutModified() const { return layoutModified; }
    QVariant toolBarData() const;
    static QString pluginIdFromInstanceId(const QString &instanceId);
    void toggleCollect();
    void addCreatedPluginId(const QString &instanceId);
    QStringList createdPluginIds() const { return addedPluginIds; }
    void fadeIn();
    void fadeOut();
    CMainWindow *window() const { return mainWindow; }
    VXPluginMgrToolBar *pageToolBar() const { return toolBar; }
    QVariantMap currentAccountData() const { return accountData; }

    // The dock a plug-in page was just dragged out into; the client
    // container moves it with the mouse and hands the drop back.
    static QPointer<QWidget> draggedOutDock;

    ClientMenuLayoutClass *menuLayout = nullptr;

signals:
    void signalCopyLayout();
    void signalChangeLockStatus(bool);
    void signalCollectStateChange(bool);

public slots:
    void SlotDockClose();
    void slotDockWidgetMaximize(bool bMaximize);
    void slotPluginContainerPositionChanged(QString containerID);
    void slotDockWidgetMoving();
    void slotDockWidgetResize(QString containerID);
    void slotAccountChanged(QVariantMap data);
    void slotTabMutableChanged(bool);
    void slotPluginSelected(QObject *pSelect, bool isCtrlPressed = false);
    void slotChangeCollectState(bool bCollected);
    void slotSaveLayout();
    void slotRecover();
    void closeAllSelectedDock();
    void closeOneDock(VXDockWidget *dockWidget);
    void slotClosePluginWidget(QString pluginInstanceID);
    void slotPluginDragOut(QString pluginInstanceID);
    void slotPluginCopy(QString pluginInstanceID);
    void slotUnlock();
    void slotPluginViewColumnVisiableProperityChanged();
    void slotPluginViewHeadIndexOrderProperityChanged();
    void slotContainerMoved(QPoint oldPosition, QPoint newPosition);
    void slotFloatContainerSizeChanged();
    QVariantMap getSplitterLayout();
    void getSplitterLayout(const VxSplitter *splitter, QVariantMap &splitterLayout);
    void saveSplitterLayout(const VxSplitter *splitter, QString menuID, ClientMenuSplitterLayoutClass *splitterLayout,
                            QStringList &containerIDListInSplitter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initPage(VXPluginMgr *source);
    void buildFloatingContainers(ClientMenuClass *menu, bool recover,
                                 const QMap<QString, VxPluginBaseWidget *> &widgets);
    void connectToolBar(bool connectIt);
    void connectDock(VXDockWidget *dock, bool connectIt);
    void updateContainerGeometry(const QString &containerId);
    void keepFloatingDocksOf(ClientMenuSplitterLayoutClass *oldRoot, ClientMenuSplitterLayoutClass *newRoot);
    bool belongsToRegisteredMenu() const;
    QPoint windowOrigin() const;
    QRect freeContainerGeometry(VXDockWidget *dock) const;
    void placeFloatingDock(VXDockWidget *dock, ClientPluginContainerLayoutClass *container, bool log);
    void coverWindow(VXDockWidget *dock);
    bool askDockPages(VXDockWidget *dock);
    void removeDockAndContainer(VXDockWidget *dock);
    void setPageLock(bool isMutable, bool updateToolBar);
    void wirePluginPage(VxPluginBaseWidget *page, VXDockWidget *dock);
    QList<VXDockWidget *> liveDocks() const;

    QPointer<CMainWindow> mainWindow;
    bool layoutMutable = false;
    bool layoutModified = false;
    bool dockMoving = false;
    QVariantMap accountData;
    QVector<QLine> m_snapLines;
    QStringList addedPluginIds;
    QMap<QString, QPointer<VXDockWidget>> m_dockWidgets;
    VXPluginMgrToolBar *toolBar = nullptr;
    QSize lastSize;
};
