// Publishes an object, then refuses to initialise.

#include "testlog.h"

#include <vxplugin/iplugin.h>

// Reports its destruction, so the test can tell when it is gone.
class FailHolder : public QObject
{
public:
    FailHolder() { setObjectName(QStringLiteral("FailHolder")); }
    ~FailHolder() override { vxptLog(QStringLiteral("deleted:FailHolder")); }
};

class FailInitPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "failinit.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *errorString, const QString &) override
    {
        vxptLog(QStringLiteral("init:failinit"));
        addAutoReleasedObject(new FailHolder);
        *errorString = QStringLiteral("refused by the test plug-in");
        return false;
    }
    VXPT_LOGGED_CALLS("failinit")
};

#include "failinit.moc"
