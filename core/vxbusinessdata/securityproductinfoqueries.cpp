// Read side of the security dazaza: filtered symbol lists with their result
// cache, lookups by symbol and identifier conversion.

#include "securityproductinfomanager.h"
#include "securityproductinfomanager_p.h"

#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;
using IdSource = Quorix_Values::SecurityIDSource;
using Record = SecurityProductInfo;
using RecordSet = QSet<Record *>;

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QString conditionKey(const QString &type, const QStringList &sortedSubTypes,
                     const QStringList &sortedSuffixes, bool includeDeleted)
{
    QStringList parts;
    parts << type << sortedSubTypes << sortedSuffixes
          << (includeDeleted ? QStringLiteral("y") : QStringLiteral("n"));
    return parts.join(QLatin1Char(';'));
}

QString searchItem(const Record *record)
{
    return QString::fromUtf8(record->symbol) + Constants::SymbolSearch_Split
        + QString::fromUtf8(record->chineseName) + Constants::SymbolSearch_Split
        + QString::fromUtf8(record->spellCode);
}

RecordSet unionOf(const QMap<QString, RecordSet> &index, const QStringList &keys)
{
    RecordSet out;
    for (const QString &key : keys)
        out.unite(index.value(key));
    return out;
}

const QString kQueryTime = QStringLiteral("查询（不含组装）证券代码数据耗时：%1毫秒");
const QString kQuerySummary = QStringLiteral("证券代码数据总大小：%1，查询条件，类型：%2，子类型：%3，SymbolPost：%4，返回数量：%5，耗时：%6毫秒");

} // namespace

// ---------------------------------------------------------------- manager forwards

QStringList CSecurityProductInfoManager::GetAllSymbolByTypeList(const QString &type,
                                                                const QStringList &subTypes,
                                                                const QStringList &suffixes,
                                                                bool includeDeleted,
                                                                const QStringList &excludedSubTypes)
{
    return d->GetAllSymbolByTypeList(type, subTypes, suffixes, includeDeleted, excludedSubTypes);
}

QStringList CSecurityProductInfoManager::GetSymbolListByTypeList(const QString &type,
                                                                 const QStringList &subTypes,
                                                                 const QStringList &suffixes,
                                                                 bool includeDeleted,
                                                                 const QStringList &excludedSubTypes)
{
    return d->GetSymbolListByTypeList(type, subTypes, suffixes, includeDeleted, excludedSubTypes);
}

QStringList CSecurityProductInfoManager::GetAllSymbolByType(const QString &type,
                                                            const QString &subType,
                                                            const QString &suffix,
                                                            bool includeDeleted,
                                                            const QStringList &excludedSubTypes)
{
    return d->GetAllSymbolByTypeList(type, subType.isEmpty() ? QStringList() : QStringList{subType},
                                     suffix.isEmpty() ? QStringList() : QStringList{suffix},
                                     includeDeleted, excludedSubTypes);
}

QStringList CSecurityProductInfoManager::GetSymbolListByType(const QString &type,
                                                             const QString &subType,
                                                             const QString &suffix,
                                                             bool includeDeleted,
                                                             const QStringList &excludedSubTypes)
{
    return d->GetSymbolListByTypeList(type, subType.isEmpty() ? QStringList() : QStringList{subType},
                                      suffix.isEmpty() ? QStringList() : QStringList{suffix},
                                      includeDeleted, excludedSubTypes);
}

int CSecurityProductInfoManager::CheckSymbolValidation(const QString &symbol)
{
    return d->CheckSymbolValidation(symbol);
}

QString CSecurityProductInfoManager::GetSecurityChineseName(const QString &symbol,
                                                            const QString &exchange)
{
    return d->GetSecurityChineseName(symbol, exchange);
}

QMap<QString, QVariant> CSecurityProductInfoManager::GetSecurityDetailsBySymbol(const QString &symbol)
{
    return d->GetSecurityDetailsBySymbol(symbol);
}

QList<QMap<QString, QVariant>> CSecurityProductInfoManager::GetSecurityProductInfoBySymbol(
    const QString &symbol)
{
    return d->GetSecurityProductInfoBySymbol(symbol);
}

QMap<QString, QVariant> CSecurityProductInfoManager::GetSecurityProductInfoBySymbolAndExchange(
    const QString &symbol, const QString &exchange)
{
    return d->GetSecurityProductInfoBySymbolAndExchange(symbol, exchange);
}

QString CSecurityProductInfoManager::GetSecurityTypeBySymbol(const QString &symbol)
{
    return d->GetSecurityTypeBySymbol(symbol);
}

QString CSecurityProductInfoManager::GetSecuritySubTypeBySymbol(const QString &symbol)
{
    return d->GetSecuritySubTypeBySymbol(symbol);
}

double CSecurityProductInfoManager::getSecurityPrecisionBySymbol(const QString &symbol)
{
    return d->getSecurityPrecisionBySymbol(symbol);
}

QString CSecurityProductInfoManager::getSecurityIDBySymbol(const QString &symbol,
                                                           const QString &exchange,
                                                           const QString &idSource)
{
    return d->getSecurityIDBySymbol(symbol, exchange, idSource);
}

QString CSecurityProductInfoManager::getSymbolBySecurityIDAndExchange(const QString &securityId,
                                                                      const QString &exchange,
                                                                      const QString &idSource)
{
    return d->getSymbolBySecurityIDAndExchange(securityId, exchange, idSource);
}

// ---------------------------------------------------------------- query cache

void CSecurityProductInfoManagerPrivate::updateQueryCache(Record *record, const Row &row)
{
    const QString type = row.value(MDC::mdcSecurityType).toString();
    const QString subType = row.value(MDC::mdcSubSecurityType).toString();
    const QString suffix = row.value(UA::SymbolPost).toString();
    const bool deleted = row.value(Quorix_Fields::System::deleteFlag).toBool();
    auto matches = [&](const Condition &c) {
        return (c.type.isEmpty() || c.type == type)
            && (c.subTypes.isEmpty() || c.subTypes.contains(subType))
            && (c.suffixes.isEmpty() || c.suffixes.contains(suffix));
    };

    // Every cached set is brought in line with the record as it is now: a new
    // record joins the sets it matches; an updated one may have changed its
    // live state, type, sub-type or suffix and is filed anew.
    QWriteLocker locker(&m_cacheLock);
    for (auto it = m_queryConditions.constBegin(); it != m_queryConditions.constEnd(); ++it) {
        const Condition &c = it.value();
        if (matches(c) && (c.includeDeleted || !deleted))
            m_queryCache[it.key()].insert(record);
        else
            m_queryCache[it.key()].remove(record);
    }
}

bool CSecurityProductInfoManagerPrivate::filteredSet(const QString &type,
                                                     const QStringList &subTypes,
                                                     const QStringList &suffixes,
                                                     bool includeDeleted,
                                                     const QStringList &excludedSubTypes,
                                                     RecordSet *result)
{
    QReadLocker locker(&m_lock);
    if (type.isEmpty() && subTypes.isEmpty() && suffixes.isEmpty()) {
        if (includeDeleted)
            return false;
        *result = m_liveSet;
        return true;
    }

    const QStringList sortedSubTypes = sorted(subTypes);
    const QStringList sortedSuffixes = sorted(suffixes);
    const QString key = conditionKey(type, sortedSubTypes, sortedSuffixes, includeDeleted);

    bool cached = false;
    {
        QReadLocker cacheLocker(&m_cacheLock);
        auto it = m_queryCache.constFind(key);
        if (it != m_queryCache.constEnd()) {
            *result = it.value();
            cached = true;
        }
    }
    if (!cached) {
        RecordSet set;
        if (!type.isEmpty())
            set = m_typeIndex.value(type);
        if (!subTypes.isEmpty()) {
            const RecordSet u = unionOf(m_subTypeIndex, subTypes);
            if (type.isEmpty())
                set = u;
            else
                set.intersect(u);
        }
        if (!suffixes.isEmpty()) {
            const RecordSet v = unionOf(m_suffixIndex, suffixes);
            if (type.isEmpty() && subTypes.isEmpty())
                set = v;
            else
                set.intersect(v);
        }
        if (!includeDeleted)
            set.intersect(m_liveSet);

        QWriteLocker cacheLocker(&m_cacheLock);
        m_queryCache.insert(key, set);
        m_queryConditions.insert(key, Condition{type, sortedSubTypes, sortedSuffixes, includeDeleted});
        *result = set;
    }

    if (!type.isEmpty() && subTypes.isEmpty() && !excludedSubTypes.isEmpty())
        result->subtract(unionOf(m_subTypeIndex, excludedSubTypes));
    return true;
}

QStringList CSecurityProductInfoManagerPrivate::symbolList(const char *caller, bool searchItems,
                                                           const QString &type,
                                                           const QStringList &subTypes,
                                                           const QStringList &suffixes,
                                                           bool includeDeleted,
                                                           const QStringList &excludedSubTypes)
{
    QElapsedTimer timer;
    timer.start();
    RecordSet set;
    const bool haveSet = filteredSet(type, subTypes, suffixes, includeDeleted, excludedSubTypes, &set);
    qDebug().noquote() << QString::fromLatin1(caller) << kQueryTime.arg(timer.elapsed());

    QStringList out;
    int total = 0;
    {
        QReadLocker locker(&m_lock);
        total = m_symbolExchangeIndex.size();
        if (haveSet) {
            QMap<QString, QString> bySymbol;
            for (const Record *record : qAsConst(set)) {
                const QString symbol = QString::fromUtf8(record->symbol);
                bySymbol.insert(symbol, searchItems ? searchItem(record) : symbol);
            }
            out = bySymbol.values();
        } else {
            out.reserve(m_symbolIndex.size());
            for (auto it = m_symbolIndex.constBegin(); it != m_symbolIndex.constEnd(); ++it) {
                if (it.value().isEmpty())
                    continue;
                const Record *first = it.value().first();
                out.append(searchItems ? searchItem(first) : QString::fromUtf8(first->symbol));
            }
        }
    }
    qDebug().noquote() << QString::fromLatin1(caller)
                       << kQuerySummary.arg(QString::number(total), type,
                                            subTypes.join(QLatin1Char('|')),
                                            suffixes.join(QLatin1Char('|')),
                                            QString::number(out.size()),
                                            QString::number(timer.elapsed()));
    return out;
}

QStringList CSecurityProductInfoManagerPrivate::GetAllSymbolByTypeList(
    const QString &type, const QStringList &subTypes, const QStringList &suffixes,
    bool includeDeleted, const QStringList &excludedSubTypes)
{
    return symbolList("CSecurityProductInfoManagerPrivate::GetAllSymbolByTypeList", true, type,
                      subTypes, suffixes, includeDeleted, excludedSubTypes);
}

QStringList CSecurityProductInfoManagerPrivate::GetSymbolListByTypeList(
    const QString &type, const QStringList &subTypes, const QStringList &suffixes,
    bool includeDeleted, const QStringList &excludedSubTypes)
{
    return symbolList("CSecurityProductInfoManagerPrivate::GetSymbolListByTypeList", false, type,
                      subTypes, suffixes, includeDeleted, excludedSubTypes);
}

// ---------------------------------------------------------------- lookups

SecurityProductInfo *CSecurityProductInfoManagerPrivate::firstRecord(const QString &symbol) const
{
    auto it = m_symbolIndex.constFind(symbol.toUtf8());
    if (it == m_symbolIndex.constEnd() || it.value().isEmpty())
        return nullptr;
    return it.value().first();
}

SecurityProductInfo *CSecurityProductInfoManagerPrivate::symbolExchangeRecord(
    const QString &symbol, const QString &exchange) const
{
    return m_symbolExchangeIndex.value(symbol.toUtf8() + '_' + exchange.toUtf8());
}

int CSecurityProductInfoManagerPrivate::CheckSymbolValidation(const QString &symbol)
{
    QReadLocker locker(&m_lock);
    Record *record = firstRecord(symbol);
    if (!record)
        return 1;
    return m_liveSet.contains(record) ? 0 : 2;
}

QString CSecurityProductInfoManagerPrivate::GetSecurityChineseName(const QString &symbol,
                                                                   const QString &exchange)
{
    QReadLocker locker(&m_lock);
    const Record *record =
        exchange.isEmpty() ? firstRecord(symbol) : symbolExchangeRecord(symbol, exchange);
    return record ? QString::fromUtf8(record->chineseName) : QString();
}

QString CSecurityProductInfoManagerPrivate::GetSecurityTypeBySymbol(const QString &symbol)
{
    QReadLocker locker(&m_lock);
    const Record *record = firstRecord(symbol);
    return record ? QString::fromUtf8(record->securityType) : QString();
}

QString CSecurityProductInfoManagerPrivate::GetSecuritySubTypeBySymbol(const QString &symbol)
{
    QReadLocker locker(&m_lock);
    const Record *record = firstRecord(symbol);
    return record ? QString::fromUtf8(record->subSecurityType) : QString();
}

QList<CSecurityProductInfoManagerPrivate::Row>
CSecurityProductInfoManagerPrivate::GetSecurityProductInfoBySymbol(const QString &symbol)
{
    QReadLocker locker(&m_lock);
    QList<Row> out;
    const QList<Record *> records = m_symbolIndex.value(symbol.toUtf8());
    for (const Record *record : records)
        out.append(record->toMap(true));
    return out;
}

CSecurityProductInfoManagerPrivate::Row
CSecurityProductInfoManagerPrivate::GetSecurityProductInfoBySymbolAndExchange(const QString &symbol,
                                                                             const QString &exchange)
{
    QReadLocker locker(&m_lock);
    const Record *record = symbolExchangeRecord(symbol, exchange);
    return record ? record->toMap(true) : Row();
}

double CSecurityProductInfoManagerPrivate::getSecurityPrecisionBySymbol(const QString &symbol)
{
    QReadLocker locker(&m_lock);
    const Record *record = firstRecord(symbol);
    if (!record)
        return 2;
    return QString::fromUtf8(record->tickSize).toDouble();
}

CSecurityProductInfoManagerPrivate::Row
CSecurityProductInfoManagerPrivate::GetSecurityDetailsBySymbol(const QString &symbol)
{
    QReadLocker locker(&m_lock);
    const Record *record = firstRecord(symbol);
    if (!record)
        return Row();
    Row row = record->toMap(!m_limitFromSupplements);
    for (auto it = record->extraFields.constBegin(); it != record->extraFields.constEnd(); ++it) {
        const QString key = QString::fromUtf8(it.key());
        if (!row.contains(key))
            row.insert(key, QString::fromUtf8(it.value()));
    }
    return row;
}

// ---------------------------------------------------------------- identifiers

const QMap<QByteArray, SecurityProductInfo *> *
CSecurityProductInfoManagerPrivate::identifierIndex(const QString &idSource) const
{
    if (idSource == IdSource::securityID)
        return &m_securityIdIndex;
    if (idSource == IdSource::RIC)
        return &m_ricIndex;
    if (idSource == IdSource::Bloomberg)
        return &m_bloombergIndex;
    if (idSource == IdSource::SEDOL)
        return &m_sedolIndex;
    if (idSource == IdSource::ISIN)
        return &m_isinIndex;
    if (idSource == IdSource::ExchangeSymbol)
        return &m_exchangeSymbolIndex;
    if (idSource == IdSource::CUSIP)
        return &m_cusipIndex;
    return nullptr;
}

QString CSecurityProductInfoManagerPrivate::getSecurityIDBySymbol(const QString &symbol,
                                                                  const QString &exchange,
                                                                  const QString &idSource)
{
    QReadLocker locker(&m_lock);
    const Record *record =
        exchange.isEmpty() ? firstRecord(symbol) : symbolExchangeRecord(symbol, exchange);
    if (!record)
        return QString();
    const QByteArray Record::*field = nullptr;
    if (idSource == IdSource::securityID)
        field = &Record::securityID;
    else if (idSource == IdSource::RIC)
        field = &Record::ric;
    else if (idSource == IdSource::Bloomberg)
        field = &Record::bloomberg;
    else if (idSource == IdSource::SEDOL)
        field = &Record::sedol;
    else if (idSource == IdSource::ISIN)
        field = &Record::isin;
    else if (idSource == IdSource::ExchangeSymbol)
        field = &Record::exchangeSymbol;
    else if (idSource == IdSource::CUSIP)
        field = &Record::cusip;
    else if (idSource == IdSource::QPLMSecurityID)
        field = &Record::symbol;   // the terminal symbol is its own identifier
    return field ? QString::fromUtf8(record->*field) : QString();
}

QString CSecurityProductInfoManagerPrivate::getSymbolBySecurityIDAndExchange(
    const QString &securityId, const QString &exchange, const QString &idSource)
{
    if (idSource == IdSource::QPLMSecurityID)
        return securityId;
    QReadLocker locker(&m_lock);
    const QMap<QByteArray, Record *> *index = identifierIndex(idSource);
    if (!index)
        return QString();
    const Record *record = index->value(securityId.toUtf8() + '_' + exchange.toUtf8());
    return record ? QString::fromUtf8(record->symbol) : QString();
}
