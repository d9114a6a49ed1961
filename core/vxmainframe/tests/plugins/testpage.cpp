// A page plug-in for the layout engine's tests: the page shows its
// instance id, answers isCloseable with its property "testCloseAnswer" and
// counts doBeforeClose on the application object.

#include <vxcm/id.h>
#include <vxplugin/iplugin.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMetaType>
#include <QVBoxLayout>

class LayoutTestPage : public VxPluginBaseWidget
{
    Q_OBJECT
public:
    LayoutTestPage() = default;
    LayoutTestPage(const LayoutTestPage &other)
        : VxPluginBaseWidget(other)
    {
    }

    void initialize() override
    {
        auto *layout = new QVBoxLayout(this);
        auto *label = new QLabel(pluginInstanceID(), this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor::fromHsv(qHash(pluginInstanceID()) % 360, 60, 240));
        setPalette(p);
        setPluginWidgetTitle(QStringLiteral("Page ") + pluginInstanceID().section(QLatin1Char('#'), -1));
    }

    int isCloseable(QString &reason) override
    {
        reason = QStringLiteral("busy ") + pluginInstanceID();
        return property("testCloseAnswer").toInt();
    }

    void doBeforeClose() override
    {
        QCoreApplication *app = QCoreApplication::instance();
        app->setProperty("testBeforeClose", app->property("testBeforeClose").toInt() + 1);
    }
};
Q_DECLARE_METATYPE(LayoutTestPage)

class LayoutTestPagePlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "testpage.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &libraryName) override
    {
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("LayoutTestPage"));
        holder->setProperty("id", Id("VXApp.TestPage").toSetting());
        holder->setProperty("dllname", libraryName);
        holder->setProperty("metaId", qRegisterMetaType<LayoutTestPage>("LayoutTestPage"));
        addAutoReleasedObject(holder);
        return true;
    }
    void extensionsInitialized() override {}
};

#include "testpage.moc"
