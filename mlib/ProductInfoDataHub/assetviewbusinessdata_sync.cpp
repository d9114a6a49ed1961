// Asset distribution and trend synchronisation, and the timer-driven
// overview, flow and trend-history synchronisations with their signals.

#include "assetviewbusinessdata.h"

#include "assetviewbusinessdata_p.h"

#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/dazaza_msgtype.h>
#include <vxdefine/quorix_fields.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtradingmgr/vxtradehandler.h>

#include <QDebug>
#include <QTimerEvent>

using F = Quorix_Fields;
using DF = Dazaza_Fields;
using AV = Dazaza_Fields::AssetView;
using NF = Dazaza_Fields::NormalFund;
using Record = AssetViewBusinessData::Record;

namespace {

constexpr int kAuthorityType = 16;

double num(const Record &row, const QString &key)
{
    return row.value(key).toDouble();
}

// The distribution figures one row brings, by its data type (1: normal
// data; else other data, whose total is the sum of its own figures).
tagAssetChartData chartOfRow(const Record &row)
{
    tagAssetChartData c;
    if (row.value(AV::DataType).toInt() == 1) {
        c.stockBalance = num(row, AV::stockBalance);
        c.cashBalance = num(row, NF::CashBalance);
        c.foundationBalance = num(row, AV::foundationBalance);
        c.bondBalance = num(row, AV::bondBalance);
        c.otherBalance = num(row, AV::otherBalance);
        c.fundBalance = num(row, NF::FundBalance);
        c.optionBalance = num(row, AV::optionBalance);
        return c;
    }
    c.stockBalance = num(row, AV::gpzc);
    c.foundationBalance = num(row, AV::jjzc);
    c.bondBalance = num(row, AV::zqzc);
    c.otherBalance = num(row, AV::qtzc);
    c.qtzc = num(row, AV::qtzc);
    c.qzzc = num(row, AV::qzzc);
    c.lczc = num(row, AV::lczc);
    c.gjszc = num(row, AV::gjszc);
    c.rzfzsz = num(row, AV::rzfzsz);
    c.rqfzsz = num(row, AV::rqfzsz);
    c.qhzc = num(row, AV::qhzc);
    c.qhfz = num(row, AV::qhfz);
    double option = 0;
    option += num(row, AV::ggqqfz);
    option += num(row, AV::ggqqzc);
    option += num(row, AV::spqqzc);
    option += num(row, AV::spqqfz);
    c.optionBalance = option;
    double total = 0;
    for (double v : {c.qzzc, c.qtzc, c.lczc, c.gjszc, c.rzfzsz, c.rqfzsz, c.qhzc, c.qhfz, c.stockBalance,
                     c.foundationBalance, c.bondBalance, c.otherBalance, option})
        total += v;
    c.fundBalance = total;
    return c;
}

void addChart(tagAssetChartData &to, const tagAssetChartData &row, bool normal)
{
    to.stockBalance += row.stockBalance;
    to.foundationBalance += row.foundationBalance;
    to.bondBalance += row.bondBalance;
    to.otherBalance += row.otherBalance;
    to.fundBalance += row.fundBalance;
    to.optionBalance += row.optionBalance;
    if (normal) {
        to.cashBalance += row.cashBalance;
        return;
    }
    to.qtzc += row.qtzc;
    to.qzzc += row.qzzc;
    to.lczc += row.lczc;
    to.gjszc += row.gjszc;
    to.rzfzsz += row.rzfzsz;
    to.rqfzsz += row.rqfzsz;
    to.qhzc += row.qhzc;
    to.qhfz += row.qhfz;
}

AssetViewRecord viewOfRow(const Record &row)
{
    return AssetViewRecord{num(row, NF::FundBalance),   num(row, NF::MarketValue),  num(row, NF::EnableBalance),
                           num(row, NF::TotalDebit),    num(row, NF::CashBalance),  num(row, NF::FetchBalance),
                           num(row, NF::RealBuyBalance), num(row, NF::RealSellBalance)};
}

QStringList tradingAccountsOf(const QList<tagUserAccountInfo> &accounts)
{
    QStringList out;
    for (const tagUserAccountInfo &a : accounts)
        out.append(a.tradingAccount);
    return out;
}

} // namespace

QString AssetViewBusinessData::productOfTradingAccount(const QString &tradingAccount)
{
    const auto list = VxTradeHandler::businessDataLookup()->GetAccountInfoListFromTrade(tradingAccount, true);
    return list.isEmpty() ? QString() : list.first().productAccount;
}

QStringList AssetViewBusinessData::currentTradingAccounts()
{
    return tradingAccountsOf(currentAccountList());
}

int AssetViewBusinessData::sendAccountRequest(const QString &tag, const QString &bodyType, const QString &envelopeType,
                                              const QStringList &tradingAccounts, QVariant &answer,
                                              const QList<QPair<QString, QVariant>> &extraHeader)
{
    CPackMessageCommon pack;
    pack.AddVaule(F::System::msgType, bodyType);
    for (const auto &field : extraHeader)
        pack.AddVaule(field.first, field.second);
    pack.AddVaule(F::System::subGroupNumber, tradingAccounts.size());
    for (const QString &account : tradingAccounts) {
        pack.AddRow();
        pack.AddVaule(F::UserAccount::tradingAccount, account);
    }
    pack.SetCurrentRow(0);
    qInfo() << tag << "begin send request";
    const int result = sendSync(envelopeType, pack, answer, true);
    if (result != 0) {
        qInfo() << tag << "get response code:" << result << "info :" << platformErrorText(result);
        return result;
    }
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(answer, false);
    reader.SetCurrentRow(0);
    const int status = reader.GetValue(F::System::requestExeStatus, 0).toInt();
    const QString text = reader.GetValue(F::System::textDescription, QString()).toString();
    if (status != 0) {
        qInfo() << tag << "get response code:" << status << "info :" << text;
        return status;
    }
    return 0;
}

int AssetViewBusinessData::syncAssetChartData(const QStringList &tradingAccounts, const QString &product)
{
    static const QString tag = QStringLiteral("syncAssetChartData------");
    VX_LOCK(assetChartLock);
    const bool loaded = assetChartLoaded.contains(product);
    VX_UNLOCK(assetChartLock);
    if (loaded) {
        qInfo() << "AssetViewBusinessData::syncAssetChartData" << "资产分布已经初始化，不再查询";
        return 0;
    }
    if (tradingAccounts.isEmpty())
        return -1;
    QVariant answer;
    if (sendAccountRequest(tag, Dazaza_MsgType::assetChartRequest, Dazaza_MsgType::assetChartRequest, tradingAccounts,
                           answer) != 0)
        return -1;
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(answer, false);
    reader.SetCurrentRow(0);
    const int rows = reader.GetRowCount();
    qInfo() << tag << "get response code:" << 0 << "info :"
            << reader.GetValue(F::System::textDescription, QString()).toString() << "ResultSize:" << rows;
    if (rows <= 1)
        return -1;
    for (int i = 1; i < rows; ++i) {
        reader.SetCurrentRow(i);
        parseAssetChart(reader.GetRowValue());
    }
    VX_LOCK(assetChartLock);
    assetChartLoaded.insert(product);
    VX_UNLOCK(assetChartLock);
    return 0;
}

void AssetViewBusinessData::parseAssetChart(const Record &row)
{
    const bool normal = row.value(AV::DataType).toInt() == 1;
    const QString tradingAccount = row.value(F::UserAccount::tradingAccount).toString();
    const QString product = productOfTradingAccount(tradingAccount);
    if (product.isEmpty()) {
        qDebug() << "parseAssetChart解析时未找到对应产品账号" << tradingAccount;
        return;
    }
    const tagAssetChartData figures = chartOfRow(row);
    VX_LOCK(assetChartLock);
    auto it = assetChartByAccount.find(product);
    if (it == assetChartByAccount.end())
        assetChartByAccount.insert(product, figures);
    else
        addChart(*it, figures, normal);
    VX_UNLOCK(assetChartLock);
}

tagAssetChartData AssetViewBusinessData::queryAssetChartData(const QString &productAccount)
{
    VX_LOCK(assetChartLock);
    const tagAssetChartData chart = assetChartByAccount.value(productAccount);
    VX_UNLOCK(assetChartLock);
    return chart;
}

int AssetViewBusinessData::syncAssetTrendData(const QStringList &tradingAccounts)
{
    if (trendMode != 1 || tradingAccounts.isEmpty())
        return -1;
    const QList<tagUserAccountInfo> accounts = currentAccountList();
    if (accounts.isEmpty())
        return -1;
    int result = 0;
    QVariant answer;
    if (!isCurAccountTrusteeshipVx()) {
        result = queryNetAssetTrendData(accounts, answer);
        if (result > 0) {
            CUnPackMessageCommon reader;
            reader.SetUnPackMsg(answer, false);
            const int rows = reader.GetRowCount();
            for (int i = 1; i < rows; ++i) {
                reader.SetCurrentRow(i);
                parseAssetTrend1(accounts.first().tradingAccount, reader, reader.GetRowValue());
            }
        }
    }
    if (isCurAccountTrusteeshipVx()) {
        result = queryAppraisementAssetTrendData(accounts, answer);
        if (result > 0) {
            CUnPackMessageCommon reader;
            reader.SetUnPackMsg(answer, false);
            const int rows = reader.GetRowCount();
            for (int i = 1; i < rows; ++i) {
                reader.SetCurrentRow(i);
                parseAssetTrend2(accounts.first().tradingAccount, reader, reader.GetRowValue());
            }
        }
    }
    return result;
}

int AssetViewBusinessData::queryNetAssetTrendData(const QList<tagUserAccountInfo> &accounts, QVariant &answer)
{
    if (accounts.isEmpty())
        return -1;
    return sendAccountRequest(QStringLiteral("syncAssetTrendData------"), Dazaza_MsgType::netAssetTrendQueryRequest,
                              Dazaza_MsgType::netAssetTrendQueryRequest, tradingAccountsOf(accounts), answer) == 0
        ? 1
        : -1;
}

int AssetViewBusinessData::queryAppraisementAssetTrendData(const QList<tagUserAccountInfo> &accounts, QVariant &answer)
{
    if (accounts.isEmpty())
        return -1;
    // The valuation trend travels in the net-asset trend's envelope.
    return sendAccountRequest(QStringLiteral("syncAssetTrendData------"), Dazaza_MsgType::appraisementTrendQueryRequest,
                              Dazaza_MsgType::netAssetTrendQueryRequest, tradingAccountsOf(accounts), answer) == 0
        ? 2
        : -1;
}

namespace {

// Files a net-asset point with the header's rate and profit under key.
void fileNetAsset(QMap<QString, NetAssetTrendRecord> &table, const QString &key, CUnPackMessageCommon &reader,
                  const Record &row)
{
    const QString date = row.value(DF::BondRepo::queryDateTime).toString();
    const double balance = num(row, NF::FundBalance);
    reader.SetCurrentRow(0);
    const double rate = reader.GetValue(AV::returnRate, 0).toDouble();
    const double profit = reader.GetValue(AV::profitAndLoss, 0).toDouble();
    NetAssetTrendRecord &record = table[key];
    record.returnRate = rate;
    record.profitAndLoss = profit;
    record.points.insert(date, balance);
}

} // namespace

void AssetViewBusinessData::parseAssetTrend1(const QString &tradingAccount, CUnPackMessageCommon &reader,
                                             const Record &row)
{
    reader.SetCurrentRow(0);
    const QString product = productOfTradingAccount(tradingAccount);
    if (product.isEmpty()) {
        qDebug() << "parseAssetTrend1解析时未找到对应产品账号";
        return;
    }
    VX_LOCK(netAssetTrendLock);
    fileNetAsset(netAssetTrendByProduct, product, reader, row);
    VX_UNLOCK(netAssetTrendLock);
}

void AssetViewBusinessData::parseAssetTrend2(const QString &tradingAccount, CUnPackMessageCommon &reader,
                                             const Record &row)
{
    reader.SetCurrentRow(0);
    const QString product = productOfTradingAccount(tradingAccount);
    if (product.isEmpty()) {
        qDebug() << "parseAssetTrend2解析时未找到对应产品账号";
        return;
    }
    VX_LOCK(valuationTrendLock);
    ValuationTrendRecord &record = valuationTrendByProduct[product];
    record.maxGZ = reader.GetValue(AV::maxGZ, 0).toDouble();
    record.minGZ = reader.GetValue(AV::minGZ, 0).toDouble();
    const QString time = row.value(AV::rtTime).toString().left(12);
    record.points.insert(time, ValuationPoint{num(row, AV::zcjz), num(row, AV::sszb), num(row, AV::zfPercent)});
    VX_UNLOCK(valuationTrendLock);
}

QMap<QString, NetAssetTrendRecord> AssetViewBusinessData::netAssetTrendData()
{
    VX_LOCK(netAssetTrendLock);
    const auto copy = netAssetTrendByProduct;
    VX_UNLOCK(netAssetTrendLock);
    return copy;
}

QMap<QString, ValuationTrendRecord> AssetViewBusinessData::valuationTrendData()
{
    VX_LOCK(valuationTrendLock);
    const auto copy = valuationTrendByProduct;
    VX_UNLOCK(valuationTrendLock);
    return copy;
}

QHash<QString, AssetViewRecord> AssetViewBusinessData::assetViewData()
{
    VX_LOCK(assetViewLock);
    const auto copy = assetViewByAccount;
    VX_UNLOCK(assetViewLock);
    return copy;
}

void AssetViewBusinessData::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    if (id == 0)
        return;
    if (id == assetViewTimerId && syncAssetViewData() == 0)
        emit signalRefreshAssetViewData();
    if (id == assetFlowTimerId && syncAssetFlowData() == 0)
        emit signalRefreshAssetFlowData();
    if (id == trendTimerId) {
        if (trendMode == 1) {
            IDazazaBusinessDataLookup *lookup = VxTradeHandler::businessDataLookup();
            const QStringList products = lookup->GetAuthTradeProductAccountList().keys();
            qDebug() << "AssetViewBusinessData::timerEvent" << products.size() << products;
            for (const QString &product : products) {
                const int r =
                    syncAssetTrendData(lookup->GetTradingAccountListByProduct(product, true, kAuthorityType, false));
                if (r > 0)
                    emit signalRefreshAssetTrendData(r);
            }
        }
        if (trendMode == 2) {
            const int r = syncAssetTrendHistoryData();
            if (r > 0)
                emit signalRefreshAssetTrendHistoryData(r);
        }
    }
}

namespace {

// Runs the rows 1.. of a successful answer; returns the row count.
int dataRows(const QVariant &answer, const QString &tag, CUnPackMessageCommon &reader)
{
    reader.SetUnPackMsg(answer, false);
    reader.SetCurrentRow(0);
    const int rows = reader.GetRowCount();
    qInfo() << tag << "get response code:" << 0 << "info :"
            << reader.GetValue(F::System::textDescription, QString()).toString() << "ResultSize:" << rows;
    return rows;
}

} // namespace

int AssetViewBusinessData::syncAssetViewData()
{
    static const QString tag = QStringLiteral("syncAssetViewData------");
    const QStringList accounts = currentTradingAccounts();
    if (accounts.isEmpty())
        return -1;
    QVariant answer;
    if (sendAccountRequest(tag, Dazaza_MsgType::assetOverViewQueryRequest, Dazaza_MsgType::assetOverViewQueryRequest,
                           accounts, answer) != 0)
        return -1;
    CUnPackMessageCommon reader;
    const int rows = dataRows(answer, tag, reader);
    for (int i = 1; i < rows; ++i) {
        reader.SetCurrentRow(i);
        parseAssetView(reader.GetRowValue());
    }
    return rows > 1 ? 0 : -1;
}

int AssetViewBusinessData::syncAssetFlowData()
{
    static const QString tag = QStringLiteral("syncAssetFlowData------");
    const QStringList accounts = currentTradingAccounts();
    if (accounts.isEmpty())
        return -1;
    QVariant answer;
    if (sendAccountRequest(tag, Dazaza_MsgType::assetFlowRequest, Dazaza_MsgType::assetFlowRequest, accounts, answer,
                           {{AV::queryType, flowQueryType}}) != 0)
        return -1;
    CUnPackMessageCommon reader;
    const int rows = dataRows(answer, tag, reader);
    for (int i = 1; i < rows; ++i) {
        reader.SetCurrentRow(i);
        parseAssetFlow(reader.GetRowValue());
    }
    return rows > 1 ? 0 : -1;
}

int AssetViewBusinessData::syncAssetTrendHistoryData()
{
    static const QString tag = QStringLiteral("syncHistoryAssetTrendData------");
    if (trendMode != 2)
        return -1;
    const QList<tagUserAccountInfo> accounts = currentAccountList();
    QVariant answer;
    if (sendAccountRequest(tag, Dazaza_MsgType::assetHistoryTrendQueryRequest,
                           Dazaza_MsgType::assetHistoryTrendQueryRequest, tradingAccountsOf(accounts), answer) != 0)
        return -1;
    CUnPackMessageCommon reader;
    const int rows = dataRows(answer, tag, reader);
    const int type = reader.GetValue(AV::DataType, 0).toInt();
    if (rows <= 1 || accounts.isEmpty())
        return -1;
    const QString first = accounts.first().tradingAccount;
    for (int i = 1; i < rows; ++i) {
        reader.SetCurrentRow(i);
        const Record row = reader.GetRowValue();
        if (type == 1)
            parseNetAssetHistory(first, reader, row);
        else
            parseUnitNavHistory(first, row);
    }
    return type;
}

void AssetViewBusinessData::parseAssetView(const Record &row)
{
    const QString product = productOfTradingAccount(row.value(F::UserAccount::tradingAccount).toString());
    if (product.isEmpty())
        return;
    const AssetViewRecord figures = viewOfRow(row);
    VX_LOCK(assetViewLock);
    auto it = assetViewByAccount.find(product);
    if (it == assetViewByAccount.end()) {
        assetViewByAccount.insert(product, figures);
    } else {
        it->fundBalance += figures.fundBalance;
        it->marketValue += figures.marketValue;
        it->enableBalance += figures.enableBalance;
        it->totalDebit += figures.totalDebit;
        it->cashBalance += figures.cashBalance;
        it->fetchBalance += figures.fetchBalance;
        it->realBuyBalance += figures.realBuyBalance;
        it->realSellBalance += figures.realSellBalance;
    }
    VX_UNLOCK(assetViewLock);
}

void AssetViewBusinessData::parseAssetFlow(const Record &row)
{
    AssetFlowRecord flow;
    flow.beginBalance = num(row, NF::BeginBalance);
    flow.bankIn = num(row, AV::bankIn);
    flow.bankOut = num(row, AV::bankOut);
    flow.netTransfer = flow.bankIn - flow.bankOut;
    flow.endBalance = num(row, AV::endBalance);
    flow.profit = flow.endBalance - flow.netTransfer - flow.beginBalance;
    assetFlowByAccount.insert(row.value(F::UserAccount::tradingAccount).toString(), flow);
}

void AssetViewBusinessData::parseNetAssetHistory(const QString &tradingAccount, CUnPackMessageCommon &reader,
                                                 const Record &row)
{
    fileNetAsset(netAssetHistoryByAccount, tradingAccount, reader, row);
}

void AssetViewBusinessData::parseUnitNavHistory(const QString &tradingAccount, const Record &row)
{
    unitNavHistoryByAccount[tradingAccount].points.insert(row.value(AV::astatat).toString(), num(row, AV::dwjz));
}
