#include "workerthread.h"

#include "imessageinterface.h"
#include "queuesignal_p.h"

#include <QDebug>
#include <QElapsedTimer>

namespace vxbase {

namespace {
std::atomic<int> s_backlogWindow{4999};
} // namespace

WorkerThreadBase::WorkerThreadBase(QObject *parent)
    : VxThread(parent)
    , m_signal(new QueueSignal)
{
}

WorkerThreadBase::~WorkerThreadBase()
{
    if (m_queue) {
        qDeleteAll(*m_queue);
        delete m_queue;
    }
    delete m_lock;
}

void WorkerThreadBase::setEndpoint(const QString &name, IMessageInterface *endpoint)
{
    m_name = name;
    m_endpoint = endpoint;
}

void WorkerThreadBase::setQueue(QList<DeliveryItem *> *queue, QMutex *lock)
{
    m_queue = queue;
    m_lock = lock;
}

void WorkerThreadBase::enqueue(DeliveryItem *item)
{
    if (!m_lock || !m_queue) {
        delete item;
        return;
    }
    m_lock->lock();
    m_queue->append(item);
    const bool wake = m_signal->itemAdded(m_queue->size());
    m_lock->unlock();
    if (wake)
        m_signal->wake();
}

void WorkerThreadBase::stop()
{
    m_stop.store(true, std::memory_order_release);
    if (m_lock) {
        m_lock->lock();
        m_signal->interrupt();
        m_lock->unlock();
    } else {
        m_signal->interrupt();
    }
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

void WorkerThreadBase::itemTaken(const DeliveryItem &, int, int)
{
}

void WorkerThreadBase::run()
{
    QElapsedTimer window;
    window.start();
    int peak = 0;

    while (!m_stop.load(std::memory_order_acquire)) {
        DeliveryItem *item = nullptr;
        int remaining = 0;
        int itemPeak = 0;
        bool closeWindow = false;
        if (m_lock) {
            m_lock->lock();
            if (!m_queue->isEmpty()) {
                const int queued = m_queue->size();
                if (queued > peak)
                    peak = queued;
                item = m_queue->takeFirst();
                remaining = queued - 1;
                m_signal->itemTaken(remaining);
                itemPeak = peak;
                if (window.elapsed() > s_backlogWindow.load(std::memory_order_relaxed)) {
                    closeWindow = true;
                    window.restart();
                    peak = 0;
                }
            }
            m_lock->unlock();
        }

        if (!item) {
            waitForWork();
            continue;
        }

        itemTaken(*item, remaining, itemPeak);
        if (closeWindow && remaining > 10)
            reportBacklog(*item, remaining, itemPeak);
        if (m_endpoint)
            deliver(m_endpoint, *item);
        delete item;
    }
}

void WorkerThreadBase::waitForWork()
{
    if (m_signal->spin(m_stop))
        return;

    if (!m_lock) {
        // Nothing can be queued without a lock: sleep until stopped.
        const int seen = m_signal->current();
        if (!m_stop.load(std::memory_order_acquire))
            m_signal->sleep(seen);
        return;
    }

    m_lock->lock();
    if (!m_queue->isEmpty() || m_stop.load(std::memory_order_acquire)) {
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

void CMessageWorkerThread::deliver(IMessageInterface *endpoint, const vxbase::DeliveryItem &item)
{
    endpoint->ProcMsg(item.source, item.type, item.body);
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

void CQuotationWorkerThread::deliver(IMessageInterface *endpoint, const vxbase::DeliveryItem &item)
{
    endpoint->ProcQuotationMsg(item.source, item.type, item.body);
    qDebug() << "m_nPthis->ProcQuotationMsg:" << m_name << item.source;
}

void CQuotationWorkerThread::reportBacklog(const vxbase::DeliveryItem &, int remaining, int peak)
{
    qWarning() << "QuotationWorkerThread queue size = " << m_name << remaining << peak;
}

void CQuotationWorkerThread::itemTaken(const vxbase::DeliveryItem &, int remaining, int peak)
{
    if (remaining > 2)
        qDebug() << "QuotationWorkerThread queue size = " << m_name << remaining << peak;
}

CEventWorkerThread::CEventWorkerThread(QObject *parent)
    : WorkerThreadBase(parent)
{
}

CEventWorkerThread::~CEventWorkerThread() = default;

void CEventWorkerThread::deliver(IMessageInterface *endpoint, const vxbase::DeliveryItem &item)
{
    endpoint->ProcEventMsg(item.source, item.type, item.body);
}

void CEventWorkerThread::reportBacklog(const vxbase::DeliveryItem &item, int remaining, int peak)
{
    qWarning() << "EventWorkerThread queue size = " << remaining << peak;
    qWarning() << "eventType = " << item.type;
    qWarning() << "eventSrcId = " << item.source;
}
