// The main window's menus from the server's menu trees, the function menu,
// and the small command handlers behind the built-in commands.

#include "rkmainwindow.h"


#include "widgets/rkaboutfm.h"
#include "widgets/rknavgationbar.h"
#include "widgets/rknorightframe.h"
#include "widgets/rktabstackedwidget.h"
#include "widgets/rkzevaltables.h"

#include <appcfgstore/rkappconfig.h>
#include <bookmarks/rkbookmarksmanager.h>
#include <downloadwindow/rkdownloadmananger.h>
#include <featuremenu/rkfunctionmenu.h>
#include <history/rkhistorymanager.h>
#include <login/rkchangepwdui.h>
#include <rkcore/rkbasedlg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>
#include <rkcore/rktabbar.h>
#include <rkcore/rktitlebar.h>
#include <vxcm/id.h>
#include <vxcore/hcore.h>
#include <vxwidget/vxdialog.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <webapiclient/rklogtracking.h>

#include <QAction>
#include <QBoxLayout>
#include <QDebug>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

void report(RkLogTracking::Behavior behavior, const QString &page)
{
    RkLogTracking::instance()->saveUserBehavior(behavior, page, QString(), QString());
}

// The caption of a menu entry, with its hot key in brackets.
QString entryText(const _FunctionMenuNode &node)
{
    if (node.hotKey.isEmpty())
        return node.menuCaption;
    return node.menuCaption + QLatin1Char('(') + node.hotKey + QLatin1Char(')');
}

// Filters a top-level node of type "1" by the locally enabled menu ids:
// type-"2" children that are not local go, and so do the type-"3"
// grandchildren under the rest; the kept type-"2" children move behind the
// children of other types, in their own order.
void filterByLocalMenus(_FunctionMenuNode &node, const QStringList &localMenus)
{
    QList<_FunctionMenuNode> others;
    QList<_FunctionMenuNode> typeTwo;
    for (const _FunctionMenuNode &child : qAsConst(node.children)) {
        if (child.menuType != QLatin1String("2")) {
            others.append(child);
            continue;
        }
        if (!localMenus.contains(child.menuId))
            continue;
        _FunctionMenuNode copy = child;
        copy.children.clear();
        for (const _FunctionMenuNode &grandchild : child.children) {
            if (grandchild.menuType == QLatin1String("3") && !localMenus.contains(grandchild.menuId))
                continue;
            copy.children.append(grandchild);
        }
        typeTwo.append(copy);
    }
    node.children = others + typeTwo;
}

_FunctionMenuNode nodeOf(const QVariant &value, bool *ok = nullptr)
{
    const bool isNode = value.canConvert<_FunctionMenuNode>();
    if (ok)
        *ok = isNode;
    return isNode ? value.value<_FunctionMenuNode>() : _FunctionMenuNode();
}

} // namespace

void RkMainWindow::onMenuDataArrived(bool ok)
{
    if (!ok) {
        qDebug() << "request menu data failed!";
        return;
    }
    createMenuBar();
    createFunctionMenu();
}

void RkMainWindow::createFunctionMenu()
{
    if (!m_functionMenu) {
        m_functionMenu = new RkFunctionMenu(this);
        m_functionMenu->hide();
        connect(m_functionMenu, qOverload<const QString &, const QString &>(&RkFunctionMenu::sigFunctionMenuTriggered),
                this, [this](const QString &id, const QString &url) {
                    qDebug() << url << " id " << id;
                    open(QUrl(url));
                });
    }
    QList<_FunctionMenuNode> nodes;
    RkRequestMenuData::instance()->getFunctionMenuData(nodes);
    m_functionMenu->setFunctionMenuData(nodes);
}

void RkMainWindow::createMenuBar()
{
    if (!m_titleBar)
        return;
    QList<_FunctionMenuNode> tree;
    RkRequestMenuData::instance()->getSystemMenuData(tree);
    const QStringList localMenus = RkCore::instance()->getLocalMenus();

    if (!m_titleMenuBar) {
        m_titleMenuBar = new QMenuBar(this);
        m_titleMenuBar->setObjectName(QStringLiteral("titleMenuBar"));
        m_titleMenuBar->setCursor(Qt::PointingHandCursor);
        if (auto *layout = qobject_cast<QBoxLayout *>(m_titleBar->layout())) {
            layout->insertStretch(2, 1);
            layout->insertWidget(2, m_titleMenuBar, 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    m_titleMenuBar->clear();

    for (_FunctionMenuNode node : tree) {
        if (node.menuType == QLatin1String("1")) {
            if (!localMenus.contains(node.menuId))
                continue;
            filterByLocalMenus(node, localMenus);
        }
        const QString text = entryText(node);
        if (node.children.isEmpty()) {
            QAction *action = m_titleMenuBar->addAction(text);
            action->setProperty("featureMenuData", QVariant::fromValue(node));
            connect(action, &QAction::triggered, this, &RkMainWindow::slotActionTriggered);
            continue;
        }
        auto *menu = new RkCustomMenu(text, m_titleMenuBar);
        connect(menu, &QMenu::triggered, this, &RkMainWindow::slotMenuBarActionTriggered);
        connect(menu, &QMenu::aboutToShow, this, [menu] { report(RkLogTracking::Open, menu->title()); });
        connect(menu, &QMenu::aboutToHide, this, [menu] { report(RkLogTracking::Close, menu->title()); });
        createMenu(menu, node);
        m_titleMenuBar->addMenu(menu);
    }
}

void RkMainWindow::createMenu(QMenu *pMenu, const _FunctionMenuNode &menuNode)
{
    if (!pMenu)
        return;
    for (const _FunctionMenuNode &child : menuNode.children)
        createSubMenu(pMenu, child);
}

void RkMainWindow::createSubMenu(QMenu *pMenu, const _FunctionMenuNode &menuNode)
{
    if (!pMenu)
        return;
    if (menuNode.children.isEmpty()) {
        auto *action = new QAction(entryText(menuNode), pMenu);
        action->setIconVisibleInMenu(false);
        action->setData(QVariant::fromValue(menuNode));
        pMenu->addAction(action);
        pMenu->addSeparator();
        gMenuUrls.append(menuNode.menuUrl);
        return;
    }
    auto *sub = new RkCustomMenu(menuNode.menuCaption, pMenu);
    createMenu(sub, menuNode);
    pMenu->addMenu(sub);
    pMenu->addSeparator();
}

void RkMainWindow::actionPath(QAction *action, QString &path)
{
    path = action->text();
    const QList<QWidget *> owners = action->associatedWidgets();
    for (QWidget *owner : owners) {
        if (auto *menu = qobject_cast<QMenu *>(owner)) {
            actionPath(menu, path);
            return;
        }
    }
}

void RkMainWindow::actionPath(QMenu *menu, QString &path)
{
    for (QWidget *widget = menu; widget; widget = widget->parentWidget()) {
        auto *current = qobject_cast<QMenu *>(widget);
        if (!current)
            break;
        path = current->title() + QLatin1Char('/') + path;
    }
}

void RkMainWindow::slotActionTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const _FunctionMenuNode node = nodeOf(action->property("featureMenuData"));
    qDebug() << "menubar action triggered";
    qDebug() << node.menuCaption << node.menuUrl;
    qDebug() << ", node.mAuth=" << node.auth;
    if (!node.auth) {
        showNoRightTips();
        return;
    }
    QString path;
    actionPath(action, path);
    report(RkLogTracking::Open, path);
    open(QUrl(node.menuUrl));
}

void RkMainWindow::slotMenuBarActionTriggered(QAction *action)
{
    if (!action) {
        qDebug() << "action == nullptr";
        return;
    }
    qDebug() << "action text: " << action->text();
    bool ok = false;
    const _FunctionMenuNode node = nodeOf(action->data(), &ok);
    if (!ok)
        return;
    qDebug() << "action triggered: " << node.menuUrl << ", menuNode.mAuth=" << node.auth;
    if (!node.auth) {
        showNoRightTips();
        return;
    }
    QString path;
    actionPath(action, path);
    report(RkLogTracking::Open, path);
    open(QUrl(node.menuUrl));
}

void RkMainWindow::slotOpenMenuByMenuId(const QString &menuId)
{
    QList<_FunctionMenuNode> tree;
    RkRequestMenuData::instance()->getSystemMenuData(tree);
    for (const _FunctionMenuNode &node : qAsConst(tree)) {
        qDebug() << node.menuId;
        for (const _FunctionMenuNode &child : node.children) {
            qDebug() << child.menuId;
            if (child.menuId == menuId) {
                open(QUrl(child.menuUrl));
                return;
            }
        }
    }
}

void RkMainWindow::showFeatureMenu()
{
    if (!m_functionMenu || m_functionMenu->actionCount() == 0)
        return;
    // Without the function-menu button the menu opens under the tab row's
    // left end.
    QWidget *anchor = m_featureMenuBtn ? static_cast<QWidget *>(m_featureMenuBtn)
                                       : static_cast<QWidget *>(m_tabBar);
    m_functionMenu->move(anchor->mapToGlobal(QPoint(0, 0)) - QPoint(16, 8));
    if (m_firstFunctionMenuShowing) {
        m_firstFunctionMenuShowing = false;
        const int statusTop = statusBar()->mapTo(this, QPoint(0, 0)).y();
        const int menuTop = mapFromGlobal(m_functionMenu->pos()).y();
        m_functionMenu->resize(m_functionMenu->width(), m_functionMenu->shadowBorder() + statusTop - menuTop);
    }
    m_functionMenu->setVisible(m_functionMenu->isHidden());
    report(RkLogTracking::Open, QStringLiteral("nd:featuremenu"));
}

void RkMainWindow::showHistory()
{
    report(RkLogTracking::Open, QStringLiteral("nd:history"));
    RkHistoryManager::globalHistoryManager()->showUi();
    report(RkLogTracking::Close, QStringLiteral("nd:history"));
}

void RkMainWindow::showBookmark()
{
    report(RkLogTracking::Open, QStringLiteral("nd:bookmark"));
    RkBookmarksManager *store = RkBookmarksManager::globalBookmarksManager();
    store->getBooksDatas(false);
    store->showUi();
    report(RkLogTracking::Close, QStringLiteral("nd:bookmark"));
}

void RkMainWindow::showDownload()
{
    report(RkLogTracking::Open, QStringLiteral("nd:download"));
    RkDownloadMananger::instance()->showDownloadWindow();
    report(RkLogTracking::Close, QStringLiteral("nd:download"));
}

void RkMainWindow::showAddFav()
{
    IRkAbstractPage *page = currentPage();
    if (!page)
        return;
    const QString url = page->pageUrl();
    RkBookmarksManager *store = RkBookmarksManager::globalBookmarksManager();
    const tagBookMarksItem item = store->hasThisUrl(url);
    RkLogTracking::instance()->saveUserBehavior(RkLogTracking::Open, QStringLiteral("nd:addfav"), QString(), url);
    store->showAddDialog(url, page->title(), item, item.id > 0);
    RkLogTracking::instance()->saveUserBehavior(RkLogTracking::Close, QStringLiteral("nd:addfav"), QString(), url);
    if (m_navBar)
        m_navBar->slotUpdateUrl(QUrl(url));
}

void RkMainWindow::showChangePwd()
{
    report(RkLogTracking::Open, QStringLiteral("nd:changepwd"));
    RkModifiedDlg dialog;
    dialog.exec(this);
    report(RkLogTracking::Close, QStringLiteral("nd:changepwd"));
}

void RkMainWindow::showAbout()
{
    report(RkLogTracking::Open, QStringLiteral("nd:about"));
    {
        RkBaseDlg dialog(this);
        dialog.setObjectName(QStringLiteral("aboutsDlg"));
        dialog.setCenterWidget(new RkAboutFm);
        dialog.resize(600, 400);
        dialog.exec();
    }
    report(RkLogTracking::Close, QStringLiteral("nd:about"));
}

void RkMainWindow::showNoRightTips()
{
    report(RkLogTracking::Open, QStringLiteral("nd:noright"));
    {
        RkBaseDlg dialog(this);
        auto *frame = new RkNoRightFrame;
        const USERINFO user = RkAppConfig::instance()->getUserInfo();
        frame->setInfo(user.custMgrName, user.custMgrContact);
        dialog.setCenterWidget(frame);
        dialog.resize(380, 220);
        dialog.exec();
    }
    report(RkLogTracking::Close, QStringLiteral("nd:noright"));
}

void RkMainWindow::showBindAccount()
{
    showAccountDialog(QStringLiteral("nd:bindAccount"), QStringLiteral("资金账户管理"),
                      QStringLiteral("VXApp.AccountBinding"), m_bindAccountDlg, false);
}

void RkMainWindow::showCancelAccount()
{
    showAccountDialog(QStringLiteral("nd:cancelAccount"), QStringLiteral("注销账号"),
                      QStringLiteral("VXApp.AccountClosing"), m_cancelAccountDlg, true);
}

void RkMainWindow::showAccountDialog(const QString &command, const QString &title, const QString &pluginId,
                                     QPointer<VxDialog> &dialog, bool cancellation)
{
    report(RkLogTracking::Open, command);
    if (!dialog) {
        dialog = new VxDialog(title, false, this, 0, true, true, 0);
        if (cancellation)
            dialog->setFixedSize(560, 350);
        const Id id = Id::fromSetting(pluginId);
        QObject *object = id.isValid() ? HCore::instance()->createCustomObject(id) : nullptr;
        if (auto *page = qobject_cast<VxPluginBaseWidget *>(object)) {
            page->setPluginWidgetPropety(QStringLiteral("PluginInstanceID"), pluginId);
            page->initialize();
            dialog->addWidget(page);
            if (cancellation)
                connect(page, &VxPluginBaseWidget::signalClosePluginWidget, dialog.data(),
                        &VxDialog::slotClosePluginWidget);
        } else {
            delete object;
        }
    }
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    if (dialog->isHidden())
        dialog->show();
    report(RkLogTracking::Close, command);
}
