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
#include <QString>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

namespace RkTree {

template<typename Node, typename Traits>
class Builder
{
public:
    // The placed rows are moved out of the list.
    explicit Builder(QList<Node> &rows)
        : m_rows(rows)
        , m_used(rows.size(), false)
        , m_hashes(rows.size())
    {
        // Rows grouped by parent code in one array (answer order within a
        // group): m_order[m_start[g] .. m_start[g + 1]) is group g.
        QVector<int> group(rows.size());
        m_groups.reserve(rows.size() / 4 + 1);
        for (int i = 0; i < rows.size(); ++i) {
            m_hashes[i] = Traits::hash(rows.at(i));
            const auto found = m_groups.constFind(Traits::parent(rows.at(i)));
            if (found != m_groups.constEnd()) {
                group[i] = found.value();
            } else {
                group[i] = m_start.size();
                m_groups.insert(Traits::parent(rows.at(i)), m_start.size());
                m_start.append(0);
            }
            ++m_start[group.at(i)];
        }
        int sum = 0;
        for (int &start : m_start) {
            const int count = start;
            start = sum;
            sum += count;
        }
        m_start.append(sum);
        QVector<int> next(m_start);
        m_order.resize(rows.size());
        for (int i = 0; i < rows.size(); ++i)
            m_order[next[group.at(i)]++] = i;
    }

    // Orders every parent's candidate rows by an integer key before they
    // are placed (stable, so equal keys keep the answer's order).
    template<typename Key>
    void orderChildren(Key key)
    {
        QVector<int> keys(m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i)
            keys[i] = key(m_rows.at(i));
        const auto less = [&keys](int a, int b) { return keys.at(a) < keys.at(b); };
        for (int g = 0; g + 1 < m_start.size(); ++g) {
            int *first = m_order.data() + m_start.at(g);
            int *last = m_order.data() + m_start.at(g + 1);
            if (last - first > 32) {
                std::stable_sort(first, last, less);
                continue;
            }
            // Small groups: an insertion sort, stable and without a buffer.
            for (int *i = first + 1; i < last; ++i) {
                const int value = *i;
                int *j = i;
                for (; j > first && less(value, *(j - 1)); --j)
                    *j = *(j - 1);
                *j = value;
            }
        }
    }

    // Appends the children of the code (and, depth first, theirs).
    void place(QList<Node> &children, const QString &code)
    {
        const auto it = m_groups.constFind(code);
        if (it == m_groups.constEnd())
            return;
        const int begin = m_start.at(it.value());
        const int end = m_start.at(it.value() + 1);
        // The rows taken for this parent, to pass over equal ones; each
        // has a hash that is compared before the rows themselves.
        QVarLengthArray<int, 32> taken;
        const int first = children.size();
        children.reserve(children.size() + end - begin);
        for (int k = begin; k < end; ++k) {
            const int index = m_order.at(k);
            if (m_used.at(index))
                continue;
            const Node &row = m_rows.at(index);
            const uint h = m_hashes.at(index);
            bool equal = false;
            for (int t = 0; t < taken.size(); ++t) {
                if (m_hashes.at(taken.at(t)) == h && Traits::equal(children.at(first + t), row)) {
                    equal = true;
                    break;
                }
            }
            if (equal)
                continue;
            m_used[index] = true;
            taken.append(index);
            children.append(Node());
            children.last() = std::move(m_rows[index]);
        }
        for (int i = 0; i < children.size(); ++i) {
            Node &child = children[i];
            place(child.children, Traits::code(child));
        }
    }

private:
    QList<Node> &m_rows;
    QVector<bool> m_used;
    QVector<uint> m_hashes;
    QHash<QString, int> m_groups; // parent code -> group
    QVector<int> m_start;
    QVector<int> m_order;
};

// The tree of the rows under the root code.
template<typename Node, typename Traits>
QList<Node> build(QList<Node> rows, const QString &rootCode)
{
    QList<Node> top;
    Builder<Node, Traits> builder(rows); // rows is ours: moved from, not copied
    builder.place(top, rootCode);
    return top;
}

// Attaches rows under each of the parents, depth first.
template<typename Node, typename Traits>
void attachChildren(QList<Node> &parents, QList<Node> &rows)
{
    Builder<Node, Traits> builder(rows);
    for (Node &parent : parents)
        builder.place(parent.children, Traits::code(parent));
}

// Removes, for each placed node, the first row equal to it.
template<typename Node>
void removeResolved(const QList<Node> &placed, QList<Node> &rows)
{
    for (const Node &node : placed)
        rows.removeOne(node);
}

} // namespace RkTree
