#pragma once

#include "appcfgstore_global.h"

#include <QBrush>
#include <QColor>
#include <QObject>
#include <QPen>
#include <QString>
#include <QUrl>

// Quote colours, brushes, pens and arrow images of the market pages, partly
// by the current skin ("dark", "black", "mid"; any other id takes the
// settable values). For the GUI thread.
class APPCFGSTORE_EXPORT RkGlobalCss : public QObject
{
    Q_OBJECT

public:
    static RkGlobalCss *instanse();

    QColor highColor() const { return m_highColor; }
    QColor baseColor() const { return m_baseColor; }
    QColor lowColor() const { return m_lowColor; }
    QColor lbColor() const;
    QColor volumeColor() const { return m_volumeColor; }
    QColor timeColor() const { return m_timeColor; }
    QColor avgLineColor() const { return m_avgLineColor; }
    QColor backGroundColor() const;
    QColor normalTxtColor() const { return m_normalTxtColor; }
    QColor marketBgColor() const { return m_marketBgColor; }
    QColor marketGridLineColor() const;
    QColor lineColor() const;
    QColor legendColor() const;
    QBrush lineBrushColor() const;
    QUrl upImg() const { return m_upImg; }
    QUrl downImg() const { return m_downImg; }
    QString tipsColorList() const { return m_tipsColorList; }
    QString volBarColorList() const { return m_volBarColorList; }

    void setHighColor(const QColor &color);
    void setLowColor(const QColor &color);
    void setMarketGridLineColor(const QColor &color);
    void setBaseColor(const QColor &color);
    void setAvgLineColor(const QColor &color);
    void setVolumeColor(const QColor &color);
    void setTimeColor(const QColor &color);
    void setNormalTxtColor(const QColor &color);
    void setMarketBgColor(const QColor &color);
    void setBackGroundColor(const QColor &color);
    void setLbColor(const QColor &color);
    void setLegendColor(const QColor &color);
    void setLineColor(const QColor &color);
    void setLineBrushColor(const QBrush &brush);
    void setUpImg(const QUrl &url);
    void setDownImg(const QUrl &url);
    void setTipsColorList(const QString &list);
    void setVolBarColorList(const QString &list);

    Q_INVOKABLE QString getTipsColorByIndex(int index) const;
    Q_INVOKABLE QString getVolsColorByIndex(int index) const;

    // The fixed drawing tables, made on first use with the colours and skin
    // of that moment.
    static const QBrush &gBrush(int index);
    static const QPen &gLinePen(int index);
    static const QPen &gPen(int index);
    // A copy of the pen with width 3 in one shared pen; the next call
    // overwrites it.
    static const QPen &selectedPen(const QPen &pen);

signals:
    void signalGridLineColorChanged(const QColor &color);
    void signalHighLowColorChanged(const QColor &color);

private:
    RkGlobalCss();
    QString skin() const;

    QColor m_highColor{QStringLiteral("#ff4343")};
    QColor m_baseColor{239, 239, 239};
    QColor m_lowColor{QStringLiteral("#20a830")};
    QColor m_lbColor{QStringLiteral("#343434")};
    QColor m_volumeColor{QStringLiteral("#979797")};
    QColor m_timeColor{QStringLiteral("#979797")};
    QColor m_avgLineColor{QStringLiteral("#ff9900")};
    QColor m_backGroundColor{QStringLiteral("#ffffff")};
    QColor m_normalTxtColor{QStringLiteral("#218dfc")};
    QColor m_marketBgColor{QStringLiteral("#131F39")};
    QColor m_gridLineColor{QStringLiteral("#e5e8ec")};
    QColor m_lineColor{QStringLiteral("#218dfc")};
    QColor m_legendColor{QStringLiteral("#e5e8ec")};
    QBrush m_lineBrush;
    QUrl m_upImg{QStringLiteral("up-min.png")};
    QUrl m_downImg{QStringLiteral("down-min.png")};
    QString m_tipsColorList{QStringLiteral("#9edbf6,#00A0E9,#00a0e9")};
    QString m_volBarColorList{QStringLiteral("#60cc6d,#ff8585")};
};
