#include "basebusinessdatapresenter.h"

#include "basebusinessdatainterface.h"
#include "datamanager.h"

#include <basetradedatahub/basebusinessdataprocess.h>
#include <basetradedatahub/basebusinessdatarequest.h>
#include <basetradedatahub/subcentermanager.h>
#include <basetradedatahub/warningreportmanager.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxmutex.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

namespace {

const QString kRiskAnswer262002 = QStringLiteral("262002");

// Static configuration as text and as a base-10 integer (0 when not one).
QString cfgText(const QString &section, const QString &key)
{
    return CDataBase::GetInstance()->GetStaticCfgValue(section, key);
}

int cfgInt(const QString &section, const QString &key)
{
    return cfgText(section, key).toInt();
}

QList<QVariantMap> rowsOf(const QVariant &body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    return unpack.GetAllValue();
}

qint64 int64Of(const QVariant &value)
{
    bool ok = false;
    const qint64 n = value.toString().toLongLong(&ok);
    return ok ? n : 0;
}

// The topics of the presenter's subscriptions, in the order they are made;
// the first five are cancelled again when the presenter goes.
const QStringList &topics()
{
    static const QStringList list{Quorix_MsgType::executionReport,
                                  Quorix_MsgType::OrderCancelReject,
                                  Quorix_MsgType::newOrderRiskControlResponse,
                                  kRiskAnswer262002,
                                  Quorix_MsgType::cancelOrderRiskControlResponse,
                                  Quorix_MsgType::tradingAssetReport,
                                  Quorix_MsgType::tradingPositionReport};
    return list;
}

constexpr int kUnsubscribedTopics = 5;
constexpr int kRefreshTicks = 10;

} // namespace

BaseBusinessManagerPresenterClass::BaseBusinessManagerPresenterClass(QString name, QObject *parent)
    : VxPresenterClass(name, parent)
{
    connect(this, &VxPresenterClass::signalDestroying, this, [this] { m_closeAnnounced.storeRelease(1); },
            Qt::DirectConnection);
}

BaseBusinessManagerPresenterClass::~BaseBusinessManagerPresenterClass()
{
    // Closed with deleteLater, the presenter has announced its close, and the
    // subscription centre has released (or, queued, is releasing) all of its
    // subscriptions, these topics included: asking again would only find
    // them gone. Deleted without that announcement, it cancels them itself.
    if (!m_closeAnnounced.loadAcquire())
        subscribeTopics(Quorix_Values::SubscribeType::unsubscribe);
    // The timers belong to this object's thread; from elsewhere they go with
    // that thread's event loop.
    for (QTimer *timer : {m_fundQueryTimer, m_elapseReportTimer}) {
        if (!timer)
            continue;
        if (timer->thread() == QThread::currentThread()) {
            timer->stop();
            delete timer;
        } else {
            timer->deleteLater();
        }
    }
}

void BaseBusinessManagerPresenterClass::setClock(std::function<QDateTime()> clock)
{
    std::lock_guard<std::mutex> locker(m_elapseMutex);
    m_clock = std::move(clock);
}

QDateTime BaseBusinessManagerPresenterClass::now()
{
    std::function<QDateTime()> clock;
    {
        std::lock_guard<std::mutex> locker(m_elapseMutex);
        clock = m_clock;
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

OrderDataManager *BaseBusinessManagerPresenterClass::orders()
{
    return BaseTradeData::orderDataManager();
}

PositionDataManager *BaseBusinessManagerPresenterClass::positions()
{
    return BaseTradeData::positionDataManager();
}

void BaseBusinessManagerPresenterClass::postEvent(int eventId, const QVariant &body, const QString &destination,
                                                  bool packed)
{
    auto *event = new CEventMessageCommon;
    event->SetSrcid(pluginPid());
    event->SetType(eventId);
    if (!destination.isEmpty())
        event->SetDstid(destination);
    if (body.isValid()) {
        if (packed) {
            CPackMessageCommon pack;
            const QVariantMap row = body.toMap();
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                pack.AddVaule(it.key(), it.value());
            event->SetMsg(pack.GetPackedMsg(false));
        } else {
            event->SetMsg(body);
        }
    }
    PutEvent(pluginPid(), event);
}

void BaseBusinessManagerPresenterClass::postNotice(int msgType, bool rolling, bool pop, const QString &text)
{
    const QVariantMap row{{tagMessageField::msgType, msgType},
                          {tagMessageField::msgLevel, 1},
                          {tagMessageField::msgTime, now()},
                          {tagMessageField::msgRollingFlag, rolling},
                          {tagMessageField::msgPopFlag, pop},
                          {tagMessageField::msgContents, text}};
    postEvent(EventMsgID::CLIENT_BOTTOMMESSGE, row, PluginID::BOTTOM_WIDGET);
}

// ------------------------------------------------------------- start-up

void BaseBusinessManagerPresenterClass::slotInit()
{
    qDebug() << "BaseBusinessManagerPresenterClass::slotInit" << pluginPid();
    SubCenterManager::instance()->setPresenter(this);
    WarningReportManager::instance()->setPresenter(this);

    m_fundQueryTimer = new QTimer;
    connect(m_fundQueryTimer, &QTimer::timeout, this, &BaseBusinessManagerPresenterClass::slotQuertyTimeout);
    m_fundQueryTimer->start(1000);
    m_elapseReportTimer = new QTimer;
    connect(m_elapseReportTimer, &QTimer::timeout, this,
            &BaseBusinessManagerPresenterClass::slotOrderElapseTimeReportTimeout);
    m_elapseReportTimer->start(60000);

    {
        std::lock_guard<std::mutex> locker(m_elapseMutex);
        m_userName = CBusinessDataBase::GetInstance()->GetLoginAccount();
    }

    orders()->setPresenter(this);
    positions()->setPresenter(this);

    BaseBusinessDataInterface::RequeryAccountFundInfo(this);

    // Users of the listed asset accounts keep no orders here: the store asks
    // the order service instead.
    const QString noCacheSection = QStringLiteral("NoCacheOrderCfg");
    if (cfgInt(noCacheSection, QLatin1String(Constants::IS_OPEN)) == 1) {
        const QStringList listed = cfgText(noCacheSection, QStringLiteral("NoCacheOrderAssetAccountList"))
                                       .split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &asset : CBusinessDataBase::GetInstance()->GetAssetAccountList()) {
            if (listed.contains(asset.toLower()) || listed.contains(asset)) {
                qDebug() << "orders of asset account" << asset << "are not kept locally";
                CBusinessDataBase::GetInstance()->SetCacheData(Constants::CUBEUSER_ORDERDEAL, true);
                break;
            }
        }
    }

    orders()->initData();
    positions()->initData();

    postEvent(EventMsgID::ACCOUNTDATA_REFRESH, QVariant());

    subscribeTopics(Quorix_Values::SubscribeType::subscribe);
    for (const QString &type : {Quorix_MsgType::fundResponse, Quorix_MsgType::executionReport,
                                Quorix_MsgType::OrderCancelReject, Quorix_MsgType::tradingAssetReport,
                                Quorix_MsgType::tradingPositionReport, Quorix_MsgType::newOrderRiskControlResponse,
                                kRiskAnswer262002, Quorix_MsgType::cancelOrderRiskControlResponse})
        Sub(pluginPid(), type, 1);
    for (int id : {EventMsgID::USERORDERLIST_RELOADED, EventMsgID::USERPOSITIONLIST_RELOADED,
                   EventMsgID::SYSTEM_CONNECTSTATE, EventMsgID::TELIQ_CONNECTSTATE, EventMsgID::SYSTRADEDATECHANGED})
        SubEvent(pluginPid(), id, 1);
}

void BaseBusinessManagerPresenterClass::subscribeTopics(const QString &subscribeType)
{
    const bool subscribing = subscribeType == Quorix_Values::SubscribeType::subscribe;
    const int count = subscribing ? topics().size() : kUnsubscribedTopics;
    for (int i = 0; i < count; ++i) {
        const QStringList accounts =
            CBusinessDataBase::GetInstance()->GetTradeAccountList({Quorix_Values::AuthorityType::AccountSubscribe});
        QList<QVariantMap> rows;
        rows.append({{Sec::subscriptionRequestType, subscribeType},
                     {Sys::msgType, Quorix_MsgType::multipleSubscribeTopicRequest},
                     {Sys::subGroupNumber, accounts.size()}});
        for (const QString &account : accounts)
            rows.append({{Sys::subscriptionTopic, topics().at(i)}, {UA::tradingAccount, account}});
        SubCenterManager::instance()->addSubRequest(this, rows);
    }
}

// ------------------------------------------------------------- answers

void BaseBusinessManagerPresenterClass::ProcAsyncCallBack(int result, QString text, QVariant type, QVariant body)
{
    SubCenterManager::instance()->ProcAsyncCallBack(result, text, type, body);
    const QString t = type.toString();
    if (result == 0) {
        if (t == Quorix_MsgType::orderQueryResponse)
            orders()->orderQueryResponse(body);
        else if (t == Quorix_MsgType::executionQueryResponse)
            orders()->executionQueryResponse(body);
        else if (t == Quorix_MsgType::positionResponse)
            positions()->queryPositionResponse(body);
        return;
    }
    // A failure carries the request's type; the workers tell it by its body.
    if (t == Quorix_MsgType::orderMassStatusRequest)
        orders()->orderQueryResponse(body);
    else if (t == Quorix_MsgType::executionQueryRequest)
        orders()->executionQueryResponse(body);
    else if (t == Quorix_MsgType::positionRequest)
        positions()->queryPositionResponse(body);
}

void BaseBusinessManagerPresenterClass::ProcEventMsg(QString, QVariant eventId, QVariant body)
{
    switch (eventId.toInt()) {
    case EventMsgID::USERORDERLIST_RELOADED:
        if (refreshAllowed(m_orderRefreshTicks, true))
            orders()->refreshData(body.toMap());
        break;
    case EventMsgID::USERPOSITIONLIST_RELOADED: {
        // A reload naming accounts runs at once and leaves the throttle alone.
        const QList<QVariantMap> rows = rowsOf(body);
        if (!rows.isEmpty())
            positions()->refreshData(rows);
        else if (refreshAllowed(m_positionRefreshTicks, false))
            positions()->refreshData({});
        break;
    }
    case EventMsgID::SYSTEM_CONNECTSTATE:
        SubCenterManager::instance()->OnPortivaConnectStatusChanged(body);
        break;
    case EventMsgID::TELIQ_CONNECTSTATE:
        SubCenterManager::instance()->OnTeliqConnectStatusChanged(body);
        break;
    case EventMsgID::SYSTRADEDATECHANGED:
        orders()->tradeDateChanged(rowsOf(body).value(0).value(UA::securityExchange).toString());
        break;
    default:
        break;
    }
}

void BaseBusinessManagerPresenterClass::ProcMsg(QString, QVariant type, QVariant body)
{
    const QString t = type.toString();
    if (t == Quorix_MsgType::fundResponse)
        fundAnswer(body);
    else if (t == Quorix_MsgType::OrderCancelReject)
        cancelReject(body);
    else if (t == Quorix_MsgType::executionReport)
        executionReport(body);
    else if (t == Quorix_MsgType::tradingAssetReport)
        assetReport(body);
    else if (t == Quorix_MsgType::tradingPositionReport)
        positionReport(body);
    else if (t == Quorix_MsgType::newOrderRiskControlResponse || t == Quorix_MsgType::cancelOrderRiskControlResponse
             || t == kRiskAnswer262002)
        riskControlAnswer(body);
}

void BaseBusinessManagerPresenterClass::fundAnswer(const QVariant &body)
{
    QList<QVariantMap> funds;
    const QString id = BaseBusinessDataProcess::ProcessAccountFundData(body, funds, false);
    if (id.isEmpty() || funds.isEmpty())
        return;
    for (const QVariantMap &fund : qAsConst(funds)) {
        if (CBusinessDataBase::GetInstance()->AddTradeAccountParam(fund))
            postEvent(EventMsgID::USERFUND_UPDATE, fund);
    }
}

void BaseBusinessManagerPresenterClass::cancelReject(const QVariant &body)
{
    const QVariant remain = HCore::instance()->settings(Constants::BaseTrade_CancelFailedRemainKey);
    if (remain.isValid() && !remain.toBool())
        return;
    const QVariantMap row = rowsOf(body).value(0);
    postNotice(2, true, false,
               row.value(Sec::orderID).toString() + QStringLiteral("撤单失败：")
                   + row.value(Sys::textDescription).toString());
}

void BaseBusinessManagerPresenterClass::executionReport(const QVariant &body)
{
    QVariantMap record;
    BaseBusinessDataProcess::ProcessExecutionReport(body, record, false);
    if (record.value(Sec::entrustType) == QVariant(Quorix_Values::EntrustType::cancelOrder))
        return;
    const QString portfolio = record.value(Sec::portfolioNo).toString();

    QString userName;
    {
        std::lock_guard<std::mutex> locker(m_elapseMutex);
        userName = m_userName;
    }
    if (record.value(Sec::orderStatus).toString() == Quorix_Values::OrderStatus::pendingNew
        && record.value(UA::loginUserId).toString() == userName) {
        const qint64 nowMs = now().toMSecsSinceEpoch();
        const qint64 sent = int64Of(record.value(Sec::transActTime));
        if (sent > 0) {
            record.insert(Quorix_Fields::ClientSystem::C2CElapseTime, nowMs - sent);
            addElapseSample(static_cast<int>(nowMs - sent));
        }
    }

    orders()->newExcutionReport(record);

    const QString positionIgnore =
        cfgText(Constants::BASEBUSINESSDATASETTINGS, Constants::POSITIONUPDATEIGNOREEXCUTION);
    const int fundIgnore = cfgInt(Constants::BASEBUSINESSDATASETTINGS, Constants::FUNDUPDATEIGNOREEXCUTION);
    if (positionIgnore.toInt() == 1 && fundIgnore == 1 && portfolio.isEmpty())
        return;

    // Reports of one account must not go back in sequence. The number is kept
    // as the 64-bit number it is compared with.
    const QString account = record.value(UA::tradingAccount).toString();
    const qint64 seq = int64Of(record.value(Sec::executionReportSeq));
    const auto last = m_TradingAccountExecutionReportSeq.constFind(account);
    if (last != m_TradingAccountExecutionReportSeq.cend() && last.value() > 0 && last.value() > seq) {
        qWarning() << "execution report out of sequence, account" << account << "table"
                   << m_TradingAccountExecutionReportSeq << "report" << record;
        return;
    }
    m_TradingAccountExecutionReportSeq.insert(account, seq);

    if (positionIgnore.isEmpty() || positionIgnore.toInt() == 0 || !portfolio.isEmpty())
        positions()->newExcutionReport(record);

    if (fundIgnore == 1)
        return;
    const QString currency = record.value(UA::settlCurrency).toString();
    if (currency.isEmpty())
        return;
    QVariantMap fund;
    for (const QString &key : {UA::investorAccount, UA::productAccount, UA::assetAccount, UA::assetAccountType,
                               UA::tradingAccount})
        fund.insert(key, record.value(key).toString());
    fund.insert(UA::currency, currency);
    for (const QString &key : {Sec::settledCash, Sec::holdingCash, Sec::tradeableCash, Sec::assetBalance,
                               Sec::occupiedMargin})
        fund.insert(key, record.value(key).toDouble());
    if (CBusinessDataBase::GetInstance()->AddTradeAccountParam(fund)) {
        postEvent(EventMsgID::USERFUND_UPDATE, fund);
        VxMutexLocker locker(&m_fundQueryMutex, __FILE__, __LINE__, Q_FUNC_INFO);
        m_fundQueryTicks = 0;
    }
}

void BaseBusinessManagerPresenterClass::assetReport(const QVariant &body)
{
    const QVariantMap row = rowsOf(body).value(0);
    if (CBusinessDataBase::GetInstance()->AddTradeAccountParam(row))
        postEvent(EventMsgID::USERFUND_UPDATE, row);
}

void BaseBusinessManagerPresenterClass::positionReport(const QVariant &body)
{
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    QVariantMap record = rowsOf(body).value(0);
    record.insert(Sec::omsAverageCost, record.value(Sec::averageCost));

    if (record.value(Sec::symbol).toString().isEmpty()) {
        const QString exchange = record.value(UA::securityExchange).toString();
        QString id = record.value(Sec::securityID).toString();
        if (cfgInt(QLatin1String(Constants::H5SDK_MANAGER), QLatin1String(Constants::H5SDK_USING)) == 1)
            id = id.toUpper();
        record.insert(Sec::symbol,
                      cache->getSymbolBySecurityIDAndExchange(id, exchange, Quorix_Values::SecurityIDSource::securityID));
    }

    if (cfgInt(Constants::BASEBUSINESSDATASETTINGS, Constants::USECURRENTQTYASNOMINAL) != 0) {
        record.insert(Sec::nominalQty, record.value(QStringLiteral("11956"), QString()));
    } else {
        record.insert(Sec::nominalQty, record.value(Sec::holdingQty).toDouble()
                                           + record.value(Sec::intradayBoughtQty).toDouble()
                                           - record.value(Sec::intradaySoldQty).toDouble());
    }

    const QString directCost = cfgText(Constants::BASEBUSINESSDATASETTINGS, Constants::DIRECTUSEAVERAGECOST);
    if (directCost.isEmpty() || directCost.toInt() == 0) {
        const double nominal = record.value(Sec::nominalQty).toDouble();
        if (cache->GetSecurityTypeBySymbol(record.value(Sec::symbol).toString())
            == Quorix_Values::MdcSecurityType::OptionType) {
            record.insert(Sec::averageCost, record.value(Sec::averageCost).toDouble());
        } else if (nominal > 0) {
            const double amount = record.value(Sec::intradayBoughtAmount).toDouble()
                                  + record.value(Sec::settledBoughtAmount).toDouble()
                                  - record.value(Sec::settledSoldAmount).toDouble()
                                  - record.value(Sec::intradaySoldAmount).toDouble();
            record.insert(Sec::averageCost, amount / nominal);
        } else {
            record.insert(Sec::averageCost, 0);
        }
    }

    for (const QString &key : {Sec::tradeableQty, Sec::nominalQty, Sec::holdingQty})
        record.insert(key, QString::number(record.value(key).toDouble(), 'f', 0));
    if (record.value(UA::HoldType).toString().isEmpty())
        record.insert(UA::HoldType, 0);

    positions()->tradingPositionReport(record);
}

void BaseBusinessManagerPresenterClass::riskControlAnswer(const QVariant &body)
{
    postNotice(6, true, false, rowsOf(body).value(0).value(Sys::textDescription).toString());
}

// ------------------------------------------------------ timers, throttles

void BaseBusinessManagerPresenterClass::slotQuertyTimeout()
{
    m_orderRefreshTicks.fetchAndAddOrdered(1);
    m_positionRefreshTicks.fetchAndAddOrdered(1);
    {
        VxMutexLocker locker(&m_fundQueryMutex, __FILE__, __LINE__, Q_FUNC_INFO);
        if (m_fundQueryTicks < m_fundQueryPeriod) {
            ++m_fundQueryTicks;
            return;
        }
        m_fundQueryTicks = 0;
    }
    periodicFundQuery();
}

void BaseBusinessManagerPresenterClass::periodicFundQuery()
{
    const QString section = Constants::BaseBusinessDataUnTimingSynSwitch;
    const bool skipListed = cfgInt(section, QLatin1String(Constants::IS_OPEN)) == 1;
    const QStringList listed = cfgText(section, Constants::SysNoIdList).split(QLatin1Char('|'));
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    for (const QString &account : cache->GetTradeAccountList({Quorix_Values::AuthorityType::AccountQuery})) {
        const QVariantMap details = cache->GetAccountDetailsByTradinngAccount(account);
        const QString node = details.value(Sec::systemNodeId).toString();
        if (skipListed && listed.contains(node)) {
            qDebug() << "periodic fund query skips" << listed << account << node;
            continue;
        }
        QMap<QString, QString> keys;
        for (const QString &key : {UA::investorAccount, UA::productAccount, UA::assetAccount, UA::tradingAccount})
            keys.insert(key, details.value(key).toString());
        BaseBusinessDataRequest::RequestAccountFund(this, keys);
    }
}

void BaseBusinessManagerPresenterClass::addElapseSample(int ms)
{
    if (ms < 0)
        return;
    std::lock_guard<std::mutex> locker(m_elapseMutex);
    m_elapseAverage = (m_elapseCount * m_elapseAverage + ms) / (m_elapseCount + 1.0);
    ++m_elapseCount;
    if (m_elapseMax < ms)
        m_elapseMax = ms;
    if (m_elapseMin == -1 || m_elapseMin > ms)
        m_elapseMin = ms;
}

void BaseBusinessManagerPresenterClass::slotOrderElapseTimeReportTimeout()
{
    int count, max, min;
    double average;
    {
        std::lock_guard<std::mutex> locker(m_elapseMutex);
        count = m_elapseCount;
        average = m_elapseAverage;
        max = m_elapseMax;
        min = m_elapseMin;
        m_elapseCount = 0;
        m_elapseAverage = 0;
        m_elapseMax = 0;
        m_elapseMin = -1;
    }
    if (count == 0)
        return;
    const QDateTime reportTime = now();
    const QJsonObject stats{{QStringLiteral("TotalNum"), count},
                            {QStringLiteral("ReportTime"), reportTime.toLocalTime().toString(QStringLiteral("hhmmss"))},
                            {QStringLiteral("Avg"), average},
                            {QStringLiteral("Max"), max},
                            {QStringLiteral("Min"), min}};
    const QVariantMap report{{Sys::itemType, QStringLiteral("8")},
                             {Sys::itemValue, QStringLiteral("C2COrderElapseTime")},
                             {Sys::itemValueEx, QJsonDocument(stats).toJson(QJsonDocument::Compact)}};
    postEvent(EventMsgID::CLIENT_INFO_UPLOAD, report, QString(), false);
}

bool BaseBusinessManagerPresenterClass::refreshAllowed(QAtomicInt &ticks, bool forOrders)
{
    if (ticks.loadAcquire() >= kRefreshTicks) {
        ticks.storeRelease(0);
        return true;
    }
    postNotice(2, false, true, QStringLiteral("刷新过快，请稍后再试！"));
    if (forOrders ? orders()->isInited() : positions()->isInited())
        postEvent(forOrders ? EventMsgID::USERORDERLIST_LOADED : EventMsgID::USERPOSITIONLIST_LOADED, QVariant());
    return false;
}
