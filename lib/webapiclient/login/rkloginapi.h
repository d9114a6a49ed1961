#pragma once

#include "../http/downloadmanager.h"
#include "../webapiclient_global.h"

#include <appcfgstore/rkuser.h>

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QStringList>

class QNetworkCookieJar;

// What the login screen types in.
struct TAG_LOGIN
{
    QString account;
    QString spareText;
    QString password;
    QString verifyCode;
    qint32 spareNumber = -1;
};

// The image kind requested last ("INDEX_SLIDING_DATA" or
// "BANNER_SLIDING_DATA"); empty until the first request.
WEBAPICLIENT_EXPORT extern QString g_adsDownloadKind;

using UserInfo = USERINFO;
using LOGIN = TAG_LOGIN;

// The data terminal's login client: normal, simulated (test builds only)
// and alternate login, user information, password change, the product
// configuration's host rules and the login page's images. Every outcome is
// a signal. Logins and password changes go only to https addresses (or
// http on loopback); no line it logs holds a password, token or cookie.
class WEBAPICLIENT_EXPORT RkLoginApi : public QObject
{
    Q_OBJECT

public:
    explicit RkLoginApi(QObject *parent = nullptr);
    ~RkLoginApi() override;

    void requestService(const TAG_LOGIN &login);
    void requestSimulateLogin(const QString &account);
    void requestUserInfo(const USERINFO &info);
    void requestChangedPwd(const QString &oldPwd, const QString &newPwd);
    void requestLoginAESystem(const TAG_LOGIN &login);
    QList<QNetworkCookie> getCookieJar() const;
    void setCookieHeader(const QString &text);
    QByteArray cookieHeader() const { return m_cookieHeader; }
    void requestMatchsHostList();
    void requestAdsImages(const QString &url = QString());
    void requestBannerSlideImages();

    // The image folders of the two kinds.
    static QString adsFolder();
    static QString bannerFolder();
    // The product configuration's address (the token in its query).
    static QUrl productConfigUrl();

public slots:
    void getAESystemVerifycode(const QUrl &url);

signals:
    void signalLoginStatus(const UserInfo &info, const QString &result);
    void signalAdsFinished();
    void signalRequestFinished();
    void signalChgPwdResult(const QString &result, int state = 0);
    void signalVerifyCodeDataChanged(const QByteArray &data);
    void signalBannerSlideFinished();

private slots:
    void slotDisposeAdsImages(const QByteArray &res, QStringList &adsList, bool &update);
    void slotDisposeLoginResult(const QByteArray &res);
    void slotDisposeChgPwdResult(const QByteArray &res);
    void slotDisposeTokenToAPIResult(const QByteArray &res);
    void slotDisposeAEsystemLoginResult(const QByteArray &res);

private:
    bool parseLoginResult(const QByteArray &data, QString &msg, USERINFO &info);
    bool parseUserInfoResult(const QByteArray &data, QString &msg, USERINFO &info);
    void postData(const QUrl &url, const QByteArray &body);
    void sendLogin(const QString &account, const QString &password, bool simulated);
    void requestImages(const QString &kind, bool retried);
    void imagesAnswered(const QString &kind, const QString &folder, bool retried,
                        bool success, const QByteArray &data);
    void downloadKindFinished(const QString &kind);

    DownloadManager m_download;
    QByteArray m_cookieHeader;
    QNetworkCookieJar *m_cookieJar = nullptr;
};

Q_DECLARE_METATYPE(USERINFO)
