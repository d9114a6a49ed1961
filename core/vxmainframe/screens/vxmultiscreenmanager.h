#pragma once

#include "../vxmainframe_global.h"

#include <vxskin/ihskin.h>

#include <QDialog>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

// The backdrop of one screen: a frameless dialog filling the screen below
// every other window.
class VXMAINFRAME_EXPORT CVxDeskTopDialog : public QDialog, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit CVxDeskTopDialog(QWidget *parent = nullptr);
    void loadSkin(const QVariant &skinData) override;

    int screenIndex = 0;

signals:
    void dialogActive(int i);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class VXMAINFRAME_EXPORT CScreenInfo : public QObject
{
    Q_OBJECT
public:
    QRect rect;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int dockCount = 0;
    QPointer<CVxDeskTopDialog> dialog;
};

// Knows every screen and its backdrop dialog, and counts the docks that
// stand on the secondary screens.
class VXMAINFRAME_EXPORT CVxMultiScreenManager : public QObject
{
    Q_OBJECT
public:
    // The screens' geometries, primary first. Tests give their own.
    using ScreenProvider = std::function<QList<QRect>()>;
    static void setScreenProvider(const ScreenProvider &provider);

    static CVxMultiScreenManager *getInstance();
    // The desktop's screens, primary first, and the area of each that
    // windows may fill (the whole screen for given screens).
    static QList<QRect> screenGeometries();
    static QList<QRect> availableGeometries();

    void initMultiScreen();
    int screenIndexAt(const QPoint &point) const;
    QRect screenRect(int screen) const;
    QWidget *desktopDialog(int screen) const;
    void occupyScreen(int screen);
    void releaseScreen(int screen);
    int dockCount(int screen) const;

    int screenCount = 0;
    QMap<int, CScreenInfo *> screens;
    QPointer<QWidget> dialogParent;

signals:
    void dialogActive(int i);

public slots:
    void slotDialogActive(int i);

private:
    CVxMultiScreenManager() = default;
};
