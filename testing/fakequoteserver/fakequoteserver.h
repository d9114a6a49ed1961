#pragma once

// A loopback quote server for tests. It answers the greeting with a seed,
// checks the verification answer against its shared text, confirms, then
// logs every request frame, answers scripted replies (echoing the request
// id) and lets the test push frames, write them whole, split or glued,
// and drop the client.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include <functional>

class QTcpServer;


struct FakeRequest
{
    int funCode = 0;
    int requestId = 0;
    int subscribe = 0;
    int channel = 0;
    int source = 0;
    int language = 0;
    QByteArray frame;
    QByteArray body() const { return frame.mid(14); }
};

class FakeQuoteServer : public QObject
{
    Q_OBJECT
public:
    explicit FakeQuoteServer(QObject *parent = nullptr);
    ~FakeQuoteServer() override;

    bool listen();
    quint16 port() const;

    void setSharedText(const QByteArray &text) { m_sharedText = text; }
    void setSeed(const QByteArray &seed) { m_seed = seed; }
    // Write the seed in pieces of this size (0: one write).
    void setSeedChunk(int bytes) { m_seedChunk = bytes; }
    void setAcceptAnyAnswer(bool any) { m_acceptAny = any; }
    void setRejectHandshake(bool reject) { m_reject = reject; }

    // Replies to every request of funCode: the frames built for it (each
    // with the request's id put into bytes 12-13).
    using Script = std::function<QList<QByteArray>(const FakeRequest &)>;
    void script(int funCode, Script reply);

    // Writes to the verified client.
    void push(const QByteArray &bytes);
    void pushSplit(const QByteArray &bytes, const QList<int> &cuts, int pauseMs = 5);
    void dropClient();
    bool hasClient() const { return m_client; }

    QList<FakeRequest> requests() const { return m_requests; }
    QList<FakeRequest> requestsOf(int funCode) const;
    void clearRequests() { m_requests.clear(); }
    int heartbeats() const { return m_heartbeats; }
    int verifiedCount() const { return m_verified; }
    int connectionCount() const { return m_connections; }
    int rejectedAnswers() const { return m_rejected; }

    static QByteArray withRequestId(QByteArray frame, int requestId);

signals:
    void requestReceived(int funCode);
    void clientVerified();

private:
    void onNewConnection();
    void onReadyRead();

    QTcpServer *m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_buffer;
    int m_stage = 0; // 0 greeting, 1 answer, 2 verified
    QByteArray m_sharedText = "TESTKEY09";
    QByteArray m_seed;
    int m_seedChunk = 0;
    bool m_acceptAny = false;
    bool m_reject = false;
    QHash<int, Script> m_scripts;
    QList<FakeRequest> m_requests;
    int m_heartbeats = 0;
    int m_verified = 0;
    int m_connections = 0;
    int m_rejected = 0;
};
