#pragma once

// The TCP link: connection and automatic reconnection, the verification
// exchange, heartbeats and the reassembly of frames. Lives in the thread
// that created it; every socket call runs there.

#include "glspace.h"
#include "rkframecodec.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class QTcpSocket;
class QTimer;

struct RkLinkTimings
{
    int heartbeatMs = 10000;
    int reconnectMs = 3000;
    int seedTimeoutMs = 10000;
};

class FINANCE_EXPORT CusSocket : public QObject
{
    Q_OBJECT
public:
    explicit CusSocket(GlSpace *space, QObject *parent = nullptr);
    ~CusSocket() override;

    void setServerIP(const QString &host);
    void setServerPort(quint16 port);
    void setVerificationText(const QByteArray &text);
    void setTimings(const RkLinkTimings &timings);
    // Called with every whole frame, on this object's thread.
    void setFrameSink(std::function<void(const QByteArray &)> sink);

    bool doCreateSocket();
    Q_INVOKABLE bool connectToServer();
    Q_INVOKABLE void disconnectToServer();
    bool isConnected() const;
    int phase() const { return m_phase; }

    void sendMsg(const char *data, qint64 len);
    void sendMsg(const QByteArray &data);
    Q_INVOKABLE void sendMsg(CReportContent *record);
    Q_INVOKABLE void sendHeartBeat();
    void setRecevieDataTimeOut(int);

private slots:
    void slotServerConnected();
    void slotServerDisconnected();
    void slotRecvMessage();
    void slotStateChanged(QAbstractSocket::SocketState state);
    void slotErrorOccured(QAbstractSocket::SocketError error);

private:
    void sqDataToBuffer(const QByteArray &frame);
    void resetLink();
    void onSeedTimeout();

    GlSpace *m_space;
    QString m_host;
    quint16 m_port = 0;
    bool m_closing = false;
    int m_phase = 0;
    QElapsedTimer m_heartbeatTimer;
    QByteArray m_verifySeed;
    QByteArray m_pendingSeed;
    QByteArray m_sharedText;
    QTcpSocket *m_socket = nullptr;
    QTimer *m_seedTimer = nullptr;
    RkFinance::FrameReassembler m_reassembler;
    RkLinkTimings m_timings;
    std::function<void(const QByteArray &)> m_sink;
};
