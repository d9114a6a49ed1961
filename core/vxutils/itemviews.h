#pragma once

#include "vxutils_global.h"

#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace Utils {

// How a view activates items; PlatformDefault leaves it to the style.
enum ActivationMode {
    DoubleClickActivation = 0,
    SingleClickActivation = 1,
    PlatformDefault = 2
};

// An item view on which Return or Enter activates the current item.
template <class BaseT>
class View : public BaseT
{
public:
    explicit View(QWidget *parent = nullptr)
        : BaseT(parent)
    {
    }

    void setActivationMode(ActivationMode mode)
    {
        if (mode == PlatformDefault)
            this->setProperty("ActivationMode", QVariant());
        else
            this->setProperty("ActivationMode", QVariant(bool(mode)));
    }

    ActivationMode activationMode() const
    {
        const QVariant v = this->property("ActivationMode");
        if (!v.isValid())
            return PlatformDefault;
        return v.toBool() ? SingleClickActivation : DoubleClickActivation;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Activation consumes the key; the base views would pass it on.
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && event->modifiers() == Qt::NoModifier && this->currentIndex().isValid()
            && this->state() != QAbstractItemView::EditingState) {
            emit this->activated(this->currentIndex());
            return;
        }
        BaseT::keyPressEvent(event);
    }
};

extern template class VXUTILS_EXPORT View<QListView>;
extern template class VXUTILS_EXPORT View<QListWidget>;
extern template class VXUTILS_EXPORT View<QTreeView>;
extern template class VXUTILS_EXPORT View<QTreeWidget>;

class VXUTILS_EXPORT ListView : public View<QListView>
{
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);
};

class VXUTILS_EXPORT ListWidget : public View<QListWidget>
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget *parent = nullptr);
};

class VXUTILS_EXPORT TreeView : public View<QTreeView>
{
    Q_OBJECT
public:
    explicit TreeView(QWidget *parent = nullptr);
};

class VXUTILS_EXPORT TreeWidget : public View<QTreeWidget>
{
    Q_OBJECT
public:
    explicit TreeWidget(QWidget *parent = nullptr);
};

} // namespace Utils
