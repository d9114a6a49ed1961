#include "regmanager.h"

void CRegManager::Reg(const QString &name, IMessageInterface *endpoint)
{
    CMessageCenter::GetInstance()->Reg(name, endpoint);
}

void CRegManager::UnReg(const QString &name)
{
    CMessageCenter::GetInstance()->UnReg(name);
}

void CRegManager::Put(const QString &source, CMessageCommon *msg)
{
    CMessageCenter::GetInstance()->Put(source, msg);
}

void CRegManager::PutEvent(const QString &source, CEventMessageCommon *event)
{
    CMessageCenter::GetInstance()->PutEvent(source, event);
}

void CRegManager::PutNetMsg(const QString &source, CMessageCommon *msg)
{
    CMessageCenter::GetInstance()->PutNetMsg(source, msg);
}

void CRegManager::PutQuotationMsg(const QString &source, CMessageCommon *msg)
{
    CMessageCenter::GetInstance()->PutQuotationMsg(source, msg);
}

void CRegManager::Sub(const QString &name, const QVariant &type, int mode)
{
    CMessageCenter::GetInstance()->Sub(name, type, mode);
}

void CRegManager::SubEvent(const QString &name, const QVariant &eventId, int mode)
{
    CMessageCenter::GetInstance()->SubEvent(name, eventId, mode);
}

void CRegManager::setRelation(const QString &menuId, const QString &name, int eventId, RelationColor_t colour, int mode)
{
    CMessageCenter::GetInstance()->setRelation(menuId, name, eventId, colour, mode);
}
