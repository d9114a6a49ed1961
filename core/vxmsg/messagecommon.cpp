#include "messagecommon.h"

CMessageCommon::CMessageCommon()
    : m_type(0)
    , m_size(0)
    , m_sendToNet(true)
    , m_index(0)
{
}

CMessageCommon::CMessageCommon(const CMessageCommon &other) = default;

CMessageCommon &CMessageCommon::operator=(const CMessageCommon &other) = default;

CMessageCommon::~CMessageCommon() = default;

void CMessageCommon::SetType(QVariant type)
{
    m_type = std::move(type);
}

QVariant CMessageCommon::GetType() const
{
    return m_type;
}

void CMessageCommon::SetSrcid(QString srcid)
{
    m_srcid = std::move(srcid);
}

QString CMessageCommon::GetSrcid() const
{
    return m_srcid;
}

void CMessageCommon::SetDstid(QString dstid)
{
    m_dstid = std::move(dstid);
}

QString CMessageCommon::GetDstid() const
{
    return m_dstid;
}

void CMessageCommon::SetMsg(QVariant msg)
{
    m_msg = std::move(msg);
}

QVariant CMessageCommon::GetMsg() const
{
    return m_msg;
}

void CMessageCommon::SetSize(int size)
{
    m_size = size;
}

int CMessageCommon::GetSize() const
{
    return m_size;
}

void CMessageCommon::SetIndex(const int &index)
{
    m_index = index;
}

int CMessageCommon::GetIndex() const
{
    return m_index;
}

void CMessageCommon::SetSendToNetFlag(bool flag)
{
    m_sendToNet = flag;
}

bool CMessageCommon::GetSendToNetFlag() const
{
    return m_sendToNet;
}

bool CMessageCommon::Same(QVariant value) const
{
    return value == m_type;
}
