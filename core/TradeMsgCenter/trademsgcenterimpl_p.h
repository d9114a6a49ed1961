#pragma once

// Internal to the message centre: the centre behind the facade and its bus
// endpoint. Exported for the tests.

#include <TradeMsgCenter/dazazamsghandlerthread_p.h>
#include <TradeMsgCenter/dazazamsginterface.h>

#include <vxwidget/vxpresenterclass.h>

#include <QAtomicInteger>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <mutex>
#include <shared_mutex>

struct EventRoute
{
    QString source;
    QString destination;
};

// The centre's endpoint on the message bus, "VXApp.TradeMsgCenter".
class TRADEMSGCENTER_EXPORT MCPresenterClass : public VxPresenterClass
{
    Q_OBJECT

public:
    explicit MCPresenterClass(const QString &name);
    ~MCPresenterClass() override;

    void ProcMsg(QString source, QVariant type, QVariant data) override;
    void ProcEventMsg(QString source, QVariant type, QVariant data) override;
    void ProcQuotationMsg(QString source, QVariant type, QVariant data) override;

    void subscribeEventOnce(const QVariant &type);
    bool hasSubscribedEvent(const QVariant &type);

private:
    std::mutex m_eventLock;
    QList<QVariant> m_events;
};

class TRADEMSGCENTER_EXPORT TradeMsgCenterImpl : public QObject
{
    Q_OBJECT

public:
    static TradeMsgCenterImpl *instance();
    ~TradeMsgCenterImpl() override;

    bool init();

    virtual void ProcMsg(const QVariant &type, const QVariant &data);
    virtual void ProcEventMsg(const QString &source, const QVariant &type, const QVariant &data);
    virtual void ProcQuotationMsg(const QVariant &type, const QVariant &data);

    void cachePluginInterface(QSharedPointer<DazazaMsgInterface> p);
    QSharedPointer<DazazaMsgInterface> getPluginInterface(const QString &id);

    void subscribeEvent(QSharedPointer<DazazaMsgInterface> p, const QVariant &type, const QString &prefix, bool sub);
    void subscribeMsg(QSharedPointer<DazazaMsgInterface> p, const QVariant &type, const QVariantMap &extraParams,
                      bool sub);
    void subscribeQuotations(QSharedPointer<DazazaMsgInterface> p, const QVariant &type, const QStringList &symbols,
                             bool sub);
    void putEvent(const QVariant &type, const QVariant &data, const QString &source, const QString &destination);
    QString getDefaultPluginId(const QString &prefix);

    QString SendSubscribeMsgToServerice(const QVariant &type, const QVariantMap &extraParams, bool sub);
    void resubscribeAll();

    static EventRoute getEventRoute(qint64 serial);
    // A route stays while a dispatch or a handler thread still holds it.
    static void holdRoute(qint64 serial);
    static void releaseRoute(qint64 serial);
    int routeCount();

    QHash<QString, QList<QVariantMap>> rememberedTopics();
    DazazaThreadPool *quotationPool();
    DazazaThreadPool *msgPool();
    DazazaThreadPool *eventPool();
    QSharedPointer<MCPresenterClass> presenter();

    // Wait limit of a topic subscription request; 10 s.
    void setTopicTimeout(unsigned long ms);

signals:
    void sigSubscribeQuotations(QSharedPointer<DazazaMsgInterface> p, QVariant type, QStringList symbols, bool sub);
    void sigSubscribeMsg(QSharedPointer<DazazaMsgInterface> p, QVariant type, QVariantMap extraParams, bool sub,
                         bool reconnect);
    void sigSendSubscribeMsgToServerice(QVariant type, QVariantMap extraParams, bool sub);
    void sigRecvTick(QSharedPointer<QVariant> pdata);

private slots:
    void slotSubscribeQuotations(QSharedPointer<DazazaMsgInterface> p, QVariant type, QStringList symbols, bool sub);
    void slotSubscribeMsg(QSharedPointer<DazazaMsgInterface> p, QVariant type, QVariantMap extraParams, bool sub,
                          bool reconnect);
    void slotSendSubscribeMsgToServerice(QVariant type, QVariantMap extraParams, bool sub);

private:
    TradeMsgCenterImpl();
    // Run when the application goes down: ends the bus endpoint on its thread.
    static void releasePresenter();
    void unsubscribeQuotations(const QSharedPointer<DazazaMsgInterface> &p, const QVariant &type,
                               const QStringList &symbols);

    struct RouteEntry
    {
        EventRoute route;
        int holds = 0;
    };

    bool m_initialised = false;
    std::mutex m_initLock;
    DazazaThreadPool m_quotationPool;
    DazazaThreadPool m_msgPool;
    DazazaThreadPool m_eventPool;
    QSharedPointer<MCPresenterClass> m_presenter;
    QThread *m_worker;

    std::shared_mutex m_topicLock;
    QHash<QString, QList<QVariantMap>> m_topics;

    QAtomicInteger<qint64> m_nextSerial;
    std::mutex m_routeLock;
    QHash<qint64, RouteEntry> m_routes;

    std::shared_mutex m_endpointLock;
    QHash<QString, QSharedPointer<DazazaMsgInterface>> m_endpoints;

    QAtomicInt m_idCounter;
    QAtomicInteger<unsigned long> m_topicTimeoutMs;
};
