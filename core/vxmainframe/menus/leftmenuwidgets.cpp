#include "leftmenuwidgets.h"

#include "../layout/clientmenulayout.h"

#include <vxcore/hcore.h>
#include <vxwidget/vxlabel.h>

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Rows and groups reach the main frame's signalOpenMenu when the main
// window is the frame.
void forwardOpenMenu(QObject *sender)
{
    QWidget *main = HCore::instance()->mainWindow();
    if (main && main->metaObject()->indexOfSignal("signalOpenMenu(ClientMenuClass*)") >= 0)
        QObject::connect(sender, SIGNAL(signalOpenMenu(ClientMenuClass*)), main,
                         SIGNAL(signalOpenMenu(ClientMenuClass*)));
}

QString skinPath(const QString &name)
{
    return QStringLiteral("VXSkin:%1/").arg(HCore::instance()->getCurrentSkinId()) + name;
}

QString selectedVariant(const QString &path)
{
    QString sel = path;
    if (sel.endsWith(QLatin1String(".png")))
        sel.insert(sel.size() - 4, QStringLiteral("_sle"));
    return sel;
}

} // namespace

// ------------------------------------------------------------ title row

DefaultMenuContainerTitle::DefaultMenuContainerTitle(QWidget *parent)
    : QFrame(parent)
{
}

void DefaultMenuContainerTitle::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    emit expandStateChange();
}

DefaultCustomMenu::DefaultCustomMenu(QWidget *parent)
    : VxMenu(parent)
{
}

DefaultCustomMenu::~DefaultCustomMenu() = default;

void DefaultCustomMenu::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

// ------------------------------------------------------------ group

QList<ClientMenuClass *> DefaultMenuContainer::childrenBySite(const QMap<QString, ClientMenuClass *> &children)
{
    QMap<QString, QString> siteToId;
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        if (it.value())
            siteToId.insert(it.value()->menuSite, it.key());
    QList<ClientMenuClass *> list;
    for (const QString &id : siteToId)
        list.append(children.value(id));
    return list;
}

DefaultMenuContainer::DefaultMenuContainer(QWidget *parent)
    : QFrame(parent)
{
    m_title = new DefaultMenuContainerTitle(this);
    m_title->setObjectName(QStringLiteral("title_bar"));
    m_title->setFixedHeight(m_titleHeight);
    m_name = new VxLabel(m_title);
    m_name->setObjectName(QStringLiteral("label_title"));
    m_icon = new QToolButton(m_title);
    m_icon->setObjectName(QStringLiteral("icon_title"));
    m_icon->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_expandBtn = new QPushButton(m_title);
    m_expandBtn->setObjectName(QStringLiteral("pushButton_expend"));
    m_expandBtn->setCheckable(true);
    m_subFrame = new QFrame(this);
    m_subFrame->setObjectName(QStringLiteral("def_Frame"));

    auto *main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_title);
    main->addWidget(m_subFrame);
    main->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
    auto *titleLayout = new QHBoxLayout(m_title);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(4, 0, 10, 0);
    titleLayout->addWidget(m_icon);
    titleLayout->addWidget(m_name);
    titleLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    titleLayout->addWidget(m_expandBtn);

    m_popup = new DefaultCustomMenu(this);
    m_popup->setObjectName(QStringLiteral("menu_Status"));
    m_popup->hide();
    m_popup->installEventFilter(this);
    connect(m_popup, &QMenu::triggered, this, &DefaultMenuContainer::slotCloseMenuDialog);
    connect(m_popup, &QMenu::aboutToHide, this, &DefaultMenuContainer::slotCloseMenuDialog);
    resetPopupCaption(QString());
    // The pop-up takes its style sheet when it is first shown: a left bar
    // of many groups would otherwise parse it once per group at start.
    connect(m_popup, &QMenu::aboutToShow, this, [this] {
        if (m_popup->property("styled").toBool())
            return;
        m_popup->setProperty("styled", true);
        HCore::instance()->addStyle2View(m_popup, QStringLiteral("defaultmenumode.css"));
    });

    connect(m_expandBtn, &QPushButton::clicked, this, &DefaultMenuContainer::slotExpandBtnClicked);
    connect(m_icon, &QToolButton::clicked, this, &DefaultMenuContainer::slotExpandBtnClicked);
    connect(m_title, &DefaultMenuContainerTitle::expandStateChange, this,
            &DefaultMenuContainer::slotExpandStateChange);
    m_title->installEventFilter(this);
    m_title->setAttribute(Qt::WA_Hover);
    forwardOpenMenu(this);
    setExpanded(false);
}

void DefaultMenuContainer::resetPopupCaption(const QString &caption)
{
    auto *titleWidget = new QWidget(m_popup);
    titleWidget->setObjectName(QStringLiteral("menu_Title"));
    auto *layout = new QVBoxLayout(titleWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_popupCaption = new QLabel(caption, titleWidget);
    m_popupCaption->setObjectName(QStringLiteral("menu_Label"));
    m_popupCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_popupCaption);
    auto *action = new QWidgetAction(m_popup);
    action->setDefaultWidget(titleWidget);
    m_popup->addAction(action);
}

QString DefaultMenuContainer::groupIconPath() const
{
    const QString icon = m_menu ? skinPath(QStringLiteral("images/leftbar/") + m_menu->iconName) : QString();
    if (m_menu && !m_menu->iconName.isEmpty() && QFile::exists(icon))
        return icon;
    return skinPath(QStringLiteral("images/leftbar/default.png"));
}

void DefaultMenuContainer::addRow(SubMenuItem *row)
{
    row->setAttribute(Qt::WA_DeleteOnClose);
    row->setFixedHeight(m_itemHeight);
    m_subFrame->layout()->addWidget(row);
    m_rows.append(row);
    connect(row, &SubMenuItem::signalSubMenuContainerHeightChanged, this,
            &DefaultMenuContainer::slotDefaultSubMenuContainerHeightChanged);
}

void DefaultMenuContainer::setMenu(ClientMenuClass *menu)
{
    if (!menu)
        return;
    m_menu = menu;
    m_name->setText(menu->menuCaption);
    m_normalIcon = groupIconPath();
    m_icon->setIcon(QIcon(m_normalIcon));
    auto *layout = new QVBoxLayout(m_subFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (ClientMenuClass *child : childrenBySite(menu->childMenuMap)) {
        auto *row = new SubMenuItem(this);
        row->setObjectName(QStringLiteral("subMenuItem"));
        row->setItemHeight(m_itemHeight);
        row->setMenu(child, 0);
        addRow(row);
    }
    setExpanded(m_expanded);
    buildPopupMenu(menu, m_popup, 1);
}

void DefaultMenuContainer::buildPopupMenu(ClientMenuClass *menu, QMenu *target, int depth)
{
    if (depth == 1 && m_popupCaption)
        m_popupCaption->setText(menu->menuCaption);
    for (ClientMenuClass *child : childrenBySite(menu->childMenuMap)) {
        if (!child->childMenuMap.isEmpty()) {
            auto *sub = new VxMenu(child->menuCaption, target);
            sub->setObjectName(QStringLiteral("menu_Status2"));
            buildPopupMenu(child, sub, depth + 1);
            target->addMenu(sub);
        } else {
            auto *action = new QAction(child->menuCaption, this);
            m_actionMap.insert(action, child);
            connect(action, &QAction::triggered, this, &DefaultMenuContainer::slotMenuAction);
            target->addAction(action);
        }
    }
}

int DefaultMenuContainer::contentHeight() const
{
    return m_title->height() + (m_expanded ? m_subFrame->height() : 0);
}

void DefaultMenuContainer::setExpanded(bool expanded)
{
    if (!m_wide)
        return;
    m_expanded = expanded;
    m_expandBtn->setChecked(expanded);
    if (expanded) {
        const int spacing = m_subFrame->layout() ? m_subFrame->layout()->spacing() : 0;
        int sum = 0;
        for (SubMenuItem *row : qAsConst(m_rows))
            sum += row->height() + spacing;
        setFixedHeight(sum + m_titleHeight);
        m_subFrame->setFixedHeight(sum);
        m_subFrame->show();
    } else {
        setFixedHeight(m_titleHeight);
        m_subFrame->hide();
    }
    emit signalDefaultMenuContainerHeightChanged();
}

void DefaultMenuContainer::setTitleHeight(int h)
{
    m_titleHeight = h;
    m_title->setFixedHeight(h);
    setExpanded(m_expanded);
}

void DefaultMenuContainer::setItemHeight(int h)
{
    m_itemHeight = h;
    for (SubMenuItem *row : qAsConst(m_rows))
        row->setItemHeight(h);
    setExpanded(m_expanded);
}

void DefaultMenuContainer::setIconwidth(int w)
{
    m_iconWidth = w;
    m_icon->setIconSize(QSize(m_iconWidth, m_iconHeight));
}

void DefaultMenuContainer::setIconheight(int h)
{
    m_iconHeight = h;
    m_icon->setIconSize(QSize(m_iconWidth, m_iconHeight));
}

void DefaultMenuContainer::showPopup()
{
    m_popup->popup(m_title->mapToGlobal(QPoint(m_title->width() + 1, 0)));
    setFocus(Qt::OtherFocusReason);
}

void DefaultMenuContainer::slotExpandBtnClicked(bool)
{
    setExpanded(!m_expanded);
    emit signalPressDefaultMenu(this);
    if (!m_wide)
        showPopup();
}

void DefaultMenuContainer::slotExpandStateChange()
{
    setExpanded(!m_expanded);
    if (!m_wide)
        showPopup();
}

void DefaultMenuContainer::slotMenuChangeHorizontalExpandStatus(bool wide)
{
    if (wide) {
        m_name->show();
        m_expandBtn->show();
        m_wide = true;
    } else {
        setExpanded(false);
        m_name->hide();
        m_expandBtn->hide();
        m_wide = false;
    }
}

void DefaultMenuContainer::slotCloseMenuDialog()
{
    m_icon->setIcon(QIcon(m_normalIcon));
}

void DefaultMenuContainer::slotMenuAction()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action && m_actionMap.contains(action))
        emit signalOpenMenu(m_actionMap.value(action));
}

void DefaultMenuContainer::currentSkinChanged()
{
    m_normalIcon = groupIconPath();
    m_icon->setIcon(QIcon(m_normalIcon));
}

void DefaultMenuContainer::slotDefaultSubMenuContainerHeightChanged()
{
    setExpanded(m_expanded);
}

bool DefaultMenuContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_name->setChecked(true);
            emit signalPressDefaultMenu(this);
            break;
        case QEvent::MouseButtonRelease: m_name->setChecked(false); break;
        case QEvent::HoverEnter:
            if (QFile::exists(selectedVariant(m_normalIcon)))
                m_icon->setIcon(QIcon(selectedVariant(m_normalIcon)));
            break;
        case QEvent::HoverLeave: m_icon->setIcon(QIcon(m_normalIcon)); break;
        default: break;
        }
    } else if (watched == m_popup && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_popup->actionAt(mouse->pos()))
            return true;
    }
    return QFrame::eventFilter(watched, event);
}

// ------------------------------------------------------------ rows

SubMenuItem::SubMenuItem(QWidget *parent)
    : QFrame(parent)
{
    m_row = new DefaultMenuContainerTitle(this);
    m_row->setObjectName(QStringLiteral("sub_title_bar"));
    m_row->setFixedHeight(m_itemHeight);
    m_icon = new QToolButton(m_row);
    m_icon->setObjectName(QStringLiteral("icon_title"));
    m_icon->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_icon->hide();
    m_icon->setEnabled(false);
    m_name = new VxLabel(m_row);
    m_name->setObjectName(QStringLiteral("label_title"));
    m_expandBtn = new QPushButton(m_row);
    m_expandBtn->setObjectName(QStringLiteral("pushButton_sub"));
    m_expandBtn->setCheckable(true);
    m_expandBtn->hide();
    m_childFrame = new QFrame(this);
    m_childFrame->setObjectName(QStringLiteral("sub_Frame"));
    m_childFrame->hide();
    m_childFrame->setFixedHeight(0);

    auto *rowLayout = new QHBoxLayout(m_row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    rowLayout->setSpacing(6);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(m_icon);
    rowLayout->addWidget(m_name);
    rowLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
    rowLayout->addWidget(m_expandBtn);
    rowLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Preferred));
    auto *main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_row);
    main->addWidget(m_childFrame);
    main->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));

    connect(m_expandBtn, &QPushButton::clicked, this, qOverload<bool>(&SubMenuItem::slotExpandStateChange));
    connect(m_row, &DefaultMenuContainerTitle::expandStateChange, this,
            qOverload<>(&SubMenuItem::slotExpandStateChange));
    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
    m_row->installEventFilter(this);
    forwardOpenMenu(this);
}

void SubMenuItem::updateName()
{
    if (!m_menu)
        return;
    m_name->setText(m_name->fontMetrics().elidedText(m_menu->menuCaption, Qt::ElideRight, m_name->width(),
                                                     Qt::TextShowMnemonic));
    m_name->setToolTip(m_menu->menuCaption);
}

void SubMenuItem::setMenu(ClientMenuClass *menu, int depth)
{
    m_depth = depth;
    if (menu) {
        m_menu = menu;
        updateName();
        m_icon->setIcon(QIcon(QStringLiteral("VXSkin:%1/images/leftbar/%2")
                                  .arg(HCore::instance()->getCurrentSkinId(), menu->iconName)));
        auto *layout = new QVBoxLayout(m_childFrame);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        for (ClientMenuClass *child : DefaultMenuContainer::childrenBySite(menu->childMenuMap)) {
            auto *row = new SubMenuItem(this);
            row->setObjectName(QStringLiteral("subMenuItem2"));
            row->setAttribute(Qt::WA_DeleteOnClose);
            row->setItemHeight(m_itemHeight);
            row->setFixedHeight(m_itemHeight);
            row->setMenu(child, depth + 1);
            layout->addWidget(row);
            m_childRows.append(row);
            connect(row, &SubMenuItem::signalSubMenuContainerHeightChanged, this,
                    &SubMenuItem::slotSubMenuContainerHeightChanged);
        }
    }
    m_row->layout()->setContentsMargins(depth * m_indent, 0, 0, 0);
    m_expandBtn->setVisible(!m_childRows.isEmpty());
    setExpanded(m_expanded);
}

void SubMenuItem::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_expandBtn->setChecked(expanded);
    const int spacing = m_childFrame->layout() ? m_childFrame->layout()->spacing() : 0;
    int sum = 0;
    for (SubMenuItem *row : qAsConst(m_childRows))
        sum += row->height() + spacing;
    if (expanded && !m_childRows.isEmpty()) {
        m_childFrame->setFixedHeight(sum);
        m_childFrame->show();
        setFixedHeight(m_itemHeight + sum);
    } else {
        m_childFrame->hide();
        setFixedHeight(m_itemHeight);
    }
    emit signalSubMenuContainerHeightChanged();
}

void SubMenuItem::setIconwidth(int w)
{
    m_iconWidth = w;
    m_icon->setIconSize(QSize(m_iconWidth, m_iconHeight));
}

void SubMenuItem::setIconheight(int h)
{
    m_iconHeight = h;
    m_icon->setIconSize(QSize(m_iconWidth, m_iconHeight));
}

void SubMenuItem::setItemHeight(int h)
{
    m_itemHeight = h;
    m_row->setFixedHeight(h);
    setExpanded(m_expanded);
}

void SubMenuItem::slotExpandStateChange()
{
    setExpanded(!m_expanded);
}

void SubMenuItem::slotExpandStateChange(bool expanded)
{
    setExpanded(expanded);
}

void SubMenuItem::slotSubMenuContainerHeightChanged()
{
    setExpanded(m_expanded);
}

bool SubMenuItem::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == m_row)
            m_name->setChecked(true);
        break;
    case QEvent::MouseButtonRelease: {
        if (watched == m_row)
            m_name->setChecked(false);
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_menu && m_menu->childMenuMap.isEmpty()) {
            emit signalOpenMenu(m_menu);
            return true;
        }
        break;
    }
    case QEvent::HoverEnter: setCursor(Qt::PointingHandCursor); break;
    case QEvent::HoverLeave: setCursor(Qt::ArrowCursor); break;
    default: break;
    }
    return QFrame::eventFilter(watched, event);
}

void SubMenuItem::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (!m_menu)
        return;
    const int w = m_row->width() - 2 * m_row->layout()->spacing() - m_expandBtn->width();
    if (w > 0)
        m_name->setMinimumWidth(w);
    updateName();
}

// ------------------------------------------------------------ collected menus

CustomMenuContainer::CustomMenuContainer(QWidget *parent)
    : DefaultMenuContainer(parent)
{
}

CustomMenuContainer::~CustomMenuContainer()
{
    qDebug() << "~CustomMenuContainer";
}

QString CustomMenuContainer::collectIconPath() const
{
    return skinPath(QStringLiteral("images/leftbar/collect.png"));
}

void CustomMenuContainer::setMenu(ClientMenuClass *)
{
    m_name->setText(QStringLiteral("收藏"));
    m_normalIcon = collectIconPath();
    m_icon->setIcon(QIcon(m_normalIcon));
    auto *layout = new QVBoxLayout(m_subFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    refreshCollectList();
    rebuildCollectPopup();
}

void CustomMenuContainer::refreshCollectList()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    QMap<QString, ClientMenuClass *> collected;
    for (auto it = customMenuMap.cbegin(); it != customMenuMap.cend(); ++it)
        if (it.value() && it.value()->isCollect)
            collected.insert(it.key(), it.value());
    for (ClientMenuClass *menu : childrenBySite(collected)) {
        auto *row = new SubMenuItem(this);
        row->setObjectName(QStringLiteral("subMenuItem"));
        row->setItemHeight(m_itemHeight);
        row->setMenu(menu, 0);
        addRow(row);
    }
    rebuildCollectPopup();
    setExpanded(m_expanded);
}

void CustomMenuContainer::rebuildCollectPopup()
{
    m_popup->clear();
    resetPopupCaption(QStringLiteral("收藏"));
    qDeleteAll(m_actionMap.keys());
    m_actionMap.clear();
    for (auto it = customMenuMap.cbegin(); it != customMenuMap.cend(); ++it) {
        if (!it.value() || !it.value()->isCollect)
            continue;
        auto *action = new QAction(it.value()->menuCaption, this);
        m_actionMap.insert(action, it.value());
        connect(action, &QAction::triggered, this, &DefaultMenuContainer::slotMenuAction);
        m_popup->addAction(action);
    }
}

void CustomMenuContainer::onSkinChanged()
{
    m_normalIcon = collectIconPath();
    m_icon->setIcon(QIcon(m_normalIcon));
    refreshCollectList();
}

// ------------------------------------------------------------ default page

HDefaultPage::HDefaultPage(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DefaultPageClass"));
    resize(560, 357);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addItem(new QSpacerItem(20, 128, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("default_label_logo"));
    QFont font(QStringLiteral("微软雅黑"), 36);
    font.setWeight(75);
    logo->setFont(font);
    logo->setAlignment(Qt::AlignCenter);
    row->addWidget(logo);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
    layout->addItem(new QSpacerItem(20, 127, QSizePolicy::Minimum, QSizePolicy::Expanding));
}
