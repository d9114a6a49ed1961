// Closing docks and instances, and the page's smaller services.
#include "vxpluginmgr.h"

#include "../docks/vxdockwidget.h"
#include "../layout/clientmenulayout.h"
#include "../layout/layoutmath.h"
#include "../layout/mainframeservices.h"
#include "../screens/vxmultiscreenmanager.h"
#include "vxpluginmgrtoolbar.h"

#include <vxcore/hcore.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_values.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QDebug>
#include <QDockWidget>

bool VXPluginMgr::askDockPages(VXDockWidget *dock)
{
    for (VxPluginBaseWidget *page : dock->pluginWidgets()) {
        if (!page)
            continue;
        QString reason;
        const int r = page->isCloseable(reason);
        if (r <= 0)
            continue;
        VxMessageBox box(QStringLiteral("警告"), reason, r == 2 ? (1 | 2) : 2, this, 0);
        box.adjustSize();
        const QRect g = dock->geometry();
        box.move(g.left() + (dock->frameGeometry().width() - box.frameGeometry().width()) / 2,
                 g.top() + (dock->frameGeometry().height() - box.frameGeometry().height()) / 2);
        if (box.exec() == 0)
            return false;
    }
    return true;
}

void VXPluginMgr::SlotDockClose()
{
    auto *dock = qobject_cast<VXDockWidget *>(sender());
    if (dock) {
        if (!askDockPages(dock))
            return;
        for (VxPluginBaseWidget *page : dock->pluginWidgets())
            if (page)
                FrameHelpers::reportSystemButton(page->pluginInstanceID(), Quorix_Values::SystemButtonName::closeBtn);
    }
    if (menuLayout && sender()) {
        const QString id = sender()->objectName();
        menuLayout->removePluginContainerLayout(id);
        closeDockWidget(id);
    }
    markLayoutModified();
}

bool VXPluginMgr::checkCloseable()
{
    for (VXDockWidget *dock : liveDocks())
        if (!askDockPages(dock))
            return false;
    return true;
}

void VXPluginMgr::notifyBeforeClose()
{
    for (VXDockWidget *dock : liveDocks())
        for (VxPluginBaseWidget *page : dock->pluginWidgets())
            if (page)
                page->doBeforeClose();
}

void VXPluginMgr::closeDockWidget(const QString &containerId)
{
    if (!m_dockWidgets.contains(containerId))
        return;
    if (VXDockWidget *dock = m_dockWidgets.value(containerId)) {
        CVxMultiScreenManager *screens = CVxMultiScreenManager::getInstance();
        const int s = screens->screenIndexAt(dock->pos());
        if (s > 0)
            screens->releaseScreen(s);
        dock->close();
    }
    m_dockWidgets.remove(containerId);
}

void VXPluginMgr::closePluginInstance(const QString &instanceId)
{
    VXDockWidget *dock = findDockByPluginInstanceId(instanceId);
    if (!dock)
        return;
    int pages = 0;
    for (VxPluginBaseWidget *page : dock->pluginWidgets())
        if (page)
            ++pages;
    if (pages < 2 && menuLayout) {
        menuLayout->removePluginContainerLayout(dock->containerId());
        closeDockWidget(dock->containerId());
        return;
    }
    if (menuLayout)
        if (ClientPluginContainerLayoutClass *c = menuLayout->findPluginContainerLayout(dock->containerId()))
            c->removePluginInstance(instanceId);
    if (QWidget *page = dock->pluginWidget(instanceId)) {
        dock->removePluginWidget(instanceId);
        page->close();
    }
}

void VXPluginMgr::markLayoutModified()
{
    if (layoutModified || !menuLayout)
        return;
    if (sysMenuMap.value(menuLayout->menuId))
        layoutModified = true;
}

void VXPluginMgr::hideAllDocks()
{
    if (!mainWindow)
        return;
    for (QDockWidget *dock : mainWindow->findChildren<QDockWidget *>())
        dock->hide();
}

void VXPluginMgr::showDocksOnScreen(int screen)
{
    const QRect rect = CVxMultiScreenManager::getInstance()->screenRect(screen);
    for (VXDockWidget *dock : liveDocks()) {
        if (rect.contains(dock->pos())) {
            dock->show();
            HCore::instance()->raiseWindow(dock);
        }
    }
}

void VXPluginMgr::releaseScreens()
{
    CVxMultiScreenManager *screens = CVxMultiScreenManager::getInstance();
    for (VXDockWidget *dock : liveDocks()) {
        const int s = screens->screenIndexAt(dock->pos());
        if (s > 0)
            screens->releaseScreen(s);
    }
}

VXDockWidget *VXPluginMgr::findDockByContainerId(const QString &containerId) const
{
    return m_dockWidgets.value(containerId).data();
}

VXDockWidget *VXPluginMgr::findDockByPluginInstanceId(const QString &instanceId) const
{
    for (VXDockWidget *dock : liveDocks())
        for (VxPluginBaseWidget *page : dock->pluginWidgets())
            if (page && page->pluginInstanceID() == instanceId)
                return dock;
    return nullptr;
}

VXDockWidget *VXPluginMgr::findDockWithSamePlugin(const QVariant &pluginId, const QVariant &mutexValue) const
{
    const QByteArray key = PluginPropety::PLUGININSTANCE_MUTEX.toUtf8();
    for (VXDockWidget *dock : liveDocks()) {
        for (VxPluginBaseWidget *page : dock->pluginWidgets()) {
            if (!page || pluginIdFromInstanceId(page->pluginInstanceID()) != pluginId.toString())
                continue;
            const QVariant mutex = page->property(key.constData());
            if ((mutexValue.isValid() && mutex == QVariant(mutexValue.toString()))
                || (!mutexValue.isValid() && !mutex.isValid()))
                return dock;
        }
    }
    return nullptr;
}

QMap<QString, VXDockWidget *> VXPluginMgr::dockWidgets() const
{
    QMap<QString, VXDockWidget *> out;
    for (auto it = m_dockWidgets.cbegin(); it != m_dockWidgets.cend(); ++it)
        out.insert(it.key(), it.value().data());
    return out;
}

bool VXPluginMgr::hasMainSplitter() const
{
    return mainWindow && mainWindow->mainSplitter();
}

bool VXPluginMgr::isCustomMenu() const
{
    return menuLayout && !sysMenuMap.contains(menuLayout->menuId);
}

bool VXPluginMgr::isCollectable() const { return toolBar->isCustomMenu(); }
bool VXPluginMgr::isCollected() const { return toolBar->isCollected(); }
QVariant VXPluginMgr::toolBarData() const { return toolBar->toolBarData(); }
void VXPluginMgr::toggleCollect() { toolBar->toggleCollect(); }

QString VXPluginMgr::pluginIdFromInstanceId(const QString &instanceId)
{
    return LayoutMath::pluginIdFromInstanceId(instanceId);
}

void VXPluginMgr::addCreatedPluginId(const QString &instanceId)
{
    const QString id = pluginIdFromInstanceId(instanceId);
    if (!id.isEmpty() && !addedPluginIds.contains(id))
        addedPluginIds.append(id);
}

void VXPluginMgr::fadeIn()
{
    toolBar->showToolBar();
    setWindowOpacity(1);
}

void VXPluginMgr::fadeOut()
{
    toolBar->hideToolBar();
    setWindowOpacity(0);
}
