#include "rkechartsobj.h"

#include <rkcore/rkcore.h>

#include <QDebug>
#include <QJsonDocument>

RkEChartsObj::RkEChartsObj(QObject *parent)
    : QObject(parent)
{
    m_globalTitle = QJsonObject{{QStringLiteral("text"), QStringLiteral("宏观图表测试")},
                                {QStringLiteral("top"), QStringLiteral("top")},
                                {QStringLiteral("left"), QStringLiteral("center")}};
}

QString RkEChartsObj::skin() const
{
    const QString id = RkCore::instance()->getCurrentSkinId();
    return id == QLatin1String("default") ? QStringLiteral("macarons") : id;
}

QJsonArray RkEChartsObj::axisSettings()
{
    if (m_axisSettings.isEmpty() && !m_datas.isEmpty()) {
        for (int i = 1; i < m_datas.size(); ++i) {
            const QJsonArray row = m_datas.at(i).toArray();
            m_axisSettings.append(QJsonArray{row.at(0).toVariant().toString(), false, false});
        }
    }
    return m_axisSettings;
}

void RkEChartsObj::setAxisSettings(const QJsonArray &value)
{
    if (value == m_axisSettings)
        return;
    bool doubleAxis = false;
    for (const QJsonValue &entry : value) {
        if (!entry.isArray() || entry.toArray().size() != 3) {
            qWarning() << "axis settings format is wrong";
            return;
        }
        if (entry.toArray().at(2).toInt(0) == 2)
            doubleAxis = true;
    }
    m_axisSettings = value;
    qDebug() << "axis settings:" << QJsonDocument(value).toJson(QJsonDocument::Compact);
    if (doubleAxis != m_doubleAxis) {
        m_doubleAxis = doubleAxis;
        emit doubleAxisChanged();
    }
    emit axisSettingsChanged();
}

QJsonObject RkEChartsObj::option()
{
    return m_option;
}

void RkEChartsObj::setOption(const QJsonObject & value)
{
    if (m_option == value)
        return;
    m_option = value;
    emit optionChanged();
}

bool RkEChartsObj::showMinMax()
{
    return m_showMinMax;
}

void RkEChartsObj::setShowMinMax(bool value)
{
    if (m_showMinMax == value)
        return;
    m_showMinMax = value;
    emit showMinMaxChanged();
}

bool RkEChartsObj::showSingle()
{
    return m_showSingle;
}

void RkEChartsObj::setShowSingle(bool value)
{
    if (m_showSingle == value)
        return;
    m_showSingle = value;
    emit showSingleChanged();
}

bool RkEChartsObj::showLabel()
{
    return m_showLabel;
}

void RkEChartsObj::setShowLabel(bool value)
{
    if (m_showLabel == value)
        return;
    m_showLabel = value;
    emit showLabelChanged();
}

bool RkEChartsObj::showLogAxis()
{
    return m_showLogAxis;
}

void RkEChartsObj::setShowLogAxis(bool value)
{
    if (m_showLogAxis == value)
        return;
    m_showLogAxis = value;
    emit showLogAxisChanged();
}

bool RkEChartsObj::showLegned()
{
    return m_showLegned;
}

void RkEChartsObj::setShowLegned(bool value)
{
    if (m_showLegned == value)
        return;
    m_showLegned = value;
    emit showLegnedChanged();
}

bool RkEChartsObj::showHSplitLine()
{
    return m_showHSplitLine;
}

void RkEChartsObj::setShowHSplitLine(bool value)
{
    if (m_showHSplitLine == value)
        return;
    m_showHSplitLine = value;
    emit showHSplitLineChanged();
}

bool RkEChartsObj::showGlobalTitle()
{
    return m_showGlobalTitle;
}

void RkEChartsObj::setShowGlobalTitle(bool value)
{
    if (m_showGlobalTitle == value)
        return;
    m_showGlobalTitle = value;
    emit showGlobalTitleChanged();
}

QJsonObject RkEChartsObj::globalTitle()
{
    return m_globalTitle;
}

void RkEChartsObj::setGlobalTitle(const QJsonObject & value)
{
    if (m_globalTitle == value)
        return;
    m_globalTitle = value;
    emit globalTitleChanged();
}

QJsonArray RkEChartsObj::datas()
{
    return m_datas;
}

void RkEChartsObj::setDatas(const QJsonArray & value)
{
    if (m_datas == value)
        return;
    m_datas = value;
    emit datasChanged();
}

QString RkEChartsObj::seriesType()
{
    return m_seriesType;
}

void RkEChartsObj::setSeriesType(const QString & value)
{
    if (m_seriesType == value)
        return;
    m_seriesType = value;
    emit seriesTypeChanged();
}

bool RkEChartsObj::barStack()
{
    return m_barStack;
}

void RkEChartsObj::setBarStack(bool value)
{
    if (m_barStack == value)
        return;
    m_barStack = value;
    emit barStackChanged();
}

bool RkEChartsObj::hBar()
{
    return m_hBar;
}

void RkEChartsObj::setHBar(bool value)
{
    if (m_hBar == value)
        return;
    m_hBar = value;
    emit hBarChanged();
}

bool RkEChartsObj::showArea()
{
    return m_showArea;
}

void RkEChartsObj::setShowArea(bool value)
{
    if (m_showArea == value)
        return;
    m_showArea = value;
    emit showAreaChanged();
}

bool RkEChartsObj::doubleAxis()
{
    return m_doubleAxis;
}

void RkEChartsObj::setDoubleAxis(bool value)
{
    if (m_doubleAxis == value)
        return;
    m_doubleAxis = value;
    emit doubleAxisChanged();
}
