#include "gxwebengineview.h"

#include "gxcmproxy.h"
#include "gxechartsobj.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QWebChannel>
#include <memory>

namespace GXEcharts {

GXWebEngineView::GXWebEngineView(QWidget *parent)
    : QWebEngineView(parent)
{
    connect(this, &QWebEngineView::loadFinished, this, [this] { emit finished(); });
}

GXWebEngineView::~GXWebEngineView() = default;

bool GXWebEngineView::event(QEvent *ev)
{
    if (ev->type() == QEvent::ChildPolished) {
        QObject *child = static_cast<QChildEvent *>(ev)->child();
        if (child) {
            m_renderChild = child;
            child->installEventFilter(this);
        }
    }
    return QWebEngineView::event(ev);
}

bool GXWebEngineView::eventFilter(QObject *watched, QEvent *ev)
{
    if (watched && watched == m_renderChild) {
        emit signalWebEvent(ev);
        switch (ev->type()) {
        case QEvent::Enter:
            emit signalMouseEnter();
            break;
        case QEvent::Leave:
            emit signalMouseLeave();
            break;
        case QEvent::MouseButtonPress:
            emit signalMousePressed(static_cast<QMouseEvent *>(ev));
            break;
        case QEvent::MouseButtonRelease:
            emit signalMouseRelease(static_cast<QMouseEvent *>(ev));
            break;
        case QEvent::MouseButtonDblClick:
            emit signalMouseDbClicked(static_cast<QMouseEvent *>(ev));
            break;
        case QEvent::Wheel:
            return true;
        default:
            break;
        }
    }
    return QWebEngineView::eventFilter(watched, ev);
}

QRect GXWebEngineView::addCharts(const QString &id, const QJsonObject &option, int width,
                                 int height, bool merge)
{
    if (!m_chartObj)
        return QRect();
    const QRect rect = m_chartObj->addCharts(id, option, width, height, merge);
    qDebug() << "addCharts: id=" << id;
    m_chartCount.ref();
    const QRect g = geometry();
    const QRect last = m_chartObj->getLastChartRect();
    const int newWidth = g.width() > rect.width() ? g.width() : rect.width() + 30;
    setGeometry(g.x(), g.y(), newWidth, last.top() + last.height() + 30);
    return rect;
}

void GXWebEngineView::removeCharts(const QString &id)
{
    if (m_chartObj)
        m_chartObj->removeCharts(id);
}

GXEChartsObj *GXWebEngineView::chartObj() const
{
    return m_chartObj;
}

void GXWebEngineView::setChartObj(GXEChartsObj *obj)
{
    m_chartObj = obj;
}

QGraphicsScene *GXWebEngineView::graphicsScene() const
{
    return m_scene;
}

void GXWebEngineView::setGraphicsScene(QGraphicsScene *scene)
{
    m_scene = scene;
}

int GXWebEngineView::chartCount() const
{
    return m_chartCount.loadAcquire();
}

void GXWebEngineView::increaseChartCount()
{
    m_chartCount.ref();
}

void GXWebEngineView::decreaseChartCount()
{
    m_chartCount.deref();
}

void assembleChartPage(GXWebEngineView *view)
{
    view->setContextMenuPolicy(Qt::NoContextMenu);
    auto *page = new GXEChartsPage(view);
    view->setPage(page);
    view->setChartObj(new GXEChartsObj(view));
    auto *proxy = new GXCMProxy(QPointer<QWebEnginePage>(page), view);
    auto *channel = new QWebChannel(view);
    channel->registerObject(QStringLiteral("ChartProxy"), proxy);
    channel->registerObject(QStringLiteral("ChartObj"), view->chartObj());
    page->setWebChannel(channel);
    view->load(QUrl(QStringLiteral("qrc:/gxecharts/web/html/index.html")));
}

struct GXWebPaneMngHolder
{
    ~GXWebPaneMngHolder() { delete pool; }
    GXWebPaneMng *pool = nullptr;
};

namespace {
QMutex g_poolMutex;
GXWebPaneMngHolder g_holder;
} // namespace

GXWebPaneMng *GXWebPaneMng::instance()
{
    static QAtomicPointer<GXWebPaneMng> pool;
    if (GXWebPaneMng *p = pool.loadAcquire())
        return p;
    QMutexLocker lock(&g_poolMutex);
    if (!pool.loadAcquire()) {
        g_holder.pool = new GXWebPaneMng;
        pool.storeRelease(g_holder.pool);
    }
    return pool.loadAcquire();
}

GXWebPaneMng::~GXWebPaneMng()
{
    // Widgets outlive nothing of the application: past its end they are
    // left to the process exit.
    if (!QCoreApplication::instance())
        return;
    for (auto it = m_views.begin(); it != m_views.end();) {
        if ((*it)->chartCount() == 0) {
            delete *it;
            it = m_views.erase(it);
        } else {
            ++it;
        }
    }
}

void GXWebPaneMng::initWebEngineView(GXWebEngineView *view)
{
    assembleChartPage(view);
    auto *scene = new QGraphicsScene;
    scene->addWidget(view);
    view->setGraphicsScene(scene);
    // The scene goes with its view (the pool retires views by deleteLater).
    connect(view, &QObject::destroyed, scene, &QObject::deleteLater);
}

GXWebEngineView *GXWebPaneMng::getWebPaneAndCount(const QString &id)
{
    QMutexLocker lock(&m_lock);
    const auto known = m_charts.constFind(id);
    if (known != m_charts.constEnd() && *known)
        return *known;
    for (GXWebEngineView *view : qAsConst(m_views)) {
        if (view->chartCount() < ChartsPerView) {
            qDebug() << "getWebPaneAndCount: id=" << id;
            view->increaseChartCount();
            m_charts.insert(id, view);
            return view;
        }
    }
    auto *view = new GXWebEngineView;
    initWebEngineView(view);
    m_views.append(view);
    m_charts.insert(id, view);
    view->increaseChartCount();
    return view;
}

void GXWebPaneMng::removeChart(const QString &id)
{
    QMutexLocker lock(&m_lock);
    const auto known = m_charts.constFind(id);
    if (known == m_charts.constEnd() || !*known)
        return;
    GXWebEngineView *view = *known;
    qDebug() << "removeChart: id=" << id;
    view->removeCharts(id);
    view->decreaseChartCount();
    m_charts.remove(id);
    if (view->chartCount() != 0)
        return;
    m_views.removeAll(view);
    view->deleteLater();
}

QList<GXWebEngineView *> GXWebPaneMng::views() const
{
    QMutexLocker lock(&m_lock);
    return m_views;
}

} // namespace GXEcharts
