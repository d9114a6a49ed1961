#include "vxradiobutton.h"

VxRadioButton::VxRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

QVariant VxRadioButton::getRoleData(int role) const
{
    return m_roleData.value(role);
}

void VxRadioButton::setRoleData(int role, const QVariant &value)
{
    m_roleData.insert(role, value);
}
