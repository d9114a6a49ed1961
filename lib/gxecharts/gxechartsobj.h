#pragma once

#include "gxecharts_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QWebEnginePage>

namespace GXEcharts {

// The chart page's web page: writes the page's console to the log.
class GXECHARTS_EXPORT GXEChartsPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit GXEChartsPage(QObject *parent = nullptr);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;
};

// The "ChartObj" of a chart page: the main chart's option and the theme,
// the places of the positioned charts (stacked from the top, 3 pixels
// apart, gaps reused), and the page's readiness.
class GXECHARTS_EXPORT GXEChartsObj : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject Option READ option WRITE setOption NOTIFY optionChanged)
    Q_PROPERTY(QString theme READ theme CONSTANT)
public:
    // Space between stacked charts.
    static constexpr int ChartGap = 3;
    // The longest readiness wait.
    static constexpr int ReadyTimeoutMs = 30000;

    explicit GXEChartsObj(QObject *parent = nullptr);

    void setGeoJson(const QJsonArray &geoJson);
    void saveToImage(const QString &id);
    bool isReady() const;
    // Waits (processing events) until the page reports readiness, at most
    // timeoutMs; answers whether it is ready.
    bool waitReady(int timeoutMs = ReadyTimeoutMs);
    QRect getLastChartRect() const;
    // The placed rectangles ordered by top.
    QList<QRect> getChartRects() const;

public slots:
    void setMerged(bool merged = false);
    bool merged() const;
    QJsonObject option() const;
    void setOption(const QJsonObject &json);
    QRect addCharts(const QString &id, const QJsonObject &json, int width, int height,
                    bool merge = false);
    void removeCharts(const QString &id);
    QRect resizeCharts(const QString &id, int width, int height);
    void setTheme(const QString &id, const QString &theme);
    QString theme() const;
    QJsonObject getChartsOption(const QString &id) const;
    Q_INVOKABLE void chartOnReady();
    Q_INVOKABLE void popupChart(const QJsonObject &option, const QJsonArray &geoJsonArray);

signals:
    void optionChanged(bool merged);
    void chartsAdded(const QString &id, const QJsonObject &json, int left, int top, int width,
                     int height, bool merge, const QString &theme);
    void chartsRemoveed(const QString &id);
    void chartsResized(const QString &id, int width, int height);
    void geoJsonRegistered(const QJsonArray &geoJson);
    void imageSaved(const QString &id);
    void onReady();

private:
    QJsonObject m_option;
    QString m_theme = QStringLiteral("macarons");
    bool m_merged = false;
    QMap<QString, QRect> m_rects;
    int m_ready = 0;
};

} // namespace GXEcharts
