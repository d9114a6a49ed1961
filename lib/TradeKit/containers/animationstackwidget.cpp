#include "animationstackwidget.h"

#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QResizeEvent>

AnimationStackWidget::AnimationStackWidget(QWidget *parent) : QStackedWidget(parent)
{
    m_animation = new QPropertyAnimation(this, QByteArray());
    m_animation->setDuration(2000);
    m_animation->setEasingCurve(QEasingCurve::OutQuint);
    m_animation->setStartValue(0);
    m_animation->setEndValue(0);
    connect(m_animation, &QPropertyAnimation::valueChanged, this, &AnimationStackWidget::valueChanged);
    connect(m_animation, &QPropertyAnimation::finished, this, &AnimationStackWidget::animationFinished);
}

AnimationStackWidget::~AnimationStackWidget()
{
    delete m_animation;
}

void AnimationStackWidget::setLength(int length, int type)
{
    m_type = type;
    if (type == SlideUp || type == SlideLeft) {
        m_animation->setStartValue(length / 2);
        m_animation->setEndValue(-length / 2);
    } else if (type == SlideDown || type == SlideRight) {
        m_animation->setStartValue(-length / 2);
        m_animation->setEndValue(length / 2);
    }
}

void AnimationStackWidget::start(int index)
{
    if (m_animating || m_blocked)
        return;
    m_previous = m_target;
    m_target = index;
    if (QWidget *page = widget(index))
        page->setGeometry(0, 0, frameRect().width(), frameRect().height());
    if (currentWidget())
        currentWidget()->hide();
    m_animating = true;
    m_animation->start();
}

void AnimationStackWidget::setDuration(int ms)
{
    m_animation->setDuration(ms);
}

int AnimationStackWidget::getDuration() const
{
    return m_animation->duration();
}

void AnimationStackWidget::setEasingCurve(const QEasingCurve &curve)
{
    m_animation->setEasingCurve(curve);
}

QEasingCurve AnimationStackWidget::getEasingCurve() const
{
    return m_animation->easingCurve();
}

void AnimationStackWidget::slotControlAni(bool start)
{
    m_blocked = start;
}

void AnimationStackWidget::resizeEvent(QResizeEvent *event)
{
    QStackedWidget::resizeEvent(event);
    if (event->size().isValid())
        setLength(event->size().width(), m_type);
}

void AnimationStackWidget::valueChanged(const QVariant &value)
{
    m_offset = value.toFloat();
    update();
}

void AnimationStackWidget::animationFinished()
{
    m_offset = 0;
    m_animating = false;
    if (QWidget *page = widget(m_target)) {
        page->show();
        page->raise();
    }
    setCurrentIndex(m_target);
    update();
}

void AnimationStackWidget::paintPage(QPainter &painter, int index, const QPoint &at)
{
    QWidget *page = widget(index);
    if (!page)
        return;
    QPixmap picture(page->size());
    page->render(&picture);
    painter.drawPixmap(at, picture);
}

void AnimationStackWidget::paintEvent(QPaintEvent *event)
{
    if (!m_animating) {
        QStackedWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int w = width() / 2;
    const int h = height() / 2;
    if (m_type == SlideUp || m_type == SlideDown)
        painter.translate(0, m_offset);
    else
        painter.translate(m_offset, 0);
    static const QPoint targetAt[] = {QPoint(0, 1), QPoint(0, -1), QPoint(-1, 0), QPoint(1, 0)};
    const QPoint dir = targetAt[qBound(0, m_type, 3)];
    paintPage(painter, m_target, QPoint(dir.x() * w, dir.y() * h));
    paintPage(painter, m_previous, QPoint(-dir.x() * w, -dir.y() * h));
}
