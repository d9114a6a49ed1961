#include <vxappfolder/appfolder.h>
#include <vxcm/id.h>
#include <vxplugin/iplugin.h>
#include <vxplugin/plugincollection.h>
#include <vxplugin/plugindetailsview.h>
#include <vxplugin/pluginmanager.h>
#include <vxplugin/plugininfo.h>
#include <vxplugin/pluginview.h>
#include <vxtesting/testmain.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QtConcurrent>

namespace {

// Collects what the test plug-ins report (they find it in the object pool).
class PluginLog : public QObject
{
    Q_OBJECT

public:
    PluginLog() { setObjectName(QStringLiteral("vxpt.log")); }

    Q_INVOKABLE void log(const QString &entry)
    {
        QMutexLocker locker(&m_mutex);
        m_entries.append(entry);
    }

    bool contains(const QString &entry)
    {
        QMutexLocker locker(&m_mutex);
        return m_entries.contains(entry);
    }

    QStringList take()
    {
        QMutexLocker locker(&m_mutex);
        QStringList entries;
        entries.swap(m_entries);
        return entries;
    }

private:
    QMutex m_mutex;
    QStringList m_entries;
};

// Warnings from any thread, captured while a load runs.
QMutex warningsMutex;
QStringList capturedWarnings;

void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtWarningMsg)
        return;
    QMutexLocker locker(&warningsMutex);
    capturedWarnings.append(message);
}

QStringList takeWarnings()
{
    QMutexLocker locker(&warningsMutex);
    QStringList warnings;
    warnings.swap(capturedWarnings);
    return warnings;
}

PluginSpec *specByLibrary(const QString &libraryName)
{
    for (PluginSpec *spec : PluginManager::plugins()) {
        if (spec->libraryName() == libraryName)
            return spec;
    }
    return nullptr;
}

QObject *poolObject(const QString &name)
{
    for (QObject *object : PluginManager::allObjects()) {
        if (object->objectName() == name)
            return object;
    }
    return nullptr;
}

bool copyLibraries(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QStringList files = QDir(from).entryList({QStringLiteral("*.so")}, QDir::Files);
    for (const QString &file : files) {
        if (!QFile::copy(from + QLatin1Char('/') + file, to + QLatin1Char('/') + file))
            return false;
    }
    return !files.isEmpty();
}

} // namespace

// The manager's state is process-wide, so the cases run as one story in
// declaration order: load on a worker thread, inspect, load more, shut down.
class TstVxPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadOnWorkerThread();
    void specs_data();
    void specs();
    void collectionsAndQueue();
    void furtherFoldersAndNames();
    void poolHook();
    void instanceIndexes();
    void views();
    void shutdownFreesObjects();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    QString m_pluginDir;
    PluginManager m_manager;
    PluginLog m_log;
    QList<QObject *> m_added;     // objectAdded, received in this thread
    QStringList m_addedNames;
    QList<QObject *> m_removed;   // aboutToRemoveObject, received in this thread
    QSet<QThread *> m_emitThreads;
};

void TstVxPlugin::initTestCase()
{
    m_workspace = std::make_unique<VxTesting::TestWorkspace>();
    QVERIFY(m_workspace->isValid());
    m_pluginDir = m_workspace->appFilePath(QStringLiteral("plugins"));
    QVERIFY(copyLibraries(QStringLiteral(VXPT_PLUGIN_DIR), m_pluginDir));
    QVERIFY(copyLibraries(QStringLiteral(VXPT_PLUGIN_DIR "/extra"), m_pluginDir + "/extra"));
    m_workspace->writeFile(QStringLiteral("app/plugins/libvxpt_junk.so"), "not a library\n");

    QCOMPARE(PluginManager::instance(), &m_manager);
    // Like the frame core, the receivers read the announced objects.
    connect(&m_manager, &PluginManager::objectAdded, this, [this](QObject *o) {
        m_added.append(o);
        if (m_log.contains(QStringLiteral("deleted:FailHolder")) && m_added.size() == 2)
            m_addedNames.append(QStringLiteral("<deleted before announced>"));
        else
            m_addedNames.append(o->objectName());
    });
    connect(&m_manager, &PluginManager::aboutToRemoveObject, this,
            [this](QObject *o) { m_removed.append(o); });
    connect(&m_manager, &PluginManager::objectAdded, this,
            [this](QObject *) { m_emitThreads.insert(QThread::currentThread()); },
            Qt::DirectConnection);

    PluginManager::addObject(&m_log);
    QCOMPARE(m_added, QList<QObject *>{&m_log});
    m_added.clear();
    m_addedNames.clear();
    m_emitThreads.clear();
}

void TstVxPlugin::loadOnWorkerThread()
{
    PluginManager::setPluginIID(QStringLiteral("VXAppPlugin"));
    PluginManager::setRootPluginPaths({m_pluginDir});

    QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    QFuture<void> load = QtConcurrent::run([] { PluginManager::loadPlugins(); });
    load.waitForFinished();
    qInstallMessageHandler(previous);

    // The calls in order: initialize by file name, then
    // extensionsInitialized in reverse; the other interface id is not loaded.
    QCOMPARE(m_log.take(), (QStringList{"init:alpha", "init:failinit", "init:good", "ext:good",
                                        "ext:alpha"}));
    QCOMPARE(m_emitThreads.size(), 1);
    QVERIFY(!m_emitThreads.contains(QThread::currentThread()));

    // Each broken library gave one warning naming it; nothing else warned.
    const QStringList warnings = takeWarnings();
    for (const char *broken : {"failinit", "unresolved", "notiplugin", "junk"}) {
        const QString file = QStringLiteral("libvxpt_%1.so").arg(QLatin1String(broken));
        QCOMPARE(warnings.filter(file).size(), 1);
    }
    QCOMPARE(warnings.size(), 4);

    // The holder of the page plug-in is in the pool and was announced here.
    QObject *holder = poolObject(QStringLiteral("TestPage"));
    QVERIFY(holder);
    QCOMPARE(holder->thread(), QThread::currentThread());
    QTRY_VERIFY(m_added.contains(holder));
    QVERIFY(Id::fromSetting(holder->property("id")) == Id("VXApp.TestPage"));
    QCOMPARE(holder->property("dllname").toString(), QStringLiteral("vxpt_good"));
    const int metaId = holder->property("metaId").toInt();
    QVERIFY(metaId > 0);
    void *page = QMetaType::create(metaId);
    QVERIFY(page);
    QMetaType::destroy(metaId, page);

    // Pool order is join order; the refused plug-in's object is gone again.
    const QList<QObject *> pool = PluginManager::allObjects();
    QCOMPARE(pool.size(), 3);
    QCOMPARE(pool.at(0), &m_log);
    QCOMPARE(pool.at(1)->objectName(), QStringLiteral("AlphaService"));
    QCOMPARE(pool.at(2), holder);
    // The object of the plug-in that failed is still alive when its queued
    // announcements arrive.
    QTRY_COMPARE(m_added.size(), 3);
    QCOMPARE(m_addedNames, (QStringList{"AlphaService", "FailHolder", "TestPage"}));
    QTRY_COMPARE(m_removed.size(), 1);
    QTRY_VERIFY(m_log.contains(QStringLiteral("deleted:FailHolder")));
    QCOMPARE(m_log.take(), QStringList{"deleted:FailHolder"});
    QCOMPARE(m_removed.at(0), m_added.at(1));
    QVERIFY(!m_added.contains(&m_log));
    m_added.clear();
    m_addedNames.clear();
    m_removed.clear();
}

void TstVxPlugin::specs_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("error");

    QTest::newRow("good") << "vxpt_good" << int(PluginSpec::Running) << QString();
    QTest::newRow("alpha") << "vxpt_alpha" << int(PluginSpec::Running) << QString();
    QTest::newRow("initialize fails") << "vxpt_failinit" << int(PluginSpec::Invalid)
                                      << "refused by the test plug-in";
    QTest::newRow("unresolved symbol") << "vxpt_unresolved" << int(PluginSpec::Invalid)
                                       << "vxpt_symbol_defined_nowhere";
    QTest::newRow("not an IPlugin") << "vxpt_notiplugin" << int(PluginSpec::Invalid)
                                    << "is not an IPlugin";
    QTest::newRow("text file") << "vxpt_junk" << int(PluginSpec::Invalid) << "no plug-in metadata";
}

void TstVxPlugin::specs()
{
    QFETCH(QString, library);
    QFETCH(int, state);
    QFETCH(QString, error);

    PluginSpec *spec = specByLibrary(library);
    QVERIFY(spec);
    QCOMPARE(int(spec->state()), state);
    QCOMPARE(spec->hasError(), !error.isEmpty());
    QVERIFY2(spec->errorString().contains(error), qPrintable(spec->errorString()));
    QCOMPARE(spec->plugin() != nullptr, error.isEmpty());
    QVERIFY(spec->filePath().startsWith(QFileInfo(m_pluginDir).canonicalFilePath()));

    // A library of another interface id is not even listed.
    QVERIFY(!specByLibrary(QStringLiteral("vxpt_otheriid")));
}

void TstVxPlugin::collectionsAndQueue()
{
    PluginSpec *good = specByLibrary(QStringLiteral("vxpt_good"));
    PluginSpec *alpha = specByLibrary(QStringLiteral("vxpt_alpha"));
    QVERIFY(good && alpha);

    QCOMPARE(good->name(), QStringLiteral("GoodPage"));
    QCOMPARE(good->version(), QStringLiteral("2.0.0"));
    QCOMPARE(good->compatVersion(), QStringLiteral("2.0.0"));
    QCOMPARE(good->category(), QStringLiteral("Page"));
    QCOMPARE(good->description(), QStringLiteral("The option plugin for the VXApp."));
    QCOMPARE(good->vendor(), QStringLiteral("Test vendor"));
    QVERIFY(!good->required());
    QCOMPARE(good->pluginType(), PluginSpec::PagePlugin);
    QVERIFY(qobject_cast<IPlugin *>(static_cast<QObject *>(good->plugin())));
    QVERIFY(good->plugin()->qt_metacast("com.morvelane.com.IPlugin"));
    QCOMPARE(good->plugin()->addedObject(), poolObject(QStringLiteral("TestPage")));

    QCOMPARE(alpha->compatVersion(), alpha->version()); // defaults to the version
    QCOMPARE(alpha->description(), QStringLiteral("First line.\nSecond line."));
    QVERIFY(alpha->required());
    QCOMPARE(alpha->pluginType(), PluginSpec::OtherPlugin);

    QCOMPARE(PluginManager::loadQueue(), (QList<PluginSpec *>{alpha, good}));

    const QHash<QString, PluginCollection *> collections = PluginManager::pluginCollections();
    const QStringList names = collections.keys();
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()), (QSet<QString>{"Page", "Platform"}));
    QCOMPARE(collections.value("Platform")->name(), QStringLiteral("Platform"));
    QCOMPARE(collections.value("Platform")->plugins(), QList<PluginSpec *>{alpha});
    QVERIFY(collections.value("Page")->plugins().contains(good));
}

void TstVxPlugin::furtherFoldersAndNames()
{
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QVERIFY(copyLibraries(m_pluginDir + "/extra", outside.path()));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("plug-in folder .* refused"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("plug-in folder .*nowhere.* not found"));
    PluginManager::readPluginPaths({outside.path(), QString(), "extra", "/nowhere/at/all",
                                    "GoodPage", "vxpt_alpha", "NoSuchPlugin"});
    QCOMPARE(PluginManager::pluginPaths(),
             QStringList{QFileInfo(m_pluginDir + "/extra").canonicalFilePath()});

    // Only the new library loads; names of loaded plug-ins are quiet, an
    // unknown one is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no plug-in .*NoSuchPlugin"));
    PluginManager::loadPlugins();
    QCOMPARE(m_log.take(), (QStringList{"init:extra", "ext:extra"}));
    PluginSpec *extra = specByLibrary(QStringLiteral("vxpt_extra"));
    QVERIFY(extra);
    QCOMPARE(extra->state(), PluginSpec::Running);
    QCOMPARE(extra->pluginType(), PluginSpec::OtherPlugin); // the metadata's own type wins
    QVERIFY(poolObject(QStringLiteral("ExtraService")));

    // Loading again finds nothing new.
    PluginManager::loadPlugins();
    QVERIFY(m_log.take().isEmpty());
}

void TstVxPlugin::poolHook()
{
    m_added.clear();
    m_addedNames.clear();
    m_removed.clear();
    QObject object;
    object.setObjectName(QStringLiteral("hooked"));
    bool inPoolWhileAnnounced = false;
    auto probe = connect(&m_manager, &PluginManager::aboutToRemoveObject, this,
                         [&](QObject *o) { inPoolWhileAnnounced = PluginManager::allObjects().contains(o); },
                         Qt::DirectConnection);

    PluginManager::addObject(&object);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already in the pool"));
    PluginManager::addObject(&object);
    PluginManager::addObject(nullptr);
    QCOMPARE(m_added, QList<QObject *>{&object});
    QCOMPARE(PluginManager::allObjects().count(&object), 1);
    QCOMPARE(PluginManager::allObjects().last(), &object);

    PluginManager::removeObject(&object);
    PluginManager::removeObject(&object); // no longer there: nothing happens
    QCOMPARE(m_removed, QList<QObject *>{&object});
    QVERIFY(inPoolWhileAnnounced);
    QVERIFY(!PluginManager::allObjects().contains(&object));

    disconnect(probe);
    m_added.clear();
    m_addedNames.clear();
    m_removed.clear();
}

void TstVxPlugin::instanceIndexes()
{
    QCOMPARE(PluginManager::getCurrentInstanceIDIndexByPluginID("VXApp.Demo"), 1);
    QCOMPARE(PluginManager::getCurrentInstanceIDIndexByPluginID("VXApp.Demo"), 2);
    QCOMPARE(PluginManager::getCurrentInstanceIDIndexByPluginID("VXApp.Other"), 1);
    QCOMPARE(PluginManager::getCurrentInstanceIDIndexByPluginID("VXApp.Demo"), 3);
}

void TstVxPlugin::views()
{
    PluginView view;
    QCOMPARE(view.size(), QSize(640, 400));
    auto *list = view.findChild<QTreeWidget *>();
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), PluginManager::plugins().size());

    QSignalSpy changed(&view, &PluginView::currentPluginChanged);
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(changed.size(), 1);
    PluginSpec *spec = changed.at(0).at(0).value<PluginSpec *>();
    QCOMPARE(spec, PluginManager::plugins().at(0));
    QCOMPARE(view.currentPlugin(), spec);

    PluginDetailsView details;
    details.update(specByLibrary(QStringLiteral("vxpt_failinit")));
    QStringList shown;
    for (QLabel *label : details.findChildren<QLabel *>())
        shown.append(label->text());
    QVERIFY(shown.contains(QStringLiteral("FailInit")));
    QVERIFY(shown.contains(QStringLiteral("Invalid")));
    details.update(nullptr);
    for (QLabel *label : details.findChildren<QLabel *>())
        QVERIFY(label->text().isEmpty() || label->buddy()); // only row titles keep text
}

void TstVxPlugin::shutdownFreesObjects()
{
    QPointer<QObject> page = poolObject(QStringLiteral("TestPage"));
    QPointer<QObject> alpha = poolObject(QStringLiteral("AlphaService"));
    QPointer<QObject> extra = poolObject(QStringLiteral("ExtraService"));
    QPointer<IPlugin> goodPlugin = specByLibrary(QStringLiteral("vxpt_good"))->plugin();
    QVERIFY(page && alpha && extra && goodPlugin);

    PluginManager::instance()->shutdown();

    QCOMPARE(m_log.take(), (QStringList{"shutdown:extra", "shutdown:good", "shutdown:alpha"}));
    QVERIFY(!page && !alpha && !extra && !goodPlugin);
    QCOMPARE(m_removed.size(), 3);
    // Objects the plug-ins do not own stay.
    QCOMPARE(PluginManager::allObjects(), QList<QObject *>{&m_log});
    for (const char *library : {"vxpt_alpha", "vxpt_good", "vxpt_extra"}) {
        PluginSpec *spec = specByLibrary(QLatin1String(library));
        QCOMPARE(spec->state(), PluginSpec::Deleted);
        QVERIFY(!spec->plugin());
    }
    QVERIFY(PluginManager::loadQueue().isEmpty());
    PluginManager::removeObject(&m_log);
}

VX_TEST_MAIN(TstVxPlugin)
#include "tst_vxplugin.moc"
