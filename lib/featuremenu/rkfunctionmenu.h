#pragma once

#include "featuremenu_global.h"

#include <rkcore/irkskin.h>
#include <webapiclient/rkrequestmenudata.h>

#include <QDialog>
#include <QHostInfo>
#include <QPointer>

// Travels in QVariants and signal arguments as "FunctionMenuNode".
Q_DECLARE_METATYPE(_FunctionMenuNode)

class QFrame;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QToolButton;
class RkMenuWidget;

// The function menu: a frameless, shadowed pop-up with the top-level menu
// entries on the left and the entries below the selected one on the right.
// Picking an entry without children reports it, resets the selection and
// closes the menu.
class FEATUREMENU_EXPORT RkFunctionMenu : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkFunctionMenu(QWidget *parent = nullptr);
    ~RkFunctionMenu() override;

    void setFunctionMenuData(const QList<_FunctionMenuNode> &nodes);
    int actionCount() const;
    // The area (global coordinates) in which deactivation keeps the menu open.
    void setVolidRect(const QRect &rect) { m_validRect = rect; }
    int shadowBorder() const { return m_shadowBorder; }
    // Selects the first entry with children; nothing when there is none.
    void setDefaultSelected();

    QWidget *widget() override { return this; }
    void loadSkin(const QVariant &style) override;

signals:
    void sigFunctionMenuTriggered(const QString &sId, const QString &sUrl);
    void sigFunctionMenuTriggered(const _FunctionMenuNode &nodeInfo);

private slots:
    void slotMouseHovered(QListWidgetItem *item);
    void slotHoverLeave();
    void slotMenuBtnClicked(const _FunctionMenuNode &node);
    void slotItemPressed(QListWidgetItem *item);
    void slotSubMenuHovered(QListWidgetItem *item);
    void slotSubMenuHoverLeave();
    void slotNetState(QHostInfo::HostInfoError error);
    void on_toolBtnFunc_clicked();
    void refreshIcon();

protected:
    bool event(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUi();
    void createMenu();
    void createConnections();
    void initMember();
    void resetWidget();
    void setSubMenuVisible(bool visible);
    void updateMenuIcon();
    void trigger(const _FunctionMenuNode &node);
    void closeByUser();

    QList<_FunctionMenuNode> m_nodes;
    QListWidgetItem *m_selected = nullptr;
    QRect m_validRect;
    int m_shadowBorder = 8;
    qreal m_radiusX = 1;
    qreal m_radiusY = 1;
    QString m_shadowFolder;

    QFrame *m_frame = nullptr;
    QToolButton *m_toolBtnFunc = nullptr;
    RkMenuWidget *m_list = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_dragLabel = nullptr;
    QLabel *m_labelArrow = nullptr;
};
