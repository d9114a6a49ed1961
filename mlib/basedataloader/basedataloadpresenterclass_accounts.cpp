// Accounts and authorities of the load sequence.

#include "basedataloadpresenterclass.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>

#include <QDebug>

using F = Quorix_Fields;
using V = Quorix_Values;
using T = Quorix_MsgType;
using Record = BaseDataLoadPresenterClass::Record;

namespace {

int dataRows(const QList<Record> &rows)
{
    return rows.size() < 2 ? 0 : rows.size() - 1;
}

bool isSuccess(const Record &head)
{
    return head.value(F::System::requestExeStatus).toString() == V::RequestExeStatus::success;
}

// The next page when this one does not complete the list; 0 when complete.
int nextPage(const QList<Record> &rows)
{
    const Record head = rows.value(0);
    const int page = head.value(F::System::pageNo).toInt();
    const int size = head.value(F::System::pageSize).toInt();
    const int total = head.value(F::System::totalSize).toInt();
    return dataRows(rows) + (page - 1) * size < total ? page + 1 : 0;
}

// Copies every key of `from` that `to` does not have yet.
void complete(Record &to, const Record &from)
{
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        if (!to.contains(it.key()))
            to.insert(it.key(), it.value());
}

} // namespace

namespace {
QList<QPair<QString, QVariant>> listFields(int page, int pageSize)
{
    QList<QPair<QString, QVariant>> fields;
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    QVariant all;
    const bool loadAll = cache->GetCacheData(QStringLiteral("loadallaccount"), all) && all.toInt() == 1;
    if (!loadAll) {
        const QString organ = cache->GetLoginAccountDetail().value(F::UserAccount::organCode).toString();
        if (!organ.isEmpty())
            fields.append({F::UserAccount::organCode, organ});
    }
    fields.append({F::System::pageNo, page});
    fields.append({F::System::pageSize, pageSize});
    return fields;
}
} // namespace

void BaseDataLoadPresenterClass::sendInvestorAccountRequest(int page)
{
    send(T::getInvestorAccountRequest, listFields(page, m_accountPageSize));
}

void BaseDataLoadPresenterClass::sendProductAccountRequest(int page)
{
    send(T::getProductAccountRequest, listFields(page, m_accountPageSize));
}

void BaseDataLoadPresenterClass::sendAssetAccountRequest(int page)
{
    send(T::getAssetAccountRequest, listFields(page, m_accountPageSize));
}

void BaseDataLoadPresenterClass::sendTradingAccountRequest(int page)
{
    send(T::getTradingAccountRequest, listFields(page, m_accountPageSize));
}

void BaseDataLoadPresenterClass::sendAccountDataRequest(int page)
{
    m_accountDataPage = page;
    send(T::accountDataRequest, {{F::UserAccount::userID, CBusinessDataBase::GetInstance()->GetLoginAccount()},
                                 {F::System::pageNo, page},
                                 {F::System::pageSize, m_accountPageSize}});
}

void BaseDataLoadPresenterClass::sendAccountDataAuthRequest(int page, const QString &authorityType)
{
    const QString id = send(T::getUserAccountDataAuthRequest,
                            {{F::UserAccount::userID, CBusinessDataBase::GetInstance()->GetLoginAccount()},
                             {F::UserAccount::AuthorityType, authorityType},
                             {F::UserAccount::BindLevel, V::BindLevel::TradingAccountAuthority},
                             {F::System::pageNo, page},
                             {F::System::pageSize, m_accountPageSize}});
    m_pendingAuthority.insert(id, authorityType);
}

void BaseDataLoadPresenterClass::onAccountList(const QString &type, const QList<Record> &rows)
{
    QMap<QString, Record> *map = &m_tradingAccounts;
    bool *done = &m_tradingDone;
    QString key = F::UserAccount::tradingAccount;
    QString name = QStringLiteral("getTradingAccountRequest");
    void (BaseDataLoadPresenterClass::*next)(int) = &BaseDataLoadPresenterClass::sendTradingAccountRequest;
    if (type == T::getInvestorAccountResponse) {
        map = &m_investorAccounts;
        done = &m_investorDone;
        key = F::UserAccount::investorAccount;
        name = QStringLiteral("getInvestorAccountRequest");
        next = &BaseDataLoadPresenterClass::sendInvestorAccountRequest;
    } else if (type == T::getProductAccountResponse) {
        map = &m_productAccounts;
        done = &m_productAccountsDone;
        key = F::UserAccount::productAccount;
        name = QStringLiteral("getProductAccountRequest");
        next = &BaseDataLoadPresenterClass::sendProductAccountRequest;
    } else if (type == T::getAssetAccountResponse) {
        map = &m_assetAccounts;
        done = &m_assetDone;
        key = F::UserAccount::assetAccount;
        name = QStringLiteral("getAssetAccountRequest");
        next = &BaseDataLoadPresenterClass::sendAssetAccountRequest;
    }
    const Record head = rows.value(0);
    if (!isSuccess(head)) {
        qWarning() << name + QStringLiteral(" fail") << head.value(F::System::requestExeStatus).toString()
                   << head.value(F::System::textDescription).toString();
    } else {
        for (int r = 1; r < rows.size(); ++r)
            map->insert(rows.at(r).value(key).toString(), rows.at(r));
        if (const int page = nextPage(rows)) {
            (this->*next)(page);
            return;
        }
    }
    if (!*done) {
        *done = true;
        queryAuthorityAccountIfReady();
    }
}

void BaseDataLoadPresenterClass::onAccountListTimeout(const QString &requestType)
{
    bool *done = &m_tradingDone;
    QString name = QStringLiteral("getTradingAccountRequest");
    if (requestType == T::getInvestorAccountRequest) {
        done = &m_investorDone;
        name = QStringLiteral("getInvestorAccountRequest");
    } else if (requestType == T::getProductAccountRequest) {
        done = &m_productAccountsDone;
        name = QStringLiteral("getProductAccountRequest");
    } else if (requestType == T::getAssetAccountRequest) {
        done = &m_assetDone;
        name = QStringLiteral("getAssetAccountRequest");
    }
    qWarning() << name + QStringLiteral(" time out");
    if (!*done) {
        *done = true;
        queryAuthorityAccountIfReady();
    }
}

void BaseDataLoadPresenterClass::queryAuthorityAccountIfReady()
{
    if (!m_investorDone || !m_productAccountsDone || !m_assetDone || !m_tradingDone) {
        qDebug() << "queryAuthorityAccountIfReady  not ready" << m_investorDone << m_productAccountsDone << m_assetDone
                 << m_tradingDone;
        return;
    }
    for (auto it = m_tradingAccounts.begin(); it != m_tradingAccounts.end(); ++it) {
        Record &trading = it.value();
        complete(trading, m_investorAccounts.value(trading.value(F::UserAccount::investorAccount).toString()));
        complete(trading, m_productAccounts.value(trading.value(F::UserAccount::productAccount).toString()));
        complete(trading, m_assetAccounts.value(trading.value(F::UserAccount::assetAccount).toString()));
    }
    sendAccountDataRequest(1);
    for (const QString &type : {V::AuthorityType::AccountQuery, V::AuthorityType::AccountSubscribe,
                                V::AuthorityType::AccountEdit, V::AuthorityType::AccountAuthority})
        sendAccountDataAuthRequest(1, type);
}

void BaseDataLoadPresenterClass::onAccountData(const QList<Record> &rows)
{
    const Record head = rows.value(0);
    if (!isSuccess(head)) {
        qWarning() << "AccountDataRequest fail" << head.value(F::System::requestExeStatus).toString()
                   << head.value(F::System::textDescription).toString();
        retryAccountDataRequest();
        return;
    }
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    for (int r = 1; r < rows.size(); ++r) {
        Record record = rows.at(r);
        complete(record, m_tradingAccounts.value(record.value(F::UserAccount::tradingAccount).toString()));
        for (const QString &type : {V::AuthorityType::AccountTrade, V::AuthorityType::AccountQuery,
                                    V::AuthorityType::AccountSubscribe}) {
            record.insert(F::UserAccount::AuthorityType, type);
            cache->AddAccount(record);
        }
    }
    m_accountDataRetries = 0;
    if (const int page = nextPage(rows)) {
        sendAccountDataRequest(page);
        return;
    }
    if (!m_accountDataDone) {
        m_accountDataDone = true;
        userAccountDataInited();
    }
}

void BaseDataLoadPresenterClass::retryAccountDataRequest()
{
    if (m_accountDataRetries < 5) {
        ++m_accountDataRetries;
        sendAccountDataRequest(m_accountDataPage);
        return;
    }
    HCore::instance()->setCommonInfo(Constants::ACCOUNT_INIT_DESCRIPTION,
                                     QStringLiteral("账号初始化查询超时超过5次，建议您重新登录客户端！"));
    if (!m_accountDataDone) {
        m_accountDataDone = true;
        userAccountDataInited();
    }
}

void BaseDataLoadPresenterClass::setAuthorityDone(const QString &type)
{
    if (type == V::AuthorityType::AccountQuery)
        m_queryAuthDone = true;
    else if (type == V::AuthorityType::AccountSubscribe)
        m_subscribeAuthDone = true;
    else if (type == V::AuthorityType::AccountEdit)
        m_editAuthDone = true;
    else if (type == V::AuthorityType::AccountAuthority)
        m_authorityAuthDone = true;
}

void BaseDataLoadPresenterClass::onAuthority(const QList<Record> &rows)
{
    const Record head = rows.value(0);
    const QString type = m_pendingAuthority.take(head.value(F::System::clientMsgID).toString());
    if (!isSuccess(head)) {
        qWarning() << "getUserAccountDataAuthRequest fail" << head.value(F::System::requestExeStatus).toString()
                   << head.value(F::System::textDescription).toString();
        setAuthorityDone(type);
        userAccountDataInited();
        return;
    }
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    for (int r = 1; r < rows.size(); ++r) {
        Record record = m_tradingAccounts.value(rows.at(r).value(F::UserAccount::tradingAccount).toString());
        record.insert(F::UserAccount::AuthorityType, type);
        cache->AddAccount(record);
    }
    if (const int page = nextPage(rows)) {
        sendAccountDataAuthRequest(page, type);
        return;
    }
    setAuthorityDone(type);
    userAccountDataInited();
    qDebug() << "getUserAccountDataAuthRequest sucess  AuthorityType = " << type;
}

void BaseDataLoadPresenterClass::onAuthorityTimeout(const Record &head)
{
    const QString type = m_pendingAuthority.take(head.value(F::System::clientMsgID).toString());
    qWarning() << "getUserAccountDataAuthRequest time out  AuthorityType = " << type;
    setAuthorityDone(type);
    userAccountDataInited();
}

void BaseDataLoadPresenterClass::userAccountDataInited()
{
    if (!m_queryAuthDone || !m_accountDataDone || !m_subscribeAuthDone || !m_editAuthDone || !m_authorityAuthDone)
        return;
    CBusinessDataBase::GetInstance()->SetCacheData(Constants::USER_ACCOUNTLIST_INITED, QStringLiteral("1"));
    qInfo() << "initBaseTradeDataIfReady  all ready !!!!!!!!!!";
    m_accountsReady = true;
    setCurrentLoadingStatus();
    m_investorAccounts.clear();
    m_productAccounts.clear();
    m_assetAccounts.clear();
    m_tradingAccounts.clear();
}

void BaseDataLoadPresenterClass::onUserInfo(const QList<Record> &rows)
{
    if (rows.size() < 2)
        return;
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    QVariantMap login = cache->GetLoginAccountDetail();
    complete(login, rows.at(1));
    cache->AddLoginAccount(login);
}
