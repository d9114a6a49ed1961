#pragma once

#include <QGraphicsView>

class QAction;
class RkCustomMenu;

// The graphics view of a projected tab: one in the tab, one per projection
// window (which offers the aspect-ratio menu).
class RkGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit RkGraphicsView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~RkGraphicsView() override;

    // Makes the aspect-ratio menu (once) and enables it.
    void createContextMenu();
    bool isContextMenuEnabled() const { return m_contextMenuEnabled; }
    RkCustomMenu *contextMenu() const { return m_contextMenu; }

signals:
    void sigViewRectChanged();

public slots:
    void slotContextMenuTriggered(QAction *paAct);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    RkCustomMenu *m_contextMenu = nullptr;
    bool m_contextMenuEnabled = false;
};
