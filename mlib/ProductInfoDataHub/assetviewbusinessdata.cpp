// The asset-view service: presenter lifecycle, product information, summary
// rows, the minute refresh and the row readers.

#include "assetviewbusinessdata.h"

#include "assetviewbusinessdata_p.h"
#include "productinfodatahubpresenterclass.h"

#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/zeval_keys.h>
#include <vxdefine/quorix_fields.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxtradingmgr/vxtradehandler.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>

using F = Quorix_Fields;
using DF = Dazaza_Fields;

namespace {

const QString kProductRequest = QStringLiteral("122438");
// The authority type of the account queries.
constexpr int kAuthorityType = 16;

} // namespace

AssetViewBusinessData::AssetViewBusinessData()
    : QObject(nullptr)
{
}

AssetViewBusinessData *AssetViewBusinessData::instance()
{
    // Lives until the process ends, on the application's thread, where
    // product records arrive and the synchronisation timers run.
    static AssetViewBusinessData *object = [] {
        auto *created = new AssetViewBusinessData;
        if (QCoreApplication::instance())
            created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return object;
}

QString AssetViewBusinessData::organisationCode()
{
    QMutexLocker locker(&m_stateLock);
    return orgCode;
}

ProductInfoDataHubPresenterClass *AssetViewBusinessData::attachedPresenter()
{
    QMutexLocker locker(&m_stateLock);
    return presenter.data();
}

void AssetViewBusinessData::setProductInfoReady(bool ready)
{
    QMutexLocker locker(&m_stateLock);
    productInfoReady = ready;
}

bool AssetViewBusinessData::startWhenReady(ProductInfoDataHubPresenterClass *waiting)
{
    QMutexLocker locker(&m_stateLock);
    if (productInfoReady)
        return true;
    m_waiting = waiting;
    return false;
}

void AssetViewBusinessData::attachPresenter(ProductInfoDataHubPresenterClass *attached)
{
    {
        QMutexLocker locker(&m_stateLock);
        presenter = attached;
    }
    connect(attached, &ProductInfoDataHubPresenterClass::signalGetProductRecord, this,
            &AssetViewBusinessData::slotGetProductRecord);
    // A closing presenter is no longer used, even before it is destroyed.
    connect(attached, &VxPresenterClass::signalDestroying, attached, [this](VxPresenterClass *closing) {
        detachPresenter(static_cast<ProductInfoDataHubPresenterClass *>(closing));
    }, Qt::DirectConnection);
    assetViewTimerId = assetFlowTimerId = spareTimerId = trendTimerId = 0;
    flowQueryType = 1;
    trendMode = 1;

    const QList<IDazazaBusinessDataLookup::AccountInfo> funds =
        VxTradeHandler::businessDataLookup()->GetFundAccountList(true, kAuthorityType, false);
    if (!funds.isEmpty()) {
        QMutexLocker locker(&m_stateLock);
        orgCode = funds.first().organCode;
    }

    // Product information asked for before a presenter was there goes now.
    bool pending = false;
    {
        QMutexLocker locker(&m_stateLock);
        pending = m_productRequestPending;
    }
    if (pending) {
        VX_LOCK(productLock);
        RequestProductInfo();
        VX_UNLOCK(productLock);
    }
    AssetViewFOFTimerProc();
}

void AssetViewBusinessData::detachPresenter(ProductInfoDataHubPresenterClass *detached)
{
    {
        QMutexLocker locker(&m_stateLock);
        if (detached && presenter && presenter != detached)
            return;
        presenter = nullptr;
    }
    auto killTimers = [this] {
        for (int *id : {&assetViewTimerId, &assetFlowTimerId, &spareTimerId, &trendTimerId}) {
            if (*id != 0)
                killTimer(*id);
            *id = 0;
        }
    };
    if (QThread::currentThread() == thread())
        killTimers();
    else
        QMetaObject::invokeMethod(this, killTimers, Qt::QueuedConnection);
}

void AssetViewBusinessData::startSyncTimers(int assetViewMs, int assetFlowMs, int trendMs)
{
    if (assetViewMs > 0 && assetViewTimerId == 0)
        assetViewTimerId = startTimer(assetViewMs);
    if (assetFlowMs > 0 && assetFlowTimerId == 0)
        assetFlowTimerId = startTimer(assetFlowMs);
    if (trendMs > 0 && trendTimerId == 0)
        trendTimerId = startTimer(trendMs);
}

void AssetViewBusinessData::SetUserProductInfo(QHash<QString, QList<tagUserAccountInfo>> &accounts)
{
    ProductInfoDataHubPresenterClass *waiting = nullptr;
    {
        QMutexLocker locker(&m_stateLock);
        productInfoReady = true;
        waiting = m_waiting.data();
        m_waiting = nullptr;
    }

    // The accounts the asset view shows: the page's, keys ascending.
    QStringList keys = accounts.keys();
    std::sort(keys.begin(), keys.end());
    QList<tagUserAccountInfo> shown;
    for (const QString &key : qAsConst(keys))
        shown += accounts.value(key);

    VX_LOCK(productLock);
    currentAccounts = shown;
    const QList<IDazazaBusinessDataLookup::AccountInfo> funds =
        VxTradeHandler::businessDataLookup()->GetFundAccountList(true, kAuthorityType, false);
    for (const auto &fund : funds)
        productRecordsByAccount[fund.productAccount] = Record();
    RequestProductInfo();
    VX_UNLOCK(productLock);

    // The presenter's start waits for this.
    if (waiting)
        QMetaObject::invokeMethod(waiting, "slotInit", Qt::QueuedConnection);
}

void AssetViewBusinessData::RequestProductInfo()
{
    ProductInfoDataHubPresenterClass *sender = attachedPresenter();
    if (!sender) {
        // Sent when a presenter attaches.
        QMutexLocker locker(&m_stateLock);
        m_productRequestPending = true;
        return;
    }
    {
        QMutexLocker locker(&m_stateLock);
        m_productRequestPending = false;
    }
    for (auto it = productRecordsByAccount.cbegin(); it != productRecordsByAccount.cend(); ++it) {
        CPackMessageCommon pack;
        pack.AddVaule(F::System::msgType, kProductRequest);
        pack.AddVaule(F::UserAccount::productAccount, it.key());
        auto *msg = new CMessageCommon;
        msg->SetSrcid(sender->pluginPid());
        msg->SetType(kProductRequest);
        msg->SetMsg(pack.GetPackedMsg(false));
        qInfo() << "RequestProductInfo" << kProductRequest << it.key();
        sender->sendRequest_Async(msg);
    }
}

void AssetViewBusinessData::slotGetProductRecord(const QVariant &data)
{
    const Record row = data.toMap();
    const QString account = row.value(F::UserAccount::productAccount).toString();
    const QString code = row.value(DF::AppraisementInfo::ProductRecord).toString();
    VX_LOCK(productLock);
    if (productRecordsByAccount.contains(account))
        productRecordsByAccount.insert(account, row);
    productRecordsByCode.insert(code, row);
    VX_UNLOCK(productLock);
}

QHash<QString, AssetViewBusinessData::Record> AssetViewBusinessData::getuserProductInfos()
{
    VX_LOCK(productLock);
    const QHash<QString, Record> copy = productRecordsByAccount;
    VX_UNLOCK(productLock);
    return copy;
}

QHash<QString, AssetViewBusinessData::Record> AssetViewBusinessData::getuserProductInfosByRecord()
{
    VX_LOCK(productLock);
    const QHash<QString, Record> copy = productRecordsByCode;
    VX_UNLOCK(productLock);
    return copy;
}

QList<tagUserAccountInfo> AssetViewBusinessData::currentAccountList()
{
    VX_LOCK(productLock);
    const QList<tagUserAccountInfo> copy = currentAccounts;
    VX_UNLOCK(productLock);
    return copy;
}

bool AssetViewBusinessData::isCurAccountTrusteeshipVx()
{
    VX_LOCK(productLock);
    const QString product = currentAccounts.isEmpty() ? QString() : currentAccounts.first().productAccount;
    const auto it = productRecordsByAccount.constFind(product);
    const bool trusteeship =
        it != productRecordsByAccount.cend() && !it->value(DF::AppraisementInfo::ProductRecord).toString().isEmpty();
    VX_UNLOCK(productLock);
    return trusteeship;
}

QString AssetViewBusinessData::productRecordCode(const QString &productAccount)
{
    VX_LOCK(productLock);
    const auto it = productRecordsByAccount.constFind(productAccount);
    const QString code =
        it == productRecordsByAccount.cend() ? QString() : it->value(DF::AppraisementInfo::ProductRecord).toString();
    VX_UNLOCK(productLock);
    return code;
}

QList<tagProductAssetView> AssetViewBusinessData::QueryProductAssetViewData(const QStringList &productAccounts)
{
    QList<tagProductAssetView> rows;
    for (const QString &product : productAccounts) {
        tagProductAssetView rec;
        rec.productAccount = product;
        const tagAssetChartData chart = queryAssetChartData(product);
        rec.totalAsset = chart.fundBalance;
        rec.positionRatio = (rec.totalAsset > -1e-10 && rec.totalAsset < 1e-10)
            ? rec.totalAsset
            : (rec.totalAsset - chart.cashBalance) / rec.totalAsset;

        VX_LOCK(valuationTrendLock);
        VX_LOCK(netAssetTrendLock);
        const auto netAsset = netAssetTrendByProduct.constFind(product);
        const auto valuation = valuationTrendByProduct.constFind(product);
        if (netAsset != netAssetTrendByProduct.cend()) {
            rec.isValuation = false;
            rec.dailyProfit = netAsset->profitAndLoss;
            rows.append(rec);
        } else if (valuation != valuationTrendByProduct.cend()) {
            rec.isValuation = true;
            if (!valuation->points.isEmpty()) {
                const QString time = valuation->points.lastKey();
                const ValuationPoint point = valuation->points.last();
                rec.netAsset = point.zcjz;
                // A zero share count or net value per share gives 0, not
                // infinities, in the derived fields.
                rec.realtimeNav = point.sszb != 0 ? point.zcjz / point.sszb : 0;
                rec.changeRate = point.zfPercent;
                rec.navChange = point.zfPercent * rec.realtimeNav;
                rec.dailyProfit = rec.realtimeNav != 0 ? rec.totalAsset / rec.realtimeNav * point.zfPercent : 0;
                qDebug() << "QueryProductAssetViewData查询产品账号" << product << "当前数据最新数据时间：" << time
                         << "总资产" << QString::number(rec.totalAsset, 'f', 2) << "实时净值："
                         << QString::number(rec.realtimeNav, 'f', 8) << "涨跌幅："
                         << QString::number(rec.changeRate, 'f', 4) << "得出当日盈亏："
                         << QString::number(rec.dailyProfit, 'f', 2);
            }
            rows.append(rec);
        } else {
            qDebug() << "QueryProductAssetViewPartData未找到产品账号" << product << "相关数据";
        }
        VX_UNLOCK(netAssetTrendLock);
        VX_UNLOCK(valuationTrendLock);
    }
    return rows;
}

void AssetViewBusinessData::AssetViewFOFTimerProc()
{
    qInfo() << "开始查询资产总览数据";
    VX_LOCK(netAssetTrendLock);
    netAssetTrendByProduct.clear();
    VX_UNLOCK(netAssetTrendLock);
    VX_LOCK(valuationTrendLock);
    valuationTrendByProduct.clear();
    VX_UNLOCK(valuationTrendLock);
    VX_LOCK(assetChartLock);
    assetChartByAccount.clear();
    // Every product's distribution loads again in this refresh.
    assetChartLoaded.clear();
    VX_UNLOCK(assetChartLock);

    IDazazaBusinessDataLookup *lookup = VxTradeHandler::businessDataLookup();
    const QStringList products = lookup->GetAuthTradeProductAccountList().keys();
    qDebug() << "AssetViewBusinessData::AssetViewFOFTimerProc" << products.size() << products;
    for (const QString &product : products) {
        const QStringList accounts = lookup->GetTradingAccountListByProduct(product, true, kAuthorityType, false);
        syncAssetChartData(accounts, product);
        syncAssetTrendData(accounts);
    }
    qInfo() << "查询资产总览数据结束";

    const int id = lookup->GetZevalEventMsgIdByStr(Zeval_Keys::EventMsgName::ASSET_VIEWDATA_UPDATED);
    if (ProductInfoDataHubPresenterClass *sender = attachedPresenter())
        sender->slotPutEventMsg(id, QVariant());
}

QString AssetViewBusinessData::platformErrorText(int code)
{
    switch (code) {
    case 0: return QString();
    case -1: return QStringLiteral("PlatForm Message is NULL(-1)");
    case -2: return QStringLiteral("PlatForm Message is Empty(-2)");
    case 1: return QStringLiteral("PlatForm is OverTime(1)");
    default: return QStringLiteral("PlatForm Error Num:") + QString::number(code);
    }
}

int AssetViewBusinessData::sendSync(const QString &envelopeType, const CPackMessageCommon &body, QVariant &answer,
                                    bool emptyWithoutPresenter)
{
    ProductInfoDataHubPresenterClass *sender = attachedPresenter();
    if (!sender) {
        if (!emptyWithoutPresenter)
            return -1;
        // An empty success: status 0, no rows.
        CPackMessageCommon empty;
        empty.AddVaule(F::System::requestExeStatus, 0);
        answer = empty.GetPackedMsg(false);
        return 0;
    }
    auto *msg = new CMessageCommon;
    msg->SetSrcid(sender->pluginPid());
    msg->SetType(envelopeType);
    msg->SetMsg(body.GetPackedMsg(false));
    return sender->sendRequest_Sync(msg, answer);
}

tagMultiRangeKpiInfo AssetViewBusinessData::readKpiRow(const Record &row)
{
    using AV = DF::AssetView;
    tagMultiRangeKpiInfo kpi;
    kpi.date = row.value(AV::date).toString();
    kpi.returnRate = row.value(AV::returnRate).toDouble();
    kpi.relativeReturn = row.value(AV::relativeReturn).toDouble();
    kpi.maxReturnRate = row.value(AV::maxReturnRate).toDouble();
    kpi.maxDrawdown = row.value(AV::maxDrawdown).toDouble();
    kpi.trackingError = row.value(AV::trackingError).toDouble();
    kpi.correlationCoefficient = row.value(AV::correlationCoefficient).toDouble();
    kpi.alpha = row.value(AV::alpha).toDouble();
    kpi.beta = row.value(AV::beta).toDouble();
    kpi.sharpeRatio = row.value(AV::sharpeRatio).toDouble();
    kpi.treynorRatio = row.value(AV::treynorRatio).toDouble();
    kpi.jensenRatio = row.value(AV::jensenRatio).toDouble();
    return kpi;
}

tagSecurityContributeInfo AssetViewBusinessData::readContributionRow(const Record &row)
{
    using AV = DF::AssetView;
    tagSecurityContributeInfo c;
    c.securityCode = row.value(DF::AppraisementInfo::SecurityCode).toString();
    c.securityName = row.value(DF::AppraisementInfo::SecurityName).toString();
    c.securityExchange = row.value(F::UserAccount::securityExchange).toString();
    c.profitAndLoss = row.value(AV::profitAndLoss).toDouble();
    c.capitalGains = row.value(AV::capitalGains).toDouble();
    c.interest = row.value(AV::interest).toDouble();
    c.exchangepl = row.value(AV::exchangepl).toDouble();
    c.contribution = row.value(AV::contribution).toDouble();
    c.returnRate = row.value(AV::returnRate).toDouble();
    return c;
}
