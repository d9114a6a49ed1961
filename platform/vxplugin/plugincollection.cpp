#include "plugincollection.h"

#include "pluginmanager_p.h"

#include <QReadLocker>

PluginCollection::PluginCollection(const QString &name)
    : m_name(name)
{
}

PluginCollection::~PluginCollection() = default;

QString PluginCollection::name() const
{
    return m_name;
}

QList<PluginSpec *> PluginCollection::plugins() const
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    if (!d)
        return m_plugins;
    QReadLocker locker(&d->lock);
    return m_plugins;
}
