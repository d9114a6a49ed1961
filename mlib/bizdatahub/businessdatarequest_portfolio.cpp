// The portfolio, strategy, batch, quota and user-group builders.

#include "businessdatarequest.h"
#include "businessdatarequest_p.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

using F = Quorix_Fields;
using T = Quorix_MsgType;
using namespace BizData;

namespace {

// A header-form request: the client message id and the keys by the text
// test, the paging keys when positive, then the message type.
CPackMessageCommon headerPack(const Row &data, const QStringList &keys, bool paging)
{
    CPackMessageCommon pack;
    copyText(pack, data, F::System::clientMsgID);
    copyTexts(pack, data, keys);
    if (paging) {
        copyPositive(pack, data, F::System::pageNo);
        copyPositive(pack, data, F::System::pageSize);
    }
    return pack;
}

QString sendHeader(VxPresenterClass *presenter, const Row &data, const QString &msgType, const QStringList &keys,
                   bool paging, bool sync, CUnPackMessageCommon *unpack)
{
    CPackMessageCommon pack = headerPack(data, keys, paging);
    pack.AddVaule(F::System::msgType, msgType);
    return sendRequest(presenter, pack, msgType, sync, unpack);
}

// Appends, in the pack's header row, the row count and the message type;
// then one row per entry that holds the filter key, filled by fill.
template<typename Fill>
void addFilteredRows(CPackMessageCommon &pack, const QString &msgType, const Rows &listData, const QString &filter,
                     Fill fill)
{
    pack.AddVaule(F::System::msgType, msgType);
    pack.AddVaule(F::System::subGroupNumber, listData.size());
    for (const Row &entry : listData) {
        if (!entry.contains(filter))
            continue;
        pack.AddRow();
        fill(entry);
    }
}

// The key copied when the entry holds it, value as it is (a null value is
// refused by the pack).
void copyHeld(CPackMessageCommon &pack, const Row &entry, const QString &key)
{
    const auto it = entry.constFind(key);
    if (it != entry.cend())
        pack.AddVaule(key, it.value());
}

QString securityIdOf(const QString &symbol)
{
    return CBusinessDataBase::GetInstance()->getSecurityIDBySymbol(symbol, QString(),
                                                                   Quorix_Values::SecurityIDSource::securityID);
}

} // namespace

QString BusinessDataRequest::AlterPortfolioRequest(VxPresenterClass *presenter, const Row &data, bool sync,
                                                   CUnPackMessageCommon *unpack)
{
    return sendHeader(presenter, data, T::alterPortfolioRequest,
                      {F::Security::alterType, F::UserAccount::userID, F::Security::strategyNo,
                       F::Security::portfolioNo, F::Security::portfolioName, F::Security::portfolioType,
                       F::System::createDate},
                      false, sync, unpack);
}

QString BusinessDataRequest::AlterStrategyRequest(VxPresenterClass *presenter, const Row &data, bool sync,
                                                  CUnPackMessageCommon *unpack)
{
    return sendHeader(presenter, data, T::alterStrategyRequest,
                      {F::Security::alterType, F::UserAccount::userID, F::Security::strategyNo,
                       F::Strategy::strategyName, F::Strategy::strategyType, F::UserAccount::StrategyManaStatus,
                       F::System::createDate},
                      false, sync, unpack);
}

QString BusinessDataRequest::DeletePortfolioBatchRequest(VxPresenterClass *presenter, const Row &data, bool sync,
                                                         CUnPackMessageCommon *unpack)
{
    return sendHeader(presenter, data, T::deletePortfolioBatchRequest, {F::Security::batchno, F::Security::portfolioNo},
                      false, sync, unpack);
}

QString BusinessDataRequest::DeletePortfolioDetailRequest(VxPresenterClass *presenter, const Row &data, bool sync,
                                                          CUnPackMessageCommon *unpack)
{
    return sendHeader(presenter, data, T::deletePortfolioDetailRequest,
                      {F::System::subGroupNumber, F::UserAccount::securityExchange, F::Security::securityID,
                       F::Security::portfolioNo},
                      false, sync, unpack);
}

QString BusinessDataRequest::GetRskQuotaLimit(VxPresenterClass *presenter, const Row &data, bool sync,
                                              CUnPackMessageCommon *unpack)
{
    CPackMessageCommon pack =
        headerPack(data,
                   {F::Security::portfolioNo, F::UserAccount::userID, F::UserAccount::tradingAccount,
                    F::UserAccount::securityExchange, F::Security::securityID, F::Risk::maxQuotaQty, F::Security::side,
                    F::UserAccount::reMarks},
                   true);
    pack.AddVaule(F::System::msgType, T::getRiskQuotaLimitRequest);
    return sendRequest(presenter, pack, T::getRiskQuotaLimitRequest, sync, unpack, true);
}

QString BusinessDataRequest::GetUserIDByGroupID(VxPresenterClass *presenter, const Row &data, bool sync,
                                                CUnPackMessageCommon *unpack)
{
    return sendHeader(presenter, data, T::queryUserIDbyGroupIDRequest, {F::UserAccount::rgroupId}, true, sync, unpack);
}

QString BusinessDataRequest::QueryPortfolioBatchRequest(VxPresenterClass *presenter, const Row &data, bool sync,
                                                        CUnPackMessageCommon *unpack)
{
    // The paging keys by the text test: "0" is sent here.
    return sendHeader(presenter, data, T::queryPortfolioBatchRequest,
                      {F::System::pageNo, F::System::pageSize, F::Security::strategyNo, F::Security::portfolioNo,
                       F::Security::batchno, F::UserAccount::tradingAccount, F::UserAccount::securityExchange,
                       F::UserAccount::securityAccount, F::Security::securityID, F::UserAccount::userID},
                      false, sync, unpack);
}

QString BusinessDataRequest::QueryPortfolioDetailRequest(VxPresenterClass *presenter, const Row &data, bool sync,
                                                         CUnPackMessageCommon *unpack)
{
    CPackMessageCommon pack =
        headerPack(data,
                   {F::Security::strategyNo, F::Security::portfolioNo, F::UserAccount::tradingAccount,
                    F::UserAccount::securityExchange, F::UserAccount::securityAccount, F::Security::securityID},
                   false);
    copyPositive(pack, data, F::System::pageNo);
    // Details are always asked in pages of 5000.
    pack.AddVaule(F::System::pageSize, 5000);
    pack.AddVaule(F::System::msgType, T::queryPortfolioDetailRequest);
    return sendRequest(presenter, pack, T::queryPortfolioDetailRequest, sync, unpack);
}

QString BusinessDataRequest::QueryPortfolioRequest(VxPresenterClass *presenter, const Row &data, bool sync,
                                                   CUnPackMessageCommon *unpack)
{
    return sendHeader(presenter, data, T::queryPortfolioRequest,
                      {F::Security::strategyNo, F::Security::portfolioNo, F::Security::portfolioName,
                       F::Security::portfolioType, F::UserAccount::userID},
                      true, sync, unpack);
}

QString BusinessDataRequest::QueryStrategyRequest(VxPresenterClass *presenter, const Row &data, bool sync,
                                                  CUnPackMessageCommon *unpack)
{
    return sendHeader(presenter, data, T::queryStrategyRequest,
                      {F::UserAccount::userID, F::Security::strategyNo, F::Strategy::strategyName,
                       F::Strategy::strategyType, F::UserAccount::StrategyManaStatus, F::System::createDate},
                      true, sync, unpack);
}

QString BusinessDataRequest::StrategyPortfolioReques(VxPresenterClass *presenter, const Row &data, bool sync,
                                                     CUnPackMessageCommon *unpack)
{
    return sendHeader(presenter, data, T::strategyPortfolioRequest, {F::UserAccount::userID}, false, sync, unpack);
}

QString BusinessDataRequest::AlterPortfolioBatchRequest(VxPresenterClass *, const Row &, bool, CUnPackMessageCommon *)
{
    // Sends nothing: only a fresh client message id.
    CPackMessageCommon pack;
    pack.SetCurrentRow(0);
    return pack.GetValue(F::System::clientMsgID).toString();
}

QString BusinessDataRequest::AlertRskQuotaLimit(VxPresenterClass *presenter, const Row &data, const Rows &listData,
                                                bool sync, CUnPackMessageCommon *unpack)
{
    const QString name = QStringLiteral("BusinessDataRequest::AlertRskQuotaLimit");
    logData(name, data);
    logList(name, listData);
    CPackMessageCommon pack;
    copyTexts(pack, data,
              {F::System::clientMsgID, F::Security::alterType, F::Risk::riskMark, F::Security::portfolioNo});
    addFilteredRows(pack, T::alertRiskQuotaLimitRequest, listData, F::Risk::maxQuotaQty, [&](const Row &entry) {
        copyTexts(pack, entry,
                  {F::UserAccount::userID, F::UserAccount::tradingAccount, F::UserAccount::securityExchange,
                   F::UserAccount::securityAccount, F::Security::securityID});
        copyHeld(pack, entry, F::Risk::maxQuotaQty);
        copyTexts(pack, entry, {F::Security::side, F::UserAccount::reMarks});
    });
    return sendRequest(presenter, pack, T::alertRiskQuotaLimitRequest, sync, unpack, true);
}

QString BusinessDataRequest::AlterPortfolioDetailRequest(VxPresenterClass *presenter, const Row &data,
                                                         const Rows &listData, bool sync, CUnPackMessageCommon *unpack)
{
    CPackMessageCommon pack;
    copyTexts(pack, data, {F::System::clientMsgID, F::Security::alterType, F::Security::portfolioNo});
    addFilteredRows(pack, T::alterPortfolioDetailRequest, listData, F::Security::securityID, [&](const Row &entry) {
        // The entry names a symbol; its security id when the dazaza knows it.
        const QString symbol = entry.value(F::Security::securityID).toString();
        const QString securityId = securityIdOf(symbol);
        pack.AddVaule(F::Security::securityID, securityId.isEmpty() ? symbol : securityId);
        copyTexts(pack, entry,
                  {F::UserAccount::tradingAccount, F::UserAccount::securityExchange, F::UserAccount::securityAccount});
        if (entry.value(F::Security::positionWeight).toDouble() > 0.0)
            pack.AddVaule(F::Security::positionWeight, entry.value(F::Security::positionWeight));
        copyPositive(pack, entry, F::Security::tradeQty);
        copyTexts(pack, entry,
                  {F::Security::side, F::UserAccount::SgyPriceType, F::Security::buyPriceLevel,
                   F::Security::sellPriceLevel, F::Security::algoNo});
    });
    return sendRequest(presenter, pack, T::alterPortfolioDetailRequest, sync, unpack);
}

QString BusinessDataRequest::DeletePortfolioRequest(VxPresenterClass *presenter, const Row &data, const Rows &listData,
                                                    bool sync, CUnPackMessageCommon *unpack)
{
    CPackMessageCommon pack;
    copyText(pack, data, F::System::clientMsgID);
    addFilteredRows(pack, T::deletePortfolioRequest, listData, F::Security::portfolioNo,
                    [&](const Row &entry) { copyHeld(pack, entry, F::Security::portfolioNo); });
    return sendRequest(presenter, pack, T::deletePortfolioRequest, sync, unpack);
}

QString BusinessDataRequest::DeleteStrategyRequest(VxPresenterClass *presenter, const Row &data, const Rows &listData,
                                                   bool sync, CUnPackMessageCommon *unpack)
{
    CPackMessageCommon pack;
    copyText(pack, data, F::System::clientMsgID);
    addFilteredRows(pack, T::deleteStrategyRequest, listData, F::Security::strategyNo,
                    [&](const Row &entry) { copyHeld(pack, entry, F::Security::strategyNo); });
    return sendRequest(presenter, pack, T::deleteStrategyRequest, sync, unpack);
}

CMessageCommon *BusinessDataRequest::alterPortfolioBatchRequest(const Rows &listData)
{
    if (listData.isEmpty())
        return nullptr;
    const Row &first = listData.first();
    CPackMessageCommon pack;
    for (const QString &key :
         {F::Security::alterType, F::Security::strategyNo, F::Security::portfolioNo, F::Security::batchno})
        copyHeld(pack, first, key);
    pack.AddVaule(F::System::subGroupNumber, listData.size() - 1);
    pack.AddVaule(F::UserAccount::userID, CBusinessDataBase::GetInstance()->GetLoginAccount());
    pack.AddVaule(F::System::msgType, T::alterPortfolioBatchRequest);
    static const QStringList lineKeys{
        F::Security::tradeQty,       F::Security::filledQty,       F::Security::closeQty,
        F::Security::side,           F::UserAccount::SgyPriceType, F::Security::buyPriceLevel,
        F::Security::buyDeviation,   F::Security::sellPriceLevel,  F::Security::sellDeviation,
        F::Security::closePriceType, F::Security::closePriceLevel, F::Security::closeDeviation,
        F::Security::batchStatus,    F::Security::algoNo,          F::Security::executeTime,
        F::Security::closeTime,      F::Security::price,           F::Security::positionEffect};
    for (int i = 1; i < listData.size(); ++i) {
        const Row &line = listData.at(i);
        pack.AddRow();
        for (const QString &key :
             {F::UserAccount::tradingAccount, F::UserAccount::securityAccount, F::UserAccount::securityExchange})
            copyHeld(pack, line, key);
        // Always present: empty when the symbol matches no security.
        const QString securityId = securityIdOf(line.value(F::Security::symbol).toString());
        pack.AddVaule(F::Security::securityID, securityId.isNull() ? QStringLiteral("") : securityId);
        for (const QString &key : lineKeys)
            copyHeld(pack, line, key);
    }
    auto *msg = new CMessageCommon;
    msg->SetMsg(pack.GetPackedMsg(false));
    msg->SetType(QVariant(T::alterPortfolioBatchRequest));
    return msg;
}
