// Custom portfolios: create, update, delete and list, per organisation.

#include "assetviewbusinessdata.h"

#include "assetviewbusinessdata_p.h"

#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/dazaza_msgtype.h>
#include <vxdefine/quorix_fields.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QDebug>

using F = Quorix_Fields;
using AV = Dazaza_Fields::AssetView;

namespace {

// The texts of one operation.
struct PortfolioTexts
{
    QString success;
    QString sending;
    QString transportFailure;
    QString backEndFailure;
};

// The body of a create or update request, after its message type (and id).
template <typename Req>
void addPortfolioFields(CPackMessageCommon &pack, const Req &req, const QString &orgCode, const QString &fundCodes)
{
    pack.AddVaule(AV::benchmarkCode, req.benchmarkCode);
    pack.AddVaule(AV::industryStdCode, req.industryStdCode);
    pack.AddVaule(AV::industryStdLevel, req.industryStdLevel);
    pack.AddVaule(AV::orgCode, orgCode);
    pack.AddVaule(AV::portfolioName, req.portfolioName);
    pack.AddVaule(Dazaza_Fields::SecurityProvideLoan::ApplyStatusDesc, req.description);
    pack.AddVaule(AV::fundCodes, fundCodes);
    pack.AddVaule(AV::industryCode, req.industryCodes.join(QLatin1Char(',')));
}

} // namespace

QString AssetViewBusinessData::fundCodes(const QStringList &productAccounts)
{
    QStringList codes;
    VX_LOCK(productLock);
    for (const QString &account : productAccounts) {
        const auto it = productRecordsByAccount.constFind(account);
        if (it != productRecordsByAccount.cend())
            codes.append(it->value(Dazaza_Fields::AppraisementInfo::ProductRecord).toString());
    }
    VX_UNLOCK(productLock);
    return codes.join(QLatin1Char(','));
}

namespace {

// The common procedure: send, then read the status. Returns true when the
// back end answered 0; result and the log lines are set on every path.
bool runPortfolioRequest(int sendResult, const QVariant &answer, const PortfolioTexts &texts, NormalRspInfo &result,
                         CUnPackMessageCommon &reader)
{
    if (sendResult != 0) {
        result = NormalRspInfo{sendResult, AssetViewBusinessData::platformErrorText(sendResult)};
        qInfo() << texts.transportFailure << result.message;
        return false;
    }
    reader.SetUnPackMsg(answer, false);
    reader.SetCurrentRow(0);
    const int status = reader.GetValue(F::System::requestExeStatus, QString()).toInt();
    if (status != 0) {
        result = NormalRspInfo{status, reader.GetValue(F::System::textDescription, QString()).toString()};
        qInfo() << texts.backEndFailure << result.message;
        return false;
    }
    return true;
}

} // namespace

NormalRspInfo AssetViewBusinessData::createCustomPortfolio(const tagCreatePortfolioReq &req, int &portfolioId)
{
    const PortfolioTexts texts{QStringLiteral("创建组合成功"), QStringLiteral("发起创建组合请求"),
                               QStringLiteral("创建组合请求超时："), QStringLiteral("创建组合请求失败:")};
    NormalRspInfo result{0, texts.success};
    CPackMessageCommon pack;
    pack.AddVaule(F::System::msgType, Dazaza_MsgType::createCustomPortfolioRequest);
    addPortfolioFields(pack, req, organisationCode(), fundCodes(req.fundAccounts));
    qInfo() << texts.sending;
    QVariant answer;
    CUnPackMessageCommon reader;
    if (!runPortfolioRequest(sendSync(Dazaza_MsgType::createCustomPortfolioRequest, pack, answer), answer, texts,
                             result, reader))
        return result;
    portfolioId = reader.GetValue(AV::portfolioId, 0).toInt();
    qInfo() << "创建组合请求成功，组合编号：" << portfolioId;
    return result;
}

NormalRspInfo AssetViewBusinessData::updateCustomPortfolio(const tagUpdatePortfolioReq &req)
{
    const PortfolioTexts texts{QStringLiteral("更新组合成功"), QStringLiteral("发起更新组合请求"),
                               QStringLiteral("更新组合请求超时："), QStringLiteral("更新组合请求失败:")};
    NormalRspInfo result{0, texts.success};
    CPackMessageCommon pack;
    pack.AddVaule(F::System::msgType, Dazaza_MsgType::updateCustomPortfolioRequest);
    pack.AddVaule(AV::portfolioId, req.portfolioId);
    addPortfolioFields(pack, req, organisationCode(), fundCodes(req.fundAccounts));
    qInfo() << texts.sending;
    QVariant answer;
    CUnPackMessageCommon reader;
    if (runPortfolioRequest(sendSync(Dazaza_MsgType::updateCustomPortfolioRequest, pack, answer), answer, texts,
                            result, reader))
        qInfo() << "更新组合请求成功";
    return result;
}

NormalRspInfo AssetViewBusinessData::deleteCustomPortfolio(const int &portfolioId)
{
    const PortfolioTexts texts{QStringLiteral("删除组合成功"), QStringLiteral("发起删除组合请求"),
                               QStringLiteral("删除组合请求超时："), QStringLiteral("删除组合请求失败:")};
    NormalRspInfo result{0, texts.success};
    CPackMessageCommon pack;
    pack.AddVaule(F::System::msgType, Dazaza_MsgType::deleteCustomPortfolioRequest);
    pack.AddVaule(AV::portfolioId, portfolioId);
    qInfo() << texts.sending;
    QVariant answer;
    CUnPackMessageCommon reader;
    if (runPortfolioRequest(sendSync(Dazaza_MsgType::deleteCustomPortfolioRequest, pack, answer), answer, texts,
                            result, reader))
        qInfo() << "删除组合请求成功";
    return result;
}

NormalRspInfo AssetViewBusinessData::queryCustomPortfolio(QList<tagQueryPortfolioRsp> &portfolios)
{
    const PortfolioTexts texts{QStringLiteral("查询组合成功"), QStringLiteral("发起查询组合请求"),
                               QStringLiteral("查询组合请求超时："), QStringLiteral("查询组合请求失败:")};
    NormalRspInfo result{0, texts.success};
    CPackMessageCommon pack;
    pack.AddVaule(F::System::msgType, Dazaza_MsgType::queryCustomPortfoliosRequest);
    pack.AddVaule(AV::orgCode, organisationCode());
    qInfo() << texts.sending;
    QVariant answer;
    CUnPackMessageCommon reader;
    if (!runPortfolioRequest(sendSync(Dazaza_MsgType::queryCustomPortfoliosRequest, pack, answer), answer, texts,
                             result, reader))
        return result;
    const int count = reader.GetRowCount();
    for (int i = 1; i < count; ++i) {
        reader.SetCurrentRow(i);
        tagQueryPortfolioRsp portfolio;
        ParsePortfolioDetails(portfolio, reader.GetRowValue());
        portfolios.append(portfolio);
    }
    qInfo() << "查询组合请求成功，组合条数：" << qMax(0, count - 1);
    return result;
}

void AssetViewBusinessData::ParsePortfolioDetails(tagQueryPortfolioRsp &out, const Record &row)
{
    out.portfolioId = row.value(AV::portfolioId).toInt();
    out.benchmarkCode = row.value(AV::benchmarkCode).toString();
    out.industryStdCode = row.value(AV::industryStdCode).toString();
    out.industryCodes = row.value(AV::industryCode).toString().split(QLatin1Char(','));
    out.industryStdLevel = row.value(AV::industryStdLevel).toString();
    out.portfolioName = row.value(AV::portfolioName).toString();
    const QStringList codes = row.value(AV::fundCodes).toString().split(QLatin1Char(','));
    VX_LOCK(productLock);
    for (const QString &code : codes) {
        const auto it = productRecordsByCode.constFind(code);
        if (it != productRecordsByCode.cend())
            out.fundNames.append(it->value(F::UserAccount::productName).toString());
    }
    VX_UNLOCK(productLock);
    out.description = row.value(Dazaza_Fields::SecurityProvideLoan::ApplyStatusDesc).toString();
}
