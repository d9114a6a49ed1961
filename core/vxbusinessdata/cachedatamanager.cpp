#include "cachedatamanager.h"

#include <vxlog/logredact.h>

#include <QDebug>
#include <QMutexLocker>

namespace {

// The value as it may appear in the log: secrets masked.
QVariant loggable(const QString &key, const QVariant &value)
{
    if (VxLog::isSecretKey(key))
        return VxLog::redactionMask();
    if (value.userType() == QMetaType::QVariantMap)
        return VxLog::redactRecord(value.toMap());
    if (value.userType() == QMetaType::QString)
        return VxLog::redactText(value.toString());
    return value;
}

} // namespace

CacheDataManager *CacheDataManager::GetInstance()
{
    static CacheDataManager instance;
    return &instance;
}

bool CacheDataManager::GetCacheData(const QString &key, QVariant &value)
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_cache.constFind(key);
    if (it == m_cache.constEnd())
        return false;
    value = it.value();
    return true;
}

void CacheDataManager::SetCacheData(const QString &key, const QVariant &value)
{
    qDebug() << "CacheDataManager::SetCacheData" << key << loggable(key, value);
    QMutexLocker locker(&m_mutex);
    m_cache.insert(key, value);
}
