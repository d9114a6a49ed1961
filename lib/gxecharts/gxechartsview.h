#pragma once

#include "gxecharts_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QVariant>
#include <QWidget>

class QGraphicsView;
class QMouseEvent;

namespace GXEcharts {

class GXCMProxy;
class GXWebEngineView;

// One chart, given as a chart option. Shared mode (the default) places it
// on a pooled chart page and shows its region of that page scaled to this
// widget; standalone mode gives it a page of its own. The chart follows
// the framework skin.
class GXECHARTS_EXPORT GXEChartsView : public QWidget
{
    Q_OBJECT
public:
    // Size changes below this (in both directions) keep the layout.
    static constexpr int RelayoutThreshold = 3;

    explicit GXEChartsView(QWidget *parent = nullptr, const QJsonArray &geoJson = QJsonArray());
    ~GXEChartsView() override;

    void addCharts(const QJsonObject &option, bool merge);
    void setStandalone(bool standalone);
    void setGeoJson(const QJsonArray &geoJson);
    void setContainerObjectName(const QString &name);
    bool resetWebPane(bool force);
    void resizeEcharts();
    void setTheme(const QString &theme);
    void saveToImage();
    void setOption(const QJsonObject &option, bool merged, bool = true);
    void setGrayMode(bool on);
    bool grayMode() const;

    QString chartId() const { return m_chartId; }
    QGraphicsView *container() const { return m_container; }
    QMap<QString, int> laidOutSize() const { return m_laidOut; }

public slots:
    void showBorder();
    void hideBorder();

signals:
    void signalConnected();
    void signalWebEvent(QEvent *ev);
    void signalClick(QVariant obj);
    void signalResizeAndMove();
    void signalMousePressed(const QMouseEvent *ev);
    void signalMouseRelease(const QMouseEvent *ev);
    void signalMouseDbClicked(const QMouseEvent *ev);
    void signalMouseLeave();
    void signalMouseEnter();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString newChartId();
    void addChartsBySingleWebEngine(const QJsonObject &option, bool merge);
    void addChartsByWebEngineGroup(const QJsonObject &option, bool merge);
    void initChart(GXWebEngineView *view, const QJsonObject &option, bool merge);
    void destroyWebPane();
    void enableGrayMode(bool on);
    QWidget *getContainerWidget() const;
    GXCMProxy *getProxy() const;

    QString m_chartId;
    QMap<QString, int> m_laidOut;
    QGraphicsView *m_container = nullptr;
    QJsonObject m_option;
    QJsonArray m_geoJson;
    bool m_grayMode = false;
    QString m_containerObjectName;
    bool m_standalone = false;
    GXWebEngineView *m_ownView = nullptr;
    QMutex m_lock;
};

} // namespace GXEcharts
