#include "rkpluginmanager.h"

#include "rkiplugin.h"
#include "rkplugininfo.h"

#include "../config/rkcfg.h"

#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace {

RkPluginManager *g_manager = nullptr;

const QString kDisabledKey = QStringLiteral("rkplugins.ini:Plugins/disabled");
const QString kPluginIid = QStringLiteral("RkAppPlugin");

QStringList disabledPlugins()
{
    RkGlobalSpaceScope global;
    return RkCfg::instance()->value(kDisabledKey).toStringList();
}

} // namespace

// ---- IPlugin

namespace RkPlugin {

IPlugin::IPlugin() = default;
IPlugin::~IPlugin() = default;

bool IPlugin::delayedInitialize() { return false; }
IPlugin::ShutdownFlag IPlugin::aboutToShutdown() { return SynchronousShutdown; }

QObject *IPlugin::remoteCommand(const QStringList &, const QString &, const QStringList &)
{
    return nullptr;
}

QList<QObject *> IPlugin::createTestObjects() const
{
    return QList<QObject *>();
}

void IPlugin::addAutoReleasedObject(QObject *object)
{
    if (!object || m_objects.contains(object))
        return;
    m_objects.append(object);
    RkPluginManager::instance()->addObject(object);
}

QList<QObject *> IPlugin::publishedObjects() const
{
    return m_objects;
}

} // namespace RkPlugin

// ---- RkPluginManager

RkPluginManager *RkPluginManager::instance()
{
    if (!g_manager)
        g_manager = new RkPluginManager;
    return g_manager;
}

void RkPluginManager::resetInstance()
{
    if (!g_manager)
        return;
    shutdown();
    delete g_manager;
    g_manager = nullptr;
}

RkPluginManager::RkPluginManager() = default;

RkPluginManager::~RkPluginManager()
{
    for (RkPluginSpec *spec : qAsConst(m_specs))
        delete spec;
}

void RkPluginManager::setPluginPaths(const QStringList &paths)
{
    instance()->m_paths = paths;
    instance()->m_pathsSet = true;
}

QStringList RkPluginManager::pluginPaths()
{
    if (!instance()->m_pathsSet)
        return QStringList{AppFolder::filePath(QStringLiteral("rkplugins"))};
    return instance()->m_paths;
}

QList<RkPluginSpec *> RkPluginManager::plugins()
{
    return instance()->m_specs;
}

QList<QObject *> RkPluginManager::allObjects()
{
    return instance()->m_objects;
}

QObject *RkPluginManager::getObjectByName(const QString &name)
{
    if (name.isEmpty() || !g_manager)
        return nullptr;
    for (QObject *object : qAsConst(g_manager->m_objects)) {
        if (object->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return object;
    }
    return nullptr;
}

void RkPluginManager::addObject(QObject *object)
{
    m_objects.append(object);
    emit objectAdded(object);
}

void RkPluginManager::loadPlugins()
{
    RkPluginManager *self = instance();
    const QStringList disabled = disabledPlugins();
    QList<RkPluginSpec *> loaded;
    for (const QString &folder : pluginPaths()) {
        QDir dir(folder);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QString path = dir.absoluteFilePath(file);
            if (!QLibrary::isLibrary(path))
                continue;
            bool known = false;
            for (RkPluginSpec *spec : qAsConst(self->m_specs))
                known = known || spec->filePath() == path;
            if (known)
                continue;

            QPluginLoader loader(path);
            const QJsonObject meta = loader.metaData();
            if (meta.value(QStringLiteral("IID")).toString() != kPluginIid)
                continue;
            const QJsonObject user = meta.value(QStringLiteral("MetaData")).toObject();
            auto *spec = new RkPluginSpec;
            spec->m_filePath = path;
            spec->m_name = user.value(QStringLiteral("Name")).toString(QFileInfo(path).baseName());
            spec->m_version = user.value(QStringLiteral("Version")).toString();
            spec->m_compatVersion = user.value(QStringLiteral("CompatVersion")).toString();
            spec->m_category = user.value(QStringLiteral("Category")).toString();
            spec->m_description = user.value(QStringLiteral("Description")).toString();
            spec->m_url = user.value(QStringLiteral("Url")).toString();
            spec->m_required = user.value(QStringLiteral("Required")).toBool();
            spec->m_state = RkPluginSpec::Read;
            self->m_specs.append(spec);
            if (disabled.contains(spec->m_name) && !spec->m_required) {
                spec->m_enabled = false;
                spec->m_state = RkPluginSpec::Disabled;
                continue;
            }
            self->loadOne(spec, loaded);
        }
    }
    for (RkPluginSpec *spec : loaded) {
        spec->m_plugin->extensionsInitialized();
        spec->m_state = RkPluginSpec::Running;
    }
    for (RkPluginSpec *spec : loaded)
        spec->m_plugin->delayedInitialize();
    emit self->pluginsChanged();
}

void RkPluginManager::loadOne(RkPluginSpec *spec, QList<RkPluginSpec *> &loaded)
{
    QPluginLoader loader(spec->m_filePath);
    QObject *object = loader.instance();
    auto *plugin = qobject_cast<RkPlugin::IPlugin *>(object);
    if (!plugin) {
        spec->m_state = RkPluginSpec::Invalid;
        spec->m_errorString = object ? QStringLiteral("the plug-in object is no IRkPlugin")
                                     : loader.errorString();
        qWarning() << "RkPluginManager: cannot load" << spec->m_filePath << spec->m_errorString;
        return;
    }
    spec->m_plugin = plugin;
    spec->m_state = RkPluginSpec::Loaded;
    QString error;
    if (!plugin->initialize(QStringList(), &error)) {
        spec->m_errorString = error.isEmpty() ? QStringLiteral("initialize failed") : error;
        spec->m_state = RkPluginSpec::Invalid;
        qWarning() << "RkPluginManager: plug-in" << spec->m_name << "failed:" << spec->m_errorString;
        return;
    }
    spec->m_state = RkPluginSpec::Initialized;
    loaded.append(spec);
}

void RkPluginManager::writeSettings()
{
    QStringList disabled;
    for (RkPluginSpec *spec : plugins()) {
        if (!spec->isEnabled())
            disabled.append(spec->name());
    }
    RkGlobalSpaceScope global;
    RkCfg::instance()->setValue(kDisabledKey, disabled);
}

void RkPluginManager::shutdown()
{
    if (!g_manager)
        return;
    QList<RkPluginSpec *> specs = g_manager->m_specs;
    for (int i = specs.size() - 1; i >= 0; --i) {
        RkPluginSpec *spec = specs.at(i);
        if (spec->m_plugin && spec->m_state == RkPluginSpec::Running)
            spec->m_plugin->aboutToShutdown();
    }
    for (int i = specs.size() - 1; i >= 0; --i) {
        RkPluginSpec *spec = specs.at(i);
        if (!spec->m_plugin)
            continue;
        const QList<QObject *> objects = spec->m_plugin->publishedObjects();
        for (QObject *object : objects)
            g_manager->m_objects.removeAll(object);
        qDeleteAll(objects);
        delete spec->m_plugin;
        spec->m_plugin = nullptr;
        spec->m_state = RkPluginSpec::Stopped;
    }
}
