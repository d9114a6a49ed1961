// Table files of 100,000 rows x 20 columns through the facade, and the
// spread-formula evaluator.

#include <TradeUtils/tradeutils.h>

#include <vxappfolder/appfolder.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

constexpr int Rows = 100000;
constexpr int Columns = 20;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A trading export: codes, names, quantities, prices, amounts, percentages.
const QList<QStringList> &table()
{
    static const QList<QStringList> rows = [] {
        QList<QStringList> t;
        t.reserve(Rows + 1);
        QStringList head;
        for (int c = 0; c < Columns; ++c)
            head << QStringLiteral("列%1").arg(c);
        t << head;
        for (int r = 0; r < Rows; ++r) {
            QStringList row;
            row.reserve(Columns);
            for (int c = 0; c < Columns; ++c) {
                switch (c % 5) {
                case 0: row << QStringLiteral("60%1").arg(r % 10000, 4, 10, QLatin1Char('0')); break;
                case 1: row << QStringLiteral("名称%1").arg(r % 500); break;
                case 2: row << QString::number(r * 100); break;
                case 3: row << QString::number(10.0 + r * 0.01, 'f', 2); break;
                default: row << QStringLiteral("%1%").arg((r % 1000) / 10.0); break;
                }
            }
            t << row;
        }
        return t;
    }();
    return rows;
}

QMap<int, ExportFormat> formats()
{
    QMap<int, ExportFormat> f;
    for (int c = 0; c < Columns; ++c)
        f.insert(c, c % 5 >= 2 ? ExportFormat_Number : ExportFormat_Text);
    return f;
}

void writeTable(benchmark::State &state, const QString &name)
{
    const QString path = folder().filePath(name);
    const QList<QStringList> &rows = table();
    const QMap<int, ExportFormat> f = formats();
    for (auto _ : state) {
        QString err;
        if (!TradeUtils::WriteTableData(rows, path, f, false, ExportFileCode_UTF8, false, err))
            state.SkipWithError(err.toUtf8().constData());
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}

void readTable(benchmark::State &state, const QString &name)
{
    const QString path = folder().filePath(name);
    QString err;
    if (!QFile::exists(path))
        TradeUtils::WriteTableData(table(), path, formats(), false, ExportFileCode_UTF8, false, err);
    for (auto _ : state) {
        const QList<QStringList> rows = TradeUtils::ReadTableData(path, ReadTableCfg_AllRows, err);
        if (rows.size() != Rows + 1)
            state.SkipWithError("row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}

void BM_CsvWrite(benchmark::State &state) { writeTable(state, QStringLiteral("t.csv")); }
void BM_CsvRead(benchmark::State &state) { readTable(state, QStringLiteral("t.csv")); }
void BM_XlsxWrite(benchmark::State &state) { writeTable(state, QStringLiteral("t.xlsx")); }
void BM_XlsxRead(benchmark::State &state) { readTable(state, QStringLiteral("t.xlsx")); }

void BM_CalcFormula(benchmark::State &state)
{
    const QMap<QString, double> v{{QStringLiteral("A.Bid"), 10.5}, {QStringLiteral("B.Ask"), 3.25},
                                  {QStringLiteral("C"), 2}};
    const QString formula = QStringLiteral("(A.Bid-B.Ask*2)/C+(A.Bid-1.5)*0.3");
    double result = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TradeUtils::CalcFormula(formula, v, result));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_CsvWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XlsxWrite)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_XlsxRead)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CalcFormula);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFolder::setPath(folder().path());
    // As installed: debug lines are dropped (log level 1), the rest is not
    // part of what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
