#pragma once

#include <widgetparts/rkbaseshadowwidget.h>

#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <utility>

// A dialog class extended by a drawn shadow: eight pictures of the image
// folder frame it (corners and edges, scaled into a band of the shadow
// width), and a white rounded rectangle fills the inside before the dialog
// paints itself.
template<typename T>
class RkShadowInterface : public T
{
public:
    template<typename... Args>
    explicit RkShadowInterface(Args &&...args)
        : T(std::forward<Args>(args)...)
    {
    }

    void setShadowWidth(int width) { m_shadowWidth = width; }
    int shadowWidth() const { return m_shadowWidth; }
    // Percentages of the half-width and half-height.
    void setRoundness(int x, int y)
    {
        m_roundX = x;
        m_roundY = y;
    }
    void setImageFolder(const QString &folder) { m_imageFolder = folder; }
    QString imageFolder() const { return m_imageFolder; }

    virtual void paintShadow(QPainter *painter, QWidget *widget)
    {
        QStringList images;
        for (const char *file : {"shadow_top_left.png", "shadow_left.png", "shadow_bottom_left.png", "shadow_top.png",
                                 "shadow_bottom.png", "shadow_right.png", "shadow_top_right.png",
                                 "shadow_bottom_right.png"})
            images.append(QStringLiteral("%1/%2").arg(m_imageFolder, QLatin1String(file)));
        RkBaseShadowWidget::paintShadowFrame(painter, widget->size(), m_shadowWidth, images, m_roundX, m_roundY,
                                             Qt::RelativeSize);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            paintShadow(&painter, this);
        }
        T::paintEvent(event);
    }

private:
    int m_shadowWidth = 8;
    int m_roundX = 1;
    int m_roundY = 1;
    QString m_imageFolder = QStringLiteral("./bg");
};
