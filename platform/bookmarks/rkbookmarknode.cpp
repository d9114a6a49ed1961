#include "rkbookmarknode.h"

RkBookmarkNode::RkBookmarkNode(Type type, RkBookmarkNode *parent)
    : m_type(type)
{
    if (parent)
        parent->add(this);
}

RkBookmarkNode::~RkBookmarkNode()
{
    if (m_parent)
        m_parent->remove(this);
    const QList<RkBookmarkNode *> children = m_children;
    m_children.clear();
    for (RkBookmarkNode *child : children) {
        child->m_parent = nullptr;
        delete child;
    }
}

void RkBookmarkNode::add(RkBookmarkNode *child, int row)
{
    if (!child || child == this)
        return;
    if (child->m_parent)
        child->m_parent->remove(child);
    child->m_parent = this;
    if (row < 0 || row > m_children.size())
        m_children.append(child);
    else
        m_children.insert(row, child);
}

void RkBookmarkNode::remove(RkBookmarkNode *child)
{
    if (m_children.removeOne(child))
        child->m_parent = nullptr;
}
