// Keeping a menu page's layout in step with its window, saving it and
// recovering the stored one.
#include "vxpluginmgr.h"

#include "../docks/vxdockwidget.h"
#include "../layout/clientmenulayout.h"
#include "../layout/layoutmath.h"
#include "../layout/mainframeservices.h"
#include "../screens/vxlocalmenupositionmanager.h"
#include "vxpluginmgrtoolbar.h"
#include "vxsplitter.h"

#include <vxbusinessdata/dbworkinfomanager.h>
#include <vxcm/id.h>
#include <vxcore/hcore.h>
#include <vxdatabase/hsqlquery.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

bool VXPluginMgr::belongsToRegisteredMenu() const
{
    return menuLayout && findMenuRecord(menuLayout->menuId);
}

QRect VXPluginMgr::freeContainerGeometry(VXDockWidget *dock) const
{
    const QPoint p = windowOrigin();
    return QRect(dock->pos() - p, dock->size());
}

void VXPluginMgr::save()
{
    layoutModified = false;
    if (!belongsToRegisteredMenu())
        return;
    if (mainWindow) {
        const auto docks = m_dockWidgets;
        for (auto it = docks.cbegin(); it != docks.cend(); ++it) {
            ClientPluginContainerLayoutClass *c = menuLayout->pluginContainerMap.value(it.key());
            VXDockWidget *dock = it.value();
            if (!c || !dock || dock->maximized)
                continue;
            c->geometry = freeContainerGeometry(dock);
            c->screenWidth = mainWindow->width();
            c->screenHeight = mainWindow->height();
        }
    }
    ClientMenuSplitterLayoutClass *oldRoot = menuLayout->rootSplitterLayout;
    VxSplitter *main = mainWindow ? mainWindow->mainSplitter() : nullptr;
    if (!main) {
        keepFloatingDocksOf(oldRoot, nullptr);
        menuLayout->rootSplitterLayout = nullptr;
        delete oldRoot;
        return;
    }
    auto *root = new ClientMenuSplitterLayoutClass(QString(), menuLayout->menuId);
    QStringList ids;
    saveSplitterLayout(main, menuLayout->menuId, root, ids);
    menuLayout->rootSplitterLayout = root;
    qDebug() << "VXPluginMgr::save" << "set new splitter layout" << root << root->getChildLayoutList().size();
    for (const QString &id : qAsConst(ids)) {
        if (menuLayout->pluginContainerMap.contains(id)) {
            ClientPluginContainerLayoutClass *c = menuLayout->pluginContainerMap.take(id);
            menuLayout->pluginContainerMap.remove(id);
            delete c;
        }
    }
    keepFloatingDocksOf(oldRoot, root);
    delete oldRoot;
}

// A dock that left the splitters since the last save floats over the
// window; its container moves from the old tree to the free containers
// (with the dock's place) instead of going down with the old tree.
void VXPluginMgr::keepFloatingDocksOf(ClientMenuSplitterLayoutClass *oldRoot, ClientMenuSplitterLayoutClass *newRoot)
{
    if (!oldRoot || !mainWindow)
        return;
    for (auto it = m_dockWidgets.cbegin(); it != m_dockWidgets.cend(); ++it) {
        VXDockWidget *dock = it.value();
        const QString id = it.key();
        if (!dock || dock->inSplitter || menuLayout->pluginContainerMap.contains(id)
            || (newRoot && newRoot->findPluginContainerLayout(id)))
            continue;
        ClientPluginContainerLayoutClass *old = oldRoot->findPluginContainerLayout(id);
        if (!old)
            continue;
        auto *free = new ClientPluginContainerLayoutClass(menuLayout->menuId, id);
        for (ClientPluginInstanceDetailClass *p : old->getPluginInstanceList())
            free->addPluginInstance(p);
        old->removeAllPluginInstanceNotDel();
        free->geometry = dock->maximized ? old->geometry : freeContainerGeometry(dock);
        free->screenWidth = mainWindow->width();
        free->screenHeight = mainWindow->height();
        menuLayout->addPluginContainerLayout(free);
    }
}

void VXPluginMgr::saveSplitterLayout(const VxSplitter *splitter, QString menuID,
                                     ClientMenuSplitterLayoutClass *splitterLayout, QStringList &containerIDListInSplitter)
{
    if (!splitter || !splitterLayout)
        return;
    splitterLayout->orientation = splitter->orientation();
    const QSize window = mainWindow ? mainWindow->size() : QSize();
    for (int i = 0; i < splitter->count(); ++i) {
        QWidget *w = splitter->widget(i);
        if (!w)
            continue;
        if (auto *area = qobject_cast<SplitterContainerWidget *>(w)) {
            auto *node = new ClientMenuSplitterContainerClass(menuID);
            node->geometry = area->geometry();
            node->screenWidth = window.width();
            node->screenHeight = window.height();
            if (area->splitter()) {
                auto *nested = new ClientMenuSplitterLayoutClass(QString(), menuID);
                saveSplitterLayout(area->splitter(), menuID, nested, containerIDListInSplitter);
                qDebug() << "VXPluginMgr::saveSplitterLayout" << i << "sub splitter:" << node << nested;
                node->splitterLayout = nested;
            }
            qDebug() << "VXPluginMgr::saveSplitterLayout" << i << node;
            splitterLayout->insertChildLayout(QString::number(i), node);
        } else if (auto *dock = qobject_cast<VXDockWidget *>(w)) {
            const QString id = dock->containerId();
            ClientPluginContainerLayoutClass *found = menuLayout->findPluginContainerLayout(id);
            if (!found) {
                qWarning() << "VXPluginMgr::saveSplitterLayout" << "can not find container layout:" << id
                           << menuLayout->pluginContainerMap.keys() << menuLayout->rootSplitterLayout;
                continue;
            }
            auto *node = new ClientPluginContainerLayoutClass(menuID, id);
            node->geometry = dock->geometry();
            node->screenWidth = window.width();
            node->screenHeight = window.height();
            for (ClientPluginInstanceDetailClass *p : found->getPluginInstanceList()) {
                const bool taken = !node->pluginInstanceMap.contains(p->pluginInstanceId);
                node->addPluginInstance(p);
                if (!taken)
                    delete p; // two instances of one id: the second goes
                qDebug() << "VXPluginMgr::saveSplitterLayout" << "add instance" << p;
            }
            found->removeAllPluginInstanceNotDel();
            splitterLayout->insertChildLayout(QString::number(i), node);
            containerIDListInSplitter.append(id);
            qDebug() << "VXPluginMgr::saveSplitterLayout" << i << node;
        }
    }
}

void VXPluginMgr::updateContainerGeometry(const QString &containerId)
{
    if (!belongsToRegisteredMenu())
        return;
    ClientPluginContainerLayoutClass *c = menuLayout->findPluginContainerLayout(containerId);
    VXDockWidget *dock = m_dockWidgets.value(containerId);
    if (c && mainWindow && dock) {
        c->screenWidth = mainWindow->width();
        c->screenHeight = mainWindow->height();
        c->geometry = freeContainerGeometry(dock);
    }
    markLayoutModified();
}

QVariantMap VXPluginMgr::getSplitterLayout()
{
    QVariantMap map;
    if (mainWindow)
        getSplitterLayout(mainWindow->mainSplitter(), map);
    return map;
}

void VXPluginMgr::getSplitterLayout(const VxSplitter *splitter, QVariantMap &splitterLayout)
{
    if (!splitter || !menuLayout)
        return;
    splitterLayout.insert(QStringLiteral("LayoutType"), splitter->orientation() == Qt::Vertical
                                                            ? QStringLiteral("VerSplitter") : QStringLiteral("HorSplitter"));
    splitterLayout.insert(PluginPropety::MENUID, menuLayout->menuId);
    const QSize window = mainWindow ? mainWindow->size() : QSize();
    QVariantList areas;
    for (int i = 0; i < splitter->count(); ++i) {
        QWidget *w = splitter->widget(i);
        if (!w)
            continue;
        QVariantMap area;
        if (auto *c = qobject_cast<SplitterContainerWidget *>(w)) {
            area.insert(QStringLiteral("LayoutType"), QStringLiteral("SplitterContainer"));
            QVariantMap nested;
            getSplitterLayout(c->splitter(), nested);
            if (!nested.isEmpty())
                area.insert(QStringLiteral("SplitterLayout"), nested);
        } else if (auto *dock = qobject_cast<VXDockWidget *>(w)) {
            ClientPluginContainerLayoutClass *c = menuLayout->findPluginContainerLayout(dock->containerId());
            if (!c) {
                qWarning() << "VXPluginMgr::getSplitterLayout" << "can not find container:" << dock->containerId();
                continue;
            }
            area.insert(QStringLiteral("ChildLayout"), c->instanceRecords());
        }
        area.insert(QStringLiteral("AreaIndex"), QString::number(i));
        area.insert(PluginPropety::PLUGINWIDGET_GEOMETRY, LayoutMath::geometryText(w->geometry()));
        area.insert(PluginPropety::MENUSCREENWIDTH, QString::number(window.width()));
        area.insert(PluginPropety::MENUSCREENHEIGHT, QString::number(window.height()));
        areas.append(area);
    }
    splitterLayout.insert(QStringLiteral("ChildLayout"), areas);
}

void VXPluginMgr::slotSaveLayout()
{
    if (!menuLayout)
        return;
    ClientMenuClass *menu = sysMenuMap.value(menuLayout->menuId);
    if (!menu)
        return;
    save();
    const QString layoutText = menuLayout->assembleLayoutJson();
    QVariantMap record;
    record.insert(Quorix_Fields::UserAccount::menuId, menu->menuId);
    record.insert(Quorix_Fields::UserAccount::shortcut, menu->shortcut);
    record.insert(Quorix_Fields::UserAccount::menuCaption, menu->menuCaption);
    record.insert(Quorix_Fields::UserAccount::menuHint, menu->menuHint);
    record.insert(Quorix_Fields::UserAccount::menuSite, menu->menuSite);
    record.insert(Quorix_Fields::UserAccount::iconName, menu->iconName);
    record.insert(Quorix_Fields::UserAccount::menuVersion, menu->menuVersion);
    record.insert(Quorix_Fields::UserAccount::menuPosition, layoutText);
    record.insert(Quorix_Fields::UserAccount::menuProperties, toolBar->menuPropertiesJson());
    VxLocalMenuPositionManager::getInstance()->saveMenuPositionLayout(layoutText);

    QMap<QString, QVariantMap> plugins;
    auto note = [&plugins](const QString &pluginId) {
        if (plugins.contains(pluginId))
            return;
        const Id id = Id::fromSetting(QVariant(pluginId));
        if (!id.isValid())
            return;
        plugins.insert(pluginId, {{PluginPropety::NAME, HCore::getPluginDllName(id)}, {PluginPropety::PLUGIN_ID, pluginId}});
    };
    for (VxPluginBaseWidget *page : findChildren<VxPluginBaseWidget *>())
        note(pluginIdFromInstanceId(page->pluginInstanceID()));
    for (const QString &id : qAsConst(addedPluginIds))
        note(id);
    QVariantList list;
    for (const QVariantMap &entry : qAsConst(plugins))
        list << entry;
    record.insert(Quorix_Fields::UserAccount::menuPlugins,
                  QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(list)).toJson(QJsonDocument::Compact)));
    MainFrameServices::current()->sendMenuAlterRequest(record);
}

void VXPluginMgr::slotRecover()
{
    if (!menuLayout)
        return;
    HSqlQuery query;
    query.prepare(QStringLiteral("select * from ") + Constants::SYS_MENU_TABLE + QStringLiteral(" where menuid = ?"));
    query.addBindValue(menuLayout->menuId);
    const QList<QVariant> rows = CDBWorkInfoManager::getInstance()->executeQuery(query);
    if (rows.isEmpty())
        return;
    qDebug() << "VXPluginMgr::slotRecover" << rows.size();
    const QString text = rows.first().toMap().value(QStringLiteral("menuposition")).toString();
    if (text.isEmpty())
        return;
    qDebug() << "VXPluginMgr::slotRecover" << text;
    // A text that does not parse changes nothing: the page keeps its docks
    // and the work in them.
    QVariantList records;
    if (!ClientMenuLayoutClass::parseRecordList(text, records)) {
        qWarning() << "VXPluginMgr::slotRecover" << "stored layout is not a layout list" << menuLayout->menuId;
        return;
    }
    menuLayout->clear();
    QStringList reuseIds;
    for (int i = 0; i < records.size(); ++i)
        menuLayout->readRecord(records.at(i).toMap(), i, "VXPluginMgr::slotRecover", &reuseIds);

    QMap<QString, VxPluginBaseWidget *> closeMap, reuseMap;
    QStringList removed;
    const QStringList ids = m_dockWidgets.keys();
    for (const QString &id : ids) {
        ClientPluginContainerLayoutClass *c = menuLayout->findPluginContainerLayout(id);
        VXDockWidget *dock = m_dockWidgets.value(id);
        if (c && dock) {
            qDebug() << "VXPluginMgr::slotRecover" << "instanceIDList" << c->pluginInstanceMap.keys();
            for (VxPluginBaseWidget *page : dock->pluginWidgets()) {
                if (!page)
                    continue;
                qDebug() << "VXPluginMgr::slotRecover" << "KeepContainer" << page->pluginInstanceID();
                if (!c->pluginInstanceMap.contains(page->pluginInstanceID())) {
                    dock->removePluginWidget(page->pluginInstanceID());
                    closeMap.insert(page->pluginInstanceID(), page);
                }
            }
        } else if (!c) {
            removed << id;
            if (!dock)
                continue;
            for (VxPluginBaseWidget *page : dock->pluginWidgets()) {
                if (!page)
                    continue;
                qDebug() << "VXPluginMgr::slotRecover" << "removeContainer" << page->pluginInstanceID();
                if (reuseIds.contains(page->pluginInstanceID())) {
                    dock->removePluginWidget(page->pluginInstanceID());
                    reuseMap.insert(page->pluginInstanceID(), page);
                } else {
                    closeMap.insert(page->pluginInstanceID(), page);
                }
            }
        }
    }
    qDebug() << "VXPluginMgr::slotRecover" << closeMap.keys();
    for (VxPluginBaseWidget *page : qAsConst(closeMap))
        page->close();
    qDebug() << "VXPluginMgr::slotRecover" << removed;
    for (const QString &id : qAsConst(removed)) {
        if (!m_dockWidgets.contains(id))
            continue;
        QPointer<VXDockWidget> dock = m_dockWidgets.take(id);
        if (dock)
            dock->close();
    }
    if (ClientMenuClass *menu = sysMenuMap.value(menuLayout->menuId)) {
        toolBar->setMenuProperties(menu->menuProperties);
        recoverSplitterLayout(menu);
        recoverFloatingContainers(menu, reuseMap);
    }
}
