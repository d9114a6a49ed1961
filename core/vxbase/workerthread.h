#pragma once

#include <vxbase/vxbase_global.h>
#include <vxutils/vxthread.h>

#include <QVector>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <atomic>
#include <memory>

class IMessageInterface;

namespace vxbase {

class QueueLock;
class QueueSignal;

// What the bus queues for one recipient: the sender's name, the type (or
// event id) and the body.
struct DeliveryItem
{
    QString source;
    QVariant type;
    QVariant body;
};

// The common loop of an endpoint's three worker threads: take the oldest
// item, call the endpoint's handler outside the queue lock, free the item.
// An idle thread sleeps until the bus queues the next item or stops it.
//
// The thread moves everything queued so far out of the shared queue in one
// step and works through it on its own, so producers and the thread meet on
// the lock once per batch rather than once per item, and queued items need
// no allocation of their own. Items are still handled one at a time, in the
// order they were queued; "queued" below counts the taken batch's remaining
// items together with the shared queue.
//
// Each thread watches its backlog in windows of five seconds: the first item
// taken after a window has run out closes it, with a warning when more than
// ten items are still queued.
class VXBASE_EXPORT WorkerThreadBase : public VxThread
{
public:
    ~WorkerThreadBase() override;

    // Set by the bus before start().
    void setEndpoint(const QString &name, IMessageInterface *endpoint);

    QString endpointName() const { return m_name; }

    // Appends an item under the queue lock and wakes the thread if it sleeps.
    void enqueue(DeliveryItem &&item);

    // Ends the loop after the handler that runs now, if any; items still
    // queued are dropped.
    void stop();

    // Length of the backlog window in milliseconds (a window closes once more
    // than this has passed); 4999 unless a test shortens it.
    static void setBacklogWindow(int milliseconds);
    static int backlogWindow();

protected:
    explicit WorkerThreadBase(QObject *parent = nullptr);

    void run() override;

    // Calls the endpoint's handler for the item (endpoint set), handing it
    // the item's source, type and body.
    virtual void deliver(IMessageInterface *endpoint, DeliveryItem &item) = 0;
    // The backlog warning of a closed window.
    virtual void reportBacklog(const DeliveryItem &item, int remaining, int peak) = 0;

    QString m_name;

private:
    bool takeBatch();
    void waitForWork();

    IMessageInterface *m_endpoint = nullptr;
    std::unique_ptr<QueueLock> m_lock;
    QVector<DeliveryItem> m_queue; // guarded by m_lock
    QVector<DeliveryItem> m_batch; // the thread's own
    std::atomic<bool> m_stop{false};
    std::unique_ptr<QueueSignal> m_signal;
};

} // namespace vxbase

Q_DECLARE_TYPEINFO(vxbase::DeliveryItem, Q_MOVABLE_TYPE);

// Calls ProcMsg of its endpoint for every queued message.
class VXBASE_EXPORT CMessageWorkerThread : public vxbase::WorkerThreadBase
{
    Q_OBJECT

public:
    explicit CMessageWorkerThread(QObject *parent = nullptr);
    ~CMessageWorkerThread() override;

protected:
    void deliver(IMessageInterface *endpoint, vxbase::DeliveryItem &item) override;
    void reportBacklog(const vxbase::DeliveryItem &item, int remaining, int peak) override;
};

// Calls ProcQuotationMsg of its endpoint for every queued quotation.
class VXBASE_EXPORT CQuotationWorkerThread : public vxbase::WorkerThreadBase
{
    Q_OBJECT

public:
    explicit CQuotationWorkerThread(QObject *parent = nullptr);
    ~CQuotationWorkerThread() override;

protected:
    void deliver(IMessageInterface *endpoint, vxbase::DeliveryItem &item) override;
    void reportBacklog(const vxbase::DeliveryItem &item, int remaining, int peak) override;
};

// Calls ProcEventMsg of its endpoint for every queued event.
class VXBASE_EXPORT CEventWorkerThread : public vxbase::WorkerThreadBase
{
    Q_OBJECT

public:
    explicit CEventWorkerThread(QObject *parent = nullptr);
    ~CEventWorkerThread() override;

protected:
    void deliver(IMessageInterface *endpoint, vxbase::DeliveryItem &item) override;
    void reportBacklog(const vxbase::DeliveryItem &item, int remaining, int peak) override;
};
