#include "rkquotecomponentthread.h"

#include <finance/rkoptioncodetranlater.h>
#include <marketstore/rkfinancemanager.h>

#include <QMutexLocker>
#include <QTime>

namespace {

constexpr int kTimeField = 3;
constexpr int kQueueRowIntervalMs = 100;

QMap<int, QString> fieldNames()
{
    QMap<int, QString> names;
    const auto table = RkFinanceManager::instance()->getIndexFeildData();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        names.insert(int(it.key()), it.value());
    return names;
}

const RkMarketStore::RkOptionCodeTranlater &translator()
{
    static const RkMarketStore::RkOptionCodeTranlater shared;
    return shared;
}

} // namespace

RkQuoteComponentThread::RkQuoteComponentThread(QObject *parent) : QThread(parent)
{
    qRegisterMetaType<_TableData>("TableData");
    m_fieldNames = fieldNames();
}

RkQuoteComponentThread::~RkQuoteComponentThread()
{
    stop();
    wait();
}

void RkQuoteComponentThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_zxgQueue.clear();
    m_wake.wakeAll();
}

void RkQuoteComponentThread::setCodeList(const QList<const Record *> &records)
{
    if (!m_bListMode)
        return;
    QList<Record> copies;
    copies.reserve(records.size());
    for (const Record *record : records)
        if (record)
            copies.append(*record);
    setCodeList(copies);
}

void RkQuoteComponentThread::setCodeList(const QList<Record> &records)
{
    if (!m_bListMode)
        return;
    QMutexLocker lock(&m_mutex);
    m_codeList = records;
    ++m_generation;
    m_stop = false;
}

void RkQuoteComponentThread::setZxgMap(const QMap<QString, const Record *> &records)
{
    if (m_bListMode)
        return;
    RecordMap copies;
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        if (it.value())
            copies.insert(it.key(), *it.value());
    setZxgMap(copies);
}

void RkQuoteComponentThread::setZxgMap(const RecordMap &records)
{
    if (m_bListMode)
        return;
    QMutexLocker lock(&m_mutex);
    if (m_bReplaceMode)
        m_zxgMap = records;
    else
        m_zxgQueue.append(records);
    ++m_generation;
    m_stop = false;
}

QList<_TableData> RkQuoteComponentThread::tableDatas() const
{
    QMutexLocker lock(&m_mutex);
    return m_tableDatas;
}

quint64 RkQuoteComponentThread::tableGeneration() const
{
    QMutexLocker lock(&m_mutex);
    return m_tableGeneration;
}

quint64 RkQuoteComponentThread::inputGeneration() const
{
    QMutexLocker lock(&m_mutex);
    return m_generation;
}

QString RkQuoteComponentThread::clockText(const QString &time)
{
    QString text = time.section(QLatin1Char('.'), 0, 0);
    text = text.rightJustified(6, QLatin1Char('0'));
    const QTime clock = QTime::fromString(text, QStringLiteral("hhmmss"));
    return clock.isValid() ? clock.toString(QStringLiteral("hh:mm:ss")) : QString();
}

_TableData RkQuoteComponentThread::convert(const Record &record, const QMap<int, QString> &names,
                                           bool timeAsClock)
{
    _TableData row;
    row.tag = -1;
    row.id = record.m_sSecuId;
    row.code = record.m_sCode;
    row.name = record.m_sName;
    row.market = record.m_iMarket;
    row.riseFall = record.m_iRiseState;
    for (auto it = record.m_mapFieldValue.cbegin(); it != record.m_mapFieldValue.cend(); ++it) {
        const QString value = timeAsClock && it.key() == kTimeField ? clockText(it.value()) : it.value();
        row.values.insert(names.value(it.key()), value);
    }
    return row;
}

void RkQuoteComponentThread::run()
{
    if (m_bListMode)
        runList();
    else if (m_bReplaceMode)
        runMap();
    else
        runQueue();
}

void RkQuoteComponentThread::runList()
{
    for (;;) {
        QMutexLocker lock(&m_mutex);
        const QList<Record> input = m_codeList;
        const quint64 generation = m_generation;
        lock.unlock();

        QList<_TableData> rows;
        rows.reserve(input.size());
        for (Record record : input) {
            if (stopping())
                return;
            const QString option = translator().quoteCodeToOptionCode(record.m_sCode);
            if (!option.isEmpty())
                record.m_sCode = option;
            rows.append(convert(record, m_fieldNames, false));
        }

        lock.relock();
        m_tableDatas = rows;
        m_tableGeneration = generation;
        if (m_generation == generation)
            return;
    }
}

void RkQuoteComponentThread::runMap()
{
    for (;;) {
        QMutexLocker lock(&m_mutex);
        const RecordMap input = m_zxgMap;
        const quint64 generation = m_generation;
        m_zxgQueue.clear();
        lock.unlock();

        QList<_TableData> rows;
        for (auto it = input.cbegin(); it != input.cend(); ++it) {
            if (stopping())
                return;
            if (!it.value().m_sCode.isEmpty())
                rows.append(convert(it.value(), m_fieldNames, true));
        }

        lock.relock();
        m_tableDatas = rows;
        m_tableGeneration = generation;
        if (m_generation == generation)
            return;
    }
}

void RkQuoteComponentThread::runQueue()
{
    {
        QMutexLocker lock(&m_mutex);
        m_tableDatas.clear();
    }
    for (;;) {
        QMutexLocker lock(&m_mutex);
        if (m_zxgQueue.isEmpty() || stopping())
            return;
        const RecordMap map = m_zxgQueue.takeFirst();
        lock.unlock();

        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (stopping())
                return;
            if (it.value().m_sCode.isEmpty())
                continue;
            emit sigUpdateRowData(convert(it.value(), m_fieldNames, true));
            // Throttle, but wake at once for stop().
            lock.relock();
            if (!stopping())
                m_wake.wait(&m_mutex, kQueueRowIntervalMs);
            lock.unlock();
        }
    }
}
