#include "pluginmanager.h"

#include "iplugin.h"
#include "plugincollection.h"
#include "pluginmanager_p.h"
#include "plugininfo.h"

#include <vxappfolder/appfolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QReadLocker>
#include <QRecursiveMutex>
#include <QThread>
#include <QWriteLocker>
#include <QtDebug>

#include <algorithm>

namespace {

Q_GLOBAL_STATIC(PluginManagerPrivate, managerState)

QRecursiveMutex instanceMutex;
PluginManager *currentManager = nullptr;
// The manager instance() made because none was constructed yet; owned by
// nobody until a constructed one takes over.
PluginManager *onDemandManager = nullptr;

// Objects made on a loading thread move to the application's thread, where
// the program uses and finally deletes them.
void moveToApplicationThread(QObject *object)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || !object || object->parent())
        return;
    if (object->thread() == QThread::currentThread() && object->thread() != app->thread())
        object->moveToThread(app->thread());
}

// "libOrderBoard.so" -> "OrderBoard"
QString libraryNameOf(const QString &filePath)
{
    QString name = QFileInfo(filePath).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    if (name.startsWith(QLatin1String("lib")) && name.size() > 3)
        name.remove(0, 3);
    return name;
}

QString textOf(const QJsonValue &value)
{
    if (value.isArray()) {
        QStringList lines;
        for (const QJsonValue &line : value.toArray())
            lines.append(line.toString());
        return lines.join(QLatin1Char('\n'));
    }
    return value.toString();
}

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (path == folder)
        return true;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

} // namespace

// ---------------------------------------------------------------------------
// PluginManagerPrivate

PluginManagerPrivate *PluginManagerPrivate::get()
{
    return managerState.isDestroyed() ? nullptr : managerState();
}

PluginManagerPrivate::~PluginManagerPrivate()
{
    for (PluginCollection *collection : qAsConst(collections))
        delete collection;
    for (PluginSpec *spec : qAsConst(specs))
        delete spec;
}

void PluginManagerPrivate::addToPool(QObject *object)
{
    PluginManagerPrivate *d = get();
    if (!d || !object)
        return;
    {
        QWriteLocker locker(&d->lock);
        if (d->pool.contains(object)) {
            qWarning().noquote() << "PluginManager: object already in the pool:" << object;
            return;
        }
        d->pool.append(object);
    }
    emit PluginManager::instance()->objectAdded(object);
}

void PluginManagerPrivate::removeFromPool(QObject *object)
{
    PluginManagerPrivate *d = get();
    if (!d || !object)
        return;
    {
        QReadLocker locker(&d->lock);
        if (!d->pool.contains(object))
            return;
    }
    emit PluginManager::instance()->aboutToRemoveObject(object);
    QWriteLocker locker(&d->lock);
    d->pool.removeAll(object);
}

void PluginManagerPrivate::addAutoReleased(IPlugin *plugin, QObject *object)
{
    if (!object)
        return;
    {
        QWriteLocker locker(&lock);
        for (const QPointer<QObject> &known : qAsConst(plugin->d->autoReleased)) {
            if (known == object)
                return;
        }
        plugin->d->autoReleased.append(object);
        if (!plugin->d->firstAdded)
            plugin->d->firstAdded = object;
    }
    moveToApplicationThread(object);
    addToPool(object);
}

void PluginManagerPrivate::releaseObjects(IPlugin *plugin)
{
    QList<QPointer<QObject>> objects;
    {
        QWriteLocker locker(&lock);
        objects.swap(plugin->d->autoReleased);
        plugin->d->firstAdded = nullptr;
    }
    for (int i = objects.size() - 1; i >= 0; --i) {
        QObject *object = objects.at(i);
        if (!object)
            continue;
        removeFromPool(object);
        // From another thread (a plug-in that failed to initialise on a
        // loading thread), the queued announcements still carry this
        // pointer: free it only after they have been delivered.
        if (object->thread() == QThread::currentThread())
            delete object;
        else
            object->deleteLater();
    }
}

void PluginManagerPrivate::forgetPlugin(IPlugin *plugin)
{
    QWriteLocker locker(&lock);
    for (PluginSpec *spec : qAsConst(specs)) {
        if (spec->m_plugin == plugin) {
            spec->m_plugin = nullptr;
            spec->m_state = PluginSpec::Deleted;
        }
    }
}

QList<PluginSpec *> PluginManagerPrivate::loadedSpecs() const
{
    QList<PluginSpec *> loaded;
    for (PluginSpec *spec : specs) {
        if (spec->m_plugin
            && (spec->m_state == PluginSpec::Initialized || spec->m_state == PluginSpec::Running))
            loaded.append(spec);
    }
    return loaded;
}

void PluginManagerPrivate::setState(PluginSpec *spec, PluginSpec::State state)
{
    QWriteLocker locker(&lock);
    spec->m_state = state;
}

void PluginManagerPrivate::fail(PluginSpec *spec, const QString &error)
{
    {
        QWriteLocker locker(&lock);
        spec->m_state = PluginSpec::Invalid;
        spec->m_errorString = error;
    }
    qWarning().noquote() << "PluginManager: plug-in" << spec->m_filePath << "not loaded:" << error;
}

void PluginManagerPrivate::publish(PluginSpec *spec)
{
    QWriteLocker locker(&lock);
    specs.append(spec);
    if (!spec->m_category.isEmpty()) {
        PluginCollection *&collection = collections[spec->m_category];
        if (!collection)
            collection = new PluginCollection(spec->m_category);
        collection->m_plugins.append(spec);
    }
}

// Reads the metadata without loading the library. Null for a library of
// another interface id.
PluginSpec *PluginManagerPrivate::examine(const QString &filePath)
{
    const QJsonObject metaData = QPluginLoader(filePath).metaData();
    auto *spec = new PluginSpec;
    spec->m_filePath = filePath;
    spec->m_libraryName = libraryNameOf(filePath);
    if (metaData.isEmpty()) {
        spec->m_name = spec->m_libraryName;
        spec->m_errorString = QStringLiteral("Not a plug-in library: no plug-in metadata found.");
        qWarning().noquote() << "PluginManager: plug-in" << filePath << "not loaded:" << spec->m_errorString;
        return spec;
    }
    if (metaData.value(QLatin1String("IID")).toString() != iid) {
        delete spec;
        return nullptr;
    }

    const QJsonObject fields = metaData.value(QLatin1String("MetaData")).toObject();
    spec->m_name = fields.value(QLatin1String("Name")).toString();
    if (spec->m_name.isEmpty())
        spec->m_name = spec->m_libraryName;
    spec->m_version = fields.value(QLatin1String("Version")).toString();
    spec->m_compatVersion = fields.value(QLatin1String("CompatVersion")).toString(spec->m_version);
    spec->m_category = fields.value(QLatin1String("Category")).toString();
    spec->m_description = textOf(fields.value(QLatin1String("Description")));
    spec->m_vendor = fields.value(QLatin1String("Vendor")).toString();
    spec->m_copyright = fields.value(QLatin1String("Copyright")).toString();
    spec->m_url = fields.value(QLatin1String("Url")).toString();
    spec->m_required = fields.value(QLatin1String("Required")).toBool(false);
    spec->m_iconPath = fields.value(QLatin1String("IconPath")).toString();
    if (fields.contains(QLatin1String("PluginType"))) {
        spec->m_pluginType = PluginSpec::PluginType(fields.value(QLatin1String("PluginType")).toInt());
    } else {
        spec->m_pluginType = spec->m_category == QLatin1String("Page") ? PluginSpec::PagePlugin
                                                                       : PluginSpec::OtherPlugin;
    }
    spec->m_state = PluginSpec::Read;
    return spec;
}

void PluginManagerPrivate::loadAndInitialize(PluginSpec *spec)
{
    QPluginLoader loader(spec->m_filePath);
    QObject *object = loader.instance();
    if (!object) {
        fail(spec, QStringLiteral("Cannot load the library: %1").arg(loader.errorString()));
        return;
    }
    IPlugin *plugin = qobject_cast<IPlugin *>(object);
    if (!plugin) {
        fail(spec, QStringLiteral("The plug-in object (%1) is not an IPlugin.")
                       .arg(QString::fromLatin1(object->metaObject()->className())));
        return;
    }
    {
        QWriteLocker locker(&lock);
        spec->m_plugin = plugin;
        spec->m_state = PluginSpec::Loaded;
    }

    QString error;
    if (!plugin->initialize(QStringList(), &error, spec->m_libraryName)) {
        releaseObjects(plugin);
        {
            QWriteLocker locker(&lock);
            spec->m_plugin = nullptr;
        }
        fail(spec, error.isEmpty() ? QStringLiteral("initialize() failed.") : error);
        return;
    }
    moveToApplicationThread(plugin);
    setState(spec, PluginSpec::Initialized);
}

void PluginManagerPrivate::loadAll()
{
    QMutexLocker loadLocker(&loadMutex);

    QString wantedIid;
    QStringList folders;
    QStringList names;
    {
        QWriteLocker locker(&lock);
        wantedIid = iid;
        folders = rootPaths + extraPaths;
        names.swap(pendingNames);
    }
    if (wantedIid.isEmpty()) {
        qWarning("PluginManager: no plug-in interface id set, nothing loaded");
        return;
    }

    QList<PluginSpec *> batch;
    for (const QString &folder : qAsConst(folders)) {
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (!QLibrary::isLibrary(entry.fileName()))
                continue;
            const QString filePath = entry.canonicalFilePath();
            {
                QWriteLocker locker(&lock);
                if (filePath.isEmpty() || seenFiles.contains(filePath))
                    continue;
                seenFiles.insert(filePath);
            }
            PluginSpec *spec = examine(filePath);
            if (!spec)
                continue;
            publish(spec);
            if (spec->m_state == PluginSpec::Read) {
                loadAndInitialize(spec);
                batch.append(spec);
            }
        }
    }

    for (int i = batch.size() - 1; i >= 0; --i) {
        PluginSpec *spec = batch.at(i);
        if (spec->m_state != PluginSpec::Initialized)
            continue;
        spec->m_plugin->extensionsInitialized();
        setState(spec, PluginSpec::Running);
    }
    for (PluginSpec *spec : qAsConst(batch)) {
        if (spec->m_state == PluginSpec::Running)
            spec->m_plugin->delayedInitialize();
    }

    reportUnknownNames(names);
}

void PluginManagerPrivate::reportUnknownNames(const QStringList &names)
{
    QReadLocker locker(&lock);
    for (const QString &name : names) {
        bool found = false;
        for (const PluginSpec *spec : qAsConst(specs)) {
            if (spec->m_name == name || spec->m_libraryName == name
                || QFileInfo(spec->m_filePath).fileName() == name) {
                found = true;
                break;
            }
        }
        if (!found)
            qWarning().noquote() << "PluginManager: no plug-in" << name << "in the plug-in folders";
    }
}

void PluginManagerPrivate::shutdownAll()
{
    QMutexLocker loadLocker(&loadMutex);

    QList<PluginSpec *> running;
    {
        QReadLocker locker(&lock);
        running = loadedSpecs();
    }
    for (int i = running.size() - 1; i >= 0; --i) {
        running.at(i)->m_plugin->aboutToShutdown();
        setState(running.at(i), PluginSpec::Stopped);
    }
    for (int i = running.size() - 1; i >= 0; --i)
        releaseObjects(running.at(i)->m_plugin);
    for (int i = running.size() - 1; i >= 0; --i) {
        PluginSpec *spec = running.at(i);
        IPlugin *plugin = spec->m_plugin;
        {
            QWriteLocker locker(&lock);
            spec->m_plugin = nullptr;
            spec->m_state = PluginSpec::Deleted;
        }
        delete plugin;
    }
}

// Folders are taken only inside the trusted folders (the root plug-in
// folders and the application folder): the list may come from server data,
// which must not make the program load code from elsewhere.
void PluginManagerPrivate::acceptPaths(const QStringList &pathsOrNames)
{
    QStringList roots;
    {
        QReadLocker locker(&lock);
        roots = rootPaths;
    }
    QStringList trusted;
    for (const QString &root : qAsConst(roots)) {
        const QString canonical = QFileInfo(root).canonicalFilePath();
        if (!canonical.isEmpty())
            trusted.append(canonical);
    }
    const QString appFolder = QFileInfo(AppFolder::path()).canonicalFilePath();
    if (!appFolder.isEmpty())
        trusted.append(appFolder);

    for (const QString &entry : pathsOrNames) {
        if (entry.isEmpty())
            continue;
        QStringList candidates;
        if (QDir::isAbsolutePath(entry)) {
            candidates.append(entry);
        } else {
            for (const QString &root : qAsConst(roots))
                candidates.append(QDir(root).filePath(entry));
            candidates.append(QDir::current().absoluteFilePath(entry));
        }
        QString folder;
        for (const QString &candidate : qAsConst(candidates)) {
            const QFileInfo info(candidate);
            if (info.isDir()) {
                folder = info.canonicalFilePath();
                break;
            }
        }

        if (!folder.isEmpty()) {
            const bool allowed = std::any_of(trusted.cbegin(), trusted.cend(),
                                             [&](const QString &t) { return isInside(folder, t); });
            if (!allowed) {
                qWarning().noquote() << "PluginManager: plug-in folder" << entry
                                     << "refused: outside the plug-in and application folders";
                continue;
            }
            QWriteLocker locker(&lock);
            if (!extraPaths.contains(folder))
                extraPaths.append(folder);
            continue;
        }
        if (entry.contains(QLatin1Char('/')) || entry.contains(QLatin1Char('\\'))) {
            qWarning().noquote() << "PluginManager: plug-in folder" << entry << "not found";
            continue;
        }
        QWriteLocker locker(&lock);
        pendingNames.append(entry);
    }
}

// ---------------------------------------------------------------------------
// PluginManager

PluginManager::PluginManager(QObject *parent)
    : QObject(parent)
{
    PluginManager *replaced = nullptr;
    {
        QMutexLocker locker(&instanceMutex);
        if (currentManager && currentManager == onDemandManager)
            replaced = onDemandManager;
        onDemandManager = nullptr;
        currentManager = this;
    }
    // Signals go out through the current manager only, so the one made on
    // demand has nothing left to do.
    if (replaced) {
        if (replaced->thread() == QThread::currentThread())
            delete replaced;
        else
            replaced->deleteLater();
    }
}

PluginManager::~PluginManager()
{
    QMutexLocker locker(&instanceMutex);
    if (currentManager == this)
        currentManager = nullptr;
    if (onDemandManager == this)
        onDemandManager = nullptr;
}

PluginManager *PluginManager::instance()
{
    QMutexLocker locker(&instanceMutex);
    if (!currentManager) {
        // Kept for the life of the process, or until a manager is
        // constructed.
        auto *manager = new PluginManager;
        onDemandManager = manager;
        moveToApplicationThread(manager);
    }
    return currentManager;
}

void PluginManager::setPluginIID(const QString &iid)
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QWriteLocker locker(&d->lock);
    d->iid = iid;
}

QString PluginManager::pluginIID()
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QReadLocker locker(&d->lock);
    return d->iid;
}

void PluginManager::setRootPluginPaths(const QStringList &paths)
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QStringList cleaned;
    for (const QString &path : paths) {
        if (!path.isEmpty())
            cleaned.append(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    }
    QWriteLocker locker(&d->lock);
    d->rootPaths = cleaned;
}

QStringList PluginManager::rootPluginPaths()
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QReadLocker locker(&d->lock);
    return d->rootPaths;
}

void PluginManager::readPluginPaths(const QStringList &pathsOrNames)
{
    PluginManagerPrivate::get()->acceptPaths(pathsOrNames);
}

QStringList PluginManager::pluginPaths()
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QReadLocker locker(&d->lock);
    return d->extraPaths;
}

void PluginManager::loadPlugins()
{
    PluginManagerPrivate::get()->loadAll();
}

QList<PluginSpec *> PluginManager::plugins()
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QReadLocker locker(&d->lock);
    return d->specs;
}

QList<PluginSpec *> PluginManager::loadQueue()
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QReadLocker locker(&d->lock);
    return d->loadedSpecs();
}

QHash<QString, PluginCollection *> PluginManager::pluginCollections()
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QReadLocker locker(&d->lock);
    return d->collections;
}

QList<QObject *> PluginManager::allObjects()
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QReadLocker locker(&d->lock);
    return d->pool;
}

void PluginManager::addObject(QObject *object)
{
    PluginManagerPrivate::addToPool(object);
}

void PluginManager::removeObject(QObject *object)
{
    PluginManagerPrivate::removeFromPool(object);
}

int PluginManager::getCurrentInstanceIDIndexByPluginID(const QString &pluginId)
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    QWriteLocker locker(&d->lock);
    return ++d->instanceCounters[pluginId];
}

void PluginManager::shutdown()
{
    PluginManagerPrivate::get()->shutdownAll();
}
