#include "vxbuttongroupwidget.h"

#include <QAbstractButton>
#include <QHBoxLayout>

VxButtonGroupWidget::VxButtonGroupWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
}

void VxButtonGroupWidget::addButton(QAbstractButton *button)
{
    if (auto *row = qobject_cast<QHBoxLayout *>(layout()))
        row->addWidget(button);
    m_buttonGroup.addButton(button);
}

QList<QAbstractButton *> VxButtonGroupWidget::buttons() const
{
    return m_buttonGroup.buttons();
}

QAbstractButton *VxButtonGroupWidget::checkedButton() const
{
    return m_buttonGroup.checkedButton();
}

void VxButtonGroupWidget::clear()
{
    const QList<QAbstractButton *> all = m_buttonGroup.buttons();
    for (QAbstractButton *button : all) {
        m_buttonGroup.removeButton(button);
        if (layout())
            layout()->removeWidget(button);
        delete button;
    }
}
