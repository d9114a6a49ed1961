#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QColor>
#include <QFrame>
#include <QPainterPath>
#include <QRect>
#include <QVector>

class QPainter;

// Frame that paints a rounded body with a soft shadow band of `margin` pixels
// around it; the body of the frameless dialogs and message boxes.
class VXWIDGET_EXPORT VxShadowFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int radius READ radius WRITE setRadius)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
public:
    // One ring of the shadow band: its rectangle and the alpha it is drawn with.
    struct Outline
    {
        QRect rect;
        int alpha;
    };

    explicit VxShadowFrame(QWidget *parent = nullptr);

    int margin() const { return m_margin; }
    int radius() const { return m_radius; }
    QColor bgColor() const { return m_bgColor; }
    QColor shadowColor() const { return m_shadowColor; }
    QColor borderColor() const { return m_borderColor; }
    bool getSelected() const { return m_selected; }
    bool isFocused() const { return m_focused; }

    void setMargin(int margin);
    void setRadius(int radius);
    void setBgColor(const QColor &color);
    void setShadowColor(const QColor &color);
    void setBorderColor(const QColor &color);
    void setSelected(bool selected);

    // The colour the shadow band is drawn in now.
    QColor outlineColor() const;

    // Geometry of the painting for a frame of this size.
    static QRect bodyRect(const QSize &size, int margin);
    static QVector<Outline> shadowOutlines(const QSize &size, int margin);
    // Rounded (radius > 0, a percentage of the corner) or plain rectangle path.
    static QPainterPath framePath(const QRect &rect, int radius);
    static QColor defaultShadowColor() { return QColor(0, 0, 0, 50); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void paintBasis(QPainter *painter);

private:
    int m_margin = 10;
    int m_radius = 6;
    QColor m_bgColor;
    QColor m_shadowColor = defaultShadowColor();
    QColor m_borderColor = QColor(QStringLiteral("#4fb7ff"));
    bool m_selected = false;
    bool m_focused = false;
};
