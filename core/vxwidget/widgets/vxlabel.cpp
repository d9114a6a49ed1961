#include "vxlabel.h"

#include <QStyle>

VxLabel::VxLabel(QWidget *parent)
    : QLabel(parent)
{
}

bool VxLabel::isChecked() const
{
    return m_checked;
}

void VxLabel::setChecked(bool checked)
{
    m_checked = checked;
    repolish();
}

QString VxLabel::textColorFlag() const
{
    return m_textColorFlag;
}

void VxLabel::setTextColorFlag(const QString &flag)
{
    if (flag == m_textColorFlag)
        return;
    m_textColorFlag = flag;
    repolish();
}

QVariant VxLabel::getRoleData(int role) const
{
    return m_roleData.value(role);
}

void VxLabel::setRoleData(int role, const QVariant &value)
{
    m_roleData.insert(role, value);
}

void VxLabel::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
}
