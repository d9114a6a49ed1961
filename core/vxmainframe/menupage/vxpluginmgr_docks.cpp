// What a menu page does when the user or the frame acts on its docks.
#include "vxpluginmgr.h"

#include "../docks/vxdockwidget.h"
#include "../layout/clientmenulayout.h"
#include "../layout/layoutmath.h"
#include "../layout/mainframeservices.h"
#include "vxpluginmgrtoolbar.h"
#include "vxsplitter.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <QDebug>
#include <QDockWidget>

QList<VXDockWidget *> VXPluginMgr::liveDocks() const
{
    QList<VXDockWidget *> out;
    for (const QPointer<VXDockWidget> &dock : m_dockWidgets)
        if (dock)
            out << dock;
    return out;
}

void VXPluginMgr::setPageLock(bool isMutable, bool updateToolBar)
{
    layoutMutable = isMutable;
    if (updateToolBar)
        toolBar->setMutableChecked(isMutable);
    for (VXDockWidget *dock : liveDocks())
        dock->setDockUnlocked(isMutable);
    emit signalChangeLockStatus(layoutMutable);
}

void VXPluginMgr::setLayoutMutable(bool isMutable) { setPageLock(isMutable, true); }
void VXPluginMgr::slotTabMutableChanged(bool b) { setPageLock(b, false); }

void VXPluginMgr::slotUnlock()
{
    setPageLock(true, true);
    if (!menuLayout)
        return;
    QVariantMap body;
    body.insert(Quorix_Fields::System::itemType, Quorix_Values::ClinetInfoUpload::MenuChange);
    body.insert(Quorix_Fields::System::itemValue, menuLayout->menuId);
    body.insert(Quorix_Fields::System::operType, Quorix_Values::MenuOperType::unlock);
    body.insert(Quorix_Fields::System::itemValueEx, -1);
    FrameHelpers::postClientInfo(body);
}

void VXPluginMgr::setCollectable(bool collectable) { toolBar->setCustomMenu(collectable); }
void VXPluginMgr::setCollected(bool collected) { toolBar->setCollected(collected); }
void VXPluginMgr::refreshTradeAccounts() { toolBar->refreshTradeAccounts(); }

void VXPluginMgr::slotChangeCollectState(bool bCollected)
{
    if (menuLayout)
        if (ClientMenuClass *menu = customMenuMap.value(menuLayout->menuId))
            menu->isCollect = bCollected;
    MainFrameServices::current()->refreshCollectLayoutList();
    emit signalCollectStateChange(bCollected);
}

void VXPluginMgr::slotAccountChanged(QVariantMap data)
{
    accountData = data;
    for (VXDockWidget *dock : liveDocks())
        dock->setAccountData(data, false);
}

void VXPluginMgr::slotPluginSelected(QObject *pSelect, bool isCtrlPressed)
{
    qDebug() << "VXPluginMgr::slotPluginSelected" << pSelect << isCtrlPressed;
    if (!pSelect)
        pSelect = sender();
    qDebug() << "VXPluginMgr::slotPluginSelected" << "22222222";
    if (auto *selected = qobject_cast<VXDockWidget *>(pSelect)) {
        if (!isCtrlPressed)
            for (VXDockWidget *dock : liveDocks())
                if (dock != selected)
                    dock->setSelected(false);
        qDebug() << "VXPluginMgr::slotPluginSelected" << "3333333";
    }
}

void VXPluginMgr::triggerShortCutKey(int key)
{
    if (key == 4)
        closeAllSelectedDock();
    else if (key == 5)
        selectAllDocks();
}

void VXPluginMgr::selectAllDocks()
{
    for (VXDockWidget *dock : liveDocks())
        dock->setSelected(true);
}

void VXPluginMgr::removeDockAndContainer(VXDockWidget *dock)
{
    const QString id = dock->objectName();
    if (menuLayout) {
        menuLayout->removePluginContainerLayout(id);
        closeDockWidget(id);
    }
}

void VXPluginMgr::closeOneDock(VXDockWidget *dock)
{
    if (dock) {
        if (!askDockPages(dock))
            return;
        removeDockAndContainer(dock);
    }
    markLayoutModified();
}

void VXPluginMgr::closeAllSelectedDock()
{
    for (VXDockWidget *dock : liveDocks()) {
        if (!dock->isDockUnlocked() || !dock->isPluginSelected())
            continue;
        if (!askDockPages(dock))
            continue;
        removeDockAndContainer(dock);
        markLayoutModified();
    }
}

void VXPluginMgr::slotClosePluginWidget(QString id)
{
    auto *dock = qobject_cast<VXDockWidget *>(sender());
    QWidget *page = dock ? dock->pluginWidget(id) : nullptr;
    if (!page)
        return;
    if (menuLayout)
        if (ClientPluginContainerLayoutClass *c = menuLayout->findPluginContainerLayout(dock->containerId()))
            c->removePluginInstance(id);
    dock->removePluginWidget(id);
    page->close();
}

void VXPluginMgr::slotDockWidgetMaximize(bool bMaximize)
{
    auto *dock = qobject_cast<VXDockWidget *>(sender());
    if (!dock)
        return;
    dock->maximized = bMaximize;
    if (bMaximize) {
        coverWindow(dock);
        return;
    }
    for (VXDockWidget *d : liveDocks())
        d->show();
    ClientPluginContainerLayoutClass *c =
        menuLayout ? menuLayout->pluginContainerMap.value(dock->property(PluginPropety::CONTAINERID.toUtf8().constData()).toString())
                   : nullptr;
    if (c && c->screenWidth != 0 && c->screenHeight != 0)
        placeFloatingDock(dock, c, false);
}

void VXPluginMgr::slotContainerMoved(QPoint oldPosition, QPoint newPosition)
{
    const QPoint d = newPosition - oldPosition;
    for (VXDockWidget *dock : liveDocks())
        if (!dock->inSplitter)
            dock->move(dock->geometry().topLeft() + d);
}

void VXPluginMgr::slotFloatContainerSizeChanged()
{
    if (!belongsToRegisteredMenu())
        return;
    const auto containers = menuLayout->pluginContainerMap;
    QList<VXDockWidget *> maximised;
    for (ClientPluginContainerLayoutClass *c : containers) {
        VXDockWidget *dock = c ? m_dockWidgets.value(c->containerId).data() : nullptr;
        if (!dock || dock->inSplitter)
            continue;
        if (dock->maximized) {
            coverWindow(dock);
            maximised << dock;
        } else if (c->screenWidth != 0 && c->screenHeight != 0) {
            placeFloatingDock(dock, c, false);
        }
    }
    for (VXDockWidget *dock : maximised)
        HCore::instance()->raiseWindow(dock);
}

void VXPluginMgr::showAllDocks()
{
    if (!mainWindow)
        return;
    const auto docks = mainWindow->findChildren<QDockWidget *>();
    for (QDockWidget *dock : docks) {
        dock->show();
        HCore::instance()->raiseWindow(dock);
    }
    for (QDockWidget *dock : docks)
        if (auto *d = qobject_cast<VXDockWidget *>(dock); d && d->maximized)
            HCore::instance()->raiseWindow(d);
}

void VXPluginMgr::slotDockWidgetMoving()
{
    if (dockMoving)
        return;
    dockMoving = true;
    repaint();
}

void VXPluginMgr::slotDockWidgetResize(QString containerID)
{
    updateContainerGeometry(containerID);
}

void VXPluginMgr::slotPluginContainerPositionChanged(QString containerID)
{
    if (dockMoving) {
        dockMoving = false;
        repaint();
    }
    VXDockWidget *moved = m_dockWidgets.value(containerID);
    qDebug() << "VXPluginMgr::slotPluginContainerPositionChanged" << moved << containerID;
    if (!moved)
        return;
    qDebug() << "VXPluginMgr::slotPluginContainerPositionChanged" << moved << moved->mergeFlag();
    if (!moved->mergeFlag()) {
        updateContainerGeometry(containerID);
        return;
    }
    const QPoint corner = moved->getDockTitleGeometry().topLeft();
    VXDockWidget *target = nullptr;
    for (VXDockWidget *dock : liveDocks()) {
        if (dock == moved)
            continue;
        if (dock->getDockTitleGeometry().contains(corner)) {
            target = dock;
            break;
        }
    }
    qDebug() << "VXPluginMgr::slotPluginContainerPositionChanged" << target;
    if (!target || !target->mergeFlag()) {
        updateContainerGeometry(containerID);
        return;
    }
    qDebug() << "VXPluginMgr::slotPluginContainerPositionChanged" << "begin dock";
    const QList<VxPluginBaseWidget *> pages = moved->pluginWidgets();
    VxPluginBaseWidget *shown = moved->currentPluginWidget();
    for (VxPluginBaseWidget *page : pages) {
        if (!page)
            continue;
        DockTabState state;
        const bool known = moved->takePluginTabState(page->pluginInstanceID(), state);
        target->addPluginWidget(page);
        target->installPluginEventFilter(page);
        if (known)
            target->restorePluginTabState(page->pluginInstanceID(), state);
    }
    if (shown)
        target->setCurrentPluginInstance(shown->pluginInstanceID());
    m_dockWidgets.remove(containerID);
    moved->close();

    if (menuLayout) {
        ClientPluginContainerLayoutClass *from = menuLayout->findPluginContainerLayout(containerID);
        ClientPluginContainerLayoutClass *to = menuLayout->findPluginContainerLayout(target->objectName());
        // The moved instances go to the target's container; without one
        // they stay where they are rather than being lost.
        if (to) {
            if (from) {
                for (ClientPluginInstanceDetailClass *p : from->getPluginInstanceList()) {
                    if (to->pluginInstanceMap.contains(p->pluginInstanceId))
                        continue;
                    to->addPluginInstance(new ClientPluginInstanceDetailClass(
                        to->menuId, to->containerId, p->pluginId, p->pluginInstanceId, p->viewVisibleProperty,
                        p->customProperty, p->viewHeadIndexOrderProperty, p->addType));
                }
            }
            menuLayout->removePluginContainerLayout(containerID);
        }
    }
    save();
    markLayoutModified();
}

void VXPluginMgr::slotPluginCopy(QString pluginInstanceID)
{
    auto *source = qobject_cast<VXDockWidget *>(sender());
    auto *sourcePage = source ? qobject_cast<VxPluginBaseWidget *>(source->pluginWidget(pluginInstanceID)) : nullptr;
    if (!sourcePage || !menuLayout)
        return;
    const QString containerId = menuLayout->newContainerId();
    auto *container = new ClientPluginContainerLayoutClass(menuLayout->menuId, containerId);
    menuLayout->addPluginContainerLayout(container);
    const QString pluginId = pluginIdFromInstanceId(pluginInstanceID);
    const QString newId = container->newPluginInstanceId(pluginId);
    VxPluginBaseWidgetPrivate *sd = sourcePage->getPrivate();
    auto *instance = new ClientPluginInstanceDetailClass(
        menuLayout->menuId, containerId, pluginId, newId, sd->getPluginViewColumnVisiableProperity(),
        sd->getPluginCustomProperity(), sd->getPluginViewHeadIndexOrderPropertity(false), PluginPropety::PLUGIN_ADDTYPE_ADD);
    for (const QString &group : {Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE}) {
        const QString v = HCore::instance()->settings(pluginInstanceID, group, QString(), QSettings::UserScope).toString();
        if (!v.isEmpty())
            HCore::instance()->saveSetting(newId, v, group, QString(), QSettings::UserScope);
        else if (!HCore::instance()->settings(newId, group, QString(), QSettings::UserScope).toString().isEmpty())
            HCore::instance()->saveSetting(newId, QString(), group, QString(), QSettings::UserScope);
    }
    container->addPluginInstance(instance);
    DockTabState state;
    const bool known = source->takePluginTabState(pluginInstanceID, state);

    if (VxPluginBaseWidget *page = createPluginPage(pluginId)) {
        page->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, newId);
        auto *dock = new VXDockWidget(QString(), this, Qt::WindowFlags(), false);
        dock->resize(page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALWIDTH).toInt(),
                     page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALHEIGHT).toInt());
        dock->setProperty(PluginPropety::CONTAINERID.toUtf8().constData(), containerId);
        registerDockWidget(dock);
        dock->addPluginWidget(page);
        VxPluginBaseWidgetPrivate *d = page->getPrivate();
        d->setPluginViewColumnVisiableProperity(instance->viewVisibleProperty);
        d->setPluginCustomProperity(instance->customProperty);
        d->setPluginViewHeadIndexOrderPropertity(instance->viewHeadIndexOrderProperty);
        d->setPluginViewCustomHideStyleListString(HCore::instance()->settings(
            newId, Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, QString(), QSettings::UserScope).toString());
        page->initialize();
        const QVariant merge = d->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MEGERFLAG);
        if (merge.isValid())
            dock->setMergeFlag(merge.toBool());
        wirePluginPage(page, dock);
        const QPoint p = mapToGlobal(frameGeometry().topLeft() - pos());
        dock->move(p.x() + (frameGeometry().width() - dock->frameGeometry().width()) / 2,
                   p.y() + (frameGeometry().height() - dock->frameGeometry().height()) / 2);
        if (known)
            dock->setAccountData(state.account, false);
        page->setPluginLinkageState(sourcePage->isPluginLinkageVisiable(), sourcePage->getPluginLinkageGroup());
    }
    markLayoutModified();
}

void VXPluginMgr::slotPluginDragOut(QString pluginInstanceID)
{
    auto *old = qobject_cast<VXDockWidget *>(sender());
    QWidget *page = old ? old->pluginWidget(pluginInstanceID) : nullptr;
    if (!page || !menuLayout)
        return;
    const QString containerId = menuLayout->newContainerId();
    if (ClientPluginContainerLayoutClass *from = menuLayout->findPluginContainerLayout(old->containerId())) {
        if (ClientPluginInstanceDetailClass *p = from->pluginInstanceMap.value(pluginInstanceID)) {
            auto *container = new ClientPluginContainerLayoutClass(menuLayout->menuId, containerId);
            menuLayout->addPluginContainerLayout(container);
            container->addPluginInstance(new ClientPluginInstanceDetailClass(
                menuLayout->menuId, containerId, pluginIdFromInstanceId(pluginInstanceID), pluginInstanceID,
                p->viewVisibleProperty, p->customProperty, p->viewHeadIndexOrderProperty, p->addType));
        }
        from->removePluginInstance(pluginInstanceID);
    }
    DockTabState state;
    const bool known = old->takePluginTabState(pluginInstanceID, state);
    old->removePluginWidget(pluginInstanceID);
    auto *dock = new VXDockWidget(QString(), this, Qt::WindowFlags(), false);
    dock->setProperty(PluginPropety::CONTAINERID.toUtf8().constData(), containerId);
    registerDockWidget(dock);
    dock->resize(page->width(), page->height() + 25);
    dock->addPluginWidget(page);
    dock->installPluginEventFilter(page);
    if (known)
        dock->restorePluginTabState(pluginInstanceID, state);
    draggedOutDock = dock;
    markLayoutModified();
}

void VXPluginMgr::swithPluginInstance(QString pluginInstanceID)
{
    if (VXDockWidget *dock = findDockByPluginInstanceId(pluginInstanceID))
        dock->slotSwithPluginInstance(pluginInstanceID);
}

void VXPluginMgr::slotPluginViewColumnVisiableProperityChanged()
{
    auto *d = qobject_cast<VxPluginBaseWidgetPrivate *>(sender());
    if (!d || !menuLayout)
        return;
    VXDockWidget *dock = findDockByPluginInstanceId(d->pluginInstanceID());
    ClientPluginContainerLayoutClass *c = dock ? menuLayout->findPluginContainerLayout(dock->containerId()) : nullptr;
    ClientPluginInstanceDetailClass *p = c ? c->pluginInstanceMap.value(d->pluginInstanceID()) : nullptr;
    if (!p)
        return;
    p->viewVisibleProperty = d->getPluginViewColumnVisiableProperity();
    p->customProperty = d->getPluginCustomProperity();
}

void VXPluginMgr::slotPluginViewHeadIndexOrderProperityChanged()
{
    auto *d = qobject_cast<VxPluginBaseWidgetPrivate *>(sender());
    if (!d || !menuLayout)
        return;
    VXDockWidget *dock = findDockByPluginInstanceId(d->pluginInstanceID());
    ClientPluginContainerLayoutClass *c = dock ? menuLayout->findPluginContainerLayout(dock->containerId()) : nullptr;
    ClientPluginInstanceDetailClass *p = c ? c->pluginInstanceMap.value(d->pluginInstanceID()) : nullptr;
    if (p)
        p->viewHeadIndexOrderProperty = d->getPluginViewHeadIndexOrderPropertity(false);
}
