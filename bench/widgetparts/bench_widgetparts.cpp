// Figures printed with their peers measured in the same run:
//   1. 10,000 single-row updates (three fields, flash on) of a 5,000-row,
//      20-column quote table shown offscreen, beside a QStandardItemModel in a
//      QTableView taking the same cell changes;
//   2. a local sort of 5,000 rows on a column of scaled amounts (万/亿),
//      beside QSortFilterProxyModel sorting the same numbers as doubles;
//   3. ranking a 30,000-entry dictionary per keystroke, beside a
//      QSortFilterProxyModel contains-filter over the same codes.

#include <widgetparts/quickmacro.h>
#include <widgetparts/rktablemodel.h>
#include <widgetparts/rktableview.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
const int kRows = 5000;
const int kColumns = 20;
const int kUpdates = 10000;

QString fieldName(int column)
{
    static const QStringList fixed{QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now"),
                                   QStringLiteral("DifferRange"), QStringLiteral("Amount")};
    return column < fixed.size() ? fixed.at(column) : QStringLiteral("F%1").arg(column);
}

QString scaled(double v)
{
    if (qAbs(v) >= 1e8)
        return QString::number(v / 1e8, 'f', 2) + QStringLiteral("亿");
    if (qAbs(v) >= 1e4)
        return QString::number(v / 1e4, 'f', 2) + QStringLiteral("万");
    return QString::number(v, 'f', 2);
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void benchUpdates()
{
    QList<_TableHHeaderData> headers;
    for (int c = 0; c < kColumns; ++c) {
        _TableHHeaderData h;
        h.text = fieldName(c);
        h.feild = fieldName(c);
        h.isChangeColor = c >= 3 && c <= 5; // the price-like columns
        headers << h;
    }
    QList<TableData> rows;
    auto *standard = new QStandardItemModel(kRows, kColumns);
    for (int r = 0; r < kRows; ++r) {
        TableData d;
        d.code = QString::number(600000 + r);
        d.id = d.code;
        d.market = 1;
        d.name = QStringLiteral("N%1").arg(r);
        for (int c = 3; c < kColumns; ++c)
            d.values.insert(fieldName(c), QString::number(10.0 + r % 97, 'f', 2));
        rows << d;
        for (int c = 0; c < kColumns; ++c)
            standard->setItem(r, c, new QStandardItem(c < 3 ? d.code : d.values.value(fieldName(c))));
    }

    RkTableView view;
    view.resize(1400, 900);
    view.setHHeaderData(headers);
    view.setBackgroundColorChangedEnable(true);
    view.setIsPageChanged(false);
    view.slotCreateTableData(rows);
    view.show();
    QTableView peer;
    peer.resize(1400, 900);
    peer.setModel(standard);
    peer.show();
    // Let both grids lay out and paint once before the clock starts.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        view.viewport()->repaint();
        peer.viewport()->repaint();
    }

    int resets = 0;
    QObject::connect(view.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    // The same changes for both: a row, and its new Now, DifferRange and Amount.
    QRandomGenerator rng(7);
    std::vector<TableData> updates;
    updates.reserve(kUpdates);
    for (int i = 0; i < kUpdates; ++i) {
        TableData u = rows.at(int(rng.bounded(kRows)));
        u.riseFall = int(rng.bounded(2));
        u.values.insert(QStringLiteral("Now"), QString::number(10.0 + i * 0.01, 'f', 2));
        u.values.insert(QStringLiteral("DifferRange"), QString::number((i % 200 - 100) / 10.0, 'f', 2) + QLatin1Char('%'));
        u.values.insert(QStringLiteral("Amount"), scaled(1e4 * (i + 1)));
        updates.push_back(u);
    }

    QElapsedTimer t;
    t.start();
    for (const TableData &u : updates)
        view.slotUpdateTable({u});
    const double oursLoop = msSince(t);
    QCoreApplication::processEvents();
    const double ours = msSince(t);

    t.start();
    for (const TableData &u : updates) {
        const int r = u.code.toInt() - 600000;
        standard->setData(standard->index(r, 3), u.values.value(QStringLiteral("Now")));
        standard->setData(standard->index(r, 4), u.values.value(QStringLiteral("DifferRange")));
        standard->setData(standard->index(r, 5), u.values.value(QStringLiteral("Amount")));
    }
    const double peerLoop = msSince(t);
    QCoreApplication::processEvents();
    const double peerMs = msSince(t);
    std::printf("  (changes %.2f ms, paint %.2f ms; peer changes %.2f ms, paint %.2f ms)\n", oursLoop,
                ours - oursLoop, peerLoop, peerMs - peerLoop);

    std::printf("updates: %d single-row updates on %d x %d shown, flash on: %.2f ms; "
                "QStandardItemModel+QTableView: %.2f ms; ratio %.2fx; resets %d; flashing rows %d\n",
                kUpdates, kRows, kColumns, ours, peerMs, ours / peerMs, resets,
                view.tableModel()->flashingRowCount());
    delete standard;
}

void benchSort()
{
    QList<_TableHHeaderData> headers;
    for (const QString &f : {QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Amount")}) {
        _TableHHeaderData h;
        h.feild = f;
        headers << h;
    }
    QRandomGenerator rng(11);
    QList<TableData> rows;
    QStandardItemModel standard(kRows, 1);
    for (int r = 0; r < kRows; ++r) {
        const double v = (rng.generateDouble() - 0.2) * 5e9;
        TableData d;
        d.code = QString::number(600000 + r);
        d.values.insert(QStringLiteral("Amount"), scaled(v));
        rows << d;
        auto *item = new QStandardItem;
        item->setData(v, Qt::DisplayRole);
        standard.setItem(r, 0, item);
    }
    RkTableModel model;
    model.setHHeaderData(headers);
    double ours = 0;
    double peer = 0;
    const int rounds = 5;
    for (int i = 0; i < rounds; ++i) {
        model.setTableData(rows);
        QElapsedTimer t;
        t.start();
        model.sort(3, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
        ours += msSince(t);

        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&standard);
        t.start();
        proxy.sort(0, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
        peer += msSince(t);
    }
    std::printf("sort: %d rows on a 万/亿 column: %.2f ms; QSortFilterProxyModel on doubles: %.2f ms; ratio %.2fx\n",
                kRows, ours / rounds, peer / rounds, ours / peer);
}

void benchSearch()
{
    const int n = 30000;
    std::vector<std::unique_ptr<quickMacroItem>> items;
    QuickMacroDict dict;
    QStandardItemModel standard(n, 1);
    QRandomGenerator rng(3);
    for (int i = 0; i < n; ++i) {
        const QString code = QStringLiteral("%1.%2").arg(i * 31 % 1000000, 6, 10, QLatin1Char('0'))
                                 .arg(i % 2 ? QStringLiteral("SH") : QStringLiteral("SZ"));
        QString abbr;
        for (int k = 0; k < 4; ++k)
            abbr += QChar('a' + int(rng.bounded(26)));
        items.emplace_back(new quickMacroItem{{QStringLiteral("A股"), code, QStringLiteral("名称%1").arg(i), abbr},
                                              QStringLiteral("view://%1").arg(code)});
        dict.append(items.back().get());
        standard.setItem(i, 0, new QStandardItem(code));
    }
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&standard);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);

    const QStringList keystrokes{QStringLiteral("6"), QStringLiteral("60"), QStringLiteral("600"),
                                 QStringLiteral("6000"), QStringLiteral("p"), QStringLiteral("pf"),
                                 QStringLiteral("sh"), QStringLiteral("名称1")};
    // The widgets index their dictionary once, when they receive it.
    QElapsedTimer t;
    t.start();
    const QuickMacroIndex index(dict);
    const double indexMs = msSince(t);
    double worst = 0;
    double total = 0;
    double plain = 0;
    double peer = 0;
    int results = 0;
    for (const QString &text : keystrokes) {
        t.start();
        results += matchQuickMacroItems(text, dict, index).size();
        const double ms = msSince(t);
        worst = qMax(worst, ms);
        total += ms;
        t.start();
        matchQuickMacroItems(text, dict);
        plain += msSince(t);
        t.start();
        proxy.setFilterFixedString(text);
        peer += msSince(t);
    }
    const int k = keystrokes.size();
    std::printf("search: %d entries, %d keystrokes: %.3f ms a keystroke (worst %.3f ms) over the index "
                "(built once in %.2f ms; %.3f ms without it); QSortFilterProxyModel contains-filter: "
                "%.3f ms a keystroke; ratio %.2fx (%d results)\n",
                n, k, total / k, worst, indexMs, plain / k, peer / k, total / peer, results);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchUpdates();
    benchSort();
    benchSearch();
    return 0;
}
