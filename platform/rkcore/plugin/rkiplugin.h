#pragma once

#include "../rkcore_global.h"
#include "../interfaces/irkinterface.h"

#include <QList>
#include <QObject>
#include <QStringList>

// The data terminal's plug-ins live in the namespace RkPlugin, apart from
// the trading half's global IPlugin; both halves run in one program.
namespace RkPlugin {

// Base class of a data-terminal plug-in: the object the plug-in library
// exposes through the Qt plug-in entry points. The metadata's interface id
// is "RkAppPlugin", the id the plug-in manager loads:
//
//     class SubjectPagePlugin : public RkPlugin::IPlugin
//     {
//         Q_OBJECT
//         Q_PLUGIN_METADATA(IID "RkAppPlugin" FILE "subjectpage.json")
//         Q_INTERFACES(RkPlugin::IPlugin)
//     public:
//         bool initialize(const QStringList &arguments, QString *error) override;
//         void extensionsInitialized() override {}
//     };
//
// A page plug-in publishes, with addAutoReleasedObject(), a holder object
// named after its page key with the property "metaId", the meta-type id of
// its page class (a QObject class registered by value, constructible
// without arguments). The core creates pages of that type for the key.
class RKCORE_EXPORT IPlugin : public QObject
{
    Q_OBJECT

public:
    enum ShutdownFlag {
        SynchronousShutdown,
        AsynchronousShutdown
    };

    IPlugin();
    ~IPlugin() override;

    // Called once after loading; false (with a text in error) marks the
    // plug-in failed.
    virtual bool initialize(const QStringList &arguments, QString *error) = 0;
    // Called after every plug-in of the load has been initialised.
    virtual void extensionsInitialized() = 0;
    virtual bool delayedInitialize();
    virtual ShutdownFlag aboutToShutdown();
    virtual QObject *remoteCommand(const QStringList &options, const QString &workingDirectory,
                                   const QStringList &arguments);
    virtual QList<QObject *> createTestObjects() const;

    // Publishes an object: the manager indexes it by object name and frees
    // it at shutdown. Null and repeated objects are ignored.
    void addAutoReleasedObject(QObject *object);
    // The objects this plug-in published, in order.
    QList<QObject *> publishedObjects() const;

private:
    QList<QObject *> m_objects;
};

} // namespace RkPlugin

Q_DECLARE_INTERFACE(RkPlugin::IPlugin, RK_IID_PLUGIN)
