#include "vxsplitter.h"

#include "../docks/vxdockwidget.h"
#include "../layout/layoutmath.h"
#include "vxpluginmgr.h"

#include <QBoxLayout>
#include <QDebug>
#include <QSplitterHandle>

namespace {
const char kSplitterProperty[] = "splitter";
}

VxSplitter::VxSplitter(Qt::Orientation orientation, QWidget *parent)
    : QSplitter(orientation, parent)
{
    qRegisterMetaType<VxSplitter *>("VxSplitter*");
    setOpaqueResize(true);
    setHandleWidth(2);
    setChildrenCollapsible(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    qDebug() << "VxSplitter::VxSplitter" << "splitter:" << this;
}

VxSplitter::~VxSplitter()
{
    // The docks may outlive this splitter (a floating dock belongs to the
    // window): their signals must not reach it any more.
    for (const QPointer<QWidget> &dock : qAsConst(m_watchedDocks))
        if (dock)
            disconnect(dock, nullptr, this, nullptr);
    qDebug() << "VxSplitter::~VxSplitter" << "delete splitter:" << this;
}

VxSplitter *VxSplitter::splitterOf(const QWidget *w)
{
    if (!w)
        return nullptr;
    const QVariant v = w->property(kSplitterProperty);
    if (v.canConvert<VxSplitter *>())
        return v.value<VxSplitter *>();
    return qobject_cast<VxSplitter *>(v.value<QObject *>());
}

SplitterContainerWidget *VxSplitter::createContainerWidget()
{
    auto *container = new SplitterContainerWidget;
    qDebug() << "VxSplitter::createContainerWidget" << "create new container:" << container;
    return container;
}

SplitterContainerWidget *VxSplitter::addContainerWidget()
{
    SplitterContainerWidget *container = createContainerWidget();
    addWidget(container);
    onAddWidget(container);
    container->setLayoutUnlock(unlocked);
    connect(container, &SplitterContainerWidget::dockWidgetChanged, this, &VxSplitter::dockWidgetChanged);
    return container;
}

void VxSplitter::appendWidget(QWidget *w)
{
    addWidget(w);
    onAddWidget(w);
}

void VxSplitter::watchDock(QWidget *w)
{
    // Followed once per dock, however often it comes back.
    if (m_watchedDocks.contains(QPointer<QWidget>(w)))
        return;
    auto *dock = qobject_cast<VXDockWidget *>(w);
    if (!dock)
        return;
    m_watchedDocks.append(w);
    QPointer<VXDockWidget> guard(dock);
    connect(dock, &QObject::destroyed, this, [this, w] {
        m_watchedDocks.removeAll(QPointer<QWidget>());
        dockSizes.remove(w);
    });
    connect(dock, &VXDockWidget::sigCloseDock, this, [this, guard] {
        if (!guard)
            return;
        if (indexOf(guard) >= 0)
            removeWidget(guard);
        poppedDocks.removeAll(QPointer<QWidget>(guard.data()));
    });
    connect(dock, &VXDockWidget::sigLimitSizeChanged, this, [this, guard] {
        if (!guard)
            return;
        qDebug() << "VxSplitter::onAddWidget" << "dock limit size changed:" << guard->inSplitter
                 << guard->maximumSize() << guard->minimumSize();
        if (guard->inSplitter && splitterOf(guard) == this)
            resetSplitterAreaSize(guard, true);
    });
}

void VxSplitter::onAddWidget(QWidget *w)
{
    if (!w)
        return;
    if (auto *dock = qobject_cast<VXDockWidget *>(w)) {
        dock->inSplitter = true;
        watchDock(w);
        dockSizes.insert(w, {w, w->maximumSize(), w->minimumSize()});
    }
    poppedDocks.removeAll(QPointer<QWidget>(w));
    w->setProperty(kSplitterProperty, QVariant::fromValue(this));
    const int index = indexOf(w);
    if (index >= 0)
        setCollapsible(index, false);
    resetSplitterAreaSize(w, true);
    setHandleFor(index);
}

void VxSplitter::setHandleFor(int index)
{
    if (index < 0)
        return;
    if (QSplitterHandle *h = handle(index))
        h->setEnabled(unlocked);
}

void VxSplitter::resetSplitterAreaSize(QWidget *w, bool add)
{
    if (!w || qobject_cast<SplitterContainerWidget *>(w))
        return;
    auto *parentContainer = qobject_cast<SplitterContainerWidget *>(parentWidget());
    if (add) {
        const bool horizontal = orientation() == Qt::Horizontal;
        const int limit = horizontal ? w->maximumHeight() : w->maximumWidth();
        if (parentContainer) {
            qDebug() << "VxSplitter::resetSplitterAreaSize" << limit << areaMaxSize;
            const int current = horizontal ? areaMaxSize.height() : areaMaxSize.width();
            if (limit < current) {
                if (horizontal) {
                    parentContainer->setMaximumHeight(limit);
                    areaMaxSize.setHeight(limit);
                } else {
                    parentContainer->setMaximumWidth(limit);
                    areaMaxSize.setWidth(limit);
                }
                for (DockSizeRecord &r : dockSizes) {
                    const int recorded = horizontal ? r.maximumSize.height() : r.maximumSize.width();
                    if (recorded < limit && r.widget) {
                        if (horizontal)
                            r.widget->setMaximumHeight(limit);
                        else
                            r.widget->setMaximumWidth(limit);
                    }
                }
            }
            qDebug() << "VxSplitter::resetSplitterAreaSize" << areaMaxSize;
        }
        dockSizes.insert(w, {w, w->maximumSize(), w->minimumSize()});
    } else if (dockSizes.contains(w)) {
        const DockSizeRecord r = dockSizes.take(w);
        w->setMaximumSize(r.maximumSize);
        w->setMinimumSize(r.minimumSize);
    }
    emit dockWidgetChanged();
}

QSize VxSplitter::minimumAreaSize() const
{
    int along = 0, across = 0;
    const bool vertical = orientation() == Qt::Vertical;
    for (int i = 0; i < count(); ++i) {
        QWidget *w = widget(i);
        QSize s;
        if (auto *c = qobject_cast<SplitterContainerWidget *>(w))
            s = c->splitterMinimumSize();
        else if (dockSizes.contains(w))
            s = dockSizes.value(w).minimumSize;
        else
            continue;
        along += vertical ? s.height() : s.width();
        across = qMax(across, vertical ? s.width() : s.height());
    }
    if (count() > 0)
        along += (count() - 1) * handleWidth();
    return vertical ? QSize(across, along) : QSize(along, across);
}

bool VxSplitter::isPosInWidget(QWidget *widget, const QPoint &pos)
{
    if (!widget || !widget->parentWidget())
        return false;
    const QPoint tl = widget->parentWidget()->mapToGlobal(widget->geometry().topLeft());
    const QPoint br = widget->parentWidget()->mapToGlobal(widget->geometry().bottomRight());
    return LayoutMath::isInDropArea(tl, br, pos);
}

void VxSplitter::onDragDrop(QPoint pos, QWidget *w)
{
    if (auto *dock = qobject_cast<VXDockWidget *>(w))
        if (!dock->dockAllowed)
            return;
    const bool inSelf = isPosInWidget(this, pos);
    qDebug() << "VxSplitter::onDragDrop" << pos << w << inSelf;
    if (!inSelf || !w)
        return;
    int index = -1;
    for (int i = 0; i < count(); ++i) {
        if (isPosInWidget(widget(i), pos)) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    QWidget *area = widget(index);
    auto *container = qobject_cast<SplitterContainerWidget *>(area);
    qDebug() << "VxSplitter::onDragDrop" << area << bool(container) << index;
    if (container) {
        if (container->onDragDrop(pos, w))
            return;
        QWidget *old = replaceArea(index, w);
        if (old) {
            old->setParent(nullptr);
            old->deleteLater();
        }
        qDebug() << "VxSplitter::onDragDrop" << "replace widget" << old << w << w->property(kSplitterProperty);
        resetSplitterAreaSize(w, true);
        return;
    }
    qDebug() << "VxSplitter::onDragDrop" << "begin insert widget" << index;
    const QPoint centre = area->parentWidget() ? area->parentWidget()->mapToGlobal(area->geometry().center())
                                               : QPoint(0, 0);
    const bool before = orientation() == Qt::Horizontal ? LayoutMath::dropsBefore(centre.x(), pos.x())
                                                        : LayoutMath::dropsBefore(centre.y(), pos.y());
    insertWidget(before ? index : index + 1, w);
    onAddWidget(w);
}

void VxSplitter::removeWidget(QWidget *w)
{
    const int i = indexOf(w);
    qDebug() << "VxSplitter::removeWidget" << "remove widget" << i << w;
    if (i < 0)
        return;
    SplitterContainerWidget *placeholder = count() <= 2 ? createContainerWidget() : nullptr;
    QRect rect = w->geometry();
    qDebug() << "VxSplitter::removeWidget" << "current pos:" << rect;
    if (w->parentWidget())
        rect = QRect(w->parentWidget()->mapToGlobal(rect.topLeft()), w->parentWidget()->mapToGlobal(rect.bottomRight()));
    if (placeholder)
        replaceArea(i, placeholder);
    w->setProperty(kSplitterProperty, QVariant());
    if (auto *dock = qobject_cast<VXDockWidget *>(w)) {
        dock->inSplitter = false;
        if (VXPluginMgr *page = dock->pluginMgr())
            page->floatDockWidget(dock);
        else
            dock->setParent(nullptr);
        dock->setGeometry(rect);
        qDebug() << "VxSplitter::removeWidget" << "new parent:" << dock->parentWidget();
        qDebug() << "VxSplitter::removeWidget" << "new pos:" << rect << dock->geometry();
        dock->show();
        poppedDocks.append(dock);
    }
    resetSplitterAreaSize(w, false);
}

QWidget *VxSplitter::replaceArea(int index, QWidget *w)
{
    QWidget *old = widget(index);
    if (w)
        replaceWidget(index, w);
    if (!old)
        return nullptr;
    if (auto *dock = qobject_cast<VXDockWidget *>(old))
        dock->inSplitter = false;
    old->setProperty(kSplitterProperty, QVariant());
    setCollapsible(index, false);
    if (w) {
        poppedDocks.removeAll(QPointer<QWidget>(w));
        if (auto *dock = qobject_cast<VXDockWidget *>(w)) {
            dock->inSplitter = true;
            watchDock(w);
        }
        w->setProperty(kSplitterProperty, QVariant::fromValue(this));
    }
    return old;
}

void VxSplitter::breakLayout()
{
    QList<QWidget *> areas;
    for (int i = 0; i < count(); ++i)
        areas << widget(i);
    for (QWidget *w : areas) {
        if (auto *c = qobject_cast<SplitterContainerWidget *>(w))
            c->breakLayout();
        else
            removeWidget(w);
    }
    if (auto *c = qobject_cast<SplitterContainerWidget *>(parentWidget()))
        c->clearSplitter();
    deleteLater();
}

void VxSplitter::resetAllChildSize()
{
    QList<int> sizes;
    for (int i = 0; i < count(); ++i) {
        QWidget *w = widget(i);
        if (auto *c = qobject_cast<SplitterContainerWidget *>(w))
            c->resetAllChildSize();
        sizes << (orientation() == Qt::Vertical ? w->sizeHint().height() : w->sizeHint().width());
    }
    qDebug() << "VxSplitter::resetAllChildSize" << count() << sizes;
    setSizes(sizes);
}

void VxSplitter::slotUnLockLayout(bool unlock)
{
    qDebug() << "VxSplitter::slotUnLockLayout" << unlock;
    unlocked = unlock;
    for (int i = 0; i < count(); ++i) {
        if (QSplitterHandle *h = handle(i)) {
            qDebug() << "VxSplitter::slotUnLockLayout" << "handle enable:" << unlock << i;
            h->setEnabled(unlock);
        }
        if (auto *c = qobject_cast<SplitterContainerWidget *>(widget(i)))
            c->setLayoutUnlock(unlock);
    }
}

void VxSplitter::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
}

void VxSplitter::showEvent(QShowEvent *)
{
    for (const QPointer<QWidget> &dock : qAsConst(poppedDocks))
        if (dock) {
            qDebug() << "VxSplitter::showEvent" << dock;
            dock->show();
        }
}

void VxSplitter::hideEvent(QHideEvent *)
{
    for (const QPointer<QWidget> &dock : qAsConst(poppedDocks))
        if (dock) {
            qDebug() << "VxSplitter::hideEvent" << dock;
            dock->hide();
        }
}

// ---------------------------------------------------------------- container

SplitterContainerWidget::SplitterContainerWidget(QWidget *parent)
    : QWidget(parent)
{
    qDebug() << "SplitterContainerWidget::SplitterContainerWidget" << "container:" << this;
}

SplitterContainerWidget::~SplitterContainerWidget()
{
    qDebug() << "SplitterContainerWidget::~SplitterContainerWidget" << "container delete:" << this;
}

void SplitterContainerWidget::createSplitter(Qt::Orientation orientation)
{
    if (m_splitter)
        return;
    m_splitter = new VxSplitter(orientation, this);
    auto *box = qobject_cast<QBoxLayout *>(layout());
    if (!box) {
        box = new QBoxLayout(QBoxLayout::LeftToRight, this);
        box->setMargin(0);
        box->setContentsMargins(0, 0, 0, 0);
    }
    box->addWidget(m_splitter);
    qDebug() << "SplitterContainerWidget::createSplitter" << "create splitter success" << m_splitter.data();
    connect(m_splitter, &VxSplitter::dockWidgetChanged, this, &SplitterContainerWidget::dockWidgetChanged);
    m_splitter->slotUnLockLayout(unlocked);
}

void SplitterContainerWidget::breakLayout()
{
    if (!m_splitter)
        return;
    m_splitter->breakLayout();
    m_splitter = nullptr;
}

bool SplitterContainerWidget::onDragDrop(QPoint pos, QWidget *w)
{
    if (!m_splitter)
        return false;
    m_splitter->onDragDrop(pos, w);
    return true;
}

void SplitterContainerWidget::resetAllChildSize()
{
    if (m_splitter)
        m_splitter->resetAllChildSize();
}

QSize SplitterContainerWidget::splitterMinimumSize() const
{
    return m_splitter ? m_splitter->minimumAreaSize() : QSize(0, 0);
}

void SplitterContainerWidget::setLayoutUnlock(bool unlock)
{
    unlocked = unlock;
    if (m_splitter)
        m_splitter->slotUnLockLayout(unlock);
}

bool SplitterContainerWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void SplitterContainerWidget::slotDockWidgetChanged()
{
    if (!m_splitter)
        return;
    const QSize min = splitterMinimumSize();
    qDebug() << "SplitterContainerWidget::slotDockWidgetChanged" << "set min size:" << min;
    setMinimumSize(min);
}

void SplitterContainerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    qDebug() << "SplitterContainerWidget::resizeEvent" << "resize:" << size() << objectName();
    emit dockWidgetChanged();
}
