#include "centerparent.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterParent(QWidget *parent, QWidget *window)
{
    if (!window)
        return;
    QRect area;
    if (parent) {
        QWidget *top = parent->window();
        area = QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
    } else {
        QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}
