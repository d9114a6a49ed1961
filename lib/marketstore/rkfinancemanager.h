#pragma once

// The market data center: the one object through which the data-terminal
// pages reach market data. It owns the quote protocol client, the data
// managers and the caches they fill, and announces results as signals.

#include "marketstore_global.h"
#include "rkmarketdefs.h"
#include "rkmarketrecords.h"
#include "rkquotelink.h"
#include "rkquotemanagers.h"
#include "rkdaydetailsmanager.h"
#include "rkklinemanager.h"
#include "rktrendtimemanager.h"

#include <QCache>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

class CFinanceServer;

// Names under which the request records appear in the slot signatures.
using RkReqMin = RkMarketStore::__RkReqMin;
using RkReqDetails = RkMarketStore::__RkReqDetails;
using RkReqDetailsExt = RkMarketStore::__RkReqDetailsExt;
using RkReqKLine = RkMarketStore::__RkReqKLine;
using RkExdiviKline = RkMarketStore::__ExdiviKline;
using CodeInfo = RkMarketStore::tagCodeInfo;
using CRequestZXGRT = TAG_RQS_ZXGRT;
using CRequestBoardIndex = TAG_RQS_BORADINDEX;
using CRequestBoardRank = TAG_RQS_BOARDRANK;
using RkDictVerList = QList<RkMarketStore::TAG_DICTVERSION>;

class MARKETSTORE_EXPORT RkFinanceManager : public QObject
{
    Q_OBJECT

public:
    // Looks up the dictionary's security id of a code in a market; empty
    // when the dictionary does not know it.
    using SecuIdLookup = std::function<QString(const QString &code, int market)>;

    static RkFinanceManager *instance();
    ~RkFinanceManager() override;

    // The quote link the managers send through: the protocol client unless
    // replaced (tests). Not owned; null restores the protocol client.
    void setQuoteLink(IRkQuoteLink *link);
    // A fresh request id (never −1, which means "nothing sent").
    int nextRequestId();
    // Whether a client was started or a link set; cancelling and the market
    // monitor send nothing before.
    bool hasQuoteLink() const;
    void sendRequest(IRequestPackage &package, void *record);

    // Cancelling and subscribing.
    void cancelRequest(qint16 requestId);
    void cancelSubDetails(const QList<int> &ids);
    void cancelSubByKeys(const QStringList &keys);

    // Looks up the exchange code of a dictionary entry; 0 when none.
    using ExchangeLookup = std::function<int(const QString &code, int market)>;
    void setExchangeCodeLookup(ExchangeLookup lookup);
    int exchangeCodeOf(const QString &code, int market) const;

    RkMarketStore::TAG_BLOCK_TREE getBlockTree() const;

    // Connection state.
    bool hasServerInited() const;
    EConnectState getMarketStatus() const;
    bool isNetConnected() const;
    void setNetStatus(bool connected);
    ELanguageType getLangType() const;

    // Code, key and market conversions.
    QString getStockKey(const QString &displayCode) const;
    QString getStockId(const QString &displayCode) const;
    QString getStockId(const QString &code, EMarket market) const;
    bool getMarketInfo(QString &code, int &market, const QString &key) const;
    QString getCode(const QString &key) const;
    EMarket getMarketType(const QString &key) const;
    int getMarketType(const EMarket &market) const;
    QString getPostfix(EMarket market) const;
    EMarket getMarket(const QString &code, const QString &suffix) const;
    // Replaces the dictionary behind the conversions (an empty function
    // restores the security dictionary).
    void setSecuIdLookup(SecuIdLookup lookup);

    // Precisions.
    int getMarketPrecision(const QString &key) const;
    int getMarketPrecision(int market) const;
    // Root of the local history store, ending in "/".
    static QString historyRoot();

    // Vocabularies.
    QMap<EFinanceType, int> getFinanceType() const;
    QMap<EFinanceType, QString> getFinanceTypeName() const;
    QMap<EFinanceType, QString> getFinanceEnName() const;
    QMap<EFinanceFieldIndex, QString> getIndexFeildData() const;
    QMap<int, QString> getExchangeData() const;
    QMap<EMarket, QString> getMarketShortName() const;
    QString getDealType(EDealType type) const;
    EKlineType getKType(int interval) const;

    // Cache readers: copies taken under the cache lock; an absent key gives
    // an empty list (or false).
    QList<RkMarketStore::__RkTrendLine> subMinDetails(const QString &key);
    QList<RkMarketStore::__RkTrendLine> subHisMinDetails(const QString &key);
    QList<RkMarketStore::__RkKLine> subKLinDetails(const QString &key);
    QList<RkMarketStore::__RkSubDeal> subDeal(const QString &key);
    QList<RkMarketStore::__RkSubDealExt> subDealExt(const QString &key);
    bool subRealTimeDetails(const QString &key, RkMarketStore::__RkReport &report);
    void getZxgrtList(const QList<QString> &keys, QList<RkMarketStore::TAB_RKZXGRT> &out);
    void getBlockCodeList(const QStringList &secuIds, QList<RkMarketStore::TAB_RKZXGRT> &out);
    // By code: a copy of each key's record, or null when it is not cached.
    QMap<QString, QSharedPointer<const RkMarketStore::TAB_RKZXGRT>> subZxgrtList(const QList<QString> &keys);
    void subZxgrtList(const QList<QString> &keys, QMap<QString, RkMarketStore::TAB_RKZXGRT> &out);
    void subRealTimeDetailsByKey(const QString &key, RkMarketStore::__RkReport &report);
    RkMarketStore::tagCodeInfo getCodeInfo(const QString &key);
    // The dictionary entries that new code list answers delivered.
    QVector<RkMarketStore::TAG_DICT_VER_DATA> getDictData();
    bool findCodeInfos(int blockId);
    QList<RkMarketStore::tagCodeInfo *> obtainBlockIndex(int blockId);
    // Copies of the HS and HK index-list records of these stock ids.
    void getIndexList(bool hongKong, const QStringList &stockIds, QList<RkMarketStore::TAB_RKZXGRT> &out);

public slots:
    void initFinanceServer(QString ip = QString(), int port = 8110);
    void disconnectServer();
    void slotDealConnectStateChanged(EConnectState paConnectState);
    void slotDealFinanceDataApi(void *paFinanceDatas, EFunCode paFunCode);

    int requestDetails(RkReqDetails req);
    int requestFutureDetails(RkReqDetailsExt req);
    int requestKLineDetails(RkReqKLine req);
    int requestExdiviKline(RkExdiviKline req);
    int requestMinDetails(RkReqMin req);
    int requestRealTimeCodeInfo(RkReqMin req);
    int requestZxgrt(const CRequestZXGRT &request);
    int requestZxgrt(const QList<RkMarketStore::__RkReqDetails> &list);
    int requestZxgrt(QString code, int market);
    int requestBlockIndex(const CRequestBoardIndex &request);
    int requestBlockTree(int paBlockID = 20);
    int requestBoardBank(const CRequestBoardRank &request);
    void requestBoardBank(int paBlockID);
    int requestFiveDayFinance(CodeInfo info);
    void requestMonitor();
    void requestDictData(RkDictVerList versions);
    int requestHSIndexList();
    int requestHKIndexList();
    void setCurrentLang(ELanguageType lang);

    void clearCacheByKey(QString key, QuoteInditor quoteType = QUOTE_MIN_DETAILS);
    QString getKey(QString code, int type);
    QString getSecuID(QString key);
    RkMarketStore::RkKLineLst subDiviKLinDetails(QString key);
    RkMarketStore::RkKLineLst subBackDiviKLinDetails(QString key);
    QString calcData(double paValue, int precision = 2);
    QString getLocalFilePath(QString req, KLineInterval dataType);
    QString getDirNameByCode(QString code);
    QString getShowCodeByQuoteCode(QString code);

signals:
    // Answers are digested on the quote client's analysis thread with the
    // cache lock held, and their signals are emitted there: receivers live
    // in other threads (queued delivery) or must not call back into a
    // locking operation of the data center.
    void signalDetailsChanged(QString key);
    void signalDetailsExtChanged(QString key);
    void signalMinDetailsChanged(QString key, DayMinType type = DAYMIN_TODAY);
    void signalKLineDetailsChanged(QString key, EKlineType type = KLINE_DAY, int common = 0);
    void signalPrevCloseChanged(QString code, double prevClose);
    void signalRealTimeDetailsChanged(QString key);
    void signalZxgrtChanged(QList<QString> keyList);
    void sigZxgrtChanged(int paRequestID, QList<QString> keyList);
    void signalMarketConnect(EConnectState status = CONNECT_CONNECTED);
    void signalBlockIndexChanged(int paBlockID);
    void signalBlockCodeChanged(int, QStringList);
    void signalDictDataReady();
    void signalFiveFinanceReady(int, RkMarketStore::tagStock);
    void signalBlockTreeReady(int);
    void signalMarketStatedChanged(EMarketState_x03 marketstatus, int marketId);

private:
    explicit RkFinanceManager(QObject *parent = nullptr);

    QString replaceCodeTrim(const QString &code) const;
    QString secuIdOf(const QString &code, int market) const;
    void loadMarketPrecisionConfig();
    bool isExsitData(QuoteInditor kind, const QString &key);
    void initCurrentData();
    void initTrendLineData();
    // Forgets the request a manager keeps for a key and cancels it.
    void forgetRequest(IRkDataServer &manager, const QString &key, int kind = 0);

private slots:
    void slotDisposeDetails(void *paFinanceDatas);
    void slotDisposeFuturesDayDetails(void *paFinanceDatas);
    void slotDisposeMinDetails(void *paFinanceDatas);
    void slotDisposeHisMinDetails(void *paFinanceDatas);
    void slotDisposeRealTimeDetails(void *paFinanceDatas);
    void slotDisposeKLineDetails(void *paFinanceDatas);
    void slotDisposeZxgrt(void *paFinanceDatas);
    void slotDisposeBlockIndex(void *paFinanceDatas);
    void slotDisposeBoardBank(void *paFinanceDatas);
    void slotDisposeGgrt(void *paFinanceDatas);
    void slotDisposeNewCodeList(void *paFinanceDatas);
    void slotDisposeHSIndexList(void *paFinanceDatas);
    void slotDisposeHKIndexList(void *paFinanceDatas);

private:
    CFinanceServer *m_pServer = nullptr;
    IRkQuoteLink *m_pLink = nullptr;

public:
    // The data managers reach the caches below while the dispatch holds
    // m_mutexCache.
    RkKLineManager m_oKLineManager;
    RkTrendTimeManager m_oTrendTimeManager;
    RkDayDetailsManager m_oDayDetailsManager;
    RkZxgrtManager m_oZxgrtManager;
    RkBlockIndexManager m_oBlockIndexManager;
    RkBoardBankManager m_oBoardBankManager;
    RkGgrtManager m_oGgrtManager;
    RkBlockTreeManager m_oBlockTreeManager;
    RkNCDListManager m_oNCDListManager;
    RkHSIndexListManager m_oHSIndexListManager;
    RkHKIndexListManager m_oHKIndexListManager;

    // Caches shared with the data managers, which reach them while the
    // dispatch holds m_mutexCache.
    QCache<QString, QList<RkMarketStore::__RkSubDeal>> m_cacheDeal;
    QCache<QString, QList<RkMarketStore::__RkSubDealExt>> m_cacheDealExt;
    QCache<QString, QList<RkMarketStore::__RkTrendLine>> m_cacheMinDetails;
    QCache<QString, QList<RkMarketStore::__RkTrendLine>> m_cacheHisMinDetails;
    QCache<QString, QList<RkMarketStore::__RkKLine>> m_cacheKLine;
    QCache<QString, QList<RkMarketStore::__RkKLine>> m_cacheDiviKLine;
    QCache<QString, QList<RkMarketStore::__RkKLine>> m_cacheBackDiviKLine;
    QCache<QString, RkMarketStore::__RkReport> m_cacheReport;
    QMap<int, QList<RkMarketStore::tagCodeInfo *>> m_mapBlockCodeInfo;
    QVector<RkMarketStore::TAG_DICT_VER_DATA> m_vecDictData;
    QCache<QString, RkMarketStore::TAB_RKZXGRT> m_cacheBlockQuote;
    QCache<QString, RkMarketStore::TAB_RKZXGRT> m_cacheZxgrt;
    QCache<QString, RkMarketStore::TAB_RKZXGRT> m_cacheHSIndex;
    QCache<QString, RkMarketStore::TAB_RKZXGRT> m_cacheHKIndex;
    QMutex m_mutexCache;

private:
    // Written by the client's threads, read by the pages.
    std::atomic<bool> m_bNetConnected{false};
    std::atomic<int> m_eMarketStatus{0};
    std::atomic<int> m_eLangType{LANGUAGE_DEFAULT};
    QMap<int, int> m_mapMarketPrecision;
    SecuIdLookup m_secuIdLookup;
    ExchangeLookup m_exchangeLookup;
};
