// A 40-column DazazaTableView with 50,000 records takes over accepted column
// settings (rows out, configuration saved and applied, rows back); a
// 200-column configuration file is loaded and saved.

#include <TradeKit/dazazatablecfgfileassist.h>
#include <TradeKit/dazazatableview.h>

#include <vxappfolder/appfolder.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void writeConfig(const QString &name, int columns)
{
    const QString dir = folder().path() + QStringLiteral("/res/dictionary/tableCfg/");
    QDir().mkpath(dir);
    QFile file(dir + name + QStringLiteral(".cfg"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray text = "[General]\nversion=1.230101.1\nSortOn=true\nCheckBoxShow=true\nSerialFormat=1\n[ColumnData]\n";
    for (int c = 0; c < columns; ++c) {
        // Visual order reversed in pairs, so that the view has sections to move.
        const int visual = c % 2 == 0 ? c + 1 : c - 1;
        text += QStringLiteral("%1=%2|列%1|90|%3||%4\n")
                    .arg(c)
                    .arg(visual < columns ? visual : c)
                    .arg(c % 3 == 0 ? 1 : 0)
                    .arg(c == 0 ? QStringLiteral("||1") : QString())
                    .toUtf8();
    }
    text += "[ColumnField]\n";
    for (int c = 0; c < columns; ++c)
        text += QStringLiteral("%1=field%1\n").arg(c).toUtf8();
    file.write(text);
}

void BM_TableTakesOverSettings(benchmark::State &state)
{
    writeConfig(QStringLiteral("Bench40"), 40);
    DazazaTableView view;
    view.SetTableName(QStringLiteral("Bench40"));
    QList<QMap<int, QVariantMap>> rows;
    rows.reserve(50000);
    for (int r = 0; r < 50000; ++r) {
        QMap<int, QVariantMap> row;
        for (int c = 0; c < 40; ++c)
            row.insert(c, {{QStringLiteral("0"), c == 0 ? QString::number(r) : QStringLiteral("v%1").arg(c)}});
        rows << row;
    }
    view.addRecordDataList(rows);
    QMap<int, ColumnCfgStruct> columns = view.cfgAssist()->m_columns;
    for (auto _ : state) {
        // The user hides one column and moves another, as in the panel.
        columns[5].userHidden = !columns[5].userHidden;
        std::swap(columns[7].visualPos, columns[8].visualPos);
        view.acceptTableCfg(columns, TableCommonCfg());
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = view.getRowCount();
}

void BM_LoadAndSave200Columns(benchmark::State &state)
{
    writeConfig(QStringLiteral("Bench200"), 200);
    for (auto _ : state) {
        DazazaTableCfgFileAssist cfg;
        cfg.SetCfgFileName(QStringLiteral("Bench200"));
        cfg.m_columns[3].width = 120 + int(state.iterations() % 7);
        cfg.SaveAll();
    }
}

} // namespace

BENCHMARK(BM_TableTakesOverSettings)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadAndSave200Columns)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFolder::setPath(folder().path());
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
