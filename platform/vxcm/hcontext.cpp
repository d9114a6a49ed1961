#include "hcontext.h"

HContext::HContext(Id c1)
{
    m_ids.append(c1);
}

HContext::HContext(Id c1, Id c2)
{
    m_ids.append(c1);
    m_ids.append(c2);
}

HContext::HContext(Id c1, Id c2, Id c3)
{
    m_ids.append(c1);
    m_ids.append(c2);
    m_ids.append(c3);
}

void HContext::add(Id id)
{
    m_ids.append(id);
}

void HContext::add(const HContext &other)
{
    m_ids.append(other.m_ids);
}

void HContext::prepend(Id id)
{
    m_ids.prepend(id);
}

bool HContext::contains(Id id) const
{
    return m_ids.contains(id);
}

int HContext::indexOf(Id id) const
{
    return m_ids.indexOf(id);
}

Id HContext::at(int index) const
{
    return m_ids.at(index);
}

void HContext::removeAt(int index)
{
    m_ids.removeAt(index);
}

int HContext::size() const
{
    return m_ids.size();
}

bool HContext::isEmpty() const
{
    return m_ids.isEmpty();
}

HContext::const_iterator HContext::begin() const
{
    return m_ids.constBegin();
}

HContext::const_iterator HContext::end() const
{
    return m_ids.constEnd();
}

bool HContext::operator==(const HContext &other) const
{
    return m_ids == other.m_ids;
}
