#include "mainmenucontainer.h"

#include "leftmenuwidgets.h"

#include "../layout/clientmenulayout.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

MainMenuContainer::MainMenuContainer(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainMenuContainer"));
    setWindowTitle(QStringLiteral("Form"));
    resize(344, 427);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("verticalScrollBar"));
    m_scrollBar->setGeometry(300, 100, 16, 160);
    m_menuFrame = new QFrame(this);
    m_menuFrame->setObjectName(QStringLiteral("frame_main"));
    m_menuFrame->setGeometry(40, 60, 41, 109);
    auto *layout = new QVBoxLayout(m_menuFrame);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_groupFrame = new QFrame(m_menuFrame);
    m_groupFrame->setObjectName(QStringLiteral("frame_defaultmenu"));
    layout->addWidget(m_groupFrame);
    // Styled before the groups are made, so that each is styled once.
    HCore::instance()->addStyle2View(this, QStringLiteral("mainmenucontainer.css"));
    buildGroups();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &MainMenuContainer::slotSearchPluginContainerScrollBarMoved);
    installEventFilter(this);
}

MainMenuContainer::~MainMenuContainer() = default;

void MainMenuContainer::buildGroups()
{
    m_customGroup = new CustomMenuContainer(m_groupFrame);
    connect(m_customGroup, &DefaultMenuContainer::signalDefaultMenuContainerHeightChanged, this,
            &MainMenuContainer::slotMenuContainerHeightChanged);
    connect(m_customGroup, &DefaultMenuContainer::signalPressDefaultMenu, this,
            &MainMenuContainer::slotPressDefaultMenu);
    CustomMenuContainer *custom = m_customGroup;
    connect(this, &MainMenuContainer::signalCurrentSkinChanged, m_customGroup, [custom] { custom->onSkinChanged(); });
    connect(this, &MainMenuContainer::signalMainChangeHorizontalExpandStatus, m_customGroup,
            &DefaultMenuContainer::slotMenuChangeHorizontalExpandStatus);
    installEventFilter(m_customGroup);
    m_customGroup->setMenu(nullptr);
    auto *layout = new QVBoxLayout(m_groupFrame);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_customGroup);

    QMap<QString, QString> siteToId;
    for (auto it = sysMenuMap.cbegin(); it != sysMenuMap.cend(); ++it)
        if (it.value() && it.value()->parentMenuId.isEmpty())
            siteToId.insert(it.value()->menuSite, it.key());
    for (const QString &id : qAsConst(siteToId)) {
        if (id == Constants::WEB_SPECIAL_MENU)
            continue;
        auto *group = new DefaultMenuContainer(m_groupFrame);
        connect(group, &DefaultMenuContainer::signalDefaultMenuContainerHeightChanged, this,
                &MainMenuContainer::slotMenuContainerHeightChanged);
        connect(group, &DefaultMenuContainer::signalPressDefaultMenu, this, &MainMenuContainer::slotPressDefaultMenu);
        connect(this, &MainMenuContainer::signalCurrentSkinChanged, group, &DefaultMenuContainer::currentSkinChanged);
        connect(this, &MainMenuContainer::signalMainChangeHorizontalExpandStatus, group,
                &DefaultMenuContainer::slotMenuChangeHorizontalExpandStatus);
        layout->addWidget(group);
        installEventFilter(group);
        group->setMenu(sysMenuMap.value(id));
        m_groups.insert(id, group);
    }
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
    slotMenuContainerHeightChanged();
}

void MainMenuContainer::refreshCollectList()
{
    m_customGroup->refreshCollectList();
}

void MainMenuContainer::loadSkin(const QVariant &skinData)
{
    if (!skinData.isValid())
        return;
    setStyleSheet(skinData.toString());
    emit signalCurrentSkinChanged();
}

void MainMenuContainer::slotMenuContainerHeightChanged()
{
    int needed = m_customGroup->height();
    for (DefaultMenuContainer *group : qAsConst(m_groups))
        needed += group->height() + 1;
    if (height() < needed) {
        m_scrollBar->setFixedWidth(8);
        m_scrollBar->setFixedHeight(height());
        m_scrollBar->move(width() - 8 - 1, 0);
        m_menuFrame->setFixedWidth(width() - 8 - 1);
        m_menuFrame->move(0, 0);
        m_menuFrame->setFixedHeight(needed);
        const int oldMax = m_scrollBar->maximum();
        const int oldValue = m_scrollBar->value();
        const int newMax = (needed - height()) / 10;
        m_scrollBar->setRange(0, newMax);
        if (oldMax > 0)
            m_scrollBar->setValue(oldValue * newMax / oldMax);
    } else {
        m_menuFrame->move(0, 0);
        m_menuFrame->setFixedSize(size());
        m_scrollBar->setFixedWidth(0);
    }
}

void MainMenuContainer::slotRefreshCollectLayoutList()
{
    refreshCollectList();
}

void MainMenuContainer::slotChangeHorizontalExpandStatus(bool wide)
{
    emit signalMainChangeHorizontalExpandStatus(wide);
}

void MainMenuContainer::slotPressDefaultMenu(DefaultMenuContainer *w)
{
    for (DefaultMenuContainer *group : qAsConst(m_groups))
        if (group != w)
            group->slotCloseMenuDialog();
}

void MainMenuContainer::slotPluginContainerScrollBarMoved(int value)
{
    m_menuFrame->move(0, -10 * value);
}

void MainMenuContainer::slotSearchPluginContainerScrollBarMoved(int value)
{
    m_menuFrame->move(0, -10 * value);
}

bool MainMenuContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Wheel && m_scrollBar->width() > 0) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int step = 2 * m_scrollBar->singleStep();
        m_scrollBar->setValue(m_scrollBar->value() + (wheel->angleDelta().y() <= 0 ? step : -step));
        m_menuFrame->move(0, -10 * m_scrollBar->value());
    }
    return QFrame::eventFilter(watched, event);
}

void MainMenuContainer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    slotMenuContainerHeightChanged();
}
