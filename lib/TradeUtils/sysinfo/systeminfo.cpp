// Machine facts on Linux: /proc, /sys and /etc/os-release stand in for the
// Windows counters and commands.

#include <TradeUtils/dazazasettings.h>
#include <TradeUtils/dazazasystemdetector.h>
#include <TradeUtils/tradeutils.h>

#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

namespace {
QMutex g_rootsLock;
QString g_proc = QStringLiteral("/proc");
QString g_sys = QStringLiteral("/sys");
QString g_etc = QStringLiteral("/etc");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

int primaryWidth()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}
} // namespace

void DazazaSystemDetector::setSystemRoots(const QString &proc, const QString &sys, const QString &etc)
{
    QMutexLocker locker(&g_rootsLock);
    g_proc = proc;
    g_sys = sys;
    g_etc = etc;
}

QString DazazaSystemDetector::procRoot() { QMutexLocker l(&g_rootsLock); return g_proc; }
QString DazazaSystemDetector::sysRoot() { QMutexLocker l(&g_rootsLock); return g_sys; }
QString DazazaSystemDetector::etcRoot() { QMutexLocker l(&g_rootsLock); return g_etc; }

DazazaSystemDetector *DazazaSystemDetector::instance()
{
    static DazazaSystemDetector detector;
    return &detector;
}

DazazaSystemDetector::DazazaSystemDetector()
{
    const QList<QScreen *> all = QGuiApplication::screens();
    for (int i = 0; i < all.size(); ++i)
        m_screens.append({i, all.at(i)->geometry().width(), all.at(i)->geometry().height()});
    qDebug() << "DazazaSystemDetector::DazazaSystemDetector" << AppFolder::path();
    QDir().mkpath(AppFolder::path() + QStringLiteral("/work/allusers"));
    m_settings = new DazazaSettings(AppFolder::path() + QStringLiteral("/work/allusers/zoomSet.ini"));
}

QList<SysScreenInfo> TradeUtils::GetAllScreenInfo()
{
    return DazazaSystemDetector::instance()->screens();
}

bool TradeUtils::HasDifferentScreenSize()
{
    const QList<SysScreenInfo> s = GetAllScreenInfo();
    for (int i = 1; i < s.size(); ++i)
        if (s.at(i).width != s.first().width || s.at(i).height != s.first().height)
            return true;
    return false;
}

ClientZoomType TradeUtils::GetRecomendZoomType()
{
    if (GetAllScreenInfo().size() != 1)
        return ZoomNone;
    const int w = primaryWidth();
    if (w >= 2560)
        return ZoomSmall;
    if (w >= 1920)
        return ZoomMedium;
    if (w >= 1600)
        return ZoomLarge;
    return ZoomNone;
}

int TradeUtils::GetReferPixelByZoomType(ClientZoomType type)
{
    switch (type) {
    case ZoomLarge: return 1600;
    case ZoomMedium: return 1920;
    case ZoomSmall: return 2560;
    default: return -1;
    }
}

bool TradeUtils::CanSet2ZoomType(ClientZoomType type, QString &error, QString &hint)
{
    if (type == ZoomNone)
        return true;
    const int need = GetReferPixelByZoomType(type);
    if (need < 0) {
        error = QStringLiteral("非法的字体缩放设置");
        return false;
    }
    if (GetAllScreenInfo().isEmpty()) {
        error = QStringLiteral("没有获取到屏幕信息");
        return false;
    }
    if (HasDifferentScreenSize())
        hint = QStringLiteral("检测到您是多屏用户且多屏之间的分辨率不一致，当前字体大小设置适配的是主屏分辨率，建议在主屏使用ZEVAL，如需在非主屏使用，建议不启用该设置项，以免在多屏间拖动造成显示问题。");
    const int w = primaryWidth();
    if (w >= need)
        return true;
    if (w < 1600)
        error = QStringLiteral("当前屏幕分辨率过低，不支持启用字体大小设置");
    else if (w < 1920)
        error = QStringLiteral("当前屏幕分辨率过低，不支持设置中号或小号字体");
    else
        error = QStringLiteral("当前屏幕分辨率过低，不支持设置小号字体");
    return false;
}

ClientZoomType TradeUtils::GetCurrentClientZoomType()
{
    return static_cast<ClientZoomType>(
        DazazaSystemDetector::instance()->settings()->value(QStringLiteral("General"), QStringLiteral("zoomType"), 0).toInt());
}

void TradeUtils::SetZoomType(ClientZoomType type)
{
    DazazaSettings *s = DazazaSystemDetector::instance()->settings();
    s->setValue(QStringLiteral("General"), QStringLiteral("zoomType"), int(type));
    s->Export(false);
}

QString DazazaSystemDetector::GetSystemInfoStr(SystemInfo kind)
{
    QString out;
    switch (kind) {
    case SystemType:
        out = QSysInfo::currentCpuArchitecture();
        break;
    case Manufacturer:
        out = QString::fromUtf8(readAll(sysRoot() + QStringLiteral("/class/dmi/id/sys_vendor"))).trimmed();
        break;
    case UserName:
        out = qEnvironmentVariable("USER");
        break;
    case CaptionVersion: {
        QString name;
        QString version;
        const QList<QByteArray> lines = readAll(etcRoot() + QStringLiteral("/os-release")).split('\n');
        for (const QByteArray &raw : lines) {
            const QString line = QString::fromUtf8(raw);
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            QString value = line.mid(eq + 1).trimmed();
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            if (line.startsWith(QLatin1String("NAME=")))
                name = value;
            else if (line.startsWith(QLatin1String("VERSION_ID=")))
                version = value;
        }
        if (name.isEmpty())
            name = QSysInfo::productType();
        if (version.isEmpty())
            version = QSysInfo::productVersion();
        out = name + QStringLiteral("  ") + version;
        break;
    }
    }
    qDebug() << "GetSystemInfoStr" << out;
    return out;
}

bool TradeUtils::GetOSVersion(QString &caption, QString &version)
{
    const QStringList parts =
        DazazaSystemDetector::GetSystemInfoStr(DazazaSystemDetector::CaptionVersion).split(QStringLiteral("  "));
    if (parts.size() >= 2) {
        caption = parts.at(0);
        version = parts.at(1);
    } else {
        caption.clear();
        version.clear();
    }
    return !caption.isEmpty();
}

bool TradeUtils::IsOperationSystem64Bit()
{
    // The machine's architecture name stands in for the system type "x64".
    const QString arch = DazazaSystemDetector::GetSystemInfoStr(DazazaSystemDetector::SystemType).toLower();
    return arch == QLatin1String("x86_64") || arch == QLatin1String("arm64") || arch.endsWith(QLatin1String("64"));
}

int TradeUtils::GetProcThreadCount()
{
    const QList<QByteArray> lines = readAll(DazazaSystemDetector::procRoot() + QStringLiteral("/self/status")).split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    qDebug() << "GetProcThreadCount: /proc/self/status unreadable";
    return -1;
}

namespace {
struct CpuSample
{
    qint64 total = 0;
    qint64 idle = 0;
    qint64 process = 0;
    bool ok = false;
};

CpuSample sampleCpu()
{
    CpuSample s;
    const QByteArray stat = readAll(DazazaSystemDetector::procRoot() + QStringLiteral("/stat"));
    const QList<QByteArray> cpu = stat.left(stat.indexOf('\n')).simplified().split(' ');
    if (cpu.size() < 5 || cpu.first() != "cpu")
        return s;
    for (int i = 1; i < cpu.size(); ++i)
        s.total += cpu.at(i).toLongLong();
    s.idle = cpu.at(4).toLongLong() + (cpu.size() > 5 ? cpu.at(5).toLongLong() : 0);
    const QByteArray self = readAll(DazazaSystemDetector::procRoot() + QStringLiteral("/self/stat"));
    const QList<QByteArray> fields = self.mid(self.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 12)
        s.process = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    s.ok = true;
    return s;
}
} // namespace

bool TradeUtils::GetSysAndProcResourseInfo(SysAndProcRCInfo &info)
{
    const CpuSample a = sampleCpu();
    QThread::msleep(500);
    const CpuSample b = sampleCpu();
    const qint64 total = b.total - a.total;
    if (a.ok && b.ok && total > 0) {
        info.sysCpuUsage = double((100 * (total - (b.idle - a.idle))) / total);
        info.procCpuUsage = 100.0 * double(b.process - a.process) / double(total);
    } else {
        info.sysCpuUsage = 0;
        info.procCpuUsage = 0;
    }
    qint64 memTotal = -1;
    qint64 memAvailable = -1;
    const QList<QByteArray> lines = readAll(DazazaSystemDetector::procRoot() + QStringLiteral("/meminfo")).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("MemTotal:"))
            memTotal = line.mid(9).simplified().split(' ').value(0).toLongLong();
        else if (line.startsWith("MemAvailable:"))
            memAvailable = line.mid(13).simplified().split(' ').value(0).toLongLong();
    }
    if (memTotal < 0 || memAvailable < 0) {
        info.sysMemUsedMB = -1;
        return false;
    }
    info.sysMemUsedMB = double((memTotal - memAvailable) >> 10);
    const QList<QByteArray> status = readAll(DazazaSystemDetector::procRoot() + QStringLiteral("/self/status")).split('\n');
    for (const QByteArray &line : status) {
        if (line.startsWith("VmRSS:")) {
            info.procMemMB = double(line.mid(6).simplified().split(' ').value(0).toLongLong() >> 10);
            return true;
        }
    }
    info.procMemMB = 0;
    return false;
}

bool TradeUtils::CheckVirtualMac(QString mac, QString &vendor)
{
    mac = mac.toUpper();
    if (mac.startsWith(QLatin1String("000569")) || mac.startsWith(QLatin1String("000C29"))
        || mac.startsWith(QLatin1String("005056"))) {
        vendor = QStringLiteral("VMware");
        return true;
    }
    if (mac.startsWith(QLatin1String("00163E"))) {
        vendor = QStringLiteral("Citrix(Xen)");
        return true;
    }
    if (mac.startsWith(QLatin1String("00155D"))) {
        vendor = QStringLiteral("微软(Hyper-V)");
        return true;
    }
    return false;
}

namespace {
bool vmToolsRunning()
{
    const QDir proc(DazazaSystemDetector::procRoot());
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : entries) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (!numeric)
            continue;
        if (readAll(proc.filePath(pid + QStringLiteral("/comm"))).trimmed() == "vmtoolsd")
            return true;
    }
    return false;
}

bool manufacturerIsVirtual()
{
    const QString vendor = DazazaSystemDetector::GetSystemInfoStr(DazazaSystemDetector::Manufacturer);
    for (const char *prefix : {"VMware", "QEMU", "PearPC", "Xen,HVM", "Alibaba", "Bochs"})
        if (vendor.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}
} // namespace

bool TradeUtils::CheckVirtualMachine(QString &reason)
{
    if (vmToolsRunning()) {
        reason = QStringLiteral("检测到vmtoolsd进程，可能是虚拟机！");
        return true;
    }
    if (manufacturerIsVirtual()) {
        reason = QStringLiteral("检测到软件运行在虚拟机厂商提供的主机上，可能是虚拟机！");
        return true;
    }
    return false;
}
