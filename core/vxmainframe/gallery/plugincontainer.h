#pragma once

#include "../vxmainframe_global.h"

#include <QFrame>
#include <QToolButton>
#include <QVariantList>
#include <QVariantMap>

class QLabel;
class QPushButton;

// The title bar of a gallery group: a release reports a toggle.
class VXMAINFRAME_EXPORT PluginContainerTitle : public QFrame
{
    Q_OBJECT
public:
    explicit PluginContainerTitle(QWidget *parent = nullptr);
    ~PluginContainerTitle() override;

signals:
    void expandStateChange();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// One plug-in of a gallery group; its release ends a dock drag.
class VXMAINFRAME_EXPORT PluginButton : public QToolButton
{
    Q_OBJECT
public:
    explicit PluginButton(QWidget *parent = nullptr);

signals:
    void signalDockWidgetMoved(QString constainerID);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// One collapsible group of the gallery: plug-in buttons in two columns.
class VXMAINFRAME_EXPORT PluginContainer : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int iconwidth READ iconwidth WRITE setIconwidth)
    Q_PROPERTY(int iconheight READ iconheight WRITE setIconheight)
    Q_PROPERTY(int btnwidth READ btnwidth WRITE setBtnwidth)
    Q_PROPERTY(int btnheight READ btnheight WRITE setBtnheight)
public:
    explicit PluginContainer(QWidget *parent = nullptr);
    ~PluginContainer() override;

    void setTitle(const QString &title);
    void setIcon(const QString &path);
    void setPluginList(const QVariantList &list);
    void refreshPluginButtons();
    void setExpand(bool expand);
    void setBackMode();
    bool isExpanded() const { return m_expanded; }
    int listHeight() const { return m_listHeight; }

    int iconwidth() const { return m_iconWidth; }
    int iconheight() const { return m_iconHeight; }
    int btnwidth() const { return m_btnWidth; }
    int btnheight() const { return m_btnHeight; }
    void setIconwidth(int v);
    void setIconheight(int v);
    void setBtnwidth(int v);
    void setBtnheight(int v);

    QVariantList pluginList;

signals:
    void addNewPluginInstance(QString id, QString title, QVariantMap customProp);
    void signalPluginContainerHeightChanged();
    void signalBackToPluginTemplete();
    void signalDockWidgetMoved(QString constainerID);

private slots:
    void slotExpandBtnClicked(bool expand);
    void slotbackBtnClicked();
    void slotPluginContainerClicked();
    void slotExpandStateChange();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initUi();
    void applyIconSize();

    PluginContainerTitle *m_title = nullptr;
    QToolButton *m_icon = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_expandBtn = nullptr;
    QPushButton *m_backBtn = nullptr;
    QFrame *m_list = nullptr;
    bool m_expanded = false;
    int m_titleHeight = 30;
    int m_listHeight = 0;
    int m_iconWidth = 20;
    int m_iconHeight = 20;
    int m_btnWidth = 50;
    int m_btnHeight = 50;
};
