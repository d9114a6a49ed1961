// The library as a plug-in, loaded from its file by the plug-in manager: the
// two entry points, the metadata and the manager type it announces. A process
// of its own that does not link the library.

#include <vxcm/id.h>
#include <vxplugin/iplugin.h>
#include <vxplugin/plugininfo.h>
#include <vxplugin/pluginmanager.h>
#include <vxtesting/testmain.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtTest>

class TestHubPlugin : public QObject
{
    Q_OBJECT

private slots:
    void loadedByThePluginManager();
};

void TestHubPlugin::loadedByThePluginManager()
{
    // A folder holding only this plug-in.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("libbasetradedatahub.so"));
    QVERIFY(QFile::copy(QStringLiteral(VX_TEST_APP_DIR "/plugins/libbasetradedatahub.so"), file));

    PluginManager manager;
    PluginManager::setPluginIID(QStringLiteral("VXAppPlugin"));
    PluginManager::setRootPluginPaths({dir.path()});
    PluginManager::loadPlugins();
    QCOMPARE(PluginManager::loadQueue().size(), 1);
    PluginSpec *spec = PluginManager::loadQueue().first();
    QVERIFY2(!spec->hasError(), qPrintable(spec->errorString()));
    QCOMPARE(spec->name(), QStringLiteral("basetradedatahub"));
    QCOMPARE(spec->version(), QStringLiteral("1.8.8"));
    QCOMPARE(spec->compatVersion(), QStringLiteral("1.8.8"));
    QCOMPARE(spec->category(), QStringLiteral("Platform"));
    QCOMPARE(spec->description(), QStringLiteral("The option plugin for the VXApp."));
    QCOMPARE(spec->required(), false);

    // The holder of the manager type.
    QObject *holder = nullptr;
    for (QObject *o : PluginManager::allObjects())
        if (o->objectName() == QLatin1String("BaseTradeDataHub"))
            holder = o;
    QVERIFY(holder);
    QCOMPARE(holder->property("id"), Id("VXApp.BaseTradeDataHub").toSetting());
    QCOMPARE(holder->property("dllname").toString(), spec->libraryName());
    const int metaId = holder->property("metaId").toInt();
    QCOMPARE(metaId, QMetaType::type("BaseTradeDataHub"));
    void *made = QMetaType::create(metaId);
    QVERIFY(made);
    auto *object = static_cast<QObject *>(made);
    QCOMPARE(QByteArray(object->metaObject()->className()), QByteArray("BaseTradeDataHub"));
    QCOMPARE(QByteArray(object->metaObject()->superClass()->className()), QByteArray("VxPluginBaseObject"));
    QMetaType::destroy(metaId, made);

    // The entry points themselves: one plug-in object, the metadata block.
    QLibrary library(file);
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using InstanceFunction = QObject *(*)();
    using MetaDataFunction = const char *(*)();
    auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    auto metadata = reinterpret_cast<MetaDataFunction>(library.resolve("qt_plugin_query_metadata"));
    QVERIFY(instance);
    QVERIFY(metadata);
    QObject *plugin = instance();
    QVERIFY(plugin);
    QCOMPARE(instance(), plugin);
    QCOMPARE(plugin, spec->plugin());
    QCOMPARE(QByteArray(plugin->metaObject()->className()), QByteArray("BaseTradeDataHubPlugin"));
    QVERIFY(plugin->qt_metacast("com.morvelane.com.IPlugin"));
    QVERIFY(metadata());

    const QJsonObject meta = QPluginLoader(file).metaData();
    QCOMPARE(meta.value("IID").toString(), QStringLiteral("VXAppPlugin"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("BaseTradeDataHubPlugin"));
    const QJsonObject data = meta.value("MetaData").toObject();
    QCOMPARE(data.value("Name").toString(), QStringLiteral("basetradedatahub"));
    QCOMPARE(data.value("Version").toString(), QStringLiteral("1.8.8"));
    QCOMPARE(data.value("CompatVersion").toString(), QStringLiteral("1.8.8"));
    QCOMPARE(data.value("Category").toString(), QStringLiteral("Platform"));
    QCOMPARE(data.value("Description").toString(), QStringLiteral("The option plugin for the VXApp."));
    QCOMPARE(data.value("Required"), QJsonValue(false));
    QCOMPARE(data.value("Arguments"), QJsonValue(QJsonArray()));
    QCOMPARE(data.value("Dependencies"), QJsonValue(QJsonArray()));

    PluginManager::shutdown();
}

VX_TEST_MAIN(TestHubPlugin)

#include "tst_hubplugin.moc"
