#include "hmainframe.h"

#include "framebars.h"
#include "presenterclass.h"
#include "vxmainframeinterface.h"

#include "../container/clientcontainer.h"
#include "../docks/vxdockwidget.h"
#include "../gallery/plugintempletewidget.h"
#include "../layout/mainframeservices.h"
#include "../menus/leftbarcontainer.h"
#include "../menus/leftmenuwidgets.h"
#include "../settings/shortcutkeys.h"
#include "../settings/userdataupdown.h"
#include "../titlebar/titlebar.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxcfg/configmanager.h>
#include <vxcfg/settingsdatabase.h>
#include <vxcm/id.h>
#include <vxcore/happlication.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxlog/log.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxplugin/plugindetailsview.h>
#include <vxplugin/plugininfo.h>
#include <vxplugin/pluginview.h>
#include <vxwidget/vxdialog.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <unistd.h>

using F = Quorix_Fields;

namespace {

std::function<void()> g_processEnd;
std::function<int(QDialog *)> g_modalRunner;
int g_closeDelayMs = 1000;
int g_edge = 0;

// The layout engine's seams, served by the main frame.
class ShellServices : public MainFrameServices
{
public:
    explicit ShellServices(HMainFrame *frame)
        : m_frame(frame)
    {
    }

    void sendMenuAlterRequest(const QVariantMap &record) override
    {
        PresenterClass::instance()->sendAlterMenuRequest(record);
    }
    void refreshCollectLayoutList() override
    {
        if (m_frame)
            emit m_frame->signalRefreshCollectLayoutList();
    }
    void uploadInfo(const QString &event, const QString &pageId, const QString &title, const QString &buttonId,
                    const QVariantMap &extra) override
    {
        emit VxMainFrameInterface::GetInstance()->signalUploadInfo(event, pageId, title, buttonId, extra);
    }
    void registerShortCutKey(QObject *object) override
    {
        VxShortCutKeyManager::getInstance()->registerShortCutKey(object);
    }
    bool editMenuProperties(QWidget *parent, QVariantMap &properties) override
    {
        VxDialog dialog(QStringLiteral("菜单属性设置"), true, parent, 1 | 2, true, true, 1);
        auto *form = new MenuPropertySetting;
        form->setMenuProperty(properties);
        dialog.addWidget(form);
        if (HMainFrame::runModal(&dialog) != QDialog::Accepted)
            return false;
        properties = form->getMenuProperty();
        return true;
    }

private:
    QPointer<HMainFrame> m_frame;
};

QWidget *createDefaultPage(QWidget *parent)
{
    return new HDefaultPage(parent);
}

} // namespace

void HMainFrame::setProcessEnd(std::function<void()> end)
{
    g_processEnd = std::move(end);
}

void HMainFrame::setCloseDelay(int ms)
{
    g_closeDelayMs = ms;
}

void HMainFrame::setModalRunner(std::function<int(QDialog *)> runner)
{
    g_modalRunner = std::move(runner);
}

int HMainFrame::runModal(QDialog *dialog)
{
    return g_modalRunner ? g_modalRunner(dialog) : dialog->exec();
}

HMainFrame::HMainFrame(QWidget *parent)
    : QFrame(parent)
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        m_normalGeometry = QRect(a.left() + a.width() / 12, a.top() + a.height() / 12, a.width() * 5 / 6,
                                 a.height() * 5 / 6);
    }
    m_movable = true;
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(420, 360);
    resize(420, 360);

    // The title and the account are known only after login: mainFrameShow
    // sets them.
    m_floating = new SuspendedWindowWidget(nullptr);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_floating->move(screen->availableVirtualGeometry().width() / 2, 200);
    connect(m_floating, &SuspendedWindowWidget::signalSuspendedWindowsExpand, this,
            &HMainFrame::slotSuspendedWindowExpand);
    connect(m_floating, &SuspendedWindowWidget::signalSuspendedSelectPlugin, this,
            &HMainFrame::slotSuspendedSelectPlugin);
    // A double click on the compact window brings the full frame back.
    connect(m_floating, &SuspendedWindowWidget::signalDoubleClicked, this, [this] {
        m_compact = false;
        ShowMainWindow();
    });

    static ShellServices *services = nullptr;
    delete services;
    services = new ShellServices(this);
    MainFrameServices::setCurrent(services);
    DefaultPageFactory::setFactory(&createDefaultPage);
}

HMainFrame::~HMainFrame()
{
    VxShortCutKeyManager::getInstance()->unRegisterShortCutKey(HCore::instance()->mainWindow());
    if (qApp)
        qApp->removeEventFilter(this);
    // The tab widget's bar lives in the tab bar container: the container
    // of the tab widget goes first.
    delete m_clientContainer;
    m_clientContainer = nullptr;
    delete m_floating;
}

QFrame *HMainFrame::bottomBar() const
{
    return m_bottomBar;
}

void HMainFrame::mainFrameShow()
{
    if (m_shown)
        return;
    m_shown = true;
    setWindowTitle(CDataBase::GetInstance()->GetStaticCfgValue(Constants::CLIENT_PLATFORM_INFO,
                                                               Constants::CLIENT_PLATFORM_INFO_PRODUCENAME));
    m_floating->setAccount(CBusinessDataBase::GetInstance()->GetLoginAccount());
    m_floating->registerStyle();

    m_background = new QLabel(this);
    m_background->resize(size());
    setObjectName(QStringLiteral("mainFrame"));
    m_background->setObjectName(QStringLiteral("appBg"));

    if (Id::fromSetting(QVariant(QStringLiteral("VXApp.Frame.TopFrameBar"))).isValid())
        m_titleBar = qobject_cast<TitleBar *>(HCore::instance()->createCustomObject(QStringLiteral("VXApp.Frame.TopFrameBar")));
    if (!m_titleBar)
        m_titleBar = new TitleBar(nullptr);
    m_titleBar->setVisible(false);

    // The children are made in the frame's inner frame, where the layout
    // puts them: moving them there afterwards would restyle each again.
    QFrame *inner = buildLayout();
    m_leftBar = new LeftBarContainer(inner);
    m_leftTopBar = new LeftTopBarContainer(inner);
    m_clientContainer = new ClientContainer(inner);
    m_bottomBar = new BottomBar(this);
    m_bottomBar->hide();
    m_tabbar = new ClientTabbarContainer(m_clientContainer, inner);
    placeChildren(inner);

    connect(this, SIGNAL(signalOpenMenu(ClientMenuClass*)), m_clientContainer, SLOT(slotOpenMenu(ClientMenuClass*)));
    connect(this, &HMainFrame::signalRefreshCollectLayoutList, m_leftBar, &LeftBarContainer::signalRefreshCollectLayoutList);
    connect(m_leftTopBar, &LeftTopBarContainer::shrinkClicked, this, &HMainFrame::onMainTitleExpandBtnClicked);
    connect(m_leftTopBar, &LeftTopBarContainer::lockClicked, m_clientContainer, &ClientContainer::slotChangeLockStatue);
    connect(m_clientContainer, &ClientContainer::signlChangeLockStatus, m_leftTopBar, &LeftTopBarContainer::slotChangeLockStatus);
    connect(m_leftTopBar, &LeftTopBarContainer::signalLeftTopCollect, m_clientContainer, &ClientContainer::slotCopyLayoutFromLeftTop);
    connect(m_clientContainer, &ClientContainer::signalCollectStatusFromClient, m_leftTopBar, &LeftTopBarContainer::slotChangeCollectStatus);
    connect(m_clientContainer, &ClientContainer::signalCollectableStatusFromClient, m_leftTopBar, &LeftTopBarContainer::slotRevertStatus);
    connect(m_leftTopBar, &LeftTopBarContainer::signalleftTopRevertClicked, m_clientContainer, &ClientContainer::slotRevertLayoutStatus);
    connect(m_leftTopBar, &LeftTopBarContainer::saveLayoutClicked, m_clientContainer, &ClientContainer::slotSaveLayout);

    m_globalTimer = new QTimer(this);
    connect(m_globalTimer, &QTimer::timeout, this, &HMainFrame::slotGlobalTimeOut);
    m_globalTimer->setInterval(1000);
    const QVariant active = HCore::instance()->settings(Constants::ClientLock_Setting_ActiveLock);
    if (active.isValid()) {
        m_lockActive = active.toBool();
        m_lockRemaining = HCore::instance()->settings(Constants::ClientLock_Setting_LockTime).toInt();
        m_lockTime = m_lockRemaining;
    }
    m_globalTimer->start();

    PresenterClass *presenter = PresenterClass::instance();
    connect(presenter, &PresenterClass::popNewPluginInstance, this, &HMainFrame::slotPopNewPluginInstance, Qt::QueuedConnection);
    connect(presenter, &PresenterClass::closePluginInstance, this, &HMainFrame::slotClosePluginInstance, Qt::QueuedConnection);
    connect(presenter, &PresenterClass::swithPluginInstance, this, &HMainFrame::slotSwithPluginInstance, Qt::QueuedConnection);
    connect(presenter, &PresenterClass::operatorMenu, this, &HMainFrame::slotOperatorMenu, Qt::QueuedConnection);
    connect(presenter, &PresenterClass::signalBusinessMessageReject, this, &HMainFrame::slotBusinessMessageReject, Qt::QueuedConnection);
    connect(presenter, &PresenterClass::signalMenuAlterReponse, this, &HMainFrame::slotMenuAlterReponse, Qt::QueuedConnection);
    connect(presenter, &PresenterClass::signalClientReboot, this, &HMainFrame::slotClientReboot, Qt::QueuedConnection);
    connect(presenter, &PresenterClass::signalClientSettingChanged, this, &HMainFrame::slotClientSettingChanged, Qt::QueuedConnection);
    connect(presenter, &PresenterClass::signalUserAccountUpdate, m_clientContainer, &ClientContainer::slotUserAccountUpdate, Qt::QueuedConnection);
    connect(this, &HMainFrame::signalMainFrameMoved, m_clientContainer, &ClientContainer::slotMainFrameMoved, Qt::QueuedConnection);

    qApp->installEventFilter(this);
    hide();
    restore();
    connectTitleBar();
    qWarning() << "HMainFrame::mainFrameShow" << "main window initialisation starts";
    emit mainFrameLoadFinished();
    m_normalState = false;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    if (m_leftBar)
        m_leftBar->onTitleExpandBtnClicked(m_leftBarExpanded);
    qInfo() << "mainFrameShow";
    VxShortCutKeyManager::getInstance()->registerShortCutKey(HCore::instance()->mainWindow());
    m_systemConfig = new VxSystemConfigWidget(this, nullptr);
    m_systemConfig->setTargetObject(this);
    connect(m_systemConfig, &VxSystemConfigWidget::signalTriggerShortCutKey, this, &HMainFrame::slotTriggerShortCutKey);
}

QFrame *HMainFrame::buildLayout()
{
    auto *frameLayout = new QVBoxLayout(this);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_background);
    auto *bgLayout = new QVBoxLayout(m_background);
    bgLayout->setSpacing(0);
    bgLayout->setContentsMargins(0, 0, 0, 0);
    bgLayout->addWidget(m_titleBar);
    auto *inner = new QFrame(m_background);
    bgLayout->addWidget(inner);
    return inner;
}

void HMainFrame::placeChildren(QFrame *inner)
{
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_leftTopBar);
    top->addWidget(m_tabbar);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(m_leftBar);
    bottom->addWidget(m_clientContainer);
    innerLayout->addLayout(top);
    innerLayout->addLayout(bottom, 1);
}

void HMainFrame::connectTitleBar()
{
    connect(m_titleBar, &TitleBar::signalMinimized, this, [this] { showMinimized(); });
    connect(m_titleBar, &TitleBar::signalMaximized, this, [this] { slotMaximizeWindow(); });
    connect(m_titleBar, &TitleBar::signalRecoverd, this, [this] { slotRecoverWindow(); });
    connect(m_titleBar, &TitleBar::signalClose, this, [this] { slotCloseWindow(); });
    connect(m_titleBar, &TitleBar::signalSizeChanged, this, [this] { slotTitleBarSize(); });
    connect(m_titleBar, &TitleBar::signalSelectPlugin, this, [this] { slotSuspendedSelectPlugin(); });
    connect(m_titleBar, &TitleBar::signalChatBtn, this, [this] { slotChatBtn(); });
    connect(m_titleBar, &TitleBar::signalSelectChart, this, [this] { slotSelectChart(); });
    connect(m_titleBar, &TitleBar::signalCloudClick, this, [this] { slotCloudClick(); });
    connect(m_titleBar, &TitleBar::signalConfig, this, [this] { slotCfgBtnClick(); });
    connect(m_titleBar, SIGNAL(signalOpenMenu(QString)), m_clientContainer, SLOT(slotOpenMenu(QString)));
    connect(m_titleBar, &TitleBar::signalAdvertisementTriggered, this, [this](bool c) { slotAdvertisementTrigger(c); });
}

void HMainFrame::reportButton(const QString &button, int operation)
{
    PresenterClass *presenter = PresenterClass::instance();
    auto *event = new CEventMessageCommon;
    event->SetType(QVariant(EventMsgID::CLIENT_INFO_UPLOAD));
    event->SetSrcid(QStringLiteral("VXApp.Frame.MainFrame"));
    event->SetMsg(QVariantMap{{F::System::itemType, Quorix_Values::ClinetInfoUpload::SystemButtomClicked},
                              {F::System::itemValue, QStringLiteral("VXApp.Frame.MainFrame")},
                              {F::System::itemValueEx, button},
                              {F::System::operType, operation}});
    presenter->PutEvent(presenter->pluginPid(), event);
}

// ------------------------------------------------------------ geometry

void HMainFrame::slotMinimizeWindow()
{
    showMinimized();
}

void HMainFrame::slotMaximizeWindow()
{
    m_normalState = false;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(QCursor::pos())) {
            setGeometry(screen->availableGeometry());
            qDebug() << "HMainFrame::slotMaximizeWindow"
                     << QStringLiteral("最大化后窗口位于全局的%1*%2处").arg(mapToGlobal(QPoint(0, 0)).x()).arg(mapToGlobal(QPoint(0, 0)).y());
            return;
        }
    }
}

void HMainFrame::slotRecoverWindow()
{
    setGeometry(m_normalGeometry);
    m_normalState = true;
}

void HMainFrame::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    emit signalMainFrameMoved();
    if (m_normalState)
        m_normalGeometry = geometry();
}

void HMainFrame::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange)
        return;
    auto *change = static_cast<QWindowStateChangeEvent *>(event);
    if (change->oldState() & Qt::WindowMinimized) {
        slotMaximizeWindow();
    } else if ((change->oldState() & Qt::WindowMaximized) && (windowState() & Qt::WindowMinimized)) {
        // Only a minimise from the maximised state minimises; a restore
        // by the window manager keeps the window.
        showMinimized();
    }
    if (m_clientContainer)
        m_clientContainer->mainFrameStateChanged(event);
}

void HMainFrame::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_reloginShowing)
        if (auto *dialog = findChild<VxDialog *>(QStringLiteral("reloginDialog")))
            HCore::instance()->raiseWindow(dialog);
}

// ------------------------------------------------------------ events

bool HMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::Close:
        if (m_lockActive)
            m_lockRemaining = m_lockTime;
        break;
    default: break;
    }
    if (m_movable && watched == this && event->type() == QEvent::MouseMove && m_normalState) {
        const QPoint p = static_cast<QMouseEvent *>(event)->globalPos();
        const QRect g = geometry();
        g_edge = (qAbs(p.y() - g.top()) <= 5 ? 1 : 0) | (qAbs(p.x() - g.left()) <= 5 ? 2 : 0)
                 | (qAbs(p.x() - g.right()) <= 5 ? 4 : 0) | (qAbs(p.y() - g.bottom()) <= 5 ? 8 : 0);
        switch (g_edge) {
        case 1: case 8: setCursor(Qt::SizeVerCursor); break;
        case 2: case 4: setCursor(Qt::SizeHorCursor); break;
        case 3: case 12: setCursor(Qt::SizeFDiagCursor); break;
        case 5: case 10: setCursor(Qt::SizeBDiagCursor); break;
        default: setCursor(Qt::ArrowCursor); break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::AltModifier) {
            m_altHeld = true;
        } else {
            if (QApplication::keyboardModifiers() == Qt::ControlModifier
                && (key->key() == Qt::Key_F7 || key->key() == Qt::Key_F8 || key->key() == Qt::Key_F12))
                openDiagnosticDialog(key->key());
            m_altHeld = false;
        }
    }
    if (event->type() == QEvent::Close) {
        if (m_altHeld)
            return false;
        if (watched == this && !m_closable) {
            qInfo() << "this is not the ClosebuttonClick close event !";
            slotCloseWindow();
        }
    }
    return QFrame::eventFilter(watched, event);
}

VxDialog *HMainFrame::pluginPageDialog(const QString &title, const QString &pluginId, bool initializeFirst)
{
    auto *dialog = new VxDialog(title, false, this, 0, true, true, 0);
    if (Id::fromSetting(QVariant(pluginId)).isValid()) {
        if (auto *page = qobject_cast<VxPluginBaseWidget *>(HCore::instance()->createCustomObject(pluginId))) {
            page->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, pluginId);
            if (initializeFirst)
                page->initialize();
            dialog->addWidget(page);
            if (!initializeFirst)
                page->initialize();
        }
    }
    return dialog;
}

void HMainFrame::openDiagnosticDialog(int key)
{
    QPointer<VxDialog> *slot = nullptr;
    if (key == Qt::Key_F7) {
        slot = &m_pluginsDialog;
        if (!*slot) {
            auto *dialog = new VxDialog(QStringLiteral("已加载的插件"), false, this, 0, true, true, 0);
            auto *view = new PluginView;
            view->resize(640, 400);
            dialog->addWidget(view);
            connect(view, &PluginView::currentPluginChanged, this, &HMainFrame::currentPluginChanged);
            *slot = dialog;
        }
    } else {
        // The dictionary and the test pages are for system administrators.
        if (!FrameHelpers::isSysAdminLogin()) {
            qWarning() << "HMainFrame::eventFilter" << "diagnostic page refused for this account";
            return;
        }
        if (key == Qt::Key_F8) {
            slot = &m_dictionaryDialog;
            if (!*slot)
                *slot = pluginPageDialog(QStringLiteral("系统字典设置"), PluginID::SYSDICTIONARYPLUGIN, false);
        } else {
            slot = &m_testDialog;
            if (!*slot)
                *slot = pluginPageDialog(QStringLiteral("测试组件"), PluginID::PLUGIN_TEST, false);
        }
    }
    (*slot)->show();
    HCore::instance()->raiseWindow(*slot);
}

void HMainFrame::currentPluginChanged(PluginSpec *spec)
{
    if (!spec)
        return;
    VxDialog dialog(spec->name() + QStringLiteral("插件的详细信息"), true, this, 0, true, true, 1);
    auto *view = new PluginDetailsView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->update(spec);
    dialog.addWidget(view);
    runModal(&dialog);
}

// ------------------------------------------------------------ compact mode

void HMainFrame::HideMainWindow()
{
    if (!m_shown)
        return;
    reportButton(Quorix_Values::SystemButtonName::miniBtn, 1);
    setWindowOpacity(0);
    m_titleBar->hideTitleWidgets();
    m_leftBar->hideContent();
    m_clientContainer->hideForLayoutChange();
    m_floating->show();
    m_leftTopBar->hide();
    m_tabbar->hide();
}

void HMainFrame::slotTitleBarSize()
{
    HideMainWindow();
    m_compact = true;
}

void HMainFrame::ShowMainWindow()
{
    if (!m_shown)
        return;
    reportButton(Quorix_Values::SystemButtonName::miniBtn, 0);
    setWindowOpacity(1);
    m_floating->hide();
    m_titleBar->showTitleWidgets();
    m_leftBar->showContent();
    m_clientContainer->showForLayoutChange();
    m_leftTopBar->show();
    m_tabbar->show();
}

void HMainFrame::slotSuspendedWindowExpand()
{
    m_compact = false;
}

void HMainFrame::slotTriggerShortCutKey(int id)
{
    if (id == 2) {
        if (!m_compact)
            slotTitleBarSize();
        else
            m_compact = false;
    } else if (m_clientContainer) {
        m_clientContainer->setTriggerShortCutKey(id);
    }
}

// ------------------------------------------------------------ relays

void HMainFrame::slotPopNewPluginInstance(QString id, QVariant data)
{
    if (m_clientContainer)
        m_clientContainer->slotPopPluginInstance(id, data);
}

void HMainFrame::slotClosePluginInstance(QVariant data)
{
    if (m_clientContainer)
        m_clientContainer->slotdeletePluginInstance(data);
}

void HMainFrame::slotSwithPluginInstance(QVariant data)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(data, false);
    unpack.SetCurrentRow(0);
    if (m_clientContainer)
        m_clientContainer->slotSwithPluginInstance(unpack.GetValue(PluginPropety::PLUGININSTANCE_ID, QString()).toString());
}

void HMainFrame::slotAddPluginInstance(QString id, QString title, QVariantMap customerProp)
{
    if (!m_clientContainer)
        return;
    // Rights are checked again where an instance is made.
    if (!FrameHelpers::isSysAdminLogin() && !CBusinessDataBase::GetInstance()->getUserPluginRights().contains(id)) {
        qWarning() << "HMainFrame::slotAddPluginInstance" << "no right for plug-in" << id;
        return;
    }
    m_clientContainer->slotAddPluginInstance(id, title, customerProp);
}

void HMainFrame::slotAddPluginInstance(QString id, QString title)
{
    slotAddPluginInstance(id, title, QVariantMap());
}

void HMainFrame::slotDockWidgetMoved(QString containerID)
{
    if (m_clientContainer)
        m_clientContainer->slotDockWidgetMoved(containerID);
}

void HMainFrame::slotShowMainPage()
{
    if (!m_mainPage)
        return;
    m_mainPage->setVisible(!m_mainPage->isVisible());
}

void HMainFrame::slotResetUserCustomLayout(QString menuDetail, QString menuLayoyutDetail)
{
    if (m_clientContainer)
        m_clientContainer->closeCustomPage();
    if (m_leftBar)
        m_leftBar->resetUserCustomLayout(menuDetail, menuLayoyutDetail);
}

void HMainFrame::onMainTitleExpandBtnClicked(bool isClick)
{
    m_leftBarExpanded = isClick;
    if (m_leftBar)
        m_leftBar->onTitleExpandBtnClicked(isClick);
}

void HMainFrame::slotPopupNewWeb(QString s)
{
    if (m_clientContainer)
        m_clientContainer->slotNewWebLoad(s);
}

void HMainFrame::slotOpenMenuById(QString s)
{
    if (m_clientContainer)
        m_clientContainer->slotOpenMenu(s);
}

// ------------------------------------------------------------ dialogs

void HMainFrame::slotSuspendedSelectPlugin()
{
    if (!m_componentDialog) {
        auto *dialog = new VxDialog(QStringLiteral("组件列表"), false, this, 0, true, true, 0);
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
        auto *gallery = new PluginTempleteWidget;
        dialog->addWidget(gallery);
        dialog->show();
        dialog->setFixedWidth(gallery->property("defaultWidth").toInt());
        dialog->raise();
        connect(gallery, &PluginTempleteWidget::signalAddPluginInstance, this,
                qOverload<QString, QString, QVariantMap>(&HMainFrame::slotAddPluginInstance));
        connect(gallery, &PluginTempleteWidget::signalDockWidgetMoved, this, &HMainFrame::slotDockWidgetMoved);
        dialog->move(m_floating->componentButtonPosition());
        dialog->hide();
        m_componentDialog = dialog;
    }
    if (m_componentDialog->isHidden()) {
        m_componentDialog->setWindowFlags(m_componentDialog->windowFlags() | Qt::WindowStaysOnTopHint);
        m_componentDialog->show();
    } else {
        m_componentDialog->hide();
    }
}

void HMainFrame::slotChatBtn()
{
    VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("投资圈功能开发中... "), 1, HCore::instance()->mainWindow(), 0);
    runModal(&box);
}

void HMainFrame::slotSelectChart()
{
    VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("图表功能开发中... "), 1, HCore::instance()->mainWindow(), 0);
    runModal(&box);
}

void HMainFrame::slotCloudClick()
{
    reportButton(Quorix_Values::SystemButtonName::uploadBtn, 1);
    VxDialog dialog(QStringLiteral("用户数据上传下载"), true, this, 0, true, true, 0);
    auto *panel = new UserDataUpDown;
    panel->setAttribute(Qt::WA_DeleteOnClose);
    PresenterClass *presenter = PresenterClass::instance();
    connect(presenter, &PresenterClass::signalUserSettingsLoadFinished, panel, &UserDataUpDown::slotUserSettingsLoadFinished);
    connect(presenter, &PresenterClass::signalCustomMenuLayoutLoadFinished, panel, &UserDataUpDown::slotCustomMenuLayoutLoadFinished);
    connect(presenter, &PresenterClass::signalCustomMenuLayoutUpdateFinished, panel, &UserDataUpDown::slotCustomMenuLayoutUpdateFinished);
    connect(presenter, &PresenterClass::signalUserSettingsUpdateFinished, panel, &UserDataUpDown::slotUserSettingsUpdateFinished);
    connect(panel, &UserDataUpDown::signalResetUserCustomLayout, this, &HMainFrame::slotResetUserCustomLayout);
    connect(panel, &UserDataUpDown::signalSaveUserSettings, presenter, &PresenterClass::slotSaveUserSettings);
    connect(panel, &UserDataUpDown::signalSaveUserCustomlayout, presenter, &PresenterClass::slotSaveUserCustomlayout);
    dialog.addWidget(panel);
    runModal(&dialog);
}

void HMainFrame::slotCfgBtnClick()
{
    reportButton(Quorix_Values::SystemButtonName::settingBtn, 1);
    if (!m_settingsDialog)
        m_settingsDialog = pluginPageDialog(QStringLiteral("设置"), PluginID::SYSTEMSETTINGWIDGE, true);
    m_settingsDialog->setWindowFlags(m_settingsDialog->windowFlags() | Qt::WindowStaysOnTopHint);
    if (m_settingsDialog->isHidden())
        m_settingsDialog->show();
}

void HMainFrame::slotAdvertisementTrigger(bool bClose)
{
    reportButton(bClose ? Quorix_Values::SystemButtonName::closeAdBtn : Quorix_Values::SystemButtonName::advertisementBtn, 1);
}

// ------------------------------------------------------------ closing

bool HMainFrame::windowClosable()
{
    if (m_closing || (m_clientContainer && !m_clientContainer->isCloseable()))
        return false;
    delete m_componentDialog;
    qDebug() << "HMainFrame::windowClosable" << "3333";
    return true;
}

void HMainFrame::slotCloseWindow()
{
    if (!windowClosable())
        return;
    qInfo() << "Quorix is closing !";
    m_closable = true;
    closeWindowImpl();
}

void HMainFrame::closeEvent(QCloseEvent *event)
{
    qDebug() << "HMainFrame::closeEvent" << event << m_closable;
    if (m_closable)
        closeWindowImpl();
    else
        event->ignore();
}

void HMainFrame::closeWindowImpl()
{
    qDebug() << "HMainFrame::closeWindowImpl" << m_closable << m_closing;
    if (!m_closable || m_closing)
        return;
    m_closing = true;
    delete m_settingsDialog;
    delete m_componentDialog;
    delete m_dictionaryDialog;
    delete m_pluginsDialog;
    hide();
    VXDockWidget::closeAllGlobalDocks();
    qDebug() << "HMainFrame::closeWindowImpl" << "confirm client container can close";
    if (m_clientContainer)
        m_clientContainer->notifyPagesBeforeClose();
    qDebug() << "HMainFrame::closeWindowImpl" << "close client container over";
    VxMainFrameInterface::GetInstance()->unloadCommonPluginList();
    qDebug() << "HMainFrame::closeWindowImpl" << "unloadCommonPluginList over";
    save();
    qDebug() << "HMainFrame::closeWindowImpl" << "save over";
    if (m_clientContainer)
        m_clientContainer->closeAllMenu();
    qDebug() << "HMainFrame::closeWindowImpl" << "closeAllMenu over";
    PresenterClass *presenter = PresenterClass::instance();
    presenter->sendLogoutRequest();
    disconnect(presenter, &PresenterClass::popNewPluginInstance, this, nullptr);
    disconnect(presenter, &PresenterClass::closePluginInstance, this, nullptr);
    disconnect(presenter, &PresenterClass::swithPluginInstance, this, nullptr);
    disconnect(presenter, &PresenterClass::signalBusinessMessageReject, this, nullptr);
    disconnect(presenter, &PresenterClass::signalMenuAlterReponse, this, nullptr);
    disconnect(presenter, &PresenterClass::signalClientReboot, this, nullptr);
    disconnect(presenter, &PresenterClass::signalClientSettingChanged, this, nullptr);
    QThread::msleep(g_closeDelayMs);
    VxMainFrameInterface::GetInstance()->unloadNetPLugin();
    qDebug() << "HMainFrame::closeWindowImpl" << "unloadNetPLugin over";
    QThread::msleep(g_closeDelayMs);
    if (g_processEnd) {
        g_processEnd();
        return;
    }
    // Everything written so far reaches the disk before the process ends:
    // the settings store and the work database commit each statement; the
    // settings store is synced and the log writer flushed here.
    qDebug() << "HMainFrame::closeWindowImpl" << "quit app";
    if (SettingsDatabase *settings = ConfigManager::instance()->settingsDatabase())
        settings->sync();
    logExit(1);
    std::fflush(nullptr);
    ::_exit(0);
}

void HMainFrame::restore()
{
    qDebug() << "void HMainFrame::restore()";
    if (m_titleBar)
        m_titleBar->restore();
    if (m_leftBar)
        m_leftBar->restore();
    const QVariant stored = HCore::instance()->settings(QStringLiteral("expandflag"), QStringLiteral("leftBar"));
    if (!stored.toString().isEmpty())
        m_leftBarExpanded = stored.toBool();
    if (m_leftBar)
        m_leftBar->onTitleExpandBtnClicked(m_leftBarExpanded);
    if (m_leftTopBar)
        m_leftTopBar->slotshrinkClicked(m_leftBarExpanded);
}

void HMainFrame::save()
{
    if (m_clientContainer)
        m_clientContainer->save();
    if (m_titleBar)
        m_titleBar->save();
    if (m_leftBar)
        m_leftBar->save();
    HCore::instance()->saveSetting(QStringLiteral("MainWindow/WindowGeometry"), saveGeometry());
    if (HCore::instance()->getCurrentMode() == Constants::LIVE_MODE)
        HCore::instance()->saveSetting(QStringLiteral("skinId"), qApp->property("curSkinId"));
}
