// A page plug-in as the system's page libraries write it: initialize()
// publishes one holder naming a creatable page type.

#include "testlog.h"

#include <vxcm/id.h>
#include <vxplugin/iplugin.h>

#include <QMetaType>

struct TestPage
{
    int answer = 42;
};
Q_DECLARE_METATYPE(TestPage)

class GoodPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "good.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &arguments, QString *errorString,
                    const QString &libraryName) override
    {
        Q_UNUSED(arguments)
        Q_UNUSED(errorString)
        vxptLog(QStringLiteral("init:good"));
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("TestPage"));
        holder->setProperty("id", Id("VXApp.TestPage").toSetting());
        holder->setProperty("dllname", libraryName);
        holder->setProperty("metaId", qRegisterMetaType<TestPage>("TestPage"));
        addAutoReleasedObject(holder);
        return true;
    }
    VXPT_LOGGED_CALLS("good")
};

#include "good.moc"
