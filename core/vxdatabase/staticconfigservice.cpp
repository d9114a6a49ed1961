#include "staticconfigservice_p.h"

#include "dboper.h"
#include "hsqlquery.h"

#include <QDebug>

namespace vxdatabase {

namespace {

const QString pluginHeadSection = QStringLiteral("PluginHeadDataInfo");

HSqlQuery insertRow(const QString &rowKey, const QString &value)
{
    HSqlQuery query;
    query.prepare(QStringLiteral("insert into ") + StaticConfigService::tableName()
                  + QStringLiteral(" (key, value) values (?, ?)"));
    query.addBindValue(rowKey);
    query.addBindValue(value);
    return query;
}

} // namespace

StaticConfigService::StaticConfigService(CVxStaticConfig *store, CDBOper *oper)
    : m_store(store)
    , m_oper(oper)
{
}

QString StaticConfigService::tableName()
{
    return QStringLiteral("tab_sysdictionary");
}

QString StaticConfigService::rowKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

int StaticConfigService::Start()
{
    const int result = m_oper->openDB();
    if (result != 0)
        qCritical() << "CDBOper::GetInstance()->openDB()  error ";
    else
        qDebug() << "CDBOper::GetInstance()->openDB()  success ";

    m_oper->executeUpdate(QStringLiteral("create table if not exists ") + tableName()
                          + QStringLiteral(" (key PRIMARY KEY ON CONFLICT REPLACE, value)"));
    const QList<QVariantList> rows = m_oper->executeQuery(
        QStringLiteral("select key, value from ") + tableName() + QStringLiteral(" where key is not null"));

    QMutexLocker locker(&m_writeMutex);
    for (const QVariantList &row : rows) {
        if (row.size() != 2)
            continue;
        const QString fullKey = row.at(0).toString();
        const QStringList parts = fullKey.split(QLatin1Char('/'), Qt::KeepEmptyParts);
        if (parts.size() != 2)
            continue;
        m_store->setValue(parts.at(0), parts.at(1), row.at(1).toString());
        m_inFile.insert(fullKey);
    }
    return result;
}

QString StaticConfigService::GetStaticCfgValue(const QString &section, const QString &key) const
{
    return m_store->value(section, key);
}

QMap<QString, QString> StaticConfigService::GetStaticValuesBySection(const QString &section) const
{
    return m_store->sectionValues(section);
}

QMap<QString, QMap<QString, QVariant>> StaticConfigService::GetAllStaticCfgValue() const
{
    return m_store->all();
}

int StaticConfigService::SetStaticCfgValue(const QString &section, const QString &key,
                                           const QString &value, bool alsoToFile)
{
    QMutexLocker locker(&m_writeMutex);
    const QString fullKey = rowKey(section, key);
    const bool changed = m_store->setValue(section, key, value);
    if (changed)
        m_inFile.remove(fullKey);
    // An equal value is written only when the file does not hold it yet
    // (a value that so far lived in memory only).
    if (!alsoToFile || (!changed && m_inFile.contains(fullKey)))
        return 0;
    if (m_oper->executeUpdate(insertRow(fullKey, value)) == 0)
        m_inFile.insert(fullKey);
    return 0;
}

int StaticConfigService::SetStaticCfgValueList(const QStringList &sections, const QStringList &keys,
                                               const QStringList &values, bool alsoToFile)
{
    if (sections.size() != keys.size() || keys.size() != values.size())
        return -1;

    QMutexLocker locker(&m_writeMutex);
    QList<HSqlQuery> statements;
    for (int i = 0; i < sections.size(); ++i) {
        const QString fullKey = rowKey(sections.at(i), keys.at(i));
        if (m_store->setValue(sections.at(i), keys.at(i), values.at(i)))
            m_inFile.remove(fullKey);
        if (alsoToFile)
            statements << insertRow(fullKey, values.at(i));
    }
    if (alsoToFile && m_oper->executeUpdate(statements) == 0) {
        for (int i = 0; i < sections.size(); ++i)
            m_inFile.insert(rowKey(sections.at(i), keys.at(i)));
    }
    return 0;
}

int StaticConfigService::RemoveStaticCfgValue(const QString &section, const QString &key)
{
    QMutexLocker locker(&m_writeMutex);
    const CVxStaticConfig::RemoveResult removed = m_store->remove(section, key);
    if (removed == CVxStaticConfig::SectionMissing) {
        qWarning() << "key is not exist,maybe config error";
        return 0;
    }
    if (removed == CVxStaticConfig::KeyMissing)
        return 0;

    const QString fullKey = rowKey(section, key);
    m_inFile.remove(fullKey);
    HSqlQuery query;
    query.prepare(QStringLiteral("delete from ") + tableName() + QStringLiteral(" where key = ?"));
    query.addBindValue(fullKey);
    m_oper->executeUpdate(query);
    return 0;
}

QStringList StaticConfigService::getPluginHeadDataInfo(const QString &name) const
{
    return m_store->value(pluginHeadSection, name).simplified().split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

} // namespace vxdatabase
