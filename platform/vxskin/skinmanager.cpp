#include "skinmanager.h"

#include "ihskin.h"

#include <QAtomicPointer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

namespace {

// Made on first use and kept for the life of the process, so views
// destroyed late at exit can still unregister.
QAtomicPointer<SkinManager> theInstance;

} // namespace

SkinManager::SkinManager() = default;

SkinManager::~SkinManager() = default;

SkinManager *SkinManager::instance()
{
    static SkinManager *const manager = [] {
        auto *created = new SkinManager;
        theInstance.storeRelease(created);
        return created;
    }();
    return manager;
}

bool SkinManager::exists()
{
    return theInstance.loadAcquire() != nullptr;
}

void SkinManager::init(const QString &skinFolder)
{
    QMutexLocker locker(&m_mutex);
    m_folder = skinFolder.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(skinFolder));
    m_currentId.clear();
    m_styleCache.clear();
}

QString SkinManager::skinFolder() const
{
    QMutexLocker locker(&m_mutex);
    return m_folder;
}

QStringList SkinManager::getLocalAllSkinId() const
{
    const QString folder = skinFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString SkinManager::getCurrentSkinId() const
{
    QMutexLocker locker(&m_mutex);
    return m_currentId;
}

bool SkinManager::loadSkin(const QString &id)
{
    // Only the name of an existing skin folder is taken, so a stored id
    // cannot point anywhere else.
    if (id.isEmpty())
        return false;
    if (!getLocalAllSkinId().contains(id)) {
        qWarning().noquote() << "SkinManager: no skin" << id << "in" << skinFolder();
        return false;
    }

    QList<quint64> order;
    {
        QMutexLocker locker(&m_mutex);
        m_currentId = id;
        m_styleCache.clear();
        order = m_views.keys();
    }
    // A view may create, register or delete views while it restyles, so
    // each one is looked up again just before its call.
    for (quint64 sequence : qAsConst(order)) {
        ViewEntry entry;
        {
            QMutexLocker locker(&m_mutex);
            auto it = m_views.constFind(sequence);
            if (it == m_views.constEnd())
                continue;
            entry = it.value();
        }
        applyTo(sequence, entry);
    }
    emit signalSkinChanged(id);
    return true;
}

bool SkinManager::loadDefaultSkin()
{
    const QStringList ids = getLocalAllSkinId();
    if (ids.isEmpty()) {
        qWarning().noquote() << "SkinManager: no skins in" << skinFolder();
        return false;
    }
    const QDir folder(skinFolder());
    for (const QString &id : ids) {
        QSettings description(folder.filePath(id + QLatin1String("/skin.ini")), QSettings::IniFormat);
        description.setIniCodec("UTF-8");
        if (description.value(QStringLiteral("skin/defaultload"), false).toBool())
            return loadSkin(id);
    }
    return loadSkin(ids.first());
}

void SkinManager::addVSMap(IHSkin *view, const QString &styleName)
{
    if (!view)
        return;
    ViewEntry entry;
    entry.view = view;
    entry.styleName = styleName;
    // A view that is a QObject is also watched through a guarded pointer.
    if (QObject *object = dynamic_cast<QObject *>(view)) {
        entry.isObject = true;
        entry.object = object;
    }

    quint64 sequence = 0;
    bool skinLoaded = false;
    {
        QMutexLocker locker(&m_mutex);
        sequence = m_sequenceOf.value(view, 0);
        if (sequence == 0) {
            sequence = m_nextSequence++;
            m_sequenceOf.insert(view, sequence);
        }
        m_views.insert(sequence, entry);
        skinLoaded = !m_currentId.isEmpty();
    }
    if (skinLoaded)
        applyTo(sequence, entry);
}

void SkinManager::forgetView(IHSkin *view)
{
    if (!exists())
        return;
    SkinManager *manager = instance();
    QMutexLocker locker(&manager->m_mutex);
    const quint64 sequence = manager->m_sequenceOf.take(view);
    if (sequence != 0)
        manager->m_views.remove(sequence);
}

bool SkinManager::isRegistered(quint64 sequence, IHSkin *view) const
{
    QMutexLocker locker(&m_mutex);
    auto it = m_views.constFind(sequence);
    return it != m_views.constEnd() && it->view == view;
}

void SkinManager::applyTo(quint64 sequence, const ViewEntry &entry)
{
    const QVariant style = styleData(entry.styleName);
    if (!isRegistered(sequence, entry.view))
        return;
    if (entry.isObject && !entry.object)
        return;
    entry.view->loadSkin(style);
}

QVariant SkinManager::styleData(const QString &styleName)
{
    QString skinId;
    QString skinRoot;
    {
        QMutexLocker locker(&m_mutex);
        if (m_currentId.isEmpty())
            return QVariant();
        auto cached = m_styleCache.constFind(styleName);
        if (cached != m_styleCache.constEnd())
            return cached.value();
        skinId = m_currentId;
        skinRoot = m_folder + QLatin1Char('/') + m_currentId;
    }

    QVariant style;
    const QString path = QDir::cleanPath(skinRoot + QLatin1Char('/') + styleName);
    if (!styleName.isEmpty() && !QDir::isAbsolutePath(styleName)
        && path.startsWith(skinRoot + QLatin1Char('/'))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            style = QString::fromUtf8(file.readAll());
    }

    QMutexLocker locker(&m_mutex);
    if (m_currentId == skinId)
        m_styleCache.insert(styleName, style);
    return style;
}
