#pragma once

#include "gxecharts_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QWidget>

class QFrame;
class QVBoxLayout;

namespace GXEcharts {

class GXEChartsView;

// Time series ([time, value] points) drawn as one chart with a time axis,
// a scrolling legend, a tooltip and a save-as-image button.
class GXECHARTS_EXPORT GXSequenceChartView : public QWidget
{
    Q_OBJECT
public:
    explicit GXSequenceChartView(QWidget *parent = nullptr);
    ~GXSequenceChartView() override;

    void setTitle(const QString &title);
    void clearSeries();
    void addSeries(const QString &name, const QString &type, const QJsonArray &rows,
                   const QString &xKey, const QString &yKey);
    void addMultSeries(const QString &type, const QJsonArray &rows, const QString &xKey,
                       const QString &yKey, const QString &groupKey);
    void showSeries();

    QJsonArray series() const { return m_series; }
    // The option showSeries() hands to the chart view.
    QJsonObject buildOption() const;
    GXEChartsView *chartView() const { return m_chartView; }

private:
    void setupUi();

    QVBoxLayout *m_layout = nullptr;
    QFrame *m_frameButton = nullptr;
    GXEChartsView *m_chartView = nullptr;
    QJsonArray m_series;
    QString m_title;
};

} // namespace GXEcharts
