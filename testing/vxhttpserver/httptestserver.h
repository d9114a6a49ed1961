#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

namespace VxTesting {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One part of a multipart/form-data body.
struct HttpPart
{
    HttpHeaders headers;
    QByteArray name;     // the Content-Disposition's name
    QByteArray fileName; // its filename, when given
    QByteArray body;

    QByteArray header(const QByteArray &name) const;
};

// One request as the server received it.
struct HttpRequest
{
    QByteArray method;
    QByteArray target;  // path and query as sent
    QByteArray path;    // without the query
    HttpHeaders headers;
    QByteArray body;

    // The first header of that name (any case), or empty.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // The value of a cookie of the "Cookie" header, or empty.
    QByteArray cookie(const QByteArray &name) const;
    // The parts of a multipart body (boundary from the Content-Type), in
    // order; empty for any other body.
    QList<HttpPart> parts() const;
};

// The canned answer of a route.
struct HttpResponse
{
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    // Never answer: the connection stays open and silent.
    bool hang = false;
    // Answer a "Range" request with the whole body and status as if none
    // had been sent.
    bool ignoreRange = false;
    // Send no Content-Length: the body ends when the connection closes.
    bool noContentLength = false;
    // A slow body: sent in pieces of chunkSize bytes, chunkIntervalMs apart
    // (0: all at once).
    int chunkSize = 0;
    int chunkIntervalMs = 0;
    // Send only this many bytes of the (ranged) body, then stay silent with
    // the connection open (negative: the whole body).
    qint64 stallAfter = -1;

    static HttpResponse text(const QByteArray &body, int status = 200,
                             const QByteArray &contentType = "text/plain");
    static HttpResponse redirect(const QByteArray &location, int status = 302);
    static HttpResponse never();

    // Adds a "Set-Cookie: name=value; Path=/" header.
    HttpResponse &setCookie(const QByteArray &name, const QByteArray &value);
};

// A loopback HTTP/1.1 server for tests. It listens on 127.0.0.1 on a free
// port, answers routes by method and path with canned status, headers and
// body, and records every request with its headers and body.
//
// - A route's body honours a single "Range: bytes=a-b" request on a 200
//   route (206 with Content-Range, or 416 when the range misses the body).
// - A path without a route gets 404.
// - A route made with HttpResponse::never() reads the request and never
//   answers, for clients' time-outs.
// - A route can ignore Range, leave out Content-Length (closing the
//   connection after the body), send its body slowly in pieces, or stall
//   after part of its body.
// - With TLS set, every connection is encrypted with the given
//   certificate (see TestCertificate); clients that do not trust its
//   authority must refuse it.
//
// Connections are kept alive between requests. Runs in the thread that made
// it, which must run an event loop (QTest's wait functions do).
class HttpTestServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit HttpTestServer(QObject *parent = nullptr);
    ~HttpTestServer() override;

    // Serves HTTPS with this certificate and key from now on.
    void setTls(const QSslCertificate &certificate, const QSslKey &key);
    bool isTls() const;

    // Listens on 127.0.0.1, port 0 meaning a free one.
    bool start(quint16 port = 0);

    // http(s)://127.0.0.1:<port><path>
    QUrl url(const QString &path = QStringLiteral("/")) const;

    // A later route for the same method and path replaces the earlier one.
    // The method "*" matches any method.
    void route(const QByteArray &method, const QByteArray &path, const HttpResponse &response);
    // A routed request the filter refuses is answered 400 (unrouted ones stay 404).
    void setRequestFilter(std::function<bool(const HttpRequest &)> filter);

    QList<HttpRequest> requests() const;
    void clearRequests();
    // Connections whose TLS handshake failed.
    int failedHandshakes() const;

signals:
    void requestReceived(const VxTesting::HttpRequest &request);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct Connection;
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const HttpRequest &request);
    void sendSlowly(QTcpSocket *socket, const QByteArray &data, int chunkSize, int intervalMs,
                    bool closeAfter);

    QHash<QByteArray, HttpResponse> m_routes; // "METHOD path"
    QList<HttpRequest> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QSslCertificate m_certificate;
    QSslKey m_key;
    int m_failedHandshakes = 0;
    std::function<bool(const HttpRequest &)> m_filter;
};

// A certificate authority and a server certificate for 127.0.0.1 and
// "localhost", made with the openssl command line in a folder of the test.
class TestCertificate
{
public:
    // False (with the reason in error) when openssl is missing or fails.
    bool generate(const QString &folder, QString *error = nullptr);

    QSslCertificate caCertificate() const { return m_ca; }
    QSslCertificate certificate() const { return m_certificate; }
    QSslKey privateKey() const { return m_key; }

private:
    QSslCertificate m_ca;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

} // namespace VxTesting

Q_DECLARE_METATYPE(VxTesting::HttpRequest)
