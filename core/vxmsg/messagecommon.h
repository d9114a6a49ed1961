#pragma once

#include <vxmsg/vxmsg_global.h>

#include <QString>
#include <QVariant>

// The envelope of every request, answer, push and broadcast on the message
// bus: a type, the sending and the receiving endpoint, whether a broadcast
// also goes to the network side, and the body (as a rule the packed rows of a
// CPackMessageCommon).
//
// An envelope handed to the bus belongs to the bus from then on; the sender
// does not touch it again.
class VXMSG_EXPORT CMessageCommon
{
public:
    CMessageCommon();
    CMessageCommon(const CMessageCommon &other);
    CMessageCommon &operator=(const CMessageCommon &other);
    virtual ~CMessageCommon();

    void SetType(QVariant type);
    QVariant GetType() const;

    void SetSrcid(QString srcid);
    QString GetSrcid() const;

    // An empty destination sends the envelope to every subscriber of its type.
    void SetDstid(QString dstid);
    QString GetDstid() const;

    void SetMsg(QVariant msg);
    QVariant GetMsg() const;

    // Free for the sender; the bus never reads it.
    void SetSize(int size);
    int GetSize() const;

    // Slot number in the message pool; 0 for an envelope made outside it.
    void SetIndex(const int &index);
    int GetIndex() const;

    // Whether a broadcast is also handed to the network endpoint.
    void SetSendToNetFlag(bool flag);
    bool GetSendToNetFlag() const;

    // True when value equals the type (QVariant equality).
    bool Same(QVariant value) const;

private:
    QString m_srcid;
    QString m_dstid;
    QVariant m_type;
    int m_size;
    bool m_sendToNet;
    QVariant m_msg;
    int m_index;
};
