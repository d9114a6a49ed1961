#pragma once

#include "vxplugin_global.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class IPlugin;
class PluginCollection;
class PluginSpec;

// The trading plug-in manager: finds plug-in libraries whose Qt plug-in
// metadata declares the interface id set with setPluginIID(), loads and
// initialises them, and keeps the pool of objects they publish.
//
// The state is process-wide; the static operations work on it from any
// thread (loading usually runs on a worker thread). The signals are emitted
// on the current manager object (instance()) from the thread that changed
// the pool, never while an internal lock is held.
//
// Plug-in folders: setRootPluginPaths() names the trusted folders.
// readPluginPaths() adds further folders only when they lie inside a root
// folder or the application folder; any other entry is taken as a plug-in
// name, which must match a library in the known folders.
class VXPLUGIN_EXPORT PluginManager : public QObject
{
    Q_OBJECT

public:
    // The newest manager object becomes the one instance() returns.
    explicit PluginManager(QObject *parent = nullptr);
    ~PluginManager() override;

    // The current manager object; one is made on first use when the
    // program has made none.
    static PluginManager *instance();

    static void setPluginIID(const QString &iid);
    static QString pluginIID();

    static void setRootPluginPaths(const QStringList &paths);
    static QStringList rootPluginPaths();
    static void readPluginPaths(const QStringList &pathsOrNames);
    // The further folders accepted by readPluginPaths().
    static QStringList pluginPaths();

    // Loads every not yet known library of the root and further folders
    // whose metadata declares the interface id: initialize() in file-name
    // order per folder, then extensionsInitialized() in reverse order, then
    // delayedInitialize(). A library that cannot be loaded or initialised is
    // reported (qWarning and its spec's errorString) and skipped.
    static void loadPlugins();

    // Every library found with the interface id or without readable
    // metadata, in load order, including failed ones.
    static QList<PluginSpec *> plugins();
    // The plug-ins that loaded and initialised, in load order.
    static QList<PluginSpec *> loadQueue();
    // The plug-ins by category ("Category" of the metadata).
    static QHash<QString, PluginCollection *> pluginCollections();

    // The object pool, in the order objects joined it.
    static QList<QObject *> allObjects();
    // Adds an object that the caller keeps owning; announced with
    // objectAdded. Null and repeated objects are ignored.
    static void addObject(QObject *object);
    // Announces aboutToRemoveObject, then takes the object out of the pool.
    static void removeObject(QObject *object);

    // The index for the next page instance of a plug-in id: 1 for the first
    // call with an id, then 2, 3, ...
    static int getCurrentInstanceIDIndexByPluginID(const QString &pluginId);

    // aboutToShutdown() to every plug-in in reverse load order, then each
    // plug-in's objects are removed from the pool and freed, then the
    // plug-in objects are deleted. Libraries stay loaded.
    static void shutdown();

signals:
    void objectAdded(QObject *object);
    void aboutToRemoveObject(QObject *object);
};
