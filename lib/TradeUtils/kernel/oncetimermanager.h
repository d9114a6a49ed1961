#pragma once

#include <TradeUtils/tradeutilsdefine.h>

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QTimer>

// Named single-shot timers for IOnceTimerBase receivers. A receiver's timer
// names are the positions in its list; a destroyed receiver is forgotten.
class TRADEUTILS_EXPORT OnceTimerManager : public QObject
{
public:
    static OnceTimerManager *instance();
    void OnceTimer(int ms, IOnceTimerBase *receiver, QString &name);
    int timerCount(IOnceTimerBase *receiver) const;

private:
    OnceTimerManager();
    mutable QReadWriteLock m_lock;
    QMap<IOnceTimerBase *, QList<QPointer<QTimer>>> m_timers;
};
