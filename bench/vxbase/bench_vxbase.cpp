// The message bus under load and at rest.
//
//   bench_vxbase [throughput|latency|idle|paths|all] [--busy]
//
// throughput  one producer thread puts 1,000,000 broadcast messages (a packed
//             20-field row each, from 1024 distinct bodies) to an endpoint
//             subscribed to their type; messages per second from the first
//             put to the last delivery, three rounds.
// latency     10,000 messages spaced 1 ms apart, from the put to the start of
//             the handler: median, 90th, 99th and 99.9th percentile and
//             maximum; once on a quiet machine and once while another thread
//             keeps a core busy (--busy runs only the latter).
// idle        50 registered endpoints (150 worker threads) and the two input
//             threads, no traffic: processor time of the whole process over
//             five seconds, as a share of one core.
// paths       the delivery roads side by side, with the log set up as the
//             program ships it (res/config.ini of the sources): Put,
//             PutNetMsg and PutQuotationMsg of 200,000 messages to one
//             endpoint, and one producer's Put to 10 subscribers; messages
//             per second from the first put to the last delivery (median of
//             three rounds), each as a ratio to Put, and how much the log
//             grew during each road. Not part of "all": it replaces the
//             process's message handler with the log's.

#include <vxbase/imessageinterface.h>
#include <vxbase/messagecenter.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>

#include <vxappfolder/appfolder.h>
#include <vxlog/log.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <time.h>

using Clock = std::chrono::steady_clock;

namespace {

CMessageCenter *bus()
{
    return CMessageCenter::GetInstance();
}

// A typical order row of 20 fields, packed as a sender would put it.
QVariant packedRow(int seed)
{
    CPackMessageCommon packer;
    packer.AddVaule(QStringLiteral("55"), QString::number(600000 + seed));
    packer.AddVaule(QStringLiteral("54"), QStringLiteral("1"));
    packer.AddVaule(QStringLiteral("1"), QStringLiteral("A123456789"));
    packer.AddVaule(QStringLiteral("10115"), QStringLiteral("0012345678"));
    packer.AddVaule(QStringLiteral("1301"), QStringLiteral("2"));
    packer.AddVaule(QStringLiteral("15"), QStringLiteral("CNY"));
    packer.AddVaule(QStringLiteral("11001"), QStringLiteral("浦发银行"));
    packer.AddVaule(QStringLiteral("11"), QStringLiteral("ord-20240301-%1").arg(seed));
    packer.AddVaule(QStringLiteral("38"), 100 * (seed % 50 + 1));
    packer.AddVaule(QStringLiteral("14"), 2500);
    packer.AddVaule(QStringLiteral("60"), Q_INT64_C(1709256600000) + seed);
    packer.AddVaule(QStringLiteral("39"), 0);
    packer.AddVaule(QStringLiteral("40"), 3);
    packer.AddVaule(QStringLiteral("59"), 42);
    packer.AddVaule(QStringLiteral("44"), 10.52 + seed * 0.01);
    packer.AddVaule(QStringLiteral("6"), 10.5, 2);
    packer.AddVaule(QStringLiteral("12"), 0.0005);
    packer.AddVaule(QStringLiteral("151"), 26300.0);
    packer.AddVaule(QStringLiteral("10046"), true);
    packer.AddVaule(QStringLiteral("217049"), false);
    return packer.GetPackedMsg(false);
}

CMessageCommon *envelope(const QString &type, const QString &source, const QVariant &body)
{
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    msg->SetSrcid(source);
    msg->SetMsg(body);
    return msg;
}

// ---- throughput --------------------------------------------------------------

class CountingSink : public IMessageInterface
{
public:
    std::atomic<long> received{0};
    long target = 0;
    Clock::time_point last;
    std::atomic<bool> done{false};

    void ProcMsg(QString, QVariant, QVariant body) override
    {
        if (body.userType() != QMetaType::QVariantList)
            std::abort();
        if (received.fetch_add(1, std::memory_order_relaxed) + 1 == target) {
            last = Clock::now();
            done.store(true, std::memory_order_release);
        }
    }
    void ProcEventMsg(QString, QVariant, QVariant) override {}
    void ProcQuotationMsg(QString, QVariant, QVariant) override {}
};

void throughput()
{
    const long n = 1000000;
    const QString type = QStringLiteral("123150");
    const QString source = QStringLiteral("bench/producer");
    std::vector<QVariant> bodies;
    for (int i = 0; i < 1024; ++i)
        bodies.push_back(packedRow(i));

    std::vector<double> rates;
    for (int round = 0; round < 3; ++round) {
        const QString name = QStringLiteral("bench/sink%1").arg(round);
        CountingSink sink;
        sink.target = n;
        sink.Reg(name, &sink);
        sink.Sub(name, type, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

        Clock::time_point first;
        Clock::time_point putsDone;
        std::thread producer([&] {
            first = Clock::now();
            for (long i = 0; i < n; ++i)
                bus()->Put(source, envelope(type, source, bodies[size_t(i) & 1023]));
            putsDone = Clock::now();
        });
        producer.join();
        while (!sink.done.load(std::memory_order_acquire))
            std::this_thread::sleep_for(std::chrono::microseconds(200));

        const double seconds = std::chrono::duration<double>(sink.last - first).count();
        const double putSeconds = std::chrono::duration<double>(putsDone - first).count();
        rates.push_back(n / seconds);
        std::printf("throughput round %d: %ld messages, first put to last delivery %.3f s = %.0f msg/s"
                    " (producer done after %.3f s, %.0f puts/s)\n",
                    round + 1, n, seconds, n / seconds, putSeconds, n / putSeconds);
        sink.Sub(name, type, 2);
        sink.UnReg(name);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("throughput median of 3 rounds: %.0f msg/s (target >= 1,500,000)\n\n", rates[1]);
}

// ---- latency -----------------------------------------------------------------

class LatencySink : public IMessageInterface
{
public:
    const std::vector<Clock::time_point> *sent = nullptr;
    std::vector<double> micros;
    std::atomic<int> received{0};

    void ProcMsg(QString, QVariant, QVariant) override
    {
        const Clock::time_point now = Clock::now();
        const int k = received.load(std::memory_order_relaxed);
        micros[size_t(k)] = std::chrono::duration<double, std::micro>(now - (*sent)[size_t(k)]).count();
        received.store(k + 1, std::memory_order_release);
    }
    void ProcEventMsg(QString, QVariant, QVariant) override {}
    void ProcQuotationMsg(QString, QVariant, QVariant) override {}
};

void latency(bool busy)
{
    const int n = 10000;
    const QString type = QStringLiteral("lat");
    const QString source = QStringLiteral("bench/lat-producer");
    const QString name = busy ? QStringLiteral("bench/lat-busy") : QStringLiteral("bench/lat-quiet");
    std::vector<QVariant> bodies;
    for (int i = 0; i < 64; ++i)
        bodies.push_back(packedRow(i));

    std::atomic<bool> stopBusy{false};
    std::thread burner;
    if (busy) {
        burner = std::thread([&] {
            volatile unsigned long spin = 0;
            while (!stopBusy.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    }

    std::vector<Clock::time_point> sent(n);
    std::vector<double> putTime;
    LatencySink sink;
    sink.sent = &sent;
    sink.micros.assign(n, 0.0);
    sink.Reg(name, &sink);
    sink.Sub(name, type, 1);

    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (int i = 0; i < n; ++i) {
        next.tv_nsec += 1000000;
        if (next.tv_nsec >= 1000000000) {
            next.tv_nsec -= 1000000000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        CMessageCommon *msg = envelope(type, source, bodies[size_t(i) & 63]);
        sent[size_t(i)] = Clock::now();
        bus()->Put(source, msg);
        putTime.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent[size_t(i)]).count());
    }
    while (sink.received.load(std::memory_order_acquire) < n)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sink.UnReg(name);
    if (busy) {
        stopBusy = true;
        burner.join();
    }

    std::sort(putTime.begin(), putTime.end());
    std::printf("latency %s: the put call itself (waking the worker included): median %.1f us, p99 %.1f us\n",
                busy ? "with a busy core" : "quiet", putTime[size_t(n) / 2], putTime[size_t(n) * 99 / 100]);
    std::vector<double> v = sink.micros;
    std::sort(v.begin(), v.end());
    auto pct = [&](double p) { return v[std::min(v.size() - 1, size_t(p / 100.0 * double(v.size())))]; };
    std::printf("latency %s: %d messages 1 ms apart, put to handler: median %.1f us, p90 %.1f us, p99 %.1f us,"
                " p99.9 %.1f us, max %.1f us (targets: median <= 10, p99 <= 50)\n",
                busy ? "with a busy core" : "quiet", n, pct(50), pct(90), pct(99), pct(99.9), v.back());
}

// ---- idle --------------------------------------------------------------------

class QuietSink : public IMessageInterface
{
public:
    void ProcMsg(QString, QVariant, QVariant) override {}
    void ProcEventMsg(QString, QVariant, QVariant) override {}
    void ProcQuotationMsg(QString, QVariant, QVariant) override {}
};

double processCpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void idle()
{
    std::vector<QuietSink *> sinks;
    for (int i = 0; i < 50; ++i) {
        auto *sink = new QuietSink;
        const QString name = QStringLiteral("M%1#IdlePage#_%2").arg(i % 5).arg(i);
        sink->Reg(name, sink);
        sink->Sub(name, QStringLiteral("idle-type"), 1);
        sink->SubEvent(name, 0x21004, 1);
        sinks.push_back(sink);
    }
    // One message each so every worker has run once, then quiet.
    for (int i = 0; i < 50; ++i)
        bus()->Put(QStringLiteral("bench"), envelope(QStringLiteral("idle-type"), QStringLiteral("bench"), QVariant()));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const double cpu0 = processCpuSeconds();
    const Clock::time_point t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const double cpu = processCpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("idle: 50 endpoints (150 worker threads) + 2 input threads, %.2f s: process CPU %.4f s = %.3f%% of"
                " one core (target < 1%%)\n",
                wall, cpu, 100.0 * cpu / wall);

    for (int i = 0; i < 50; ++i) {
        sinks[size_t(i)]->UnReg(QStringLiteral("M%1#IdlePage#_%2").arg(i % 5).arg(i));
        delete sinks[size_t(i)];
    }
}

// ---- paths -------------------------------------------------------------------

class RoadSink : public IMessageInterface
{
public:
    std::atomic<long> received{0};
    long target = 0;
    Clock::time_point last;
    std::atomic<bool> done{false};

    void count()
    {
        if (received.fetch_add(1, std::memory_order_relaxed) + 1 == target) {
            last = Clock::now();
            done.store(true, std::memory_order_release);
        }
    }
    void ProcMsg(QString, QVariant, QVariant) override { count(); }
    void ProcEventMsg(QString, QVariant, QVariant) override {}
    void ProcQuotationMsg(QString, QVariant, QVariant) override { count(); }
};

enum class Road { Put, PutNetMsg, PutQuotationMsg };

qint64 folderBytes(const QString &path)
{
    qint64 total = 0;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// Messages per second through one road to `sinkCount` subscribers of the
// type, from the first put to the last delivery.
double roadRound(Road road, long n, int sinkCount, const std::vector<QVariant> &bodies, int round)
{
    const QString type = QStringLiteral("road");
    const QString source = QStringLiteral("bench/road-producer");
    std::vector<std::unique_ptr<RoadSink>> sinks;
    for (int i = 0; i < sinkCount; ++i) {
        sinks.emplace_back(new RoadSink);
        RoadSink &sink = *sinks.back();
        sink.target = n;
        const QString name = QStringLiteral("bench/road%1-%2-%3").arg(int(road)).arg(round).arg(i);
        sink.Reg(name, &sink);
        sink.Sub(name, type, 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const Clock::time_point first = Clock::now();
    std::thread producer([&] {
        for (long i = 0; i < n; ++i) {
            CMessageCommon *msg = envelope(type, source, bodies[size_t(i) & 1023]);
            switch (road) {
            case Road::Put:
                bus()->Put(source, msg);
                break;
            case Road::PutNetMsg:
                bus()->PutNetMsg(source, msg);
                break;
            case Road::PutQuotationMsg:
                bus()->PutQuotationMsg(source, msg);
                break;
            }
        }
    });
    producer.join();
    Clock::time_point last = first;
    for (const auto &sink : sinks) {
        while (!sink->done.load(std::memory_order_acquire))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        last = std::max(last, sink->last);
    }
    for (int i = 0; i < sinkCount; ++i) {
        const QString name = QStringLiteral("bench/road%1-%2-%3").arg(int(road)).arg(round).arg(i);
        sinks[size_t(i)]->Sub(name, type, 2);
        sinks[size_t(i)]->UnReg(name);
    }
    return n / std::chrono::duration<double>(last - first).count();
}

int paths(const QString &sourceRes)
{
    QTemporaryDir dir;
    const QString app = dir.path() + QStringLiteral("/app");
    QDir().mkpath(app + QStringLiteral("/res"));
    if (!QFile::copy(sourceRes + QStringLiteral("/config.ini"), app + QStringLiteral("/res/config.ini"))) {
        std::fprintf(stderr, "no shipped config.ini in %s\n", qPrintable(sourceRes));
        return 1;
    }
    AppFolder::setPath(app);
    const QString logFolder = dir.path() + QStringLiteral("/log");
    logInit(1, logFolder, QString());
    std::printf("paths: log level %d from the shipped config.ini\n", currentLogLevel());

    std::vector<QVariant> bodies;
    for (int i = 0; i < 1024; ++i)
        bodies.push_back(packedRow(i));

    const long n = 200000;
    struct Case
    {
        const char *name;
        Road road;
        int sinks;
    };
    const Case cases[] = {{"Put", Road::Put, 1},
                          {"PutNetMsg", Road::PutNetMsg, 1},
                          {"PutQuotationMsg", Road::PutQuotationMsg, 1},
                          {"Put to 10 subscribers", Road::Put, 10}};
    double putRate = 0;
    for (const Case &c : cases) {
        logExit(1); // the writer flushes what is queued
        const qint64 before = folderBytes(logFolder);
        logExit(0);
        std::vector<double> rates;
        for (int round = 0; round < 3; ++round)
            rates.push_back(roadRound(c.road, n, c.sinks, bodies, round));
        logExit(1);
        const qint64 grown = folderBytes(logFolder) - before;
        logExit(0);
        std::sort(rates.begin(), rates.end());
        if (c.road == Road::Put && c.sinks == 1)
            putRate = rates[1];
        std::printf("paths %-22s %ld messages x %d subscriber(s), 3 rounds: median %9.0f msg/s = %9.0f"
                    " deliveries/s (%.2fx Put), log grew %lld bytes\n",
                    c.name, n, c.sinks, rates[1], rates[1] * c.sinks, rates[1] * c.sinks / putRate,
                    static_cast<long long>(grown));
    }
    logExit(1);
    std::printf("paths: the whole log holds %lld bytes; its lines other than the resource report:\n",
                static_cast<long long>(folderBytes(logFolder)));
    QDirIterator files(logFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (!line.isEmpty() && !line.contains("[INF]"))
                std::printf("  %s\n", line.constData());
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all");
    if (mode == QLatin1String("paths")) {
        bus()->Start();
        return paths(QStringLiteral(VX_SOURCE_RES));
    }
    // The bus's debug lines (registration, subscription) are not what is measured.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    const bool busyOnly = argc > 2 && std::strcmp(argv[2], "--busy") == 0;
    bus()->Start();

    if (mode == QLatin1String("throughput") || mode == QLatin1String("all"))
        throughput();
    if (mode == QLatin1String("latency") || mode == QLatin1String("all")) {
        if (!busyOnly)
            latency(false);
        latency(true);
        std::printf("\n");
    }
    if (mode == QLatin1String("idle") || mode == QLatin1String("all"))
        idle();
    return 0;
}
