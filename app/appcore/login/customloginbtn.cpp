#include "customloginbtn.h"

#include <QStyle>

CustomLoginBtn::CustomLoginBtn(QWidget *parent)
    : QPushButton(parent)
{
}

void CustomLoginBtn::setBtnEnable(bool flag)
{
    if (flag == m_btnEnable)
        return;
    style()->unpolish(this);
    m_btnEnable = flag;
    style()->polish(this);
    setEnabled(flag);
    emit btnEnableChanged(flag);
}
