// Session facts, the order station, the common information and settings.
#include "hcore.h"

#include "hcoreservices.h"

#include <vxdefine/constants.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QReadLocker>
#include <QWriteLocker>

namespace {

const int kMaxIdentityLength = 20;

// "1.8.0" gives "1080", "2.10.3" gives "2103", "2.1.3.4" gives "2013".
QString versionDigits(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return parts.join(QString());
    return parts.at(0) + parts.at(1).rightJustified(2, QLatin1Char('0')) + parts.at(2);
}

// "C^NTFS^237G", or "NA" when a part is missing.
QString systemPartitionText(vxcore::HCoreServices *services)
{
    const QString drive = services->systemDiskFlag();
    const QString text = drive + QLatin1Char('^') + services->diskFileSysName(drive)
                         + QLatin1Char('^')
                         + QStringLiteral("%1G").arg(services->diskTotalSize(drive));
    if (text.contains(QLatin1String("^^")))
        return QStringLiteral("NA");
    return text;
}

// Eight hex digits with a dash after the fourth: "A2B3-C4D" gives "0A2B-3C4D".
QString systemVolumeText(vxcore::HCoreServices *services)
{
    QString serial = services->diskSerialNumber(services->systemDiskFlag());
    serial.remove(QLatin1Char(' '));
    if (serial.size() < 9) {
        serial.remove(QLatin1Char('-'));
        serial = serial.rightJustified(8, QLatin1Char('0'));
        serial.insert(4, QLatin1Char('-'));
    }
    return serial;
}

} // namespace

// Built by concatenation rather than chained QString::arg, so that a value
// holding "%1" and the like is not substituted again by a later argument.
QString HCore::createOrderStation()
{
    vxcore::HCoreServices *services = vxcore::HCoreServices::current();
    const QString lan = QStringLiteral("[内网连接]");
    const bool local = IsLocalNet();
    const QString productId = services->staticCfgValue(Constants::CLIENT_PLATFORM_INFO,
                                                       Constants::CLIENT_PLATFORM_INFO_PRODUCEID);

    QString text = QStringLiteral("PC;IIP=") + (local ? lan : m_internetIP)
                   + QStringLiteral(";IPORT=") + (local ? lan : m_connectPort)
                   + QStringLiteral(";LIP=") + m_connectIP
                   + QStringLiteral(";MAC=") + m_macInfo
                   + QStringLiteral(";HD=") + services->hardDiskNumber()
                   + QStringLiteral(";PCN=") + services->hostName().left(kMaxIdentityLength)
                   + QStringLiteral(";CPU=") + services->cpuId().left(kMaxIdentityLength)
                   + QStringLiteral(";PI=") + systemPartitionText(services)
                   + QStringLiteral(";VOL=") + systemVolumeText(services)
                   + QLatin1Char('@') + productId
                   + QLatin1Char(';') + versionDigits(m_appVersion)
                   + (local ? QStringLiteral(";LAN") : QString());
    text = text.toUpper();
    text.remove(QLatin1Char(' '));
    return text;
}

QString HCore::getOrderStation()
{
    {
        QReadLocker locker(&m_lock);
        if (!m_orderStation.isEmpty())
            return m_orderStation;
    }
    QWriteLocker locker(&m_lock);
    m_orderStation = createOrderStation();
    return m_orderStation;
}

bool HCore::IsLocalNet()
{
    const QString value = vxcore::HCoreServices::current()->staticCfgValue(
        QString::fromLatin1(Constants::PORTIVA_GATEWAY), QStringLiteral("ISIIP"));
    return value.toInt() != 1;
}

QString HCore::getClientTerminalID()
{
    const QString version = vxcore::HCoreServices::current()->staticCfgValue(
        Constants::CLIENT_PLATFORM_INFO, Constants::CLIENT_PLATFORM_INFO_VERSION);
    if (version.isEmpty())
        return QStringLiteral("Kestrun-1.8.0.20190325-release");
    return version;
}

void HCore::SetAppVersion(const QString &version)
{
    {
        QReadLocker locker(&m_lock);
        if (!m_appVersion.isEmpty())
            return;
    }
    QWriteLocker locker(&m_lock);
    m_appVersion = version;
    m_orderStation = createOrderStation();
}

QString HCore::GetAppVersion()
{
    QReadLocker locker(&m_lock);
    return m_appVersion;
}

#define VXCORE_FACT(Setter, Getter, member, rebuild) \
    void HCore::Setter(QString value)                \
    {                                                \
        QWriteLocker locker(&m_lock);                \
        member = std::move(value);                   \
        if (rebuild)                                 \
            m_orderStation = createOrderStation();   \
    }                                                \
    QString HCore::Getter()                          \
    {                                                \
        QReadLocker locker(&m_lock);                 \
        return member;                               \
    }

VXCORE_FACT(setCurrentMode, getCurrentMode, m_mode, false)
VXCORE_FACT(setCurrentConnectIP, getCurrentConnectIP, m_connectIP, true)
VXCORE_FACT(setCurrentInternetIP, getCurrentInternetIP, m_internetIP, false)
VXCORE_FACT(setCurrentConnectPort, getCurrentConnectPort, m_connectPort, false)
VXCORE_FACT(setCurrentPortivaIP, getCurrentPortivaIP, m_portivaIP, false)
VXCORE_FACT(setCurrentPortivaPort, getCurrentPortivaPort, m_portivaPort, false)
VXCORE_FACT(setCurrentToken, getCurrentToken, m_token, false)
VXCORE_FACT(setCurrentMacInfo, getCurrentMacInfo, m_macInfo, true)

#undef VXCORE_FACT

void HCore::setUserID(QString userId)
{
    m_userID = std::move(userId);
}

void HCore::setCommonInfo(QString key, QVariant value)
{
    QWriteLocker locker(&m_lock);
    m_commonInfo.insert(key, value);
}

QVariant HCore::getCommonInfo(QString key)
{
    QReadLocker locker(&m_lock);
    return m_commonInfo.value(key, QVariant(QString()));
}

QStringList HCore::getCommonInfoKeys()
{
    QReadLocker locker(&m_lock);
    return m_commonInfo.keys();
}

QVariant HCore::settings(const QString &key, const QString &groupName, const QString &userName,
                         QSettings::Scope scope)
{
    return vxcore::HCoreServices::current()->settings(key, userName, scope, groupName);
}

void HCore::saveSetting(const QString &key, const QVariant &value, const QString &groupName,
                        const QString &userName, QSettings::Scope scope)
{
    vxcore::HCoreServices::current()->saveSetting(key, value, userName, scope, groupName);
}

SettingsDatabase *HCore::settingsDatabase()
{
    return vxcore::HCoreServices::current()->settingsDatabase();
}

QString HCore::currentUserName()
{
    return vxcore::HCoreServices::current()->currentUserName();
}

QStringList HCore::loginNameSortByTime()
{
    const QSettings store(QSettings::IniFormat, QSettings::UserScope,
                          QCoreApplication::organizationName(), QStringLiteral("User/"));
    const QDir folder = QFileInfo(store.fileName()).absoluteDir();
    return folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
}
