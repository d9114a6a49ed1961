#pragma once

#include "../appcore_global.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QVariant>
#include <QVariantMap>
#include <QMutex>
#include <QTimer>
#include <QWidget>

#include <vxskin/ihskin.h>

class CustomLoginBtn;
class DazazaElidedLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QListView;
class QStringListModel;
class QModelIndex;
class AnimationStackWidget;
class DazazaPushButton;
class VxDialog;
class VxStatusLabel;
class QThread;

// One bound asset account of the logged-in user.
struct VxBindAccountInfo
{
    QString fundAccount;
    QString tradingAccount;
    QString extSystemCode;
    QString assetProp;
    QString passStatus;
    QString accountName;
    QString clientNo;
    QString systemNodeId;
    QString systemNode;
};
Q_DECLARE_METATYPE(VxBindAccountInfo)

// The trading login window: user name, password and an optional dynamic
// token, the remind line, and the hand-over to the main frame.
class APPCORE_EXPORT HLoginMainScreen : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit HLoginMainScreen(QWidget *parent = nullptr);
    ~HLoginMainScreen() override;

    void showRemindMessage(const QString &text, const QString &code);
    void unlockInputs();
    void lockInputs();
    bool canLogin() const;
    QStringList getUserNameList();
    // 1: both documents current, 0: changed or missing, 2: the current ids
    // were not obtained. Waits for the service without taking user input.
    int judgePolicyVersion();
    void setPolicyTimeout(int ms) { m_policyTimeoutMs = ms; }
    QString encodePassword(const QString &text) const;
    bool hasAbnormalAccount() const;
    // Terminal information reports: 0 nothing to report, 1 sent, 2 (futures
    // only) the system information could not be collected.
    int superviseMsgSubmitReq();
    int OptionSuperviseMsgSubmitReq();
    void setReportTimeout(int ms) { m_reportTimeoutMs = ms; }
    void loadUserMenu(const QString &userId);
    void enterMainWindow();
    void loadSkin(const QVariant &skinData) override;

    QList<VxBindAccountInfo> boundAccounts() const { return m_bindAccounts; }
    QStringList getMacList() const;
    QVariantList getScreenInfoList() const;
    QString checkCode() const;
    // The check code of the proof texts of the two modules in the folder.
    static QString checkCodeIn(const QString &folder);
    void switchTolvarNetAddr(const QString &strIpPort);

    // How a gateway-seen address splits: IPv4 "ip:port", IPv6 with port
    // (the last part is the port), or an address alone.
    struct IipParts
    {
        QString address;
        QString port;
    };
    static IipParts splitIip(const QString &iip);

    // The login answer's time-out (10 s).
    void setLoginTimeout(int ms) { m_loginTimeoutMs = ms; }
    QString gatewaySeenAddress() const { return m_gatewayIp; }
    QString gatewaySeenPort() const { return m_gatewayPort; }

signals:
    void signalLoginModeChanged(const QString &model);
    void signalSendRequest(const QVariant &data);
    void signalSubMsgType(const QVariant &data);
    void signalLoginToMainFrame();
    void signalLoadBasePlugins();
    void signalLoadPlugins();
    void signalGetMainCheckResponse(const QString &, const QList<VxBindAccountInfo> &);
    void signalCloseWidget();
    void signalSendMenuAuth(const QList<QVariantMap> &);
    void signalLoginSucessed(const QString &userName, const QString &passWord);
    void signalGetVersionIDs();

public slots:
    void slotReceiveResponse(const QVariant &msgType, const QVariant &data);
    void slotNetTypeBtnClicked();
    void slotSettingBtnClicked();
    void slotReceiveEvent(const QVariant &eventId, const QVariant &data);
    void slotMainFrameLoadFinished();
    void slotMinBtnPressed();
    void slotCloseBtnPressed();
    void slotLoginBtnPressed();
    void slotTextChanged();
    void sloShortcutPressed();
    void slotPasswordEdited();
    void slotExternTips(bool hasError, const QString &statusMsg);
    void slotLoginClicked(const QVariantMap &map);
    void on_pushButton_registerAccount_clicked();
    void on_pb_privacyPolicy_3_clicked();
    void on_pb_agreementLicense_3_clicked();
    void slotMainCheckPassword(const QString &tradingAccount, const QString &password);
    void slotResetBtnClicked();
    void slotNetStatusChanged();
    void showUserNamePopup();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildForm();
    void buildCarousel(QWidget *host);
    bool slideCarousel(int timerId);
    void buildUserNamePopup();
    void chooseUserName(const QModelIndex &index);
    bool filterUserNameEvent(QEvent *event);
    void readNetworkInfo();
    void applyTestModeBanner(QWidget *host);
    void setShortcutsConnected(bool on);
    QVariantMap loginRequest(const QString &user, const QString &password, const QString &token, bool fromForm) const;
    void sendLogin(const QVariantMap &request);
    QString errorText(const QString &status, const QString &description) const;
    void handleLoginAnswer(const QList<QVariantMap> &rows);
    void handleLoginSuccess(const QVariantMap &row);
    void handleCheckPasswordAnswer(const QVariantMap &row);
    void showPasswordCheck();
    struct Report
    {
        QMutex lock;
        int pending = 0;
        QString status = QStringLiteral("0");
        QTimer *timer = nullptr;
    };
    void armReport(Report &report, const QString &timeoutText);
    QString reportAddress() const;
    QString reportPort() const;
    void handleReportAnswer(bool futures, const QVariantMap &row);
    bool handleReportRejection(const QVariantMap &row);
    void handleAccountStates(const QList<QVariantMap> &rows);
    void handleMenuRights(const QList<QVariantMap> &rows);
    void handleRejection(const QVariantMap &row);
    void stopLoginTimer();
    void confirmChangedDocuments();
    void startUpdateCheck();
    void checkUpdate(const QString &latest);
    void requestAccountStates();

    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_token = nullptr;
    CustomLoginBtn *m_loginButton = nullptr;
    DazazaElidedLabel *m_remind = nullptr;
    DazazaPushButton *m_netType = nullptr;
    QListView *m_userPopup = nullptr;
    QStringListModel *m_userNames = nullptr;
    AnimationStackWidget *m_imageStack = nullptr;
    int m_slideTimerId = 0;
    VxDialog *m_netDialog = nullptr;
    QLabel *m_localNetFlag = nullptr;
    QWidget *m_bigImage = nullptr;
    class LoginSystemSettingPanel *m_settingPanel = nullptr;
    QPushButton *m_consent = nullptr;
    VxStatusLabel *m_netStatus = nullptr;
    QLabel *m_version = nullptr;
    QShortcut *m_enter = nullptr;
    QShortcut *m_return = nullptr;
    QVariantMap m_screenInfo;
    QString m_remindText;
    QList<VxBindAccountInfo> m_bindAccounts;
    QMap<QString, QString> m_accountSystemCodes;
    QString m_gatewayIp;
    QString m_gatewayPort;
    int m_loginTimerId = 0;
    // From the press of the login button until its answer, refusal or
    // time-out unlocks the inputs again.
    bool m_loginUnderway = false;
    int m_loginTimeoutMs = 10000;
    int m_policyTimeoutMs = 10000;
    int m_reportTimeoutMs = 40000;
    Report m_futuresReport;
    Report m_optionsReport;
    QThread *m_worker = nullptr;
    class UpdateChecker *m_updateChecker = nullptr;
    class QProgressBar *m_downLoadBar = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
