#pragma once

#include "../vxmainframe_global.h"
#include "docktitlebarwidget.h"
#include "../menupage/vxpluginmgr.h"

#include <vxskin/ihskin.h>
#include <vxwidget/vxshadowframe.h>

#include <QColor>
#include <QDockWidget>
#include <QList>
#include <QMap>
#include <QPointer>

class ClientMenuClass;
class ClientMenuLayoutClass;
class QStackedWidget;
class VXPluginMgr;
class VxPluginBaseWidget;

enum VXDockDirection { DirNone = 0, DirBottom = 2, DirRight = 3, DirLeft = 4, DirLeftBottom = 5, DirRightBottom = 6 };
enum ResizeEdge { EdgeLeft = 1, EdgeBottomLeft = 2, EdgeBottom = 4, EdgeBottomRight = 5, EdgeRight = 6 };

// The shadow frame inside a dock; draws the edge being dragged.
class VXMAINFRAME_EXPORT DockSubWidget : public VxShadowFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor moveBorderColor READ moveBorderColor WRITE setMoveBorderColor)
public:
    explicit DockSubWidget(QWidget *parent = nullptr);
    ~DockSubWidget() override;
    QSize sizeHint() const override { return m_sizeHint; }
    QSize minimumSizeHint() const override { return m_minimumSizeHint; }
    QColor moveBorderColor() const { return m_moveBorderColor; }
    void setMoveBorderColor(const QColor &color);
    VXDockDirection moveDirection() const { return m_moveDirection; }

public slots:
    void slotDockMoveChangeDirection(VXDockDirection direction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_sizeHint = QSize(-1, -1);
    QSize m_minimumSizeHint = QSize(200, 75);
    VXDockDirection m_moveDirection = DirNone;
    QColor m_moveBorderColor;
};

// The visible form of one plug-in container: title bar above a stack of
// plug-in pages, floating over the page window, in a splitter area, or
// on its own as a global dock.
class VXMAINFRAME_EXPORT VXDockWidget : public QDockWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(bool pluginSelected READ isPluginSelected WRITE setPluginSelected)
    Q_PROPERTY(int margin READ zero WRITE setMarginProperty)
    Q_PROPERTY(int radius READ zero WRITE setRadiusProperty)
    Q_PROPERTY(int titleheight READ zero WRITE setTitleHeightProperty)
public:
    VXDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                 bool global = false);
    ~VXDockWidget() override;

    void addPluginWidget(QWidget *page);
    void removePluginWidget(const QString &instanceId);
    QWidget *pluginWidget(const QString &instanceId) const;
    QList<VxPluginBaseWidget *> pluginWidgets() const;
    VxPluginBaseWidget *currentPluginWidget() const;
    QString containerId() const;
    void installPluginEventFilter(QWidget *page);
    void setPluginMgr(VXPluginMgr *page) { m_pluginMgr = page; }
    VXPluginMgr *pluginMgr() const { return m_pluginMgr; }
    void setMergeFlag(bool merge) { m_mergeFlag = merge; }
    bool mergeFlag() const { return m_mergeFlag; }
    bool isDockUnlocked() const { return m_unlocked; }
    void setCollectLayout(ClientMenuClass *menu, ClientMenuLayoutClass *layout);
    void setDockUnlocked(bool unlocked);
    void setCollected(bool collected);
    bool isPluginSelected() const { return m_pluginSelected; }
    void setPluginSelected(bool selected);
    void setSelected(bool selected);
    void setDockAllowed(bool allowed);
    void resetDockMaxMinSize(bool widthOnly, bool heightOnly);
    bool popWidgetFromSplitter();
    void notifyRestSplitterAreaSize();
    QRect getDockTitleGeometry() const;
    static void closeAllGlobalDocks();
    static QList<VXDockWidget *> globalDocks();

    void resetSizeControls();
    void setCurrentPluginInstance(const QString &instanceId);
    void setMaximizeButtonVisible(bool visible);
    void setAccountData(const QVariantMap &account, bool allInstances);
    bool takePluginTabState(const QString &instanceId, DockTabState &state);
    void restorePluginTabState(const QString &instanceId, const DockTabState &state);
    DockTitleBarWidget *titleBar() const { return m_titleBar; }
    DockSubWidget *subWidget() const { return m_subWidget; }
    int screenIndex() const { return m_screenIndex; }

    int zero() const { return 0; }
    void setMarginProperty(int margin);
    void setRadiusProperty(int radius);
    void setTitleHeightProperty(int height);
    QSize sizeHint() const override { return sizeHintValue; }
    Q_INVOKABLE void loadSkin(const QVariant &skinData) override;

    bool maximized = false;
    QSize sizeHintValue = QSize(0, 0);
    bool inSplitter = false;
    bool dockAllowed = true;
    const bool global;

signals:
    void signalDockWidgetClose();
    void signalDockWidgetMaximize(bool bMaximize);
    void signalPluginSelected(QObject *dock, bool isCtrlPressed = false);
    void signalDockWidgetResize(QString containerID);
    void signalDockWidgetMoving();
    void signalDockWidgetMoved(QString containerID);
    void signalClosePluginWidget(QString pluginInstanceID);
    void signalPluginDragOut(QString pluginInstanceID);
    void signalPluginCopy(QString pluginInstanceID);
    void signalUnlock();
    void signalDockMoveChangeDirection(VXDockDirection direction);
    void sigDockSizeChanged(QSize size);
    void sigDragOver(QPoint pos, QWidget *w);
    void sigCloseDock();
    void sigLimitSizeChanged();

public slots:
    void slotPluginPropetyChanged(QString propName);
    void slotShowPluginWidget(QString pluginInstanceID);
    void slotSwithPluginInstance(QString pluginInstanceID);
    void slotPluginCurrentAccountChanged(QString pluginInstanceID, QVariantMap account);
    void slotDockWidgetMoved();
    void slotPluginWidgetMinimumSizeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void init();
    void applyPageTitleSettings(VxPluginBaseWidget *page);
    void onTitleCloseRequested();
    void showPage(const QString &id, bool switchTab);
    void requestWidth(int w);
    void requestHeight(int h);

    int m_edgeWidth = 10;
    int m_edgeHeight = 10;
    bool m_pluginSelected = false;
    bool m_unlocked = false;
    bool m_mergeFlag = true;
    bool m_resizing = false;
    bool m_pressed = false;
    bool m_onEdge = false;
    QRect m_pressGeometry;
    QPoint m_pressOffset;
    int m_resizeEdge = 0;
    DockSubWidget *m_subWidget = nullptr;
    QStackedWidget *m_stack = nullptr;
    DockTitleBarWidget *m_titleBar = nullptr;
    QMap<QString, QPointer<VxPluginBaseWidget>> m_plugins;
    int m_screenIndex = 0;
    QPointer<VXPluginMgr> m_pluginMgr;
    ClientMenuClass *m_collectMenu = nullptr;
    ClientMenuLayoutClass *m_collectLayout = nullptr;
};
