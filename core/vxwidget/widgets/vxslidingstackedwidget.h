#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QEasingCurve>
#include <QPoint>
#include <QStackedWidget>

// Stacked widget that slides the next page in with an animation. While a
// slide runs, further slide requests are dropped.
class VXWIDGET_EXPORT VxSlidingStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    enum t_direction {
        LEFT2RIGHT = 0,
        RIGHT2LEFT = 1,
        TOP2BOTTOM = 2,
        BOTTOM2TOP = 3,
        AUTOMATIC = 4
    };
    Q_ENUM(t_direction)

    explicit VxSlidingStackedWidget(QWidget *parent = nullptr);

    int speed() const { return m_speed; }
    QEasingCurve::Type animation() const { return m_animationType; }
    bool isVerticalMode() const { return m_vertical; }
    bool isWrap() const { return m_wrap; }
    // True while a slide is running.
    bool isActive() const { return m_active; }

public slots:
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationType);
    void setVerticalMode(bool vertical = true);
    void setWrap(bool wrap);
    bool hasNext() const;
    void slideInNext();
    bool hasPrev() const;
    void slideInPrev();
    void slideInIdx(int idx, t_direction direction = AUTOMATIC);

signals:
    void animationFinished();
    void animationStarted();

protected slots:
    void animationDoneSlot();

protected:
    void slideInWgt(QWidget *widget, t_direction direction = AUTOMATIC);

private:
    int m_speed = 500;
    QEasingCurve::Type m_animationType = QEasingCurve::OutBack;
    bool m_vertical = false;
    bool m_wrap = false;
    bool m_active = false;
    int m_now = 0;
    int m_next = 0;
    QPoint m_pNow;
};
