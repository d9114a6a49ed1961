#pragma once

#include "../vxmainframe_global.h"

#include <vxskin/ihskin.h>

#include <QFrame>
#include <QMap>

class CustomMenuContainer;
class DefaultMenuContainer;
class QScrollBar;

// The scrolling column of the left bar: the collected custom menus first,
// then one group per top-level function menu, in site order.
class VXMAINFRAME_EXPORT MainMenuContainer : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit MainMenuContainer(QWidget *parent = nullptr);
    ~MainMenuContainer() override;

    void refreshCollectList();
    void loadSkin(const QVariant &skinData) override;

    QScrollBar *scrollBar() const { return m_scrollBar; }
    QFrame *menuFrame() const { return m_menuFrame; }
    CustomMenuContainer *customGroup() const { return m_customGroup; }
    QMap<QString, DefaultMenuContainer *> groups() const { return m_groups; }

signals:
    void signalCurrentSkinChanged();
    void signalMainChangeHorizontalExpandStatus(bool);

public slots:
    void slotMenuContainerHeightChanged();
    void slotRefreshCollectLayoutList();
    void slotChangeHorizontalExpandStatus(bool);
    void slotPressDefaultMenu(DefaultMenuContainer *w);

private slots:
    void slotPluginContainerScrollBarMoved(int value);
    void slotSearchPluginContainerScrollBarMoved(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildGroups();

    QScrollBar *m_scrollBar = nullptr;
    QFrame *m_menuFrame = nullptr;
    QFrame *m_groupFrame = nullptr;
    CustomMenuContainer *m_customGroup = nullptr;
    QMap<QString, DefaultMenuContainer *> m_groups;
};
