#pragma once

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QString>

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
        const int m = m_shadowWidth;
        const int w = widget->width();
        const int h = widget->height();
        painter->setRenderHint(QPainter::Antialiasing, true);
        const struct
        {
            const char *file;
            QRect rect;
        } pieces[] = {
            {"shadow_top_left.png", QRect(0, 0, m, m)},
            {"shadow_left.png", QRect(0, m, m, h - 2 * m)},
            {"shadow_bottom_left.png", QRect(0, h - m, m, m)},
            {"shadow_top.png", QRect(m, 0, w - 2 * m, m)},
            {"shadow_bottom.png", QRect(m, h - m, w - 2 * m, m)},
            {"shadow_right.png", QRect(w - m, m, m, h - 2 * m)},
            {"shadow_top_right.png", QRect(w - m, 0, m, m)},
            {"shadow_bottom_right.png", QRect(w - m, h - m, m, m)},
        };
        for (const auto &piece : pieces) {
            const QPixmap image(QStringLiteral("%1/%2").arg(m_imageFolder, QLatin1String(piece.file)));
            if (!image.isNull() && piece.rect.isValid())
                painter->drawPixmap(piece.rect, image.scaled(piece.rect.size()));
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(QStringLiteral("#ffffff")));
        painter->drawRoundedRect(widget->rect().adjusted(m, m, -m, -m), m_roundX, m_roundY, Qt::RelativeSize);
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
