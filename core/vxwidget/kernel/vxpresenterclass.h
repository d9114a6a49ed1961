#pragma once

#include <vxbase/messagecenter.h>
#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class CEventMessageCommon;
class CMessageCommon;
class VxPresenterClassPrivate;

// The message endpoint of a plug-in page or service. It registers on the
// in-process bus under its name (normally the plug-in instance id), runs on a
// thread of its own and offers posting, subscriptions and requests to the
// back end in three styles:
//   - sendRequest_Async: every answer and the time-out reach ProcAsyncCallBack;
//   - sendRequest_Sync: the caller waits in a local event loop (its thread
//     must be able to run one);
//   - sendRequest_Sync_Block: the caller's thread blocks up to a wait limit.
// Requests and answers are matched by the client message id of the first row.
//
// Result codes: 0 answered, 1 timed out (or closed while waiting), 2 business
// reject ("100"), 3 "Client_88" (asynchronous only). Nothing sent: -3 closing,
// -1 no message, -2 body without rows.
//
// Ownership: every message and event handed to a sender, Put or PutEvent
// belongs to the presenter from then on; one that is refused (closing, no
// rows) is deleted here, so callers never touch it again.
//
// The reception operations run on the bus's worker threads of this endpoint,
// the time-out callbacks on the presenter's thread. They begin when
// initPresenter does: what arrives earlier (for a subscription made in a
// derived constructor) waits on the bus thread until then. Answers to
// waiting requests do not wait, and a synchronous or blocking request lets
// the reception begin at once (its caller holds a built presenter).
//
// Close with deleteLater. Deleting it from another thread ends the
// presenter's thread first (the timer stops there), so nothing of it runs
// while it is torn down.
class VXWIDGET_EXPORT VxPresenterClass : public QObject
{
    Q_OBJECT

public:
    explicit VxPresenterClass(QString name, QObject *parent = nullptr);
    ~VxPresenterClass() override;

    virtual void ProcMsg(QString source, QVariant type, QVariant body);
    virtual void ProcEventMsg(QString source, QVariant eventId, QVariant body);
    virtual void ProcQuotationMsg(QString source, QVariant type, QVariant body);
    virtual void ProcAsyncCallBack(int result, QString source, QVariant type, QVariant body);
    // Runs once on the presenter's thread, after the whole object (derived
    // classes included) is built: the constructor only schedules it, through
    // the constructing thread's event loop. Subscriptions made in a derived
    // constructor are therefore in place when it runs. A presenter built on
    // a thread that runs no event loop (a pool thread) has it scheduled at
    // once instead, as that thread never returns to one.
    virtual void initPresenter();

    void Put(QString sender, CMessageCommon *msg);
    void PutEvent(QString sender, CEventMessageCommon *event);

    void Sub(QString name, QVariant type, int mode);
    void SubEvent(QString name, QVariant eventId, int mode);
    void SubResponse(QString name, QVariant type, int mode);

    int sendRequest_Async(CMessageCommon *msg);
    int sendRequest_Sync(CMessageCommon *msg, QVariant &reply);
    int sendRequest_Sync_Block(CMessageCommon *msg, QVariant &reply, unsigned long waitMs = 0);
    int sendRequestNotCare_Async(const QString requestId, const QString msgType, CMessageCommon *msg);

    void addSysNodeID(QList<QMap<QString, QVariant>> &rows);

    void setRelation(const QString menuId, const QString name, int eventId, RelationColor_t colour, int mode);

    void setRequestTimeOut(int seconds);
    int getRequestTimeOut();

    QString pluginPid() const;

signals:
    void signalDataLoadFinished();
    void signalDataLoading();
    void signalDataLoadTimeout();
    void signalDestroying(VxPresenterClass *presenter);

public slots:
    // The orderly close; hides QObject::deleteLater.
    void deleteLater();

private slots:
    // The 1,000 ms sweep of pending requests.
    void slotTimerOut();

private:
    void Initial();
    // Has Initial run on the presenter's thread once construction is over.
    void scheduleInitial();
    // Deletion from another thread: ends the presenter's thread, stopping
    // the timer in it, and waits for that (bounded).
    void stopOwnThread();
    // Rewrites the body as a list of rows; false when it has none.
    bool prepareBody(CMessageCommon *msg, const QString &requestType, QString *requestId, QString *msgType);

    VxPresenterClassPrivate *d;
};
