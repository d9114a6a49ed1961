#include "gxremoteechartsview.h"

#include "gxcontrolutil.h"
#include "gxwebengineview.h"

#include <rkcore/rkcfg.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace GXEcharts {

namespace {
// The data service's chart browser page; installations configure their own.
const char DefaultChartUrl[] = "https://localhost/web-index.html#/index-browser/index-data-chart";
} // namespace

GXRemoteEchartsView::GXRemoteEchartsView(QWidget *parent, const QJsonArray &)
    : QWidget(parent, Qt::WindowFlags())
{
    m_view = new GXWebEngineView(this);
    GXUtils::GXControlUtil::setChild(this, m_view);
    const QString address =
        RkCfg::instance()
            ->value(QStringLiteral("echarts.ini:service/charturl"), QLatin1String(DefaultChartUrl))
            .toString();
    connect(m_view, &GXWebEngineView::finished, this, [this] {
        if (m_pending.isEmpty())
            return;
        m_view->page()->runJavaScript(m_pending);
        m_pending.clear();
    });
    if (!address.isEmpty())
        m_view->load(QUrl::fromUserInput(address));
}

GXRemoteEchartsView::~GXRemoteEchartsView()
{
    m_pending.clear();
}

QString GXRemoteEchartsView::optionScript(const QString &option)
{
    // The option goes into the page as data: parsed and written anew, so
    // text that is no JSON object never becomes script.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(option.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QString();
    return QStringLiteral("var option = %1;\nwindow.setData(option);")
        .arg(QString::fromUtf8(doc.toJson(QJsonDocument::Compact)));
}

void GXRemoteEchartsView::setOption(const QString &option)
{
    const QString script = optionScript(option);
    if (script.isEmpty()) {
        qWarning() << "chart option is not a JSON object";
        return;
    }
    m_pending = script;
    m_view->page()->runJavaScript(script);
}

bool GXRemoteEchartsView::resetWebPane()
{
    return false;
}

} // namespace GXEcharts
