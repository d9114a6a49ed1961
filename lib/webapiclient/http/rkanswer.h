#pragma once

// Small readers shared by the service clients (internal).

#include <appcfgstore/rkappconfig.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QUrl>
#include <QUrlQuery>

namespace RkAnswer {

// The logged-in user, when both the user id and the user token are known.
inline bool loggedIn(USERINFO *user = nullptr)
{
    const USERINFO info = RkAppConfig::instance()->getUserInfo();
    if (user)
        *user = info;
    return !info.userId.isEmpty() && !info.token.isEmpty();
}

// The flat answer: "state", the message under msgKey and the non-empty
// objects of "data". False (state and message untouched) when the answer
// is not a JSON object.
inline bool flatRows(const QByteArray &data, int &state, QString &msg, QList<QJsonObject> &rows,
                     const QString &msgKey = QStringLiteral("msg"))
{
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    state = root.value(QStringLiteral("state")).toInt();
    msg = root.value(msgKey).toString();
    for (const QJsonValue &value : root.value(QStringLiteral("data")).toArray()) {
        const QJsonObject row = value.toObject();
        if (!row.isEmpty())
            rows.append(row);
    }
    return true;
}

// A JSON number as integer text ("f", 0 decimals); a missing value is "0".
inline QString integerText(const QJsonValue &value)
{
    return QString::number(value.toDouble(), 'f', 0);
}

// Adds a query item whose value keeps "&", "=" and "+" as data.
inline void addQueryValue(QUrlQuery &query, const QString &key, const QString &value)
{
    query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
}

} // namespace RkAnswer
