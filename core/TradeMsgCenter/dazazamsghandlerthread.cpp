#include "dazazamsghandlerthread_p.h"

#include "trademsgcenterimpl_p.h"
#include "vxmarketdatahandler.h"

#include <QDebug>
#include <QVariantList>
#include <QVariantMap>

namespace {

const QString kAllSymbol = QStringLiteral("all_symbol");
const QString kSerialKey = QStringLiteral("event_msg_serial_no");
const QString kDataKey = QStringLiteral("event_msg_data");

QAtomicInt g_poolIds;

// The serial number of a routed event, 0 for any other body.
qint64 routeSerialOf(int kind, const QSharedPointer<QVariant> &data)
{
    if (kind != MsgKind_Event || !data || data->userType() != QMetaType::QVariantMap)
        return 0;
    const QVariantMap map = data->toMap();
    auto it = map.constFind(kSerialKey);
    if (it == map.cend())
        return 0;
    bool ok = false;
    const qint64 serial = it->toLongLong(&ok);
    return ok ? serial : 0;
}

} // namespace

// DazazaMsgHandlerThread -----------------------------------------------------

DazazaMsgHandlerThread::DazazaMsgHandlerThread(DazazaThreadPool *pool)
    : m_pool(pool)
{
}

DazazaMsgHandlerThread::~DazazaMsgHandlerThread()
{
    // Items still queued are dropped with their route holds: a thread goes
    // only at process exit, when the centre itself may be gone.
    stop();
    wait();
}

void DazazaMsgHandlerThread::stop()
{
    std::unique_lock<std::mutex> locker(m_queueLock);
    m_stop = true;
    m_wake.notify_all();
}

int DazazaMsgHandlerThread::queueSize() const
{
    std::unique_lock<std::mutex> locker(m_queueLock);
    return static_cast<int>(m_queue.size());
}

int DazazaMsgHandlerThread::registrations() const
{
    return m_registrations.loadAcquire();
}

int DazazaMsgHandlerThread::index() const
{
    return m_index;
}

void DazazaMsgHandlerThread::setIndex(int index)
{
    m_index = index;
}

void DazazaMsgHandlerThread::ProcMsg(const QVariant &type, const QSharedPointer<QVariant> &data, int kind,
                                     const QString &source)
{
    DazazaMsgItem item;
    item.type = type.toString();
    item.key = kind == MsgKind_Quotation ? VxMarketDataHandler::quotationKey(item.type, data) : item.type;
    {
        std::shared_lock<std::shared_mutex> locker(m_lock);
        if (m_subscriptions.isEmpty() || !m_subscriptions.contains(item.key))
            return;
    }
    item.data = data;
    item.kind = kind;
    item.source = source;
    // A routed event keeps its route until this thread has delivered it.
    item.routeSerial = routeSerialOf(kind, data);
    if (item.routeSerial)
        TradeMsgCenterImpl::holdRoute(item.routeSerial);

    std::unique_lock<std::mutex> locker(m_queueLock);
    m_queue.push_back(std::move(item));
    const size_t size = m_queue.size();
    m_wake.notify_one();
    locker.unlock();
    if (size > 100)
        qDebug() << "thread queue size:" << size << m_index;
}

void DazazaMsgHandlerThread::addPluginInterface(QSharedPointer<DazazaMsgInterface> p, const QVariant &type,
                                                const QString &prefix)
{
    if (!p)
        return;
    const Subscription s{p, type, prefix, false};
    if (QThread::currentThread() == this && m_delivering) {
        // The delivery in progress reads the table; the subscription waits
        // for its end instead of for a lock that delivery would hold.
        m_deferred.append(s);
        return;
    }
    subscribe(s);
}

void DazazaMsgHandlerThread::removePluginInterface(QSharedPointer<DazazaMsgInterface> p, const QVariant &type)
{
    if (!p)
        return;
    const Subscription s{p, type, QString(), true};
    if (QThread::currentThread() == this && m_delivering) {
        m_deferred.append(s);
        return;
    }
    subscribe(s);
}

void DazazaMsgHandlerThread::subscribe(const Subscription &s)
{
    std::unique_lock<std::shared_mutex> locker(m_lock);
    if (s.remove) {
        auto it = m_subscriptions.find(s.type.toString());
        if (it != m_subscriptions.end() && it->removeAll(s.endpoint) > 0) {
            m_registrations.deref();
            if (it->isEmpty())
                m_subscriptions.erase(it);
        }
        return;
    }
    qDebug() << "add plugin interface:" << m_index << s.type << "QSharedPointer("
             << static_cast<void *>(s.endpoint.data()) << ")" << s.prefix;
    const QString key = s.type.toString();
    QList<QSharedPointer<DazazaMsgInterface>> &list = m_subscriptions[key];
    const bool present = list.contains(s.endpoint);
    if (!present)
        list.append(s.endpoint);
    if (!s.prefix.isEmpty())
        s.endpoint->getImpl()->addEventTypeSrcIdPrefix(s.type.toInt(), s.prefix);
    if (!present)
        m_registrations.ref();
}

void DazazaMsgHandlerThread::run()
{
    qDebug() << "thread start:" << m_index;
    for (;;) {
        DazazaMsgItem item;
        {
            std::unique_lock<std::mutex> locker(m_queueLock);
            while (m_queue.empty() && !m_stop)
                m_wake.wait(locker);
            if (m_stop)
                return;
            item = std::move(m_queue.front());
            m_queue.pop_front();
        }
        deliver(item);
        if (item.routeSerial)
            TradeMsgCenterImpl::releaseRoute(item.routeSerial);
        const QList<Subscription> deferred = std::move(m_deferred);
        m_deferred.clear();
        for (const Subscription &s : deferred)
            subscribe(s);
    }
}

void DazazaMsgHandlerThread::deliver(const DazazaMsgItem &item)
{
    QList<QSharedPointer<DazazaMsgInterface>> endpoints;
    {
        std::shared_lock<std::shared_mutex> locker(m_lock);
        endpoints = m_subscriptions.value(item.key);
    }
    const int poolId = m_pool ? m_pool->poolId() : 0;
    m_delivering = true;
    for (const QSharedPointer<DazazaMsgInterface> &p : qAsConst(endpoints)) {
        DazazaMCWatchdog::instance()->begin(poolId, m_index, p);
        p->getImpl()->ProcMsgWrapper(p, item.type, item.data, item.kind, item.key, item.source);
        DazazaMCWatchdog::instance()->end();
    }
    m_delivering = false;
}

// DazazaThreadPool -------------------------------------------------------------

DazazaThreadPool::DazazaThreadPool()
    : m_poolId(g_poolIds.fetchAndAddOrdered(1))
{
    qDebug() << "DazazaThreadPool::DazazaThreadPool" << m_poolId;
}

DazazaThreadPool::~DazazaThreadPool()
{
    std::unique_lock<std::shared_mutex> locker(m_lock);
    for (const auto &thread : qAsConst(m_threads))
        thread->stop();
    for (const auto &thread : qAsConst(m_threads))
        thread->wait();
    m_threads.clear();
}

int DazazaThreadPool::poolId() const
{
    return m_poolId;
}

QList<QSharedPointer<DazazaMsgHandlerThread>> DazazaThreadPool::threads() const
{
    std::shared_lock<std::shared_mutex> locker(m_lock);
    return m_threads;
}

void DazazaThreadPool::dispatch(const QVariant &type, const QSharedPointer<QVariant> &data, int kind,
                                const QString &source)
{
    // The dispatch holds the route itself, so it cannot go before every
    // thread that takes the event has queued it.
    const qint64 serial = routeSerialOf(kind, data);
    if (serial)
        TradeMsgCenterImpl::holdRoute(serial);
    const QList<QSharedPointer<DazazaMsgHandlerThread>> list = threads();
    for (const auto &thread : list)
        thread->ProcMsg(type, data, kind, source);
    if (serial)
        TradeMsgCenterImpl::releaseRoute(serial);
}

QSharedPointer<DazazaMsgHandlerThread> DazazaThreadPool::getThread(QSharedPointer<DazazaMsgInterface> p, bool single)
{
    bool create = single;
    if (!create) {
        int created = m_created.loadAcquire();
        while (created < kSharedLimit) {
            if (m_created.testAndSetOrdered(created, created + 1)) {
                create = true;
                break;
            }
            created = m_created.loadAcquire();
        }
    }
    qDebug() << "DazazaThreadPool::getThread" << create << single << m_created.loadAcquire() << kSharedLimit;
    if (create)
        return createNormalThread(single);

    QSharedPointer<DazazaMsgHandlerThread> found;
    {
        std::shared_lock<std::shared_mutex> locker(m_lock);
        for (const auto &thread : qAsConst(m_threads)) {
            const int size = thread->queueSize();
            const int registrations = thread->registrations();
            qDebug() << "reuse thread:" << thread->index() << size << registrations << kQueueCeiling;
            if (size <= kReuseQueueLimit && registrations <= kReuseRegistrationLimit) {
                found = thread;
                break;
            }
            if (size < kQueueCeiling)
                found = thread;
        }
    }
    if (!found)
        qCritical() << "DazazaThreadPool::getThread" << "get thread failed:" << (p ? p->pluginId() : QString());
    return found;
}

QSharedPointer<DazazaMsgHandlerThread> DazazaThreadPool::createNormalThread(bool single)
{
    QSharedPointer<DazazaMsgHandlerThread> thread(new DazazaMsgHandlerThread(this));
    {
        std::unique_lock<std::shared_mutex> locker(m_lock);
        qDebug() << "createNormalThread of pool : " << single << m_poolId;
        thread->setIndex(m_threads.size());
        m_threads.append(thread);
    }
    thread->start(QThread::InheritPriority);
    return thread;
}

// DazazaMsgInterfaceImpl -------------------------------------------------------

DazazaMsgInterfaceImpl::DazazaMsgInterfaceImpl() = default;
DazazaMsgInterfaceImpl::~DazazaMsgInterfaceImpl() = default;

#define VX_THREAD_MEMBER(getter, setter, member)                                                \
    QSharedPointer<DazazaMsgHandlerThread> DazazaMsgInterfaceImpl::getter()                     \
    {                                                                                           \
        std::unique_lock<std::mutex> locker(m_threadLock);                                                     \
        return member.toStrongRef();                                                            \
    }                                                                                           \
    void DazazaMsgInterfaceImpl::setter(QSharedPointer<DazazaMsgHandlerThread> thread)          \
    {                                                                                           \
        std::unique_lock<std::mutex> locker(m_threadLock);                                                     \
        member = thread;                                                                        \
    }
VX_THREAD_MEMBER(eventThread, setEventThread, m_eventThread)
VX_THREAD_MEMBER(quotationThread, setQuotationThread, m_quotationThread)
VX_THREAD_MEMBER(msgThread, setMsgThread, m_msgThread)
#undef VX_THREAD_MEMBER

void DazazaMsgInterfaceImpl::updateQuotationSymbol(const QVariant &type, const QString &symbol)
{
    std::unique_lock<std::shared_mutex> locker(m_symbolLock);
    ++m_symbols[type.toInt()][symbol];
}

void DazazaMsgInterfaceImpl::removeQuotationSymbol(const QVariant &type, const QString &symbol)
{
    std::unique_lock<std::shared_mutex> locker(m_symbolLock);
    auto it = m_symbols.find(type.toInt());
    if (it == m_symbols.end())
        return;
    auto count = it->find(symbol);
    if (count == it->end())
        return;
    if (--count.value() <= 0)
        it->erase(count);
    if (it->isEmpty())
        m_symbols.erase(it);
}

bool DazazaMsgInterfaceImpl::isAllSymbol(int type)
{
    std::shared_lock<std::shared_mutex> locker(m_symbolLock);
    auto it = m_symbols.constFind(type);
    return it != m_symbols.cend() && it->contains(kAllSymbol);
}

bool DazazaMsgInterfaceImpl::hasQuotationSymbol(int type, const QString &symbol)
{
    return quotationSymbolCount(type, symbol) > 0;
}

int DazazaMsgInterfaceImpl::quotationSymbolCount(int type, const QString &symbol)
{
    std::shared_lock<std::shared_mutex> locker(m_symbolLock);
    return m_symbols.value(type).value(symbol);
}

bool DazazaMsgInterfaceImpl::hasQuotationType(int type)
{
    std::shared_lock<std::shared_mutex> locker(m_symbolLock);
    return m_symbols.contains(type);
}

void DazazaMsgInterfaceImpl::addEventTypeSrcIdPrefix(int type, const QString &prefix)
{
    qDebug() << "DazazaMsgInterfaceImpl::addEventTypeSrcIdPrefix" << type << prefix;
    if (prefix.isEmpty())
        return;
    std::unique_lock<std::shared_mutex> locker(m_prefixLock);
    m_prefixes.insert(type, prefix);
}

QString DazazaMsgInterfaceImpl::getEventSrcIdPrefix(int type)
{
    std::shared_lock<std::shared_mutex> locker(m_prefixLock);
    qDebug() << "DazazaMsgInterfaceImpl::getEventSrcIdPrefix" << m_prefixes;
    return m_prefixes.value(type);
}

void DazazaMsgInterfaceImpl::ProcMsgWrapper(QSharedPointer<DazazaMsgInterface> p, const QString &type,
                                            const QSharedPointer<QVariant> &data, int kind, const QString &key,
                                            const QString &source)
{
    if (!p)
        return;
    QVariant typeArg(type);
    switch (kind) {
    case MsgKind_Quotation:
        if (!p->acceptQuotationMsg())
            return;
        break;
    case MsgKind_Msg:
        if (!p->acceptServiceMsg())
            return;
        break;
    case MsgKind_Event:
        if (!p->acceptEventMsg())
            return;
        typeArg = QVariant(type.toInt());
        break;
    default:
        return;
    }
    if (!p->acceptMsg(typeArg))
        return;

    if (kind == MsgKind_Msg) {
        p->ProcMsg(typeArg, data);
        return;
    }

    if (kind == MsgKind_Quotation) {
        const QVariantList rows = data ? data->toList() : QVariantList();
        const int recordType = key.toInt();
        if (!rows.isEmpty() && !isAllSymbol(recordType)) {
            const QString symbol = rows.first().toMap().value(QStringLiteral("Symbol")).toString();
            if (!hasQuotationSymbol(recordType, symbol))
                return;
        }
        p->ProcQuotationMsg(typeArg, data);
        return;
    }

    // Events.
    const int eventId = typeArg.toInt();
    if (source != QLatin1String("MsgCenter")) {
        const QString prefix = getEventSrcIdPrefix(eventId);
        if (!prefix.isEmpty() && !source.startsWith(prefix)) {
            qDebug() << "DazazaMsgInterfaceImpl::ProcMsgWrapper" << "discard msg:" << eventId << prefix << source
                     << (data ? *data : QVariant());
            return;
        }
    }
    QSharedPointer<QVariant> delivered = data;
    const qint64 serial = routeSerialOf(kind, data);
    if (serial) {
        const EventRoute route = TradeMsgCenterImpl::getEventRoute(serial);
        if (!route.destination.isEmpty()) {
            if (p->pluginId() != route.destination)
                return;
        } else {
            const int hash = route.source.indexOf(QLatin1Char('#'));
            const QString menu = hash < 0 ? route.source : route.source.left(hash);
            if (!p->pluginId().startsWith(menu))
                return;
        }
        const QVariantMap map = data->toMap();
        if (map.contains(kDataKey))
            delivered.reset(new QVariant(map.value(kDataKey)));
    }
    p->ProcEventMsg(typeArg, delivered);
}

// DazazaMCWatchdog -------------------------------------------------------------

DazazaMCWatchdog::DazazaMCWatchdog() = default;

DazazaMCWatchdog *DazazaMCWatchdog::instance()
{
    static DazazaMCWatchdog *watchdog = new DazazaMCWatchdog;
    return watchdog;
}

void DazazaMCWatchdog::begin(int poolId, int threadIndex, const QSharedPointer<DazazaMsgInterface> &p)
{
    Q_UNUSED(poolId)
    Q_UNUSED(threadIndex)
    Q_UNUSED(p)
    if (m_stop)
        return;
}

void DazazaMCWatchdog::end()
{
    if (m_stop)
        return;
}

void DazazaMCWatchdog::run()
{
}
