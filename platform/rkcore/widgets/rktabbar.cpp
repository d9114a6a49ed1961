#include "rktabbar.h"

#include "rkcustommenu.h"

#include "../kernel/rkcore.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

// ---- RkTabButton

RkTabButton::RkTabButton(QWidget *parent)
    : QFrame(parent),
      m_icon(new QLabel(this)),
      m_text(new QLabel(this)),
      m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("tabButton"));
    setAttribute(Qt::WA_StyledBackground, true);
    setMinimumWidth(60);
    setMaximumWidth(220);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    m_icon->setFixedSize(16, 16);
    m_icon->setScaledContents(true);
    m_text->setObjectName(QStringLiteral("textLabel"));
    m_close->setObjectName(QStringLiteral("closeBtn"));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setIconSize(QSize(10, 10));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(m_icon);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, this, &RkTabButton::signalCloseBtnClicked);
}

RkTabButton::~RkTabButton() = default;

QString RkTabButton::text() const { return m_text->text(); }

void RkTabButton::setText(const QString &text)
{
    m_text->setText(text);
    setToolTip(text);
}

QLabel *RkTabButton::iconLabel() const { return m_icon; }
void RkTabButton::setIcon(const QIcon &icon) { m_icon->setPixmap(icon.pixmap(16, 16)); }

void RkTabButton::setPin(bool pinned, bool closeable)
{
    m_pinned = pinned;
    setCloseable(closeable);
    repolish();
}

bool RkTabButton::isPinned() const { return m_pinned; }

void RkTabButton::setCloseable(bool closeable)
{
    m_closeable = closeable;
    m_close->setVisible(closeable);
}

bool RkTabButton::isCloseable() const { return m_closeable; }
bool RkTabButton::isChecked() const { return m_checked; }

void RkTabButton::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    repolish();
}

int RkTabButton::loadProgress() const { return m_progress; }
QWidget *RkTabButton::getAssociatedWidget() const { return m_page; }
void RkTabButton::setAssociatedPage(QWidget *page) { m_page = page; }
void RkTabButton::slotTextChanged(const QString &text) { setText(text); }
void RkTabButton::slotIconChanged(const QIcon &icon) { setIcon(icon); }

void RkTabButton::slotLoadProgress(int progress)
{
    m_progress = qBound(0, progress, 100);
    update();
}

void RkTabButton::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void RkTabButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signalClicked();
    else if (event->button() == Qt::MiddleButton && m_closeable)
        emit signalCloseBtnClicked();
    QFrame::mousePressEvent(event);
}

void RkTabButton::contextMenuEvent(QContextMenuEvent *event)
{
    emit signalContextMenu(event->globalPos());
}

void RkTabButton::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_progress <= 0 || m_progress >= 100)
        return;
    QPainter painter(this);
    const int width = this->width() * m_progress / 100;
    painter.fillRect(QRect(0, height() - 2, width, 2), palette().highlight());
}

// ---- RkTabBar

RkTabBar::RkTabBar(QWidget *parent)
    : QFrame(parent),
      m_tabs(new QHBoxLayout),
      m_newTab(new QToolButton(this))
{
    setObjectName(QStringLiteral("rkTabBar"));
    m_tabs->setContentsMargins(0, 0, 0, 0);
    m_tabs->setSpacing(1);
    m_newTab->setObjectName(QStringLiteral("newTabBtn"));
    m_newTab->setText(QStringLiteral("+"));
    m_newTab->setAutoRaise(true);
    m_newTab->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(m_tabs);
    layout->addWidget(m_newTab);
    layout->addStretch(1);
    connect(m_newTab, &QToolButton::clicked, this, &RkTabBar::signalNewTab);
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/rktabbar.css"));
}

RkTabBar::~RkTabBar() = default;

QWidget *RkTabBar::widget() { return this; }

RkTabButton *RkTabBar::addTab(const QString &text, QWidget *page, bool pinned, bool checked)
{
    if (!page || tabButton(page))
        return nullptr;
    auto *button = new RkTabButton(this);
    button->setText(text);
    button->setAssociatedPage(page);
    if (pinned)
        button->setPin(true, false);
    m_buttons.append(button);
    m_tabs->addWidget(button);
    connect(button, &RkTabButton::signalClicked, this, [this, button] {
        setCheckedTab(button);
        emit signalTabPressed(button->getAssociatedWidget());
    });
    connect(button, &RkTabButton::signalCloseBtnClicked, this, [this, button] {
        closeTab(button->getAssociatedWidget());
    });
    connect(button, &RkTabButton::signalContextMenu, this,
            [this, button](const QPoint &pos) { showContextMenu(button, pos); });
    if (checked)
        setCheckedTab(button);
    return button;
}

void RkTabBar::closeTab(QWidget *page)
{
    RkTabButton *button = tabButton(page);
    if (!button)
        return;
    m_buttons.removeOne(button);
    if (m_checked == button)
        m_checked = nullptr;
    button->deleteLater();
    button->hide();
    emit signalTabClosed(page);
}

int RkTabBar::count() const { return m_buttons.size(); }

int RkTabBar::indexOf(QWidget *page) const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (page && m_buttons.at(i)->getAssociatedWidget() == page)
            return i;
    }
    return -1;
}

RkTabButton *RkTabBar::tabButton(QWidget *page) const
{
    return tabAt(indexOf(page));
}

RkTabButton *RkTabBar::tabAt(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

RkTabButton *RkTabBar::checkedTab() const { return m_checked; }

void RkTabBar::setCheckedTab(RkTabButton *button)
{
    if (button && !m_buttons.contains(button))
        return;
    for (RkTabButton *b : qAsConst(m_buttons))
        b->setChecked(b == button);
    m_checked = button;
}

void RkTabBar::setTabText(QWidget *page, const QString &text)
{
    if (RkTabButton *button = tabButton(page))
        button->setText(text);
}

void RkTabBar::setTabIcon(QWidget *page, const QIcon &icon)
{
    if (RkTabButton *button = tabButton(page))
        button->setIcon(icon);
}

void RkTabBar::requestProjection(int index, const QRect &screenRect)
{
    RkTabButton *button = tabAt(index);
    if (!button || !screenRect.isValid())
        return;
    emit sigProjectionScreen(index, button->getAssociatedWidget(), screenRect, button == m_checked);
}

void RkTabBar::showContextMenu(RkTabButton *button, const QPoint &globalPos)
{
    QScreen *own = window()->screen();
    RkCustomMenu menu(this);
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        QScreen *screen = screens.at(i);
        if (screen == own)
            continue;
        const QRect rect = screen->geometry();
        QAction *action = menu.addAction(tr("Project to screen %1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, button, rect] {
            requestProjection(m_buttons.indexOf(button), rect);
        });
    }
    if (!menu.isEmpty())
        menu.exec(globalPos);
}
