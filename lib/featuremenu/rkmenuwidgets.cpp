#include "rkmenuwidgets.h"

#include <rkcore/rkhttp.h>
#include <vxappfolder/appfolder.h>
#include <widgetparts/rkflowlayout.h>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

namespace FeatureMenu {

void registerNodeType()
{
    static const int id = qRegisterMetaType<_FunctionMenuNode>("FunctionMenuNode");
    Q_UNUSED(id)
}

QString appImage(const QString &relative)
{
    QString path = relative;
    if (path.startsWith(QLatin1String("./")))
        path = path.mid(2);
    return AppFolder::resPath(path);
}

} // namespace FeatureMenu

namespace {

// Re-polishes a widget so that property selectors of its style sheet apply.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

template<typename Emit>
bool changeState(QWidget *widget, int &member, int value, Emit emitter)
{
    if (member == value)
        return false;
    member = value;
    repolish(widget);
    emitter(value);
    return true;
}

} // namespace

void RkArrowLabel::setArrowType(int type)
{
    changeState(this, m_arrowType, type, [this](int v) { emit sigArrowTypeChanged(v); });
}

void RkArrowLabel::setTextType(int type)
{
    changeState(this, m_textType, type, [this](int v) { emit sigTextTypeChanged(v); });
}

RkMenuIconLabel::RkMenuIconLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void RkMenuIconLabel::setImage(const QString &address)
{
    const quint64 request = ++m_request;
    QUrl url;
    if (address.startsWith(QLatin1String("./")))
        url = QUrl::fromLocalFile(FeatureMenu::appImage(address));
    else if (!address.isEmpty())
        url = QUrl(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        clear();
        return;
    }
    QPointer<RkMenuIconLabel> self(this);
    RkHttp::get(url, [self, request](const RkHttp::HttpResult &result) {
        // The label may have been rebuilt away, or asked for a newer image.
        if (!self || self->m_request != request || !result.success)
            return;
        QPixmap pixmap;
        if (pixmap.loadFromData(result.data))
            self->setPixmap(pixmap);
    });
}

RkMenuItem::RkMenuItem(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("RkMenuItem"));
    resize(323, 66);
    setFixedHeight(66);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new RkMenuIconLabel(this);
    m_icon->setObjectName(QStringLiteral("lbIcon"));
    m_icon->hide();
    row->addWidget(m_icon);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->setContentsMargins(-1, 0, -1, 0);
    m_text = new RkArrowLabel(this);
    m_text->setObjectName(QStringLiteral("lbText"));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_hint = new RkArrowLabel(this);
    m_hint->setObjectName(QStringLiteral("lbText_2"));
    m_hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    texts->addWidget(m_text, 3);
    texts->addWidget(m_hint, 1);
    row->addLayout(texts);

    m_arrow = new RkArrowLabel(this);
    m_arrow->setObjectName(QStringLiteral("lbArrow"));
    m_arrow->setAlignment(Qt::AlignCenter);
    m_arrow->hide();
    row->addWidget(m_arrow);
}

void RkMenuItem::setTitleText(const QString &text) { m_text->setText(text); }
void RkMenuItem::setHintText(const QString &text) { m_hint->setText(text); }
void RkMenuItem::setIcon(const QString &address) { m_icon->setImage(address); }

void RkMenuItem::setStatus(int status)
{
    changeState(this, m_status, status, [this](int v) { emit sigStatusChanged(v); });
}

void RkMenuItem::setTextType(int type)
{
    m_text->setTextType(type);
    m_hint->setTextType(type);
}

void RkMenuItem::setArrowType(int type) { m_arrow->setArrowType(type); }

RkMenuWidget::RkMenuWidget(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void RkMenuWidget::slotSubMenuActionClicked()
{
    if (auto *action = qobject_cast<RkSubMenuAction *>(sender()))
        emit sigMenuBtnClicked(action->node().value<_FunctionMenuNode>());
}

void RkMenuWidget::mouseMoveEvent(QMouseEvent *event)
{
    QListWidgetItem *item = itemAt(event->pos());
    if (item)
        emit sigMouseHovered(item);
    else
        emit sigHoverLeave();
    QListWidget::mouseMoveEvent(event);
}

void RkMenuWidget::leaveEvent(QEvent *event)
{
    emit sigHoverLeave();
    QListWidget::leaveEvent(event);
}

RkMenuBtn::RkMenuBtn(QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("subMenuBtn"));
    m_defaultIcon.load(FeatureMenu::appImage(QStringLiteral("./skins/default/images/func_menu_defaulticon.png")));
}

RkActionWidget::RkActionWidget(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("subMenuItemFrame"));
}

void RkActionWidget::setNodeInfo(const _FunctionMenuNode &node)
{
    m_node = node;
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(10, 10, 6, 10);
    if (!node.children.isEmpty() && !node.menuCaption.isEmpty()) {
        auto *title = new QHBoxLayout;
        title->setContentsMargins(0, 0, 0, 0);
        auto *icon = new RkMenuIconLabel(this);
        icon->setObjectName(QStringLiteral("thirdTitleIcon"));
        icon->setImage(node.menuImage.isEmpty()
                           ? QStringLiteral("./skins/default/images/featuremenuthirdtitleicon.png")
                           : node.menuImage);
        auto *caption = new QLabel(node.menuCaption, this);
        caption->setObjectName(QStringLiteral("thirdTitleLabel"));
        title->addWidget(icon);
        title->addWidget(caption, 1);
        column->addLayout(title);
        auto *lineRow = new QHBoxLayout;
        lineRow->setContentsMargins(0, 10, 10, 0);
        auto *line = new QLabel(this);
        line->setObjectName(QStringLiteral("funcSubMenuHLine"));
        line->hide();
        lineRow->addWidget(line);
        column->addLayout(lineRow);
    }
    auto *flow = new RkFlowLayout(0, 10, 10);
    column->addLayout(flow);
    if (node.children.isEmpty()) {
        createChildBtn(flow, QVariant::fromValue(node));
    } else {
        for (const _FunctionMenuNode &child : node.children)
            createChildBtn(flow, QVariant::fromValue(child));
    }
}

void RkActionWidget::createChildBtn(RkFlowLayout *layout, const QVariant &node)
{
    auto *button = new RkMenuBtn(this);
    button->setNode(node);
    button->setText(node.value<_FunctionMenuNode>().menuCaption);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &RkActionWidget::slotMenuBtnClicked,
            Qt::UniqueConnection);
}

void RkActionWidget::slotMenuBtnClicked()
{
    if (auto *button = qobject_cast<RkMenuBtn *>(sender()))
        emit sigMenuBtnClicked(button->node().value<_FunctionMenuNode>());
}

RkSubMenuWidget::RkSubMenuWidget(const QList<_FunctionMenuNode> &nodes, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("subMenuWidget"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 20);
    page->setSpacing(30);
    for (const _FunctionMenuNode &node : nodes) {
        if (node.children.isEmpty()) {
            addAction(page, node);
            continue;
        }
        auto *group = new QVBoxLayout;
        group->setSpacing(10);
        group->setContentsMargins(-1, -1, 10, -1);
        auto *title = new QHBoxLayout;
        title->setContentsMargins(0, 0, 0, 0);
        auto *icon = new RkMenuIconLabel(this);
        icon->setObjectName(QStringLiteral("subMenuTitleIcon"));
        icon->setImage(node.menuImage.isEmpty()
                           ? QStringLiteral("./skins/default/images/featuremenusecondtitleIcon.png")
                           : node.menuImage);
        auto *caption = new QLabel(node.menuCaption, this);
        caption->setObjectName(QStringLiteral("subMenuTitleLabel"));
        title->addWidget(icon);
        title->addWidget(caption, 1);
        group->addLayout(title);

        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("fmFeatureMenuGroupBg"));
        auto *inner = new QVBoxLayout(frame);
        QList<_FunctionMenuNode> leaves;
        for (const _FunctionMenuNode &child : node.children) {
            if (child.children.isEmpty())
                leaves.append(child);
            else
                addAction(inner, child);
        }
        if (!leaves.isEmpty()) {
            _FunctionMenuNode flow = node;
            flow.menuCaption.clear();
            flow.children = leaves;
            addAction(inner, flow);
        }
        group->addWidget(frame);
        page->addLayout(group);
    }
    page->addItem(new QSpacerItem(2, 2, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

RkActionWidget *RkSubMenuWidget::addAction(QLayout *layout, const _FunctionMenuNode &node)
{
    auto *action = new RkActionWidget(this);
    action->setNodeInfo(node);
    connect(action, &RkActionWidget::sigMenuBtnClicked, this, &RkSubMenuWidget::sigMenuBtnClicked);
    layout->addWidget(action);
    return action;
}

void RkSubMenuWidget::slotSubMenuActionClicked()
{
    if (auto *action = qobject_cast<RkSubMenuAction *>(sender()))
        emit sigMenuBtnClicked(action->node().value<_FunctionMenuNode>());
}
