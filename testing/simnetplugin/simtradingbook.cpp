// The simulated back end's trading book: orders placed singly (210000) or as
// a list (210002) are answered, then reported by 210005 pushes to every
// subscriber of the type: pending new, new, and for a buy the fill with its
// execution; a sell rests until cancelled (210012), and a cancel of a
// finished order is reported as a failed cancel ("E"). The order (210006)
// and execution (210088) lists page after a position string; position
// strings are fixed-width counters, so their text order is arrival order.
// A 210006 naming order ids asks for their states. Scripts can repeat each
// fill report or send the new-order report again after the fill (stale).
// A request type the scenario answers from its canned answers stays theirs.

#include "simbackend.h"

#include <vxdefine/quorix_fields.h>
#include <vxmsg/messagecommon.h>
#include <vxdefine/pluginid.h>
#include <vxtradefixtures/scriptedbackend.h>

#include <QDateTime>
#include <QTimer>

using F = Quorix_Fields;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

namespace VxSim {

namespace {

const QString kNewOrderSingle = QStringLiteral("210000");
const QString kNewOrderList = QStringLiteral("210002");
const QString kExecutionReport = QStringLiteral("210005");
const QString kOrderList = QStringLiteral("210006");
const QString kCancel = QStringLiteral("210012");
const QString kExecutionList = QStringLiteral("210088");
const QString kOk = QStringLiteral("0");
const QString kFailed = QStringLiteral("1");
const int kPositionWidth = 12;

// The book of one back end; a child of it.
class TradingBook : public QObject
{
public:
    QList<Row> orders;     // arrival order
    QList<Row> executions; // arrival order
    qint64 serial = 0;
    bool repeatFills = false;
    bool staleAfterFill = false;

    QString nextPosition() { return QStringLiteral("%1").arg(++serial, kPositionWidth, 10, QLatin1Char('0')); }
    int indexOf(const QString &orderId) const
    {
        for (int i = 0; i < orders.size(); ++i)
            if (orders.at(i).value(Sec::orderID).toString() == orderId)
                return i;
        return -1;
    }
};

TradingBook *bookOf(QObject *backEnd)
{
    static const QString name = QStringLiteral("simTradingBook");
    auto *book = static_cast<TradingBook *>(backEnd->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
    if (!book) {
        book = new TradingBook;
        book->setObjectName(name);
        book->setParent(backEnd);
    }
    return book;
}

// The rows after a position string, at most `size`, of one account (any
// when none is named).
QList<Row> pageAfter(const QList<Row> &rows, const Row &request)
{
    const QString account = request.value(UA::tradingAccount).toString();
    const QString after = request.value(Sys::positionStr).toString();
    const int size = request.value(Sys::requestNumber, 1000).toInt();
    QList<Row> page;
    for (const Row &row : rows) {
        if (size > 0 && page.size() >= size)
            break;
        if (!account.isEmpty() && row.value(UA::tradingAccount).toString() != account)
            continue;
        if (row.value(Sys::positionStr).toString() > after)
            page.append(row);
    }
    return page;
}

} // namespace

void SimBackEnd::scriptTradingPushes(bool repeatFills, bool staleAfterFill)
{
    TradingBook *book = bookOf(this);
    book->repeatFills = repeatFills;
    book->staleAfterFill = staleAfterFill;
}

bool SimBackEnd::answerTradingBook(const QString &source, const QString &type, const QList<Row> &rows)
{
    // A canned answer of the scenario keeps precedence.
    if ((type != kNewOrderSingle && type != kNewOrderList && type != kCancel && type != kOrderList
         && type != kExecutionList)
        || m_scenario.answers.contains(type))
        return false;
    TradingBook *book = bookOf(this);
    const Row request = rows.value(0);

    if (type == kOrderList || type == kExecutionList) {
        const QString answer = type == kOrderList ? QStringLiteral("210007") : QStringLiteral("210089");
        Row head{{Sec::massStatusReqType, request.value(Sec::massStatusReqType)}};
        const QString ids = request.value(Sec::orderID).toString();
        if (type == kOrderList && !ids.isEmpty()) {
            // A status question: the orders named, whatever their positions.
            QList<Row> found;
            for (const QString &id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const int i = book->indexOf(id);
                if (i >= 0)
                    found.append(book->orders.at(i));
            }
            sendAnswer(source, answer, request, head, found);
            return true;
        }
        sendAnswer(source, answer, request, head, pageAfter(type == kOrderList ? book->orders : book->executions, request));
        return true;
    }

    if (type == kCancel) {
        const int i = book->indexOf(request.value(Sec::orderID).toString());
        if (i < 0) {
            sendStatus(source, QStringLiteral("210013"), request, kFailed,
                       m_scenario.text(QStringLiteral("unknownOrder"), QStringLiteral("order not found")));
            return true;
        }
        Row &order = book->orders[i];
        sendAnswer(source, QStringLiteral("210013"), request, {{Sec::orderID, order.value(Sec::orderID)}}, {});
        Row report = order;
        if (order.value(Sec::orderStatus).toString() == QLatin1String("2")) {
            order.insert(Sec::orderStatus, QStringLiteral("6"));
            order.insert(Sec::cancelledQty, order.value(Sec::orderQty));
            order.insert(Sys::positionStr, book->nextPosition());
            report = order;
        } else {
            report.insert(Sec::orderStatus, QStringLiteral("E"));
            report.insert(Sys::textDescription,
                          m_scenario.text(QStringLiteral("cancelFinished"), QStringLiteral("order already finished")));
        }
        report.remove(Sys::positionStr);
        QTimer::singleShot(0, this, [this, report] { push(kExecutionReport, {report}); });
        return true;
    }

    // New orders: one row, or a list's order rows after its header.
    const QList<Row> placed = type == kNewOrderList ? rows.mid(1) : rows.mid(0, 1);
    QList<Row> answered;
    QList<Row> reports;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const Row &in : placed) {
        Row order;
        for (const QString &key : {Sec::clOrdID, Sec::symbol, Sec::side, Sec::orderQty, Sec::price, UA::tradingAccount,
                                   UA::assetAccount})
            if (in.contains(key))
                order.insert(key, in.value(key));
        if (!order.contains(UA::tradingAccount))
            order.insert(UA::tradingAccount, request.value(UA::tradingAccount));
        order.insert(Sec::orderID, QStringLiteral("S%1").arg(book->orders.size() + 1, 8, 10, QLatin1Char('0')));
        order.insert(Sys::createTime, now);
        order.insert(Sec::cumQty, QStringLiteral("0"));
        Row pending = order;
        pending.insert(Sec::orderStatus, QStringLiteral("1"));
        order.insert(Sec::orderStatus, QStringLiteral("2"));
        reports << pending << order;
        const Row accepted = order;
        if (order.value(Sec::side).toString() == QLatin1String("1")) {
            order.insert(Sec::orderStatus, QStringLiteral("8"));
            order.insert(Sec::cumQty, order.value(Sec::orderQty));
            const QString position = book->nextPosition();
            Row execution = order;
            execution.insert(Sec::execID, QStringLiteral("X") + position);
            execution.insert(F::CustomField::ExecutionID, QStringLiteral("E") + position);
            execution.insert(Sec::lastQty, order.value(Sec::orderQty));
            execution.insert(Sec::lastPx, order.value(Sec::price));
            execution.insert(Sec::lastTradeTime, now);
            reports << execution;
            if (book->repeatFills)
                reports << execution;
            if (book->staleAfterFill)
                reports << accepted;
            execution.insert(Sys::positionStr, position);
            book->executions.append(execution);
        }
        order.insert(Sys::positionStr, book->nextPosition());
        book->orders.append(order);
        answered.append({{Sec::clOrdID, order.value(Sec::clOrdID)}, {Sec::orderID, order.value(Sec::orderID)}});
    }
    sendAnswer(source, type == kNewOrderList ? QStringLiteral("210003") : QStringLiteral("210001"), request, {},
               answered);
    QTimer::singleShot(0, this, [this, reports] {
        // One report per message, as the trading gateway sends them.
        for (const Row &report : reports)
            push(kExecutionReport, {report});
    });
    return true;
}

} // namespace VxSim
