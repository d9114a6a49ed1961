#include "rkstatebutton.h"

#include <QStyle>

RkStateButton::RkStateButton(QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

RkStateButton::~RkStateButton() = default;

QString RkStateButton::state() const
{
    return m_state;
}

void RkStateButton::setState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    style()->unpolish(this);
    style()->polish(this);
    update();
    emit stateChanged(state);
}
