#include "rktitlebar.h"

#include "rkstatebutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

RkTitleBarButtonBox::RkTitleBarButtonBox(QWidget *parent)
    : QWidget(parent),
      m_min(new RkStateButton(this)),
      m_max(new RkStateButton(this)),
      m_close(new RkStateButton(this))
{
    setObjectName(QStringLiteral("buttonFrame"));
    m_min->setObjectName(QStringLiteral("minBtn"));
    m_max->setObjectName(QStringLiteral("maxBtn"));
    m_close->setObjectName(QStringLiteral("closeBtn"));
    m_max->setState(QStringLiteral("normal"));
    // Skins draw their own pictures; these serve a window without one.
    m_min->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    m_max->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_min);
    layout->addWidget(m_max);
    layout->addWidget(m_close);
    connect(m_min, &QPushButton::clicked, this, &RkTitleBarButtonBox::signalMinClicked);
    connect(m_max, &QPushButton::clicked, this, &RkTitleBarButtonBox::signalMaxClicked);
    connect(m_close, &QPushButton::clicked, this, &RkTitleBarButtonBox::signalCloseClicked);
    setShowStyle(ShowMinMaxClose);
}

RkTitleBarButtonBox::~RkTitleBarButtonBox() = default;

void RkTitleBarButtonBox::setShowStyle(ShowStyle style)
{
    m_style = style;
    m_min->setVisible(style & ShowMin);
    m_max->setVisible(style & ShowMax);
    m_close->setVisible(style & ShowClose);
}

RkTitleBarButtonBox::ShowStyle RkTitleBarButtonBox::showStyle() const { return m_style; }
RkStateButton *RkTitleBarButtonBox::minButton() const { return m_min; }
RkStateButton *RkTitleBarButtonBox::maxButton() const { return m_max; }
RkStateButton *RkTitleBarButtonBox::closeButton() const { return m_close; }

void RkTitleBarButtonBox::setMaximizedState(bool maximized)
{
    m_max->setState(maximized ? QStringLiteral("restore") : QStringLiteral("normal"));
}

RkTitleBar::RkTitleBar(QWidget *parent)
    : QWidget(parent),
      m_icon(new QLabel(this)),
      m_title(new QLabel(this)),
      m_insert(new QHBoxLayout),
      m_buttons(new RkTitleBarButtonBox(this))
{
    setObjectName(QStringLiteral("titleBar"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(DefaultHeight);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_insert->setContentsMargins(0, 0, 0, 0);
    m_insert->setSpacing(0);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_icon);
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addLayout(m_insert);
    layout->addWidget(m_buttons);
}

RkTitleBar::~RkTitleBar() = default;

QLabel *RkTitleBar::icon() const { return m_icon; }
QLabel *RkTitleBar::titleLabel() const { return m_title; }
void RkTitleBar::setTitle(const QString &title) { m_title->setText(title); }
QString RkTitleBar::title() const { return m_title->text(); }
RkTitleBarButtonBox *RkTitleBar::buttonBox() const { return m_buttons; }
QHBoxLayout *RkTitleBar::buttonInserLayout() const { return m_insert; }

void RkTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signalDoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
