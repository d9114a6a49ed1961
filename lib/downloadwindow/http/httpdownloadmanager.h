#pragma once

#include "../downloadwindow_global.h"
#include "downloadinfo.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>
#include <vector>

class QFile;
class HttpDownloader;
namespace downloadwindow {
struct SegmentProgress;
}

// One download task: its thread probes the size, opens the target file and
// runs up to three range transfers; the object itself lives in the GUI
// thread, reports by signals and saves its progress to a task file after a
// pause and on completion, so a later run can resume it.
class DOWNLOADWINDOW_EXPORT HttpDownloadManager : public QThread
{
    Q_OBJECT

public:
    explicit HttpDownloadManager(QObject *parent = nullptr);
    // Stops the transfers and waits until the thread has ended.
    ~HttpDownloadManager() override;

    QString url() const;
    void setUrl(const QString &url);
    QString filePath() const;
    void setFilePath(const QString &path);
    void restoreInfo(const tagDownloadInfo &info);
    tagDownloadInfo info() const;

    int state() const { return m_state; }
    bool pause();
    bool restart();

    // Seams for tests: the probe's time-out and the transfers' inactivity
    // time-out in ms (defaults 5000 and 30000).
    void setProbeTimeout(int ms) { m_probeTimeoutMs = ms; }
    void setRangeTimeout(int ms) { m_rangeTimeoutMs = ms; }

    bool startDownloadUrl(const QString &url);
    qint64 getFileSize(const QString &url);
    void saveDownStatus();
    // The task file of this task: <cache>/<key>_<file name>.task.
    QString taskFilePath() const;

    static QString formatFileSize(qint64 bytes);
    static QString formatBytes(qint64 bytes);
    QString progressText(qint64 current, qint64 total) const;
    static QString uniqueFileName(const QString &name);
    // The file name a URL gives: the query item "title" plus the path's
    // suffix, else the path's file name, made safe (fallback when empty).
    static QString fileNameFromUrl(const QString &url, const QString &fallback);

signals:
    void signalpause();
    void signalrestart();
    void signalStateChanged(DownloadState_e state);
    void signalUpdatFileInfo(const DownloadInfo &info, const QString &totalsize);
    void signalProgressChanged(qint64 curValue, qint64 totalValue, const QString &tips);
    void signalIconChanged(const QIcon &icon);

public slots:
    void onDownLoadFinished();
    void onDownloadDatareadReady();
    void onDownloadError(int index, const QString &error);

protected:
    void run() override;

private:
    void publishState(int state);
    void setInfoState(int state);
    bool startEmbeddedImage(const QString &url);
    void createTransfer(int index, qint64 start, qint64 end, qint64 ready, bool paused);
    void restartAsOneTransfer();
    void endRun();
    void emitIconLater(const QString &path);
    qint64 currentBytes() const;
    bool anyDownloading() const;
    QString keyText() const;

    std::atomic<int> m_remaining{3};
    std::atomic<int> m_state{0};
    std::atomic<qint64> m_totalSize{0};
    std::unique_ptr<QFile> m_file;                    // task thread
    std::vector<HttpDownloader *> m_transfers;        // task thread
    QString m_finalUrl;                               // task thread
    bool m_oneTransfer = false;                       // task thread
    std::atomic<bool> m_stopping{false};

    mutable QMutex m_mutex; // guards what follows
    QString m_filePath;
    QString m_url;
    tagDownloadInfo m_info;
    std::vector<std::shared_ptr<downloadwindow::SegmentProgress>> m_segments;
    QElapsedTimer m_clock;

    int m_probeTimeoutMs = 5000;
    int m_rangeTimeoutMs = 30000;
    static const QStringList s_units;
};
