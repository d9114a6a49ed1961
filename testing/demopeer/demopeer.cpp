#include "demopeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

namespace VxTesting {

DemoPeer::DemoPeer(QObject *parent)
    : QObject(parent)
    , m_http(new HttpTestServer)
{
    m_http->setRequestFilter([this](const HttpRequest &request) {
        const QByteArray header = m_requiredHeaders.value(request.method + ' ' + request.path);
        return header.isEmpty() || request.hasHeader(header);
    });
}

DemoPeer::~DemoPeer() = default;

bool DemoPeer::load(const QString &configFile, const QString &appFolder, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    QFile file(configFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open %1").arg(configFile));
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return fail(QStringLiteral("%1 is not a JSON object").arg(configFile));
    const QJsonObject root = doc.object();
    m_configuredPort = quint16(root.value(QStringLiteral("port")).toInt());
    m_configuredGateways.clear();
    for (const QJsonValue &v : root.value(QStringLiteral("gatewayPorts")).toArray())
        m_configuredGateways.append(quint16(v.toInt()));

    const QString appRoot = QDir(appFolder).canonicalPath();
    for (const QJsonValue &v : root.value(QStringLiteral("routes")).toArray()) {
        const QJsonObject r = v.toObject();
        const QByteArray method = r.value(QStringLiteral("method")).toString(QStringLiteral("GET")).toLatin1();
        const QByteArray path = r.value(QStringLiteral("path")).toString().toLatin1();
        if (!path.startsWith('/'))
            return fail(QStringLiteral("a route needs a path starting with /"));
        HttpResponse response;
        response.status = r.value(QStringLiteral("status")).toInt(200);
        if (r.contains(QStringLiteral("file"))) {
            const QString relative = r.value(QStringLiteral("file")).toString();
            const QString resolved = QFileInfo(QDir(appRoot).filePath(relative)).canonicalFilePath();
            if (appRoot.isEmpty() || !resolved.startsWith(appRoot + QLatin1Char('/')))
                return fail(QStringLiteral("file %1 not found inside the application folder").arg(relative));
            QFile content(resolved);
            if (!content.open(QIODevice::ReadOnly))
                return fail(QStringLiteral("cannot read %1").arg(resolved));
            response.body = content.readAll();
            response.headers.append(qMakePair(
                QByteArray("Content-Type"),
                r.value(QStringLiteral("contentType")).toString(QStringLiteral("application/octet-stream")).toLatin1()));
        } else if (r.contains(QStringLiteral("json"))) {
            const QJsonValue json = r.value(QStringLiteral("json"));
            response.body = json.isArray() ? QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact)
                                           : QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
            response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        } else {
            response.body = r.value(QStringLiteral("text")).toString().toUtf8();
            response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain")));
        }
        m_http->route(method, path, response);
        const QString header = r.value(QStringLiteral("requireHeader")).toString();
        if (!header.isEmpty())
            m_requiredHeaders.insert(method + ' ' + path, header.toLatin1());
    }
    return true;
}

bool DemoPeer::start(int port, const QList<quint16> *gatewayPorts, QString *error)
{
    const quint16 httpPort = port < 0 ? m_configuredPort : quint16(port);
    if (!m_http->start(httpPort)) {
        if (error)
            *error = QStringLiteral("HTTP port %1: %2").arg(httpPort).arg(m_http->errorString());
        return false;
    }
    for (quint16 p : gatewayPorts ? *gatewayPorts : m_configuredGateways) {
        auto *server = new QTcpServer(this);
        // A site only has to be reachable: connections are taken and kept
        // until the client closes them.
        connect(server, &QTcpServer::newConnection, server, [server] {
            while (QTcpSocket *socket = server->nextPendingConnection())
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
        if (!server->listen(QHostAddress::LocalHost, p)) {
            if (error)
                *error = QStringLiteral("gateway port %1: %2").arg(p).arg(server->errorString());
            return false;
        }
        m_gateways.append(server);
    }
    return true;
}

quint16 DemoPeer::httpPort() const
{
    return m_http->serverPort();
}

QList<quint16> DemoPeer::gatewayPorts() const
{
    QList<quint16> ports;
    for (const QTcpServer *s : m_gateways)
        ports.append(s->serverPort());
    return ports;
}

} // namespace VxTesting
