#pragma once

// The bus's two input threads: they drain the network and quotation input
// lists into the bus's dispatch, one envelope at a time in the order they
// were put. Each takes everything listed so far in one step under the lock,
// so producers and the thread meet on the lock once per batch.

#include <vxmsg/messagecommon.h>
#include <vxutils/vxthread.h>

#include <QList>
#include <QMutex>
#include <QSharedPointer>

#include <atomic>

#include "queuesignal_p.h"

class CMessageCenter;

namespace vxbase {

class InputThreadBase : public VxThread
{
public:
    ~InputThreadBase() override;

    // The bus's input lock and list (not owned); set before start().
    void setInput(QMutex *lock, QList<QSharedPointer<CMessageCommon>> *list);

    // Bus, under the input lock, after appending: true when wake() must
    // follow once the lock is released.
    bool itemAdded(int size) { return m_signal.itemAdded(size); }
    void wake() { m_signal.wake(); }

    void stop();

protected:
    InputThreadBase(CMessageCenter *center, QObject *parent);

    void run() override;
    virtual void dispatch(CMessageCenter *center, const QSharedPointer<CMessageCommon> &msg) = 0;

private:
    void waitForWork();

    CMessageCenter *m_center;
    QMutex *m_lock = nullptr;
    QList<QSharedPointer<CMessageCommon>> *m_list = nullptr;
    QList<QSharedPointer<CMessageCommon>> m_batch; // the thread's own
    std::atomic<bool> m_stop{false};
    QueueSignal m_signal;
};

} // namespace vxbase

// Hands network messages to CMessageCenter::ProcessMsgByNetPut.
class CProcessMsgByNetPutThread : public vxbase::InputThreadBase
{
public:
    explicit CProcessMsgByNetPutThread(CMessageCenter *center, QObject *parent = nullptr);

protected:
    void dispatch(CMessageCenter *center, const QSharedPointer<CMessageCommon> &msg) override;
};

// Hands quotations to CMessageCenter::ProcessQuotationMsg.
class CProcessQuotationThread : public vxbase::InputThreadBase
{
public:
    explicit CProcessQuotationThread(CMessageCenter *center, QObject *parent = nullptr);

protected:
    void dispatch(CMessageCenter *center, const QSharedPointer<CMessageCommon> &msg) override;
};
