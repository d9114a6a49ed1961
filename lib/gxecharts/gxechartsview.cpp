#include "gxechartsview.h"

#include "gxcmproxy.h"
#include "gxcontrolutil.h"
#include "gxechartsobj.h"
#include "gxwebengineview.h"

#include <rkcore/rkcore.h>

#include <QChildEvent>
#include <QGraphicsEffect>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QTimer>
#include <QUuid>

namespace GXEcharts {

GXEChartsView::GXEChartsView(QWidget *parent, const QJsonArray &)
    : QWidget(parent)
    , m_chartId(newChartId())
{
    m_container = new QGraphicsView(this);
    GXUtils::GXControlUtil::setChild(this, m_container);
    connect(RkCore::instance(), &RkCore::signalSkinChanged, this, &GXEChartsView::setTheme);
}

GXEChartsView::~GXEChartsView()
{
    delete m_ownView;
    destroyWebPane();
}

QString GXEChartsView::newChartId()
{
    static const QRegularExpression separators(QStringLiteral("[\\-\\{\\}]"));
    return QUuid::createUuid().toString().remove(separators);
}

void GXEChartsView::addCharts(const QJsonObject &option, bool merge)
{
    if (m_standalone)
        addChartsBySingleWebEngine(option, merge);
    else
        addChartsByWebEngineGroup(option, merge);
}

void GXEChartsView::addChartsBySingleWebEngine(const QJsonObject &option, bool merge)
{
    if (!m_ownView) {
        m_ownView = new GXWebEngineView;
        GXUtils::GXControlUtil::setChild(this, m_ownView);
        assembleChartPage(m_ownView);
        m_ownView->chartObj()->waitReady();
        if (!m_geoJson.isEmpty())
            m_ownView->chartObj()->setGeoJson(m_geoJson);
    }
    m_ownView->chartObj()->setMerged(merge);
    m_ownView->chartObj()->setOption(option);
}

void GXEChartsView::addChartsByWebEngineGroup(const QJsonObject &option, bool merge)
{
    GXWebEngineView *view = GXWebPaneMng::instance()->getWebPaneAndCount(m_chartId);
    if (!view->chartObj()->isReady()) {
        const QPointer<GXWebEngineView> pooled(view);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(view->chartObj(), &GXEChartsObj::onReady, this,
                              [this, pooled, option, merge, connection] {
                                  disconnect(*connection);
                                  if (pooled)
                                      initChart(pooled, option, merge);
                              });
        return;
    }
    initChart(view, option, merge);
}

void GXEChartsView::initChart(GXWebEngineView *view, const QJsonObject &option, bool merge)
{
    if (!m_geoJson.isEmpty())
        view->chartObj()->setGeoJson(m_geoJson);
    m_container->setEnabled(true);
    m_option = option;
    const QRect rect = view->addCharts(m_chartId, option, m_container->width(),
                                       m_container->height(), merge);
    if (m_laidOut.isEmpty()) {
        m_laidOut.insert(QStringLiteral("w"), rect.width());
        m_laidOut.insert(QStringLiteral("h"), rect.height());
    }
    m_container->setContentsMargins(0, 0, 0, 0);
    m_container->setScene(view->graphicsScene());
    m_container->setSceneRect(rect);
    m_container->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_container->fitInView(rect, Qt::IgnoreAspectRatio);
    view->decreaseChartCount();
}

void GXEChartsView::resizeEcharts()
{
    if (m_standalone)
        return;
    GXWebEngineView *view = GXWebPaneMng::instance()->getWebPaneAndCount(m_chartId);
    if (!view->chartObj())
        return;
    const QRect result = view->chartObj()->resizeCharts(m_chartId, m_container->width(),
                                                        m_container->height());
    // A container of no height keeps the region it shows.
    if (result.isEmpty())
        return;
    QRectF scene = m_container->sceneRect();
    scene.setSize(result.size());
    m_container->setSceneRect(scene);
    m_container->fitInView(scene, Qt::IgnoreAspectRatio);
}

void GXEChartsView::resizeEvent(QResizeEvent *event)
{
    if (!m_standalone && !m_laidOut.isEmpty())
        resizeEcharts();
    QWidget::resizeEvent(event);
}

bool GXEChartsView::resetWebPane(bool force)
{
    if (m_laidOut.isEmpty())
        return false;
    const int dw = m_container->width() - m_laidOut.value(QStringLiteral("w"));
    const int dh = m_container->height() - m_laidOut.value(QStringLiteral("h"));
    if (!force && qAbs(dw) < RelayoutThreshold && qAbs(dh) < RelayoutThreshold)
        return false;
    QTimer::singleShot(100, this, [this] {
        destroyWebPane();
        m_chartId = newChartId();
        m_laidOut.clear();
        addCharts(m_option, false);
    });
    return true;
}

void GXEChartsView::setTheme(const QString &theme)
{
    QMutexLocker lock(&m_lock);
    GXWebEngineView *view = GXWebPaneMng::instance()->getWebPaneAndCount(m_chartId);
    const QString name = theme == QLatin1String("default") ? QStringLiteral("macarons") : theme;
    view->chartObj()->setTheme(m_chartId, name);
    resetWebPane(true);
}

void GXEChartsView::saveToImage()
{
    GXWebEngineView *view =
        m_standalone ? m_ownView : GXWebPaneMng::instance()->getWebPaneAndCount(m_chartId);
    if (view && view->chartObj())
        view->chartObj()->saveToImage(m_chartId);
}

void GXEChartsView::setOption(const QJsonObject &option, bool merged, bool)
{
    GXWebEngineView *view = GXWebPaneMng::instance()->getWebPaneAndCount(m_chartId);
    view->chartObj()->setMerged(merged);
    view->chartObj()->setOption(option);
}

void GXEChartsView::setGrayMode(bool on)
{
    if (on == m_grayMode)
        return;
    m_grayMode = on;
    enableGrayMode(on);
}

bool GXEChartsView::grayMode() const
{
    return m_grayMode;
}

void GXEChartsView::enableGrayMode(bool on)
{
    if (QGraphicsEffect *effect = graphicsEffect()) {
        effect->setEnabled(on);
        update();
    }
}

void GXEChartsView::setStandalone(bool standalone)
{
    m_standalone = standalone;
}

void GXEChartsView::setGeoJson(const QJsonArray &geoJson)
{
    m_geoJson = geoJson;
}

void GXEChartsView::setContainerObjectName(const QString &name)
{
    m_containerObjectName = name;
}

void GXEChartsView::destroyWebPane()
{
    m_container->setScene(nullptr);
    m_container->setEnabled(false);
    GXWebPaneMng::instance()->removeChart(m_chartId);
}

QWidget *GXEChartsView::getContainerWidget() const
{
    for (QWidget *w = const_cast<GXEChartsView *>(this); w; w = w->parentWidget()) {
        if (m_containerObjectName.isEmpty() ? w->inherits("GXCPControls::CPSplitView")
                                            : w->objectName() == m_containerObjectName)
            return w;
    }
    return nullptr;
}

GXCMProxy *GXEChartsView::getProxy() const
{
    QWidget *container = getContainerWidget();
    if (!container)
        return nullptr;
    return qobject_cast<GXCMProxy *>(container->property("GXCMProxy").value<QObject *>());
}

void GXEChartsView::showBorder()
{
    setContentsMargins(2, 2, 2, 2);
}

void GXEChartsView::hideBorder()
{
    setContentsMargins(0, 0, 0, 0);
}

bool GXEChartsView::event(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child && child->isWidgetType())
            child->installEventFilter(this);
    }
    return QWidget::event(event);
}

bool GXEChartsView::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

} // namespace GXEcharts
