#include "vxshadowframe.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

VxShadowFrame::VxShadowFrame(QWidget *parent)
    : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    installEventFilter(this);
}

void VxShadowFrame::setMargin(int margin)
{
    if (m_margin == margin)
        return;
    m_margin = margin;
    update();
}

void VxShadowFrame::setRadius(int radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
}

void VxShadowFrame::setBgColor(const QColor &color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    update();
}

void VxShadowFrame::setShadowColor(const QColor &color)
{
    if (m_shadowColor == color)
        return;
    m_shadowColor = color;
    update();
}

void VxShadowFrame::setBorderColor(const QColor &color)
{
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    update();
}

void VxShadowFrame::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

QColor VxShadowFrame::outlineColor() const
{
    return (m_selected || m_focused) ? m_borderColor : m_shadowColor;
}

QRect VxShadowFrame::bodyRect(const QSize &size, int margin)
{
    return QRect(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
}

QVector<VxShadowFrame::Outline> VxShadowFrame::shadowOutlines(const QSize &size, int margin)
{
    QVector<Outline> outlines;
    for (int i = 0; i < margin; ++i) {
        const int alpha = qMax(0, int(150 - 50 * std::sqrt(double(i))));
        outlines.append({QRect(margin - i, margin - i, size.width() - 2 * margin + 2 * i,
                               size.height() - 2 * margin + 2 * i),
                         alpha});
    }
    return outlines;
}

QPainterPath VxShadowFrame::framePath(const QRect &rect, int radius)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (radius > 0) {
        // Roundness as a percentage of the corner, scaled so that the corners
        // stay circular on a non-square rectangle.
        int xRnd = radius;
        int yRnd = radius;
        if (rect.width() > rect.height())
            xRnd = int(radius * qreal(rect.height()) / rect.width());
        else if (rect.height() > 0)
            yRnd = int(radius * qreal(rect.width()) / rect.height());
        path.addRoundedRect(QRectF(rect), xRnd, yRnd, Qt::RelativeSize);
    } else {
        path.addRect(QRectF(rect));
    }
    return path;
}

bool VxShadowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        QWidget *target = qobject_cast<QWidget *>(watched);
        if (target && (target == this || isAncestorOf(target))) {
            if (event->type() == QEvent::FocusIn) {
                m_shadowColor = m_borderColor;
                m_focused = true;
            } else {
                m_shadowColor = defaultShadowColor();
                m_focused = false;
            }
            update();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void VxShadowFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintBasis(&painter);
    painter.end();
    QFrame::paintEvent(event);
}

void VxShadowFrame::paintBasis(QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A body colour that no skin has set yet is the palette's window colour.
    const QColor body = m_bgColor.isValid() ? m_bgColor : palette().color(QPalette::Window);
    painter->fillPath(framePath(bodyRect(size(), m_margin), m_radius), QBrush(body));

    QColor color = outlineColor();
    painter->setBrush(Qt::NoBrush);
    for (const Outline &outline : shadowOutlines(size(), m_margin)) {
        color.setAlpha(outline.alpha);
        painter->setPen(color);
        painter->drawPath(framePath(outline.rect, m_radius));
    }
    painter->restore();
}
