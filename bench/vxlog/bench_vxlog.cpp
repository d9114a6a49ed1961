// A log-heavy loop through the process's message handler: how long the caller
// spends per line, and how long the writer thread then needs to put the burst
// on disk. For reference, the same lines written and flushed by the caller
// itself, as a logger without a writer thread would do.
//
//   bench_vxlog [lines]                 (default 100000)
//   bench_vxlog [lines] --slow-disk KBps
//
// With --slow-disk the log file is a pipe drained at KBps (default 4096) by a
// reader thread, standing in for a slow disk: the writer is held up, the
// caller is not.

#include <vxlog/log.h>
#include <vxlog/logthread.h>

#include <vxappfolder/appfolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

namespace {

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Figures
{
    double callerTotalMs = 0;
    double meanUs = 0;
    double p50Us = 0;
    double p99Us = 0;
    double maxUs = 0;
    double drainMs = 0;
};

void print(const char *name, int lines, const Figures &f)
{
    std::printf("%-34s lines %7d  caller %8.1f ms  per line mean %6.3f us  p50 %6.3f  p99 %7.3f  max %9.1f us"
                "  drain after loop %7.1f ms  total %8.1f ms\n",
                name, lines, f.callerTotalMs, f.meanUs, f.p50Us, f.p99Us, f.maxUs, f.drainMs,
                f.callerTotalMs + f.drainMs);
}

// Runs body(i) for every line on `threads` threads, timing each call, then
// stops the writer (which drains and flushes) and times that.
template <typename Body>
Figures run(int lines, int threads, Body body, bool restart = true)
{
    std::vector<std::vector<double>> perThread(threads);
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::vector<double> &samples = perThread[t];
            samples.reserve(lines / threads);
            for (int i = t; i < lines; i += threads) {
                const Clock::time_point a = Clock::now();
                body(i);
                samples.push_back(micros(Clock::now() - a));
            }
        });
    }
    for (auto &w : workers)
        w.join();
    const Clock::time_point loopEnd = Clock::now();
    logExit(1); // returns when the writer has written and flushed everything
    const Clock::time_point drained = Clock::now();
    if (restart)
        logExit(0);

    std::vector<double> all;
    for (auto &s : perThread)
        all.insert(all.end(), s.begin(), s.end());
    std::sort(all.begin(), all.end());
    Figures f;
    f.callerTotalMs = micros(loopEnd - start) / 1000.0;
    double sum = 0;
    for (double v : all)
        sum += v;
    f.meanUs = sum / all.size();
    f.p50Us = all[all.size() / 2];
    f.p99Us = all[all.size() * 99 / 100];
    f.maxUs = all.back();
    f.drainMs = micros(drained - loopEnd) / 1000.0;
    return f;
}


// Reads the pipe at about kbps KiB/s until the writer closes it.
void slowReader(const QByteArray &path, int kbps)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return;
    char buf[4096];
    const Clock::time_point start = Clock::now();
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        total += n;
        const auto due = start + std::chrono::microseconds(total * 1000000 / (qint64(kbps) * 1024));
        std::this_thread::sleep_until(due);
    }
    ::close(fd);
}

int slowDisk(int lines, int kbps)
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    AppFolder::setPath(dir.path() + QStringLiteral("/app"));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString day = dir.path() + QStringLiteral("/log/") + today;
    QDir().mkpath(day);
    const QByteArray pipe = QFile::encodeName(day + QStringLiteral("/VxBench_") + today + QStringLiteral("-001.txt"));
    if (::mkfifo(pipe.constData(), 0600) != 0) {
        std::perror("mkfifo");
        return 1;
    }
    std::thread reader(slowReader, pipe, kbps);
    logInit(1, QString(), QString());

    const QByteArray payload(60, 'x');
    char name[64];
    std::snprintf(name, sizeof name, "qDebug, 1 thread, disk %d KiB/s", kbps);
    print(name, lines, run(lines, 1, [&](int i) {
              qDebug("order %d accepted, account 10086-%d, %s", i, i % 97, payload.constData());
          }, false));
    std::printf("lines dropped (queue full): %lld\n", static_cast<long long>(VxLog::logWriter()->droppedLines()));
    reader.join();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VxBench"));
    const int lines = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 100000;
    if (argc > 2 && qstrcmp(argv[2], "--slow-disk") == 0)
        return slowDisk(lines, argc > 3 ? qMax(1, QByteArray(argv[3]).toInt()) : 4096);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    AppFolder::setPath(dir.path() + QStringLiteral("/app")); // no config.ini: defaults, level 0
    logInit(1, QString(), QString());
    logExit(1); // let the start report through before measuring
    logExit(0);

    const QByteArray payload(60, 'x');
    print("qDebug, 1 thread", lines, run(lines, 1, [&](int i) {
              qDebug("order %d accepted, account 10086-%d, %s", i, i % 97, payload.constData());
          }));
    print("qDebug, 4 threads", lines, run(lines, 4, [&](int i) {
              qDebug("order %d accepted, account 10086-%d, %s", i, i % 97, payload.constData());
          }));
    print("qInfo of a record with secrets", lines, run(lines, 1, [&](int i) {
              qInfo("request {\"554\":\"pw%d\",\"10002\":\"tk\",\"55\":\"600000\",\"38\":\"%d\"}", i, i);
          }));

    const qint64 dropped = VxLog::logWriter()->droppedLines();
    const QString file = VxLog::logWriter()->currentFilePath();
    std::printf("lines dropped (queue full): %lld; log file %s, %lld bytes\n", static_cast<long long>(dropped),
                qPrintable(QFileInfo(file).fileName()), static_cast<long long>(QFileInfo(file).size()));

    // Reference: the caller writes and flushes each line itself.
    {
        QFile f(dir.path() + QStringLiteral("/direct.txt"));
        f.open(QIODevice::WriteOnly | QIODevice::Append);
        std::vector<double> samples;
        samples.reserve(lines);
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < lines; ++i) {
            const Clock::time_point a = Clock::now();
            f.write(QStringLiteral("[25-04-14 09:30:01.123][DEBUG][1][][][0]order %1 accepted, account 10086-%2, %3 \n")
                        .arg(i).arg(i % 97).arg(QString::fromLatin1(payload)).toUtf8());
            f.flush();
            samples.push_back(micros(Clock::now() - a));
        }
        const double total = micros(Clock::now() - start) / 1000.0;
        std::sort(samples.begin(), samples.end());
        double sum = 0;
        for (double v : samples)
            sum += v;
        std::printf("%-34s lines %7d  caller %8.1f ms  per line mean %6.3f us  p50 %6.3f  p99 %7.3f  max %9.1f us\n",
                    "reference: write+flush per line", lines, total, sum / lines, samples[lines / 2],
                    samples[lines * 99 / 100], samples.back());
    }
    logExit(1);
    return 0;
}
