#include <TradeUtils/queryexecuteitems.h>
#include <TradeUtils/tradeutils.h>
#include <TradeUtils/vxpresenterclassmgr.h>

#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>

#include <vxdefine/quorix_fields.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/scriptedbackend.h>
#include <vxwidget/vxpresenterclass.h>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <atomic>

using VxTesting::ScriptedBackEnd;
using Row = QMap<QString, QVariant>;

namespace {
QList<Row> dataRows(int n, const QString &prefix = QStringLiteral("r"))
{
    QList<Row> rows;
    for (int i = 0; i < n; ++i)
        rows << Row{{QStringLiteral("id"), prefix + QString::number(i)}};
    return rows;
}
} // namespace

class TestExecutors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_backEnd = new ScriptedBackEnd;
        m_presenter = new VxPresenterClass(QStringLiteral("execPage"));
        m_presenter->setRequestTimeOut(1);
    }
    void cleanupTestCase()
    {
        delete m_backEnd;
    }

    void pagesByNumber()
    {
        const int before = m_backEnd->requests().size();
        m_backEnd->queue(0, ScriptedBackEnd::page(250, dataRows(100)));
        m_backEnd->queue(0, ScriptedBackEnd::page(250, dataRows(100)));
        m_backEnd->queue(0, ScriptedBackEnd::page(250, dataRows(50)));
        QString err;
        const QList<QVariantMap> rows = TradeUtils::QueryDatasFromServerByPage(
            m_presenter, QStringLiteral("9001"), {{QStringLiteral("k"), 1}}, err, 100, 3, 0, 0);
        QCOMPARE(err, QString());
        QCOMPARE(rows.size(), 250);
        const QList<Row> sent = m_backEnd->requests().mid(before);
        QCOMPARE(sent.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sent.at(i).value(Quorix_Fields::System::pageNo).toInt(), 3 + i);
            QCOMPARE(sent.at(i).value(Quorix_Fields::System::msgType).toString(), QStringLiteral("9001"));
        }
    }

    void pagesByPosition()
    {
        const int before = m_backEnd->requests().size();
        QList<Row> first = dataRows(2);
        first[1].insert(Quorix_Fields::System::positionStr, QStringLiteral("P2"));
        m_backEnd->queue(0, ScriptedBackEnd::page(0, first, QStringLiteral("P0")));
        m_backEnd->queue(0, ScriptedBackEnd::page(0, dataRows(1), QStringLiteral("P9")));
        QString err;
        const QList<QVariantMap> rows = TradeUtils::QueryDatasFromServerByPos(m_presenter, QStringLiteral("9002"), {},
                                                                              err, 2, QStringLiteral("S"));
        QCOMPARE(rows.size(), 3);
        const QList<Row> sent = m_backEnd->requests().mid(before);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).value(Quorix_Fields::System::positionStr).toString(), QStringLiteral("S"));
        QCOMPARE(sent.at(1).value(Quorix_Fields::System::positionStr).toString(), QStringLiteral("P2"));
        QCOMPARE(sent.at(1).value(Quorix_Fields::System::requestNumber).toInt(), 2);
    }

    void fiveFailuresDropEverything()
    {
        m_backEnd->queue(0, ScriptedBackEnd::page(300, dataRows(100)));
        for (int i = 1; i <= 5; ++i)
            m_backEnd->queue(0, {ScriptedBackEnd::failure(QStringLiteral("bad%1").arg(i))});
        QString err;
        const QList<QVariantMap> rows =
            TradeUtils::QueryDatasFromServerByPage(m_presenter, QStringLiteral("9003"), {}, err, 100, 1, 0, 0);
        QVERIFY(rows.isEmpty());
        QCOMPARE(err, QStringLiteral("bad5"));
        QCOMPARE(m_backEnd->pending(), 0);
    }

    void sendCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("answered") << 0 << "0" << "";
        QTest::newRow("timed out") << 1 << "timeout" << QStringLiteral("查询超时");
        QTest::newRow("rejected") << 2 << "fail" << "no";
    }
    void sendCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, status);
        QFETCH(QString, err);
        if (code == 0)
            m_backEnd->queue(0, ScriptedBackEnd::page(1, dataRows(1)));
        else if (code == 2)
            m_backEnd->queue(2, {ScriptedBackEnd::failure(QStringLiteral("no"))});
        else
            m_backEnd->queue(1);
        QString error = QStringLiteral("stale");
        QList<QVariantMap> out{{{QStringLiteral("keep"), 1}}};
        const QString result = TradeUtils::SendRequestToServer(m_presenter, QStringLiteral("9004"),
                                                               {{QStringLiteral("pwd"), QStringLiteral("secret")}},
                                                               HeadLineAndDataList, error, out);
        QCOMPARE(result, status);
        QCOMPARE(error, err);
        QCOMPARE(out.size(), code == 0 ? 3 : 1);
    }

    void listRequestCountsRows()
    {
        const int before = m_backEnd->requests().size();
        m_backEnd->queue(0, ScriptedBackEnd::page(0, {}));
        QString err;
        QList<QVariantMap> out;
        TradeUtils::SendRequestListToServer(m_presenter, QStringLiteral("9005"),
                                            {{{QStringLiteral("a"), 1}}, {{QStringLiteral("a"), 2}}, {{QStringLiteral("a"), 3}}},
                                            DataListOnly, err, out);
        const Row first = m_backEnd->requests().value(before);
        QCOMPARE(first.value(Quorix_Fields::System::subGroupNumber).toInt(), 2);
    }

    void stopFromAnotherThread()
    {
        for (int i = 0; i < 50; ++i)
            m_backEnd->queue(0, ScriptedBackEnd::page(100000, dataRows(10)));
        PageQueryExecuteItem item;
        item.setPrensenter(m_presenter);
        item.setFunctionId(QStringLiteral("9006"));
        item.m_pageSize = 10;
        item.setSingleQueryMinInterval(50);
        QThread *stopper = QThread::create([&item] {
            QThread::msleep(120);
            item.stop();
        });
        stopper->start();
        item.run();
        stopper->wait();
        delete stopper;
        QCOMPARE(item.errorCode(), int(IDazazaQueryExecuteItem::Stopped));
        QVERIFY(item.resultRows.isEmpty());
        QVERIFY(!item.isRunning());
        QTRY_VERIFY(m_backEnd->pending() > 0);
        while (m_backEnd->pending() > 0) {
            QString e;
            TradeUtils::QueryDatasFromServer(m_presenter, QStringLiteral("drain"), {}, DataListOnly, e);
        }
    }

    void totalLimit()
    {
        for (int i = 0; i < 20; ++i)
            m_backEnd->queue(0, ScriptedBackEnd::page(100000, dataRows(10)));
        QString err;
        const QList<QVariantMap> rows =
            TradeUtils::QueryDatasFromServerByPage(m_presenter, QStringLiteral("9007"), {}, err, 10, 1, 60, 100);
        QVERIFY(rows.isEmpty());
        QCOMPARE(err, QStringLiteral("总查询时间超过%1秒，停止查询！").arg(0));
        while (m_backEnd->pending() > 0) {
            QString e;
            TradeUtils::QueryDatasFromServer(m_presenter, QStringLiteral("drain"), {}, DataListOnly, e);
        }
    }

    void requestsAreLoggedMasked()
    {
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { lines << text; });
        m_backEnd->queue(0, ScriptedBackEnd::page(0, {}));
        m_backEnd->queue(0, ScriptedBackEnd::page(0, {}));
        QString err;
        QList<QVariantMap> out;
        const QVariantMap fields{{QStringLiteral("password"), QStringLiteral("hunter2-secret")},
                                 {QStringLiteral("account"), QStringLiteral("A1")}};
        TradeUtils::SendRequestToServer(m_presenter, QStringLiteral("9008"), fields, DataListOnly, err, out);
        TradeUtils::QueryDatasFromServer(m_presenter, QStringLiteral("9009"), fields, DataListOnly, err);
        qInstallMessageHandler(previous);
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("A1")));
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("hunter2-secret")));
        // The back end still received the value.
        QCOMPARE(m_backEnd->requests().last().value(QStringLiteral("password")).toString(), QStringLiteral("hunter2-secret"));
    }

    void holder()
    {
        VxPresenterClassMgr empty;
        QVariant answer(42);
        QCOMPARE(empty.sendRequest_Sync_Block(new CMessageCommon, answer), -3);
        QCOMPARE(answer, QVariant(42));
        QCOMPARE(empty.pluginPid(), QString());

        // Replacing the presenter waits for a blocking send in progress.
        VxPresenterClassMgr holder;
        holder.setPresenter(m_presenter);
        m_backEnd->queue(1); // no answer: the send waits its full time-out
        QThread *sender = QThread::create([&] {
            CPackMessageCommon pack;
            pack.AddVaule(Quorix_Fields::System::msgType, QStringLiteral("9010"));
            auto *msg = new CMessageCommon;
            msg->SetMsg(pack.GetPackedMsg(false));
            msg->SetType(QStringLiteral("9010"));
            QVariant out;
            QCOMPARE(holder.sendRequest_Sync_Block(msg, out), 1);
        });
        sender->start();
        QTRY_VERIFY(m_backEnd->requests().last().value(Quorix_Fields::System::msgType) == QStringLiteral("9010"));
        // The send waits its time-out (a second or more) holding the read
        // lock, so the replacement waits too.
        QElapsedTimer waited;
        waited.start();
        holder.setPresenter(nullptr);
        QVERIFY2(waited.elapsed() > 300, qPrintable(QString::number(waited.elapsed())));
        sender->wait();
        delete sender;
    }

    void nonPagedFailureStillEnds()
    {
        const int before = m_backEnd->requests().size();
        m_backEnd->queue(0, {Row{{Quorix_Fields::System::textDescription, QStringLiteral("why")}}});
        NonPageQueryExecuteItem item;
        item.setPrensenter(m_presenter);
        item.setFunctionId(QStringLiteral("9011"));
        item.run();
        QCOMPARE(item.errorCode(), int(IDazazaQueryExecuteItem::Failure));
        QCOMPARE(item.errorString(), QStringLiteral("why"));
        QCOMPARE(m_backEnd->requests().size(), before + 1);
    }

    void emptyFunctionIdSendsNothing()
    {
        const int before = m_backEnd->requests().size();
        QString err;
        QVERIFY(TradeUtils::QueryDatasFromServer(m_presenter, QString(), {}, DataListOnly, err).isEmpty());
        QCOMPARE(err, QString());
        QCOMPARE(m_backEnd->requests().size(), before);
    }

private:
    ScriptedBackEnd *m_backEnd = nullptr;
    VxPresenterClass *m_presenter = nullptr;
};

VX_TEST_MAIN(TestExecutors)
#include "tst_tradeutils_executors.moc"
