#include "rkfunctionmenu.h"

#include "rkmenuwidgets.h"

#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkpic.h>
#include <vxappfolder/appfolder.h>
#include <webapiclient/rklogtracking.h>
#include <widgetparts/rkviewscrollbarexpand.h>

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcFeatureMenu, "FeatureMenu")

namespace {
const char kStateKey[] = "user.ini:FeatureMenuState";
}

RkFunctionMenu::RkFunctionMenu(QWidget *parent) : QDialog(parent)
{
    FeatureMenu::registerNodeType();
    setupUi();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    initMember();
    createConnections();
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/functionmenu.css"));
    resize(676, 617);
    new RkViewScrollbarExpand(m_list, this);
}

RkFunctionMenu::~RkFunctionMenu() = default;

void RkFunctionMenu::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkFunctionMenu"));
    resize(542, 484);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(8, 8, 8, 8);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("FeatureMenuFrame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);

    auto *columns = new QHBoxLayout(m_frame);
    columns->setObjectName(QStringLiteral("horizontalLayout_2"));
    columns->setSpacing(6);
    columns->setContentsMargins(0, 0, 0, 0);

    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_3"));
    left->setSpacing(0);
    m_toolBtnFunc = new QToolButton(m_frame);
    m_toolBtnFunc->setObjectName(QStringLiteral("toolBtnFunc"));
    m_toolBtnFunc->setIconSize(QSize(40, 40));
    m_toolBtnFunc->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBtnFunc->setText(QStringLiteral("功能菜单"));
    left->addWidget(m_toolBtnFunc);
    auto *line = new QFrame(m_frame);
    line->setObjectName(QStringLiteral("funcHLline"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    left->addWidget(line);
    m_list = new RkMenuWidget(m_frame);
    m_list->setObjectName(QStringLiteral("listWidget"));
    left->addWidget(m_list);
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout"));
    right->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_3"));
    top->setSpacing(6);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_closeBtn = new QPushButton(m_frame);
    m_closeBtn->setObjectName(QStringLiteral("mCloseLb"));
    top->addWidget(m_closeBtn);
    right->addLayout(top);
    m_stack = new QStackedWidget(m_frame);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    for (const char *name : {"page", "page_2"}) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        m_stack->addWidget(page);
    }
    right->addWidget(m_stack);
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    bottom->setSpacing(6);
    bottom->setContentsMargins(-1, -1, 2, 2);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_dragLabel = new QLabel(m_frame);
    m_dragLabel->setObjectName(QStringLiteral("dragLabel"));
    m_dragLabel->setMinimumSize(0, 0);
    bottom->addWidget(m_dragLabel);
    right->addLayout(bottom);
    columns->addLayout(right);

    QMetaObject::connectSlotsByName(this);
}

void RkFunctionMenu::initMember()
{
    setMouseTracking(true);
    m_labelArrow = new QLabel(this);
    m_labelArrow->setObjectName(QStringLiteral("labelArrow"));
    m_labelArrow->move(39, 2);
    auto *grip = new QSizeGrip(m_dragLabel);
    auto *gripLayout = new QHBoxLayout(m_dragLabel);
    gripLayout->setContentsMargins(0, 0, 0, 0);
    gripLayout->addWidget(grip);
    grip->setVisible(true);
    connect(m_closeBtn, &QPushButton::clicked, this, &RkFunctionMenu::closeByUser);
    m_shadowFolder = QStringLiteral("%1/%2/images/bg")
                         .arg(RkCfg::instance()->stdPath(QStringLiteral("rkskin")),
                              RkCore::instance()->getCurrentSkinId());
    refreshIcon();
}

void RkFunctionMenu::createConnections()
{
    connect(m_list, &RkMenuWidget::sigMouseHovered, this, &RkFunctionMenu::slotMouseHovered);
    connect(m_list, &QListWidget::itemClicked, this, &RkFunctionMenu::slotItemPressed);
    connect(m_list, &RkMenuWidget::sigHoverLeave, this, &RkFunctionMenu::slotHoverLeave);
    connect(RkCore::instance(), &RkCore::signalSkinChanged, this, &RkFunctionMenu::refreshIcon);
}

void RkFunctionMenu::closeByUser()
{
    RkLogTracking::instance()->saveUserBehavior(RkLogTracking::Close, QString(), QString(), QString());
    setDefaultSelected();
    close();
}

void RkFunctionMenu::on_toolBtnFunc_clicked()
{
    closeByUser();
}

void RkFunctionMenu::refreshIcon()
{
    m_toolBtnFunc->setIcon(RkPic::icon(QStringLiteral("featuremenuicon"), QStringLiteral("png")));
}

void RkFunctionMenu::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

void RkFunctionMenu::setFunctionMenuData(const QList<_FunctionMenuNode> &nodes)
{
    m_nodes = nodes;
    createMenu();
}

int RkFunctionMenu::actionCount() const
{
    return m_list->count();
}

void RkFunctionMenu::resetWidget()
{
    m_selected = nullptr;
    m_list->clear();
    for (int i = m_stack->count() - 1; i >= 0; --i) {
        QWidget *page = m_stack->widget(i);
        m_stack->removeWidget(page);
        page->deleteLater();
    }
}

void RkFunctionMenu::createMenu()
{
    resetWidget();
    int pageIndex = 0;
    for (const _FunctionMenuNode &node : qAsConst(m_nodes)) {
        auto *entry = new RkMenuItem;
        entry->setTitleText(node.menuCaption);
        entry->setHintText(node.hintInfo);
        entry->setIcon(node.menuImage);
        auto *item = new QListWidgetItem(m_list);
        item->setData(FeatureMenu::NodeRole, QVariant::fromValue(node));
        item->setSizeHint(entry->sizeHint() + QSize(0, 2));
        m_list->setItemWidget(item, entry);
        if (node.children.isEmpty()) {
            item->setData(FeatureMenu::PageIndexRole, -1);
            continue;
        }
        item->setData(FeatureMenu::PageIndexRole, pageIndex);
        auto *area = new RkScrollArea;
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto *page = new RkSubMenuWidget(node.children);
        area->setWidget(page);
        area->setWidgetResizable(true);
        m_stack->insertWidget(pageIndex, area);
        connect(page, &RkSubMenuWidget::sigMenuBtnClicked, this, &RkFunctionMenu::slotMenuBtnClicked);
        ++pageIndex;
    }
    setDefaultSelected();
}

void RkFunctionMenu::setDefaultSelected()
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->data(FeatureMenu::PageIndexRole).toInt() >= 0) {
            slotItemPressed(item);
            return;
        }
    }
}

static RkMenuItem *entryOf(QListWidget *list, QListWidgetItem *item)
{
    return qobject_cast<RkMenuItem *>(list->itemWidget(item));
}

static _FunctionMenuNode nodeOf(QListWidgetItem *item)
{
    return item->data(FeatureMenu::NodeRole).value<_FunctionMenuNode>();
}

void RkFunctionMenu::trigger(const _FunctionMenuNode &node)
{
    emit sigFunctionMenuTriggered(node.menuId, node.menuUrl);
    emit sigFunctionMenuTriggered(node);
    setDefaultSelected();
    close();
}

void RkFunctionMenu::slotItemPressed(QListWidgetItem *item)
{
    if (!item)
        return;
    m_selected = item;
    const int page = item->data(FeatureMenu::PageIndexRole).toInt();
    if (page < 0) {
        trigger(nodeOf(item));
        return;
    }
    m_stack->setCurrentIndex(page);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(m_stack->currentWidget()))
        area->verticalScrollBar()->setValue(0);
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *other = m_list->item(i);
        RkMenuItem *entry = entryOf(m_list, other);
        if (!entry)
            continue;
        const _FunctionMenuNode node = nodeOf(other);
        entry->setIcon(node.menuImage);
        if (other == item) {
            entry->setStatus(FeatureMenu::Selected);
            entry->setTextType(FeatureMenu::Selected);
            if (!node.children.isEmpty())
                entry->setArrowType(FeatureMenu::Selected);
        } else {
            entry->setArrowType(FeatureMenu::Normal);
            entry->setTextType(FeatureMenu::Normal);
            entry->setStatus(FeatureMenu::Normal);
        }
    }
}

void RkFunctionMenu::slotMouseHovered(QListWidgetItem *item)
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *other = m_list->item(i);
        RkMenuItem *entry = entryOf(m_list, other);
        if (other == m_selected || !entry)
            continue;
        const _FunctionMenuNode node = nodeOf(other);
        entry->setIcon(node.menuImage);
        if (other == item) {
            entry->setStatus(FeatureMenu::Hovered);
            entry->setTextType(FeatureMenu::Hovered);
            if (!node.children.isEmpty())
                entry->setArrowType(FeatureMenu::Hovered);
        } else {
            entry->setArrowType(FeatureMenu::Normal);
            entry->setTextType(FeatureMenu::Normal);
            entry->setStatus(FeatureMenu::Normal);
        }
    }
}

void RkFunctionMenu::slotHoverLeave()
{
    updateMenuIcon();
}

void RkFunctionMenu::updateMenuIcon()
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        RkMenuItem *entry = entryOf(m_list, item);
        if (item == m_selected || !entry)
            continue;
        entry->setArrowType(FeatureMenu::Normal);
        entry->setTextType(FeatureMenu::Normal);
        entry->setStatus(FeatureMenu::Normal);
    }
}

void RkFunctionMenu::slotSubMenuHovered(QListWidgetItem *item)
{
    auto *list = qobject_cast<RkMenuWidget *>(sender());
    if (!list)
        return;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *other = list->item(i);
        if (RkMenuItem *entry = entryOf(list, other)) {
            const int state = other == item ? FeatureMenu::Hovered : FeatureMenu::Normal;
            entry->setTextType(state);
            entry->setStatus(state);
        }
    }
}

void RkFunctionMenu::slotSubMenuHoverLeave()
{
    auto *list = qobject_cast<RkMenuWidget *>(sender());
    if (!list)
        return;
    for (int i = 0; i < list->count(); ++i) {
        if (RkMenuItem *entry = entryOf(list, list->item(i))) {
            entry->setTextType(FeatureMenu::Normal);
            entry->setStatus(FeatureMenu::Normal);
        }
    }
}

void RkFunctionMenu::slotNetState(QHostInfo::HostInfoError error)
{
    Q_UNUSED(error)
}

void RkFunctionMenu::slotMenuBtnClicked(const _FunctionMenuNode &node)
{
    qCDebug(lcFeatureMenu) << Q_FUNC_INFO << node.menuId << node.menuCaption << node.menuUrl
                           << node.menuImage;
    trigger(node);
}

void RkFunctionMenu::setSubMenuVisible(bool visible)
{
    m_stack->setVisible(visible);
    resize(visible ? QSize(556, 660) : QSize(154, 660));
}

bool RkFunctionMenu::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate: {
        const QPoint cursor = QCursor::pos();
        QWidget *under = QApplication::widgetAt(cursor);
        if (under && under->objectName() == QLatin1String("tbFeatureMenu"))
            return true;
        if (!m_validRect.contains(cursor)) {
            setDefaultSelected();
            close();
        }
        break;
    }
    case QEvent::Show: {
        const QSize size = RkCore::instance()->value(QLatin1String(kStateKey), QString()).toSize();
        if (!size.isNull() && !size.isEmpty())
            resize(size);
        break;
    }
    case QEvent::Close:
        qCDebug(lcFeatureMenu) << "rkfunction view close";
        RkCore::instance()->setValue(QLatin1String(kStateKey), size());
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void RkFunctionMenu::leaveEvent(QEvent *event)
{
    updateMenuIcon();
    QDialog::leaveEvent(event);
}

void RkFunctionMenu::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

void RkFunctionMenu::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int b = m_shadowBorder;
    const int w = width();
    const int h = height();
    const struct
    {
        const char *file;
        QRect rect;
    } shadows[] = {
        {"shadow_top_left.png", QRect(0, 0, b, b)},
        {"shadow_left.png", QRect(0, b, b, h - 2 * b)},
        {"shadow_bottom_left.png", QRect(0, h - b, b, b)},
        {"shadow_top.png", QRect(b, 0, w - 2 * b, b)},
        {"shadow_bottom.png", QRect(b, h - b, w - 2 * b, b)},
        {"shadow_right.png", QRect(w - b, b, b, h - 2 * b)},
        {"shadow_top_right.png", QRect(w - b, 0, b, b)},
        {"shadow_bottom_right.png", QRect(w - b, h - b, b, b)},
    };
    for (const auto &shadow : shadows) {
        const QPixmap pixmap(QStringLiteral("%1/%2").arg(m_shadowFolder, QLatin1String(shadow.file)));
        if (!pixmap.isNull())
            painter.drawPixmap(shadow.rect, pixmap);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#ffffff")));
    painter.drawRoundedRect(rect().adjusted(b, b, -b, -b), m_radiusX, m_radiusY);
}
