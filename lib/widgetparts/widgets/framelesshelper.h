#pragma once

#include "../widgetparts_global.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>

class QRubberBand;
class QWidget;
class QWindow;
class FramelessHelperPrivate;
class FramelessTarget;

// Moves frameless top-level widgets (and windows) by their title area and
// resizes them by their borders, as an event filter. The border width and
// title height are shared by every helper of the process.
class WIDGETPARTS_EXPORT FramelessHelper : public QObject
{
    Q_OBJECT

public:
    explicit FramelessHelper(QObject *parent = nullptr);
    ~FramelessHelper() override;

    void activateOn(QWidget *widget);
    void activateOnQmlWidget(QWindow *window);
    void removeFrom(QWidget *widget);
    void removeQmlWidgetFrom(QWindow *window);

    void setWidgetMovable(bool movable);
    bool widgetMovable() const;
    void setWidgetResizable(bool resizable);
    bool widgetResizable() const;
    void setRubberBandOnMove(bool on);
    bool rubberBandOnMove() const;
    void setRubberBandOnResize(bool on);
    bool rubberBandOnResisze() const;

    void setBorderWidth(unsigned int width);
    unsigned int borderWidth() const;
    void setTitleHeight(unsigned int height);
    unsigned int titleHeight() const;

    bool isActivatedOn(QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FramelessHelperPrivate *d;
};
