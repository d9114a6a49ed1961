// 100,000 pushed execution reports (40,000 new orders, 60,000 fills) through
// the order store's slot, beside the same rows written as bare prepared
// statements through the driver and kept in a hash map by order id; then the
// first page of 100 of the order and execution lists of one account out of
// 20 over 100,000 orders, each beside one hand-written statement, quiet and
// while reports arrive.
//
// Two bare peers: the driver's own prepared statements on tables with the
// store's columns and indexes, 1,000 reports per transaction (SQLite's share
// of the work, values converted beforehand), and the earlier peer of QtSql
// statements on small tables, one transaction per report. Beside the wall
// time, the CPU seconds of the writing thread: on a shared machine a phase
// also waits for a core.
//
//   bench_orderstore [reports]          (default 100000)
//   BENCH_PAGE_RUNS=n                   runs per page median (default 30)

#include <basetradedatahub/dazazadbmodels.h>
#include <basetradedatahub/fastdbutils.h>
#include <basetradedatahub/orderdatamanager_fastdb.h>
#include <basetradedatahub/vxfastdbmgr.h>

#include <vxappfolder/appfolder.h>
#include <vxcore/hcoreservices.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxlog/log.h>

#include <qsqlcipher/qsqlcipherstatement.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

using Clock = std::chrono::steady_clock;
using Sec = Quorix_Fields::Security;
using Sys = Quorix_Fields::System;
using UA = Quorix_Fields::UserAccount;

namespace {

class MapSettings : public vxcore::HCoreServices
{
public:
    QVariant settings(const QString &key, const QString &, QSettings::Scope, const QString &) override
    {
        return values.value(key);
    }
    void saveSetting(const QString &key, const QVariant &value, const QString &, QSettings::Scope,
                     const QString &) override
    {
        values.insert(key, value);
    }
    QMap<QString, QVariant> values;
};

class BenchStore : public OrderDataManagerPrivateFastDB
{
public:
    std::atomic<int> events{0};
    using OrderDataManagerPrivateFastDB::initingQueryFinished;

protected:
    void putEvent(int, const Record *, const QString &) override { ++events; }
    bool sendRequest(CMessageCommon *) override { return true; }
    QStringList queryAccounts() override { return {}; }
};

// CPU time of the calling thread: on a machine shared with other work the
// wall time of a phase also counts the time its thread waited for a core.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// A new order report; order o belongs to account o % 20.
Record newOrder(int o)
{
    return Record{{Sec::orderID, QStringLiteral("O%1").arg(o)},
                  {Sec::clOrdID, QStringLiteral("C%1").arg(o)},
                  {Sec::symbol, QStringLiteral("6%1").arg(o % 500, 5, 10, QChar('0'))},
                  {UA::tradingAccount, QStringLiteral("T%1").arg(o % 20)},
                  {UA::assetAccount, QStringLiteral("A%1").arg(o % 20)},
                  {Sec::orderQty, "1000"},
                  {Sec::price, "10.01"},
                  {Sec::side, "1"},
                  {Quorix_Fields::MDCFieldDefine::mdcSecurityType, "ST"},
                  {Quorix_Fields::MDCFieldDefine::mdcSubSecurityType, "SUB"},
                  {Sys::createTime, 1766000000000LL + o},
                  {Sec::orderStatus, "2"},
                  {Sec::cumQty, "0"}};
}

// Reports: order i is created by report i (i < orders); the rest fill
// orders round-robin, each fill with an execution of its own.
std::vector<Record> makeReports(int count)
{
    const int orders = count * 2 / 5;
    std::vector<Record> reports;
    reports.reserve(count);
    for (int i = 0; i < count; ++i) {
        const bool fill = i >= orders;
        const int o = fill ? (i - orders) % orders : i;
        Record r = newOrder(o);
        if (fill) {
            r.insert(Sec::orderStatus, "7");
            r.insert(Sec::cumQty, QString::number(100 + (i - orders) / orders * 100));
            r.insert(Sec::execID, QStringLiteral("X%1").arg(i));
            r.insert(Quorix_Fields::CustomField::ExecutionID, QStringLiteral("E%1").arg(i));
            r.insert(Sec::lastQty, "100");
            r.insert(Sec::lastPx, "10.01");
            r.insert(Sec::lastTradeTime, 1766000000000LL + i);
        }
        reports.push_back(r);
    }
    return reports;
}

// The plan SQLite chooses for a statement, on one line.
void printPlan(QSqlDatabase conn, const char *label, const QString &sql)
{
    QSqlQuery q(conn);
    QStringList steps;
    bool prepared = q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    for (int i = 0; prepared && i < sql.count(QLatin1Char('?')); ++i)
        q.bindValue(i, QStringLiteral("T7"));
    if (prepared && q.exec()) {
        while (q.next())
            steps.append(q.value(q.record().count() - 1).toString());
    } else {
        steps.append(q.lastError().text());
    }
    std::printf("  plan of %s: %s\n", label, qPrintable(steps.join(QStringLiteral("; "))));
}

// A table beside the store's with its columns and indexes.
QString createLike(QSqlDatabase conn, const dbTableDescriptor &table, const QString &name)
{
    QSqlQuery q(conn);
    QStringList columns;
    for (const dbFieldDescriptor &f : table.fields) {
        const bool number = f.type != tpString && f.type != tpStdString;
        columns.append(f.name + (number ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT")));
    }
    q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QStringLiteral(", "))));
    // As the database makes them: no index of a field alone where an index
    // over several fields starts with it.
    QStringList leading;
    for (const QStringList &fields : table.compositeIndexes)
        leading.append(fields.value(0));
    for (const dbFieldDescriptor &f : table.fields) {
        if (f.indexType != dbNoIndex && !leading.contains(f.name))
            q.exec(QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(name, f.name));
    }
    for (const QStringList &fields : table.compositeIndexes) {
        QStringList names = fields;
        names.replaceInStrings(QStringLiteral(" desc"), QString());
        q.exec(QStringLiteral("CREATE INDEX %1_%2 ON %1 (%3)")
                   .arg(name, names.join(QLatin1Char('_')), QStringList(fields).join(QStringLiteral(", "))));
    }
    return name;
}

// A report's values bound to the columns of a table they fill, converted
// before the timing: column index and UTF-8 text.
using BoundValues = std::vector<std::pair<int, QByteArray>>;
BoundValues boundValues(const Record &r, const QString &table, const dbTableDescriptor &descriptor)
{
    BoundValues values;
    for (int i = 0; i < descriptor.fields.size(); ++i) {
        const QString key = FastdbUtils::getDbFieldName(table, descriptor.fields.at(i).name);
        if (!key.isEmpty() && r.contains(key))
            values.emplace_back(i, r.value(key).toString().toUtf8());
    }
    return values;
}

// The store's work for the reports as bare prepared statements: look-up,
// insert or update of the order (status and filled quantity), look-up and
// insert of the execution.
double runBareStatements(QSqlDatabase conn, const std::vector<Record> &reports, double *cpuSec)
{
    const dbTableDescriptor &orders = DBModels::EntrustModel::dbDescriptor();
    const dbTableDescriptor &executions = DBModels::ExecutionModel::dbDescriptor();
    const QString o = createLike(conn, orders, QStringLiteral("bare_orders"));
    const QString e = createLike(conn, executions, QStringLiteral("bare_executions"));
    const int status = orders.fieldIndex(QStringLiteral("ordStatus"));
    const int cum = orders.fieldIndex(QStringLiteral("cumQty"));
    const int rid = orders.fieldIndex(QStringLiteral("rid"));
    const int entrustRef = executions.fieldIndex(QStringLiteral("entrustRef"));
    struct Prepared
    {
        QByteArray orderId;
        QByteArray executionId;
        BoundValues order;
        BoundValues execution;
    };
    std::vector<Prepared> rows;
    rows.reserve(reports.size());
    for (const Record &r : reports) {
        rows.push_back({r.value(Sec::orderID).toString().toUtf8(),
                        r.value(Quorix_Fields::CustomField::ExecutionID).toString().toUtf8(),
                        boundValues(r, DazazaDBModels::kEntrustTable, orders),
                        r.contains(Sec::execID) ? boundValues(r, DazazaDBModels::kExecutionTable, executions)
                                                : BoundValues()});
    }
    auto marks = [](int n) {
        QStringList m;
        for (int i = 0; i < n; ++i)
            m.append(QStringLiteral("?"));
        return m.join(QStringLiteral(", ")).toUtf8();
    };
    QSqlCipherStatement find, nextRid, insertOrder, update, findExecution, insertExecution, begin, commit;
    find.prepare(conn, "SELECT rowid, ordStatus, cumQty FROM " + o.toUtf8() + " WHERE orderId = ?");
    nextRid.prepare(conn, "SELECT COALESCE(MAX(rid), 0) + 1 FROM " + o.toUtf8());
    insertOrder.prepare(conn, "INSERT INTO " + o.toUtf8() + " VALUES (" + marks(orders.fields.size()) + ")");
    update.prepare(conn, "UPDATE " + o.toUtf8() + " SET ordStatus = ?, cumQty = ? WHERE rowid = ?");
    findExecution.prepare(conn, "SELECT rowid FROM " + e.toUtf8() + " WHERE clientExecutionId = ?");
    insertExecution.prepare(conn, "INSERT INTO " + e.toUtf8() + " VALUES (" + marks(executions.fields.size()) + ")");
    begin.prepare(conn, "BEGIN IMMEDIATE");
    commit.prepare(conn, "COMMIT");
    // Columns a report leaves out stay empty.
    for (int i = 0; i < orders.fields.size(); ++i)
        insertOrder.bindText(i, "");
    for (int i = 0; i < executions.fields.size(); ++i)
        insertExecution.bindText(i, "");

    const auto t0 = Clock::now();
    const double cpu0 = threadCpuSeconds();
    int inTransaction = 0;
    for (const Prepared &r : rows) {
        if (inTransaction++ == 0)
            begin.exec();
        find.bindText(0, r.orderId.constData(), r.orderId.size());
        qint64 ref = 0;
        if (find.step() == QSqlCipherStatement::Row) {
            ref = find.columnInt64(0);
            find.reset();
            for (const auto &v : r.order) {
                if (v.first == status)
                    update.bindText(0, v.second.constData(), v.second.size());
                else if (v.first == cum)
                    update.bindText(1, v.second.constData(), v.second.size());
            }
            update.bindInt64(2, ref);
            update.exec();
        } else {
            find.reset();
            nextRid.step();
            insertOrder.bindInt64(rid, nextRid.columnInt64(0));
            nextRid.reset();
            for (const auto &v : r.order)
                insertOrder.bindText(v.first, v.second.constData(), v.second.size());
            insertOrder.exec();
            ref = insertOrder.lastInsertRowId();
        }
        if (!r.execution.empty()) {
            findExecution.bindText(0, r.executionId.constData(), r.executionId.size());
            const bool seen = findExecution.step() == QSqlCipherStatement::Row;
            findExecution.reset();
            if (!seen) {
                for (const auto &v : r.execution)
                    insertExecution.bindText(v.first, v.second.constData(), v.second.size());
                insertExecution.bindInt64(entrustRef, ref);
                insertExecution.exec();
            }
        }
        if (inTransaction == 1000) {
            commit.exec();
            inTransaction = 0;
        }
    }
    if (inTransaction > 0)
        commit.exec();
    *cpuSec = threadCpuSeconds() - cpu0;
    return seconds(Clock::now() - t0);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    // The program's log: its handler at the shipped level (debug lines dropped).
    const QString appDir = dir.path() + QStringLiteral("/app");
    QDir().mkpath(appDir + QStringLiteral("/res"));
    QFile::copy(QFileInfo(QStringLiteral(BENCH_FASTDB_TABLES)).path() + QStringLiteral("/config.ini"),
                appDir + QStringLiteral("/res/config.ini"));
    AppFolder::setPath(appDir);
    logInit(1, dir.path() + QStringLiteral("/log"), QString());
    std::printf("log level %d from the shipped config.ini\n", currentLogLevel());
    MapSettings settings;
    vxcore::HCoreServices::setCurrent(&settings);
    FastdbUtils::setConfigFile(QStringLiteral(BENCH_FASTDB_TABLES));
    VxFastDBMgr::instance()->init(QStringLiteral("bench"), nullptr, dir.path());

    // Fills move new orders on and later fills add to earlier ones.
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::ORDERSTATUSSWITCH, "2", "7|8|6|5|E|9", false);
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::ORDERSTATUSSWITCH, "7", "7|8|6|5", false);
    const std::vector<Record> reports = makeReports(count);

    // The store's slot.
    BenchStore store;
    store.slotRefreshData(QVariantMap());
    // As the presenter's queued signal delivers them to the store's thread.
    BenchStore *target = &store;
    double storeCpu = 0;
    auto storeThreadCpu = [target, &storeCpu](double sign) {
        QMetaObject::invokeMethod(
            target, [&storeCpu, sign] { storeCpu += sign * threadCpuSeconds(); }, Qt::BlockingQueuedConnection);
    };
    storeThreadCpu(-1);
    auto t0 = Clock::now();
    for (const Record &r : reports) {
        QMetaObject::invokeMethod(
            target, [target, copy = QVariantMap(r)]() mutable { target->slotReceiveNewExcutionReport(copy); },
            Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        target, [] {}, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        target, [] {}, Qt::BlockingQueuedConnection);
    const double storeSec = seconds(Clock::now() - t0);
    storeThreadCpu(1);

    // Bare prepared statements: look-up, insert or update, execution insert,
    // one transaction per report.
    dbDatabase *db = VxFastDBMgr::instance()->database();
    QSqlDatabase conn = db->connection();
    {
        QSqlQuery q(conn);
        q.exec("CREATE TABLE bare_o (orderId TEXT, account TEXT, status TEXT, cum TEXT, body TEXT)");
        q.exec("CREATE INDEX bare_o_id ON bare_o(orderId)");
        q.exec("CREATE TABLE bare_e (execId TEXT, orderRef INTEGER, qty TEXT)");
        q.exec("CREATE INDEX bare_e_id ON bare_e(execId)");
    }
    QSqlQuery find(conn), ins(conn), upd(conn), findE(conn), insE(conn), begin(conn), commit(conn);
    find.prepare("SELECT rowid FROM bare_o WHERE orderId = ?");
    ins.prepare("INSERT INTO bare_o VALUES (?, ?, ?, ?, ?)");
    upd.prepare("UPDATE bare_o SET status = ?, cum = ? WHERE rowid = ?");
    findE.prepare("SELECT rowid FROM bare_e WHERE execId = ?");
    insE.prepare("INSERT INTO bare_e VALUES (?, ?, ?)");
    begin.prepare("BEGIN IMMEDIATE");
    commit.prepare("COMMIT");
    t0 = Clock::now();
    for (const Record &r : reports) {
        begin.exec();
        find.bindValue(0, r.value(Sec::orderID));
        find.exec();
        qlonglong ref;
        if (find.next()) {
            ref = find.value(0).toLongLong();
            find.finish();
            upd.bindValue(0, r.value(Sec::orderStatus));
            upd.bindValue(1, r.value(Sec::cumQty));
            upd.bindValue(2, ref);
            upd.exec();
        } else {
            find.finish();
            ins.bindValue(0, r.value(Sec::orderID));
            ins.bindValue(1, r.value(UA::tradingAccount));
            ins.bindValue(2, r.value(Sec::orderStatus));
            ins.bindValue(3, r.value(Sec::cumQty));
            ins.bindValue(4, r.value(Sec::price));
            ins.exec();
            ref = ins.lastInsertId().toLongLong();
        }
        if (r.contains(Sec::execID)) {
            findE.bindValue(0, r.value(Quorix_Fields::CustomField::ExecutionID));
            findE.exec();
            const bool seen = findE.next();
            findE.finish();
            if (!seen) {
                insE.bindValue(0, r.value(Quorix_Fields::CustomField::ExecutionID));
                insE.bindValue(1, ref);
                insE.bindValue(2, r.value(Sec::lastQty));
                insE.exec();
            }
        }
        commit.exec();
    }
    const double bareSec = seconds(Clock::now() - t0);
    double nativeCpu = 0;
    const double nativeSec = runBareStatements(conn, reports, &nativeCpu);
    {
        QSqlQuery q(conn);
        q.exec("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()");
        q.next();
        std::printf("database file after the pushes: %.1f MiB\n", q.value(0).toDouble() / 1048576.0);
    }

    // A hash map by order id.
    std::unordered_map<std::string, Record> orders;
    std::unordered_map<std::string, Record> executions;
    t0 = Clock::now();
    for (const Record &r : reports) {
        orders[r.value(Sec::orderID).toString().toStdString()] = r;
        if (r.contains(Sec::execID))
            executions[r.value(Quorix_Fields::CustomField::ExecutionID).toString().toStdString()] = r;
    }
    const double mapSec = seconds(Clock::now() - t0);

    std::printf("reports: %d (events posted %d)\n", count, store.events.load());
    std::printf("store slot:        %8.0f reports/s (%.2f s)  per CPU second of its thread %.0f\n",
                count / storeSec, storeSec, count / storeCpu);
    std::printf("bare statements:   %8.0f reports/s (%.2f s)  store/bare %.2f  per CPU second %.0f (store/bare %.2f)\n",
                count / nativeSec, nativeSec, nativeSec / storeSec, count / nativeCpu, nativeCpu / storeCpu);
    std::printf("QtSql statements:  %8.0f reports/s (%.2f s)  store/QtSql %.2f  (one transaction per report)\n",
                count / bareSec, bareSec, bareSec / storeSec);
    std::printf("hash map:          %8.0f reports/s (%.3f s)  store/map %.4f\n", count / mapSec, mapSec,
                mapSec / storeSec);

    // Up to 100,000 orders of the 20 accounts for the queries: further new
    // orders through the slot, untimed.
    const int orderCount = count * 2 / 5;
    for (int o = orderCount; o < count; ++o) {
        QMetaObject::invokeMethod(
            target, [target, copy = QVariantMap(newOrder(o))]() mutable { target->slotReceiveNewExcutionReport(copy); },
            Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        target, [] {}, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        target, [] {}, Qt::BlockingQueuedConnection);
    {
        QSqlQuery q(conn);
        q.exec("SELECT COUNT(*) FROM EntrustModel");
        q.next();
        std::printf("orders for the queries: %lld\n", q.value(0).toLongLong());
    }

    // First pages of one account.
    store.initingQueryFinished();
    const QVariantMap account{{UA::tradingAccount, "T7"}};
    const int pageRuns =
        qEnvironmentVariableIntValue("BENCH_PAGE_RUNS") > 0 ? qEnvironmentVariableIntValue("BENCH_PAGE_RUNS") : 30;
    auto pageTimes = [&](auto run) {
        std::vector<double> ms;
        for (int i = 0; i < pageRuns; ++i) {
            const auto s = Clock::now();
            run();
            ms.push_back(seconds(Clock::now() - s) * 1000);
        }
        return median(ms);
    };
    int total = 0;
    int rows = 0;
    const double orderMs = pageTimes([&] {
        rows = store.GetOrderListByAccount(account, total, 0, 100, {"2", "7", "8"}, {}, {}).size();
    });
    std::printf("GetOrderListByAccount first page: %d of %d rows, median %.2f ms\n", rows, total, orderMs);
    if (qEnvironmentVariableIsSet("BENCH_PROBE")) {
        const double selMs = pageTimes([&] {
            dbCursor<DBModels::EntrustModel> c(dbCursorViewOnly, true);
            dbQuery q;
            q.append("tradingAccount=").add(QByteArray("T7")).append("and ordStatus StrInList").add(QByteArray("2,7,8")).append("order by createTime desc");
            rows = c.select(q);
        });
        const double loadMs = pageTimes([&] {
            dbCursor<DBModels::EntrustModel> c(dbCursorViewOnly, true);
            dbQuery q;
            q.append("tradingAccount=").add(QByteArray("T7")).append("and ordStatus StrInList").add(QByteArray("2,7,8")).append("order by createTime desc");
            rows = c.select(q);
            for (int i = 0; i < 99; ++i) c.next();
        });
        std::printf("probe: select %.2f ms, select+100 loads %.2f ms\n", selMs, loadMs);
    }
    const double execMs = pageTimes([&] {
        rows = store.GetExecutionListByAccount(account, total, 0, 100, {}, {}).size();
    });
    std::printf("GetExecutionListByAccount first page: %d of %d rows, median %.2f ms\n", rows, total, execMs);
    // One hand-written statement per page: the page's rows alone (orders;
    // executions with their orders' columns); the driver reads every
    // column of a row as it steps onto it.
    QSqlQuery hand(conn);
    hand.setForwardOnly(true);
    hand.prepare("SELECT * FROM EntrustModel WHERE tradingAccount = ? AND ordStatus IN (?, ?, ?) "
                 "ORDER BY createTime DESC LIMIT 100");
    QSqlQuery handExec(conn);
    handExec.setForwardOnly(true);
    // (The page's ids first: sorting whole joined rows costs several times more.)
    handExec.prepare("SELECT e.*, o.* FROM (SELECT x.rowid AS id FROM ExecutionModel x JOIN EntrustModel a "
                     "ON a.rowid = x.entrustRef WHERE a.tradingAccount = ? ORDER BY x.execTime DESC LIMIT 100) p "
                     "JOIN ExecutionModel e ON e.rowid = p.id JOIN EntrustModel o ON o.rowid = e.entrustRef "
                     "ORDER BY e.execTime DESC");
    auto readAll = [&](QSqlQuery &q) {
        q.exec();
        rows = 0;
        while (q.next())
            ++rows;
        q.finish();
    };
    auto handOrders = [&] {
        hand.bindValue(0, "T7");
        hand.bindValue(1, "2");
        hand.bindValue(2, "7");
        hand.bindValue(3, "8");
        readAll(hand);
    };
    auto handExecutions = [&] {
        handExec.bindValue(0, "T7");
        readAll(handExec);
    };
    const double handMs = pageTimes(handOrders);
    std::printf("hand-written order statement: %d rows, median %.2f ms; store/hand %.1f\n", rows, handMs,
                orderMs / handMs);
    const double handExecMs = pageTimes(handExecutions);
    std::printf("hand-written execution statement: %d rows, median %.2f ms; store/hand %.1f\n", rows, handExecMs,
                execMs / handExecMs);
    printPlan(conn, "the hand-written order statement", hand.lastQuery());
    printPlan(conn, "the hand-written execution statement", handExec.lastQuery());
    printPlan(conn, "the order page's count",
              "SELECT COUNT(*) FROM EntrustModel t WHERE t.tradingAccount = ? AND t.ordStatus IN (?, ?, ?)");
    printPlan(conn, "the order page's ids",
              "SELECT t.rowid FROM EntrustModel t WHERE t.tradingAccount = ? AND t.ordStatus IN (?, ?, ?) "
              "ORDER BY t.createTime DESC LIMIT ? OFFSET ?");
    printPlan(conn, "the execution page (counted in the same pass)",
              "SELECT t.rowid FROM ExecutionModel t LEFT JOIN EntrustModel r0 ON r0.rowid = t.entrustRef "
              "WHERE r0.tradingAccount = ? ORDER BY t.execTime DESC");

    // The same pages while reports arrive on another thread.
    std::atomic<bool> stop{false};
    QThread *writer = QThread::create([&] {
        int i = 0;
        while (!stop) {
            QVariantMap r = reports[static_cast<size_t>(count * 2 / 5 + i % (count * 3 / 5))];
            r.insert(Quorix_Fields::CustomField::ExecutionID, QStringLiteral("W%1").arg(i));
            r.insert(Sec::cumQty, QString::number(100000 + i));
            QMetaObject::invokeMethod(
                target, [target, r]() mutable { target->slotReceiveNewExcutionReport(r); },
                Qt::BlockingQueuedConnection);
            ++i;
        }
    });
    writer->start();
    QThread::msleep(100);
    const double busyOrderMs = pageTimes([&] {
        rows = store.GetOrderListByAccount(account, total, 0, 100, {"2", "7", "8"}, {}, {}).size();
    });
    const double busyExecMs = pageTimes([&] {
        rows = store.GetExecutionListByAccount(account, total, 0, 100, {}, {}).size();
    });
    const double busyHandMs = pageTimes(handOrders);
    const double busyHandExecMs = pageTimes(handExecutions);
    stop = true;
    writer->wait();
    delete writer;
    std::printf("while reports arrive: orders median %.2f ms (hand %.2f, store/hand %.1f), "
                "executions median %.2f ms (hand %.2f, store/hand %.1f)\n",
                busyOrderMs, busyHandMs, busyOrderMs / busyHandMs, busyExecMs, busyHandExecMs,
                busyExecMs / busyHandExecMs);
    store.exit();
    VxFastDBMgr::instance()->exit();
    vxcore::HCoreServices::setCurrent(nullptr);
    return 0;
}
