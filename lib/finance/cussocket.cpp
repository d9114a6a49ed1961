#include "cussocket.h"

#include "rkcomfun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

CusSocket::CusSocket(GlSpace *space, QObject *parent) : QObject(parent), m_space(space)
{
    qRegisterMetaType<CReportContent *>("CReportContent *");
    m_seedTimer = new QTimer(this);
    m_seedTimer->setSingleShot(true);
    connect(m_seedTimer, &QTimer::timeout, this, &CusSocket::onSeedTimeout);
}

CusSocket::~CusSocket()
{
    disconnectToServer();
    qDebug() << "CusSocket::~CusSocket()";
}

void CusSocket::setServerIP(const QString &host) { m_host = host; }
void CusSocket::setServerPort(quint16 port) { m_port = port; }
void CusSocket::setVerificationText(const QByteArray &text) { m_sharedText = text; }
void CusSocket::setTimings(const RkLinkTimings &timings) { m_timings = timings; }
void CusSocket::setFrameSink(std::function<void(const QByteArray &)> sink) { m_sink = std::move(sink); }

void CusSocket::setRecevieDataTimeOut(int)
{
    qDebug() << "------ in setRecevieDataTimeOut--------";
}

bool CusSocket::doCreateSocket()
{
    if (m_host.isEmpty() || m_port == 0) {
        qDebug() << "check connect socket arguments error";
        return false;
    }
    qDebug() << "CusSocket::doCreateSocket success,in thread " << QThread::currentThreadId();
    if (!m_socket) {
        m_socket = new QTcpSocket;
        connect(m_socket, &QTcpSocket::connected, this, &CusSocket::slotServerConnected);
        connect(m_socket, &QTcpSocket::disconnected, this, &CusSocket::slotServerDisconnected);
        connect(m_socket, &QTcpSocket::readyRead, this, &CusSocket::slotRecvMessage);
        connect(m_socket, &QTcpSocket::stateChanged, this, &CusSocket::slotStateChanged);
        connect(m_socket, &QAbstractSocket::errorOccurred, this,
                &CusSocket::slotErrorOccured);
    }
    return connectToServer();
}

void CusSocket::resetLink()
{
    m_space->setConnected(false);
    m_space->setVerified(false);
    m_phase = 0;
    m_verifySeed.clear();
    m_pendingSeed.clear();
    m_reassembler.clear();
    m_seedTimer->stop();
}

bool CusSocket::connectToServer()
{
    if (!m_socket) {
        qWarning() << "socket is null,please new socket first.";
        return false;
    }
    resetLink();
    m_closing = false;
    m_socket->abort();
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    qDebug() << "connect to " << m_host << ":" << m_port;
    QElapsedTimer timer;
    timer.start();
    const qint64 limit = qint64(m_space->connectTimeOut()) * 1000;
    while (m_socket && timer.elapsed() < limit) {
        const auto state = m_socket->state();
        if (state == QAbstractSocket::ConnectedState)
            return true;
        if (state != QAbstractSocket::HostLookupState && state != QAbstractSocket::ConnectingState)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return false;
}

void CusSocket::disconnectToServer()
{
    m_closing = true;
    if (!m_socket)
        return;
    resetLink();
    QTcpSocket *s = m_socket;
    m_socket = nullptr;
    s->disconnect(this);
    s->close();
    s->deleteLater();
}

bool CusSocket::isConnected() const
{
    return m_space->isConnected();
}

void CusSocket::sendMsg(const char *data, qint64 len)
{
    if (!m_socket || !m_space->isConnected())
        return;
    m_socket->write(data, len);
    m_socket->flush();
}

void CusSocket::sendMsg(const QByteArray &data)
{
    sendMsg(data.constData(), data.size());
}

void CusSocket::sendMsg(CReportContent *record)
{
    if (!record)
        return;
    if (m_socket && m_space->isConnected()) {
        sendMsg(record->m_data.constData(), record->m_iUsed);
        if (record->m_iUsed > 10 && record->m_data.at(10) == 0)
            m_space->setSpeedTestSentMs(CommFun::currentMSecs());
    }
    delete record;
}

void CusSocket::sendHeartBeat()
{
    if (m_heartbeatTimer.isValid() && m_heartbeatTimer.elapsed() > m_timings.heartbeatMs) {
        sendMsg(RkFinance::heartbeatFrame());
        m_heartbeatTimer.restart();
    }
}

void CusSocket::slotServerConnected()
{
    qDebug() << "connected to server successed ";
    m_space->setConnected(true);
    m_phase = 1;
    sendMsg(RkFinance::greeting());
    m_seedTimer->start(m_timings.seedTimeoutMs);
    CommFun::instance()->notifyConnectState(CONNECT_CONNECTED);
}

void CusSocket::slotServerDisconnected()
{
    qDebug() << " slot Server Disconnected";
    m_space->setConnected(false);
    m_space->setVerified(false);
    CommFun::instance()->notifyConnectState(CONNECT_DISCONNECTED);
}

void CusSocket::onSeedTimeout()
{
    if (m_phase != 1 || !m_socket)
        return;
    qWarning() << "no complete seed message from the server, closing the link";
    m_socket->abort();
}

void CusSocket::slotRecvMessage()
{
    if (!m_socket)
        return;
    const qint64 n = m_socket->bytesAvailable();
    if (n <= 0)
        return;
    if (m_phase == 1) {
        qDebug() << "recv msg,size:" << n;
        // The seed may arrive in pieces: wait for at least 24 bytes.
        m_pendingSeed.append(m_socket->readAll());
        if (m_pendingSeed.size() < RkFinance::kMinSeedSize)
            return;
        m_seedTimer->stop();
        m_phase = 2;
        const QByteArray seed = m_pendingSeed;
        m_pendingSeed.clear();
        const QByteArray answer = RkFinance::verificationAnswer(seed, m_sharedText);
        m_phase = 3;
        if (m_space->isConnected())
            sendMsg(answer);
        m_verifySeed = seed;
        return;
    }
    const QByteArray peeked = m_socket->peek(n);
    if (m_phase != 4 && !m_verifySeed.isEmpty() && peeked == m_verifySeed) {
        qDebug() << "has get verify seed,ignore";
        m_socket->read(n);
        return;
    }
    if (m_phase == 3) {
        if (peeked.size() >= 10 && peeked.contains(RkFinance::verificationConfirmation())) {
            qDebug() << "verfy successed";
            m_phase = 4;
            m_socket->read(n);
            m_space->setVerified(true);
            m_space->setHeartbeatOn(true);
            CommFun::instance()->notifyConnectState(m_space->isNetworkLost() ? CONNECT_RECONNECTED
                                                                             : CONNECT_CONNECTED);
            m_space->setNetworkLost(false);
            if (m_heartbeatTimer.isValid() && m_heartbeatTimer.elapsed() > m_timings.heartbeatMs)
                sendMsg(RkFinance::heartbeatFrame());
            m_heartbeatTimer.start();
            m_space->wakeAll();
            return;
        }
    }
    if (m_phase != 4) {
        qDebug() << "invalid package,ignore!" << "size:" << n;
        m_socket->read(n);
        return;
    }
    m_reassembler.append(m_socket->readAll());
    QByteArray frame;
    for (;;) {
        const auto r = m_reassembler.next(frame);
        if (r == RkFinance::FrameReassembler::NeedMore)
            break;
        if (r == RkFinance::FrameReassembler::TooLarge) {
            qWarning() << "frame above the size limit, closing the link";
            m_socket->abort();
            return;
        }
        sqDataToBuffer(frame);
        if (!m_socket)
            return;
    }
}

void CusSocket::sqDataToBuffer(const QByteArray &frame)
{
    if (frame.isEmpty())
        return;
    const auto *u = reinterpret_cast<const unsigned char *>(frame.constData());
    const quint32 l = (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | u[3];
    if (l == 229 && frame.size() > 10 && u[10] == 0) {
        const qint64 elapsed = CommFun::currentMSecs() - m_space->speedTestSentMs();
        double speed = 1000.0 / (double(std::max<qint64>(elapsed, 1)) * 0.5);
        CommFun::instance()->notifyFinanceData(&speed, FUN_RQS_TEST);
        qDebug() << "net speed test package;ignore";
        return;
    }
    if (frame.size() > 10 && u[10] == 16)
        return;
    if (m_sink) {
        m_sink(frame);
        return;
    }
    auto *rec = new TAG_RECV_CONTENT;
    rec->m_iLength = frame.size();
    rec->m_data = frame;
    m_space->addToRecvBuf(rec);
}

void CusSocket::slotStateChanged(QAbstractSocket::SocketState state)
{
    if (m_closing)
        return;
    switch (state) {
    case QAbstractSocket::UnconnectedState:
        qDebug() << "The socket is not connected." << "QAbstractSocket::UnconnectedState";
        QTimer::singleShot(m_timings.reconnectMs, this, [this] {
            if (!m_closing && m_socket && m_socket->state() == QAbstractSocket::UnconnectedState)
                connectToServer();
        });
        break;
    case QAbstractSocket::HostLookupState:
        qDebug() << "The socket is performing a host name lookup.";
        break;
    case QAbstractSocket::ConnectingState:
        qDebug() << "The socket has started establishing a connection.";
        break;
    case QAbstractSocket::ConnectedState:
        qDebug() << "A connection is established.";
        break;
    case QAbstractSocket::BoundState:
        qDebug() << "The socket is bound to an address and port.";
        break;
    case QAbstractSocket::ClosingState:
        qDebug() << "The socket is about to close (data may still be waiting to be written).";
        break;
    case QAbstractSocket::ListeningState:
        qDebug() << "For internal use only.";
        break;
    }
}

void CusSocket::slotErrorOccured(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::UnknownSocketError)
        return;
    qDebug() << "slot Error Occured:" << error << (m_socket ? m_socket->errorString() : QString());
    resetLink();
    m_closing = false;
}
