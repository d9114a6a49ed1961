#include "rktrendtimemanager.h"

#include "rkfinancemanager.h"
#include "rkoptioncodes.h"

#include <finance/rkanalyzepackage.h>

#include <QDateTime>

using namespace RkMarketStore;

namespace {

const std::list<int> kMinuteFields = {1, 2, 3, 4, 5, 6, 7, 8, 9};

std::list<int> snapshotFields()
{
    std::list<int> fields = {0, 4, 8, 5, 6, 7, 11, 9, 3, 2, 33, 34, 35, 37, 32, 46, 44, 45, 41};
    for (int f = 12; f <= 31; ++f)
        fields.push_back(f);
    for (int f : {702, 707, 700, 701, 703, 704, 351, 306, 38, 39, 40, 49, 50, 348})
        fields.push_back(f);
    return fields;
}

QString fromStd(const std::string &s)
{
    return QString::fromStdString(s);
}

// Converts one point; false when its time is no valid date-time.
bool toPoint(const TAG_MIN_ITEM &item, __RkTrendLine &point)
{
    point.m_dPrice = fromStd(item.m_sPrice).toDouble();
    point.m_llVolume = qint64(fromStd(item.m_sVolume).toDouble());
    point.m_llAmount = qint64(fromStd(item.m_sAmount).toDouble());
    point.m_dAvgPrice = fromStd(item.m_sAvgPrice).toDouble();
    point.m_iFlags = 0;
    QString time = fromStd(item.m_sTime);
    time.chop(5);
    const QDateTime when = QDateTime::fromString(time, QStringLiteral("yyyyMMddhhmm"));
    if (!when.isValid()) {
        point.m_llDateTime = 0;
        point.m_iTime = 0;
        return false;
    }
    point.m_llDateTime = when.toString(QStringLiteral("yyyyMMddhhmm")).toLongLong();
    point.m_iTime = when.toString(QStringLiteral("hhmmsszzz")).toInt();
    return true;
}

bool sameMinute(const __RkTrendLine &a, const __RkTrendLine &b)
{
    return a.m_iTime / 100000 == b.m_iTime / 100000;
}

// Average prices of options of the two stock exchanges come scaled by 10⁴.
void scaleOptionAveragePrices(std::list<TAG_MIN_ITEM> &points, const CFinanceInfo &info)
{
    if (info.m_iMarket != 18)
        return;
    const QString option = optionCodeOfQuoteCode(fromStd(info.m_sFinanceCode));
    const int exchange = RkFinanceManager::instance()->exchangeCodeOf(option, 18);
    if (exchange != 101 && exchange != 105)
        return;
    for (auto &point : points)
        point.m_sAvgPrice = QString::number(fromStd(point.m_sAvgPrice).toDouble() / 10000.0, 'f', 8)
                                .toStdString();
}

QString answerKey(const CFinanceInfo &info)
{
    return QStringLiteral("%1-%2")
        .arg(codeOfQuoteCode(fromStd(info.m_sFinanceCode), info.m_iMarket))
        .arg(info.m_iMarket);
}

} // namespace

int RkTrendTimeManager::requestMinDetails(const __RkReqMin &req)
{
    auto *fm = RkFinanceManager::instance();
    CRequestMinPackage package;
    const int id = fm->nextRequestId();
    TAG_RQS_MIN record;
    record.subscribe = 1;
    record.funCode = req.m_bNoFieldList ? 37 : 36;
    record.language = fm->getLangType();
    record.requestId = qint16(id);
    record.code = quoteCodeOf(req.m_sCode, req.m_iMarket).toStdString();
    record.market = std::uint8_t(req.m_iMarket);
    record.number = qint16(req.m_iDayCount);
    if (!req.m_bNoFieldList)
        record.fields = kMinuteFields;
    {
        QMutexLocker lock(&fm->m_mutexCache);
        m_mapMinReqId.insert(fm->getKey(req.m_sCode, req.m_iMarket), id);
    }
    fm->sendRequest(package, &record);
    return id;
}

int RkTrendTimeManager::requestHisMinDetails(const __RkReqMin &req)
{
    auto *fm = RkFinanceManager::instance();
    CRequestHisMinPackage package;
    const int id = fm->nextRequestId();
    TAG_RQS_HISMIN record;
    record.subscribe = 0;
    record.funCode = 178;
    record.language = fm->getLangType();
    record.requestId = qint16(id);
    record.code = quoteCodeOf(req.m_sCode, req.m_iMarket).toStdString();
    record.market = std::uint8_t(req.m_iMarket);
    record.dateTime = req.m_llEndTime;
    qCDebug(marketStoreLog) << " cur history min req " << req.m_llEndTime;
    record.dayCount = req.m_iDayCount;
    record.fields = kMinuteFields;
    {
        QMutexLocker lock(&fm->m_mutexCache);
        m_mapHisMinReqId.insert(fm->getKey(req.m_sCode, req.m_iMarket), id);
    }
    qCDebug(marketStoreLog) << Q_FUNC_INFO << "FUN_RQS_HIS_MIN " << req.m_sCode << " reqid" << id;
    fm->sendRequest(package, &record);
    return id;
}

int RkTrendTimeManager::requestRealTimeCodeInfo(const __RkReqMin &req)
{
    auto *fm = RkFinanceManager::instance();
    CRequestGgrtPackage package;
    const int id = fm->nextRequestId();
    TAG_RQS_GGRT record;
    record.subscribe = 1;
    record.funCode = 33;
    record.language = fm->getLangType();
    record.requestId = qint16(id);
    const QString quoteCode = quoteCodeOf(req.m_sCode, req.m_iMarket);
    record.code = quoteCode.toStdString();
    record.market = std::uint8_t(req.m_iMarket);
    static const std::list<int> fields = snapshotFields();
    record.fields = fields;
    {
        QMutexLocker lock(&fm->m_mutexCache);
        m_mapRealTimeReqId.insert(fm->getKey(quoteCode, req.m_iMarket), id);
    }
    fm->sendRequest(package, &record);
    return id;
}

QMap<QString, tagCodeInfo> RkTrendTimeManager::getCodeInfoMap() const
{
    return m_mapCodeInfo;
}

void RkTrendTimeManager::slotDisposeMinDetails(void *paFinanceDatas)
{
    auto *answer = static_cast<TAG_ANS_MIN *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    std::list<TAG_MIN_ITEM> points = answer->m_lstMin;
    scaleOptionAveragePrices(points, answer->m_oFinanceInfo);
    const QString key = answerKey(answer->m_oFinanceInfo);
    const QString code = fm->getCode(key);
    const double preClose = fromStd(answer->m_sPreClose).toDouble();
    if (preClose != 0 && !code.isEmpty()) {
        auto it = m_mapCodeInfo.find(key);
        if (it == m_mapCodeInfo.end()) {
            tagCodeInfo info;
            info.m_sCode = code;
            info.m_sName = fromStd(answer->m_oFinanceInfo.m_sFinanceName);
            info.m_dPreClose = preClose;
            info.m_iMarket = answer->m_oFinanceInfo.m_iMarket;
            m_mapCodeInfo.insert(key, info);
        } else if (it->m_dPreClose != preClose) {
            it->m_dPreClose = preClose;
        }
    }
    if (!fm->m_cacheMinDetails.contains(key))
        fm->m_cacheMinDetails.insert(key, new QList<__RkTrendLine>(), 1);
    for (const auto &item : points) {
        QList<__RkTrendLine> *list = fm->m_cacheMinDetails.object(key);
        if (!list)
            break;
        __RkTrendLine point;
        if (!toPoint(item, point))
            continue;
        if (point.m_llVolume == 0)
            point.m_dAvgPrice = list->isEmpty() ? point.m_dPrice : list->last().m_dAvgPrice;
        int found = -1;
        if (!key.isEmpty()) {
            for (int i = list->size() - 1; i >= 0; --i) {
                if (sameMinute(list->at(i), point)) {
                    found = i;
                    break;
                }
            }
        }
        if (found >= 0)
            (*list)[found] = point;
        else
            list->append(point);
    }
    emit fm->signalMinDetailsChanged(key, DAYMIN_TODAY);
}

void RkTrendTimeManager::slotDisposeHisMinDetails(void *paFinanceDatas)
{
    auto *answer = static_cast<TAG_ANS_HISMIN *>(paFinanceDatas);
    if (!answer)
        return;
    qCDebug(marketStoreLog) << Q_FUNC_INFO;
    auto *fm = RkFinanceManager::instance();
    std::list<TAG_MIN_ITEM> points = answer->m_lstMin;
    scaleOptionAveragePrices(points, answer->m_oFinanceInfo);
    const QString key = answerKey(answer->m_oFinanceInfo);
    if (!fm->m_cacheHisMinDetails.contains(key))
        fm->m_cacheHisMinDetails.insert(key, new QList<__RkTrendLine>(), 1);
    qCDebug(marketStoreLog) << "Now Point info and size :" << points.size();
    const bool single = points.size() == 1;
    for (const auto &item : points) {
        QList<__RkTrendLine> *list = fm->m_cacheHisMinDetails.object(key);
        if (!list)
            break;
        __RkTrendLine point;
        toPoint(item, point);
        int found = -1;
        if (!single) {
            found = list->indexOf(point);
        } else if (!key.isEmpty()) {
            for (int i = list->size() - 1; i >= 0; --i) {
                if (sameMinute(list->at(i), point) && list->at(i).m_llDateTime == point.m_llDateTime) {
                    found = i;
                    break;
                }
            }
        }
        if (found >= 0)
            (*list)[found] = point;
        else
            list->append(point);
    }
    emit fm->signalMinDetailsChanged(key, DAYMIN_HISTORY);
}

void RkTrendTimeManager::slotDisposeRealTimeDetails(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_GGRT *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    const CFinanceRecord &item = answer->m_oFinanceRecord;
    const QString code = codeOfQuoteCode(fromStd(item.m_sFinanceCode), item.m_iMarket);
    const QString key = fm->getKey(code, item.m_iMarket);
    __RkReport *report = fm->m_cacheReport.object(key);
    const bool created = report == nullptr;
    if (created)
        report = new __RkReport();
    report->m_dPreClose = m_mapCodeInfo.value(key).m_dPreClose;
    report->m_sCode = code;
    report->m_sName = fromStd(item.m_sFinanceName);
    for (const auto &field : item.m_mapFieldValue) {
        const int index = field.first;
        if (index == FIELD_EPS)
            continue;
        const QString text = fromStd(field.second);
        double value = text.toDouble();
        if (index == FIELD_AMPLITUDE)
            value *= 100;
        else if (index == FIELD_RISELIMITPRICE && value == 0)
            value = report->m_dPreClose * 1.1;
        else if (index == FIELD_DECLINELIMITPRICE && value == 0)
            value = report->m_dPreClose * 0.9;
        assignReportField(*report, index, value, text);
    }
    qCDebug(marketStoreLog) << (created ? "gRkFinanceManager->mCacheRealTimeDetails.insert"
                                        : "gRkFinanceManager->mCacheRealTimeDetails.update")
                            << report->m_sCode << report->m_sName << report->m_iDate << report->m_iTime;
    if (created)
        fm->m_cacheReport.insert(key, report, 1);
    emit fm->signalRealTimeDetailsChanged(key);
}

bool RkTrendTimeManager::updateMinDetails(QString key, int index, RkTrendLine &lineData)
{
    auto *fm = RkFinanceManager::instance();
    QList<__RkTrendLine> *list = key.isEmpty() ? nullptr : fm->m_cacheMinDetails.object(key);
    if (!list)
        return false;
    for (int i = list->size() - 1; i >= 0; --i) {
        if (list->at(i).m_iTime / 100000 == index / 100000) {
            lineData.m_iTime = index;
            (*list)[i] = lineData;
            return true;
        }
    }
    return false;
}

bool RkTrendTimeManager::updateHisMinDetails(QString key, RkTrendLine &lineData)
{
    auto *fm = RkFinanceManager::instance();
    QList<__RkTrendLine> *list = key.isEmpty() ? nullptr : fm->m_cacheHisMinDetails.object(key);
    if (!list)
        return false;
    for (int i = list->size() - 1; i >= 0; --i) {
        if (sameMinute(list->at(i), lineData) && list->at(i).m_llDateTime == lineData.m_llDateTime) {
            (*list)[i] = lineData;
            return true;
        }
    }
    return false;
}

QList<int> RkTrendTimeManager::getKeyRequestIDs(const QString &key)
{
    if (!key.isEmpty())
        return {takeKeyRequestID(key, 0), takeKeyRequestID(key, 1), takeKeyRequestID(key, 2)};
    return m_mapMinReqId.values() + m_mapRealTimeReqId.values() + m_mapHisMinReqId.values();
}

void RkTrendTimeManager::resetRequestIDs()
{
    m_mapMinReqId.clear();
    m_mapRealTimeReqId.clear();
    m_mapHisMinReqId.clear();
}

int RkTrendTimeManager::takeKeyRequestID(const QString &key, int kind)
{
    QMap<QString, int> *map = kind == 0 ? &m_mapMinReqId
                              : kind == 1 ? &m_mapRealTimeReqId
                              : kind == 2 ? &m_mapHisMinReqId
                                          : nullptr;
    if (!map || !map->contains(key))
        return -1;
    return map->take(key);
}
