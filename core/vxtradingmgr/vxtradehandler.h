#pragma once

#include <vxtradingmgr/ivxtradelogicinterface.h>
#include <vxtradingmgr/vxtradingmgr_global.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class CMessageCommon;
class VxPresenterClassMgr;

struct VXTRADINGMGR_EXPORT OrderReq
{
    QString tradingAccount;
    QString fundAccount;
    QString symbol;
    QString note;
    QString entrustType;
    QString entrustProp;
    double price = 0;
    qint64 orderQty = 0;
    QString priceType;
    QString algoOrderID;
    QString clOrdID;
    QString side;
    QString positionEffect;
    QString positionProp;
    QString contractNo;
    QString orderStation;
    QString instructionID;
    QString batchNo;
    QMap<QString, QVariant> extraFields;
    QString orderType;
};

struct VXTRADINGMGR_EXPORT CancelOrderReq
{
    QString note;
    QString side;
    QString orderID;
    QString orderStation;
    QString clOrdID;
};

// The trading data manager's account and security look-ups that the trade
// handler needs; that manager registers its implementation when it starts.
class VXTRADINGMGR_EXPORT IDazazaBusinessDataLookup
{
public:
    struct AccountInfo
    {
        QString tradingAccount;
        QString assetProp;   // "7": a credit account
        QString productAccount;
        QString organCode;
    };

    virtual ~IDazazaBusinessDataLookup() = default;
    virtual QList<AccountInfo> GetAccountInfoListFromTrade(const QString &tradingAccount, bool wait) = 0;
    virtual QList<AccountInfo> GetAccountInfoListFromFund(const QString &fundAccount, bool wait) = 0;
    virtual QString GetCurrentSecurityAccountByTradingAndExchange(const QString &tradingAccount,
                                                                  const QString &exchange) = 0;
    virtual QVariantMap GetSecurityDetailsBySymbol(const QString &symbol) = 0;

    // Accounts and products of the login, for the product-information
    // service. They answer empty unless the implementation gives them; wait
    // blocks until the fund accounts are initialised.
    virtual QList<AccountInfo> GetFundAccountList(bool wait, int authorityType, bool includeUnselected);
    virtual QStringList GetTradingAccountListByProduct(const QString &productAccount, bool wait, int authorityType,
                                                       bool includeUnselected);
    // Product account -> product name of the products the user may trade.
    virtual QMap<QString, QString> GetAuthTradeProductAccountList();
    // The run-time id of a named page event (created on first use).
    virtual int GetZevalEventMsgIdByStr(const QString &name);
};

// Packs order, cancel and option requests into back-end messages and sends
// them through the caller's presenter manager; answers the per-symbol
// order rules through the trade logic of the symbol's type.
class VXTRADINGMGR_EXPORT VxTradeHandler : public QObject
{
    Q_OBJECT

public:
    explicit VxTradeHandler(QObject *parent = nullptr);
    ~VxTradeHandler() override;

    static VxTradeHandler &instance();

    // -1: nothing built, nothing sent; else the presenter manager's result.
    int newOrders(const QList<OrderReq> &orders, VxPresenterClassMgr &presenter, bool async, QVariant &reply);
    int newOrder(const OrderReq &order, VxPresenterClassMgr &presenter, bool async, QVariant &reply);
    int cancelOrder(const QString &fundAccount, const CancelOrderReq &cancel, VxPresenterClassMgr &presenter,
                    bool async, QVariant &reply);
    // Every entry that builds is sent; the first failure, else 0 (-1 when
    // none builds). The reply is the last synchronous answer.
    int cancelOrders(const QString &fundAccount, const QList<CancelOrderReq> &cancels, VxPresenterClassMgr &presenter,
                     bool async, QVariant &reply);
    int optionExecise(const QList<OrderReq> &orders, VxPresenterClassMgr &presenter, bool async, QVariant &reply);
    int optionTrans(const QList<OrderReq> &orders, VxPresenterClassMgr &presenter, bool async, QVariant &reply);

    static void getPriceParamsByPriceType(const QString &priceType, qint64 qty, QMap<QString, QVariant> &row);

    QSharedPointer<IVxTradeLogicInterface> getTradeLogic(const QString &symbol);
    // Takes ownership; replaces an earlier entry of the code.
    void registerTradeLogicHandler(const QString &type, IVxTradeLogicInterface *logic);

    double getPricePrecision(const QString &symbol, const QString &entrustProp);
    double getPriceStep(const QString &symbol, const QString &entrustProp);
    int getMinOrderQty(const QString &symbol, const QString &entrustProp);
    int getMaxOrderQty(const QString &symbol, const QString &entrustProp);
    int getOrderQtyStep(const QString &symbol, const QString &entrustProp);
    int getOrderQtyFactor(const QString &symbol);

    // The look-ups of the trading data manager; until one is registered they
    // answer empty (with one warning).
    static void setBusinessDataLookup(IDazazaBusinessDataLookup *lookup);
    static IDazazaBusinessDataLookup *businessDataLookup();

    // The price as the order row carries it: fixed notation with the
    // decimals of the symbol's price precision.
    QString priceText(const QString &symbol, const QString &entrustProp, double price);

protected:
    CMessageCommon *AssembleOrders(const QList<OrderReq> &orders);
    CMessageCommon *AssembleCancelOrder(const QString &fundAccount, const CancelOrderReq &cancel);
    void initTradeHandler();

private:
    int send(CMessageCommon *msg, VxPresenterClassMgr &presenter, bool async, QVariant &reply);
    int optionOrders(const QList<OrderReq> &orders, VxPresenterClassMgr &presenter, bool async, QVariant &reply,
                     bool exercise);

    QReadWriteLock m_lock;
    QHash<QString, QSharedPointer<IVxTradeLogicInterface>> m_logics;
};
