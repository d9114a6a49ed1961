#pragma once

#include "../downloadwindow_global.h"

#include <QByteArray>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

// A local event loop around one network reply with a 5000 ms time-out.
// In probe mode it quits as soon as the answer's headers are in and aborts
// the reply, so no body is fetched or kept.
class DOWNLOADWINDOW_EXPORT HttpEventLoop : public QEventLoop
{
    Q_OBJECT

public:
    explicit HttpEventLoop(QNetworkReply *reply);
    ~HttpEventLoop() override;

    int exec(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    void setProbe(bool probe) { m_probe = probe; }
    bool probe() const { return m_probe; }
    void setTimeout(int ms) { m_timeoutMs = ms; }

    int errorCode() const { return m_error; }
    QString errorText() const { return m_errorText; }
    QByteArray body() const { return m_body; }
    qint64 contentLength() const { return m_contentLength; }
    int httpStatus() const { return m_httpStatus; }
    QNetworkReply *reply() const { return m_reply; }

public slots:
    void onHttpReplyFinished();
    void onDatareadReady();
    void onDownloadProgress(qint64 received, qint64 total);
    void onUploadProgress(qint64 sent, qint64 total);
    void onHttpTimeout();

signals:
    void signalDownloadProgress(int received, int total);
    void signalUploadProgress(int sent, int total);

private:
    void takeHeaders();

    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    int m_timeoutMs = 5000;
    int m_error = 0;
    QString m_errorText;
    QByteArray m_body;
    bool m_probe = false;
    qint64 m_contentLength = -1;
    int m_httpStatus = 0;
};
