#pragma once

#include <vxstrategy/vxalgoplugin.h>
#include <vxstrategy/vxstrategy_global.h>

#include <vxwidget/vxpluginbaseobject.h>

#include <QDate>
#include <QMap>
#include <QMutex>
#include <QObject>

#include <mutex>
#include <shared_mutex>

// The registry of algorithm descriptions (by strategy name, first one wins)
// and of running algorithm objects (by instance id). It owns neither.
class VXSTRATEGY_EXPORT VxAlgoPluginManager : public QObject
{
    Q_OBJECT

public:
    using Record = VxAlgoPlugin::Record;
    using RecordList = VxAlgoPlugin::RecordList;

    static VxAlgoPluginManager *getInstance();

    void initData();

    void addAlgoPluginObject(VxAlgoPlugin *plugin);
    VxAlgoPlugin *getAlgoPluginByAlgoStrategyName(const QString &name);
    RecordList getAlgoIDAndNameList();
    QString getAlgoNameByID(const QString &name);
    QString getAlgoParamJsonFile(const QString &name);
    RecordList getStrategyInitialBasicParamList(const QString &name);
    QMap<QString, RecordList> getStrategyInitialParamList(const QString &name);
    RecordList getStrategyPerformParamList(const QString &name);
    RecordList getStrategyReportParamList(const QString &name);
    RecordList getStrategyLogParamList(const QString &name);
    Record getUIParamList(const QString &name);
    RecordList getAlgoTempleteParmList(const QString &name);
    Record getAlgoMonitorBasicProperty(const QString &name);
    RecordList getAlgoMonitorBasicUIParamList(const QString &name);
    RecordList getAlgoMonitorViewList(const QString &name);

    void addAlgoPluginInstanceObject(const QString &instanceId, QObject *object);
    QObject *getAlgoPluginInstanceObject(const QString &instanceId);
    QList<QObject *> getAllAlgoPluginInstanceObject();
    void removeAlgoPluginInstanceObject(const QString &instanceId);

private:
    VxAlgoPluginManager();
    template <typename T, typename F> T byName(const QString &name, F get);

    QMutex m_instanceLock;
    std::shared_mutex m_pluginLock;
    QMap<QString, VxAlgoPlugin *> m_plugins;
    QMap<QString, QObject *> m_instances;
};

// Base of the running algorithm objects that plug-ins provide.
class VXSTRATEGY_EXPORT VxAlgoPluginBaseObject : public VxPluginBaseObject
{
    Q_OBJECT

public:
    explicit VxAlgoPluginBaseObject(QObject *parent = nullptr);
    VxAlgoPluginBaseObject(const VxAlgoPluginBaseObject &other);
    ~VxAlgoPluginBaseObject() override;

    virtual void updateAlgoParam(const QVariantMap &basicParam,
                                 const QMap<QString, QList<QVariantMap>> &paramList) = 0;
    virtual void startAlgo(const QList<QVariantMap> &params) = 0;
    virtual void suspendAlgo(const QList<QVariantMap> &params) = 0;
    // Answers success at once through signalTerminateAlgoResponse.
    virtual void terminateAlgo();

    bool getRunnningStatus() const;
    void setRunnningStatus(bool running);

signals:
    void signalAlgoExecutionStatusChanged(QString status);
    void signalAlgoValidEndDateChanged(QDate validEndDate);
    void signalAlgoBasicParamUpdate(QVariantMap basicParam);
    void signalAlgoParamUpdate(QMap<QString, QList<QVariantMap>> ParamList);
    void signalAlgoExecutionReport(QVariantMap executionReport);
    void signalAlgoExecutionLog(QVariantMap executionLog);
    void signalTerminateAlgoResponse(QVariantMap response);

private:
    bool m_running = false;
};
