#pragma once

#include <vxbase/imessageinterface.h>
#include <vxwidget/vxwidget_global.h>

#include <QAtomicInt>
#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWaitCondition>

class QTimer;
class VxPresenterClass;
class VxThread;

// The local event loop a synchronous request waits in. The answer (or the
// time-out reply) arrives through slotReceiveResp, queued into the waiting
// caller's thread; calls for other loops are ignored.
class VXWIDGET_EXPORT VxEventLoop : public QEventLoop
{
    Q_OBJECT

public:
    explicit VxEventLoop(QObject *parent = nullptr);

    int result() const { return m_result; }
    void setResult(int result) { m_result = result; }
    QVariant response() const { return m_response; }
    // The request's message type, for the time-out warning.
    QString requestType() const { return m_requestType; }
    void setRequestType(const QString &type) { m_requestType = type; }

public slots:
    void slotReceiveResp(qint64 ptr, const QVariant &resp);

private:
    QVariant m_response;
    QString m_requestType;
    int m_result = 0;
};

// What a blocking request waits on. Shared by the waiting sender and the
// delivery path; an answer stored and woken before the sender starts waiting
// ends the wait at once. Every operation holds the object's own mutex.
class VXWIDGET_EXPORT VxWaitCondition : public QWaitCondition
{
public:
    VxWaitCondition() = default;
    virtual ~VxWaitCondition();

    int result() const;
    void setResult(int result);
    QVariant response() const;
    void setResponse(const QVariant &response);

    // Wakes every waiter; a later waitForAnswer returns at once.
    void wakeWaiters();
    // Waits up to ms milliseconds unless already woken; when the time runs
    // out the result becomes 1. Returns whether the object was woken.
    bool waitForAnswer(unsigned long ms);

private:
    mutable QMutex m_mutex;
    QVariant m_response;
    int m_result = 0;
    bool m_woken = false;
};

// The bus endpoint of a presenter: holds the presenter's request tables and
// sorts incoming answers into waiting requests, callbacks and plain messages.
// Every table and flag is guarded by mutex.
class VXWIDGET_EXPORT VxPresenterClassPrivate : public IMessageInterface
{
    Q_OBJECT

public:
    VxPresenterClassPrivate(const QString &name, VxPresenterClass *owner);
    ~VxPresenterClassPrivate() override;

    QString pluginPid() const { return m_name; }

    void ProcMsg(QString srcId, QVariant msgType, QVariant body) override;
    void ProcEventMsg(QString srcId, QVariant eventType, QVariant body) override;
    void ProcQuotationMsg(QString srcId, QVariant type, QVariant body) override;

    // Reply given to a request that ran out of time.
    static QVariant timeoutReply(const QString &requestId);

signals:
    void signalSyncResponse(qint64 ptr, const QVariant &response);

public:
    // The lock guards the tables, the closing flag, the owner (cleared when
    // the presenter goes) and the delivery gate. The name and the other
    // pointers are set when the presenter is built.
    QMutex mutex;
    VxThread *thread = nullptr;
    QTimer *timer = nullptr;
    VxPresenterClass *owner = nullptr;
    // Calls into the owner wait on the bus threads until the presenter has
    // started: a derived constructor may subscribe, and nothing may call a
    // half-built object. Answers to waiting requests never wait here.
    bool deliveryOpen = false;
    QWaitCondition deliveryOpened;
    // From now on calls into the owner go ahead (the start, a caller that
    // waits for an answer, the close).
    void openDelivery();
    // On a bus thread: the owner to call once delivery is open; null when
    // the presenter is gone.
    VxPresenterClass *ownerForDelivery();
    const QString m_name;
    int requestTimeout = 10;
    // Types subscribed with SubResponse, each once.
    QList<QVariant> responseTypes;
    // Client message ids of everything posted with Put (repeats allowed).
    QList<QString> putRequestIds;
    QMap<QString, VxEventLoop *> syncRequestLoops;
    // Shared with the blocked sender: whichever lets go last frees it.
    QMap<QString, QSharedPointer<VxWaitCondition>> blockRequestWaits;
    // Threads inside a blocking request; the presenter is not torn down
    // before every one of them has left.
    QAtomicInt blockingCallers;
    // Ends every blocking request as timed out and waits until their threads
    // no longer touch this object.
    void releaseBlockingCallers();
    // Client message id -> request message type.
    QMap<QString, QString> asyncRequestTypes;
    QMap<QString, QString> timedOutRequestTypes;
    // Client message id -> whole seconds waited.
    QMap<QString, int> pendingRequestTicks;
    bool closing = false;
    // Types subscribed with Sub, to skip repeats.
    QList<QVariant> subscribedTypes;
};
