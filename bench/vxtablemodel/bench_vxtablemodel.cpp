// The framework table model on the hot paths of a trading table, each next
// to QStandardItemModel doing the same work in the same run, with a table
// view attached (offscreen) to both.
//
//   bench_vxtablemodel [rounds [rows]]   (default 5 rounds of 100,000 rows; medians)
//
// load      100,000 records of 20 fields into an empty model: the model call
//           only (records, and the peer's items, are made beforehand)
// updates   10,000 keyed updates of 3 fields each, keys spread over the rows.
//           Each side is timed for what a caller does per incoming message:
//           make the update from the message's values (the framework model
//           takes a record, the peer takes its cells' role values) and hand it
//           over. The peer finds its row through a hash the caller keeps, as
//           it has no key index of its own.
// sort      one sort by a number column, descending
// filter    a column filter that keeps about half the rows (the peer: a
//           QSortFilterProxyModel on a fixed string)
// filtered  the same 10,000 updates with the filter on, against the updates
//           without it

#include <vxwidget/vxtablemodel.h>
#include <vxwidget/vxtablemodel_p.h>

#include <QApplication>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <vector>

using Record = QMap<int, QVariantMap>;
using Clock = std::chrono::steady_clock;

namespace {

int kRows = 100000;
const int kFields = 20;
const int kUpdates = 10000;
const int kSideField = 1;
const int kPriceField = 5;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QString keyOf(int i)
{
    return QStringLiteral("ORD%1").arg(i, 7, 10, QLatin1Char('0'));
}

// The typed value of field f of row i: texts, integers and prices.
QVariant valueOf(int i, int f)
{
    switch (f % 4) {
    case 0:
        return f == 0 ? QVariant(keyOf(i)) : QVariant(QStringLiteral("T%1-%2").arg(f).arg(i % 977));
    case 1:
        return f == kSideField ? QVariant(QString::number(i % 2)) : QVariant((i * 7 + f) % 100000);
    case 2:
        return (i % 9973) * 0.01 + f;
    default:
        return qint64(1709256600000) + i;
    }
}

QVariantMap cell(const QVariant &value)
{
    return QVariantMap{{QStringLiteral("0"), value.toString()}, {QStringLiteral("256"), value}};
}

Record record(int i)
{
    Record r;
    for (int f = 0; f < kFields; ++f)
        r.insert(f, cell(valueOf(i, f)));
    return r;
}

// An update: the key and three changed fields (price, quantity, time).
struct Update
{
    int row;
    QVariant price, quantity, time;
};

std::vector<Update> updates(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, kRows - 1);
    std::vector<Update> list;
    for (int u = 0; u < kUpdates; ++u) {
        const int row = pick(random);
        list.push_back({row, 1000.0 + u * 0.01, 100 + u, qint64(1709300000000) + u});
    }
    return list;
}

// The record a caller makes for an update and drops once it is handed over.
Record updateRecord(const Update &u)
{
    Record r;
    r.insert(0, cell(keyOf(u.row)));
    r.insert(kPriceField, cell(u.price));
    r.insert(6, cell(u.quantity));
    r.insert(7, cell(u.time));
    return r;
}

QList<QVariantMap> heads()
{
    QList<QVariantMap> list;
    for (int f = 0; f < kFields; ++f)
        list.append(QVariantMap{{QStringLiteral("Head_DisplayRole"), QStringLiteral("F%1").arg(f)},
                                {QStringLiteral("Head_ColumnIndex"), f}});
    return list;
}

std::map<QString, std::vector<double>> figures;

void note(const char *name, double ms)
{
    std::fprintf(stderr, "  %s %.1f ms\n", name, ms);
    figures[QString::fromLatin1(name)].push_back(ms);
}

double median(const char *name)
{
    std::vector<double> v = figures[QString::fromLatin1(name)];
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The records are handed over as a caller hands them: its list is gone once
// the model holds them.
void roundOfVxTableModel(QList<Record> records, const std::vector<Update> &list)
{
    QTableView view;
    view.resize(1000, 600);
    auto *model = new VxTableModel(&view);
    model->setKeyColumn({0});
    model->setHeaderData(heads());
    view.setModel(model);
    view.show();

    Clock::time_point t = Clock::now();
    model->addRecordDataList(records);
    note("vx load", msSince(t));
    records.clear();
    QApplication::processEvents();

    t = Clock::now();
    for (const Update &u : list)
        model->updataRecordData(updateRecord(u));
    note("vx updates", msSince(t));
    QApplication::processEvents();

    t = Clock::now();
    model->slotSortIndicatorChanged(kPriceField, Qt::DescendingOrder);
    note("vx sort", msSince(t));
    QApplication::processEvents();

    VxTableModelPrivate *d = model->getModelPrivate();
    t = Clock::now();
    d->viewFilterable = true;
    d->setColumnFilterValues(kSideField, {QVariantMap{{QStringLiteral("13200"), QStringLiteral("2")},
                                                      {QStringLiteral("10073"), QStringLiteral("1")}}});
    note("vx filter", msSince(t));
    QApplication::processEvents();
    if (model->rowCount() != kRows / 2)
        std::fprintf(stderr, "filter kept %d rows, not %d\n", model->rowCount(), kRows / 2);

    t = Clock::now();
    for (const Update &u : list)
        model->updataRecordData(updateRecord(u));
    note("vx filtered updates", msSince(t));
    QApplication::processEvents();
}

void roundOfStandardModel(const std::vector<Update> &list)
{
    // Items are made before the clock starts, as the records are for the
    // framework model.
    std::vector<QList<QStandardItem *>> items(kRows);
    for (int i = 0; i < kRows; ++i) {
        for (int f = 0; f < kFields; ++f) {
            auto *item = new QStandardItem;
            const QVariant v = valueOf(i, f);
            item->setData(v.toString(), Qt::DisplayRole);
            item->setData(v, Qt::UserRole);
            items[size_t(i)].append(item);
        }
    }
    QTableView view;
    view.resize(1000, 600);
    auto *model = new QStandardItemModel(0, kFields, &view);
    model->setSortRole(Qt::UserRole);
    view.setModel(model);
    view.show();

    Clock::time_point t = Clock::now();
    for (int i = 0; i < kRows; ++i)
        model->appendRow(items[size_t(i)]);
    note("peer load", msSince(t));
    QApplication::processEvents();

    QHash<QString, int> rowOfKey;
    rowOfKey.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rowOfKey.insert(keyOf(i), i);
    auto apply = [&](const Update &u) {
        const int row = rowOfKey.value(keyOf(u.row), -1);
        const std::pair<int, const QVariant *> cells[] = {{kPriceField, &u.price}, {6, &u.quantity}, {7, &u.time}};
        for (const auto &c : cells)
            model->setItemData(model->index(row, c.first),
                               {{Qt::DisplayRole, c.second->toString()}, {Qt::UserRole, *c.second}});
    };

    t = Clock::now();
    for (const Update &u : list)
        apply(u);
    note("peer updates", msSince(t));
    QApplication::processEvents();

    t = Clock::now();
    model->sort(kPriceField, Qt::DescendingOrder);
    note("peer sort", msSince(t));
    QApplication::processEvents();
    // The caller's key hash follows the sort, as the framework model's index does.
    for (int i = 0; i < kRows; ++i)
        rowOfKey.insert(model->item(i, 0)->text(), i);

    auto *proxy = new QSortFilterProxyModel(&view);
    t = Clock::now();
    proxy->setSourceModel(model);
    proxy->setFilterKeyColumn(kSideField);
    proxy->setFilterFixedString(QStringLiteral("1"));
    view.setModel(proxy);
    note("peer filter", msSince(t));
    QApplication::processEvents();

    t = Clock::now();
    for (const Update &u : list)
        apply(u);
    note("peer filtered updates", msSince(t));
    QApplication::processEvents();

    // Deleting a QStandardItemModel of this size takes minutes (its items
    // leave one by one): the peer is left alive until the process ends.
    view.setModel(nullptr);
    delete proxy;
    model->setParent(nullptr);
}

void line(const char *what, const char *vx, const char *peer, const char *target)
{
    const double a = median(vx);
    const double b = median(peer);
    std::printf("%-22s VxTableModel %9.1f ms   QStandardItemModel %9.1f ms   ratio %5.2fx   %s\n", what, a, b,
                a / b, target);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    if (argc > 2)
        kRows = std::max(1000, atoi(argv[2]));

    for (int round = 0; round < rounds; ++round) {
        const std::vector<Update> list = updates(1234u + unsigned(round));
        QList<Record> records;
        records.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
            records.append(record(i));
        roundOfVxTableModel(std::move(records), list);
        roundOfStandardModel(list);
        std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }

    std::printf("%d rows x %d fields, %d updates of 3 fields, view attached (offscreen); medians of %d rounds\n",
                kRows, kFields, kUpdates, rounds);
    line("load", "vx load", "peer load", "(target <= 0.70x, <= 200 ms)");
    line("10,000 updates", "vx updates", "peer updates", "(target <= 1.00x, <= 30 ms)");
    line("sort", "vx sort", "peer sort", "");
    line("filter", "vx filter", "peer filter", "");
    line("updates, filter on", "vx filtered updates", "peer filtered updates", "");
    std::printf("%-22s VxTableModel %9.1f ms   = %.2fx its updates without the filter (target <= 2x)\n",
                "updates, filter on", median("vx filtered updates"),
                median("vx filtered updates") / median("vx updates"));
    std::fflush(stdout);
    std::_Exit(0); // the peers' models are not deleted, see above
}
