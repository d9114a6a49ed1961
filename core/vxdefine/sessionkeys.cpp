#include <vxdefine/sessionkeys.h>

CERT_STATUS::CERT_STATUS() = default;

const QString CERT_STATUS::EXPIRED = QStringLiteral("4");
const QString CERT_STATUS::EXPIRING = QStringLiteral("1");
const QString CERT_STATUS::NOT_EFFICTIVE = QStringLiteral("3");
const QString CERT_STATUS::NOT_SAFE = QStringLiteral("2");
const QString CERT_STATUS::OK = QStringLiteral("0");

NET_STATE::NET_STATE() = default;

const QString NET_STATE::CONNECTED = QStringLiteral("0");
const QString NET_STATE::CONNECTTING = QStringLiteral("连接中");
const QString NET_STATE::NOCONNECT = QStringLiteral("NOCONNECT");

Portiva::Portiva() = default;

const QString Portiva::CertStatus = QStringLiteral("PortivaCertStatus");
const QString Portiva::ConnectAddr = QStringLiteral("PortivaConnectAddr");
const QString Portiva::ConnectStatus = QStringLiteral("PortivaConnectStatus");
const QString Portiva::CURR_MODE = QStringLiteral("PortivaCurrentMode");

Teliq::Teliq() = default;

const QString Teliq::ConnectAddr = QStringLiteral("TeliqConnectAddr");
const QString Teliq::ConnectStatus = QStringLiteral("TeliqConnectStatus");

Kovarc::Kovarc() = default;

const QString Kovarc::CertStatus = QStringLiteral("KovarcCertStatus");
const QString Kovarc::ConnectStatus = QStringLiteral("KovarcConnectStatus");
const QString Kovarc::SHLastTime = QStringLiteral("KovarcSHLastTime");
const QString Kovarc::SiteAddr = QStringLiteral("KovarcSiteAddr");
const QString Kovarc::SiteName = QStringLiteral("KovarcSiteName");
const QString Kovarc::SZLastTime = QStringLiteral("KovarcSZLastTime");

KovarcGRPC::KovarcGRPC() = default;

const QString KovarcGRPC::ConnectStatus = QStringLiteral("KovarcGRPCConnectStatus");
const QString KovarcGRPC::SiteAddr = QStringLiteral("KovarcGRPCSiteAddr");

Quorix_ErrorCode::Quorix_ErrorCode() = default;

Quorix_ErrorCode::CIAM::CIAM() = default;

const QString Quorix_ErrorCode::CIAM::firstLoad = QStringLiteral("3000100");
const QString Quorix_ErrorCode::CIAM::passwordOutOfDate = QStringLiteral("ff3000104");
const QString Quorix_ErrorCode::CIAM::wrongPassword = QStringLiteral("3000103");

VersionType::VersionType() = default;

const QString VersionType::Dictionary_Type = QStringLiteral("dictionary_type");
const QString VersionType::Menu_Type = QStringLiteral("menu_type");

DictionaryKey::DictionaryKey() = default;

const QString DictionaryKey::NUMBER = QStringLiteral("number");
