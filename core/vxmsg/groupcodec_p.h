#pragma once

// The group form of list values in a packed body.
//
// A list of rows under a key travels as one compact JSON text:
//   {"group":[{"fields":{"k":"text",...},"subGroups":{"k2":{...}}},...],"groupId":<key as int>}
// "fields" holds the row's non-list values as texts (present when the row had
// any non-list keys), "subGroups" the row's list values as nested group objects
// (present when it had any). Member order is that of Qt's JSON writer.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace vxmsg {

// The group text of key and a non-empty list.
QString encodeGroup(const QString &key, const QVariantList &list);

// When text is group JSON (an object with "groupId" and "group"), stores the
// parsed object as a map in result and returns true.
bool parseGroupText(const QString &text, QVariantMap &result);

// Rebuilds every group object found in the rows (recursively) as a list of rows.
void decodeGroups(QList<QMap<QString, QVariant>> &rows);

} // namespace vxmsg
