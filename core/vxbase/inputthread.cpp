#include "inputthread_p.h"

#include "messagecenter.h"

namespace vxbase {

InputThreadBase::InputThreadBase(CMessageCenter *center, QObject *parent)
    : VxThread(parent)
    , m_center(center)
{
}

InputThreadBase::~InputThreadBase() = default;

void InputThreadBase::setInput(QMutex *lock, QList<QSharedPointer<CMessageCommon>> *list)
{
    m_lock = lock;
    m_list = list;
}

void InputThreadBase::stop()
{
    m_stop.store(true, std::memory_order_release);
    if (m_lock) {
        m_lock->lock();
        m_signal.interrupt();
        m_lock->unlock();
    } else {
        m_signal.interrupt();
    }
    m_signal.wake();
}

void InputThreadBase::run()
{
    int next = 0;
    while (!m_stop.load(std::memory_order_acquire)) {
        if (next < m_batch.size()) {
            // Released as soon as it is dispatched, as a single take would.
            const QSharedPointer<CMessageCommon> msg = std::move(m_batch[next++]);
            dispatch(m_center, msg);
            continue;
        }
        next = 0;
        m_batch.clear();
        if (m_lock && m_list) {
            m_lock->lock();
            if (!m_list->isEmpty()) {
                m_signal.noteTaken(m_list->size());
                m_batch.swap(*m_list);
                m_signal.itemTaken(0);
            }
            m_lock->unlock();
        }
        if (!m_batch.isEmpty())
            continue;
        waitForWork();
    }
    m_batch.clear();
}

void InputThreadBase::waitForWork()
{
    if (m_signal.spin(m_stop))
        return;

    if (!m_lock || !m_list) {
        const int seen = m_signal.current();
        if (!m_stop.load(std::memory_order_acquire))
            m_signal.sleep(seen);
        return;
    }

    m_lock->lock();
    if (!m_list->isEmpty() || m_stop.load(std::memory_order_acquire)) {
        m_lock->unlock();
        return;
    }
    const int seen = m_signal.prepareSleep();
    m_lock->unlock();
    m_signal.sleep(seen);
}

} // namespace vxbase

CProcessMsgByNetPutThread::CProcessMsgByNetPutThread(CMessageCenter *center, QObject *parent)
    : InputThreadBase(center, parent)
{
}

void CProcessMsgByNetPutThread::dispatch(CMessageCenter *center, const QSharedPointer<CMessageCommon> &msg)
{
    center->ProcessMsgByNetPut(msg);
}

CProcessQuotationThread::CProcessQuotationThread(CMessageCenter *center, QObject *parent)
    : InputThreadBase(center, parent)
{
}

void CProcessQuotationThread::dispatch(CMessageCenter *center, const QSharedPointer<CMessageCommon> &msg)
{
    center->ProcessQuotationMsg(msg);
}
