#pragma once

// A stacked widget that changes its page by sliding: during the slide it
// paints pictures of both pages itself.

#include <TradeKit/tradekit_global.h>

#include <QEasingCurve>
#include <QStackedWidget>

class QPropertyAnimation;

class TRADEKIT_EXPORT AnimationStackWidget : public QStackedWidget
{
    Q_OBJECT
public:
    enum AnimationType { SlideUp = 0, SlideDown = 1, SlideRight = 2, SlideLeft = 3 };

    explicit AnimationStackWidget(QWidget *parent = nullptr);
    ~AnimationStackWidget() override;

    void setLength(int length, int type);
    void start(int index);
    void setDuration(int ms);
    int getDuration() const;
    void setEasingCurve(const QEasingCurve &curve);
    QEasingCurve getEasingCurve() const;
    bool isAnimating() const { return m_animating; }
    QPropertyAnimation *animation() const { return m_animation; }

public slots:
    void slotControlAni(bool start = false);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void valueChanged(const QVariant &value);
    void animationFinished();

private:
    void paintPage(QPainter &painter, int index, const QPoint &at);

    bool m_animating = false;
    float m_offset = 0;
    int m_target = 0;
    int m_previous = 0;
    int m_type = SlideUp;
    QPropertyAnimation *m_animation = nullptr;
    bool m_blocked = false;
};
