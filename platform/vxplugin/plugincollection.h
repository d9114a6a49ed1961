#pragma once

#include "vxplugin_global.h"

#include <QList>
#include <QString>

class PluginSpec;
class PluginManagerPrivate;

// The plug-ins of one category, in load order. Owned by the manager.
class VXPLUGIN_EXPORT PluginCollection
{
public:
    QString name() const;
    QList<PluginSpec *> plugins() const;

private:
    explicit PluginCollection(const QString &name);
    ~PluginCollection();
    PluginCollection(const PluginCollection &) = delete;
    PluginCollection &operator=(const PluginCollection &) = delete;

    friend class PluginManagerPrivate;

    QString m_name;
    QList<PluginSpec *> m_plugins;
};
