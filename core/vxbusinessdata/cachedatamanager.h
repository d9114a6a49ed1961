#pragma once

// Internal to the library: the process-wide key/value cache that pages and
// services share through CBusinessDataBase. Keys are never removed.

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

class CacheDataManager : public QObject
{
    Q_OBJECT
public:
    static CacheDataManager *GetInstance();

    // True and the value written to value when the key is present; otherwise
    // false and value untouched.
    bool GetCacheData(const QString &key, QVariant &value);
    void SetCacheData(const QString &key, const QVariant &value);

private:
    CacheDataManager() = default;
    Q_DISABLE_COPY(CacheDataManager)

    QMap<QString, QVariant> m_cache;
    QMutex m_mutex;
};
