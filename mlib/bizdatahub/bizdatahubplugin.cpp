// The business data plug-in: tells the frame core that BizDataHub implements
// "VXApp.BizDataHub".

#include "bizdatahub.h"

#include <vxcm/id.h>
#include <vxplugin/iplugin.h>

class BizDataHubPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "BizDataHub.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &libraryName) override
    {
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("BizDataHub"));
        holder->setProperty("id", Id("VXApp.BizDataHub").toSetting());
        holder->setProperty("dllname", libraryName);
        holder->setProperty("metaId", qRegisterMetaType<BizDataHub>("BizDataHub"));
        addAutoReleasedObject(holder);
        return true;
    }
    void extensionsInitialized() override {}
};

#include "bizdatahubplugin.moc"
