#include "vxcompleter.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPointer>
#include <QStringListModel>

class VxCompleterPrivate
{
public:
    QPointer<QWidget> widget;
    QStringListModel *model = nullptr;
};

VxCompleter::VxCompleter(QObject *parent)
    : QCompleter(parent)
    , d(new VxCompleterPrivate)
{
    popup()->installEventFilter(this);
    d->model = new QStringListModel(this);
    setModel(d->model);
}

VxCompleter::~VxCompleter() = default;

void VxCompleter::attachToWidget(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        if (w->isWindow())
            break;
    }
    d->widget = widget;
    setWidget(widget);
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/CCompleter.css"));
}

void VxCompleter::setStringList(const QStringList &texts)
{
    d->model->setStringList(texts);
}

QStringListModel *VxCompleter::stringListModel() const
{
    return d->model;
}

void VxCompleter::completeAt(const QRect &rect)
{
    complete(rect);
    QAbstractItemView *view = popup();
    const QRect chosen = view->geometry();
    view->setGeometry(chosen.x(), chosen.y(), PopupWidth, chosen.height());
}

void VxCompleter::loadSkin(const QVariant &style)
{
    if (style.isValid())
        popup()->setStyleSheet(style.toString());
}

bool VxCompleter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && popup()->isVisible()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        QAbstractItemView *view = popup();
        if (!view->rect().contains(view->mapFromGlobal(global))) {
            if (!d->widget || !d->widget->rect().contains(d->widget->mapFromGlobal(global)))
                emit completerFocusOutEvent();
        }
    }
    return QCompleter::eventFilter(watched, event);
}
