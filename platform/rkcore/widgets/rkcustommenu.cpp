#include "rkcustommenu.h"

#include "../kernel/rkcore.h"

RkCustomMenu::RkCustomMenu(QWidget *parent)
    : QMenu(parent)
{
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/rkcustommenu.css"));
}

RkCustomMenu::RkCustomMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/rkcustommenu.css"));
}

RkCustomMenu::~RkCustomMenu() = default;

RkCustomMenu *RkCustomMenu::addMenu(const QString &title)
{
    auto *menu = new RkCustomMenu(title, this);
    QMenu::addMenu(menu);
    return menu;
}

QAction *RkCustomMenu::addMenu(QMenu *menu)
{
    return QMenu::addMenu(menu);
}

QWidget *RkCustomMenu::widget()
{
    return this;
}
