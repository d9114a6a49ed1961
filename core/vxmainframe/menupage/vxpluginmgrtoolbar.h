#pragma once

#include "../vxmainframe_global.h"

#include <QFrame>
#include <QUrl>
#include <QVariantMap>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

// The strip above a menu page: collect, save, save as, lock, recover,
// menu properties and the trading account of the page.
class VXMAINFRAME_EXPORT VXPluginMgrToolBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QUrl layoutSavePath READ layoutSavePath WRITE setLayoutSavePath STORED true)
    Q_PROPERTY(QUrl saveAsPath READ saveAsPath WRITE setSaveAsPath STORED true)
    Q_PROPERTY(QUrl collectedIconPath READ collectedIconPath WRITE setCollectedIconPath STORED true)
    Q_PROPERTY(QUrl unCollectedIconPath READ unCollectedIconPath WRITE setUnCollectedIconPath STORED true)
public:
    explicit VXPluginMgrToolBar(QWidget *parent = nullptr);

    QUrl layoutSavePath() const { return m_layoutSavePath; }
    QUrl saveAsPath() const { return m_saveAsPath; }
    QUrl collectedIconPath() const { return m_collectedIconPath; }
    QUrl unCollectedIconPath() const { return m_unCollectedIconPath; }
    void setLayoutSavePath(const QUrl &url);
    void setSaveAsPath(const QUrl &url);
    void setCollectedIconPath(const QUrl &url);
    void setUnCollectedIconPath(const QUrl &url);

    bool isCollected() const;
    void setCollected(bool collected);
    void toggleCollect();
    bool isCustomMenu() const { return customMenu; }
    void setCustomMenu(bool custom);
    bool accountVisible() const { return m_accountVisible; }
    void setAccountVisible(bool visible);
    bool recoverVisible() const { return m_recoverVisible; }
    void setRecoverVisible(bool visible);
    void setMutableChecked(bool checked);
    bool isMutableChecked() const;
    QVariant toolBarData() const;
    void setToolBarData(const QVariant &data);
    QVariantMap menuProperties() const { return m_menuProperties; }
    void setMenuProperties(const QVariantMap &properties);
    QString menuPropertiesJson() const;
    void refreshTradeAccounts();
    void showToolBar();
    void hideToolBar();

signals:
    void signalAccountChanged(QVariantMap data);
    void signalTabMutableChanged(bool bMutable);
    void signalChangeCollectState(bool bCollected);
    void signalChangeCollectStateJustStatue(bool bCollected);
    void signalSaveLayout();
    void signalCopyLayout();
    void signalRecover();

private slots:
    void slotTradeAccountChanged(QString s);
    void on_toolButton_savelayout_clicked();
    void on_toolButton_saveas_clicked();
    void on_pushButton_recover_clicked();
    void on_toolButton_collect_clicked();
    void on_pushButton_setting_clicked();

private:
    QIcon skinIcon(const QUrl &url) const;
    void applyCollectLook();
    QStringList tradeAccounts() const;

    QToolButton *toolButton_collect = nullptr;
    QToolButton *toolButton_savelayout = nullptr;
    QToolButton *toolButton_saveas = nullptr;
    QLabel *label_tradtradingaccount = nullptr;
    QComboBox *comboBox_tradingaccount = nullptr;
    QPushButton *pushButton_fix = nullptr;
    QPushButton *pushButton_recover = nullptr;
    QPushButton *pushButton_setting = nullptr;
    QUrl m_layoutSavePath;
    QUrl m_saveAsPath;
    QUrl m_collectedIconPath;
    QUrl m_unCollectedIconPath;
    bool m_accountVisible = true;
    QVariantMap m_menuProperties;
    bool m_recoverVisible = false;
    bool customMenu = false;
};
