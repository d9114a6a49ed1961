#include "trademsgcenterimpl_p.h"

#include "vxmarketdatahandler.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QMetaType>

namespace {

const QString kCentreName = QStringLiteral("VXApp.TradeMsgCenter");
const QString kPostName = QStringLiteral("MsgCenter");
const QString kSerialKey = QStringLiteral("event_msg_serial_no");
const QString kDataKey = QStringLiteral("event_msg_data");
constexpr int kReplayAgeSeconds = 5;
constexpr unsigned long kTopicTimeoutMs = 10000;

} // namespace

// MCPresenterClass ---------------------------------------------------------------

MCPresenterClass::MCPresenterClass(const QString &name)
    : VxPresenterClass(name)
{
    SubEvent(pluginPid(), EventMsgID::SYSTEM_CONNECTSTATE, 1);
}

MCPresenterClass::~MCPresenterClass() = default;

void MCPresenterClass::subscribeEventOnce(const QVariant &type)
{
    std::unique_lock<std::mutex> locker(m_eventLock);
    if (m_events.contains(type))
        return;
    SubEvent(pluginPid(), type, 1);
    m_events.append(type);
}

bool MCPresenterClass::hasSubscribedEvent(const QVariant &type)
{
    std::unique_lock<std::mutex> locker(m_eventLock);
    return m_events.contains(type);
}

void MCPresenterClass::ProcMsg(QString source, QVariant type, QVariant data)
{
    Q_UNUSED(source)
    TradeMsgCenterImpl::instance()->ProcMsg(type, data);
}

void MCPresenterClass::ProcEventMsg(QString source, QVariant type, QVariant data)
{
    TradeMsgCenterImpl::instance()->ProcEventMsg(source, type, data);
}

void MCPresenterClass::ProcQuotationMsg(QString source, QVariant type, QVariant data)
{
    Q_UNUSED(source)
    TradeMsgCenterImpl::instance()->ProcQuotationMsg(type, data);
}

// TradeMsgCenterImpl -------------------------------------------------------------

TradeMsgCenterImpl *TradeMsgCenterImpl::instance()
{
    static TradeMsgCenterImpl impl;
    return &impl;
}

TradeMsgCenterImpl::TradeMsgCenterImpl()
    : m_worker(new QThread)
    , m_nextSerial(1)
    , m_idCounter(0)
    , m_topicTimeoutMs(kTopicTimeoutMs)
{
    qRegisterMetaType<QSharedPointer<DazazaMsgInterface>>("QSharedPointer<DazazaMsgInterface>");
    qRegisterMetaType<QSharedPointer<QVariant>>("QSharedPointer<QVariant>");
    m_worker->setObjectName(QStringLiteral("TradeMsgCenter"));
    moveToThread(m_worker);
    m_worker->start(QThread::InheritPriority);

    connect(this, &TradeMsgCenterImpl::sigSubscribeQuotations, this, &TradeMsgCenterImpl::slotSubscribeQuotations);
    connect(this, &TradeMsgCenterImpl::sigSubscribeMsg, this, &TradeMsgCenterImpl::slotSubscribeMsg);
    connect(this, &TradeMsgCenterImpl::sigSendSubscribeMsgToServerice, this,
            &TradeMsgCenterImpl::slotSendSubscribeMsgToServerice);
    connect(this, &TradeMsgCenterImpl::sigRecvTick, this,
            [](QSharedPointer<QVariant> tick) { VxMarketDataHandler::instance()->recvTick(tick); });
    qDebug() << "begin dazaza center impl constructor" << m_initialised;
}

TradeMsgCenterImpl::~TradeMsgCenterImpl()
{
    m_worker->quit();
    // A worker still waiting for a topic answer is left to the process exit.
    if (m_worker->wait(3000))
        delete m_worker;
    // The bus endpoint went with the application (releasePresenter).
}

void TradeMsgCenterImpl::releasePresenter()
{
    QSharedPointer<MCPresenterClass> presenter;
    {
        TradeMsgCenterImpl *impl = instance();
        std::unique_lock<std::mutex> locker(impl->m_initLock);
        presenter.swap(impl->m_presenter);
        impl->m_initialised = false;
    }
    if (!presenter)
        return;
    // The endpoint is deleted on its own thread, which still runs its event
    // loop while the application goes down; that thread then ends, and it and
    // the endpoint's bus half are deleted here on the main thread.
    QPointer<QThread> thread = presenter->thread();
    presenter.reset();
    if (thread && thread != QThread::currentThread() && thread->wait(3000))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TradeMsgCenterImpl::init()
{
    std::unique_lock<std::mutex> locker(m_initLock);
    qDebug() << "begin init dazaza center" << m_initialised;
    if (m_initialised)
        return true;
    m_initialised = true;
    m_presenter.reset(new MCPresenterClass(kCentreName), &QObject::deleteLater);
    if (QCoreApplication::instance())
        qAddPostRoutine(&TradeMsgCenterImpl::releasePresenter);
    DazazaMCWatchdog::instance();
    return true;
}

QSharedPointer<MCPresenterClass> TradeMsgCenterImpl::presenter()
{
    std::unique_lock<std::mutex> locker(m_initLock);
    return m_presenter;
}

void TradeMsgCenterImpl::setTopicTimeout(unsigned long ms)
{
    m_topicTimeoutMs.storeRelease(ms);
}

DazazaThreadPool *TradeMsgCenterImpl::quotationPool()
{
    return &m_quotationPool;
}

DazazaThreadPool *TradeMsgCenterImpl::msgPool()
{
    return &m_msgPool;
}

DazazaThreadPool *TradeMsgCenterImpl::eventPool()
{
    return &m_eventPool;
}

void TradeMsgCenterImpl::cachePluginInterface(QSharedPointer<DazazaMsgInterface> p)
{
    if (!p)
        return;
    const QString id = p->pluginId();
    qDebug() << "TradeMsgCenterImpl::cachePluginInterface" << static_cast<void *>(p.data()) << id;
    std::unique_lock<std::shared_mutex> locker(m_endpointLock);
    m_endpoints.insert(id, p);
}

QSharedPointer<DazazaMsgInterface> TradeMsgCenterImpl::getPluginInterface(const QString &id)
{
    if (id.isEmpty())
        return QSharedPointer<DazazaMsgInterface>();
    std::shared_lock<std::shared_mutex> locker(m_endpointLock);
    return m_endpoints.value(id);
}

void TradeMsgCenterImpl::subscribeEvent(QSharedPointer<DazazaMsgInterface> p, const QVariant &type,
                                        const QString &prefix, bool sub)
{
    qDebug() << "TradeMsgCenterImpl::subscribeEvent" << static_cast<void *>(p.data()) << type << prefix << sub;
    const QSharedPointer<MCPresenterClass> bus = presenter();
    if (!p || !bus)
        return;
    DazazaMsgInterfaceImpl *impl = p->getImpl();
    if (!sub) {
        // Nothing goes to the bus: other endpoints may still want the id.
        if (auto thread = impl->eventThread())
            thread->removePluginInterface(p, type);
        return;
    }
    QSharedPointer<DazazaMsgHandlerThread> thread = impl->eventThread();
    if (!thread) {
        thread = m_eventPool.getThread(p, p->singleEventThread());
        impl->setEventThread(thread);
    }
    if (thread)
        thread->addPluginInterface(p, type, prefix);
    bus->subscribeEventOnce(type);
    cachePluginInterface(p);
}

void TradeMsgCenterImpl::subscribeMsg(QSharedPointer<DazazaMsgInterface> p, const QVariant &type,
                                      const QVariantMap &extraParams, bool sub)
{
    const QSharedPointer<MCPresenterClass> bus = presenter();
    qDebug() << "TradeMsgCenterImpl::subscribeMsg" << static_cast<void *>(bus.data())
             << static_cast<void *>(p.data()) << type << extraParams;
    if (!bus || !p)
        return;
    cachePluginInterface(p);
    emit sigSubscribeMsg(p, type, extraParams, sub, false);
}

void TradeMsgCenterImpl::slotSubscribeMsg(QSharedPointer<DazazaMsgInterface> p, QVariant type,
                                          QVariantMap extraParams, bool sub, bool reconnect)
{
    Q_UNUSED(reconnect)
    DazazaMsgInterfaceImpl *impl = p->getImpl();
    if (!sub) {
        if (auto thread = impl->msgThread())
            thread->removePluginInterface(p, type);
        return;
    }
    QSharedPointer<DazazaMsgHandlerThread> thread = impl->msgThread();
    if (!thread) {
        thread = m_msgPool.getThread(p, p->singleMsgThread());
        impl->setMsgThread(thread);
    }
    if (thread)
        thread->addPluginInterface(p, type, QString());

    const QSharedPointer<MCPresenterClass> bus = presenter();
    bus->Sub(bus->pluginPid(), type, 1);

    const QString typeText = type.toString();
    if (typeText == Quorix_MsgType::executionReport || typeText == Quorix_MsgType::tradingAssetReport
        || typeText == Quorix_MsgType::tradingPositionReport)
        return;

    const QString status = SendSubscribeMsgToServerice(type, extraParams, true);
    if (status != QLatin1String("0"))
        return;
    std::unique_lock<std::shared_mutex> locker(m_topicLock);
    QList<QVariantMap> &list = m_topics[typeText];
    if (!list.contains(extraParams))
        list.append(extraParams);
}

QString TradeMsgCenterImpl::SendSubscribeMsgToServerice(const QVariant &type, const QVariantMap &extraParams, bool sub)
{
    if (!sub)
        return QStringLiteral("0");
    const QSharedPointer<MCPresenterClass> bus = presenter();
    if (!bus)
        return QStringLiteral("-1");

    CPackMessageCommon pack;
    pack.AddVaule(Quorix_Fields::UserAccount::userID, CBusinessDataBase::GetInstance()->GetLoginAccount());
    pack.AddVaule(Quorix_Fields::Security::subscriptionRequestType, Quorix_Values::SubscribeType::subscribe);
    pack.AddVaule(Quorix_Fields::System::subscriptionTopic, type);
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::subscribeTopicRequest);
    for (auto it = extraParams.cbegin(); it != extraParams.cend(); ++it)
        pack.AddVaule(it.key(), it.value());

    auto *msg = new CMessageCommon;
    msg->SetType(Quorix_MsgType::subscribeTopicRequest);
    msg->SetMsg(pack.GetPackedMsg(false));
    QVariant reply;
    // Blocking with a limit: an unanswered topic must not hold up every
    // later subscription queued on the centre's thread.
    if (bus->sendRequest_Sync_Block(msg, reply, m_topicTimeoutMs.loadAcquire()) != 0)
        return QStringLiteral("-1");

    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(reply, false);
    unpack.SetCurrentRow(0);
    qDebug() << "TradeMsgCenterImpl::SendSubscribeMsgToServerice" << reply;
    const QString status = unpack.GetValue(Quorix_Fields::System::requestExeStatus, QString()).toString();
    if (!status.isEmpty() && status != QLatin1String("0"))
        qCritical() << unpack.GetValue(Quorix_Fields::System::textDescription, QString()).toString();
    return status;
}

void TradeMsgCenterImpl::slotSendSubscribeMsgToServerice(QVariant type, QVariantMap extraParams, bool sub)
{
    SendSubscribeMsgToServerice(type, extraParams, sub);
}

void TradeMsgCenterImpl::subscribeQuotations(QSharedPointer<DazazaMsgInterface> p, const QVariant &type,
                                             const QStringList &symbols, bool sub)
{
    qDebug() << "TradeMsgCenterImpl::subscribeQuotations" << static_cast<void *>(p.data()) << type << symbols;
    if (!presenter() || !p)
        return;
    cachePluginInterface(p);
    emit sigSubscribeQuotations(p, type, symbols, sub);
}

void TradeMsgCenterImpl::unsubscribeQuotations(const QSharedPointer<DazazaMsgInterface> &p, const QVariant &type,
                                               const QStringList &symbols)
{
    DazazaMsgInterfaceImpl *impl = p->getImpl();
    for (const QString &symbol : symbols)
        impl->removeQuotationSymbol(type, symbol);
    if (!impl->hasQuotationType(type.toInt())) {
        if (auto thread = impl->quotationThread())
            thread->removePluginInterface(p, type);
    }
}

void TradeMsgCenterImpl::slotSubscribeQuotations(QSharedPointer<DazazaMsgInterface> p, QVariant type,
                                                 QStringList symbols, bool sub)
{
    if (!sub) {
        unsubscribeQuotations(p, type, symbols);
        return;
    }
    qDebug() << "TradeMsgCenterImpl::slotSubscribeQuotations" << static_cast<void *>(p.data()) << type << symbols;
    DazazaMsgInterfaceImpl *impl = p->getImpl();
    QSharedPointer<DazazaMsgHandlerThread> thread = impl->quotationThread();
    if (thread) {
        qDebug() << "thread already exists";
    } else {
        thread = m_quotationPool.getThread(p, p->singleQuotationThread());
        impl->setQuotationThread(thread);
        if (thread)
            qDebug() << QStringLiteral("行情推送线程注册：") << p->pluginId() << thread->index();
    }
    if (thread)
        thread->addPluginInterface(p, type, QString());

    VxMarketDataHandler *cache = VxMarketDataHandler::instance();
    const QDateTime now = cache->now();
    CPackMessageCommon pack;
    int filled = 0;
    for (const QString &symbol : qAsConst(symbols)) {
        if (type.toInt() == 1) {
            const VxMarketDataHandler::TickEntry entry = cache->getTick(symbol);
            if (entry.tick && entry.time.isValid() && entry.time.secsTo(now) < kReplayAgeSeconds) {
                impl->updateQuotationSymbol(type, symbol);
                m_quotationPool.dispatch(VxMarketDataHandler::recordTypeName(symbol), entry.tick, MsgKind_Quotation,
                                         QString());
                continue;
            }
        }
        if (filled > 0) {
            pack.AddRow();
            pack.SetCurrentRow(pack.GetRowCount() - 1);
        }
        pack.AddVaule(QStringLiteral("SubscribeType"), 2);
        pack.AddVaule(QStringLiteral("MDRecordTypes"), type.toInt());
        pack.AddVaule(QStringLiteral("ActionType"), 1);
        pack.AddVaule(QStringLiteral("Symbol"), symbol);
        pack.AddVaule(Quorix_Fields::System::msgType, QStringLiteral("SubscribeRequest"));
        impl->updateQuotationSymbol(type, symbol);
        ++filled;
    }
    if (filled == 0)
        return;
    const QSharedPointer<MCPresenterClass> bus = presenter();
    auto *msg = new CMessageCommon;
    msg->SetType(QStringLiteral("SubscribeRequest"));
    msg->SetMsg(pack.GetPackedMsg(false));
    bus->Put(bus->pluginPid(), msg);
    bus->Sub(bus->pluginPid(), type, 1);
    // The records themselves arrive under their names ("MDMARKETRECORD" for
    // type 1), which the bus pairs with no number: subscribe those as well.
    for (const QString &name : VxMarketDataHandler::recordTypeNames(type.toInt()))
        bus->Sub(bus->pluginPid(), name, 1);
}

void TradeMsgCenterImpl::ProcMsg(const QVariant &type, const QVariant &data)
{
    m_msgPool.dispatch(type, QSharedPointer<QVariant>(new QVariant(data)), MsgKind_Msg, QString());
}

void TradeMsgCenterImpl::ProcEventMsg(const QString &source, const QVariant &type, const QVariant &data)
{
    if (type.toInt() == EventMsgID::SYSTEM_CONNECTSTATE && data.toString() == NET_STATE::CONNECTED)
        resubscribeAll();
    const QSharedPointer<QVariant> shared(new QVariant(data));
    m_eventPool.dispatch(type, shared, MsgKind_Event, source);
    if (data.userType() == QMetaType::QVariantMap) {
        bool ok = false;
        const qint64 serial = data.toMap().value(kSerialKey).toLongLong(&ok);
        if (ok && serial)
            releaseRoute(serial);
    }
}

void TradeMsgCenterImpl::ProcQuotationMsg(const QVariant &type, const QVariant &data)
{
    QSharedPointer<QVariant> shared(new QVariant(data));
    if (VxMarketDataHandler::isSnapshotRecord(type.toString()))
        emit sigRecvTick(shared);
    m_quotationPool.dispatch(type, shared, MsgKind_Quotation, QString());
}

void TradeMsgCenterImpl::resubscribeAll()
{
    std::shared_lock<std::shared_mutex> locker(m_topicLock);
    for (auto it = m_topics.cbegin(); it != m_topics.cend(); ++it) {
        for (const QVariantMap &params : it.value())
            emit sigSendSubscribeMsgToServerice(QVariant(it.key()), params, true);
    }
}

QHash<QString, QList<QVariantMap>> TradeMsgCenterImpl::rememberedTopics()
{
    std::shared_lock<std::shared_mutex> locker(m_topicLock);
    return m_topics;
}

void TradeMsgCenterImpl::putEvent(const QVariant &type, const QVariant &data, const QString &source,
                                  const QString &destination)
{
    const QSharedPointer<MCPresenterClass> bus = presenter();
    if (!bus)
        return;
    auto *event = new CEventMessageCommon;
    event->SetType(type);
    event->SetSrcid(kPostName);
    if (source.isEmpty() && destination.isEmpty()) {
        event->SetMsg(data);
    } else {
        const qint64 serial = m_nextSerial.fetchAndAddOrdered(1);
        QVariantMap body;
        if (data.userType() == QMetaType::QVariantMap) {
            body = data.toMap();
        } else {
            body.insert(kDataKey, data);
        }
        body.insert(kSerialKey, serial);
        event->SetMsg(body);
        if (!destination.isEmpty())
            event->SetDstid(bus->pluginPid());
        if (!source.isEmpty())
            event->SetSrcid(bus->pluginPid());
        // The route is kept only when the centre's endpoint will receive the
        // event. Its first hold ends when the centre has handed the event to
        // its handler threads, each of which holds it until delivered.
        if (!destination.isEmpty() || bus->hasSubscribedEvent(type)) {
            std::unique_lock<std::mutex> locker(m_routeLock);
            m_routes.insert(serial, RouteEntry{EventRoute{source, destination}, 1});
        }
    }
    bus->PutEvent(kPostName, event);
}

EventRoute TradeMsgCenterImpl::getEventRoute(qint64 serial)
{
    TradeMsgCenterImpl *self = instance();
    std::unique_lock<std::mutex> locker(self->m_routeLock);
    return self->m_routes.value(serial).route;
}

void TradeMsgCenterImpl::holdRoute(qint64 serial)
{
    TradeMsgCenterImpl *self = instance();
    std::unique_lock<std::mutex> locker(self->m_routeLock);
    auto it = self->m_routes.find(serial);
    if (it != self->m_routes.end())
        ++it->holds;
}

void TradeMsgCenterImpl::releaseRoute(qint64 serial)
{
    TradeMsgCenterImpl *self = instance();
    std::unique_lock<std::mutex> locker(self->m_routeLock);
    auto it = self->m_routes.find(serial);
    if (it != self->m_routes.end() && --it->holds <= 0)
        self->m_routes.erase(it);
}

int TradeMsgCenterImpl::routeCount()
{
    std::unique_lock<std::mutex> locker(m_routeLock);
    return m_routes.size();
}

QString TradeMsgCenterImpl::getDefaultPluginId(const QString &prefix)
{
    const int n = m_idCounter.fetchAndAddOrdered(1) + 1;
    const QString id = prefix + QLatin1Char('_') + QString::number(n);
    qDebug() << "TradeMsgCenterImpl::getDefaultPluginId" << prefix << id;
    return id;
}
