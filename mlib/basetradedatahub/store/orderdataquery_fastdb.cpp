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

#include <QDebug>

using DBModels::EntrustModel;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;

// Conditions -------------------------------------------------------------------------

bool StoreQueryBuilder::fieldOf(const QString &key, DBFieldInfo &info) const
{
    // An execution's own field, else one of its order's (the account).
    const bool execution = m_table == DazazaDBModels::kExecutionTable;
    if (FastdbUtils::getFieldInfoFromQuorixField(m_table, key, info, !execution))
        return true;
    if (execution && DazazaDBModels::getExecutionRefFieldInfoFromQuorixField(key, info))
        return true;
    qCritical() << m_label << "can not find db field:" << m_table << key;
    return false;
}

void StoreQueryBuilder::joinAnd()
{
    if (!m_query.isEmpty())
        m_query.append("and");
}

void StoreQueryBuilder::append(const char *text)
{
    m_query.append(text);
}

void StoreQueryBuilder::addQueryFilter(const QString &key, const QString &value)
{
    DBFieldInfo info;
    if (!fieldOf(key, info))
        return;
    if (value.isEmpty() && info.type != tpString && info.type != tpStdString)
        return;
    joinAnd();
    m_query.append(info.fieldName + QStringLiteral(" ="));
    switch (info.type) {
    case tpBool:
    case tpInt1:
    case tpInt2:
    case tpInt4:
        m_query.add(static_cast<std::int32_t>(value.toInt()));
        break;
    case tpInt8:
        m_query.add(static_cast<std::int64_t>(value.toLongLong()));
        break;
    case tpReal4:
    case tpReal8:
        m_query.add(value.toDouble());
        break;
    default:
        m_query.add(value.toUtf8());
        break;
    }
}

void StoreQueryBuilder::addQueryListTypeFilter(const QString &key, const QStringList &values)
{
    if (values.isEmpty())
        return;
    DBFieldInfo info;
    if (!fieldOf(key, info))
        return;
    switch (info.type) {
    case tpInt1:
    case tpInt2:
    case tpInt4: {
        QVector<std::int32_t> numbers;
        for (const QString &v : values)
            numbers.append(v.toInt());
        joinAnd();
        m_query.append(info.fieldName + QStringLiteral(" in")).add(numbers);
        break;
    }
    case tpInt8: {
        QVector<std::int64_t> numbers;
        for (const QString &v : values)
            numbers.append(v.toLongLong());
        joinAnd();
        m_query.append(info.fieldName + QStringLiteral(" in")).add(numbers);
        break;
    }
    case tpString:
        // The rows StrInList finds over the values joined by ",": one of
        // the joined text's parts (a field holding a comma is none), asked
        // as "in" over those parts so the index compares them instead of a
        // function running for every row.
        joinAnd();
        m_query.append(info.fieldName + QStringLiteral(" in"))
            .add(values.join(QLatin1Char(',')).split(QLatin1Char(',')));
        break;
    default:
        qWarning() << "list filter not support double type" << info.fieldName << info.type;
        break;
    }
}

void StoreQueryBuilder::addAccountFilter(const QVariantMap &account, bool assetAlways)
{
    const QString trading = account.value(UA::tradingAccount).toString();
    const QString asset = account.value(UA::assetAccount).toString();
    if (!trading.isEmpty())
        addQueryFilter(UA::tradingAccount, trading);
    else if (!asset.isEmpty() || assetAlways)
        addQueryFilter(UA::assetAccount, asset);
}

bool StoreQueryBuilder::addAccountListFilter(const QList<QVariantMap> &accounts)
{
    QStringList trading;
    QStringList asset;
    for (const QVariantMap &account : accounts) {
        const QString t = account.value(UA::tradingAccount).toString();
        const QString a = account.value(UA::assetAccount).toString();
        if (!t.isEmpty())
            trading.append(t);
        else if (!a.isEmpty())
            asset.append(a);
    }
    if (trading.isEmpty() && asset.isEmpty())
        return false;
    addQueryListTypeFilter(UA::tradingAccount, trading);
    addQueryListTypeFilter(UA::assetAccount, asset);
    return true;
}

void StoreQueryBuilder::addCustomKeys(const QVariantMap &keys)
{
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const int type = it.value().type();
        if (type == QVariant::List || type == QVariant::StringList)
            addQueryListTypeFilter(it.key(), it.value().toStringList());
        else
            addQueryFilter(it.key(), it.value().toString());
    }
}

// Shared helpers ---------------------------------------------------------------------

bool StoreQuery::orderServiceMode()
{
    QVariant value;
    return CBusinessDataBase::GetInstance()->GetCacheData(Constants::CUBEUSER_ORDERDEAL, value) && value.toBool();
}

QVariantMap StoreQuery::accountKeys(const QVariantMap &account)
{
    QVariantMap keys;
    for (const QString &key : {UA::tradingAccount, UA::assetAccount}) {
        const QString value = account.value(key).toString();
        if (!value.isEmpty())
            keys.insert(key, value);
    }
    return keys;
}

bool StoreQuery::pageHolds(int n, int pageNo, int pageSize)
{
    return pageSize < 1
           || (static_cast<qint64>(pageNo) * pageSize < n && n <= (static_cast<qint64>(pageNo) + 1) * pageSize);
}

// Executors -------------------------------------------------------------------------

using namespace StoreQuery;

void OrderDataManagerPrivateFastDB::GetOrderList(QList<QVariantMap> &out, dbQuery &query, int &total, int pageNo,
                                                 int pageSize)
{
    dbCursor<EntrustModel> cursor(dbCursorViewOnly, true);
    total = selectPage(cursor, query, pageNo, pageSize, [&] {
        QVariantMap record;
        DazazaDBModels::assembleEntrustData(cursor, record, false);
        out.append(record);
    });
}

void OrderDataManagerPrivateFastDB::GetOrderIdList(NarrowIdList &out, dbQuery &query)
{
    dbCursor<EntrustModel> cursor(dbCursorViewOnly, true);
    if (cursor.select(query) == 0)
        return;
    do {
        out.append(std::string(cursor->orderId ? cursor->orderId : ""));
    } while (cursor.next());
}

// Order queries -----------------------------------------------------------------------

namespace {

QStringList serviceAccounts()
{
    return CBusinessDataBase::GetInstance()->GetTradeAccountList({Quorix_Values::AuthorityType::AccountQuery});
}

} // namespace

NarrowIdList OrderDataManagerPrivateFastDB::GetNotFinishedOrderIdListByAccount(const QVariantMap &account)
{
    NarrowIdList out;
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, "GetNotFinishedOrderIdListByAccount");
    b.addAccountFilter(account, true);
    if (!b.query().isEmpty())
        b.append("and");
    b.append("finished=0");
    GetOrderIdList(out, b.query());
    return out;
}

QVariantMap OrderDataManagerPrivateFastDB::GetOrderDetailByClOrderID(const QString &clOrdID)
{
    QList<QVariantMap> out;
    int total = 0;
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, "GetOrderDetailByClOrderID");
    b.addQueryFilter(Sec::clOrdID, clOrdID);
    GetOrderList(out, b.query(), total, 0, 1);
    return out.value(0);
}

QVariantMap OrderDataManagerPrivateFastDB::GetOrderDetailByOrderID(const QString &orderID)
{
    if (orderServiceMode()) {
        for (const QString &account : serviceAccounts()) {
            QList<QVariantMap> out;
            int total = 0;
            getOrderListFromOMSFastDB({{UA::tradingAccount, account}, {Sec::orderID, orderID}}, m_presenter, out,
                                      total, 0, 100, {}, {}, {});
            if (!out.isEmpty())
                return out.first();
        }
        return QVariantMap();
    }
    QList<QVariantMap> out;
    int total = 0;
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, "GetOrderDetailByOrderID");
    b.addQueryFilter(Sec::orderID, orderID);
    GetOrderList(out, b.query(), total, 0, 1);
    return out.value(0);
}

NarrowIdList OrderDataManagerPrivateFastDB::GetOrderIDListByAccount(const QVariantMap &account,
                                                                    QList<QString> statusFilter,
                                                                    const QStringList &securityTypeList,
                                                                    const QStringList &securitySubTypeList)
{
    NarrowIdList ids;
    if (orderServiceMode()) {
        QList<QVariantMap> out;
        int total = 0;
        getOrderListFromOMSFastDB(accountKeys(account), m_presenter, out, total, 0, -1, statusFilter,
                                  securityTypeList, securitySubTypeList);
        for (const QVariantMap &r : qAsConst(out))
            ids.append(r.value(Sec::orderID).toString().toStdString());
        return ids;
    }
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, "GetOrderIDListByAccount");
    b.addAccountFilter(account);
    b.addQueryListTypeFilter(Sec::orderStatus, statusFilter);
    b.addQueryListTypeFilter(MDC::mdcSecurityType, securityTypeList);
    b.addQueryListTypeFilter(MDC::mdcSubSecurityType, securitySubTypeList);
    b.append("order by createTime desc");
    GetOrderIdList(ids, b.query());
    return ids;
}

NarrowIdList OrderDataManagerPrivateFastDB::GetOrderIDListByAccountList(const QList<QVariantMap> &accounts,
                                                                        QList<QString> statusFilter)
{
    NarrowIdList ids;
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, "GetOrderIDListByAccountList");
    b.addQueryListTypeFilter(Sec::orderStatus, statusFilter);
    if (!b.addAccountListFilter(accounts))
        return ids;
    b.append("order by createTime desc");
    GetOrderIdList(ids, b.query());
    return ids;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetOrderListByAccount(const QVariantMap &account, int &total,
                                                                        int pageNo, int pageSize,
                                                                        QList<QString> statusFilter,
                                                                        const QStringList &securityTypeList,
                                                                        const QStringList &securitySubTypeList)
{
    QList<QVariantMap> out;
    if (orderServiceMode()) {
        const QVariantMap request = accountKeys(account);
        if (request.isEmpty())
            total = 0;
        getOrderListFromOMSFastDB(request, m_presenter, out, total, pageNo, pageSize, statusFilter,
                                  securityTypeList, securitySubTypeList);
        return out;
    }
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, "GetOrderListByAccount");
    b.addAccountFilter(account);
    b.addQueryListTypeFilter(Sec::orderStatus, statusFilter);
    b.addQueryListTypeFilter(MDC::mdcSecurityType, securityTypeList);
    b.addQueryListTypeFilter(MDC::mdcSubSecurityType, securitySubTypeList);
    b.append("order by createTime desc");
    GetOrderList(out, b.query(), total, pageNo, pageSize);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetOrderListByAccountList(const QList<QVariantMap> &accounts,
                                                                            int &total, int pageNo, int pageSize,
                                                                            QList<QString> statusFilter)
{
    QList<QVariantMap> out;
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, "GetOrderListByAccountList");
    b.addQueryListTypeFilter(Sec::orderStatus, statusFilter);
    if (!b.addAccountListFilter(accounts)) {
        total = 0;
        return out;
    }
    b.append("order by createTime desc");
    GetOrderList(out, b.query(), total, pageNo, pageSize);
    return out;
}

namespace {

QList<QVariantMap> byField(OrderDataManagerPrivateFastDB *store, const char *label, const QString &key,
                           const QString &value, int &total, int pageNo, int pageSize,
                           const QList<QString> &statusFilter,
                           void (OrderDataManagerPrivateFastDB::*run)(QList<QVariantMap> &, dbQuery &, int &, int, int))
{
    QList<QVariantMap> out;
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, label);
    b.addQueryFilter(key, value);
    b.addQueryListTypeFilter(Sec::orderStatus, statusFilter);
    b.append("order by createTime desc");
    (store->*run)(out, b.query(), total, pageNo, pageSize);
    return out;
}

} // namespace

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetOrderListByAlgoOrderID(const QString &algoOrderID, int &total,
                                                                            int pageNo, int pageSize,
                                                                            QList<QString> statusFilter)
{
    return byField(this, "GetOrderListByAlgoOrderID", Sec::algoOrderID, algoOrderID, total, pageNo, pageSize,
                   statusFilter, &OrderDataManagerPrivateFastDB::GetOrderList);
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetOrderListByCustomKey(const QVariantMap &keys, int &total,
                                                                          int pageNo, int pageSize,
                                                                          QList<QString> statusFilter)
{
    QList<QVariantMap> out;
    StoreQueryBuilder b(DazazaDBModels::kEntrustTable, "GetOrderListByCustomKey");
    b.addCustomKeys(keys);
    b.addQueryListTypeFilter(Sec::orderStatus, statusFilter);
    b.append("order by createTime desc");
    GetOrderList(out, b.query(), total, pageNo, pageSize);
    return out;
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetOrderListByInstructionID(const QString &instructionID,
                                                                              int &total, int pageNo, int pageSize,
                                                                              QList<QString> statusFilter)
{
    if (orderServiceMode()) {
        QList<QVariantMap> gathered;
        for (const QString &account : serviceAccounts()) {
            QList<QVariantMap> out;
            int n = 0;
            getOrderListFromOMSFastDB({{UA::tradingAccount, account}, {Sec::parentOrderID, instructionID}},
                                      m_presenter, out, n, 0, -1, statusFilter, {}, {});
            for (const QVariantMap &r : qAsConst(out)) {
                if (r.value(Sec::orderFlowType).toString() == Quorix_Values::orderFlowType::instructionOrder)
                    gathered.append(r);
            }
        }
        VxCommonUtils::sortDataListByKeys(gathered, {{Sys::createTime, Qt::AscendingOrder}});
        QList<QVariantMap> page;
        int n = 0;
        for (int i = gathered.size() - 1; i >= 0; --i) {
            if (pageHolds(++n, pageNo, pageSize))
                page.append(gathered.at(i));
        }
        total = gathered.size();
        return page;
    }
    return byField(this, "GetOrderListByInstructionID", Quorix_Fields::Instruction::InstructionID, instructionID,
                   total, pageNo, pageSize, statusFilter, &OrderDataManagerPrivateFastDB::GetOrderList);
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetOrderListByListID(const QString &listID, int &total, int pageNo,
                                                                       int pageSize, QList<QString> statusFilter)
{
    return byField(this, "GetOrderListByListID", Sec::listID, listID, total, pageNo, pageSize, statusFilter,
                   &OrderDataManagerPrivateFastDB::GetOrderList);
}

QList<QVariantMap> OrderDataManagerPrivateFastDB::GetOrderListByPortfolioNo(const QString &portfolioNo, int &total,
                                                                            int pageNo, int pageSize,
                                                                            QList<QString> statusFilter)
{
    return byField(this, "GetOrderListByPortfolioNo", Sec::portfolioNo, portfolioNo, total, pageNo, pageSize,
                   statusFilter, &OrderDataManagerPrivateFastDB::GetOrderList);
}

// The order service ---------------------------------------------------------------

void getOrderListFromOMSFastDB(const QVariantMap &request, VxPresenterClass *presenter, QList<QVariantMap> &out,
                               int &total, int pageNo, int pageSize, QList<QString> statusFilter,
                               const QStringList &securityTypeList, const QStringList &securitySubTypeList)
{
    if (request.isEmpty()) {
        total = 0;
        return;
    }
    QList<QVariantMap> gathered;
    QString position;
    while (presenter) {
        QVariantMap req = request;
        req.insert(Sec::massStatusReqType, Quorix_Values::MassStatusReqType::commonOrder);
        req.insert(Sys::requestNumber, 1000);
        if (!position.isEmpty())
            req.insert(Sys::positionStr, position);
        QVariant reply;
        if (presenter->sendRequest_Sync_Block(BaseBusinessDataRequest::RequestOrderList(req), reply, 0) != 0)
            break;
        QVariantMap head;
        QList<QVariantMap> rows;
        BaseBusinessDataProcess::ProcessOrderQueryResponse(reply, head, rows);
        if (head.value(Sys::requestExeStatus).toString() != Quorix_Values::RequestExeStatus::success)
            break;
        const QString before = position;
        for (const QVariantMap &r : qAsConst(rows)) {
            gathered.append(r);
            const QString p = r.value(Sys::positionStr).toString();
            if (position < p)
                position = p;
        }
        // A full page that does not move the position would repeat forever.
        if (head.value(Sys::subGroupNumber).toInt() < 1000 || position == before)
            break;
    }
    int n = 0;
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    for (int i = gathered.size() - 1; i >= 0; --i) {
        const QVariantMap &r = gathered.at(i);
        if (!statusFilter.isEmpty() && !statusFilter.contains(r.value(Sec::orderStatus).toString()))
            continue;
        const QString symbol = r.value(Sec::symbol).toString();
        if (!securityTypeList.isEmpty() && !securityTypeList.contains(data->GetSecurityTypeBySymbol(symbol)))
            continue;
        if (!securitySubTypeList.isEmpty() && !securitySubTypeList.contains(data->GetSecuritySubTypeBySymbol(symbol)))
            continue;
        if (pageHolds(++n, pageNo, pageSize))
            out.append(r);
    }
    total = n;
}
