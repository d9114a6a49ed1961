// A plug-in in a sub-folder, loaded only once that folder is read.

#include "testlog.h"

#include <vxplugin/iplugin.h>

class ExtraPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "extra.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &) override
    {
        vxptLog(QStringLiteral("init:extra"));
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("ExtraService"));
        addAutoReleasedObject(holder);
        return true;
    }
    VXPT_LOGGED_CALLS("extra")
};

#include "extra.moc"
