#pragma once

// Internal to the message centre: handler threads, their pools, the
// endpoints' private part and the delivery watchdog. Exported for the tests.

#include <TradeMsgCenter/dazazamsginterface.h>

#include <QAtomicInt>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <shared_mutex>

#include <deque>

class DazazaThreadPool;

struct DazazaMsgItem
{
    QString type;
    QString key;
    QSharedPointer<QVariant> data;
    int kind = MsgKind_Msg;
    QString source;
    qint64 routeSerial = 0;
};

// One handler thread: its own subscription table and queue. Producers (the
// threads that dispatch) only compute the key and queue a shared item; the
// thread delivers to the subscribed endpoints in subscription order.
class TRADEMSGCENTER_EXPORT DazazaMsgHandlerThread : public QThread
{
    Q_OBJECT

public:
    explicit DazazaMsgHandlerThread(DazazaThreadPool *pool);
    ~DazazaMsgHandlerThread() override;

    // Queues the item when this thread has subscribers for its key.
    void ProcMsg(const QVariant &type, const QSharedPointer<QVariant> &data, int kind, const QString &source);
    // Subscribes the endpoint here to the type's text. Called by a handler
    // running on this thread, it takes effect when that delivery has ended.
    void addPluginInterface(QSharedPointer<DazazaMsgInterface> p, const QVariant &type, const QString &prefix);
    // Takes the endpoint's subscription to the type's text off this thread,
    // with the same deferral inside a handler.
    void removePluginInterface(QSharedPointer<DazazaMsgInterface> p, const QVariant &type);

    int queueSize() const;
    int registrations() const;
    int index() const;
    void setIndex(int index);
    void stop();

protected:
    void run() override;

private:
    struct Subscription
    {
        QSharedPointer<DazazaMsgInterface> endpoint;
        QVariant type;
        QString prefix;
        bool remove = false;
    };
    void subscribe(const Subscription &s);
    void deliver(const DazazaMsgItem &item);

    DazazaThreadPool *m_pool;
    int m_index = 0;

    mutable std::mutex m_queueLock;
    std::condition_variable m_wake;
    std::deque<DazazaMsgItem> m_queue;
    bool m_stop = false;

    std::shared_mutex m_lock;
    QHash<QString, QList<QSharedPointer<DazazaMsgInterface>>> m_subscriptions;
    QAtomicInt m_registrations;

    // Only touched on this thread: subscriptions made by its own handlers.
    bool m_delivering = false;
    QList<Subscription> m_deferred;
};

// Handler threads of one kind: at most two shared threads plus the
// dedicated ones that endpoints ask for.
class TRADEMSGCENTER_EXPORT DazazaThreadPool
{
public:
    DazazaThreadPool();
    ~DazazaThreadPool();

    void dispatch(const QVariant &type, const QSharedPointer<QVariant> &data, int kind, const QString &source);
    QSharedPointer<DazazaMsgHandlerThread> getThread(QSharedPointer<DazazaMsgInterface> p, bool single);

    int poolId() const;
    QList<QSharedPointer<DazazaMsgHandlerThread>> threads() const;

    static constexpr int kSharedLimit = 2;
    static constexpr int kReuseQueueLimit = 4;
    static constexpr int kReuseRegistrationLimit = 2;
    static constexpr int kQueueCeiling = 999999;

private:
    QSharedPointer<DazazaMsgHandlerThread> createNormalThread(bool single);

    mutable std::shared_mutex m_lock;
    QList<QSharedPointer<DazazaMsgHandlerThread>> m_threads;
    int m_poolId;
    QAtomicInt m_created;
};

// The private part of an endpoint: its handler thread per kind, its symbol
// counts per record type and its source-id prefixes per event id.
class TRADEMSGCENTER_EXPORT DazazaMsgInterfaceImpl : public QObject
{
    Q_OBJECT

public:
    DazazaMsgInterfaceImpl();
    ~DazazaMsgInterfaceImpl() override;

    void ProcMsgWrapper(QSharedPointer<DazazaMsgInterface> p, const QString &type,
                        const QSharedPointer<QVariant> &data, int kind, const QString &key, const QString &source);

    QSharedPointer<DazazaMsgHandlerThread> eventThread();
    void setEventThread(QSharedPointer<DazazaMsgHandlerThread> thread);
    QSharedPointer<DazazaMsgHandlerThread> quotationThread();
    void setQuotationThread(QSharedPointer<DazazaMsgHandlerThread> thread);
    QSharedPointer<DazazaMsgHandlerThread> msgThread();
    void setMsgThread(QSharedPointer<DazazaMsgHandlerThread> thread);

    void updateQuotationSymbol(const QVariant &type, const QString &symbol);
    // Counts the symbol down; a record type whose symbols are all gone goes.
    void removeQuotationSymbol(const QVariant &type, const QString &symbol);
    bool isAllSymbol(int type);
    bool hasQuotationSymbol(int type, const QString &symbol);
    int quotationSymbolCount(int type, const QString &symbol);
    bool hasQuotationType(int type);

    void addEventTypeSrcIdPrefix(int type, const QString &prefix);
    QString getEventSrcIdPrefix(int type);

private:
    // The pools own the handler threads, and a thread holds the endpoints
    // registered with it: an endpoint only refers to its threads.
    std::mutex m_threadLock;
    QWeakPointer<DazazaMsgHandlerThread> m_eventThread;
    QWeakPointer<DazazaMsgHandlerThread> m_quotationThread;
    QWeakPointer<DazazaMsgHandlerThread> m_msgThread;

    std::shared_mutex m_symbolLock;
    QHash<int, QHash<QString, int>> m_symbols;

    std::shared_mutex m_prefixLock;
    QHash<int, QString> m_prefixes;
};

// Delivery watchdog: created by the centre and never started, so its hooks
// do nothing.
class TRADEMSGCENTER_EXPORT DazazaMCWatchdog : public QThread
{
    Q_OBJECT

public:
    static DazazaMCWatchdog *instance();

    void begin(int poolId, int threadIndex, const QSharedPointer<DazazaMsgInterface> &p);
    void end();

protected:
    void run() override;

private:
    DazazaMCWatchdog();
    bool m_stop = true;
};
