#include "rkdictmanger.h"

#include "rkfinancemanager.h"

#include <finance/rkdictdownload.h>

#include <algorithm>

using namespace RkMarketStore;

RkDictManger *RkDictManger::instance()
{
    static RkDictManger manager;
    return &manager;
}

RkDictManger::RkDictManger(QObject *parent)
    : IRkDictManger(parent)
{
    qRegisterMetaType<EConnectState>("EConnectState");
}

RkDictManger::~RkDictManger()
{
    // The store is the process-wide one of the dictionary library, which
    // keeps it; only the reference is dropped here.
    m_pDatabase = nullptr;
    qCDebug(marketStoreLog) << Q_FUNC_INFO;
}

void RkDictManger::initDictData(const QString &url, const QString &param)
{
    if (!m_pDownloader)
        m_pDownloader = new RkDictDownloader(this);
    m_pDownloader->initDictData(url, param);
    m_oUrl = m_pDownloader->url();
    m_sParam = m_pDownloader->paramTemplate();
    setDatabase(Database::initance());
}

void RkDictManger::setDatabase(Database *database)
{
    m_pDatabase = database;
}

QString RkDictManger::getSecuId(const QString &code, int market) const
{
    return m_pDatabase ? m_pDatabase->getSecuID(code, market) : QString();
}

DictList RkDictManger::getUpdateDatas() const
{
    return m_pDatabase ? m_pDatabase->data() : DictList();
}

DictList RkDictManger::getAllDictData() const
{
    return getUpdateDatas();
}

DictList RkDictManger::getAllStockByTypeCode(int exchangeCode, EFinanceType type) const
{
    DictList out;
    for (const TAG_DICT_VER_DATA &entry : getUpdateDatas()) {
        if (entry.exchangeCode == exchangeCode && entry.financeType == type
            && !entry.financeCode.contains(QLatin1Char('.')) && entry.statusCode == 1)
            out.append(entry);
    }
    std::stable_sort(out.begin(), out.end(), [](const TAG_DICT_VER_DATA &a, const TAG_DICT_VER_DATA &b) {
        return a.financeCode < b.financeCode;
    });
    return out;
}

RkDictManger::Entry RkDictManger::getCodeInfoByKey(const QString &key) const
{
    if (key.isEmpty())
        return Entry();
    auto *fm = RkFinanceManager::instance();
    const QString code = key.contains(QLatin1Char('-')) ? fm->getCode(key) : key;
    const int market = fm->getMarketType(key);
    for (const TAG_DICT_VER_DATA &entry : getUpdateDatas()) {
        if (entry.financeCode == code && entry.market == market)
            return Entry::create(entry);
    }
    return Entry();
}

BaseDictData RkDictManger::getBaseCodeInfoByKey(const QString &key)
{
    BaseDictData data;
    if (const Entry entry = getCodeInfoByKey(key)) {
        data.exchange = entry->exchangeCode;
        data.securityId = entry->secuId;
    }
    return data;
}

RkDictManger::Entry RkDictManger::getCodeInfoBySecuId(const QString &secuId) const
{
    if (secuId.isEmpty())
        return Entry();
    for (const TAG_DICT_VER_DATA &entry : getUpdateDatas()) {
        if (entry.secuId == secuId)
            return Entry::create(entry);
    }
    return Entry();
}
