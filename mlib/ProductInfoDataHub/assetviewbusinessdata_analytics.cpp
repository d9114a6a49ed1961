// Asset analytics: risk and return indicators, the return curve, the
// net-asset curve and the contribution of each security.

#include "assetviewbusinessdata.h"

#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/dazaza_msgtype.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QDebug>

using F = Quorix_Fields;
using DF = Dazaza_Fields;

int AssetViewBusinessData::sendAnalytics(const QString &type, const QString &fundCode, int portfolioId,
                                         const QString &startTime, const QString &endTime,
                                         const QString *benchmarkCode, const QString &sending, AnalyticsAnswer &out)
{
    CPackMessageCommon pack;
    pack.AddVaule(F::System::msgType, type);
    if (!fundCode.isEmpty()) {
        const QString code = productRecordCode(fundCode);
        qDebug() << "产品备案码为" << code << fundCode;
        pack.AddVaule(DF::AssetView::fundCodes, code);
    } else {
        pack.AddVaule(DF::AssetView::portfolioId, portfolioId);
    }
    pack.AddVaule(DF::System::startTime, startTime);
    pack.AddVaule(DF::System::endTime, endTime);
    if (benchmarkCode)
        pack.AddVaule(DF::AssetView::benchmarkCode, *benchmarkCode);
    qInfo() << sending;

    QVariant answer;
    out.send = sendSync(type, pack, answer);
    if (out.send != 0)
        return out.send;
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(answer, false);
    reader.SetCurrentRow(0);
    out.status = reader.GetValue(F::System::requestExeStatus, 0).toInt();
    out.description = reader.GetValue(F::System::textDescription, QString()).toString();
    if (out.status == 0)
        out.rows = reader.GetAllValue().mid(1);
    return 0;
}

queryMultiRangeKpiResponse AssetViewBusinessData::queryMultiRangeKpiinfo(const queryPortfolioReturnRequest &req)
{
    qDebug() << "req.fundCode" << req.fundCode << req.portfolioId;
    AnalyticsAnswer a;
    sendAnalytics(Dazaza_MsgType::queryMultiRangeKpiRequest, req.fundCode, req.portfolioId, req.startTime, req.endTime,
                  &req.benchmarkCode, QStringLiteral("发起查询风险收益信息请求"), a);
    queryMultiRangeKpiResponse rsp;
    if (a.send != 0) {
        rsp.code = a.send;
        qInfo() << "查询风险收益信息请求超时：" << platformErrorText(a.send);
        return rsp;
    }
    rsp.code = a.status;
    rsp.message = a.description;
    if (a.status != 0) {
        qInfo() << "查询风险收益信息请求失败:" << a.description;
        return rsp;
    }
    for (const Record &row : a.rows)
        rsp.dataList.append(readKpiRow(row));
    qInfo() << "查询风险收益信息请求成功";
    return rsp;
}

queryPortfolioReturnResponse AssetViewBusinessData::queryPortfolioinfo(const queryPortfolioReturnRequest &req)
{
    AnalyticsAnswer a;
    sendAnalytics(Dazaza_MsgType::queryPortfolioReturnRequest, req.fundCode, req.portfolioId, req.startTime, req.endTime,
                  &req.benchmarkCode, QStringLiteral("发起查询回报趋势请求"), a);
    queryPortfolioReturnResponse rsp;
    rsp.message = QStringLiteral("查询数据成功");
    if (a.send != 0) {
        rsp.code = a.send;
        rsp.message = platformErrorText(a.send);
        qInfo() << "查询回报趋势请求超时：" << rsp.message;
        return rsp;
    }
    if (a.status != 0) {
        rsp.code = a.status;
        rsp.message = a.description;
        qInfo() << "查询回报趋势请求失败:" << a.description;
        return rsp;
    }
    for (const Record &row : a.rows)
        rsp.dataList.append(tagPortfolioReturnInfo{row.value(DF::AssetView::date).toString(),
                                                   row.value(DF::AssetView::returnRate).toDouble(),
                                                   row.value(DF::AssetView::benchmarkReturnRate).toDouble()});
    qInfo() << "查询回报趋势请求成功，数据条数：" << a.rows.size();
    return rsp;
}

NormalRspInfo AssetViewBusinessData::queryNetAssetTrend(const queryPortfolioReturnRequest &req,
                                                        QList<tagQueryNetAssetTrendRsp> &points)
{
    AnalyticsAnswer a;
    sendAnalytics(Dazaza_MsgType::queryNetAssetTrendRequst, req.fundCode, req.portfolioId, req.startTime, req.endTime,
                  &req.benchmarkCode, QStringLiteral("发起查询净资产趋势请求"), a);
    NormalRspInfo rsp{Quorix_Values::RequestExeStatus::success.toInt(), QStringLiteral("查询净资产趋势成功")};
    if (a.send != 0) {
        rsp = NormalRspInfo{a.send, platformErrorText(a.send)};
        qInfo() << "查询净资产趋势请求超时：" << rsp.message;
        return rsp;
    }
    if (a.status != 0) {
        rsp = NormalRspInfo{a.status, a.description};
        qInfo() << "查询净资产趋势失败:" << a.description;
        return rsp;
    }
    for (const Record &row : a.rows)
        points.append(tagQueryNetAssetTrendRsp{row.value(DF::AssetView::date).toString(),
                                               row.value(DF::Margin::netAsset).toDouble()});
    qInfo() << "查询净资产趋势成功，获取数据点数：" << a.rows.size();
    return rsp;
}

querySecurityContributeResponse AssetViewBusinessData::querySecurityContribute(const querySecurityContributeRequest &req,
                                                                               QString &errorText)
{
    errorText.clear();
    qDebug() << "req.fundCode" << req.fundCode << req.portfolioId;
    AnalyticsAnswer a;
    sendAnalytics(Dazaza_MsgType::querySecurityContributeRequest, req.fundCode, req.portfolioId, req.startTime, req.endTime,
                  nullptr, QStringLiteral("发起个券贡献信息请求"), a);
    querySecurityContributeResponse rsp;
    if (a.send != 0) {
        rsp.code = a.send;
        errorText = QStringLiteral("个券贡献信息请求超时：") + platformErrorText(a.send);
        qInfo() << errorText;
        return rsp;
    }
    rsp.code = a.status;
    rsp.message = a.description;
    if (a.status != 0) {
        errorText = QStringLiteral("查询个券贡献信息请求失败:") + a.description;
        qInfo() << errorText;
        return rsp;
    }
    for (const Record &row : a.rows)
        rsp.dataList.append(readContributionRow(row));
    qInfo() << "查询个券贡献信息请求成功";
    return rsp;
}
