#pragma once

#include "vxevent_global.h"

#include <QString>
#include <QVariant>

// An event record of the message bus: an event type (an integer id in a
// variant), the sending and the receiving endpoint names and a body.
//
// A record is made with new, filled with the setters and handed to the bus,
// which owns it from then on and deletes it through the virtual destructor.
class VXEVENT_EXPORT CEventMessageCommon
{
public:
    CEventMessageCommon();
    CEventMessageCommon(const CEventMessageCommon &other);
    CEventMessageCommon &operator=(const CEventMessageCommon &other);
    virtual ~CEventMessageCommon();

    void SetType(const QVariant &type);
    QVariant GetType() const;

    void SetSrcid(const QString &srcid);
    QString GetSrcid() const;

    void SetDstid(const QString &dstid);
    QString GetDstid() const;

    void SetMsg(const QVariant &msg);
    QVariant GetMsg() const;

private:
    QVariant m_type;
    QString m_srcid;
    QString m_dstid;
    QVariant m_msg;
};
