#include "resourcereport.h"

#include <vxappfolder/appfolder.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QStorageInfo>
#include <QSysInfo>

#include <sched.h>
#include <unistd.h>

namespace VxLog {

namespace {

constexpr qint64 MiB = 1048576;

// "Key:   value kB" lines of a /proc file, values in bytes (or plain numbers).
QHash<QByteArray, qint64> readProcTable(const char *path)
{
    QHash<QByteArray, qint64> table;
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        qint64 value = parts.value(0).toLongLong(&ok);
        if (!ok)
            continue;
        if (parts.value(1) == "kB")
            value *= 1024;
        table.insert(line.left(colon).trimmed(), value);
    }
    return table;
}

qint64 readNumberFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

quint64 activeProcessorMask()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    quint64 mask = 0;
    for (int i = 0; i < 64; ++i) {
        if (CPU_ISSET(i, &set))
            mask |= quint64(1) << i;
    }
    return mask;
}

// Family, model and stepping of the first processor in /proc/cpuinfo.
void processorLevel(qint64 *level, qint64 *revision)
{
    *level = 0;
    *revision = 0;
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    qint64 model = 0, stepping = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.trimmed().isEmpty())
            break; // the first processor's block ends here
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        const qint64 value = line.mid(colon + 1).trimmed().toLongLong();
        if (key == "cpu family")
            *level = value;
        else if (key == "model")
            model = value;
        else if (key == "stepping")
            stepping = value;
    }
    *revision = (model << 8) | stepping;
}

// The process's resident memory in MiB; 0 when it cannot be read.
double processMemoryMiB()
{
    if (QCoreApplication::applicationPid() == 0)
        return 0;
    const QHash<QByteArray, qint64> status = readProcTable("/proc/self/status");
    return double(status.value("VmRSS")) / double(MiB);
}

} // namespace

void printUsage(bool atStart)
{
    const QString sep = QStringLiteral(";");
    if (atStart) {
        const qint64 pageSize = sysconf(_SC_PAGESIZE);
        qint64 level = 0, revision = 0;
        processorLevel(&level, &revision);
        const quint64 highest = QT_POINTER_SIZE == 8 ? ((quint64(1) << 47) - quint64(pageSize) - 1)
                                                     : quint64(0xbfffffffu);
        const quint64 lowest = quint64(qMax<qint64>(pageSize, readNumberFile("/proc/sys/vm/mmap_min_addr")));
        qInfo().noquote() << QStringLiteral("print_usage__")
                          << QStringLiteral("处理器掩码:") << activeProcessorMask() << sep
                          << QStringLiteral("处理器个数:") << sysconf(_SC_NPROCESSORS_ONLN) << sep
                          << QStringLiteral("处理器分页大小:") << pageSize << sep
                          << QStringLiteral("处理器类型:") << QSysInfo::currentCpuArchitecture() << sep
                          << QStringLiteral("最大寻址单元:") << reinterpret_cast<void *>(quintptr(highest)) << sep
                          << QStringLiteral("最小寻址单元:") << reinterpret_cast<void *>(quintptr(lowest)) << sep
                          << QStringLiteral("处理器等级:") << level << sep
                          << QStringLiteral("处理器版本:") << revision;

        const QHash<QByteArray, qint64> mem = readProcTable("/proc/meminfo");
        qInfo().noquote() << QStringLiteral("print_usage__")
                          << QStringLiteral("系统页面文件大小:") << mem.value("SwapTotal") / MiB << sep
                          << QStringLiteral("系统可用页面文件大小:") << mem.value("SwapFree") / MiB << sep
                          << QStringLiteral("保留（值为0）:") << 0;
    }

    const QHash<QByteArray, qint64> mem = readProcTable("/proc/meminfo");
    const qint64 total = mem.value("MemTotal");
    const qint64 available = mem.value("MemAvailable", mem.value("MemFree"));
    const qint64 load = total > 0 ? (total - available) * 100 / total : 0;
    const qint64 commitLimit = mem.value("CommitLimit");
    const qint64 commitFree = qMax<qint64>(0, commitLimit - mem.value("Committed_AS"));
    qInfo().noquote() << QStringLiteral("print_usage__")
                      << QStringLiteral("物理内存使用率:") << load << sep
                      << QStringLiteral("物理内存总量:") << total / MiB << sep
                      << QStringLiteral("可用的物理内存:") << available / MiB << sep
                      << QStringLiteral("虚拟内存总量:") << commitLimit / MiB << sep
                      << QStringLiteral("可用的虚拟内存:") << commitFree / MiB << sep
                      << QStringLiteral("已使用内存:") << processMemoryMiB();

    // The volume of the application folder stands in for its drive.
    const QStorageInfo volume(AppFolder::path());
    if (volume.isValid() && volume.isReady()) {
        qInfo().noquote() << QStringLiteral("print_usage__")
                          << QStringLiteral("程序运行目录：%1，剩余磁盘空间：%2MB")
                                 .arg(volume.rootPath().toLower())
                                 .arg(QString::number(double(volume.bytesAvailable()) / double(MiB), 'f', 2));
    }
}

} // namespace VxLog
