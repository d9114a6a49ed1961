#pragma once

#include "../downloadwindow_global.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>

class QFile;
class QNetworkAccessManager;

namespace downloadwindow {
// The progress of one range, shared between its transfer (which writes it
// in the task's thread) and the task (which reads it in the GUI thread).
struct SegmentProgress
{
    qint64 start = 0;
    qint64 end = 0; // <= 0: no range, the whole resource
    std::atomic<qint64> ready{0};
    std::atomic<int> state{0};
};
} // namespace downloadwindow

// One range transfer: a GET with a "Range" header whose answer is written
// at its own offsets of the shared target file. A ranged answer is written
// only when it is a 206 whose Content-Range matches the request; otherwise
// rangeRefused() asks the task to fetch the resource as one transfer.
class DOWNLOADWINDOW_EXPORT HttpDownloader : public QObject
{
    Q_OBJECT

public:
    explicit HttpDownloader(QObject *parent = nullptr);
    ~HttpDownloader() override;

    // Starts (or continues at start + ready) the transfer of one range.
    // Does nothing while downloading.
    void start(int index, const QString &url, QFile *file, qint64 start, qint64 end, qint64 ready);
    // Keeps the range for a later restart() without requesting it (paused).
    void prepare(int index, const QString &url, QFile *file, qint64 start, qint64 end, qint64 ready);
    bool isDownloading() const;

    int index() const { return m_index; }
    std::shared_ptr<downloadwindow::SegmentProgress> progress() const { return m_progress; }
    // No data for this long fails the transfer (the user can resume it).
    void setInactivityTimeout(int ms) { m_inactivityMs = ms; }
    // The size of the whole resource when known, checked against Content-Range.
    void setTotalSize(qint64 total) { m_total = total; }

public slots:
    void pause();
    void restart();

signals:
    void downloadError(int index, const QString &error);
    void downloadFinished();
    void downloadDatareadReady();
    void rangeRefused(int index);

private slots:
    void onHttpDownloadFinished();
    void onDatareadReady();
    void onError(QNetworkReply::NetworkError error);

private:
    void setState(int state) { m_progress->state = state; }
    int state() const { return m_progress->state; }
    void keep(int index, const QString &url, QFile *file, qint64 start, qint64 end, qint64 ready);
    bool answerAcceptable();
    qint64 lastByte() const;
    void fail(const QString &error);
    void dropReply();

    int m_index = 0;
    QString m_url;
    QFile *m_file = nullptr;
    qint64 m_total = 0;
    std::shared_ptr<downloadwindow::SegmentProgress> m_progress;
    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
    bool m_checked = false;
    QTimer m_inactivity;
    int m_inactivityMs = 30000;
};
