// A plug-in of another plug-in system: never loaded.

#include "testlog.h"

#include <vxplugin/iplugin.h>

class OtherIidPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "RkAppPlugin" FILE "otheriid.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &) override
    {
        vxptLog(QStringLiteral("init:otheriid"));
        return true;
    }
};

#include "otheriid.moc"
