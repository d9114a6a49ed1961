#pragma once

#include "../gxdataapi_global.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkReply;
class QNetworkRequest;

namespace GXDataApi {

// The answer record of a data API request.
struct HttpJsonResult
{
    QUrl url;
    QByteArray postData;
    // The request's raw headers as sent; token values read "***".
    QMap<QString, QString> requestHeaders;
    bool success = false;
    qint32 state = 0;
    QJsonDocument data;
    QJsonArray extend;
    QMap<QString, QString> responseHeaders;
    QString cookie;
    QString msg;
};

using JsonCallback = std::function<void(const HttpJsonResult &)>;

// Checks the data services' answer envelope ("state", "msg", "extend" and
// "data" required, "success" optional) and fills the answer fields.
class GXDATAAPI_EXPORT GXResponseParser
{
public:
    static bool parse(const QString &text, HttpJsonResult &result);
    static bool hasAllKeys(const QJsonObject &object);
};

// JSON over HTTP for the data API: GET and POST, blocking or with a
// callback. Every request has a manager of its own, follows no redirect
// from https to http and ends at the transfer time-out at the latest, so a
// blocking call always returns. A blocking call off the main thread is also
// ended when the application is about to quit.
class GXDATAAPI_EXPORT GXWebApiClient : public QObject
{
    Q_OBJECT

public:
    GXWebApiClient();
    ~GXWebApiClient() override;

    void getJson(const QUrl &url, HttpJsonResult &result);
    // The callback runs in the thread of the framework core object and
    // survives the client.
    void getJsonAsyn(const QUrl &url, JsonCallback callback);
    void postJson(const QUrl &url, const QByteArray &body, HttpJsonResult &result);
    // The callback runs in the client's thread; destroying the client drops it.
    void postJsonAsyn(const QUrl &url, const QByteArray &body, JsonCallback callback);

private:
    static void initRequest(QNetworkRequest &request);
    static QSslConfiguration getSslConfig();
    static void parseResult(QNetworkReply *reply, HttpJsonResult &result);
    static void saveRequestHeader(const QNetworkRequest &request, QMap<QString, QString> &headers);

    void blocking(const QUrl &url, const QByteArray *body, HttpJsonResult &result);
    void async(const QUrl &url, const QByteArray *body, QObject *context, JsonCallback callback);
};

} // namespace GXDataApi

Q_DECLARE_METATYPE(GXDataApi::HttpJsonResult)
