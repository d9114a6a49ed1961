#pragma once

#include "../rkcore_global.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QMouseEvent;
class QWidget;

// Lets the mouse move and resize frameless windows. activateOn() makes the
// window frameless; a left press then drags it, from anywhere or only from
// its top band when a band height is given, and a press within the border
// resizes it when resizing is allowed. A maximised window neither moves nor
// resizes.
class RKCORE_EXPORT RkFramelessHelper : public QObject
{
    Q_OBJECT

public:
    explicit RkFramelessHelper(QObject *parent = nullptr);
    ~RkFramelessHelper() override;

    void activateOn(QWidget *window);
    void removeFrom(QWidget *window);

    // titleHeight: the height of the band that drags the window; 0 lets the
    // whole window drag. Movable by default, from anywhere.
    void setWidgetMovable(bool movable, int titleHeight = 0);
    // Resizable by default.
    void setWidgetResizable(bool resizable);
    bool widgetMovable() const;
    bool widgetResizable() const;

    // Width of the border that resizes (5 pixels).
    static const int BorderWidth = 5;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Edge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
    int edgesAt(QWidget *window, const QPoint &pos) const;
    void updateCursor(QWidget *window, int edges);
    void dragTo(QWidget *window, const QPoint &globalPos);

    QList<QPointer<QWidget>> m_windows;
    bool m_movable = true;
    int m_titleHeight = 0;
    bool m_resizable = true;

    // the press in progress
    QPointer<QWidget> m_active;
    int m_edges = None;
    bool m_moving = false;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
};
