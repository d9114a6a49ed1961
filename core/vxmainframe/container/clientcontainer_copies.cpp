// Custom pages, layout copies and the custom menu records behind them.
#include "clientcontainer.h"

#include "../docks/vxdockwidget.h"
#include "../layout/clientmenulayout.h"
#include "../layout/layoutmath.h"
#include "../layout/mainframeservices.h"
#include "../menupage/vxpluginmgr.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>
#include <vxwidget/vxtabwidget.h>

#include <QDebug>
#include <QElapsedTimer>

ClientMenuClass *createCustomMenu(const QString &caption, const QString &actionId)
{
    QStringList ids, sites;
    for (ClientMenuClass *m : qAsConst(customMenuMap))
        if (m) {
            ids << m->menuId;
            sites << m->menuSite;
        }
    auto *menu = new ClientMenuClass(false);
    menu->menuId = LayoutMath::nextCustomMenuId(ids);
    menu->menuSite = LayoutMath::nextCustomMenuSite(sites);
    menu->menuCaption = caption;
    menu->actionId = actionId;
    menu->iconName = QStringLiteral("CustomMenu.png");
    delete customMenuMap.value(menu->menuId);
    customMenuMap.insert(menu->menuId, menu);
    return menu;
}

ClientMenuClass *createCustomMenuFrom(const ClientMenuClass *source)
{
    if (source)
        return createCustomMenu(source->menuCaption + QStringLiteral("_副本"), source->actionId);
    return createCustomMenu(QStringLiteral("自定义"), QStringLiteral("1002"));
}

void ClientContainer::slotTabAddButtonClicked()
{
    ClientMenuClass *menu = createCustomMenu(QStringLiteral("自定义"), QStringLiteral("1002"));
    auto *layout = new ClientMenuLayoutClass(menu->menuId);
    customMenuLayoutMap.insert(menu->menuId, layout);
    auto *page = new VXPluginMgr(this);
    page->setProperty("MenuID", menu->menuId);
    page->setLayoutMutable(true);
    page->setCollectable(true);
    page->setCollected(false);
    m_tabWidget->insertNewTabWidget(m_tabWidget->currentIndex() + 1, menu->menuCaption, page, true);
    page->createNewPage(layout);
    openPageMap.insert(menu->menuId, page);
    connectPageSignals(page);
    if (m_defaultPage->isVisible())
        m_defaultPage->hide();
    hideOtherTabPages(page);
}

void ClientContainer::copyPageAsCustom(VXPluginMgr *source)
{
    source->save();
    if (!source->menuLayout)
        return;
    ClientMenuClass *record = findMenuRecord(source->menuLayout->menuId);
    if (!record)
        return;
    ClientMenuClass *menu = createCustomMenuFrom(record);
    menu->isCollect = true;
    ClientMenuLayoutClass *layout = copyMenuLayoutClass(source->menuLayout, menu->menuId);
    auto *page = new VXPluginMgr(this);
    page->setProperty("MenuID", menu->menuId);
    page->setLayoutMutable(true);
    page->setCollectable(true);
    page->setCollected(true);
    m_tabWidget->insertNewTabWidget(m_tabWidget->currentIndex() + 1, menu->menuCaption, page, true);
    page->createNewPage(layout);
    openPageMap.insert(menu->menuId, page);
    MainFrameServices::current()->refreshCollectLayoutList();
    connectPageSignals(page);
    hideOtherTabPages(page);
}

void ClientContainer::slotCopyLayout()
{
    if (auto *page = qobject_cast<VXPluginMgr *>(sender()))
        copyPageAsCustom(page);
}

void ClientContainer::slotCopyLayoutFromLeftTop()
{
    VXPluginMgr *page = currentPage();
    if (!page)
        return;
    if (page->isCollectable() || page->isCollected()) {
        page->toggleCollect();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    copyPageAsCustom(page);
    if (page->menuLayout)
        reportMenuChange(page->menuLayout->menuId, 2, int(timer.elapsed()));
}

void ClientContainer::slotTabTextChanged(int index, QString text)
{
    auto *page = qobject_cast<VXPluginMgr *>(m_tabWidget->widget(index));
    if (!page || !page->menuLayout)
        return;
    if (sysMenuMap.value(page->menuLayout->menuId))
        return;
    if (ClientMenuClass *menu = customMenuMap.value(page->menuLayout->menuId)) {
        menu->menuCaption = text;
        MainFrameServices::current()->refreshCollectLayoutList();
    }
}

ClientMenuLayoutClass *ClientContainer::copyMenuLayoutClass(ClientMenuLayoutClass *source, const QString &newMenuId)
{
    auto *layout = new ClientMenuLayoutClass(newMenuId);
    delete customMenuLayoutMap.value(newMenuId);
    customMenuLayoutMap.insert(newMenuId, layout);
    if (!source)
        return layout;
    qDebug() << "ClientContainer::copyMenuLayoutClass" << "begin copy menu layout" << newMenuId << layout
             << source->pluginContainerMap.keys();
    const auto containers = source->pluginContainerMap;
    for (ClientPluginContainerLayoutClass *c : containers) {
        ClientPluginContainerLayoutClass *copy = copyPluginContainerLayout(c, newMenuId);
        if (!copy)
            continue;
        if (layout->pluginContainerMap.contains(copy->containerId))
            delete copy;
        else
            layout->addPluginContainerLayout(copy);
    }
    if (source->rootSplitterLayout) {
        qDebug() << "ClientContainer::copyMenuLayoutClass" << "copy splitter layout:" << source->rootSplitterLayout
                 << source->rootSplitterLayout->orientation << source->rootSplitterLayout->childLayoutMap.keys();
        layout->rootSplitterLayout = copySplitterLayout(source->rootSplitterLayout, newMenuId);
        qDebug() << "ClientContainer::copyMenuLayoutClass" << "new splitter layout:" << layout->rootSplitterLayout
                 << layout->rootSplitterLayout->orientation << layout->rootSplitterLayout->childLayoutMap.keys();
    }
    return layout;
}

ClientPluginContainerLayoutClass *ClientContainer::copyPluginContainerLayout(ClientPluginContainerLayoutClass *source,
                                                                             const QString &newMenuId)
{
    if (!source)
        return nullptr;
    auto *copy = new ClientPluginContainerLayoutClass(newMenuId, LayoutMath::copiedId(newMenuId, source->containerId));
    copy->geometry = source->geometry;
    copy->screenWidth = source->screenWidth;
    copy->screenHeight = source->screenHeight;
    for (ClientPluginInstanceDetailClass *q : qAsConst(source->pluginInstanceMap)) {
        const QString newId = LayoutMath::copiedId(newMenuId, q->pluginInstanceId);
        auto *p = new ClientPluginInstanceDetailClass(newMenuId, copy->containerId, q->pluginId, newId,
                                                      q->viewVisibleProperty, q->customProperty,
                                                      q->viewHeadIndexOrderProperty, PluginPropety::PLUGIN_ADDTYPE_ADD);
        p->minimumSize = q->minimumSize;
        p->maximumSize = q->maximumSize;
        if (VXPluginMgr *page = openPage(q->menuId)) {
            VXDockWidget *dock = page->findDockByPluginInstanceId(q->pluginInstanceId);
            if (auto *live = dock ? qobject_cast<VxPluginBaseWidget *>(dock->pluginWidget(q->pluginInstanceId)) : nullptr) {
                const auto order = live->getPrivate()->getPluginViewHeadIndexOrderPropertity(false);
                if (!order.isEmpty())
                    p->viewHeadIndexOrderProperty = order;
                const QVariantMap custom = live->getPrivate()->getPluginCustomProperity();
                if (!custom.isEmpty())
                    p->customProperty = custom;
            }
        }
        p->pluginIndex = q->pluginIndex;
        copy->addPluginInstance(p);
        if (copy->pluginInstanceMap.value(newId) != p)
            delete p;
        for (const QString &group : {Constants::PLUGIN_VIEWCUSTOMHIDESTYLE, Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE}) {
            HCore *core = HCore::instance();
            const QString v = core->settings(q->pluginInstanceId, group, QString(), QSettings::UserScope).toString();
            if (!v.isEmpty())
                core->saveSetting(newId, v, group, QString(), QSettings::UserScope);
            else if (!core->settings(newId, group, QString(), QSettings::UserScope).toString().isEmpty())
                core->saveSetting(newId, QString(), group, QString(), QSettings::UserScope);
        }
    }
    return copy;
}

ClientMenuSplitterLayoutClass *ClientContainer::copySplitterLayout(ClientMenuSplitterLayoutClass *source,
                                                                   const QString &newMenuId)
{
    if (!source)
        return nullptr;
    auto *copy = new ClientMenuSplitterLayoutClass(QString(), newMenuId);
    copy->orientation = source->orientation;
    for (const QString &key : source->areaKeys()) {
        ClientContainerLayoutBaseClass *node = source->childLayoutMap.value(key);
        if (auto *s = dynamic_cast<ClientMenuSplitterContainerClass *>(node)) {
            auto *area = new ClientMenuSplitterContainerClass(newMenuId);
            area->geometry = s->geometry;
            area->screenWidth = s->screenWidth;
            area->screenHeight = s->screenHeight;
            area->splitterLayout = copySplitterLayout(s->splitterLayout, newMenuId);
            copy->insertChildLayout(key, area);
        } else if (auto *c = dynamic_cast<ClientPluginContainerLayoutClass *>(node)) {
            if (ClientPluginContainerLayoutClass *cc = copyPluginContainerLayout(c, newMenuId))
                copy->insertChildLayout(key, cc);
        }
    }
    return copy;
}
