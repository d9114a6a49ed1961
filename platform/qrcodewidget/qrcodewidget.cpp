#include "qrcodewidget.h"

#include <qrencode.h>

#include <QPainter>

QRCode::QRCode(const QByteArray &data, const QSize &size, QWidget *parent) : QWidget(parent), m_data(data)
{
    if (size.isValid())
        setFixedSize(size);
    encode();
}

void QRCode::setData(const QByteArray &data)
{
    m_data = data;
    encode();
    update();
}

void QRCode::setQuietZone(bool on)
{
    m_quietZone = on;
    update();
}

void QRCode::setLogo(const QPixmap &logo, qreal scale)
{
    m_logo = logo;
    m_logoScale = qBound<qreal>(0, scale, 0.3);
    update();
}

void QRCode::encode()
{
    m_modules.clear();
    m_width = 0;
    if (m_data.isEmpty())
        return;
    QRcode *code = QRcode_encodeData(m_data.size(), reinterpret_cast<const unsigned char *>(m_data.constData()),
                                     0, QR_ECLEVEL_M);
    if (!code)
        return;
    m_width = code->width;
    m_modules.resize(m_width * m_width);
    for (int i = 0; i < m_width * m_width; ++i)
        m_modules[i] = (code->data[i] & 1) != 0;
    QRcode_free(code);
}

void QRCode::paintCode(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, Qt::white);
    if (m_width <= 0)
        return;
    const int total = m_width + (m_quietZone ? 8 : 0);
    // Whole pixels per module keep the edges sharp for scanners.
    const int unit = qMax(1, qMin(area.width(), area.height()) / total);
    const int side = unit * total;
    const int x0 = area.x() + (area.width() - side) / 2 + (m_quietZone ? 4 * unit : 0);
    const int y0 = area.y() + (area.height() - side) / 2 + (m_quietZone ? 4 * unit : 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < m_width; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (m_modules.at(y * m_width + x))
                painter.drawRect(QRect(x0 + x * unit, y0 + y * unit, unit, unit));
        }
    }
    if (!m_logo.isNull() && m_logoScale > 0) {
        const qreal w = m_width * unit * m_logoScale;
        const QRectF target(x0 + (m_width * unit - w) / 2, y0 + (m_width * unit - w) / 2, w, w);
        painter.drawPixmap(target, m_logo, QRectF(m_logo.rect()));
    }
}

QImage QRCode::toImage(int side) const
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    paintCode(painter, image.rect());
    return image;
}

void QRCode::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCode(painter, rect());
}
