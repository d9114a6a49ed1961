#include "messagecenter.h"

#include "imessageinterface.h"
#include "inputthread_p.h"
#include "variantorder_p.h"
#include "workerthread.h"

#include <vxdefine/pluginid.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxqueue/concurrentqueue.h>

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QDebug>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>

#include <array>
#include <map>

using vxbase::DeliveryItem;
using vxbase::VariantLess;
using vxbase::WorkerThreadBase;

namespace {

struct MsgEndpoint
{
    IMessageInterface *endpoint = nullptr;
    CMessageWorkerThread *msgThread = nullptr;
    CQuotationWorkerThread *quotationThread = nullptr;
};

struct EventEndpoint
{
    IMessageInterface *endpoint = nullptr;
    CEventWorkerThread *thread = nullptr;
};

typedef std::map<QVariant, QStringList, VariantLess> SubscriberTable;
typedef std::array<QStringList, RelationColor_Count> ColourGroups;
typedef std::map<QVariant, ColourGroups, VariantLess> EventRelations;

// A worker thread with its own queue and lock, named after its endpoint.
template <typename Thread>
Thread *makeWorker(const QString &name, IMessageInterface *endpoint, const char *suffix)
{
    auto *thread = new Thread;
    // The thread object is deleted later by the event loop of the thread it
    // lives in: one registered from a passing thread lives in the
    // application's thread instead, whose loop outlives the endpoint.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (QThread::currentThread() != app->thread())
            thread->moveToThread(app->thread());
    }
    thread->setObjectName(name + QLatin1String(suffix));
    thread->setEndpoint(name, endpoint);
    return thread;
}

// Adds (mode 1) or removes (mode 2) one subscription of an endpoint, in both
// directions; other modes change nothing.
void changeSubscription(const QString &name, const QVariant &key, int mode, QMutex &subscriptionLock,
                        QMap<QString, QVariantList> &subscriptions, QMutex &subscriberLock,
                        SubscriberTable &subscribers)
{
    if (mode == 1) {
        {
            QMutexLocker locker(&subscriptionLock);
            subscriptions[name].append(key);
        }
        QMutexLocker locker(&subscriberLock);
        subscribers[key].append(name);
    } else if (mode == 2) {
        {
            QMutexLocker locker(&subscriptionLock);
            auto keys = subscriptions.find(name);
            if (keys != subscriptions.end())
                keys->removeOne(key);
        }
        QMutexLocker locker(&subscriberLock);
        auto names = subscribers.find(key);
        if (names != subscribers.end())
            names->second.removeOne(name);
    }
}

// Drops every subscription of an endpoint: its own list of keys and its name
// under each of those keys.
void dropSubscriptions(const QString &name, QMutex &subscriptionLock,
                       QMap<QString, QVariantList> &subscriptions, QMutex &subscriberLock,
                       SubscriberTable &subscribers)
{
    QMutexLocker subscriptionLocker(&subscriptionLock);
    auto keys = subscriptions.find(name);
    if (keys == subscriptions.end())
        return;
    QMutexLocker subscriberLocker(&subscriberLock);
    for (const QVariant &key : qAsConst(*keys)) {
        auto names = subscribers.find(key);
        if (names != subscribers.end())
            names->second.removeOne(name);
    }
    subscriptions.erase(keys);
}

void startWorker(WorkerThreadBase *thread, const char *initText, const QString &name)
{
    thread->start(QThread::InheritPriority);
    qDebug() << initText << thread->objectName() << "id:" << name;
}

// Ends a worker thread. A thread cannot wait for itself: when the bus is
// called from the thread being ended (an endpoint leaving from its own
// handler), the thread ends after that handler and deletes itself then.
void endWorker(WorkerThreadBase *thread)
{
    if (!thread)
        return;
    thread->stop();
    thread->quit();
    if (QThread::currentThread() == thread) {
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        return;
    }
    thread->wait();
    thread->deleteLater();
}

inline DeliveryItem makeItem(const QString &source, const QVariant &type, const QVariant &body)
{
    return DeliveryItem{source, type, body};
}

} // namespace

class CMessageCenterPrivate
{
public:
    // Lock order: subscriptions, subscribers, registry, an endpoint queue;
    // relations before the event registry.
    QMutex msgRegistryLock;
    QMap<QString, MsgEndpoint> msgRegistry;
    QMutex msgSubscriberLock;
    SubscriberTable msgSubscribers;
    QMutex msgSubscriptionLock;
    QMap<QString, QVariantList> msgSubscriptions;

    QMutex eventRegistryLock;
    QMap<QString, EventEndpoint> eventRegistry;
    QMutex eventSubscriberLock;
    SubscriberTable eventSubscribers;
    QMutex eventSubscriptionLock;
    QMap<QString, QVariantList> eventSubscriptions;

    QMutex relationLock;
    QMap<QString, EventRelations> relations;

    QMutex netInputLock;
    QList<QSharedPointer<CMessageCommon>> *netInput = nullptr;
    CProcessMsgByNetPutThread *netThread = nullptr;

    QMutex quotationInputLock;
    QList<QSharedPointer<CMessageCommon>> *quotationInput = nullptr;
    CProcessQuotationThread *quotationThread = nullptr;

    QAtomicPointer<CMessageCommonQueue> outsideNetQueue;
    QAtomicPointer<CMessageCommonQueue> outsideQuotationQueue;

    void regMsg(const QString &name, IMessageInterface *endpoint);
    void regEvent(const QString &name, IMessageInterface *endpoint);
    void unRegMsg(const QString &name);
    void unRegEvent(const QString &name);

    // Under the registry lock: queues an item for a registered name.
    bool deliverMsgLocked(const QString &name, const QString &source, const QVariant &type, const QVariant &body);
    bool deliverQuotationLocked(const QString &name, const QString &source, const QVariant &type,
                                const QVariant &body);
    bool deliverEventLocked(const QString &name, const QString &source, const QVariant &type, const QVariant &body);

    void putInput(QMutex &lock, QList<QSharedPointer<CMessageCommon>> *list, vxbase::InputThreadBase *thread,
                  const QSharedPointer<CMessageCommon> &msg, const char *missingText);
};

bool CMessageCenterPrivate::deliverMsgLocked(const QString &name, const QString &source, const QVariant &type,
                                             const QVariant &body)
{
    auto it = msgRegistry.constFind(name);
    if (it == msgRegistry.cend())
        return false;
    it->msgThread->enqueue(makeItem(source, type, body));
    return true;
}

bool CMessageCenterPrivate::deliverQuotationLocked(const QString &name, const QString &source, const QVariant &type,
                                                   const QVariant &body)
{
    auto it = msgRegistry.constFind(name);
    if (it == msgRegistry.cend())
        return false;
    it->quotationThread->enqueue(makeItem(source, type, body));
    return true;
}

bool CMessageCenterPrivate::deliverEventLocked(const QString &name, const QString &source, const QVariant &type,
                                               const QVariant &body)
{
    auto it = eventRegistry.constFind(name);
    if (it == eventRegistry.cend())
        return false;
    it->thread->enqueue(makeItem(source, type, body));
    return true;
}

void CMessageCenterPrivate::regMsg(const QString &name, IMessageInterface *endpoint)
{
    MsgEndpoint record;
    {
        QMutexLocker locker(&msgRegistryLock);
        if (msgRegistry.contains(name)) {
            qCritical() << "!!!!!!!!  plugin ID duplicate,ID:" << name;
            return;
        }
        if (name.isEmpty()) {
            qCritical() << "!!!!!!!!  plugin ID is null";
            return;
        }
        record.endpoint = endpoint;
        record.msgThread = makeWorker<CMessageWorkerThread>(name, endpoint, "_MessageWorkerThread");
        record.quotationThread = makeWorker<CQuotationWorkerThread>(name, endpoint, "_QuotationWorkerThread");
        msgRegistry.insert(name, record);
    }
    startWorker(record.msgThread, "CMessageCenter::InitMsgReg", name);
    startWorker(record.quotationThread, "CMessageCenter::InitMsgReg", name);
}

void CMessageCenterPrivate::regEvent(const QString &name, IMessageInterface *endpoint)
{
    EventEndpoint record;
    {
        QMutexLocker locker(&eventRegistryLock);
        if (eventRegistry.contains(name)) {
            qCritical() << "!!!!!!!!  plugin ID duplicate,ID:" << name;
            return;
        }
        if (name.isEmpty()) {
            qCritical() << "!!!!!!!!  plugin ID is null";
            return;
        }
        record.endpoint = endpoint;
        record.thread = makeWorker<CEventWorkerThread>(name, endpoint, "_EventWorkerThread");
        eventRegistry.insert(name, record);
    }
    startWorker(record.thread, "CMessageCenter::InitMsgReg", name);
}

void CMessageCenterPrivate::unRegMsg(const QString &name)
{
    dropSubscriptions(name, msgSubscriptionLock, msgSubscriptions, msgSubscriberLock, msgSubscribers);

    MsgEndpoint record;
    {
        QMutexLocker locker(&msgRegistryLock);
        auto it = msgRegistry.find(name);
        if (it == msgRegistry.end())
            return;
        record = it.value();
        msgRegistry.erase(it);
    }
    endWorker(record.msgThread);
    endWorker(record.quotationThread);
}

void CMessageCenterPrivate::unRegEvent(const QString &name)
{
    dropSubscriptions(name, eventSubscriptionLock, eventSubscriptions, eventSubscriberLock,
                      eventSubscribers);

    EventEndpoint record;
    {
        QMutexLocker locker(&eventRegistryLock);
        auto it = eventRegistry.find(name);
        if (it == eventRegistry.end())
            return;
        record = it.value();
        eventRegistry.erase(it);
    }
    endWorker(record.thread);
}

void CMessageCenterPrivate::putInput(QMutex &lock, QList<QSharedPointer<CMessageCommon>> *list,
                                     vxbase::InputThreadBase *thread, const QSharedPointer<CMessageCommon> &msg,
                                     const char *missingText)
{
    lock.lock();
    if (!list) {
        lock.unlock();
        qWarning() << missingText;
        return;
    }
    list->append(msg);
    const bool wake = thread->itemAdded(list->size());
    lock.unlock();
    if (wake)
        thread->wake();
}

CMessageCenter::CMessageCenter()
    : d(new CMessageCenterPrivate)
{
}

CMessageCenter::~CMessageCenter()
{
    for (vxbase::InputThreadBase *thread :
         {static_cast<vxbase::InputThreadBase *>(d->netThread), static_cast<vxbase::InputThreadBase *>(d->quotationThread)}) {
        if (!thread)
            continue;
        thread->stop();
        thread->quit();
        thread->wait();
        delete thread;
    }
    delete d->netInput;
    delete d->quotationInput;
}

CMessageCenter *CMessageCenter::GetInstance()
{
    static CMessageCenter instance;
    return &instance;
}

int CMessageCenter::Start()
{
    // The input lists are made once; a second Start keeps the running threads.
    {
        QMutexLocker locker(&d->netInputLock);
        if (d->netInput)
            return 0;
        d->netInput = new QList<QSharedPointer<CMessageCommon>>;
        d->netThread = new CProcessMsgByNetPutThread(this);
        d->netThread->setObjectName(QStringLiteral("CProcessMsgByNetPutThread"));
        d->netThread->setInput(&d->netInputLock, d->netInput);
    }
    {
        QMutexLocker locker(&d->quotationInputLock);
        d->quotationInput = new QList<QSharedPointer<CMessageCommon>>;
        d->quotationThread = new CProcessQuotationThread(this);
        d->quotationThread->setObjectName(QStringLiteral("CProcessQuotationThread"));
        d->quotationThread->setInput(&d->quotationInputLock, d->quotationInput);
    }
    d->netThread->start(QThread::InheritPriority);
    d->quotationThread->start(QThread::InheritPriority);
    return 0;
}

void CMessageCenter::Reg(const QString &name, IMessageInterface *endpoint)
{
    qDebug() << "reg id:" << name;
    d->regMsg(name, endpoint);
    d->regEvent(name, endpoint);
}

void CMessageCenter::UnReg(const QString &name)
{
    qDebug() << "UnReg id:" << name;
    d->unRegMsg(name);
    d->unRegEvent(name);
}

void CMessageCenter::Put(const QString &source, CMessageCommon *msg)
{
    if (!msg)
        return;
    const QVariant type = msg->GetType();
    const QString destination = msg->GetDstid();
    const QVariant body = msg->GetMsg();

    if (!destination.isEmpty()) {
        bool found;
        {
            QMutexLocker registry(&d->msgRegistryLock);
            found = d->deliverMsgLocked(destination, source, type, body);
        }
        if (!found)
            qWarning() << msg->GetSrcid() << " Put msg to " << destination << " failed!! because not find "
                       << destination;
    } else {
        {
            QMutexLocker subscribers(&d->msgSubscriberLock);
            auto names = d->msgSubscribers.find(type);
            if (names != d->msgSubscribers.end() && !names->second.isEmpty()) {
                QMutexLocker registry(&d->msgRegistryLock);
                for (const QString &name : qAsConst(names->second)) {
                    // A sender never receives its own broadcast.
                    if (name != source)
                        d->deliverMsgLocked(name, source, type, body);
                }
            }
        }
        if (msg->GetSendToNetFlag()) {
            QMutexLocker registry(&d->msgRegistryLock);
            d->deliverMsgLocked(PluginID::PLUGINNET_GLOBALID, source, type, body);
        }
    }
    delete msg;
}

void CMessageCenter::PutEvent(const QString &source, CEventMessageCommon *event)
{
    if (!event)
        return;
    const QVariant id = event->GetType();
    if (event->GetSrcid().isEmpty())
        event->SetSrcid(source);
    const QString destination = event->GetDstid();
    const QVariant body = event->GetMsg();

    if (!destination.isEmpty()) {
        bool found;
        {
            QMutexLocker registry(&d->eventRegistryLock);
            found = d->deliverEventLocked(destination, source, id, body);
        }
        if (!found)
            qWarning() << event->GetSrcid() << " Put msg to " << destination << " failed!! because not find "
                       << destination;
        delete event;
        return;
    }

    bool subscribed;
    {
        QMutexLocker subscribers(&d->eventSubscriberLock);
        auto names = d->eventSubscribers.find(id);
        subscribed = names != d->eventSubscribers.end();
        if (subscribed && !names->second.isEmpty()) {
            QMutexLocker registry(&d->eventRegistryLock);
            for (const QString &name : qAsConst(names->second)) {
                if (name != source)
                    d->deliverEventLocked(name, source, id, body);
            }
        }
    }
    if (!subscribed)
        qDebug() << "MsgType:" << id << " has not sub";

    // Linkage: the other members of the sender's colour group under its menu.
    const int hash = source.indexOf(QLatin1Char('#'));
    const QString menuId = hash < 0 ? source : source.left(hash);
    if (!menuId.isEmpty()) {
        QMutexLocker relations(&d->relationLock);
        auto menu = d->relations.constFind(menuId);
        if (menu != d->relations.cend()) {
            auto groups = menu->find(id);
            if (groups != menu->end()) {
                for (const QStringList &members : groups->second) {
                    if (!members.contains(source))
                        continue;
                    QMutexLocker registry(&d->eventRegistryLock);
                    for (const QString &name : members) {
                        if (name != source)
                            d->deliverEventLocked(name, source, id, body);
                    }
                }
            }
        }
    }
    delete event;
}

void CMessageCenter::PutNetMsg(const QString &source, CMessageCommon *msg)
{
    Q_UNUSED(source)
    if (!msg)
        return;
    const QSharedPointer<CMessageCommon> shared(msg);
    if (CMessageCommonQueue *outside = d->outsideNetQueue.loadAcquire())
        outside->push(shared);
    d->putInput(d->netInputLock, d->netInput, d->netThread, shared, "net recv list is NULL,maybe no init netmodule");
}

void CMessageCenter::PutQuotationMsg(const QString &source, CMessageCommon *msg)
{
    Q_UNUSED(source)
    if (!msg)
        return;
    const QSharedPointer<CMessageCommon> shared(msg);
    if (CMessageCommonQueue *outside = d->outsideQuotationQueue.loadAcquire())
        outside->push(shared);
    d->putInput(d->quotationInputLock, d->quotationInput, d->quotationThread, shared,
                "m_quotation_list is NULL,maybe no init netmodule");
}

void CMessageCenter::ProcessMsgByNetPut(QSharedPointer<CMessageCommon> msg)
{
    if (!msg)
        return;
    const QString &source = PluginID::PLUGINNET_GLOBALID;
    const QVariant type = msg->GetType();
    const QString destination = msg->GetDstid();
    const QVariant body = msg->GetMsg();

    if (!destination.isEmpty()) {
        bool found;
        {
            QMutexLocker registry(&d->msgRegistryLock);
            found = d->deliverMsgLocked(destination, source, type, body);
        }
        if (!found)
            qWarning() << msg->GetSrcid() << " Put msg to " << destination << " failed!! because not find "
                       << destination;
        return;
    }

    QMutexLocker subscribers(&d->msgSubscriberLock);
    auto names = d->msgSubscribers.find(type);
    if (names == d->msgSubscribers.end() || names->second.isEmpty())
        return;
    QMutexLocker registry(&d->msgRegistryLock);
    for (const QString &name : qAsConst(names->second))
        d->deliverMsgLocked(name, source, type, body);
}

void CMessageCenter::ProcessQuotationMsg(QSharedPointer<CMessageCommon> msg)
{
    if (!msg)
        return;
    const QString &source = PluginID::PLUGINNET_GLOBALID;
    const QVariant type = msg->GetType();
    const QString destination = msg->GetDstid();
    const QVariant body = msg->GetMsg();

    if (!destination.isEmpty()) {
        bool found;
        {
            QMutexLocker registry(&d->msgRegistryLock);
            found = d->deliverQuotationLocked(destination, source, type, body);
        }
        if (!found)
            qWarning() << msg->GetSrcid() << " Put msg to " << destination
                       << " failed!! because not find,maybe dstId not register" << destination;
        return;
    }

    // Quotations follow the message subscriptions.
    QMutexLocker subscribers(&d->msgSubscriberLock);
    auto names = d->msgSubscribers.find(type);
    if (names == d->msgSubscribers.end() || names->second.isEmpty())
        return;
    QMutexLocker registry(&d->msgRegistryLock);
    for (const QString &name : qAsConst(names->second))
        d->deliverQuotationLocked(name, source, type, body);
}

void CMessageCenter::Sub(const QString &name, const QVariant &type, int mode)
{
    qDebug() << "sub id" << name << " type" << type << " oper:" << mode;
    changeSubscription(name, type, mode, d->msgSubscriptionLock, d->msgSubscriptions, d->msgSubscriberLock,
                       d->msgSubscribers);
}

void CMessageCenter::SubEvent(const QString &name, const QVariant &eventId, int mode)
{
    qDebug() << "SubEvent id" << name << " type" << eventId << " oper:" << mode;
    changeSubscription(name, eventId, mode, d->eventSubscriptionLock, d->eventSubscriptions,
                       d->eventSubscriberLock, d->eventSubscribers);
}

void CMessageCenter::setRelation(const QString &menuId, const QString &name, int eventId, RelationColor_t colour,
                                 int mode)
{
    if (menuId.isEmpty())
        return;
    if (mode != 1 && mode != 2)
        return;
    const int group = static_cast<int>(colour);
    if (group < 0 || group >= RelationColor_Count) {
        qWarning() << "setRelation refused, colour group out of range:" << group << "menu:" << menuId
                   << "name:" << name << "event:" << eventId;
        return;
    }

    const QVariant id(eventId);
    QMutexLocker locker(&d->relationLock);
    if (mode == 1) {
        ColourGroups &groups = d->relations[menuId][id];
        for (QStringList &members : groups)
            members.removeAll(name);
        groups[group].append(name);
    } else {
        auto menu = d->relations.find(menuId);
        if (menu == d->relations.end())
            return;
        auto groups = menu->find(id);
        if (groups != menu->end())
            groups->second[group].removeAll(name);
    }
}

void CMessageCenter::regNetMsgQueue(CMessageCommonQueue *queue)
{
    d->outsideNetQueue.storeRelease(queue);
}

void CMessageCenter::regQuotationQueue(CMessageCommonQueue *queue)
{
    d->outsideQuotationQueue.storeRelease(queue);
}

void CMessageCenter::printRelationMap()
{
}

void *CMessageCenter::ProcSendMsgThread(void *)
{
    return nullptr;
}

void *CMessageCenter::ProcRecvMsgThread(void *)
{
    return nullptr;
}

void *CMessageCenter::ProcEventMsgThread(void *)
{
    return nullptr;
}
