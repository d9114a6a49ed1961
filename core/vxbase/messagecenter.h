#pragma once

#include <vxbase/vxbase_global.h>

#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <memory>

class CEventMessageCommon;
class CMessageCommon;
class IMessageInterface;
template <typename T> class ConcurrentQueue;

// Colour groups of page linkage: pages of one menu in the same group for a
// linkage event id receive each other's broadcasts of that event.
enum RelationColor_t {
    RelationColor_0 = 0,
    RelationColor_1,
    RelationColor_2,
    RelationColor_3,
    RelationColor_4,
    RelationColor_5,
    RelationColor_6,
    RelationColor_Count
};

// The outside queues that other components may register for network
// messages and quotations; the bus only pushes onto them.
typedef ConcurrentQueue<QSharedPointer<CMessageCommon>> CMessageCommonQueue;

class CMessageCenterPrivate;

// The in-process message bus of the trading half.
//
// Endpoints register under a name and receive, on three worker threads of
// their own (messages, quotations, events), what others put to their name or
// to a type they subscribed to. Nothing is delivered on the sender's thread.
// Network messages and quotations enter through PutNetMsg and
// PutQuotationMsg and are dispatched by two input threads once Start ran.
//
// Every operation may be called from any thread. Failures are logged, never
// reported to the caller. Envelopes and events handed to Put and PutEvent
// belong to the bus and are deleted before these return.
class VXBASE_EXPORT CMessageCenter
{
public:
    static CMessageCenter *GetInstance();

    // Starts the network and quotation input threads; once. Always 0.
    int Start();

    void Reg(const QString &name, IMessageInterface *endpoint);
    // Ends the endpoint's worker threads and drops its subscriptions. Called
    // from one of the endpoint's own handlers, it returns at once and that
    // thread ends after the handler.
    void UnReg(const QString &name);

    void Put(const QString &source, CMessageCommon *msg);
    void PutEvent(const QString &source, CEventMessageCommon *event);
    void PutNetMsg(const QString &source, CMessageCommon *msg);
    void PutQuotationMsg(const QString &source, CMessageCommon *msg);

    // mode 1 adds, 2 removes (one occurrence); other modes do nothing.
    void Sub(const QString &name, const QVariant &type, int mode);
    void SubEvent(const QString &name, const QVariant &eventId, int mode);

    // mode 1 puts name into colour group colour (0 to 6) for the menu and
    // event id, out of any other group there; mode 2 takes it out. A colour
    // outside 0 to 6 is refused.
    void setRelation(const QString &menuId, const QString &name, int eventId, RelationColor_t colour, int mode);

    // A null queue clears the registration.
    void regNetMsgQueue(CMessageCommonQueue *queue);
    void regQuotationQueue(CMessageCommonQueue *queue);

    // Dispatch of one envelope from an input list (input threads only).
    void ProcessMsgByNetPut(QSharedPointer<CMessageCommon> msg);
    void ProcessQuotationMsg(QSharedPointer<CMessageCommon> msg);

    void printRelationMap();

    static void *ProcSendMsgThread(void *arg);
    static void *ProcRecvMsgThread(void *arg);
    static void *ProcEventMsgThread(void *arg);

private:
    CMessageCenter();
    ~CMessageCenter();
    CMessageCenter(const CMessageCenter &) = delete;
    CMessageCenter &operator=(const CMessageCenter &) = delete;

    std::unique_ptr<CMessageCenterPrivate> d;
};
