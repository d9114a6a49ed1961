#pragma once

// Request helpers of the framework core, compiled into every client that
// includes this header. Each call sends one request with a network access
// manager of its own and later calls the callback exactly once, in the
// thread of RkCore::instance() (the main thread), with the outcome. There
// is no time-out, no retry and no shared state.

#include "../kernel/rkcore.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>
#include <QVariant>

class RkHttp
{
public:
    struct HttpResult
    {
        // No network, TLS or HTTP error.
        bool success = false;
        // The body on success; else the reply's error text (UTF-8), or
        // "url is invaild" for a URL that is not valid.
        QByteArray data;
        // The raw "Set-Cookie" header for get(), "Cookie" for postMulti();
        // a null variant for a URL that is not valid.
        QVariant cookie;
    };

    // The TLS configuration of the core's requests: the system's trusted
    // authorities with peer verification on.
    static QSslConfiguration getSslConfig()
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        return config;
    }

    // GET without headers of its own.
    template<typename Callback>
    static void get(const QUrl &url, Callback callback)
    {
        if (refuse(url, callback))
            return;
        send(url, QByteArrayLiteral("Set-Cookie"), true, callback,
             [](QNetworkAccessManager *manager, const QNetworkRequest &request) {
                 return manager->get(request);
             });
    }

    // Multipart POST; the multipart object becomes the manager's child. For
    // a URL that is not valid it is deleted, as the caller has handed it
    // over.
    template<typename Callback>
    static void postMulti(const QUrl &url, QHttpMultiPart *multiPart, Callback callback)
    {
        if (refuse(url, callback)) {
            if (multiPart)
                multiPart->deleteLater();
            return;
        }
        send(url, QByteArrayLiteral("Cookie"), false, callback,
             [multiPart](QNetworkAccessManager *manager, const QNetworkRequest &request) {
                 QNetworkReply *reply = manager->post(request, multiPart);
                 if (multiPart)
                     multiPart->setParent(manager);
                 return reply;
             });
    }

private:
    template<typename Callback>
    static bool refuse(const QUrl &url, Callback &callback)
    {
        if (url.isValid() && !url.isEmpty())
            return false;
        qDebug() << "url is invaild ==>" << url;
        HttpResult result;
        result.data = QByteArrayLiteral("url is invaild");
        callback(result);
        return true;
    }

    template<typename Callback, typename Start>
    static void send(const QUrl &url, const QByteArray &cookieHeader, bool logHeaders,
                     Callback callback, Start start)
    {
        auto *manager = new QNetworkAccessManager;
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkRequest request(url);
        request.setSslConfiguration(getSslConfig());
        QObject::connect(manager, &QNetworkAccessManager::finished, RkCore::instance(),
                         [manager, cookieHeader, logHeaders, callback](QNetworkReply *reply) mutable {
                             HttpResult result;
                             result.success = reply->error() == QNetworkReply::NoError;
                             result.data = result.success ? reply->readAll()
                                                          : reply->errorString().toUtf8();
                             result.cookie = reply->rawHeader(cookieHeader);
                             if (logHeaders)
                                 qDebug() << "post req data:" << reply->rawHeaderList();
                             callback(result);
                             reply->deleteLater();
                             manager->deleteLater();
                         });
        start(manager, request);
    }
};
