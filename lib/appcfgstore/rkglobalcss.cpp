#include "rkglobalcss.h"

#include <rkcore/rkcore.h>

#include <QLinearGradient>
#include <QVector>

namespace {

QBrush gradient(const QVector<QPair<qreal, QColor>> &stops)
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setSpread(QGradient::ReflectSpread);
    for (const auto &stop : stops)
        g.setColorAt(stop.first, stop.second);
    return QBrush(g);
}

QPen pen(const QColor &color, Qt::PenStyle style)
{
    QPen p(QBrush(color), 1, style, Qt::SquareCap, Qt::BevelJoin);
    return p;
}

template<typename T>
const T &entry(const QVector<T> &table, int index, const T &none)
{
    return index >= 0 && index < table.size() ? table.at(index) : none;
}

} // namespace

RkGlobalCss *RkGlobalCss::instanse()
{
    static RkGlobalCss *css = new RkGlobalCss;
    return css;
}

RkGlobalCss::RkGlobalCss()
    : m_lineBrush(gradient({{0, QColor(QStringLiteral("#1570FA"))},
                            {0.7, QColor(QStringLiteral("#aaccff"))},
                            {1, QColor(QStringLiteral("#ffffff"))}}))
{
}

QString RkGlobalCss::skin() const
{
    return RkCore::instance()->getCurrentSkinId();
}

QColor RkGlobalCss::backGroundColor() const
{
    const QString id = skin();
    if (id == QLatin1String("dark"))
        return QColor(QStringLiteral("#303D5A"));
    if (id == QLatin1String("black") || id == QLatin1String("mid"))
        return QColor(QStringLiteral("#1C1F23"));
    return m_backGroundColor;
}

QColor RkGlobalCss::lbColor() const
{
    const QString id = skin();
    if (id == QLatin1String("dark") || id == QLatin1String("black") || id == QLatin1String("mid"))
        return QColor(QStringLiteral("#666E7A"));
    return m_lbColor;
}

QColor RkGlobalCss::legendColor() const
{
    const QString id = skin();
    if (id == QLatin1String("dark"))
        return QColor(QStringLiteral("#303D5A"));
    if (id == QLatin1String("black") || id == QLatin1String("mid"))
        return QColor(QStringLiteral("#393E46"));
    return m_legendColor;
}

QColor RkGlobalCss::marketGridLineColor() const
{
    const QString id = skin();
    if (id == QLatin1String("dark"))
        return QColor(QStringLiteral("#303D5A"));
    if (id == QLatin1String("black") || id == QLatin1String("mid"))
        return QColor(QStringLiteral("#393E46"));
    return m_gridLineColor;
}

QColor RkGlobalCss::lineColor() const
{
    const QString id = skin();
    if (id == QLatin1String("dark") || id == QLatin1String("black") || id == QLatin1String("mid"))
        return QColor(QStringLiteral("#874E53"));
    return m_lineColor;
}

QBrush RkGlobalCss::lineBrushColor() const
{
    const QString id = skin();
    if (id == QLatin1String("black") || id == QLatin1String("mid")) {
        return gradient({{0, QColor(QStringLiteral("#494358"))},
                         {0.05, QColor(QStringLiteral("#494258"))},
                         {1, QColor(QStringLiteral("#483E56"))}});
    }
    return m_lineBrush;
}

#define VX_SETTER(name, type, field)                                            \
    void RkGlobalCss::name(const type &value)                                   \
    {                                                                           \
        if (field != value)                                                     \
            field = value;                                                      \
    }

VX_SETTER(setBaseColor, QColor, m_baseColor)
VX_SETTER(setAvgLineColor, QColor, m_avgLineColor)
VX_SETTER(setVolumeColor, QColor, m_volumeColor)
VX_SETTER(setTimeColor, QColor, m_timeColor)
VX_SETTER(setNormalTxtColor, QColor, m_normalTxtColor)
VX_SETTER(setMarketBgColor, QColor, m_marketBgColor)
VX_SETTER(setBackGroundColor, QColor, m_backGroundColor)
VX_SETTER(setLbColor, QColor, m_lbColor)
VX_SETTER(setLegendColor, QColor, m_legendColor)
VX_SETTER(setLineColor, QColor, m_lineColor)
VX_SETTER(setLineBrushColor, QBrush, m_lineBrush)
VX_SETTER(setUpImg, QUrl, m_upImg)
VX_SETTER(setDownImg, QUrl, m_downImg)
VX_SETTER(setTipsColorList, QString, m_tipsColorList)
VX_SETTER(setVolBarColorList, QString, m_volBarColorList)

#undef VX_SETTER

void RkGlobalCss::setHighColor(const QColor &color)
{
    if (m_highColor == color)
        return;
    m_highColor = color;
    emit signalHighLowColorChanged(color);
}

void RkGlobalCss::setLowColor(const QColor &color)
{
    if (m_lowColor == color)
        return;
    m_lowColor = color;
    emit signalHighLowColorChanged(color);
}

void RkGlobalCss::setMarketGridLineColor(const QColor &color)
{
    if (m_gridLineColor == color)
        return;
    m_gridLineColor = color;
    emit signalGridLineColorChanged(color);
}

QString RkGlobalCss::getTipsColorByIndex(int index) const
{
    const QStringList parts = m_tipsColorList.split(QLatin1Char(','));
    if (index < 0 || parts.size() < 3 || index > parts.size())
        return QStringLiteral("#ffffff");
    switch (index) {
    case 0: return parts.first();
    case 1: return parts.at(1);
    case 2: return parts.last();
    default: return QStringLiteral("#ffffff");
    }
}

QString RkGlobalCss::getVolsColorByIndex(int index) const
{
    const QStringList parts = m_volBarColorList.split(QLatin1Char(','));
    if (index < 0 || parts.size() < 2 || index > parts.size())
        return QStringLiteral("#FF0000");
    switch (index) {
    case 0: return parts.first();
    case 1: return parts.last();
    default: return QStringLiteral("#FF0000");
    }
}

const QBrush &RkGlobalCss::gBrush(int index)
{
    static const QVector<QBrush> table{QBrush(QColor(QStringLiteral("#010A0F"))), QBrush(Qt::NoBrush)};
    static const QBrush none(Qt::NoBrush);
    return entry(table, index, none);
}

const QPen &RkGlobalCss::gLinePen(int index)
{
    static const QVector<QPen> table = [] {
        QVector<QPen> pens;
        for (const char *c : {"#ffb821", "#00a0c9", "#5cd96b", "#cb738f", "#fc9816", "#00E600", "#3E3EFF"})
            pens.append(QPen(QColor(QLatin1String(c)), 1, Qt::SolidLine));
        return pens;
    }();
    static const QPen none(Qt::NoPen);
    return entry(table, index, none);
}

const QPen &RkGlobalCss::gPen(int index)
{
    static const QVector<QPen> table = [] {
        RkGlobalCss *css = instanse();
        const QColor green(0, 255, 0);
        return QVector<QPen>{
            pen(css->marketGridLineColor(), Qt::SolidLine),
            pen(css->marketGridLineColor(), Qt::DotLine),
            pen(css->lbColor(), Qt::DashLine),
            pen(css->lbColor(), Qt::DotLine),
            pen(green, Qt::SolidLine),
            pen(green, Qt::DotLine),
            pen(css->highColor(), Qt::SolidLine),
            pen(css->lowColor(), Qt::SolidLine),
            pen(QColor(QStringLiteral("#00FFFF")), Qt::SolidLine),
            pen(QColor(QStringLiteral("#3B434A")), Qt::SolidLine),
            pen(css->lbColor(), Qt::SolidLine),
            QPen(Qt::NoPen),
            pen(QColor(QStringLiteral("#efefef")), Qt::SolidLine),
        };
    }();
    static const QPen none(Qt::NoPen);
    return entry(table, index, none);
}

const QPen &RkGlobalCss::selectedPen(const QPen &pen)
{
    static QPen shared;
    shared = pen;
    shared.setWidth(3);
    return shared;
}
