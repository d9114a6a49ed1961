// A service plug-in; its file name sorts before the page plug-in's, so it
// loads first.

#include "testlog.h"

#include <vxcm/id.h>
#include <vxplugin/iplugin.h>

class AlphaPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "alpha.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &libraryName) override
    {
        vxptLog(QStringLiteral("init:alpha"));
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("AlphaService"));
        holder->setProperty("id", Id("VXApp.AlphaService").toSetting());
        holder->setProperty("dllname", libraryName);
        addAutoReleasedObject(holder);
        return true;
    }
    VXPT_LOGGED_CALLS("alpha")
};

#include "alpha.moc"
