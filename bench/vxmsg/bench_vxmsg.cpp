// Cost of the message body on the road of every request and answer: packing
// a 20-field row and reading it back.
//
//   bench_vxmsg [Google Benchmark options]
//
// BuildPackUnpackRead20 is the figure of record: the whole road of a record
// from a new packer through 20 AddVaule, packing, unpacking, to reading every
// field back, for a row of 8 texts, 6 integers, 4 doubles and 2 bools that
// packing turns into texts. PackUnpack20 is the part between the sender's
// last AddVaule and the receiver's first GetValue; NewPacker, NewPackerFill20
// and Read20 are the other parts. The rest put it in context: a row that is
// all texts already, the group flag on, and a two-level group. The road reads
// the fields in the order they were written, which is key order here, and
// the reader tries the field after the last one first; Read20Shuffled reads
// them in a fixed shuffled order, where each read is a search.
//
// QtContainersRoad20 is the peer: the same row carried the way a sender and
// receiver would without the packer, a QVariantMap filled with the same texts
// (values turned into text by QVariant::toString, a ready-made id), wrapped
// in a QVariantList and read back with QMap lookups.
//
// Debian's Google Benchmark library prints "Library was built as DEBUG": the
// package is built without NDEBUG (with Debian's usual optimising flags), so
// the warning speaks of the library's own assertions; the timed loop is
// inlined from its header into this file and built with this project's
// flags. To show the figure does not rest on that library, the full road and
// its peer are timed once more after the benchmarks without it: medians of
// batches of the two taken in turn, by std::chrono's steady clock and by the
// thread's processor time (which leaves out the waits for a processor on a
// busy machine), printed with their ratio. --benchmark_filter=NONE gives
// these alone.

#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <benchmark/benchmark.h>

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

// A typical order row: texts, quantities, prices and flags.
const QStringList &keys()
{
    static const QStringList k = [] {
        QStringList list;
        for (int i = 0; i < 20; ++i)
            list.append(QString::number(10100 + i * 7));
        return list;
    }();
    return k;
}

void fillRow(CPackMessageCommon &packer)
{
    const QStringList &k = keys();
    packer.AddVaule(k[0], QStringLiteral("600000"));
    packer.AddVaule(k[1], QStringLiteral("1"));
    packer.AddVaule(k[2], QStringLiteral("A123456789"));
    packer.AddVaule(k[3], QStringLiteral("0012345678"));
    packer.AddVaule(k[4], QStringLiteral("2"));
    packer.AddVaule(k[5], QStringLiteral("CNY"));
    packer.AddVaule(k[6], QStringLiteral("浦发银行"));
    packer.AddVaule(k[7], QStringLiteral("ord-20240301-000017"));
    packer.AddVaule(k[8], 100);
    packer.AddVaule(k[9], 2500);
    packer.AddVaule(k[10], Q_INT64_C(1709256600000));
    packer.AddVaule(k[11], 0);
    packer.AddVaule(k[12], 3);
    packer.AddVaule(k[13], 42);
    packer.AddVaule(k[14], 10.52);
    packer.AddVaule(k[15], 10.5, 2);
    packer.AddVaule(k[16], 0.0005);
    packer.AddVaule(k[17], 26300.0);
    packer.AddVaule(k[18], true);
    packer.AddVaule(k[19], false);
}

void PackUnpack20(benchmark::State &state)
{
    CPackMessageCommon packer;
    fillRow(packer);
    for (auto _ : state) {
        const QVariant body = packer.GetPackedMsg(false);
        CUnPackMessageCommon reader;
        reader.SetUnPackMsg(body, false);
        benchmark::DoNotOptimize(reader.GetRowCount());
    }
}
BENCHMARK(PackUnpack20);

// The same row with every value already text, as most senders fill it.
void PackUnpack20Texts(benchmark::State &state)
{
    CPackMessageCommon packer;
    const QStringList &k = keys();
    for (int i = 0; i < k.size(); ++i)
        packer.AddVaule(k[i], QStringLiteral("value-%1").arg(i));
    for (auto _ : state) {
        const QVariant body = packer.GetPackedMsg(false);
        CUnPackMessageCommon reader;
        reader.SetUnPackMsg(body, false);
        benchmark::DoNotOptimize(reader.GetRowCount());
    }
}
BENCHMARK(PackUnpack20Texts);

void PackUnpack20GroupFlag(benchmark::State &state)
{
    CPackMessageCommon packer;
    fillRow(packer);
    for (auto _ : state) {
        const QVariant body = packer.GetPackedMsg(true);
        CUnPackMessageCommon reader;
        reader.SetUnPackMsg(body, true);
        benchmark::DoNotOptimize(reader.GetRowCount());
    }
}
BENCHMARK(PackUnpack20GroupFlag);

void Pack20(benchmark::State &state)
{
    CPackMessageCommon packer;
    fillRow(packer);
    for (auto _ : state)
        benchmark::DoNotOptimize(packer.GetPackedMsg(false));
}
BENCHMARK(Pack20);

void Unpack20(benchmark::State &state)
{
    CPackMessageCommon packer;
    fillRow(packer);
    const QVariant body = packer.GetPackedMsg(false);
    for (auto _ : state) {
        CUnPackMessageCommon reader;
        reader.SetUnPackMsg(body, false);
        benchmark::DoNotOptimize(reader.GetRowCount());
    }
}
BENCHMARK(Unpack20);

// A new packer (client id drawn), 20 fields added, packed, unpacked and
// every field read back; the total length of the texts read.
int fullRoad()
{
    const QStringList &k = keys();
    CPackMessageCommon packer;
    fillRow(packer);
    const QVariant body = packer.GetPackedMsg(false);
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(body, false);
    int total = 0;
    for (const QString &key : k)
        total += reader.GetValue(key, QVariant()).toString().size();
    return total;
}

void BuildPackUnpackRead20(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fullRoad());
}
BENCHMARK(BuildPackUnpackRead20);

// The peer of fullRoad: the same row in plain Qt containers.
int peerRoad()
{
    static const QString loginKey = QStringLiteral("11440");
    static const QString idKey = QStringLiteral("10029");
    static const QString login = QStringLiteral("trader7");
    static const QString id = QStringLiteral("trader7-6f1c2d3e4b5a49788a1b2c3d4e5f6a7b");
    const QStringList &k = keys();
    const auto text = [](const QVariant &value) { return QVariant(value.toString()); };
    QVariantMap row;
    row.insert(loginKey, login);
    row.insert(idKey, id);
    row.insert(k[0], QStringLiteral("600000"));
    row.insert(k[1], QStringLiteral("1"));
    row.insert(k[2], QStringLiteral("A123456789"));
    row.insert(k[3], QStringLiteral("0012345678"));
    row.insert(k[4], QStringLiteral("2"));
    row.insert(k[5], QStringLiteral("CNY"));
    row.insert(k[6], QStringLiteral("浦发银行"));
    row.insert(k[7], QStringLiteral("ord-20240301-000017"));
    row.insert(k[8], text(100));
    row.insert(k[9], text(2500));
    row.insert(k[10], text(Q_INT64_C(1709256600000)));
    row.insert(k[11], text(0));
    row.insert(k[12], text(3));
    row.insert(k[13], text(42));
    row.insert(k[14], text(10.52));
    row.insert(k[15], QString::number(10.5, 'f', 2));
    row.insert(k[16], text(0.0005));
    row.insert(k[17], text(26300.0));
    row.insert(k[18], text(true));
    row.insert(k[19], text(false));
    const QVariant body = QVariantList{row};
    const QVariantMap back = body.toList().first().toMap();
    int total = 0;
    for (const QString &key : k)
        total += back.value(key).toString().size();
    return total;
}

void QtContainersRoad20(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(peerRoad());
}
BENCHMARK(QtContainersRoad20);

// The parts of that road: a new packer alone, and one filled with the row.
void NewPacker(benchmark::State &state)
{
    for (auto _ : state) {
        CPackMessageCommon packer;
        benchmark::DoNotOptimize(packer.GetRowCount());
    }
}
BENCHMARK(NewPacker);

void NewPackerFill20(benchmark::State &state)
{
    for (auto _ : state) {
        CPackMessageCommon packer;
        fillRow(packer);
        benchmark::DoNotOptimize(packer.GetRowCount());
    }
}
BENCHMARK(NewPackerFill20);

void Read20(benchmark::State &state)
{
    const QStringList &k = keys();
    CPackMessageCommon packer;
    fillRow(packer);
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(packer.GetPackedMsg(false), false);
    for (auto _ : state) {
        int total = 0;
        for (const QString &key : k)
            total += reader.GetValue(key, QVariant()).toString().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(Read20);

void Read20Shuffled(benchmark::State &state)
{
    QStringList k = keys();
    std::mt19937 random(20);
    std::shuffle(k.begin(), k.end(), random);
    CPackMessageCommon packer;
    fillRow(packer);
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(packer.GetPackedMsg(false), false);
    for (auto _ : state) {
        int total = 0;
        for (const QString &key : qAsConst(k))
            total += reader.GetValue(key, QVariant()).toString().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(Read20Shuffled);

// A two-level group (a basket of 10 legs) packed and unpacked with the flag.
void PackUnpackGroup10Legs(benchmark::State &state)
{
    CPackMessageCommon packer;
    QVariantList legs;
    for (int i = 0; i < 10; ++i) {
        QVariantMap leg;
        leg.insert(QStringLiteral("55"), QString::number(600000 + i));
        leg.insert(QStringLiteral("38"), 100 * (i + 1));
        leg.insert(QStringLiteral("44"), 10.5 + i);
        leg.insert(QStringLiteral("54"), QStringLiteral("1"));
        legs.append(leg);
    }
    packer.AddVaule(QStringLiteral("500"), legs);
    for (auto _ : state) {
        const QVariant body = packer.GetPackedMsg(true);
        CUnPackMessageCommon reader;
        reader.SetUnPackMsg(body, true);
        benchmark::DoNotOptimize(reader.GetRowCount());
    }
}
BENCHMARK(PackUnpackGroup10Legs);

// The processor time of the calling thread, in nanoseconds: on a machine
// shared with other work the wall clock also counts the time the thread
// waited for a processor.
double threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

struct PerCall
{
    double wall; // std::chrono::steady_clock
    double cpu;  // the thread's processor time
};

// Nanoseconds per call of each road: medians over batches, the batches of
// the two roads taken in turn so that both meet the same load.
void chronoMedians(int (*road)(), int (*peer)(), int batches, int perBatch, PerCall &roadTime, PerCall &peerTime)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> samples[4]; // road wall, road cpu, peer wall, peer cpu
    for (auto &s : samples)
        s.reserve(size_t(batches));
    int sink = 0;
    for (int i = 0; i < perBatch; ++i) { // warm up
        sink += road();
        sink += peer();
    }
    for (int b = 0; b < batches; ++b) {
        for (int which = 0; which < 2; ++which) {
            int (*const run)() = which == 0 ? road : peer;
            const auto start = Clock::now();
            const double cpuStart = threadCpuNs();
            for (int i = 0; i < perBatch; ++i)
                sink += run();
            const double cpuSpent = threadCpuNs() - cpuStart;
            const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
            samples[2 * which].push_back(spent.count() / perBatch);
            samples[2 * which + 1].push_back(cpuSpent / perBatch);
        }
    }
    benchmark::DoNotOptimize(sink);
    const auto median = [batches](std::vector<double> &values) {
        std::nth_element(values.begin(), values.begin() + batches / 2, values.end());
        return values[size_t(batches / 2)];
    };
    roadTime = {median(samples[0]), median(samples[1])};
    peerTime = {median(samples[2]), median(samples[3])};
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    constexpr int kBatches = 101;
    constexpr int kPerBatch = 500;
    PerCall road;
    PerCall peer;
    chronoMedians(fullRoad, peerRoad, kBatches, kPerBatch, road, peer);
    std::printf("\nfull record road, median of %d batches of %d (ns per road):\n"
                "                        wall (std::chrono)   thread cpu\n"
                "  BuildPackUnpackRead20 %12.0f %12.0f\n"
                "  QtContainersRoad20    %12.0f %12.0f   (peer)\n"
                "  ratio road / peer     %12.2f %12.2f\n",
                kBatches, kPerBatch, road.wall, road.cpu, peer.wall, peer.cpu, road.wall / peer.wall,
                road.cpu / peer.cpu);
    return 0;
}
