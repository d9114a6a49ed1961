#pragma once

#include "appcfgstore_global.h"

#include <QNetworkRequest>
#include <QString>
#include <QStringList>
#include <QUrl>

// Helpers shared by the data terminal's HTTP requests.
namespace RkRequestText {

// Fills the numbered placeholders %1, %2, ... of a request template in one
// pass (a value is never scanned again). A value that lands inside a JSON
// string literal of the template has its quotes, backslashes and control
// characters escaped; elsewhere it is put in as it is (numbers). A
// placeholder without a value stays as it is.
APPCFGSTORE_EXPORT QString fill(const QString &tpl, const QStringList &values);

// The text of a JSON string's content: quotes, backslashes and control
// characters escaped.
APPCFGSTORE_EXPORT QString escapeJsonString(const QString &text);

// A JSON text with the values of the named members replaced by "***", for
// log lines; a text that is not a JSON object comes back as "<n bytes>".
APPCFGSTORE_EXPORT QString maskJsonMembers(const QByteArray &json, const QStringList &members);

// Whether a header carries a secret (tokens, cookies, authorisation).
APPCFGSTORE_EXPORT bool isSecretHeader(const QByteArray &name);

// Whether a request that carries a secret may go to this address: https, or
// http to a loopback host only.
APPCFGSTORE_EXPORT bool isSafeForSecrets(const QUrl &url);

// Sets the TLS configuration of the endpoint table and the transfer
// time-out of the requests on a request.
APPCFGSTORE_EXPORT void prepare(QNetworkRequest &request);

} // namespace RkRequestText
