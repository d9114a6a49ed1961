#include "workerthread.h"

#include "imessageinterface.h"
#include "queuelock_p.h"
#include "queuesignal_p.h"

#include <QDebug>

#include <time.h>

namespace vxbase {

namespace {

std::atomic<int> s_backlogWindow{4999};

// Milliseconds of the coarse monotonic clock: the backlog window is seconds
// long, and this clock is read for every item taken.
qint64 coarseMilliseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

WorkerThreadBase::WorkerThreadBase(QObject *parent)
    : VxThread(parent)
    , m_lock(new QueueLock)
    , m_signal(new QueueSignal)
{
}

WorkerThreadBase::~WorkerThreadBase() = default;

void WorkerThreadBase::setEndpoint(const QString &name, IMessageInterface *endpoint)
{
    m_name = name;
    m_endpoint = endpoint;
}

void WorkerThreadBase::enqueue(DeliveryItem &&item)
{
    m_lock->lock();
    m_queue.append(std::move(item));
    const bool wake = m_signal->itemAdded(m_queue.size());
    m_lock->unlock();
    if (wake)
        m_signal->wake();
}

void WorkerThreadBase::stop()
{
    m_stop.store(true, std::memory_order_release);
    m_lock->lock();
    m_signal->interrupt();
    m_lock->unlock();
    m_signal->wake();
}

void WorkerThreadBase::setBacklogWindow(int milliseconds)
{
    s_backlogWindow.store(milliseconds);
}

int WorkerThreadBase::backlogWindow()
{
    return s_backlogWindow.load();
}

bool WorkerThreadBase::takeBatch()
{
    // A batch left large by a burst is given back rather than kept for good.
    if (m_batch.capacity() > 4096)
        m_batch = QVector<DeliveryItem>();
    else
        m_batch.clear();
    m_lock->lock();
    m_batch.swap(m_queue);
    m_signal->itemTaken(0);
    m_lock->unlock();
    if (m_batch.isEmpty())
        return false;
    m_signal->noteTaken(m_batch.size());
    return true;
}

void WorkerThreadBase::run()
{
    qint64 windowStart = coarseMilliseconds();
    int peak = 0;
    int next = 0;

    while (!m_stop.load(std::memory_order_acquire)) {
        if (next >= m_batch.size()) {
            next = 0;
            if (!takeBatch()) {
                waitForWork();
                continue;
            }
        }

        DeliveryItem &item = m_batch[next++];
        const int remaining = (m_batch.size() - next) + m_signal->pending();
        if (remaining + 1 > peak)
            peak = remaining + 1;
        const int windowPeak = peak;
        bool closeWindow = false;
        const qint64 now = coarseMilliseconds();
        if (now - windowStart > s_backlogWindow.load(std::memory_order_relaxed)) {
            closeWindow = true;
            windowStart = now;
            peak = 0;
        }

        if (closeWindow && remaining > 10)
            reportBacklog(item, remaining, windowPeak);
        if (m_endpoint) {
            deliver(m_endpoint, item); // hands the values over
        } else {
            item.body.clear();
            item.type.clear();
            item.source.clear();
        }
    }
}

void WorkerThreadBase::waitForWork()
{
    if (m_signal->spin(m_stop))
        return;

    m_lock->lock();
    if (!m_queue.isEmpty() || m_stop.load(std::memory_order_acquire)) {
        m_lock->unlock();
        return;
    }
    const int seen = m_signal->prepareSleep();
    m_lock->unlock();
    m_signal->sleep(seen);
}

} // namespace vxbase

CMessageWorkerThread::CMessageWorkerThread(QObject *parent)
    : WorkerThreadBase(parent)
{
}

CMessageWorkerThread::~CMessageWorkerThread() = default;

void CMessageWorkerThread::deliver(IMessageInterface *endpoint, vxbase::DeliveryItem &item)
{
    endpoint->ProcMsg(std::move(item.source), std::move(item.type), std::move(item.body));
}

void CMessageWorkerThread::reportBacklog(const vxbase::DeliveryItem &item, int remaining, int peak)
{
    qWarning() << "CMessageWorkerThread queue size = " << remaining << peak;
    qWarning() << "msgType = " << item.type;
    qWarning() << "srcId = " << item.source;
}

CQuotationWorkerThread::CQuotationWorkerThread(QObject *parent)
    : WorkerThreadBase(parent)
{
}

CQuotationWorkerThread::~CQuotationWorkerThread() = default;

// Quotations come by the hundred thousand a second: nothing is logged per
// quotation, and the backlog shows only in the window warning.
void CQuotationWorkerThread::deliver(IMessageInterface *endpoint, vxbase::DeliveryItem &item)
{
    endpoint->ProcQuotationMsg(std::move(item.source), std::move(item.type), std::move(item.body));
}

void CQuotationWorkerThread::reportBacklog(const vxbase::DeliveryItem &, int remaining, int peak)
{
    qWarning() << "QuotationWorkerThread queue size = " << m_name << remaining << peak;
}

CEventWorkerThread::CEventWorkerThread(QObject *parent)
    : WorkerThreadBase(parent)
{
}

CEventWorkerThread::~CEventWorkerThread() = default;

void CEventWorkerThread::deliver(IMessageInterface *endpoint, vxbase::DeliveryItem &item)
{
    endpoint->ProcEventMsg(std::move(item.source), std::move(item.type), std::move(item.body));
}

void CEventWorkerThread::reportBacklog(const vxbase::DeliveryItem &item, int remaining, int peak)
{
    qWarning() << "EventWorkerThread queue size = " << remaining << peak;
    qWarning() << "eventType = " << item.type;
    qWarning() << "eventSrcId = " << item.source;
}
