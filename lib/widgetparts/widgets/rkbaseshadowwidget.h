#pragma once

#include "../widgetparts_global.h"

#include <QFrame>
#include <QStringList>

// A frameless window body with a drop-shadow band painted from eight images
// (corners and edges) around a white rectangle.
class WIDGETPARTS_EXPORT RkBaseShadowWidget : public QFrame
{
    Q_OBJECT

public:
    explicit RkBaseShadowWidget(QWidget *parent = nullptr);

    void setWindowBorderWidth(int width);
    int windowBorderWidth() const { return m_borderWidth; }
    virtual void drawFrame(QPainter *painter);

    // The eight images in drawing order: top-left, left, bottom-left, top,
    // bottom, right, top-right, bottom-right.
    static QStringList builtInShadowImages();
    // Paints the band of width `band` around a white body over `size`, a
    // rectangle rounded by the radii (in pixels, or in percent of the half
    // sides with Qt::RelativeSize).
    static void paintShadowFrame(QPainter *painter, const QSize &size, int band, const QStringList &images,
                                 qreal xRadius = 1, qreal yRadius = 1, Qt::SizeMode mode = Qt::AbsoluteSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderWidth = 8;
};
