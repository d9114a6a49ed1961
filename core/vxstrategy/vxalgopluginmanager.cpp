#include "vxalgopluginmanager.h"

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxutils/vxmutex.h>

#include <QDebug>

#define VX_INSTANCE_LOCK() VxMutex::lock(&m_instanceLock, QStringLiteral(__FILE__), __LINE__, QLatin1String(Q_FUNC_INFO))

VxAlgoPluginManager::VxAlgoPluginManager() = default;

VxAlgoPluginManager *VxAlgoPluginManager::getInstance()
{
    static VxAlgoPluginManager manager;
    return &manager;
}

void VxAlgoPluginManager::initData() {}

void VxAlgoPluginManager::addAlgoPluginObject(VxAlgoPlugin *plugin)
{
    if (!plugin)
        return;
    const QString name = plugin->getAlgoID();
    std::unique_lock<std::shared_mutex> locker(m_pluginLock);
    if (!m_plugins.contains(name))
        m_plugins.insert(name, plugin);
}

VxAlgoPlugin *VxAlgoPluginManager::getAlgoPluginByAlgoStrategyName(const QString &name)
{
    std::shared_lock<std::shared_mutex> locker(m_pluginLock);
    return m_plugins.value(name);
}

template <typename T, typename F> T VxAlgoPluginManager::byName(const QString &name, F get)
{
    std::shared_lock<std::shared_mutex> locker(m_pluginLock);
    VxAlgoPlugin *plugin = m_plugins.value(name);
    return plugin ? get(plugin) : T();
}

VxAlgoPluginManager::RecordList VxAlgoPluginManager::getAlgoIDAndNameList()
{
    RecordList out;
    std::shared_lock<std::shared_mutex> locker(m_pluginLock);
    for (VxAlgoPlugin *plugin : qAsConst(m_plugins)) {
        out.append({{Quorix_Fields::Strategy::strategyName, plugin->getAlgoID()},
                    {Quorix_Fields::Strategy::strategyDisplayName, plugin->getAlgoName()}});
    }
    return out;
}

#define VX_BY_NAME(type, method, getter)                                                        \
    type VxAlgoPluginManager::method(const QString &name)                                       \
    {                                                                                           \
        return byName<type>(name, [](VxAlgoPlugin *p) { return p->getter(); });                 \
    }

VX_BY_NAME(QString, getAlgoNameByID, getAlgoName)
VX_BY_NAME(QString, getAlgoParamJsonFile, getAlgoParamJsonFile)
VX_BY_NAME(VxAlgoPluginManager::RecordList, getStrategyInitialBasicParamList, getAlgoInitialBasicParamList)
VX_BY_NAME(VxAlgoPluginManager::RecordList, getStrategyPerformParamList, getAlgoPerformParamList)
VX_BY_NAME(VxAlgoPluginManager::RecordList, getStrategyReportParamList, getAlgoReportParamList)
VX_BY_NAME(VxAlgoPluginManager::RecordList, getStrategyLogParamList, getAlgoLogParamList)
VX_BY_NAME(VxAlgoPluginManager::Record, getUIParamList, getUIParamList)
VX_BY_NAME(VxAlgoPluginManager::RecordList, getAlgoTempleteParmList, getAlgoTempleteParmList)
VX_BY_NAME(VxAlgoPluginManager::Record, getAlgoMonitorBasicProperty, getAlgoMonitorBasicProperty)
VX_BY_NAME(VxAlgoPluginManager::RecordList, getAlgoMonitorBasicUIParamList, getAlgoMonitorBasicUIParamList)
VX_BY_NAME(VxAlgoPluginManager::RecordList, getAlgoMonitorViewList, getAlgoMonitorViewList)
#undef VX_BY_NAME

QMap<QString, VxAlgoPluginManager::RecordList> VxAlgoPluginManager::getStrategyInitialParamList(const QString &name)
{
    return byName<QMap<QString, RecordList>>(name, [](VxAlgoPlugin *p) { return p->getAlgoInitialParamList(); });
}

void VxAlgoPluginManager::addAlgoPluginInstanceObject(const QString &instanceId, QObject *object)
{
    VX_INSTANCE_LOCK();
    m_instances.insert(instanceId, object);
    VxMutex::unlock(&m_instanceLock);
}

QObject *VxAlgoPluginManager::getAlgoPluginInstanceObject(const QString &instanceId)
{
    VX_INSTANCE_LOCK();
    QObject *object = m_instances.value(instanceId);
    VxMutex::unlock(&m_instanceLock);
    return object;
}

QList<QObject *> VxAlgoPluginManager::getAllAlgoPluginInstanceObject()
{
    VX_INSTANCE_LOCK();
    const QList<QObject *> objects = m_instances.values();
    VxMutex::unlock(&m_instanceLock);
    return objects;
}

void VxAlgoPluginManager::removeAlgoPluginInstanceObject(const QString &instanceId)
{
    VX_INSTANCE_LOCK();
    m_instances.remove(instanceId);
    VxMutex::unlock(&m_instanceLock);
}

// VxAlgoPluginBaseObject -------------------------------------------------------

VxAlgoPluginBaseObject::VxAlgoPluginBaseObject(QObject *parent)
    : VxPluginBaseObject(parent)
{
}

VxAlgoPluginBaseObject::VxAlgoPluginBaseObject(const VxAlgoPluginBaseObject &other)
    : VxPluginBaseObject(other)
    , m_running(other.m_running)
{
}

VxAlgoPluginBaseObject::~VxAlgoPluginBaseObject()
{
    qDebug() << "~VxAlgoPluginBaseObject";
}

void VxAlgoPluginBaseObject::terminateAlgo()
{
    emit signalTerminateAlgoResponse(
        {{Quorix_Fields::System::requestExeStatus, Quorix_Values::RequestExeStatus::success}});
}

bool VxAlgoPluginBaseObject::getRunnningStatus() const
{
    return m_running;
}

void VxAlgoPluginBaseObject::setRunnningStatus(bool running)
{
    m_running = running;
}
