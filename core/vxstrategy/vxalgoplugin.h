#pragma once

#include <vxstrategy/vxstrategy_global.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class VxAlgoPluginPrivate;

// The description of one algorithm strategy: ids, names and the parameter
// lists its parameter file (res/plugindata/algo/<file>) declares. Creating
// one registers it with VxAlgoPluginManager under its strategy name; it must
// live as long as the registry. Getters may run on any thread, also while
// resetParamJsonFile re-reads.
class VXSTRATEGY_EXPORT VxAlgoPlugin : public QObject
{
    Q_OBJECT

public:
    using Record = QMap<QString, QVariant>;
    using RecordList = QList<Record>;

    VxAlgoPlugin(const QString &algoID, const QString &algoName, const QString &paramJsonFile,
                 const QString &strategyType);
    VxAlgoPlugin(const QString &algoID, const QString &algoName, const RecordList &initialBasicParamList,
                 const QMap<QString, RecordList> &initialParamList, const RecordList &performParamList,
                 const RecordList &reportParamList, const RecordList &logParamList, const Record &uiParam,
                 const Record &monitorUIParam, const QString &strategyType);
    ~VxAlgoPlugin() override;

    QString getAlgoPluginID() const;
    void setAlgoPluginID(const QString &id);
    QString getAlgoID() const;
    QString getAlgoName() const;
    QString getAlgoParamJsonFile() const;
    QString getAlgoStrategyType() const;
    RecordList getAlgoInitialBasicParamList() const;
    QMap<QString, RecordList> getAlgoInitialParamList() const;
    RecordList getAlgoPerformParamList() const;
    RecordList getAlgoReportParamList() const;
    RecordList getAlgoLogParamList() const;
    Record getUIParamList() const;
    RecordList getAlgoTempleteParmList() const;
    Record getAlgoMonitorBasicProperty() const;
    RecordList getAlgoMonitorBasicUIParamList() const;
    RecordList getAlgoMonitorViewList() const;

    void resetParamJsonFile(const QString &paramJsonFile);

private:
    std::unique_ptr<VxAlgoPluginPrivate> d;
};
