// Four threads read pages of the store while its worker applies 100,000
// pushed reports (40,000 new orders of 20 accounts, 60,000 fills with an
// execution each). Readers never wait for the writer and never see a page
// that goes back: totals only grow, rows belong to the account asked and
// come newest first. Run it in a ThreadSanitizer build too (see
// scripts/tsan-orderstore.sh).

#include "storefixture.h"

#include <basetradedatahub/orderdatamanager_fastdb.h>

#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxtesting/testmain.h>

#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

namespace {

constexpr int kAccounts = 20;

// Each hand-over to the worker also passes this lock, which the sanitizer
// sees (Qt's own queue lock it does not).
std::mutex handOver;

class CountingStore : public OrderDataManagerPrivateFastDB
{
public:
    std::atomic<int> orderEvents{0};
    std::atomic<int> executionEvents{0};
    using OrderDataManagerPrivateFastDB::initingQueryFinished;

protected:
    void putEvent(int eventId, const Record *, const QString &) override
    {
        if (eventId == EventMsgID::USERORDERLIST_UPDATEORDER)
            ++orderEvents;
        else if (eventId == EventMsgID::USERORDERLIST_UPDATEEDEXECUTION)
            ++executionEvents;
    }
    bool sendRequest(CMessageCommon *) override { return true; }
    QStringList queryAccounts() override { return {}; }
};

Record report(int i, int orders)
{
    const bool fill = i >= orders;
    const int o = fill ? (i - orders) % orders : i;
    Record r{{Sec::orderID, QStringLiteral("O%1").arg(o)},
             {Sec::clOrdID, QStringLiteral("C%1").arg(o)},
             {Sec::symbol, QStringLiteral("600000")},
             {UA::tradingAccount, QStringLiteral("T%1").arg(o % kAccounts)},
             {Sec::orderQty, "1000"},
             {Sys::createTime, 1766000000000LL + o},
             {Sec::orderStatus, fill ? "7" : "2"},
             {Sec::cumQty, fill ? QString::number(100 + (i - orders) / orders * 100) : QStringLiteral("0")}};
    if (fill) {
        r.insert(Sec::execID, QStringLiteral("X%1").arg(i));
        r.insert(Quorix_Fields::CustomField::ExecutionID, QStringLiteral("E%1").arg(i));
        r.insert(Sec::lastQty, "100");
        r.insert(Sec::lastTradeTime, 1766000000000LL + i);
    }
    return r;
}

// What one reader found wrong (empty: nothing).
struct ReaderResult
{
    QString fault;
    int pages = 0;
};

void readPages(CountingStore *store, int seed, const std::atomic<bool> &done, ReaderResult &result)
{
    QVector<int> orderTotals(kAccounts, 0);
    QVector<int> executionTotals(kAccounts, 0);
    const QStringList statuses{"2", "7", "8"};
    for (int n = seed; !done.load() || n < seed + kAccounts; ++n) {
        const int a = n % kAccounts;
        const QString account = QStringLiteral("T%1").arg(a);
        int total = 0;
        const QList<QVariantMap> orders =
            store->GetOrderListByAccount({{UA::tradingAccount, account}}, total, 0, 100, statuses, {}, {});
        if (total < orderTotals[a] || orders.size() > 100 || orders.size() > total) {
            result.fault = QStringLiteral("order page of %1: %2 rows of %3 after %4")
                               .arg(account).arg(orders.size()).arg(total).arg(orderTotals[a]);
            return;
        }
        orderTotals[a] = total;
        qint64 last = std::numeric_limits<qint64>::max();
        for (const QVariantMap &row : orders) {
            const qint64 time = row.value(Sys::createTime).toLongLong();
            if (row.value(UA::tradingAccount).toString() != account || time > last) {
                result.fault = QStringLiteral("order row %1 out of place").arg(row.value(Sec::orderID).toString());
                return;
            }
            last = time;
        }
        const QList<QVariantMap> executions =
            store->GetExecutionListByAccount({{UA::tradingAccount, account}}, total, 0, 100, {}, {});
        if (total < executionTotals[a] || executions.size() > 100) {
            result.fault = QStringLiteral("execution page of %1: %2 rows of %3 after %4")
                               .arg(account).arg(executions.size()).arg(total).arg(executionTotals[a]);
            return;
        }
        executionTotals[a] = total;
        last = std::numeric_limits<qint64>::max();
        for (const QVariantMap &row : executions) {
            const qint64 time = row.value(Sec::lastTradeTime).toLongLong();
            if (row.value(UA::tradingAccount).toString() != account || time > last) {
                result.fault = QStringLiteral("execution row %1 out of place")
                                   .arg(row.value(Quorix_Fields::CustomField::ExecutionID).toString());
                return;
            }
            last = time;
        }
        ++result.pages;
    }
}

} // namespace

class TestStoreConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fourReadersWhileReportsApply();

private:
    QTemporaryDir m_dir;
};

void TestStoreConcurrency::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(StoreFixture::openDatabase(m_dir));
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::ORDERSTATUSSWITCH, "2", "7|8|6|5|E|9", false);
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::ORDERSTATUSSWITCH, "7", "7|8|6|5", false);
}

void TestStoreConcurrency::cleanupTestCase()
{
    StoreFixture::closeDatabase();
}

void TestStoreConcurrency::fourReadersWhileReportsApply()
{
    const int count = qEnvironmentVariableIntValue("STORE_REPORTS") > 0 ? qEnvironmentVariableIntValue("STORE_REPORTS")
                                                                       : 100000;
    const int orders = count * 2 / 5;
    auto store = std::make_unique<CountingStore>();
    store->slotRefreshData(QVariantMap());
    store->initingQueryFinished();

    std::atomic<bool> done{false};
    QVector<ReaderResult> results(4);
    // Plain threads: their join is a hand-over the sanitizer sees.
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back(readPages, store.get(), t * 5, std::cref(done), std::ref(results[t]));
    CountingStore *target = store.get();
    for (int i = 0; i < count; ++i) {
        std::lock_guard<std::mutex> posting(handOver);
        QMetaObject::invokeMethod(
            target,
            [target, r = QVariantMap(report(i, orders))]() mutable {
                { std::lock_guard<std::mutex> taken(handOver); }
                target->slotReceiveNewExcutionReport(r);
            },
            Qt::QueuedConnection);
    }
    // Twice: the last batch ends after the reports queued before it.
    for (int i = 0; i < 2; ++i)
        QMetaObject::invokeMethod(target, [] { std::lock_guard<std::mutex> last(handOver); },
                                  Qt::BlockingQueuedConnection);
    { std::lock_guard<std::mutex> back(handOver); }
    done = true;
    for (std::thread &t : readers)
        t.join();
    for (const ReaderResult &r : results) {
        QVERIFY2(r.fault.isEmpty(), qPrintable(r.fault));
        QVERIFY(r.pages >= kAccounts);
    }

    // Every report arrived whole: each order and its executions.
    QCOMPARE(store->orderEvents.load(), count);
    QCOMPARE(store->executionEvents.load(), count - orders);
    for (int a = 0; a < kAccounts; ++a) {
        int total = 0;
        const QVariantMap account{{UA::tradingAccount, QStringLiteral("T%1").arg(a)}};
        store->GetOrderListByAccount(account, total, 0, 1, {}, {}, {});
        QCOMPARE(total, orders / kAccounts);
        store->GetExecutionListByAccount(account, total, 0, 1, {}, {});
        QCOMPARE(total, (count - orders) / kAccounts);
    }
    // The first order took every round of fills.
    const QVariantMap first = store->GetOrderDetailByOrderID(QStringLiteral("O0"));
    QCOMPARE(first.value(Sec::orderStatus).toString(), QStringLiteral("7"));
    QCOMPARE(first.value(Sec::cumQty).toString(), QString::number((count - 1) / orders * 100));
    store->exit();
}

VX_TEST_MAIN(TestStoreConcurrency)
#include "tst_concurrency.moc"
