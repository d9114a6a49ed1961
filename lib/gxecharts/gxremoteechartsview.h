#pragma once

#include "gxecharts_global.h"

#include <QJsonArray>
#include <QString>
#include <QWidget>

namespace GXEcharts {

class GXWebEngineView;

// A chart page of the data service's web server ("echarts.ini:service/
// charturl"), fed chart options through its window.setData.
class GXECHARTS_EXPORT GXRemoteEchartsView : public QWidget
{
public:
    explicit GXRemoteEchartsView(QWidget *parent = nullptr, const QJsonArray &geoJson = QJsonArray());
    ~GXRemoteEchartsView() override;

    // option: a chart option as JSON text. It runs in the page now and once
    // more after the page's next finished load. Text that is not a JSON
    // object is refused.
    void setOption(const QString &option);
    bool resetWebPane();

    GXWebEngineView *webView() const { return m_view; }
    // The script setOption() runs for an option; empty for text that is
    // not a JSON object.
    static QString optionScript(const QString &option);

private:
    GXWebEngineView *m_view = nullptr;
    QString m_pending;
};

} // namespace GXEcharts
