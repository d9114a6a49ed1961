#include "rkanimationstackedwidget.h"

#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QResizeEvent>

RkAnimationStackedWidget::RkAnimationStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
    , m_animation(new QPropertyAnimation(this, QByteArray(), nullptr))
{
    m_animation->setDuration(2000);
    m_animation->setEasingCurve(QEasingCurve::OutQuint);
    m_animation->setStartValue(0);
    m_animation->setEndValue(0);
    connect(m_animation, &QPropertyAnimation::valueChanged, this, &RkAnimationStackedWidget::valueChanged);
    connect(m_animation, &QPropertyAnimation::finished, this, &RkAnimationStackedWidget::animationFinished);
}

RkAnimationStackedWidget::~RkAnimationStackedWidget()
{
    delete m_animation;
}

void RkAnimationStackedWidget::setLength(int length, AnimationType type)
{
    m_type = type;
    if (type == BottomToTop || type == RightToLeft) {
        m_animation->setStartValue(length / 2);
        m_animation->setEndValue(-length / 2);
    } else if (type == TopToBottom || type == LeftToRight) {
        m_animation->setStartValue(-length / 2);
        m_animation->setEndValue(length / 2);
    }
}

void RkAnimationStackedWidget::setDuration(int ms)
{
    m_animation->setDuration(ms);
}

int RkAnimationStackedWidget::getDuration() const
{
    return m_animation->duration();
}

void RkAnimationStackedWidget::setEasingCurve(const QEasingCurve &curve)
{
    m_animation->setEasingCurve(curve);
}

void RkAnimationStackedWidget::start(int index)
{
    if (index == -1 || m_animating || m_paused)
        return;
    m_previousIndex = m_currentIndex;
    m_currentIndex = index;
    if (QWidget *page = widget(index))
        page->setGeometry(0, 0, frameRect().width(), frameRect().height());
    if (QWidget *current = currentWidget())
        current->hide();
    m_animating = true;
    m_animation->start();
}

void RkAnimationStackedWidget::stop()
{
    m_animation->stop();
}

void RkAnimationStackedWidget::resetNum()
{
    m_animating = false;
    m_offset = 0;
    m_currentIndex = 0;
    m_previousIndex = 0;
    m_paused = false;
}

void RkAnimationStackedWidget::slotControlAni(bool paused)
{
    m_paused = paused;
}

void RkAnimationStackedWidget::valueChanged(const QVariant &value)
{
    m_offset = value.toReal();
    update();
}

void RkAnimationStackedWidget::animationFinished()
{
    m_offset = 0;
    m_animating = false;
    if (QWidget *page = widget(m_currentIndex)) {
        page->show();
        page->raise();
        setCurrentWidget(page);
        update();
        emit signalFrameIndexChanged(m_currentIndex);
    }
}

void RkAnimationStackedWidget::paintEvent(QPaintEvent *event)
{
    if (!m_animating) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QTransform transform;
    renderCurrentWidget(painter, transform);
    renderPreviousWidget(painter, transform);
}

namespace {
QPixmap snapshot(QWidget *page)
{
    QPixmap pixmap(page->size());
    pixmap.fill(Qt::transparent);
    page->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}
} // namespace

void RkAnimationStackedWidget::renderCurrentWidget(QPainter &painter, QTransform &transform)
{
    QWidget *page = widget(m_currentIndex);
    if (!page)
        return;
    const QPixmap pixmap = snapshot(page);
    const int w = width() / 2;
    const int h = height() / 2;
    const qreal v = m_offset;
    switch (m_type) {
    case BottomToTop:
        transform.translate(0, v);
        painter.setTransform(transform);
        painter.drawPixmap(0, h, pixmap);
        break;
    case TopToBottom:
        transform.translate(0, v);
        painter.setTransform(transform);
        painter.drawPixmap(0, -h, pixmap);
        break;
    case LeftToRight:
        transform.translate(v, 0);
        painter.setTransform(transform);
        painter.drawPixmap(-w, 0, pixmap);
        break;
    case RightToLeft:
        transform.translate(v, 0);
        painter.setTransform(transform);
        painter.drawPixmap(w, 0, pixmap);
        break;
    default:
        break;
    }
}

void RkAnimationStackedWidget::renderPreviousWidget(QPainter &painter, QTransform &)
{
    QWidget *page = widget(m_previousIndex);
    if (!page)
        return;
    const QPixmap pixmap = snapshot(page);
    const int w = width() / 2;
    const int h = height() / 2;
    switch (m_type) {
    case BottomToTop:
        painter.drawPixmap(0, -h, pixmap);
        break;
    case TopToBottom:
        painter.drawPixmap(0, h, pixmap);
        break;
    case LeftToRight:
        painter.drawPixmap(w, 0, pixmap);
        break;
    case RightToLeft:
        painter.drawPixmap(-w, 0, pixmap);
        break;
    default:
        break;
    }
}

void RkAnimationStackedWidget::resizeEvent(QResizeEvent *event)
{
    if (event->size().isValid())
        setLength(event->size().width(), AnimationType(m_type));
}
