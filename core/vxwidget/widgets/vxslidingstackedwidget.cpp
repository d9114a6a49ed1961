#include "vxslidingstackedwidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

VxSlidingStackedWidget::VxSlidingStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

void VxSlidingStackedWidget::setSpeed(int speed)
{
    m_speed = speed;
}

void VxSlidingStackedWidget::setAnimation(QEasingCurve::Type animationType)
{
    m_animationType = animationType;
}

void VxSlidingStackedWidget::setVerticalMode(bool vertical)
{
    m_vertical = vertical;
}

void VxSlidingStackedWidget::setWrap(bool wrap)
{
    m_wrap = wrap;
}

bool VxSlidingStackedWidget::hasNext() const
{
    return currentIndex() < count() - 1;
}

bool VxSlidingStackedWidget::hasPrev() const
{
    return currentIndex() > 0;
}

void VxSlidingStackedWidget::slideInNext()
{
    const int now = currentIndex();
    if (m_wrap || now < count() - 1)
        slideInIdx(now + 1);
}

void VxSlidingStackedWidget::slideInPrev()
{
    const int now = currentIndex();
    if (m_wrap || now > 0)
        slideInIdx(now - 1);
}

void VxSlidingStackedWidget::slideInIdx(int idx, t_direction direction)
{
    const int pages = count();
    if (pages == 0)
        return;
    if (idx > pages - 1) {
        direction = m_vertical ? TOP2BOTTOM : RIGHT2LEFT;
        idx = idx % pages;
    } else if (idx < 0) {
        direction = m_vertical ? BOTTOM2TOP : LEFT2RIGHT;
        idx = ((idx % pages) + pages) % pages;
    }
    slideInWgt(widget(idx), direction);
}

void VxSlidingStackedWidget::slideInWgt(QWidget *newWidget, t_direction direction)
{
    if (m_active || !newWidget)
        return;
    m_active = true;

    const int now = currentIndex();
    const int next = indexOf(newWidget);
    if (next < 0 || now == next) {
        m_active = false;
        return;
    }

    t_direction directionHint;
    if (now < next)
        directionHint = m_vertical ? TOP2BOTTOM : RIGHT2LEFT;
    else
        directionHint = m_vertical ? BOTTOM2TOP : LEFT2RIGHT;
    if (direction == AUTOMATIC)
        direction = directionHint;

    const int offsetX = frameRect().width();
    const int offsetY = frameRect().height();
    int dx = offsetX;
    int dy = offsetY;
    switch (direction) {
    case TOP2BOTTOM:
        dx = 0;
        break;
    case BOTTOM2TOP:
        dx = 0;
        dy = -offsetY;
        break;
    case RIGHT2LEFT:
        dx = -offsetX;
        dy = 0;
        break;
    case LEFT2RIGHT:
    default:
        dy = 0;
        break;
    }
    const QPoint offset(dx, dy);

    QWidget *current = widget(now);
    newWidget->setGeometry(0, 0, offsetX, offsetY);
    const QPoint pNext = newWidget->pos();
    const QPoint pNow = current->pos();
    m_pNow = pNow;

    newWidget->move(pNext - offset);
    newWidget->show();
    newWidget->raise();

    auto *animNow = new QPropertyAnimation(current, "pos");
    animNow->setDuration(m_speed);
    animNow->setEasingCurve(m_animationType);
    animNow->setStartValue(pNow);
    animNow->setEndValue(pNow + offset);

    auto *animNext = new QPropertyAnimation(newWidget, "pos");
    animNext->setDuration(m_speed);
    animNext->setEasingCurve(m_animationType);
    animNext->setStartValue(pNext - offset);
    animNext->setEndValue(pNext);

    // The group owns both animations and deletes itself once finished.
    auto *group = new QParallelAnimationGroup(this);
    group->addAnimation(animNow);
    group->addAnimation(animNext);
    connect(group, &QAbstractAnimation::finished, this,
            &VxSlidingStackedWidget::animationDoneSlot);

    m_next = next;
    m_now = now;
    emit animationStarted();
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void VxSlidingStackedWidget::animationDoneSlot()
{
    setCurrentIndex(m_next);
    if (QWidget *old = widget(m_now)) {
        old->hide();
        old->move(m_pNow);
    }
    m_active = false;
    emit animationFinished();
}
