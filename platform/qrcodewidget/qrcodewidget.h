#pragma once

// Draws the QR code of a byte string, scaled to the widget. Options: a quiet
// zone (a white margin of four modules around the code) and an optional
// centre logo covering a share of the code's width (empty logo: none).

#include "qrcodewidget_global.h"

#include <QByteArray>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class QRCODEWIDGET_EXPORT QRCode : public QWidget
{
    Q_OBJECT
public:
    explicit QRCode(const QByteArray &data, const QSize &size = QSize(), QWidget *parent = nullptr);

    void setData(const QByteArray &data);
    QByteArray data() const { return m_data; }
    void setQuietZone(bool on);
    bool quietZone() const { return m_quietZone; }
    // scale: the logo's width as a share of the code's width (0 .. 0.3).
    void setLogo(const QPixmap &logo, qreal scale);
    // Modules per side; 0 when the data could not be encoded.
    int moduleCount() const { return m_width; }
    QImage toImage(int side) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void encode();
    void paintCode(QPainter &painter, const QRect &area) const;
    QByteArray m_data;
    QVector<bool> m_modules;
    int m_width = 0;
    bool m_quietZone = false;
    QPixmap m_logo;
    qreal m_logoScale = 0;
};
