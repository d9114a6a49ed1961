#pragma once

#include "appcfgstore_global.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

// The logged-in user's record; the default record is "no user".
struct USERINFO
{
    QString logName;
    QString userName;
    QString userId;
    QString userImage;
    QString token;
    qint32 userSts = -1;
    qint32 userProdLvl = -1;
    QString userProdEndDt;
    QString custMgrName;
    QString custMgrContact;
};

struct RkRight
{
    QString rightCode;
    QString rightName;
};

// The current user of the market and data pages. Worker threads read it as
// well, so the record is kept under a lock and handed out as a copy.
class APPCFGSTORE_EXPORT RkUser : public QObject
{
    Q_OBJECT

public:
    static RkUser *instance();

    USERINFO basicInfo() const;
    void setBasicInfo(const USERINFO &info);

    QString userName() const;
    void setUserName(const QString &name);
    QString getUserToken() const;
    void setUserToken(const QString &token);
    QString getIp() const;
    void setIp(const QString &ip);
    int getPort() const;
    void setPort(int port);
    bool needChangePasswd() const;
    void setNeedChangePasswd(bool need);
    int loginLeftCount() const { return m_loginLeft; }
    bool isClientQuitLogout() const;
    void setClientStatus(bool quit);
    // Placeholder rights; nothing decides on them.
    QList<RkRight> userRights() const;

    // The default server address ("rkcore.ini:User/server" of the
    // installation).
    static QString defaultServerAddress();

signals:
    void signalUserChanged();

public slots:
    void setUserRights(const QString &rightJson);

private:
    RkUser();

    mutable QMutex m_mutex;
    QString m_userName;
    QString m_userId;
    bool m_needChangePasswd = false;
    const int m_loginLeft = 5;
    USERINFO m_basicInfo;
    QList<RkRight> m_rights;
    QString m_ip;
    bool m_clientQuit = false;
    int m_port = 8443;
};
