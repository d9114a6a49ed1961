#pragma once

#include "gxecharts_global.h"

#include <QAtomicInt>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QWebEngineView>

class QGraphicsScene;
class QMouseEvent;

namespace GXEcharts {

class GXEChartsObj;

// A web view of a chart page: re-emits the input events of its page,
// knows its page's chart object and counts the charts on the page. Wheel
// input never reaches the page.
class GXECHARTS_EXPORT GXWebEngineView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit GXWebEngineView(QWidget *parent = nullptr);
    ~GXWebEngineView() override;

    // Places a chart on the page and grows the view to show every chart;
    // an empty rectangle without chart object.
    QRect addCharts(const QString &id, const QJsonObject &option, int width, int height,
                    bool merge);
    void removeCharts(const QString &id);
    GXEChartsObj *chartObj() const;
    void setChartObj(GXEChartsObj *obj);
    QGraphicsScene *graphicsScene() const;
    void setGraphicsScene(QGraphicsScene *scene);
    int chartCount() const;
    void increaseChartCount();
    void decreaseChartCount();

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
    void finished();

protected:
    bool event(QEvent *ev) override;
    bool eventFilter(QObject *watched, QEvent *ev) override;

private:
    QPointer<QObject> m_renderChild;
    GXEChartsObj *m_chartObj = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QAtomicInt m_chartCount;
};

// Wires a view to the chart page: page, chart object, proxy, channel, and
// loads "qrc:/gxecharts/web/html/index.html".
GXECHARTS_EXPORT void assembleChartPage(GXWebEngineView *view);

// The process-wide pool of shared chart pages: up to six charts share one
// view, first fit in creation order; a view whose last chart goes is
// retired.
class GXECHARTS_EXPORT GXWebPaneMng : public QObject
{
    Q_OBJECT
public:
    static constexpr int ChartsPerView = 6;

    static GXWebPaneMng *instance();
    GXWebEngineView *getWebPaneAndCount(const QString &id);
    void removeChart(const QString &id);
    QList<GXWebEngineView *> views() const;

private:
    GXWebPaneMng() = default;
    ~GXWebPaneMng() override;
    void initWebEngineView(GXWebEngineView *view);
    friend struct GXWebPaneMngHolder;

    QMap<QString, QPointer<GXWebEngineView>> m_charts;
    QList<GXWebEngineView *> m_views;
    mutable QMutex m_lock;
};

} // namespace GXEcharts
