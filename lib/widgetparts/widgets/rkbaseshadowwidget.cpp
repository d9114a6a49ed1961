#include "rkbaseshadowwidget.h"

#include <QPainter>
#include <QPixmap>

RkBaseShadowWidget::RkBaseShadowWidget(QWidget *parent)
    : QFrame(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void RkBaseShadowWidget::setWindowBorderWidth(int width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    update();
}

QStringList RkBaseShadowWidget::builtInShadowImages()
{
    return {QStringLiteral(":/bg/shadow_top_left.png"),   QStringLiteral(":/bg/shadow_left.png"),
            QStringLiteral(":/bg/shadow_bottom_left.png"), QStringLiteral(":/bg/shadow_top.png"),
            QStringLiteral(":/bg/shadow_bottom.png"),      QStringLiteral(":/bg/shadow_right.png"),
            QStringLiteral(":/bg/shadow_top_right.png"),   QStringLiteral(":/bg/shadow_bottom_right.png")};
}

void RkBaseShadowWidget::paintShadowFrame(QPainter *painter, const QSize &size, int b, const QStringList &images,
                                          qreal xRadius, qreal yRadius, Qt::SizeMode mode)
{
    const int w = size.width();
    const int h = size.height();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRect rects[8] = {
        QRect(0, 0, b, b),                 // top-left
        QRect(0, b, b, h - 2 * b),         // left
        QRect(0, h - b, b, b),             // bottom-left
        QRect(b, 0, w - 2 * b, b),         // top
        QRect(b, h - b, w - 2 * b, b),     // bottom
        QRect(w - b, b, b, h - 2 * b),     // right
        QRect(w - b, 0, b, b),             // top-right
        QRect(w - b, h - b, b, b),         // bottom-right
    };
    for (int i = 0; i < 8 && i < images.size(); ++i) {
        const QPixmap pixmap(images.at(i));
        if (!pixmap.isNull() && rects[i].width() > 0 && rects[i].height() > 0)
            painter->drawPixmap(rects[i], pixmap);
    }
    painter->setBrush(QColor(QStringLiteral("#ffffff")));
    painter->setPen(Qt::NoPen);
    painter->drawRoundedRect(QRect(0, 0, w, h).adjusted(b, b, -b, -b), xRadius, yRadius, mode);
}

void RkBaseShadowWidget::drawFrame(QPainter *painter)
{
    paintShadowFrame(painter, size(), m_borderWidth, builtInShadowImages());
}

void RkBaseShadowWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    paintShadowFrame(&painter, size(), m_borderWidth, builtInShadowImages());
}
