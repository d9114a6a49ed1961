#pragma once

#include "../vxmainframe_global.h"

#include <QFrame>
#include <QMap>
#include <QPoint>
#include <QVariantMap>

class DockTitleTabButton;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QToolButton;
class VXDockWidget;

// What a title bar keeps of one instance, handed over when the instance
// moves to another dock.
struct DockTabState
{
    QVariantMap account;
    bool ownAccount = false;
    QVariantMap systemButtons;
    qint8 accountWidgetFlag = 0;
    QList<QWidget *> rightWidgets;
    QList<QWidget *> visibleRightWidgets;
    QList<QWidget *> leftWidgets;
    QList<QWidget *> visibleLeftWidgets;
};

// The bar at the top of a dock: one tab per plug-in instance (or a plain
// title for one), the instance's custom widgets, the account selector and
// the system buttons; dragging it moves the dock.
class VXMAINFRAME_EXPORT DockTitleBarWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool titleSelected READ titleSelected WRITE setTitleSelected STORED true DESIGNABLE true
                   SCRIPTABLE true)
public:
    explicit DockTitleBarWidget(QWidget *parent = nullptr);

    VXDockWidget *ownerDock() const;

    void addPluginTab(const QString &id, const QString &title, const QString &iconName);
    void removePluginTab(const QString &id);
    void updatePluginTab(const QString &id, const QString &title, const QString &iconName);
    void selectPluginTab(const QString &id);
    void setSystemButtonVisible(QString key, const QString &id, bool visible);
    void setAccountWidgetFlag(const QString &id, int flag);
    void setPluginTabColorFlag(const QString &id, const QString &flag);
    void setPluginTabTextColorFlag(const QString &id, const QString &flag);
    void applyAccountToPlugins(const QVariantMap &account, bool force);
    void refreshAccountList();
    void setLayoutUnlocked(bool unlocked);
    void setMaximizeButtonVisible(bool visible);
    void setCollectChecked(bool checked);
    void resetSizeControls();
    bool titleSelected() const { return m_titleSelected; }
    void setTitleSelected(bool selected);
    bool takePluginTabState(const QString &id, DockTabState &state);
    void restorePluginTabState(const QString &id, const DockTabState &state);
    void initLayout();

    QString currentInstanceId() const { return m_currentId; }
    QStringList tabIds() const { return m_tabs.keys(); }
    DockTitleTabButton *tab(const QString &id) const { return m_tabs.value(id); }
    QVariantMap account(const QString &id) const { return m_accounts.value(id); }
    bool isLayoutUnlocked() const { return m_unlocked; }

signals:
    void signalShowPluginWidget(QString pluginInstanceID);
    void signalDockWidgetClose();
    void signalDockWidgetMoving();
    void signalDockWidgetMoved();
    void signalDockWidgetMaximize(bool bMaximize);
    void signalPluginCurrentAccountChanged(QString pluginInstanceID, QVariantMap account);
    void signalClosePluginWidget(QString pluginInstanceID);
    void signalPluginDragOut(QString pluginInstanceID);
    void signalPluginCopy(QString pluginInstanceID);
    void signalUnlock();
    void sigSetDockWidth(int width);
    void sigSetDockHeight(int height);
    void sigDragOver(QPoint globalPos);

public slots:
    void slotAddPluginCustomWidget(QString pluginInstanceID, QWidget *widget, bool bRight);
    void slotDeletePluginCustomWidget(QString pluginInstanceID, QWidget *widget);
    void slotSetCurrentAccount(QString pluginInstanceID, QVariantMap account);
    void slotClosePluginWidget(QString pluginInstanceID);
    void slotSwithPluginInstance(QString pluginInstanceID);
    void slotDockSizeChanged(QSize size);

private slots:
    void onbtnSettingClicked();
    void onbtnRefreshClicked();
    void onbtnMaximizeClicked();
    void onbtnCloseClicked();
    void onbtnCopyClicked();
    void slotTradeAccountChanged(QString s);
    void onTitleButtonClicked();
    void onSaveSizeTypeIndexChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initUi();
    void initConnect();
    void createEnableDockButton();
    void setIconName(QToolButton *button, const QString &iconName);
    void setPlainTitle(const QString &title, const QString &iconName);
    bool askUnlock();
    void reportSystemButtonClicked(const QString &name);
    bool allCloseFlags() const;
    void applyCloseFlag(bool flag);
    void applyButtonFlags();
    bool isOnTab(const QPoint &pos) const;
    void moveDock(const QPoint &globalPos);
    bool isSysAdmin() const;
    void connectAccountCombo(bool on);

    QLabel *m_titleLabel = nullptr;
    QToolButton *m_titleIcon = nullptr;
    QComboBox *m_accountCombo = nullptr;
    QPushButton *m_copyBtn = nullptr;
    QPushButton *m_settingBtn = nullptr;
    QPushButton *m_refreshBtn = nullptr;
    QPushButton *m_maximizeBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QComboBox *m_sizeTypeCombo = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLabel *m_heightLabel = nullptr;
    QLineEdit *m_widthEdit = nullptr;
    QLineEdit *m_heightEdit = nullptr;
    QPushButton *m_enableDockBtn = nullptr;
    QPushButton *m_collectBtn = nullptr;
    QHBoxLayout *m_mainLayout = nullptr;
    QSpacerItem *m_mainSpacer = nullptr;
    bool m_pressed = false;
    QPoint m_pressOffset;
    QPoint m_lastGlobalPos;
    bool m_titleSelected = false;
    bool m_unlocked = false;
    bool m_maximizeWanted = false;
    QString m_currentId;
    QWidget *m_tabRow = nullptr;
    QHBoxLayout *m_tabLayout = nullptr;
    QSpacerItem *m_tabSpacer = nullptr;
    QMap<QString, DockTitleTabButton *> m_tabs;
    QMap<QString, QVariantMap> m_accounts;
    QMap<QString, bool> m_ownAccount;
    QMap<QString, QVariantMap> m_systemButtons;
    QMap<QString, qint8> m_accountWidgetFlags;
    QMap<QString, QList<QWidget *>> m_rightWidgets;
    QMap<QString, QList<QWidget *>> m_visibleRightWidgets;
    QMap<QString, QList<QWidget *>> m_leftWidgets;
    QMap<QString, QList<QWidget *>> m_visibleLeftWidgets;
    QMetaObject::Connection m_accountConnection;
};
