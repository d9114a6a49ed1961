#include "database.h"

#include "dboper.h"
#include "staticconfigservice_p.h"
#include "vxstaticconfig.h"

CDataBase::CDataBase()
    : d(new vxdatabase::StaticConfigService(CVxStaticConfig::GetInstance(), CDBOper::GetInstance()))
{
}

CDataBase::~CDataBase() = default;

CDataBase *CDataBase::GetInstance()
{
    static CDataBase *const instance = new CDataBase;
    return instance;
}

int CDataBase::Start()
{
    return d->Start();
}

QString CDataBase::GetStaticCfgValue(const QString &section, const QString &key)
{
    return d->GetStaticCfgValue(section, key);
}

QMap<QString, QString> CDataBase::GetStaticValuesBySection(const QString &section)
{
    return d->GetStaticValuesBySection(section);
}

QMap<QString, QMap<QString, QVariant>> CDataBase::GetAllStaticCfgValue()
{
    return d->GetAllStaticCfgValue();
}

int CDataBase::SetStaticCfgValue(const QString &section, const QString &key, const QString &value,
                                 bool alsoToFile)
{
    return d->SetStaticCfgValue(section, key, value, alsoToFile);
}

int CDataBase::SetStaticCfgValueList(const QStringList &sections, const QStringList &keys,
                                     const QStringList &values, bool alsoToFile)
{
    return d->SetStaticCfgValueList(sections, keys, values, alsoToFile);
}

int CDataBase::RemoveStaticCfgValue(const QString &section, const QString &key)
{
    return d->RemoveStaticCfgValue(section, key);
}

QStringList CDataBase::getPluginHeadDataInfo(const QString &name)
{
    return d->getPluginHeadDataInfo(name);
}
