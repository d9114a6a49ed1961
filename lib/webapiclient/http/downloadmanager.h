#pragma once

#include "../webapiclient_global.h"

#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

#include <QNetworkReply>

// A queue that downloads URLs one after another into files of a folder.
// Each job keeps the folder and the kind it was queued with, so a later
// removeFiles for another folder does not redirect it. Only http and https
// are fetched, redirects are not followed (the file is removed), and a body
// larger than the image limit ("webapiclient.ini:Download/maxImageBytes",
// 20 MiB) is dropped.
class WEBAPICLIENT_EXPORT DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(QObject *parent = nullptr);

    // Queues the URLs (already encoded texts) under the current save
    // folder and the given kind.
    void enqueueUrls(const QStringList &urls, const QString &kind = QString());
    // Makes the folder the save folder and deletes the *.jpg, *.png and
    // *.bmp files in it and its sub-folders.
    void removeFiles(const QString &path);
    // The file a URL is saved to: its last path segment made a plain file
    // name inside the folder ("download" when nothing usable is left).
    QString saveFileName(const QUrl &url, const QString &folder);

    QString saveFolder() const { return m_saveFolder; }

    // Called when the last queued job of a kind has ended.
    void setKindFinishedHandler(std::function<void(const QString &)> handler)
    {
        m_kindFinished = std::move(handler);
    }

signals:
    // The queue has run empty.
    void finished();

private slots:
    void startNextDownload();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();
    void downloadReadyRead();

private:
    struct Job
    {
        QUrl url;
        QString folder;
        QString kind;
    };
    bool idle() const { return !m_currentReply && m_downloadQueue.isEmpty(); }
    void endJob(bool keep);

    QNetworkAccessManager m_manager;
    QList<Job> m_downloadQueue;
    QPointer<QNetworkReply> m_currentReply;
    QFile m_output;
    QString m_saveFolder;
    Job m_current;
    qint64 m_written = 0;
    qint64 m_limit = 0;
    bool m_tooLarge = false;
    std::function<void(const QString &)> m_kindFinished;
};
