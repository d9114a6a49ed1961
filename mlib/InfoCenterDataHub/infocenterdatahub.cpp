#include "infocenterdatahub.h"

#include "infocenterdatahubpresenterclass.h"

#include <vxdefine/pluginid.h>

#include <QDebug>
#include <QMutex>
#include <QPointer>

namespace {

const QString kPluginId = QStringLiteral("VXApp.InfoCenterDataHub");

// The facade's way to the presenter. Guarded: it leads nowhere once the
// presenter has begun to close.
QMutex g_presenterLock;
QPointer<InfoCenterDataHubPresenterClass> g_dataHubPresenter;
bool g_started = false;

void setDataHubPresenter(InfoCenterDataHubPresenterClass *presenter)
{
    QMutexLocker locker(&g_presenterLock);
    g_dataHubPresenter = presenter;
    g_started = true;
}

} // namespace

InfoCenterDataHubPresenterClass *infoCenterDataHubPresenter()
{
    QMutexLocker locker(&g_presenterLock);
    return g_dataHubPresenter.data();
}

bool infoCenterDataHubStarted()
{
    QMutexLocker locker(&g_presenterLock);
    return g_started;
}

InfoCenterDataHub::InfoCenterDataHub(QObject *parent)
    : VxPluginBaseObject(parent)
{
}

InfoCenterDataHub::InfoCenterDataHub(const InfoCenterDataHub &other)
    : VxPluginBaseObject(other)
{
}

InfoCenterDataHub::~InfoCenterDataHub()
{
    if (m_presenter) {
        m_presenter->deleteLater();
        m_presenter = nullptr;
    }
}

void InfoCenterDataHub::initialize()
{
    if (m_presenter)
        return;
    if (getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString().isEmpty())
        setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, kPluginId);
    m_presenter = new InfoCenterDataHubPresenterClass(getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString(), this);
    setDataHubPresenter(m_presenter);
    // Closing starts with deleteLater; from then on the facade no longer
    // reaches this presenter.
    connect(m_presenter, &VxPresenterClass::signalDestroying, m_presenter, [](VxPresenterClass *closing) {
        QMutexLocker locker(&g_presenterLock);
        if (g_dataHubPresenter == closing)
            g_dataHubPresenter = nullptr;
    }, Qt::DirectConnection);
    // The presenter's slotInit does nothing; the signal is never emitted.
    connect(this, &InfoCenterDataHub::signaInit, m_presenter, &InfoCenterDataHubPresenterClass::slotInit);
    qInfo() << "lauch InfoCenterDataHub" << m_presenter;
}
