// Plug-in instances that the frame adds to, pops out of and removes from
// the pages.
#include "clientcontainer.h"

#include "../docks/vxdockwidget.h"
#include "../layout/clientmenulayout.h"
#include "../layout/layoutmath.h"
#include "../menupage/vxpluginmgr.h"

#include <vxcore/hcore.h>
#include <vxdefine/pluginid.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <QCursor>
#include <QDebug>

namespace {
// Request entries become page properties, except the ids the engine set:
// a request must not rename the instance or move it to another container.
bool isReservedKey(const QString &key)
{
    return key == PluginPropety::PLUGININSTANCE_ID || key == PluginPropety::CONTAINERID;
}
} // namespace

VXDockWidget *ClientContainer::createAndDockPlugin(VXPluginMgr *page, const QString &containerId,
                                                   const QString &instanceId, const QString &pluginId,
                                                   const QVariantMap &customProp, const QVariantMap *request)
{
    VxPluginBaseWidget *plugin = VXPluginMgr::createPluginPage(pluginId);
    if (!plugin)
        return nullptr;
    plugin->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, instanceId);
    if (request)
        for (auto it = request->cbegin(); it != request->cend(); ++it)
            if (!isReservedKey(it.key()))
                plugin->setProperty(it.key().toUtf8().constData(), it.value());
    VXDockWidget *dock = page->findDockByContainerId(containerId);
    if (!dock) {
        dock = new VXDockWidget(QString(), nullptr, Qt::WindowFlags(), false);
        int w = plugin->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALWIDTH).toInt();
        int h = plugin->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALHEIGHT).toInt();
        if (request && request->contains(PluginPropety::PLUGINWIDGET_NORMALWIDTH))
            w = request->value(PluginPropety::PLUGINWIDGET_NORMALWIDTH).toInt();
        if (request && request->contains(PluginPropety::PLUGINWIDGET_NORMALHEIGHT))
            h = request->value(PluginPropety::PLUGINWIDGET_NORMALHEIGHT).toInt();
        dock->resize(w, h);
        dock->setProperty(PluginPropety::CONTAINERID.toUtf8().constData(), containerId);
        page->registerDockWidget(dock);
        if (request)
            dock->setDockUnlocked(true);
    }
    dock->addPluginWidget(plugin);
    if (!request || !customProp.isEmpty())
        plugin->getPrivate()->setPluginCustomProperity(customProp);
    plugin->initialize();
    VxPluginBaseWidgetPrivate *d = plugin->getPrivate();
    connect(d, &VxPluginBaseWidgetPrivate::signalPluginViewColumnVisiableProperityChanged, page,
            &VXPluginMgr::slotPluginViewColumnVisiableProperityChanged, Qt::UniqueConnection);
    connect(d, &VxPluginBaseWidgetPrivate::signalPluginViewHeadIndexOrderProperityChanged, page,
            &VXPluginMgr::slotPluginViewHeadIndexOrderProperityChanged, Qt::UniqueConnection);
    dock->installPluginEventFilter(plugin);
    dock->setAccountData(page->currentAccountData(), false);
    return dock;
}

void ClientContainer::slotAddPluginInstance(QString id, QString title)
{
    slotAddPluginInstance(id, title, QVariantMap());
}

void ClientContainer::slotAddPluginInstance(QString id, QString title, QVariantMap customerProp)
{
    VXPluginMgr *page = currentPage();
    if (!page)
        return;
    if (!page->isLayoutMutable()) {
        VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("请先解锁布局"), 1, this, 2);
        box.exec();
        return;
    }
    ClientMenuLayoutClass *layout = page->menuLayout;
    if (!layout)
        return;
    const QString containerId = layout->newContainerId();
    auto *container = new ClientPluginContainerLayoutClass(layout->menuId, containerId);
    layout->addPluginContainerLayout(container);
    const QString instanceId = container->newPluginInstanceId(id);
    container->addPluginInstance(new ClientPluginInstanceDetailClass(layout->menuId, containerId, id, instanceId, {}, {},
                                                                     {}, PluginPropety::PLUGIN_ADDTYPE_ADD));
    VXDockWidget *dock = createAndDockPlugin(page, containerId, instanceId, id, customerProp, nullptr);
    if (!dock)
        return;
    if (!title.isEmpty())
        if (auto *plugin = qobject_cast<VxPluginBaseWidget *>(dock->pluginWidget(instanceId)))
            plugin->setPluginWidgetTitle(title);
    dock->move(QCursor::pos() - QPoint(20, 10));
    placingPluginDock = dock;
}

void ClientContainer::slotPopPluginInstance(QString id, QVariant data)
{
    const QVariantMap request = data.toMap();
    const QString menuPart = LayoutMath::menuPartOfId(id);
    VXPluginMgr *page = openPage(menuPart);
    if (!page)
        page = currentPage();
    if (!page)
        return;
    const QString pluginId = LayoutMath::pluginIdFromInstanceId(id);
    if (request.contains(PluginPropety::PLUGININSTANCE_MUTEX)) {
        const QVariant mutex = request.value(PluginPropety::PLUGININSTANCE_MUTEX);
        if (VXDockWidget *dock = page->findDockWithSamePlugin(pluginId, mutex)) {
            qInfo() << "PluginInstance is already exist" << pluginId << mutex.toString();
            HCore::instance()->raiseWindow(dock);
            page->slotPluginSelected(dock, false);
            dock->setSelected(true);
            return;
        }
        if (VXDockWidget *dock = page->findDockWithSamePlugin(pluginId, QVariant())) {
            HCore::instance()->raiseWindow(dock);
            page->slotPluginSelected(dock, false);
            dock->setSelected(true);
            for (VxPluginBaseWidget *plugin : dock->pluginWidgets()) {
                if (!plugin)
                    continue;
                plugin->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_MUTEX, mutex);
                for (auto it = request.cbegin(); it != request.cend(); ++it)
                    if (!isReservedKey(it.key()))
                        plugin->setPluginWidgetPropety(it.key(), it.value());
            }
            return;
        }
    }
    const QString addType = request.value(PluginPropety::PLUGINWIDGET_POPSAVEFLAG).toBool()
                                ? PluginPropety::PLUGIN_ADDTYPE_ADD : PluginPropety::PLUGIN_ADDTYPE_POP;
    ClientMenuLayoutClass *layout = page->menuLayout;
    QString containerId, instanceId;
    if (request.value(PluginPropety::PLUGINWIDGET_MEGERED).toBool()) {
        VXDockWidget *target =
            page->findDockByPluginInstanceId(request.value(PluginPropety::PLUGINWIDGET_MEGERTOPLUGININSTANCEID).toString());
        const QString cid = target ? target->containerId() : QString();
        if (!cid.isEmpty() && layout) {
            if (ClientPluginContainerLayoutClass *c = layout->findPluginContainerLayout(cid)) {
                // A container of the splitter tree stays there: entering it
                // among the free containers as well would give it two owners.
                containerId = cid;
                instanceId = c->newPluginInstanceId(pluginId);
                c->addPluginInstance(new ClientPluginInstanceDetailClass(layout->menuId, cid, pluginId, instanceId, {},
                                                                         {}, {}, addType));
            }
        }
    } else if (layout) {
        containerId = layout->newContainerId();
        auto *c = new ClientPluginContainerLayoutClass(layout->menuId, containerId);
        layout->addPluginContainerLayout(c);
        instanceId = c->newPluginInstanceId(pluginId);
        c->addPluginInstance(new ClientPluginInstanceDetailClass(layout->menuId, containerId, pluginId, instanceId, {}, {},
                                                                 {}, addType));
    }
    if (instanceId.isEmpty())
        return;
    const bool existed = page->findDockByContainerId(containerId) != nullptr;
    VXDockWidget *dock = createAndDockPlugin(page, containerId, instanceId, pluginId,
                                             request.value(PluginPropety::PLUGIN_CUSTOMPROP).toMap(), &request);
    if (!dock)
        return;
    auto *plugin = qobject_cast<VxPluginBaseWidget *>(dock->pluginWidget(instanceId));
    if (plugin)
        slotNewPluginCreated(plugin->pluginInstanceID());
    if (!existed) {
        if (plugin && !request.contains(PluginPropety::PLUGINWIDGET_NORMALWIDTH)
            && !request.contains(PluginPropety::PLUGINWIDGET_NORMALHEIGHT)
            && plugin->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALWIDTH).toInt() == 0
            && plugin->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALHEIGHT).toInt() == 0)
            dock->resize(qMin(plugin->width(), width() - 20), qMin(plugin->height() + 30, height() - 20));
        if (request.contains(PluginPropety::PLUGIN_POPPOSITON)) {
            const QPoint p = request.value(PluginPropety::PLUGIN_POPPOSITON).toPoint();
            int y = p.y() - dock->height() / 2;
            if (y < 1)
                y = 0;
            dock->move(p.x() - dock->width() / 2, y);
        } else if (QWidget *main = HCore::instance()->mainWindow()) {
            const QRect f = main->frameGeometry();
            dock->move(f.left() + (f.width() - dock->frameGeometry().width()) / 2,
                       f.top() + (f.height() - dock->frameGeometry().height()) / 2);
        }
    }
    dock->setMergeFlag(request.value(PluginPropety::PLUGINWIDGET_MEGERFLAG).toBool());
    dock->setCurrentPluginInstance(instanceId);
    qDebug() << "slotPopPluginInstance, pDockWidget position :  " << dock->frameGeometry();
}

void ClientContainer::slotdeletePluginInstance(QVariant data)
{
    const QString id = data.toMap().value(PluginPropety::PLUGININSTANCE_ID).toString();
    if (VXPluginMgr *page = openPage(LayoutMath::menuPartOfId(id)))
        page->closePluginInstance(id);
}

void ClientContainer::slotSwithPluginInstance(QVariant data)
{
    const QString id = data.toString();
    if (VXPluginMgr *page = openPage(LayoutMath::menuPartOfId(id)))
        page->swithPluginInstance(id);
}

void ClientContainer::slotRemovePluginContainer(QString containerID)
{
    VXPluginMgr *page = currentPage();
    if (!page || !page->menuLayout)
        return;
    page->menuLayout->removePluginContainerLayout(containerID);
    page->closeDockWidget(containerID);
}

void ClientContainer::slotDockWidgetMoved(QString containerID)
{
    if (VXPluginMgr *page = currentPage())
        page->slotPluginContainerPositionChanged(containerID);
}
