// Frame decoding of the quote client: a recorded mix of replies (the fake
// server's sample replies of every decoded function code, with larger
// k-line, minute and list replies weighted as a quote session sends them)
// cut into 1400-byte reads, reassembled and decoded, as the link and analyze
// threads do. Reports MB/s of wire bytes; the goal is 100 MB/s or more.
//
//   bench_finance [seconds]        (default 3)
//   bench_finance --compressed     (every reply sent compressed)

#include <fakequoteserver/quoteframes.h>
#include <finance/rkanalyzepackage.h>
#include <finance/rkcomfun.h>
#include <finance/rkframecodec.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstring>

using Clock = std::chrono::steady_clock;
using namespace FakeQuote;

namespace {

std::size_t g_records = 0;

void countRecord(void *, EFunCode)
{
    ++g_records;
}

QByteArray recordedMix(bool compress)
{
    QList<QByteArray> frames = sampleReplies();
    QList<Bar> bars;
    for (int i = 0; i < 240; ++i)
        bars << Bar{202401020930LL + i, 100000u + i, 101000, 99000, 100500, 1000 + i, 12399 + i};
    QList<Minute> mins;
    for (int i = 0; i < 240; ++i)
        mins << Minute{100000u + i, 100 + i, 5000 + i, 100100, 202401020930LL + i};
    QList<Row> rows;
    for (int i = 0; i < 100; ++i)
        rows << Row{QByteArray::number(600000 + i), "Stock", 1, 100000u + i, 123456789, 1000 + i};
    for (int i = 0; i < 4; ++i)
        frames << frame(34, 1, klineBody(bars)) << frame(36, 2, minuteBody(mins, 99000))
               << frame(32, 6, listBody(rows));
    QByteArray stream;
    for (const QByteArray &f : frames)
        stream.append(compress ? compressed(f) : f).append(heartbeat());
    return stream;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    double seconds = 3.0;
    bool compress = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--compressed") == 0)
            compress = true;
        else
            seconds = std::atof(argv[i]);
    }
    CommFun::instance()->setDealFinanceData(countRecord);
    const QByteArray mix = recordedMix(compress);
    CAnalyzeReport analyzer;
    RkFinance::FrameReassembler reassembler;
    QByteArray frame;
    const int read = 1400;
    std::size_t bytes = 0;
    const Clock::time_point start = Clock::now();
    Clock::duration elapsed{};
    do {
        for (int at = 0; at < mix.size(); at += read) {
            reassembler.append(mix.constData() + at, std::min(read, mix.size() - at));
            while (reassembler.next(frame) == RkFinance::FrameReassembler::Frame)
                analyzer.analyzeReport(reinterpret_cast<const unsigned char *>(frame.constData()), frame.size());
        }
        bytes += std::size_t(mix.size());
        elapsed = Clock::now() - start;
    } while (std::chrono::duration<double>(elapsed).count() < seconds);
    const double secs = std::chrono::duration<double>(elapsed).count();
    std::printf("quote frame decoding (%s): mix %d bytes, %.1f MB/s, %.0f records/s\n",
                compress ? "compressed" : "plain", mix.size(), bytes / secs / 1e6, g_records / secs);
    return 0;
}
