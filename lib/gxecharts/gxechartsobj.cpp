#include "gxechartsobj.h"

#include "cpbasedialog.h"
#include "gxwebengineview.h"

#include <rkcore/rkcore.h>

#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace GXEcharts {

GXEChartsPage::GXEChartsPage(QObject *parent)
    : QWebEnginePage(parent)
{
}

void GXEChartsPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                             const QString &message, int lineNumber,
                                             const QString &sourceID)
{
    qDebug().noquote() << QStringLiteral(" [MSG]:") + message + QStringLiteral(" [LN]:")
                              + QString::number(lineNumber) + QStringLiteral("[SI]") + sourceID;
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

GXEChartsObj::GXEChartsObj(QObject *parent)
    : QObject(parent)
{
    m_theme = RkCore::instance()->getCurrentSkinId();
    connect(this, &GXEChartsObj::onReady, this, [this] { m_ready = 1; });
}

void GXEChartsObj::setMerged(bool merged)
{
    m_merged = merged;
}

bool GXEChartsObj::merged() const
{
    return m_merged;
}

QJsonObject GXEChartsObj::option() const
{
    return m_option;
}

void GXEChartsObj::setOption(const QJsonObject &json)
{
    if (json == m_option)
        return;
    m_option = json;
    emit optionChanged(m_merged);
}

QList<QRect> GXEChartsObj::getChartRects() const
{
    QList<QRect> rects = m_rects.values();
    std::stable_sort(rects.begin(), rects.end(),
                     [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    return rects;
}

QRect GXEChartsObj::addCharts(const QString &id, const QJsonObject &json, int width, int height,
                              bool merge)
{
    const auto placed = m_rects.constFind(id);
    if (placed != m_rects.constEnd()) {
        const QRect r = *placed;
        emit chartsAdded(id, json, r.left(), r.top(), r.width(), r.height(), merge, m_theme);
        return r;
    }
    // First fit: the first gap above a placed chart that holds the new one
    // with its margin, else below the last one.
    int prevTop = 0;
    int prevHeight = 0;
    for (const QRect &r : getChartRects()) {
        if (r.top() > prevTop && r.top() - prevHeight - prevTop >= height + ChartGap)
            break;
        prevTop = r.top();
        prevHeight = r.height();
    }
    const QRect rect(0, prevTop + prevHeight + ChartGap, width, height);
    emit chartsAdded(id, json, rect.left(), rect.top(), width, height, merge, m_theme);
    m_rects.insert(id, rect);
    return rect;
}

void GXEChartsObj::removeCharts(const QString &id)
{
    m_rects.remove(id);
    emit chartsRemoveed(id);
}

QRect GXEChartsObj::resizeCharts(const QString &id, int width, int height)
{
    const QRect stored = m_rects.value(id);
    // A requested height of 0 has no width-to-height ratio: nothing changes.
    if (!stored.isValid() || stored.height() <= 0 || height <= 0)
        return QRect(0, 0, 0, 0);
    const int newWidth = int(float(stored.height()) / float(height) * float(width));
    emit chartsResized(id, newWidth, stored.height());
    return QRect(0, 0, newWidth, stored.height());
}

void GXEChartsObj::setTheme(const QString &, const QString &theme)
{
    m_theme = theme;
}

QString GXEChartsObj::theme() const
{
    return m_theme;
}

QJsonObject GXEChartsObj::getChartsOption(const QString &) const
{
    return {};
}

void GXEChartsObj::chartOnReady()
{
    emit onReady();
}

void GXEChartsObj::setGeoJson(const QJsonArray &geoJson)
{
    emit geoJsonRegistered(geoJson);
}

void GXEChartsObj::saveToImage(const QString &id)
{
    emit imageSaved(id);
}

bool GXEChartsObj::isReady() const
{
    return m_ready == 1;
}

bool GXEChartsObj::waitReady(int timeoutMs)
{
    if (m_ready == 1)
        return true;
    QEventLoop loop;
    const auto connection = connect(this, &GXEChartsObj::onReady, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(connection);
    if (m_ready != 1)
        qWarning() << "chart page not ready after" << timeoutMs << "ms";
    return m_ready == 1;
}

QRect GXEChartsObj::getLastChartRect() const
{
    const QList<QRect> rects = getChartRects();
    return rects.isEmpty() ? QRect() : rects.last();
}

void GXEChartsObj::popupChart(const QJsonObject &option, const QJsonArray &geoJsonArray)
{
    QTimer::singleShot(100, this, [option, geoJsonArray] {
        auto *view = new GXWebEngineView;
        assembleChartPage(view);
        GXEChartsObj *obj = view->chartObj();
        obj->waitReady();
        if (!geoJsonArray.isEmpty())
            emit obj->geoJsonRegistered(geoJsonArray);
        obj->setOption(option);
        CPBaseDialog dialog(nullptr, QStringLiteral("   图形展示"), view,
                            QStringLiteral("controls/gxechart.css"));
        dialog.setMinimumSize(1000, 500);
        dialog.setSizeGripEnabled(true);
        dialog.exec();
    });
}

} // namespace GXEcharts
