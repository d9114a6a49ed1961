// Builds the valuation navigation tree and the block filter tree from
// 20,000 flat rows (ten children per node, rows shuffled) beside a plain
// QMultiHash of the same rows' parent links. Prints the fastest of 21 runs and
// the ratio to the multi-hash.
//
// Goals: at most 2 x the multi-hash, at most 50 ms per tree.

#include <webapiclient/rkfilter_p.h>
#include <webapiclient/rkrequestvaluationnavtree.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMultiHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rows = 20000;
constexpr int FanOut = 10;
constexpr int Runs = 21;

// Row i's parent is (i - 1) / FanOut, the first FanOut rows hang at "0";
// codes start at 1 so that "0" stays the root.
std::vector<int> shuffledOrder()
{
    std::vector<int> order(Rows);
    for (int i = 0; i < Rows; ++i)
        order[i] = i;
    QRandomGenerator random(11);
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

QString parentCode(int i)
{
    return i < FanOut ? QStringLiteral("0") : QString::number(i / FanOut);
}

// The fastest run: the machine is shared, and the minimum is the figure
// least disturbed by other work.
double fastest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

// Times the step once per run; prepare (untimed) hands each run its own
// input, and what a step builds is kept until all runs are done, so only
// the building is measured.
template<typename Input, typename Output>
double timed(const std::function<Input()> &prepare, const std::function<Output(Input &)> &step, Output *last)
{
    std::vector<double> runs;
    std::vector<Output> kept;
    for (int r = 0; r < Runs; ++r) {
        Input input = prepare();
        QElapsedTimer timer;
        timer.start();
        Output out = step(input);
        runs.push_back(timer.nsecsElapsed() / 1e6);
        kept.push_back(out);
    }
    *last = kept.back();
    return fastest(runs);
}

// A copy that shares nothing with the source, as a parsed answer is.
template<typename Node>
QList<Node> ownCopy(const QList<Node> &rows)
{
    QList<Node> copy;
    copy.reserve(rows.size());
    for (const Node &row : rows)
        copy.append(row);
    return copy;
}

template<typename Node>
int countNodes(const QList<Node> &nodes)
{
    int n = nodes.size();
    for (const Node &node : nodes)
        n += countNodes(node.children);
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const std::vector<int> order = shuffledOrder();

    QList<_ValuationNavTreeNode> valuationRows;
    QList<NAMESPACE_RK_FILTER::TAG_FILTER_DATA> blockRows;
    for (int i : order) {
        _ValuationNavTreeNode v;
        v.catCode = QString::number(i + 1);
        v.pCatCode = parentCode(i + 1);
        v.catName = QStringLiteral("node %1").arg(i);
        v.sn = i % 97;
        valuationRows.append(v);
        NAMESPACE_RK_FILTER::TAG_FILTER_DATA b;
        b.boarId = QString::number(i + 1);
        b.prnBoarId = parentCode(i + 1);
        b.sectId = i + 1;
        b.boarName = v.catName;
        blockRows.append(b);
    }

    using VRows = QList<_ValuationNavTreeNode>;
    using BRows = QList<NAMESPACE_RK_FILTER::TAG_FILTER_DATA>;
    QMultiHash<QString, int> links;
    const double peer = timed<VRows, QMultiHash<QString, int>>(
        [&] { return ownCopy(valuationRows); },
        [](VRows &rows) {
            QMultiHash<QString, int> hash;
            hash.reserve(Rows);
            for (int i = 0; i < rows.size(); ++i)
                hash.insert(rows.at(i).pCatCode, i);
            return hash;
        },
        &links);
    VRows valuationTree;
    const double valuation = timed<VRows, VRows>(
        [&] { return ownCopy(valuationRows); },
        [](VRows &rows) { return RkRequestValuationNavTree::buildNavTree(std::move(rows)); }, &valuationTree);
    BRows blockTree;
    const double block = timed<BRows, BRows>(
        [&] { return ownCopy(blockRows); },
        [](BRows &rows) { return RkFilter_P::buildTree(std::move(rows)); }, &blockTree);
    const int sink = links.size();
    const int valuationCount = countNodes(valuationTree);
    const int blockCount = countNodes(blockTree);

    std::printf("rows %d (placed: valuation %d, block %d)\n", Rows, valuationCount, blockCount);
    std::printf("multi-hash of parent links  %8.2f ms\n", peer);
    std::printf("valuation tree (with sort)  %8.2f ms  ratio %.2f  (goal <= 2, <= 50 ms)\n", valuation,
                valuation / peer);
    std::printf("block filter tree           %8.2f ms  ratio %.2f  (goal <= 2, <= 50 ms)\n", block, block / peer);
    return sink > 0 && valuationCount == Rows && blockCount == Rows ? 0 : 1;
}
