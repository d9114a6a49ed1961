#include "businessdatabase.h"
#include "businessdatemanger.h"
#include "cachedatamanager.h"
#include "dbsecurityinfo.h"
#include "dbstaticinfomanager.h"
#include "dbworkinfomanager.h"
#include "loginaccount.h"
#include "securityproductinfomanager.h"

#include <vxdatabase/hsqlquery.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxutils/vxuuid.h>

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;

namespace {

CLoginAccount *accounts()
{
    return CLoginAccount::GetInstance();
}

CSecurityProductInfoManager *dazaza()
{
    return CSecurityProductInfoManager::GetInstance();
}

// The part of a symbol before its last "." (the whole symbol without one).
QString codeOf(const QString &symbol)
{
    const int dot = symbol.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? symbol : symbol.left(dot);
}

// The security database loaders that Start made, and whether the application
// object has begun to close. Never destroyed: a pooled start may still ask
// while the process ends.
struct LoaderState
{
    QMutex mutex;
    QList<CDBSecurityInfo *> loaders;
    bool closing = false;
};

LoaderState &loaderState()
{
    static LoaderState *const state = new LoaderState;
    return *state;
}

const int kLoaderEndTimeoutMs = 10000;

// Runs first thing as the application object closes, before Qt waits for the
// pooled jobs: from then on Start builds no loader, and each loader's worker
// ends after its start-up load and queued saves, while the database
// connections it uses still exist (left running, it would query them during
// static destruction). Registered when the library loads, so that it runs
// however late a start comes.
void endLoadersWithApplication()
{
    LoaderState &state = loaderState();
    QList<CDBSecurityInfo *> loaders;
    {
        QMutexLocker locker(&state.mutex);
        state.closing = true;
        loaders = state.loaders;
    }
    for (CDBSecurityInfo *loader : qAsConst(loaders))
        loader->endWorker(kLoaderEndTimeoutMs);
}

void addLoaderEndRoutine()
{
    qAddPostRoutine(&endLoadersWithApplication);
}
Q_CONSTRUCTOR_FUNCTION(addLoaderEndRoutine)

const double kCommissionRate = 0.0003;
const double kMinimumCommission = 5.0;
const double kTransferFeeRate = 0.00002;

} // namespace

CBusinessDataBase *CBusinessDataBase::GetInstance()
{
    static CBusinessDataBase instance;
    return &instance;
}

CBusinessDataBase::CBusinessDataBase()
    : m_versions(new QMap<QString, QString>)
{
}

CBusinessDataBase::~CBusinessDataBase()
{
    delete m_versions;
}

int CBusinessDataBase::Start()
{
    // A start that comes after the application object has begun to close
    // (from a pooled job its end waits for), or without one, loads nothing:
    // nothing would end the loader's worker.
    LoaderState &state = loaderState();
    QMutexLocker locker(&state.mutex);
    if (state.closing || !QCoreApplication::instance())
        return -1;
    CDBStaticInfoManager::getInstance()->openDB();
    auto *loader = new CDBSecurityInfo(nullptr);
    state.loaders.append(loader);
    dazaza()->setDBSecurityInfo(loader);
    return 0;
}

// Accounts -------------------------------------------------------------------

int CBusinessDataBase::AddLoginAccount(const QVariantMap &login)
{
    accounts()->SetLoginAccount(login);
    return 0;
}

int CBusinessDataBase::AddAccount(const QVariantMap &row)
{
    accounts()->AddAccount(row);
    return 0;
}

bool CBusinessDataBase::AddTradeAccountParam(const QVariantMap &fund)
{
    return accounts()->AddTradeAccountParam(fund);
}

void CBusinessDataBase::ClearFundAccount()
{
    accounts()->ClearFundAccount();
}

QString CBusinessDataBase::GetLoginAccount()
{
    return accounts()->GetLoginAccount();
}

QString CBusinessDataBase::GetLoginAccountType()
{
    return accounts()->GetLoginAccountType();
}

QVariantMap CBusinessDataBase::GetLoginAccountDetail()
{
    return accounts()->GetLoginAccountDetail();
}

QStringList CBusinessDataBase::GetInvestorAccountList()
{
    return accounts()->GetInvestorAccountList();
}

QStringList CBusinessDataBase::GetProductAccountList()
{
    return accounts()->GetProductAccountList();
}

QStringList CBusinessDataBase::GetAssetAccountList()
{
    return accounts()->GetAssetAccountList();
}

QStringList CBusinessDataBase::GetProductAccountListByInvestorAccount(const QString &investorAccount)
{
    return accounts()->GetProductAccountListByInvestorAccount(investorAccount);
}

QStringList CBusinessDataBase::GetAssetAccountListByProductAccount(const QString &productAccount)
{
    return accounts()->GetAssetAccountListByProductAccount(productAccount);
}

QStringList CBusinessDataBase::GetTradeAccountList(const QStringList &authorityTypes)
{
    return accounts()->GetTradeAccountList(authorityTypes);
}

QStringList CBusinessDataBase::GetTradeAccountListByAssetAccount(const QString &assetAccount,
                                                                 const QStringList &authorityTypes)
{
    return accounts()->GetTradeAccountListByAssetAccount(assetAccount, authorityTypes);
}

QStringList CBusinessDataBase::GetTradeAccountAuthorityTypeList(const QString &tradingAccount)
{
    return accounts()->GetTradeAccountAuthorityTypeList(tradingAccount);
}

QVariantMap CBusinessDataBase::GetAccountDetailsByInvestAccount(const QString &investorAccount)
{
    return accounts()->GetAccountDetailsByInvestAccount(investorAccount);
}

QVariantMap CBusinessDataBase::GetAccountDetailsByProductAccount(const QString &productAccount)
{
    return accounts()->GetAccountDetailsByProductAccount(productAccount);
}

QVariantMap CBusinessDataBase::GetAccountDetailsByAssertAccount(const QString &assetAccount)
{
    return accounts()->GetAccountDetailsByAssertAccount(assetAccount);
}

QVariantMap CBusinessDataBase::GetAccountDetailsByTradinngAccount(const QString &tradingAccount)
{
    return accounts()->GetAccountDetailsByTradinngAccount(tradingAccount);
}

QList<QVariantMap> CBusinessDataBase::GetSecurityAccountListByTradeAccount(
    const QString &tradingAccount, const QString &exchange)
{
    return accounts()->GetSecurityAccountListByTradeAccount(tradingAccount, exchange);
}

QVariantMap CBusinessDataBase::GetMainSecurityAccountListByTradeAccount(
    const QString &tradingAccount, const QString &exchange)
{
    return accounts()->GetMainSecurityAccountListByTradeAccount(tradingAccount, exchange);
}

QVariantMap CBusinessDataBase::GetSecurityAccountDetailByTradeAccount(
    const QString &tradingAccount, const QString &securityAccount, const QString &exchange)
{
    return accounts()->GetSecurityAccountDetailByTradeAccount(tradingAccount, securityAccount,
                                                              exchange);
}

QList<QVariantMap> CBusinessDataBase::getTradeAccountParam(const QString &tradingAccount)
{
    return accounts()->getTradeAccountParam(tradingAccount);
}

QVariantMap CBusinessDataBase::getTradeAccountParam(const QString &tradingAccount,
                                                    const QString &currency)
{
    return accounts()->getTradeAccountParam(tradingAccount, currency);
}

void CBusinessDataBase::addUserPluginRights(const QStringList &pluginIds)
{
    accounts()->addUserPluginRights(pluginIds);
}

QStringList CBusinessDataBase::getUserPluginRights()
{
    return accounts()->getUserPluginRights();
}

QStringList CBusinessDataBase::getUserRights()
{
    return QStringList();
}

QString CBusinessDataBase::GetSysNodeIDByAccount(const QVariantMap &record)
{
    const QString tradingAccount = record.value(UA::tradingAccount).toString();
    if (!tradingAccount.isEmpty())
        return GetAccountDetailsByTradinngAccount(tradingAccount).value(Sec::systemNodeId).toString();

    const QString assetAccount = record.value(UA::assetAccount).toString();
    if (!assetAccount.isEmpty()) {
        const QStringList trading = GetTradeAccountListByAssetAccount(assetAccount, QStringList());
        if (!trading.isEmpty())
            return GetAccountDetailsByTradinngAccount(trading.first())
                .value(Sec::systemNodeId)
                .toString();
    }
    return QString();
}

// Security dazaza ------------------------------------------------------------

int CBusinessDataBase::AddSecurityInfo(const QVariantMap &record)
{
    const QString exchanges = record.value(UA::securityExchange).toString();
    if (exchanges.isEmpty())
        return 0;
    const QStringList parts = exchanges.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &exchange : parts) {
        QVariantMap copy = record;
        if (copy.value(Sec::securityID).toString().isEmpty())
            copy.insert(Sec::securityID, codeOf(copy.value(Sec::symbol).toString()));
        if (copy.value(Sec::ExchangeSymbol).toString().isEmpty())
            copy.insert(Sec::ExchangeSymbol, copy.value(Sec::securityID));
        copy.insert(UA::securityExchange, exchange);
        AddSecurityProductInfo(copy);
    }
    return 0;
}

int CBusinessDataBase::AddSecurityProductInfo(const QVariantMap &record)
{
    return AddSecurityProductInfoList(QList<QVariantMap>{record});
}

int CBusinessDataBase::AddSecurityProductInfoList(const QList<QVariantMap> &records)
{
    return dazaza()->AddSecurityProductInfoList(records);
}

int CBusinessDataBase::UpdateSecurityProductInfoList(const QList<QVariantMap> &records)
{
    return dazaza()->UpdateSecurityProductInfoList(records);
}

void CBusinessDataBase::EndAddSecurityProductInfo()
{
    dazaza()->SecurityProductQueryFinished();
}

void CBusinessDataBase::EndAddSecurityInfo()
{
}

int CBusinessDataBase::CheckSymbolValidation(const QString &symbol)
{
    return dazaza()->CheckSymbolValidation(symbol);
}

QList<QVariantMap> CBusinessDataBase::GetSecurityProductInfoBySymbol(const QString &symbol)
{
    return dazaza()->GetSecurityProductInfoBySymbol(symbol);
}

QVariantMap CBusinessDataBase::GetSecurityProductInfoBySymbolAndExchange(const QString &symbol,
                                                                        const QString &exchange)
{
    return dazaza()->GetSecurityProductInfoBySymbolAndExchange(symbol, exchange);
}

QVariantMap CBusinessDataBase::GetSecurityDetailsBySymbol(const QString &symbol)
{
    return dazaza()->GetSecurityDetailsBySymbol(symbol);
}

QString CBusinessDataBase::GetSecurityTypeBySymbol(const QString &symbol)
{
    return dazaza()->GetSecurityTypeBySymbol(symbol);
}

QString CBusinessDataBase::GetSecuritySubTypeBySymbol(const QString &symbol)
{
    return dazaza()->GetSecuritySubTypeBySymbol(symbol);
}

QString CBusinessDataBase::GetSecurityChineseName(const QString &symbol)
{
    return dazaza()->GetSecurityChineseName(symbol, QString());
}

QStringList CBusinessDataBase::GetSecurityExchangeBySymbol(const QString &symbol)
{
    QStringList exchanges;
    const QList<QVariantMap> records = dazaza()->GetSecurityProductInfoBySymbol(symbol);
    for (const QVariantMap &record : records)
        exchanges << record.value(UA::securityExchange).toString();
    return exchanges;
}

QString CBusinessDataBase::GetSymbolPostBySymbol(const QString &symbol)
{
    const int dot = symbol.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? symbol : symbol.mid(dot + 1);
}

QString CBusinessDataBase::getSecurityIDBySymbol(const QString &symbol, const QString &exchange,
                                                 const QString &idSource)
{
    return dazaza()->getSecurityIDBySymbol(symbol, exchange, idSource);
}

QString CBusinessDataBase::getSymbolBySecurityIDAndExchange(const QString &securityId,
                                                            const QString &exchange,
                                                            const QString &idSource)
{
    return dazaza()->getSymbolBySecurityIDAndExchange(securityId, exchange, idSource);
}

// The number of decimals of the symbol's tick size (0.01 gives 2, 0.5 gives 1,
// 1 gives 0); 2 for an unknown symbol or one without a tick size.
int CBusinessDataBase::getSecurityPrecisionBySymbol(QString symbol)
{
    if (dazaza()->CheckSymbolValidation(symbol) != 0)
        return 2;
    const double tick = dazaza()->getSecurityPrecisionBySymbol(symbol);
    if (!(tick > 0))
        return 2;
    constexpr int kMostDecimals = 10;
    double scaled = tick;
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, scaled))
            return decimals;
        scaled *= 10;
    }
    return kMostDecimals;
}

QStringList CBusinessDataBase::GetAllSymbolByType(const QString &type, const QString &subType,
                                                  const QString &suffix, bool includeDeleted,
                                                  const QStringList &excludedSubTypes)
{
    return dazaza()->GetAllSymbolByType(type, subType, suffix, includeDeleted, excludedSubTypes);
}

QStringList CBusinessDataBase::GetSymbolListByType(const QString &type, const QString &subType,
                                                   const QString &suffix, bool includeDeleted,
                                                   const QStringList &excludedSubTypes)
{
    return dazaza()->GetSymbolListByType(type, subType, suffix, includeDeleted, excludedSubTypes);
}

QStringList CBusinessDataBase::GetAllSymbolByTypeList(const QString &type,
                                                      const QStringList &subTypes,
                                                      const QStringList &suffixes,
                                                      bool includeDeleted,
                                                      const QStringList &excludedSubTypes)
{
    return dazaza()->GetAllSymbolByTypeList(type, subTypes, suffixes, includeDeleted,
                                            excludedSubTypes);
}

QStringList CBusinessDataBase::GetSymbolListByTypeList(const QString &type,
                                                       const QStringList &subTypes,
                                                       const QStringList &suffixes,
                                                       bool includeDeleted,
                                                       const QStringList &excludedSubTypes)
{
    return dazaza()->GetSymbolListByTypeList(type, subTypes, suffixes, includeDeleted,
                                             excludedSubTypes);
}

QString CBusinessDataBase::getMaxTimeVersion()
{
    return dazaza()->getMaxTimeVersion();
}

bool CBusinessDataBase::isSecurityStaticInfoLoaclLoaded()
{
    return dazaza()->isLoaclLoaded();
}

int CBusinessDataBase::GetLoadLocalStaticDbRecordCount()
{
    return dazaza()->GetLoadLocalStaticDbRecordCount();
}

QMap<QString, int> CBusinessDataBase::GetStaticInfoDbErrorInfo()
{
    return dazaza()->GetStaticInfoDbErrorInfo();
}

// Estimates ------------------------------------------------------------------

double CBusinessDataBase::getAmountByQtyAndPrice(const QString &symbol, double qty, double price,
                                                 const QString &side)
{
    if (price <= 0 || qty <= 0)
        return 0;
    const QString suffix = GetSymbolPostBySymbol(symbol);
    const QString type = dazaza()->GetSecurityTypeBySymbol(symbol);

    const double amount = qty * price;
    double commission = price * kCommissionRate * qty;
    if (commission < kMinimumCommission)
        commission = kMinimumCommission;

    const bool buy = side == Quorix_Values::OrderSide::buy;
    const bool sell = side == Quorix_Values::OrderSide::sell;
    if (type == Quorix_Values::MdcSecurityType::FundType
        || suffix == Quorix_Values::SymbolPost::sz) {
        if (buy)
            return amount + commission;
        return sell ? amount : 0;
    }
    if (suffix == Quorix_Values::SymbolPost::sh) {
        if (buy)
            return price * kTransferFeeRate * qty + commission + amount;
        return sell ? amount : 0;
    }
    return 0;
}

double CBusinessDataBase::getCanBuyQtyByPriceAndAmount(const QString &symbol, double price,
                                                       double amount)
{
    if (price <= 0)
        return 0;
    const QString suffix = GetSymbolPostBySymbol(symbol);
    const QString type = dazaza()->GetSecurityTypeBySymbol(symbol);

    double qty = 0;
    if (type == Quorix_Values::MdcSecurityType::FundType
        || suffix == Quorix_Values::SymbolPost::sz) {
        qty = amount / (price * kCommissionRate + price);
        if (qty * price * kCommissionRate < kMinimumCommission)
            qty = (amount - kMinimumCommission) / price;
    } else if (suffix == Quorix_Values::SymbolPost::sh) {
        const double fee = price * kTransferFeeRate;
        qty = amount / (price * kCommissionRate + fee + price);
        if (qty * price * kCommissionRate < kMinimumCommission)
            qty = (amount - kMinimumCommission) / (fee + price);
    }
    return qty >= 0 ? qty : 0;
}

// Ids, date, cache -------------------------------------------------------------

QString CBusinessDataBase::getClientOrderID()
{
    return CVxUUID::GetInstance()->GetUuid();
}

QDateTime CBusinessDataBase::getCurrentBusinessDateTime()
{
    return BusinessDateManger::GetInstance()->getCurrentBusinessDateTime();
}

void CBusinessDataBase::setCurrentBusinessDateTime(const QDateTime &dateTime)
{
    BusinessDateManger::GetInstance()->setCurrentBusinessDateTime(dateTime);
}

bool CBusinessDataBase::GetCacheData(const QString &key, QVariant &value)
{
    return CacheDataManager::GetInstance()->GetCacheData(key, value);
}

void CBusinessDataBase::SetCacheData(const QString &key, const QVariant &value)
{
    CacheDataManager::GetInstance()->SetCacheData(key, value);
}

// Data versions ----------------------------------------------------------------

void CBusinessDataBase::setVersionByType(const QString &type, const QString &version)
{
    m_versions->insert(type, version);
}

bool CBusinessDataBase::isSameVersion(const QString &type)
{
    HSqlQuery query;
    query.prepare(QStringLiteral("select versiontype, version from ") + Constants::SYS_VERSION_TABLE
                  + QStringLiteral(" where versiontype = ?"));
    query.addBindValue(type);
    QString stored;
    const QList<QVariant> rows = CDBWorkInfoManager::getInstance()->executeQuery(query);
    for (const QVariant &row : rows)
        stored = row.toMap().value(QStringLiteral("version")).toString();
    if (stored.isEmpty())
        return false;
    return stored == m_versions->value(type);
}

void CBusinessDataBase::syncVersionInfo()
{
    for (auto it = m_versions->cbegin(); it != m_versions->cend(); ++it) {
        HSqlQuery insert;
        insert.prepare(QStringLiteral("insert into ") + Constants::SYS_VERSION_TABLE
                       + QStringLiteral(" (versiontype, version) values(?, ?)"));
        insert.addBindValue(it.key());
        insert.addBindValue(it.value());
        CDBWorkInfoManager::getInstance()->executeUpdate(insert);
    }
}
