// The risk-control builders, and the steps all builders share.

#include "businessdatarequest.h"
#include "businessdatarequest_p.h"

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxlog/logredact.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>

#include <utility>

using F = Quorix_Fields;
using T = Quorix_MsgType;

namespace BizData {

void logData(const QString &name, const Row &data)
{
    qDebug().noquote() << name + QStringLiteral(" : data=") << VxLog::redactRecord(data);
}

void logList(const QString &name, const Rows &listData)
{
    QList<QVariantMap> masked;
    for (const Row &row : listData)
        masked.append(VxLog::redactRecord(row));
    qDebug().noquote() << name + QStringLiteral(" : listData=") << masked;
}

void copyText(CPackMessageCommon &pack, const Row &from, const QString &key, bool asText)
{
    const QVariant value = from.value(key);
    const QString text = value.toString();
    if (!text.isEmpty())
        pack.AddVaule(key, asText ? QVariant(text) : value);
}

void copyTexts(CPackMessageCommon &pack, const Row &from, const QStringList &keys)
{
    for (const QString &key : keys)
        copyText(pack, from, key);
}

void copyPositive(CPackMessageCommon &pack, const Row &from, const QString &key)
{
    const QVariant value = from.value(key);
    if (value.toInt() > 0)
        pack.AddVaule(key, value);
}

QString sendRequest(VxPresenterClass *presenter, const CPackMessageCommon &pack, const QString &msgType, bool sync,
                    CUnPackMessageCommon *unpack, bool idFromEnvelope)
{
    auto *msg = new CMessageCommon;
    msg->SetSrcid(presenter->pluginPid());
    msg->SetMsg(pack.GetPackedMsg(false));
    msg->SetType(QVariant(msgType));
    if (sync && unpack) {
        QVariant answer;
        if (presenter->sendRequest_Sync(msg, answer) == 0)
            unpack->SetUnPackMsg(answer, false);
        return QString();
    }
    QString id;
    if (idFromEnvelope) {
        CUnPackMessageCommon sent;
        sent.SetUnPackMsg(msg->GetMsg(), false);
        sent.SetCurrentRow(0);
        id = sent.GetValue(F::System::clientMsgID, QString()).toString();
    } else {
        CPackMessageCommon header = pack;
        header.SetCurrentRow(0);
        id = header.GetValue(F::System::clientMsgID).toString();
    }
    presenter->sendRequest_Async(msg);
    return id;
}

} // namespace BizData

using namespace BizData;

namespace {

enum class ListUse { None, Rows, LoggedOnly };

// One risk-control builder: its log name (empty: no log line), message type,
// header keys after the client message id (a key in *asText is sent as its
// text), and row keys.
struct RiskBuilder
{
    RiskBuilder(QString logName, QString msgType, ListUse list, QStringList header, QStringList rows,
                QStringList asText = QStringList())
        : logName(std::move(logName))
        , msgType(std::move(msgType))
        , list(list)
        , header(std::move(header))
        , rows(std::move(rows))
        , asText(std::move(asText))
    {
    }
    QString logName;
    QString msgType;
    ListUse list;
    QStringList header;
    QStringList rows;
    QStringList asText;
};

QString build(const RiskBuilder &b, VxPresenterClass *presenter, const Row &data, const Rows &listData, bool sync,
              CUnPackMessageCommon *unpack)
{
    if (!b.logName.isEmpty()) {
        logData(b.logName, data);
        if (b.list != ListUse::None)
            logList(b.logName, listData);
    }
    CPackMessageCommon pack;
    copyText(pack, data, F::System::clientMsgID);
    for (const QString &key : b.header)
        copyText(pack, data, key, b.asText.contains(key));
    pack.AddVaule(F::System::msgType, b.msgType);
    if (b.list == ListUse::Rows) {
        pack.AddVaule(F::System::subGroupNumber, listData.size());
        for (const Row &entry : listData) {
            pack.AddRow();
            for (const QString &key : b.rows)
                copyText(pack, entry, key, true);
        }
    }
    return sendRequest(presenter, pack, b.msgType, sync, unpack);
}

QString name(const char *builder)
{
    return QStringLiteral("BusinessDataRequest::") + QLatin1String(builder);
}

} // namespace

#define VX_RISK_ROWS(fn, ...)                                                                                          \
    QString BusinessDataRequest::fn(VxPresenterClass *presenter, const Row &data, const Rows &listData, bool sync,     \
                                    CUnPackMessageCommon *unpack)                                                      \
    {                                                                                                                  \
        static const RiskBuilder b{__VA_ARGS__};                                                                       \
        return build(b, presenter, data, listData, sync, unpack);                                                      \
    }
#define VX_RISK_HEAD(fn, ...)                                                                                          \
    QString BusinessDataRequest::fn(VxPresenterClass *presenter, const Row &data, bool sync,                           \
                                    CUnPackMessageCommon *unpack)                                                      \
    {                                                                                                                  \
        static const RiskBuilder b{__VA_ARGS__};                                                                       \
        return build(b, presenter, data, Rows(), sync, unpack);                                                        \
    }

VX_RISK_ROWS(configAntiKnockGroupRequest, name("configAntiKnockGroupRequest"), T::configAntiKnockGroupRequest,
             ListUse::Rows,
             {F::Security::alterType, F::Risk::riskTableID, F::Risk::riskGroupNo, F::Risk::riskRuleType,
              F::UserAccount::accontLevel, F::Risk::riskRuleName, F::Risk::riskRuleStatus, F::System::editor,
              F::UserAccount::modifiedDate},
             {F::Security::alterType, F::Risk::riskTableID, F::UserAccount::userID, F::Security::portfolioNo,
              F::UserAccount::accontCode})

VX_RISK_ROWS(configBlackListRequest, QStringLiteral("BusinessDataRequest::configBlackListRequest "),
             T::configBlackListRequest, ListUse::Rows,
             {F::UserAccount::organCode, F::Security::alterType, F::Risk::riskTableID, F::Risk::riskGroupNo,
              F::UserAccount::accontLevel, F::Risk::riskRuleName, F::Risk::riskRuleType, F::Risk::riskRuleStatus,
              F::System::editor, F::UserAccount::modifiedDate},
             {F::Security::alterType, F::System::paraConfigType, F::Risk::riskTableID, F::Security::securityID,
              F::UserAccount::securityExchange, F::Risk::limitOrdType, F::UserAccount::accontCode})

VX_RISK_ROWS(configRiskAesstCombineTemplateRequest, name("configRiskAesstCombineTemplateRequest"),
             T::configRiskAesstCombineTemplateRequest, ListUse::Rows,
             {F::UserAccount::organCode, F::Security::alterType, F::Risk::riskTemplateID, F::Risk::riskRuleName,
              F::System::editor, F::UserAccount::modifiedDate},
             {F::Security::alterType, F::System::paraConfigType, F::Risk::riskTableID, F::Risk::riskCustomTypeNo,
              F::Risk::riskSecurityType, F::Risk::riskRange, F::Risk::IndexType, F::Risk::indexGroupNo,
              F::Risk::coefficient, F::UserAccount::CalcSymbol, F::Risk::triggerValue, F::Risk::riskAction,
              F::Risk::dividendIndexType})

VX_RISK_ROWS(configRiskManagerRequest, name("configRiskManagerRequest"), T::configRiskManagerRequest, ListUse::Rows,
             {F::Security::alterType, F::Risk::riskTableID, F::UserAccount::accontLevel, F::Risk::riskRuleName,
              F::Risk::riskRuleStatus, F::System::editor, F::UserAccount::modifiedDate},
             {F::Security::alterType, F::Risk::riskTableID, F::UserAccount::userID, F::Security::portfolioNo,
              F::UserAccount::accontCode, F::Risk::limitOrdType, F::UserAccount::securityExchange,
              F::Security::securityID})

VX_RISK_ROWS(configRiskTypeLimitRuleRequest, name("configRiskTypeLimitRuleRequest"), T::configRiskTypeLimitRuleRequest,
             ListUse::Rows,
             {F::UserAccount::organCode, F::Security::alterType, F::Risk::riskTableID, F::Risk::riskTemplateID,
              F::Risk::riskRuleType, F::Risk::riskRuleName, F::Risk::riskRuleStatus, F::System::editor,
              F::UserAccount::modifiedDate},
             {F::Security::alterType, F::Risk::riskTableID, F::UserAccount::accontLevel, F::UserAccount::accontCode})

VX_RISK_ROWS(riskSecurityPoolReq, name("riskSecurityPoolReq"), T::riskSecurityPoolReq, ListUse::Rows,
             {F::UserAccount::organCode, F::Security::alterType, F::Security::securityPoolNo, F::System::editor,
              F::UserAccount::modifiedDate},
             {F::Security::alterType, F::Risk::riskTableID, F::Security::securityID, F::UserAccount::securityExchange})

VX_RISK_ROWS(riskTypeLimitTemplateReq, name("riskTypeLimitTemplateReq"), T::riskTypeLimitTemplateReq, ListUse::Rows,
             {F::UserAccount::organCode, F::Security::alterType, F::Risk::riskTemplateID, F::Risk::riskRuleName,
              F::Risk::riskRuleType, F::System::editor, F::UserAccount::modifiedDate},
             {F::Security::alterType, F::Risk::riskTableID, F::Risk::riskSecurityType, F::Risk::limitOrdType,
              F::Risk::riskCustomTypeNo})

VX_RISK_ROWS(riskCustomTypeNoReq, name("riskCustomTypeNoReq"), T::riskCustomTypeNoReq, ListUse::LoggedOnly,
             {F::UserAccount::organCode, F::Security::alterType, F::Risk::riskTableID, F::System::name,
              F::Security::securityBaseTypeCom, F::Security::securityCustomTypeCom, F::Security::securityPoolNo,
              F::System::editor, F::UserAccount::modifiedDate},
             {},
             {F::Risk::riskTableID, F::System::name, F::Security::securityBaseTypeCom,
              F::Security::securityCustomTypeCom})

VX_RISK_ROWS(getRiskCustomTypeRequest, name("getRiskCustomTypeRequest"), T::getRiskCustomTypeRequest,
             ListUse::LoggedOnly, {F::UserAccount::organCode, F::Risk::riskTableID, F::Security::securityPoolNo}, {},
             {F::Risk::riskTableID})

VX_RISK_ROWS(getRskSecurityPoolRequest, name("getRskSecurityPoolRequest"), T::getRskSecurityPoolRequest,
             ListUse::LoggedOnly, {F::UserAccount::organCode, F::Security::securityPoolNo}, {})

VX_RISK_HEAD(getAntiKnockGroupRequest, name("getAntiKnockGroupRequest"), T::getAntiKnockGroupRequest, ListUse::None,
             {F::Risk::riskTableID, F::UserAccount::userID, F::System::pageNo, F::System::pageSize,
              F::UserAccount::accontLevel, F::UserAccount::accontCode, F::Risk::riskGroupNo, F::UserAccount::organCode,
              F::System::createUserID},
             {})

VX_RISK_HEAD(getBlackListRequest,
             QStringLiteral("-------------------------BusinessDataRequest::"
                            "getBlackListRequest--------------------"),
             T::getBlackListRequest, ListUse::None, {F::Risk::riskGroupNo}, {})

VX_RISK_HEAD(getRiskManagerRequest, QString(), T::getRiskManagerRequest, ListUse::None,
             {F::System::editor, F::Risk::riskRuleType, F::Risk::riskRuleStatus, F::UserAccount::organCode}, {})

VX_RISK_HEAD(getRiskRuleOperRecordRequest, name("getRiskRuleOperRecordRequest"), T::getRiskRuleOperRecordRequest,
             ListUse::None, {F::Risk::riskGroupNo, F::System::editor, F::Risk::riskRuleStatus}, {})

VX_RISK_HEAD(getRiskTemplateRequest, name("getRiskTemplateRequest"), T::getRiskTemplateRequest, ListUse::None,
             {F::UserAccount::loginUserId, F::Risk::riskTemplateID, F::UserAccount::organCode, F::System::editor,
              F::Risk::riskRuleType},
             {})

VX_RISK_HEAD(getRiskTypeLimitRuleRequest, name("getRiskTypeLimitRuleRequest"), T::getRiskTypeLimitRuleRequest,
             ListUse::None, {F::UserAccount::loginUserId, F::Risk::riskGroupNo, F::UserAccount::organCode}, {})

VX_RISK_HEAD(getRiskTypeLimitTemplateDetailsRequest, name("getRiskTypeLimitTemplateDetailsRequest"),
             T::getRiskTypeLimitTemplateDetailsRequest, ListUse::None,
             {F::UserAccount::loginUserId, F::Risk::riskTemplateID, F::UserAccount::organCode}, {})

VX_RISK_HEAD(queryRiskAesstCombineTemplateRequest, name("queryRiskAesstCombineTemplateRequest"),
             T::queryRiskAesstCombineTemplateRequest, ListUse::None,
             {F::UserAccount::loginUserId, F::Risk::riskTemplateID, F::UserAccount::organCode}, {})

// The top-level type of this name, not the risk-control group's.
VX_RISK_HEAD(queryRiskInterceptionRequest, name("queryRiskInterceptionRequest"), T::queryRiskInterceptionRequest,
             ListUse::None,
             {F::Risk::riskRuleType, F::System::pageNo, F::System::pageSize, F::UserAccount::assetAccountList}, {})
