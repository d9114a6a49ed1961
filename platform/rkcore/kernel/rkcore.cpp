#include "rkcore.h"

#include "rkapplication.h"

#include "../config/rkcfg.h"
#include "../interfaces/irkskin.h"
#include "../plugin/rkpluginmanager.h"

#include <vxutils/vxcommonutils.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <unistd.h>

namespace {

RkCore *g_core = nullptr;
QMutex g_coreMutex;

const QString kSkinKey = QStringLiteral("rkcore.ini:Skin/current");
const QString kLoginsKey = QStringLiteral("rklogins.ini:Logins/names");
const QString kLocalMenusKey = QStringLiteral("rkcore.ini:Menu/local");

// A file of a folder, or empty when the relative path would leave it.
QString insideFolder(const QString &folder, const QString &relative)
{
    if (folder.isEmpty() || relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    if (!path.startsWith(folder + QLatin1Char('/')))
        return QString();
    // Links must not lead out either.
    const QFileInfo info(path);
    if (info.exists()) {
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        const QString canonical = info.canonicalFilePath();
        if (!canonical.startsWith(canonicalFolder + QLatin1Char('/')))
            return QString();
    }
    return path;
}

} // namespace

// The request helpers may ask for the core first from a worker thread; the
// object still belongs to the main thread.
RkCore *RkCore::instance()
{
    QMutexLocker lock(&g_coreMutex);
    if (!g_core) {
        g_core = new RkCore;
        if (QCoreApplication *app = QCoreApplication::instance()) {
            if (g_core->thread() != app->thread())
                g_core->moveToThread(app->thread());
        }
    }
    return g_core;
}

bool RkCore::exists()
{
    return g_core != nullptr;
}

void RkCore::resetInstance()
{
    QMutexLocker lock(&g_coreMutex);
    delete g_core;
    g_core = nullptr;
}

RkCore::RkCore()
{
    setObjectName(QStringLiteral("RkCore"));
}

RkCore::~RkCore() = default;

void RkCore::init(RkApplication *app)
{
    m_app = app;
    QStringList skins = getAllSkins();
    QString skin;
    {
        RkGlobalSpaceScope global;
        skin = value(kSkinKey).toString();
    }
    if (!skins.contains(skin))
        skin = skins.value(0);
    if (!skin.isEmpty())
        changeSkin(skin);
    RkPluginManager::loadPlugins();
}

QVariant RkCore::value(const QString &key, const QVariant &defaultValue) const
{
    return RkCfg::instance()->value(key, defaultValue);
}

void RkCore::setValue(const QString &key, const QVariant &value)
{
    RkCfg::instance()->setValue(key, value);
}

// ---- skins

QString RkCore::skinRoot() const
{
    return RkCfg::instance()->stdPath(QStringLiteral("rkskin"));
}

QStringList RkCore::getAllSkins() const
{
    QDir dir(skinRoot());
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString RkCore::getCurrentSkinId() const
{
    return m_skinId;
}

QString RkCore::getCurrentSkinPath(const QString &file) const
{
    if (m_skinId.isEmpty())
        return QString();
    const QString folder = skinRoot() + QLatin1Char('/') + m_skinId;
    const QString direct = insideFolder(folder, file);
    if (direct.isEmpty())
        return QString();
    if (!QFileInfo::exists(direct)) {
        const QString image = insideFolder(folder, QStringLiteral("images/") + file);
        if (!image.isEmpty() && QFileInfo::exists(image))
            return image;
    }
    return direct;
}

QVariant RkCore::styleOf(const QString &stylePath) const
{
    if (m_skinId.isEmpty())
        return QVariant();
    const QString path = insideFolder(skinRoot() + QLatin1Char('/') + m_skinId, stylePath);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QVariant();
    return QString::fromUtf8(file.readAll());
}

void RkCore::applyTo(const View &view) const
{
    if (!m_skinId.isEmpty())
        view.view->loadSkin(styleOf(view.stylePath));
}

void RkCore::addStyle2View(IRkSkin *view, const QString &stylePath)
{
    if (!view)
        return;
    for (View &v : m_views) {
        if (v.view == view) {
            // A view that takes another sheet (a dialog after its base
            // class's): the children built since took their rules from the
            // first, and Qt passes a new sheet on to them only once the view
            // is polished.
            if (QWidget *w = view->widget())
                w->ensurePolished();
            v.stylePath = stylePath;
            applyTo(v);
            return;
        }
    }
    m_views.append(View{view, stylePath});
    applyTo(m_views.last());
}

void RkCore::forgetView(IRkSkin *view)
{
    if (!g_core)
        return;
    QList<View> &views = g_core->m_views;
    for (int i = 0; i < views.size(); ++i) {
        if (views.at(i).view == view) {
            views.removeAt(i);
            return;
        }
    }
}

bool RkCore::changeSkin(const QString &skinId)
{
    if (skinId.isEmpty() || !getAllSkins().contains(skinId))
        return false;
    m_skinId = skinId;
    // Style sheets name their images "RkSkin:<skin id>/images/...".
    QDir::setSearchPaths(QStringLiteral("RkSkin"), {skinRoot()});
    {
        RkGlobalSpaceScope global;
        setValue(kSkinKey, skinId);
    }
    // A view may delete others while it restyles: walk a copy and skip the
    // views that have left the registry meanwhile.
    const QList<View> views = m_views;
    for (const View &v : views) {
        bool registered = false;
        for (const View &current : qAsConst(m_views))
            registered = registered || (current.view == v.view);
        if (registered)
            applyTo(v);
    }
    emit signalSkinChanged(skinId);
    return true;
}

// ---- windows and files

QWidget *RkCore::mainWindow() const
{
    RkApplication *app = m_app ? m_app : qobject_cast<RkApplication *>(QCoreApplication::instance());
    return app ? app->rkmainWindow() : nullptr;
}

bool RkCore::reboot()
{
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    const bool started = QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    if (started)
        QCoreApplication::quit();
    return started;
}

bool RkCore::cleanDir(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    if (folder.isEmpty() || path == QLatin1String("/")) {
        qWarning() << "RkCore::cleanDir refused" << folder;
        return false;
    }
    if (!QFileInfo::exists(path))
        return true;
    return VxCommonUtils::cleanDirectory(path);
}

// ---- device facts

QString RkCore::getDeviceId() const
{
    QFile file(QStringLiteral("/etc/machine-id"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll()).trimmed();
}

QString RkCore::getMacAddress() const
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        const QString address = iface.hardwareAddress();
        if (!address.isEmpty() && address != QLatin1String("00:00:00:00:00:00"))
            return address.toUpper();
    }
    return QString();
}

QString RkCore::getCPUID() const
{
    return VxCommonUtils::getCpuID();
}

QString RkCore::getDiskNumber() const
{
    return VxCommonUtils::getHardDiskNumer();
}

QString RkCore::getSysMemory() const
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return QString();
    return QString::number((qint64(pages) * qint64(pageSize)) >> 20);
}

QString RkCore::getDiskTotalSize() const
{
    const long size = VxCommonUtils::getDiskTotalSize(VxCommonUtils::getSystemDiskFlag());
    return size > 0 ? QString::number(size) : QString();
}

// ---- users and menus

QStringList RkCore::loginNameSortByTime() const
{
    RkGlobalSpaceScope global;
    return value(kLoginsKey).toStringList();
}

QString RkCore::currentUserName() const
{
    return m_userName;
}

void RkCore::loginSucess(const QString &loginName)
{
    if (loginName.isEmpty())
        return;
    m_userName = loginName;
    RkGlobalSpaceScope global;
    QStringList names = value(kLoginsKey).toStringList();
    names.removeAll(loginName);
    names.prepend(loginName);
    setValue(kLoginsKey, names);
}

void RkCore::slotQueryMenuList(const QList<QVariantMap> &menus)
{
    m_menus = menus;
}

QList<QVariantMap> RkCore::menuList() const
{
    return m_menus;
}

QStringList RkCore::getLocalMenus() const
{
    return value(kLocalMenusKey).toStringList();
}

// ---- page types

bool RkCore::hasType(const QString &pageKey) const
{
    QObject *holder = RkPluginManager::getObjectByName(pageKey);
    return holder && QMetaType::isRegistered(holder->property("metaId").toInt());
}

QObject *RkCore::createCustomObject(const QString &pageKey) const
{
    QObject *holder = RkPluginManager::getObjectByName(pageKey);
    if (!holder)
        return nullptr;
    bool ok = false;
    const int metaId = holder->property("metaId").toInt(&ok);
    if (!ok || !QMetaType::isRegistered(metaId))
        return nullptr;
    // Page types are QObject classes (QObject their first base) registered
    // by value, so the new object begins with its QObject part.
    void *object = QMetaType::create(metaId);
    return static_cast<QObject *>(object);
}

bool RkCore::hasPluginObj(const QString &name) const
{
    return RkPluginManager::getObjectByName(name) != nullptr;
}
