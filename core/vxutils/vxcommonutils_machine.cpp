// Machine identity on Linux, in the text formats of the Windows queries it
// stands in for (GetSystemDirectoryW, GetVolumeInformationW,
// GetDiskFreeSpaceExW). A "drive" is the path of a mounted folder; the system
// drive is the root mount "/". The volume serial number is a 32-bit value
// taken from the system disk's hardware serial when the system exposes it,
// otherwise from the file-system id of the mount.
#include "vxcommonutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>

#include <optional>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

struct MountEntry
{
    QString device;
    QString mountPoint;
    QString type;
};

// /proc/mounts writes blanks, tabs, line feeds and backslashes as octal escapes.
QString unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size() && field.at(i + 1) >= '0'
            && field.at(i + 1) <= '7') {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QString::fromUtf8(out);
}

// The folder a drive names: an absolute path that exists. A Windows drive
// letter names nothing here.
QString drivePath(const QString &drive)
{
    if (drive.isEmpty() || !QDir::isAbsolutePath(drive))
        return QString();
    return QFileInfo(drive).canonicalFilePath();
}

// The mount that holds a canonical path: the longest mount point above it,
// the later of equal ones (a later mount hides an earlier one).
std::optional<MountEntry> mountOf(const QString &canonicalPath)
{
    if (canonicalPath.isEmpty())
        return std::nullopt;
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<MountEntry> best;
    const QList<QByteArray> lines = mounts.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        MountEntry entry{unescapeMountField(fields.at(0)), unescapeMountField(fields.at(1)),
                         unescapeMountField(fields.at(2))};
        const QString &mp = entry.mountPoint;
        const bool holds = mp == QLatin1String("/") || canonicalPath == mp
                           || canonicalPath.startsWith(mp + QLatin1Char('/'));
        if (holds && (!best || mp.size() >= best->mountPoint.size()))
            best = entry;
    }
    return best;
}

quint32 foldText(const QByteArray &text)
{
    // FNV-1a, 32 bits: a stable number for a serial text.
    quint32 hash = 2166136261u;
    for (const char c : text) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

QByteArray readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}

// The hardware serial of the disk that holds a block device: sysfs first,
// then the names udev gives the disk under /dev/disk/by-id.
std::optional<quint32> diskSerial(const QString &device)
{
    struct stat st;
    if (!device.startsWith(QLatin1String("/dev/"))
        || ::stat(QFile::encodeName(device).constData(), &st) != 0 || !S_ISBLK(st.st_mode))
        return std::nullopt;

    QString blockDir = QFileInfo(QStringLiteral("/sys/dev/block/%1:%2")
                                     .arg(major(st.st_rdev))
                                     .arg(minor(st.st_rdev)))
                           .canonicalFilePath();
    if (blockDir.isEmpty())
        return std::nullopt;
    if (QFile::exists(blockDir + QLatin1String("/partition")))
        blockDir = QFileInfo(blockDir).path();

    for (const char *name : {"/serial", "/device/serial"}) {
        const QByteArray serial = readTrimmed(blockDir + QLatin1String(name));
        if (!serial.isEmpty())
            return foldText(serial);
    }

    const QString diskNode = QLatin1String("/dev/") + QFileInfo(blockDir).fileName();
    const QDir byId(QStringLiteral("/dev/disk/by-id"));
    const QFileInfoList links = byId.entryInfoList(QDir::System | QDir::Files, QDir::Name);
    for (const QFileInfo &link : links) {
        if (link.canonicalFilePath() == diskNode)
            return foldText(link.fileName().toUtf8());
    }
    return std::nullopt;
}

std::optional<quint32> volumeSerial(const QString &drive)
{
    const QString path = drivePath(drive);
    if (path.isEmpty())
        return std::nullopt;
    if (const std::optional<MountEntry> mount = mountOf(path)) {
        if (const std::optional<quint32> serial = diskSerial(mount->device))
            return serial;
    }
    struct statvfs vfs;
    if (::statvfs(QFile::encodeName(path).constData(), &vfs) != 0)
        return std::nullopt;
    const quint64 fsid = vfs.f_fsid;
    return quint32(fsid ^ (fsid >> 32));
}

} // namespace

// CPUID leaf 1: EDX then EAX, upper-case hexadecimal without leading zeros.
QString VxCommonUtils::getCpuID()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid_count(1, 0, &eax, &ebx, &ecx, &edx))
        return QString();
    return QString::number(edx, 16).toUpper() + QString::number(eax, 16).toUpper();
#else
    return QString();
#endif
}

// The serial number of the system volume in decimal; empty when unknown.
QString VxCommonUtils::getHardDiskNumer()
{
    const std::optional<quint32> serial = volumeSerial(getSystemDiskFlag());
    return serial ? QString::number(*serial) : QString();
}

// The system drive: the root mount.
QString VxCommonUtils::getSystemDiskFlag()
{
    return QStringLiteral("/");
}

// The serial number of a volume in upper-case hexadecimal without leading
// zeros and with a dash after the fourth digit (1A2B-3C4D); empty when
// unknown.
QString VxCommonUtils::getDiskSerialNumber(QString drive)
{
    const std::optional<quint32> serial = volumeSerial(drive);
    if (!serial)
        return QString();
    QString text = QString::number(*serial, 16).toUpper();
    if (text.size() > 4)
        text.insert(4, QLatin1Char('-'));
    return text;
}

// Whole GiB; 0 when the volume cannot be read.
long VxCommonUtils::getDiskTotalSize(QString drive)
{
    const QString path = drivePath(drive);
    if (path.isEmpty())
        return 0;
    struct statvfs vfs;
    if (::statvfs(QFile::encodeName(path).constData(), &vfs) != 0)
        return 0;
    const quint64 bytes = quint64(vfs.f_blocks) * quint64(vfs.f_frsize);
    return long(bytes >> 30);
}

QString VxCommonUtils::getDiskFileSysName(QString drive)
{
    const std::optional<MountEntry> mount = mountOf(drivePath(drive));
    if (!mount)
        return QString();
    QString name = mount->type;
    name.remove(QLatin1Char('"'));
    name.remove(QLatin1Char('\''));
    return name;
}

// The hardware address, without ":", of the first interface that carries the
// address; empty when none does.
QString VxCommonUtils::get_localmachine_mac(QString ip)
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().toString() == ip)
                return iface.hardwareAddress().remove(QLatin1Char(':'));
        }
    }
    return QString();
}
