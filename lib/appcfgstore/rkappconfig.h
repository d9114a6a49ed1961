#pragma once

#include "appcfgstore_global.h"
#include "rkuser.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMap>
#include <QMutex>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// The data terminal's application configuration: identity of the
// application and the logged-in user, the application and user tokens with
// their renewal, the export authority and the request headers.
//
// Requests, answers and timers run in the main thread. Worker threads read
// the tokens and the user record (addHeaders, getUserInfo): those are kept
// under a lock and handed out as copies. Token requests go only to https
// addresses or to loopback.
class APPCFGSTORE_EXPORT RkAppConfig : public QObject
{
    Q_OBJECT

public:
    struct Token
    {
        QString token;
        qint32 duration = 0;
    };

    // Made on first call, after the application object holds the identity;
    // with an application id and key it asks for the application token at
    // once.
    static RkAppConfig *instance();

    QString getAppToken() const;
    int getAppTokenExpiresin() const;
    QString getUserToken() const;
    QString getProuctId() const;
    USERINFO getUserInfo() const;
    QMap<QString, QString> getTokenAddonMap() const;
    QString getMacOsAddress() const;
    QString getHostIpAddress() const;
    QString getCurrentVersion() const;
    QString getAppInforamation() const;
    bool canExport(const QString &moduleCode) const;

    void setUserInfo(const USERINFO &info);
    void setAppSkey(const QString &key);
    void setProductId(const QString &id);
    void setServerDateTime(const QDateTime &dateTime);

    // Content-Type, "kmz-language" and the token headers.
    void addHeaders(QNetworkRequest &request) const;

    // Renewal after four fifths of a token's life, at least 5000 ms.
    static int renewalInterval(int durationSeconds);
    // Seams: the retry delays (5000 and 2000 ms) and a fixed renewal
    // interval in place of the one from the duration (0: from the duration).
    void setRetryDelays(int tokenMs, int exportMs);
    void setRenewalInterval(int ms);
    // The intervals of the running timers; 0 when a timer is not running.
    int appTokenTimerInterval() const { return m_appTimer ? m_appInterval : 0; }
    int userTokenTimerInterval() const { return m_userTimer ? m_userInterval : 0; }
    // Failed export-authority requests of this process.
    static int exportFailureCount();

public slots:
    void requestAppToken();
    void requestUserToken();
    void requestModuleExportAuthority();
    void disposeErrorExportRequest();
    void slotTokenAddonRes(const QMap<QString, QString> &map);

signals:
    void signalInited();
    void signalAppTokenChanged();
    void signalTokenAddonChanged();
    void signalExportAuthorityUpdate();
    void signalUserTokenChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    friend class TestAppCfgStore;
    RkAppConfig();
    ~RkAppConfig() override;

    QString signFlag(const QString &timestamp) const;
    static bool parseToken(const QByteArray &body, Token &token);
    QNetworkAccessManager *newManager();
    QNetworkRequest tokenRequest(const QUrl &url) const;
    void restartTimer(int &timerId, int &interval, int durationSeconds);
    void stopTimer(int &timerId);
    void onAppTokenReply(QNetworkReply *reply, QNetworkAccessManager *manager);
    void onUserTokenReply(QNetworkReply *reply, QNetworkAccessManager *manager);
    void onExportReply(QNetworkReply *reply, QNetworkAccessManager *manager);

    mutable QMutex m_mutex; // guards the identity, tokens, user record and maps
    QString m_appId;
    QString m_appKey;
    QString m_productId;
    int m_appTimer = 0;
    int m_userTimer = 0;
    QDateTime m_serverDateTime;
    USERINFO m_userInfo;
    QMap<QString, QString> m_tokenAddonMap;
    QJsonArray m_exportAuthority;
    Token m_userToken;
    Token m_appToken;

    bool m_gotFirstAppToken = false;
    int m_appInterval = 0;
    int m_userInterval = 0;
    int m_tokenRetryMs = 5000;
    int m_exportRetryMs = 2000;
    int m_fixedInterval = 0;
};
