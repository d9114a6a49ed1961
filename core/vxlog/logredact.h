#pragma once

#include "vxlog_global.h"

#include <QString>
#include <QVariantMap>

// Masking of secrets before anything is written to a log: passwords (also the
// encoded login password), one-time passwords, verification codes, tokens and
// access secrets. Every place that logs a whole record or a request body goes
// through these helpers.
namespace VxLog {

// The text that replaces a secret value.
VXLOG_EXPORT QString redactionMask();

// True for the numeric field keys that carry secrets and for any key whose
// name says password, passwd, pwd, token or secret (case-insensitive).
VXLOG_EXPORT bool isSecretKey(const QString &key);

// A copy of the record with the value of every secret key masked; nested maps
// and lists (packed bodies are lists of row maps) are masked the same way, and
// text values go through redactText.
VXLOG_EXPORT QVariantMap redactRecord(const QVariantMap &record);

// Masks the values of secret keys inside free text: key=value, key:value,
// JSON members ("key":"value", "key":value, also with escaped quotes) and Qt's
// debug form of maps (("key", QVariant(QString, "value"))).
VXLOG_EXPORT QString redactText(const QString &text);

} // namespace VxLog
