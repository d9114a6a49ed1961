#include "rkframelesshelper.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

RkFramelessHelper::RkFramelessHelper(QObject *parent)
    : QObject(parent)
{
}

RkFramelessHelper::~RkFramelessHelper()
{
    for (const QPointer<QWidget> &w : qAsConst(m_windows)) {
        if (w)
            w->removeEventFilter(this);
    }
}

void RkFramelessHelper::activateOn(QWidget *window)
{
    if (!window)
        return;
    for (const QPointer<QWidget> &w : qAsConst(m_windows)) {
        if (w == window)
            return;
    }
    const bool visible = window->isVisible();
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    if (visible)
        window->show();
    window->setMouseTracking(true);
    window->setAttribute(Qt::WA_Hover, true);
    window->installEventFilter(this);
    m_windows.append(window);
}

void RkFramelessHelper::removeFrom(QWidget *window)
{
    for (int i = m_windows.size() - 1; i >= 0; --i) {
        if (!m_windows.at(i) || m_windows.at(i) == window)
            m_windows.removeAt(i);
    }
    if (window)
        window->removeEventFilter(this);
}

void RkFramelessHelper::setWidgetMovable(bool movable, int titleHeight)
{
    m_movable = movable;
    m_titleHeight = qMax(0, titleHeight);
}

void RkFramelessHelper::setWidgetResizable(bool resizable)
{
    m_resizable = resizable;
}

bool RkFramelessHelper::widgetMovable() const { return m_movable; }
bool RkFramelessHelper::widgetResizable() const { return m_resizable; }

int RkFramelessHelper::edgesAt(QWidget *window, const QPoint &pos) const
{
    if (!m_resizable || window->isMaximized() || window->isFullScreen())
        return None;
    int edges = None;
    if (pos.x() < BorderWidth)
        edges |= Left;
    else if (pos.x() >= window->width() - BorderWidth)
        edges |= Right;
    if (pos.y() < BorderWidth)
        edges |= Top;
    else if (pos.y() >= window->height() - BorderWidth)
        edges |= Bottom;
    return edges;
}

void RkFramelessHelper::updateCursor(QWidget *window, int edges)
{
    if ((edges & Left && edges & Top) || (edges & Right && edges & Bottom))
        window->setCursor(Qt::SizeFDiagCursor);
    else if ((edges & Right && edges & Top) || (edges & Left && edges & Bottom))
        window->setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Left | Right))
        window->setCursor(Qt::SizeHorCursor);
    else if (edges & (Top | Bottom))
        window->setCursor(Qt::SizeVerCursor);
    else
        window->unsetCursor();
}

void RkFramelessHelper::dragTo(QWidget *window, const QPoint &globalPos)
{
    const QPoint delta = globalPos - m_pressGlobal;
    if (m_moving) {
        window->move(m_pressGeometry.topLeft() + delta);
        return;
    }
    QRect g = m_pressGeometry;
    const QSize min = window->minimumSize().expandedTo(QSize(2 * BorderWidth, 2 * BorderWidth));
    if (m_edges & Left)
        g.setLeft(qMin(g.left() + delta.x(), g.right() - min.width() + 1));
    if (m_edges & Right)
        g.setRight(qMax(g.right() + delta.x(), g.left() + min.width() - 1));
    if (m_edges & Top)
        g.setTop(qMin(g.top() + delta.y(), g.bottom() - min.height() + 1));
    if (m_edges & Bottom)
        g.setBottom(qMax(g.bottom() + delta.y(), g.top() + min.height() - 1));
    window->setGeometry(g);
}

bool RkFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        m_edges = edgesAt(window, e->pos());
        m_moving = m_edges == None && m_movable && !window->isMaximized() && !window->isFullScreen()
                   && (m_titleHeight == 0 || e->pos().y() < m_titleHeight);
        if (m_edges == None && !m_moving)
            break;
        m_active = window;
        m_pressGlobal = e->globalPos();
        m_pressGeometry = window->geometry();
        return true;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (m_active == window) {
            dragTo(window, e->globalPos());
            return true;
        }
        updateCursor(window, edgesAt(window, e->pos()));
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_active == window) {
            m_active = nullptr;
            m_edges = None;
            m_moving = false;
            return true;
        }
        break;
    case QEvent::Leave:
        if (!m_active)
            window->unsetCursor();
        break;
    default:
        break;
    }
    return false;
}
