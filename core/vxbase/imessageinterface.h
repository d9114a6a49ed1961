#pragma once

#include <vxbase/messagecenter.h>
#include <vxbase/vxbase_global.h>

#include <QObject>
#include <QString>
#include <QVariant>

class CEventMessageCommon;
class CMessageCommon;

// An endpoint of the message bus. The handlers are called on the endpoint's
// own worker threads (one per kind), never on the sender's; the other
// operations forward to the bus.
class VXBASE_EXPORT IMessageInterface : public QObject
{
    Q_OBJECT

public:
    explicit IMessageInterface(QObject *parent = nullptr);
    ~IMessageInterface() override;

    virtual void ProcMsg(QString source, QVariant type, QVariant body) = 0;
    virtual void ProcEventMsg(QString source, QVariant eventId, QVariant body) = 0;
    virtual void ProcQuotationMsg(QString source, QVariant type, QVariant body) = 0;

    void Reg(const QString &name, IMessageInterface *endpoint);
    void UnReg(const QString &name);
    void Put(const QString &source, CMessageCommon *msg);
    void PutEvent(const QString &source, CEventMessageCommon *event);
    void PutNetMsg(const QString &source, CMessageCommon *msg);
    void PutQuotationMsg(const QString &source, CMessageCommon *msg);
    void Sub(const QString &name, const QVariant &type, int mode);
    void SubEvent(const QString &name, const QVariant &eventId, int mode);
    void setRelation(const QString &menuId, const QString &name, int eventId, RelationColor_t colour, int mode);
};
