#pragma once

#include <vxhttpserver/httptestserver.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <memory>

namespace VxTesting {

// The demo installation's peer on loopback: the start-up HTTP services the
// terminal asks for, from a JSON file of routes (res/demo/httppeer.json),
// and listeners on the configured gateway ports so that those sites show
// reachable. Anything not routed is answered 404 at once.
class DemoPeer : public QObject
{
    Q_OBJECT
public:
    explicit DemoPeer(QObject *parent = nullptr);
    ~DemoPeer() override;

    // Reads the routes; files are resolved inside appFolder.
    bool load(const QString &configFile, const QString &appFolder, QString *error);
    // Listens on 127.0.0.1; port -1 takes the configured one, 0 a free one.
    // Gateway ports: the configured ones unless overridden.
    bool start(int port = -1, const QList<quint16> *gatewayPorts = nullptr, QString *error = nullptr);

    quint16 httpPort() const;
    QList<quint16> gatewayPorts() const;
    HttpTestServer *http() const { return m_http.get(); }

private:
    std::unique_ptr<HttpTestServer> m_http;
    QList<QTcpServer *> m_gateways;
    quint16 m_configuredPort = 0;
    QList<quint16> m_configuredGateways;
    QHash<QByteArray, QByteArray> m_requiredHeaders; // "METHOD path" -> header
};

} // namespace VxTesting
