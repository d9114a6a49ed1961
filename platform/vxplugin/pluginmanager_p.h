#pragma once

// Internal state of the plug-in manager, shared by its classes.

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>

#include "plugininfo.h"

class IPlugin;
class PluginCollection;

class IPluginPrivate
{
public:
    // Guarded by PluginManagerPrivate::lock.
    QList<QPointer<QObject>> autoReleased;
    QPointer<QObject> firstAdded;
};

class PluginManagerPrivate
{
public:
    // Null once the process-wide state has been destroyed at exit.
    static PluginManagerPrivate *get();

    // Guards every member below and the changing fields of the specs
    // (state, error, plug-in). Never held while plug-in code runs or a
    // signal is emitted.
    mutable QReadWriteLock lock;
    // Serialises loading and shutdown.
    QMutex loadMutex;

    QString iid;
    QStringList rootPaths;
    QStringList extraPaths;
    QStringList pendingNames;
    QSet<QString> seenFiles; // canonical paths already examined
    QList<PluginSpec *> specs;
    QHash<QString, PluginCollection *> collections;
    QList<QObject *> pool;
    QHash<QString, int> instanceCounters;

    ~PluginManagerPrivate();

    void loadAll();
    void shutdownAll();
    void acceptPaths(const QStringList &pathsOrNames);

    void addAutoReleased(IPlugin *plugin, QObject *object);
    void releaseObjects(IPlugin *plugin);
    void forgetPlugin(IPlugin *plugin);
    // The plug-ins that loaded and initialised, in load order; call with
    // the lock held.
    QList<PluginSpec *> loadedSpecs() const;

    static void addToPool(QObject *object);
    static void removeFromPool(QObject *object);

private:
    PluginSpec *examine(const QString &filePath);
    void loadAndInitialize(PluginSpec *spec);
    void publish(PluginSpec *spec);
    void fail(PluginSpec *spec, const QString &error);
    void setState(PluginSpec *spec, PluginSpec::State state);
    void reportUnknownNames(const QStringList &names);
};
