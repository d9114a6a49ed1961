#include "hwidget.h"
#include "hwidgetcontainer.h"

#include <QCloseEvent>
#include <QMenu>

HWidget::HWidget(QWidget *parent)
    : QWidget(parent)
{
}

HWidget::~HWidget() = default;

QString HWidget::pageKeyText()
{
    return QString();
}

QList<QAction *> HWidget::operateActions()
{
    return QList<QAction *>();
}

void HWidget::loadSkin(const QVariant &) {}
void HWidget::restore() {}
void HWidget::save() {}

HWidgetContainer::HWidgetContainer(QWidget *parent)
    : QWidget(parent)
    , m_operateMenu(new QMenu)
{
}

HWidgetContainer::~HWidgetContainer()
{
    delete m_operateMenu;
}

void HWidgetContainer::init()
{
    // The old menu may still be shown by a caller.
    m_operateMenu->deleteLater();
    m_operateMenu = new QMenu;
}

QMenu *HWidgetContainer::supportOperateMenu()
{
    m_operateMenu->clear();
    const QList<QAction *> actions = m_mainWidget ? m_mainWidget->operateActions()
                                                  : QList<QAction *>();
    if (actions.isEmpty())
        return nullptr;
    m_operateMenu->addActions(actions);
    return m_operateMenu;
}

int HWidgetContainer::pageKey()
{
    return m_mainWidget ? m_mainWidget->pageKeyText().toInt() : 0;
}

QWidget *HWidgetContainer::mainWidget()
{
    return m_mainWidget.data();
}

void HWidgetContainer::loadSkin(const QVariant &skinData)
{
    if (m_mainWidget)
        m_mainWidget->loadSkin(skinData);
}

void HWidgetContainer::restore()
{
    if (m_mainWidget)
        m_mainWidget->restore();
}

void HWidgetContainer::save()
{
    if (m_mainWidget)
        m_mainWidget->save();
}

HWidgetContainer *HWidgetContainer::slotCopyWidget()
{
    auto *copy = new HWidgetContainer;
    copy->m_mainWidget = new HWidget(this);
    return copy;
}

void HWidgetContainer::slotChangeContent() {}

void HWidgetContainer::closeEvent(QCloseEvent *event)
{
    emit signalClosed();
    QWidget::closeEvent(event);
}
