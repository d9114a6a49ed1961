#pragma once

// Shared helpers of the web page host (not exported).

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QString>
#include <QVariant>

// Page traces of the web page host.
Q_DECLARE_LOGGING_CATEGORY(webLog)

// A value as a script expression: its JSON text (a text becomes a quoted,
// escaped string), so a value never changes what a script does.
inline QString jsonValueText(const QVariant &value)
{
    const QByteArray json =
        QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}
