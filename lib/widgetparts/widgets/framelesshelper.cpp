#include "framelesshelper.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>
#include <QWindow>

namespace {
unsigned int s_borderWidth = 5;
unsigned int s_titleHeight = 30;

// Where a global point lies on the borders of a frame rectangle.
struct EdgeHits
{
    bool onEdges = false;
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool topLeft = false;
    bool bottomLeft = false;
    bool topRight = false;
    bool bottomRight = false;

    static EdgeHits at(const QPoint &p, const QRect &r)
    {
        const int b = int(s_borderWidth);
        EdgeHits h;
        h.left = r.x() <= p.x() && p.x() <= r.x() + b;
        h.right = r.x() + r.width() - b <= p.x() && p.x() <= r.x() + r.width();
        h.top = r.y() <= p.y() && p.y() <= r.y() + b;
        h.bottom = r.y() + r.height() - b <= p.y() && p.y() <= r.y() + r.height();
        h.onEdges = h.left || h.right || h.top || h.bottom;
        h.topLeft = h.left && h.top;
        h.bottomLeft = h.left && h.bottom;
        h.topRight = h.right && h.top;
        h.bottomRight = h.right && h.bottom;
        return h;
    }
};
} // namespace

class FramelessHelperPrivate
{
public:
    QHash<QWidget *, FramelessTarget *> widgets;
    QHash<QWindow *, FramelessTarget *> windows;
    bool movable = true;
    bool resizable = true;
    bool rubberOnResize = false;
    bool rubberOnMove = false;
};

class FramelessTarget
{
public:
    FramelessTarget(FramelessHelperPrivate *owner, QWidget *widget, QWindow *window, Qt::WindowFlags flags)
        : m_owner(owner)
        , m_widget(widget)
        , m_window(window)
        , m_savedFlags(flags)
    {
        if (owner->rubberOnMove || owner->rubberOnResize)
            createRubberBand();
    }
    ~FramelessTarget() { delete m_rubberBand; }

    void createRubberBand()
    {
        if (!m_rubberBand)
            m_rubberBand = new QRubberBand(QRubberBand::Rectangle);
    }
    void deleteRubberBand()
    {
        delete m_rubberBand;
        m_rubberBand = nullptr;
    }

    Qt::WindowFlags savedFlags() const { return m_savedFlags; }

    void handle(QEvent *event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            press(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::MouseButtonRelease:
            release(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::MouseMove:
            move(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::Leave:
            if (!m_leftPressed)
                unsetCursor();
            break;
        case QEvent::HoverMove:
            if (m_owner->resizable)
                updateCursor(mapToGlobal(static_cast<QHoverEvent *>(event)->pos()));
            break;
        default:
            break;
        }
    }

private:
    QRect frame() const { return m_widget ? m_widget->frameGeometry() : m_window->frameGeometry(); }
    QPoint mapToGlobal(const QPoint &p) const
    {
        return m_widget ? m_widget->mapToGlobal(p) : m_window->mapToGlobal(p);
    }
    void setCursor(Qt::CursorShape shape)
    {
        if (m_widget)
            m_widget->setCursor(shape);
        else
            m_window->setCursor(shape);
    }
    void unsetCursor()
    {
        if (m_widget)
            m_widget->unsetCursor();
        else
            m_window->unsetCursor();
    }
    void setGeometry(const QRect &r)
    {
        if (m_widget)
            m_widget->setGeometry(r);
        else
            m_window->setGeometry(r);
    }

    void press(QMouseEvent *e)
    {
        if (e->button() != Qt::LeftButton)
            return;
        m_leftPressed = true;
        m_titlePressed = e->pos().y() < int(s_titleHeight);
        m_pressHits = EdgeHits::at(e->globalPos(), frame());
        m_dragOffset = e->globalPos() - frame().topLeft();
        if (m_rubberBand
            && ((m_pressHits.onEdges && m_owner->rubberOnResize) || (!m_pressHits.onEdges && m_owner->rubberOnMove))) {
            m_rubberBand->setGeometry(frame());
            m_rubberBand->show();
        }
    }

    void release(QMouseEvent *e)
    {
        if (e->button() != Qt::LeftButton)
            return;
        m_leftPressed = false;
        m_titlePressed = false;
        m_pressHits = EdgeHits();
        if (m_rubberBand && m_rubberBand->isVisible()) {
            m_rubberBand->hide();
            setGeometry(m_rubberBand->geometry());
        }
    }

    void move(QMouseEvent *e)
    {
        const QPoint p = e->globalPos();
        if (m_leftPressed) {
            if (m_owner->resizable && m_pressHits.onEdges) {
                resize(p);
            } else if (m_owner->movable && m_titlePressed) {
                const QPoint to = p - m_dragOffset;
                if (m_owner->rubberOnMove && m_rubberBand)
                    m_rubberBand->move(to);
                else if (m_widget)
                    m_widget->move(to);
                else
                    m_window->setPosition(to);
            }
        } else if (m_owner->resizable) {
            updateCursor(p);
        }
    }

    void updateCursor(const QPoint &p)
    {
        if (m_widget && (m_widget->isFullScreen() || m_widget->isMaximized())) {
            if (m_cursorChanged)
                unsetCursor();
            return;
        }
        m_hoverHits = EdgeHits::at(p, frame());
        if (m_hoverHits.topLeft || m_hoverHits.bottomRight) {
            setCursor(Qt::SizeFDiagCursor);
        } else if (m_hoverHits.bottomLeft || m_hoverHits.topRight) {
            setCursor(Qt::SizeBDiagCursor);
        } else if (m_hoverHits.left || m_hoverHits.right) {
            setCursor(Qt::SizeHorCursor);
        } else if (m_hoverHits.top || m_hoverHits.bottom) {
            setCursor(Qt::SizeVerCursor);
        } else {
            if (m_cursorChanged) {
                unsetCursor();
                m_cursorChanged = false;
            }
            return;
        }
        m_cursorChanged = true;
    }

    void resize(const QPoint &p)
    {
        const QRect old = (m_owner->rubberOnResize && m_rubberBand) ? m_rubberBand->frameGeometry() : frame();
        int l = old.left();
        int t = old.top();
        int r = old.right();
        int b = old.bottom();
        const EdgeHits &h = m_pressHits;
        if (h.topLeft) {
            l = p.x();
            t = p.y();
        } else if (h.bottomLeft) {
            l = p.x();
            b = p.y();
        } else if (h.topRight) {
            t = p.y();
            r = p.x();
        } else if (h.bottomRight) {
            b = p.y();
            r = p.x();
        } else if (h.left) {
            l = p.x();
        } else if (h.right) {
            r = p.x();
        } else if (h.top) {
            t = p.y();
        } else if (h.bottom) {
            b = p.y();
        }
        QRect next(QPoint(l, t), QPoint(r, b));
        if (!next.isValid())
            return;
        const int minW = m_widget ? m_widget->minimumWidth() : m_window->minimumWidth();
        const int minH = m_widget ? m_widget->minimumHeight() : m_window->minimumHeight();
        if (next.width() < minW) {
            if (l == old.left())
                next.setRight(old.right());
            else
                next.setLeft(old.left());
        }
        if (next.height() < minH) {
            if (t == old.top())
                next.setBottom(old.bottom());
            else
                next.setTop(old.top());
        }
        if (m_owner->rubberOnResize && m_rubberBand)
            m_rubberBand->setGeometry(next);
        else
            setGeometry(next);
    }

    FramelessHelperPrivate *m_owner;
    QRubberBand *m_rubberBand = nullptr;
    QWidget *m_widget;
    QWindow *m_window;
    QPoint m_dragOffset;
    EdgeHits m_pressHits;
    EdgeHits m_hoverHits;
    bool m_leftPressed = false;
    bool m_cursorChanged = false;
    bool m_titlePressed = false;
    Qt::WindowFlags m_savedFlags;
};

FramelessHelper::FramelessHelper(QObject *parent)
    : QObject(parent)
    , d(new FramelessHelperPrivate)
{
}

FramelessHelper::~FramelessHelper()
{
    const QList<QWidget *> widgets = d->widgets.keys();
    for (QWidget *w : widgets)
        removeFrom(w);
    qDeleteAll(d->windows);
    delete d;
}

void FramelessHelper::activateOn(QWidget *widget)
{
    if (!widget || d->widgets.contains(widget))
        return;
    auto *target = new FramelessTarget(d, widget, nullptr, widget->windowFlags());
    widget->setAttribute(Qt::WA_MouseTracking, true);
    widget->setAttribute(Qt::WA_Hover, true);
    d->widgets.insert(widget, target);
    widget->installEventFilter(this);
    // A widget destroyed while registered leaves with its target.
    connect(widget, &QObject::destroyed, this, [this, widget] { delete d->widgets.take(widget); });
}

void FramelessHelper::activateOnQmlWidget(QWindow *window)
{
    if (!window || d->windows.contains(window))
        return;
    d->windows.insert(window, new FramelessTarget(d, nullptr, window, window->flags()));
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, window] { delete d->windows.take(window); });
}

void FramelessHelper::removeFrom(QWidget *widget)
{
    FramelessTarget *target = d->widgets.take(widget);
    if (!target)
        return;
    disconnect(widget, &QObject::destroyed, this, nullptr);
    widget->removeEventFilter(this);
    widget->setMouseTracking(false);
    widget->setWindowFlags(target->savedFlags());
    widget->setAttribute(Qt::WA_Hover, false);
    delete target;
}

void FramelessHelper::removeQmlWidgetFrom(QWindow *window)
{
    FramelessTarget *target = d->windows.take(window);
    if (!target)
        return;
    disconnect(window, &QObject::destroyed, this, nullptr);
    window->removeEventFilter(this);
    window->setFlags(target->savedFlags());
    delete target;
}

bool FramelessHelper::isActivatedOn(QWidget *widget) const
{
    return d->widgets.contains(widget);
}

void FramelessHelper::setWidgetMovable(bool movable) { d->movable = movable; }
bool FramelessHelper::widgetMovable() const { return d->movable; }
void FramelessHelper::setWidgetResizable(bool resizable) { d->resizable = resizable; }
bool FramelessHelper::widgetResizable() const { return d->resizable; }
bool FramelessHelper::rubberBandOnMove() const { return d->rubberOnMove; }
bool FramelessHelper::rubberBandOnResisze() const { return d->rubberOnResize; }

namespace {
void syncRubberBands(FramelessHelperPrivate *d)
{
    const bool any = d->rubberOnMove || d->rubberOnResize;
    for (FramelessTarget *target : qAsConst(d->widgets)) {
        if (any)
            target->createRubberBand();
        else
            target->deleteRubberBand();
    }
}
} // namespace

void FramelessHelper::setRubberBandOnMove(bool on)
{
    d->rubberOnMove = on;
    syncRubberBands(d);
}

void FramelessHelper::setRubberBandOnResize(bool on)
{
    d->rubberOnResize = on;
    syncRubberBands(d);
}

void FramelessHelper::setBorderWidth(unsigned int width)
{
    if (width > 0)
        s_borderWidth = width;
}

unsigned int FramelessHelper::borderWidth() const
{
    return s_borderWidth;
}

void FramelessHelper::setTitleHeight(unsigned int height)
{
    if (height > 0)
        s_titleHeight = height;
}

unsigned int FramelessHelper::titleHeight() const
{
    return s_titleHeight;
}

bool FramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    if (watched->isWidgetType()) {
        if (FramelessTarget *target = d->widgets.value(static_cast<QWidget *>(watched))) {
            target->handle(event);
            return true;
        }
    }
    if (watched->isWindowType()) {
        if (FramelessTarget *target = d->windows.value(static_cast<QWindow *>(watched))) {
            target->handle(event);
            return false;
        }
    }
    return QObject::eventFilter(watched, event);
}
