#pragma once

#include <TradeMsgCenter/trademsgcenter_global.h>

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class DazazaMsgInterfaceImpl;

// Kinds of traffic that pass through the message centre.
enum MsgKind {
    MsgKind_Quotation = 0,
    MsgKind_Msg = 1,
    MsgKind_Event = 2
};

// Base of every endpoint of the trading message centre. A page or service
// derives from it, answers pluginId and overrides the handlers of the kinds
// it subscribes to. Handlers run on the centre's handler threads, one item
// of a kind at a time; the data they get is shared with the other receivers
// and is only read. Endpoints are held in QSharedPointer and never copied.
//
// The endpoint's id is the key it is registered under; pages answer their
// plug-in instance id ("<menu id>#<n>"), whose menu part the event routing
// compares.
class TRADEMSGCENTER_EXPORT DazazaMsgInterface
{
public:
    DazazaMsgInterface();
    virtual ~DazazaMsgInterface();

    virtual QString pluginId() = 0;

    // Back-end messages: the type as text and the message body.
    virtual void ProcMsg(const QVariant &type, const QSharedPointer<QVariant> &data);
    // Events: the id as an int and the event body (for routed events, the
    // data the poster gave).
    virtual void ProcEventMsg(const QVariant &type, const QSharedPointer<QVariant> &data);
    // Quotations: the record type name and the list of record rows.
    virtual void ProcQuotationMsg(const QVariant &type, const QSharedPointer<QVariant> &data);

    // A handler thread of the endpoint's own for that kind.
    virtual bool singleQuotationThread();
    virtual bool singleEventThread();
    virtual bool singleMsgThread();

    // Gates asked before every delivery.
    virtual bool acceptQuotationMsg();
    virtual bool acceptServiceMsg();
    virtual bool acceptEventMsg();
    virtual bool acceptMsg(const QVariant &type);

    DazazaMsgInterfaceImpl *getImpl() const;

private:
    Q_DISABLE_COPY(DazazaMsgInterface)
    DazazaMsgInterfaceImpl *m_impl;
};

Q_DECLARE_METATYPE(QSharedPointer<DazazaMsgInterface>)
Q_DECLARE_METATYPE(QSharedPointer<QVariant>)
