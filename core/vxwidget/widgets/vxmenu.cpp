#include "vxmenu.h"

VxMenu::VxMenu(QWidget *parent)
    : QMenu(parent)
{
}

VxMenu::VxMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

QVariant VxMenu::getData(int role) const
{
    return m_roleData.value(role);
}

void VxMenu::setData(int role, const QVariant &value)
{
    m_roleData.insert(role, value);
}
