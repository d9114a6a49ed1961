// Building a menu page's window from its layout.
#include "vxpluginmgr.h"

#include "../docks/vxdockwidget.h"
#include "../floating/vxscrollarea.h"
#include "../layout/clientmenulayout.h"
#include "../layout/layoutmath.h"
#include "vxpluginmgrtoolbar.h"
#include "vxsplitter.h"

#include <vxcm/id.h>
#include <vxcore/happlication.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

QPointer<QWidget> VXPluginMgr::draggedOutDock;

// ---------------------------------------------------------------- window

CMainWindow::CMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
}

void CMainWindow::addCenterWidget()
{
    if (m_center)
        return;
    auto *scroll = new VxScrollArea(this);
    scroll->setObjectName(QStringLiteral("MenuCenterWidget"));
    setCentralWidget(scroll);
    qDebug() << "CMainWindow::addCenterWidget" << this << scroll;
    auto *box = new QHBoxLayout(scroll);
    box->setMargin(0);
    box->setContentsMargins(0, 0, 0, 0);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    m_center = new SplitterContainerWidget(scroll);
    scroll->setWidget(m_center);
    box->addWidget(m_center);
    connect(this, &CMainWindow::sigDragOver, m_center, &SplitterContainerWidget::onDragDrop);
    connect(m_center, &SplitterContainerWidget::dockWidgetChanged, m_center,
            &SplitterContainerWidget::slotDockWidgetChanged);
}

VxSplitter *CMainWindow::createSplitter(Qt::Orientation orientation)
{
    qDebug() << "CMainWindow::createSplitter" << "create main splitter" << orientation;
    if (!m_center)
        return nullptr;
    m_center->createSplitter(orientation);
    return m_center->splitter();
}

VxSplitter *CMainWindow::mainSplitter() const
{
    return m_center ? m_center->splitter() : nullptr;
}

void CMainWindow::slotChangeLockStatus(bool status)
{
    if (m_center)
        m_center->setLayoutUnlock(status);
}

// ---------------------------------------------------------------- page

VXPluginMgr::VXPluginMgr(QWidget *parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    initPage(nullptr);
}

VXPluginMgr::VXPluginMgr(VXPluginMgr *source, QWidget *parent)
    : QFrame(parent)
{
    mainWindow = source->mainWindow;
    layoutMutable = source->layoutMutable;
    layoutModified = source->layoutModified;
    dockMoving = source->dockMoving;
    menuLayout = source->menuLayout;
    accountData = source->accountData;
    m_snapLines = source->m_snapLines;
    addedPluginIds = source->addedPluginIds;
    const QMap<QString, QPointer<VXDockWidget>> docks = source->m_dockWidgets;
    setAttribute(Qt::WA_DeleteOnClose);
    source->releaseDockWidgets();
    source->mainWindow = nullptr;
    initPage(source);
    for (const QPointer<VXDockWidget> &dock : docks)
        if (dock)
            registerDockWidget(dock);
}

VXPluginMgr::~VXPluginMgr()
{
    qDebug() << "VXPluginMgr::~VXPluginMgr";
    if (layoutModified) {
        VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("当前布局已修改，是否另存为自定义布局？"), 1 | 2, this, 2);
        if (box.exec() == 1)
            emit signalCopyLayout();
    }
}

void VXPluginMgr::connectToolBar(bool on)
{
    auto link = [on](auto *sender, auto signal, auto *receiver, auto slot) {
        if (on)
            QObject::connect(sender, signal, receiver, slot);
        else
            QObject::disconnect(sender, signal, receiver, slot);
    };
    link(toolBar, &VXPluginMgrToolBar::signalAccountChanged, this, &VXPluginMgr::slotAccountChanged);
    link(toolBar, &VXPluginMgrToolBar::signalTabMutableChanged, this, &VXPluginMgr::slotTabMutableChanged);
    link(toolBar, &VXPluginMgrToolBar::signalChangeCollectState, this, &VXPluginMgr::slotChangeCollectState);
    link(toolBar, &VXPluginMgrToolBar::signalChangeCollectStateJustStatue, this, &VXPluginMgr::signalCollectStateChange);
    link(toolBar, &VXPluginMgrToolBar::signalSaveLayout, this, &VXPluginMgr::slotSaveLayout);
    link(toolBar, &VXPluginMgrToolBar::signalRecover, this, &VXPluginMgr::slotRecover);
    link(toolBar, &VXPluginMgrToolBar::signalCopyLayout, this, &VXPluginMgr::signalCopyLayout);
}

void VXPluginMgr::initPage(VXPluginMgr *source)
{
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    toolBar = new VXPluginMgrToolBar(this);
    const QString keep = CDataBase::GetInstance()->GetStaticCfgValue(
        QStringLiteral("retain_PluginMgrToolBarOrLeftTopButton"), QStringLiteral("retain_PluginMgrToolBar"));
    if (keep.toInt(nullptr, 10) == 0)
        toolBar->hide();
    toolBar->setObjectName(QStringLiteral("titleFrame"));
    connectToolBar(true);
    if (source) {
        connectToolBar(false);
        toolBar->refreshTradeAccounts();
        toolBar->setToolBarData(source->toolBar->toolBarData());
        toolBar->setRecoverVisible(source->toolBar->recoverVisible());
        toolBar->setCustomMenu(source->toolBar->isCustomMenu());
        toolBar->setCollected(source->toolBar->isCollected());
        toolBar->setAccountVisible(source->toolBar->accountVisible());
        connectToolBar(true);
    } else {
        toolBar->refreshTradeAccounts();
    }
    layout->addWidget(toolBar);
    if (!mainWindow) {
        mainWindow = new CMainWindow(this, Qt::SubWindow);
        mainWindow->addCenterWidget();
        mainWindow->setWindowFlags(Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
        mainWindow->setDockOptions(QMainWindow::AnimatedDocks);
        mainWindow->centerContainer()->setLayoutUnlock(layoutMutable);
        connect(this, &VXPluginMgr::signalChangeLockStatus, mainWindow.data(), &CMainWindow::slotChangeLockStatus);
    } else {
        mainWindow->setParent(this);
    }
    layout->addWidget(mainWindow);
    mainWindow->show();
}

void VXPluginMgr::releaseDockWidgets()
{
    const auto docks = m_dockWidgets;
    for (const QPointer<VXDockWidget> &dock : docks) {
        if (!dock)
            continue;
        if (!dock->inSplitter) {
            dock->setParent(nullptr);
            if (mainWindow)
                mainWindow->removeDockWidget(dock);
            dock->hide();
        }
        connectDock(dock, false);
    }
    m_dockWidgets.clear();
    layoutModified = false;
}

void VXPluginMgr::connectDock(VXDockWidget *dock, bool on)
{
    auto link = [on](auto *sender, auto signal, auto *receiver, auto slot) {
        if (on)
            QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection);
        else
            QObject::disconnect(sender, signal, receiver, slot);
    };
    link(dock, &VXDockWidget::signalPluginSelected, this, &VXPluginMgr::slotPluginSelected);
    link(dock, &VXDockWidget::signalDockWidgetClose, this, &VXPluginMgr::SlotDockClose);
    link(dock, &VXDockWidget::signalDockWidgetMaximize, this, &VXPluginMgr::slotDockWidgetMaximize);
    link(dock, &VXDockWidget::signalClosePluginWidget, this, &VXPluginMgr::slotClosePluginWidget);
    link(dock, &VXDockWidget::signalPluginDragOut, this, &VXPluginMgr::slotPluginDragOut);
    link(dock, &VXDockWidget::signalPluginCopy, this, &VXPluginMgr::slotPluginCopy);
    link(dock, &VXDockWidget::signalUnlock, this, &VXPluginMgr::slotUnlock);
    link(dock, &VXDockWidget::signalDockWidgetMoving, this, &VXPluginMgr::slotDockWidgetMoving);
    link(dock, &VXDockWidget::signalDockWidgetMoved, this, &VXPluginMgr::slotPluginContainerPositionChanged);
    link(dock, &VXDockWidget::signalDockWidgetResize, this, &VXPluginMgr::slotDockWidgetResize);
}

void VXPluginMgr::registerDockWidget(VXDockWidget *dock)
{
    if (!dock)
        return;
    dock->setPluginMgr(this);
    dock->setObjectName(dock->containerId());
    dock->setDockUnlocked(layoutMutable);
    if (!dock->inSplitter)
        floatDockWidget(dock);
    connectDock(dock, true);
    m_dockWidgets.insert(dock->containerId(), dock);
    if (mainWindow)
        connect(dock, &VXDockWidget::sigDragOver, mainWindow.data(), &CMainWindow::sigDragOver, Qt::UniqueConnection);
}

void VXPluginMgr::floatDockWidget(VXDockWidget *dock)
{
    if (!dock || !mainWindow)
        return;
    dock->setParent(mainWindow);
    dock->setAttribute(Qt::WA_DeleteOnClose);
    dock->setAllowedAreas(Qt::NoDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    mainWindow->addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->setFloating(true);
}

void VXPluginMgr::createNewPage(ClientMenuLayoutClass *layout)
{
    if (!layout)
        return;
    menuLayout = layout;
    ClientMenuClass *menu = sysMenuMap.value(layout->menuId);
    qDebug() << "VXPluginMgr::createNewPage" << layout->menuId << menu << layout;
    if (menu) {
        toolBar->setRecoverVisible(true);
        toolBar->setMenuProperties(menu->menuProperties);
    } else {
        toolBar->setRecoverVisible(false);
        menu = customMenuMap.value(layout->menuId);
        qDebug() << "VXPluginMgr::createNewPage" << layout->menuId << "custom menu:" << menu;
        if (!menu)
            return;
    }
    if (VxSplitter *splitter = createNewPageFromSplitter(menu, layout->rootSplitterLayout, nullptr, false))
        splitter->resetAllChildSize();
    createFloatingContainers(menu);
}

void VXPluginMgr::createFloatingContainers(ClientMenuClass *menu)
{
    buildFloatingContainers(menu, false, {});
}

void VXPluginMgr::recoverFloatingContainers(ClientMenuClass *menu, const QMap<QString, VxPluginBaseWidget *> &widgets)
{
    buildFloatingContainers(menu, true, widgets);
}

void VXPluginMgr::buildFloatingContainers(ClientMenuClass *menu, bool recover,
                                          const QMap<QString, VxPluginBaseWidget *> &widgets)
{
    if (!menuLayout)
        return;
    const auto containers = menuLayout->pluginContainerMap;
    for (ClientPluginContainerLayoutClass *c : containers)
        if (c && c->screenWidth != 0 && c->screenHeight != 0)
            createNewPageFromContainer(menu, c, nullptr, recover, widgets);
}

void VXPluginMgr::recoverSplitterLayout(ClientMenuClass *menu)
{
    if (!menuLayout)
        return;
    if (VxSplitter *main = mainWindow ? mainWindow->mainSplitter() : nullptr)
        main->breakLayout();
    if (VxSplitter *splitter = createNewPageFromSplitter(menu, menuLayout->rootSplitterLayout, nullptr, true))
        splitter->resetAllChildSize();
}

VxSplitter *VXPluginMgr::createNewPageFromSplitter(ClientMenuClass *menu, ClientMenuSplitterLayoutClass *splitterLayout,
                                                   SplitterContainerWidget *parentContainer, bool recover)
{
    if (!splitterLayout || !menu || !mainWindow)
        return nullptr;
    qDebug() << "VXPluginMgr::createNewPageFromSplitter" << "begin createNewPageFromSplitter" << splitterLayout;
    VxSplitter *splitter = nullptr;
    if (parentContainer) {
        parentContainer->createSplitter(splitterLayout->orientation);
        splitter = parentContainer->splitter();
    } else {
        splitter = mainWindow->createSplitter(splitterLayout->orientation);
    }
    if (!splitter) {
        qWarning() << "VXPluginMgr::createNewPageFromSplitter" << "create splitter failed";
        return nullptr;
    }
    const QList<ClientContainerLayoutBaseClass *> children = splitterLayout->getChildLayoutList();
    qDebug() << "VXPluginMgr::createNewPageFromSplitter" << "container size:" << children.size();
    for (ClientContainerLayoutBaseClass *node : children) {
        if (auto *s = dynamic_cast<ClientMenuSplitterContainerClass *>(node)) {
            SplitterContainerWidget *area = splitter->addContainerWidget();
            if (area) {
                area->setSizeHint(s->geometry.size());
                qDebug() << "VXPluginMgr::createNewPageFromSplitter" << "add container widget" << area;
            }
            if (s->splitterLayout) {
                createNewPageFromSplitter(menu, s->splitterLayout, area, recover);
                qDebug() << "VXPluginMgr::createNewPageFromSplitter" << "add sub splitter layout"
                         << s->splitterLayout->orientation;
            }
        } else if (auto *c = dynamic_cast<ClientPluginContainerLayoutClass *>(node)) {
            createNewPageFromContainer(menu, c, splitter, recover, {});
        } else {
            qWarning() << "VXPluginMgr::createNewPageFromSplitter" << "invalid splitter container type:" << node;
        }
    }
    return splitter;
}

QPoint VXPluginMgr::windowOrigin() const
{
    return mainWindow ? mapToGlobal(mainWindow->geometry().topLeft()) : mapToGlobal(QPoint(0, 0));
}

void VXPluginMgr::placeFloatingDock(VXDockWidget *dock, ClientPluginContainerLayoutClass *c, bool log)
{
    if (!dock || !c || !mainWindow)
        return;
    const QPoint o = windowOrigin();
    const QRect placed = LayoutMath::placeFloatingContainer(c->geometry, c->screenWidth, c->screenHeight,
                                                            mainWindow->size(), o);
    if (log) {
        const QRect g = c->geometry;
        const QSize w = mainWindow->size();
        const auto line = [](const QString &text) { qDebug().noquote() << "VXPluginMgr::createNewPageFromContainer" << text; };
        line(QStringLiteral("当前VXPluginMgr所在位置：%1 * %2，组件位置：%3 * %4").arg(o.x()).arg(o.y()).arg(g.x()).arg(g.y()));
        if (g.x() >= 0)
            line(QStringLiteral("菜单实际宽度：%1，pContainer设定的宽度：%2，计算得到的left值：%3")
                     .arg(w.width()).arg(c->screenWidth).arg(o.x() + int(qint64(g.x()) * w.width() / c->screenWidth)));
        if (g.y() >= 0)
            line(QStringLiteral("菜单实际高度：%1，pContainer设定的高度：%2，计算得到的top值：%3")
                     .arg(w.height()).arg(c->screenHeight).arg(o.y() + int(qint64(g.y()) * w.height() / c->screenHeight)));
        line(QStringLiteral("根据VXPluginMgr所在位置调整菜单布局的位置：%1 * %2").arg(o.x() + g.x()).arg(o.y() + g.y()));
        if (g.x() > 0 && qint64(g.x()) * w.width() / c->screenWidth == 0)
            line(QStringLiteral("校准组件横向位置：%1 宽：%2").arg(placed.x()).arg(placed.width()));
        if (g.y() > 0 && qint64(g.y()) * w.height() / c->screenHeight == 0)
            line(QStringLiteral("校准组件纵向位置：%1 宽：%2").arg(placed.y()).arg(placed.height()));
        line(QStringLiteral("最终的组件显示位置：%1 * %2").arg(placed.x()).arg(placed.y()));
    }
    dock->setGeometry(placed);
}

void VXPluginMgr::coverWindow(VXDockWidget *dock)
{
    if (dock && mainWindow)
        dock->setGeometry(QRect(windowOrigin(), mainWindow->size()));
}

void VXPluginMgr::wirePluginPage(VxPluginBaseWidget *page, VXDockWidget *dock)
{
    VxPluginBaseWidgetPrivate *d = page->getPrivate();
    connect(d, &VxPluginBaseWidgetPrivate::signalPluginViewColumnVisiableProperityChanged, this,
            &VXPluginMgr::slotPluginViewColumnVisiableProperityChanged, Qt::UniqueConnection);
    connect(d, &VxPluginBaseWidgetPrivate::signalPluginViewHeadIndexOrderProperityChanged, this,
            &VXPluginMgr::slotPluginViewHeadIndexOrderProperityChanged, Qt::UniqueConnection);
    dock->installPluginEventFilter(page);
}

VxPluginBaseWidget *VXPluginMgr::createPluginPage(const QString &pluginId)
{
    const Id id = Id::fromSetting(QVariant(pluginId));
    if (!id.isValid())
        return nullptr;
    QObject *object = HCore::instance()->createCustomObject(id);
    auto *page = qobject_cast<VxPluginBaseWidget *>(object);
    if (!page)
        delete object;
    return page;
}

void VXPluginMgr::createNewPageFromContainer(ClientMenuClass *menu, ClientPluginContainerLayoutClass *container,
                                             VxSplitter *splitter, bool recover,
                                             const QMap<QString, VxPluginBaseWidget *> &widgets)
{
    qDebug() << "VXPluginMgr::createNewPageFromContainer" << container << splitter << recover;
    if (!container)
        return;
    const QList<ClientPluginInstanceDetailClass *> instances = container->getPluginInstanceList();
    bool hasAdd = false;
    for (ClientPluginInstanceDetailClass *p : instances) {
        qDebug() << "VXPluginMgr::createNewPageFromContainer" << p->containerId << p->addType;
        if (p->addType == PluginPropety::PLUGIN_ADDTYPE_ADD) {
            hasAdd = true;
            break;
        }
    }
    if (!hasAdd) {
        qWarning() << "VXPluginMgr::createNewPageFromContainer" << "createNewPageFromContainer failed"
                   << container->containerId;
        return;
    }
    VXDockWidget *dock = nullptr;
    if (recover) {
        dock = m_dockWidgets.value(container->containerId);
        qDebug() << "VXPluginMgr::createNewPageFromContainer" << "recover DockWidget" << container->containerId << dock;
        if (dock)
            dock->resetSizeControls();
    }
    if (!dock) {
        dock = new VXDockWidget(QString(), this, Qt::WindowFlags(), false);
        dock->setProperty(PluginPropety::CONTAINERID.toUtf8().constData(), container->containerId);
        registerDockWidget(dock);
        dock->setMaximizeButtonVisible(
            menu->menuProperties.value(QStringLiteral("menuProperty_PluginWidgetMaximize")).toBool());
    }
    if (splitter) {
        dock->sizeHintValue = container->geometry.size();
        splitter->appendWidget(dock);
        qDebug() << "VXPluginMgr::createNewPageFromContainer" << "splitter add dock widget" << splitter << dock
                 << container->geometry;
    } else {
        placeFloatingDock(dock, container, true);
    }
    qDebug() << "VXPluginMgr::createNewPageFromContainer" << "container id:" << container->containerId
             << "plugin list count:" << instances.size();
    for (ClientPluginInstanceDetailClass *p : instances) {
        if (p->addType == PluginPropety::PLUGIN_ADDTYPE_POP) {
            qWarning() << "VXPluginMgr::createNewPageFromContainer" << "pop dock" << p->pluginId;
            continue;
        }
        if (recover) {
            auto *page = qobject_cast<VxPluginBaseWidget *>(dock->pluginWidget(p->pluginInstanceId));
            if (!page && widgets.contains(p->pluginInstanceId)) {
                page = widgets.value(p->pluginInstanceId);
                dock->addPluginWidget(page);
            }
            qDebug() << "VXPluginMgr::createNewPageFromContainer" << "recover PluginWidget" << p->pluginInstanceId << page;
            if (page) {
                page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MAXWIDTH, p->maximumSize.width());
                page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MAXHIGHT, p->maximumSize.height());
                page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINWIDTH, p->minimumSize.width());
                page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINHIGHT, p->minimumSize.height());
                continue;
            }
        }
        QElapsedTimer timer;
        timer.start();
        VxPluginBaseWidget *page = createPluginPage(p->pluginId);
        if (!page)
            continue;
        page->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, p->pluginInstanceId);
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MAXWIDTH, p->maximumSize.width());
        page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MAXHIGHT, p->maximumSize.height());
        page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINWIDTH, p->minimumSize.width());
        page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINHIGHT, p->minimumSize.height());
        dock->addPluginWidget(page);
        VxPluginBaseWidgetPrivate *d = page->getPrivate();
        d->setPluginViewColumnVisiableProperity(p->viewVisibleProperty);
        d->setPluginCustomProperity(p->customProperty);
        d->setPluginViewHeadIndexOrderPropertity(p->viewHeadIndexOrderProperty);
        d->setPluginViewCustomHideStyleListString(
            HCore::instance()->settings(p->pluginInstanceId, Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(),
                                        QSettings::UserScope).toString());
        page->initialize();
        const QVariant merge = d->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MEGERFLAG);
        if (merge.isValid())
            dock->setMergeFlag(merge.toBool());
        wirePluginPage(page, dock);
        qDebug().noquote() << QStringLiteral("VXPluginMgr::createNewPageFromContainer plugin install took %1 ms, plugin id: %2")
                                  .arg(timer.elapsed()).arg(p->pluginInstanceId);
    }
    dock->setAccountData(accountData, false);
}

void VXPluginMgr::resizeEvent(QResizeEvent *event)
{
    ClientMenuClass *menu = menuLayout ? findMenuRecord(menuLayout->menuId) : nullptr;
    QWidget::resizeEvent(event);
    QWidget *main = HCore::instance()->mainWindow();
    QRect area = main ? main->geometry() : QRect();
    if (lastSize.isValid()) {
        area.setWidth(area.width() + lastSize.width() - event->size().width());
        area.setHeight(area.height() + lastSize.height() - event->size().height());
    }
    lastSize = event->size();
    if (!menu)
        return;
    const auto containers = menuLayout->pluginContainerMap;
    QList<VXDockWidget *> toRaise;
    for (ClientPluginContainerLayoutClass *c : containers) {
        VXDockWidget *dock = c ? m_dockWidgets.value(c->containerId).data() : nullptr;
        if (!dock || dock->inSplitter || !area.contains(dock->pos()))
            continue;
        if (dock->maximized) {
            coverWindow(dock);
            toRaise << dock;
        } else if (c->screenWidth != 0 && c->screenHeight != 0) {
            placeFloatingDock(dock, c, false);
        }
    }
    for (VXDockWidget *dock : toRaise)
        HCore::instance()->raiseWindow(dock);
}

void VXPluginMgr::showEvent(QShowEvent *event)
{
    auto *app = qobject_cast<HApplication *>(QCoreApplication::instance());
    QWidget *main = app ? app->mainWindow() : HCore::instance()->mainWindow();
    if (main && main->windowState() == Qt::WindowMinimized) {
        hide();
        return;
    }
    showAllDocks();
    QWidget::showEvent(event);
}

void VXPluginMgr::hideEvent(QHideEvent *event)
{
    hideAllDocks();
    QWidget::hideEvent(event);
}

void VXPluginMgr::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!dockMoving || !mainWindow)
        return;
    m_snapLines.resize(0);
    QWidget *parent = parentWidget();
    const QRect g = mainWindow->geometry();
    const QPoint tl = parent ? mapTo(parent, g.topLeft()) : g.topLeft();
    const QPoint br = parent ? mapTo(parent, g.bottomRight()) : g.bottomRight();
    m_snapLines = LayoutMath::snapLines(tl, br, g.width(), g.height());
}

void VXPluginMgr::openGlobalMenu(ClientMenuClass *menu)
{
    if (!menu)
        return;
    ClientMenuLayoutClass *layout = customMenuLayoutMap.value(menu->menuId);
    if (!layout)
        return;
    for (ClientPluginContainerLayoutClass *c : qAsConst(layout->pluginContainerMap)) {
        if (c && !c->pluginInstanceMap.isEmpty()) {
            popGlobalPluginInstance(menu, layout, c->getPluginInstanceList().value(0));
            return;
        }
    }
}

void VXPluginMgr::popGlobalPluginInstance(ClientMenuClass *menu, ClientMenuLayoutClass *layout,
                                          ClientPluginInstanceDetailClass *instance)
{
    if (!menu || !layout || !instance)
        return;
    ClientPluginContainerLayoutClass *c = layout->findPluginContainerLayout(instance->containerId);
    if (!c)
        return;
    VxPluginBaseWidget *page = createPluginPage(instance->pluginId);
    if (!page)
        return;
    page->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, instance->pluginInstanceId);
    auto *dock = new VXDockWidget(QString(), nullptr, Qt::WindowFlags(), true);
    dock->setProperty(PluginPropety::CONTAINERID.toUtf8().constData(), c->containerId);
    dock->setObjectName(c->containerId);
    dock->setDockUnlocked(true);
    dock->setAttribute(Qt::WA_DeleteOnClose);
    dock->setAllowedAreas(Qt::NoDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setFloating(true);
    dock->setCollectLayout(menu, layout);
    dock->addPluginWidget(page);
    dock->move(c->geometry.topLeft() + QPoint(10, 10));
    dock->resize(c->geometry.size());
    dock->setWindowFlags(dock->windowFlags() | Qt::WindowStaysOnTopHint);
    VxPluginBaseWidgetPrivate *d = page->getPrivate();
    d->setPluginViewColumnVisiableProperity(instance->viewVisibleProperty);
    d->setPluginCustomProperity(instance->customProperty);
    d->setPluginViewHeadIndexOrderPropertity(instance->viewHeadIndexOrderProperty);
    d->setPluginViewCustomHideStyleListString(
        HCore::instance()->settings(instance->pluginInstanceId, Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(),
                                    QSettings::UserScope).toString());
    page->initialize();
    dock->show();
    const QVariant merge = d->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MEGERFLAG);
    if (merge.isValid())
        dock->setMergeFlag(merge.toBool());
    dock->installPluginEventFilter(page);
}
