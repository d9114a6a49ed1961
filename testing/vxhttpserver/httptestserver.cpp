#include "httptestserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace VxTesting {

namespace {

const int kMaxHeadSize = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

bool hasHeaderIn(const HttpHeaders &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "bytes=a-b", "bytes=a-" or "bytes=-n" against a body of size; false when
// the range is malformed or misses the body.
bool parseRange(const QByteArray &value, qint64 size, qint64 *first, qint64 *last)
{
    if (!value.startsWith("bytes=") || value.contains(','))
        return false;
    const QByteArray bounds = value.mid(6).trimmed();
    const int dash = bounds.indexOf('-');
    if (dash < 0)
        return false;
    const QByteArray a = bounds.left(dash).trimmed();
    const QByteArray b = bounds.mid(dash + 1).trimmed();
    bool okA = true, okB = true;
    if (a.isEmpty()) {
        const qint64 n = b.toLongLong(&okB);
        if (!okB || n <= 0 || size == 0)
            return false;
        *first = qMax<qint64>(0, size - n);
        *last = size - 1;
        return true;
    }
    *first = a.toLongLong(&okA);
    *last = b.isEmpty() ? size - 1 : qMin(b.toLongLong(&okB), size - 1);
    return okA && okB && *first >= 0 && *first < size && *first <= *last;
}

} // namespace

QByteArray HttpRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool HttpRequest::hasHeader(const QByteArray &name) const
{
    return hasHeaderIn(headers, name);
}

QByteArray HttpPart::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

QByteArray HttpRequest::cookie(const QByteArray &name) const
{
    for (const QByteArray &item : header("Cookie").split(';')) {
        const QByteArray pair = item.trimmed();
        const int eq = pair.indexOf('=');
        if (eq > 0 && pair.left(eq) == name)
            return pair.mid(eq + 1);
    }
    return QByteArray();
}

namespace {

// The value of a parameter such as boundary="x" or name="y" in a header.
QByteArray headerParameter(const QByteArray &value, const QByteArray &key)
{
    for (const QByteArray &item : value.split(';')) {
        const QByteArray part = item.trimmed();
        if (part.startsWith(key + '=')) {
            QByteArray v = part.mid(key.size() + 1);
            if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return QByteArray();
}

} // namespace

QList<HttpPart> HttpRequest::parts() const
{
    QList<HttpPart> out;
    const QByteArray type = header("Content-Type");
    if (!type.startsWith("multipart/"))
        return out;
    const QByteArray boundary = headerParameter(type, "boundary");
    if (boundary.isEmpty())
        return out;
    const QByteArray delimiter = "--" + boundary;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        const int next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(pos, next - pos);
        const int split = chunk.indexOf("\r\n\r\n");
        HttpPart part;
        for (const QByteArray &line : chunk.left(split < 0 ? chunk.size() : split).split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0)
                part.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        part.body = split < 0 ? QByteArray() : chunk.mid(split + 4);
        const QByteArray disposition = part.header("Content-Disposition");
        part.name = headerParameter(disposition, "name");
        part.fileName = headerParameter(disposition, "filename");
        out.append(part);
        pos = next + 2;
    }
    return out;
}

HttpResponse &HttpResponse::setCookie(const QByteArray &name, const QByteArray &value)
{
    headers.append({"Set-Cookie", name + '=' + value + "; Path=/"});
    return *this;
}

HttpResponse HttpResponse::text(const QByteArray &body, int status, const QByteArray &contentType)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    r.headers.append({"Content-Type", contentType});
    return r;
}

HttpResponse HttpResponse::redirect(const QByteArray &location, int status)
{
    HttpResponse r;
    r.status = status;
    r.headers.append({"Location", location});
    return r;
}

HttpResponse HttpResponse::never()
{
    HttpResponse r;
    r.hang = true;
    return r;
}

HttpTestServer::HttpTestServer(QObject *parent)
    : QTcpServer(parent)
{
    qRegisterMetaType<VxTesting::HttpRequest>();
}

HttpTestServer::~HttpTestServer()
{
    close();
}

void HttpTestServer::setTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
}

bool HttpTestServer::isTls() const
{
    return !m_certificate.isNull();
}

bool HttpTestServer::start(quint16 port)
{
    return listen(QHostAddress::LocalHost, port);
}

QUrl HttpTestServer::url(const QString &path) const
{
    QUrl u;
    u.setScheme(isTls() ? QStringLiteral("https") : QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(serverPort());
    const int q = path.indexOf(QLatin1Char('?'));
    u.setPath(q < 0 ? path : path.left(q));
    if (q >= 0)
        u.setQuery(path.mid(q + 1));
    return u;
}

void HttpTestServer::setRequestFilter(std::function<bool(const HttpRequest &)> filter)
{
    m_filter = std::move(filter);
}

void HttpTestServer::route(const QByteArray &method, const QByteArray &path,
                           const HttpResponse &response)
{
    m_routes.insert(method + ' ' + path, response);
}

QList<HttpRequest> HttpTestServer::requests() const
{
    return m_requests;
}

void HttpTestServer::clearRequests()
{
    m_requests.clear();
}

int HttpTestServer::failedHandshakes() const
{
    return m_failedHandshakes;
}

void HttpTestServer::incomingConnection(qintptr socketDescriptor)
{
    QTcpSocket *socket = nullptr;
    if (isTls()) {
        auto *ssl = new QSslSocket(this);
        if (!ssl->setSocketDescriptor(socketDescriptor)) {
            delete ssl;
            return;
        }
        ssl->setLocalCertificate(m_certificate);
        ssl->setPrivateKey(m_key);
        ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
        connect(ssl, &QAbstractSocket::disconnected, this, [this, ssl] {
            if (!ssl->isEncrypted() && !ssl->property("vxEncrypted").toBool())
                ++m_failedHandshakes;
        });
        connect(ssl, &QSslSocket::encrypted, ssl, [ssl] { ssl->setProperty("vxEncrypted", true); });
        ssl->startServerEncryption();
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(socketDescriptor)) {
            delete socket;
            return;
        }
    }
    connect(socket, &QIODevice::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
}

void HttpTestServer::readFrom(QTcpSocket *socket)
{
    if (socket->property("vxHung").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (buffer.size() > kMaxHeadSize)
                socket->abort();
            return;
        }
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        HttpRequest request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        if (first.size() < 3) {
            socket->abort();
            return;
        }
        request.method = first.at(0);
        request.target = first.at(1);
        request.path = request.target.left(request.target.indexOf('?') < 0
                                               ? request.target.size()
                                               : request.target.indexOf('?'));
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon > 0)
                request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        const qint64 length = request.header("Content-Length").toLongLong();
        if (buffer.size() < end + 4 + length)
            return; // the body is still coming
        request.body = buffer.mid(end + 4, int(length));
        buffer.remove(0, end + 4 + int(length));
        m_requests.append(request);
        emit requestReceived(request);
        answer(socket, request);
        if (socket->property("vxHung").toBool())
            return;
    }
}

void HttpTestServer::answer(QTcpSocket *socket, const HttpRequest &request)
{
    auto it = m_routes.constFind(request.method + ' ' + request.path);
    if (it == m_routes.constEnd())
        it = m_routes.constFind("* " + request.path);
    HttpResponse response = it != m_routes.constEnd() ? *it
                                                      : HttpResponse::text("not found", 404);
    if (m_filter && it != m_routes.constEnd() && !m_filter(request))
        response = HttpResponse::text("bad request", 400);
    if (response.hang) {
        socket->setProperty("vxHung", true);
        return;
    }
    QByteArray body = response.body;
    const QByteArray range = request.header("Range");
    if (response.status == 200 && !range.isEmpty() && request.method == "GET"
        && !response.ignoreRange) {
        qint64 first = 0, last = 0;
        const qint64 size = body.size();
        if (parseRange(range, size, &first, &last)) {
            response.status = 206;
            body = body.mid(int(first), int(last - first + 1));
            response.headers.append({"Content-Range",
                                     "bytes " + QByteArray::number(first) + '-'
                                         + QByteArray::number(last) + '/' + QByteArray::number(size)});
        } else {
            response.status = 416;
            body.clear();
            response.headers.append({"Content-Range", "bytes */" + QByteArray::number(size)});
        }
        response.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                     + reasonPhrase(response.status) + "\r\n";
    for (const auto &h : qAsConst(response.headers))
        out += h.first + ": " + h.second + "\r\n";
    if (response.noContentLength)
        out += "Connection: close\r\n";
    else if (!hasHeaderIn(response.headers, "Content-Length"))
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "\r\n";
    if (request.method == "HEAD")
        body.clear();
    const bool stall = response.stallAfter >= 0 && response.stallAfter < body.size();
    if (stall) {
        body.truncate(int(response.stallAfter));
        socket->setProperty("vxHung", true);
    }
    if (response.chunkSize > 0 && !body.isEmpty()) {
        socket->write(out);
        sendSlowly(socket, body, response.chunkSize, response.chunkIntervalMs,
                   response.noContentLength && !stall);
        return;
    }
    out += body;
    socket->write(out);
    if (response.noContentLength && !stall)
        socket->disconnectFromHost();
}

void HttpTestServer::sendSlowly(QTcpSocket *socket, const QByteArray &data, int chunkSize,
                                int intervalMs, bool closeAfter)
{
    QPointer<QTcpSocket> guard(socket);
    socket->write(data.left(chunkSize));
    if (data.size() <= chunkSize) {
        if (closeAfter)
            socket->disconnectFromHost();
        return;
    }
    const QByteArray rest = data.mid(chunkSize);
    QTimer::singleShot(intervalMs, this, [=] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            sendSlowly(guard, rest, chunkSize, intervalMs, closeAfter);
    });
}

// ---- TestCertificate

bool TestCertificate::generate(const QString &folder, QString *error)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (openssl.isEmpty())
        return fail(QStringLiteral("openssl not found"));
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make ") + folder);
    QFile ext(dir.filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly))
        return fail(ext.errorString());
    ext.write("basicConstraints=CA:FALSE\n"
              "keyUsage=critical,digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\n"
              "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    ext.close();

    const QList<QStringList> steps{
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.crt",
         "-days", "2", "-subj", "/CN=Test Authority", "-addext",
         "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
        {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
         "-subj", "/CN=127.0.0.1"},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
         "-CAcreateserial", "-out", "server.crt", "-days", "2", "-extfile", "server.ext"}};
    for (const QStringList &args : steps) {
        QProcess process;
        process.setWorkingDirectory(dir.absolutePath());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(openssl, args);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0)
            return fail(QStringLiteral("openssl ") + args.first() + QStringLiteral(": ")
                        + QString::fromLocal8Bit(process.readAll()));
    }
    auto read = [&dir](const QString &name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    m_ca = QSslCertificate(read(QStringLiteral("ca.crt")), QSsl::Pem);
    m_certificate = QSslCertificate(read(QStringLiteral("server.crt")), QSsl::Pem);
    m_key = QSslKey(read(QStringLiteral("server.key")), QSsl::Rsa, QSsl::Pem);
    if (m_ca.isNull() || m_certificate.isNull() || m_key.isNull())
        return fail(QStringLiteral("cannot read the generated certificate"));
    return true;
}

} // namespace VxTesting
