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
// all texts already, the group flag on, and a two-level group.
//
// Debian's Google Benchmark library prints "Library was built as DEBUG": the
// package is built without NDEBUG (with Debian's usual optimising flags), so
// the warning speaks of the library's own assertions, not of this code.

#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QVariant>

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
// every field read back.
void BuildPackUnpackRead20(benchmark::State &state)
{
    const QStringList &k = keys();
    for (auto _ : state) {
        CPackMessageCommon packer;
        fillRow(packer);
        const QVariant body = packer.GetPackedMsg(false);
        CUnPackMessageCommon reader;
        reader.SetUnPackMsg(body, false);
        int total = 0;
        for (const QString &key : k)
            total += reader.GetValue(key, QVariant()).toString().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BuildPackUnpackRead20);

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

} // namespace

BENCHMARK_MAIN();
