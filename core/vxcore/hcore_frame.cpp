// Skins, focus contexts, windows and the program restart.
#include "hcore.h"

#include "happlication.h"
#include "hcoreservices.h"

#include <vxcm/icontext.h>
#include <vxskin/ihskin.h>
#include <vxskin/skinmanager.h>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace {

const QString kSkinIdKey = QStringLiteral("skinId");
const QString kSkinInitStateKey = QStringLiteral("skinInitState");

// Context state, used on the main thread only.
QHash<QWidget *, IContext *> contextMap;
QList<IContext *> activeContexts;
HContext highPriorityContexts;
HContext lowPriorityContexts;

HApplication *happ()
{
    return qobject_cast<HApplication *>(QCoreApplication::instance());
}

void removeFirst(HContext &list, Id id)
{
    const int index = list.indexOf(id);
    if (index >= 0)
        list.removeAt(index);
}

} // namespace

void HCore::initSkinManager()
{
    SkinManager *skins = SkinManager::instance();
    skins->init(vxcore::HCoreServices::current()->skinFolder());
    HApplication *app = happ();
    skins->addVSMap(app ? static_cast<IHSkin *>(app) : nullptr, QStringLiteral("app.css"));
    skins->loadSkin(settings(kSkinIdKey).toString());
    if (!settings(kSkinInitStateKey).isValid())
        saveSetting(kSkinInitStateKey, true);
}

void HCore::changeSkin(const QString &skinId)
{
    SkinManager *skins = SkinManager::instance();
    if (skinId.isEmpty()) {
        saveSetting(kSkinIdKey, QStringLiteral("default"));
        skins->loadDefaultSkin();
        return;
    }
    saveSetting(kSkinIdKey, skinId);
    saveSetting(kSkinInitStateKey, true);
    skins->loadSkin(skinId);
}

QString HCore::getCurrentSkinId()
{
    return SkinManager::instance()->getCurrentSkinId();
}

QStringList HCore::getAllSkins()
{
    return SkinManager::instance()->getLocalAllSkinId();
}

void HCore::addStyle2View(IHSkin *view, const QString &typeName)
{
    if (SkinManager::exists())
        SkinManager::instance()->addVSMap(view, typeName);
}

void HCore::loginSucess(const QString &name)
{
    Q_UNUSED(name)
    connect(SkinManager::instance(), &SkinManager::signalSkinChanged, this,
            &HCore::signalSkinChanged);
}

QWidget *HCore::mainWindow()
{
    HApplication *app = happ();
    return app ? app->mainWindow() : nullptr;
}

void HCore::raiseWindow(QWidget *widget)
{
    if (!widget)
        return;
    QWidget *window = widget->window();
    if (window == mainWindow())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void HCore::addContextObject(IContext *context)
{
    if (!context)
        return;
    QWidget *widget = context->widget();
    if (contextMap.contains(widget))
        return;
    contextMap.insert(widget, context);
}

void HCore::removeContextObject(IContext *context)
{
    if (!context)
        return;
    QWidget *widget = context->widget();
    if (!contextMap.contains(widget))
        return;
    contextMap.remove(widget);
    if (activeContexts.removeAll(context) > 0)
        updateContextObject(QList<IContext *>(activeContexts));
}

IContext *HCore::contextObject(QWidget *widget)
{
    return contextMap.value(widget, nullptr);
}

IContext *HCore::currentContextObject()
{
    return activeContexts.isEmpty() ? nullptr : activeContexts.first();
}

void HCore::updateContextObject(const QList<IContext *> &context)
{
    const QList<IContext *> objects = context;
    emit contextAboutToChange(objects);
    activeContexts = objects;
    updateContext();
}

void HCore::updateContext()
{
    HContext all = highPriorityContexts;
    for (IContext *object : qAsConst(activeContexts))
        all.add(object->context());
    all.add(lowPriorityContexts);

    HContext unique;
    for (Id id : all) {
        if (!unique.contains(id))
            unique.add(id);
    }
    emit contextChanged(unique);
}

void HCore::updateAdditionalContexts(const HContext &remove, const HContext &add,
                                     ContextPriority priority)
{
    for (Id id : remove) {
        if (!id.isValid())
            continue;
        removeFirst(lowPriorityContexts, id);
        removeFirst(highPriorityContexts, id);
    }
    HContext &target = priority == High ? highPriorityContexts : lowPriorityContexts;
    for (Id id : add) {
        if (id.isValid() && !target.contains(id))
            target.prepend(id);
    }
    updateContext();
}

void HCore::updateFocusWidget(QWidget *old, QWidget *now)
{
    Q_UNUSED(old)
    if (qobject_cast<QMenuBar *>(now) || qobject_cast<QMenu *>(now))
        return;

    QWidget *focus = QApplication::focusWidget();
    QList<IContext *> objects;
    for (QWidget *widget = focus; widget; widget = widget->parentWidget()) {
        IContext *context = contextMap.value(widget, nullptr);
        if (context)
            objects.append(context);
    }
    if (objects.isEmpty()) {
        QWidget *main = mainWindow();
        QWidget *mainFocus = main ? main->focusWidget() : nullptr;
        if (mainFocus != focus)
            return;
    }
    emit contextAboutToChange(objects);
    activeContexts = objects;
    updateContext();
}

void HCore::touchDirModifiedTime(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    const QString marker = dir.filePath(QStringLiteral(".cachetime"));
    if (QFile::exists(marker))
        QFile::remove(marker);
    QFile file(marker);
    if (file.open(QIODevice::WriteOnly))
        file.close();
}

bool HCore::reboot(int mode)
{
    qDebug() << "reboot..." << mode << "userID..." << m_userID;
    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    bool started = false;
    if (mode == 0) {
        started = vxcore::HCoreServices::current()->startDetached(
            program, QStringList() << QStringLiteral("checkupdate=1"));
    } else if (mode == 1) {
        started = vxcore::HCoreServices::current()->startDetached(
            program, QStringList() << QStringLiteral("checkupdate=0")
                                   << QStringLiteral("userid=%1").arg(m_userID));
    }
    if (QWidget *main = mainWindow())
        main->close();
    return started;
}
