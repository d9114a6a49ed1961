#pragma once

#include "proxy_global.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QDialog>
#include <QNetworkProxy>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QTcpSocket;

namespace Ui {
class RkTestProxyDlg;
}

// Tries a proxy that is not saved yet: an HTTP GET of an address and a TCP
// connection to a market-data server on which it plays the opening of the
// market-data protocol (greeting, verification, heartbeats). Both set the
// proxy on their own network objects; the application proxy stays as it is.
// Everything it does is written to a coloured log.
class PROXY_EXPORT RkTestProxyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit RkTestProxyDlg(QWidget *parent = nullptr);
    ~RkTestProxyDlg() override;

    void setProxy(const QNetworkProxy &proxy);
    QNetworkProxy proxy() const { return m_proxy; }

    // Time between an answered heartbeat and the next one (8000 ms).
    void setHeartbeatInterval(int ms) { m_heartbeatMs = ms; }
    // The market-data protocol's shared verification text (the market-data
    // client's setting; empty by default as there).
    void setVerificationText(const QByteArray &text) { m_verifyText = text; }

    // Appends one line of HTML to the log and writes it to the debug log.
    void showMsg(const QString &html);
    // The coloured form of a message (the message is shown as text).
    static QString colored(const QString &color, const QString &message);

private slots:
    void on_pbVisit_clicked();
    void on_pbConnect_clicked();
    void on_pbClear_clicked();
    void on_pbClose_clicked();

private:
    void closeSocket();
    void onConnected();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError error);
    void onReadyRead();
    void sendHeartbeat();

    std::unique_ptr<Ui::RkTestProxyDlg> ui;
    QNetworkProxy m_proxy;
    // The manager of the HTTP test in progress, if any.
    QPointer<QNetworkAccessManager> m_http;
    QPointer<QTcpSocket> m_socket;
    bool m_verifyPending = true;
    int m_heartbeats = 0;
    int m_heartbeatMs = 8000;
    QByteArray m_verifyText;
};
