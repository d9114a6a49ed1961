#include "loginaccount.h"

#include <vxdefine/quorix_fields.h>
#include <vxlog/logredact.h>
#include <vxutils/vxcommonutils.h>
#include <vxutils/vxmutex.h>

#include <QDebug>

namespace {

using UA = Quorix_Fields::UserAccount;

QString text(const QVariantMap &row, const QString &key)
{
    return row.value(key).toString();
}

QString debugText(const QVariantMap &record)
{
    QString out;
    QDebug(&out) << VxLog::redactRecord(record);
    return out;
}

} // namespace

#define VX_READ_GUARD VxReadLocker guard(&m_lock, QStringLiteral(__FILE__), __LINE__, QString::fromUtf8(Q_FUNC_INFO))
#define VX_WRITE_GUARD VxWriteLocker guard(&m_lock, QStringLiteral(__FILE__), __LINE__, QString::fromUtf8(Q_FUNC_INFO))

// ---------------------------------------------------------------- CSecurityAccount

CSecurityAccount::CSecurityAccount(const QVariantMap &record)
    : m_record(record)
{
}

QVariantMap CSecurityAccount::record() const
{
    return m_record;
}

void CSecurityAccount::setRecord(const QVariantMap &record)
{
    m_record = record;
}

// ---------------------------------------------------------------- CTradeAccout

CTradeAccout::CTradeAccout(const QString &loginAccount, const QString &investorAccount,
                           const QString &productAccount, const QString &assetAccount,
                           const QString &assetAccountType, const QString &tradingAccount,
                           const QVariantMap &record)
    : QObject(nullptr)
    , m_loginAccount(loginAccount)
    , m_investorAccount(investorAccount)
    , m_productAccount(productAccount)
    , m_assetAccount(assetAccount)
    , m_assetAccountType(assetAccountType)
    , m_tradingAccount(tradingAccount)
    , m_record(record)
{
}

CTradeAccout::~CTradeAccout()
{
    qDeleteAll(m_securityAccounts);
}

void CTradeAccout::AddAuthorityType(const QVariantMap &row)
{
    const QString type = text(row, UA::AuthorityType);
    if (!m_authorityTypes.contains(type))
        m_authorityTypes.append(type);
}

void CTradeAccout::AddSecurityAccount(const QVariantMap &row)
{
    const QString account = text(row, UA::securityAccount);
    const QString exchange = text(row, UA::securityExchange);
    if (account.isEmpty() || exchange.isEmpty())
        return;
    const QString key = account + QLatin1Char('.') + exchange;
    auto it = m_securityAccounts.find(key);
    if (it == m_securityAccounts.end())
        m_securityAccounts.insert(key, new CSecurityAccount(row));
    else
        it.value()->setRecord(row);
}

bool CTradeAccout::AddTradeAccountParam(const QVariantMap &fund)
{
    const QString currency = text(fund, UA::currency);
    if (currency.isEmpty())
        return false;
    auto it = m_funds.find(currency);
    if (it == m_funds.end()) {
        m_funds.insert(currency, fund);
        return true;
    }
    bool changed = false;
    QVariantMap &stored = it.value();
    for (auto f = fund.constBegin(); f != fund.constEnd(); ++f) {
        if (stored.value(f.key()) != f.value()) {
            stored.insert(f.key(), f.value());
            changed = true;
        }
    }
    return changed;
}

void CTradeAccout::ClearFundAccount()
{
    m_funds.clear();
}

QList<QVariantMap> CTradeAccout::GetSecurityAccountListByTradeAccount(const QString &exchange) const
{
    QList<QVariantMap> out;
    for (const CSecurityAccount *account : m_securityAccounts) {
        const QVariantMap record = account->record();
        if (!exchange.isEmpty() && text(record, UA::securityExchange) != exchange)
            continue;
        qDebug().noquote() << "CTradeAccout::GetSecurityAccountListByTradeAccount debugger"
                           << m_tradingAccount << debugText(record);
        out.append(record);
    }
    qDebug().noquote() << "CTradeAccout::GetSecurityAccountListByTradeAccount debugger"
                       << m_tradingAccount << "size" << out.size();
    return out;
}

QVariantMap CTradeAccout::GetMainSecurityAccount(const QString &exchange) const
{
    for (const CSecurityAccount *account : m_securityAccounts) {
        const QVariantMap record = account->record();
        if (!exchange.isEmpty() && text(record, UA::securityExchange) != exchange)
            continue;
        if (record.value(UA::isMainAccount).toBool())
            return record;
    }
    return QVariantMap();
}

QVariantMap CTradeAccout::GetSecurityAccountDetail(const QString &securityAccount,
                                                   const QString &exchange) const
{
    if (!exchange.isEmpty()) {
        const CSecurityAccount *account =
            m_securityAccounts.value(securityAccount + QLatin1Char('.') + exchange);
        return account ? account->record() : QVariantMap();
    }
    for (const CSecurityAccount *account : m_securityAccounts) {
        const QVariantMap record = account->record();
        if (record.value(UA::securityAccount) == QVariant(securityAccount))
            return record;
    }
    return QVariantMap();
}

QList<QVariantMap> CTradeAccout::getTradeAccountParam() const
{
    return m_funds.values();
}

QVariantMap CTradeAccout::getTradeAccountParam(const QString &currency) const
{
    return m_funds.value(currency);
}

// ---------------------------------------------------------------- CAssetAccount

CAssetAccount::CAssetAccount(const QString &loginAccount, const QString &investorAccount,
                             const QString &productAccount, const QString &assetAccount,
                             const QString &assetAccountType, const QVariantMap &record)
    : QObject(nullptr)
    , m_loginAccount(loginAccount)
    , m_investorAccount(investorAccount)
    , m_productAccount(productAccount)
    , m_assetAccount(assetAccount)
    , m_assetAccountType(assetAccountType)
    , m_record(record)
{
}

CAssetAccount::~CAssetAccount()
{
    qDeleteAll(m_tradeAccounts);
}

CTradeAccout *CAssetAccount::AddAccount(const QVariantMap &row, bool *created)
{
    *created = false;
    const QString id = text(row, UA::tradingAccount);
    if (id.isEmpty())
        return nullptr;
    CTradeAccout *account = m_tradeAccounts.value(id);
    if (!account) {
        account = new CTradeAccout(m_loginAccount, m_investorAccount, m_productAccount,
                                   m_assetAccount, m_assetAccountType, id, row);
        m_tradeAccounts.insert(id, account);
        *created = true;
    }
    account->AddAuthorityType(row);
    account->AddSecurityAccount(row);
    return account;
}

bool CAssetAccount::AddTradeAccountParam(const QVariantMap &fund)
{
    const QString id = text(fund, UA::tradingAccount);
    if (!id.isEmpty()) {
        CTradeAccout *account = m_tradeAccounts.value(id);
        return account ? account->AddTradeAccountParam(fund) : false;
    }
    bool changed = false;
    for (auto it = m_tradeAccounts.constBegin(); it != m_tradeAccounts.constEnd(); ++it) {
        QVariantMap copy = fund;
        copy.insert(UA::tradingAccount, it.key());
        if (it.value()->AddTradeAccountParam(copy))
            changed = true;
    }
    return changed;
}

void CAssetAccount::ClearFundAccount()
{
    for (CTradeAccout *account : qAsConst(m_tradeAccounts))
        account->ClearFundAccount();
}

// ---------------------------------------------------------------- CProductAccount

CProductAccount::CProductAccount(const QString &loginAccount, const QString &investorAccount,
                                 const QString &productAccount, const QVariantMap &record)
    : QObject(nullptr)
    , m_loginAccount(loginAccount)
    , m_investorAccount(investorAccount)
    , m_productAccount(productAccount)
    , m_record(record)
{
}

CProductAccount::~CProductAccount()
{
    qDeleteAll(m_assetAccounts);
}

CAssetAccount *CProductAccount::AddAccount(const QVariantMap &row, bool *created)
{
    *created = false;
    const QString id = text(row, UA::assetAccount);
    if (id.isEmpty())
        return nullptr;
    CAssetAccount *account = m_assetAccounts.value(id);
    if (!account) {
        account = new CAssetAccount(m_loginAccount, m_investorAccount, m_productAccount, id,
                                    text(row, UA::assetAccountType), row);
        m_assetAccounts.insert(id, account);
        *created = true;
    }
    return account;
}

bool CProductAccount::AddTradeAccountParam(const QVariantMap &fund)
{
    CAssetAccount *account = m_assetAccounts.value(text(fund, UA::assetAccount));
    return account ? account->AddTradeAccountParam(fund) : false;
}

void CProductAccount::ClearFundAccount()
{
    for (CAssetAccount *account : qAsConst(m_assetAccounts))
        account->ClearFundAccount();
}

// ---------------------------------------------------------------- CInvestorAccount

CInvestorAccount::CInvestorAccount(const QString &loginAccount, const QString &investorAccount,
                                   const QVariantMap &record)
    : QObject(nullptr)
    , m_loginAccount(loginAccount)
    , m_investorAccount(investorAccount)
    , m_record(record)
{
}

CInvestorAccount::~CInvestorAccount()
{
    qDeleteAll(m_productAccounts);
}

CProductAccount *CInvestorAccount::AddAccount(const QVariantMap &row, bool *created)
{
    *created = false;
    const QString id = text(row, UA::productAccount);
    if (id.isEmpty())
        return nullptr;
    CProductAccount *account = m_productAccounts.value(id);
    if (!account) {
        account = new CProductAccount(m_loginAccount, m_investorAccount, id, row);
        m_productAccounts.insert(id, account);
        *created = true;
    }
    return account;
}

bool CInvestorAccount::AddTradeAccountParam(const QVariantMap &fund)
{
    const QString id = text(fund, UA::productAccount);
    if (id.isEmpty())
        return false;
    CProductAccount *account = m_productAccounts.value(id);
    return account ? account->AddTradeAccountParam(fund) : false;
}

void CInvestorAccount::ClearFundAccount()
{
    for (CProductAccount *account : qAsConst(m_productAccounts))
        account->ClearFundAccount();
}

// ---------------------------------------------------------------- CLoginAccount

CLoginAccount *CLoginAccount::GetInstance()
{
    static CLoginAccount instance;
    return &instance;
}

CLoginAccount::CLoginAccount() = default;

CLoginAccount::~CLoginAccount()
{
    qDeleteAll(m_investorAccounts);
}

void CLoginAccount::SetLoginAccount(const QVariantMap &login)
{
    VX_WRITE_GUARD;
    m_loginRecord = login;
    // The login answer may carry tokens and password fields: masked in the log.
    qInfo().noquote() << QStringLiteral("login detal ") + debugText(login);
    m_loginAccount = text(login, UA::userID);
    m_loginAccountType = text(login, UA::userType);
}

int CLoginAccount::AddAccount(const QVariantMap &row)
{
    VX_WRITE_GUARD;
    const QString investorId = text(row, UA::investorAccount);
    if (investorId.isEmpty())
        return 0;
    CInvestorAccount *investor = m_investorAccounts.value(investorId);
    if (!investor) {
        investor = new CInvestorAccount(m_loginAccount, investorId, row);
        m_investorAccounts.insert(investorId, investor);
    }

    bool created = false;
    CProductAccount *product = investor->AddAccount(row, &created);
    if (!product)
        return 0;
    if (created)
        m_productIndex.insert(text(row, UA::productAccount), product);

    CAssetAccount *asset = product->AddAccount(row, &created);
    if (!asset)
        return 0;
    if (created)
        m_assetIndex.insert(text(row, UA::assetAccount), asset);

    CTradeAccout *trade = asset->AddAccount(row, &created);
    if (trade && created)
        m_tradeIndex.insert(trade->tradingAccount(), trade);
    return 0;
}

bool CLoginAccount::AddTradeAccountParam(const QVariantMap &fund)
{
    VX_WRITE_GUARD;
    const QString investorId = text(fund, UA::investorAccount);
    if (investorId.isEmpty())
        return false;
    CInvestorAccount *investor = m_investorAccounts.value(investorId);
    return investor ? investor->AddTradeAccountParam(fund) : false;
}

void CLoginAccount::ClearFundAccount()
{
    VX_WRITE_GUARD;
    for (CInvestorAccount *investor : qAsConst(m_investorAccounts))
        investor->ClearFundAccount();
}

void CLoginAccount::addUserPluginRights(const QStringList &pluginIds)
{
    VX_WRITE_GUARD;
    for (const QString &id : pluginIds) {
        if (!m_pluginRights.contains(id))
            m_pluginRights.append(id);
    }
}

QString CLoginAccount::GetLoginAccount()
{
    VX_READ_GUARD;
    return m_loginAccount;
}

QString CLoginAccount::GetLoginAccountType()
{
    VX_READ_GUARD;
    return m_loginAccountType;
}

QVariantMap CLoginAccount::GetLoginAccountDetail()
{
    VX_READ_GUARD;
    return m_loginRecord;
}

QStringList CLoginAccount::GetInvestorAccountList()
{
    VX_READ_GUARD;
    return m_investorAccounts.keys();
}

QStringList CLoginAccount::GetProductAccountList()
{
    VX_READ_GUARD;
    return m_productIndex.keys();
}

QStringList CLoginAccount::GetAssetAccountList()
{
    VX_READ_GUARD;
    return m_assetIndex.keys();
}

namespace {

bool matchesAuthority(const QStringList &filter, const CTradeAccout *account)
{
    return filter.isEmpty() || VxCommonUtils::listContainsList(filter, account->authorityTypes());
}

} // namespace

QStringList CLoginAccount::GetTradeAccountList(const QStringList &authorityTypes)
{
    VX_READ_GUARD;
    QStringList out;
    for (auto it = m_tradeIndex.constBegin(); it != m_tradeIndex.constEnd(); ++it) {
        if (matchesAuthority(authorityTypes, it.value()))
            out.append(it.key());
    }
    return out;
}

QStringList CLoginAccount::GetProductAccountListByInvestorAccount(const QString &investorAccount)
{
    VX_READ_GUARD;
    const CInvestorAccount *investor = m_investorAccounts.value(investorAccount);
    return investor ? investor->productAccounts().keys() : QStringList();
}

QStringList CLoginAccount::GetAssetAccountListByProductAccount(const QString &productAccount)
{
    VX_READ_GUARD;
    const CProductAccount *product = m_productIndex.value(productAccount);
    return product ? product->assetAccounts().keys() : QStringList();
}

QStringList CLoginAccount::GetTradeAccountListByAssetAccount(const QString &assetAccount,
                                                             const QStringList &authorityTypes)
{
    VX_READ_GUARD;
    QStringList out;
    const CAssetAccount *asset = m_assetIndex.value(assetAccount);
    if (!asset)
        return out;
    const auto &accounts = asset->tradeAccounts();
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) {
        if (matchesAuthority(authorityTypes, it.value()))
            out.append(it.key());
    }
    return out;
}

QStringList CLoginAccount::GetTradeAccountAuthorityTypeList(const QString &tradingAccount)
{
    VX_READ_GUARD;
    const CTradeAccout *account = m_tradeIndex.value(tradingAccount);
    return account ? account->authorityTypes() : QStringList();
}

QVariantMap CLoginAccount::GetAccountDetailsByInvestAccount(const QString &investorAccount)
{
    VX_READ_GUARD;
    const CInvestorAccount *account = m_investorAccounts.value(investorAccount);
    return account ? account->record() : QVariantMap();
}

QVariantMap CLoginAccount::GetAccountDetailsByProductAccount(const QString &productAccount)
{
    VX_READ_GUARD;
    const CProductAccount *account = m_productIndex.value(productAccount);
    return account ? account->record() : QVariantMap();
}

QVariantMap CLoginAccount::GetAccountDetailsByAssertAccount(const QString &assetAccount)
{
    VX_READ_GUARD;
    const CAssetAccount *account = m_assetIndex.value(assetAccount);
    return account ? account->record() : QVariantMap();
}

QVariantMap CLoginAccount::GetAccountDetailsByTradinngAccount(const QString &tradingAccount)
{
    VX_READ_GUARD;
    const CTradeAccout *account = m_tradeIndex.value(tradingAccount);
    return account ? account->record() : QVariantMap();
}

QList<QVariantMap> CLoginAccount::GetSecurityAccountListByTradeAccount(const QString &tradingAccount,
                                                                       const QString &exchange)
{
    VX_READ_GUARD;
    const CTradeAccout *account = m_tradeIndex.value(tradingAccount);
    const QList<QVariantMap> out =
        account ? account->GetSecurityAccountListByTradeAccount(exchange) : QList<QVariantMap>();
    qDebug().noquote() << "CLoginAccount::GetSecurityAccountListByTradeAccount debugger"
                       << tradingAccount << "size" << out.size();
    return out;
}

QVariantMap CLoginAccount::GetMainSecurityAccountListByTradeAccount(const QString &tradingAccount,
                                                                    const QString &exchange)
{
    VX_READ_GUARD;
    const CTradeAccout *account = m_tradeIndex.value(tradingAccount);
    return account ? account->GetMainSecurityAccount(exchange) : QVariantMap();
}

QVariantMap CLoginAccount::GetSecurityAccountDetailByTradeAccount(const QString &tradingAccount,
                                                                  const QString &securityAccount,
                                                                  const QString &exchange)
{
    VX_READ_GUARD;
    const CTradeAccout *account = m_tradeIndex.value(tradingAccount);
    return account ? account->GetSecurityAccountDetail(securityAccount, exchange) : QVariantMap();
}

QList<QVariantMap> CLoginAccount::getTradeAccountParam(const QString &tradingAccount)
{
    VX_READ_GUARD;
    const CTradeAccout *account = m_tradeIndex.value(tradingAccount);
    return account ? account->getTradeAccountParam() : QList<QVariantMap>();
}

QVariantMap CLoginAccount::getTradeAccountParam(const QString &tradingAccount,
                                                const QString &currency)
{
    VX_READ_GUARD;
    const CTradeAccout *account = m_tradeIndex.value(tradingAccount);
    return account ? account->getTradeAccountParam(currency) : QVariantMap();
}

QStringList CLoginAccount::getUserPluginRights()
{
    VX_READ_GUARD;
    return m_pluginRights;
}

QStringList CLoginAccount::getUserRights()
{
    return QStringList();
}
