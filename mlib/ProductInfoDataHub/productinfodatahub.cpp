#include "productinfodatahub.h"

#include "productinfodatahubpresenterclass.h"

#include <vxdefine/pluginid.h>

#include <QDebug>
#include <QMutex>
#include <QPointer>

namespace {

const QString kPluginId = QStringLiteral("VXApp.ProductInfoDataHub");

// The facade's way to the presenter. Guarded: it leads nowhere once the
// presenter has begun to close.
QMutex g_presenterLock;
QPointer<ProductInfoDataHubPresenterClass> g_dataHubPresenter;
bool g_started = false;

} // namespace

ProductInfoDataHubPresenterClass *productInfoDataHubPresenter()
{
    QMutexLocker locker(&g_presenterLock);
    return g_dataHubPresenter.data();
}

bool productInfoDataHubStarted()
{
    QMutexLocker locker(&g_presenterLock);
    return g_started;
}

ProductInfoDataHub::ProductInfoDataHub(QObject *parent)
    : VxPluginBaseObject(parent)
{
}

ProductInfoDataHub::ProductInfoDataHub(const ProductInfoDataHub &other)
    : VxPluginBaseObject(other)
{
}

ProductInfoDataHub::~ProductInfoDataHub()
{
    if (m_presenter) {
        m_presenter->deleteLater();
        m_presenter = nullptr;
    }
}

void ProductInfoDataHub::initialize()
{
    if (m_presenter)
        return;
    if (getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString().isEmpty())
        setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, kPluginId);
    m_presenter = new ProductInfoDataHubPresenterClass(getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString(), this);
    {
        QMutexLocker locker(&g_presenterLock);
        g_dataHubPresenter = m_presenter;
        g_started = true;
    }
    connect(m_presenter, &VxPresenterClass::signalDestroying, m_presenter, [](VxPresenterClass *closing) {
        QMutexLocker locker(&g_presenterLock);
        if (g_dataHubPresenter == closing)
            g_dataHubPresenter = nullptr;
    }, Qt::DirectConnection);
    connect(this, &ProductInfoDataHub::signaInit, m_presenter, &ProductInfoDataHubPresenterClass::slotInit);
    emit signaInit();
    qInfo() << "lauch ProductInfoDataHub" << m_presenter;
}
