#include "httpeventloop.h"

#include <QNetworkReply>

HttpEventLoop::HttpEventLoop(QNetworkReply *reply)
    : m_reply(reply)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpEventLoop::onHttpTimeout);
    if (reply) {
        connect(reply, &QNetworkReply::finished, this, &HttpEventLoop::onHttpReplyFinished);
        connect(reply, &QNetworkReply::metaDataChanged, this, &HttpEventLoop::onDatareadReady);
        connect(reply, &QIODevice::readyRead, this, &HttpEventLoop::onDatareadReady);
        connect(reply, &QNetworkReply::downloadProgress, this, &HttpEventLoop::onDownloadProgress);
        connect(reply, &QNetworkReply::uploadProgress, this, &HttpEventLoop::onUploadProgress);
    }
}

HttpEventLoop::~HttpEventLoop()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->close();
        m_reply->deleteLater();
    }
}

int HttpEventLoop::exec(QEventLoop::ProcessEventsFlags flags)
{
    if (!m_reply)
        return -1;
    if (m_reply->isFinished()) {
        onHttpReplyFinished();
        return 0;
    }
    m_timer.start(m_timeoutMs);
    return QEventLoop::exec(flags);
}

void HttpEventLoop::takeHeaders()
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        m_httpStatus = status.toInt();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_contentLength = length.isValid() ? length.toLongLong() : 0;
}

void HttpEventLoop::onDatareadReady()
{
    if (!m_reply)
        return;
    // The headers are all a probe needs: stop before any body is kept.
    if (m_probe && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        takeHeaders();
        m_timer.stop();
        m_reply->disconnect(this);
        m_reply->abort();
        quit();
    }
}

void HttpEventLoop::onHttpReplyFinished()
{
    if (!m_reply)
        return;
    m_timer.stop();
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        takeHeaders();
    if (m_error == 0)
        m_error = int(m_reply->error());
    if (m_error != 0 && m_errorText.isEmpty()) {
        m_errorText = QStringLiteral("url=%1, error=%2, httpstatus=%3;")
                          .arg(m_reply->url().toString(), m_reply->errorString())
                          .arg(m_httpStatus);
    }
    if (!m_probe)
        m_body = m_reply->readAll();
    quit();
}

void HttpEventLoop::onDownloadProgress(qint64 received, qint64 total)
{
    emit signalDownloadProgress(int(received), int(total));
}

void HttpEventLoop::onUploadProgress(qint64 sent, qint64 total)
{
    emit signalUploadProgress(int(sent), int(total));
}

void HttpEventLoop::onHttpTimeout()
{
    m_error = int(QNetworkReply::TimeoutError);
    m_errorText = QStringLiteral("url=%1, error=TimeOutError").arg(m_reply ? m_reply->url().toString() : QString());
    m_timer.stop();
    if (m_reply)
        m_reply->abort();
    quit();
}
