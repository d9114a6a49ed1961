#include "gxsequencechartview.h"

#include "gxechartsview.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QJsonDocument>
#include <QMap>
#include <QVBoxLayout>

namespace GXEcharts {

GXSequenceChartView::GXSequenceChartView(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    m_frameButton->hide();
}

GXSequenceChartView::~GXSequenceChartView() = default;

void GXSequenceChartView::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GXEcharts__GXSequenceChartView"));
    resize(1003, 511);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_frameButton = new QFrame(this);
    m_frameButton->setObjectName(QStringLiteral("frameButton"));
    m_frameButton->setMaximumSize(16777215, 50);
    m_frameButton->setFrameShape(QFrame::StyledPanel);
    m_frameButton->setFrameShadow(QFrame::Raised);
    m_chartView = new GXEChartsView(this, QJsonArray());
    m_chartView->setObjectName(QStringLiteral("chartView"));
    m_layout->addWidget(m_frameButton);
    m_layout->addWidget(m_chartView);
    setWindowTitle(QCoreApplication::translate("GXEcharts::GXSequenceChartView",
                                               "GXSequenceChartView"));
}

void GXSequenceChartView::setTitle(const QString &title)
{
    m_title = title;
}

void GXSequenceChartView::clearSeries()
{
    m_series = QJsonArray();
}

void GXSequenceChartView::addSeries(const QString &name, const QString &type,
                                    const QJsonArray &rows, const QString &xKey,
                                    const QString &yKey)
{
    QJsonArray points;
    for (const QJsonValue &row : rows) {
        const QJsonObject object = row.toObject();
        const qint64 x = object.value(xKey).toVariant().toLongLong();
        const QJsonValue y = object.value(yKey);
        points.append(QJsonArray{x, y.isDouble() ? y.toDouble() : 0.0});
    }
    qDebug().noquote() << QJsonDocument(points).toJson(QJsonDocument::Compact);
    m_series.append(QJsonObject{{QStringLiteral("name"), name},
                                {QStringLiteral("type"), type},
                                {QStringLiteral("data"), points}});
}

void GXSequenceChartView::addMultSeries(const QString &type, const QJsonArray &rows,
                                        const QString &xKey, const QString &yKey,
                                        const QString &groupKey)
{
    QMap<QString, QJsonArray> groups;
    for (const QJsonValue &row : rows)
        groups[row.toObject().value(groupKey).toString()].append(row);
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it)
        addSeries(it.key(), type, it.value(), xKey, yKey);
}

QJsonObject GXSequenceChartView::buildOption() const
{
    return QJsonObject{
        {QStringLiteral("title"),
         QJsonObject{{QStringLiteral("text"), m_title}, {QStringLiteral("left"), QStringLiteral("center")}}},
        {QStringLiteral("xAxis"),
         QJsonObject{{QStringLiteral("type"), QStringLiteral("time")},
                     {QStringLiteral("axisLabel"),
                      QJsonObject{{QStringLiteral("show"), true},
                                  {QStringLiteral("showMaxLabel"), true},
                                  {QStringLiteral("showMinLabel"), true},
                                  {QStringLiteral("formatter"), QStringLiteral("{yyyy}-{MM}-{dd}")},
                                  {QStringLiteral("interval"), QStringLiteral("auto")}}}}},
        {QStringLiteral("yAxis"), QJsonObject{{QStringLiteral("type"), QStringLiteral("value")}}},
        {QStringLiteral("series"), m_series},
        {QStringLiteral("legend"),
         QJsonObject{{QStringLiteral("type"), QStringLiteral("scroll")},
                     {QStringLiteral("orient"), QStringLiteral("vertical")},
                     {QStringLiteral("right"), 0},
                     {QStringLiteral("top"), 30},
                     {QStringLiteral("bottom"), 30}}},
        {QStringLiteral("toolbox"),
         QJsonObject{{QStringLiteral("feature"),
                      QJsonObject{{QStringLiteral("saveAsImage"), QJsonObject()}}}}},
        {QStringLiteral("tooltip"),
         QJsonObject{{QStringLiteral("trigger"), QStringLiteral("axis")},
                     {QStringLiteral("backgroundColor"), QStringLiteral("#FFFFFF")},
                     {QStringLiteral("axisPointer"),
                      QJsonObject{{QStringLiteral("type"), QStringLiteral("cross")},
                                  {QStringLiteral("animation"), false},
                                  {QStringLiteral("label"), QJsonObject()}}}}}};
}

void GXSequenceChartView::showSeries()
{
    const QJsonObject option = buildOption();
    qDebug().noquote() << QJsonDocument(option).toJson(QJsonDocument::Compact);
    m_chartView->setOption(option, false, true);
}

} // namespace GXEcharts
