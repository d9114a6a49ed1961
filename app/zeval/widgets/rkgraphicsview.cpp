#include "rkgraphicsview.h"

#include <rkcore/rkcustommenu.h>

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QResizeEvent>

RkGraphicsView::RkGraphicsView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setContentsMargins(0, 0, 0, 0);
}

RkGraphicsView::~RkGraphicsView() = default;

void RkGraphicsView::createContextMenu()
{
    m_contextMenuEnabled = true;
    if (m_contextMenu)
        return;
    m_contextMenu = new RkCustomMenu(this);
    auto *group = new QActionGroup(m_contextMenu);
    group->setExclusive(true);
    const struct {
        QString text;
        Qt::AspectRatioMode mode;
    } modes[] = {
        {QStringLiteral("忽略纵横比"), Qt::IgnoreAspectRatio},
        {QStringLiteral("保持纵横比"), Qt::KeepAspectRatio},
        {QStringLiteral("保持纵横比扩展"), Qt::KeepAspectRatioByExpanding},
    };
    for (const auto &m : modes) {
        QAction *action = m_contextMenu->addAction(m.text);
        action->setCheckable(true);
        action->setData(int(m.mode));
        action->setChecked(m.mode == Qt::IgnoreAspectRatio);
        group->addAction(action);
    }
    connect(m_contextMenu, &QMenu::triggered, this, &RkGraphicsView::slotContextMenuTriggered);
}

void RkGraphicsView::slotContextMenuTriggered(QAction *paAct)
{
    if (!paAct)
        return;
    fitInView(sceneRect(), Qt::AspectRatioMode(paAct->data().toInt()));
    paAct->setChecked(true);
}

void RkGraphicsView::resizeEvent(QResizeEvent *event)
{
    emit sigViewRectChanged();
    QGraphicsView::resizeEvent(event);
}

void RkGraphicsView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_contextMenuEnabled && m_contextMenu) {
        m_contextMenu->exec(event->globalPos());
        return;
    }
    QGraphicsView::contextMenuEvent(event);
}
