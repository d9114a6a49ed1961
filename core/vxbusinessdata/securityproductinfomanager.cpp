#include "securityproductinfomanager.h"
#include "securityproductinfomanager_p.h"

#include <vxbusinessdata/dbsecurityinfo.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxutils/vxmutex.h>

#include <QReadLocker>

namespace {

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;

struct TextField
{
    const QString *key;
    QByteArray SecurityProductInfo::*member;
};

// The text fields of a record in their fixed order, with their row keys.
const QList<TextField> &textFields()
{
    static const QList<TextField> fields{
        {&Sec::ExchangeSymbol, &SecurityProductInfo::exchangeSymbol},
        {&UA::securityExchange, &SecurityProductInfo::exchange},
        {&Sec::totalCapital, &SecurityProductInfo::totalCapital},
        {&Sec::negotiateCapital, &SecurityProductInfo::negotiateCapital},
        {&MDC::mdcSecurityType, &SecurityProductInfo::securityType},
        {&MDC::mdcSubSecurityType, &SecurityProductInfo::subSecurityType},
        {&UA::currency, &SecurityProductInfo::currency},
        {&Sec::MarginTradingFlag, &SecurityProductInfo::marginTradingFlag},
        {&Sec::symbol, &SecurityProductInfo::symbol},
        {&UA::SymbolPost, &SecurityProductInfo::symbolPost},
        {&Sec::securityID, &SecurityProductInfo::securityID},
        {&Sec::RIC, &SecurityProductInfo::ric},
        {&Sec::BBG, &SecurityProductInfo::bloomberg},
        {&Sec::SEDOL, &SecurityProductInfo::sedol},
        {&Sec::ISIN, &SecurityProductInfo::isin},
        {&Sec::CUSIP, &SecurityProductInfo::cusip},
        {&Sec::ShortSellEligibility, &SecurityProductInfo::shortSellEligibility},
        {&Sec::LotSize, &SecurityProductInfo::lotSize},
        {&Sec::TickSize, &SecurityProductInfo::tickSize},
        {&Sec::localTotalShare, &SecurityProductInfo::localTotalShare},
        {&Sec::localListedShare, &SecurityProductInfo::localListedShare},
        {&Sec::TradingPhaseCode, &SecurityProductInfo::tradingPhaseCode},
        {&Sec::chineseName, &SecurityProductInfo::chineseName},
        {&Sec::STFlag, &SecurityProductInfo::stFlag},
        {&Sec::spellCode, &SecurityProductInfo::spellCode},
        {&Sec::issuePrice, &SecurityProductInfo::issuePrice},
    };
    return fields;
}

QByteArray utf8(const QVariant &value)
{
    return value.toString().toUtf8();
}

QByteArray joinKey(const QByteArray &first, const QByteArray &second)
{
    QByteArray key;
    key.reserve(first.size() + 1 + second.size());
    key.append(first).append('_').append(second);
    return key;
}

QByteArray joinKey(const QVariant &first, const QVariant &second)
{
    return joinKey(utf8(first), utf8(second));
}

const QString kHolderFile = QStringLiteral("SecurityProductInfoManager");

} // namespace

// Write access to the main lock goes through the lock watchdog.
#define VX_LOCK_MAIN_FOR_WRITE() \
    VxMutex::lockForWrite(&m_lock, kHolderFile, __LINE__, QString::fromUtf8(Q_FUNC_INFO))
#define VX_UNLOCK_MAIN() VxMutex::unlockReadWrite(&m_lock)

// ---------------------------------------------------------------- record

QMap<QString, QVariant> SecurityProductInfo::toMap(bool includeLimitPrices) const
{
    QMap<QString, QVariant> row;
    for (const TextField &f : textFields())
        row.insert(*f.key, QString::fromUtf8(this->*f.member));
    row.insert(Sec::priceLimitType, priceLimitType);
    if (includeLimitPrices) {
        row.insert(Sec::highLimitPrice, highLimitPrice);
        row.insert(Sec::lowLimitPrice, lowLimitPrice);
    }
    row.insert(Quorix_Fields::System::deleteFlag, deleted);
    return row;
}

void SecurityProductInfo::fromMap(const QMap<QString, QVariant> &row)
{
    for (const TextField &f : textFields()) {
        const QByteArray value = utf8(row.value(*f.key));
        // An update without a name keeps the name we have.
        if (f.member == &SecurityProductInfo::chineseName && value.isEmpty())
            continue;
        this->*f.member = value;
    }
    highLimitPrice = row.value(Sec::highLimitPrice).toDouble();
    lowLimitPrice = row.value(Sec::lowLimitPrice).toDouble();
    priceLimitType = row.value(Sec::priceLimitType).toBool();
    deleted = row.value(Quorix_Fields::System::deleteFlag).toBool();
}

void SecurityProductInfo::setExtraFields(const QMap<QString, QVariant> &row)
{
    extraFields.clear();
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        extraFields.insert(it.key().toUtf8(), utf8(it.value()));
}

// ---------------------------------------------------------------- manager

CSecurityProductInfoManager *CSecurityProductInfoManager::GetInstance()
{
    // Readers on other threads may still hold records at exit: never destroyed.
    static CSecurityProductInfoManager *instance = new CSecurityProductInfoManager;
    return instance;
}

CSecurityProductInfoManager::CSecurityProductInfoManager()
    : QObject(nullptr)
    , d(new CSecurityProductInfoManagerPrivate)
{
}

CSecurityProductInfoManager::~CSecurityProductInfoManager()
{
    delete d;
}

int CSecurityProductInfoManager::AddSecurityProductInfoList(const QList<QMap<QString, QVariant>> &rows)
{
    return d->AddSecurityProductInfoList(rows);
}

int CSecurityProductInfoManager::UpdateSecurityProductInfoList(const QList<QMap<QString, QVariant>> &rows)
{
    return d->UpdateSecurityProductInfoList(rows);
}

void CSecurityProductInfoManager::updateAllSecurityProductInfoList(QList<QMap<QString, QVariant>> &rows)
{
    d->updateAllSecurityProductInfoList(rows);
}

void CSecurityProductInfoManager::SecurityProductQueryFinished()
{
    d->SecurityProductQueryFinished();
}

bool CSecurityProductInfoManager::isLoaclLoaded()
{
    return d->isLoaclLoaded();
}

QString CSecurityProductInfoManager::getMaxTimeVersion()
{
    return d->getMaxTimeVersion();
}

void CSecurityProductInfoManager::setDBSecurityInfo(CDBSecurityInfo *loader)
{
    d->setDBSecurityInfo(loader);
}

int CSecurityProductInfoManager::GetLoadLocalStaticDbRecordCount()
{
    return d->GetLoadLocalStaticDbRecordCount();
}

QMap<QString, int> CSecurityProductInfoManager::GetStaticInfoDbErrorInfo()
{
    return d->GetStaticInfoDbErrorInfo();
}

// ---------------------------------------------------------------- private part

CSecurityProductInfoManagerPrivate::CSecurityProductInfoManagerPrivate()
    : QObject(nullptr)
    , m_maxTimeVersion(Constants::EMPTY)
{
    const QString source = CDataBase::GetInstance()->GetStaticCfgValue(
        Constants::UNLOADDATATYPE, QStringLiteral("limitpxsrc"));
    m_limitFromSupplements = source != QLatin1String("0");
}

CSecurityProductInfoManagerPrivate::~CSecurityProductInfoManagerPrivate()
{
    qDeleteAll(m_exchangeSymbolIndex);
}

void CSecurityProductInfoManagerPrivate::setDBSecurityInfo(CDBSecurityInfo *loader)
{
    m_loader = loader;
}

int CSecurityProductInfoManagerPrivate::GetLoadLocalStaticDbRecordCount()
{
    return m_loader ? m_loader->GetLoadLocalStaticDbRecordCount() : 0;
}

QMap<QString, int> CSecurityProductInfoManagerPrivate::GetStaticInfoDbErrorInfo()
{
    return m_loader ? m_loader->GetStaticInfoDbErrorInfo() : QMap<QString, int>();
}

void CSecurityProductInfoManagerPrivate::raiseTimeVersion(const Row &row)
{
    const QString version = row.value(Sec::TimeVersion).toString();
    if (m_maxTimeVersion < version)
        m_maxTimeVersion = version;
}

void CSecurityProductInfoManagerPrivate::applyPendingSupplement(Record *record, const Row &row)
{
    auto it = m_pendingSupplements.constFind(row.value(Sec::symbol).toString());
    if (it != m_pendingSupplements.constEnd())
        record->setExtraFields(it.value());
}

void CSecurityProductInfoManagerPrivate::unindexRecord(Record *record)
{
    const Row old = record->toMap(true);

    const QByteArray symbol = utf8(old.value(Sec::symbol));
    auto list = m_symbolIndex.find(symbol);
    if (list != m_symbolIndex.end()) {
        list.value().removeAll(record);
        if (list.value().isEmpty())
            m_symbolIndex.erase(list);
    }

    const QVariant exchange = old.value(UA::securityExchange);
    m_symbolExchangeIndex.remove(joinKey(old.value(Sec::symbol), exchange));
    m_securityIdIndex.remove(joinKey(old.value(Sec::securityID), exchange));
    m_ricIndex.remove(joinKey(old.value(Sec::RIC), exchange));
    m_bloombergIndex.remove(joinKey(old.value(Sec::BBG), exchange));
    m_sedolIndex.remove(joinKey(old.value(Sec::SEDOL), exchange));
    m_isinIndex.remove(joinKey(old.value(Sec::ISIN), exchange));
    m_cusipIndex.remove(joinKey(old.value(Sec::CUSIP), exchange));

    auto leave = [record](QMap<QString, RecordSet> &index, const QString &key) {
        if (key.isEmpty())
            return;
        auto it = index.find(key);
        if (it != index.end())
            it.value().remove(record);
    };
    leave(m_typeIndex, old.value(MDC::mdcSecurityType).toString());
    leave(m_subTypeIndex, old.value(MDC::mdcSubSecurityType).toString());
    leave(m_suffixIndex, old.value(UA::SymbolPost).toString());
}

void CSecurityProductInfoManagerPrivate::indexRecord(Record *record, const Row &row)
{
    const QVariant symbol = row.value(Sec::symbol);
    const QVariant exchange = row.value(UA::securityExchange);
    m_symbolIndex[utf8(symbol)].append(record);
    m_symbolExchangeIndex.insert(joinKey(symbol, exchange), record);

    const struct
    {
        const QString *key;
        QMap<QByteArray, Record *> *index;
    } identifiers[] = {
        {&Sec::securityID, &m_securityIdIndex}, {&Sec::RIC, &m_ricIndex},
        {&Sec::BBG, &m_bloombergIndex},         {&Sec::SEDOL, &m_sedolIndex},
        {&Sec::ISIN, &m_isinIndex},             {&Sec::CUSIP, &m_cusipIndex},
    };
    for (const auto &id : identifiers) {
        auto it = row.constFind(*id.key);
        if (it != row.constEnd())
            id.index->insert(joinKey(it.value(), exchange), record);
    }

    auto join = [&row, record](QMap<QString, RecordSet> &index, const QString &key) {
        auto it = row.constFind(key);
        if (it != row.constEnd())
            index[it.value().toString()].insert(record);
    };
    join(m_typeIndex, MDC::mdcSecurityType);
    join(m_subTypeIndex, MDC::mdcSubSecurityType);
    join(m_suffixIndex, UA::SymbolPost);

    if (row.value(Quorix_Fields::System::deleteFlag).toBool())
        m_liveSet.remove(record);
    else
        m_liveSet.insert(record);
    updateQueryCache(record, row);
}

int CSecurityProductInfoManagerPrivate::AddSecurityProductInfoList(const QList<Row> &rows)
{
    if (rows.isEmpty())
        return -1;

    QList<Row> outgoing;
    outgoing.reserve(rows.size());
    VX_LOCK_MAIN_FOR_WRITE();
    for (const Row &incoming : rows) {
        Row w = incoming;
        const QString symbol = w.value(Sec::symbol).toString();
        const int dot = symbol.lastIndexOf(QLatin1Char('.'));
        if (w.value(Sec::securityID).toString().isEmpty())
            w.insert(Sec::securityID, dot < 0 ? symbol : symbol.left(dot));
        if (w.value(UA::SymbolPost).toString().isEmpty())
            w.insert(UA::SymbolPost, dot < 0 ? symbol : symbol.mid(dot + 1));
        if (!w.contains(UA::securityExchange))
            w.insert(UA::securityExchange, QVariant());
        if (!w.contains(Sec::ExchangeSymbol))
            w.insert(Sec::ExchangeSymbol, QVariant());
        const QByteArray key = joinKey(w.value(Sec::ExchangeSymbol), w.value(UA::securityExchange));

        Record *record = m_exchangeSymbolIndex.value(key);
        if (record) {
            unindexRecord(record);
            record->fromMap(w);
            indexRecord(record, w);
        } else {
            record = new Record;
            record->fromMap(w);
            m_exchangeSymbolIndex.insert(key, record);
            indexRecord(record, w);
        }
        applyPendingSupplement(record, w);
        outgoing.append(w);
        raiseTimeVersion(w);
    }
    VX_UNLOCK_MAIN();

    if (m_loader)
        m_loader->AddSecurityProductInfoToDB(outgoing);
    return 0;
}

int CSecurityProductInfoManagerPrivate::UpdateSecurityProductInfoList(const QList<Row> &rows)
{
    if (rows.isEmpty())
        return -1;
    for (const Row &incoming : rows) {
        Row supplement = incoming;
        const QString symbol = supplement.take(Sec::symbol).toString();
        VX_LOCK_MAIN_FOR_WRITE();
        const QList<Record *> records = m_symbolIndex.value(symbol.toUtf8());
        if (!records.isEmpty()) {
            for (Record *record : records)
                record->setExtraFields(supplement);
        } else if (!m_loadFinished) {
            m_pendingSupplements.insert(symbol, supplement);
        }
        VX_UNLOCK_MAIN();
    }
    return 0;
}

void CSecurityProductInfoManagerPrivate::updateAllSecurityProductInfoList(QList<Row> &rows)
{
    VX_LOCK_MAIN_FOR_WRITE();
    m_maxTimeVersion = QString();
    for (Row &row : rows) {
        if (!row.contains(UA::securityExchange))
            row.insert(UA::securityExchange, QVariant());
        if (!row.contains(Sec::ExchangeSymbol))
            row.insert(Sec::ExchangeSymbol, QVariant());
        const QByteArray key = joinKey(row.value(Sec::ExchangeSymbol), row.value(UA::securityExchange));
        if (m_exchangeSymbolIndex.contains(key))
            continue;
        Record *record = new Record;
        record->fromMap(row);
        raiseTimeVersion(row);
        m_exchangeSymbolIndex.insert(key, record);
        indexRecord(record, row);
        applyPendingSupplement(record, row);
    }
    if (CDataBase::GetInstance()->GetStaticCfgValue(Constants::UNLOADDATATYPE, Constants::PRODUCTINFO).toInt() != 0)
        m_pendingSupplements.clear();
    VX_UNLOCK_MAIN();

    VxMutex::lock(&m_flagMutex, kHolderFile, __LINE__, QString::fromUtf8(Q_FUNC_INFO));
    m_localLoaded = true;
    VxMutex::unlock(&m_flagMutex);
}

void CSecurityProductInfoManagerPrivate::SecurityProductQueryFinished()
{
    VX_LOCK_MAIN_FOR_WRITE();
    m_pendingSupplements.clear();
    m_loadFinished = true;
    VX_UNLOCK_MAIN();
}

bool CSecurityProductInfoManagerPrivate::isLoaclLoaded()
{
    VxMutex::lock(&m_flagMutex, kHolderFile, __LINE__, QString::fromUtf8(Q_FUNC_INFO));
    const bool loaded = m_localLoaded;
    VxMutex::unlock(&m_flagMutex);
    return loaded;
}

QString CSecurityProductInfoManagerPrivate::getMaxTimeVersion()
{
    QReadLocker locker(&m_lock);
    return m_maxTimeVersion;
}
