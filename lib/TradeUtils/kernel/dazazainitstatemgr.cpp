#include "dazazainitstatemgr.h"

#include <QDebug>

DazazaInitStateMgr &DazazaInitStateMgr::instance()
{
    static DazazaInitStateMgr registry;
    return registry;
}

bool DazazaInitStateMgr::canStateReinit(InitState state)
{
    return state == InitNone || state == InitFailed || state == InitSuspended || state == InitedReloadable;
}

bool DazazaInitStateMgr::StartInit(const QString &key)
{
    QWriteLocker locker(&m_lock);
    if (!canStateReinit(m_states.value(key, InitNone)))
        return false;
    m_states.insert(key, Initing);
    qDebug() << "DazazaInitStateMgr::StartInit" << key << int(Initing);
    return true;
}

bool DazazaInitStateMgr::SuspendInit(const QString &key)
{
    QWriteLocker locker(&m_lock);
    m_states.insert(key, InitSuspended);
    qDebug() << "DazazaInitStateMgr::SuspendInit" << key << int(InitSuspended);
    return true;
}

bool DazazaInitStateMgr::FinishInit(const QString &key, bool succeeded, bool final)
{
    QWriteLocker locker(&m_lock);
    const InitState state = !succeeded ? InitFailed : (final ? Inited : InitedReloadable);
    m_states.insert(key, state);
    qDebug() << "DazazaInitStateMgr::FinishInit" << key << int(state);
    return true;
}

bool DazazaInitStateMgr::Reset(const QString &key)
{
    QWriteLocker locker(&m_lock);
    const auto it = m_states.find(key);
    if (it == m_states.end() || it.value() == Initing)
        return false;
    it.value() = InitNone;
    qDebug() << "DazazaInitStateMgr::Reset" << key << int(InitNone);
    return true;
}

bool DazazaInitStateMgr::CanReinit(const QString &key)
{
    QReadLocker locker(&m_lock);
    return canStateReinit(m_states.value(key, InitNone));
}

DazazaInitStateMgr::InitState DazazaInitStateMgr::GetInitState(const QString &key)
{
    QReadLocker locker(&m_lock);
    return m_states.value(key, InitNone);
}

bool DazazaInitStateMgr::HasType(const QString &key)
{
    QReadLocker locker(&m_lock);
    return m_states.contains(key);
}

bool DazazaInitStateMgr::IsInited(const QString &key)
{
    QReadLocker locker(&m_lock);
    return m_states.value(key, InitNone) == Inited;
}
