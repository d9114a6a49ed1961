#pragma once

#include "vxdatabase_global.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace vxdatabase {
class StaticConfigService;
}

// The static configuration of the installation: values addressed by section
// and key, served from memory and written through to the encrypted application
// database ("res/vxapp.db", table tab_sysdictionary) when asked. Values set
// before Start (the dictionary files) are replaced by the file's values of the
// same section and key.
class VXDATABASE_EXPORT CDataBase : public QObject
{
    Q_OBJECT
public:
    static CDataBase *GetInstance();
    ~CDataBase() override;

    // Opens the file and loads its table; 0 opened, -1 not opened (the store
    // then works in memory only).
    int Start();

    QString GetStaticCfgValue(const QString &section, const QString &key);
    QMap<QString, QString> GetStaticValuesBySection(const QString &section);
    QMap<QString, QMap<QString, QVariant>> GetAllStaticCfgValue();
    // Always 0.
    int SetStaticCfgValue(const QString &section, const QString &key, const QString &value,
                          bool alsoToFile);
    // -1 when the three lists differ in length, else 0; the file rows are
    // written in one transaction.
    int SetStaticCfgValueList(const QStringList &sections, const QStringList &keys,
                              const QStringList &values, bool alsoToFile);
    // Always 0.
    int RemoveStaticCfgValue(const QString &section, const QString &key);
    // The column titles of a plug-in table (section "PluginHeadDataInfo").
    QStringList getPluginHeadDataInfo(const QString &name);

private:
    CDataBase();

    std::unique_ptr<vxdatabase::StaticConfigService> d;
};
