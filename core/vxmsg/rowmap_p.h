#pragma once

// Rows as maps from field key to value: the key order of QString, and direct
// access to the tree of a QVariantMap for building and searching packed rows
// without a call per key comparison.

#include <QMap>
#include <QString>
#include <QVariant>

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace vxmsg {

// QString's own order (UTF-16 code units, then length), inline: field keys
// are short, and a call per comparison would cost more than the comparison.
// Four code units are compared at a time; keys of one message mostly share
// their first digits.
inline bool keyLess(const QString &a, const QString &b)
{
    const ushort *p = reinterpret_cast<const ushort *>(a.constData());
    const ushort *q = reinterpret_cast<const ushort *>(b.constData());
    const int n = qMin(a.size(), b.size());
    int i = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    for (; i + 4 <= n; i += 4) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, p + i, sizeof x);
        std::memcpy(&y, q + i, sizeof y);
        if (x != y) {
            const int at = i + qCountTrailingZeroBits(x ^ y) / 16;
            return p[at] < q[at];
        }
    }
#endif
    for (; i < n; ++i) {
        if (p[i] != q[i])
            return p[i] < q[i];
    }
    return a.size() < b.size();
}

inline bool sameKey(const QString &a, const QString &b)
{
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin());
}

using RowData = QMapData<QString, QVariant>;
using RowNode = QMapNode<QString, QVariant>;

// A QMap holds nothing but the pointer to its data; being a standard-layout
// class, the map and that pointer share their address.
static_assert(std::is_standard_layout<QVariantMap>::value && sizeof(QVariantMap) == sizeof(RowData *),
              "QMap is expected to hold only its data pointer");

inline const RowData *rowData(const QVariantMap &map)
{
    return *reinterpret_cast<RowData *const *>(&map);
}

// A map that owns d (a reference count of one, as QMapData::create makes it).
inline QVariantMap adoptRowData(RowData *d)
{
    QVariantMap map; // holds the shared empty data, which needs no release
    *reinterpret_cast<RowData **>(&map) = d;
    return map;
}

// The node of key in map, or null: QMap's search with the comparison inline.
inline const RowNode *findNode(const QVariantMap &map, const QString &key)
{
    const RowNode *node = rowData(map)->root();
    const RowNode *candidate = nullptr;
    while (node) {
        if (keyLess(node->key, key)) {
            node = node->rightNode();
        } else {
            candidate = node;
            node = node->leftNode();
        }
    }
    return candidate && !keyLess(key, candidate->key) ? candidate : nullptr;
}

// The first node of map in key order, or null when it is empty.
inline const RowNode *firstNode(const QVariantMap &map)
{
    const RowData *d = rowData(map);
    return d->root() ? static_cast<const RowNode *>(d->mostLeftNode) : nullptr;
}

// The node after node (one of map's) in key order, or null at the end.
inline const RowNode *nextNode(const QVariantMap &map, const QMapNodeBase *node)
{
    if (node->right) {
        node = node->right;
        while (node->left)
            node = node->left;
        return static_cast<const RowNode *>(node);
    }
    const QMapNodeBase *up = node->parent();
    while (up && node == up->right) {
        node = up;
        up = up->parent();
    }
    return up == &rowData(map)->header ? nullptr : static_cast<const RowNode *>(up);
}

} // namespace vxmsg
