// The main window's frame and lifecycle: construction steps, start pages,
// skins, navigation, zoom and sound, closing and restart.

#include "rkmainwindow.h"


#include "widgets/rkbottombarwidget.h"
#include "widgets/rknavgationbar.h"
#include "widgets/rktabstackedwidget.h"
#include "widgets/rkzevaltables.h"

#include <bookmarks/rkbookmarksmanager.h>
#include <history/rkhistorymanager.h>
#include <login/rkcheckdialog.h>
#include <marketstore/rkfinancemanager.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkconnector.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>
#include <rkcore/rkframelesshelper.h>
#include <rkcore/rkpic.h>
#include <rkcore/rkstatebutton.h>
#include <rkcore/rktabbar.h>
#include <rkcore/rktitlebar.h>
#include <vxcore/happlication.h>
#include <vxlog/log.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <webapiclient/rkenterprisesapi.h>
#include <webapiclient/rklogtracking.h>

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWebEngineDownloadItem>
#include <QWebEngineProfile>

namespace {

QString cfgText(const char *key)
{
    return RkCore::instance()->value(QLatin1String(key), QString()).toString();
}

// Re-applies a style sheet's view of a dynamic property.
void repolish(QWidget *widget, const char *property, const QVariant &value)
{
    widget->style()->unpolish(widget);
    widget->setProperty(property, value);
    widget->style()->polish(widget);
}

void report(RkLogTracking::Behavior behavior, const QString &page = QString())
{
    RkLogTracking::instance()->saveUserBehavior(behavior, page, QString(), QString());
}

} // namespace

RkMainWindow::RkMainWindow(QWidget *parent)
    : RkBaseWinidow(parent),
      m_moreMenu(new RkCustomMenu(this)),
      m_skinMenu(new RkCustomMenu(this)),
      m_tabStack(new RkTabStackedWidget(this))
{
    RkCore::instance()->addStyle2View(this, QStringLiteral("main/mainwindow.css"));
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    readHotKeys();
}

RkMainWindow::~RkMainWindow()
{
    QObject::disconnect(RkEnterprisesApi::instance(), nullptr, nullptr, nullptr);
    QObject::disconnect(RkFinanceManager::instance(), nullptr, nullptr, nullptr);
    logExit(1);
    qDebug() << "RkMainWindow::~RkMainWindow";
    QCoreApplication::quit();
}

void RkMainWindow::showMainWindow(const UserInfo &, const QList<QNetworkCookie> &)
{
    report(RkLogTracking::Login);
    RkLogTracking::instance()->saveUserEnv();

    init();

    setWindowTitle(QStringLiteral("ZEVAL"));
    if (auto *app = qobject_cast<RkApplication *>(QCoreApplication::instance()))
        app->setRkmainWindow(this);
    showMaximized();
    setUseShadow(QVariant(cfgText("app.ini:useShadow")).toBool());

    const QStringList items = cfgText("compositeboard.ini:Settings/startPage").split(QLatin1Char(';'));
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char(':'));
        if (parts.size() != 2 || parts.at(0).isEmpty())
            continue;
        open(QUrl(QStringLiteral("view://compositepanel?pad_id=%1&title=%2&editable=0")
                      .arg(parts.at(0), parts.at(1))));
    }

    const QString home = cfgText("app.ini:homeUrl");
    setHomePage(home);
    open(QUrl(home));

    connect(RkRequestMenuData::instance(), &RkRequestMenuData::sigRequestFinished, this,
            &RkMainWindow::onMenuDataArrived, Qt::UniqueConnection);
    RkRequestMenuData::instance()->request();
}

void RkMainWindow::createHeader()
{
    createTitleBar();
    createNavgationBar();
    createBookmarkBar();
    createTabBar();
    createMoreMenu();
    createLogo();
    refreshIcon();
    // The title bar sits above the tool bars (navigation, bookmarks, tabs),
    // so it is the window's menu widget rather than part of the centre.
    setMenuWidget(m_titleBar);
    framelessHelper()->setWidgetMovable(true, RkTitleBar::DefaultHeight);
}

void RkMainWindow::createTitleBar()
{
    m_titleBar = new RkTitleBar(this);
    m_titleBar->setFixedHeight(30);
    m_titleBar->buttonBox()->setShowStyle(RkTitleBarButtonBox::ShowMinMaxClose);
    m_titleBar->buttonBox()->hide();

    auto *plugins = new QPushButton(m_titleBar);
    plugins->setObjectName(QStringLiteral("selectPluginBtn"));
    connect(plugins, &QPushButton::clicked, this, &RkMainWindow::signalShowPlugins);
    auto *cloud = new QPushButton(m_titleBar);
    cloud->setObjectName(QStringLiteral("cloudBtn"));
    connect(cloud, &QPushButton::clicked, this, &RkMainWindow::signalShowCloudWidget);
    auto *cfg = new QPushButton(m_titleBar);
    cfg->setObjectName(QStringLiteral("cfgBtn"));
    connect(cfg, &QPushButton::clicked, this, &RkMainWindow::signalShowCfgWidget);
    auto *skin = new RkStateButton(m_titleBar);
    skin->setObjectName(QStringLiteral("rkskinBtn"));
    skin->setMenu(m_skinMenu);
    connect(skin, &QPushButton::clicked, skin, &QPushButton::showMenu);

    auto *max = new RkStateButton(m_titleBar);
    max->setObjectName(QStringLiteral("rk_title_bar_max"));
    max->setFocusPolicy(Qt::ClickFocus);
    repolish(max, "state", QStringLiteral("restore"));
    connect(max, &QPushButton::clicked, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });
    auto *min = new RkStateButton(m_titleBar);
    min->setObjectName(QStringLiteral("rk_title_bar_min"));
    connect(min, &QPushButton::clicked, this, &QWidget::showMinimized);
    auto *close = new RkStateButton(m_titleBar);
    close->setObjectName(QStringLiteral("rk_title_bar_close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    connect(this, &RkBaseWinidow::signalNormalSized, max,
            [max] { repolish(max, "state", QStringLiteral("normal")); });
    connect(this, &RkBaseWinidow::signalMaximized, max,
            [max] { repolish(max, "state", QStringLiteral("restore")); });

    QHBoxLayout *insert = m_titleBar->buttonInserLayout();
    insert->addStretch();
    insert->setContentsMargins(2, 2, 2, 2);
    insert->setSpacing(10);
    for (QWidget *button : {static_cast<QWidget *>(plugins), static_cast<QWidget *>(cloud),
                            static_cast<QWidget *>(cfg), static_cast<QWidget *>(skin)})
        insert->addWidget(button, 0, Qt::AlignCenter);
    auto *windowButtons = new QHBoxLayout;
    windowButtons->setContentsMargins(87, 0, 5, 0);
    windowButtons->setSpacing(10);
    windowButtons->addWidget(min);
    windowButtons->addWidget(max);
    windowButtons->addWidget(close);
    insert->addLayout(windowButtons);
}

void RkMainWindow::createNavgationBar()
{
    m_navBar = new RkNavgationBar(QStringLiteral("navBar"), this);
    m_navBar->setObjectName(QStringLiteral("navBar"));
    m_navBar->setProperty("displayName", QStringLiteral("导航工具栏"));
    m_navBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_historyBtn = new QToolButton(this);
    m_historyBtn->setToolTip(QStringLiteral("历史记录"));
    m_historyBtn->setText(QStringLiteral("历史记录"));
    m_historyBtn->hide();
    m_moreBtn = new QToolButton(this);
    m_moreBtn->setIcon(RkPic::icon(QStringLiteral("more"), QStringLiteral("png")));
    m_moreBtn->setText(QStringLiteral("更多"));
    m_moreBtn->setToolTip(QStringLiteral("更多"));
    m_moreBtn->hide();

    auto *leftSpacing = new QLabel(m_navBar);
    leftSpacing->setObjectName(QStringLiteral("lbNavBarLeftSpacing"));
    const QList<QAction *> actions = m_navBar->actions();
    m_navBar->insertWidget(actions.isEmpty() ? nullptr : actions.first(), leftSpacing);
    auto *rightSpacing = new QLabel(m_navBar);
    rightSpacing->setObjectName(QStringLiteral("lbLeftSpacing"));
    m_navBar->addWidget(rightSpacing);
    addToolBar(m_navBar);
}

void RkMainWindow::createBookmarkBar()
{
    addToolBarBreak(Qt::TopToolBarArea);
    m_bookmarkBar = RkBookmarksManager::globalBookmarksManager()->toolbar();
    m_bookmarkBar->setObjectName(QStringLiteral("bookmark"));
    m_bookmarkBar->setProperty("displayName", QStringLiteral("书签栏"));
    m_bookmarkBar->setParent(this);
    m_bookmarkBar->setMovable(false);
    const QList<QAction *> actions = m_bookmarkBar->actions();
    if (!actions.isEmpty()) {
        auto *spacing = new QLabel(m_bookmarkBar);
        spacing->setObjectName(QStringLiteral("lbLeftSpacing"));
        m_bookmarkBar->insertWidget(actions.first(), spacing);
    }
    addToolBar(m_bookmarkBar);
    m_bookmarkBar->hide();
}

void RkMainWindow::createTabBar()
{
    addToolBarBreak(Qt::TopToolBarArea);
    m_tabBar = new RkTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_tabStack->setTabBar(m_tabBar);

    auto *tabBarBg = new QToolBar(this);
    tabBarBg->setObjectName(QStringLiteral("tabBarBg"));
    tabBarBg->setMovable(false);
    tabBarBg->setFloatable(false);
    auto *spacing = new QLabel(tabBarBg);
    spacing->setObjectName(QStringLiteral("lbLeftSpacing"));
    tabBarBg->addWidget(spacing);
    tabBarBg->addWidget(m_tabBar);
    addToolBar(tabBarBg);

    if (cfgText("app.ini:useFuncBtn").toLower() == QLatin1String("true")) {
        m_featureMenuBtn = new QToolButton(this);
        m_featureMenuBtn->setObjectName(QStringLiteral("tbFeatureMenu"));
        m_featureMenuBtn->setText(QStringLiteral("功能菜单"));
        m_featureMenuBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The button opens the function menu; it sits at the left of the
        // tab row, where the menu pops up from.
        spacing->hide();
        tabBarBg->insertWidget(tabBarBg->actions().value(0), m_featureMenuBtn);
    }
}

void RkMainWindow::createMoreMenu()
{
    QAction *newTab = m_moreMenu->addAction(QStringLiteral("打开新标签"));
    newTab->setShortcut(QKeySequence());
    connect(newTab, &QAction::triggered, this,
            [this] { open(QUrl::fromUserInput(cfgText("servercfg.ini:defaultweb/url"))); });
    m_moreMenu->addSeparator()->setObjectName(QStringLiteral("tbSeparator"));

    QAction *showBar = m_moreMenu->addAction(m_bookmarkBar->property("displayName").toString());
    showBar->setShortcut(QKeySequence());
    showBar->setCheckable(true);
    showBar->setChecked(false);
    connect(showBar, &QAction::toggled, m_bookmarkBar, &QWidget::setVisible);
    connect(m_bookmarkBar, &QToolBar::visibilityChanged, showBar, &QAction::setChecked);
    m_moreMenu->addSeparator();

    m_historyMenu = RkHistoryManager::globalHistoryManager()->menu();
    m_historyMenu->setTitle(QStringLiteral("历史记录"));
    QAction *history = m_moreMenu->addMenu(m_historyMenu);
    history->setShortcut(QKeySequence());
    connect(history, &QAction::triggered, this, &RkMainWindow::showHistory);
    QAction *download = m_moreMenu->addAction(QStringLiteral("下载"));
    download->setShortcut(QKeySequence());
    connect(download, &QAction::triggered, this, &RkMainWindow::showDownload);
    m_bookmarkMenu = RkBookmarksManager::globalBookmarksManager()->menu();
    m_bookmarkMenu->setTitle(QStringLiteral("收藏夹"));
    m_moreMenu->addMenu(m_bookmarkMenu)->setShortcut(QKeySequence());
    m_moreMenu->addSeparator();
    QAction *quit = m_moreMenu->addAction(QStringLiteral("退出(&x)"));
    quit->setShortcut(QKeySequence());
    connect(quit, &QAction::triggered, this, &QWidget::close);

    m_historyMenu->setStyleSheet(styleSheet());
    m_bookmarkMenu->setStyleSheet(styleSheet());
}

void RkMainWindow::createLogo()
{
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("lbLogo"));
    logo->move(18, 7);
    logo->setFixedSize(52, 52);
}

void RkMainWindow::refreshIcon()
{
    if (m_featureMenuBtn)
        m_featureMenuBtn->setIcon(RkPic::icon(QStringLiteral("function_icon1"), QStringLiteral("png")));
    if (m_historyBtn)
        m_historyBtn->setIcon(RkPic::icon(QStringLiteral("history"), QStringLiteral("png")));
    if (m_moreBtn)
        m_moreBtn->setIcon(RkPic::icon(QStringLiteral("more"), QStringLiteral("png")));
}

void RkMainWindow::createCenterWidget()
{
    setCenterWidget(m_tabStack);
}

void RkMainWindow::createBottomFrame()
{
    QStatusBar *status = statusBar();
    status->setFixedHeight(30);
    status->setContentsMargins(0, 0, 0, 0);

    m_bottomBar = new RkBottomBarWidget(this);
    m_bottomBar->hide();
    m_bottomBar->setMinimumWidth(140);
    connect(m_bottomBar, &RkBottomBarWidget::signalValueChanged, this, &RkMainWindow::setZoomFactor);
    connect(m_bottomBar, &RkBottomBarWidget::signalMutedChanged, this, &RkMainWindow::setAudioMuted);

    // Before the trading frame has a bottom bar the status bar stays empty.
    if (QFrame *tradingBar = VxMainFrameInterface::GetInstance()->getBottomBar()) {
        tradingBar->setContentsMargins(0, 0, 0, 0);
        tradingBar->setParent(nullptr);
        tradingBar->setVisible(true);
        tradingBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        tradingBar->resize(status->size());
        status->addPermanentWidget(tradingBar, 1);
    }
}

void RkMainWindow::createMenu()
{
    auto *group = new QActionGroup(m_skinMenu);
    group->setExclusive(true);
    for (const QString &skinId : RkCore::instance()->getAllSkins()) {
        QAction *action = m_skinMenu->addAction(rkSkinDisplayName(skinId));
        action->setShortcut(QKeySequence());
        action->setData(skinId);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [skinId] { RkCore::instance()->changeSkin(skinId); });
    }
    RkBaseWinidow::createMenu();
}

void RkMainWindow::createConnect()
{
    RkConnector::registerSlot(this, SLOT(open(QUrl)), QStringLiteral("open"));
    RkConnector::registerSlot(this, SLOT(showBookmark()), QStringLiteral("showBookmark"));
    RkConnector::registerSlot(this, SLOT(showHistory()), QStringLiteral("showHistory"));
    RkConnector::registerSlot(this, SLOT(showMore()), QStringLiteral("showMore"));

    connect(m_skinMenu, &QMenu::aboutToShow, this, [this] {
        const QString current = RkCore::instance()->getCurrentSkinId();
        for (QAction *action : m_skinMenu->actions())
            action->setChecked(action->data().toString() == current);
    });
    connect(RkBookmarksManager::globalBookmarksManager(), &RkBookmarksManager::signalOpenUrl, this,
            &RkMainWindow::open);
    connect(RkHistoryManager::globalHistoryManager(), &RkHistoryManager::signalOpenUrl, this,
            &RkMainWindow::open);
    if (m_featureMenuBtn)
        connect(m_featureMenuBtn, &QToolButton::clicked, this, &RkMainWindow::showFeatureMenu);
    connect(m_historyBtn, &QToolButton::clicked, this, &RkMainWindow::showHistory);
    connect(m_moreBtn, &QToolButton::clicked, m_moreBtn, &QToolButton::showMenu);
    connect(m_tabStack, &QStackedWidget::currentChanged, this, [this] {
        m_navBar->setCurrentNavPage(qobject_cast<IRkNavigation *>(m_tabStack->currentWidget()));
        emit signalCurrentPageChanged();
    });
    connect(QWebEngineProfile::defaultProfile(), &QWebEngineProfile::downloadRequested, this,
            &RkMainWindow::onDownloadRequested);
    connect(RkCore::instance(), &RkCore::signalSkinChanged, this, &RkMainWindow::refreshIcon);
    RkBaseWinidow::createConnect();
}

void RkMainWindow::loadSkin(const QVariant &style)
{
    if (!style.isValid())
        return;
    const QString sheet = style.toString();
    setStyleSheet(sheet);
    if (m_historyMenu)
        m_historyMenu->setStyleSheet(sheet);
    if (m_bookmarkMenu)
        m_bookmarkMenu->setStyleSheet(sheet);
}

QWidget *RkMainWindow::currentWidget()
{
    return m_tabStack->currentWidget();
}

IRkAbstractPage *RkMainWindow::currentPage()
{
    return m_tabStack ? m_tabStack->currentPage() : nullptr;
}

void RkMainWindow::nextPage()
{
    const int index = m_tabStack->currentIndex();
    if (index < 0)
        return;
    m_tabStack->setCurrentIndex(index + 1 < m_tabStack->count() ? index + 1 : 0);
}

void RkMainWindow::gotoPage(int index)
{
    m_tabStack->setCurrentIndex(index);
}

void RkMainWindow::setQuoteGridData(const QList<QVariant> &lstData, const QString &sTitle)
{
    m_quoteGridData = lstData;
    m_quoteGridTitle = sTitle;
}

void RkMainWindow::addGlobalMsg(const QString &) {}
void RkMainWindow::showMore() {}

// Navigation goes to the current page.

bool RkMainWindow::hasBack()
{
    auto *page = qobject_cast<IRkNavigation *>(currentWidget());
    return page && page->hasBack();
}

void RkMainWindow::goBack()
{
    if (auto *page = qobject_cast<IRkNavigation *>(currentWidget()))
        page->goBack();
}

bool RkMainWindow::hasForward()
{
    auto *page = qobject_cast<IRkNavigation *>(currentWidget());
    return page && page->hasForward();
}

void RkMainWindow::goForward()
{
    if (auto *page = qobject_cast<IRkNavigation *>(currentWidget()))
        page->goForward();
}

void RkMainWindow::stop()
{
    if (auto *page = qobject_cast<IRkNavigation *>(currentWidget()))
        page->stop();
}

QStringList RkMainWindow::getBackList()
{
    auto *page = qobject_cast<IRkNavigation *>(currentWidget());
    return page ? page->getBackList() : QStringList();
}

QStringList RkMainWindow::getForwardList()
{
    auto *page = qobject_cast<IRkNavigation *>(currentWidget());
    return page ? page->getForwardList() : QStringList();
}

void RkMainWindow::goHome()
{
    if (m_tabStack->count() == 0)
        return;
    m_tabBar->setCheckedTab(m_tabBar->tabButton(m_tabStack->widget(0)));
    m_tabStack->setCurrentIndex(0);
}

void RkMainWindow::refresh(const QUrl &url, const QVariant &data)
{
    if (IRkAbstractPage *page = currentPage())
        page->refresh(url, data);
}

QString RkMainWindow::signalNavIconEnabledChanged()
{
    return QStringLiteral("2signalNavIconEnabledChanged(IRkNavigation::NavAction,bool)");
}

void RkMainWindow::setZoomFactor(double factor)
{
    if (qFuzzyCompare(factor, m_zoomFactor))
        return;
    m_zoomFactor = factor;
    for (int i = 0; i < m_tabStack->count(); ++i) {
        if (auto *page = qobject_cast<IRkZoom *>(m_tabStack->widget(i)))
            page->setZoomFactor(factor);
    }
}

void RkMainWindow::setAudioMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    for (int i = 0; i < m_tabStack->count(); ++i) {
        if (auto *page = qobject_cast<IRkAudioMuted *>(m_tabStack->widget(i)))
            page->setAudioMuted(muted);
    }
}

bool RkMainWindow::askUser(const QString &title, const QString &text)
{
    return RkCheckDialog::showCheckDialog(this, title, text);
}

void RkMainWindow::closeEvent(QCloseEvent *event)
{
    report(RkLogTracking::Logout);
    if (!m_restarting && !m_closingForRestart
        && !askUser(QStringLiteral("关闭提示"), QStringLiteral("确定退出终端?"))) {
        event->ignore();
        return;
    }
    RkBaseWinidow::closeEvent(event);
    emit signalAboutToClose();
}

bool RkMainWindow::quitApp(bool isReboot)
{
    if (isReboot)
        return askUser(QStringLiteral("注销提示"), QStringLiteral("是否注销当前用户？"));
    return askUser(QStringLiteral("关闭提示"), QStringLiteral("确定退出终端?"));
}

void RkMainWindow::reBoot()
{
    if (!quitApp(true)) {
        m_restarting = false;
        return;
    }
    m_restarting = true;
    RkCore::instance()->setValue(QStringLiteral("UserInfo.ini:reboot/flag"), true);
    RkCore::instance()->reboot();
}

void RkMainWindow::moveEvent(QMoveEvent *event)
{
    RkBaseWinidow::moveEvent(event);
    auto *app = qobject_cast<HApplication *>(QCoreApplication::instance());
    QWidget *tradingWindow = app ? app->mainWindow() : nullptr;
    if (tradingWindow && tradingWindow != this)
        QCoreApplication::sendEvent(tradingWindow, event);
}
