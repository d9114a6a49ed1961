#include "dazazamsginterface.h"

#include "dazazamsghandlerthread_p.h"

DazazaMsgInterface::DazazaMsgInterface()
    : m_impl(new DazazaMsgInterfaceImpl)
{
}

DazazaMsgInterface::~DazazaMsgInterface()
{
    delete m_impl;
}

DazazaMsgInterfaceImpl *DazazaMsgInterface::getImpl() const
{
    return m_impl;
}

void DazazaMsgInterface::ProcMsg(const QVariant &, const QSharedPointer<QVariant> &) {}
void DazazaMsgInterface::ProcEventMsg(const QVariant &, const QSharedPointer<QVariant> &) {}
void DazazaMsgInterface::ProcQuotationMsg(const QVariant &, const QSharedPointer<QVariant> &) {}

bool DazazaMsgInterface::singleQuotationThread()
{
    return false;
}

bool DazazaMsgInterface::singleEventThread()
{
    return false;
}

bool DazazaMsgInterface::singleMsgThread()
{
    return false;
}

bool DazazaMsgInterface::acceptQuotationMsg()
{
    return true;
}

bool DazazaMsgInterface::acceptServiceMsg()
{
    return true;
}

bool DazazaMsgInterface::acceptEventMsg()
{
    return true;
}

bool DazazaMsgInterface::acceptMsg(const QVariant &)
{
    return true;
}
