#pragma once

#include <vxbase/messagecenter.h>
#include <vxbase/vxbase_global.h>

#include <QObject>
#include <QString>
#include <QVariant>

class CEventMessageCommon;
class CMessageCommon;
class IMessageInterface;

// Static forwarders to the bus instance (CMessageCenter::GetInstance).
class VXBASE_EXPORT CRegManager : public QObject
{
    Q_OBJECT

public:
    static void Reg(const QString &name, IMessageInterface *endpoint);
    static void UnReg(const QString &name);
    static void Put(const QString &source, CMessageCommon *msg);
    static void PutEvent(const QString &source, CEventMessageCommon *event);
    static void PutNetMsg(const QString &source, CMessageCommon *msg);
    static void PutQuotationMsg(const QString &source, CMessageCommon *msg);
    static void Sub(const QString &name, const QVariant &type, int mode);
    static void SubEvent(const QString &name, const QVariant &eventId, int mode);
    static void setRelation(const QString &menuId, const QString &name, int eventId, RelationColor_t colour, int mode);
};
