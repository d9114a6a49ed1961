#include "rkfinancemanager.h"

#include "rkdictmanger.h"

#include <finance/cfinanceserver.h>

#include <QMetaType>

const QLoggingCategory &marketStoreLog()
{
    static const QLoggingCategory category("marketStore");
    return category;
}

using namespace RkMarketStore;

namespace {

template <typename T>
QList<T> copyOf(QCache<QString, QList<T>> &cache, const QString &key)
{
    const QList<T> *list = cache.object(key);
    return list ? *list : QList<T>();
}

void logMissingZxgrt(const char *where, const QString &key)
{
    qCDebug(marketStoreLog) << where << "sKey =" << key << "pZxgrt == nullptr";
}

} // namespace

RkFinanceManager *RkFinanceManager::instance()
{
    static RkFinanceManager manager;
    return &manager;
}

RkFinanceManager::RkFinanceManager(QObject *parent)
    : QObject(parent)
{
    for (auto *cache : {&m_cacheBlockQuote, &m_cacheZxgrt, &m_cacheHSIndex, &m_cacheHKIndex})
        cache->setMaxCost(100);
    m_cacheDeal.setMaxCost(100);
    m_cacheDealExt.setMaxCost(100);
    m_cacheMinDetails.setMaxCost(100);
    m_cacheHisMinDetails.setMaxCost(100);
    m_cacheKLine.setMaxCost(100);
    m_cacheDiviKLine.setMaxCost(100);
    m_cacheBackDiviKLine.setMaxCost(100);
    m_cacheReport.setMaxCost(100);

    qRegisterMetaType<DayMinType>("DayMinType");
    qRegisterMetaType<EKlineType>("EKlineType");
    qRegisterMetaType<EConnectState>("EConnectState");
    qRegisterMetaType<EMarketState_x03>("EMarketState_x03");
    qRegisterMetaType<RkMarketStore::ERise>("ERise");
    qRegisterMetaType<QList<QString>>("QList<QString>");
    qRegisterMetaType<QMap<int, QString>>("QMap<int, QString>");
    qRegisterMetaType<RkMarketStore::RkZxgrt>("RkZxgrt");
    qRegisterMetaType<QList<RkMarketStore::RkZxgrt>>("QList<RkZxgrt>");
    qRegisterMetaType<RkMarketStore::FinanceData>("FinanceData");
    qRegisterMetaType<QList<RkMarketStore::FinanceData>>("QList<FinanceData>");
    qRegisterMetaType<RkMarketStore::tagStock>("tagStock");
    qRegisterMetaType<RkMarketStore::tagStock>("RkMarketStore::tagStock");
    qRegisterMetaType<RkMarketStore::RkReqMin>("RkReqMin");
    qRegisterMetaType<RkMarketStore::RkReqDetails>("RkReqDetails");
    qRegisterMetaType<RkMarketStore::RkReqDetailsExt>("RkReqDetailsExt");
    qRegisterMetaType<RkMarketStore::RkReqKLine>("RkReqKLine");
    qRegisterMetaType<RkMarketStore::RkExdiviKline>("RkExdiviKline");
    qRegisterMetaType<RkMarketStore::RkKLineLst>("RkKLineLst");
    qRegisterMetaType<CodeInfo>("CodeInfo");
    qRegisterMetaType<CRequestZXGRT>("CRequestZXGRT");
    qRegisterMetaType<CRequestBoardIndex>("CRequestBoardIndex");
    qRegisterMetaType<CRequestBoardRank>("CRequestBoardRank");
    qRegisterMetaType<RkDictVerList>("RkDictVerList");

    m_eMarketStatus = 0;
    initCurrentData();
    m_cacheZxgrt.setMaxCost(20000);
    loadMarketPrecisionConfig();
}

RkFinanceManager::~RkFinanceManager()
{
    // The client's worker threads stop and are joined before the caches go.
    if (m_pServer)
        m_pServer->setExit(true);
    QMutexLocker lock(&m_mutexCache);
    for (auto *cache : {&m_cacheBlockQuote, &m_cacheZxgrt, &m_cacheHSIndex, &m_cacheHKIndex})
        cache->clear();
    m_cacheDeal.clear();
    m_cacheDealExt.clear();
    m_cacheMinDetails.clear();
    m_cacheHisMinDetails.clear();
    m_cacheKLine.clear();
    m_cacheDiviKLine.clear();
    m_cacheBackDiviKLine.clear();
    m_cacheReport.clear();
    qCDebug(marketStoreLog) << "rkfinancemanager" << __LINE__ << "RkFinanceManager::~RkFinanceManager()";
}

void RkFinanceManager::initCurrentData()
{
    m_cacheDeal.clear();
    m_cacheMinDetails.clear();
    m_cacheHisMinDetails.clear();
    m_cacheKLine.clear();
    m_cacheDiviKLine.clear();
    m_cacheReport.clear();
    m_cacheReport.setMaxCost(5000);
    m_cacheDeal.setMaxCost(5000);
    m_cacheMinDetails.setMaxCost(5000);
    m_cacheHisMinDetails.setMaxCost(5000);
    m_cacheKLine.setMaxCost(5000);
    m_cacheDealExt.clear();
    m_cacheDealExt.setMaxCost(5000);
    m_cacheBlockQuote.clear();
    m_cacheBlockQuote.setMaxCost(20000);
    m_cacheZxgrt.clear();
    m_vecDictData.clear();
    m_mapBlockCodeInfo.clear();
}

void RkFinanceManager::initTrendLineData()
{
    m_cacheDeal.clear();
    m_cacheMinDetails.clear();
    m_cacheHisMinDetails.clear();
    m_cacheReport.clear();
}

EConnectState RkFinanceManager::getMarketStatus() const
{
    return EConnectState(m_eMarketStatus.load());
}

bool RkFinanceManager::isNetConnected() const
{
    return m_bNetConnected;
}

void RkFinanceManager::setNetStatus(bool connected)
{
    m_bNetConnected = connected;
}

ELanguageType RkFinanceManager::getLangType() const
{
    return ELanguageType(m_eLangType.load());
}

void RkFinanceManager::setCurrentLang(ELanguageType lang)
{
    m_eLangType = lang;
}

void RkFinanceManager::setSecuIdLookup(SecuIdLookup lookup)
{
    m_secuIdLookup = std::move(lookup);
}

bool RkFinanceManager::isExsitData(QuoteInditor kind, const QString &key)
{
    switch (kind) {
    case QUOTE_MIN_DETAILS: return m_cacheMinDetails.contains(key);
    case QUOTE_KLINE: return m_cacheKLine.contains(key);
    case QUOTE_DEAL: return m_cacheDeal.contains(key);
    case QUOTE_DEAL_EXT: return m_cacheDealExt.contains(key);
    case QUOTE_REPORT: return m_cacheReport.contains(key);
    case QUOTE_HIS_MIN_DETAILS: return m_cacheHisMinDetails.contains(key);
    case QUOTE_DIVI_KLINE: return m_cacheDiviKLine.contains(key);
    case QUOTE_BACK_DIVI_KLINE: return m_cacheBackDiviKLine.contains(key);
    }
    return false;
}

void RkFinanceManager::clearCacheByKey(QString key, QuoteInditor quoteType)
{
    QMutexLocker lock(&m_mutexCache);
    switch (quoteType) {
    case QUOTE_MIN_DETAILS: m_cacheMinDetails.remove(key); break;
    case QUOTE_KLINE: m_cacheKLine.remove(key); break;
    case QUOTE_DEAL: m_cacheDeal.remove(key); break;
    case QUOTE_DEAL_EXT: m_cacheDealExt.remove(key); break;
    case QUOTE_REPORT: m_cacheReport.remove(key); break;
    case QUOTE_HIS_MIN_DETAILS: m_cacheHisMinDetails.remove(key); break;
    case QUOTE_DIVI_KLINE: m_cacheDiviKLine.remove(key); break;
    case QUOTE_BACK_DIVI_KLINE: m_cacheBackDiviKLine.remove(key); break;
    }
}

QList<__RkTrendLine> RkFinanceManager::subMinDetails(const QString &key)
{
    QMutexLocker lock(&m_mutexCache);
    return copyOf(m_cacheMinDetails, key);
}

QList<__RkTrendLine> RkFinanceManager::subHisMinDetails(const QString &key)
{
    QMutexLocker lock(&m_mutexCache);
    return copyOf(m_cacheHisMinDetails, key);
}

QList<__RkKLine> RkFinanceManager::subKLinDetails(const QString &key)
{
    QMutexLocker lock(&m_mutexCache);
    return copyOf(m_cacheKLine, key);
}

RkKLineLst RkFinanceManager::subDiviKLinDetails(QString key)
{
    QMutexLocker lock(&m_mutexCache);
    return copyOf(m_cacheDiviKLine, key);
}

RkKLineLst RkFinanceManager::subBackDiviKLinDetails(QString key)
{
    QMutexLocker lock(&m_mutexCache);
    return copyOf(m_cacheBackDiviKLine, key);
}

QList<__RkSubDeal> RkFinanceManager::subDeal(const QString &key)
{
    QMutexLocker lock(&m_mutexCache);
    return copyOf(m_cacheDeal, key);
}

QList<__RkSubDealExt> RkFinanceManager::subDealExt(const QString &key)
{
    QMutexLocker lock(&m_mutexCache);
    return copyOf(m_cacheDealExt, key);
}

bool RkFinanceManager::subRealTimeDetails(const QString &key, __RkReport &report)
{
    QMutexLocker lock(&m_mutexCache);
    const __RkReport *cached = m_cacheReport.object(key);
    if (!cached)
        return false;
    report = *cached;
    return true;
}

void RkFinanceManager::getZxgrtList(const QList<QString> &keys, QList<TAB_RKZXGRT> &out)
{
    QMutexLocker lock(&m_mutexCache);
    for (const QString &key : keys) {
        if (const TAB_RKZXGRT *record = m_cacheZxgrt.object(key))
            out.append(*record);
        else
            logMissingZxgrt("RkFinanceManager::subZxgrtList", key);
    }
}

void RkFinanceManager::getIndexList(bool hongKong, const QStringList &stockIds, QList<TAB_RKZXGRT> &out)
{
    QMutexLocker lock(&m_mutexCache);
    QCache<QString, TAB_RKZXGRT> &cache = hongKong ? m_cacheHKIndex : m_cacheHSIndex;
    for (const QString &id : stockIds) {
        if (const TAB_RKZXGRT *record = cache.object(id))
            out.append(*record);
    }
}

void RkFinanceManager::getBlockCodeList(const QStringList &secuIds, QList<TAB_RKZXGRT> &out)
{
    QMutexLocker lock(&m_mutexCache);
    for (const QString &id : secuIds) {
        if (const TAB_RKZXGRT *record = m_cacheBlockQuote.object(id))
            out.append(*record);
        else
            logMissingZxgrt("RkFinanceManager::getBlockCodeList", id);
    }
}

namespace {
QString codeOfKey(const QString &key)
{
    const int dash = key.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? key : key.left(dash);
}
} // namespace

QMap<QString, QSharedPointer<const TAB_RKZXGRT>> RkFinanceManager::subZxgrtList(const QList<QString> &keys)
{
    QMutexLocker lock(&m_mutexCache);
    QMap<QString, QSharedPointer<const TAB_RKZXGRT>> out;
    for (const QString &key : keys) {
        const TAB_RKZXGRT *record = m_cacheZxgrt.object(key);
        out.insert(codeOfKey(key), record ? QSharedPointer<const TAB_RKZXGRT>::create(*record)
                                          : QSharedPointer<const TAB_RKZXGRT>());
    }
    return out;
}

void RkFinanceManager::subZxgrtList(const QList<QString> &keys, QMap<QString, TAB_RKZXGRT> &out)
{
    QMutexLocker lock(&m_mutexCache);
    for (const QString &key : keys) {
        if (const TAB_RKZXGRT *record = m_cacheZxgrt.object(key))
            out.insert(codeOfKey(key), *record);
        else
            logMissingZxgrt("RkFinanceManager::subZxgrtList", key);
    }
}

void RkFinanceManager::subRealTimeDetailsByKey(const QString &key, __RkReport &report)
{
    QMutexLocker lock(&m_mutexCache);
    const TAB_RKZXGRT *record = m_cacheZxgrt.object(key);
    if (!record) {
        logMissingZxgrt("RkFinanceManager::subZxgrtList", key);
        return;
    }
    static const int kIndexes[] = {
        FIELD_NOW, FIELD_PRECLOSE, FIELD_OPEN, FIELD_HIGH, FIELD_LOW, FIELD_RISELIMITPRICE,
        FIELD_DECLINELIMITPRICE, FIELD_PE, FIELD_AMPLITUDE, FIELD_AMOUNT, FIELD_WEIBI,
        FIELD_HUANSHOU, FIELD_VOLUMERATIO, FIELD_EPS, FIELD_CURVOLUME, FIELD_VOLUME,
        FIELD_REDVOLUME, FIELD_GREENVOLUME, FIELD_WEICHA, FIELD_DIFFERRANGE, FIELD_DIFFERENCE,
        FIELD_BLOCKID, FIELD_SETTLEPRICE, FIELD_PRESETTLEPRICE, FIELD_PRICEDIFFER,
        FIELD_OPENINTEREST, FIELD_PREOPENINTEREST, FIELD_DAYOPENINTEREST, FIELD_PERATIO,
        FIELD_MARKETCAP, FIELD_FAMC, FIELD_FLOATSHARE, FIELD_TOTALSHARE, FIELD_TOTALBIDQTY,
        FIELD_TOTALASKQTY, FIELD_NETASSETPS};
    const auto text = [record](int index) { return record->m_mapFieldValue.value(index); };
    report.m_iDate = qint32(text(FIELD_DATE).toDouble());
    report.m_iTime = qint32(text(FIELD_TIME).toDouble());
    report.m_sCode = record->m_sCode;
    report.m_sName = record->m_sName;
    for (int index : kIndexes)
        assignReportField(report, index, textToNumber(text(index)), text(index));
    for (int index = FIELD_SELLPRICE1; index <= 31; ++index)
        assignReportField(report, index, textToNumber(text(index)), text(index));
}

tagCodeInfo RkFinanceManager::getCodeInfo(const QString &key)
{
    if (key.isEmpty())
        return tagCodeInfo();
    QMutexLocker lock(&m_mutexCache);
    return m_oTrendTimeManager.getCodeInfoMap().value(key);
}

void RkFinanceManager::setExchangeCodeLookup(ExchangeLookup lookup)
{
    m_exchangeLookup = std::move(lookup);
}

int RkFinanceManager::exchangeCodeOf(const QString &code, int market) const
{
    if (m_exchangeLookup)
        return m_exchangeLookup(code, market);
    const RkDictManger::Entry entry = RkDictManger::instance()->getCodeInfoByKey(QStringLiteral("%1-%2").arg(code).arg(market));
    return entry ? entry->exchangeCode : 0;
}

QVector<TAG_DICT_VER_DATA> RkFinanceManager::getDictData()
{
    QMutexLocker lock(&m_mutexCache);
    return m_vecDictData;
}

bool RkFinanceManager::findCodeInfos(int blockId)
{
    return m_mapBlockCodeInfo.contains(blockId);
}

QList<tagCodeInfo *> RkFinanceManager::obtainBlockIndex(int blockId)
{
    return m_mapBlockCodeInfo.value(blockId);
}
