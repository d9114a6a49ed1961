// GXGridView over a QStandardItemModel of 100,000 rows x 20 columns, bound,
// shown offscreen, sorted on a number column and searched, beside a
// QTableView with a QSortFilterProxyModel over the same model. Prints the
// median of each step and the ratio to the peer.
//
// Goals: at most 1.3 x the peer, at most 300 ms to show, at most 200 ms per
// sort.

#include <gxgridview/gxgridview.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Rows = 100000;
constexpr int Columns = 20;
constexpr int Runs = 5;

QStandardItemModel *makeModel()
{
    auto *model = new QStandardItemModel(Rows, Columns);
    QRandomGenerator random(7);
    for (int r = 0; r < Rows; ++r) {
        model->setItem(r, 0, new QStandardItem(QStringLiteral("60%1").arg(r, 5, 10, QLatin1Char('0'))));
        for (int c = 1; c < Columns; ++c) {
            auto *item = new QStandardItem;
            item->setData(random.bounded(100000) / 100.0, Qt::DisplayRole);
            model->setItem(r, c, item);
        }
    }
    return model;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

struct Figures
{
    double show = 0;
    double sort = 0;
    double search = 0;
};

// Time to bind and render the first frame.
void render(QWidget *widget)
{
    widget->resize(1280, 800);
    widget->show();
    QApplication::processEvents();
    widget->grab();
}

Figures measureGrid(QStandardItemModel *model)
{
    std::vector<double> show, sort, search;
    for (int run = 0; run < Runs; ++run) {
        std::unique_ptr<GXView::GXGridView> view;
        show.push_back(timed([&] {
            view = std::make_unique<GXView::GXGridView>();
            view->setModel(model);
            render(view.get());
        }));
        QHeaderView *header = view->tableView()->horizontalHeader();
        sort.push_back(timed([&] {
            emit header->sectionClicked(1);
            QApplication::processEvents();
        }));
        view->showFindPanel(false);
        search.push_back(timed([&] {
            view->findEdit()->setText(QStringLiteral("12.3"));
            QApplication::processEvents();
        }));
    }
    return {median(show), median(sort), median(search)};
}

Figures measurePeer(QStandardItemModel *model)
{
    std::vector<double> show, sort, search;
    for (int run = 0; run < Runs; ++run) {
        std::unique_ptr<QTableView> view;
        std::unique_ptr<QSortFilterProxyModel> proxy;
        show.push_back(timed([&] {
            view = std::make_unique<QTableView>();
            proxy = std::make_unique<QSortFilterProxyModel>();
            proxy->setSourceModel(model);
            view->setModel(proxy.get());
            view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            render(view.get());
        }));
        sort.push_back(timed([&] {
            proxy->sort(1, Qt::AscendingOrder);
            QApplication::processEvents();
        }));
        proxy->setFilterKeyColumn(-1);
        proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        search.push_back(timed([&] {
            proxy->setFilterFixedString(QStringLiteral("12.3"));
            QApplication::processEvents();
        }));
    }
    return {median(show), median(sort), median(search)};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    std::unique_ptr<QStandardItemModel> model(makeModel());

    const Figures grid = measureGrid(model.get());
    const Figures peer = measurePeer(model.get());
    std::printf("%d rows x %d columns, median of %d runs\n", Rows, Columns, Runs);
    std::printf("%-8s %12s %12s %8s\n", "step", "GXGridView", "QTableView", "ratio");
    const auto line = [](const char *name, double ours, double theirs) {
        std::printf("%-8s %9.1f ms %9.1f ms %7.2fx\n", name, ours, theirs, ours / theirs);
    };
    line("show", grid.show, peer.show);
    line("sort", grid.sort, peer.sort);
    line("search", grid.search, peer.search);
    return 0;
}
