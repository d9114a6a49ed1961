#pragma once

// Request helpers of the data-management and user services, compiled into
// every library that includes this header. Each call sends one JSON or
// multipart POST with a network access manager of its own, carrying the
// logged-in user's id and the product id. The asynchronous forms call their
// callback exactly once, in the thread of RkCore::instance(); the blocking
// form waits in a local event loop. Every request has the transfer time-out
// of the endpoint table, so a silent peer ends in an error.

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkjsontemplate.h>
#include <rkcore/rkcore.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

class RkGXMSHttp
{
public:
    using RawHeaders = QList<QPair<QByteArray, QByteArray>>;

    struct HttpResult
    {
        // No network, TLS or HTTP error.
        bool success = false;
        // The body on success; else the reply's error text (UTF-8), or
        // "url is invaild" for a URL that is not valid.
        QByteArray data;
        // The reply's cookie header (see the operations).
        QVariant cookie;
    };

    // ("kmz-token", token), ("kmz-format", format), ("kmz-language",
    // language), each only when its value is not empty.
    static RawHeaders makeRawHeaders(const QString &token, const QString &format,
                                     const QString &language)
    {
        RawHeaders headers;
        if (!token.isEmpty())
            headers.append({QByteArrayLiteral("kmz-token"), token.toUtf8()});
        if (!format.isEmpty())
            headers.append({QByteArrayLiteral("kmz-format"), format.toUtf8()});
        if (!language.isEmpty())
            headers.append({QByteArrayLiteral("kmz-language"), language.toUtf8()});
        return headers;
    }

    // An address for log lines: the value of a "_token" query item masked.
    static QString logUrl(const QUrl &url)
    {
        QUrlQuery query(url);
        if (!query.hasQueryItem(QStringLiteral("_token")))
            return url.toString();
        query.removeAllQueryItems(QStringLiteral("_token"));
        query.addQueryItem(QStringLiteral("_token"), QStringLiteral("***"));
        QUrl copy(url);
        copy.setQuery(query);
        return copy.toString();
    }

    // A reply's error text with the value of a "_token" query item masked
    // (the network layer names the address in its texts).
    static QString errorText(const QNetworkReply *reply)
    {
        QString text = reply->errorString();
        const QString token = QUrlQuery(reply->url()).queryItemValue(QStringLiteral("_token"), QUrl::FullyEncoded);
        if (!token.isEmpty())
            text.replace(token, QStringLiteral("***"));
        return text;
    }

    // Asynchronous JSON POST; the callback gets the raw "Cookie" header.
    template<typename Callback>
    static void post(const QUrl &url, const QByteArray &body, Callback callback,
                     const RawHeaders &headers = RawHeaders())
    {
        if (refuse(url, callback))
            return;
        QNetworkRequest request = jsonRequest(url, headers);
        send(request, callback, [body](QNetworkAccessManager *manager, const QNetworkRequest &r) {
            return manager->post(r, body);
        });
    }

    // GET with neither identity headers nor a body, with the TLS and the
    // time-out of the endpoint table; the callback gets the raw
    // "Set-Cookie" header.
    template<typename Callback>
    static void get(const QUrl &url, Callback callback)
    {
        if (refuse(url, callback))
            return;
        QNetworkRequest request(url);
        RkRequestText::prepare(request);
        send(request, callback, [](QNetworkAccessManager *manager, const QNetworkRequest &r) {
            return manager->get(r);
        }, QByteArrayLiteral("Set-Cookie"));
    }

    // Multipart POST; the multipart object becomes the manager's child. For
    // an address that is not valid it is deleted, as the caller has handed
    // it over.
    template<typename Callback>
    static void postMulti(const QUrl &url, QHttpMultiPart *multiPart, Callback callback)
    {
        if (refuse(url, callback)) {
            delete multiPart;
            return;
        }
        QNetworkRequest request(url);
        RkRequestText::prepare(request);
        identify(request);
        send(request, callback, [multiPart](QNetworkAccessManager *manager, const QNetworkRequest &r) {
            QNetworkReply *reply = manager->post(r, multiPart);
            multiPart->setParent(manager);
            return reply;
        });
    }

    // Blocking JSON POST: waits in a local event loop until the reply ends
    // (by the transfer time-out at the latest). Off the main thread the
    // reply is also aborted when the application is about to quit. The
    // cookie is the reply's parsed cookie header, invalid on failure.
    static HttpResult post(const QUrl &url, const QByteArray &body,
                           const RawHeaders &headers = RawHeaders())
    {
        QNetworkAccessManager manager;
        manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = manager.post(jsonRequest(url, headers), body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QCoreApplication *app = QCoreApplication::instance();
        if (app && QThread::currentThread() != app->thread()) {
            QPointer<QNetworkReply> guarded(reply);
            QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, [guarded] {
                if (guarded)
                    guarded->abort();
            });
        }
        if (!reply->isFinished())
            loop.exec();

        HttpResult result;
        if (reply->error() != QNetworkReply::NoError) {
            result.data = errorText(reply).toUtf8();
            qDebug() << "download error:" << errorText(reply);
        } else {
            result.success = true;
            result.data = reply->readAll();
            result.cookie = reply->header(QNetworkRequest::CookieHeader);
        }
        delete reply;
        return result;
    }

private:
    static void identify(QNetworkRequest &request)
    {
        request.setRawHeader(QByteArrayLiteral("userId"),
                             RkAppConfig::instance()->getUserInfo().userId.toUtf8());
        request.setRawHeader(QByteArrayLiteral("prodId"),
                             RkAppConfig::instance()->getProuctId().toUtf8());
    }

    static QNetworkRequest jsonRequest(const QUrl &url, const RawHeaders &headers)
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        for (const auto &pair : headers)
            request.setRawHeader(pair.first, pair.second);
        identify(request);
        RkRequestText::prepare(request);
        return request;
    }

    template<typename Callback>
    static bool refuse(const QUrl &url, Callback &callback)
    {
        if (url.isValid() && !url.isEmpty())
            return false;
        qDebug() << "url is invaild ==>" << logUrl(url);
        HttpResult result;
        result.data = QByteArrayLiteral("url is invaild");
        callback(result);
        return true;
    }

    template<typename Callback, typename Start>
    static void send(const QNetworkRequest &request, Callback callback, Start start,
                     const QByteArray &cookieHeader = QByteArrayLiteral("Cookie"))
    {
        auto *manager = new QNetworkAccessManager;
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QObject::connect(manager, &QNetworkAccessManager::finished, RkCore::instance(),
                         [manager, callback, cookieHeader](QNetworkReply *reply) mutable {
                             HttpResult result;
                             result.success = reply->error() == QNetworkReply::NoError;
                             result.data = result.success ? reply->readAll()
                                                          : errorText(reply).toUtf8();
                             result.cookie = reply->rawHeader(cookieHeader);
                             callback(result);
                             reply->deleteLater();
                             manager->deleteLater();
                         });
        start(manager, request);
    }
};

// The library's exported marker class; it carries no behaviour.
#include "../webapiclient_global.h"

class WEBAPICLIENT_EXPORT RkWebapiclient
{
public:
    RkWebapiclient();
    RkWebapiclient(const RkWebapiclient &other);
    RkWebapiclient &operator=(const RkWebapiclient &other);
};
