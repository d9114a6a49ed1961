#include "vxalgoplugin.h"

#include "vxalgopluginmanager.h"

#include <vxdefine/constants.h>
#include <vxutils/vxcommonutils.h>

#include <QDebug>
#include <QSharedPointer>

#include <mutex>
#include <shared_mutex>

namespace {

using Record = VxAlgoPlugin::Record;
using RecordList = VxAlgoPlugin::RecordList;

RecordList recordList(const QVariant &value)
{
    RecordList out;
    for (const QVariant &entry : value.toList())
        out.append(entry.toMap());
    return out;
}

} // namespace

// The fields a parameter file fills; a re-read builds a new set and swaps
// it in, so readers never see a half-filled description.
struct VxAlgoPluginParams
{
    RecordList algoInitialBasicParamList;
    QMap<QString, RecordList> algoInitialParamList;
    RecordList algoPerformParamList;
    RecordList algoReportParamList;
    RecordList algoLogParamList;
    Record algoUIParam;
    Record algoMonitorUIParam;
};

class VxAlgoPluginPrivate
{
public:
    void initialize();

    mutable std::shared_mutex lock;
    QString algoPluginID;
    QString algoID;
    QString algoName;
    QString algoParamJsonFile;
    QString algoStrategyType;
    VxAlgoPluginParams params;
};

void VxAlgoPluginPrivate::initialize()
{
    QString file;
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        file = algoParamJsonFile;
        qDebug() << "VxAlgoPlugin initialize  algoID = " << algoID << "algoName = " << algoName
                 << "ParamJsonFile = " << file;
    }
    VxAlgoPluginParams fresh;
    RecordList groups;
    VxCommonUtils::praseAlgoParamJsonFile(file, fresh.algoInitialBasicParamList, groups, fresh.algoPerformParamList,
                                          fresh.algoReportParamList, fresh.algoLogParamList, fresh.algoMonitorUIParam,
                                          fresh.algoUIParam);
    for (const Record &group : qAsConst(groups)) {
        fresh.algoInitialParamList.insert(group.value(Constants::STRATEGYPARAM_PARAMID).toString(),
                                          recordList(group.value(Constants::STRATEGYPARAM_INITIALPARAMVIEWPARAMLIST)));
    }
    std::unique_lock<std::shared_mutex> locker(lock);
    params = fresh;
    qDebug() << "VxAlgoPlugin initialize finished  algoID = " << algoID << algoName
             << "algoBasicInParmList = " << params.algoInitialBasicParamList
             << "algoInitialParamLis = " << params.algoInitialParamList
             << "algoPerformParamList = " << params.algoPerformParamList
             << "algoReportParmList = " << params.algoReportParamList
             << " m_algoLogParmList =  " << params.algoLogParamList
             << "m_algoMonitorUIParam = " << params.algoMonitorUIParam << "m_algoUIParmLis = " << params.algoUIParam;
}

VxAlgoPlugin::VxAlgoPlugin(const QString &algoID, const QString &algoName, const QString &paramJsonFile,
                           const QString &strategyType)
    : d(new VxAlgoPluginPrivate)
{
    d->algoID = algoID;
    d->algoName = algoName;
    d->algoParamJsonFile = paramJsonFile;
    d->algoStrategyType = strategyType;
    d->initialize();
    VxAlgoPluginManager::getInstance()->addAlgoPluginObject(this);
}

VxAlgoPlugin::VxAlgoPlugin(const QString &algoID, const QString &algoName, const RecordList &initialBasicParamList,
                           const QMap<QString, RecordList> &initialParamList, const RecordList &performParamList,
                           const RecordList &reportParamList, const RecordList &logParamList, const Record &uiParam,
                           const Record &monitorUIParam, const QString &strategyType)
    : d(new VxAlgoPluginPrivate)
{
    d->algoID = algoID;
    d->algoName = algoName;
    d->algoStrategyType = strategyType;
    d->params = VxAlgoPluginParams{initialBasicParamList, initialParamList, performParamList, reportParamList,
                                   logParamList, uiParam, monitorUIParam};
    VxAlgoPluginManager::getInstance()->addAlgoPluginObject(this);
}

VxAlgoPlugin::~VxAlgoPlugin() = default;

#define VX_READ(expr)                      \
    {                                      \
        std::shared_lock<std::shared_mutex> locker(d->lock);      \
        return expr;                       \
    }

QString VxAlgoPlugin::getAlgoPluginID() const VX_READ(d->algoPluginID)
QString VxAlgoPlugin::getAlgoID() const VX_READ(d->algoID)
QString VxAlgoPlugin::getAlgoName() const VX_READ(d->algoName)
QString VxAlgoPlugin::getAlgoParamJsonFile() const VX_READ(d->algoParamJsonFile)
QString VxAlgoPlugin::getAlgoStrategyType() const VX_READ(d->algoStrategyType)
RecordList VxAlgoPlugin::getAlgoInitialBasicParamList() const VX_READ(d->params.algoInitialBasicParamList)
QMap<QString, RecordList> VxAlgoPlugin::getAlgoInitialParamList() const VX_READ(d->params.algoInitialParamList)
RecordList VxAlgoPlugin::getAlgoPerformParamList() const VX_READ(d->params.algoPerformParamList)
RecordList VxAlgoPlugin::getAlgoReportParamList() const VX_READ(d->params.algoReportParamList)
RecordList VxAlgoPlugin::getAlgoLogParamList() const VX_READ(d->params.algoLogParamList)
Record VxAlgoPlugin::getUIParamList() const VX_READ(d->params.algoUIParam)
RecordList VxAlgoPlugin::getAlgoTempleteParmList() const
    VX_READ(recordList(d->params.algoUIParam.value(Constants::STRATEGYPARAM_TEMPLETEPARM)))
Record VxAlgoPlugin::getAlgoMonitorBasicProperty() const
    VX_READ(d->params.algoMonitorUIParam.value(Constants::STRATEGYPARAM_MONITORWIDGETBASICPROPERTY).toMap())
RecordList VxAlgoPlugin::getAlgoMonitorBasicUIParamList() const
    VX_READ(recordList(d->params.algoMonitorUIParam.value(Constants::STRATEGYPARAM_MONITORWIDGETBASICUIPARAM)))
RecordList VxAlgoPlugin::getAlgoMonitorViewList() const
    VX_READ(recordList(d->params.algoMonitorUIParam.value(Constants::STRATEGYPARAM_MONITORWIDGETMONITORVIEWLIST)))
#undef VX_READ

void VxAlgoPlugin::setAlgoPluginID(const QString &id)
{
    {
        std::unique_lock<std::shared_mutex> locker(d->lock);
        d->algoPluginID = id;
    }
    qDebug() << "VxAlgoPlugin set AlgoPluginID = " << id;
}

void VxAlgoPlugin::resetParamJsonFile(const QString &paramJsonFile)
{
    {
        std::unique_lock<std::shared_mutex> locker(d->lock);
        d->algoParamJsonFile = paramJsonFile;
    }
    d->initialize();
}
