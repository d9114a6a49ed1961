#pragma once

#include "vxbusinessdata_global.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// The one object through which every library reaches the business data of the
// logged-in user: the account tree, the security dazaza with its local store,
// the business date-time, the shared key/value cache, client order ids and
// the data versions kept in the work database. Results are copies.
//
// Fed by the main frame (Start, login record, plug-in rights, data versions),
// the base-data loader (accounts, securities, business date-time) and the
// fund service (fund records); everything else only reads.
class VXBUSINESSDATA_EXPORT CBusinessDataBase : public QObject
{
    Q_OBJECT
public:
    static CBusinessDataBase *GetInstance();

    // Opens the static-information database and attaches a new security
    // database loader to the security dazaza; called once by the main frame.
    int Start();

    // Accounts.
    int AddLoginAccount(const QVariantMap &login);
    int AddAccount(const QVariantMap &row);
    bool AddTradeAccountParam(const QVariantMap &fund);
    void ClearFundAccount();
    QString GetLoginAccount();
    QString GetLoginAccountType();
    QVariantMap GetLoginAccountDetail();
    QStringList GetInvestorAccountList();
    QStringList GetProductAccountList();
    QStringList GetAssetAccountList();
    QStringList GetProductAccountListByInvestorAccount(const QString &investorAccount);
    QStringList GetAssetAccountListByProductAccount(const QString &productAccount);
    QStringList GetTradeAccountList(const QStringList &authorityTypes);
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
    void addUserPluginRights(const QStringList &pluginIds);
    QStringList getUserPluginRights();
    QStringList getUserRights();
    // The system node serving the trading account the record names, or else
    // the first trading account under its asset account.
    QString GetSysNodeIDByAccount(const QVariantMap &record);

    // Security dazaza.
    // One record per exchange listed, comma-separated, in the exchange field.
    int AddSecurityInfo(const QVariantMap &record);
    int AddSecurityProductInfo(const QVariantMap &record);
    int AddSecurityProductInfoList(const QList<QVariantMap> &records);
    int UpdateSecurityProductInfoList(const QList<QVariantMap> &records);
    void EndAddSecurityProductInfo();
    void EndAddSecurityInfo();
    int CheckSymbolValidation(const QString &symbol);
    QList<QVariantMap> GetSecurityProductInfoBySymbol(const QString &symbol);
    QVariantMap GetSecurityProductInfoBySymbolAndExchange(const QString &symbol,
                                                         const QString &exchange);
    QVariantMap GetSecurityDetailsBySymbol(const QString &symbol);
    QString GetSecurityTypeBySymbol(const QString &symbol);
    QString GetSecuritySubTypeBySymbol(const QString &symbol);
    QString GetSecurityChineseName(const QString &symbol);
    QStringList GetSecurityExchangeBySymbol(const QString &symbol);
    // The text after the last "." (the whole symbol when it has none).
    QString GetSymbolPostBySymbol(const QString &symbol);
    QString getSecurityIDBySymbol(const QString &symbol, const QString &exchange,
                                  const QString &idSource);
    QString getSymbolBySecurityIDAndExchange(const QString &securityId, const QString &exchange,
                                             const QString &idSource);
    int getSecurityPrecisionBySymbol(QString symbol);
    QStringList GetAllSymbolByType(const QString &type, const QString &subType,
                                   const QString &suffix, bool includeDeleted,
                                   const QStringList &excludedSubTypes);
    QStringList GetSymbolListByType(const QString &type, const QString &subType,
                                    const QString &suffix, bool includeDeleted,
                                    const QStringList &excludedSubTypes);
    QStringList GetAllSymbolByTypeList(const QString &type, const QStringList &subTypes,
                                       const QStringList &suffixes, bool includeDeleted,
                                       const QStringList &excludedSubTypes);
    QStringList GetSymbolListByTypeList(const QString &type, const QStringList &subTypes,
                                        const QStringList &suffixes, bool includeDeleted,
                                        const QStringList &excludedSubTypes);
    QString getMaxTimeVersion();
    bool isSecurityStaticInfoLoaclLoaded();
    int GetLoadLocalStaticDbRecordCount();
    QMap<QString, int> GetStaticInfoDbErrorInfo();

    // Estimates with the standard fees, not rounded to lots.
    double getAmountByQtyAndPrice(const QString &symbol, double qty, double price,
                                  const QString &side);
    double getCanBuyQtyByPriceAndAmount(const QString &symbol, double price, double amount);

    // The login name, "-" and 32 random hexadecimal digits.
    QString getClientOrderID();

    QDateTime getCurrentBusinessDateTime();
    void setCurrentBusinessDateTime(const QDateTime &dateTime);

    bool GetCacheData(const QString &key, QVariant &value);
    void SetCacheData(const QString &key, const QVariant &value);

    // Data versions of reference data, checked against the work database's
    // version table. Meant for the main thread only.
    void setVersionByType(const QString &type, const QString &version);
    bool isSameVersion(const QString &type);
    void syncVersionInfo();

private:
    CBusinessDataBase();
    ~CBusinessDataBase() override;
    Q_DISABLE_COPY(CBusinessDataBase)

    QMap<QString, QString> *m_versions;
};
