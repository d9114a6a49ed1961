#pragma once

#include "vxplugin_global.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IPlugin;
class IPluginPrivate;

// The cast name every plug-in class answers (qobject_cast<IPlugin *>).
Q_DECLARE_INTERFACE(IPlugin, "com.morvelane.com.IPlugin")

// Base class of a trading plug-in: the one object a plug-in library exposes
// through the Qt plug-in entry points. Its metadata declares the interface id
// the plug-in manager loads ("VXAppPlugin"):
//
//     class OrderBoardPlugin : public IPlugin
//     {
//         Q_OBJECT
//         Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "orderboard.json")
//         Q_INTERFACES(IPlugin)
//     public:
//         bool initialize(const QStringList &, QString *, const QString &libraryName) override;
//         void extensionsInitialized() override {}
//     };
//
// initialize() publishes the plug-in's objects with addAutoReleasedObject();
// the manager announces them to the rest of the program and frees them at
// shutdown.
class VXPLUGIN_EXPORT IPlugin : public QObject
{
    Q_OBJECT
    Q_INTERFACES(IPlugin)

public:
    enum ShutdownFlag {
        SynchronousShutdown,
        AsynchronousShutdown
    };

    IPlugin();
    ~IPlugin() override;

    // Called once after the library is loaded, on the loading thread.
    // libraryName is the library's file name without folder, "lib" prefix
    // and suffix. False (with a text in errorString) marks the plug-in failed.
    virtual bool initialize(const QStringList &arguments, QString *errorString,
                            const QString &libraryName) = 0;
    // Called after every plug-in of the same load has been initialised,
    // in reverse load order.
    virtual void extensionsInitialized();
    // Called after extensionsInitialized(), in load order; the result is
    // only informative.
    virtual bool delayedInitialize();
    // Called at shutdown, in reverse load order, before the plug-in's
    // objects are freed. Both answers are treated alike: the manager does
    // not wait for asynchronous work.
    virtual ShutdownFlag aboutToShutdown();
    virtual QObject *remoteCommand(const QStringList &options, const QString &workingDirectory,
                                   const QStringList &arguments);
    virtual QList<QObject *> createTestObjects() const;

    // Puts the object into the plug-in manager's pool (announced with
    // objectAdded) and takes ownership: it is removed and deleted at
    // shutdown or with the plug-in. Null and repeated objects are ignored.
    void addAutoReleasedObject(QObject *object);
    // The first object this plug-in published, or null.
    QObject *addedObject() const;

private:
    friend class PluginManagerPrivate;
    std::unique_ptr<IPluginPrivate> d;
};
