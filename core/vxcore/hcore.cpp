#include "hcore.h"

#include "hcoreservices.h"
#include "intstr.h"

#include <vxdefine/constants.h>
#include <vxlog/log.h>
#include <vxplugin/pluginmanager.h>

#include <QDebug>
#include <QHash>
#include <QMetaType>
#include <QReadLocker>
#include <QWriteLocker>

namespace {

// The registry of published objects and creatable types. Plug-in folders
// are loaded on a pool thread while the main thread may already create
// objects, so every access goes through registryLock.
QReadWriteLock registryLock;
QHash<QString, QObject *> gPluginObjects;
QHash<QString, int> gCustomTypes;
QHash<Id, int> gCustomId;
QHash<Id, QString> gCustomPluginDLL;

PluginManager *pluginManager()
{
    static PluginManager manager;
    return &manager;
}

// Enters one pool object; registryLock is held for writing by the caller.
void indexObject(QObject *obj)
{
    const QString name = obj->objectName().toLower();
    gPluginObjects.insert(name, obj);
    const int metaId = obj->property("metaId").toInt();
    if (metaId != 0)
        gCustomTypes.insert(name, metaId);
    const Id id = Id::fromSetting(obj->property("id"));
    if (id.isValid()) {
        gCustomId.insert(id, metaId);
        gCustomPluginDLL.insert(id, obj->property("dllname").toString());
    }
}


QObject *createByMetaId(int metaId)
{
    if (metaId == 0)
        return nullptr;
    return static_cast<QObject *>(QMetaType::create(metaId));
}

} // namespace

HCore::HCore()
    : m_mode(Constants::LIVE_MODE)
{
}

HCore::~HCore() = default;

HCore *HCore::instance()
{
    static HCore core;
    return &core;
}

bool HCore::init()
{
    qRegisterMetaType<IntStr>("IntStr");
    qRegisterMetaType<ModuleID>("ModuleID");
    qRegisterMetaType<ModuleName>("ModuleName");
    qRegisterMetaType<_STLog>("STLog");
    return true;
}

void HCore::initPluginManager()
{
    pluginManager();
    PluginManager::setPluginIID(QStringLiteral("VXAppPlugin"));
    const QString pluginPath = vxcore::HCoreServices::current()->pluginFolder();
    QStringList roots{pluginPath};
    const QString demoPath = vxcore::HCoreServices::current()->demoPluginFolder();
    if (!demoPath.isEmpty())
        roots << demoPath;
    PluginManager::setRootPluginPaths(roots);
    PluginManager::loadPlugins();

    const QList<QObject *> objects = PluginManager::allObjects();
    QHash<QString, QObject *> snapshot;
    {
        QWriteLocker locker(&registryLock);
        gPluginObjects.clear();
        for (QObject *obj : objects)
            indexObject(obj);
        snapshot = gPluginObjects;
    }
    qInfo() << "pluginPath" << pluginPath << "      plugin types:" << snapshot;
    m_pluginManagerReady = true;
}

void HCore::initPlugins(const QStringList &paths)
{
    if (!m_pluginManagerReady)
        return;
    PluginManager::readPluginPaths(paths);
    PluginManager::loadPlugins();

    const QList<QObject *> objects = PluginManager::allObjects();
    QHash<QString, QObject *> snapshot;
    {
        QWriteLocker locker(&registryLock);
        for (QObject *obj : objects) {
            if (!gPluginObjects.contains(obj->objectName().toLower()))
                indexObject(obj);
        }
        snapshot = gPluginObjects;
    }
    qInfo() << "plugin path " << paths << "      plugin types size = " << snapshot.size()
            << "      plugin types:" << snapshot;

    PluginManager *manager = PluginManager::instance();
    connect(manager, &PluginManager::objectAdded, this, &HCore::pluginObjectAdded);
    connect(manager, &PluginManager::aboutToRemoveObject, this, &HCore::pluginAboutToRemoveObject);
}

void HCore::pluginObjectAdded(QObject *obj)
{
    if (!obj)
        return;
    int objects = 0;
    int ids = 0;
    int dlls = 0;
    QList<int> metaIds;
    {
        QWriteLocker locker(&registryLock);
        if (gPluginObjects.contains(obj->objectName().toLower()))
            return;
        indexObject(obj);
        objects = gPluginObjects.size();
        ids = gCustomId.size();
        dlls = gCustomPluginDLL.size();
        metaIds = gCustomId.values();
    }
    qInfo() << "pluginObjectAdded " << obj << "      plugin types size = " << objects
            << "      gCustomId size:" << ids << "      gCustomPluginDLL size:" << dlls << metaIds;
}

void HCore::pluginAboutToRemoveObject(QObject *obj)
{
    if (!obj)
        return;
    int objects = 0;
    int ids = 0;
    int dlls = 0;
    {
        QWriteLocker locker(&registryLock);
        const QString name = obj->objectName().toLower();
        if (!gPluginObjects.contains(name))
            return;
        gPluginObjects.remove(name);
        gCustomTypes.remove(name);
        const Id id = Id::fromSetting(obj->property("id"));
        if (id.isValid()) {
            gCustomId.remove(id);
            gCustomPluginDLL.remove(id);
        }
        objects = gPluginObjects.size();
        ids = gCustomId.size();
        dlls = gCustomPluginDLL.size();
    }
    qInfo() << "pluginAboutToRemoveObject " << obj << "      plugin types size = " << objects
            << "      gCustomId size:" << ids << "      gCustomPluginDLL size:" << dlls;
}

void HCore::registerType(const char *className, int metaId, const Id &id)
{
    const QString name = QString::fromUtf8(className).toLower();
    QWriteLocker locker(&registryLock);
    if (gCustomTypes.contains(name))
        return;
    gCustomTypes.insert(name, metaId);
    gCustomId.insert(id, metaId);
}

int HCore::customMetaId(const Id &id)
{
    QReadLocker locker(&registryLock);
    return gCustomId.value(id, -1);
}

int HCore::customMetaId(const QString &className)
{
    QReadLocker locker(&registryLock);
    return gCustomTypes.value(className, -1);
}

int HCore::customMetaId(const char *nameOrId)
{
    const int metaId = customMetaId(QString::fromUtf8(nameOrId));
    if (metaId != -1)
        return metaId;
    return customMetaId(Id(nameOrId));
}

QStringList HCore::customTypes()
{
    QReadLocker locker(&registryLock);
    return gCustomTypes.keys();
}

bool HCore::hasType(const Id &id)
{
    QReadLocker locker(&registryLock);
    return gCustomId.contains(id);
}

bool HCore::hasType(const QString &clasName)
{
    QReadLocker locker(&registryLock);
    return gCustomTypes.contains(clasName.toLower());
}

bool HCore::hasType(const char *classNameOrId)
{
    return hasType(QString::fromUtf8(classNameOrId)) || hasType(Id(classNameOrId));
}

QObject *HCore::createCustomObject(const Id &id)
{
    int metaId = 0;
    bool known = false;
    {
        QReadLocker locker(&registryLock);
        const auto it = gCustomId.constFind(id);
        if (it != gCustomId.constEnd()) {
            known = true;
            metaId = it.value();
        }
    }
    if (known)
        return createByMetaId(metaId);

    const QString idText = id.toString();
    qWarning() << "HCore::createCustomObject"
               << QStringLiteral("创建组件失败，组件编号：%1").arg(idText);
    emit newPluginCreateFailed(idText);
    return nullptr;
}

QObject *HCore::createCustomObject(const QString &name)
{
    int metaId = 0;
    {
        QReadLocker locker(&registryLock);
        metaId = gCustomTypes.value(name.toLower(), 0);
    }
    return createByMetaId(metaId);
}

QObject *HCore::getPluginObj(const QString &name)
{
    QReadLocker locker(&registryLock);
    return gPluginObjects.value(name.toLower(), nullptr);
}

bool HCore::hasPluginObj(const QString &name)
{
    QReadLocker locker(&registryLock);
    return gPluginObjects.contains(name.toLower());
}

QString HCore::getPluginDllName(const Id &id)
{
    QReadLocker locker(&registryLock);
    return gCustomPluginDLL.value(id);
}

QString HCore::getPluginIDByObject(QObject *obj)
{
    if (!obj)
        return QString();
    return obj->property("id").toString();
}
