// The base-data loader plug-in: tells the frame core that BaseDataLoader
// implements "VXApp.BaseDataLoader".

#include "basedataloader.h"

#include <vxcm/id.h>
#include <vxdefine/pluginid.h>
#include <vxplugin/iplugin.h>

class BaseDataLoaderPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "basedataloader.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &libraryName) override
    {
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("BaseDataLoader"));
        holder->setProperty("id", Id(PluginID::BASEDATALOADERPLUGIN).toSetting());
        holder->setProperty("dllname", libraryName);
        holder->setProperty("metaId", qRegisterMetaType<BaseDataLoader>("BaseDataLoader"));
        addAutoReleasedObject(holder);
        return true;
    }
    void extensionsInitialized() override {}
};

#include "basedataloaderplugin.moc"
