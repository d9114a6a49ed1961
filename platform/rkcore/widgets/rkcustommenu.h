#pragma once

#include "../interfaces/irkskin.h"

#include <QMenu>

// The skinned pop-up menu ("controls/rkcustommenu.css"), used like a QMenu.
// Sub-menus made from a title are of the same kind.
class RKCORE_EXPORT RkCustomMenu : public QMenu, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkCustomMenu(QWidget *parent = nullptr);
    RkCustomMenu(const QString &title, QWidget *parent = nullptr);
    ~RkCustomMenu() override;

    using QMenu::addMenu;
    // A new sub-menu with that title, owned by this menu.
    RkCustomMenu *addMenu(const QString &title);
    // Adds a menu as a sub-menu and returns its action.
    QAction *addMenu(QMenu *menu);

    QWidget *widget() override;
};
