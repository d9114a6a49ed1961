#include "rkcustomtoolbutton.h"

#include <QStyle>

RkCusMenu::RkCusMenu(QWidget *parent)
    : QMenu(parent)
{
}

void RkCusMenu::showEvent(QShowEvent *)
{
    if (auto *button = qobject_cast<RkCustomToolButton *>(parentWidget()))
        button->emitSelected();
}

RkCustomToolButton::RkCustomToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("RKFILTER_TOOLBUTTON"));
    setPopupMode(QToolButton::MenuButtonPopup);
    createFrame();
}

void RkCustomToolButton::createFrame()
{
    m_menu = new RkCusMenu(this);
    m_menu->setObjectName(QStringLiteral("TOOLBUTTON_MENU"));
    setMenu(m_menu);
    connect(m_menu, &QMenu::triggered, this, &RkCustomToolButton::slotMenuTriggered);
}

void RkCustomToolButton::addActionToMenu(const QString &text, const QVariant &data)
{
    QAction *action = m_menu->addAction(text);
    action->setCheckable(true);
    action->setData(data);
    m_actions.append(action);
}

void RkCustomToolButton::setDefaultActionChecked(const QString &text)
{
    for (QAction *action : qAsConst(m_actions))
        action->setChecked(action->text() == text);
    setText(text);
}

void RkCustomToolButton::slotMenuTriggered(QAction *action)
{
    for (QAction *a : qAsConst(m_actions))
        a->setChecked(false);
    action->setChecked(true);
    setText(action->text());
    emit clicked(true);
    m_menu->close();
}

void RkCustomToolButton::showMenu(const QPoint &globalPos)
{
    if (m_menu->isVisible()) {
        m_menu->hide();
        return;
    }
    m_menu->move(globalPos);
    m_menu->show();
}

void RkCustomToolButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    style()->unpolish(this);
    m_selected = selected;
    style()->polish(this);
}
