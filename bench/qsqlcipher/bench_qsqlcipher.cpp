// Insert and select of 100,000 rows through the "SQLITECIPHER" driver, on an
// encrypted file (argument 1) and on a plain one (argument 0).
//
//   build-*/bench/bench_qsqlcipher [--benchmark_filter=...]

#include <qsqlcipher/qsqlcipherdriver.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

const int rowCount = 100000;
const QString password = QStringLiteral("QrBasicStore!PLMK%&");

class Database
{
public:
    Database(const QString &path, bool encrypted)
        : m_name(QStringLiteral("bench%1").arg(++s_serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QSqlCipherDriver::driverName(), m_name);
        db.setDatabaseName(path);
        if (encrypted) {
            db.driver()->open(path, QString(), password, QString(), -1, QStringLiteral("QSQLITE_REMOVE_KEY"));
            db.driver()->open(path, QString(), password, QString(), -1, QStringLiteral("QSQLITE_CREATE_KEY"));
            db.setPassword(password);
        }
        if (!db.open())
            qFatal("open: %s", qPrintable(db.lastError().text()));
        run(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    ~Database()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    void run(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    }

private:
    static int s_serial;
    QString m_name;
};

int Database::s_serial = 0;

const char createTable[] = "CREATE TABLE quote (id INTEGER PRIMARY KEY, code TEXT, price REAL)";

QString codeOf(int i)
{
    return QStringLiteral("SH%1").arg(600000 + i);
}

void fill(const Database &database)
{
    QSqlDatabase db = database.db();
    QVariantList ids;
    QVariantList codes;
    QVariantList prices;
    for (int i = 0; i < rowCount; ++i) {
        ids.append(i);
        codes.append(codeOf(i));
        prices.append(10.0 + i / 100.0);
    }
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO quote VALUES (?, ?, ?)"));
    q.addBindValue(ids);
    q.addBindValue(codes);
    q.addBindValue(prices);
    if (!q.execBatch())
        qFatal("batch: %s", qPrintable(q.lastError().text()));
    db.commit();
}

// One transaction, one prepared statement, one exec per row.
void insertPrepared(benchmark::State &state)
{
    const bool encrypted = state.range(0) != 0;
    QTemporaryDir dir;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Database database(dir.filePath(QStringLiteral("p%1.db").arg(round++)), encrypted);
        database.run(QString::fromLatin1(createTable));
        QSqlDatabase db = database.db();
        state.ResumeTiming();

        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO quote VALUES (?, ?, ?)"));
        for (int i = 0; i < rowCount; ++i) {
            q.bindValue(0, i);
            q.bindValue(1, codeOf(i));
            q.bindValue(2, 10.0 + i / 100.0);
            if (!q.exec())
                state.SkipWithError("insert failed");
        }
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

// One transaction, list-valued bindings through execBatch (building the lists
// is part of the cost, as it is for callers).
void insertBatch(benchmark::State &state)
{
    const bool encrypted = state.range(0) != 0;
    QTemporaryDir dir;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Database database(dir.filePath(QStringLiteral("b%1.db").arg(round++)), encrypted);
        database.run(QString::fromLatin1(createTable));
        state.ResumeTiming();
        fill(database);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

// Every row and column read, forward-only and scrollable.
void selectAll(benchmark::State &state)
{
    const bool encrypted = state.range(0) != 0;
    const bool forwardOnly = state.range(1) != 0;
    QTemporaryDir dir;
    Database database(dir.filePath(QStringLiteral("s.db")), encrypted);
    database.run(QString::fromLatin1(createTable));
    fill(database);
    QSqlDatabase db = database.db();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(forwardOnly);
        q.exec(QStringLiteral("SELECT id, code, price FROM quote"));
        qint64 sum = 0;
        int rows = 0;
        while (q.next()) {
            sum += q.value(0).toLongLong() + q.value(1).toString().size();
            benchmark::DoNotOptimize(q.value(2).toDouble());
            ++rows;
        }
        if (rows != rowCount)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

} // namespace

BENCHMARK(insertPrepared)->ArgName("encrypted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(insertBatch)->ArgName("encrypted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(selectAll)->ArgNames({"encrypted", "forwardOnly"})
    ->Args({1, 1})->Args({0, 1})->Args({1, 0})->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
