#include "rkdaydetailsmanager.h"

#include "rkfinancemanager.h"
#include "rkoptioncodes.h"

#include <finance/rkanalyzepackage.h>

using namespace RkMarketStore;

namespace {

int directionOf(int marker)
{
    switch (marker) {
    case 'B': return 1;
    case 'S': return 2;
    case '?': return 3;
    default: return 4;
    }
}

} // namespace

int RkDayDetailsManager::request(const QString &code, int market, qint16 count, bool futures,
                                 bool noFieldList)
{
    if (code.isEmpty())
        return -1;
    auto *fm = RkFinanceManager::instance();
    const int id = fm->nextRequestId();
    const std::string quoteCode = quoteCodeOf(code, market).toStdString();
    const QString key = fm->getKey(code, market);
    {
        QMutexLocker lock(&fm->m_mutexCache);
        const int old = m_mapReqKey.key(key, -1);
        if (old != -1) {
            if (futures)
                fm->m_cacheDealExt.remove(key);
            else
                fm->m_cacheDeal.remove(key);
            m_mapReqKey.remove(old);
        }
        m_mapReqKey.insert(id, key);
    }
    if (futures) {
        CRequestDetailExtPackage package;
        TAG_RQS_DETAILEXT record;
        record.subscribe = 1;
        record.funCode = 67;
        record.language = fm->getLangType();
        record.requestId = qint16(id);
        record.code = quoteCode;
        record.market = std::uint8_t(market);
        record.number1 = -1;
        record.number2 = count;
        if (!noFieldList)
            record.fields = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        fm->sendRequest(package, &record);
        qCDebug(marketStoreLog) << "FUN_RQS_DETAILEXT  request Id :" << id << ", key=" << key;
    } else {
        CRequestDetailPackage package;
        TAG_RQS_DETAIL record;
        record.subscribe = 1;
        record.funCode = 38;
        record.language = fm->getLangType();
        record.requestId = qint16(id);
        record.code = quoteCode;
        record.market = std::uint8_t(market);
        record.number1 = -1;
        record.number2 = count;
        fm->sendRequest(package, &record);
    }
    return id;
}

int RkDayDetailsManager::requestDetails(const __RkReqDetails &req)
{
    return request(req.m_sCode, req.m_iMarket, req.m_nCount, false, false);
}

int RkDayDetailsManager::requestFuturesDayDetails(const __RkReqDetailsExt &req)
{
    return request(req.m_sCode, req.m_iMarket, req.m_nCount, true, req.m_bNoFieldList);
}

QString RkDayDetailsManager::answerKey(int requestId, const QString &code, int market) const
{
    const auto it = m_mapReqKey.constFind(requestId);
    if (it != m_mapReqKey.constEnd())
        return it.value();
    return QStringLiteral("%1-%2").arg(code).arg(market);
}

double RkDayDetailsManager::rememberPreClose(const QString &key, const QString &code,
                                             const QString &name, int market,
                                             const std::string &preCloseText)
{
    const double preClose = QString::fromStdString(preCloseText).toDouble();
    if (preClose != 0 && !code.isEmpty()) {
        auto it = m_mapCodeInfo.find(key);
        if (it == m_mapCodeInfo.end()) {
            tagCodeInfo info;
            info.m_sCode = code;
            info.m_sName = name;
            info.m_dPreClose = preClose;
            info.m_iMarket = market;
            m_mapCodeInfo.insert(key, info);
        } else if (it->m_dPreClose != preClose) {
            it->m_dPreClose = preClose;
        }
    }
    return m_mapCodeInfo.value(key).m_dPreClose;
}

void RkDayDetailsManager::slotDisposeDayDetails(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_DETAIL *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    const CFinanceInfo &info = answer->m_oFinanceInfo;
    QString code = QString::fromStdString(info.m_sFinanceCode);
    const QString key = answerKey(answer->m_iRequestID, code, info.m_iMarket);
    if (m_mapReqKey.contains(answer->m_iRequestID))
        code = key;
    const double prev = rememberPreClose(key, code, QString::fromStdString(info.m_sFinanceName),
                                         info.m_iMarket, answer->m_sPreClose);
    if (!fm->m_cacheDeal.contains(key))
        fm->m_cacheDeal.insert(key, new QList<__RkSubDeal>(), 1);
    for (const auto &item : answer->m_lstDetail) {
        QList<__RkSubDeal> *list = fm->m_cacheDeal.object(key);
        if (!list)
            break;
        __RkSubDeal deal;
        deal.m_iStamp = deal.m_iTime = item.m_iValue3;
        deal.m_dPrice = QString::fromStdString(item.m_sPrice).toDouble();
        deal.m_dChange = deal.m_dPrice - prev;
        deal.m_llVolume = item.m_lValue2;
        deal.m_iDirection = directionOf(item.m_iDirection);
        deal.m_llTradeCount = item.m_iValue4;
        const bool repeated = std::any_of(list->cbegin(), list->cend(), [&deal](const __RkSubDeal &d) {
            return d.m_iStamp == deal.m_iStamp && d.m_iTime == deal.m_iTime
                   && d.m_dPrice == deal.m_dPrice && d.m_dChange == deal.m_dChange
                   && d.m_llVolume == deal.m_llVolume && d.m_iDirection == deal.m_iDirection
                   && d.m_llTradeCount == deal.m_llTradeCount;
        });
        if (!repeated)
            list->append(deal);
    }
    if (prev != 0)
        emit fm->signalDetailsChanged(key);
}

void RkDayDetailsManager::slotDisposeFuturesDayDetails(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_DETAILEXT *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    const CFinanceInfo &info = answer->m_oFinanceInfo;
    QString code = codeOfQuoteCode(QString::fromStdString(info.m_sFinanceCode), info.m_iMarket);
    const QString key = answerKey(answer->m_iRequestID, code, info.m_iMarket);
    if (m_mapReqKey.contains(answer->m_iRequestID))
        code = key;
    const double prev = rememberPreClose(key, code, QString::fromStdString(info.m_sFinanceName),
                                         info.m_iMarket, answer->m_sPreClose);
    if (!fm->m_cacheDealExt.contains(key))
        fm->m_cacheDealExt.insert(key, new QList<__RkSubDealExt>(), 1);
    for (const auto &item : answer->m_lstDetail) {
        QList<__RkSubDealExt> *list = fm->m_cacheDealExt.object(key);
        if (!list)
            break;
        __RkSubDealExt deal;
        deal.m_iStamp = deal.m_iTime = item.m_iTime;
        deal.m_dPrice = QString::fromStdString(item.m_sPrice).toDouble();
        deal.m_dChange = deal.m_dPrice - prev;
        deal.m_llVolume = item.m_lVolume;
        deal.m_iDirection = directionOf(item.m_iDirection);
        deal.m_llTradeCount = item.m_iValue4;
        deal.m_iDealType = item.m_iValue8;
        deal.m_iOpenVolume = item.m_iValue6;
        deal.m_iCloseVolume = item.m_iValue7;
        deal.m_llOpenInterest = item.m_lValue9;
        const bool repeated = std::any_of(list->cbegin(), list->cend(), [&deal](const __RkSubDealExt &d) {
            return d.m_iStamp == deal.m_iTime && d.m_iTime == deal.m_iTime;
        });
        if (!repeated)
            list->append(deal);
    }
    if (prev != 0)
        emit fm->signalDetailsExtChanged(key);
}

QList<int> RkDayDetailsManager::getKeyRequestIDs(const QString &key)
{
    return {takeKeyRequestID(key, 0)};
}

void RkDayDetailsManager::resetRequestIDs()
{
    m_mapReqKey.clear();
}

int RkDayDetailsManager::takeKeyRequestID(const QString &key, int kind)
{
    Q_UNUSED(kind)
    const int id = m_mapReqKey.key(key, -1);
    if (id != -1)
        m_mapReqKey.remove(id);
    return id;
}
