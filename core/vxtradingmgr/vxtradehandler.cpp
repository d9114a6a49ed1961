#include "vxtradehandler.h"

#include <TradeUtils/tradeutils.h>
#include <TradeUtils/vxpresenterclassmgr.h>
#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/dazaza_values.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>

#include <QAtomicPointer>
#include <QDateTime>
#include <QDebug>

#include <cmath>

namespace {

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using Account = IDazazaBusinessDataLookup::AccountInfo;

QAtomicPointer<IDazazaBusinessDataLookup> g_lookup;

// Answers empty until the trading data manager registers its look-ups.
class EmptyLookup : public IDazazaBusinessDataLookup
{
public:
    QList<AccountInfo> GetAccountInfoListFromTrade(const QString &, bool) override
    {
        warnOnce();
        return {};
    }
    QList<AccountInfo> GetAccountInfoListFromFund(const QString &, bool) override
    {
        warnOnce();
        return {};
    }
    QString GetCurrentSecurityAccountByTradingAndExchange(const QString &, const QString &) override
    {
        warnOnce();
        return {};
    }
    QVariantMap GetSecurityDetailsBySymbol(const QString &) override
    {
        warnOnce();
        return {};
    }
    QList<AccountInfo> GetFundAccountList(bool, int, bool) override
    {
        warnOnce();
        return {};
    }
    QStringList GetTradingAccountListByProduct(const QString &, bool, int, bool) override
    {
        warnOnce();
        return {};
    }
    QMap<QString, QString> GetAuthTradeProductAccountList() override
    {
        warnOnce();
        return {};
    }

private:
    void warnOnce()
    {
        if (m_warned.testAndSetOrdered(0, 1))
            qWarning() << "VxTradeHandler: no trading data look-ups registered; accounts and securities answer empty";
    }
    QAtomicInt m_warned;
};

} // namespace

QList<IDazazaBusinessDataLookup::AccountInfo> IDazazaBusinessDataLookup::GetFundAccountList(bool, int, bool)
{
    return {};
}

QStringList IDazazaBusinessDataLookup::GetTradingAccountListByProduct(const QString &, bool, int, bool)
{
    return {};
}

QMap<QString, QString> IDazazaBusinessDataLookup::GetAuthTradeProductAccountList()
{
    return {};
}

// Event ids are the process-wide ones of the trading pages, whoever answers.
int IDazazaBusinessDataLookup::GetZevalEventMsgIdByStr(const QString &name)
{
    return TradeUtils::GetZevalEventMsgIdByStr(name);
}

namespace {

IDazazaBusinessDataLookup *lookup()
{
    static EmptyLookup empty;
    IDazazaBusinessDataLookup *registered = g_lookup.loadAcquire();
    return registered ? registered : &empty;
}

QString nowMs()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

int decimalsOf(double tick)
{
    if (!(tick > 0))
        return -1;
    double scaled = tick;
    for (int decimals = 0; decimals < 10; ++decimals) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, scaled))
            return decimals;
        scaled *= 10;
    }
    return 10;
}

QList<Account> accountsOf(const OrderReq &order, QString *tradingAccount)
{
    if (!order.tradingAccount.isEmpty()) {
        *tradingAccount = order.tradingAccount;
        return lookup()->GetAccountInfoListFromTrade(order.tradingAccount, true);
    }
    const QList<Account> accounts = lookup()->GetAccountInfoListFromFund(order.fundAccount, true);
    if (!accounts.isEmpty())
        *tradingAccount = accounts.first().tradingAccount;
    return accounts;
}

// The security account and exchange of the symbol; false when the symbol
// has no exchange.
bool writeSecurityAccount(CPackMessageCommon &pack, const OrderReq &order, const QString &tradingAccount,
                          const char *operation)
{
    const QStringList exchanges = CBusinessDataBase::GetInstance()->GetSecurityExchangeBySymbol(order.symbol);
    if (exchanges.isEmpty()) {
        qWarning() << QStringLiteral("VxTradeHandler::%1 can not find security account:").arg(QLatin1String(operation))
                   << order.symbol << order.fundAccount << tradingAccount;
        return false;
    }
    const QString exchange = exchanges.first();
    pack.AddVaule(UA::securityAccount,
                  lookup()->GetCurrentSecurityAccountByTradingAndExchange(tradingAccount, exchange));
    pack.AddVaule(UA::securityExchange, exchange);
    return true;
}

} // namespace

VxTradeHandler::VxTradeHandler(QObject *parent)
    : QObject(parent)
{
    initTradeHandler();
}

VxTradeHandler::~VxTradeHandler()
{
    QHash<QString, QSharedPointer<IVxTradeLogicInterface>> dropped;
    QWriteLocker locker(&m_lock);
    dropped.swap(m_logics);
}

VxTradeHandler &VxTradeHandler::instance()
{
    static VxTradeHandler handler;
    return handler;
}

void VxTradeHandler::setBusinessDataLookup(IDazazaBusinessDataLookup *registered)
{
    g_lookup.storeRelease(registered);
}

IDazazaBusinessDataLookup *VxTradeHandler::businessDataLookup()
{
    return lookup();
}

void VxTradeHandler::initTradeHandler()
{
    using ST = Quorix_Values::MdcSecurityType;
    using SST = Quorix_Values::MdcSubSecurityType;
    registerTradeLogicHandler(ST::StockType, new VxBaseTradeLogic);
    registerTradeLogicHandler(ST::BondType, new VxBondTradeLogic);
    registerTradeLogicHandler(ST::FundType, new VxFundTradeLogic);
    registerTradeLogicHandler(ST::FuturesType, new VxFutureTradeLogic);
    registerTradeLogicHandler(ST::IndexType, new VxBaseTradeLogic);
    registerTradeLogicHandler(ST::OptionType, new VxOptionTradeLogic);
    registerTradeLogicHandler(SST::Pledgetypetreasurybondrepurchase, new VxBondRepoTradeLogic);
    registerTradeLogicHandler(SST::Thecorporatebondpledgedrepo, new VxBondRepoTradeLogic);
    registerTradeLogicHandler(Dazaza_Values::MdcSubSecurityType::ScienTechInnovateBoard, new VxKCBTradeLogic);
}

void VxTradeHandler::registerTradeLogicHandler(const QString &type, IVxTradeLogicInterface *logic)
{
    QSharedPointer<IVxTradeLogicInterface> shared(logic);
    QSharedPointer<IVxTradeLogicInterface> replaced;
    QWriteLocker locker(&m_lock);
    replaced = m_logics.value(type);
    m_logics.insert(type, shared);
}

QSharedPointer<IVxTradeLogicInterface> VxTradeHandler::getTradeLogic(const QString &symbol)
{
    const QVariantMap details = lookup()->GetSecurityDetailsBySymbol(symbol);
    const QString subType = details.value(Quorix_Fields::MDCFieldDefine::mdcSubSecurityType).toString();
    const QString type = details.value(Quorix_Fields::MDCFieldDefine::mdcSecurityType).toString();
    QReadLocker locker(&m_lock);
    if (!subType.isEmpty()) {
        auto it = m_logics.constFind(subType);
        if (it != m_logics.cend())
            return *it;
    }
    return m_logics.value(type);
}

#define VX_FORWARD_RULE(ret, name, none, ...)                                                                   \
    {                                                                                                          \
        const QSharedPointer<IVxTradeLogicInterface> logic = getTradeLogic(symbol);                            \
        return logic ? logic->name(__VA_ARGS__) : ret(none);                                                   \
    }

double VxTradeHandler::getPricePrecision(const QString &symbol, const QString &entrustProp)
VX_FORWARD_RULE(double, getPricePrecision, -1.0, symbol, entrustProp)
double VxTradeHandler::getPriceStep(const QString &symbol, const QString &entrustProp)
VX_FORWARD_RULE(double, getPriceStep, -1.0, symbol, entrustProp)
int VxTradeHandler::getMinOrderQty(const QString &symbol, const QString &entrustProp)
VX_FORWARD_RULE(int, getMinOrderQty, -1, symbol, entrustProp)
int VxTradeHandler::getMaxOrderQty(const QString &symbol, const QString &entrustProp)
VX_FORWARD_RULE(int, getMaxOrderQty, -1, symbol, entrustProp)
int VxTradeHandler::getOrderQtyStep(const QString &symbol, const QString &entrustProp)
VX_FORWARD_RULE(int, getOrderQtyStep, -1, symbol, entrustProp)
int VxTradeHandler::getOrderQtyFactor(const QString &symbol)
VX_FORWARD_RULE(int, getOrderQtyFactor, -1, symbol)
#undef VX_FORWARD_RULE

QString VxTradeHandler::priceText(const QString &symbol, const QString &entrustProp, double price)
{
    int decimals = decimalsOf(getPricePrecision(symbol, entrustProp));
    if (decimals < 0)
        decimals = CBusinessDataBase::GetInstance()->getSecurityPrecisionBySymbol(symbol);
    return QString::number(price, 'f', qMax(decimals, 0));
}

void VxTradeHandler::getPriceParamsByPriceType(const QString &priceType, qint64 qty, QMap<QString, QVariant> &row)
{
    using PT = Quorix_Values::PriceType;
    const QString market = Quorix_Values::OrderType::market;
    const QString limit = Quorix_Values::OrderType::limit;
    auto fields = [&](const QString &orderType, bool withPriceType, const QString &tif, const QString &levels,
                      const QVariant &minQty) {
        row.insert(Sec::orderType, orderType);
        if (withPriceType)
            row.insert(Quorix_Fields::CustomField::priceType, priceType);
        if (!tif.isNull())
            row.insert(Sec::timeInForce, tif);
        if (!levels.isNull())
            row.insert(Sec::maxPriceLevels, levels);
        if (minQty.isValid())
            row.insert(Sec::minQty, minQty);
    };
    if (priceType == PT::limit)
        fields(limit, false, "0", QString(), QVariant());
    else if (priceType == PT::shDealOrbeLimit5)
        fields(market, true, "0", "5", "0");
    else if (priceType == PT::shDealOrCancel5)
        fields(market, true, "3", "5", "0");
    else if (priceType == PT::szDealOrCancel)
        fields(market, true, "3", "0", "0");
    else if (priceType == PT::szOpponentOptimization)
        fields(market, true, "0", "1", "0");
    else if (priceType == PT::szSelfOptimization)
        fields(market, true, "0", "0", "0");
    else if (priceType == PT::szAllDealOrCancel)
        fields(market, true, "3", "0", qty);
    else if (priceType == Dazaza_Values::PriceType::shEntrustAfterHours) {
        fields(limit, true, "7", "0", "0");
        row.insert(UA::entrustProp, Dazaza_Values::PriceType::shEntrustAfterHours);
    } else {
        fields(market, true, QString(), QString(), QVariant());
    }
}

CMessageCommon *VxTradeHandler::AssembleOrders(const QList<OrderReq> &orders)
{
    CBusinessDataBase *business = CBusinessDataBase::GetInstance();
    CPackMessageCommon pack;
    int packed = 0;
    for (const OrderReq &order : orders) {
        QString tradingAccount;
        const QList<Account> accounts = accountsOf(order, &tradingAccount);
        if (accounts.isEmpty())
            continue;
        const QSharedPointer<IVxTradeLogicInterface> logic = getTradeLogic(order.symbol);
        if (!logic) {
            qCritical() << "VxTradeHandler::AssembleOrder symbol not supported:" << order.symbol;
            continue;
        }
        if (packed > 0 || orders.size() > 1) {
            pack.AddRow();
            pack.SetCurrentRow(pack.GetRowCount() - 1);
        }
        int factor = logic->getOrderQtyFactor(order.symbol);
        if (factor <= 0)
            factor = 1;
        const qint64 quantity = order.orderQty / factor;

        QMap<QString, QVariant> row;
        row.insert(Sec::clOrdID, order.clOrdID.isEmpty() ? business->getClientOrderID() : order.clOrdID);
        row.insert(UA::entrustProp, order.entrustProp);
        row.insert(Sec::orderType, Quorix_Values::OrderType::limit);
        getPriceParamsByPriceType(order.priceType, quantity, row);
        pack.AddRowVaule(row);
        if (!order.batchNo.isEmpty())
            pack.AddVaule(Sec::batchno, order.batchNo);
        pack.AddVaule(Sec::contingentCondition, QStringLiteral("1"));
        pack.AddVaule(Sec::price, priceText(order.symbol, order.entrustProp, order.price));
        pack.AddVaule(Sec::symbol, order.symbol);
        pack.AddVaule(Sec::side, order.side);
        if (!order.algoOrderID.isEmpty())
            pack.AddVaule(Sec::algoOrderID, order.algoOrderID);
        pack.AddVaule(Sec::orderQty, QString::number(quantity));
        pack.AddVaule(UA::tradingAccount, tradingAccount);
        pack.AddVaule(UA::OrderSource, Dazaza_Values::OrderSource::pcEnd);
        if (accounts.first().assetProp == Dazaza_Values::FundAccountType::Credit) {
            pack.AddVaule(Dazaza_Fields::SecurityProvideLoan::positionProp, order.positionProp);
            pack.AddVaule(Dazaza_Fields::SecurityProvideLoan::ContractNo, order.contractNo);
        }
        pack.AddVaule(Sec::entrustType, order.entrustType);
        pack.AddVaule(Sec::orderStation, order.orderStation);
        const QString login = business->GetLoginAccount();
        pack.AddVaule(UA::loginUserId, login);
        pack.AddVaule(UA::userID, login);
        pack.AddVaule(Sec::transActTime, nowMs());
        if (!order.positionEffect.isEmpty())
            pack.AddVaule(Sec::positionEffect, order.positionEffect);
        QString exchange;
        if (writeSecurityAccount(pack, order, tradingAccount, "AssembleOrder"))
            exchange = business->GetSecurityExchangeBySymbol(order.symbol).first();
        pack.AddVaule(Sec::securityID, business->getSecurityIDBySymbol(
                                           order.symbol, exchange, Quorix_Values::SecurityIDSource::ExchangeSymbol));
        if (!order.instructionID.isEmpty()) {
            pack.AddVaule(Quorix_Fields::Instruction::InstructionID, order.instructionID);
            pack.AddVaule(Sec::parentOrderID, order.instructionID);
            pack.AddVaule(Sec::orderFlowType, Quorix_Values::orderFlowType::instructionOrder);
        }
        for (auto it = order.extraFields.cbegin(); it != order.extraFields.cend(); ++it) {
            if (!it.value().toString().isEmpty())
                pack.AddVaule(it.key(), it.value());
        }
        ++packed;
    }
    if (packed == 0)
        return nullptr;

    auto *msg = new CMessageCommon;
    if (pack.GetRowCount() == 1) {
        pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::newOrderSingle);
        msg->SetType(Quorix_MsgType::newOrderSingle);
    } else {
        pack.SetCurrentRow(0);
        pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::newOrderList);
        pack.AddVaule(Sec::listID, business->getClientOrderID());
        pack.AddVaule(Quorix_Fields::System::subGroupNumber, packed);
        pack.AddVaule(UA::userID, business->GetLoginAccount());
        pack.AddVaule(Sec::replyMode, 1);
        msg->SetType(Quorix_MsgType::newOrderList);
    }
    msg->SetMsg(pack.GetPackedMsg(false));
    return msg;
}

CMessageCommon *VxTradeHandler::AssembleCancelOrder(const QString &fundAccount, const CancelOrderReq &cancel)
{
    if (cancel.orderStation.isEmpty()) {
        qCritical() << "VxTradeHandler::AssembleCancelOrder no orderstation:" << cancel.clOrdID << cancel.orderID
                    << cancel.orderStation;
        return nullptr;
    }
    CPackMessageCommon pack;
    pack.AddVaule(UA::loginUserId, CBusinessDataBase::GetInstance()->GetLoginAccount());
    const QList<Account> accounts = lookup()->GetAccountInfoListFromFund(fundAccount, true);
    if (accounts.isEmpty()) {
        qCritical() << "VxTradeHandler::AssembleCancelOrder can not find trading account:" << fundAccount;
        return nullptr;
    }
    if (!cancel.clOrdID.isEmpty()) {
        pack.AddVaule(Sec::clOrdID, cancel.clOrdID);
    } else if (!cancel.orderID.isEmpty()) {
        pack.AddVaule(Sec::orderID, cancel.orderID);
    } else {
        qCritical() << "VxTradeHandler::AssembleCancelOrder no order id:" << cancel.clOrdID << cancel.orderID;
        return nullptr;
    }
    pack.AddVaule(Sec::side, cancel.side);
    pack.AddVaule(UA::tradingAccount, accounts.first().tradingAccount);
    pack.AddVaule(Sec::transActTime, nowMs());
    pack.AddVaule(Sec::orderStation, cancel.orderStation);
    auto *msg = new CMessageCommon;
    msg->SetType(Quorix_MsgType::orderCancelRequest);
    msg->SetMsg(pack.GetPackedMsg(false));
    return msg;
}

int VxTradeHandler::send(CMessageCommon *msg, VxPresenterClassMgr &presenter, bool async, QVariant &reply)
{
    if (!msg)
        return -1;
    return async ? presenter.sendRequest_Async(msg) : presenter.sendRequest_Sync(msg, reply);
}

int VxTradeHandler::newOrders(const QList<OrderReq> &orders, VxPresenterClassMgr &presenter, bool async,
                              QVariant &reply)
{
    return send(AssembleOrders(orders), presenter, async, reply);
}

int VxTradeHandler::newOrder(const OrderReq &order, VxPresenterClassMgr &presenter, bool async, QVariant &reply)
{
    return newOrders({order}, presenter, async, reply);
}

int VxTradeHandler::cancelOrder(const QString &fundAccount, const CancelOrderReq &cancel,
                                VxPresenterClassMgr &presenter, bool async, QVariant &reply)
{
    return send(AssembleCancelOrder(fundAccount, cancel), presenter, async, reply);
}

int VxTradeHandler::cancelOrders(const QString &fundAccount, const QList<CancelOrderReq> &cancels,
                                 VxPresenterClassMgr &presenter, bool async, QVariant &reply)
{
    bool built = false;
    int result = 0;
    for (const CancelOrderReq &cancel : cancels) {
        CMessageCommon *msg = AssembleCancelOrder(fundAccount, cancel);
        if (!msg)
            continue;
        built = true;
        const int sent = send(msg, presenter, async, reply);
        if (sent != 0 && result == 0)
            result = sent;
    }
    return built ? result : -1;
}

int VxTradeHandler::optionExecise(const QList<OrderReq> &orders, VxPresenterClassMgr &presenter, bool async,
                                  QVariant &reply)
{
    return optionOrders(orders, presenter, async, reply, true);
}

int VxTradeHandler::optionTrans(const QList<OrderReq> &orders, VxPresenterClassMgr &presenter, bool async,
                                QVariant &reply)
{
    return optionOrders(orders, presenter, async, reply, false);
}

int VxTradeHandler::optionOrders(const QList<OrderReq> &orders, VxPresenterClassMgr &presenter, bool async,
                                 QVariant &reply, bool exercise)
{
    const char *operation = exercise ? "optionExecise" : "optionTrans";
    CBusinessDataBase *business = CBusinessDataBase::GetInstance();
    int result = 0;
    for (const OrderReq &order : orders) {
        QString tradingAccount;
        if (accountsOf(order, &tradingAccount).isEmpty())
            continue;
        CPackMessageCommon pack;
        pack.AddVaule(UA::tradingAccount, tradingAccount);
        const QSharedPointer<IVxTradeLogicInterface> logic = getTradeLogic(order.symbol);
        if (!logic) {
            qCritical() << QStringLiteral("VxTradeHandler::%1 symbol not supported:").arg(QLatin1String(operation))
                        << order.symbol;
            continue;
        }
        writeSecurityAccount(pack, order, tradingAccount, operation);
        const QString securityId = business->getSecurityIDBySymbol(order.symbol, QString(),
                                                                   Quorix_Values::SecurityIDSource::ExchangeSymbol);
        pack.AddVaule(exercise ? Sec::securityID : Sec::underlyingSecurityID, securityId);
        pack.AddVaule(Sec::clOrdID, order.clOrdID);
        pack.AddVaule(Sec::side, exercise ? Quorix_Values::OrderSide::sell : order.side);
        pack.AddVaule(Sec::entrustType, order.entrustType);
        pack.AddVaule(UA::entrustProp, order.entrustProp);
        int factor = logic->getOrderQtyFactor(order.symbol);
        if (factor <= 0)
            factor = 1;
        pack.AddVaule(Sec::orderQty, order.orderQty / factor);
        pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::OptionTrade::CoverStockTransRequest);
        pack.AddVaule(Sec::orderStation, order.orderStation);
        if (!order.algoOrderID.isEmpty())
            pack.AddVaule(Sec::algoOrderID, order.algoOrderID);
        pack.AddVaule(Sec::transActTime, nowMs());
        auto *msg = new CMessageCommon;
        msg->SetType(Quorix_MsgType::OptionTrade::CoverStockTransRequest);
        msg->SetMsg(pack.GetPackedMsg(false));
        const int sent = send(msg, presenter, async, reply);
        if (sent != 0 && result == 0)
            result = sent;
    }
    return result;
}
