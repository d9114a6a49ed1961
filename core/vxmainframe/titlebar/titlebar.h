#pragma once

#include "../vxmainframe_global.h"

#include <vxcore/ihmemory.h>
#include <vxskin/ihskin.h>

#include <QFrame>
#include <QPoint>

class QLabel;
class QPushButton;
class QSettings;
class QUrl;

// The strip across the top of the main frame: logo, advertisement, tool
// buttons and window buttons. The skin menu and the advertisement are its
// own; every other button is reported through a signal.
class VXMAINFRAME_EXPORT TitleBar : public QFrame, public IHMemory, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHMemory IHSkin)
public:
    explicit TitleBar(QWidget *parent = nullptr);
    ~TitleBar() override;

    QPoint showMainPageBtnCenter() const;
    void showTitleWidgets();
    void hideTitleWidgets();
    void setMaxBtnState(int state);

    // The advertisement file (application folder + "/res/advertisement/topbar.ini").
    static QString advertisementFile();
    // A URL the advertisement may open: http and https only.
    static bool isOpenableUrl(const QUrl &url);

signals:
    void signalMinimized();
    void signalMaximized();
    void signalRecoverd();
    void signalSizeChanged();
    void signalClose();
    void signalShowMainPage();
    void signalChatBtn();
    void signalConfig();
    void signalSelectPlugin();
    void signalSelectChart();
    void signalCloudClick();
    void signalOpenMenu(QString menuId);
    void signalAdvertisementTriggered(bool bClose);

public slots:
    void slotSkinClick();
    void slotCfgClicked();

private slots:
    void slotMaxBtnClicked();

public:
    Q_INVOKABLE void restore() override {}
    Q_INVOKABLE void save() override {}
    Q_INVOKABLE void loadSkin(const QVariant &skinData) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initAdvertisement();
    bool setAdvertisementContent(const QString &valueType, const QString &value, QLabel *label);
    void closeAdvertisement();
    static bool isMovable();
    static bool isPaperMode();
    QPushButton *makeButton(const QString &name, const QString &tip);

    QLabel *m_logo = nullptr;
    QLabel *m_adLabel = nullptr;
    QPushButton *m_closeAdBtn = nullptr;
    int m_retryTimerId = 0;
    QSettings *m_adSettings = nullptr;
    bool m_triggerOnce = false;
    QPushButton *m_chartBtn = nullptr;
    QPushButton *m_selectPluginBtn = nullptr;
    QPushButton *m_showMainPageBtn = nullptr;
    QPushButton *m_chatBtn = nullptr;
    QPushButton *m_cloudBtn = nullptr;
    QPushButton *m_skinBtn = nullptr;
    QPushButton *m_cfgBtn = nullptr;
    QPushButton *m_sizeBtn = nullptr;
    QPushButton *m_minimizeBtn = nullptr;
    QPushButton *m_maxBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QPushButton *m_newSkinMarker = nullptr;
    QFrame *m_separator = nullptr;
    QPushButton *m_newSysSetMarker = nullptr;
};
