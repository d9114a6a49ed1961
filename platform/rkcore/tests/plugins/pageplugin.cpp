// A data-terminal plug-in for the loading test: it publishes the page key
// "TestPage" whose pages are TestPage widgets.
#include <rkcore/irkabstractpage.h>
#include <rkcore/irkskin.h>
#include <rkcore/rkfactory.h>
#include <rkcore/rkiplugin.h>

#include <QMetaType>
#include <QWidget>

class TestPage : public QWidget, public IRkAbstractPage, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkAbstractPage IRkSkin)

public:
    TestPage() = default;
    TestPage(const TestPage &)
        : QWidget(), IRkAbstractPage(), IRkSkin()
    {
    }

    QWidget *widget() override { return this; }
    QString signalTitleChanged() override { return QStringLiteral("2windowTitleChanged(QString)"); }
};

Q_DECLARE_METATYPE(TestPage)

// Entered into the shared widget factory when the library is loaded.
static const bool registeredInFactory = [] {
    RkFactory<QWidget>::constructors().insert("TestFactoryWidget", [](QWidget *parent) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("fromPlugin"));
        return w;
    });
    return true;
}();

class TestPagePlugin : public RkPlugin::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "RkAppPlugin" FILE "pageplugin.json")
    Q_INTERFACES(RkPlugin::IPlugin)

public:
    bool initialize(const QStringList &, QString *) override
    {
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("TestPage"));
        holder->setProperty("id", QStringLiteral("RkApp.TEST"));
        holder->setProperty("metaId", qRegisterMetaType<TestPage>("TestPage"));
        addAutoReleasedObject(holder);
        return true;
    }
    void extensionsInitialized() override { setProperty("extended", true); }
};

#include "pageplugin.moc"
