// The simulated communication plug-in: published under the network plug-in's
// id, its object runs the simulated back end from the configured scenario.

#include "simbackend.h"

#include <vxcfg/hconfig.h>
#include <vxcm/id.h>
#include <vxdefine/pluginid.h>
#include <vxplugin/iplugin.h>
#include <vxwidget/vxpluginbaseobject.h>

#include <QDebug>
#include <QMetaType>

class SimNetObject : public VxPluginBaseObject
{
    Q_OBJECT
public:
    SimNetObject() = default;
    SimNetObject(const SimNetObject &other)
        : VxPluginBaseObject(other)
    {
    }

    void initialize() override
    {
        if (m_backEnd)
            return;
        // A test may name its own scenario; otherwise the configuration's.
        QString path = property("scenarioFile").toString();
        if (path.isEmpty())
            path = HConfig::instance().scenarioFile;
        VxSim::SimScenario scenario;
        QString error;
        if (path.isEmpty() || !scenario.load(path, &error)) {
            qWarning() << "simulated back end not started:" << (path.isEmpty() ? QStringLiteral("no scenario") : error);
            return;
        }
        m_backEnd = new VxSim::SimBackEnd(scenario, this);
        m_backEnd->start();
        qInfo() << "simulated back end started from" << path;
    }

private:
    VxSim::SimBackEnd *m_backEnd = nullptr;
};
Q_DECLARE_METATYPE(SimNetObject)

class SimNetPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "simnetplugin.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &libraryName) override
    {
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("SimNetObject"));
        holder->setProperty("id", Id(PluginID::NETMANAGERSHELL).toSetting());
        holder->setProperty("dllname", libraryName);
        holder->setProperty("metaId", qRegisterMetaType<SimNetObject>("SimNetObject"));
        addAutoReleasedObject(holder);
        return true;
    }
    void extensionsInitialized() override {}
};

#include "simnetplugin.moc"
