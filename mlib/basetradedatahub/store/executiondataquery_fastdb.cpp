#include "orderdatamanager_fastdb.h"
#include "orderdataquery_fastdb.h"

#include <basetradedatahub/basebusinessdataprocess.h>
#include <basetradedatahub/basebusinessdatarequest.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/messagecommon.h>
#include <vxutils/vxcommonutils.h>
#include <vxwidget/vxpresenterclass.h>

using DBModels::EntrustModel;
using DBModels::ExecutionModel;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;

using namespace StoreQuery;

void OrderDataManagerPrivateFastDB::GetExecutionList(QList<QVariantMap> &out, dbQuery &query, int &total, int pageNo,
                                                     int pageSize)
{
    dbCursor<ExecutionModel> cursor(dbCursorViewOnly, true);
    // The orders of the page's executions, read at once.
    dbCursor<EntrustModel> orders;
    bool ordersRead = false;
    total = selectPage(cursor, query, pageNo, pageSize, [&] {
        if (!ordersRead) {
            QVector<std::int64_t> refs;
            do {
                refs.append(cursor->entrustRef.getOid());
            } while (cursor.next());
            orders.selectOids(refs);
            cursor.first();
            ordersRead = true;
        }
        QVariantMap record;
        DazazaDBModels::assembleExecutionData(cursor, record, &orders);
        out.append(record);
    });
}

void OrderDataManagerPrivateFastDB::GetExecutionIdList(NarrowIdList &out, dbQuery &query)
{
    dbCursor<ExecutionModel> cursor(dbCursorViewOnly, true);
    if (cursor.select(query) == 0)
        return;
    do {
        out.append(std::string(cursor->clientExecutionId ? cursor->clientExecutionId : ""));
    } while (cursor.next());
}

void OrderDataManagerPrivateFastDB::GetExecutionListByAnyField(QList<QVariantMap> &out, const QString &key,
                                                               const QString &value, int &total, int pageNo,
                                                               int pageSize)
{
    if (!storeInited())
        return;
    StoreQueryBuilder b(DazazaDBModels::kExecutionTable, "GetExecutionListByAnyField");
    b.addQueryFilter(key, value);
    b.append("order by execTime desc");
    GetExecutionList(out, b.query(), total, pageNo, pageSize);
}

NarrowIdList OrderDataManagerPrivateFastDB::GetExecutionIDListByAccount(const QVariantMap &account,
                                                                        const QStringList &securityTypeList,
                                                                        const QStringList &securitySubTypeList)
{
    NarrowIdList ids;
    if (orderServiceMode()) {
        QList<QVariantMap> rows;
        int total = 0;
        getExecutionListFromOMSFastDB(accountKeys(account), m_presenter, rows, total, 0, -1, securityTypeList,
                                      securitySubTypeList);
        for (const QVariantMap &r : qAsConst(rows))
            ids.append(r.value(Quorix_Fields::CustomField::ExecutionID).toString().toStdString());
    }
    if (!storeInited())
        return ids;
    StoreQueryBuilder b(DazazaDBModels::kExecutionTable, "GetExecutionIDListByAccount");
    b.addAccountFilter(account);
    b.addQueryListTypeFilter(MDC::mdcSecurityType, securityTypeList);
    b.addQueryListTypeFilter(MDC::mdcSubSecurityType, securitySubTypeList);
    b.append("order by execTime desc");
    GetExecutionIdList(ids, b.query());
    return ids;
}

NarrowIdList OrderDataManagerPrivateFastDB::GetExecutionIDListByAccountList(const QList<QVariantMap> &accounts)
{
    NarrowIdList ids;
    if (!storeInited())
        return ids;
    StoreQueryBuilder b(DazazaDBModels::kExecutionTable, "GetExecutionIDListByAccountList");
    if (!b.addAccountListFilter(accounts))
        return ids;
    b.append("order by execTime desc");
    GetExecutionIdList(ids, b.query());
    return ids;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetExecutionListByAccount(const QVariantMap &account, int &total,
                                                                            int pageNo, int pageSize,
                                                                            const QStringList &securityTypeList,
                                                                            const QStringList &securitySubTypeList)
{
    QList<QVariantMap> out;
    if (orderServiceMode()) {
        getExecutionListFromOMSFastDB(accountKeys(account), m_presenter, out, total, pageNo, pageSize,
                                      securityTypeList, securitySubTypeList);
        return out;
    }
    if (!storeInited())
        return out;
    StoreQueryBuilder b(DazazaDBModels::kExecutionTable, "GetExecutionListByAccount");
    b.addAccountFilter(account);
    b.addQueryListTypeFilter(MDC::mdcSecurityType, securityTypeList);
    b.addQueryListTypeFilter(MDC::mdcSubSecurityType, securitySubTypeList);
    b.append("order by execTime desc");
    GetExecutionList(out, b.query(), total, pageNo, pageSize);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetExecutionListByAccountList(const QList<QVariantMap> &accounts,
                                                                                int &total, int pageNo, int pageSize)
{
    QList<QVariantMap> out;
    if (!storeInited())
        return out;
    StoreQueryBuilder b(DazazaDBModels::kExecutionTable, "GetExecutionListByAccountList");
    if (!b.addAccountListFilter(accounts))
        return out;
    b.append("order by execTime desc");
    GetExecutionList(out, b.query(), total, pageNo, pageSize);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetExecutionListByAlgoOrderID(const QString &algoOrderID,
                                                                                int &total, int pageNo, int pageSize)
{
    QList<QVariantMap> out;
    GetExecutionListByAnyField(out, Sec::algoOrderID, algoOrderID, total, pageNo, pageSize);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetExecutionListByListID(const QString &listID, int &total,
                                                                           int pageNo, int pageSize)
{
    QList<QVariantMap> out;
    GetExecutionListByAnyField(out, Sec::listID, listID, total, pageNo, pageSize);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetExecutionListByPortfolioNo(const QString &portfolioNo,
                                                                                int &total, int pageNo, int pageSize)
{
    QList<QVariantMap> out;
    GetExecutionListByAnyField(out, Sec::portfolioNo, portfolioNo, total, pageNo, pageSize);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetExecutionListByInstructionID(const QString &instructionID,
                                                                                  int &total, int pageNo,
                                                                                  int pageSize)
{
    QList<QVariantMap> out;
    if (orderServiceMode()) {
        int n = 0;
        const QList<QVariantMap> orders = GetOrderListByInstructionID(instructionID, n, 0, -1, {});
        const QStringList kept{Quorix_Values::OrderStatus::filled, Quorix_Values::OrderStatus::partiallyCancel,
                               Quorix_Values::OrderStatus::canceled,
                               Quorix_Values::OrderStatus::partiallyFilledForCancel,
                               Quorix_Values::OrderStatus::partiallyFilled};
        QList<QVariantMap> gathered;
        for (const QVariantMap &order : orders) {
            if (kept.contains(order.value(Sec::orderStatus).toString()))
                gathered += GetExecutionListByOrderID(order.value(Sec::orderID).toString());
        }
        VxCommonUtils::sortDataListByKeys(gathered, {{Sec::exchangeMatchDate, Qt::AscendingOrder}});
        int i = 0;
        for (int k = gathered.size() - 1; k >= 0; --k) {
            if (pageHolds(++i, pageNo, pageSize))
                out.append(gathered.at(k));
        }
        total = gathered.size();
        return out;
    }
    GetExecutionListByAnyField(out, Quorix_Fields::Instruction::InstructionID, instructionID, total, pageNo,
                               pageSize);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetExecutionListByOrderID(const QString &orderID)
{
    QList<QVariantMap> out;
    int total = 0;
    if (orderServiceMode()) {
        for (const QString &account :
             CBusinessDataBase::GetInstance()->GetTradeAccountList({Quorix_Values::AuthorityType::AccountQuery})) {
            getExecutionListFromOMSFastDB({{Sec::orderID, orderID}, {UA::tradingAccount, account}}, m_presenter, out,
                                          total, 0, 100000, {}, {});
            if (!out.isEmpty())
                break;
        }
        return out;
    }
    GetExecutionListByAnyField(out, Sec::orderID, orderID, total, 0, 100000);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetExecutionListByCustomKey(const QVariantMap &keys, int &total,
                                                                              int pageNo, int pageSize)
{
    QList<QVariantMap> out;
    total = 0;
    if (!storeInited())
        return out;
    StoreQueryBuilder b(DazazaDBModels::kExecutionTable, "GetExecutionListByCustomKey");
    b.addCustomKeys(keys);
    b.append("order by execTime desc");
    GetExecutionList(out, b.query(), total, pageNo, pageSize);
    return out;
}

void getExecutionListFromOMSFastDB(const QVariantMap &filter, VxPresenterClass *presenter,
                                   QList<QVariantMap> &executions, int &total, int pageNo, int pageSize,
                                   const QStringList &securityTypeList, const QStringList &securitySubTypeList)
{
    if (filter.isEmpty())
        return;
    QString position;
    QList<QVariantMap> gathered;
    while (presenter) {
        QVariantMap req = filter;
        req.insert(Sys::requestNumber, 1000);
        if (!position.isEmpty())
            req.insert(Sys::positionStr, position);
        QVariant reply;
        if (presenter->sendRequest_Sync_Block(BaseBusinessDataRequest::RequestExecutionList(req), reply, 0) != 0)
            break;
        QVariantMap head;
        QList<QVariantMap> rows;
        BaseBusinessDataProcess::ProcessExecutionQueryResponse(reply, head, rows);
        if (head.value(Sys::requestExeStatus) != QVariant(Quorix_Values::RequestExeStatus::success))
            break;
        const int n = head.value(Sys::subGroupNumber).toInt();
        const QString before = position;
        for (const QVariantMap &r : qAsConst(rows)) {
            gathered.append(r);
            const QString p = r.value(Sys::positionStr).toString();
            if (position < p)
                position = p;
        }
        // A full page that does not move the position would repeat forever.
        if (n < 1000 || position == before)
            break;
    }
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    int c = 0;
    for (int i = gathered.size() - 1; i >= 0; --i) {
        const QString symbol = gathered.at(i).value(Sec::symbol).toString();
        if (!securityTypeList.isEmpty() && !securityTypeList.contains(data->GetSecurityTypeBySymbol(symbol)))
            continue;
        if (!securitySubTypeList.isEmpty() && !securitySubTypeList.contains(data->GetSecuritySubTypeBySymbol(symbol)))
            continue;
        if (pageHolds(++c, pageNo, pageSize))
            executions.append(gathered.at(i));
    }
    total = c;
}
