#include "vxstaticconfig.h"

CVxStaticConfig::CVxStaticConfig(QObject *parent)
    : QObject(parent)
{
}

CVxStaticConfig::~CVxStaticConfig() = default;

CVxStaticConfig *CVxStaticConfig::GetInstance()
{
    // Lives until the process ends; never destroyed, so late readers during
    // shutdown still find it.
    static CVxStaticConfig *const instance = new CVxStaticConfig;
    return instance;
}

QString CVxStaticConfig::value(const QString &section, const QString &key, bool *found) const
{
    QReadLocker locker(&m_lock);
    const auto sectionIt = m_store.constFind(section);
    if (sectionIt != m_store.constEnd()) {
        const auto keyIt = sectionIt->constFind(key);
        if (keyIt != sectionIt->constEnd()) {
            if (found)
                *found = true;
            return keyIt->toString();
        }
    }
    if (found)
        *found = false;
    return QString();
}

QMap<QString, QString> CVxStaticConfig::sectionValues(const QString &section) const
{
    QMap<QString, QString> result;
    QReadLocker locker(&m_lock);
    const auto sectionIt = m_store.constFind(section);
    if (sectionIt == m_store.constEnd())
        return result;
    for (auto it = sectionIt->constBegin(); it != sectionIt->constEnd(); ++it)
        result.insert(it.key(), it.value().toString());
    return result;
}

CVxStaticConfig::Store CVxStaticConfig::all() const
{
    QReadLocker locker(&m_lock);
    return m_store;
}

bool CVxStaticConfig::setValue(const QString &section, const QString &key, const QString &value)
{
    QWriteLocker locker(&m_lock);
    Section &values = m_store[section];
    const auto it = values.find(key);
    if (it != values.end()) {
        if (it->toString() == value)
            return false;
        *it = value;
        return true;
    }
    values.insert(key, value);
    return true;
}

CVxStaticConfig::RemoveResult CVxStaticConfig::remove(const QString &section, const QString &key)
{
    QWriteLocker locker(&m_lock);
    const auto sectionIt = m_store.find(section);
    if (sectionIt == m_store.end())
        return SectionMissing;
    return sectionIt->remove(key) > 0 ? Removed : KeyMissing;
}
