#include "vxmarketdatahandler.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_values.h>

#include <QDebug>
#include <QVariantList>
#include <QVariantMap>

namespace {

QVariantMap firstRow(const QSharedPointer<QVariant> &body)
{
    if (!body)
        return QVariantMap();
    const QVariantList rows = body->toList();
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

} // namespace

VxMarketDataHandler::VxMarketDataHandler()
    : m_clock([] { return QDateTime::currentDateTime(); })
{
}

VxMarketDataHandler *VxMarketDataHandler::instance()
{
    static VxMarketDataHandler handler;
    return &handler;
}

void VxMarketDataHandler::setClock(Clock clock)
{
    std::unique_lock<std::shared_mutex> locker(m_lock);
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

QDateTime VxMarketDataHandler::now()
{
    std::shared_lock<std::shared_mutex> locker(m_lock);
    return m_clock();
}

void VxMarketDataHandler::recvTick(QSharedPointer<QVariant> tick)
{
    if (!tick)
        return;
    std::unique_lock<std::shared_mutex> locker(m_lock);
    const QString symbol = firstRow(tick).value(QStringLiteral("Symbol")).toString();
    if (symbol.isEmpty()) {
        qCritical() << "recv null tick msg:" << "QSharedPointer(" << static_cast<void *>(tick.data()) << ")";
        return;
    }
    m_ticks.insert(symbol, TickEntry{tick, m_clock()});
}

VxMarketDataHandler::TickEntry VxMarketDataHandler::getTick(const QString &symbol)
{
    std::shared_lock<std::shared_mutex> locker(m_lock);
    return m_ticks.value(symbol);
}

bool VxMarketDataHandler::getTickData(const QString &symbol, QVariant &out)
{
    std::shared_lock<std::shared_mutex> locker(m_lock);
    auto it = m_ticks.constFind(symbol);
    if (it == m_ticks.cend() || !it->tick)
        return false;
    out = *it->tick;
    return true;
}

bool VxMarketDataHandler::isSnapshotRecord(const QString &recordType)
{
    return recordType == QLatin1String("MDMARKETRECORD") || recordType == QLatin1String("MDFUTURERECORD")
        || recordType == QLatin1String("MDOPTIONRECORD") || recordType == QLatin1String("MDINDEXRECORD")
        || recordType == QLatin1String("MDSPOTRECORD");
}

namespace {

// Keys of the record types other than the snapshots and the K lines.
// Never destroyed: bus threads may still ask while the process exits.
const QHash<QString, QString> &recordKeys()
{
    static const QHash<QString, QString> &keys = *new QHash<QString, QString>{
        {QStringLiteral("MDTRANSACTIONRECORD"), QStringLiteral("2")},
        {QStringLiteral("MDORDERRECORD"), QStringLiteral("3")},
        {QStringLiteral("ADUPSDOWNSANALYSISRECORD"), QStringLiteral("51")},
        {QStringLiteral("ADINDICATORSRANKINGRECORD"), QStringLiteral("52")},
        {QStringLiteral("ADFUNDFLOWANALYSIS"), QStringLiteral("54")},
        {QStringLiteral("MDORDERBOOKSNAPSHOTRECORD"), QStringLiteral("55")},
        {QStringLiteral("MDSECURITYLENDING"), QStringLiteral("59")},
        {QStringLiteral("MDQUOTERECORD"), QStringLiteral("70")},
    };
    return keys;
}

} // namespace

QStringList VxMarketDataHandler::recordTypeNames(int recordType)
{
    if (recordType == 1)
        return {QStringLiteral("MDMARKETRECORD"), QStringLiteral("MDFUTURERECORD"), QStringLiteral("MDOPTIONRECORD"),
                QStringLiteral("MDINDEXRECORD"), QStringLiteral("MDSPOTRECORD")};
    return recordKeys().keys(QString::number(recordType));
}

QString VxMarketDataHandler::quotationKey(const QString &recordType, const QSharedPointer<QVariant> &body)
{
    if (isSnapshotRecord(recordType))
        return QStringLiteral("1");
    const QHash<QString, QString> &keys = recordKeys();
    auto it = keys.constFind(recordType);
    if (it != keys.cend())
        return *it;
    if (recordType == QLatin1String("ADKLine")) {
        const QVariantMap row = firstRow(body);
        if (row.isEmpty())
            return recordType;
        switch (row.value(QStringLiteral("PeriodType")).toInt()) {
        case 1: return QStringLiteral("20");
        case 2: return QStringLiteral("25");
        case 3: return QStringLiteral("21");
        case 4: return QStringLiteral("22");
        case 5: return QStringLiteral("23");
        case 6: return QStringLiteral("24");
        case 10: return QStringLiteral("26");
        default: return recordType;
        }
    }
    return recordType;
}

QString VxMarketDataHandler::recordTypeName(const QString &symbol)
{
    const QString type = CBusinessDataBase::GetInstance()->GetSecurityTypeBySymbol(symbol);
    if (type == Quorix_Values::MdcSecurityType::FuturesType)
        return QStringLiteral("MDFUTURERECORD");
    if (type == Quorix_Values::MdcSecurityType::OptionType)
        return QStringLiteral("MDOPTIONRECORD");
    if (type == Quorix_Values::MdcSecurityType::IndexType)
        return QStringLiteral("MDINDEXRECORD");
    if (type == Quorix_Values::MdcSecurityType::NmetalType)
        return QStringLiteral("MDSPOTRECORD");
    return QStringLiteral("MDMARKETRECORD");
}
