#include "systemresourcemonitor.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QThreadPool>

#include <cstdio>

namespace {

// Interface types counted in the traffic: Ethernet and PPP.
const QList<int> kCountedTypes{1, 512};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

struct Thresholds
{
    QVariant memoryUsed;
    QVariant memoryUseable;
    QVariant cpuUsed;
};

Thresholds readThresholds()
{
    HCore *core = HCore::instance();
    return {core->settings(Constants::MEMORYUSED_WARNTHRESHOLD), core->settings(Constants::MEMORYUSEABLE_WARNTHRESHOLD),
            core->settings(Constants::CPUUSED_WARNTHRESHOLD)};
}

} // namespace

bool SystemResourceSource::readMemory(quint32 &memoryLoad, quint64 &availBytes) const
{
    quint64 totalKb = 0;
    quint64 availKb = 0;
    bool haveTotal = false;
    bool haveAvail = false;
    for (const QByteArray &line : readAll(QDir(root).filePath(QStringLiteral("proc/meminfo"))).split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "MemTotal:")
            totalKb = parts[1].toULongLong(&haveTotal);
        else if (parts[0] == "MemAvailable:")
            availKb = parts[1].toULongLong(&haveAvail);
    }
    if (!haveTotal || !haveAvail || totalKb == 0 || availKb > totalKb)
        return false;
    memoryLoad = quint32((totalKb - availKb) * 100 / totalKb);
    availBytes = availKb * 1024;
    return true;
}

bool SystemResourceSource::readProcessorTimes(quint64 &idle, quint64 &kernel, quint64 &user) const
{
    for (const QByteArray &line : readAll(QDir(root).filePath(QStringLiteral("proc/stat"))).split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.value(0) != "cpu")
            continue;
        // user nice system idle iowait irq softirq steal
        quint64 v[8] = {};
        for (int i = 0; i < 8 && i + 1 < parts.size(); ++i)
            v[i] = parts[i + 1].toULongLong();
        idle = v[3] + v[4];
        kernel = v[2] + v[5] + v[6] + v[7] + idle;
        user = v[0] + v[1];
        return true;
    }
    return false;
}

bool SystemResourceSource::readNetworkTotals(quint64 &received, quint64 &sent) const
{
    const QByteArray dev = readAll(QDir(root).filePath(QStringLiteral("proc/net/dev")));
    if (dev.isEmpty())
        return false;
    received = 0;
    sent = 0;
    const QDir sysNet(QDir(root).filePath(QStringLiteral("sys/class/net")));
    for (const QByteArray &line : dev.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QString name = QString::fromLatin1(line.left(colon).trimmed());
        // Only plain names: the name is used as a folder below.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
            continue;
        const int type = readAll(sysNet.filePath(name + QStringLiteral("/type"))).trimmed().toInt();
        if (!kCountedTypes.contains(type) || QFileInfo(sysNet.filePath(name + QStringLiteral("/wireless"))).isDir())
            continue;
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        if (fields.size() < 9)
            continue;
        received += fields[0].toULongLong();
        sent += fields[8].toULongLong();
    }
    return true;
}

namespace {

// One sample: memory, network over one second, processor over one second.
// The warning notice when a threshold is crossed, else an empty map.
QVariantMap takeSample(const SystemResourceSource &source)
{
    quint32 memoryLoad = 0;
    quint64 availBytes = 0;
    // Unreadable memory figures cross no memory threshold.
    const bool memoryRead = source.readMemory(memoryLoad, availBytes);
    const quint64 availMB = availBytes >> 20;

    quint64 netSent = 0;
    quint64 netReceived = 0;
    quint64 in1 = 0, out1 = 0, in2 = 0, out2 = 0;
    if (!source.readNetworkTotals(in1, out1)) {
        printf("GetStatisticOfSysNetworkFlow == false\n");
        fflush(stdout);
    } else {
        source.wait(1000);
        if (source.readNetworkTotals(in2, out2)) {
            // Counters that went back (an interface gone) count as no traffic.
            netReceived = in2 >= in1 ? in2 - in1 : 0;
            netSent = out2 >= out1 ? out2 - out1 : 0;
        } else {
            printf("GetStatisticOfSysNetworkFlow == false\n");
            fflush(stdout);
        }
    }

    float cpuUsage = 0;
    quint64 idle1 = 0, kernel1 = 0, user1 = 0, idle2 = 0, kernel2 = 0, user2 = 0;
    source.readProcessorTimes(idle1, kernel1, user1);
    source.wait(1000);
    source.readProcessorTimes(idle2, kernel2, user2);
    const double d = double(kernel2 - kernel1) + double(user2 - user1);
    if (d > 0)
        cpuUsage = float((d - double(idle2 - idle1)) * 100.0 / d);

    qInfo() << "物理内存使用率:" << memoryLoad << ";"
            << "可用的物理内存:" << availMB << ";"
            << "CPU的使用率： " << cpuUsage << "%"
            << ";"
            << "网络发送字节/秒： " << netSent << ";"
            << "网络接收字节/秒 " << netReceived;

    const Thresholds t = readThresholds();
    if (!(qint64(memoryLoad) > t.memoryUsed.toLongLong() || cpuUsage > t.cpuUsed.toInt() ||
          (memoryRead && availMB <= t.memoryUseable.toULongLong())))
        return {};
    QString text = QStringLiteral("系统资源告警！");
    const QString start = text;
    if (t.memoryUsed.isValid() && qint64(memoryLoad) > t.memoryUsed.toLongLong())
        text += QStringLiteral("物理内存使用率超过") + t.memoryUsed.toString() + QStringLiteral("。");
    if (t.cpuUsed.isValid() && cpuUsage > t.cpuUsed.toInt())
        text += QStringLiteral("CPU的使用率超过") + t.cpuUsed.toString() + QStringLiteral("。");
    if (memoryRead && t.memoryUseable.isValid() && availMB <= t.memoryUseable.toULongLong())
        text += QStringLiteral("可用的物理内存低于") + t.memoryUseable.toString() + QStringLiteral("MB。");
    if (text == start)
        return {};
    return {{tagMessageField::msgType, 1},
            {tagMessageField::msgLevel, 2},
            {tagMessageField::msgTime, QDateTime::currentDateTime()},
            {tagMessageField::msgPopFlag, true},
            {tagMessageField::msgContents, text}};
}

} // namespace

struct SystemResourceMonitor::Guard
{
    QMutex mutex;
    SystemResourceMonitor *monitor = nullptr;
};

SystemResourceMonitor::SystemResourceMonitor(QObject *parent)
    : QObject(parent)
    , m_guard(std::make_shared<Guard>())
{
    m_guard->monitor = this;
    m_source.wait = [](int ms) { QThread::msleep(ulong(ms)); };
    HCore *core = HCore::instance();
    const QList<QPair<QString, int>> defaults{{Constants::MEMORYUSED_WARNTHRESHOLD, 90},
                                              {Constants::MEMORYUSEABLE_WARNTHRESHOLD, 300},
                                              {Constants::CPUUSED_WARNTHRESHOLD, 90}};
    for (const auto &entry : defaults)
        if (!core->settings(entry.first).isValid())
            core->saveSetting(entry.first, entry.second);
}

SystemResourceMonitor::~SystemResourceMonitor()
{
    QMutexLocker locker(&m_guard->mutex);
    m_guard->monitor = nullptr;
}

void SystemResourceMonitor::setSource(const SystemResourceSource &source)
{
    m_source = source;
    if (!m_source.wait)
        m_source.wait = [](int ms) { QThread::msleep(ulong(ms)); };
}

void SystemResourceMonitor::StartMonitorSystemResource()
{
    const QVariantMap message = takeSample(m_source);
    if (!message.isEmpty())
        emit PopSingleMessage(QVariant(message));
}

void SystemResourceMonitor::timerEvent(QTimerEvent *)
{
    // The sample runs in the pool without the monitor; its notice is only
    // emitted while the monitor still exists.
    const std::shared_ptr<Guard> guard = m_guard;
    const SystemResourceSource source = m_source;
    QThreadPool::globalInstance()->start([guard, source] {
        const QVariantMap message = takeSample(source);
        QMutexLocker locker(&guard->mutex);
        if (guard->monitor && !message.isEmpty())
            emit guard->monitor->PopSingleMessage(QVariant(message));
    });
}
