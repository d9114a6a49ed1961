// The simulated back end's answers for the risk-control, portfolio, strategy,
// quota and user-group requests: canned rows, unless the scenario gives its
// own answer of that type. Changes are acknowledged without rows; queries
// answer with two rows.

#include "simbackend.h"

#include <vxdefine/quorix_fields.h>

using F = Quorix_Fields;

namespace VxSim {

namespace {

// Request type -> the key of its rows' id and of their name (empty: a change,
// answered without rows).
struct CannedQuery
{
    QString idKey;
    QString nameKey;
};

const QMap<QString, CannedQuery> &bizTypes()
{
    static const QString risk = F::Risk::riskTableID;
    static const QString rule = F::Risk::riskRuleName;
    static const QMap<QString, CannedQuery> types{
        // Risk-control changes.
        {"122250", {}},
        {"122254", {}},
        {"122342", {}},
        {"122242", {}},
        {"122328", {}},
        {"122268", {}},
        {"122326", {}},
        {"122270", {}},
        // Risk-control queries.
        {"122402", {risk, F::System::name}},
        {"122404", {F::Security::securityPoolNo, F::Security::securityID}},
        {"122252", {risk, rule}},
        {"122258", {F::Risk::riskGroupNo, rule}},
        {"122246", {risk, rule}},
        {"122260", {F::Risk::riskGroupNo, F::System::editor}},
        {"122330", {F::Risk::riskTemplateID, rule}},
        {"122332", {risk, rule}},
        {"122334", {F::Risk::riskTemplateID, rule}},
        {"122344", {F::Risk::riskTemplateID, rule}},
        {"150025", {risk, F::Risk::riskRuleType}},
        // Portfolio, strategy and batch changes; quota changes.
        {"122030", {}},
        {"122032", {}},
        {"122034", {}},
        {"122038", {}},
        {"122040", {}},
        {"122042", {}},
        {"122090", {}},
        {"122092", {}},
        {"122218", {}},
        // Their queries, the user group's and the quota's.
        {"122036", {F::Security::portfolioNo, F::Security::strategyNo}},
        {"122044", {F::Security::strategyNo, F::Strategy::strategyName}},
        {"122046", {F::Security::portfolioNo, F::Security::portfolioName}},
        {"122048", {F::Security::portfolioNo, F::Security::securityID}},
        {"122094", {F::Security::batchno, F::Security::portfolioNo}},
        {"122144", {F::UserAccount::rgroupId, F::UserAccount::userID}},
        {"122220", {F::Security::portfolioNo, F::Risk::maxQuotaQty}},
    };
    return types;
}

} // namespace

bool SimBackEnd::answerBizData(const QString &source, const QString &type, const QList<Row> &rows)
{
    const auto it = bizTypes().constFind(type);
    if (it == bizTypes().cend() || m_scenario.answers.contains(type))
        return false;
    QList<Row> data;
    if (!it->idKey.isEmpty())
        for (int i = 1; i <= 2; ++i)
            data.append({{it->idKey, QString::number(i)}, {it->nameKey, QStringLiteral("%1 row %2").arg(type).arg(i)}});
    sendAnswer(source, QString::number(type.toLongLong() + 1), rows.value(0), {}, data);
    return true;
}

} // namespace VxSim
