#include "simtrade.h"

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxmsg/messagecommon.h>
#include <vxtradefixtures/scriptedbackend.h>

#include <QJsonArray>

using F = Quorix_Fields;

namespace VxSim {

namespace {

const QString kPosition = QStringLiteral("0");
const QString kPortfolio = QStringLiteral("9");

QList<Row> rowsOf(const QJsonValue &value)
{
    QList<Row> rows;
    for (const QJsonValue &v : value.toArray())
        rows.append(v.toObject().toVariantMap());
    return rows;
}

QList<Row> ofAccount(const QList<Row> &rows, const QString &account)
{
    QList<Row> out;
    for (const Row &row : rows) {
        const QString own = row.value(F::UserAccount::tradingAccount).toString();
        if (own.isEmpty() || account.isEmpty() || own == account) {
            Row copy = row;
            if (own.isEmpty() && !account.isEmpty())
                copy.insert(F::UserAccount::tradingAccount, account);
            out.append(copy);
        }
    }
    return out;
}

CMessageCommon *message(const QString &source, const QString &type, const Row &request, Row head,
                        const QList<Row> &data)
{
    head.insert(F::System::clientMsgID, request.value(F::System::clientMsgID));
    if (!head.contains(F::System::requestExeStatus))
        head.insert(F::System::requestExeStatus, QStringLiteral("0"));
    head.insert(F::System::subGroupNumber, data.size());
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    msg->SetDstid(source);
    msg->SetMsg(VxTesting::ScriptedBackEnd::packRows(QList<Row>{head} + data));
    return msg;
}

} // namespace

bool SimTrade::parse(const QJsonObject &block, QString *error)
{
    positionPageSize = block.value(QStringLiteral("positionPageSize")).toInt(positionPageSize);
    if (positionPageSize <= 0) {
        if (error)
            *error = QStringLiteral("\"trade.positionPageSize\" must be positive");
        return false;
    }
    positions = rowsOf(block.value(QStringLiteral("positions")));
    portfolioPositions = rowsOf(block.value(QStringLiteral("portfolioPositions")));
    funds = rowsOf(block.value(QStringLiteral("funds")));
    subscribeStatuses.clear();
    for (const QJsonValue &v : block.value(QStringLiteral("subscribeStatuses")).toArray())
        subscribeStatuses.append(v.toVariant().toString());
    return true;
}

bool SimTrade::handles(const QString &type) const
{
    return type == Quorix_MsgType::positionRequest || type == Quorix_MsgType::fundRequest
           || type == Quorix_MsgType::multipleSubscribeTopicRequest
           || type == Quorix_MsgType::StockExtraInfomation::subscribeRegisterRequest
           || type == Quorix_MsgType::StockExtraInfomation::subscribeCancelRequest
           || type == Quorix_MsgType::OmbrelAlarm;
}

QString SimTrade::nextStatus()
{
    return subscribeStatuses.isEmpty() ? QStringLiteral("0") : subscribeStatuses.takeFirst();
}

QList<CMessageCommon *> SimTrade::answer(const QString &source, const QString &type, const QList<Row> &rows)
{
    const Row request = rows.value(0);
    if (type == Quorix_MsgType::positionRequest)
        return answerPositions(source, request);
    if (type == Quorix_MsgType::fundRequest)
        return {message(source, Quorix_MsgType::fundResponse, request, {},
                        ofAccount(funds, request.value(F::UserAccount::tradingAccount).toString()))};
    if (type == Quorix_MsgType::OmbrelAlarm) {
        m_alarms.append(request);
        return {};
    }
    const QString status = nextStatus();
    const Row head{{F::System::requestExeStatus, status}};
    if (type == Quorix_MsgType::multipleSubscribeTopicRequest) {
        const bool subscribe = request.value(F::Security::subscriptionRequestType).toString() == QLatin1String("1");
        if (status == QLatin1String("0")) {
            for (int i = 1; i < rows.size(); ++i) {
                const QString key = rows.at(i).value(F::System::subscriptionTopic).toString() + QLatin1Char('/')
                                    + rows.at(i).value(F::UserAccount::tradingAccount).toString();
                if (subscribe)
                    m_topics.insert(key);
                else
                    m_topics.remove(key);
            }
        }
        return {message(source, Quorix_MsgType::multipleSubscribeTopicResponse, request, head, {})};
    }
    const QString messageId = request.value(F::StockExtraInfomation::subscribeMessageId).toString();
    if (type == Quorix_MsgType::StockExtraInfomation::subscribeRegisterRequest) {
        if (status == QLatin1String("0"))
            m_registrations.insert(messageId);
        return {message(source, Quorix_MsgType::StockExtraInfomation::subscribeRegisterResponse, request, head, {})};
    }
    m_registrations.remove(messageId);
    return {message(source, Quorix_MsgType::StockExtraInfomation::subscribeCancelResponse, request, head, {})};
}

QList<CMessageCommon *> SimTrade::answerPositions(const QString &source, const Row &request)
{
    const QString kind = request.value(F::Security::posReqType, kPosition).toString();
    const QString account = request.value(F::UserAccount::tradingAccount).toString();
    const QList<Row> data = ofAccount(kind == kPortfolio ? portfolioPositions : positions, account);
    // Every page carries the request's id; all but the last say more follow.
    QList<CMessageCommon *> pages;
    int from = 0;
    do {
        const QList<Row> page = data.mid(from, positionPageSize);
        from += page.size();
        const Row head{{F::System::hasFollowup, from < data.size() ? QStringLiteral("1") : QStringLiteral("0")},
                       {F::Security::posReqType, kind},
                       {F::System::positionStr, QString::number(from)}};
        pages.append(message(source, Quorix_MsgType::positionResponse, request, head, page));
    } while (from < data.size());
    return pages;
}

} // namespace VxSim
