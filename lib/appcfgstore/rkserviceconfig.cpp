#include "rkserviceconfig.h"

#include <rkcore/rkcore.h>

#include <QLocale>
#include <QSslSocket>

namespace {

const char kServer[] = "servercfg.ini:";

QString serverKey(const char *entry)
{
    return QLatin1String(kServer) + QLatin1String(entry);
}

QString text(const QString &key, const QString &def = QString())
{
    return RkCore::instance()->value(key, def).toString();
}

// A list value converts only when it holds exactly one text.
QString singleText(const QVariant &value)
{
    if (value.type() == QVariant::StringList) {
        const QStringList list = value.toStringList();
        return list.size() == 1 ? list.first() : QString();
    }
    return value.toString();
}

// A text stays as it is, a list is joined with ",", anything else is empty.
QString joinedText(const QVariant &value)
{
    if (value.type() == QVariant::String)
        return value.toString();
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return QString();
}

} // namespace

RkServiceConfig *RkServiceConfig::instance()
{
    static RkServiceConfig *config = new RkServiceConfig;
    return config;
}

RkServiceConfig::RkServiceConfig()
{
    qRegisterMetaType<CLINE_LANGUAGE>("CLINE_LANGUAGE");
    qRegisterMetaType<QHostInfo::HostInfoError>("QHostInfo::HostInfoError");

    m_sslConfig = QSslConfiguration::defaultConfiguration();
    m_sslConfig.setProtocol(QSsl::AnyProtocol);
    m_sslConfig.setPeerVerifyMode(QSslSocket::VerifyPeer);

    RkCore *core = RkCore::instance();
    // Default addresses are settings of the installation; the files override
    // them. An address without a scheme is taken as https.
    m_host = text(serverKey("Global/host"), QStringLiteral("https://api.dataterminal.example"));
    m_port = core->value(serverKey("Global/port"), 3880).toInt();
    m_marketHost = text(serverKey("MarketServer/ip"), QStringLiteral("quote.dataterminal.example"));
    m_marketPort = core->value(serverKey("MarketServer/port"), 8110).toInt();
    m_userHost = text(serverKey("User/host"), QStringLiteral("https://api.dataterminal.example"));
    m_dataHostCn = text(serverKey("Data/cn"), QStringLiteral("https://api.dataterminal.example"));
    m_dataHostEn = text(serverKey("Data/en"), QStringLiteral("https://en.dataterminal.example"));
    m_forcedLang = text(serverKey("Data/default"));
    m_website = text(serverKey("Data/website"), QStringLiteral("https://www.dataterminal.example"));
    m_serverMode = text(serverKey("Mode/debug"), QStringLiteral("false"));
    m_format = text(serverKey("Mode/format"), QStringLiteral("json"));
    m_featureMenuUrl = text(serverKey("FunctionMenu/menu"));
    m_lookupHost = text(serverKey("Lookup/url"), QStringLiteral("www.dataterminal.example"));
    m_transferTimeout = core->value(serverKey("Network/timeout"), 30000).toInt();
    if (m_transferTimeout <= 0)
        m_transferTimeout = 30000;

    m_userInfo = getHttpInfo(serverKey("UserInfo"), QStringLiteral("/user/info"));
    m_chgPwd = getHttpInfo(serverKey("ChangePwd"), QStringLiteral("/user/updatePwdByToken"));
    m_menu = getHttpInfo(serverKey("FunctionMenu"), QStringLiteral("/bas/ds/menu"));
    m_slideImage = getHttpInfo(serverKey("SlideImage"), QStringLiteral("/user/production/configuration"));
    m_newsFlash = getHttpInfo(serverKey("COMPOSITEBOARD_NEWSFLASH"), QStringLiteral("/bas/ds/data"));
    m_optionalStock = getHttpInfo(serverKey("OptStock"), QString());

    m_lookupTimer.setInterval(30000);
    connect(&m_lookupTimer, &QTimer::timeout, this, &RkServiceConfig::slotTimeOut);
    m_lookupTimer.start();

    m_quoteCommon = joinedText(core->value(QStringLiteral("datasource.ini:QuotePrice/common")));
    m_quoteArea = joinedText(core->value(QStringLiteral("datasource.ini:QuotePrice/area")));
    m_quoteIndustry = joinedText(core->value(QStringLiteral("datasource.ini:QuotePrice/industry")));
    m_quoteConcept = joinedText(core->value(QStringLiteral("datasource.ini:QuotePrice/concept")));

    const auto opt = [](const char *entry) {
        return text(QStringLiteral("datasource.ini:OptionalStock/") + QLatin1String(entry));
    };
    m_optionalStockUrl = {opt("requestAll"), opt("addToGroup"), opt("delFromGroup"),
                          opt("addGroup"), opt("delGroup"), opt("moveUp"), opt("moveDown"),
                          opt("moveTop"), opt("moveBottom"), opt("moveToOtherGroup"),
                          opt("updateGroupName")};

    m_news = text(QStringLiteral("datasource.ini:News/news"));
    m_realTimeNews = text(QStringLiteral("datasource.ini:News/realTimeNews"));
    m_newsPageData = text(QStringLiteral("datasource.ini:News/newsPageData"));
    m_newsDetail = text(QStringLiteral("datasource.ini:News/newsDetail"));
}

QUrl RkServiceConfig::getHttpUrl(const QString &groupKey, const QString &defaultPath) const
{
    RkCore *core = RkCore::instance();
    const QString host = core->value(groupKey + QLatin1String("/host"), m_host).toString();
    const int port = core->value(groupKey + QLatin1String("/port"), m_port).toInt();
    const QString path = core->value(groupKey + QLatin1String("/path"), defaultPath).toString();
    return addressUrl(host, port, path);
}

QUrl RkServiceConfig::addressUrl(const QString &host, int port, const QString &path)
{
    QString address = host + QLatin1Char(':') + QString::number(port) + path;
    if (!address.contains(QLatin1String("://")))
        address.prepend(QLatin1String("https://"));
    return QUrl::fromUserInput(address);
}

_HttpInfo RkServiceConfig::getHttpInfo(const QString &groupKey, const QString &defaultPath) const
{
    _HttpInfo info;
    info.httpUrl = getHttpUrl(groupKey, defaultPath);
    info.httpParam = RkCore::instance()->value(groupKey + QLatin1String("/param"), QString()).toString();
    return info;
}

#define VX_ENDPOINT(getter, group, path)                                        \
    _HttpInfo RkServiceConfig::getter() const                                   \
    {                                                                           \
        return getHttpInfo(serverKey(group), QStringLiteral(path));             \
    }

VX_ENDPOINT(getAddUserCfgHttpInfo, "AddUserCfg", "/user/userCfg/add")
VX_ENDPOINT(getUpdateUserCfgHttpInfo, "UpdateUserCfg", "/user/userCfg/update")
VX_ENDPOINT(getDeleteUserCfgHttpInfo, "DeleteUserCfg", "/user/userCfg/delete")
VX_ENDPOINT(getGetUserCfgListHttpInfo, "GetUserCfgList", "/user/userCfg/list")
VX_ENDPOINT(getSaveBookMarkHttpInfo, "BookMarkSave", "/user/saveBookMark")
VX_ENDPOINT(getSaveBookMarkListHttpInfo, "BookMarkSaveList", "/user/saveBookMarkList")
VX_ENDPOINT(getGetBookMarkHttpInfo, "BookMarkGet", "/user/getBookMark")
VX_ENDPOINT(getGetBookMarkListHttpInfo, "BookMarkGetList", "/user/getBookMarkList")
VX_ENDPOINT(getUpdateBookMarkHttpInfo, "BookMarkUpdate", "/user/updateBookMark")
VX_ENDPOINT(getDeleteBookMarkHttpInfo, "BookMarkDelete", "/user/deleteBookMark")
VX_ENDPOINT(getBookMarkSortHttpInfo, "BookMarkSort", "/user/sortBookMark")
VX_ENDPOINT(getSaveUserBehaviorHttpInfo, "SaveUserBehavior", "/user/tracking/behavior")
VX_ENDPOINT(getSaveUserEnvHttpInfo, "SaveUserEnv", "/user/tracking/environment")
VX_ENDPOINT(getUploadLogHttpInfo, "UploadLog", "/user/tracking/uploadLog")
VX_ENDPOINT(getBlockFilterHttpInfo, "BlockFilter", "/bas/ds/data")
VX_ENDPOINT(getBondTransactionTimeHttpInfo, "BondTransactionTime", "/bas/ds/data")
VX_ENDPOINT(getMarketDefaultTransactionTimeHttpInfo, "DefaultTransactionTime", "/bas/ds/data")
VX_ENDPOINT(getTradingDayCache, "TradingDayCache", "/bas/ds/data")
VX_ENDPOINT(getIndexStockListHttpInfo, "IndexStockList", "/bas/ds/data")
VX_ENDPOINT(getValuationNavTreeHttpInfo, "ValuationNavTree", "/bas/ds/data")
VX_ENDPOINT(getValuationFrequencyHttpInfo, "ValuationFrequency", "/bas/ds/data")
VX_ENDPOINT(getValuationTableHttpInfo, "ValuationTable", "/bas/index/dataBycategory")

#undef VX_ENDPOINT

_HttpInfo RkServiceConfig::blockHttpInfo(const QString &entry) const
{
    const QString group = QStringLiteral("datasource.ini:QuotePrice");
    _HttpInfo info = getHttpInfo(group, QStringLiteral("/bas/ds/data"));
    info.httpParam = singleText(RkCore::instance()->value(group + QLatin1Char('/') + entry, QString()));
    return info;
}

_HttpInfo RkServiceConfig::getBlockCommonHttpInfo() const { return blockHttpInfo(QStringLiteral("common")); }
_HttpInfo RkServiceConfig::getBlockAreaHttpInfo() const { return blockHttpInfo(QStringLiteral("area")); }
_HttpInfo RkServiceConfig::getBlockIndustryHttpInfo() const { return blockHttpInfo(QStringLiteral("industry")); }
_HttpInfo RkServiceConfig::getBlockConceptHttpInfo() const { return blockHttpInfo(QStringLiteral("concept")); }

QUrl RkServiceConfig::getLoginUrl() const
{
    return getHttpUrl(serverKey("Login"), QStringLiteral("/user/login"));
}

QUrl RkServiceConfig::getKeyboardUrl() const
{
    return getHttpUrl(serverKey("KeyboardSprite"), QStringLiteral("/bas/ds/data"));
}

QUrl RkServiceConfig::getAppTokenUrl() const
{
    return getHttpUrl(serverKey("AppToken"), QStringLiteral("/user/access/token"));
}

QUrl RkServiceConfig::getUserTokenUrl() const
{
    return getHttpUrl(serverKey("UserToken"), QStringLiteral("/user/token/refreshUserToken"));
}

QString RkServiceConfig::getLoginParam() const
{
    return text(serverKey("Login/param"),
                QStringLiteral("{\"loginName\":\"%1\",\"password\":\"%2\",\"productId\":\"%3\","
                               "\"deviceId\":\"%4\",\"authType\":\"1\",\"cpu\": \"%5\","
                               "\"disk\": \"%6\",\"mac\": \"%7\",\"computerName\": \"%8\"}"));
}

QString RkServiceConfig::getKeyboardParam() const
{
    return text(serverKey("KeyboardSprite/param"),
                QStringLiteral("{\"objId\":538,\"filter\":\" (u_time > [%1]) \",\"page\":%2,\"size\":%3}"));
}

QString RkServiceConfig::getDataHost() const
{
    if (m_forcedLang.isEmpty())
        return getCurrentLang() == CLINE_LANG_EN ? m_dataHostEn : m_dataHostCn;
    return forcedCn() ? m_dataHostCn : m_dataHostEn;
}

QString RkServiceConfig::getCurrentLangString() const
{
    const bool cn = m_forcedLang.isEmpty() ? getCurrentLang() == CLINE_LANG_CN : forcedCn();
    return cn ? QStringLiteral("zh_CN") : QStringLiteral("en_US");
}

void RkServiceConfig::initServiceConfig(CLINE_LANGUAGE lang)
{
    if (!m_forcedLang.isEmpty()) {
        const bool cn = forcedCn();
        m_lang = cn ? CLINE_LANG_CN : CLINE_LANG_EN;
        QLocale::setDefault(QLocale(cn ? QLocale::Chinese : QLocale::English));
        emit signalConfigDataChanged(getCurrentLang());
        return;
    }
    if (lang != getCurrentLang()) {
        m_lang = lang;
        emit signalConfigDataChanged(lang);
    }
}

void RkServiceConfig::setLookupInterval(int ms)
{
    m_lookupTimer.start(ms);
}

void RkServiceConfig::slotTimeOut()
{
    if (m_lookupId != -1)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = QHostInfo::lookupHost(m_lookupHost, this, SLOT(lookedUp(QHostInfo)));
}

void RkServiceConfig::lookedUp(const QHostInfo &info)
{
    if (info.lookupId() == m_lookupId)
        m_lookupId = -1;
    const int status = info.addresses().isEmpty() ? int(QHostInfo::HostNotFound) : int(info.error());
    if (status == m_netStatus)
        return;
    m_netStatus = status;
    emit signalNetStatusChanged(QHostInfo::HostInfoError(status));
}
