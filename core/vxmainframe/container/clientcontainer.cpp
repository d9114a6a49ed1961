#include "clientcontainer.h"

#include "../docks/vxdockwidget.h"
#include "../floating/vxfloatcontainer.h"
#include "../layout/clientmenulayout.h"
#include "../layout/mainframeservices.h"
#include "../menupage/vxpluginmgr.h"
#include "../screens/vxmultiscreenmanager.h"

#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxtabwidget.h>

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

QPointer<QWidget> ClientContainer::draggedTabFrame;
QPointer<QWidget> ClientContainer::placingPluginDock;

namespace {
const char kMenuIdProperty[] = "MenuID";
const QString &kWebPluginId = PluginID::PLUGIN_WEB;

QString webInstanceId(const QString &menuId)
{
    return menuId + QLatin1Char('#') + kWebPluginId + QStringLiteral("#2");
}
} // namespace

ClientContainer::ClientContainer(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("clientcontainer"));
    m_defaultPage = DefaultPageFactory::create(this);
    m_defaultPage->setObjectName(QStringLiteral("ClientContainerDefaultPage"));
    m_tabWidget = new VXTabWidget(this);
    HCore::instance()->addStyle2View(this, QStringLiteral("clientcontainer.css"));
    CVxMultiScreenManager *screens = CVxMultiScreenManager::getInstance();
    screens->dialogParent = this;
    screens->initMultiScreen();
    connect(screens, &CVxMultiScreenManager::dialogActive, this, &ClientContainer::slotDialogActive);
    connect(m_tabWidget, &VXTabWidget::currentChanged, this, &ClientContainer::slotCurrentTabChanged);
    connect(m_tabWidget, &VXTabWidget::signalAddTabButtonClicked, this, &ClientContainer::slotTabAddButtonClicked);
    connect(m_tabWidget, &VXTabWidget::signalRemoveTabButtonClicked, this, &ClientContainer::slotCloseTabPage);
    connect(m_tabWidget, &VXTabWidget::tabTextChanged, this, &ClientContainer::slotTabTextChanged);
    connect(m_tabWidget, &VXTabWidget::signalTabDragOut, this, &ClientContainer::slotTabDragOut);
    connect(m_tabWidget, &VXTabWidget::signalTabWidgetChange, this, &ClientContainer::slotCurrentTabWidgetChanged);
    connect(HCore::instance(), &HCore::newPluginCreated, this, &ClientContainer::slotNewPluginCreated);
    qApp->installEventFilter(this);
}

ClientContainer::~ClientContainer()
{
    qApp->removeEventFilter(this);
}

void ClientContainer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_defaultPage->resize(size());
    m_tabWidget->resize(size());
}

void ClientContainer::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

VXPluginMgr *ClientContainer::currentPage() const
{
    return qobject_cast<VXPluginMgr *>(m_tabWidget->currentWidget());
}

VXPluginMgr *ClientContainer::openPage(const QString &menuId) const
{
    return qobject_cast<VXPluginMgr *>(openPageMap.value(menuId).data());
}

void ClientContainer::connectPageSignals(VXPluginMgr *page)
{
    if (!page)
        return;
    connect(page, &VXPluginMgr::signalCopyLayout, this, &ClientContainer::slotCopyLayout, Qt::UniqueConnection);
    connect(page, &VXPluginMgr::signalChangeLockStatus, this, &ClientContainer::signlChangeLockStatus, Qt::UniqueConnection);
    connect(page, &VXPluginMgr::signalCollectStateChange, this, &ClientContainer::signalCollectStatusFromClient,
            Qt::UniqueConnection);
}

void ClientContainer::reportMenuChange(const QString &menuId, int operation, int value)
{
    QVariantMap body;
    body.insert(Quorix_Fields::System::itemType, Quorix_Values::ClinetInfoUpload::MenuChange);
    body.insert(Quorix_Fields::System::itemValue, menuId);
    body.insert(Quorix_Fields::System::operType, operation);
    body.insert(Quorix_Fields::System::itemValueEx, value);
    if (operation == 0)
        body.insert(Quorix_Fields::Strategy::logTriggerTime, 1);
    FrameHelpers::postClientInfo(body);
}

void ClientContainer::slotOpenMenu(ClientMenuClass *menu)
{
    qDebug() << "ClientContainer::slotOpenMenu" << (menu ? menu->menuId : QString()) << openPageMap.keys();
    if (!menu)
        return;
    if (menu->isGlobalMenu) {
        VXPluginMgr::openGlobalMenu(menu);
        return;
    }
    MainFrameServices::current()->uploadInfo(QStringLiteral("page"), menu->menuCaption, QString(), QString(), {});
    if (openPageMap.contains(menu->menuId)) {
        showMenuPage(menu->menuId);
        return;
    }
    if (VXPluginMgr *page = currentPage())
        page->hideAllDocks();
    createPage(menu);
    if (m_defaultPage->isVisible())
        m_defaultPage->hide();
}

void ClientContainer::slotOpenMenu(QString menuID)
{
    if (sysMenuMap.contains(menuID))
        slotOpenMenu(sysMenuMap.value(menuID));
    else if (customMenuMap.contains(menuID))
        slotOpenMenu(customMenuMap.value(menuID));
}

VXPluginMgr *ClientContainer::newTabPage(const QString &menuId, int index, const QString &text, bool editable)
{
    auto *page = new VXPluginMgr(this);
    page->setProperty(kMenuIdProperty, menuId);
    openPageMap.insert(menuId, page);
    m_tabWidget->insertNewTabWidget(index, text, page, editable);
    return page;
}

void ClientContainer::createPage(ClientMenuClass *menu)
{
    qDebug() << "ClientContainer::createPage" << menu << menu->menuId;
    const QString id = menu->menuId;
    if (sysMenuMap.contains(id)) {
        ClientMenuLayoutClass *layout = sysMenuLayoutMap.value(id);
        qDebug() << "ClientContainer::createPage" << id << layout;
        if (!layout) {
            layout = new ClientMenuLayoutClass(id);
            sysMenuLayoutMap.insert(id, layout);
        }
        QElapsedTimer timer;
        timer.start();
        VXPluginMgr *page = newTabPage(id, m_tabWidget->currentIndex() + 1, menu->menuCaption, false);
        page->createNewPage(layout);
        connectPageSignals(page);
        reportMenuChange(id, 1, int(timer.elapsed()));
        menuOpenTimeMap.insert(id, QDateTime::currentDateTime());
    } else if (customMenuMap.contains(id)) {
        ClientMenuLayoutClass *layout = customMenuLayoutMap.value(id);
        if (!layout) {
            layout = new ClientMenuLayoutClass(id);
            customMenuLayoutMap.insert(id, layout);
        }
        qDebug() << "ClientContainer::createPage" << "custom page:" << layout->menuId << layout->pluginContainerMap.keys();
        auto *page = new VXPluginMgr(this);
        page->setProperty(kMenuIdProperty, id);
        openPageMap.insert(id, page);
        page->setCollectable(true);
        page->setCollected(menu->isCollect);
        m_tabWidget->insertNewTabWidget(m_tabWidget->currentIndex() + 1, menu->menuCaption, page, true);
        page->createNewPage(layout);
        connectPageSignals(page);
    }
}

void ClientContainer::showMenuPage(const QString &menuId)
{
    if (auto *window = qobject_cast<VxFloatContainer *>(floatContainerMap.value(menuId).data())) {
        window->showNormal();
        slotFloatMenuShow(window->menuId());
        return;
    }
    if (VXPluginMgr *page = currentPage())
        page->hideAllDocks();
    if (VXPluginMgr *page = openPage(menuId)) {
        m_tabWidget->setCurrentWidget(page);
        page->showAllDocks();
    }
}

void ClientContainer::closeMenuPage(const QString &menuId)
{
    VXPluginMgr *page = openPage(menuId);
    if (!page)
        return;
    if (page->property(kMenuIdProperty).toString() != menuId || !page->checkCloseable())
        return;
    openPageMap.remove(menuId);
    const int index = m_tabWidget->indexOf(page);
    if (index >= 0)
        m_tabWidget->removeTabWidget(index);
    if (floatContainerMap.contains(menuId)) {
        if (QWidget *window = floatContainerMap.take(menuId))
            window->close();
        return;
    }
    if (sysMenuMap.contains(menuId)) {
        int seconds = -1;
        if (menuOpenTimeMap.contains(menuId))
            seconds = int(menuOpenTimeMap.take(menuId).secsTo(QDateTime::currentDateTime()));
        reportMenuChange(menuId, 0, seconds);
    }
    page->save();
    page->releaseScreens();
    delete page;
}

void ClientContainer::slotCloseTabPage(int index)
{
    auto *page = qobject_cast<VXPluginMgr *>(m_tabWidget->widget(index));
    if (page && page->menuLayout)
        closeMenuPage(page->menuLayout->menuId);
    if (m_tabWidget->count() == 0)
        m_defaultPage->show();
}

void ClientContainer::slotCloseMenu(QVariant data)
{
    closeMenuPage(data.toString());
}

void ClientContainer::closeCustomPage()
{
    const QStringList ids = customMenuMap.keys();
    for (const QString &id : ids)
        if (openPageMap.contains(id))
            closeMenuPage(id);
}

bool ClientContainer::isCloseable()
{
    for (auto it = openPageMap.cbegin(); it != openPageMap.cend(); ++it) {
        auto *page = qobject_cast<VXPluginMgr *>(it.value().data());
        if (page && !page->checkCloseable()) {
            qDebug() << "ClientContainer::isCloseable" << it.key() << page->property(kMenuIdProperty);
            return false;
        }
    }
    return true;
}

void ClientContainer::notifyPagesBeforeClose()
{
    for (const QPointer<QWidget> &w : qAsConst(openPageMap))
        if (auto *page = qobject_cast<VXPluginMgr *>(w.data()))
            page->notifyBeforeClose();
}

void ClientContainer::closeAllMenu()
{
    const auto windows = floatContainerMap;
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        delete it.value().data();
        openPageMap.remove(it.key());
    }
    floatContainerMap.clear();
    const auto pages = openPageMap;
    for (const QPointer<QWidget> &w : pages) {
        if (!w)
            continue;
        const int index = m_tabWidget->indexOf(w);
        if (index >= 0)
            m_tabWidget->removeTabWidget(index);
        delete w.data();
    }
    openPageMap.clear();
}

void ClientContainer::slotCurrentTabChanged(int index)
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (auto *page = qobject_cast<VXPluginMgr *>(m_tabWidget->widget(i)))
            page->setVisible(i == index);
}

void ClientContainer::slotCurrentTabWidgetChanged(int index)
{
    auto *page = qobject_cast<VXPluginMgr *>(m_tabWidget->widget(index));
    if (!page)
        return;
    emit signalCollectStatusFromClient(page->isCollected());
    emit signlChangeLockStatus(page->isLayoutMutable());
    emit signalCollectableStatusFromClient(page->isCollectable());
}

void ClientContainer::setTriggerShortCutKey(int key)
{
    const int count = m_tabWidget->count();
    if (key == 3) {
        qInfo() << m_tabWidget->currentIndex() << "-----------------------------TABSWITCH " << count;
        if (count == 0)
            return;
        int next = m_tabWidget->currentIndex() + 1;
        if (next >= count)
            next = 0;
        for (int i = 0; i < count; ++i)
            if (auto *page = qobject_cast<VXPluginMgr *>(m_tabWidget->widget(i)))
                page->setVisible(i == next);
        m_tabWidget->setCurrentIndex(next);
    } else if (key == 6) {
        qInfo() << m_tabWidget->currentIndex() << "-----------------------------CLOSETAB" << count;
        slotCloseTabPage(m_tabWidget->currentIndex());
    } else if (VXPluginMgr *page = currentPage()) {
        page->triggerShortCutKey(key);
    }
}

void ClientContainer::slotTabDragOut(int index)
{
    auto *page = qobject_cast<VXPluginMgr *>(m_tabWidget->widget(index));
    if (!page || !page->menuLayout)
        return;
    auto *frame = new VxDragFrame(HCore::instance()->mainWindow());
    frame->resize(size());
    frame->show();
    frame->move(QCursor::pos());
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setData(page->menuLayout->menuId);
    draggedTabFrame = frame;
}

bool ClientContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->globalPos() - QPoint(20, 10);
        if (VXPluginMgr::draggedOutDock)
            VXPluginMgr::draggedOutDock->move(pos);
        else if (draggedTabFrame)
            draggedTabFrame->move(pos);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (VXPluginMgr::draggedOutDock) {
            auto *dock = qobject_cast<VXDockWidget *>(VXPluginMgr::draggedOutDock.data());
            VXPluginMgr::draggedOutDock = nullptr;
            if (dock)
                if (VXPluginMgr *page = currentPage())
                    page->slotPluginContainerPositionChanged(dock->containerId());
        } else if (draggedTabFrame) {
            auto *frame = qobject_cast<VxDragFrame *>(draggedTabFrame.data());
            const QString menuId = frame ? frame->data().toString() : QString();
            const QRect rect = frame ? frame->geometry() : QRect();
            draggedTabFrame->close();
            draggedTabFrame = nullptr;
            if (!menuId.isEmpty()) {
                floatTabPage(menuId, rect);
                if (m_tabWidget->count() == 0)
                    m_defaultPage->show();
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ClientContainer::floatTabPage(const QString &menuId, const QRect &rect)
{
    VXPluginMgr *old = openPage(menuId);
    qDebug() << "ClientContainer::floatTabPage" << menuId << old;
    if (!old || !old->menuLayout)
        return;
    qDebug() << "ClientContainer::floatTabPage" << old->menuLayout;
    auto *page = new VXPluginMgr(old, nullptr);
    const int index = m_tabWidget->indexOf(old);
    const QString title = index >= 0 ? m_tabWidget->tabText(index) : QString();
    if (index >= 0)
        m_tabWidget->removeTabWidget(index);
    openPageMap.remove(menuId);
    delete old;
    page->setProperty(kMenuIdProperty, menuId);
    auto *window = new VxFloatContainer(title);
    window->setMenuId(menuId);
    connect(window, &VxFloatContainer::signalFloatContainerMoved, page, &VXPluginMgr::slotContainerMoved);
    connect(window, &VxFloatContainer::signalFloatContainerSizeChanged, page, &VXPluginMgr::slotFloatContainerSizeChanged);
    connect(window, &VxFloatContainer::signalFloatContainerClosing, this, &ClientContainer::slotFloatTabPageclosing);
    connect(window, &VxFloatContainer::signalFloatContainerShow, this, &ClientContainer::slotFloatMenuShow);
    connect(window, &VxFloatContainer::signalFloatContainerHide, this, &ClientContainer::slotFloatMenuHide);
    connect(window, &VxFloatContainer::signalFloatContainerMoveback, this, &ClientContainer::slotFloatContainerMoveback);
    window->setContentWidget(page);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (rect.width() <= 0) {
        window->resizeAndCenter(size());
        window->move(QCursor::pos());
    } else {
        window->resizeAndCenter(rect.size());
        window->move(rect.topLeft());
    }
    window->show();
    floatContainerMap.insert(menuId, window);
    openPageMap.insert(menuId, page);
    connectPageSignals(page);
    emit window->signalFloatContainerSizeChanged();
}

void ClientContainer::slotFloatContainerMoveback(QString menuID)
{
    VXPluginMgr *old = openPage(menuID);
    auto *window = qobject_cast<VxFloatContainer *>(floatContainerMap.value(menuID).data());
    qDebug() << "ClientContainer::slotFloatContainerMoveback" << menuID << old;
    if (old && window) {
        auto *page = new VXPluginMgr(old, this);
        page->setProperty(kMenuIdProperty, menuID);
        window->takeContentWidget();
        openPageMap.remove(menuID);
        floatContainerMap.remove(menuID);
        delete old;
        openPageMap.insert(menuID, page);
        m_tabWidget->insertNewTabWidget(m_tabWidget->currentIndex() + 1, window->title(), page, false);
        m_tabWidget->setCurrentWidget(page);
        page->slotFloatContainerSizeChanged();
        page->showAllDocks();
        disconnect(window, nullptr, this, nullptr);
        delete window;
        connectPageSignals(page);
    }
    QWidget *main = HCore::instance()->mainWindow();
    if (main && main->windowState() == Qt::WindowMinimized)
        if (VXPluginMgr *page = currentPage())
            page->hide();
}

void ClientContainer::slotFloatMenuShow(QString menuID)
{
    if (auto *w = qobject_cast<QWidget *>(sender()))
        HCore::instance()->raiseWindow(w);
    if (VXPluginMgr *page = openPage(menuID))
        page->showAllDocks();
}

void ClientContainer::slotFloatMenuHide(QString menuID)
{
    if (VXPluginMgr *page = openPage(menuID))
        page->hideAllDocks();
}

void ClientContainer::slotFloatTabPageclosing(QString strMenuID)
{
    VXPluginMgr *page = openPage(strMenuID);
    if (!page || page->property(kMenuIdProperty).toString() != strMenuID)
        return;
    page->save();
    page->releaseScreens();
    openPageMap.remove(strMenuID);
    floatContainerMap.remove(strMenuID);
    delete page;
}

void ClientContainer::slotNewWebLoad(QString url)
{
    QString base = url;
    if (url.contains(QLatin1Char('?'))) {
        const QStringList parts = url.split(QLatin1Char('?'));
        if (parts.size() > 1)
            base = parts.first();
    }
    if (!webMenuUrlMap.contains(base)) {
        insertNewTempTab(url);
        return;
    }
    const QString menuId = webMenuUrlMap.value(base).value(QStringLiteral("MenuID")).toString();
    qDebug() << "ClientContainer::slotNewWebLoad" << menuId;
    if (menuId.isEmpty())
        return;
    slotOpenMenu(findMenuRecord(menuId));
    if (base == url)
        return;
    qDebug() << "ClientContainer::slotNewWebLoad" << "reload";
    VXPluginMgr *page = openPage(menuId);
    VXDockWidget *dock = page ? page->findDockByPluginInstanceId(webInstanceId(menuId)) : nullptr;
    if (auto *web = dock ? qobject_cast<VxPluginBaseWidget *>(dock->pluginWidget(webInstanceId(menuId))) : nullptr) {
        QVariant data = QVariantMap{{"QNV_URL", url}, {"QNV_URL_COVER", true}};
        web->setPluginData(data);
    }
}

void ClientContainer::insertNewTempTab(const QString &url)
{
    if (tempWebTabMap.contains(url) && openPage(tempWebTabMap.value(url))) {
        showMenuPage(tempWebTabMap.value(url));
        return;
    }
    ClientMenuClass *special = sysMenuMap.value(Constants::WEB_SPECIAL_MENU);
    if (!special) {
        qDebug() << "ClientContainer::insertNewTempTab" << "menu is null";
        return;
    }
    ClientMenuLayoutClass *layout = sysMenuLayoutMap.value(Constants::WEB_SPECIAL_MENU);
    if (!layout) {
        qDebug() << "ClientContainer::insertNewTempTab" << "menuLayout is null";
        return;
    }
    ClientMenuClass *menu = createCustomMenuFrom(special);
    ClientMenuLayoutClass *copy = copyMenuLayoutClass(layout, menu->menuId);
    const int index = m_tabWidget->currentIndex() + 1;
    auto *page = new VXPluginMgr(this);
    page->setProperty(kMenuIdProperty, menu->menuId);
    m_tabWidget->insertNewTabWidget(index, QStringLiteral("..."), page, false);
    page->createNewPage(copy);
    openPageMap.insert(menu->menuId, page);
    tempWebTabMap.insert(url, menu->menuId);
    VXDockWidget *dock = page->findDockByPluginInstanceId(webInstanceId(menu->menuId));
    if (auto *web = dock ? qobject_cast<VxPluginBaseWidget *>(dock->pluginWidget(webInstanceId(menu->menuId))) : nullptr) {
        QVariant data = QVariantMap{{"QNV_URL", url}, {"QNV_URL_COVER", false}};
        web->setPluginData(data);
        m_tabWidget->setTabText(index, web->getPluginData().toString());
        connect(web, &VxPluginBaseWidget::signalSendDataToMainFrame, this, [this, index](const QVariant &value) {
            qDebug() << "ClientContainer::insertNewTempTab" << index << value;
            m_tabWidget->setTabText(index, value.toString());
        });
    }
    hideOtherTabPages(page);
}

void ClientContainer::hideOtherTabPages(QWidget *keep)
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (QWidget *w = m_tabWidget->widget(i); w && w != keep)
            w->hide();
}

QVariant ClientContainer::setting(const QString &key)
{
    return HCore::instance()->settings(key, QString(), QString(), QSettings::UserScope);
}

void ClientContainer::restore()
{
    const int mode = setting(Constants::LAST_OPEN_MODE).toInt();
    const QString fallback = CDataBase::GetInstance()->GetStaticCfgValue(Constants::DEFAULT_OPEN_MENUID,
                                                                        Constants::DEFAULT_OPEN_MENUID);
    auto known = [](const QString &id) { return sysMenuMap.contains(id) || customMenuMap.contains(id); };
    if (mode == 1) {
        QStringList ids = setting(Constants::LAST_OPEN_MENUID).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (ids.isEmpty() && !fallback.isEmpty())
            ids << fallback;
        for (const QString &id : qAsConst(ids)) {
            if (id.isEmpty() || !known(id))
                continue;
            m_defaultPage->hide();
            slotOpenMenu(id);
        }
    } else if (mode == 0) {
        QString id = setting(Constants::LAST_OPEN_MENUID).toString();
        if (id.isEmpty())
            id = fallback;
        if (id.isEmpty() || !known(id))
            return;
        m_defaultPage->hide();
        slotOpenMenu(id);
    }
    for (const QString &id : setting(Constants::EXTRA_OPEN_MENUID).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!id.isEmpty() && sysMenuMap.contains(id))
            slotOpenMenu(id);
}

void ClientContainer::save()
{
    const int mode = setting(Constants::LAST_OPEN_MODE).toInt();
    if (mode == 1) {
        QStringList ids;
        for (int i = 0; i < m_tabWidget->count(); ++i)
            if (auto *page = qobject_cast<VXPluginMgr *>(m_tabWidget->widget(i)); page && page->menuLayout)
                ids << page->menuLayout->menuId;
        HCore::instance()->saveSetting(Constants::LAST_OPEN_MENUID, ids.join(QLatin1Char(',')), QString(), QString(),
                                       QSettings::UserScope);
    } else if (mode == 0) {
        if (VXPluginMgr *page = currentPage(); page && page->menuLayout)
            HCore::instance()->saveSetting(Constants::LAST_OPEN_MENUID, page->menuLayout->menuId, QString(), QString(),
                                           QSettings::UserScope);
    }
    for (const QPointer<QWidget> &w : qAsConst(openPageMap))
        if (auto *page = qobject_cast<VXPluginMgr *>(w.data()))
            page->save();
}

void ClientContainer::slotChangeLockStatue(bool isMutable)
{
    VXPluginMgr *page = currentPage();
    if (!page)
        return;
    if (isMutable && page->menuLayout)
        reportMenuChange(page->menuLayout->menuId, 3, -1);
    page->setLayoutMutable(isMutable);
}

void ClientContainer::slotSaveLayout(bool)
{
    if (VXPluginMgr *page = currentPage())
        page->slotSaveLayout();
}

void ClientContainer::slotRevertLayoutStatus(bool)
{
    VXPluginMgr *page = currentPage();
    if (!page)
        return;
    QElapsedTimer timer;
    timer.start();
    page->slotRecover();
    if (page->menuLayout)
        reportMenuChange(page->menuLayout->menuId, 4, int(timer.elapsed()));
}

void ClientContainer::slotDialogActive(int i)
{
    if (VXPluginMgr *page = currentPage())
        page->showDocksOnScreen(i);
}

void ClientContainer::slotMainFrameMoved()
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (auto *page = qobject_cast<VXPluginMgr *>(m_tabWidget->widget(i)))
            page->slotFloatContainerSizeChanged();
}

void ClientContainer::slotUserAccountUpdate(QVariant)
{
    for (const QPointer<QWidget> &w : qAsConst(openPageMap))
        if (auto *page = qobject_cast<VXPluginMgr *>(w.data()))
            page->refreshTradeAccounts();
}

void ClientContainer::slotNewPluginCreated(QString pluginInstanceID)
{
    if (VXPluginMgr *page = openPage(VxPluginBaseWidget::getMenuIDByPluginInstanceID(pluginInstanceID)))
        page->addCreatedPluginId(pluginInstanceID);
}

void ClientContainer::hideForLayoutChange()
{
    setWindowOpacity(0);
    if (m_tabWidget->count() > 0) {
        if (VXPluginMgr *page = currentPage())
            page->fadeOut();
    } else {
        m_defaultPage->hide();
    }
    m_tabWidget->hideTabButtons();
}

void ClientContainer::showForLayoutChange()
{
    setWindowOpacity(1);
    if (m_tabWidget->count() > 0) {
        if (VXPluginMgr *page = currentPage())
            page->fadeIn();
    } else {
        m_defaultPage->show();
    }
    m_tabWidget->showTabButtons();
}

void ClientContainer::mainFrameStateChanged(QEvent *event)
{
    auto *change = dynamic_cast<QWindowStateChangeEvent *>(event);
    if (!change)
        return;
    VXPluginMgr *page = currentPage();
    if (!page)
        return;
    if (change->oldState() == Qt::WindowMinimized)
        page->show();
    else if (change->oldState() == Qt::WindowMaximized)
        page->hide();
}

ClientTabbarContainer::ClientTabbarContainer(ClientContainer *container, QWidget *parent)
    : QFrame(parent)
    , clientContainer(container)
    , tabBar(container->tabWidget()->getTabBar())
    , tabWidget(container->tabWidget())
{
    setObjectName(QStringLiteral("ClientTabbarContainer"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabBar);
    HCore::instance()->addStyle2View(this, QStringLiteral("clienttabbar.css"));
}

void ClientTabbarContainer::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void ClientTabbarContainer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
}
