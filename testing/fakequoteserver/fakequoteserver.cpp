#include "fakequoteserver.h"

#include <finance/rkframecodec.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

FakeQuoteServer::FakeQuoteServer(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    for (int i = 0; i < 32; ++i)
        m_seed.append(char(17 * i + 3));
    connect(m_server, &QTcpServer::newConnection, this, &FakeQuoteServer::onNewConnection);
}

FakeQuoteServer::~FakeQuoteServer()
{
    dropClient();
}

bool FakeQuoteServer::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 FakeQuoteServer::port() const
{
    return m_server->serverPort();
}

void FakeQuoteServer::script(int funCode, Script reply)
{
    m_scripts.insert(funCode, std::move(reply));
}

QList<FakeRequest> FakeQuoteServer::requestsOf(int funCode) const
{
    QList<FakeRequest> out;
    for (const FakeRequest &r : m_requests)
        if (r.funCode == funCode)
            out << r;
    return out;
}

QByteArray FakeQuoteServer::withRequestId(QByteArray frame, int requestId)
{
    if (frame.size() >= 14 && quint8(frame.at(4)) == 1) {
        frame[12] = char(requestId >> 8);
        frame[13] = char(requestId);
    }
    return frame;
}

void FakeQuoteServer::push(const QByteArray &bytes)
{
    if (m_client) {
        m_client->write(bytes);
        m_client->flush();
    }
}

void FakeQuoteServer::pushSplit(const QByteArray &bytes, const QList<int> &cuts, int pauseMs)
{
    int from = 0;
    QList<int> points = cuts;
    points << bytes.size();
    for (int cut : points) {
        push(bytes.mid(from, cut - from));
        from = cut;
        QEventLoop loop;
        QTimer::singleShot(pauseMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void FakeQuoteServer::dropClient()
{
    // abort() emits disconnected() at once, whose handler clears m_client
    // and schedules the deletion: keep a local pointer.
    QTcpSocket *client = m_client;
    m_client = nullptr;
    if (client) {
        client->abort();
        client->deleteLater();
    }
    m_buffer.clear();
    m_stage = 0;
}

void FakeQuoteServer::onNewConnection()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        dropClient();
        m_client = s;
        ++m_connections;
        connect(s, &QTcpSocket::readyRead, this, &FakeQuoteServer::onReadyRead);
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (m_client == s) {
                m_client = nullptr;
                m_stage = 0;
                m_buffer.clear();
            }
            s->deleteLater();
        });
    }
}

void FakeQuoteServer::onReadyRead()
{
    if (!m_client)
        return;
    m_buffer.append(m_client->readAll());
    if (m_stage == 0) {
        if (m_buffer.size() < 4)
            return;
        if (!m_buffer.startsWith("kqbt")) {
            dropClient();
            return;
        }
        m_buffer.remove(0, 4);
        m_stage = 1;
        if (m_seedChunk > 0) {
            // The rest follows from the event loop: no nested loop inside a
            // readyRead slot (the socket would not signal again).
            push(m_seed.left(m_seedChunk));
            const QByteArray rest = m_seed.mid(m_seedChunk);
            QTimer::singleShot(20, this, [this, rest] { push(rest); });
        } else {
            push(m_seed);
        }
    }
    if (m_stage == 1) {
        if (m_buffer.size() < 38)
            return;
        const QByteArray answer = m_buffer.left(38);
        m_buffer.remove(0, 38);
        const bool ok = m_acceptAny || answer == RkFinance::verificationAnswer(m_seed, m_sharedText);
        if (!ok || m_reject) {
            ++m_rejected;
            return; // no confirmation: the client stays unverified
        }
        m_stage = 2;
        ++m_verified;
        push(RkFinance::verificationConfirmation());
        emit clientVerified();
    }
    while (m_stage == 2 && m_buffer.size() >= 5) {
        const auto *u = reinterpret_cast<const unsigned char *>(m_buffer.constData());
        const qint64 total = ((qint64(u[0]) << 24) | (u[1] << 16) | (u[2] << 8) | u[3]) + 5;
        if (total > m_buffer.size())
            return;
        const QByteArray frame = m_buffer.left(int(total));
        m_buffer.remove(0, int(total));
        if (total == 5 && u[4] == 4) {
            ++m_heartbeats;
            continue;
        }
        if (frame.size() < 14)
            continue;
        FakeRequest r;
        r.frame = frame;
        r.channel = quint8(frame.at(5));
        r.subscribe = (quint8(frame.at(7)) << 8) | quint8(frame.at(8));
        r.source = quint8(frame.at(9));
        r.funCode = quint8(frame.at(10));
        r.language = quint8(frame.at(11));
        r.requestId = qint16((quint8(frame.at(12)) << 8) | quint8(frame.at(13)));
        m_requests << r;
        const auto it = m_scripts.constFind(r.funCode);
        if (it != m_scripts.constEnd())
            for (const QByteArray &reply : it.value()(r))
                push(withRequestId(reply, r.requestId));
        emit requestReceived(r.funCode);
        if (!m_client)
            return;
    }
}
