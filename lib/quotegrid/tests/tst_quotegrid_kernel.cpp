#include <quotegrid/rkdsquery.h>
#include <quotegrid/rkquotecomponentthread.h>
#include <quotegrid/rkworkthread.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <marketstore/rkfinancemanager.h>
#include <rkcore/rkcore.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTest>
#include <QThreadPool>

#include <memory>

using namespace VxTesting;
using Record = RkQuoteComponentThread::Record;

namespace {

Record record(const QString &code, const QString &time = QStringLiteral("93000"))
{
    Record r;
    r.m_sCode = code;
    r.m_sName = QStringLiteral("名称") + code;
    r.m_sSecuId = QStringLiteral("id") + code;
    r.m_iMarket = 1;
    r.m_mapFieldValue.insert(3, time);
    r.m_mapFieldValue.insert(99999, QStringLiteral("x")); // no name
    return r;
}

QList<Record> records(int count)
{
    QList<Record> list;
    for (int i = 0; i < count; ++i)
        list.append(record(QString::number(600000 + i)));
    return list;
}

QString timeName()
{
    return RkFinanceManager::instance()->getIndexFeildData().value(EFinanceFieldIndex(3));
}

} // namespace

class TestQuoteGridKernel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<HttpTestServer> m_server;

    template<typename F>
    void startTask(const RkUc::RkDsRequest &request, F callback, QObject *context)
    {
        QThreadPool::globalInstance()->start(new RkWorkThread<F>(request, callback, context), 0);
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        m_server = std::make_unique<HttpTestServer>();
        QVERIFY(m_server->start());
    }
    void cleanupTestCase()
    {
        QThreadPool::globalInstance()->waitForDone(5000);
        m_server.reset();
    }

    void clockText_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("clock");
        QTest::newRow("plain") << "93000" << "09:30:00";
        QTest::newRow("fraction") << "93000.5" << "09:30:00";
        QTest::newRow("full") << "235959" << "23:59:59";
        QTest::newRow("hour 25") << "250000" << "";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("too long") << "1234567" << "";
    }
    void clockText()
    {
        QFETCH(QString, time);
        QFETCH(QString, clock);
        QCOMPARE(RkQuoteComponentThread::clockText(time), clock);
    }

    // List mode converts every record once, empty codes included, values
    // unchanged; unnamed fields land under the empty key. Map mode skips
    // empty codes, rewrites the time and goes in key order.
    void listAndMapMode()
    {
        RkQuoteComponentThread list;
        QList<Record> input = records(3);
        input.append(record(QString()));
        list.setCodeList(input);
        list.start();
        QVERIFY(list.wait(5000));
        QList<_TableData> rows = list.tableDatas();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).code, QString("600000"));
        QCOMPARE(rows.at(0).id, QString("id600000"));
        QCOMPARE(rows.at(0).tag, -1);
        QCOMPARE(rows.at(0).values.value(timeName()), QString("93000"));
        QCOMPARE(rows.at(0).values.value(QString()), QString("x"));
        QCOMPARE(list.tableGeneration(), list.inputGeneration());

        RkQuoteComponentThread map;
        map.setListMode(false);
        map.setReplaceMode(true);
        map.setCodeList(input); // ignored outside list mode
        map.setZxgMap(RkQuoteComponentThread::RecordMap{
            {"b", record("2", "93000.5")}, {"a", record("1", "bad")}, {"c", record(QString())}});
        map.start();
        QVERIFY(map.wait(5000));
        rows = map.tableDatas();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).code, QString("1"));
        QCOMPARE(rows.at(0).values.value(timeName()), QString());
        QCOMPARE(rows.at(1).values.value(timeName()), QString("09:30:00"));

        list.setZxgMap(RkQuoteComponentThread::RecordMap{{"a", record("1")}}); // ignored in list mode
        QCOMPARE(list.inputGeneration(), quint64(1));
    }

    // Queue mode streams one row per record with a non-empty code; an
    // empty queue ends at once.
    void queueMode()
    {
        RkQuoteComponentThread queue;
        queue.setListMode(false);
        // Collected on this thread: the rows are emitted on the queue's.
        QList<_TableData> rows;
        connect(&queue, &RkQuoteComponentThread::sigUpdateRowData, this,
                [&rows](const TableData &row) { rows.append(row); }, Qt::QueuedConnection);
        queue.start();
        QVERIFY(queue.wait(1000));
        QCoreApplication::processEvents();
        QCOMPARE(rows.size(), 0);

        queue.setZxgMap(RkQuoteComponentThread::RecordMap{{"a", record("1")}, {"b", record(QString())}});
        queue.setZxgMap(RkQuoteComponentThread::RecordMap{{"c", record("3", "93000.5")}});
        queue.start();
        QTRY_COMPARE_WITH_TIMEOUT(rows.size(), 2, 3000);
        QVERIFY(queue.wait(1000));
        const _TableData last = rows.at(1);
        QCOMPARE(last.code, QString("3"));
        QCOMPARE(last.values.value(timeName()), QString("09:30:00"));
    }

    // Setters never wait for a running conversion; the run picks up the
    // newest input before it ends. Destroying a running thread stops it
    // promptly.
    void newInputAndDestruction()
    {
        // The test holds the large input: a setter that replaces it before
        // the run has taken its copy must not spend the measured time freeing it.
        const QList<Record> large = records(200000);
        RkQuoteComponentThread thread;
        thread.setCodeList(large);
        thread.start();
        QElapsedTimer timer;
        timer.start();
        thread.setCodeList(records(5));
        QVERIFY2(timer.elapsed() < 200, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(thread.wait(20000));
        QCOMPARE(thread.tableGeneration(), thread.inputGeneration());
        QCOMPARE(thread.tableDatas().size(), 5);

        auto *running = new RkQuoteComponentThread;
        running->setCodeList(large);
        running->start();
        QTest::qWait(20);
        timer.restart();
        delete running;
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));

        auto *queue = new RkQuoteComponentThread;
        queue->setListMode(false);
        RkQuoteComponentThread::RecordMap many;
        for (const Record &r : records(100))
            many.insert(r.m_sCode, r);
        queue->setZxgMap(many);
        queue->start();
        QTest::qWait(50);
        timer.restart();
        delete queue;
        QVERIFY(timer.elapsed() < 500);
    }

    void insertFilter_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("params");
        QTest::newRow("equal") << "==" << QVariantList{"100924"} << true << R"({"F":"100924"})";
        QTest::newRow("in one") << "in" << QVariantList{1} << true << R"({"F":[1]})";
        QTest::newRow("equal two") << "==" << QVariantList{1, 2} << true << R"({"F":[1,2]})";
        QTest::newRow("unknown op") << "=" << QVariantList{1} << false << "";
        QTest::newRow("no values") << "==" << QVariantList{} << false << "";
    }
    void insertFilter()
    {
        QFETCH(QString, op);
        QFETCH(QVariantList, values);
        QFETCH(bool, ok);
        QFETCH(QString, params);
        RkUc::RkJSContent body;
        QCOMPARE(body.insertFilter("F", op, values), ok);
        if (!ok) {
            QVERIFY(body.isEmpty());
            return;
        }
        QCOMPARE(body.value("filter").toString(), QString("(F %1 :F)").arg(op));
        QCOMPARE(QJsonDocument(body.value("filterParams").toObject()).toJson(QJsonDocument::Compact),
                 params.toUtf8());
    }

    // A repeated parameter keeps the condition but not the value.
    void insertFilterSameParam()
    {
        RkUc::RkJSContent body;
        QVERIFY(body.insertFilter("A", ">=", {1}, "p"));
        QVERIFY(!body.insertFilter("B", "<=", {2}, "p"));
        QCOMPARE(body.value("filter").toString(), QString("(A >= :p) && (B <= :p)"));
        QCOMPARE(body.value("filterParams").toObject().value("p").toInt(), 1);
    }

    void parseEnvelope_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("full") << R"({"state":"7","msg":"m","extend":{},"data":[1]})" << true;
        QTest::newRow("no extend") << R"({"state":0,"msg":"m","data":[1]})" << false;
        QTest::newRow("array") << R"([1,2])" << false;
        QTest::newRow("broken") << R"({"state":)" << false;
    }
    void parseEnvelope()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        RkUc::RkReplyEnvelope out;
        QCOMPARE(RkUc::parseEnvelope(text, out), ok);
        QCOMPARE(out.ok, ok);
        if (ok) {
            QCOMPARE(out.state, 7);
            QCOMPARE(out.data.toArray().size(), 1);
        }
    }

    // The block request goes to the configured service with the block id as
    // a string; the reply reaches the callback on the context's thread, in
    // the order the replies complete (the first one is held open until the
    // second is back, whatever the machine's load); a failure reports its
    // error text; a context destroyed before delivery gets no call.
    void blockRequestRoundTrip()
    {
        const QUrl base = m_server->url("/");
        RkCore::instance()->setValue("servercfg.ini:GlobalSearching/host",
                                     QString("http://127.0.0.1"));
        RkCore::instance()->setValue("servercfg.ini:GlobalSearching/port", base.port());
        QObject owner;
        RkUc::RkServiceContext context(&owner);
        const RkUc::RkDsRequest request = RkUc::blockStocksRequest("100924");
        QCOMPARE(request.url.path(), QString("/bas/ds/data"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value("objId").toInt(), 1002511);
        QCOMPARE(body.value("filter").toString(), QString("(BOAR_ID == :BOAR_ID)"));
        QVERIFY(body.value("filterParams").toObject().value("BOAR_ID").isString());

        HttpResponse slow = HttpResponse::text(R"({"state":0,"msg":"","extend":{},"data":["slow"]})", 200,
                                               "application/json");
        slow.chunkSize = 8;
        slow.chunkIntervalMs = 40;
        m_server->route("POST", "/slow/bas/ds/data", slow);
        m_server->route("POST", "/bas/ds/data",
                        HttpResponse::text(R"({"state":0,"msg":"","extend":{},"data":["600000"]})", 200,
                                           "application/json"));
        m_server->clearRequests();

        // The first reply stays open on a server of its own: all of the body
        // but its last byte (a newline) is sent at once, and it ends when the
        // connection closes.
        HttpTestServer held;
        QVERIFY(held.start());
        HttpResponse open = HttpResponse::text(R"({"state":0,"msg":"","extend":{},"data":["slow"]})" "\n", 200,
                                               "application/json");
        open.noContentLength = true;
        open.stallAfter = open.body.size() - 1;
        held.route("POST", "/bas/ds/data", open);

        QStringList order;
        QThread *gui = QThread::currentThread();
        bool onGui = true;
        auto collect = [&](const QString &tag) {
            return [&order, &onGui, gui, tag](bool isOk, const QByteArray &data) {
                onGui = onGui && QThread::currentThread() == gui;
                RkUc::RkReplyEnvelope envelope;
                order << tag + (isOk && RkUc::parseEnvelope(QString::fromUtf8(data), envelope)
                                    ? envelope.data.toArray().at(0).toString()
                                    : QString("!"));
            };
        };
        RkUc::RkDsRequest heldRequest = request;
        heldRequest.url = held.url("/bas/ds/data");
        startTask(heldRequest, collect("first:"), &owner);
        QTRY_COMPARE_WITH_TIMEOUT(held.requests().size(), 1, 10000);
        startTask(request, collect("second:"), &owner);
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 1, 10000);
        for (QTcpSocket *connection : held.findChildren<QTcpSocket *>())
            connection->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 10000);
        QCOMPARE(order, QStringList({"second:600000", "first:slow"}));
        QVERIFY(onGui);
        for (const HttpRequest &sent : m_server->requests() + held.requests())
            QVERIFY(!sent.hasHeader("kmz-token"));

        RkUc::RkDsRequest missing = request;
        missing.url.setPath("/nowhere");
        startTask(missing, collect("failed:"), &owner);
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 10000);
        QCOMPARE(order.last(), QString("failed:!"));

        RkUc::RkDsRequest slowRequest = request;
        slowRequest.url.setPath("/slow/bas/ds/data");
        auto *gone = new QObject;
        bool called = false;
        startTask(slowRequest, [&called](bool, const QByteArray &) { called = true; }, gone);
        delete gone;
        // The server answers on this thread: keep its event loop running.
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 10000);
        QTest::qWait(50);
        QVERIFY(!called);
    }
};

VX_TEST_MAIN(TestQuoteGridKernel)
#include "tst_quotegrid_kernel.moc"
