#include "vxlineedit.h"

#include <QKeyEvent>

VxLineEdit::VxLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

QVariant VxLineEdit::getRoleData(int role) const
{
    return m_roleData.value(role);
}

void VxLineEdit::setRoleData(int role, const QVariant &value)
{
    m_roleData.insert(role, value);
}

void VxLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit signalComplete(text());
    QLineEdit::keyPressEvent(event);
}
