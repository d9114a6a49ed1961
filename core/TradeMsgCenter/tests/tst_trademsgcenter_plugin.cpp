// The library as a plug-in: its metadata and the object it announces. A
// process of its own, so that nothing else starts the message centre.

#include <vxcm/id.h>
#include <vxplugin/iplugin.h>
#include <vxplugin/pluginmanager.h>
#include <vxtesting/testmain.h>

#include <QJsonObject>
#include <QPluginLoader>
#include <QtTest>

namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_messages.append(text);
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

class TestTradeMsgCenterPlugin : public QObject
{
    Q_OBJECT

private slots:
    void announcesItsObject();
};

void TestTradeMsgCenterPlugin::announcesItsObject()
{
    g_previous = qInstallMessageHandler(record);
    QPluginLoader loader(QStringLiteral(VX_TEST_APP_DIR "/plugins/libTradeMsgCenter.so"));
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value("IID").toString(), QStringLiteral("VXAppPlugin"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("TradeMsgCenterObjectPlugin"));
    const QJsonObject data = meta.value("MetaData").toObject();
    QCOMPARE(data.value("Name").toString(), QStringLiteral("TradeMsgCenter"));
    QCOMPARE(data.value("Version").toString(), QStringLiteral("2.0.0"));
    QCOMPARE(data.value("CompatVersion").toString(), QStringLiteral("2.0.0"));
    QCOMPARE(data.value("Category").toString(), QStringLiteral("Page"));
    QCOMPARE(data.value("Description").toString(), QStringLiteral("The option plugin for the VXApp."));
    QCOMPARE(data.value("Required").toBool(true), false);

    auto *plugin = qobject_cast<IPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    QString error = QStringLiteral("untouched");
    QVERIFY(plugin->initialize({}, &error, QStringLiteral("TradeMsgCenter")));
    QCOMPARE(error, QStringLiteral("untouched"));

    QObject *holder = nullptr;
    for (QObject *o : PluginManager::allObjects()) {
        if (o->objectName() == QLatin1String("TradeMsgCenterObject"))
            holder = o;
    }
    QVERIFY(holder);
    QCOMPARE(holder->property("id"), Id("VXApp.TradeMsgCenterObject").toSetting());
    QCOMPARE(holder->property("dllname").toString(), QStringLiteral("TradeMsgCenter"));
    const int metaId = holder->property("metaId").toInt();
    QCOMPARE(metaId, QMetaType::type("TradeMsgCenterObject"));
    QVERIFY(metaId != QMetaType::UnknownType);

    // The plug-in never starts the message centre.
    for (const QString &m : qAsConst(g_messages))
        QVERIFY2(!m.contains(QLatin1String("dazaza center")), qPrintable(m));
    qInstallMessageHandler(g_previous);
}

VX_TEST_MAIN(TestTradeMsgCenterPlugin)

#include "tst_trademsgcenter_plugin.moc"
