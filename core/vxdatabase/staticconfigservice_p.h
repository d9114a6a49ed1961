#pragma once

// Internal to the library (exported for its tests only): the logic behind
// CDataBase, working on a given store and connection.

#include "vxdatabase_global.h"
#include "vxstaticconfig.h"

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

class CDBOper;

namespace vxdatabase {

class VXDATABASE_EXPORT StaticConfigService
{
public:
    // Neither object is owned.
    StaticConfigService(CVxStaticConfig *store, CDBOper *oper);

    int Start();
    QString GetStaticCfgValue(const QString &section, const QString &key) const;
    QMap<QString, QString> GetStaticValuesBySection(const QString &section) const;
    QMap<QString, QMap<QString, QVariant>> GetAllStaticCfgValue() const;
    int SetStaticCfgValue(const QString &section, const QString &key, const QString &value,
                          bool alsoToFile);
    int SetStaticCfgValueList(const QStringList &sections, const QStringList &keys,
                              const QStringList &values, bool alsoToFile);
    int RemoveStaticCfgValue(const QString &section, const QString &key);
    QStringList getPluginHeadDataInfo(const QString &name) const;

    static QString tableName();

private:
    static QString rowKey(const QString &section, const QString &key);

    CVxStaticConfig *const m_store;
    CDBOper *const m_oper;
    // Writes keep the store and the file in step: one writer at a time.
    QMutex m_writeMutex;
    // Row keys whose current value is known to be in the file (loaded from
    // it or written to it).
    QSet<QString> m_inFile;
};

} // namespace vxdatabase
