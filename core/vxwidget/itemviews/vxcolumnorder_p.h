#pragma once

#include "vxtabledefine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace VxColumnOrder {

// The field id of one column of a head list.
inline int fieldIdOf(const QVariantMap &head)
{
    return head.value(VxTableKeys::HeadColumnIndex).toInt();
}

// The head-list positions in the order a view shows its columns: the order
// stored in the setting text ("id,id,..."), or else the saved field ids; the
// natural order when that list does not name exactly the head list's fields.
// `wanted` receives the field ids that were asked for.
inline QList<int> shownPositions(const QList<QVariantMap> &headList, const QString &storedText,
                                 const QList<int> &savedOrder, QList<int> *wanted)
{
    const int n = headList.size();
    const QStringList storedIds = storedText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    wanted->clear();
    if (!storedIds.isEmpty()) {
        for (const QString &id : storedIds)
            wanted->append(id.trimmed().toInt());
    } else {
        *wanted = savedOrder;
    }
    QList<int> order;
    if (wanted->size() == n) {
        QList<int> currentIds;
        for (const QVariantMap &head : headList)
            currentIds.append(fieldIdOf(head));
        for (int id : qAsConst(*wanted)) {
            const int pos = currentIds.indexOf(id);
            if (pos < 0) {
                order.clear();
                break;
            }
            order.append(pos);
        }
    }
    if (order.isEmpty()) {
        for (int i = 0; i < n; ++i)
            order.append(i);
    }
    return order;
}

} // namespace VxColumnOrder
