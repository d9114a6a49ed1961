// Write and read a sheet of 100,000 cells (10,000 rows x 10 columns: text,
// numbers, dates and bools, as an exported trading table holds), and load a
// workbook of 100,000 rows x 20 columns beside openpyxl's read-only mode on
// the same file (python3 run as a child process; left out when missing).

#include <xlsx/xlsxdocument.h>

#include <benchmark/benchmark.h>

#include <xlsx/xlsxcell.h>
#include <xlsx/xlsxworksheet.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

namespace {

constexpr int Rows = 10000;
constexpr int Columns = 10;

// The rows are made once, so that only the workbook work is timed.
const QVector<QVector<QVariant>> &tableRows()
{
    static const QVector<QVector<QVariant>> rows = [] {
        QVector<QVector<QVariant>> t;
        t.reserve(Rows - 1);
        const QDateTime start(QDate(2024, 1, 2), QTime(9, 30));
        for (int r = 2; r <= Rows; ++r) {
            t.append({QStringLiteral("60%1").arg(r, 4, 10, QLatin1Char('0')),
                      QStringLiteral("Name %1").arg(r % 500), r * 100, 10.0 + r * 0.01, r * 1.5,
                      start.addSecs(r), r % 2 == 0, QStringLiteral("Account %1").arg(r % 37), -r,
                      QStringLiteral("Memo")});
        }
        return t;
    }();
    return rows;
}

void fill(QXlsx::Document &doc)
{
    QXlsx::Format header;
    header.setFontBold(true);
    header.setFontSize(14);
    for (int c = 1; c <= Columns; ++c)
        doc.write(1, c, QStringLiteral("Column %1").arg(c), header);
    const auto &rows = tableRows();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < Columns; ++c)
            doc.write(r + 2, c + 1, rows.at(r).at(c));
    }
}

QString fixtureFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString f = dir.filePath(QStringLiteral("read.xlsx"));
        QXlsx::Document doc(f);
        fill(doc);
        doc.save();
        return f;
    }();
    return file;
}

void BM_Write100kCells(benchmark::State &state)
{
    tableRows();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("write.xlsx"));
    for (auto _ : state) {
        QXlsx::Document doc(file);
        fill(doc);
        if (!doc.save())
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}

void BM_Read100kCells(benchmark::State &state)
{
    const QString file = fixtureFile();
    for (auto _ : state) {
        QXlsx::Document doc(file);
        const QXlsx::CellRange range = doc.dimension();
        qint64 seen = 0;
        for (int r = 1; r <= range.lastRow(); ++r) {
            for (int c = 1; c <= range.lastColumn(); ++c)
                seen += doc.read(r, c).isValid() ? 1 : 0;
        }
        if (seen != Rows * Columns)
            state.SkipWithError("wrong cell count");
        benchmark::DoNotOptimize(seen);
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}

constexpr int WideRows = 100000;
constexpr int WideColumns = 20;

// A trading export of 100,000 rows x 20 columns under a header row: codes
// and names as text, quantities, prices and ratios as formatted numbers.
QString wideFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString f = dir.filePath(QStringLiteral("wide.xlsx"));
        QXlsx::Document doc(f);
        QXlsx::Format price;
        price.setNumberFormat(QStringLiteral("0.00"));
        QXlsx::Format ratio;
        ratio.setNumberFormat(QStringLiteral("0.0 %"));
        for (int c = 0; c < WideColumns; ++c) {
            doc.write(1, c + 1, QStringLiteral("Column %1").arg(c + 1));
            if (c % 5 == 3)
                doc.setColumnFormat(c + 1, price);
            else if (c % 5 == 4)
                doc.setColumnFormat(c + 1, ratio);
        }
        for (int r = 0; r < WideRows; ++r) {
            for (int c = 0; c < WideColumns; ++c) {
                QVariant v;
                switch (c % 5) {
                case 0: v = QStringLiteral("60%1").arg(r % 10000, 4, 10, QLatin1Char('0')); break;
                case 1: v = QStringLiteral("Name %1").arg(r % 500); break;
                case 2: v = r * 100; break;
                case 3: v = 10.0 + r * 0.01; break;
                default: v = (r % 1000) / 1000.0; break;
                }
                doc.write(r + 2, c + 1, v);
            }
        }
        return doc.save() ? f : QString();
    }();
    return file;
}

// openpyxl's read-only mode loading the file and visiting every value;
// cells per second, or 0 when python3 or openpyxl is missing.
double openpyxlCellsPerSecond(const QString &file, qint64 expectedCells)
{
    const char *script = R"py(
import sys, time
try:
    import openpyxl
except ImportError:
    sys.exit(3)
start = time.perf_counter()
wb = openpyxl.load_workbook(sys.argv[1], read_only=True)
cells = 0
for row in wb.active.iter_rows(values_only=True):
    for value in row:
        if value is not None:
            cells += 1
wb.close()
print(cells, time.perf_counter() - start)
)py";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), file});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return 0;
    const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
    if (out.size() != 2 || out.at(0).toLongLong() != expectedCells || out.at(1).toDouble() <= 0)
        return 0;
    return double(expectedCells) / out.at(1).toDouble();
}

void BM_Load100kRowsVsOpenpyxl(benchmark::State &state)
{
    const QString file = wideFile();
    if (file.isEmpty()) {
        state.SkipWithError("fixture not written");
        return;
    }
    const qint64 expected = qint64(WideRows + 1) * WideColumns;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        QXlsx::Document doc(file);
        const QXlsx::Worksheet *sheet = doc.currentWorksheet();
        const QXlsx::CellRange range = doc.dimension();
        qint64 seen = 0;
        for (int r = 1; r <= range.lastRow(); ++r) {
            for (int c = 1; c <= range.lastColumn(); ++c) {
                const QXlsx::Cell *cell = sheet->cellAt(r, c);
                seen += cell && cell->value().isValid() ? 1 : 0;
            }
        }
        if (seen != expected)
            state.SkipWithError("wrong cell count");
        benchmark::DoNotOptimize(seen);
    }
    const double ours = double(state.iterations() * expected) * 1e9 / double(qMax<qint64>(1, timer.nsecsElapsed()));
    state.SetItemsProcessed(state.iterations() * expected);
    state.counters["cells/s"] = ours;
    // The peer runs once, after the timed loop, on the same file.
    const double peer = openpyxlCellsPerSecond(file, expected);
    if (peer > 0) {
        state.counters["openpyxl_cells/s"] = peer;
        state.counters["ratio"] = ours / peer;
        state.SetLabel("ratio = our cells/s over openpyxl read-only cells/s");
    } else {
        state.SetLabel("openpyxl not available");
    }
}

BENCHMARK(BM_Write100kCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read100kCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load100kRowsVsOpenpyxl)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
