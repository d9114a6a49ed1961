#include "downloadmanager.h"

#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTextCodec>
#include <QTimer>

namespace {

const qint64 kDefaultImageLimit = 20 * 1024 * 1024;

} // namespace

DownloadManager::DownloadManager(QObject *parent)
    : QObject(parent)
{
}

void DownloadManager::enqueueUrls(const QStringList &urls, const QString &kind)
{
    const bool wasIdle = idle();
    for (const QString &text : urls) {
        const QByteArray bytes = QTextCodec::codecForLocale()->fromUnicode(text);
        if (wasIdle && m_downloadQueue.isEmpty())
            QTimer::singleShot(0, this, &DownloadManager::startNextDownload);
        m_downloadQueue.append({QUrl::fromEncoded(bytes), m_saveFolder, kind});
    }
    if (wasIdle && idle()) {
        QTimer::singleShot(0, this, [this, kind] {
            if (!kind.isEmpty() && m_kindFinished)
                m_kindFinished(kind);
            emit finished();
        });
    }
}

void DownloadManager::removeFiles(const QString &path)
{
    m_saveFolder = path;
    qDebug() << Q_FUNC_INFO << path;
    if (!QFileInfo(path).isDir())
        return;
    QDirIterator it(path, {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp")},
                    QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFile::remove(it.fileInfo().absoluteFilePath());
    }
}

QString DownloadManager::saveFileName(const QUrl &url, const QString &folder)
{
    QString base = url.fileName(QUrl::FullyDecoded);
    // Only a plain name inside the folder: no separators, no leading dots.
    base.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("download");
    QString dir = folder;
    if (dir.isEmpty())
        dir = RkCfg::instance()->stdPath(QStringLiteral("rkdata"), QString()) + QStringLiteral("/ads");
    QDir().mkpath(dir);
    const QString result = dir + QLatin1Char('/') + base;
    qDebug() << Q_FUNC_INFO << result;
    return result;
}

void DownloadManager::startNextDownload()
{
    if (m_downloadQueue.isEmpty()) {
        emit finished();
        return;
    }
    m_current = m_downloadQueue.takeFirst();
    const QString scheme = m_current.url.scheme().toLower();
    if (!m_current.url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qDebug() << "download failed " << "unsupported address";
        endJob(false);
        return;
    }
    m_output.setFileName(saveFileName(m_current.url, m_current.folder));
    if (!m_output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        endJob(false);
        return;
    }
    m_written = 0;
    m_tooLarge = false;
    bool ok = false;
    m_limit = RkCore::instance()->value(QStringLiteral("webapiclient.ini:Download/maxImageBytes"),
                                        kDefaultImageLimit).toLongLong(&ok);
    if (!ok || m_limit <= 0)
        m_limit = kDefaultImageLimit;

    QNetworkRequest request(m_current.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_currentReply = m_manager.get(request);
    connect(m_currentReply, SIGNAL(downloadProgress(qint64,qint64)), SLOT(downloadProgress(qint64,qint64)));
    connect(m_currentReply, SIGNAL(finished()), SLOT(downloadFinished()));
    connect(m_currentReply, SIGNAL(readyRead()), SLOT(downloadReadyRead()));
    qDebug("Downloading %s...\n", m_current.url.toEncoded().constData());
}

void DownloadManager::downloadProgress(qint64, qint64)
{
}

void DownloadManager::downloadReadyRead()
{
    if (!m_currentReply || m_tooLarge)
        return;
    const QByteArray bytes = m_currentReply->readAll();
    m_written += bytes.size();
    if (m_written > m_limit) {
        m_tooLarge = true;
        m_currentReply->abort();
        return;
    }
    m_output.write(bytes);
}

void DownloadManager::downloadFinished()
{
    QNetworkReply *reply = m_currentReply;
    if (!reply)
        return;
    m_output.close();
    bool keep = true;
    if (m_tooLarge) {
        qDebug() << "download failed " << "image larger than" << m_limit << "bytes";
        keep = false;
    } else if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "download failed " << reply->errorString();
        keep = false;
    } else {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308)
            keep = false;
    }
    if (!keep)
        m_output.remove();
    m_currentReply = nullptr;
    reply->deleteLater();
    endJob(keep);
}

void DownloadManager::endJob(bool)
{
    const QString kind = m_current.kind;
    bool more = false;
    for (const Job &job : qAsConst(m_downloadQueue))
        more = more || job.kind == kind;
    if (!kind.isEmpty() && !more && m_kindFinished)
        m_kindFinished(kind);
    startNextDownload();
}
