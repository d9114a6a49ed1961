#pragma once

#include "appcfgstore_global.h"

#include <QHostInfo>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <atomic>

// An endpoint: its full address and its request template.
struct _HttpInfo
{
    QUrl httpUrl;
    QString httpParam;
};

// The watch-list templates of "datasource.ini", group OptionalStock.
struct OptionalStockUrl
{
    QString requestAll;
    QString addToGroup;
    QString delFromGroup;
    QString addGroup;
    QString delGroup;
    QString moveUp;
    QString moveDown;
    QString moveTop;
    QString moveBottom;
    QString moveToOtherGroup;
    QString updateGroupName;
};

enum CLINE_LANGUAGE : qint32 {
    CLINE_LANG_CN = 1,
    CLINE_LANG_EN = 3,
};

// Where the data terminal's HTTP services live: endpoints from
// "servercfg.ini" and "datasource.ini", the service language, the market
// server, the TLS configuration of every request and a periodic
// reachability check. An endpoint host given without a scheme is an https
// address. Made on first use; the getters may be called from any thread.
class APPCFGSTORE_EXPORT RkServiceConfig : public QObject
{
    Q_OBJECT

public:
    static RkServiceConfig *instance();

    _HttpInfo getHttpInfo(const QString &groupKey, const QString &defaultPath) const;
    // host:port followed by path; a host without a scheme is an https address.
    static QUrl addressUrl(const QString &host, int port, const QString &path);
    QUrl getHttpUrl(const QString &groupKey, const QString &defaultPath) const;

    // Resolved on every call.
    _HttpInfo getAddUserCfgHttpInfo() const;
    _HttpInfo getUpdateUserCfgHttpInfo() const;
    _HttpInfo getDeleteUserCfgHttpInfo() const;
    _HttpInfo getGetUserCfgListHttpInfo() const;
    _HttpInfo getSaveBookMarkHttpInfo() const;
    _HttpInfo getSaveBookMarkListHttpInfo() const;
    _HttpInfo getGetBookMarkHttpInfo() const;
    _HttpInfo getGetBookMarkListHttpInfo() const;
    _HttpInfo getUpdateBookMarkHttpInfo() const;
    _HttpInfo getDeleteBookMarkHttpInfo() const;
    _HttpInfo getBookMarkSortHttpInfo() const;
    _HttpInfo getSaveUserBehaviorHttpInfo() const;
    _HttpInfo getSaveUserEnvHttpInfo() const;
    _HttpInfo getUploadLogHttpInfo() const;
    _HttpInfo getBlockFilterHttpInfo() const;
    _HttpInfo getBlockCommonHttpInfo() const;
    _HttpInfo getBlockAreaHttpInfo() const;
    _HttpInfo getBlockIndustryHttpInfo() const;
    _HttpInfo getBlockConceptHttpInfo() const;
    _HttpInfo getBondTransactionTimeHttpInfo() const;
    _HttpInfo getMarketDefaultTransactionTimeHttpInfo() const;
    _HttpInfo getTradingDayCache() const;
    _HttpInfo getIndexStockListHttpInfo() const;
    _HttpInfo getValuationNavTreeHttpInfo() const;
    _HttpInfo getValuationFrequencyHttpInfo() const;
    _HttpInfo getValuationTableHttpInfo() const;

    // Resolved once, at construction.
    _HttpInfo getUserInfoHttpInfo() const { return m_userInfo; }
    _HttpInfo getChgPwdInfo() const { return m_chgPwd; }
    _HttpInfo getMenuHttpInfo() const { return m_menu; }
    _HttpInfo getSlideImageHttpInfo() const { return m_slideImage; }
    _HttpInfo getNewsFlashHttpInfo() const { return m_newsFlash; }
    _HttpInfo getOptionalStockHttpInfo() const { return m_optionalStock; }

    QUrl getLoginUrl() const;
    QUrl getKeyboardUrl() const;
    QUrl getAppTokenUrl() const;
    QUrl getUserTokenUrl() const;

    QString getLoginParam() const;
    QString getKeyboardParam() const;

    QString getHost() const { return m_host; }
    int getPort() const { return m_port; }
    QString getMarketHost() const { return m_marketHost; }
    int getMarketPort() const { return m_marketPort; }
    QString getUserHost() const { return m_userHost; }
    QString getDataHost() const;
    QString getWebsite() const { return m_website; }
    QString getServerMode() const { return m_serverMode; }
    QString getFormat() const { return m_format; }
    QString getFeatureMenuUrl() const { return m_featureMenuUrl; }
    QString getQuoteFilterCommonUrl() const { return m_quoteCommon; }
    QString getQuoteFilterAreaUrl() const { return m_quoteArea; }
    QString getQuoteFilterIndustryUrl() const { return m_quoteIndustry; }
    QString getQuoteFilterConceptUrl() const { return m_quoteConcept; }
    QString getNewsUrl() const { return m_news; }
    QString getRealTimeNewsUrl() const { return m_realTimeNews; }
    QString getNewsPageDataUrl() const { return m_newsPageData; }
    QString getNewsDetailUrl() const { return m_newsDetail; }
    OptionalStockUrl getOptionalStockUrl() const { return m_optionalStockUrl; }
    CLINE_LANGUAGE getCurrentLang() const { return CLINE_LANGUAGE(m_lang.load()); }
    QString getCurrentLangString() const;
    QSslConfiguration getSslConfig() const { return m_sslConfig; }
    // Report addresses: no report configuration step runs, so they are empty.
    QString getRepTableUrl() const { return m_repTable; }
    QString getRepTreeUrl() const { return m_repTree; }
    QString getRepResInsUrl() const { return m_repResIns; }
    QString getRepAnalystUrl() const { return m_repAnalyst; }
    QString getRepIndustryUrl() const { return m_repIndustry; }

    // The transfer time-out of every data-terminal request in milliseconds
    // ("servercfg.ini:Network/timeout", 30000).
    int transferTimeout() const { return m_transferTimeout.load(); }
    void setTransferTimeout(int ms) { m_transferTimeout.store(ms); }
    // The interval of the reachability check (30000 ms).
    void setLookupInterval(int ms);
    // The host of the reachability check ("servercfg.ini:Lookup/url").
    void setLookupHost(const QString &host) { m_lookupHost = host; }
    int netStatus() const { return m_netStatus; }

    void initServiceConfig(CLINE_LANGUAGE lang);

signals:
    void signalConfigDataChanged(CLINE_LANGUAGE lang);
    void signalNetStatusChanged(QHostInfo::HostInfoError error);

private slots:
    void slotTimeOut();
    void lookedUp(const QHostInfo &info);

private:
    RkServiceConfig();
    _HttpInfo blockHttpInfo(const QString &entry) const;
    bool forcedCn() const { return m_forcedLang == QLatin1String("cn"); }

    QSslConfiguration m_sslConfig;
    QString m_host;
    int m_port = 3880;
    QString m_marketHost;
    int m_marketPort = 8110;
    QString m_userHost;
    QString m_dataHostCn;
    QString m_dataHostEn;
    QString m_forcedLang;
    QString m_website;
    QString m_serverMode;
    QString m_format;
    QString m_featureMenuUrl;
    QString m_lookupHost;
    _HttpInfo m_userInfo;
    _HttpInfo m_chgPwd;
    _HttpInfo m_menu;
    _HttpInfo m_slideImage;
    _HttpInfo m_newsFlash;
    _HttpInfo m_optionalStock;
    QString m_quoteCommon;
    QString m_quoteArea;
    QString m_quoteIndustry;
    QString m_quoteConcept;
    OptionalStockUrl m_optionalStockUrl;
    QString m_news;
    QString m_realTimeNews;
    QString m_newsPageData;
    QString m_newsDetail;
    QString m_repTable, m_repTree, m_repResIns, m_repAnalyst, m_repIndustry;
    std::atomic<int> m_lang{CLINE_LANG_CN};
    std::atomic<int> m_transferTimeout{30000};
    int m_netStatus = QHostInfo::UnknownError;
    int m_lookupId = -1;
    QTimer m_lookupTimer;
};

Q_DECLARE_METATYPE(CLINE_LANGUAGE)
Q_DECLARE_METATYPE(QHostInfo::HostInfoError)
