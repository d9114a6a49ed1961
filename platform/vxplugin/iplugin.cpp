#include "iplugin.h"

#include "pluginmanager_p.h"

#include <QReadLocker>

IPlugin::IPlugin()
    : d(std::make_unique<IPluginPrivate>())
{
}

IPlugin::~IPlugin()
{
    if (PluginManagerPrivate *manager = PluginManagerPrivate::get()) {
        manager->releaseObjects(this);
        manager->forgetPlugin(this);
    }
}

void IPlugin::extensionsInitialized()
{
}

bool IPlugin::delayedInitialize()
{
    return false;
}

IPlugin::ShutdownFlag IPlugin::aboutToShutdown()
{
    return SynchronousShutdown;
}

QObject *IPlugin::remoteCommand(const QStringList &options, const QString &workingDirectory,
                                const QStringList &arguments)
{
    Q_UNUSED(options)
    Q_UNUSED(workingDirectory)
    Q_UNUSED(arguments)
    return nullptr;
}

QList<QObject *> IPlugin::createTestObjects() const
{
    return {};
}

void IPlugin::addAutoReleasedObject(QObject *object)
{
    if (PluginManagerPrivate *manager = PluginManagerPrivate::get())
        manager->addAutoReleased(this, object);
}

QObject *IPlugin::addedObject() const
{
    PluginManagerPrivate *manager = PluginManagerPrivate::get();
    if (!manager)
        return d->firstAdded;
    QReadLocker locker(&manager->lock);
    return d->firstAdded;
}
