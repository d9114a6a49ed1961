// The facade's server queries: one executor per call, run on the caller's
// thread and deleted before the call returns.

#include <TradeUtils/queryexecuteitems.h>
#include <TradeUtils/tradeutils.h>
#include <TradeUtils/tradeutils_p.h>

#include <TradeVocabulary/dazaza_values.h>
#include <vxdefine/quorix_values.h>
#include <vxlog/logredact.h>

#include <QDebug>

namespace {
VxPresenterClass *presenterOr(VxPresenterClass *presenter)
{
    return presenter ? presenter : TradeUtils_p::instance()->globalQueryPresenter();
}

QString queryError(const IDazazaQueryExecuteItem &item, int limitMs)
{
    if (item.errorCode() == IDazazaQueryExecuteItem::TotalTimeOut)
        return QStringLiteral("总查询时间超过%1秒，停止查询！").arg(limitMs / 1000);
    return item.errorString();
}

QString outcome(const QString &err)
{
    return err.isEmpty() ? QStringLiteral("成功") : err;
}

QString sendStatus(const NonPageQueryExecuteItem &item, QueryDataMode mode, QString &err, QList<QVariantMap> &out)
{
    if (item.errorCode() == IDazazaQueryExecuteItem::NoError) {
        err.clear();
        if (mode == HeadLineOnly) {
            if (!item.headLine.isEmpty())
                out.append(item.headLine);
        } else if (mode == DataListOnly) {
            out.append(item.resultRows);
        } else {
            out.append(item.headLine);
            out.append(item.resultRows);
        }
        return Quorix_Values::RequestExeStatus::success;
    }
    err = item.errorString();
    if (item.errorCode() == IDazazaQueryExecuteItem::TimeOut)
        return Dazaza_Values::RequestExeStatus::timeout;
    return Quorix_Values::RequestExeStatus::fail;
}
} // namespace

QList<QVariantMap> TradeUtils::QueryDatasFromServer(VxPresenterClass *presenter, const QString &functionId,
                                                    const QVariantMap &condition, QueryDataMode mode, QString &err)
{
    qInfo().noquote() << "TradeUtils::QueryDatasFromServer"
                      << QStringLiteral("单次查询%1功能号，查询条件：").arg(functionId)
                      << VxLog::redactRecord(condition);
    NonPageQueryExecuteItem item;
    item.setPrensenter(presenterOr(presenter));
    item.setFunctionId(functionId);
    item.setQueryCondition(condition);
    item.setTotalTimeOut(60000);
    item.run();
    QList<QVariantMap> out;
    if (mode != DataListOnly && !item.headLine.isEmpty())
        out.append(item.headLine);
    if (mode != HeadLineOnly)
        out.append(item.resultRows);
    err = queryError(item, 60000);
    qInfo().noquote() << "TradeUtils::QueryDatasFromServer"
                      << QStringLiteral("单次查询%1功能号，查询结束，结果：%2，原因：%3")
                             .arg(functionId)
                             .arg(item.errorCode())
                             .arg(err);
    return out;
}

QList<QVariantMap> TradeUtils::QueryDatasFromServerByPage(VxPresenterClass *presenter, const QString &functionId,
                                                          const QVariantMap &condition, QString &err, int pageSize,
                                                          int startPageNo, int minInterval, int totalTimeOut)
{
    qInfo().noquote() << "TradeUtils::QueryDatasFromServerByPage"
                      << QStringLiteral("按页码查询%1功能号，查询条件：").arg(functionId)
                      << VxLog::redactRecord(condition);
    const int limit = totalTimeOut < 1 ? 60000 : totalTimeOut;
    PageQueryExecuteItem item;
    item.setPrensenter(presenterOr(presenter));
    item.setFunctionId(functionId);
    item.setQueryCondition(condition);
    // A page size below 1 would never finish a page.
    item.m_pageSize = qMax(1, pageSize);
    item.m_startPageNo = startPageNo;
    item.setSingleQueryMinInterval(minInterval);
    item.setTotalTimeOut(limit);
    item.run();
    err = queryError(item, limit);
    qInfo().noquote() << "TradeUtils::QueryDatasFromServerByPage"
                      << QStringLiteral("按页码查询%1功能号，查询结束，结果：%2，原因：%3")
                             .arg(functionId)
                             .arg(item.errorCode())
                             .arg(err);
    return item.resultRows;
}

QList<QVariantMap> TradeUtils::QueryDatasFromServerByPos(VxPresenterClass *presenter, const QString &functionId,
                                                         const QVariantMap &condition, QString &err, int pageSize,
                                                         const QString &startPos, int minInterval)
{
    qInfo().noquote() << "TradeUtils::QueryDatasFromServerByPos"
                      << QStringLiteral("按定位串查询%1功能号，查询条件：").arg(functionId)
                      << VxLog::redactRecord(condition);
    PosQueryExecuteItem item;
    item.setPrensenter(presenterOr(presenter));
    item.setFunctionId(functionId);
    item.setQueryCondition(condition);
    item.m_pageSize = qMax(1, pageSize);
    item.m_startPos = startPos;
    item.setSingleQueryMinInterval(minInterval);
    item.run();
    err = queryError(item, 0);
    qInfo().noquote() << "TradeUtils::QueryDatasFromServerByPos"
                      << QStringLiteral("按定位串查询%1功能号，查询结束，结果：%2，原因：%3")
                             .arg(functionId)
                             .arg(item.errorCode())
                             .arg(err);
    return item.resultRows;
}

QString TradeUtils::SendRequestToServer(VxPresenterClass *presenter, const QString &functionId,
                                        const QVariantMap &fields, QueryDataMode mode, QString &err,
                                        QList<QVariantMap> &out)
{
    qInfo().noquote() << "TradeUtils::SendRequestToServer"
                      << QStringLiteral("单次发送%1功能号，请求内容：").arg(functionId)
                      << VxLog::redactRecord(fields);
    RequestSendExecuteItem item;
    item.setPrensenter(presenterOr(presenter));
    item.setFunctionId(functionId);
    item.setQueryCondition(fields);
    item.run();
    const QString status = sendStatus(item, mode, err, out);
    qInfo().noquote() << "TradeUtils::SendRequestToServer"
                      << QStringLiteral("单次发送%1功能号，请求结果：%2").arg(functionId, outcome(err));
    return status;
}

QString TradeUtils::SendRequestListToServer(VxPresenterClass *presenter, const QString &functionId,
                                            const QList<QVariantMap> &rows, QueryDataMode mode, QString &err,
                                            QList<QVariantMap> &out)
{
    qInfo().noquote() << "TradeUtils::SendRequestListToServer"
                      << QStringLiteral("单次发送%1功能号，请求内容列表长度：").arg(functionId) << rows.size();
    RequestListSendExecuteItem item;
    item.setPrensenter(presenterOr(presenter));
    item.setFunctionId(functionId);
    item.setQueryListCondition(rows);
    item.run();
    const QString status = sendStatus(item, mode, err, out);
    qInfo().noquote() << "TradeUtils::SendRequestListToServer"
                      << QStringLiteral("单次发送%1功能号，请求结果：%2").arg(functionId, outcome(err));
    return status;
}
