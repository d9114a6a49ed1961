#pragma once

#include <TradeUtils/tradeutils_global.h>

#include <QHash>
#include <QReadWriteLock>
#include <QString>

// How far the loading of each named data set has come.
class TRADEUTILS_EXPORT DazazaInitStateMgr
{
public:
    enum InitState { InitNone = 0, Initing = 1, InitFailed = 2, InitSuspended = 3, InitedReloadable = 4, Inited = 5 };

    static DazazaInitStateMgr &instance();

    bool StartInit(const QString &key);
    bool SuspendInit(const QString &key);
    bool FinishInit(const QString &key, bool succeeded, bool final);
    bool Reset(const QString &key);
    bool CanReinit(const QString &key);
    InitState GetInitState(const QString &key);
    bool HasType(const QString &key);
    bool IsInited(const QString &key);

private:
    DazazaInitStateMgr() = default;
    static bool canStateReinit(InitState state);

    QReadWriteLock m_lock;
    QHash<QString, InitState> m_states;
};
