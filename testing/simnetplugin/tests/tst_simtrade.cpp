// The simulated back end's trading answers: paged positions, funds,
// subscriptions with a status per request, registrations and alarms; and the
// pages of a position query reaching a presenter over the bus.

#include "../simbackend.h"
#include "../simtrade.h"

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxwidget/vxpresenterclass.h>

#include <QJsonDocument>
#include <QMutex>
#include <QtTest>

using F = Quorix_Fields;
using VxSim::Row;

namespace {

const char *kBlock = R"({
  "positionPageSize": 2,
  "positions": [{"10114": "T1", "48": "1"}, {"10114": "T1", "48": "2"}, {"10114": "T1", "48": "3"},
                {"10114": "T1", "48": "4"}, {"10114": "T1", "48": "5"}, {"10114": "T2", "48": "6"}],
  "portfolioPositions": [{"10114": "T1", "48": "1", "11023": "P1"}],
  "funds": [{"10114": "T1", "11816": "100"}, {"11816": "7"}],
  "subscribeStatuses": ["1", "0"]
})";

struct Answer
{
    QString type;
    QString destination;
    QList<Row> rows;
};

QList<Answer> unpacked(const QList<CMessageCommon *> &messages)
{
    QList<Answer> out;
    for (CMessageCommon *msg : messages) {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(msg->GetMsg(), false);
        out.append({msg->GetType().toString(), msg->GetDstid(), unpack.GetAllValue()});
        delete msg;
    }
    return out;
}

Row request(const QString &type, const Row &fields)
{
    Row row = fields;
    row.insert(F::System::msgType, type);
    row.insert(F::System::clientMsgID, "id-" + type);
    return row;
}

// Sends position queries and keeps every page that comes back.
class PagePresenter : public VxPresenterClass
{
public:
    PagePresenter()
        : VxPresenterClass(QStringLiteral("Test.SimTrade"))
    {
    }
    void ProcAsyncCallBack(int result, QString, QVariant type, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        QMutexLocker locker(&lock);
        pages.append({QString::number(result) + "/" + type.toString(), QString(), unpack.GetAllValue()});
    }
    QMutex lock;
    QList<Answer> pages;
};

} // namespace

class TestSimTrade : public QObject
{
    Q_OBJECT

    VxSim::SimTrade m_trade;

private slots:
    void init()
    {
        QString error;
        QVERIFY2(m_trade.parse(QJsonDocument::fromJson(kBlock).object(), &error), qPrintable(error));
    }

    void badBlock()
    {
        VxSim::SimTrade trade;
        QString error;
        QVERIFY(!trade.parse(QJsonDocument::fromJson(R"({"positionPageSize": 0})").object(), &error));
        QVERIFY(error.contains("positionPageSize"));
    }

    void positionPages_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("pageSizes");
        QTest::newRow("three pages") << "T1" << "0" << QList<int>{2, 2, 1};
        QTest::newRow("one page") << "T2" << "0" << QList<int>{1};
        QTest::newRow("nothing held") << "T9" << "0" << QList<int>{0};
        QTest::newRow("portfolio") << "T1" << "9" << QList<int>{1};
    }
    void positionPages()
    {
        QFETCH(QString, account);
        QFETCH(QString, kind);
        QFETCH(QList<int>, pageSizes);
        const QList<Answer> pages = unpacked(m_trade.answer(
            "client", "140001", {request("140001", {{F::UserAccount::tradingAccount, account}, {F::Security::posReqType, kind}})}));
        QList<int> sizes;
        for (int i = 0; i < pages.size(); ++i) {
            const Row head = pages.at(i).rows.first();
            sizes.append(pages.at(i).rows.size() - 1);
            QCOMPARE(pages.at(i).type, QString("140002"));
            QCOMPARE(pages.at(i).destination, QString("client"));
            QCOMPARE(head.value(F::System::clientMsgID).toString(), QString("id-140001"));
            QCOMPARE(head.value(F::System::requestExeStatus).toString(), QString("0"));
            QCOMPARE(head.value(F::System::hasFollowup).toString(), QString(i + 1 < pages.size() ? "1" : "0"));
            QCOMPARE(head.value(F::Security::posReqType).toString(), kind);
            QCOMPARE(head.value(F::System::subGroupNumber).toInt(), sizes.last());
            for (int r = 1; r < pages.at(i).rows.size(); ++r)
                QCOMPARE(pages.at(i).rows.at(r).value(F::UserAccount::tradingAccount).toString(), account);
        }
        QCOMPARE(sizes, pageSizes);
    }

    void funds()
    {
        const QList<Answer> answers =
            unpacked(m_trade.answer("client", "130001", {request("130001", {{F::UserAccount::tradingAccount, "T3"}})}));
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().type, QString("130002"));
        // The row without an account answers for the one asked.
        QCOMPARE(answers.first().rows.size(), 2);
        QCOMPARE(answers.first().rows.at(1).value(F::UserAccount::tradingAccount).toString(), QString("T3"));
    }

    void subscriptionsAndRegistrations()
    {
        const QList<Row> subscribe{request("161005", {{F::Security::subscriptionRequestType, "1"}}),
                                   {{F::System::subscriptionTopic, "210005"}, {F::UserAccount::tradingAccount, "T1"}},
                                   {{F::System::subscriptionTopic, "210019"}, {F::UserAccount::tradingAccount, "T1"}}};
        // The first request is refused, the second accepted.
        Answer first = unpacked(m_trade.answer("client", "161005", subscribe)).first();
        QCOMPARE(first.type, QString("161006"));
        QCOMPARE(first.rows.first().value(F::System::requestExeStatus).toString(), QString("1"));
        QVERIFY(m_trade.subscribedTopics().isEmpty());
        Answer second = unpacked(m_trade.answer("client", "161005", subscribe)).first();
        QCOMPARE(second.rows.first().value(F::System::requestExeStatus).toString(), QString("0"));
        QCOMPARE(m_trade.subscribedTopics(), (QSet<QString>{"210005/T1", "210019/T1"}));
        QList<Row> unsubscribe = subscribe.mid(0, 2);
        unsubscribe[0].insert(F::Security::subscriptionRequestType, "2");
        unpacked(m_trade.answer("client", "161005", unsubscribe));
        QCOMPARE(m_trade.subscribedTopics(), QSet<QString>{"210019/T1"});

        const Row registration = request("180200", {{F::StockExtraInfomation::subscribeMessageId, "M1"}});
        QCOMPARE(unpacked(m_trade.answer("client", "180200", {registration})).first().type, QString("180201"));
        QCOMPARE(m_trade.registrations(), QSet<QString>{"M1"});
        QCOMPARE(unpacked(m_trade.answer("client", "180202", {registration})).first().type, QString("180203"));
        QVERIFY(m_trade.registrations().isEmpty());
    }

    void alarmsAreKept()
    {
        QVERIFY(m_trade.handles("200"));
        QVERIFY(m_trade.answer("client", "200", {request("200", {{"216051", "disk full"}})}).isEmpty());
        QCOMPARE(m_trade.alarms().size(), 1);
        QCOMPARE(m_trade.alarms().first().value("216051").toString(), QString("disk full"));
    }

    // Over the bus, a presenter gets every page of its query.
    void pagesReachThePresenter()
    {
        VxSim::SimScenario scenario;
        QString error;
        QVERIFY2(scenario.parse(QByteArray(R"({"users": [{"userId": "u", "password": "p"}], "trade": )") + kBlock + "}",
                                &error),
                 qPrintable(error));
        VxSim::SimBackEnd sim(scenario);
        sim.start();
        auto *client = new PagePresenter;
        CPackMessageCommon pack;
        pack.AddVaule(F::System::msgType, "140001");
        pack.AddVaule(F::UserAccount::tradingAccount, "T1");
        pack.AddVaule(F::Security::posReqType, "0");
        auto *msg = new CMessageCommon;
        msg->SetType("140001");
        msg->SetSrcid(client->pluginPid());
        msg->SetSendToNetFlag(true);
        msg->SetMsg(pack.GetPackedMsg(false));
        QCOMPARE(client->sendRequest_Async(msg), 0);
        QTRY_COMPARE_WITH_TIMEOUT(([client] { QMutexLocker l(&client->lock); return client->pages.size(); })(), 3, 5000);
        QTest::qWait(50);
        QMutexLocker locker(&client->lock);
        QCOMPARE(client->pages.size(), 3);
        QCOMPARE(client->pages.last().type, QString("0/140002"));
        QCOMPARE(client->pages.last().rows.first().value(F::System::hasFollowup).toString(), QString("0"));
        locker.unlock();
        client->deleteLater();
    }
};

VX_TEST_MAIN(TestSimTrade)

#include "tst_simtrade.moc"
