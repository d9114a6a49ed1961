#include "vxmultiscreenmanager.h"

#include <vxcore/hcore.h>

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

CVxMultiScreenManager::ScreenProvider &provider()
{
    static CVxMultiScreenManager::ScreenProvider p;
    return p;
}

QList<QRect> desktopScreens(bool available)
{
    if (provider())
        return provider()();
    QList<QRect> rects;
    const QList<QScreen *> all = QGuiApplication::screens();
    const int primary = qMax(0, all.indexOf(QGuiApplication::primaryScreen()));
    for (int i = 0; i < all.size(); ++i) {
        QScreen *screen = all.at((primary + i) % all.size());
        rects << (available ? screen->availableGeometry() : screen->geometry());
    }
    return rects;
}

} // namespace

CVxDeskTopDialog::CVxDeskTopDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                          | Qt::WindowStaysOnBottomHint)
{
    installEventFilter(this);
    HCore::instance()->addStyle2View(this, QStringLiteral("plugindock.css"));
}

void CVxDeskTopDialog::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

bool CVxDeskTopDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowActivate)
        emit dialogActive(screenIndex);
    return QDialog::eventFilter(watched, event);
}

void CVxMultiScreenManager::setScreenProvider(const ScreenProvider &p)
{
    provider() = p;
}

QList<QRect> CVxMultiScreenManager::screenGeometries()
{
    return desktopScreens(false);
}

QList<QRect> CVxMultiScreenManager::availableGeometries()
{
    return desktopScreens(true);
}

CVxMultiScreenManager *CVxMultiScreenManager::getInstance()
{
    static CVxMultiScreenManager *instance = new CVxMultiScreenManager;
    return instance;
}

void CVxMultiScreenManager::initMultiScreen()
{
    const QList<QRect> rects = desktopScreens(false);
    screenCount = rects.size();
    qDebug() << "CVxMultiScreenManager::initMultiScreen" << screenCount;
    for (int i = 0; i < screenCount; ++i) {
        CScreenInfo *info = screens.value(i);
        if (info && info->dialog)
            continue;
        // A record whose backdrop went with its parent gets a new one on
        // its first geometry.
        const QRect rect = info ? info->rect : rects.at(i);
        if (!info) {
            info = new CScreenInfo;
            info->rect = rect;
            info->width = rect.width();
            info->height = rect.height();
            info->x = rect.x();
            info->y = rect.y();
        }
        auto *dialog = new CVxDeskTopDialog(dialogParent);
        dialog->screenIndex = i;
        dialog->setFixedSize(rect.size());
        dialog->move(rect.topLeft());
        dialog->setEnabled(false);
        connect(dialog, SIGNAL(dialogActive(int)), this, SLOT(slotDialogActive(int)));
        dialog->hide();
        info->dialog = dialog;
        screens.insert(i, info);
    }
}

int CVxMultiScreenManager::screenIndexAt(const QPoint &point) const
{
    for (auto it = screens.cbegin(); it != screens.cend(); ++it)
        if (it.value() && it.value()->rect.contains(point))
            return it.key();
    return -1;
}

QRect CVxMultiScreenManager::screenRect(int screen) const
{
    CScreenInfo *info = screens.value(screen);
    return info ? info->rect : QRect();
}

QWidget *CVxMultiScreenManager::desktopDialog(int screen) const
{
    CScreenInfo *info = screens.value(screen);
    return info ? info->dialog.data() : nullptr;
}

void CVxMultiScreenManager::occupyScreen(int screen)
{
    if (CScreenInfo *info = screens.value(screen))
        ++info->dockCount;
}

void CVxMultiScreenManager::releaseScreen(int screen)
{
    CScreenInfo *info = screens.value(screen);
    if (!info)
        return;
    if (--info->dockCount <= 0 && info->dialog)
        info->dialog->hide();
}

int CVxMultiScreenManager::dockCount(int screen) const
{
    CScreenInfo *info = screens.value(screen);
    return info ? info->dockCount : 0;
}

void CVxMultiScreenManager::slotDialogActive(int i)
{
    emit dialogActive(i);
}
