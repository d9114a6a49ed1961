#pragma once

// Builds a tree from flat rows that name their parent (internal). A row is
// placed once, under the first parent with its parent code in depth-first
// order; rows equal to a child a parent already holds are passed over; rows
// whose chain of parents never reaches the root are dropped. The rows are
// indexed by parent code once, so no parent rescans the whole list.
//
// Traits: static QString parent(const Node &), static QString code(const
// Node &), static bool equal(const Node &, const Node &), static uint
// hash(const Node &) (consistent with equal); Node has a QList<Node>
// member `children`.

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QVector>

namespace RkTree {

template<typename Node, typename Traits>
class Builder
{
public:
    explicit Builder(const QList<Node> &rows)
        : m_rows(rows)
        , m_used(rows.size(), false)
    {
        m_buckets.reserve(rows.size());
        for (int i = 0; i < rows.size(); ++i)
            m_buckets[Traits::parent(rows.at(i))].append(i);
    }

    // Appends the children of the code (and, depth first, theirs).
    void place(QList<Node> &children, const QString &code)
    {
        const auto it = m_buckets.constFind(code);
        if (it == m_buckets.constEnd())
            return;
        const int first = children.size();
        QMultiHash<uint, int> taken; // hash -> position among children
        for (int i = first - 1; i >= 0; --i)
            taken.insert(Traits::hash(children.at(i)), i);
        for (int index : it.value()) {
            if (m_used.at(index))
                continue;
            const Node &row = m_rows.at(index);
            const uint h = Traits::hash(row);
            bool equal = false;
            for (auto t = taken.constFind(h); t != taken.constEnd() && t.key() == h && !equal; ++t)
                equal = Traits::equal(children.at(t.value()), row);
            if (equal)
                continue;
            m_used[index] = true;
            taken.insert(h, children.size());
            children.append(row);
        }
        for (int i = 0; i < children.size(); ++i) {
            Node &child = children[i];
            place(child.children, Traits::code(child));
        }
    }

private:
    const QList<Node> &m_rows;
    QVector<bool> m_used;
    QHash<QString, QVector<int>> m_buckets;
};

// The tree of the rows under the root code.
template<typename Node, typename Traits>
QList<Node> build(const QList<Node> &rows, const QString &rootCode)
{
    QList<Node> top;
    Builder<Node, Traits> builder(rows);
    builder.place(top, rootCode);
    return top;
}

} // namespace RkTree
