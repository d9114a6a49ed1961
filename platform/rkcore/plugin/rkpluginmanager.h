#pragma once

#include "../rkcore_global.h"

#include <QList>
#include <QObject>
#include <QStringList>

class RkPluginSpec;
namespace RkPlugin {
class IPlugin;
}

// Loads the data-terminal plug-ins: every library of the plug-in folders
// whose Qt plug-in metadata declares the interface id "RkAppPlugin" and
// whose object is an RkPlugin::IPlugin. initialize() runs in file-name
// order, then extensionsInitialized() and delayedInitialize(). Published
// objects are indexed by object name without regard to case (the page
// key). Plug-ins switched off in the settings ("rkplugins.ini:Plugins/
// disabled" of the global space) are listed but not loaded.
//
// The state is process-wide, made on first use; the signals come from
// instance(). Used from the GUI thread.
class RKCORE_EXPORT RkPluginManager : public QObject
{
    Q_OBJECT

public:
    static RkPluginManager *instance();
    // Shuts the plug-ins down and forgets everything (tests).
    static void resetInstance();

    // The folders searched; by default <app>/rkplugins.
    static void setPluginPaths(const QStringList &paths);
    static QStringList pluginPaths();

    // Loads the libraries not loaded yet.
    static void loadPlugins();
    static QList<RkPluginSpec *> plugins();

    static QList<QObject *> allObjects();
    // The published object of that name (any case), or null.
    static QObject *getObjectByName(const QString &name);

    // Stores which plug-ins are switched off.
    static void writeSettings();

    // aboutToShutdown() in reverse load order, then the published objects
    // and the plug-in objects are freed.
    static void shutdown();

signals:
    void objectAdded(QObject *object);
    void pluginsChanged();

private:
    RkPluginManager();
    ~RkPluginManager() override;

    friend class RkPlugin::IPlugin;
    void addObject(QObject *object);
    void loadOne(RkPluginSpec *spec, QList<RkPluginSpec *> &loaded);

    QStringList m_paths;
    bool m_pathsSet = false;
    QList<RkPluginSpec *> m_specs;
    QList<QObject *> m_objects;
};
