#pragma once

#include "../vxmainframe_global.h"

#include <vxskin/ihskin.h>
#include <vxwidget/vxmenu.h>

#include <QFrame>
#include <QList>
#include <QMap>

class ClientMenuClass;
class QAction;
class QLabel;
class QPushButton;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class VxLabel;

// The title row of a menu group and the row frame of a menu entry: a
// release on it reports a change of the expand state.
class VXMAINFRAME_EXPORT DefaultMenuContainerTitle : public QFrame
{
    Q_OBJECT
public:
    explicit DefaultMenuContainerTitle(QWidget *parent = nullptr);

signals:
    void expandStateChange();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The pop-up of a group on the narrow bar.
class VXMAINFRAME_EXPORT DefaultCustomMenu : public VxMenu, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit DefaultCustomMenu(QWidget *parent = nullptr);
    ~DefaultCustomMenu() override;
    void loadSkin(const QVariant &skinData) override;
};

// One menu entry row, with its child rows nested below it.
class VXMAINFRAME_EXPORT SubMenuItem : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int iconwidth READ iconwidth WRITE setIconwidth)
    Q_PROPERTY(int iconheight READ iconheight WRITE setIconheight)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    explicit SubMenuItem(QWidget *parent = nullptr);

    void setMenu(ClientMenuClass *menu, int depth);
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    ClientMenuClass *menu() const { return m_menu; }
    QList<SubMenuItem *> childRows() const { return m_childRows; }
    int iconwidth() const { return m_iconWidth; }
    int iconheight() const { return m_iconHeight; }
    int itemHeight() const { return m_itemHeight; }
    void setIconwidth(int w);
    void setIconheight(int h);
    void setItemHeight(int h);

signals:
    void signalOpenMenu(ClientMenuClass *menu);
    void signalSubMenuContainerHeightChanged();

public slots:
    void slotExpandStateChange();
    void slotExpandStateChange(bool expanded);
    void slotSubMenuContainerHeightChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateName();

    VxLabel *m_name = nullptr;
    QToolButton *m_icon = nullptr;
    DefaultMenuContainerTitle *m_row = nullptr;
    QFrame *m_childFrame = nullptr;
    QList<SubMenuItem *> m_childRows;
    QPushButton *m_expandBtn = nullptr;
    int m_depth = 0;
    ClientMenuClass *m_menu = nullptr;
    int m_iconWidth = 0;
    int m_iconHeight = 0;
    int m_indent = 10;
    int m_itemHeight = 30;
    bool m_expanded = false;
};

// A collapsible group of the left bar for one top-level menu.
class VXMAINFRAME_EXPORT DefaultMenuContainer : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int titleHeight READ titleHeight WRITE setTitleHeight)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(int iconwidth READ iconwidth WRITE setIconwidth)
    Q_PROPERTY(int iconheight READ iconheight WRITE setIconheight)
public:
    explicit DefaultMenuContainer(QWidget *parent = nullptr);

    virtual void setMenu(ClientMenuClass *menu);
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    bool isWide() const { return m_wide; }
    int contentHeight() const;
    QList<SubMenuItem *> rows() const { return m_rows; }
    DefaultCustomMenu *popup() const { return m_popup; }
    QMap<QAction *, ClientMenuClass *> actionMap() const { return m_actionMap; }

    int titleHeight() const { return m_titleHeight; }
    int itemHeight() const { return m_itemHeight; }
    int iconwidth() const { return m_iconWidth; }
    int iconheight() const { return m_iconHeight; }
    void setTitleHeight(int h);
    void setItemHeight(int h);
    void setIconwidth(int w);
    void setIconheight(int h);

    // Children of a menu in site order (one per site, the greater id wins).
    static QList<ClientMenuClass *> childrenBySite(const QMap<QString, ClientMenuClass *> &children);

signals:
    void signalOpenMenu(ClientMenuClass *menu);
    void signalDefaultMenuContainerHeightChanged();
    void signalPressDefaultMenu(DefaultMenuContainer *w);

public slots:
    void currentSkinChanged();
    void slotMenuChangeHorizontalExpandStatus(bool wide);
    void slotExpandBtnClicked(bool);
    void slotExpandStateChange();
    void slotDefaultSubMenuContainerHeightChanged();
    void slotCloseMenuDialog();
    void slotMenuAction();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void buildPopupMenu(ClientMenuClass *menu, QMenu *target, int depth);
    void resetPopupCaption(const QString &caption);
    void addRow(SubMenuItem *row);
    void showPopup();
    QString groupIconPath() const;

    QFrame *m_subFrame = nullptr;
    QList<SubMenuItem *> m_rows;
    DefaultMenuContainerTitle *m_title = nullptr;
    VxLabel *m_name = nullptr;
    QToolButton *m_icon = nullptr;
    QPushButton *m_expandBtn = nullptr;
    ClientMenuClass *m_menu = nullptr;
    int m_titleHeight = 30;
    int m_itemHeight = 30;
    int m_iconWidth = 0;
    int m_iconHeight = 0;
    bool m_expanded = false;
    bool m_wide = true;
    QString m_normalIcon;
    DefaultCustomMenu *m_popup = nullptr;
    QLabel *m_popupCaption = nullptr;
    QMap<QAction *, ClientMenuClass *> m_actionMap;
};

// The "收藏" group: the user's collected custom menus.
class VXMAINFRAME_EXPORT CustomMenuContainer : public DefaultMenuContainer
{
public:
    explicit CustomMenuContainer(QWidget *parent = nullptr);
    ~CustomMenuContainer() override;

    void setMenu(ClientMenuClass *menu) override;
    void refreshCollectList();
    void onSkinChanged();

private:
    void rebuildCollectPopup();
    QString collectIconPath() const;
};

// The page the client container shows when no menu page is open.
class VXMAINFRAME_EXPORT HDefaultPage : public QFrame
{
    Q_OBJECT
public:
    explicit HDefaultPage(QWidget *parent = nullptr);
};
