#include "imessageinterface.h"

#include "regmanager.h"

#include <QDebug>

IMessageInterface::IMessageInterface(QObject *parent)
    : QObject(parent)
{
}

IMessageInterface::~IMessageInterface() = default;

void IMessageInterface::Reg(const QString &name, IMessageInterface *endpoint)
{
    qDebug() << "---- pthis:" << this << "##" << endpoint;
    CRegManager::Reg(name, endpoint);
}

void IMessageInterface::UnReg(const QString &name)
{
    CRegManager::UnReg(name);
}

void IMessageInterface::Put(const QString &source, CMessageCommon *msg)
{
    CRegManager::Put(source, msg);
}

void IMessageInterface::PutEvent(const QString &source, CEventMessageCommon *event)
{
    CRegManager::PutEvent(source, event);
}

void IMessageInterface::PutNetMsg(const QString &source, CMessageCommon *msg)
{
    CRegManager::PutNetMsg(source, msg);
}

void IMessageInterface::PutQuotationMsg(const QString &source, CMessageCommon *msg)
{
    CRegManager::PutQuotationMsg(source, msg);
}

void IMessageInterface::Sub(const QString &name, const QVariant &type, int mode)
{
    CRegManager::Sub(name, type, mode);
}

void IMessageInterface::SubEvent(const QString &name, const QVariant &eventId, int mode)
{
    CRegManager::SubEvent(name, eventId, mode);
}

void IMessageInterface::setRelation(const QString &menuId, const QString &name, int eventId, RelationColor_t colour,
                                    int mode)
{
    CRegManager::setRelation(menuId, name, eventId, colour, mode);
}
