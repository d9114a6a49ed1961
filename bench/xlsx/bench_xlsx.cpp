// Write and read a sheet of 100,000 cells (10,000 rows x 10 columns: text,
// numbers, dates and bools, as an exported trading table holds).

#include <xlsx/xlsxdocument.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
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

BENCHMARK(BM_Write100kCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read100kCells)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
