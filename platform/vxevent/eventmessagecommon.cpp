#include "eventmessagecommon.h"

CEventMessageCommon::CEventMessageCommon() = default;
CEventMessageCommon::CEventMessageCommon(const CEventMessageCommon &other) = default;
CEventMessageCommon &CEventMessageCommon::operator=(const CEventMessageCommon &other) = default;
CEventMessageCommon::~CEventMessageCommon() = default;

void CEventMessageCommon::SetType(const QVariant &type)
{
    m_type = type;
}

QVariant CEventMessageCommon::GetType() const
{
    return m_type;
}

void CEventMessageCommon::SetSrcid(const QString &srcid)
{
    m_srcid = srcid;
}

QString CEventMessageCommon::GetSrcid() const
{
    return m_srcid;
}

void CEventMessageCommon::SetDstid(const QString &dstid)
{
    m_dstid = dstid;
}

QString CEventMessageCommon::GetDstid() const
{
    return m_dstid;
}

void CEventMessageCommon::SetMsg(const QVariant &msg)
{
    m_msg = msg;
}

QVariant CEventMessageCommon::GetMsg() const
{
    return m_msg;
}
