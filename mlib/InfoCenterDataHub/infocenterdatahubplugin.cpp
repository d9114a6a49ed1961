// The information centre plug-in: tells the frame core that InfoCenterDataHub
// implements "VXApp.InfoCenterDataHub".

#include "infocenterdatahub.h"

#include <vxcm/id.h>
#include <vxplugin/iplugin.h>

class InfoCenterDataHubPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "InfoCenterDataHub.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &libraryName) override
    {
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("InfoCenterDataHub"));
        holder->setProperty("id", Id("VXApp.InfoCenterDataHub").toSetting());
        holder->setProperty("dllname", libraryName);
        holder->setProperty("metaId", qRegisterMetaType<InfoCenterDataHub>("InfoCenterDataHub"));
        addAutoReleasedObject(holder);
        return true;
    }
    void extensionsInitialized() override {}
};

#include "infocenterdatahubplugin.moc"
