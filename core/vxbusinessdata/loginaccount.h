#pragma once

// The account model of the logged-in user: the login record and the tree
// investor -> product -> asset -> trading account, each trading account with
// its authority types, security accounts per exchange and fund records per
// currency. Internal to the library; other libraries go through the facade.
// Every result is a copy.

#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QVariant>

class CProductAccount;
class CAssetAccount;
class CTradeAccout;

// One security (shareholder) account record; replaced whole when its row comes again.
class CSecurityAccount
{
public:
    explicit CSecurityAccount(const QVariantMap &record);

    QVariantMap record() const;
    void setRecord(const QVariantMap &record);

private:
    QVariantMap m_record;
};

class CTradeAccout : public QObject
{
    Q_OBJECT
public:
    CTradeAccout(const QString &loginAccount, const QString &investorAccount,
                 const QString &productAccount, const QString &assetAccount,
                 const QString &assetAccountType, const QString &tradingAccount,
                 const QVariantMap &record);
    ~CTradeAccout() override;

    QString tradingAccount() const { return m_tradingAccount; }
    QVariantMap record() const { return m_record; }
    QStringList authorityTypes() const { return m_authorityTypes; }

    void AddAuthorityType(const QVariantMap &row);
    void AddSecurityAccount(const QVariantMap &row);
    bool AddTradeAccountParam(const QVariantMap &fund);
    void ClearFundAccount();

    QList<QVariantMap> GetSecurityAccountListByTradeAccount(const QString &exchange) const;
    QVariantMap GetMainSecurityAccount(const QString &exchange) const;
    QVariantMap GetSecurityAccountDetail(const QString &securityAccount,
                                         const QString &exchange) const;
    QList<QVariantMap> getTradeAccountParam() const;
    QVariantMap getTradeAccountParam(const QString &currency) const;

private:
    Q_DISABLE_COPY(CTradeAccout)

    QString m_loginAccount;
    QString m_investorAccount;
    QString m_productAccount;
    QString m_assetAccount;
    QString m_assetAccountType;
    QString m_tradingAccount;
    QStringList m_authorityTypes;
    QVariantMap m_record;
    QMap<QString, QVariantMap> m_funds;
    QMap<QString, CSecurityAccount *> m_securityAccounts;
};

class CAssetAccount : public QObject
{
    Q_OBJECT
public:
    CAssetAccount(const QString &loginAccount, const QString &investorAccount,
                  const QString &productAccount, const QString &assetAccount,
                  const QString &assetAccountType, const QVariantMap &record);
    ~CAssetAccount() override;

    QVariantMap record() const { return m_record; }
    const QMap<QString, CTradeAccout *> &tradeAccounts() const { return m_tradeAccounts; }

    // Adds the trading account of the row when missing and returns the one
    // kept under its id (null for a row without trading account).
    CTradeAccout *AddAccount(const QVariantMap &row, bool *created);
    bool AddTradeAccountParam(const QVariantMap &fund);
    void ClearFundAccount();

private:
    Q_DISABLE_COPY(CAssetAccount)

    QString m_loginAccount;
    QString m_investorAccount;
    QString m_productAccount;
    QString m_assetAccount;
    QString m_assetAccountType;
    QVariantMap m_record;
    QMap<QString, CTradeAccout *> m_tradeAccounts;
};

class CProductAccount : public QObject
{
    Q_OBJECT
public:
    CProductAccount(const QString &loginAccount, const QString &investorAccount,
                    const QString &productAccount, const QVariantMap &record);
    ~CProductAccount() override;

    QVariantMap record() const { return m_record; }
    const QMap<QString, CAssetAccount *> &assetAccounts() const { return m_assetAccounts; }

    CAssetAccount *AddAccount(const QVariantMap &row, bool *created);
    bool AddTradeAccountParam(const QVariantMap &fund);
    void ClearFundAccount();

private:
    Q_DISABLE_COPY(CProductAccount)

    QString m_loginAccount;
    QString m_investorAccount;
    QString m_productAccount;
    QVariantMap m_record;
    QMap<QString, CAssetAccount *> m_assetAccounts;
};

class CInvestorAccount : public QObject
{
    Q_OBJECT
public:
    CInvestorAccount(const QString &loginAccount, const QString &investorAccount,
                     const QVariantMap &record);
    ~CInvestorAccount() override;

    QVariantMap record() const { return m_record; }
    const QMap<QString, CProductAccount *> &productAccounts() const { return m_productAccounts; }

    CProductAccount *AddAccount(const QVariantMap &row, bool *created);
    bool AddTradeAccountParam(const QVariantMap &fund);
    void ClearFundAccount();

private:
    Q_DISABLE_COPY(CInvestorAccount)

    QString m_loginAccount;
    QString m_investorAccount;
    QVariantMap m_record;
    QMap<QString, CProductAccount *> m_productAccounts;
};

class CLoginAccount
{
public:
    // The process-wide account model, created on first use.
    static CLoginAccount *GetInstance();

    // Separate instances are for tests; the terminal uses GetInstance.
    CLoginAccount();
    ~CLoginAccount();

    void SetLoginAccount(const QVariantMap &login);
    int AddAccount(const QVariantMap &row);
    bool AddTradeAccountParam(const QVariantMap &fund);
    void ClearFundAccount();
    void addUserPluginRights(const QStringList &pluginIds);

    QString GetLoginAccount();
    QString GetLoginAccountType();
    QVariantMap GetLoginAccountDetail();
    QStringList GetInvestorAccountList();
    QStringList GetProductAccountList();
    QStringList GetAssetAccountList();
    QStringList GetTradeAccountList(const QStringList &authorityTypes);
    QStringList GetProductAccountListByInvestorAccount(const QString &investorAccount);
    QStringList GetAssetAccountListByProductAccount(const QString &productAccount);
    QStringList GetTradeAccountListByAssetAccount(const QString &assetAccount,
                                                  const QStringList &authorityTypes);
    QStringList GetTradeAccountAuthorityTypeList(const QString &tradingAccount);
    QVariantMap GetAccountDetailsByInvestAccount(const QString &investorAccount);
    QVariantMap GetAccountDetailsByProductAccount(const QString &productAccount);
    QVariantMap GetAccountDetailsByAssertAccount(const QString &assetAccount);
    QVariantMap GetAccountDetailsByTradinngAccount(const QString &tradingAccount);
    QList<QVariantMap> GetSecurityAccountListByTradeAccount(const QString &tradingAccount,
                                                            const QString &exchange);
    QVariantMap GetMainSecurityAccountListByTradeAccount(const QString &tradingAccount,
                                                         const QString &exchange);
    QVariantMap GetSecurityAccountDetailByTradeAccount(const QString &tradingAccount,
                                                       const QString &securityAccount,
                                                       const QString &exchange);
    QList<QVariantMap> getTradeAccountParam(const QString &tradingAccount);
    QVariantMap getTradeAccountParam(const QString &tradingAccount, const QString &currency);
    QStringList getUserPluginRights();
    QStringList getUserRights();

private:
    Q_DISABLE_COPY(CLoginAccount)

    QVariantMap m_loginRecord;
    QString m_loginAccount;
    QString m_loginAccountType;
    QReadWriteLock m_lock;
    QMap<QString, CInvestorAccount *> m_investorAccounts;
    QMap<QString, CProductAccount *> m_productIndex;
    QMap<QString, CAssetAccount *> m_assetIndex;
    QMap<QString, CTradeAccout *> m_tradeIndex;
    QStringList m_pluginRights;
};
