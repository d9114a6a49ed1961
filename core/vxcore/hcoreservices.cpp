#include "hcoreservices.h"

#include <vxutils/vxcommonutils.h>

#include <QAtomicPointer>
#include <QHostInfo>
#include <QProcess>

namespace vxcore {

namespace {

QAtomicPointer<HCoreServices> installedServices;

HCoreServices *defaultServices()
{
    static HCoreServices services;
    return &services;
}

} // namespace

HCoreServices::HCoreServices() = default;
HCoreServices::~HCoreServices() = default;

HCoreServices *HCoreServices::current()
{
    HCoreServices *services = installedServices.loadAcquire();
    return services ? services : defaultServices();
}

void HCoreServices::setCurrent(HCoreServices *services)
{
    installedServices.storeRelease(services);
}

QString HCoreServices::hostName()
{
    return QHostInfo::localHostName();
}

QString HCoreServices::cpuId()
{
    return VxCommonUtils::getCpuID();
}

QString HCoreServices::hardDiskNumber()
{
    return VxCommonUtils::getHardDiskNumer();
}

QString HCoreServices::systemDiskFlag()
{
    return VxCommonUtils::getSystemDiskFlag();
}

QString HCoreServices::diskSerialNumber(const QString &drive)
{
    return VxCommonUtils::getDiskSerialNumber(drive);
}

qint64 HCoreServices::diskTotalSize(const QString &drive)
{
    return VxCommonUtils::getDiskTotalSize(drive);
}

QString HCoreServices::diskFileSysName(const QString &drive)
{
    return VxCommonUtils::getDiskFileSysName(drive);
}

bool HCoreServices::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace vxcore
