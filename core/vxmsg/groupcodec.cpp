#include "groupcodec_p.h"

#include <vxutils/vxcommonutils.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace vxmsg {

namespace {

const QString kGroupId = QStringLiteral("groupId");
const QString kGroup = QStringLiteral("group");
const QString kFields = QStringLiteral("fields");
const QString kSubGroups = QStringLiteral("subGroups");

// The group object of key and list, as a map (nested groups as maps too).
QVariantMap groupObject(const QString &key, const QVariantList &list)
{
    QVariantList entries;
    entries.reserve(list.size());
    for (const QVariant &element : list) {
        QVariantMap row = element.toMap();

        // List values become nested groups, in ascending key order.
        QVariantMap subGroups;
        for (auto it = row.begin(); it != row.end();) {
            if (it.value().userType() == QMetaType::QVariantList) {
                subGroups.insert(it.key(), groupObject(it.key(), it.value().toList()));
                it = row.erase(it);
            } else {
                ++it;
            }
        }

        QVariantMap entry;
        if (!row.isEmpty()) {
            // Texts always travel; other values only when they have a text.
            QVariantMap fields;
            for (auto it = row.cbegin(); it != row.cend(); ++it) {
                const QVariant &value = it.value();
                if (value.userType() == QMetaType::QString) {
                    fields.insert(it.key(), value);
                } else {
                    const QString text = value.toString();
                    if (!text.isEmpty())
                        fields.insert(it.key(), text);
                }
            }
            entry.insert(kFields, fields);
        }
        if (!subGroups.isEmpty())
            entry.insert(kSubGroups, subGroups);
        entries.append(entry);
    }

    QVariantMap group;
    group.insert(kGroupId, key.toInt());
    group.insert(kGroup, entries);
    return group;
}

// Only a text whose first significant character opens an object can be
// group JSON; this spares the parser every plain field value.
bool mayBeJsonObject(const QString &text)
{
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    if (p != end && p->unicode() == 0xFEFF)
        ++p;
    while (p != end) {
        const ushort c = p->unicode();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
            continue;
        }
        return c == '{';
    }
    return false;
}

QVariant decodeGroupObject(const QVariantMap &group)
{
    QList<QMap<QString, QVariant>> rows;
    const QVariantList entries = group.value(kGroup).toList();
    rows.reserve(entries.size());
    for (const QVariant &element : entries) {
        const QVariantMap entry = element.toMap();
        QVariantMap row = entry.value(kFields).toMap();
        const QVariantMap subGroups = entry.value(kSubGroups).toMap();
        for (auto it = subGroups.cbegin(); it != subGroups.cend(); ++it)
            row.insert(it.key(), it.value());
        rows.append(row);
    }
    decodeGroups(rows);

    QVariantList result;
    result.reserve(rows.size());
    for (const QVariantMap &row : qAsConst(rows))
        result.append(row);
    return result;
}

bool isGroupObject(const QVariant &value)
{
    if (value.userType() != QMetaType::QVariantMap)
        return false;
    const QVariantMap *map = static_cast<const QVariantMap *>(value.constData());
    return !map->value(kGroupId).toString().isEmpty();
}

} // namespace

QString encodeGroup(const QString &key, const QVariantList &list)
{
    const QJsonObject object = QJsonObject::fromVariantMap(groupObject(key, list));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool parseGroupText(const QString &text, QVariantMap &result)
{
    if (!mayBeJsonObject(text))
        return false;
    QJsonDocument doc;
    if (!VxCommonUtils::canCreateJsonDocu(doc, text))
        return false;
    if (!doc.isObject())
        return false;
    const QJsonObject object = doc.object();
    if (object.isEmpty() || !object.contains(kGroupId) || !object.contains(kGroup))
        return false;
    result = object.toVariantMap();
    return true;
}

void decodeGroups(QList<QMap<QString, QVariant>> &rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        // Look first, write only what changes, so rows shared with a body
        // are not copied for nothing.
        const QMap<QString, QVariant> &row = rows.at(r);
        QList<QPair<QString, QVariant>> changes;
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            if (isGroupObject(it.value()))
                changes.append(qMakePair(it.key(), decodeGroupObject(it.value().toMap())));
        }
        if (changes.isEmpty())
            continue;
        QMap<QString, QVariant> &target = rows[r];
        for (const auto &change : qAsConst(changes))
            target.insert(change.first, change.second);
    }
}

} // namespace vxmsg
