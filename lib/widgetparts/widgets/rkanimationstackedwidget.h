#pragma once

#include "../widgetparts_global.h"

#include <QEasingCurve>
#include <QStackedWidget>
#include <QVariant>

class QPropertyAnimation;

// A stacked widget that changes pages with a slide of page snapshots in
// one of four directions.
class WIDGETPARTS_EXPORT RkAnimationStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum AnimationType {
        BottomToTop = 0,
        TopToBottom = 1,
        LeftToRight = 2,
        RightToLeft = 3,
    };
    Q_ENUM(AnimationType)

    explicit RkAnimationStackedWidget(QWidget *parent = nullptr);
    ~RkAnimationStackedWidget() override;

    void setLength(int length, AnimationType type);
    void setDuration(int ms);
    int getDuration() const;
    void setEasingCurve(const QEasingCurve &curve);
    void start(int index);
    void stop();

    bool isAnimating() const { return m_animating; }
    qreal offset() const { return m_offset; }
    QPropertyAnimation *animation() const { return m_animation; }

signals:
    void signalFrameIndexChanged(int index);

public slots:
    void resetNum();
    void slotControlAni(bool paused);

private slots:
    void valueChanged(const QVariant &value);
    void animationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void renderCurrentWidget(QPainter &painter, QTransform &transform);
    void renderPreviousWidget(QPainter &painter, QTransform &transform);

private:
    QPropertyAnimation *m_animation;
    qreal m_offset = 0;
    bool m_paused = false;
    int m_currentIndex = 0;
    int m_previousIndex = 0;
    int m_type = TopToBottom;
    bool m_animating = false;
};
