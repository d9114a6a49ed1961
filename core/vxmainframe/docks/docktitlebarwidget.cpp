#include "docktitlebarwidget.h"

#include "../layout/clientmenulayout.h"
#include "../layout/layoutmath.h"
#include "../layout/mainframeservices.h"
#include "../menupage/vxpluginmgr.h"
#include "docktitletabbutton.h"
#include "vxdockwidget.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxutils/vxcommonutils.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
QPushButton *smallButton(QWidget *parent, const char *name, const QString &tip)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(16, 16);
    b->setToolTip(tip);
    return b;
}
} // namespace

DockTitleBarWidget::DockTitleBarWidget(QWidget *parent)
    : QFrame(parent)
{
    initUi();
    m_mainSpacer = new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_mainLayout = new QHBoxLayout;
    m_mainLayout->setSpacing(5);
    m_mainLayout->setContentsMargins(0, 0, 5, 0);
    setLayout(m_mainLayout);
    initLayout();
    initConnect();
}

VXDockWidget *DockTitleBarWidget::ownerDock() const
{
    return parentWidget() ? qobject_cast<VXDockWidget *>(parentWidget()->parentWidget()) : nullptr;
}

bool DockTitleBarWidget::isSysAdmin() const
{
    return FrameHelpers::isSysAdminLogin();
}

void DockTitleBarWidget::initUi()
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    m_titleIcon = new QToolButton(this);
    m_titleIcon->setObjectName(QStringLiteral("TitleIcon"));
    m_titleIcon->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_titleIcon->setFixedSize(16, 16);
    m_tabRow = new QWidget(this);
    m_tabRow->setObjectName(QStringLiteral("TitleWidget"));
    m_tabLayout = new QHBoxLayout(m_tabRow);
    m_tabLayout->setSpacing(0);
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabLayout->addItem(m_tabSpacer);
    m_accountCombo = new QComboBox(this);
    m_accountCombo->setObjectName(QStringLiteral("TraderAccount"));
    m_accountCombo->setMinimumWidth(50);
    m_accountCombo->setToolTip(QStringLiteral("交易账号"));
    m_copyBtn = smallButton(this, "copybtn", QStringLiteral("组件复制"));
    m_settingBtn = smallButton(this, "settingbtn", QStringLiteral("组件设置"));
    m_settingBtn->hide();
    m_refreshBtn = smallButton(this, "reflashbtn", QStringLiteral("刷新"));
    m_refreshBtn->hide();
    m_maximizeBtn = smallButton(this, "maximizebtn", QStringLiteral("最大化"));
    m_maximizeBtn->setCheckable(true);
    m_maximizeBtn->hide();
    m_closeBtn = smallButton(this, "closebtn", QStringLiteral("关闭"));

    if (isSysAdmin()) {
        m_sizeTypeCombo = new QComboBox(this);
        m_sizeTypeCombo->addItem(QStringLiteral("默认尺寸"));
        m_sizeTypeCombo->addItem(QStringLiteral("保存为最大尺寸"));
        m_sizeTypeCombo->addItem(QStringLiteral("保存为最小尺寸"));
        connect(m_sizeTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DockTitleBarWidget::onSaveSizeTypeIndexChanged);
        m_widthLabel = new QLabel(QStringLiteral("宽度:"));
        m_heightLabel = new QLabel(QStringLiteral("高度:"));
        m_widthEdit = new QLineEdit(this);
        m_widthEdit->setMaximumWidth(60);
        m_heightEdit = new QLineEdit(this);
        m_heightEdit->setMaximumWidth(60);
        connect(m_widthEdit, &QLineEdit::returnPressed, this, [this] { emit sigSetDockWidth(m_widthEdit->text().toInt()); });
        connect(m_heightEdit, &QLineEdit::returnPressed, this, [this] { emit sigSetDockHeight(m_heightEdit->text().toInt()); });
        createEnableDockButton();
    } else if (VXDockWidget *dock = ownerDock()) {
        if (dock->pluginMgr() && dock->pluginMgr()->isCustomMenu())
            createEnableDockButton();
        if (dock->global) {
            m_collectBtn = smallButton(this, "collectBtn", QStringLiteral("收藏"));
            m_collectBtn->setCheckable(true);
            connect(m_collectBtn, &QPushButton::toggled, this, [this](bool on) {
                if (VXDockWidget *d = ownerDock())
                    d->setCollected(on);
            });
        }
    }
}

void DockTitleBarWidget::createEnableDockButton()
{
    if (m_enableDockBtn)
        return;
    m_enableDockBtn = smallButton(this, "enableDockBtn", QStringLiteral("点击浮起"));
    m_enableDockBtn->setCheckable(true);
    connect(m_enableDockBtn, &QPushButton::toggled, this, [this](bool checked) {
        if (!m_unlocked) {
            const QSignalBlocker block(m_enableDockBtn);
            m_enableDockBtn->setChecked(!checked);
            if (askUnlock())
                emit signalUnlock();
            return;
        }
        VXDockWidget *dock = ownerDock();
        if (checked) {
            m_enableDockBtn->setToolTip(QStringLiteral("点击允许停靠"));
            if (dock)
                dock->setDockAllowed(false);
        } else {
            m_enableDockBtn->setToolTip(QStringLiteral("点击浮起"));
            if (dock)
                dock->dockAllowed = true;
        }
    });
}

void DockTitleBarWidget::initConnect()
{
    connect(m_settingBtn, &QPushButton::clicked, this, &DockTitleBarWidget::onbtnSettingClicked);
    connect(m_refreshBtn, &QPushButton::clicked, this, &DockTitleBarWidget::onbtnRefreshClicked);
    connect(m_maximizeBtn, &QPushButton::clicked, this, &DockTitleBarWidget::onbtnMaximizeClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &DockTitleBarWidget::onbtnCloseClicked);
    connect(m_copyBtn, &QPushButton::clicked, this, &DockTitleBarWidget::onbtnCopyClicked);
    connect(this, &DockTitleBarWidget::sigDragOver, this, [this](QPoint pos) {
        VXDockWidget *dock = ownerDock();
        qDebug() << "DockTitleBarWidget::initConnect" << "drag drop:" << dock << pos;
        if (dock)
            emit dock->sigDragOver(pos, dock);
    });
    connectAccountCombo(true);
}

void DockTitleBarWidget::initLayout()
{
    // The spacer is kept and put back below; the widget items are rebuilt.
    while (m_mainLayout->count() > 0) {
        QLayoutItem *item = m_mainLayout->takeAt(m_mainLayout->count() - 1);
        if (item != m_mainSpacer)
            delete item;
    }
    for (QWidget *w : {static_cast<QWidget *>(m_titleIcon), static_cast<QWidget *>(m_titleLabel), m_tabRow})
        if (w->width() > 0 || w->maximumWidth() > 0)
            m_mainLayout->addWidget(w);
    if (m_leftWidgets.contains(m_currentId))
        qDebug() << "DockTitleBarWidget::initLayout" << "current shown plugin: " << m_currentId
                 << " left widget size: " << m_leftWidgets.value(m_currentId).size();
    for (QWidget *w : m_leftWidgets.value(m_currentId))
        m_mainLayout->addWidget(w);
    m_mainLayout->addItem(m_mainSpacer);
    for (QWidget *w : {static_cast<QWidget *>(m_widthLabel), static_cast<QWidget *>(m_widthEdit),
                       static_cast<QWidget *>(m_heightLabel), static_cast<QWidget *>(m_heightEdit),
                       static_cast<QWidget *>(m_sizeTypeCombo)})
        if (w)
            m_mainLayout->addWidget(w);
    m_mainLayout->addWidget(m_accountCombo);
    if (m_rightWidgets.contains(m_currentId))
        qDebug() << "DockTitleBarWidget::initLayout" << "current shown plugin: " << m_currentId
                 << " right widget size: " << m_rightWidgets.value(m_currentId).size();
    for (QWidget *w : m_rightWidgets.value(m_currentId))
        m_mainLayout->addWidget(w);
    if (m_enableDockBtn)
        m_mainLayout->addWidget(m_enableDockBtn);
    if (m_collectBtn)
        m_mainLayout->addWidget(m_collectBtn);
    const QVariantMap flags = m_systemButtons.value(m_currentId);
    if (!m_currentId.isEmpty() && flags.value(Constants::PLUGIN_SYSTEMBUTTON_COPY).toBool())
        m_mainLayout->addWidget(m_copyBtn);
    if (!m_currentId.isEmpty() && flags.value(Constants::PLUGIN_SYSTEMBUTTON_REFRESH).toBool())
        m_mainLayout->addWidget(m_refreshBtn);
    if (!m_currentId.isEmpty() && flags.value(Constants::PLUGIN_SYSTEMBUTTON_SETTING).toBool())
        m_mainLayout->addWidget(m_settingBtn);
    if (m_maximizeWanted)
        m_mainLayout->addWidget(m_maximizeBtn);
    m_mainLayout->addWidget(m_closeBtn);
}

void DockTitleBarWidget::setIconName(QToolButton *button, const QString &iconName)
{
    const QString path = FrameHelpers::skinImagePath(iconName);
    button->setIcon(QIcon(path));
    if (!iconName.isEmpty() && VxCommonUtils::isFileExist(path)) {
        button->setFixedWidth(16);
        button->show();
    } else {
        button->setFixedWidth(0);
    }
}

void DockTitleBarWidget::addPluginTab(const QString &id, const QString &title, const QString &iconName)
{
    if (m_tabs.contains(id))
        return;
    if (m_tabs.isEmpty()) {
        setPlainTitle(title, iconName);
        m_currentId = id;
    }
    auto *tab = new DockTitleTabButton(m_tabRow);
    tab->pluginInstanceID = id;
    tab->setAttribute(Qt::WA_DeleteOnClose);
    tab->setText(title);
    tab->setIconName(iconName);
    m_tabs.insert(id, tab);
    m_tabLayout->removeItem(m_tabSpacer);
    m_tabLayout->addWidget(tab);
    m_tabLayout->addItem(m_tabSpacer);
    if (m_tabs.size() == 1) {
        m_tabRow->hide();
        m_titleLabel->show();
        m_titleIcon->show();
        tab->setChecked(true);
        m_currentId = id;
    } else {
        m_tabRow->show();
        m_titleLabel->hide();
        m_titleIcon->hide();
    }
    connect(tab, &DockTitleTabButton::clicked, this, &DockTitleBarWidget::onTitleButtonClicked);
    connect(tab, &DockTitleTabButton::signalClosePluginWidget, this, &DockTitleBarWidget::slotClosePluginWidget);
    connect(tab, &DockTitleTabButton::signalPluginDragOut, this, &DockTitleBarWidget::signalPluginDragOut);
    tab->dragEnabled = m_unlocked;
    initLayout();
}

void DockTitleBarWidget::removePluginTab(const QString &id)
{
    if (!m_tabs.contains(id))
        return;
    DockTitleTabButton *tab = m_tabs.take(id);
    if (id == m_currentId && !m_tabs.isEmpty())
        emit m_tabs.last()->clicked();
    // The instance's own widgets leave the bar with it.
    for (QWidget *w : m_rightWidgets.value(id) + m_leftWidgets.value(id))
        if (w)
            w->hide();
    m_accounts.remove(id);
    m_ownAccount.remove(id);
    m_systemButtons.remove(id);
    m_accountWidgetFlags.remove(id);
    m_rightWidgets.remove(id);
    m_visibleRightWidgets.remove(id);
    m_leftWidgets.remove(id);
    m_visibleLeftWidgets.remove(id);
    tab->close();
    if (m_tabs.size() == 1) {
        m_tabRow->hide();
        m_titleLabel->show();
        m_titleIcon->show();
    } else if (m_tabs.isEmpty()) {
        m_titleLabel->clear();
    }
}

void DockTitleBarWidget::updatePluginTab(const QString &id, const QString &title, const QString &iconName)
{
    DockTitleTabButton *tab = m_tabs.value(id);
    if (!tab)
        return;
    tab->setText(title);
    tab->setIconName(iconName);
    if (m_tabs.size() == 1) {
        setPlainTitle(title, iconName);
        initLayout();
    }
}

// The title of a single instance. An empty title takes no room; a title
// given later (pages name themselves when they initialise) gets its room
// back, or it would never show.
void DockTitleBarWidget::setPlainTitle(const QString &title, const QString &iconName)
{
    m_titleLabel->setText(title);
    if (title.isEmpty()) {
        m_titleLabel->setFixedWidth(0);
    } else {
        m_titleLabel->setMinimumWidth(0);
        m_titleLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    setIconName(m_titleIcon, iconName);
}

void DockTitleBarWidget::selectPluginTab(const QString &id)
{
    if (DockTitleTabButton *tab = m_tabs.value(id))
        emit tab->clicked();
}

void DockTitleBarWidget::slotSwithPluginInstance(QString id)
{
    for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it)
        it.value()->setChecked(it.key() == id);
    if (m_tabs.contains(id))
        m_currentId = id;
}

bool DockTitleBarWidget::allCloseFlags() const
{
    for (const QString &id : m_tabs.keys())
        if (!m_systemButtons.value(id).value(Constants::PLUGIN_SYSTEMBUTTON_CLOSE).toBool())
            return false;
    return true;
}

void DockTitleBarWidget::applyCloseFlag(bool flag)
{
    VXDockWidget *dock = ownerDock();
    if (flag) {
        if (allCloseFlags())
            m_closeBtn->show();
    } else if (!(dock && dock->global)) {
        m_closeBtn->hide();
    }
}

void DockTitleBarWidget::applyButtonFlags()
{
    const QVariantMap flags = m_systemButtons.value(m_currentId);
    m_copyBtn->setVisible(flags.value(Constants::PLUGIN_SYSTEMBUTTON_COPY).toBool());
    m_settingBtn->setVisible(flags.value(Constants::PLUGIN_SYSTEMBUTTON_SETTING).toBool());
    m_refreshBtn->setVisible(flags.value(Constants::PLUGIN_SYSTEMBUTTON_REFRESH).toBool());
}

void DockTitleBarWidget::onTitleButtonClicked()
{
    auto *tab = qobject_cast<DockTitleTabButton *>(sender());
    if (!tab || tab->pluginInstanceID == m_currentId)
        return;
    for (DockTitleTabButton *t : qAsConst(m_tabs))
        t->setChecked(false);
    auto snapshot = [this](QMap<QString, QList<QWidget *>> &all, QMap<QString, QList<QWidget *>> &visible) {
        if (!all.contains(m_currentId))
            return;
        QList<QWidget *> &list = visible[m_currentId];
        list.clear();
        for (QWidget *w : all.value(m_currentId))
            if (w && w->isVisible())
                list << w;
    };
    snapshot(m_rightWidgets, m_visibleRightWidgets);
    snapshot(m_leftWidgets, m_visibleLeftWidgets);
    for (const auto &list : qAsConst(m_rightWidgets))
        for (QWidget *w : list)
            if (w) w->hide();
    for (const auto &list : qAsConst(m_leftWidgets))
        for (QWidget *w : list)
            if (w) w->hide();
    tab->setChecked(true);
    m_currentId = tab->pluginInstanceID;
    m_titleLabel->setText(tab->text());
    m_accountCombo->hide();
    if (m_accountWidgetFlags.value(m_currentId) > 0)
        m_accountCombo->show();
    auto showSide = [this](const QMap<QString, QList<QWidget *>> &all, const QMap<QString, QList<QWidget *>> &visible) {
        const QList<QWidget *> shown = visible.contains(m_currentId) ? visible.value(m_currentId) : all.value(m_currentId);
        for (QWidget *w : shown)
            if (w) w->show();
    };
    showSide(m_rightWidgets, m_visibleRightWidgets);
    showSide(m_leftWidgets, m_visibleLeftWidgets);
    initLayout();
    refreshAccountList();
    applyButtonFlags();
    applyCloseFlag(m_systemButtons.value(m_currentId).value(Constants::PLUGIN_SYSTEMBUTTON_CLOSE).toBool());
    emit signalShowPluginWidget(m_currentId);
}

void DockTitleBarWidget::slotAddPluginCustomWidget(QString id, QWidget *widget, bool bRight)
{
    if (!m_tabs.contains(id) || !widget)
        return;
    if (id != m_currentId)
        widget->hide();
    QList<QWidget *> &list = bRight ? m_rightWidgets[id] : m_leftWidgets[id];
    if (list.contains(widget))
        return;
    widget->setParent(this);
    if (id != m_currentId)
        widget->hide();
    list.append(widget);
    (bRight ? m_visibleRightWidgets[id] : m_visibleLeftWidgets[id]).append(widget);
    initLayout();
}

void DockTitleBarWidget::slotDeletePluginCustomWidget(QString id, QWidget *widget)
{
    if (m_rightWidgets.value(id).contains(widget))
        m_rightWidgets[id].removeAll(widget);
    else if (m_leftWidgets.value(id).contains(widget))
        m_leftWidgets[id].removeAll(widget);
    else
        return;
    initLayout();
}

void DockTitleBarWidget::connectAccountCombo(bool on)
{
    disconnect(m_accountConnection);
    if (on)
        m_accountConnection = connect(m_accountCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                      [this](int index) { slotTradeAccountChanged(m_accountCombo->itemText(index)); });
}

void DockTitleBarWidget::refreshAccountList()
{
    connectAccountCombo(false);
    m_accountCombo->clear();
    m_accountCombo->addItems(CBusinessDataBase::GetInstance()->GetTradeAccountList({Quorix_Values::AuthorityType::AccountTrade}));
    const QVariantMap account = m_accounts.value(m_currentId);
    m_accountCombo->setCurrentIndex(
        m_accountCombo->findText(account.value(Quorix_Fields::UserAccount::tradingAccount).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    emit signalPluginCurrentAccountChanged(m_currentId, account);
    connectAccountCombo(true);
}

void DockTitleBarWidget::applyAccountToPlugins(const QVariantMap &account, bool force)
{
    if (force) {
        m_accounts.clear();
        m_ownAccount.clear();
    }
    for (const QString &id : m_tabs.keys()) {
        if (force || !m_ownAccount.value(id)) {
            m_accounts.insert(id, account);
            m_ownAccount.insert(id, false);
        }
    }
    refreshAccountList();
}

void DockTitleBarWidget::slotSetCurrentAccount(QString id, QVariantMap account)
{
    m_accounts.insert(id, account);
    m_ownAccount.insert(id, true);
    if (id == m_currentId) {
        const QSignalBlocker block(m_accountCombo);
        m_accountCombo->setCurrentIndex(m_accountCombo->findText(
            account.value(Quorix_Fields::UserAccount::tradingAccount).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void DockTitleBarWidget::slotTradeAccountChanged(QString s)
{
    if (s.isEmpty())
        return;
    m_ownAccount.insert(m_currentId, true);
    const QVariantMap account = CBusinessDataBase::GetInstance()->GetAccountDetailsByTradinngAccount(s);
    m_accounts.insert(m_currentId, account);
    emit signalPluginCurrentAccountChanged(m_currentId, account);
}

void DockTitleBarWidget::setAccountWidgetFlag(const QString &id, int flag)
{
    m_accountWidgetFlags.insert(id, qint8(flag));
    m_accountCombo->hide();
    if (m_accountWidgetFlags.value(m_currentId) > 0)
        m_accountCombo->show();
}

void DockTitleBarWidget::setSystemButtonVisible(QString key, const QString &id, bool visible)
{
    m_systemButtons[id].insert(key, visible);
    if (key == Constants::PLUGIN_SYSTEMBUTTON_CLOSE)
        if (DockTitleTabButton *tab = m_tabs.value(id))
            tab->setCloseButtonVisible(visible);
    if (id != m_currentId)
        return;
    if (key == Constants::PLUGIN_SYSTEMBUTTON_COPY)
        m_copyBtn->setVisible(visible);
    else if (key == Constants::PLUGIN_SYSTEMBUTTON_SETTING)
        m_settingBtn->setVisible(visible);
    else if (key == Constants::PLUGIN_SYSTEMBUTTON_REFRESH)
        m_refreshBtn->setVisible(visible);
    else if (key == Constants::PLUGIN_SYSTEMBUTTON_CLOSE && !isSysAdmin())
        applyCloseFlag(visible);
    initLayout();
}

void DockTitleBarWidget::setPluginTabColorFlag(const QString &id, const QString &flag)
{
    if (DockTitleTabButton *tab = m_tabs.value(id))
        tab->setBackgroundColorFlag(flag);
}

void DockTitleBarWidget::setPluginTabTextColorFlag(const QString &id, const QString &flag)
{
    if (DockTitleTabButton *tab = m_tabs.value(id))
        tab->setTextColorFlag(flag);
}

void DockTitleBarWidget::setLayoutUnlocked(bool unlocked)
{
    if (unlocked == m_unlocked)
        return;
    m_unlocked = unlocked;
    for (DockTitleTabButton *tab : qAsConst(m_tabs))
        tab->dragEnabled = unlocked;
}

void DockTitleBarWidget::setMaximizeButtonVisible(bool visible)
{
    if (visible != m_maximizeWanted) {
        m_maximizeWanted = visible;
        m_maximizeBtn->setVisible(visible);
    }
    initLayout();
}

void DockTitleBarWidget::setCollectChecked(bool checked)
{
    if (!m_collectBtn)
        return;
    const QSignalBlocker block(m_collectBtn);
    m_collectBtn->setChecked(checked);
}

void DockTitleBarWidget::resetSizeControls()
{
    if (m_sizeTypeCombo)
        m_sizeTypeCombo->setCurrentIndex(0);
    if (m_enableDockBtn && m_enableDockBtn->isChecked())
        m_enableDockBtn->setChecked(false);
}

void DockTitleBarWidget::setTitleSelected(bool selected)
{
    if (selected == m_titleSelected)
        return;
    m_titleSelected = selected;
    style()->unpolish(this);
    style()->polish(this);
}

bool DockTitleBarWidget::takePluginTabState(const QString &id, DockTabState &state)
{
    if (!m_tabs.contains(id))
        return false;
    if (id == m_currentId) {
        auto refill = [&](const QMap<QString, QList<QWidget *>> &all, QMap<QString, QList<QWidget *>> &visible) {
            if (!all.contains(id))
                return;
            QList<QWidget *> &list = visible[id];
            list.clear();
            for (QWidget *w : all.value(id))
                if (w && w->isVisible())
                    list << w;
        };
        refill(m_rightWidgets, m_visibleRightWidgets);
        refill(m_leftWidgets, m_visibleLeftWidgets);
    }
    state.account = m_accounts.value(id);
    state.ownAccount = m_ownAccount.value(id);
    state.systemButtons = m_systemButtons.value(id);
    state.accountWidgetFlag = m_accountWidgetFlags.value(id);
    state.rightWidgets = m_rightWidgets.value(id);
    state.visibleRightWidgets = m_visibleRightWidgets.value(id);
    state.leftWidgets = m_leftWidgets.value(id);
    state.visibleLeftWidgets = m_visibleLeftWidgets.value(id);
    return true;
}

void DockTitleBarWidget::restorePluginTabState(const QString &id, const DockTabState &state)
{
    DockTitleTabButton *tab = m_tabs.value(id);
    if (!tab)
        return;
    for (QWidget *w : state.rightWidgets + state.leftWidgets)
        if (w)
            w->setParent(this);
    m_accounts.insert(id, state.account);
    m_ownAccount.insert(id, state.ownAccount);
    m_systemButtons.insert(id, state.systemButtons);
    m_accountWidgetFlags.insert(id, state.accountWidgetFlag);
    m_rightWidgets.insert(id, state.rightWidgets);
    m_visibleRightWidgets.insert(id, state.visibleRightWidgets);
    m_leftWidgets.insert(id, state.leftWidgets);
    m_visibleLeftWidgets.insert(id, state.visibleLeftWidgets);
    if (id != m_currentId)
        return;
    tab->setChecked(true);
    m_titleLabel->setText(tab->text());
    m_titleIcon->setIcon(tab->icon());
    m_titleIcon->setVisible(tab->iconFound());
    m_accountCombo->hide();
    if (state.accountWidgetFlag > 0)
        m_accountCombo->show();
    for (QWidget *w : state.visibleRightWidgets + state.visibleLeftWidgets)
        if (w)
            w->show();
    initLayout();
    refreshAccountList();
    applyButtonFlags();
}

bool DockTitleBarWidget::askUnlock()
{
    return FrameHelpers::askToUnlock(this);
}

void DockTitleBarWidget::reportSystemButtonClicked(const QString &name)
{
    FrameHelpers::reportSystemButton(m_currentId, name);
}

void DockTitleBarWidget::onbtnCopyClicked()
{
    if (!m_unlocked) {
        if (askUnlock())
            emit signalUnlock();
        return;
    }
    reportSystemButtonClicked(Quorix_Values::SystemButtonName::copyBtn);
    emit signalPluginCopy(m_currentId);
}

void DockTitleBarWidget::onbtnRefreshClicked()
{
    VXDockWidget *dock = ownerDock();
    auto *page = dock ? qobject_cast<VxPluginBaseWidget *>(dock->pluginWidget(m_currentId)) : nullptr;
    if (!page)
        return;
    reportSystemButtonClicked(Quorix_Values::SystemButtonName::refreshBtn);
    page->refresh();
}

void DockTitleBarWidget::onbtnSettingClicked()
{
    VXDockWidget *dock = ownerDock();
    auto *page = dock ? qobject_cast<VxPluginBaseWidget *>(dock->pluginWidget(m_currentId)) : nullptr;
    if (!page)
        return;
    reportSystemButtonClicked(Quorix_Values::SystemButtonName::settingBtn);
    page->getPrivate()->slotPluginSettingBtnClicked();
}

void DockTitleBarWidget::onbtnMaximizeClicked()
{
    emit signalDockWidgetMaximize(m_maximizeBtn->isChecked());
    m_maximizeBtn->setToolTip(m_maximizeBtn->isChecked() ? QStringLiteral("还原") : QStringLiteral("最大化"));
}

void DockTitleBarWidget::onbtnCloseClicked()
{
    if (!m_unlocked) {
        if (askUnlock())
            emit signalUnlock();
        return;
    }
    if (ownerDock())
        emit signalDockWidgetClose();
}

void DockTitleBarWidget::slotClosePluginWidget(QString id)
{
    if (!m_unlocked) {
        if (askUnlock())
            emit signalUnlock();
        return;
    }
    emit signalClosePluginWidget(id);
}

void DockTitleBarWidget::onSaveSizeTypeIndexChanged(int index)
{
    VXDockWidget *dock = ownerDock();
    if (index == 0 || !dock)
        return;
    const QSize size(m_widthEdit ? m_widthEdit->text().toInt() : dock->width(),
                     m_heightEdit ? m_heightEdit->text().toInt() : dock->height());
    for (VxPluginBaseWidget *page : dock->pluginWidgets()) {
        if (!page)
            continue;
        if (index == 1) {
            page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MAXWIDTH, size.width());
            page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MAXHIGHT, size.height());
        } else {
            page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINWIDTH, size.width());
            page->setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINHIGHT, size.height());
        }
    }
    dock->notifyRestSplitterAreaSize();
    VXPluginMgr *page = dock->pluginMgr();
    if (!page || !page->menuLayout)
        return;
    if (ClientPluginContainerLayoutClass *c = page->menuLayout->findPluginContainerLayout(dock->containerId()))
        for (ClientPluginInstanceDetailClass *p : c->getPluginInstanceList())
            (index == 1 ? p->maximumSize : p->minimumSize) = size;
}

void DockTitleBarWidget::slotDockSizeChanged(QSize size)
{
    if (m_widthEdit)
        m_widthEdit->setText(QString::number(size.width()));
    if (m_heightEdit)
        m_heightEdit->setText(QString::number(size.height()));
}

bool DockTitleBarWidget::isOnTab(const QPoint &pos) const
{
    for (DockTitleTabButton *tab : m_tabs)
        if (tab->isVisible() && QRect(tab->mapTo(this, QPoint(0, 0)), tab->frameGeometry().size()).contains(pos))
            return true;
    return false;
}

void DockTitleBarWidget::mousePressEvent(QMouseEvent *event)
{
    if (!isOnTab(event->pos())) {
        if (VXDockWidget *dock = ownerDock()) {
            m_pressed = true;
            event->accept();
            m_pressOffset = event->globalPos() - dock->frameGeometry().topLeft();
            m_lastGlobalPos = event->globalPos();
        }
    }
    QFrame::mousePressEvent(event);
}

void DockTitleBarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed) {
        m_pressed = false;
        if (m_unlocked) {
            emit signalDockWidgetMoved();
            emit sigDragOver(event->globalPos());
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void DockTitleBarWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_unlocked)
        return;
    QFrame::mouseDoubleClickEvent(event);
}

void DockTitleBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_unlocked) {
        if (!isOnTab(event->pos()) && m_pressed) {
            if (askUnlock())
                emit signalUnlock();
            else
                m_pressed = false;
        }
        QFrame::mouseMoveEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton) || !m_pressed)
        return;
    emit signalDockWidgetMoving();
    moveDock(event->globalPos());
    event->accept();
}

void DockTitleBarWidget::moveDock(const QPoint &globalPos)
{
    VXDockWidget *dock = ownerDock();
    if (!dock)
        return;
    VXPluginMgr *page = dock->pluginMgr();
    qDebug() << "DockTitleBarWidget::mouseMoveEvent" << "dock:" << dock << "plugin mgr:" << page << dock->global;
    auto moveByDelta = [&] {
        dock->move(dock->geometry().topLeft() + (globalPos - m_lastGlobalPos));
        m_lastGlobalPos = globalPos;
    };
    if (page && page->hasMainSplitter()) {
        if (dock->inSplitter) {
            dock->popWidgetFromSplitter();
            return;
        }
        moveByDelta();
        return;
    }
    if (!page && !dock->global)
        return;
    if (dock->global) {
        qDebug() << "DockTitleBarWidget::mouseMoveEvent" << dock->geometry().topLeft() << (globalPos - m_lastGlobalPos);
        moveByDelta();
        return;
    }
    LayoutMath::SnapInput in;
    in.target = globalPos - m_pressOffset;
    in.size = dock->size();
    if (auto *window = qobject_cast<QMainWindow *>(dock->parentWidget())) {
        in.hasMainWindow = true;
        QWidget *base = window->parentWidget() ? window->parentWidget() : window;
        in.mainTopLeft = base->mapToGlobal(window->geometry().topLeft());
        in.mainBottomRight = base->mapToGlobal(window->geometry().bottomRight());
    }
    const auto docks = page->dockWidgets();
    for (auto it = docks.cbegin(); it != docks.cend(); ++it)
        if (it.key() != dock->containerId() && it.value())
            in.others << it.value()->geometry();
    for (const QLine &line : page->snapLines())
        in.lines << QLine(page->mapToGlobal(line.p1()), page->mapToGlobal(line.p2()));
    dock->move(LayoutMath::snapDockPosition(in));
}

void DockTitleBarWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
}

void DockTitleBarWidget::resizeEvent(QResizeEvent *) {}
