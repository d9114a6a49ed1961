#include "httpdownloadmanager.h"

#include "../manager/rkdownloadmananger.h"
#include "httpdownloader.h"
#include "httpeventloop.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <cmath>

using downloadwindow::SegmentProgress;

namespace {
const int kMaxRedirects = 10;
}

const QStringList HttpDownloadManager::s_units{
    QStringLiteral("Bytes"), QStringLiteral("KB"), QStringLiteral("MB"),
    QStringLiteral("GB"),    QStringLiteral("TB"), QStringLiteral("PB"),
    QStringLiteral("EB"),    QStringLiteral("ZB"), QStringLiteral("YB")};

HttpDownloadManager::HttpDownloadManager(QObject *parent)
    : QThread(parent)
{
    // What the thread signals crosses to the GUI thread queued.
    qRegisterMetaType<DownloadState_e>("DownloadState_e");
    qRegisterMetaType<tagDownloadInfo>("DownloadInfo");
}

HttpDownloadManager::~HttpDownloadManager()
{
    m_stopping = true;
    disconnect(this, &HttpDownloadManager::signalpause, nullptr, nullptr);
    disconnect(this, &HttpDownloadManager::signalrestart, nullptr, nullptr);
    // The loop may not have started yet: ask until the thread has ended.
    quit();
    while (!wait(50))
        quit();
}

QString HttpDownloadManager::url() const
{
    QMutexLocker lock(&m_mutex);
    return m_url;
}

void HttpDownloadManager::setUrl(const QString &url)
{
    QMutexLocker lock(&m_mutex);
    m_url = url;
}

QString HttpDownloadManager::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_filePath;
}

void HttpDownloadManager::setFilePath(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_filePath = path;
}

void HttpDownloadManager::restoreInfo(const tagDownloadInfo &info)
{
    QMutexLocker lock(&m_mutex);
    m_info = info;
    m_totalSize = info.totalSize;
}

tagDownloadInfo HttpDownloadManager::info() const
{
    QMutexLocker lock(&m_mutex);
    return m_info;
}

QString HttpDownloadManager::keyText() const
{
    return property("key").toString();
}

void HttpDownloadManager::setInfoState(int state)
{
    m_state = state;
    QMutexLocker lock(&m_mutex);
    m_info.state = state;
}

void HttpDownloadManager::publishState(int state)
{
    setInfoState(state);
    if (state == DownloadFailed || state == DownloadFinished)
        quit();
    emit signalStateChanged(DownloadState_e(state));
}

bool HttpDownloadManager::pause()
{
    const int s = m_state;
    if (s != DownloadStarting && s != Downloading)
        return false;
    m_state = DownloadPaused;
    emit signalpause();
    publishState(DownloadPaused);
    saveDownStatus();
    return true;
}

bool HttpDownloadManager::restart()
{
    {
        QMutexLocker lock(&m_mutex);
        m_clock.restart();
    }
    if (m_state != DownloadPaused)
        return false;
    m_state = Downloading;
    emit signalrestart();
    publishState(Downloading);
    return true;
}

void HttpDownloadManager::run()
{
    if (startDownloadUrl(url()) && !m_stopping) {
        {
            QMutexLocker lock(&m_mutex);
            m_clock.start();
        }
        exec();
    }
    endRun();
}

// Ends a run in the task's thread: the transfers go, the file is closed, and
// the ranges stay in the record so that resuming continues them.
void HttpDownloadManager::endRun()
{
    for (HttpDownloader *t : m_transfers) {
        t->disconnect();
        delete t;
    }
    m_transfers.clear();
    if (m_file) {
        m_file->flush();
        m_file->close();
        m_file.reset();
    }
    QMutexLocker lock(&m_mutex);
    if (!m_segments.empty() && m_info.state != DownloadFinished) {
        QList<DownloadSegment> segs;
        for (const auto &p : m_segments) {
            DownloadSegment s;
            s.start = p->start;
            s.end = p->end;
            s.ready = p->ready;
            s.done = p->state == DownloadFinished;
            segs.append(s);
        }
        m_info.segments = segs;
        m_info.segmentCount = segs.size();
    }
}

void HttpDownloadManager::emitIconLater(const QString &path)
{
    QMetaObject::invokeMethod(
        this, [this, path] { emit signalIconChanged(RkDownloadMananger::getIconByFile(path)); },
        Qt::QueuedConnection);
}

bool HttpDownloadManager::startEmbeddedImage(const QString &url)
{
    RkDownloadMananger *mgr = RkDownloadMananger::instance();
    const QString key = RkDownloadMananger::getUUID(url, true);
    const QString folder = RkDownloadMananger::mkdir(mgr->getDownloadPath());
    const QString path = folder + QLatin1Char('/') + key + QStringLiteral(".png");
    const int comma = url.indexOf(QLatin1Char(','));
    const QByteArray base64 = comma < 0 ? QByteArray() : url.mid(comma + 1).toUtf8();
    QImage image;
    const bool loaded = image.loadFromData(QByteArray::fromBase64(base64));
    const bool saved = loaded && image.save(path, "PNG");
    qDebug() << "load ok? " << loaded;
    qDebug() << "save ok? " << saved;
    qDebug() << "m_filePath: " << path << " load data size: " << base64.size();
    tagDownloadInfo info;
    {
        QMutexLocker lock(&m_mutex);
        m_filePath = path;
        m_info.fileName = key;
        m_info.filePath = path;
        m_info.totalSize = base64.size();
        info = m_info;
    }
    m_totalSize = base64.size();
    if (!saved) {
        publishState(DownloadFailed);
        return false;
    }
    emitIconLater(path);
    info.state = DownloadFinished;
    emit signalUpdatFileInfo(info, formatFileSize(base64.size()));
    emit signalProgressChanged(base64.size(), base64.size(), QString());
    publishState(DownloadFinished);
    return false;
}

QString HttpDownloadManager::fileNameFromUrl(const QString &url, const QString &fallback)
{
    const QUrl u(url, QUrl::TolerantMode);
    const QString title = QUrlQuery(u).queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded);
    const QFileInfo path(u.path(QUrl::FullyDecoded));
    QString suffix = path.suffix();
    if (!suffix.isEmpty())
        suffix.prepend(QLatin1Char('.'));
    const QString name = title.isEmpty() ? path.fileName() : title + suffix;
    return downloadwindow::sanitizeFileName(name, fallback);
}

bool HttpDownloadManager::startDownloadUrl(const QString &url)
{
    setInfoState(DownloadStarting);
    emit signalStateChanged(DownloadStarting);

    if (url.startsWith(QLatin1String("data:image/png;base64"))
        || url.startsWith(QLatin1String("data:image/")))
        return startEmbeddedImage(url);

    // A restored record's address comes from a file: web and ftp only.
    if (!downloadwindow::isDownloadableUrl(url)) {
        qWarning() << "HttpDownloadManager::startDownloadUrl refused address scheme" << QUrl(url).scheme();
        publishState(DownloadFailed);
        return false;
    }
    RkDownloadMananger *mgr = RkDownloadMananger::instance();
    tagDownloadInfo record = info();
    bool restored = !record.segments.isEmpty();
    QString path;
    QString name;
    if (restored) {
        name = record.fileName;
        path = record.filePath;
    } else {
        const QString key = keyText();
        name = uniqueFileName(fileNameFromUrl(url, key.isEmpty() ? QStringLiteral("download") : key));
        path = RkDownloadMananger::mkdir(mgr->getDownloadPath()) + QLatin1Char('/') + name;
    }
    if (!mgr->isInsideDownloadFolder(path)) {
        qWarning() << "HttpDownloadManager::startDownloadUrl refused target outside the download folder:" << path;
        publishState(DownloadFailed);
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_info.fileName = name;
        m_info.filePath = path;
        m_filePath = path;
    }

    const qint64 probed = getFileSize(url);
    if (probed == -1) {
        qDebug() << "Get File Size Error";
        return false;
    }
    qint64 total = probed;
    if (restored) {
        // A resource whose size changed since the pause starts over.
        if (probed > 0 && probed != record.totalSize)
            restored = false;
        else
            total = record.totalSize;
    }
    m_totalSize = total;
    {
        QMutexLocker lock(&m_mutex);
        m_info.totalSize = total;
        record = m_info;
    }
    emit signalUpdatFileInfo(record, formatFileSize(total));

    m_file = std::make_unique<QFile>(path);
    qDebug() << "has file m_filePath : " << path;
    // Read-write keeps what is there and honours the seek before each write.
    if (!m_file->open(QIODevice::ReadWrite)) {
        qDebug() << "Can not open file : " << m_file->errorString();
        m_file.reset();
        return false;
    }
    if (!restored)
        m_file->resize(0);

    m_transfers.clear();
    {
        QMutexLocker lock(&m_mutex);
        m_segments.clear();
    }
    const bool paused = m_state == DownloadPaused;
    m_oneTransfer = false;
    const bool restoredThree = restored && record.segments.size() == downloadwindow::MaxSegments;
    if (total < downloadwindow::MaxSegments && !restoredThree) {
        // No size (or too small to split): one transfer of the whole resource.
        m_oneTransfer = true;
        m_remaining = 1;
        createTransfer(0, 0, 0, 0, paused);
    } else {
        m_remaining = downloadwindow::MaxSegments;
        for (int i = 0; i < downloadwindow::MaxSegments; ++i) {
            if (restoredThree && record.segments.at(i).done) {
                --m_remaining;
                auto done = std::make_shared<SegmentProgress>();
                done->start = record.segments.at(i).start;
                done->end = record.segments.at(i).end;
                done->ready = record.segments.at(i).ready;
                done->state = DownloadFinished;
                QMutexLocker lock(&m_mutex);
                m_segments.push_back(done);
                continue;
            }
            qint64 start = 0, end = 0, ready = 0;
            if (restoredThree) {
                start = record.segments.at(i).start;
                end = record.segments.at(i).end;
                ready = record.segments.at(i).ready;
            } else {
                start = i * total / 3 + (i > 0 ? 1 : 0);
                end = (i + 1) * total / 3;
            }
            createTransfer(i, start, end, ready, paused);
        }
    }
    if (m_state != DownloadPaused)
        m_state = Downloading;
    if (m_remaining <= 0) {
        // Everything was already there.
        QMetaObject::invokeMethod(this, &HttpDownloadManager::onDownLoadFinished, Qt::QueuedConnection);
    }
    return true;
}

void HttpDownloadManager::createTransfer(int index, qint64 start, qint64 end, qint64 ready, bool paused)
{
    auto *t = new HttpDownloader;
    t->setInactivityTimeout(m_rangeTimeoutMs);
    t->setTotalSize(m_totalSize);
    m_transfers.push_back(t);
    {
        QMutexLocker lock(&m_mutex);
        m_segments.push_back(t->progress());
    }
    connect(t, &HttpDownloader::downloadFinished, this, &HttpDownloadManager::onDownLoadFinished);
    connect(t, &HttpDownloader::downloadDatareadReady, this,
            &HttpDownloadManager::onDownloadDatareadReady, Qt::QueuedConnection);
    connect(t, &HttpDownloader::downloadError, this, &HttpDownloadManager::onDownloadError);
    connect(this, &HttpDownloadManager::signalpause, t, &HttpDownloader::pause);
    connect(this, &HttpDownloadManager::signalrestart, t, &HttpDownloader::restart);
    connect(t, &HttpDownloader::rangeRefused, t, [this] { restartAsOneTransfer(); });
    const QString url = m_finalUrl;
    if (paused)
        t->prepare(index, url, m_file.get(), start, end, ready);
    else
        t->start(index, url, m_file.get(), start, end, ready);
}

// The server ignored a range: nothing of it was written; the resource comes
// again as one transfer into an emptied file.
void HttpDownloadManager::restartAsOneTransfer()
{
    if (m_oneTransfer)
        return;
    qDebug() << "HttpDownloadManager: the server ignores ranges, one transfer for" << m_finalUrl;
    m_oneTransfer = true;
    for (HttpDownloader *t : m_transfers) {
        t->disconnect();
        disconnect(this, nullptr, t, nullptr);
        if (t->isDownloading())
            t->pause();
        t->deleteLater();
    }
    m_transfers.clear();
    {
        QMutexLocker lock(&m_mutex);
        m_segments.clear();
    }
    m_file->resize(0);
    m_remaining = 1;
    createTransfer(0, 0, 0, 0, m_state == DownloadPaused);
}

qint64 HttpDownloadManager::getFileSize(const QString &url)
{
    QNetworkAccessManager nam;
    QString current = url;
    for (int hop = 0;; ++hop) {
        QNetworkRequest request(QUrl(current, QUrl::TolerantMode));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        HttpEventLoop loop(nam.get(request));
        loop.setProbe(true);
        loop.setTimeout(m_probeTimeoutMs);
        loop.exec();
        QString failure;
        if (loop.contentLength() < 0 && loop.errorCode() != 0) {
            failure = QStringLiteral("url = %1 errorString = %2 network error = %3")
                          .arg(current, loop.errorText(),
                               QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>()
                                                       .valueToKey(loop.errorCode())));
        } else {
            const int status = loop.httpStatus();
            const QUrl target = loop.reply()
                                    ? loop.reply()->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()
                                    : QUrl();
            if (status >= 300 && status < 400 && target.isValid()) {
                const QUrl from(current, QUrl::TolerantMode);
                const QUrl next = from.resolved(target);
                const QString scheme = next.scheme().toLower();
                if (hop + 1 > kMaxRedirects)
                    failure = QStringLiteral("url = %1 more than %2 redirects").arg(url).arg(kMaxRedirects);
                else if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
                    failure = QStringLiteral("url = %1 redirect to %2 refused").arg(current, next.toString());
                else if (from.scheme().toLower() == QLatin1String("https") && scheme == QLatin1String("http"))
                    failure = QStringLiteral("url = %1 redirect from https to http refused").arg(current);
                else {
                    current = next.toString();
                    continue;
                }
            } else if (status >= 300) {
                failure = QStringLiteral("url = %1 httpstatus = %2").arg(current).arg(status);
            }
        }
        if (!failure.isEmpty()) {
            qDebug().noquote() << failure;
            publishState(DownloadFailed);
            return -1;
        }
        m_finalUrl = current;
        publishState(m_state == DownloadPaused ? int(DownloadPaused) : int(DownloadStarting));
        return loop.contentLength();
    }
}

qint64 HttpDownloadManager::currentBytes() const
{
    QMutexLocker lock(&m_mutex);
    qint64 sum = 0;
    for (const auto &p : m_segments)
        sum += p->ready;
    return sum;
}

bool HttpDownloadManager::anyDownloading() const
{
    QMutexLocker lock(&m_mutex);
    for (const auto &p : m_segments) {
        if (p->state == Downloading)
            return true;
    }
    return false;
}

void HttpDownloadManager::onDownloadDatareadReady()
{
    if (m_remaining <= 0) {
        qDebug() << "download finished===============";
        return;
    }
    const qint64 current = currentBytes();
    const qint64 total = m_totalSize;
    const QString tips = progressText(current, total);
    {
        QMutexLocker lock(&m_mutex);
        m_info.tips = tips;
    }
    emit signalProgressChanged(current, total, tips);
}

void HttpDownloadManager::onDownLoadFinished()
{
    qDebug() << "some object  finished===============";
    // Counted from the ranges themselves, so a late notice of a run that
    // was replaced counts nothing.
    int left = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (m_segments.empty())
            return;
        for (const auto &p : m_segments)
            left += p->state != DownloadFinished ? 1 : 0;
    }
    m_remaining = left;
    if (left > 0 || m_state == DownloadFinished)
        return;
    const QString path = filePath();
    emit signalIconChanged(RkDownloadMananger::getIconByFile(path));
    const qint64 current = currentBytes();
    emit signalProgressChanged(current, m_totalSize > 0 ? qint64(m_totalSize) : current, QString());
    publishState(DownloadFinished);
    saveDownStatus();
}

void HttpDownloadManager::onDownloadError(int index, const QString &error)
{
    Q_UNUSED(index)
    if (m_state == DownloadFailed)
        return;
    publishState(DownloadFailed);
    qDebug() << "httpdownload error url:" << url() << " errormsg:" << error;
}

QString HttpDownloadManager::taskFilePath() const
{
    QMutexLocker lock(&m_mutex);
    return QStringLiteral("%1/%3_%2.task")
        .arg(RkDownloadMananger::instance()->getGlobalCachePath(), m_info.fileName, keyText());
}

void HttpDownloadManager::saveDownStatus()
{
    const QString key = keyText();
    const QString path = taskFilePath();
    qDebug() << "HttpDownloadManager::saveDownStatus" << path;
    tagDownloadInfo r;
    {
        QMutexLocker lock(&m_mutex);
        if (!downloadwindow::isTaskKey(key) || m_info.fileName.isEmpty())
            return;
        for (const auto &p : m_segments) {
            DownloadSegment s;
            s.start = p->start;
            s.end = p->end;
            s.ready = p->ready;
            s.done = p->state == DownloadFinished;
            qDebug() << " start: " << s.start << " end: " << s.end << " ready: " << s.ready
                     << " done? " << s.done;
            r.segments.append(s);
        }
        if (!r.segments.isEmpty()) {
            m_info.segments = r.segments;
            m_info.segmentCount = r.segments.size();
        } else {
            r.segments = m_info.segments;
        }
        r.key = key;
        r.segmentCount = r.segments.size();
        r.url = m_url;
        r.totalSize = m_info.totalSize;
        r.state = m_info.state;
        r.fileName = m_info.fileName;
        r.time = QDateTime::currentDateTime();
        r.filePath = m_filePath;
        r.tips = m_info.tips;
    }
    QString error;
    if (!downloadwindow::writeTaskFile(path, r, &error))
        qWarning() << "HttpDownloadManager::saveDownStatus" << path << error;
}

QString HttpDownloadManager::formatFileSize(qint64 bytes)
{
    if (bytes <= 0)
        return QString::number(0.0, 'f', 2);
    double value = bytes;
    QString unit = QStringLiteral("B");
    if (bytes >= (qint64(1) << 30)) {
        value = bytes / double(qint64(1) << 30);
        unit = QStringLiteral("GB");
    } else if (bytes >= (1 << 20)) {
        value = bytes / double(1 << 20);
        unit = QStringLiteral("MB");
    } else if (bytes >= 1024) {
        value = bytes / 1024.0;
        unit = QStringLiteral("KB");
    }
    return QStringLiteral("%1%2").arg(QString::number(value, 'f', 2), unit);
}

QString HttpDownloadManager::formatBytes(qint64 bytes)
{
    if (bytes <= 0)
        return QStringLiteral("0") + s_units.first();
    int p = int(std::floor(std::log(double(bytes)) / std::log(1024.0)));
    p = qBound(0, p, s_units.size() - 1);
    return QString::number(bytes / std::pow(1024.0, p), 'f', 2) + s_units.at(p);
}

QString HttpDownloadManager::progressText(qint64 current, qint64 total) const
{
    qint64 elapsed = 0;
    {
        QMutexLocker lock(&m_mutex);
        elapsed = m_clock.isValid() ? m_clock.elapsed() : 0;
    }
    const double speed = elapsed > 0 ? current * 1000.0 / elapsed : 0.0;
    double left = speed > 0 ? (total - current) / speed : 0.0;
    QString unit = QStringLiteral("s");
    if (left > 60) {
        left /= 60;
        unit = QStringLiteral("min");
    }
    qint64 r = qint64(std::floor(left));
    if (r == 0)
        r = 1;
    if (!anyDownloading()) {
        if (current == total)
            return QString();
        return QStringLiteral("%1 of %2 - 停止").arg(formatBytes(current), formatBytes(total));
    }
    QString c;
    QString totalText = QStringLiteral("?");
    if (total != 0) {
        c = QStringLiteral("- %4 %5 ").arg(QString::number(double(r), 'g')).arg(unit);
        totalText = formatBytes(total);
    }
    return QStringLiteral("%1/秒 -%2  共%3 %4")
        .arg(formatBytes(qint64(speed)), formatBytes(current), totalText, c);
}

QString HttpDownloadManager::uniqueFileName(const QString &name)
{
    const QString folder = RkDownloadMananger::mkdir(RkDownloadMananger::instance()->getDownloadPath());
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = name;
    for (int i = 1; i < 200; ++i) {
        if (!entries.contains(candidate, Qt::CaseSensitive))
            break;
        candidate = QStringLiteral("%1(%2)%3").arg(info.completeBaseName(), QString::number(i), suffix);
    }
    return candidate;
}
