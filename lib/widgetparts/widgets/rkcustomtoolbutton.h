#pragma once

#include "../widgetparts_global.h"

#include <QMenu>
#include <QToolButton>
#include <QVariant>

// The drop-down of RkCustomToolButton; tells its button when it opens.
class WIDGETPARTS_EXPORT RkCusMenu : public QMenu
{
    Q_OBJECT

public:
    explicit RkCusMenu(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

// A tool button with a menu of exclusive choices; its text shows the choice.
class WIDGETPARTS_EXPORT RkCustomToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    explicit RkCustomToolButton(QWidget *parent = nullptr);

    void addActionToMenu(const QString &text, const QVariant &data);
    void setDefaultActionChecked(const QString &text);
    void showMenu(const QPoint &globalPos);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    void emitSelected() { emit selectedChanged(true); }
    RkCusMenu *cusMenu() const { return m_menu; }
    QList<QAction *> menuActions() const { return m_actions; }

signals:
    void selectedChanged(bool selected);

private slots:
    void slotMenuTriggered(QAction *action);

private:
    void createFrame();

    RkCusMenu *m_menu = nullptr;
    bool m_selected = false;
    QList<QAction *> m_actions;
};
