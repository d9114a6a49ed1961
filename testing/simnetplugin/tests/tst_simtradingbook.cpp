// The simulated back end's trading book on the bus: orders answered and
// reported by pushes, cancels, the order and execution lists paged after
// position strings, status questions and scripted repeated or stale pushes.

#include "../simbackend.h"

#include <vxdefine/quorix_fields.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxwidget/vxpresenterclass.h>

#include <QMutex>
#include <QtTest>

using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;
using VxSim::Row;

namespace {

// Sends requests; keeps answers by client message id and every pushed report.
class TradingClient : public VxPresenterClass
{
public:
    TradingClient()
        : VxPresenterClass(QStringLiteral("Test.TradingClient"))
    {
        Sub(pluginPid(), QStringLiteral("210005"), 1);
    }

    QString send(const QString &type, const QList<Row> &rows)
    {
        CPackMessageCommon pack;
        for (int i = 0; i < rows.size(); ++i) {
            if (i > 0)
                pack.AddRow();
            for (auto it = rows.at(i).cbegin(); it != rows.at(i).cend(); ++it)
                pack.AddVaule(it.key(), it.value());
        }
        const QVariant body = pack.GetPackedMsg(false);
        auto *msg = new CMessageCommon;
        msg->SetType(type);
        msg->SetSrcid(pluginPid());
        msg->SetSendToNetFlag(true);
        msg->SetMsg(body);
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        const QString id = unpack.GetAllValue().value(0).value(Sys::clientMsgID).toString();
        sendRequest_Async(msg);
        return id;
    }

    // The answer's rows (head first), waiting up to five seconds.
    QList<Row> await(const QString &id)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            {
                QMutexLocker locker(&lock);
                if (answers.contains(id))
                    return answers.value(id);
            }
            QTest::qWait(5);
        }
        return {};
    }

    QList<Row> awaitPushes(int n)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            {
                QMutexLocker locker(&lock);
                if (pushes.size() >= n)
                    return pushes;
            }
            QTest::qWait(5);
        }
        QMutexLocker locker(&lock);
        return pushes;
    }

    void ProcAsyncCallBack(int, QString, QVariant, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        const QList<Row> rows = unpack.GetAllValue();
        QMutexLocker locker(&lock);
        answers.insert(rows.value(0).value(Sys::clientMsgID).toString(), rows);
    }
    void ProcMsg(QString, QVariant type, QVariant body) override
    {
        if (type.toString() != QLatin1String("210005"))
            return;
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        QMutexLocker locker(&lock);
        pushes.append(unpack.GetAllValue().value(0));
    }

    QMutex lock;
    QMap<QString, QList<Row>> answers;
    QList<Row> pushes;
};

Row order(const QString &clOrdId, const QString &side, const QString &account = QStringLiteral("T1"))
{
    return {{Sec::clOrdID, clOrdId}, {Sec::symbol, "600000"}, {Sec::side, side},   {Sec::orderQty, "1000"},
            {Sec::price, "10.5"},    {UA::tradingAccount, account}};
}

QStringList column(const QList<Row> &rows, const QString &key)
{
    QStringList out;
    for (const Row &r : rows)
        out.append(r.value(key).toString());
    return out;
}

} // namespace

class TestSimTradingBook : public QObject
{
    Q_OBJECT

    VxSim::SimScenario m_scenario;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;
    std::unique_ptr<TradingClient> m_client;

    QString place(const Row &o)
    {
        const QList<Row> answer = m_client->await(m_client->send("210000", {o}));
        return answer.value(1).value(Sec::orderID).toString();
    }
    QList<Row> list(const QString &type, const Row &fields)
    {
        return m_client->await(m_client->send(type, {fields})).mid(1);
    }

private slots:
    void init()
    {
        m_sim.reset(new VxSim::SimBackEnd(m_scenario));
        m_sim->start();
        m_client.reset(new TradingClient);
    }
    void cleanup()
    {
        m_sim.reset();
        m_client.release()->deleteLater();
        QTest::qWait(20);
    }

    void buyIsReportedToItsFill()
    {
        const QString id = place(order("C1", "1"));
        QVERIFY(!id.isEmpty());
        const QList<Row> pushes = m_client->awaitPushes(3);
        QCOMPARE(column(pushes, Sec::orderStatus), (QStringList{"1", "2", "8"}));
        QCOMPARE(column(pushes, Sec::orderID), (QStringList{id, id, id}));
        QCOMPARE(pushes.at(2).value(Sec::cumQty).toString(), QStringLiteral("1000"));
        QVERIFY(!pushes.at(2).value(Quorix_Fields::CustomField::ExecutionID).toString().isEmpty());
        QVERIFY(pushes.at(2).value(Sec::lastTradeTime).toLongLong() > 0);
        QVERIFY(!pushes.at(1).contains(Sec::execID));
    }

    void cancelRestingThenFinished()
    {
        const QString id = place(order("C2", "2"));
        m_client->awaitPushes(2);
        const QList<Row> answer = m_client->await(m_client->send("210012", {{{Sec::orderID, id}}}));
        QCOMPARE(answer.value(0).value(Sys::requestExeStatus).toString(), QStringLiteral("0"));
        QCOMPARE(m_client->awaitPushes(3).value(2).value(Sec::orderStatus).toString(), QStringLiteral("6"));
        // A second cancel finds the order finished.
        m_client->await(m_client->send("210012", {{{Sec::orderID, id}}}));
        const Row failed = m_client->awaitPushes(4).value(3);
        QCOMPARE(failed.value(Sec::orderStatus).toString(), QStringLiteral("E"));
        QVERIFY(!failed.value(Sys::textDescription).toString().isEmpty());
        const QList<Row> unknown = m_client->await(m_client->send("210012", {{{Sec::orderID, "nope"}}}));
        QVERIFY(unknown.value(0).value(Sys::requestExeStatus).toString() != QLatin1String("0"));
    }

    void listsPageAfterPositions()
    {
        QStringList ids;
        for (int i = 0; i < 3; ++i)
            ids.append(place(order(QStringLiteral("L%1").arg(i), "1")));
        place(order("other", "1", "T2"));
        const QList<Row> first = list("210006", {{UA::tradingAccount, "T1"}, {Sys::requestNumber, 2}});
        QCOMPARE(column(first, Sec::orderID), ids.mid(0, 2));
        const QStringList positions = column(first, Sys::positionStr);
        QCOMPARE(positions.at(0).size(), 12);
        QVERIFY(positions.at(0) < positions.at(1));
        const QList<Row> second = list("210006", {{UA::tradingAccount, "T1"},
                                                  {Sys::requestNumber, 2},
                                                  {Sys::positionStr, positions.at(1)}});
        QCOMPARE(column(second, Sec::orderID), ids.mid(2));
        QVERIFY(list("210006", {{UA::tradingAccount, "T1"}, {Sys::positionStr, second.at(0).value(Sys::positionStr)}})
                    .isEmpty());
        // Executions page the same way.
        const QList<Row> executions = list("210088", {{UA::tradingAccount, "T1"}, {Sys::requestNumber, 2}});
        QCOMPARE(column(executions, Sec::orderID), ids.mid(0, 2));
        const QList<Row> rest = list("210088", {{UA::tradingAccount, "T1"},
                                                {Sys::positionStr, executions.at(1).value(Sys::positionStr)}});
        QCOMPARE(column(rest, Sec::orderID), ids.mid(2));
        // A status question names its orders.
        const QList<Row> states = list("210006", {{UA::tradingAccount, "T1"}, {Sec::orderID, ids.at(2) + "," + ids.at(0)}});
        QCOMPARE(column(states, Sec::orderID), (QStringList{ids.at(2), ids.at(0)}));
        QCOMPARE(column(states, Sec::orderStatus), (QStringList{"8", "8"}));
    }

    void listOfOrders()
    {
        const QList<Row> answer =
            m_client->await(m_client->send("210002", {{{Sys::subGroupNumber, 2}}, order("A", "1"), order("B", "2")}));
        QCOMPARE(column(answer.mid(1), Sec::clOrdID), (QStringList{"A", "B"}));
        QCOMPARE(column(m_client->awaitPushes(5), Sec::orderStatus), (QStringList{"1", "2", "8", "1", "2"}));
    }

    void scriptedRepeatedAndStalePushes()
    {
        m_sim->scriptTradingPushes(true, true);
        place(order("R", "1"));
        const QList<Row> pushes = m_client->awaitPushes(5);
        QCOMPARE(column(pushes, Sec::orderStatus), (QStringList{"1", "2", "8", "8", "2"}));
        QCOMPARE(pushes.at(2).value(Quorix_Fields::CustomField::ExecutionID),
                 pushes.at(3).value(Quorix_Fields::CustomField::ExecutionID));
    }
};

VX_TEST_MAIN(TestSimTradingBook)
#include "tst_simtradingbook.moc"
