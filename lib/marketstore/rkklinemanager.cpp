#include "rkklinemanager.h"

#include "rkfinancemanager.h"
#include "rkoptioncodes.h"

#include <finance/rkanalyzepackage.h>

#include <QDateTime>

using namespace RkMarketStore;

namespace {

const std::list<int> kKLineFields = {1, 2, 3, 4, 5, 6, 7, 9};
const std::list<int> kAdjustedFields = {1, 2, 3, 4, 5, 6, 7, 8, 9};

template <typename Item>
__RkKLine toBar(const Item &item)
{
    __RkKLine bar;
    const QDateTime when = QDateTime::fromString(QString::number(item.m_lDateTime),
                                                 QStringLiteral("yyyyMMddhhmmss"));
    if (when.isValid()) {
        bar.m_iTime = when.toString(QStringLiteral("hhmmss")).toInt();
        bar.m_iDate = when.toString(QStringLiteral("yyyyMMdd")).toInt();
    }
    bar.m_dHigh = QString::fromStdString(item.m_sPrice3).toDouble();
    bar.m_dOpen = QString::fromStdString(item.m_sPrice2).toDouble();
    bar.m_dLow = QString::fromStdString(item.m_sPrice4).toDouble();
    bar.m_dClose = QString::fromStdString(item.m_sPrice5).toDouble();
    bar.m_llVolume = item.m_lVolume;
    bar.m_llAmount = item.m_lAmount;
    return bar;
}

// Minutes of one bar of a minute period; 0 for other periods.
quint32 intervalOf(int type)
{
    switch (type) {
    case KLINE_MIN1: return 1;
    case KLINE_MIN5: return 5;
    case KLINE_MIN15: return 15;
    case KLINE_MIN30: return 30;
    case KLINE_MIN60: return 60;
    default: return 0;
    }
}

bool isDayPeriod(int type)
{
    return type == KLINE_DAY || type == KLINE_WEEK || type == KLINE_MONTH;
}

// hhmm difference of a bar and the newest cached bar, as the server's
// refreshes are told apart from new bars.
quint32 hhmmStep(const __RkKLine &bar, const __RkKLine &last)
{
    const quint32 next = quint32(bar.m_iTime / 100);
    const quint32 prev = quint32(last.m_iTime / 100);
    qCDebug(marketStoreLog) << " new line time " << next << " and last time " << prev;
    return next - prev;
}

template <typename Answer>
QString answerKey(const Answer &answer)
{
    const int market = answer.m_oFinanceInfo.m_iMarket;
    return QStringLiteral("%1-%2")
        .arg(codeOfQuoteCode(QString::fromStdString(answer.m_oFinanceInfo.m_sFinanceCode), market))
        .arg(market);
}

} // namespace

void RkKLineManager::recordRequest(const QString &key, int id, const char *cancelText,
                                   const QString &code)
{
    auto *fm = RkFinanceManager::instance();
    int old = -1;
    {
        QMutexLocker lock(&fm->m_mutexCache);
        old = m_mapReqId.value(key, -1);
        m_mapReqId.insert(key, id);
    }
    if (old != -1) {
        fm->cancelRequest(qint16(old));
        qCDebug(marketStoreLog) << cancelText << old << " req code " << code;
    }
}

int RkKLineManager::requestKLineDetails(const __RkReqKLine &req)
{
    auto *fm = RkFinanceManager::instance();
    CRequestKlinePackage package;
    const int id = fm->nextRequestId();
    TAG_RQS_KLINE record;
    record.subscribe = 1;
    record.funCode = 34;
    record.language = fm->getLangType();
    record.requestId = qint16(id);
    record.code = quoteCodeOf(req.m_sCode, req.m_iMarket).toStdString();
    record.market = std::uint8_t(req.m_iMarket);
    record.period = std::uint8_t(req.m_iKLineType);
    record.start = req.m_llStartTime;
    qCDebug(marketStoreLog) << " need to req by start time===>\n" << req.m_llStartTime;
    record.number1 = req.m_nRangeFlag;
    record.count = req.m_nCount;
    if (!req.m_bNoFieldList)
        record.fields = kKLineFields;
    recordRequest(fm->getKey(req.m_sCode, req.m_iMarket), id, " cancel  KLine reqId ", req.m_sCode);
    fm->sendRequest(package, &record);
    return id;
}

int RkKLineManager::requestExdiviKline(const __ExdiviKline &req)
{
    auto *fm = RkFinanceManager::instance();
    CRequestExdiviKlinePackage package;
    const int id = fm->nextRequestId();
    TAG_RQS_EXDIVIKLINE record;
    record.subscribe = 1;
    record.funCode = 59;
    record.language = fm->getLangType();
    record.requestId = qint16(id);
    record.code = quoteCodeOf(req.m_sCode, req.m_iMarket).toStdString();
    record.market = std::uint8_t(req.m_iMarket);
    record.divType = std::uint8_t(req.m_iDivType);
    record.period = std::uint8_t(req.m_iKLineType);
    record.start = req.m_llStartTime;
    record.number1 = req.m_nRangeFlag;
    record.count = req.m_nCount;
    record.fields = kAdjustedFields;
    qCDebug(marketStoreLog) << " get reqId " << id << " req code " << req.m_sCode;
    recordRequest(fm->getKey(req.m_sCode, req.m_iMarket), id,
                  " ---------cancel fuquan--------- reqId ", req.m_sCode);
    qCDebug(marketStoreLog) << Q_FUNC_INFO << "---->kine req" << req.m_iKLineType
                            << "\n diviType " << req.m_iDivType;
    fm->sendRequest(package, &record);
    return id;
}

bool RkKLineManager::updateKDataDetails(const QString &key, EKlineType type, __RkKLine &bar)
{
    auto *fm = RkFinanceManager::instance();
    QList<__RkKLine> *list = key.isEmpty() ? nullptr : fm->m_cacheKLine.object(key);
    if (!list || list->isEmpty())
        return false;
    if (isDayPeriod(type)) {
        (*list)[0] = bar;
    } else if (hhmmStep(bar, list->first()) >= intervalOf(type)) {
        list->prepend(bar);
    } else {
        bar.m_iTime = list->first().m_iTime;
        (*list)[0] = bar;
    }
    return false;
}

void RkKLineManager::slotDisposeKLineDetails(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_KLINE *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    const QString key = answerKey(*answer);
    if (!fm->m_cacheKLine.contains(key))
        fm->m_cacheKLine.insert(key, new QList<__RkKLine>(), 1);
    if (answer->m_lstKLine.size() == 1) {
        __RkKLine bar = toBar(answer->m_lstKLine.front());
        updateKDataDetails(key, EKlineType(answer->m_iKLineType), bar);
    } else {
        for (const auto &item : answer->m_lstKLine) {
            QList<__RkKLine> *list = fm->m_cacheKLine.object(key);
            if (!list)
                continue;
            const __RkKLine bar = toBar(item);
            auto same = std::find_if(list->begin(), list->end(), [&bar](const __RkKLine &k) {
                return k.m_iDate == bar.m_iDate && k.m_iTime == bar.m_iTime;
            });
            if (same != list->end())
                *same = bar;
            else
                list->prepend(bar);
        }
    }
    emit fm->signalKLineDetailsChanged(key, EKlineType(answer->m_iKLineType), 0);
}

// Adjusted answers: bars are prepended as they come; a single bar refreshes
// or extends the newest one and keeps its own time.
template <typename Answer>
void disposeAdjustedAnswer(const Answer &answer, QCache<QString, QList<__RkKLine>> &cache)
{
    auto *fm = RkFinanceManager::instance();
    const QString key = answerKey(answer);
    if (!cache.contains(key))
        cache.insert(key, new QList<__RkKLine>(), 1);
    const int type = answer.m_iKLineType;
    const bool single = answer.m_lstKLine.size() == 1;
    for (const auto &item : answer.m_lstKLine) {
        QList<__RkKLine> *list = cache.object(key);
        if (!list)
            continue;
        const __RkKLine bar = toBar(item);
        if (!single) {
            list->prepend(bar);
        } else if (!key.isEmpty() && !list->isEmpty()) {
            if (isDayPeriod(type) || hhmmStep(bar, list->first()) < intervalOf(type))
                (*list)[0] = bar;
            else
                list->prepend(bar);
        }
    }
    emit fm->signalKLineDetailsChanged(key, EKlineType(type), answer.m_iExdiviType);
}

void RkKLineManager::slotDisposeDiviKLineDetails(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_EXDIVIKLINE *>(paFinanceDatas);
    if (!answer)
        return;
    if (answer->m_iExdiviType == 2) {
        slotDisposeBackDiviKLineDetails(paFinanceDatas);
        return;
    }
    disposeAdjustedAnswer(*answer, RkFinanceManager::instance()->m_cacheDiviKLine);
}

void RkKLineManager::slotDisposeBackDiviKLineDetails(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_EXDIVIKLINE *>(paFinanceDatas);
    if (!answer)
        return;
    disposeAdjustedAnswer(*answer, RkFinanceManager::instance()->m_cacheBackDiviKLine);
}

QList<int> RkKLineManager::getKeyRequestIDs(const QString &key)
{
    return {takeKeyRequestID(key, 0), takeKeyRequestID(key, 1)};
}

void RkKLineManager::resetRequestIDs()
{
    m_mapReqId.clear();
    m_mapSubReqId.clear();
}

int RkKLineManager::takeKeyRequestID(const QString &key, int kind)
{
    QMap<QString, int> &map = kind == 0 ? m_mapReqId : m_mapSubReqId;
    return map.contains(key) ? map.take(key) : -1;
}
