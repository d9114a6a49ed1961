#include "basebusinessdatarequest.h"

#include "splittradethread.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDateTime>
#include <QDebug>
#include <QMutex>

namespace {

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using Record = QMap<QString, QVariant>;

QMutex g_clockLock;
std::function<qint64()> g_clock;

bool isEmpty(const Record &record, const QString &key)
{
    return record.value(key).toString().isEmpty();
}

CMessageCommon *message(const QString &type, const CPackMessageCommon &pack, const QString &source = QString())
{
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    if (!source.isEmpty())
        msg->SetSrcid(source);
    msg->SetMsg(pack.GetPackedMsg(false));
    return msg;
}

QString clientMsgIdOf(CPackMessageCommon &pack)
{
    const int current = pack.GetRowCount() - 1;
    pack.SetCurrentRow(0);
    const QString id = pack.GetValue(Quorix_Fields::System::clientMsgID).toString();
    pack.SetCurrentRow(current);
    return id;
}

struct PriceTypeRow
{
    QString orderType;
    QString priceType;
    QString timeInForce;
    QString maxPriceLevels;
    QString minQty;   // empty: the order's orderQty
};

const QList<PriceTypeRow> &priceTypeRows()
{
    using PT = Quorix_Values::PriceType;
    const QString market = Quorix_Values::OrderType::market;
    const QString limit = Quorix_Values::OrderType::limit;
    static const QList<PriceTypeRow> rows{
        {market, PT::DealOrCancel5, "3", "5", "0"},
        {market, PT::DealOrbeLimit5, "0", "5", "0"},
        {market, PT::DealOrCancel, "3", "0", "0"},
        {market, PT::OpponentOptimization, "0", "1", "0"},
        {market, PT::SelfOptimization, "0", "0", "0"},
        {market, PT::AllDealOrCancel, "3", "0", QString()},
        {limit, PT::limitPriceAllDealOrCancel, "3", "0", QString()},
        {limit, PT::fixedPriceAfterMarket, "7", "0", "0"},
    };
    return rows;
}

// Completes one order row of a new order (the order's own fields are in the
// current row already).
void completeOrderRow(CPackMessageCommon &pack, const Record &order, const QString &transActTime)
{
    CBusinessDataBase *business = CBusinessDataBase::GetInstance();

    const QString orderType = order.value(Sec::orderType).toString();
    const QString priceType = order.value(Quorix_Fields::CustomField::priceType).toString();
    for (const PriceTypeRow &row : priceTypeRows()) {
        if (row.orderType != orderType || row.priceType != priceType)
            continue;
        pack.AddVaule(Sec::timeInForce, row.timeInForce);
        pack.AddVaule(Sec::maxPriceLevels, row.maxPriceLevels);
        pack.AddVaule(Sec::minQty, row.minQty.isNull() ? order.value(Sec::orderQty) : QVariant(row.minQty));
        break;
    }

    pack.AddVaule(Sec::transActTime, transActTime);

    // The exchange the row holds: the order's own or the one written below.
    QString rowExchange = order.value(UA::securityExchange).toString();
    if (isEmpty(order, UA::securityAccount)) {
        const QString tradingAccount = order.value(UA::tradingAccount).toString();
        const QString exchange = rowExchange;
        QStringList exchanges = exchange.isEmpty()
            ? business->GetSecurityExchangeBySymbol(order.value(Sec::symbol).toString())
            : QStringList{exchange};
        for (const QString &e : qAsConst(exchanges)) {
            const QVariantMap main = business->GetMainSecurityAccountListByTradeAccount(tradingAccount, e);
            if (main.isEmpty())
                continue;
            pack.AddVaule(UA::securityAccount, main.value(UA::securityAccount));
            pack.AddVaule(UA::securityExchange, main.value(UA::securityExchange));
            if (!main.value(UA::securityExchange).isNull())
                rowExchange = main.value(UA::securityExchange).toString();
            break;
        }
    }

    if (isEmpty(order, Sec::securityID) || isEmpty(order, Sec::securityIDSource)) {
        pack.AddVaule(Sec::securityID,
                      business->getSecurityIDBySymbol(order.value(Sec::symbol).toString(),
                                                      rowExchange,
                                                      Quorix_Values::SecurityIDSource::ExchangeSymbol));
    }

    if (isEmpty(order, Sec::orderStation))
        pack.AddVaule(Sec::orderStation, HCore::instance()->getOrderStation());

    const QString instruction = order.value(Quorix_Fields::Instruction::InstructionID).toString();
    if (!instruction.isEmpty()) {
        pack.AddVaule(Sec::parentOrderID, order.value(Quorix_Fields::Instruction::InstructionID));
        pack.AddVaule(Sec::orderFlowType, Quorix_Values::orderFlowType::instructionOrder);
    }
}

QString recordTypeForSymbol(const QString &symbol, bool unsubscribe)
{
    const QString type = CBusinessDataBase::GetInstance()->GetSecurityTypeBySymbol(symbol);
    using ST = Quorix_Values::MdcSecurityType;
    if (type == ST::OptionType)
        return QStringLiteral("MDOPTIONRECORD");
    if (type == ST::FuturesType)
        return QStringLiteral("MDFUTURERECORD");
    if (!unsubscribe && type == ST::IndexType)
        return QStringLiteral("MDINDEXRECORD");
    if (!unsubscribe && type == ST::NmetalType)
        return QStringLiteral("MDSPOTRECORD");
    return QStringLiteral("MDMARKETRECORD");
}

QString recordMessageType(int recordType, const QString &symbol)
{
    switch (recordType) {
    case 1: return recordTypeForSymbol(symbol, false);
    case 2: return QStringLiteral("MDTRANSACTIONRECORD");
    case 3: return QStringLiteral("MDORDERRECORD");
    case 51: return QStringLiteral("ADUPSDOWNSANALYSISRECORD");
    case 52: return QStringLiteral("ADINDICATORSRANKINGRECORD");
    case 54: return QStringLiteral("ADFUNDFLOWANALYSIS");
    case 55: return QStringLiteral("MDORDERBOOKSNAPSHOTRECORD");
    case 59: return QStringLiteral("MDSECURITYLENDING");
    case 82: return QStringLiteral("MDLONGTERMLEND");
    default: return QString();
    }
}

QString quotationRequest(VxPresenterClass *presenter, const QVariant &targets, int recordType, int subscribeType,
                         bool unsubscribe)
{
    if (!presenter)
        return QString();
    CPackMessageCommon pack;
    const QString id = clientMsgIdOf(pack);
    const QVariantList list = targets.toList();
    for (int i = 0; i < list.size(); ++i) {
        const QVariant &target = list.at(i);
        pack.AddVaule(QStringLiteral("SubscribeType"), subscribeType);
        pack.AddVaule(QStringLiteral("MDRecordTypes"), recordType);
        if (subscribeType == 2 && target.canConvert<QString>() && target.userType() != QMetaType::QVariantMap) {
            pack.AddVaule(QStringLiteral("Symbol"), target.toString());
        } else if (subscribeType == 1 && target.userType() == QMetaType::QVariantMap) {
            const QVariantMap market = target.toMap();
            if (market.contains(QStringLiteral("MarketID")))
                pack.AddVaule(QStringLiteral("MarketID"), market.value(QStringLiteral("MarketID")).toString());
            if (market.contains(QStringLiteral("SecurityType")))
                pack.AddVaule(QStringLiteral("SecurityType"), market.value(QStringLiteral("SecurityType")).toInt());
        }
        pack.AddVaule(QStringLiteral("ActionType"), unsubscribe ? 2 : 1);
        pack.AddVaule(Quorix_Fields::System::msgType, QStringLiteral("SubscribeRequest"));
        if (i + 1 < list.size()) {
            pack.AddRow();
            pack.SetCurrentRow(pack.GetRowCount() - 1);
        }

        const QString symbol = target.userType() == QMetaType::QVariantMap ? QString() : target.toString();
        if (!unsubscribe) {
            const QString type = recordMessageType(recordType, symbol);
            if (!type.isEmpty())
                presenter->Sub(presenter->pluginPid(), type, 1);
        } else if (recordType == 1) {
            presenter->Sub(presenter->pluginPid(), recordTypeForSymbol(symbol, true), 1);
        }
    }
    presenter->Put(presenter->pluginPid(), message(QStringLiteral("SubscribeRequest"), pack, presenter->pluginPid()));
    return id;
}

} // namespace

void BaseBusinessDataRequest::setClock(std::function<qint64()> clock)
{
    QMutexLocker locker(&g_clockLock);
    g_clock = std::move(clock);
}

QString BaseBusinessDataRequest::transActTimeText()
{
    QMutexLocker locker(&g_clockLock);
    const qint64 ms = g_clock ? g_clock() : QDateTime::currentMSecsSinceEpoch();
    return QString::number(ms);
}

CMessageCommon *BaseBusinessDataRequest::NewOrderSingle(const QMap<QString, QVariant> &order)
{
    const QString transActTime = transActTimeText();
    CPackMessageCommon pack;
    pack.AddRowVaule(order);
    pack.AddVaule(UA::userID, CBusinessDataBase::GetInstance()->GetLoginAccount());
    completeOrderRow(pack, order, transActTime);
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::newOrderSingle);
    return message(Quorix_MsgType::newOrderSingle, pack);
}

CMessageCommon *BaseBusinessDataRequest::NewOrderList(const QList<QMap<QString, QVariant>> &orders)
{
    if (orders.isEmpty())
        return nullptr;
    const QString transActTime = transActTimeText();
    const Record &header = orders.first();
    CPackMessageCommon pack;
    pack.AddVaule(UA::userID, CBusinessDataBase::GetInstance()->GetLoginAccount());
    if (header.contains(Sec::listID))
        pack.AddVaule(Sec::listID, header.value(Sec::listID));
    if (header.contains(Sec::minEntrustRatio))
        pack.AddVaule(Sec::minEntrustRatio, header.value(Sec::minEntrustRatio));
    pack.AddVaule(Quorix_Fields::System::subGroupNumber, orders.size() - 1);
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::newOrderList);
    if (header.contains(Sec::replyMode))
        pack.AddVaule(Sec::replyMode, header.value(Sec::replyMode));
    for (int i = 1; i < orders.size(); ++i) {
        pack.AddRow();
        pack.SetCurrentRow(pack.GetRowCount() - 1);
        pack.AddRowVaule(orders.at(i));
        completeOrderRow(pack, orders.at(i), transActTime);
    }
    return message(Quorix_MsgType::newOrderList, pack);
}

CMessageCommon *BaseBusinessDataRequest::OrderCancelRequest(const QMap<QString, QVariant> &order)
{
    const QString transActTime = transActTimeText();
    CPackMessageCommon pack;
    pack.AddRowVaule(order);
    pack.AddVaule(Sec::transActTime, transActTime);
    if (isEmpty(order, Sec::orderStation))
        pack.AddVaule(Sec::orderStation, HCore::instance()->getOrderStation());
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::orderCancelRequest);
    return message(Quorix_MsgType::orderCancelRequest, pack);
}

QString BaseBusinessDataRequest::SplitTradeOrder(VxPresenterClass *presenter, const QMap<QString, QVariant> &order)
{
    auto *thread = new SplitTradeThread;
    thread->setPresenter(presenter);
    thread->setOrder(order);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    return QString();
}

CMessageCommon *BaseBusinessDataRequest::RequestOrderList(const QMap<QString, QVariant> &query)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(query);
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::orderMassStatusRequest);
    return message(Quorix_MsgType::orderMassStatusRequest, pack);
}

CMessageCommon *BaseBusinessDataRequest::RequestExecutionList(const QMap<QString, QVariant> &query)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(query);
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::executionQueryRequest);
    return message(Quorix_MsgType::executionQueryRequest, pack);
}

CMessageCommon *BaseBusinessDataRequest::RequestStockPosition(const QMap<QString, QVariant> &query)
{
    if (CBusinessDataBase::GetInstance()->GetLoginAccount().isEmpty()) {
        qWarning() << "name is null";
        return nullptr;
    }
    CPackMessageCommon pack;
    pack.AddRowVaule(query);
    pack.AddVaule(Sec::transActTime, transActTimeText());
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::positionRequest);
    return message(Quorix_MsgType::positionRequest, pack);
}

QString BaseBusinessDataRequest::RequestAccountFund(VxPresenterClass *presenter, const QMap<QString, QString> &account)
{
    if (!presenter)
        return QString();
    CPackMessageCommon pack;
    for (const QString &key : {UA::investorAccount, UA::productAccount, UA::assetAccount, UA::assetAccountType,
                               UA::tradingAccount}) {
        auto it = account.constFind(key);
        if (it != account.cend())
            pack.AddVaule(key, *it);
    }
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::fundRequest);
    const QString id = clientMsgIdOf(pack);
    presenter->Put(presenter->pluginPid(), message(Quorix_MsgType::fundRequest, pack, presenter->pluginPid()));
    return id;
}

void BaseBusinessDataRequest::RequeryAccountFundInfo(VxPresenterClass *presenter)
{
    if (!presenter)
        return;
    CBusinessDataBase *business = CBusinessDataBase::GetInstance();
    const QStringList accounts = business->GetTradeAccountList({Quorix_Values::AuthorityType::AccountQuery});
    for (const QString &tradingAccount : accounts) {
        const QVariantMap details = business->GetAccountDetailsByTradinngAccount(tradingAccount);
        QMap<QString, QString> account;
        for (const QString &key : {UA::investorAccount, UA::productAccount, UA::assetAccount, UA::tradingAccount}) {
            if (details.contains(key))
                account.insert(key, details.value(key).toString());
        }
        RequestAccountFund(presenter, account);
    }
}

QString BaseBusinessDataRequest::QueryTradeDate(VxPresenterClass *presenter, const QString &exchange)
{
    if (!presenter)
        return QString();
    CPackMessageCommon pack;
    pack.AddVaule(UA::securityExchange, exchange);
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::getSysMarketInfoRequest);
    const QString id = clientMsgIdOf(pack);
    presenter->sendRequest_Async(message(Quorix_MsgType::getSysMarketInfoRequest, pack, presenter->pluginPid()));
    return id;
}

QString BaseBusinessDataRequest::SubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &targets,
                                                            int recordType, int subscribeType)
{
    return quotationRequest(presenter, targets, recordType, subscribeType, false);
}

QString BaseBusinessDataRequest::UnSubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &targets,
                                                              int recordType, int subscribeType)
{
    return quotationRequest(presenter, targets, recordType, subscribeType, true);
}
