#include "gxwebapiclient.h"

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkjsontemplate.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkcore.h>

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslSocket>
#include <QThread>

namespace GXDataApi {

namespace {

QNetworkAccessManager *newManager()
{
    auto *manager = new QNetworkAccessManager;
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return manager;
}

// Sets the request's transfer time-out.
void limit(QNetworkRequest &request)
{
    request.setTransferTimeout(RkServiceConfig::instance()->transferTimeout());
}

} // namespace

bool GXResponseParser::hasAllKeys(const QJsonObject &object)
{
    for (const char *key : {"state", "msg", "extend", "data"}) {
        if (!object.contains(QLatin1String(key))) {
            qDebug() << "GXResponseParser::hasAllKeys " << "can't found the key:" << key;
            return false;
        }
    }
    return true;
}

bool GXResponseParser::parse(const QString &text, HttpJsonResult &result)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "respone is not json obj:" << error.errorString();
        return false;
    }
    const QJsonObject object = doc.object();
    if (!hasAllKeys(object))
        return false;
    result.success = object.value(QStringLiteral("success")).toBool();
    if (!result.success)
        result.msg = object.value(QStringLiteral("msg")).toVariant().toString();
    result.state = object.value(QStringLiteral("state")).toInt();
    result.extend = object.value(QStringLiteral("extend")).toArray();
    const QJsonValue data = object.value(QStringLiteral("data"));
    if (data.isArray())
        result.data = QJsonDocument(data.toArray());
    else if (data.isObject())
        result.data = QJsonDocument(data.toObject());
    return true;
}

GXWebApiClient::GXWebApiClient() = default;
GXWebApiClient::~GXWebApiClient() = default;

QSslConfiguration GXWebApiClient::getSslConfig()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    config.setProtocol(QSsl::AnyProtocol);
    return config;
}

void GXWebApiClient::initRequest(QNetworkRequest &request)
{
    request.setSslConfiguration(getSslConfig());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    RkAppConfig::instance()->addHeaders(request);
}

void GXWebApiClient::saveRequestHeader(const QNetworkRequest &request, QMap<QString, QString> &headers)
{
    for (const QByteArray &name : request.rawHeaderList()) {
        const QString value = RkRequestText::isSecretHeader(name)
            ? QStringLiteral("***")
            : QString::fromUtf8(request.rawHeader(name));
        headers.insert(QString::fromUtf8(name), value);
    }
}

void GXWebApiClient::parseResult(QNetworkReply *reply, HttpJsonResult &result)
{
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        result.msg = reply->errorString();
        result.success = false;
        result.state = 0;
        qDebug() << "download error:" << result.msg;
        return;
    }
    QMap<QString, QString> headers;
    for (const auto &pair : reply->rawHeaderPairs())
        headers.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
    const QString cookie = reply->header(QNetworkRequest::CookieHeader).toString();
    const QString body = QString::fromUtf8(reply->readAll());
    if (GXResponseParser::parse(body, result)) {
        result.cookie = cookie;
        result.responseHeaders = headers;
        return;
    }
    result.msg = QStringLiteral("解析JSON数据时，发生错误！data=") + body;
    result.success = false;
    result.state = 0;
    qDebug() << "download error:" << result.msg;
}

void GXWebApiClient::blocking(const QUrl &url, const QByteArray *body, HttpJsonResult &result)
{
    QNetworkAccessManager *manager = newManager();
    QNetworkRequest request(url);
    if (body)
        initRequest(request);
    else
        request.setSslConfiguration(getSslConfig());
    limit(request);
    QNetworkReply *reply = body ? manager->post(request, *body) : manager->get(request);

    QEventLoop loop;
    connect(manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QPointer<QNetworkReply> guarded(reply);
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, [guarded] {
            if (guarded)
                guarded->abort();
        });
    }
    if (!reply->isFinished())
        loop.exec();

    parseResult(reply, result);
    result.url = url;
    result.postData = body ? *body : QByteArray();
    result.requestHeaders.clear();
    saveRequestHeader(request, result.requestHeaders);
    reply->deleteLater();
    manager->deleteLater();
}

void GXWebApiClient::async(const QUrl &url, const QByteArray *body, QObject *context, JsonCallback callback)
{
    QNetworkAccessManager *manager = newManager();
    QNetworkRequest request(url);
    initRequest(request);
    limit(request);
    const QByteArray sent = body ? *body : QByteArray();
    // A request whose context goes away is dropped with its manager.
    connect(context, &QObject::destroyed, manager, &QObject::deleteLater);
    connect(manager, &QNetworkAccessManager::finished, context,
            [manager, url, sent, request, callback](QNetworkReply *reply) {
                HttpJsonResult result;
                parseResult(reply, result);
                result.url = url;
                result.postData = sent;
                saveRequestHeader(request, result.requestHeaders);
                callback(result);
                reply->deleteLater();
                manager->deleteLater();
            });
    if (body)
        manager->post(request, *body);
    else
        manager->get(request);
}

void GXWebApiClient::getJson(const QUrl &url, HttpJsonResult &result)
{
    blocking(url, nullptr, result);
}

void GXWebApiClient::postJson(const QUrl &url, const QByteArray &body, HttpJsonResult &result)
{
    blocking(url, &body, result);
}

void GXWebApiClient::getJsonAsyn(const QUrl &url, JsonCallback callback)
{
    async(url, nullptr, RkCore::instance(), std::move(callback));
}

void GXWebApiClient::postJsonAsyn(const QUrl &url, const QByteArray &body, JsonCallback callback)
{
    async(url, &body, this, std::move(callback));
}

} // namespace GXDataApi
