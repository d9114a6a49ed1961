#pragma once

#include <vxbase/imessageinterface.h>
#include <vxwidget/vxwidget_global.h>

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

    QVariant reply() const { return m_reply; }
    QString msgType() const { return m_msgType; }
    void setMsgType(const QString &type) { m_msgType = type; }
    int result() const { return m_result; }
    void setResult(int result) { m_result = result; }

public slots:
    void slotReceiveResp(qint64 loopAddress, const QVariant &response);

private:
    QVariant m_reply;
    QString m_msgType;
    int m_result = 0;
};

// What a blocking request waits on. Shared by the waiting sender and the
// delivery path; an answer stored before the sender starts waiting ends the
// wait at once. Every accessor takes the object's own mutex.
class VXWIDGET_EXPORT VxWaitCondition : public QWaitCondition
{
public:
    VxWaitCondition() = default;

    // Waits up to timeoutMs unless already woken; when the limit runs out
    // the result becomes 1. Returns whether the object was woken.
    bool wait(unsigned long timeoutMs);
    void wake();

    void setResult(int result);
    int result() const;
    void setReply(const QVariant &reply);
    QVariant reply() const;

private:
    mutable QMutex m_mutex;
    QVariant m_reply;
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

    void ProcMsg(QString source, QVariant type, QVariant body) override;
    void ProcEventMsg(QString source, QVariant eventId, QVariant body) override;
    void ProcQuotationMsg(QString source, QVariant type, QVariant body) override;

    // Reply given to a request that ran out of time.
    static QVariant timeoutReply(const QString &requestId);

signals:
    void signalSyncResponse(qint64 loopAddress, const QVariant &response);

public:
    QMutex mutex;
    VxThread *thread = nullptr;
    QTimer *timer = nullptr;
    VxPresenterClass *owner = nullptr;
    const QString m_name;

    int requestTimeout = 10;
    bool closing = false;
    QList<QVariant> subscribedTypes;
    QList<QVariant> responseTypes;
    QList<QString> putRequestIds;
    QMap<QString, VxEventLoop *> syncRequestLoops;
    QMap<QString, QSharedPointer<VxWaitCondition>> blockRequestWaits;
    QMap<QString, QString> asyncRequestTypes;
    QMap<QString, QString> timedOutRequestTypes;
    QMap<QString, int> pendingRequestTicks;
};
