#include "rkuser.h"

#include <rkcore/rkcore.h>

#include <QMutexLocker>

RkUser *RkUser::instance()
{
    static RkUser *user = new RkUser;
    return user;
}

RkUser::RkUser()
    : m_ip(defaultServerAddress())
{
}

QString RkUser::defaultServerAddress()
{
    return RkCore::instance()->value(QStringLiteral("servercfg.ini:User/server"),
                                     QStringLiteral("api.dataterminal.example")).toString();
}

USERINFO RkUser::basicInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_basicInfo;
}

void RkUser::setBasicInfo(const USERINFO &info)
{
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        if (info.userName != m_userName)
            m_userName = info.userName;
        m_basicInfo = USERINFO();
        m_basicInfo = info;
        if (info.userId == m_userId)
            return;
        m_userId = info.userId;
        changed = info.userSts == 0 || info.userId.isEmpty() || info.token.isEmpty();
    }
    if (changed)
        emit signalUserChanged();
}

QString RkUser::userName() const
{
    QMutexLocker lock(&m_mutex);
    return m_userName;
}

void RkUser::setUserName(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    if (name != m_userName)
        m_userName = name;
}

QString RkUser::getUserToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_basicInfo.token;
}

void RkUser::setUserToken(const QString &token)
{
    QMutexLocker lock(&m_mutex);
    m_basicInfo.token = token;
}

QString RkUser::getIp() const
{
    QMutexLocker lock(&m_mutex);
    return m_ip;
}

void RkUser::setIp(const QString &ip)
{
    const QString value = ip.isEmpty() ? defaultServerAddress() : ip;
    QMutexLocker lock(&m_mutex);
    m_ip = value;
}

int RkUser::getPort() const
{
    QMutexLocker lock(&m_mutex);
    return m_port;
}

void RkUser::setPort(int port)
{
    QMutexLocker lock(&m_mutex);
    m_port = port == 0 ? 8443 : port;
}

bool RkUser::needChangePasswd() const
{
    QMutexLocker lock(&m_mutex);
    return m_needChangePasswd;
}

void RkUser::setNeedChangePasswd(bool need)
{
    QMutexLocker lock(&m_mutex);
    m_needChangePasswd = need;
}

bool RkUser::isClientQuitLogout() const
{
    QMutexLocker lock(&m_mutex);
    return m_clientQuit;
}

void RkUser::setClientStatus(bool quit)
{
    QMutexLocker lock(&m_mutex);
    m_clientQuit = quit;
}

QList<RkRight> RkUser::userRights() const
{
    QMutexLocker lock(&m_mutex);
    return m_rights;
}

void RkUser::setUserRights(const QString &rightJson)
{
    if (rightJson.isEmpty()) {
        qWarning() << "user rights is empty";
        return;
    }
    // The text is not read: the list is a fixed placeholder of ten entries.
    QList<RkRight> rights;
    for (int i = 0; i < 10; ++i)
        rights.append({QString::number(i), QStringLiteral("Right:") + QString::number(i)});
    QMutexLocker lock(&m_mutex);
    m_rights = rights;
}
