#include "vxuuid.h"

#include <QDateTime>
#include <QNetworkInterface>
#include <QUuid>

CVxUUID::CVxUUID()
    : m_lastTime(QTime::currentTime().msecsSinceStartOfDay())
{
}

CVxUUID::~CVxUUID() = default;

// Made on first use; the function-local static is safe against concurrent
// first calls and is destroyed when the library unloads.
CVxUUID *CVxUUID::GetInstance()
{
    static CVxUUID instance;
    return &instance;
}

// Stored once, when the login succeeds; ids made before carry an empty name.
void CVxUUID::setLoginName(const QString &name)
{
    m_loginName = name;
}

QString CVxUUID::getLoginName() const
{
    return m_loginName;
}

QString CVxUUID::GetUuid()
{
    return m_loginName + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128);
}

// A local time stamp to the millisecond followed by a counter of the stamps
// made within that millisecond. Meant for one thread at a time.
QString CVxUUID::GetDataTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int msecs = now.time().msecsSinceStartOfDay();
    if (msecs == m_lastTime) {
        ++m_sequence;
    } else {
        m_lastTime = msecs;
        m_sequence = 0;
    }
    return now.toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QString::number(m_sequence);
}

// The hardware addresses of every interface that is up and not a loop-back,
// concatenated without separators; all-zero addresses are left out.
QString CVxUUID::GetMac()
{
    QString result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        const QStringList parts = iface.hardwareAddress().split(QLatin1Char(':'));
        if (parts.size() != 6)
            continue;
        bool allZero = true;
        for (const QString &part : parts) {
            if (part != QLatin1String("00")) {
                allZero = false;
                break;
            }
        }
        if (allZero)
            continue;
        result += parts.join(QString());
    }
    return result;
}
