#include "httpdownloader.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>

#include "downloadinfo.h"

HttpDownloader::HttpDownloader(QObject *parent)
    : QObject(parent)
    , m_progress(std::make_shared<downloadwindow::SegmentProgress>())
    , m_nam(new QNetworkAccessManager(this))
{
    m_inactivity.setSingleShot(true);
    connect(&m_inactivity, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("no data for %1 ms").arg(m_inactivityMs)); });
}

HttpDownloader::~HttpDownloader()
{
    if (state() == Downloading)
        pause();
}

bool HttpDownloader::isDownloading() const
{
    return state() == Downloading;
}

void HttpDownloader::keep(int index, const QString &url, QFile *file, qint64 start, qint64 end,
                          qint64 ready)
{
    m_index = index;
    m_url = url;
    m_file = file;
    m_progress->start = start;
    m_progress->end = end;
    // Without a range the whole resource comes again from its first byte.
    m_progress->ready = end > 0 ? ready : 0;
}

void HttpDownloader::prepare(int index, const QString &url, QFile *file, qint64 start, qint64 end,
                             qint64 ready)
{
    if (state() == Downloading)
        return;
    keep(index, url, file, start, end, ready);
    setState(DownloadPaused);
}

void HttpDownloader::start(int index, const QString &url, QFile *file, qint64 start, qint64 end,
                           qint64 ready)
{
    if (state() == Downloading)
        return;
    keep(index, url, file, start, end, ready);
    QNetworkRequest request(QUrl(m_url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (end > 0) {
        request.setRawHeader("Range", QStringLiteral("bytes=%1-%2")
                                          .arg(start + m_progress->ready)
                                          .arg(end)
                                          .toLatin1());
    }
    m_checked = false;
    m_reply = m_nam->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownloader::onHttpDownloadFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this,
            &HttpDownloader::onError);
    // readyRead, not downloadProgress: the reply throttles the latter, which
    // would leave the first data of a range unread.
    connect(m_reply, &QIODevice::readyRead, this, &HttpDownloader::onDatareadReady);
    setState(Downloading);
    if (m_inactivityMs > 0)
        m_inactivity.start(m_inactivityMs);
}

// A ranged request must come back as 206 with the range it asked for; a
// plain request as 2xx. Anything else is not written.
bool HttpDownloader::answerAcceptable()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_url.startsWith(QLatin1String("ftp"), Qt::CaseInsensitive))
        return true;
    if (m_progress->end <= 0)
        return status >= 200 && status < 300;
    if (status != 206)
        return false;
    static const QRegularExpression re(QStringLiteral("^bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)$"));
    const auto m = re.match(QString::fromLatin1(m_reply->rawHeader("Content-Range")).trimmed());
    if (!m.hasMatch())
        return false;
    const qint64 first = m.captured(1).toLongLong();
    const qint64 last = m.captured(2).toLongLong();
    const bool totalOk = m.captured(3) == QLatin1String("*") || m_total <= 0
                         || m.captured(3).toLongLong() == m_total;
    return first == m_progress->start + m_progress->ready && last == lastByte() && totalOk;
}

// The last range ends at the total size, one past the last byte; the
// server answers up to the last byte.
qint64 HttpDownloader::lastByte() const
{
    return m_total > 0 ? qMin(m_progress->end, m_total - 1) : m_progress->end;
}

void HttpDownloader::onDatareadReady()
{
    if (state() != Downloading || !m_reply)
        return;
    if (!m_checked) {
        if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()
            && !answerAcceptable()) {
            const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (m_progress->end > 0 && status >= 200 && status < 300) {
                // The server ignored the range: nothing is written here.
                setState(DownloadPaused);
                m_inactivity.stop();
                dropReply();
                emit rangeRefused(m_index);
            } else {
                fail(QStringLiteral("unexpected answer, HTTP status %1").arg(status));
            }
            return;
        }
        m_checked = true;
    }
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    if (m_inactivityMs > 0)
        m_inactivity.start(m_inactivityMs);
    qint64 take = data.size();
    bool tooLong = false;
    if (m_progress->end > 0) {
        const qint64 room = lastByte() - m_progress->start + 1 - m_progress->ready;
        if (take > room) {
            take = qMax<qint64>(0, room);
            tooLong = true;
        }
    }
    if (take > 0) {
        if (!m_file->seek(m_progress->start + m_progress->ready)
            || m_file->write(data.constData(), take) != take) {
            fail(QStringLiteral("write error: ") + m_file->errorString());
            return;
        }
        m_progress->ready += take;
        emit downloadDatareadReady();
    }
    if (tooLong)
        fail(QStringLiteral("the server sent more than the range"));
}

void HttpDownloader::onHttpDownloadFinished()
{
    if (state() != Downloading || !m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError)
        return; // onError handles it
    onDatareadReady(); // what is left in the buffer
    if (state() != Downloading)
        return;
    if (!m_checked) {
        fail(QStringLiteral("no answer"));
        return;
    }
    if (m_progress->end > 0 && m_progress->ready != lastByte() - m_progress->start + 1) {
        fail(QStringLiteral("the range ended early"));
        return;
    }
    m_inactivity.stop();
    if (m_progress->end <= 0)
        m_file->resize(m_progress->start + m_progress->ready);
    m_file->flush();
    dropReply();
    setState(DownloadFinished);
    emit downloadFinished();
}

void HttpDownloader::onError(QNetworkReply::NetworkError error)
{
    Q_UNUSED(error)
    if (state() != Downloading || !m_reply)
        return;
    fail(m_reply->errorString());
}

void HttpDownloader::fail(const QString &error)
{
    if (state() != Downloading)
        return;
    setState(DownloadFailed);
    m_inactivity.stop();
    emit downloadError(m_index, error);
    dropReply();
    if (m_file)
        m_file->flush();
}

void HttpDownloader::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpDownloader::pause()
{
    if (state() != Downloading) {
        qDebug() << "HttpDownload pause Error!";
        return;
    }
    setState(DownloadPaused);
    m_inactivity.stop();
    dropReply();
    if (m_file)
        m_file->flush();
}

void HttpDownloader::restart()
{
    if (state() != DownloadPaused) {
        qDebug() << "HttpDownload restart Error!";
        return;
    }
    start(m_index, m_url, m_file, m_progress->start, m_progress->end, m_progress->ready);
}
